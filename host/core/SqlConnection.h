// Connections over Qt SQL: the embedded demo database (SQLite, created from demo/ on first
// start), any SQLite file, or Oracle through the QOCI or QODBC drivers.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "host/core/Catalog.h"
#include "host/core/Connection.h"

namespace host {

// The demo database file in the user's data folder.
QString DefaultDemoPath();

// Opens the database a `--db` URL names:
//   empty or "demo"            the demo database at DefaultDemoPath(), created when missing
//   "demo:/path/file.db"       a demo database at that path, created when missing
//   "sqlite:/path/file.db"     an existing SQLite file shaped like the demo
//   "oci://user:password@tns"  Oracle through QOCI
//   "odbc://user:password@DSN" Oracle through QODBC
// A demo or SQLite URL followed by "?nodba" opens a session without DBA rights.
// Returns null with a clear message in `error` (a missing driver is named) on failure.
std::unique_ptr<TConnection> OpenConnection(const QString& url, QString* error);

// One statement of a script "run" on a SQLite database: Oracle DDL cannot be applied there, so
// each statement is recorded in the journal table NOD_SCRIPT_LOG instead.
struct TScriptLogEntry {
  qint64 Id = 0;
  QDateTime RunAt;
  QString Connection;
  QString Statement;
};

// A connection over a QSqlDatabase. On SQLite (the demo or a file shaped like it) the Oracle
// functions the catalog uses are registered and scripts go to the journal; on Oracle scripts
// run statement by statement.
class TSqlConnection : public TConnection {
 public:
  enum class TKind { Sqlite, Oracle };

  // Takes over the open database connection named `connectionName` (removed on destruction).
  TSqlConnection(const QString& connectionName, TKind kind, bool ociMode,
                 const QString& displayName, const TCatalog& catalog = TCatalog::Builtin());
  ~TSqlConnection() override;
  TSqlConnection(const TSqlConnection&) = delete;
  TSqlConnection& operator=(const TSqlConnection&) = delete;

  // Reads the connection facts (connected user, users, version, ...); false with a message.
  bool Init(QString* error);

  TKind Kind() const { return FKind; }
  // A session with DBA rights (the default) or without: on SQLite an unprivileged session is
  // refused the DBA_ and V$ views as Oracle refuses them to a user without the privileges.
  void SetPrivileged(bool privileged) { FPrivileged = privileged; }
  bool Privileged() const { return FPrivileged; }
  QSqlDatabase Database() const;

  // kel::TEsDBInfo
  QString UserName() const override { return FUser; }
  QStringList UserList() const override { return FUsers; }
  QString ConnectionName() const override { return FName; }
  QString ServerVersion() const override { return FServerVersion; }
  bool PublicLinks() const override { return FPublicLinks; }
  bool OCIMode() const override { return FOci; }
  QString GetSQL(const QString& key) const override { return FCatalog.GetSQL(key); }
  // Runs `sql` with its ":P_X" binds (values as text; null or empty text binds NULL, as Oracle
  // treats an empty string); every value comes back as text, NULL as empty. EKelError naming
  // the key and the server's message when the query fails.
  kel::TQueryResult OpenQuery(const QString& key, const QString& sql,
                              const kel::TBindList& binds) override;

  // TConnection
  QStringList Tablespaces() override;
  QStringList Tables(const QString& schema) override;
  QStringList DataTypes() override;
  int BlockSize() override;
  QStringList Services() override;
  QStringList ReadProblems() const override { return FReadProblems; }
  void ResetUserList() override;
  int ExecuteScript(const QString& script, QString* failedStatement, QString* error) override;

  // The journal of scripts recorded on a SQLite database, oldest first (empty on Oracle).
  QList<TScriptLogEntry> ScriptLog() const;
  void ClearScriptLog();

 private:
  kel::TQueryResult Run(const QString& key, const kel::TBindList& binds = {});
  QStringList Column(const QString& key, const kel::TBindList& binds = {});
  QString Value(const QString& key, const QString& fallback = QString());
  bool EnsureScriptLog(QString* error);
  void NoteReadProblem(const QString& text);

  QString FConnectionName;
  TKind FKind;
  const TCatalog& FCatalog;
  QHash<QString, QString> FUserEnv;  // SYS_CONTEXT('USERENV', ...) on SQLite
  QString FUser, FName, FServerVersion;
  QStringList FUsers;
  bool FPublicLinks = false;
  bool FOci = false;
  bool FPrivileged = true;
  QStringList FReadProblems;
};

// The service names an Oracle client knows: the aliases of tnsnames.ora in $TNS_ADMIN or
// $ORACLE_HOME/network/admin.
QStringList TnsServiceNames();
// The aliases defined in the text of a tnsnames.ora file.
QStringList ParseTnsNames(const QString& text);

}  // namespace host
