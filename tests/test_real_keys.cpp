#include "ListWindowFixture.h"
#include "editing/frmMoveTo.h"

#include <QLineEdit>
#include <QPushButton>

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
