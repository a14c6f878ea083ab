/*
 * Checks what taking an item out of the menu tree leaves behind: the next selection, the current
 * menu and insert relation, the Modified flag, the marks on the list's rows and the check marks of
 * the two marker commands. Setup builds a small known menu and clears Modified; a test then clicks
 * a node, queues an answer if the menu to be deleted holds items, and runs Delete or Cut. A row is
 * tied to the menu by the key of one item, so several tests follow where that key goes when its
 * item disappears.
 */
#include "MainWindowFixture.h"
#include "TestPrinters.h"
#include "rules/NodeKey.h"

#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace {
const QString separatorText(32, '-');

// The default menu with the sample list loaded; "&Files" holds Alpha, a
// separator and Beta, "&Mark" holds one separator.
class Delete : public MainWindowTest, public DefaultMenuKeys
{
public:
    // Public, so that a table of cases can point at them.
    QString alpha, middle, beta, onlyItem;

protected:
    void SetUp() override
    {
        start();
        readDefaultMenu(*w);
        alpha = command(files, "cm_Alpha,300", "Alpha");
        middle = addNode(files, "menuitem separator", separatorText, "separator");
        beta = command(files, "cm_Beta,90", "Beta");
        onlyItem = addNode(mark, "menuitem separator", separatorText, "separator");
        // Cleared last, after the items are added, so that a later true can only come from what
        // the test does.
        w->Modified = false;
    }

    QString command(const QString &parent, const QString &tag, const QString &text)
    {
        return addNode(parent, tag, text, "command");
    }

    // Marks a command's row as in the menu, keyed to a node, as adding from the list does.
    ListControl::RowId markRow(const QString &name, const QString &key)
    {
        const auto row = rowOf(name);
        EXPECT_TRUE(row.has_value()) << name.toStdString();
        w->ListView1->setKey(*row, key);
        w->ListView1->setSmallIcon(*row, 1);
        w->ListView1->setTextColour(*row, inMenuColour);
        return *row;
    }

    // A row in the menu shows two signs, icon 1 and the menu colour, and they have to change
    // together. An unmarked row must be back to black, not merely some other colour.
    bool marked(ListControl::RowId row)
    {
        const bool icon = w->ListView1->smallIcon(row) == 1;
        const bool blue = w->ListView1->textColour(row) == inMenuColour;
        EXPECT_EQ(icon, blue) << "icon and colour disagree";
        if (!blue) {
            EXPECT_EQ(w->ListView1->textColour(row), QColor(Qt::black));
        }
        return icon;
    }
};
} // namespace

TEST_F(Delete, TheNeighbourThatBecomesTheSelection)
{
    // The cases hold pointers to the fixture's members and not the keys themselves, because setup
    // runs again for each case and assigns the keys anew. Relation 4 is expected where the new
    // selection is itself the current menu, 2 where it is an item inside that menu.
    struct Case
    {
        const char *what;
        QString Delete::*deleted;
        QString Delete::*selected;
        QString Delete::*menu;
        int relation;
    } cases[] = {
        {"the only item of a menu selects the menu", &Delete::onlyItem, &Delete::mark,
         &Delete::mark, 4},
        {"the last item selects the one before", &Delete::beta, &Delete::middle, &Delete::files, 2},
        {"the first item selects the next", &Delete::alpha, &Delete::middle, &Delete::files, 2},
        {"a middle item selects the next", &Delete::middle, &Delete::beta, &Delete::files, 2},
        {"a menu selects the next", &Delete::commands, &Delete::net, &Delete::net, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs the full menu, so the fixture is rebuilt before the keys are read
        // through the pointers.
        TearDown();
        SetUp();
        const QString deleted = this->*c.deleted;
        w->TreeView1_NodeClick(deleted);
        w->mnuEditDelete_Click();
        EXPECT_FALSE(w->TreeView1->exists(deleted));
        EXPECT_EQ(w->SelectedNode, this->*c.selected);
        EXPECT_EQ(w->InsertRelation, c.relation);
        EXPECT_TRUE(w->Modified);
        EXPECT_EQ(w->CurrentMenu, this->*c.menu);
    }
}

TEST_F(Delete, TheOnlyTopLevelItemSelectsTheRoot)
{
    for (const QString &key : w->TreeView1->childKeys(w->RootNode))
        if (key != mark)
            w->TreeView1->remove(key);
    w->TreeView1_NodeClick(mark);
    // "&Mark" still holds its separator, so deleting it asks first.
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete_Click();
    EXPECT_EQ(w->TreeView1->count(), 1);
    EXPECT_EQ(w->SelectedNode, w->RootNode);
    EXPECT_EQ(w->CurrentMenu, w->RootNode);
    EXPECT_EQ(w->InsertRelation, 4);
}

TEST_F(Delete, TheRootIsNeverDeleted)
{
    w->TreeView1_NodeClick(w->RootNode);
    const auto before = w->TreeView1->keysInOrder();
    w->mnuEditDelete_Click();
    EXPECT_EQ(w->TreeView1->keysInOrder(), before);
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(w->SelectedNode, w->RootNode);
    EXPECT_EQ(w->CurrentMenu, w->RootNode);
    EXPECT_FALSE(w->Modified);
    // The command beeps, while the function beneath it reports the refusal by returning false.
    // Both have to leave the tree alone.
    EXPECT_FALSE(w->RemoveSelectedNode());
    EXPECT_EQ(w->TreeView1->keysInOrder(), before);
}

TEST_F(Delete, AnItemNoLongerInTheTreeActsOnTheRoot)
{
    // A well formed key that no node has, as if the selected item had vanished. Nothing may be
    // removed, and the selection has to fall back to the root.
    w->SelectedNode = "key_0000000099_menuitem separator";
    const auto before = w->TreeView1->keysInOrder();
    EXPECT_FALSE(w->RemoveSelectedNode());
    w->mnuEditDelete_Click();
    EXPECT_EQ(w->TreeView1->keysInOrder(), before);
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(w->SelectedNode, w->RootNode);
}

TEST_F(Delete, AnEmptyMenuGoesWithoutAQuestion)
{
    w->TreeView1_NodeClick(commands);
    w->mnuEditDelete_Click();
    EXPECT_FALSE(w->TreeView1->exists(commands));
    // No answer was queued, as none should be asked for.
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Delete, AMenuWithItemsAsksFirst)
{
    const auto before = w->TreeView1->keysInOrder();
    w->TreeView1_NodeClick(files);
    prompts->messageAnswers.push_back(Prompts::No);
    w->mnuEditDelete_Click();
    ASSERT_EQ(prompts->messages().size(), 1u);
    const auto box = prompts->messages()[0];
    EXPECT_EQ(box.text, "&Files  Menu is not empty\nAre You Sure?");
    EXPECT_EQ(box.buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(box.icon, Prompts::Icon::Question);
    EXPECT_EQ(box.title, "Menuvell");
    // No leaves the tree, the selection and Modified untouched, so the same command can be given
    // again below without another click.
    EXPECT_EQ(w->TreeView1->keysInOrder(), before);
    EXPECT_EQ(w->SelectedNode, files);
    EXPECT_FALSE(w->Modified);

    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete_Click();
    // The items go with their menu, and the selection moves to the next menu.
    for (const QString &gone : {files, alpha, middle, beta})
        EXPECT_FALSE(w->TreeView1->exists(gone));
    EXPECT_EQ(w->SelectedNode, mark);
    EXPECT_TRUE(w->Modified);
}

TEST_F(Delete, MarksAfterDeletingAMenuWithCommands)
{
    // Gamma stands in "&Mark" too; Beta's row is keyed to the item in "&Files"
    // while another Beta item stands in "&Mark".
    const QString gamma = command(mark, "cm_Gamma,100", "Gamma");
    // Its text differs from the first Beta's, so the row's text shows which of the two items it
    // follows.
    const QString betaAgain = command(mark, "cm_Beta,90", "Beta again");
    command(files, "cm_Gamma,100", "Gamma in Files");
    const auto alphaRow = markRow("cm_Alpha", alpha);
    const auto betaRow = markRow("cm_Beta", beta);
    const auto gammaRow = markRow("cm_Gamma", gamma);
    const QString gammaText = *w->ListView1->text(gammaRow);

    w->TreeView1_NodeClick(files);
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete_Click();
    EXPECT_FALSE(marked(alphaRow));
    // Beta stands in the menu still: its row moves to the item that is left.
    EXPECT_TRUE(marked(betaRow));
    EXPECT_EQ(w->ListView1->key(betaRow), betaAgain);
    EXPECT_EQ(w->ListView1->text(betaRow), "Beta again");
    EXPECT_TRUE(marked(gammaRow));
    EXPECT_EQ(w->ListView1->key(gammaRow), gamma);
    // An unmarked row keeps the key of its deleted item. A key on a row is therefore no proof that
    // the item exists; the mark has to be looked at too.
    EXPECT_EQ(w->ListView1->key(alphaRow), alpha);
    EXPECT_EQ(w->ListView1->text(gammaRow), gammaText);
    const auto deltaRow = rowOf("cm_Delta");
    EXPECT_FALSE(marked(*deltaRow));
}

TEST_F(Delete, ARepeatedItemAndItsRow)
{
    const QString again = command(mark, "cm_Alpha,300", "Alpha");
    const auto row = markRow("cm_Alpha", alpha);

    // The row is keyed to the first item: deleting the other keeps the mark.
    w->TreeView1_NodeClick(again);
    w->mnuEditDelete_Click();
    EXPECT_FALSE(w->TreeView1->exists(again));
    EXPECT_TRUE(marked(row));

    // Taking out the item it is keyed to moves the row to the copy that is left;
    // taking out that one unmarks it. Cut takes items out as Delete does.
    const std::vector<std::pair<const char *, std::function<void()>>> removals{
        {"Delete", [this] { w->mnuEditDelete_Click(); }},
        {"Cut", [this] { w->mnuEditCut_Click(); }},
    };
    // Each round starts with two Alpha items, the keyed one and the one left. The first removal
    // moves the row's key to the item left, and the second unmarks the row but lets it keep that
    // key.
    QString keyed = alpha;
    for (const auto &[name, remove] : removals) {
        SCOPED_TRACE(name);
        const QString left = command(mark, "cm_Alpha,300", QStringLiteral("Alpha by %1").arg(name));
        // Needed from the second round on, when the row is unmarked and still keyed to an item
        // that is gone.
        markRow("cm_Alpha", keyed);
        w->TreeView1_NodeClick(keyed);
        remove();
        EXPECT_FALSE(w->TreeView1->exists(keyed));
        EXPECT_TRUE(marked(row));
        EXPECT_EQ(w->ListView1->key(row), left);
        EXPECT_EQ(w->ListView1->text(row), QStringLiteral("Alpha by %1").arg(name));

        w->TreeView1_NodeClick(left);
        remove();
        EXPECT_FALSE(marked(row));
        EXPECT_EQ(w->ListView1->key(row), left);
        // Both items of this round are gone, so the next removal needs a new one to key the row
        // to.
        keyed = command(mark, "cm_Alpha,300", "Alpha");
    }
}

TEST_F(Delete, DeletingAMarkerTurnsItsCheckMarkOff)
{
    struct Case
    {
        QString Delete::*marker;
        QAction *frmMain::*command;
        QAction *frmMain::*other;
    } cases[] = {
        {&Delete::startMarker, &frmMain::mnuEditInsStart, &frmMain::mnuEditInsbreak},
        {&Delete::helpBreak, &frmMain::mnuEditInsbreak, &frmMain::mnuEditInsStart},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        const QString marker = this->*c.marker;
        w->TreeView1_NodeClick(marker);
        w->mnuEditDelete_Click();
        EXPECT_FALSE(w->TreeView1->exists(marker));
        EXPECT_FALSE(((*w).*c.command)->isChecked());
        // The default menu holds both markers, so the command of the one not deleted must stay
        // checked.
        EXPECT_TRUE(((*w).*c.other)->isChecked());
        EXPECT_TRUE(w->TreeView1->exists(w->SelectedNode));
    }
}

TEST_F(Delete, AMenuHoldingAMarkerLeavesTheCheckMarkOn)
{
    // Puts the marker inside "&Files", so that it is removed along with the menu and not as the
    // selected item. Only the latter turns the check mark off, as the test before this one shows.
    w->TreeView1->setParent(startMarker, files);
    w->TreeView1_NodeClick(files);
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete_Click();
    EXPECT_FALSE(w->TreeView1->exists(startMarker));
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
}

TEST_F(Delete, SeparatorsAndKeptLinesGoWithoutTouchingTheList)
{
    const QString kept
        = addNode(mark, nodekey::keptLineTag(R"(MENUITEM "User", em_mine)"), "User", "unresolved");
    const auto row = markRow("cm_Alpha", alpha);
    // Neither a kept line nor a separator has a row in the list, so Alpha's mark must survive
    // both.
    for (const QString &key : {kept, middle}) {
        w->TreeView1_NodeClick(key);
        w->mnuEditDelete_Click();
        EXPECT_FALSE(w->TreeView1->exists(key));
    }
    EXPECT_TRUE(marked(row));
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Delete, TheCurrentMenuIsNeverARemovedItem)
{
    // "C&onfiguration" is followed by the start marker, which keeps the current menu.
    const QString configuration = w->TreeView1->childKeys(w->RootNode)[5];
    w->TreeView1_NodeClick(configuration);
    w->mnuEditDelete_Click();
    EXPECT_EQ(w->SelectedNode, startMarker);
    EXPECT_TRUE(w->CurrentMenu.isEmpty() || w->TreeView1->exists(w->CurrentMenu));
    // Adding a separator shows that the state left by the deletion can still be used: the new item
    // has to land right after the marker.
    w->mnuEditAddseparator_Click();
    EXPECT_EQ(w->TreeView1->previous(w->SelectedNode), startMarker);
}

TEST_F(Delete, TheDelKeyDeletes)
{
    w->show();
    w->activateWindow();
    // A real key press reaches the tree only in an active window with the focus on the tree, hence
    // the wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->TreeView1_NodeClick(middle);
    // The click handler was called directly and sets the window's SelectedNode; this selects the
    // same item in the tree control itself.
    w->TreeView1->setSelected(middle);
    w->TreeView1->setFocus();
    QTest::keyClick(w->TreeView1->widget(), Qt::Key_Delete);
    EXPECT_FALSE(w->TreeView1->exists(middle));
    EXPECT_EQ(w->SelectedNode, beta);
}
