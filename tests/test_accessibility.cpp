/*
 * Reads the main window, its dialogs and its menus through Qt's accessibility interfaces, and
 * works them with simulated keys, to hold what a screen reader or keyboard user gets. The helpers
 * walk a tree of QAccessibleInterface objects by name, role and state. The tests take the main
 * window `w`, the scripted answers in `prompts` and known nodes such as `files` and `command` from
 * the fixture. Within a test the steps build on each other: selection, focus, sort order and shown
 * panes carry over from one step to the next. Answers for a file or modal dialog are queued before
 * the action that opens it.
 */
#include "ShownMenuFixture.h"
#include "controls/FilterBox.h"
#include "controls/MySplitter.h"
#include "controls/ToolbarControl.h"
#include "controls/Twips.h"
#include "editing/frmMoveTo.h"
#include "rules/NodeKey.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmOptions.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <functional>

namespace {

// A missing interface is recorded as a failure under the object's name, and the null is still
// returned, since a gtest ASSERT cannot be used in a function that returns a value.
QAccessibleInterface *iface(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr) << object->objectName().toStdString();
    return found;
}

// Takes a snapshot of the direct children in index order. Entries are stored just as child() gives
// them, so a null may be among them; name() and unnamed() check for it.
std::vector<QAccessibleInterface *> children(QAccessibleInterface *parent)
{
    std::vector<QAccessibleInterface *> out;
    for (int i = 0; i < parent->childCount(); ++i)
        out.push_back(parent->child(i));
    return out;
}

QString name(QAccessibleInterface *i)
{
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Keeps a missing interface apart from an empty description, which is a valid result: an unsorted
// column header is expected to describe itself as "".
QString description(QAccessibleInterface *i)
{
    return i ? i->text(QAccessible::Description) : QStringLiteral("<none>");
}

// What a user can act on: it takes the focus or offers an action.
bool interactive(QAccessibleInterface *i)
{
    const QAccessible::State s = i->state();
    // A hidden or disabled control is left out here, yet unnamed() still goes on to its children.
    if (s.invisible || s.disabled)
        return false;
    // The focusable test matters because the splitter bar also has the Separator role, but takes
    // the focus and so needs a name.
    if (i->role() == QAccessible::Separator && !s.focusable)
        return false; // a menu's or the toolbar's divider line
    // actionInterface() is null for objects that offer no actions, so it is checked before its
    // names are read.
    const QAccessibleActionInterface *actions = i->actionInterface();
    return s.focusable || (actions && !actions->actionNames().isEmpty());
}

// Every interactive control under a window that has no name, with its path. The
// items inside the tree and the list are read by their own tests.
QStringList unnamed(QAccessibleInterface *window)
{
    // Paths are gathered and returned, so a test that compares them with an empty list prints
    // which controls failed. A path is built from class names, such as "/frmHelp/QPushButton",
    // with "item" for an interface that has no object.
    QStringList out;
    // Held in a std::function because the lambda has to call itself by name. It captures by
    // reference, so it must not outlive this call.
    std::function<void(QAccessibleInterface *, const QString &)> walk
        = [&](QAccessibleInterface *i, const QString &path) {
              const QString here = path + QLatin1Char('/')
                  + (i->object() ? QString::fromLatin1(i->object()->metaObject()->className())
                                 : QStringLiteral("item"));
              if (interactive(i) && name(i).trimmed().isEmpty())
                  out << here;
              // This stands after the check above, so the tree or list itself still needs a name.
              // The filter box is a child of the list and is skipped with it, which is why the
              // list test calls unnamed() on the box.
              if (i->role() == QAccessible::Tree || i->role() == QAccessible::Table)
                  return;
              for (QAccessibleInterface *c : children(i))
                  if (c)
                      walk(c, here);
          };
    walk(window, QString());
    return out;
}

// The tree item with this caption, searched among the items the tree shows.
QAccessibleInterface *treeItem(QAccessibleInterface *parent, const QString &caption)
{
    // Goes depth first and gives the first exact match, so a caption used twice finds the upper
    // one. Items in a collapsed menu are not children and can't be found: expand the menu first.
    for (QAccessibleInterface *c : children(parent)) {
        if (name(c) == caption)
            return c;
        if (QAccessibleInterface *deeper = treeItem(c, caption))
            return deeper;
    }
    return nullptr;
}

// The ways the panes can stand, each from the one before, and whether the tree comes first.
struct Arrangement
{
    // Goes into the failure messages, to tell which round of the loop failed.
    const char *arrangement;
    // Changes the window from the state the entry before left. The entries must be run in their
    // order on one window, as "stacked" starts from the swapped panes.
    std::function<void(frmMain &)> arrange;
    // The order after this step and the ones before it: swapping puts the list first, and stacking
    // from there puts the tree first again.
    bool treeFirst;
};
const std::vector<Arrangement> &arrangements()
{
    // Built on the first call and kept for the run, so the reference stays valid for callers that
    // loop over it.
    static const std::vector<Arrangement> all{
        {"start-up", [](frmMain &) {}, true},
        {"swapped", [](frmMain &m) { m.mnuViewSwapPanels_Click(); }, false},
        {"stacked", [](frmMain &m) { m.mnuViewVerticalPanels_Click(); }, true},
    };
    return all;
}

class Accessibility : public ShownMenuTest
{
protected:
    // Asked for anew at each call, so a test doesn't depend on an interface it fetched before
    // changing the window.
    QAccessibleInterface *tree() { return iface(w->TreeView1->widget()); }
    QAccessibleInterface *list() { return iface(w->ListView1->widget()); }

    QWidget *focused() const { return QApplication::focusWidget(); }
};

} // namespace

// Runs the same walk over the main window at two widths and over four further windows. Each is
// shown first, because interactive() leaves out what is invisible.
TEST_F(Accessibility, EveryInteractiveControlOfEveryWindowHasAName)
{
    EXPECT_EQ(unnamed(iface(w.get())), QStringList());
    // Too narrow for all its buttons, the toolbar shows a button for the rest.
    w->resize(200, w->height());
    // The toolbar lays itself out again as the resize is handled, so the events must run before
    // the second walk can meet the extra button.
    QCoreApplication::processEvents();
    EXPECT_EQ(unnamed(iface(w.get())), QStringList()) << "narrow";

    frmMoveTo moveTo(*w);
    moveTo.show();
    EXPECT_EQ(unnamed(iface(&moveTo)), QStringList()) << "Move to";

    frmOptions options(*w);
    options.show();
    EXPECT_EQ(unnamed(iface(&options)), QStringList()) << "Options";

    frmAbout about(w.get());
    about.show();
    EXPECT_EQ(unnamed(iface(&about)), QStringList()) << "About";

    // Made with new and not on the stack like the dialogs above: a window that deletes itself must
    // not also be destroyed at the end of the scope.
    auto *help = new frmHelp; // deletes itself when closed
    help->show();
    EXPECT_EQ(unnamed(iface(help)), QStringList()) << "Help";
    help->close();
    prompts->shown.clear(); // whether readme.txt was found is not this test's business
}

// Checks both ways a caption can reach a screen reader: the box's own accessible name, and the
// relation to the label beside it.
TEST_F(Accessibility, TheOptionsBoxesAreLabelledByTheirCaptions)
{
    frmOptions options(*w);
    options.show();
    const std::vector<std::pair<QComboBox *, QString>> cases{
        {options.Combo1, "Menu Tree Style"},
        {options.Combo2, "Font Size"},
        {options.Combo3, "Font Name"},
    };
    for (const auto &[box, caption] : cases) {
        EXPECT_EQ(box->accessibleName(), caption);
        // Qt on Linux names a drop-down list by its entry and ties it to its label instead.
        QStringList labels;
        // relations() gives pairs of an interface and its relation. The names are collected and
        // searched for the caption, so a further label on the same box does no harm.
        for (const auto &[label, relation] : iface(box)->relations(QAccessible::Label))
            labels << name(label).trimmed();
        EXPECT_TRUE(labels.contains(caption)) << labels.join(", ").toStdString();
    }
}

TEST_F(Accessibility, ControlsAreReadByTheirOwnNames)
{
    const std::vector<std::pair<QWidget *, QString>> cases{
        {w->Toolbar1, "Toolbar"},
        {w->TreeView1->widget(), "Menu"},
        {w->ListView1->widget(), "Commands"},
        {w->Frame1, "Splitter bar"},
    };
    for (const auto &[widget, expected] : cases)
        EXPECT_EQ(name(iface(widget)), expected);
    EXPECT_EQ(iface(w->Frame1)->role(), QAccessible::Separator);
    // The bar has a divider's role but can take the focus. Both are needed, as the role alone
    // would make interactive() pass over it as a mere line.
    EXPECT_TRUE(iface(w->Frame1)->state().focusable);

    // Each button by its tooltip, exactly as the toolbar shows it.
    int buttons = 0;
    // Toolbar entries are numbered from 1, so the last index is the count itself. An entry without
    // a button widget gives null and is skipped.
    for (int n = 1; n <= w->Toolbar1->buttonCount(); ++n) {
        QToolButton *button = w->Toolbar1->buttonWidget(n);
        if (!button)
            continue;
        ++buttons;
        EXPECT_EQ(name(iface(button)), w->Toolbar1->buttonToolTip(n)) << n;
        // The comparison above would also hold if name and tooltip were both empty, so emptiness
        // is checked on its own.
        EXPECT_FALSE(name(iface(button)).isEmpty()) << n;
    }
    // Guards the loop itself: if buttonWidget() gave null throughout, the checks above would pass
    // without looking at a single button.
    EXPECT_EQ(buttons, 13);

    // The Save button's arrow opens its drop-down, read as the save format.
    QToolButton *save = w->Toolbar1->buttonWidget(*w->Toolbar1->buttonByKey("Save"));
    QAccessibleInterface *saveButton = iface(save);
    // The arrow is the button's one accessible child. The assertion must stop the test here, since
    // child(0) is read next.
    ASSERT_EQ(saveButton->childCount(), 1);
    EXPECT_EQ(name(saveButton->child(0)), "Save format");
    EXPECT_TRUE(saveButton->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

// The state is changed once by the button and once by the View menu entry, and read from the same
// interface each time, so the two ways must stay in step.
TEST_F(Accessibility, TheSortToggleReportsItsPressedState)
{
    QToolButton *sort = w->Toolbar1->buttonWidget(*w->Toolbar1->buttonByKey("Sort Command List"));
    QAccessibleInterface *toggle = iface(sort);
    EXPECT_EQ(name(toggle), "Sort Command List");
    EXPECT_TRUE(toggle->state().checkable);
    EXPECT_TRUE(toggle->state().checked); // start-up turns sorted mode on
    QTest::mouseClick(sort, Qt::LeftButton);
    EXPECT_FALSE(toggle->state().checked);
    w->mnuViewSortList->trigger();
    EXPECT_TRUE(toggle->state().checked);
}

TEST_F(Accessibility, TheListReportsItsThreeShownColumnsOnly)
{
    QAccessibleInterface *table = list();
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    // The later checks all go through this pointer, so the test stops when the list has no table
    // interface.
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->rowCount(), 4);
    EXPECT_EQ(cells->columnDescription(0), "Description");
    EXPECT_EQ(cells->columnDescription(1), "Command");
    EXPECT_EQ(cells->columnDescription(2), "Code");

    // Three header cells, then three cells a row; the padded code is never among them.
    ASSERT_EQ(table->childCount(), 3 * 5);
    QStringList headers;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(table->child(c)->role(), QAccessible::ColumnHeader);
        headers << name(table->child(c));
    }
    EXPECT_EQ(headers, QStringList({"Description", "Command", "Code"}));
    // Header cells count from 0, so child 1 is "Command", the column the list is sorted by at
    // start-up.
    EXPECT_EQ(description(table->child(1)), "Sorted ascending");
    for (int i = 3; i < table->childCount(); ++i) {
        QAccessibleInterface *cell = table->child(i);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_FALSE(name(cell).startsWith("0000")) << name(cell).toStdString();
        // indexOfChild() must undo child(): a screen reader uses the pair to find its way from a
        // cell to its neighbours.
        EXPECT_EQ(table->indexOfChild(cell), i);
    }

    // Rows as the list shows them: sorted by command, ascending.
    const std::vector<QStringList> rows{{"Alpha command", "cm_Alpha", "300"},
                                        {"Beta; with a semicolon", "cm_Beta", "90"},
                                        {"Delta command", "cm_Delta", "3101"},
                                        {"Gamma command", "cm_Gamma", "100"}};
    for (int r = 0; r < 4; ++r) {
        QStringList shown;
        for (int c = 0; c < 3; ++c) {
            QAccessibleInterface *cell = cells->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            // The cell has to know its own place too, not just be found at it.
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            shown << name(cell);
        }
        EXPECT_EQ(shown, rows[size_t(r)]) << r;
    }
    // Column 3 is one past the shown columns 0 to 2. Asking for it must give null and not a cell
    // from a column the user can't see.
    EXPECT_EQ(cells->cellAt(0, 3), nullptr);

    // The filter box, once shown, comes before the header cells.
    w->mnuViewFilterCommands_Click();
    // With the box shown, each other index moves up by one: the headers are 1 to 3 and the first
    // cell is 4.
    ASSERT_EQ(table->childCount(), 1 + 3 * 5);
    QAccessibleInterface *box = table->child(0);
    EXPECT_EQ(box->object(), w->txtFilter);
    EXPECT_EQ(table->indexOfChild(box), 0);
    // Typed at whatever has the focus, so this also needs the menu entry to have put the focus in
    // the filter's edit field.
    QTest::keyClicks(focused(), "zz"); // shows its clear button
    EXPECT_EQ(unnamed(box), QStringList());
    // Empties the box, which stays shown while it keeps the focus; the rows are back for the index
    // checks below.
    QTest::keyClick(focused(), Qt::Key_Escape);
    bool edit = false;
    // The edit field is looked for by role and name among the box's children, so their order or
    // number doesn't matter.
    for (QAccessibleInterface *c : children(box))
        edit = edit || (c->role() == QAccessible::EditableText && name(c) == "Filter commands");
    EXPECT_TRUE(edit);
    EXPECT_EQ(table->indexOfChild(table->child(1)), 1);
    EXPECT_EQ(name(table->child(1)), "Description");
    EXPECT_EQ(table->indexOfChild(cells->cellAt(0, 0)), 4);
    w->TreeView1->widget()->setFocus(); // an empty box hides as it loses the focus
    EXPECT_EQ(table->childCount(), 3 * 5);

    // Sorting moves the rows and their cells with them.
    w->ListView1_ColumnClick(3);
    // By code the order is 90, 100, 300, 3101, so cm_Beta comes first. Compared as plain text,
    // "90" would come last; this shows that the codes are sorted as numbers.
    EXPECT_EQ(name(cells->cellAt(0, 1)), "cm_Beta");
    EXPECT_EQ(description(table->child(2)), "Sorted ascending");
    // The mark has to leave the old column as well, or two headers would claim the sorting. The
    // box is hidden again, so child 1 is "Command".
    EXPECT_EQ(description(table->child(1)), "");
}

// Checks parent, child and index against each other from the root down, then changes the tree
// while holding on to one item's interface.
TEST_F(Accessibility, TheTreeShowsItsItemsWithoutAHeader)
{
    QAccessibleInterface *menu = tree();
    EXPECT_EQ(menu->role(), QAccessible::Tree);
    ASSERT_EQ(menu->childCount(), 1);
    // Qt's tree view can offer header cells among its children. This tree shows no header, so a
    // screen reader must not meet one.
    for (QAccessibleInterface *c : children(menu))
        EXPECT_NE(c->role(), QAccessible::ColumnHeader);
    QAccessibleInterface *root = menu->child(0);
    EXPECT_EQ(name(root), *w->TreeView1->text(w->RootNode));
    EXPECT_EQ(root->parent(), menu);
    EXPECT_EQ(menu->indexOfChild(root), 0);

    // Each read as a person reads it: no access-key marks, the markers by what they are.
    QStringList top;
    for (QAccessibleInterface *c : children(root)) {
        EXPECT_EQ(c->role(), QAccessible::TreeItem);
        EXPECT_EQ(c->parent(), root);
        top << name(c);
    }
    // The captions have lost their access-key marks, as "&Files" reads "Files", and the two
    // markers read as what they stand for.
    EXPECT_EQ(top,
              QStringList({"Files", "Mark", "Commands", "Net", "Show", "Configuration",
                           "Start menu", "Help break", "Help"}));

    // A menu's items are its children while it is expanded.
    QAccessibleInterface *filesItem = treeItem(menu, "Files");
    ASSERT_NE(filesItem, nullptr);
    // The interface fetched above is used on through collapsing and expanding, so it must read the
    // live item and not a copy of its state.
    w->TreeView1->setExpanded(files, false);
    EXPECT_EQ(filesItem->childCount(), 0);
    EXPECT_TRUE(filesItem->state().collapsed);
    w->TreeView1->setExpanded(files, true);
    EXPECT_TRUE(filesItem->state().expanded);
    // The two children are Alpha and the separator, which is removed below to leave one.
    ASSERT_EQ(filesItem->childCount(), 2);
    EXPECT_EQ(name(filesItem->child(0)), "Alpha");
    EXPECT_EQ(filesItem->indexOfChild(filesItem->child(1)), 1);

    // A removed item is no longer offered.
    w->TreeView1->remove(separator);
    EXPECT_EQ(filesItem->childCount(), 1);
}

TEST_F(Accessibility, TreeItemsReadTheirCaptionsAndSayWhatKindTheyAre)
{
    // The added nodes each bring one reading rule into play: a line kept as read, a shortcut, a
    // doubled ampersand, an ampersand after the tab mark, and a comment.
    const QString kept
        = addNode(files, nodekey::keptLineTag("MENUITEM \"Odd\", cm_Unknown"), "Odd", "unresolved");
    const QString copy = addNode(files, "cm_Beta,90", "&Copy files\\tF5", "command");
    const QString both = addNode(files, "popup", "Save && e&xit", "closedmenu");
    const QString plain = addNode(files, "cm_Gamma,100", "Tabs && \\tCtrl+&T", "command");
    const QString comment = addNode(files, "comment", " Save && &exit", "comment");
    // Needed before the loop, as treeItem() finds just the items the tree offers, and those in a
    // collapsed menu are not among them.
    w->TreeView1->setExpanded(files, true);
    struct Case
    {
        QString key;
        QString name;
        // Comes from the key alone through nodekey::describe(). The description starts with it and
        // adds what the caption tells.
        QString kind; // what the item is
        QString description;
    };
    const QString keptLine
        = "Line kept as read, its command is not in the list: MENUITEM \"Odd\", cm_Unknown";
    // "&Copy files\tF5", with the backslash and t as two characters, gives the name "Copy files",
    // access key C and shortcut F5. In "Tabs && \tCtrl+&T" the doubled ampersand reads as one, and
    // the single one after the tab mark belongs to the shortcut and is no access key. A comment's
    // text is left as it stands.
    const std::vector<Case> cases{
        {w->RootNode, "Total Commander Main Menu", "Main menu", "Main menu"},
        {files, "Files", "Menu", "Menu, access key F"},
        {command, "Alpha", "Command cm_Alpha", "Command cm_Alpha"},
        {copy, "Copy files", "Command cm_Beta", "Command cm_Beta, access key C, shortcut F5"},
        {both, "Save & exit", "Menu", "Menu, access key X"},
        {plain, "Tabs & ", "Command cm_Gamma", "Command cm_Gamma, shortcut Ctrl+&T"},
        {separator, "Separator", "Separator", "Separator"},
        {startMarker, "Start menu", "Start menu marker", "Start menu marker"},
        {helpBreak, "Help break", "Help break marker", "Help break marker"},
        {kept, "Odd", keptLine, keptLine},
        {comment, " Save && &exit", "Comment", "Comment"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(nodekey::describe(c.key), c.kind);
        EXPECT_EQ(w->TreeView1->description(c.key), c.description);
        QAccessibleInterface *item = treeItem(tree(), c.name);
        ASSERT_NE(item, nullptr) << c.name.toStdString();
        EXPECT_EQ(description(item), c.description) << c.name.toStdString();
    }

    // A warned item says what its warning picture and tooltip show.
    ASSERT_TRUE(w->TreeView1->setWarning(command, "First reason\nSecond reason"));
    EXPECT_EQ(description(treeItem(tree(), "Alpha")),
              "Command cm_Alpha. Warning: First reason. Second reason");
}

// The same row is read before its command is added, after it is added and after it is taken out,
// and each cell must follow without the list being filled again by the test.
TEST_F(Accessibility, ListRowsSayWhetherTheirCommandIsInTheMenu)
{
    QAccessibleTableInterface *cells = list()->tableInterface();
    const auto gamma = rowOf("cm_Gamma");
    ASSERT_TRUE(gamma);
    // The list numbers its rows from 1 and the table interface from 0.
    const int row = *w->ListView1->number(*gamma) - 1;
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(description(cells->cellAt(row, c)), "Not in the menu");

    // Sets the row as selected and then reports the click, so the handlers find the state a real
    // double-click would leave.
    w->ListView1->select(*gamma);
    w->ListView1_ItemClick(*gamma);
    w->ListView1_DblClick();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(description(cells->cellAt(row, c)), "In the menu");
    EXPECT_TRUE(cells->isRowSelected(row));

    // A second double-click on a command already in the menu takes it out again.
    w->ListView1_DblClick();
    EXPECT_EQ(description(cells->cellAt(row, 0)), "Not in the menu");
}

TEST_F(Accessibility, TabGoesFromPaneToBarToPane)
{
    for (const Arrangement &c : arrangements()) {
        c.arrange(*w);
        QWidget *tree = w->TreeView1->widget();
        QWidget *list = w->ListView1->widget();
        QWidget *first = c.treeFirst ? tree : list;
        QWidget *second = c.treeFirst ? list : tree;
        first->setFocus();
        // Three stops make a ring. From the first pane, Tab goes to the bar, the second pane and
        // round to the first; Shift+Tab then goes the other way through the same stops.
        const std::vector<std::pair<Qt::KeyboardModifiers, QWidget *>> steps{
            {Qt::NoModifier, w->Frame1}, {Qt::NoModifier, second},       {Qt::NoModifier, first},
            {Qt::ShiftModifier, second}, {Qt::ShiftModifier, w->Frame1}, {Qt::ShiftModifier, first},
        };
        for (const auto &[modifiers, expected] : steps) {
            // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            press(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            EXPECT_EQ(focused(), expected) << c.arrangement;
        }
    }
}

TEST_F(Accessibility, WithTheFilterShownTabAndShiftTabGoRoundTheControlsAsLaidOut)
{
    for (const Arrangement &c : arrangements()) {
        SCOPED_TRACE(c.arrangement);
        c.arrange(*w);
        w->mnuViewFilterCommands_Click();
        // The text keeps the box in the ring: an empty box hides as it loses the focus, and the
        // order would then have three stops and not four.
        QTest::keyClicks(focused(), "a");
        QWidget *tree = w->TreeView1->widget();
        QWidget *list = w->ListView1->widget();
        // The focus sits in the edit field inside the filter box, so that is the widget to compare
        // with, not the box around it.
        QWidget *box = w->txtFilter->lineEdit();
        // The box stands above the list, so it comes just before it, whichever pane is first.
        const std::vector<QWidget *> order = c.treeFirst
            ? std::vector<QWidget *>{tree, w->Frame1, box, list}
            : std::vector<QWidget *>{box, list, w->Frame1, tree};
        // Starts from each stop in both directions, so a wrong link shows up wherever it lies and
        // not just on the way from the first pane.
        for (const bool back : {false, true}) {
            for (size_t start = 0; start < order.size(); ++start) {
                order[start]->setFocus();
                ASSERT_EQ(focused(), order[start]);
                // Takes as many steps as there are stops, so the last one must land back on the
                // start.
                for (size_t step = 1; step <= order.size(); ++step) {
                    press(back ? Qt::Key_Backtab : Qt::Key_Tab,
                          back ? Qt::ShiftModifier : Qt::NoModifier);
                    // Two whole rounds are added before subtracting, to keep the unsigned sum from
                    // going below zero. With 4 stops, start 1 and step 3 backwards: (1 + 8 - 3) %
                    // 4 = 2, which is right after 0 and 3.
                    const size_t next = back ? (start + order.size() * 2 - step) % order.size()
                                             : (start + step) % order.size();
                    EXPECT_EQ(focused(), order[next])
                        << (back ? "Shift+Tab" : "Tab") << " step " << step << " from " << start;
                }
            }
        }
        // Takes out the typed letter, so the next arrangement doesn't begin with it in the box.
        w->txtFilter->clear();
    }
}

TEST_F(Accessibility, TheTreeKeepsTheFocusThroughItsBulkChanges)
{
    // The tree hides itself while it changes many items; the focus must not go on to the bar.
    const std::vector<std::pair<const char *, std::function<void(frmMain &)>>> cases{
        {"Expand All Menus", [](frmMain &m) { m.mnuViewExpandAll_Click(); }},
        {"Move Down of a menu with items",
         [this](frmMain &m) {
             // The move acts on the selected node, so Files is selected first. It has items of its
             // own, which have to move along with it.
             m.TreeView1_NodeClick(files);
             m.mnuEditMoveDown_Click();
         }},
    };
    for (const auto &[command, run] : cases) {
        // Set again for each case, so that a focus lost by one command doesn't make the next one
        // fail as well.
        w->TreeView1->widget()->setFocus();
        ASSERT_EQ(focused(), w->TreeView1->widget());
        run(*w);
        EXPECT_EQ(focused(), w->TreeView1->widget()) << command;
    }
}

// Checks single steps first, then both ends of the way, then the stacked panes. The starting edge
// is kept, to see that the steps add up.
TEST_F(Accessibility, TheFocusedBarMovesWithTheArrowKeysWithinTheDragLimits)
{
    QWidget *tree = w->TreeView1->widget();
    w->Frame1->setFocus();
    ASSERT_EQ(focused(), w->Frame1);
    const int start = w->Frame1->x();

    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int moved; // pixels
    };
    // The moves are +1, -1, +10, -10, 0 and 0, so the bar must end where it began. Up and Down do
    // nothing while the panes stand side by side.
    const std::vector<Case> sideBySide{
        {Qt::Key_Right, Qt::NoModifier, 1},       {Qt::Key_Left, Qt::NoModifier, -1},
        {Qt::Key_Right, Qt::ControlModifier, 10}, {Qt::Key_Left, Qt::ControlModifier, -10},
        {Qt::Key_Up, Qt::NoModifier, 0},          {Qt::Key_Down, Qt::NoModifier, 0},
    };
    for (const Case &c : sideBySide) {
        const int before = w->Frame1->x();
        press(c.key, c.modifiers);
        EXPECT_EQ(w->Frame1->x() - before, c.moved) << c.key;
        // The panes follow the bar as they do a drag.
        EXPECT_EQ(tree->width(), w->Frame1->x());
        EXPECT_EQ(w->ListView1->widget()->x(), w->Frame1->x() + w->Frame1->width());
    }
    EXPECT_EQ(w->Frame1->x(), start);
    EXPECT_EQ(focused(), w->Frame1);

    // Held down, the key stops where a drag stops: the last edge more than 800 twips in.
    for (int i = 0; i < 400; ++i)
        press(Qt::Key_Left);
    EXPECT_GT(twips::fromPixels(w->Frame1->x()), 800);
    // Together with the line above this pins the exact stop: the edge lies inside the limit, and
    // one pixel further would not.
    EXPECT_LE(twips::fromPixels(w->Frame1->x() - 1), 800);
    for (int i = 0; i < 1000; ++i)
        press(Qt::Key_Right);
    // At the right the limit is the container's width less 800 twips. It is measured from the
    // bar's left edge, as on the other side.
    EXPECT_LT(twips::fromPixels(w->Frame1->x()), twips::fromPixels(w->Picture1->width()) - 800);
    EXPECT_GE(twips::fromPixels(w->Frame1->x() + 1), twips::fromPixels(w->Picture1->width()) - 800);

    // Stacked, the bar moves up and down only.
    w->mnuViewVerticalPanels_Click();
    w->Frame1->setFocus();
    const int top = w->Frame1->y();
    press(Qt::Key_Down);
    EXPECT_EQ(w->Frame1->y(), top + 1);
    EXPECT_EQ(tree->height(), w->Frame1->y());
    press(Qt::Key_Right);
    press(Qt::Key_Up, Qt::ControlModifier);
    // Down gave top + 1, Right changed nothing, and Ctrl+Up takes off 10: 1 - 10 = -9.
    EXPECT_EQ(w->Frame1->y(), top - 9);
}

// Calls the splitter arithmetic without a window, so that the edges can be set exactly, and
// compares the step by a key with a drag by the same distance.
TEST_F(Accessibility, TheStepRuleIsTheDragRule)
{
    // Container 10000 twips wide (6000 high), bar 60 thick; candidates exactly at a limit are refused.
    splitter::Rects rects;
    rects.container = {0, 0, 10000, 6000};
    struct Case
    {
        qint32 direction;
        double barEdge;
        double distance;
        std::optional<double> expected;
    };
    // Side by side the edge must stay between 800 and 10000 - 800 = 9200, both excluded: 815 - 15
    // = 800 and 9185 + 15 = 9200 are refused, while 830 - 15 = 815 and 9170 + 15 = 9185 pass.
    // Stacked, the upper limit is 6000 - 800 = 5200, so 5185 + 15 is refused.
    const std::vector<Case> cases{
        {1, 4600, 15, 4615},  {1, 4600, -150, 4450},       {1, 815, -15, std::nullopt},
        {1, 830, -15, 815},   {1, 9185, 15, std::nullopt}, {1, 9170, 15, 9185},
        {2, 3000, -15, 2985}, {2, 5185, 15, std::nullopt}, {2, 815, -15, std::nullopt},
    };
    for (const Case &c : cases) {
        splitter::Settings settings;
        settings.direction = c.direction;
        settings.barSize = 60;
        // Direction 1 has an upright bar over the full height that moves by its left edge;
        // direction 2 has a flat one over the full width that moves by its top.
        rects.bar = c.direction == 1 ? splitter::Rect{c.barEdge, 0, 60, 6000}
                                     : splitter::Rect{0, c.barEdge, 10000, 60};
        const auto step = splitter::stepBar(settings, rects, c.distance);
        // Has to stop the test on a mismatch, as the lines below read both values.
        ASSERT_EQ(step.has_value(), c.expected.has_value()) << c.barEdge << " " << c.distance;
        if (!step)
            continue;
        EXPECT_EQ(step->value, *c.expected);
        EXPECT_EQ(step->property,
                  c.direction == 1 ? splitter::Property::Left : splitter::Property::Top);
        // A drag by the same distance lands on the same edge.
        const splitter::BarMove drag{true,
                                     Qt::LeftButton,
                                     c.direction == 1 ? c.distance : 0,
                                     c.direction == 1 ? 0 : c.distance,
                                     0,
                                     0};
        // Compares the whole result, property and value together, and not just the number. The
        // drag has its distance on the axis of the direction and 0 on the other.
        EXPECT_EQ(splitter::dragBar(settings, rects, drag), step);
    }
}

TEST_F(Accessibility, TheSortColumnIsChosenFromTheViewMenu)
{
    ASSERT_NE(w->mnuViewSortBy, nullptr);
    const QList<QAction *> entries = w->mnuViewSortBy->actions();
    ASSERT_EQ(entries.size(), 3);
    struct Case
    {
        int entry;
        // Counted from 0, while the columns with the arrow are counted from 1. The code entry
        // sorts by key 3, which is past the shown columns 0 to 2.
        int sortKey;
        int sortOrder;
        int arrowColumn;
        int arrow;
    };
    // As header clicks: a new column keeps the direction, the same one turns it round.
    const std::vector<Case> cases{
        {0, 0, 0, 1, 3}, {0, 0, 1, 1, 4}, {2, 3, 1, 3, 4}, {1, 1, 1, 2, 4}, {1, 1, 0, 2, 3},
    };
    for (const Case &c : cases) {
        entries[c.entry]->trigger();
        EXPECT_EQ(w->ListView1->sortKey(), c.sortKey) << c.entry;
        EXPECT_EQ(w->ListView1->sortOrder(), c.sortOrder) << c.entry;
        // Looks at the other columns too, which must show no arrow, so that an old arrow left
        // standing is noticed.
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(w->ListView1->columnIcon(column), column == c.arrowColumn ? c.arrow : 0);
    }
}

TEST_F(Accessibility, NoTwoEntriesOfAMenuShareAnAccessKey)
{
    std::vector<QMenu *> menus{w->mnuFile, w->mnuedit, w->mnuView, w->mnuHelp};
    // Counts by index because submenus are added to the vector inside the loop, which would make
    // iterators invalid. The submenus are thus checked in their turn, after the menus already
    // waiting.
    for (size_t m = 0; m < menus.size(); ++m) {
        QMenu *menu = menus[m];
        // Begins empty for each menu: the same letter may be used in two different menus, but not
        // twice in one.
        QHash<QString, QString> taken;
        for (QAction *a : menu->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            // Gives an empty sequence for a text without an access key, such as a separator's, and
            // those are skipped so they can't clash with each other.
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty())
                continue;
            const QString letter = key.toString().toLower();
            EXPECT_FALSE(taken.contains(letter))
                << menu->title().toStdString() << ": " << a->text().toStdString() << " and "
                << taken.value(letter).toStdString();
            taken.insert(letter, a->text());
        }
    }
    // Makes sure the walk got down to these two submenus; if they weren't attached to a menu,
    // their entries would go unchecked without notice.
    for (QMenu *added : {w->mnuFileSaveFormat, w->mnuViewSortBy})
        EXPECT_NE(std::find(menus.begin(), menus.end(), added), menus.end());
}

TEST_F(Accessibility, TheMoveToDialogIsWorkedWithKeys)
{
    // Selects the item to be moved; the dialog then asks only for its destination.
    w->TreeView1_NodeClick(command);
    w->TreeView1->setFocus();
    const QString expected = mark;
    // Queued before the key that opens the dialog, because that key press doesn't return until the
    // dialog is closed. The script runs while it is open, and its result is handed back.
    prompts->modalScripts.push_back([this, expected](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        dialog.activateWindow();
        // The focus widget belongs to the active window, so the focus checks and key presses have
        // to wait until the dialog is active.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        EXPECT_EQ(focused(), static_cast<QWidget *>(d.Command2));
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), d.TreeView1->widget());
        // Its menus read as the main tree's do, without the access key's mark.
        QAccessibleInterface *dialogTree = iface(d.TreeView1->widget());
        EXPECT_NE(treeItem(dialogTree, "Files"), nullptr);
        EXPECT_EQ(treeItem(dialogTree, "&Files"), nullptr);
        // The tree stands on its first node as it takes the focus; Space clicks it.
        EXPECT_FALSE(d.Command1->isEnabled());
        press(Qt::Key_Space);
        EXPECT_EQ(d.DestinationNode, w->RootNode);
        EXPECT_TRUE(d.Command1->isEnabled());
        // Each key move is a node click.
        press(Qt::Key_Down);
        EXPECT_EQ(d.DestinationNode, files);
        // One more Down goes from Files straight to the next menu, so the items inside Files are
        // not stops on the way here.
        press(Qt::Key_Down);
        EXPECT_EQ(d.DestinationNode, expected);
        press(Qt::Key_Return);
        return d.result();
    });
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w->TreeView1->parent(command), mark);
}

// Opens a file, adds, renames and moves an item, and saves, with each step starting from the focus
// and selection the one before left. An assertion therefore stops the test where later keys would
// go to the wrong place.
TEST_F(Accessibility, AWholeEditWithKeysOnly)
{
    writeFile("edit.mnu",
              "POPUP \"&Files\"\r\n"
              "  MENUITEM \"Alpha\", cm_Alpha\r\n"
              "END_POPUP\r\n"
              "POPUP \"&Tools\"\r\n"
              "END_POPUP\r\n");
    const QString path = dir.filePath("edit.mnu");
    // Answers the file dialog that Ctrl+O brings up below, so it has to be queued first.
    prompts->fileAnswers.push_back(QDir::toNativeSeparators(path));
    w->TreeView1->setFocus();

    // Open.
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(childTexts(w->RootNode), QStringList({"&Files", "&Tools"}));
    const QString filesMenu = nodeByText("&Files");
    const QString tools = nodeByText("&Tools");

    // Choose Files as the place for the new item: the root is selected, Down reaches Files.
    w->TreeView1->setFocus();
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    ASSERT_EQ(w->SelectedNode, filesMenu);

    // Add a command from the list: Tab across the bar, type its first letters, Space.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), w->ListView1->widget());
    // The list's type-ahead search goes to the row beginning with "Ga", and Space then adds its
    // command to the menu selected in the tree.
    QTest::keyClicks(focused(), "Ga");
    press(Qt::Key_Space);
    const QStringList inFiles = childTexts(filesMenu);
    ASSERT_EQ(inFiles, QStringList({"Alpha", "Gamma command"}));
    // The added item becomes the selected node, so its key can be taken from there for the rename
    // and the move.
    const QString gamma = w->SelectedNode;

    // Rename it in the tree.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), w->TreeView1->widget());
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(w->TreeView1->isEditing());
    // Marks the old caption in the edit field, so that the typed text replaces it and isn't added
    // to it.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "&Gamma");
    press(Qt::Key_Return);

    EXPECT_EQ(w->TreeView1->text(gamma), "&Gamma");

    // Move it into Tools with the Move-to dialog.
    prompts->modalScripts.push_back([this](QDialog &dialog) {
        auto &d = static_cast<frmMoveTo &>(dialog);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        press(Qt::Key_Tab);
        // Tools is the last node in the dialog's tree, so End chooses it as the destination
        // without counting steps.
        press(Qt::Key_End);
        press(Qt::Key_Return);
        return d.result();
    });
    w->activateWindow();
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w->TreeView1->parent(gamma), tools);
    // Asks the window for its own focus widget, since QApplication's is null until the window is
    // active again.
    EXPECT_EQ(w->TreeView1->widget()->window()->focusWidget(), w->TreeView1->widget());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));

    // Save in the hexadecimal form: File, Save Format, the third entry.
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), w->mnuFile);
    press(Qt::Key_F);
    ASSERT_EQ(QApplication::activePopupWidget(), w->mnuFileSaveFormat);
    // The submenu opens with its first entry current, so two steps down reach the third.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(w->SaveFormat, 3);
    // Choosing the format writes the file at once, with no separate save. The codes stand in
    // hexadecimal: 300 is $12C and 100 is $64.
    EXPECT_EQ(QString::fromLatin1(readFile("edit.mnu")),
              QString::fromLatin1("POPUP \"&Files\"\r\n"
                                  "    MENUITEM \"Alpha\",$12C\r\n"
                                  "END_POPUP\r\n"
                                  "POPUP \"&Tools\"\r\n"
                                  "    MENUITEM \"&Gamma\",$64\r\n"
                                  "END_POPUP\r\n"));
    EXPECT_FALSE(w->Modified);
}

TEST_F(Accessibility, TheMenuKeyAndShiftF10OpenTheContextMenuAtTheCurrentItem)
{
    // The item has to be visible, as its rectangle is used below to judge where the menu opens.
    w->TreeView1->setExpanded(files, true);
    w->TreeView1_NodeClick(command);
    const auto gamma = rowOf("cm_Gamma");
    ASSERT_TRUE(gamma);
    w->ListView1->select(*gamma);
    struct Case
    {
        QAbstractItemView *view;
        QMenu *menu;
    };
    const std::vector<Case> cases{{w->TreeView1->widget(), w->mnuedit},
                                  {w->ListView1->widget(), w->mnulvcontext}};
    for (const Case &c : cases)
        for (const auto &[key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
              std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            c.view->setFocus();
            press(key, modifiers);
            ASSERT_EQ(QApplication::activePopupWidget(), c.menu) << key;
            // It opens by the current item, as a click on it would.
            const QRect item = c.view->visualRect(c.view->currentIndex());
            // visualRect() is in the viewport's coordinates, so it is mapped through the viewport
            // and not the view, whose frame would shift it.
            const QPoint corner = c.view->viewport()->mapToGlobal(item.bottomLeft());
            // The distance is the sum of the horizontal and vertical gaps. One row's height and 4
            // pixels are allowed, which leaves room for small differences in placing but not for a
            // menu opened elsewhere.
            EXPECT_LE((c.menu->pos() - corner).manhattanLength(), item.height() + 4) << key;
            // The menu has to be closed before the next round, or the next key would go to it and
            // not to the view.
            press(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
}

TEST_F(Accessibility, HelpAndPreviewAreWindowsThatTakeAndGiveBackTheKeys)
{
    QWidget *treeView = w->TreeView1->widget();
    // Looks the window up each time, as F1 gives no pointer to it. Hidden windows are also among
    // the top-level ones, hence the visibility check.
    const auto helpWindow = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *help = qobject_cast<frmHelp *>(top); help && help->isVisible())
                return help;
        return static_cast<frmHelp *>(nullptr);
    };
    // F1 opens Help with the focus in its text; Escape or Ctrl+W closes it.
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        treeView->setFocus();
        press(Qt::Key_F1);
        frmHelp *help = helpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
        EXPECT_EQ(focused(), static_cast<QWidget *>(help->Text1));
        EXPECT_EQ(iface(help)->role(), QAccessible::Window);
        EXPECT_EQ(name(iface(help)), "Help");
        press(key, modifiers);
        // Lets the closing finish before the search. The window deletes itself, so `help` must not
        // be used from here on.
        QCoreApplication::processEvents();
        EXPECT_EQ(helpWindow(), nullptr) << key;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // F9 opens the preview and gives it the keys; Escape there gives them back to the tree.
    treeView->setFocus();
    press(Qt::Key_F9);
    QWidget *preview = QApplication::activeWindow();
    // The window may become active some time after the key press, so the pointer is read again on
    // each try until it is a window other than the main one.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        preview = QApplication::activeWindow();
        return preview && preview != w.get();
    }));
    EXPECT_EQ(preview->windowTitle(), "Preview Menu");
    EXPECT_EQ(iface(preview)->role(), QAccessible::Window);
    QTest::keyClick(preview, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    EXPECT_EQ(focused(), treeView);
    // Escape gives back the keys but leaves the preview open, unlike in Help, where it closes the
    // window.
    EXPECT_TRUE(preview->isVisible());
}

TEST_F(Accessibility, TheSaveButtonSavesByItsDefaultActionAndTheEditorsAreNamed)
{
    QToolButton *save = w->Toolbar1->buttonWidget(*w->Toolbar1->buttonByKey("Save"));
    QAccessibleActionInterface *actions = iface(save)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The order counts: the default action comes first and is the one run below, so pressing must
    // stand before showing the menu.
    EXPECT_EQ(actions->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::showMenuAction()}));
    // A document never saved asks where to; then it is written.
    prompts->fileAnswers.push_back(QDir::toNativeSeparators(dir.filePath("saved.mnu")));
    w->Modified = true;
    actions->doAction(actions->actionNames().first());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("saved.mnu")));
    EXPECT_FALSE(w->Modified);

    // Each box that edits a label says what it renames.
    w->TreeView1_NodeClick(command);
    w->TreeView1->widget()->setFocus();
    w->mnuEditRename_Click();
    ASSERT_TRUE(w->TreeView1->isEditing());
    EXPECT_EQ(name(iface(focused())), "Rename menu item");
    press(Qt::Key_Escape);
    const auto gamma = rowOf("cm_Gamma");
    w->ListView1->select(*gamma);
    w->ListView1_ItemClick(*gamma);
    w->mnuEditRename_Click();
    // Shows that an edit field has opened and taken the focus; without it the next line would read
    // the list's own name.
    ASSERT_NE(focused(), w->ListView1->widget());
    EXPECT_EQ(name(iface(focused())), "Rename command");
    press(Qt::Key_Escape);
}

TEST_F(Accessibility, MenuEntriesShowingCaptionsReadThemAsAPersonDoes)
{
    // Finds the entry by the action behind it and not by its text, because the text shown and the
    // name read are what the test compares.
    const auto entry = [](QWidget *menu, QAction *action) -> QAccessibleInterface * {
        QAccessibleInterface *holder = iface(menu);
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->child(i)->object() == action)
                return holder->child(i);
        return nullptr;
    };
    bool cancel = false;
    // Two renames in a row give two undo steps. Each entry names the caption from before its
    // rename: "&Copy files\tF5" for the second, and "Alpha" for the first once the second is
    // undone.
    w->TreeView1_AfterLabelEdit(cancel, command, "&Copy files\\tF5");
    w->TreeView1_AfterLabelEdit(cancel, command, "Other");
    // The entry shows the caption as written; it reads as a person reads it.
    EXPECT_EQ(w->mnuEditUndo->text(), "Undo Rename \"&&Copy files\\tF5\"");
    EXPECT_EQ(name(entry(w->mnuedit, w->mnuEditUndo)), "Undo Rename \"Copy files\"");
    w->mnuEditUndo_Click();
    EXPECT_EQ(name(entry(w->mnuedit, w->mnuEditRedo)), "Redo Rename \"Copy files\"");
    EXPECT_EQ(name(entry(w->mnuedit, w->mnuEditUndo)), "Undo Rename \"Alpha\"");

    // The preview's gap before the help menus reads as what it stands for.
    w->mnuViewPreview_Click();
    QMenuBar *bar = nullptr;
    // The preview is found by its title among the top-level windows, and its menu bar from there;
    // the assertion below covers both searches.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowTitle() == "Preview Menu")
            bar = top->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    QStringList read;
    for (QAction *a : bar->actions()) {
        read << name(entry(bar, a));
        // A grey placeholder is no place for the keys, as the bar's other grey items are not.
        if (name(entry(bar, a)) == "Help break") {
            EXPECT_FALSE(entry(bar, a)->state().focusable);
        }
    }
    // Needed beside the loop, whose check on the gap would simply not run if no entry were read as
    // "Help break".
    EXPECT_TRUE(read.contains("Help break")) << read.join(", ").toStdString();
    w->mnuViewPreview_Click();
}
