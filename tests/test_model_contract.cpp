#include "MenuFileFixture.h"
#include "editing/frmMoveTo.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStringList>

namespace {
// Qt's model tester reports a broken contract as a warning of its own
// category; while a scope is alive, each such warning fails the test.
class ModelTesterFailures
{
public:
    ModelTesterFailures() { previous = qInstallMessageHandler(&handle); }
    ~ModelTesterFailures() { qInstallMessageHandler(previous); }
    ModelTesterFailures(const ModelTesterFailures &) = delete;
    ModelTesterFailures &operator=(const ModelTesterFailures &) = delete;

private:
    static inline QtMessageHandler previous = nullptr;
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && context.category
            && qstrcmp(context.category, "qt.modeltest") == 0)
            ADD_FAILURE() << "model contract: " << text.toStdString();
        else if (previous)
            previous(type, context, text);
    }
};

// The tree's and the list's models under Qt's tester while the window's own
// commands change them.
class ModelContract : public MenuFileTest
{
protected:
    ModelTesterFailures failures;
    std::unique_ptr<QAbstractItemModelTester> treeTester, listTester;

    void SetUp() override
    {
        MenuFileTest::SetUp();
        w->show();
        const auto mode = QAbstractItemModelTester::FailureReportingMode::Warning;
        treeTester
            = std::make_unique<QAbstractItemModelTester>(w->TreeView1->widget()->model(), mode);
        listTester
            = std::make_unique<QAbstractItemModelTester>(w->ListView1->widget()->model(), mode);
    }
    void TearDown() override
    {
        treeTester.reset();
        listTester.reset();
        MenuFileTest::TearDown();
    }
};
} // namespace

TEST_F(ModelContract, BothModelsHoldThroughTheWindowsCommands)
{
    const auto top = w->TreeView1->childKeys(w->RootNode);
    const QString files = top[0], mark = top[1];
    const int initial = w->TreeView1->count();

    // Add: menus, a submenu, a separator and a command from the list.
    w->TreeView1_NodeClick(files);
    w->mnuEditAddSubMenu_Click();
    const QString inner = w->SelectedNode;
    w->mnuEditAddseparator_Click();
    w->TreeView1_NodeClick(files);
    const auto gamma = rowOf("cm_Gamma");
    ASSERT_TRUE(gamma);
    w->ListView1->select(*gamma);
    w->ListView1_ItemClick(*gamma);
    w->ListView1_DblClick();
    w->mnuEditAddMenu_Click();
    ASSERT_EQ(w->TreeView1->parent(inner), files);
    ASSERT_EQ(w->TreeView1->children(inner), 1);

    // Move within a menu: the submenu goes with its child, all children moved.
    w->TreeView1_NodeClick(inner);
    w->mnuEditMoveDown_Click();
    const QString movedInner = w->SelectedNode;
    EXPECT_EQ(w->TreeView1->children(movedInner), 1);
    w->mnuEditMoveUp_Click();
    const QString innerAgain = w->SelectedNode;
    EXPECT_EQ(w->TreeView1->parent(innerAgain), files);

    // Move between menus through the Move-to dialog.
    prompts->modalScripts.push_back([mark](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        clickNode(d.TreeView1, mark);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        return d.result();
    });
    w->mnuEditMoveTo_Click();
    EXPECT_EQ(w->TreeView1->parent(innerAgain), mark);

    // Copy and paste, then remove.
    w->mnuEditCopy->trigger();
    w->TreeView1_NodeClick(files);
    w->mnuEditPaste->trigger();
    EXPECT_EQ(childTexts(files).count(QStringLiteral("New submenu")), 1);
    w->TreeView1_NodeClick(innerAgain);
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete_Click();
    EXPECT_FALSE(w->TreeView1->exists(innerAgain));

    // Undo everything, then redo it.
    const int before = w->TreeView1->count();
    for (int i = 0; i < 12; ++i)
        w->mnuEditUndo_Click();
    EXPECT_EQ(w->TreeView1->count(), initial);
    for (int i = 0; i < 12; ++i)
        w->mnuEditRedo_Click();
    EXPECT_EQ(w->TreeView1->count(), before);

    // A paste bigger than the menu, taken back and given again as a whole.
    QString big;
    for (int i = 0; i < 2 * w->TreeView1->count(); ++i)
        big += QStringLiteral("POPUP \"Big %1\"\nMENUITEM \"Gamma\",cm_Gamma\nEND_POPUP\n").arg(i);
    QGuiApplication::clipboard()->setText(big);
    w->TreeView1_NodeClick(files);
    w->mnuEditPaste->trigger();
    const int pasted = w->TreeView1->count();
    EXPECT_GT(pasted, 4 * before);
    w->mnuEditUndo_Click();
    EXPECT_EQ(w->TreeView1->count(), before);
    w->mnuEditRedo_Click();
    EXPECT_EQ(w->TreeView1->count(), pasted);

    // Several menus pasted at once, contents and all, then taken back and put again.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("POPUP \"One\"\nMENUITEM SEPARATOR\nEND_POPUP\n"
                       "POPUP \"Two\"\nEND_POPUP\nMENUITEM SEPARATOR\n"));
    w->TreeView1_NodeClick(mark);
    const int beforePaste = w->TreeView1->count();
    w->mnuEditPaste->trigger();
    EXPECT_EQ(w->TreeView1->count(), beforePaste + 4);
    w->mnuEditUndo_Click();
    EXPECT_EQ(w->TreeView1->count(), beforePaste);
    w->mnuEditRedo_Click();
    EXPECT_EQ(w->TreeView1->count(), beforePaste + 4);

    // Sorting the list by each way it offers.
    w->mnuViewSortList_Click();
    for (int column : {1, 2, 1, 3})
        w->ListView1_ColumnClick(column);
    w->mnuViewSortList_Click();

    // Clear and reload: a new menu, then a file read from disk.
    w->Modified = false;
    w->mnuFileNew_Click();
    openPath(fixture("clipboard.mnu"));
    EXPECT_EQ(childTexts(w->RootNode), (QStringList{"&Files", "Gamma at the top", "&Last"}));
    prompts->expectDrained();
}
