/*
 * Moves items of a small known tree, up and down within a menu or to another menu through the
 * Move-to dialog, and also checks the dialog by itself. Clicking a node chooses what the next
 * command acts on. A move up or down gives the item a new key, which the tests read from
 * SelectedNode, while a move through the dialog keeps the key. The dialog is modal, so the script
 * that operates it has to be queued before the command that opens it. Refused moves are recognised
 * by an unchanged tree and often by a beep.
 */
#include "MainWindowFixture.h"
#include "TestPrinters.h"
#include "editing/frmMoveTo.h"
#include "rules/NodeKey.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
// The caption of a separator in the tree, 32 dashes.
const QString separatorText(32, '-');

// The default menu with the sample list loaded. "&Files" holds Alpha, a
// submenu "Inner" (with a separator and a submenu "Deepest") and Beta;
// "&Mark" holds Gamma.
class Move : public MainWindowTest, public DefaultMenuKeys
{
public:
    // Public, so that a table of cases can point at them.
    QString alpha, inner, innerSeparator, deepest, beta, gamma;

protected:
    void SetUp() override
    {
        start();
        // The default menus have to be in the tree before files and mark can serve as parents
        // below.
        readDefaultMenu(*w);
        alpha = addNode(files, "cm_Alpha,300", "Alpha", "command");
        inner = addNode(files, "popup", "Inner", "closedmenu", "openedmenu");
        innerSeparator = addNode(inner, "menuitem separator", separatorText, "separator");
        deepest = addNode(inner, "popup", "Deepest", "closedmenu", "openedmenu");
        beta = addNode(files, "cm_Beta,90", "Beta", "command");
        gamma = addNode(mark, "cm_Gamma,100", "Gamma", "command");
        // Cleared last, so that a test sees only what its own command does to the flag.
        w->Modified = false;
    }

    // Every node as parent/key/text, to compare whole trees.
    QStringList shape()
    {
        // The keys are part of each line, so an item that stayed in place but got a new key counts
        // as a change too.
        QStringList out;
        // The root has no parent and is listed with a dash. The text can be dereferenced because
        // each key comes from the tree itself.
        for (const QString &key : w->TreeView1->keysInOrder())
            out << w->TreeView1->parent(key).value_or("-") + " " + key + " "
                    + *w->TreeView1->text(key);
        return out;
    }

    // Scripts the Move-to dialog: click the destination in its tree, then OK.
    void chooseInDialog(const QString &destination)
    {
        // The destination is captured by value, as the script runs only after this function has
        // returned.
        prompts->modalScripts.push_back([destination](QDialog &dialog) {
            auto &d = static_cast<frmMoveTo &>(dialog);
            // OK must stay disabled until a menu is clicked, so that there is always a destination
            // to accept.
            EXPECT_FALSE(d.Command1->isEnabled());
            clickNode(d.TreeView1, destination);
            EXPECT_TRUE(d.Command1->isEnabled());
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            return d.result();
        });
    }
};
} // namespace

TEST_F(Move, AMenuMovesUpWithItsItemsInOrder)
{
    w->TreeView1_NodeClick(inner);
    // Expanded beforehand, so that the check further down shows the moved menu arriving collapsed.
    w->TreeView1->setExpanded(inner, true);
    const auto children = w->TreeView1->childKeys(inner);
    // The new key is built from the next counter value, so the test can work it out in advance.
    const int counter = w->KeyCounter;
    w->mnuEditMoveUp_Click();

    const QString moved = w->SelectedNode;
    EXPECT_FALSE(w->TreeView1->exists(inner));
    EXPECT_EQ(moved, *nodekey::format(counter + 1, "popup"));
    EXPECT_EQ(w->TreeView1->childKeys(files), (std::vector<QString>{moved, alpha, beta}));
    // The children change their parent but not their own keys, so keys held for them remain valid.
    EXPECT_EQ(w->TreeView1->childKeys(moved), children);
    EXPECT_EQ(childTexts(moved), (QStringList{separatorText, "Deepest"}));
    EXPECT_EQ(w->TreeView1->text(moved), "Inner");
    EXPECT_EQ(w->TreeView1->image(moved), "closedmenu");
    EXPECT_EQ(w->TreeView1->selectedImage(moved), "openedmenu");
    EXPECT_EQ(w->TreeView1->expanded(moved), false);
    EXPECT_EQ(w->TreeView1->selectedKey(), moved);
    // A moved menu becomes the current menu itself, with InsertRelation 4. A moved command leaves
    // its parent current, with 2, as the next test shows.
    EXPECT_EQ(w->CurrentMenu, moved);
    EXPECT_EQ(w->InsertRelation, 4);
    EXPECT_EQ(w->TreeView1->bold(moved), true);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Move, ACommandItsRowFollows)
{
    const auto row = rowOf("cm_Alpha");
    // A list row is tied to its tree item by the item's key. Since the move changes that key, the
    // row has to be given the new one.
    w->ListView1->setKey(*row, alpha);
    w->ListView1->setSmallIcon(*row, 1);
    w->TreeView1_NodeClick(alpha);
    w->mnuEditMoveDown_Click();

    const QString moved = w->SelectedNode;
    // Only the number in the key changes; the tag with name and code stays.
    EXPECT_EQ(nodekey::itemTag(moved), "cm_Alpha,300");
    // A menu below is passed over as a whole.
    EXPECT_EQ(w->TreeView1->childKeys(files), (std::vector<QString>{inner, moved, beta}));
    EXPECT_EQ(w->TreeView1->childKeys(inner), (std::vector<QString>{innerSeparator, deepest}));
    EXPECT_EQ(w->ListView1->key(*row), moved);
    // No row may go on pointing at the key that has gone.
    EXPECT_EQ(w->ListView1->rowByKey(alpha), std::nullopt);
    EXPECT_EQ(w->ListView1->smallIcon(*row), 1);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, 2);
}

TEST_F(Move, ACommandWithoutARowMovesToo)
{
    // No list row was tied to this item, so the move has no row to bring along.
    w->TreeView1_NodeClick(beta);
    w->mnuEditMoveUp_Click();
    // Beta passes the whole of Inner in one step and does not enter it.
    EXPECT_EQ(childTexts(files), (QStringList{"Alpha", "Beta", "Inner"}));
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Move, PastTheEndOfAMenuBeeps)
{
    struct Case
    {
        const char *what;
        // A pointer to the member and not a copy of the key, because SetUp fills the members anew
        // for each case.
        QString Move::*node;
        frmMain::Direction direction;
    } cases[] = {
        {"first item up", &Move::alpha, frmMain::Direction::Up},
        {"last item down", &Move::beta, frmMain::Direction::Down},
        {"only item down", &Move::gamma, frmMain::Direction::Down},
        {"first top-level menu up", &Move::files, frmMain::Direction::Up},
        {"last top-level menu down", &Move::help, frmMain::Direction::Down},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a fresh window and tree for each case, so that no case starts from what the one
        // before left.
        TearDown();
        SetUp();
        // The tree can only report itself visible, as checked at the end, if the window is shown.
        w->show();
        w->TreeView1_NodeClick(this->*c.node);
        const QStringList before = shape();
        const int counter = w->KeyCounter;
        const int beeps = prompts->beeps;
        w->MoveSelectedNode(c.direction);
        EXPECT_EQ(shape(), before);
        EXPECT_EQ(prompts->beeps, beeps + 1);
        // A refused move still sets Modified and uses up one key number, although the tree stays
        // the same.
        EXPECT_TRUE(w->Modified);
        EXPECT_EQ(w->KeyCounter, counter + 1);
        EXPECT_EQ(w->SelectedNode, this->*c.node);
        EXPECT_TRUE(w->TreeView1->isVisible());
    }
}

TEST_F(Move, TheRootDoesNotMove)
{
    for (const auto direction : {frmMain::Direction::Up, frmMain::Direction::Down}) {
        w->TreeView1_NodeClick(w->RootNode);
        const QStringList before = shape();
        w->MoveSelectedNode(direction);
        EXPECT_EQ(shape(), before);
        EXPECT_EQ(w->SelectedNode, w->RootNode);
    }
    // One beep for each direction.
    EXPECT_EQ(prompts->beeps, 2);
}

TEST_F(Move, AnItemNoLongerInTheTreeMovesNothing)
{
    // A well-formed key that is not in the tree. The command beeps and the selection falls back to
    // the root.
    w->SelectedNode = "key_0000000099_menuitem separator";
    const QStringList before = shape();
    w->mnuEditMoveDown_Click();
    EXPECT_EQ(shape(), before);
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(w->SelectedNode, w->RootNode);
}

TEST_F(Move, AKeptLineAndAMarkerMoveLikeAnyItem)
{
    // The tag made from this line carries the line itself, so the text must survive the change of
    // key.
    const QString line = R"(MENUITEM "User", em_mine)";
    const QString kept = addNode(mark, nodekey::keptLineTag(line), "User", "unresolved");
    w->TreeView1->setToolTip(kept, line);
    w->TreeView1->setGreyed(kept, true);
    w->TreeView1_NodeClick(kept);
    w->mnuEditMoveUp_Click();
    const QString moved = w->SelectedNode;
    // The kept line was added after gamma, so one step up puts it first.
    EXPECT_EQ(w->TreeView1->childKeys(mark), (std::vector<QString>{moved, gamma}));
    EXPECT_EQ(nodekey::keptLine(nodekey::itemTag(moved)), line);
    EXPECT_EQ(w->TreeView1->text(moved), "User");
    EXPECT_EQ(w->TreeView1->image(moved), "unresolved");
    EXPECT_EQ(w->TreeView1->toolTip(moved), line);
    EXPECT_EQ(w->CurrentMenu, mark);

    w->TreeView1_NodeClick(startMarker);
    w->mnuEditMoveUp_Click();
    const auto top = w->TreeView1->childKeys(w->RootNode);
    // The marker stood at index 6, behind six menus, and changes places with the menu at index 5.
    EXPECT_EQ(nodekey::itemTag(top[5]), "startmenu");
    EXPECT_EQ(w->TreeView1->text(top[5]), "STARTMENU");
    EXPECT_EQ(w->SelectedNode, top[5]);
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Move, MoveToTheRootPutsTheItemFirstOnTheTopLevel)
{
    const auto row = rowOf("cm_Beta");
    // This row belongs to an item that is not moved, and must keep its key and icon.
    w->ListView1->setKey(*row, beta);
    w->ListView1->setSmallIcon(*row, 1);
    w->show();
    // The focus starts in the list, so the last check shows that the command brings it to the
    // tree.
    w->ListView1->setFocus();
    w->TreeView1_NodeClick(inner);
    chooseInDialog(w->RootNode);
    w->mnuEditMoveTo_Click();

    // The item itself is moved here, so it is found under its old key with its children still in
    // it.
    EXPECT_EQ(w->TreeView1->childKeys(w->RootNode).front(), inner);
    EXPECT_EQ(w->TreeView1->childKeys(inner), (std::vector<QString>{innerSeparator, deepest}));
    EXPECT_EQ(w->TreeView1->childKeys(files), (std::vector<QString>{alpha, beta}));
    EXPECT_EQ(w->SelectedNode, inner);
    EXPECT_EQ(w->TreeView1->selectedKey(), inner);
    // The dialog passes its choice to the window in this member. It is back at Cancel afterwards,
    // so an old destination is not left for the next move.
    EXPECT_EQ(w->strDestinationMenu, "Cancel");
    EXPECT_EQ(w->ListView1->key(*row), beta);
    EXPECT_EQ(w->ListView1->smallIcon(*row), 1);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(w->focusWidget(), w->TreeView1->widget());
    prompts->expectDrained();
}

TEST_F(Move, MoveToAnotherMenuGoesToItsFront)
{
    w->show();
    w->TreeView1_NodeClick(beta);
    chooseInDialog(mark);
    w->mnuEditMoveTo_Click();
    // The item goes before gamma, not behind it.
    EXPECT_EQ(w->TreeView1->childKeys(mark), (std::vector<QString>{beta, gamma}));
    EXPECT_EQ(w->SelectedNode, beta);
}

TEST_F(Move, MoveToInsideTheMovedMenuMovesNothing)
{
    w->show();
    w->TreeView1_NodeClick(inner);
    const QStringList before = shape();
    // Deepest lies inside inner, so this move would put a menu into its own contents.
    chooseInDialog(deepest);
    w->mnuEditMoveTo_Click();
    EXPECT_EQ(shape(), before);
    // The control's selection stays on the item the next command acts on.
    EXPECT_EQ(w->TreeView1->selectedKey(), inner);
    EXPECT_EQ(w->SelectedNode, inner);
    // The flag is set although nothing moved, unlike after a cancelled dialog.
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(w->strDestinationMenu, "Cancel");

    // The menu itself is no valid destination either.
    chooseInDialog(inner);
    w->mnuEditMoveTo_Click();
    EXPECT_EQ(shape(), before);
}

TEST_F(Move, MoveToOfAHelpBreakBeepsAndSelectsTheDestination)
{
    w->show();
    w->TreeView1_NodeClick(helpBreak);
    const QStringList before = shape();
    chooseInDialog(mark);
    w->mnuEditMoveTo_Click();
    EXPECT_EQ(shape(), before);
    EXPECT_EQ(prompts->beeps, 1);
    // The help break stays where it is, yet the selection goes on to the chosen menu, which also
    // becomes the current one.
    EXPECT_EQ(w->SelectedNode, mark);
    EXPECT_EQ(w->CurrentMenu, mark);
    EXPECT_EQ(w->strDestinationMenu, "Cancel");
}

TEST_F(Move, CancelAndTheCloseBoxChangeNothing)
{
    w->show();
    w->TreeView1_NodeClick(alpha);
    const QStringList before = shape();
    // Three ways out, one script for each run below: the Cancel button, closing the window and the
    // Escape key. Each script first clicks a menu, so there is a choice that has to be dropped.
    prompts->modalScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        clickNode(d.TreeView1, mark);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        return d.result();
    });
    prompts->modalScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        clickNode(d.TreeView1, mark);
        d.close();
        return d.result();
    });
    prompts->modalScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        clickNode(d.TreeView1, mark);
        QTest::keyClick(d.TreeView1->widget(), Qt::Key_Escape);
        return d.result();
    });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        w->mnuEditMoveTo_Click();
        EXPECT_EQ(shape(), before);
        EXPECT_EQ(w->strDestinationMenu, "Cancel");
        // Leaving the dialog does not count as an edit, while a refused move does.
        EXPECT_FALSE(w->Modified);
        EXPECT_EQ(w->SelectedNode, alpha);
    }
    prompts->expectDrained();
}

TEST_F(Move, TheDialogListsTheMenusInOrder)
{
    frmMoveTo d(*w);
    // Only menus are listed, each followed by its submenus. Commands, separators and the two
    // markers are left out.
    std::vector<QString> expected{w->RootNode, files, inner, deepest};
    for (const QString &key : w->TreeView1->childKeys(w->RootNode))
        if (nodekey::kindOf(key) == NodeKind::Menu && key != files)
            expected.push_back(key);
    EXPECT_EQ(d.TreeView1->keysInOrder(), expected);
    for (const QString &key : expected) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(d.TreeView1->text(key), w->TreeView1->text(key));
        EXPECT_EQ(d.TreeView1->image(key), w->TreeView1->image(key));
        EXPECT_EQ(d.TreeView1->selectedImage(key), w->TreeView1->selectedImage(key));
        EXPECT_EQ(d.TreeView1->expanded(key), true);
        // The root has no parent to compare.
        if (key != w->RootNode) {
            EXPECT_EQ(d.TreeView1->parent(key), w->TreeView1->parent(key));
        }
    }
    EXPECT_EQ(d.TreeView1->childKeys(files), (std::vector<QString>{inner}));
    // Nine nodes stand on the top level, and two of them are markers.
    EXPECT_EQ(d.TreeView1->childKeys(w->RootNode).size(), 7u);
    EXPECT_EQ(d.TreeView1->text(w->RootNode), "Total Commander Main Menu");
    EXPECT_EQ(d.TreeView1->image(w->RootNode), "root");
}

TEST_F(Move, TheDialogsLayout)
{
    frmMoveTo d(*w);
    EXPECT_EQ(d.windowTitle(), "Move to...");
    EXPECT_EQ(d.Label1->text(), "Move the selected item to the menu:");
    EXPECT_EQ(d.Command1->text(), "OK");
    EXPECT_EQ(d.Command2->text(), "Cancel");
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_TRUE(d.Command2->isEnabled());
    EXPECT_EQ(d.size(), QSize(382, 383));
    // Equal limits mean that the dialog cannot be resized.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(d.Picture1->geometry(), QRect(6, 6, 369, 29));
    EXPECT_EQ(d.Label1->geometry(), QRect(14, 4, 363, 23));
    EXPECT_EQ(d.TreeView1->widget()->geometry(), QRect(6, 40, 369, 299));
    EXPECT_EQ(d.Command1->geometry(), QRect(206, 350, 83, 25));
    EXPECT_EQ(d.Command2->geometry(), QRect(294, 350, 83, 25));
    EXPECT_EQ(d.Picture1->palette().color(QPalette::Window),
              d.palette().color(QPalette::Highlight));
    EXPECT_EQ(d.Label1->palette().color(QPalette::WindowText),
              d.palette().color(QPalette::HighlightedText));
    EXPECT_TRUE(d.Label1->font().bold());
    EXPECT_DOUBLE_EQ(d.Label1->font().pointSizeF(), 9.75);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Screen and dialog are halved separately, which matters for odd sizes: on a screen 1080 high
    // the result is 540 - 191 = 349, while (1080 - 383) / 2 would give 348.
    EXPECT_EQ(d.pos(),
              QPoint(screen.width() / 2 - d.width() / 2, screen.height() / 2 - d.height() / 2));
    EXPECT_EQ(d.parentWidget(), w.get());
}

TEST_F(Move, TheDialogGivesCancelTheFocusAndAClickEnablesOk)
{
    frmMoveTo d(*w);
    d.show();
    d.activateWindow();
    // A widget has the focus only in an active window, so the check below has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(d.Command2->hasFocus());
    clickNode(d.TreeView1, w->RootNode);
    EXPECT_TRUE(d.Command1->isEnabled());
    EXPECT_EQ(d.DestinationNode, w->RootNode);
    EXPECT_EQ(d.TreeView1->colours(w->RootNode), TreeControl::Colours::Selected);
    clickNode(d.TreeView1, mark);
    EXPECT_EQ(d.DestinationNode, mark);
    // The colours of the earlier choice are taken back, so only one menu looks chosen.
    EXPECT_EQ(d.TreeView1->colours(w->RootNode), TreeControl::Colours::Plain);
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // OK only stores the destination. The move itself is up to the command that opens the dialog,
    // which is not used here.
    EXPECT_EQ(w->strDestinationMenu, mark);
}

TEST_F(Move, TheDialogCopesWithVeryDeepMenus)
{
    QString parent = commands;
    for (int i = 0; i < 100000; ++i) {
        // The global function is called by its full name, since the fixture has a member called
        // addNode that hides it.
        parent = ::addNode(*w, parent, "popup", "Deep", "closedmenu", "openedmenu");
        // Stops at the first failure, as an empty key would be no parent for the next menu.
        ASSERT_FALSE(parent.isEmpty());
    }
    const QString bottom = parent;
    prompts->modalScripts.push_back([&](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        EXPECT_TRUE(d.TreeView1->exists(bottom));
        // The root, nine menus (seven on the top level, Inner and Deepest, with the chain's own
        // menus apart) and the chain: 100010 in all.
        EXPECT_EQ(d.TreeView1->count(), 1 + 9 + 100000);
        d.grab(); // lays the tree out and paints it
        d.close();
        return d.result();
    });
    w->TreeView1_NodeClick(alpha);
    w->mnuEditMoveTo_Click();
    prompts->expectDrained();
}

namespace {
// The changes of shape the tree's model announces to its view, in order.
struct ModelSignals
{
    // One entry for each signal, with the number of rows it covers. Seven rows moved together read
    // as move 7, while seven single moves would give seven entries.
    QStringList seen;
    QObject listening; // the connections end with it
    explicit ModelSignals(const QAbstractItemModel *model)
    {
        // Makes a handler for the two signals that have the same parameters. The range includes
        // both ends, so rows 0 to 6 count as 6 - 0 + 1 = 7.
        auto rows = [this](const char *what) {
            return [this, what](const QModelIndex &, int first, int last) {
                seen << QString("%1 %2").arg(what).arg(last - first + 1);
            };
        };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &listening, rows("insert"));
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &listening, rows("remove"));
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &listening,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &,
                                int) { seen << QString("move %1").arg(last - first + 1); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &listening,
                         [this] { seen << "reset"; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &listening,
                         [this] { seen << "layout"; });
    }
};
} // namespace

TEST_F(Move, EachEditReachesTheViewAsOneChangeOfShape)
{
    // Inner holds a separator and Deepest; more items make a per-item signal show.
    for (int i = 0; i < 5; ++i)
        addNode(inner, "cm_Alpha,300", "Alpha", "command");
    // One menu with 50 items, which makes 52 nodes together with the root.
    QByteArray file = "POPUP \"Big\"\r\n";
    for (int i = 0; i < 50; ++i)
        file += "MENUITEM \"Item\", cm_Alpha\r\n";
    file += "END_POPUP\r\n";
    writeFile("big.mnu", file);
    // The cases share one tree and run in this order, each starting from what the one before left.
    // A move up or down makes a new node, hands all 7 children over in one step and removes the
    // old node.
    struct Case
    {
        const char *name;
        std::function<void()> edit;
        QStringList expected;
    } cases[] = {
        {"move a menu up",
         [this] {
             w->TreeView1_NodeClick(inner);
             w->mnuEditMoveUp_Click();
             // The menu has a new key after this move, and the later cases need it. The move
             // through the dialog keeps the key, so that case has no such line.
             inner = w->SelectedNode;
         },
         {"insert 1", "move 7", "remove 1"}},
        {"move a menu down",
         [this] {
             w->TreeView1_NodeClick(inner);
             w->mnuEditMoveDown_Click();
             inner = w->SelectedNode;
         },
         {"insert 1", "move 7", "remove 1"}},
        {"move to another menu",
         [this] {
             w->TreeView1_NodeClick(inner);
             chooseInDialog(mark);
             w->mnuEditMoveTo_Click();
         },
         {"move 1"}},
        {"delete a menu",
         [this] {
             w->TreeView1_NodeClick(inner);
             // Deleting a menu asks first, and without a Yes it would stay.
             prompts->messageAnswers.push_back(Prompts::Yes);
             w->mnuEditDelete_Click();
         },
         {"remove 1"}},
        {"read a file",
         [this] {
             w->strMenuFile = dir.filePath("big.mnu");
             w->ReadMenuFile();
         },
         {"reset"}},
    };
    w->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so that only this edit's signals are seen.
        ModelSignals model(w->TreeView1->widget()->model());
        const int before = w->TreeView1->count();
        c.edit();
        // Lets changes that wait in the event queue reach the recorder before the comparison.
        QCoreApplication::processEvents();
        EXPECT_EQ(model.seen, c.expected);
        // Deleting takes out Inner with its 7 children, 8 nodes. The moves leave the number as it
        // was.
        const int kept = c.expected == QStringList{"remove 1"} ? before - 8 : before;
        // Reading a file replaces the whole tree, so the earlier count says nothing about the new
        // one.
        if (c.expected != QStringList{"reset"}) {
            EXPECT_EQ(w->TreeView1->count(), kept);
        }
    }
    // The file read last has replaced everything: the root, Big and its 50 items.
    EXPECT_EQ(w->TreeView1->count(), 52);
}
