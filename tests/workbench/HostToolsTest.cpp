// The workbench as a daily tool: the browser's filter, empty folders and partial refresh, the
// kinds without a dialog, the SQL editor's statement runs and result grid, .sql files, the
// script log's clear and export, the connection dialog and switching, window placement and the
// keys that close child windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "host/core/FixtureConnection.h"
#include "host/core/SqlConnection.h"
#include "host/workbench/ConnectDialog.h"
#include "host/workbench/ObjectBrowser.h"
#include "host/workbench/ScriptLogView.h"
#include "host/workbench/WorkbenchHost.h"
#include "host/workbench/WorkbenchWindow.h"
#include "plugin/Dispatch.h"
#include "plugin/KelEditor.h"
#include "tests/support/TestHost.h"
#include "tests/workbench/DemoWorkbench.h"

namespace {

// Catalog rows by key, the owner in "@OWNER"; a query run from the editor answers from "SQL".
class TRowsConnection : public host::TFixtureConnection {
 public:
  TRowsConnection() : host::TFixtureConnection(QJsonObject(), QJsonObject()) {}
  QHash<QString, QList<QStringList>> Rows;  // key -> owner, name
  QStringList Queries;

  kel::TQueryResult OpenQuery(const QString& key, const QString& sql,
                              const kel::TBindList& binds) override {
    kel::TQueryResult result;
    if (key.isEmpty()) {
      Queries << sql;
      if (sql.contains(QLatin1String("NO_SUCH")))
        throw kel::EKelError(QStringLiteral("ORA-00942: table or view does not exist"));
      result.Columns = {QStringLiteral("N"), QStringLiteral("NAME")};
      result.Rows = {{"1", "ONE"}, {"2", "TWO"}};
      return result;
    }
    QString owner;
    for (const auto& [name, value] : binds)
      if (name == QLatin1String("P_OWNER")) owner = value.toString();
    result.Columns = {QStringLiteral("NAME")};
    for (const QStringList& row : Rows.value(key))
      if (row[0] == owner) result.Rows << QStringList{row[1]};
    return result;
  }
  int ExecuteScript(const QString&, QString*, QString*) override { return 0; }
};

// A child-window dialog with one edit, as the table and view dialogs are.
class TChildProbeFrm : public kel::TKelDllChildFrm {
 public:
  TChildProbeFrm() : kel::TKelDllChildFrm(nullptr) {
    setObjectName(QStringLiteral("ChildProbeFrm"));
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("NameEdt"));
    resize(300, 200);
  }
  QLineEdit* Edit;
};

// Lets closed windows go: their deferred deletion and the queued close of their frames.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void ProbeOpen(int* result, QWidget*, kel::TXLink*) {
  *result = kel::mrOk;
}

class HostToolsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { kel::RegisterOpenRoutine("SEQUENCE", &ProbeOpen); }

  void SetUp() override {
    auto connection = std::make_unique<TRowsConnection>();
    Connection = connection.get();
    Connection->Rows["Workbench.Schemas"] = {{"", "APP"}, {"", "HR"}};
    Connection->Rows["Workbench.Sequences"] = {
        {"HR", "DEPT_SEQ"}, {"HR", "EMP_SEQ"}, {"HR", "JOB_SEQ"}};
    Connection->Rows["Workbench.Views"] = {{"HR", "EMP_V"}, {"HR", "JOB_V"}};
    Window = std::make_unique<wb::TWorkbenchWindow>(std::move(connection),
                                                    wb::TWorkbenchOptions{"test", Dir.path()});
    Window->Host().Module().Use(&test::TestOpen, QStringLiteral("NewObjDlg.dll"));
    Window->Host().SetMessageAnswerer([this](const wb::TMessageRequest& r) {
      Messages << r.Text;
      return Answer;
    });
    kel::SetApplication(&Window->Host());
    Window->show();
  }
  void TearDown() override {
    Window.reset();
    kel::SetApplication(nullptr);
  }

  wb::TObjectBrowser* Browser() { return Window->Browser(); }
  QStringList Shown(QTreeWidgetItem* folder) {
    QStringList names;
    for (int i = 0; i < folder->childCount(); ++i)
      if (!folder->child(i)->isHidden()) names << folder->child(i)->text(0);
    return names;
  }

  QTemporaryDir Dir;
  TRowsConnection* Connection = nullptr;
  std::unique_ptr<wb::TWorkbenchWindow> Window;
  QStringList Messages;
  int Answer = kel::mrYes;
};

TEST_F(HostToolsTest, FilterFollowsTypingBackspaceAndFoldersFilledLater) {
  QTreeWidgetItem* sequences = Browser()->Folder("HR", "Sequences");
  ASSERT_NE(sequences, nullptr);
  QLineEdit* filter = Window->FilterEdit();
  QTest::keyClicks(filter, "jo");
  EXPECT_EQ(Shown(sequences), QStringList{"JOB_SEQ"});
  QTest::keyClicks(filter, "x");
  EXPECT_TRUE(Shown(sequences).isEmpty());
  // Widening the text brings back what the narrower one hid.
  QTest::keyClick(filter, Qt::Key_Backspace);
  EXPECT_EQ(Shown(sequences), QStringList{"JOB_SEQ"});
  QTest::keyClick(filter, Qt::Key_Backspace);
  QTest::keyClick(filter, Qt::Key_Backspace);
  QTest::keyClicks(filter, "P_");
  EXPECT_EQ(Shown(sequences), QStringList{"EMP_SEQ"});
  // A folder filled after the text was typed is filtered as it fills.
  QTreeWidgetItem* views = Browser()->Folder("HR", "Views");
  EXPECT_EQ(Shown(views), QStringList{"EMP_V"});
  filter->clear();
  EXPECT_EQ(Shown(sequences).size(), 3);
  EXPECT_EQ(Shown(views).size(), 2);
  // Schemas and folders never disappear under a filter.
  QTest::keyClicks(filter, "nothing");
  EXPECT_FALSE(sequences->isHidden());
  EXPECT_FALSE(sequences->parent()->isHidden());
}

TEST_F(HostToolsTest, EmptyFolderSaysNoneAndRefreshOfTheSelectedNodeReadsOnlyIt) {
  QTreeWidgetItem* triggers = Browser()->Folder("HR", "Triggers");
  ASSERT_EQ(triggers->childCount(), 1);
  EXPECT_EQ(triggers->child(0)->text(0), "(none)");
  Browser()->setCurrentItem(triggers->child(0));
  EXPECT_FALSE(Window->AlterAction()->isEnabled());

  QTreeWidgetItem* sequences = Browser()->Folder("HR", "Sequences");
  Connection->Rows["Workbench.Triggers"] = {{"HR", "EMP_TRG"}};
  Connection->Rows["Workbench.Sequences"] = {{"HR", "NEW_SEQ"}};
  // The "(none)" line is selected: its folder is read again, the other folders are not.
  Window->RefreshSelected();
  ASSERT_EQ(triggers->childCount(), 1);
  EXPECT_EQ(triggers->child(0)->text(0), "EMP_TRG");
  EXPECT_EQ(sequences->childCount(), 3);
  // A selected object refreshes its own folder; an emptied folder says "(none)" again.
  Connection->Rows["Workbench.Triggers"] = {};
  Browser()->setCurrentItem(triggers->child(0));
  Window->RefreshSelected();
  ASSERT_EQ(triggers->childCount(), 1);
  EXPECT_EQ(triggers->child(0)->text(0), "(none)");
  // A schema refreshes every filled folder below it.
  Browser()->setCurrentItem(sequences->parent());
  Window->RefreshSelected();
  ASSERT_EQ(sequences->childCount(), 1);
  EXPECT_EQ(sequences->child(0)->text(0), "NEW_SEQ");
}

TEST_F(HostToolsTest, KindsWithoutADialogAreGreyedAndCannotBeOpened) {
  // SEQUENCE is registered in this program, VIEW and PROFILE are not.
  QTreeWidgetItem* sequences = Browser()->Folder("HR", "Sequences");
  QTreeWidgetItem* views = Browser()->Folder("HR", "Views");
  EXPECT_FALSE(wb::TObjectBrowser::IsGreyed(sequences));
  EXPECT_TRUE(wb::TObjectBrowser::IsGreyed(views));
  EXPECT_TRUE(wb::TObjectBrowser::IsGreyed(views->child(0)));
  EXPECT_FALSE(views->toolTip(0).isEmpty());
  ASSERT_TRUE(Browser()->SelectObject("HR", "Views", "EMP_V"));
  EXPECT_FALSE(Window->AlterAction()->isEnabled());
  ASSERT_TRUE(Browser()->SelectObject("HR", "Sequences", "EMP_SEQ"));
  EXPECT_TRUE(Window->AlterAction()->isEnabled());
  EXPECT_TRUE(Window->NewAction("SEQUENCE")->isEnabled());
  EXPECT_FALSE(Window->NewAction("PROFILE")->isEnabled());
}

TEST(WorkbenchModuleWords, ALoadedModuleIsTrustedUntilAWordComesBackUntouched) {
  const QString module = wb::DefaultModulePath();
  if (!QFileInfo::exists(module)) GTEST_SKIP() << "module not built";
  wb::TModule m;
  QString error;
  ASSERT_TRUE(m.Load(module, &error)) << error.toStdString();
  EXPECT_TRUE(m.Answers("PROFILE"));
  m.SetRefused("profile");
  EXPECT_FALSE(m.Answers("PROFILE"));
  EXPECT_TRUE(m.Answers("SEQUENCE"));
}

TEST(WorkbenchEditor, StatementAtTheCursorAndWhatCountsAsAQuery) {
  const QString script =
      "SELECT 1 FROM DUAL;\r\nSELECT 2 FROM DUAL;\r\n\r\nBEGIN\r\n  NULL;\r\nEND;\r\n/\r\n"
      "\r\nDELETE FROM T\r\n WHERE X = 1;\r\n";
  EXPECT_EQ(wb::StatementAt(script, 0, 5), "SELECT 1 FROM DUAL");
  EXPECT_EQ(wb::StatementAt(script, 1, 0), "SELECT 2 FROM DUAL");
  // The cursor after a statement's ";" still means that statement.
  EXPECT_EQ(wb::StatementAt(script, 0, 19), "SELECT 1 FROM DUAL");
  EXPECT_EQ(wb::StatementAt(script, 4, 2), "BEGIN\n  NULL;\nEND;");
  EXPECT_EQ(wb::StatementAt(script, 6, 0), "BEGIN\n  NULL;\nEND;");
  EXPECT_EQ(wb::StatementAt(script, 9, 3), "DELETE FROM T\n WHERE X = 1");
  EXPECT_EQ(wb::StatementAt(script, 2, 0), "");
  EXPECT_EQ(wb::StatementAt(script, 99, 0), "");

  EXPECT_TRUE(wb::IsQuery("select * from dual"));
  EXPECT_TRUE(wb::IsQuery("-- top\n/* why */ (SELECT 1 FROM DUAL)"));
  EXPECT_TRUE(wb::IsQuery("WITH A AS (SELECT 1 X FROM DUAL) SELECT X FROM A"));
  EXPECT_FALSE(wb::IsQuery("INSERT INTO T SELECT * FROM U"));
  EXPECT_FALSE(wb::IsQuery("-- SELECT\nDELETE FROM T"));
  EXPECT_FALSE(wb::IsQuery("SELECTED_ROWS"));
}

TEST_F(HostToolsTest, RunStatementFillsTheResultGridAndReportsAFailingQuery) {
  kel::TKelEditor* editor = Window->OpenEditor("DROP TABLE X;\nSELECT N, NAME FROM T;\n");
  editor->setCursorPosition(1, 3);
  QAction* run = Window->findChild<QAction*>("RunStatement");
  ASSERT_NE(run, nullptr);
  // Ctrl+Return in the editor runs the statement; the editor keeps its text.
  QApplication::setActiveWindow(Window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  editor->setFocus();
  QTest::keyClick(editor->viewport(), Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(Connection->Queries, QStringList{"SELECT N, NAME FROM T"});
  EXPECT_EQ(editor->Text(), "DROP TABLE X;\nSELECT N, NAME FROM T;\n");
  QTableWidget* grid = Window->ResultGrid();
  ASSERT_EQ(grid->columnCount(), 2);
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "NAME");
  EXPECT_EQ(grid->item(1, 1)->text(), "TWO");

  // A failing query says why and leaves the last result as it was.
  editor->SetText("SELECT * FROM NO_SUCH");
  editor->setCursorPosition(0, 0);
  run->trigger();
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages[0].contains("ORA-00942")) << Messages[0].toStdString();
  EXPECT_EQ(grid->rowCount(), 2);

  // The editors share the main area with the dialogs while one is open.
  EXPECT_TRUE(Window->centralWidget()->isAncestorOf(Window->EditorTabs()));
  EXPECT_TRUE(Window->EditorTabs()->isVisible());
  ASSERT_TRUE(Window->CloseEditorTab(0));
  EXPECT_FALSE(Window->EditorTabs()->isVisible());
}

TEST(WorkbenchDemo, QueriesRunOnTheDemoDatabase) {
  QTemporaryDir dir;
  QString error;
  auto connection = host::OpenConnection("demo:" + dir.filePath("demo.db"), &error);
  ASSERT_TRUE(connection) << error.toStdString();
  wb::TWorkbenchWindow window(std::move(connection), {"demo", dir.path()});
  ASSERT_TRUE(window.RunQuery("SELECT USERNAME FROM ALL_USERS WHERE USERNAME = 'APP'"));
  ASSERT_EQ(window.ResultGrid()->rowCount(), 1);
  EXPECT_EQ(window.ResultGrid()->item(0, 0)->text(), "APP");

  // The journal exported as a script that runs again, then cleared after asking.
  ASSERT_EQ(
      window.Host().esScriptExecute(&window, window.Host().CurrentDBInfo(),
                                    "CREATE SEQUENCE APP.S1;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n/\r\n"),
      0);
  const QString file = dir.filePath("log.sql");
  window.Host().SetSaveFileAnswerer([&](QString& name) {
    name = file;
    return true;
  });
  QStringList asked;
  window.Host().SetMessageAnswerer([&](const wb::TMessageRequest& r) {
    asked << r.Text;
    return asked.size() == 1 ? kel::mrNo : kel::mrYes;
  });
  window.ExportScriptLog();
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(out.readAll());
  EXPECT_TRUE(text.contains("CREATE SEQUENCE APP.S1;\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("END;\n/\n")) << text.toStdString();
  const int count = window.ScriptLog()->Count();
  ASSERT_GE(count, 2);
  window.ClearScriptLog();  // answered No
  EXPECT_EQ(window.ScriptLog()->Count(), count);
  window.ClearScriptLog();  // answered Yes
  EXPECT_EQ(window.ScriptLog()->Count(), 0);
}

TEST_F(HostToolsTest, SqlFilesOpenIntoTabsAndSaveBackToTheirFile) {
  const QString file = Dir.filePath("query.sql");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SELECT 1 FROM DUAL;\n");
  }
  Window->SetOpenFileAnswerer([&](QString& name) {
    name = file;
    return true;
  });
  Window->findChild<QAction*>("OpenEditorFile")->trigger();
  QTabWidget* tabs = Window->EditorTabs();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "query.sql");
  EXPECT_EQ(Window->EditorFile(0), file);
  auto* editor = qobject_cast<kel::TKelEditor*>(tabs->widget(0));
  EXPECT_EQ(editor->Text(), "SELECT 1 FROM DUAL;\n");
  EXPECT_FALSE(editor->isModified());

  // Save offers the file it came from; overwriting it is confirmed.
  editor->SetText("SELECT 2 FROM DUAL;\n");
  QString offered;
  Window->Host().SetSaveFileAnswerer([&](QString& name) {
    offered = name;
    return true;
  });
  Window->SaveEditor();
  EXPECT_EQ(offered, file);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "SELECT 2 FROM DUAL;\n");

  // A file that cannot be read gives a message and no tab.
  EXPECT_FALSE(Window->OpenSqlFile(Dir.filePath("missing.sql")));
  EXPECT_EQ(tabs->count(), 1);
  EXPECT_EQ(Messages.size(), 2);  // overwrite question, then the error

  // The next session opens the file tabs again; an unsaved text is not written anywhere.
  Window->OpenEditor("CREATE USER U IDENTIFIED BY secret_pw;");
  Answer = kel::mrYes;  // discard the unsaved text on closing
  ASSERT_TRUE(Window->close());
  QFile ini(Dir.filePath("Workbench.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ini.readAll().contains("secret_pw"));
  wb::TWorkbenchWindow next(std::make_unique<TRowsConnection>(), {"test", Dir.path()});
  ASSERT_EQ(next.EditorTabs()->count(), 1);
  EXPECT_EQ(next.EditorFile(0), file);
}

// The connection dialog: a failure keeps it open with what was typed; the recent list never
// holds a password.
TEST(WorkbenchConnect, FailedConnectionOffersRetryAndRecentListHasNoPassword) {
  QTemporaryDir dir;
  int attempts = 0;
  QStringList urls;
  wb::TConnectDialog dialog(dir.path());
  dialog.SetOpener([&](const QString& url, QString* error) -> std::unique_ptr<host::TConnection> {
    urls << url;
    if (++attempts == 1) {
      *error = "ORA-01017: invalid username/password; logon denied";
      return nullptr;
    }
    return std::make_unique<TRowsConnection>();
  });
  dialog.show();
  auto* kind = dialog.findChild<QComboBox*>("KindCmb");
  kind->setCurrentIndex(wb::TConnectDialog::ckOci);
  QTest::keyClicks(dialog.findChild<QLineEdit*>("UserEdt"), "SCOTT");
  QTest::keyClicks(dialog.findChild<QLineEdit*>("PasswordEdt"), "ti@ger");
  dialog.findChild<QComboBox*>("ServiceCmb")->setCurrentText("ORCL");
  auto* connectBtn = dialog.findChild<QPushButton*>("ConnectBtn");
  connectBtn->click();
  EXPECT_FALSE(dialog.TakeConnection());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  auto* error = dialog.findChild<QLabel*>("ErrorLbl");
  EXPECT_TRUE(error->text().contains("ORA-01017"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("PasswordEdt")->text(), "ti@ger");

  connectBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.TakeConnection());
  // The password travels percent-encoded (it may hold "@"); it is never shown or stored.
  EXPECT_EQ(urls.value(1), "oci://SCOTT:ti%40ger@ORCL");
  EXPECT_EQ(dialog.Label(), "oci://SCOTT@ORCL");
  EXPECT_EQ(dialog.Recent(), QStringList{"oci://SCOTT@ORCL"});
  QFile ini(dir.filePath("Connections.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray stored = ini.readAll();
  EXPECT_FALSE(stored.contains("ti@ger") || stored.contains("ti%40ger")) << stored.constData();

  // Picking a remembered connection fills everything but the password.
  wb::TConnectDialog again(dir.path());
  auto* recent = again.findChild<QListWidget*>("RecentList");
  ASSERT_EQ(recent->count(), 1);
  recent->setCurrentRow(0);
  EXPECT_EQ(again.findChild<QComboBox*>("KindCmb")->currentIndex(), wb::TConnectDialog::ckOci);
  EXPECT_EQ(again.findChild<QLineEdit*>("UserEdt")->text(), "SCOTT");
  EXPECT_EQ(again.findChild<QLineEdit*>("PasswordEdt")->text(), "");
  EXPECT_EQ(again.findChild<QComboBox*>("ServiceCmb")->currentText(), "ORCL");
  // A SQLite connection needs its file; nothing is tried without it.
  again.findChild<QComboBox*>("KindCmb")->setCurrentIndex(wb::TConnectDialog::ckSqlite);
  again.ConnectBtnClick();
  EXPECT_TRUE(again.findChild<QLabel*>("ErrorLbl")->text().contains("SQLite file"));
}

TEST_F(HostToolsTest, SwitchingConnectionReloadsTheBrowserUnlessADialogStaysOpen) {
  auto* form = new TChildProbeFrm;
  form->SetParentControl(Window.get());
  Window->AddMdiChild(form);
  QTest::keyClicks(form->Edit, "EDITED");
  Answer = kel::mrNo;  // "CancelWork": keep the edited dialog
  auto other = std::make_unique<TRowsConnection>();
  other->Rows["Workbench.Schemas"] = {{"", "SALES"}};
  EXPECT_FALSE(Window->SwitchConnection(std::move(other), "other"));
  EXPECT_EQ(Browser()->topLevelItem(0)->childCount(), 0);  // unread, the old tree as it was
  EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 1);

  Answer = kel::mrYes;
  other = std::make_unique<TRowsConnection>();
  other->Rows["Workbench.Schemas"] = {{"", "SALES"}};
  host::TConnection* raw = other.get();
  ASSERT_TRUE(Window->SwitchConnection(std::move(other), "other"));
  EXPECT_EQ(Window->Connection(), raw);
  EXPECT_EQ(Window->Host().CurrentDBInfo(), raw);
  EXPECT_TRUE(Window->windowTitle().endsWith("other"));
  QTreeWidgetItem* schemas = Browser()->topLevelItem(0);
  schemas->setExpanded(true);
  ASSERT_EQ(schemas->childCount(), 1);
  EXPECT_EQ(schemas->child(0)->text(0), "SALES");
}

TEST(WorkbenchPlacement, RememberedGeometryIsClampedToTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  EXPECT_EQ(wb::ClampToScreen(QRect(100, 50, 800, 600), screen), QRect(100, 50, 800, 600));
  EXPECT_EQ(wb::ClampToScreen(QRect(-50, -20, 2560, 1600), screen), screen);
  EXPECT_EQ(wb::ClampToScreen(QRect(3000, 900, 800, 600), screen), QRect(480, 200, 800, 600));
  const QRect second(1280, 0, 1920, 1080);
  EXPECT_EQ(wb::ClampToScreen(QRect(1200, 10, 800, 600), second), QRect(1280, 10, 800, 600));
}

// New dialogs cascade; Ctrl+F4 closes the active one; Escape in a child-window dialog cancels,
// asking first when it was edited.
TEST_F(HostToolsTest, ChildWindowsCascadeAndCloseWithCtrlF4AndEscape) {
  QList<TChildProbeFrm*> forms;
  for (int i = 0; i < 3; ++i) {
    forms << new TChildProbeFrm;
    forms.last()->SetParentControl(Window.get());
    Window->AddMdiChild(forms.last());
  }
  const QList<QMdiSubWindow*> subs = Window->MdiArea()->subWindowList();
  ASSERT_EQ(subs.size(), 3);
  EXPECT_LT(subs[0]->pos().y(), subs[1]->pos().y());
  EXPECT_LT(subs[1]->pos().x(), subs[2]->pos().x());

  QApplication::setActiveWindow(Window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  QTest::keyClick(forms[2]->Edit, Qt::Key_F4, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 2);

  // Unedited: Escape closes at once, without a question.
  Window->MdiArea()->setActiveSubWindow(subs[1]);
  QTest::keyClick(forms[1]->Edit, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 1);
  EXPECT_TRUE(Messages.isEmpty());

  // Edited: "CancelWork" is asked; No keeps the dialog and its text.
  QTest::keyClicks(forms[0]->Edit, "EMP");
  Answer = kel::mrNo;
  QTest::keyClick(forms[0]->Edit, Qt::Key_Escape);
  Settle();
  ASSERT_EQ(Messages.size(), 1);
  ASSERT_EQ(Window->MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(forms[0]->Edit->text(), "EMP");
  Answer = kel::mrYes;
  QTest::keyClick(forms[0]->Edit, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 0);

  // With the area empty, the next dialog starts at the top left again.
  auto* next = new TChildProbeFrm;
  next->SetParentControl(Window.get());
  Window->AddMdiChild(next);
  EXPECT_EQ(Window->MdiArea()->subWindowList().value(0)->pos(), QPoint(0, 0));
}

// The menu bar's Alt letters are not those of the dialogs' buttons (OK, Cancel, View SQL).
TEST_F(HostToolsTest, MenuMnemonicsLeaveTheDialogButtonsTheirLetters) {
  QSet<QChar> menuLetters;
  for (QAction* a : Window->menuBar()->actions()) {
    const QString text = a->text();
    const qsizetype amp = text.indexOf(u'&');
    ASSERT_GE(amp, 0) << text.toStdString();
    menuLetters.insert(text.at(amp + 1).toUpper());
  }
  EXPECT_EQ(menuLetters.size(), Window->menuBar()->actions().size()) << "two menus share a letter";
  for (QChar c : {u'O', u'C', u'V'})
    EXPECT_FALSE(menuLetters.contains(c)) << QString(c).toStdString();
}

}  // namespace

namespace {

// The table dialog of the built module, a child window of the workbench: Escape cancels it,
// asking first once a name was typed.
TEST(WorkbenchModuleKeys, EscapeCancelsTheTableDialogAskingWhenEdited) {
  const QString module = wb::DefaultModulePath();
  if (!QFileInfo::exists(module)) GTEST_SKIP() << "module not built";
  QTemporaryDir dir;
  const auto owned = test::DemoWorkbench(dir, module);
  ASSERT_TRUE(owned);
  wb::TWorkbenchWindow& window = *owned;
  QStringList asked;
  int answer = kel::mrNo;
  window.Host().SetMessageAnswerer([&](const wb::TMessageRequest& r) {
    asked << r.Text;
    return answer;
  });
  window.show();
  window.ModuleChanged();
  ASSERT_TRUE(window.NewAction("TABLE")->isEnabled());
  window.NewAction("TABLE")->trigger();
  ASSERT_EQ(window.MdiArea()->subWindowList().size(), 1);
  auto* name = window.MdiArea()->subWindowList()[0]->findChild<QLineEdit*>("TableNameEd");
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name, "EMP2");
  QTest::keyClick(name, Qt::Key_Escape);
  Settle();
  ASSERT_EQ(asked.size(), 1);
  ASSERT_EQ(window.MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(name->text(), "EMP2");
  answer = kel::mrYes;
  QTest::keyClick(name, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(window.MdiArea()->subWindowList().isEmpty());
}

}  // namespace
