// workbench [--db URL] [--module PATH] [--settings DIR]
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>

#include "host/core/SqlConnection.h"
#include "host/workbench/WorkbenchWindow.h"

namespace {

void Report(const QString& text, bool fatal) {
  std::fprintf(stderr, "workbench: %s\n", qPrintable(text));
  if (fatal)
    QMessageBox::critical(nullptr, QStringLiteral("NewObjDlg Workbench"), text);
  else
    QMessageBox::warning(nullptr, QStringLiteral("NewObjDlg Workbench"), text);
}

// What the title and status line call the connection: the URL without its password.
QString ConnectionLabel(const QString& url) {
  if (url.isEmpty() || url == QLatin1String("demo")) return QStringLiteral("demo");
  QString label = url;
  const qsizetype scheme = label.indexOf(QStringLiteral("://"));
  const qsizetype at = label.lastIndexOf(u'@');
  if (scheme >= 0 && at > scheme) {
    const qsizetype colon = label.indexOf(u':', scheme + 3);
    if (colon >= 0 && colon < at) label.remove(colon, at - colon);
  }
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("NewObjDlg"));
  QApplication::setApplicationName(QStringLiteral("workbench"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Oracle object dialogs workbench"));
  parser.addHelpOption();
  const QCommandLineOption db(QStringLiteral("db"),
                              QStringLiteral("Database: demo (default), demo:FILE, sqlite:FILE, "
                                             "oci://user:password@tns, odbc://user:password@dsn."),
                              QStringLiteral("URL"));
  const QCommandLineOption module(QStringLiteral("module"),
                                  QStringLiteral("The object dialogs module to load."),
                                  QStringLiteral("PATH"));
  const QCommandLineOption settings(QStringLiteral("settings"),
                                    QStringLiteral("Folder for the window layout and the dialogs' "
                                                   "settings."),
                                    QStringLiteral("DIR"));
  parser.addOption(db);
  parser.addOption(module);
  parser.addOption(settings);
  parser.process(app);

  const QString url = parser.value(db);
  QString error;
  std::unique_ptr<host::TConnection> connection = host::OpenConnection(url, &error);
  if (!connection) {
    Report(QStringLiteral("Cannot open the database \"%1\".\n\n%2")
               .arg(url.isEmpty() ? QStringLiteral("demo") : ConnectionLabel(url), error),
           true);
    return 1;
  }

  wb::TWorkbenchOptions options;
  options.ConnectionLabel = ConnectionLabel(url);
  options.SettingsDir = parser.value(settings);
  wb::TWorkbenchWindow window(std::move(connection), options);

  const QString modulePath = parser.isSet(module) ? parser.value(module) : wb::DefaultModulePath();
  if (!window.Host().Module().Load(modulePath, &error))
    Report(error + QStringLiteral("\n\nThe browser works; the object dialogs are not available."),
           false);

  window.show();
  return app.exec();
}
