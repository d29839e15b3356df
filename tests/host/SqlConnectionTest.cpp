#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "host/core/DemoDatabase.h"
#include "host/core/SqlConnection.h"
#include "host/core/SqlFunctions.h"
#include "plugin/KelQuery.h"

using host::TSqlConnection;

namespace {

// One demo database, built once in a temporary folder, shared by the tests of this file.
class DemoDb : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FDir = new QTemporaryDir;
    ASSERT_TRUE(FDir->isValid());
    QString error;
    FConn = host::OpenConnection("demo:" + FDir->filePath("demo.db"), &error).release();
    ASSERT_NE(FConn, nullptr) << error.toStdString();
  }
  static void TearDownTestSuite() {
    delete FConn;
    FConn = nullptr;
    delete FDir;
    FDir = nullptr;
  }
  static TSqlConnection& Sql() { return *dynamic_cast<TSqlConnection*>(FConn); }
  static kel::TQueryResult Query(const QString& sql, const kel::TBindList& binds = {}) {
    return FConn->OpenQuery(QString(), sql, binds);
  }
  static QString One(const QString& sql, const kel::TBindList& binds = {}) {
    const kel::TQueryResult r = Query(sql, binds);
    return r.Rows.isEmpty() ? QStringLiteral("<no row>") : r.Rows.first().first();
  }

  static inline QTemporaryDir* FDir = nullptr;
  static inline host::TConnection* FConn = nullptr;
};

// A value for each bind parameter the catalog uses, so that every query finds something.
QString SampleBind(const QString& name) {
  static const QHash<QString, QString> kSamples = {
      {"P_TABLE", "EMP"},
      {"P_TABLENAME", "EMP"},
      {"P_TABLE_NAME", "EMP"},
      {"P_SEQUENCE", "EMP_SEQ"},
      {"P_VIEW", "EMP_V"},
      {"P_INDEX", "EMP_DEPT_IX"},
      {"P_TRIGGER", "EMP_BIR"},
      {"P_TYPENAME", "PERSON_T"},
      {"P_TYPE", "TABLE"},
      {"P_OBJTYPE", "PROCEDURE"},
      {"P_PKGNAME", "EMP_PKG"},
      {"P_OBJNAME", "HIRE"},
      {"P_CLUSTER", "CUSTOMER_CLU"},
      {"P_JOB", "1"},
      {"P_TABLESPACE", "USERS"},
      {"P_SEGMENT", "RBS01"},
      {"P_GROUP", "1"},
      {"P_CONSTRAINT", "PK_EMP"},
      {"P_CONSTRAINT_NAME", "PK_EMP"},
      {"P_COLUMN", "SAL"},
      {"P_LINK", "SALESDB.EXAMPLE.COM"},
      {"P_SYNONYM", "EMPLOYEES"},
      {"P_ROLE", "APP_READ"},
      {"P_PROFILE", "APP_PROFILE"},
  };
  return kSamples.value(name.toUpper(), QStringLiteral("APP"));  // owners, users, schemas
}

}  // namespace

// Every catalog query the host carries, the dialogs' included, runs on the demo database.
TEST_F(DemoDb, EveryCatalogQueryRunsOnTheDemoDatabase) {
  const host::TCatalog& catalog = host::TCatalog::Builtin();
  QStringList empty;
  for (const QString& key : catalog.SqlKeys()) {
    const QString sql = catalog.GetSQL(key);
    kel::TBindList binds;
    for (const QString& name : kel::TKelQuery::DeclaredParams(sql))
      binds.append({name, SampleBind(name)});
    try {
      const kel::TQueryResult r = FConn->OpenQuery(key, sql, binds);
      EXPECT_FALSE(r.Columns.isEmpty()) << key.toStdString();
      if (r.Rows.isEmpty()) empty << key;
      if (key.startsWith("Host.") || key.startsWith("Acm.")) {
        EXPECT_FALSE(r.Rows.isEmpty()) << key.toStdString();
      }
    } catch (const kel::EKelError& e) {
      ADD_FAILURE() << key.toStdString() << ": " << e.Message().toStdString();
    }
  }
  if (!empty.isEmpty()) RecordProperty("EmptyWithSampleBinds", empty.join(' ').toStdString());
}

TEST_F(DemoDb, ConnectionFactsComeFromTheDatabase) {
  EXPECT_EQ(FConn->UserName(), "APP");
  EXPECT_EQ(FConn->ConnectionName(), "DEMO");
  EXPECT_EQ(FConn->ServerVersion(), "19.0.0.0.0");
  EXPECT_TRUE(FConn->PublicLinks());
  EXPECT_TRUE(FConn->OCIMode());
  const QStringList users = FConn->UserList();
  for (const char* u : {"APP", "HR", "SALES", "SYS", "SYSTEM"}) EXPECT_TRUE(users.contains(u)) << u;
  EXPECT_TRUE(std::is_sorted(users.begin(), users.end()));
  EXPECT_EQ(FConn->BlockSize(), 8192);
  const QStringList spaces = FConn->Tablespaces();
  EXPECT_TRUE(spaces.contains("USERS") && spaces.contains("TEMP") && spaces.contains("SYSTEM"));
  // Tables of a schema: relational and object tables, not the storage of nested tables.
  const QStringList tables = FConn->Tables("APP");
  EXPECT_TRUE(tables.contains("EMP") && tables.contains("PERSONS"));
  EXPECT_FALSE(tables.contains("CONTACTS_ADDR_NT"));
  EXPECT_TRUE(FConn->Tables("NOBODY").isEmpty());
  EXPECT_TRUE(FConn->Services().contains("ORCL"));
  EXPECT_TRUE(FConn->DataTypes().contains("VARCHAR2"));
}

TEST_F(DemoDb, QueriesBindByNameAndReturnText) {
  // The same bind twice, in any case; an undeclared bind is ignored.
  const kel::TQueryResult r = Query(
      "SELECT SEQUENCE_NAME AS \"Name\", CACHE_SIZE FROM ALL_SEQUENCES "
      "WHERE SEQUENCE_OWNER = :P_OWN AND (SEQUENCE_NAME = :p_seq OR :P_SEQ IS NULL) "
      "ORDER BY 1",
      {{"p_own", "APP"}, {"P_SEQ", "DEPT_SEQ"}, {"P_UNUSED", "x"}});
  EXPECT_EQ(r.Columns, QStringList({"Name", "CACHE_SIZE"}));
  ASSERT_EQ(r.Rows.size(), 1);
  EXPECT_EQ(r.Rows[0], QStringList({"DEPT_SEQ", "0"}));
  // An empty text binds NULL, as on Oracle; so does a missing bind.
  EXPECT_EQ(Query("SELECT SEQUENCE_NAME FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = 'APP' "
                  "AND (SEQUENCE_NAME = :P_SEQ OR :P_SEQ IS NULL)",
                  {{"P_SEQ", ""}})
                .Rows.size(),
            5u);
  EXPECT_EQ(One("SELECT NVL(:P_X, 'none') FROM DUAL"), "none");
  // NULL reads as empty text; numbers read as Oracle prints them.
  EXPECT_EQ(One("SELECT PCT_INCREASE FROM ALL_TABLES WHERE OWNER = 'APP' AND TABLE_NAME = 'EMP'"),
            "");
  EXPECT_EQ(One("SELECT 62.5 FROM DUAL"), "62.5");
  EXPECT_EQ(One("SELECT 65536 / 1024.0 FROM DUAL"), "64");
  // Numbers beyond 64 bits come back digit for digit.
  EXPECT_EQ(One("SELECT MAX_VALUE FROM ALL_SEQUENCES WHERE SEQUENCE_NAME = 'TICKET_SEQ'"),
            "999999999999999999999999999");
  EXPECT_EQ(One("SELECT CAST(MIN_VALUE AS VARCHAR(40)) FROM ALL_SEQUENCES "
                "WHERE SEQUENCE_NAME = 'COUNTDOWN_SEQ'"),
            "-99999999999999999999999999");
  // A '#' column is reachable quoted, Oracle's way.
  EXPECT_EQ(One("SELECT COUNT(*) FROM V$LOGFILE WHERE \"GROUP#\" = :P_GROUP", {{"P_GROUP", "1"}}),
            "2");
  // The dictionary can be named with its owner.
  EXPECT_EQ(One("SELECT COUNT(*) FROM SYS.DBA_USERS WHERE USERNAME = 'HR'"), "1");
}

TEST_F(DemoDb, OracleFunctionsBehaveAsOnOracle) {
  EXPECT_EQ(One("SELECT NVL('', 'x') || NVL('a', 'x') || NVL2(NULL, 'y', 'n') FROM DUAL"), "xan");
  EXPECT_EQ(One("SELECT DECODE(MAX_VALUE, 999999999999999999999999999, 'NONE', MAX_VALUE) FROM "
                "ALL_SEQUENCES WHERE SEQUENCE_NAME = 'TICKET_SEQ'"),
            "NONE");
  EXPECT_EQ(
      One("SELECT DECODE(CYCLE_FLAG, 'Y', 'YES', 'NO') || DECODE(NULL, NULL, '+', '-') || "
          "DECODE('1', 1, 'num', 'text') || NVL(DECODE('z', 'a', 'A'), '/') FROM ALL_SEQUENCES "
          "WHERE SEQUENCE_NAME = 'AUDIT_SEQ'"),
      "YES+num/");
  EXPECT_EQ(One("SELECT SYS_CONTEXT('USERENV', 'SESSION_USER') || '/' || "
                "SYS_CONTEXT('userenv', 'current_schema') FROM DUAL"),
            "APP/APP");
  EXPECT_EQ(One("SELECT TO_CHAR(NEXT_DATE, 'DD.MM.YYYY HH24:MI') FROM DBA_JOBS WHERE JOB = :P_JOB",
                {{"P_JOB", "2"}}),
            "05.03.2024 09:00");
  EXPECT_EQ(
      One("SELECT INSTR('A.B.C', '.') || INSTR('A.B.C', '.', 1, 2) || INSTR('A.B.C', '.', -1) "
          "|| INSTR('ABC', 'X') FROM DUAL"),
      "2440");
  EXPECT_EQ(
      One("SELECT LPAD('7', 3, '0') || RPAD('ab', 4, '.') || INITCAP('hello WORLD') FROM DUAL"),
      "007ab..Hello World");
  EXPECT_EQ(One("SELECT GREATEST(3, 10, 7) || LEAST('b', 'a') || TO_NUMBER(' 42 ') FROM DUAL"),
            "10a42");
  EXPECT_THROW(Query("SELECT TO_NUMBER('x1') FROM DUAL"), kel::EKelError);
}

TEST_F(DemoDb, FailingQueryNamesItsKeyAndTheServerMessage) {
  try {
    FConn->OpenQuery("Some.Key", "SELECT NO_SUCH_COLUMN FROM DUAL", {});
    FAIL() << "no error";
  } catch (const kel::EKelError& e) {
    EXPECT_TRUE(e.Message().contains("Some.Key"));
    EXPECT_TRUE(e.Message().contains("NO_SUCH_COLUMN"));
  }
}

TEST_F(DemoDb, ScriptsAreJournalledStatementByStatement) {
  Sql().ClearScriptLog();
  QString failed, error;
  EXPECT_EQ(FConn->ExecuteScript("", &failed, &error), 0);
  EXPECT_TRUE(Sql().ScriptLog().isEmpty());
  EXPECT_EQ(FConn->ExecuteScript("CREATE TABLE APP.T1 \r\n(\r  A DATE\r);\r\r\n"
                                 "COMMENT ON TABLE APP.T1 IS 'x';\r\n"
                                 "BEGIN\r\n  NULL;\r\nEND;\r\n/\r\n",
                                 &failed, &error),
            0);
  const QList<host::TScriptLogEntry> log = Sql().ScriptLog();
  ASSERT_EQ(log.size(), 3);
  EXPECT_EQ(log[0].Statement, "CREATE TABLE APP.T1 \r\n(\r  A DATE\r)");
  EXPECT_EQ(log[1].Statement, "COMMENT ON TABLE APP.T1 IS 'x'");
  EXPECT_EQ(log[2].Statement, "BEGIN\r\n  NULL;\r\nEND;");
  EXPECT_LT(log[0].Id, log[2].Id);
  EXPECT_EQ(log[0].Connection, "DEMO");
  EXPECT_TRUE(log[0].RunAt.isValid());
  // Recording changes nothing of the dictionary.
  EXPECT_EQ(One("SELECT COUNT(*) FROM ALL_TABLES WHERE TABLE_NAME = 'T1'"), "0");
}

// A rebuild replaces the dictionary but keeps the statements the user's scripts recorded.
TEST(DemoDatabase, IsRebuiltWhenBuiltFromOtherScriptsKeepingItsScriptLog) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sub/demo.db");
  QString error;
  ASSERT_TRUE(host::EnsureDemoDatabase(path, &error)) << error.toStdString();
  EXPECT_EQ(host::StoredDemoHash(path), host::DemoScriptsHash());
  EXPECT_FALSE(QFile::exists(path + ".building"));
  {
    auto conn = host::OpenConnection("demo:" + path, &error);
    ASSERT_NE(conn, nullptr) << error.toStdString();
    QString failed;
    ASSERT_EQ(
        conn->ExecuteScript("DROP SEQUENCE APP.S1;\nDROP SEQUENCE APP.S2;\n", &failed, &error), 0);
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tamper");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec("UPDATE NOD_DEMO_BUILD SET SCRIPT_HASH = 'old'");
    QSqlQuery(db).exec("CREATE TABLE LEFT_OVER (X INTEGER)");
    db.close();
  }
  QSqlDatabase::removeDatabase("tamper");
  EXPECT_EQ(host::StoredDemoHash(path), "old");
  ASSERT_TRUE(host::EnsureDemoDatabase(path, &error)) << error.toStdString();
  EXPECT_EQ(host::StoredDemoHash(path), host::DemoScriptsHash());
  auto conn = host::OpenConnection("sqlite:" + path, &error);
  ASSERT_NE(conn, nullptr) << error.toStdString();
  EXPECT_THROW(conn->OpenQuery({}, "SELECT * FROM LEFT_OVER", {}), kel::EKelError);
  const QList<host::TScriptLogEntry> log = dynamic_cast<TSqlConnection&>(*conn).ScriptLog();
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log[0].Statement, "DROP SEQUENCE APP.S1");
  EXPECT_EQ(log[1].Statement, "DROP SEQUENCE APP.S2");
  QString failed;
  ASSERT_EQ(conn->ExecuteScript("DROP SEQUENCE APP.S3;", &failed, &error), 0);
  EXPECT_GT(dynamic_cast<TSqlConnection&>(*conn).ScriptLog().last().Id, log[1].Id);
}

// "demo:FILE" builds the demo in an empty or missing file only: anything else there is the
// user's and is neither replaced nor changed.
TEST(DemoDatabase, AFileThatIsNoDemoDatabaseIsLeftAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mine.db");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mine");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec("CREATE TABLE ORDERS (ID INTEGER)");
    QSqlQuery(db).exec("INSERT INTO ORDERS VALUES (42)");
    db.close();
  }
  QSqlDatabase::removeDatabase("mine");
  const auto bytes = [](const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes(path);
  QString error;
  EXPECT_EQ(host::OpenConnection("demo:" + path, &error), nullptr);
  EXPECT_TRUE(error.contains("not a demo database")) << error.toStdString();
  EXPECT_EQ(bytes(path), before);

  const QString text = dir.filePath("notes.txt");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my notes\n");
  }
  EXPECT_FALSE(host::EnsureDemoDatabase(text, &error));
  EXPECT_EQ(bytes(text), "my notes\n");

  const QString empty = dir.filePath("empty.db");
  { ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly)); }
  EXPECT_TRUE(host::EnsureDemoDatabase(empty, &error)) << error.toStdString();
  EXPECT_EQ(host::StoredDemoHash(empty), host::DemoScriptsHash());
}

TEST(OpenConnection, ErrorsSayWhatIsMissing) {
  QString error;
  EXPECT_EQ(host::OpenConnection("oci://scott:tiger@ORCL", &error), nullptr);
  EXPECT_TRUE(error.contains("QOCI")) << error.toStdString();
  EXPECT_EQ(host::OpenConnection("odbc://scott:tiger@OraDSN", &error), nullptr);
  EXPECT_TRUE(error.contains("QODBC")) << error.toStdString();
  EXPECT_EQ(host::OpenConnection("sqlite:/no/such/dir/file.db", &error), nullptr);
  EXPECT_TRUE(error.contains("/no/such/dir/file.db")) << error.toStdString();
  EXPECT_EQ(host::OpenConnection("mysql://x", &error), nullptr);
  EXPECT_TRUE(error.contains("mysql://x")) << error.toStdString();
  EXPECT_EQ(host::OpenConnection("sqlite:", &error), nullptr);
  EXPECT_FALSE(error.isEmpty());
}

TEST(OpenConnection, ASqliteFileNotShapedLikeTheDemoIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("other.db");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec("CREATE TABLE T (X INTEGER)");
    db.close();
  }
  QSqlDatabase::removeDatabase("other");
  QString error;
  EXPECT_EQ(host::OpenConnection("sqlite:" + path, &error), nullptr);
  EXPECT_TRUE(error.contains("demo")) << error.toStdString();
}

TEST(SqlText, NumbersAndTnsNames) {
  EXPECT_EQ(host::NumberText(1e27), "1000000000000000000000000000");
  EXPECT_EQ(host::NumberText(-2.5e-7), "-0.00000025");
  EXPECT_EQ(host::NumberText(8192), "8192");
  EXPECT_EQ(host::NumberText(0.1), "0.1");
  EXPECT_EQ(host::ParseTnsNames("# comment = (x)\n"
                                "ORCL =\n  (DESCRIPTION = (ADDRESS = (HOST = a)(PORT = 1521))\n"
                                "    (CONNECT_DATA = (SERVICE_NAME = orcl)))\n"
                                "sales, sales.world = (DESCRIPTION=(ADDRESS=(HOST=b)))\n"),
            QStringList({"ORCL", "SALES", "SALES.WORLD"}));
}
