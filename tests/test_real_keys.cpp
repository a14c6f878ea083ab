#include "ListWindowFixture.h"
#include "editing/frmMoveTo.h"
#include "rules/Platform.h"
#include "shell/frmHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <filesystem>

// The menu commands as a user reaches them: shortcuts pressed in the pane that
// has the focus, after real clicks on the tree and the list.
namespace {
class RealKeys : public ListWindowTest
{
protected:
    QString alpha;

    void SetUp() override
    {
        ListWindowTest::SetUp();
        activate();
        doubleClickRow("cm_Alpha");
        alpha = rowKey("cm_Alpha");
    }

    QWidget *tree() { return w->TreeView1->widget(); }
    QWidget *list() { return w->ListView1->widget(); }

    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }

    // The text of the tree's open label editor, or nullopt when none is open.
    std::optional<QString> labelBeingEdited()
    {
        if (!w->TreeView1->isEditing())
            return std::nullopt;
        auto *editor = tree()->findChild<QLineEdit *>();
        return editor ? std::optional<QString>(editor->text()) : std::nullopt;
    }

    // Scripts the Move-to dialog: a click on the destination, then on OK.
    void chooseInDialog(const QString &destination)
    {
        prompts->modalScripts.push_back([destination](QDialog &dialog) {
            auto &d = static_cast<frmMoveTo &>(dialog);
            ::clickNode(d.TreeView1, destination);
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            return d.result();
        });
    }
};
} // namespace

TEST_F(RealKeys, CtrlCRepeatsTheSelectedItemWhicheverPaneHasTheFocus)
{
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "list" : "tree");
        clickNode(alpha);
        if (fromList)
            clickRow("cm_Beta");
        press(fromList ? list() : tree(), Qt::Key_C, Qt::ControlModifier);
        ASSERT_EQ(childTexts(files).size(), fromList ? 3 : 2);
        EXPECT_EQ(childTexts(files).back(), "Alpha command");
        EXPECT_EQ(w->SelectedNode, w->TreeView1->childKeys(files)[1]);
        EXPECT_EQ(rowKey("cm_Alpha"), alpha);
    }
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(RealKeys, CtrlDLooksUpTheDefinitionFromThePaneThatHasTheFocus)
{
    // From the tree: the row of the selected item is highlighted.
    clickRow("cm_Delta");
    clickNode(alpha);
    press(tree(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w->ListView1->selectedRow(), row("cm_Alpha"));
    EXPECT_EQ(w->focusWidget(), list());

    // From the list: the item of the row clicked is selected.
    clickNode(mark);
    clickRow("cm_Alpha");
    press(list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w->SelectedNode, alpha);
    EXPECT_EQ(w->TreeView1->selectedKey(), alpha);
    EXPECT_FALSE(w->ListActive);
    EXPECT_TRUE(prompts->messages().empty());
}

// F2 edits the item the editor acts on, never the view's own current item.
TEST_F(RealKeys, F2RenamesTheSelectedItemOrIsRefusedByItsKind)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        std::optional<QString> edited;
    };
    const std::vector<Case> cases{
        {"a command clicked",
         [this] {
             doubleClickRow("cm_Alpha");
             clickNode(rowKey("cm_Alpha"));
         },
         "Alpha command"},
        {"after a refused Move To of a help break: the destination",
         [this] {
             clickNode(helpBreak);
             chooseInDialog(mark);
             press(tree(), Qt::Key_T, Qt::ControlModifier);
             ASSERT_EQ(prompts->beeps, 1);
             ASSERT_EQ(w->SelectedNode, mark);
         },
         "&Mark"},
        {"after the selected start marker is taken out: the root, refused",
         [this] {
             clickNode(startMarker);
             press(tree(), Qt::Key_J, Qt::ControlModifier);
             ASSERT_FALSE(w->TreeView1->exists(startMarker));
             ASSERT_EQ(w->SelectedNode, w->RootNode);
         },
         std::nullopt},
        {"a separator, refused",
         [this] {
             const QString separator = addItem(files, "menuitem separator", QString(32, '-'));
             clickNode(separator);
         },
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startWith(sampleCommands);
        activate();
        prompts->beeps = 0;
        c.arrange();
        const int beeps = prompts->beeps;
        press(tree(), Qt::Key_F2);
        EXPECT_EQ(labelBeingEdited(), c.edited);
        EXPECT_EQ(prompts->beeps, beeps + (c.edited ? 0 : 1));
        if (auto *editor = tree()->findChild<QLineEdit *>())
            QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Run only by the test below, in a copy of this program in a folder without readme.txt.
TEST_F(RealKeys, DISABLED_F1WithNoReadmeShowsTheNoticeInTheHelpWindow)
{
    const QStringList candidates = platform::readmeCandidates();
    for (const QString &path : candidates)
        ASSERT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    prompts->messageAnswers.push_back(Prompts::Ok);
    press(tree(), Qt::Key_F1);
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text, "Can't open file: " + candidates.value(0));
    QList<frmHelp *> open;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<frmHelp *>(top))
            open << help;
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open[0]->isVisible());
    EXPECT_EQ(open[0]->Text1->toPlainText(), "ReadMe file not found ");
    delete open[0];
}

TEST(HelpWithoutReadme, F1InAProgramWithNoReadmeBesideIt)
{
    // The copy lies beside the build's own program, on the same disk, so that a
    // hard link will do.
    const QString program = QCoreApplication::applicationFilePath();
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/no-readme-XXXXXX");
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(program).toStdString(),
                                      QFile::encodeName(copy).toStdString(), error);
    if (error) {
        ASSERT_TRUE(QFile::copy(program, copy));
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(copy,
              {"--gtest_also_run_disabled_tests",
               "--gtest_filter=RealKeys.DISABLED_F1WithNoReadmeShowsTheNoticeInTheHelpWindow"});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}
