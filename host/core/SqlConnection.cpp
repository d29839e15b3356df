#include "host/core/SqlConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QtDebug>

#include "host/core/DemoDatabase.h"
#include "host/core/FixtureConnection.h"
#include "host/core/ScriptSplitter.h"
#include "host/core/SqlFunctions.h"
#include "host/core/SqlText.h"

namespace host {

namespace {

QString ValueText(const QVariant& v) {
  if (v.isNull()) return QString();
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return NumberText(v.toDouble());
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray:
      return QString::fromLatin1(v.toByteArray().toHex()).toUpper();
    default:
      return v.toString();
  }
}

QString NewConnectionName() {
  return QStringLiteral("nod-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
}

QString DriverMissing(const QString& driver, const QString& what) {
  return QStringLiteral("The Qt SQL driver %1 (%2) is not installed. Available drivers: %3.")
      .arg(driver, what,
           QSqlDatabase::drivers().isEmpty() ? QStringLiteral("none")
                                             : QSqlDatabase::drivers().join(QStringLiteral(", ")));
}

// The demo imitates the dictionary only; its schemas' tables exist as rows of ALL_TAB_COLUMNS.
// Each schema becomes an empty in-memory database of its own holding those tables with their
// columns, so a query over them (a view's query, the SQL editor) is prepared as on a server.
// Unqualified names fall back to these schemas after the dictionary (SQLite searches the
// attached databases last).
void AttachSampleSchemas(QSqlDatabase db) {
  constexpr int kMaxSchemas = 8;  // SQLite attaches ten databases at most; SYS is one
  auto quoted = [](QString name) {
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
  };
  QSqlQuery columns(db);
  if (!columns.exec(QStringLiteral(
          "SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM main.ALL_TAB_COLUMNS "
          "WHERE OWNER NOT IN ('SYS', 'SYSTEM') ORDER BY OWNER, TABLE_NAME, COLUMN_ID")))
    return;
  QMap<QString, QMap<QString, QStringList>> schemas;
  while (columns.next())
    schemas[columns.value(0).toString()][columns.value(1).toString()]
        << columns.value(2).toString();
  int attached = 0;
  for (auto schema = schemas.cbegin(); schema != schemas.cend() && attached < kMaxSchemas;
       ++schema) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("ATTACH DATABASE ':memory:' AS ") + quoted(schema.key()))) continue;
    ++attached;
    for (auto table = schema->cbegin(); table != schema->cend(); ++table) {
      QStringList cols;
      for (const QString& c : *table) cols << quoted(c);
      q.exec(QStringLiteral("CREATE TABLE ") + quoted(schema.key()) + u'.' + quoted(table.key()) +
             QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')');
    }
  }
}

std::unique_ptr<TConnection> OpenSqlite(const QString& path, bool demo, bool privileged,
                                        QString* error) {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
    *error = DriverMissing(QStringLiteral("QSQLITE"), QStringLiteral("SQLite"));
    return nullptr;
  }
  if (path.isEmpty()) {
    *error = QStringLiteral("No database file is given.");
    return nullptr;
  }
  if (demo) {
    QString why;
    if (!EnsureDemoDatabase(path, &why)) {
      *error = QStringLiteral("The demo database could not be created: %1").arg(why);
      return nullptr;
    }
  } else if (!QFileInfo(path).isFile()) {
    *error = QStringLiteral("The SQLite database file \"%1\" does not exist.").arg(path);
    return nullptr;
  }
  const QString name = NewConnectionName();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // Several hosts may write the script journal at once: wait for the other writer.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
      *error = QStringLiteral("Cannot open the SQLite database \"%1\": %2")
                   .arg(path, db.lastError().text());
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      return nullptr;
    }
  }
  auto conn = std::make_unique<TSqlConnection>(
      name, TSqlConnection::TKind::Sqlite, true,
      demo ? QStringLiteral("DEMO") : QFileInfo(path).completeBaseName().toUpper());
  conn->SetPrivileged(privileged);
  QString why;
  if (!conn->Init(&why)) {
    *error =
        QStringLiteral("\"%1\" is not a database shaped like the demo database: %2").arg(path, why);
    return nullptr;
  }
  if (demo) AttachSampleSchemas(QSqlDatabase::database(name, false));
  return conn;
}

std::unique_ptr<TConnection> OpenOracle(const QString& driver, const QString& rest,
                                        QString* error) {
  const bool oci = driver == u"QOCI";
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    *error = DriverMissing(driver, oci ? QStringLiteral("Oracle OCI")
                                       : QStringLiteral("ODBC, with Oracle's ODBC driver"));
    return nullptr;
  }
  // user:password@target; the password may hold "@", so the target starts after the last one.
  const qsizetype at = rest.lastIndexOf(u'@');
  const QString credentials = at < 0 ? QString() : rest.left(at);
  const QString target = at < 0 ? rest : rest.mid(at + 1);
  const qsizetype colon = credentials.indexOf(u':');
  const QString user =
      QUrl::fromPercentEncoding((colon < 0 ? credentials : credentials.left(colon)).toUtf8());
  const QString password =
      colon < 0 ? QString() : QUrl::fromPercentEncoding(credentials.mid(colon + 1).toUtf8());
  if (target.isEmpty()) {
    *error = QStringLiteral("The database URL names no %1.")
                 .arg(oci ? QStringLiteral("TNS service") : QStringLiteral("ODBC data source"));
    return nullptr;
  }
  const QString name = NewConnectionName();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    db.setDatabaseName(target);
    db.setUserName(user);
    db.setPassword(password);
    if (!db.open()) {
      *error = QStringLiteral("Cannot connect to %1 as %2: %3")
                   .arg(target, user.isEmpty() ? QStringLiteral("(no user)") : user,
                        db.lastError().text());
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      return nullptr;
    }
  }
  auto conn =
      std::make_unique<TSqlConnection>(name, TSqlConnection::TKind::Oracle, oci, target.toUpper());
  if (!conn->Init(error)) return nullptr;
  return conn;
}

}  // namespace

QString DefaultDemoPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.newobjdlg");
  return dir + QStringLiteral("/demo.db");
}

std::unique_ptr<TConnection> OpenConnection(const QString& url, QString* error) {
  QString dummy;
  if (!error) error = &dummy;
  error->clear();
  const QString u = url.trimmed();
  auto starts = [&](const char* prefix) {
    return u.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
  };
  // "?nodba" after a SQLite database: a session without DBA rights, from its first query on.
  static const QLatin1String kNoDba("?nodba");
  const bool noDba =
      u.endsWith(kNoDba, Qt::CaseInsensitive) && (starts("demo") || starts("sqlite:"));
  const QString base = noDba ? u.chopped(kNoDba.size()) : u;
  auto after = [&](const QString& prefix) {
    QString r = base.mid(prefix.size());
    if (r.startsWith(QStringLiteral("//"))) r.remove(0, 2);  // "sqlite:///path"
    return r;
  };
  if (base.isEmpty() || base.compare(QStringLiteral("demo"), Qt::CaseInsensitive) == 0)
    return OpenSqlite(DefaultDemoPath(), true, !noDba, error);
  if (starts("demo:")) return OpenSqlite(after(QStringLiteral("demo:")), true, !noDba, error);
  if (starts("sqlite:")) return OpenSqlite(after(QStringLiteral("sqlite:")), false, !noDba, error);
  if (starts("oci://")) return OpenOracle(QStringLiteral("QOCI"), u.mid(6), error);
  if (starts("odbc://")) return OpenOracle(QStringLiteral("QODBC"), u.mid(7), error);
  *error = QStringLiteral(
               "Unknown database \"%1\". Use demo, demo:/path/file.db, sqlite:/path/file.db, "
               "oci://user:password@tns or odbc://user:password@DSN (a demo or sqlite URL "
               "followed by ?nodba opens a session without DBA rights).")
               .arg(url);
  return nullptr;
}

// --- TSqlConnection -----------------------------------------------------------------------

TSqlConnection::TSqlConnection(const QString& connectionName, TKind kind, bool ociMode,
                               const QString& displayName, const TCatalog& catalog)
    : FConnectionName(connectionName),
      FKind(kind),
      FCatalog(catalog),
      FName(displayName),
      FOci(ociMode) {}

TSqlConnection::~TSqlConnection() {
  {
    QSqlDatabase db = Database();
    db.close();
  }
  QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase TSqlConnection::Database() const {
  return QSqlDatabase::database(FConnectionName, false);
}

bool TSqlConnection::Init(QString* error) {
  QSqlDatabase db = Database();
  if (FKind == TKind::Sqlite) {
    if (!RegisterOracleFunctions(db, &FUserEnv, error)) return false;
    // Catalog SQL may name the dictionary with its owner ("SYS.DBA_USERS").
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS SYS"));
    attach.addBindValue(db.databaseName());
    if (!attach.exec()) qWarning() << "SYS schema not attached:" << attach.lastError().text();
    // Facts of the demo's session; a plain SQLite file may have none.
    try {
      const kel::TQueryResult facts = Run(QStringLiteral("Host.Facts"));
      for (const QStringList& row : facts.Rows)
        if (row.size() >= 2) FUserEnv.insert(row[0].trimmed().toUpper(), row[1]);
    } catch (const kel::EKelError&) {
    }
    if (FUserEnv.contains(QStringLiteral("CONNECTION_NAME")))
      FName = FUserEnv.value(QStringLiteral("CONNECTION_NAME"));
    if (FUserEnv.contains(QStringLiteral("OCI_MODE")))
      FOci = FUserEnv.value(QStringLiteral("OCI_MODE")).trimmed().toUpper() == u"YES";
  }
  try {
    FUsers = Column(QStringLiteral("Host.Users"));
    FUser = Value(QStringLiteral("Host.ConnectedUser"));
  } catch (const kel::EKelError& e) {
    if (error) *error = e.Message();
    return false;
  }
  if (FUser.isEmpty() && !FUsers.isEmpty()) FUser = FUsers.first();
  try {
    FServerVersion = Value(QStringLiteral("Host.ServerVersion"));
  } catch (const kel::EKelError& e) {
    qWarning() << e.Message();
  }
  try {
    FPublicLinks = Value(QStringLiteral("Host.PublicLinks")).toInt() > 0;
  } catch (const kel::EKelError& e) {
    qWarning() << e.Message();
  }
  return true;
}

kel::TQueryResult TSqlConnection::OpenQuery(const QString& key, const QString& sql,
                                            const kel::TBindList& binds) {
  const QString name =
      key.isEmpty() ? QStringLiteral("Query") : QStringLiteral("Catalog query \"%1\"").arg(key);
  QSqlDatabase db = Database();
  if (!db.isOpen()) throw kel::EKelError(QStringLiteral("%1: the connection is closed.").arg(name));
  if (FKind == TKind::Sqlite && !FPrivileged) {
    // As on Oracle for a user without SELECT ANY DICTIONARY: the DBA_ and V$ views do not exist.
    const QStringList refused = PrivilegedViews(sql);
    if (!refused.isEmpty())
      throw kel::EKelError(QStringLiteral("%1 failed: ORA-00942: table or view does not exist (%2)")
                               .arg(name, refused.join(QStringLiteral(", "))));
  }
  QStringList names;
  const QString text = PositionalBinds(sql, &names);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (FKind == TKind::Oracle) q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  if (!q.prepare(text))
    throw kel::EKelError(QStringLiteral("%1 failed: %2").arg(name, q.lastError().text()));
  for (const QString& param : names) {
    QVariant value;
    for (const auto& [bindName, bindValue] : binds)
      if (bindName.compare(param, Qt::CaseInsensitive) == 0) value = bindValue;
    const QString s = value.isNull() ? QString() : value.toString();
    q.addBindValue(s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s));
  }
  if (!q.exec())
    throw kel::EKelError(QStringLiteral("%1 failed: %2").arg(name, q.lastError().text()));
  kel::TQueryResult result;
  const QSqlRecord record = q.record();
  for (int i = 0; i < record.count(); ++i) result.Columns << record.fieldName(i);
  while (q.next()) {
    QStringList row;
    row.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) row << ValueText(q.value(i));
    result.Rows << row;
  }
  return result;
}

kel::TQueryResult TSqlConnection::Run(const QString& key, const kel::TBindList& binds) {
  return OpenQuery(key, FCatalog.GetSQL(key), binds);
}

QStringList TSqlConnection::Column(const QString& key, const kel::TBindList& binds) {
  QStringList out;
  for (const QStringList& row : Run(key, binds).Rows)
    if (!row.isEmpty()) out << row.first();
  return out;
}

QString TSqlConnection::Value(const QString& key, const QString& fallback) {
  const QStringList values = Column(key);
  return values.isEmpty() ? fallback : values.first();
}

// The host lists. A user without DBA rights cannot read DBA_TABLESPACES or V$PARAMETER: the
// lists fall back to the USER_ views that carry the same facts for the tablespaces the user may
// use; what cannot be read at all is recorded (ReadProblems) rather than made up.
QStringList TSqlConnection::Tablespaces() {
  QStringList why;
  for (const char* key : {"Host.Tablespaces", "Host.UserTablespaces"}) {
    try {
      return Column(QString::fromLatin1(key));
    } catch (const kel::EKelError& e) {
      why << e.Message();
    }
  }
  NoteReadProblem(
      QStringLiteral("The tablespaces cannot be read: %1").arg(why.join(QStringLiteral("; "))));
  return {};
}

QStringList TSqlConnection::Tables(const QString& schema) {
  try {
    return Column(QStringLiteral("Host.Tables"), {{QStringLiteral("P_OWNER"), schema}});
  } catch (const kel::EKelError& e) {
    NoteReadProblem(QStringLiteral("The tables of %1 cannot be read: %2").arg(schema, e.Message()));
    return {};
  }
}

QStringList TSqlConnection::DataTypes() {
  try {
    const QStringList types = Column(QStringLiteral("Host.DataTypes"));
    if (!types.isEmpty()) return types;
  } catch (const kel::EKelError& e) {
    qWarning() << e.Message();
  }
  return DefaultDataTypes();
}

int TSqlConnection::BlockSize() {
  QStringList why;
  for (const char* key : {"Host.BlockSize", "Host.UserBlockSize"}) {
    try {
      const int size = Value(QString::fromLatin1(key)).toInt();
      if (size > 0) return size;
      why << QStringLiteral("%1 returned no block size").arg(QLatin1String(key));
    } catch (const kel::EKelError& e) {
      why << e.Message();
    }
  }
  NoteReadProblem(QStringLiteral("The database block size cannot be read: %1")
                      .arg(why.join(QStringLiteral("; "))));
  return 0;
}

void TSqlConnection::NoteReadProblem(const QString& text) {
  qWarning().noquote() << text;
  if (!FReadProblems.contains(text)) FReadProblems << text;
}

QStringList TSqlConnection::Services() {
  if (FKind == TKind::Oracle) return TnsServiceNames();
  try {
    return Column(QStringLiteral("Host.Services"));
  } catch (const kel::EKelError& e) {
    qWarning() << e.Message();
    return {};
  }
}

void TSqlConnection::ResetUserList() {
  try {
    FUsers = Column(QStringLiteral("Host.Users"));
  } catch (const kel::EKelError& e) {
    qWarning() << e.Message();
  }
}

bool TSqlConnection::EnsureScriptLog(QString* error) {
  QSqlQuery q(Database());
  if (q.exec(ScriptLogTableDdl())) return true;
  if (error) *error = q.lastError().text();
  return false;
}

int TSqlConnection::ExecuteScript(const QString& script, QString* failedStatement, QString* error) {
  const QStringList statements = SplitScript(script);
  QSqlDatabase db = Database();
  if (FKind == TKind::Oracle) {
    for (const QString& statement : statements) {
      QSqlQuery q(db);
      if (!q.exec(statement)) {
        if (failedStatement) *failedStatement = statement;
        if (error) {
          *error = q.lastError().databaseText().trimmed();
          if (error->isEmpty()) *error = q.lastError().text();
        }
        return 1;
      }
    }
    return 0;
  }
  // SQLite: Oracle DDL cannot be applied; record what would have run.
  if (statements.isEmpty()) return 0;
  QString why;
  if (!EnsureScriptLog(&why) || !db.transaction()) {
    if (error)
      *error = QStringLiteral("The script could not be recorded: %1")
                   .arg(why.isEmpty() ? db.lastError().text() : why);
    return 1;
  }
  for (const QString& statement : statements) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO NOD_SCRIPT_LOG (RUN_AT, CONNECTION, STATEMENT) VALUES (?, ?, ?)"));
    q.addBindValue(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    q.addBindValue(FName);
    q.addBindValue(MaskPasswords(statement));
    if (!q.exec()) {
      if (failedStatement) *failedStatement = statement;
      if (error)
        *error = QStringLiteral("The script could not be recorded: %1").arg(q.lastError().text());
      db.rollback();
      return 1;
    }
  }
  db.commit();
  return 0;
}

QList<TScriptLogEntry> TSqlConnection::ScriptLog() const {
  QList<TScriptLogEntry> entries;
  if (FKind != TKind::Sqlite) return entries;
  QSqlQuery q(Database());
  if (!q.exec(QStringLiteral(
          "SELECT ID, RUN_AT, CONNECTION, STATEMENT FROM NOD_SCRIPT_LOG ORDER BY ID")))
    return entries;  // no journal yet
  while (q.next()) {
    TScriptLogEntry e;
    e.Id = q.value(0).toLongLong();
    e.RunAt = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    e.Connection = q.value(2).toString();
    e.Statement = q.value(3).toString();
    entries << e;
  }
  return entries;
}

void TSqlConnection::ClearScriptLog() {
  if (FKind != TKind::Sqlite) return;
  QSqlQuery q(Database());
  q.exec(QStringLiteral("DELETE FROM NOD_SCRIPT_LOG"));
}

// --- tnsnames.ora -------------------------------------------------------------------------

QStringList ParseTnsNames(const QString& text) {
  QStringList names;
  int depth = 0;
  QString pending;  // alias text collected at depth 0
  for (const QString& rawLine : QString(text).replace(u'\r', u'\n').split(u'\n')) {
    QString line = rawLine;
    if (depth == 0) pending.clear();  // an alias starts its line
    const qsizetype hash = line.indexOf(u'#');
    if (hash >= 0) line.truncate(hash);
    for (const QChar c : line) {
      if (c == u'(') {
        ++depth;
      } else if (c == u')') {
        depth = qMax(0, depth - 1);
      } else if (depth == 0) {
        if (c == u'=') {
          for (const QString& alias : pending.split(u',', Qt::SkipEmptyParts)) {
            const QString a = alias.trimmed().toUpper();
            if (!a.isEmpty() && !names.contains(a)) names << a;
          }
          pending.clear();
        } else {
          pending += c;
        }
      }
    }
  }
  names.removeAll(QStringLiteral("IFILE"));
  return names;
}

QStringList TnsServiceNames() {
  QStringList dirs;
  if (qEnvironmentVariableIsSet("TNS_ADMIN")) dirs << qEnvironmentVariable("TNS_ADMIN");
  if (qEnvironmentVariableIsSet("ORACLE_HOME"))
    dirs << qEnvironmentVariable("ORACLE_HOME") + QStringLiteral("/network/admin");
  for (const QString& dir : dirs) {
    QFile f(dir + QStringLiteral("/tnsnames.ora"));
    if (f.open(QIODevice::ReadOnly)) return ParseTnsNames(QString::fromUtf8(f.readAll()));
  }
  return {};
}

}  // namespace host
