// workbench [--db URL] [--module PATH] [--settings DIR] [--screenshot FILE]
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>

#include "host/core/SqlConnection.h"
#include "host/workbench/ConnectDialog.h"
#include "host/workbench/Screenshot.h"
#include "host/workbench/WorkbenchWindow.h"

namespace {

void Report(const QString& text, bool fatal) {
  std::fprintf(stderr, "workbench: %s\n", qPrintable(text));
  if (fatal)
    QMessageBox::critical(nullptr, QStringLiteral("NewObjDlg Workbench"), text);
  else
    QMessageBox::warning(nullptr, QStringLiteral("NewObjDlg Workbench"), text);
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
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Write a picture of the workbench with a table dialog and its View SQL "
                     "window to FILE (PNG) and quit."),
      QStringLiteral("FILE"));
  parser.addOption(screenshot);
  parser.addOption(db);
  parser.addOption(module);
  parser.addOption(settings);
  parser.process(app);

  const QString url = parser.value(db);
  QString error;
  std::unique_ptr<host::TConnection> connection = host::OpenConnection(url, &error);
  QString label = wb::ConnectionLabel(url);
  if (!connection) {
    // A database that cannot be opened is not the end: the user corrects the details and
    // tries again, or picks another connection.
    std::fprintf(stderr, "workbench: %s\n", qPrintable(error));
    const QString settingsDir =
        parser.isSet(settings)
            ? parser.value(settings)
            : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(settingsDir);
    wb::TConnectDialog dialog(settingsDir);
    dialog.SetUrl(url);
    dialog.ShowError(QStringLiteral("Cannot open the database \"%1\".\n\n%2\n\nCorrect the "
                                    "details and press Connect to try again.")
                         .arg(label, error));
    if (dialog.exec() != QDialog::Accepted) return 1;
    connection = dialog.TakeConnection();
    label = dialog.Label();
    if (!connection) return 1;
  }

  wb::TWorkbenchOptions options;
  options.ConnectionLabel = label;
  options.SettingsDir = parser.value(settings);
  wb::TWorkbenchWindow window(std::move(connection), options);

  const QString modulePath = parser.isSet(module) ? parser.value(module) : wb::DefaultModulePath();
  if (!window.Host().Module().Load(modulePath, &error))
    Report(error + QStringLiteral("\n\nThe browser works; the object dialogs are not available."),
           false);
  window.ModuleChanged();

  if (parser.isSet(screenshot)) {
    if (!wb::SaveScreenshot(window, parser.value(screenshot), &error)) {
      std::fprintf(stderr, "workbench: %s\n", qPrintable(error));
      return 1;
    }
    return 0;
  }
  window.show();
  return app.exec();
}
