/*
 * Puts a listener in the place of a screen reader and checks what it is told while the menu window
 * is worked by keys, clicks and direct calls. The listener copies events into one list shared by
 * the whole process, so the fixture empties it around each test and the tests clear it before the
 * action they study. After an action the event queue is processed, and only then are the heard
 * events and the accessible interfaces of TreeView1 and ListView1 compared with the window's own
 * state, such as SelectedNode and CurrentItem. Where MENUVELL_ATSPI_GAPS is defined, one more test
 * uses a listener of its own and examines the D-Bus messages made from the events.
 */
#include "ShownMenuFixture.h"
#include "controls/AtspiGaps.h"
#include "controls/FilterBox.h"
#include "controls/ViewAccessibility.h"
#include "editing/frmMoveTo.h"

#include <QAccessible>
#ifdef MENUVELL_ATSPI_GAPS
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

// What a screen reader hears and reads: the one item it is told has the focus
// and the selection is the one the next command acts on, and each change it
// must know of reaches it as an event.
namespace {

// A copy of what an event said at the moment it came. The texts are held by value because the item
// may be deleted before the test looks at the list, and an interface pointer would then be of no
// use.
struct Heard
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QAccessible::State changed; // for a change of state
    QString parent; // the name of its parent
};

// The list lives in a function because record is a plain function and can't reach members of the
// fixture. It outlives each test, so whatever is not cleared is seen by the next one.
std::vector<Heard> &heard()
{
    static std::vector<Heard> events;
    return events;
}

void record(QAccessibleEvent *event)
{
    // The interface may be null. Such an event is still recorded, with NoRole and an empty name,
    // so that the list keeps the order of all events.
    QAccessibleInterface *at = event->accessibleInterface();
    Heard h{event->type(),
            at ? at->role() : QAccessible::NoRole,
            at ? at->text(QAccessible::Name) : QString(),
            {},
            {}};
    if (at && at->parent())
        h.parent = at->parent()->text(QAccessible::Name);
    // Only an event of this type is a QAccessibleStateChangeEvent, so the cast must stay behind
    // the check. The flags say which states changed and not what they changed to.
    if (event->type() == QAccessible::StateChanged)
        h.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    heard().push_back(h);
}

class AccessibleEvents : public ShownMenuTest
{
protected:
    void SetUp() override
    {
        // The base goes first, so that the listener is set on a window that is ready. Events still
        // queued from the start are then delivered and thrown away, and a test begins with an
        // empty list.
        ShownMenuTest::SetUp();
        // A listening tool, as a screen reader is.
        accessibility::setListener(record);
        QCoreApplication::processEvents();
        heard().clear();
    }
    void TearDown() override
    {
        // The listener goes before the base tears down, so that events sent during the teardown
        // are not recorded.
        accessibility::setListener({});
        heard().clear();
        ShownMenuTest::TearDown();
    }

    QAccessibleInterface *tree()
    {
        return QAccessible::queryAccessibleInterface(w->TreeView1->widget());
    }
    QAccessibleInterface *list()
    {
        return QAccessible::queryAccessibleInterface(w->ListView1->widget());
    }

    // The names of the tree items shown in the selected state, and of the focused one.
    QStringList selectedItems()
    {
        QStringList out;
        // Goes down the tree depth first and adds names in the order of the children. It is a
        // std::function because a lambda can't call itself by name. All selected items are
        // gathered, so that a second one left selected by mistake makes the comparison fail.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *at) {
            for (int i = 0; i < at->childCount(); ++i) {
                QAccessibleInterface *c = at->child(i);
                if (c->state().selected)
                    out << c->text(QAccessible::Name);
                walk(c);
            }
        };
        walk(tree());
        return out;
    }
    // The last tree item the tool heard of with this event.
    QString last(QAccessible::Event type, QAccessible::Role role = QAccessible::TreeItem)
    {
        // Searches from the newest event back, since one action may announce several items on its
        // way and only the final one counts. The role keeps tree items and table cells apart.
        for (auto it = heard().rbegin(); it != heard().rend(); ++it)
            if (it->type == type && it->role == role)
                return it->name;
        return QStringLiteral("<none>");
    }
    // An empty parent matches every event, so the parent is compared only where a case names one.
    // The name is always compared, even when it is empty.
    bool heardAny(QAccessible::Event type, const QString &name, const QString &parent = {})
    {
        return std::any_of(heard().begin(), heard().end(), [&](const Heard &h) {
            return h.type == type && h.name == name && (parent.isEmpty() || h.parent == parent);
        });
    }
};

} // namespace

TEST_F(AccessibleEvents, TheAnnouncedItemIsTheOneTheNextCommandActsOn)
{
    // "&Files" is the first menu and "&More" the last, which gives Move Down and Move Up room to
    // work. "&More" is empty, while the other two hold items, so deleting those needs an answer to
    // a question.
    writeFile("open.mnu",
              "POPUP \"&Files\"\r\n"
              "  MENUITEM \"Alpha\", cm_Alpha\r\n"
              "  MENUITEM \"Beta\", cm_Beta\r\n"
              "END_POPUP\r\n"
              "POPUP \"&Tools\"\r\n"
              "  MENUITEM \"Gamma\", cm_Gamma\r\n"
              "END_POPUP\r\n"
              "POPUP \"&More\"\r\n"
              "END_POPUP\r\n");
    // One command and where it leaves the focus. With treeFocused false the checks of the tree's
    // focus are skipped, as the user is then still working in the list.
    struct Case
    {
        const char *command;
        std::function<void()> run;
        bool treeFocused;
    };
    // Sets the focus and calls the click handler directly, without a mouse event. The focus must
    // be there for the keys pressed next.
    const auto inTree = [this](const QString &caption) {
        w->TreeView1->widget()->setFocus();
        w->TreeView1_NodeClick(nodeByText(caption));
    };
    // Rows count from 1, and column 1 holds the command's name. A name that is not in the list
    // selects nothing.
    const auto inList = [this](const QString &name) {
        w->ListView1->widget()->setFocus();
        for (int n = 1; n <= w->ListView1->count(); ++n)
            if (const auto r = w->ListView1->row(n); w->ListView1->cellText(*r, 1) == name) {
                w->ListView1->select(*r);
                w->ListView1_ItemClick(*r);
            }
    };
    // Move To with the destination clicked in its dialog and OK pressed.
    const auto moveTo = [this](const QString &destination) {
        // The script is queued before the key is pressed, because the dialog is modal and the
        // press doesn't return until it has closed.
        prompts->modalScripts.push_back([destination](QDialog &dialog) {
            auto &d = static_cast<frmMoveTo &>(dialog);
            clickNode(d.TreeView1, destination);
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            return d.result();
        });
        press(Qt::Key_T, Qt::ControlModifier);
        // As a window manager does once the dialog closes.
        w->activateWindow();
        QCoreApplication::processEvents();
    };
    const QString path = dir.filePath("open.mnu");
    // Reads the same file again, since every round of the loop ends with a delete. Without this a
    // case would start from the tree its predecessor left behind.
    const auto reopen = [&](const QString &caption) {
        w->strMenuFile = path;
        w->ReadMenuFile();
        inTree(caption);
    };
    const std::vector<Case> cases{
        {"Open",
         [&] {
             prompts->fileAnswers.push_back(QDir::toNativeSeparators(path));
             w->TreeView1->widget()->setFocus();
             press(Qt::Key_O, Qt::ControlModifier);
         },
         true},
        {"Delete",
         [&] {
             // The menu must be expanded, or Down would go to "&Tools" and not to "Alpha".
             reopen("&Files");
             w->TreeView1->setExpanded(nodeByText("&Files"), true);
             press(Qt::Key_Down);
             // A failed ASSERT in a lambda leaves only the lambda. The checks in the loop still
             // run after it.
             ASSERT_EQ(w->SelectedNode, nodeByText("Alpha"));
             press(Qt::Key_Delete);
         },
         true},
        {"Move Down",
         [&] {
             reopen("&Files");
             press(Qt::Key_Y, Qt::ControlModifier);
         },
         true},
        {"Move Up",
         [&] {
             reopen("&More");
             press(Qt::Key_U, Qt::ControlModifier);
         },
         true},
        {"Move To",
         [&] {
             reopen("Gamma");
             moveTo(nodeByText("&Files"));
         },
         true},
        {"a refused Move To: into the moved menu itself",
         [&] {
             reopen("&Files");
             moveTo(nodeByText("&Files"));
             // The menu can't become its own child, so it must still be at the top level and still
             // be the item that is announced.
             ASSERT_EQ(w->TreeView1->parent(nodeByText("&Files")), w->RootNode);
         },
         true},
        {"Undo",
         [&] {
             reopen("&Tools");
             // "&Tools" holds "Gamma", so the delete asks first. The answer has to wait in the
             // queue before the key is pressed.
             prompts->messageAnswers.push_back(Prompts::Yes);
             press(Qt::Key_Delete);
             press(Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"Redo",
         [&] {
             reopen("&Files");
             // Ctrl+Y is Move Down here and not Redo. The move is made, taken back with Ctrl+Z and
             // made again with Ctrl+Shift+Z.
             press(Qt::Key_Y, Qt::ControlModifier);
             press(Qt::Key_Z, Qt::ControlModifier);
             press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         true},
        {"a double-click in the list",
         [&] {
             reopen("&Files");
             // cm_Delta is not in the file, so the item this puts into the menu is a new one and
             // the selection has to move to it.
             inList("cm_Delta");
             w->ListView1_DblClick();
         },
         false},
        {"Space in the list",
         [&] {
             reopen("&Tools");
             inList("cm_Delta");
             press(Qt::Key_Space);
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        // Cleared before the case runs, so an announcement from the round before can't satisfy the
        // checks below.
        heard().clear();
        c.run();
        QCoreApplication::processEvents();
        const QString acting = w->SelectedNode;
        // The name a tool reads differs from the caption: "&Files" is read as "Files". The control
        // is asked for it, so both sides of the comparisons have the same form.
        const QString shown = w->TreeView1->accessibleName(acting);
        ASSERT_TRUE(w->TreeView1->exists(acting));
        EXPECT_EQ(w->TreeView1->selectedKey(), acting);
        // Comparing whole lists demands exactly one selected item, and not merely that the right
        // one is among them.
        EXPECT_EQ(selectedItems(), QStringList{shown});
        EXPECT_EQ(last(QAccessible::SelectionAdd), shown);
        if (c.treeFocused) {
            ASSERT_EQ(QApplication::focusWidget(), w->TreeView1->widget());
            // The focus is checked both ways: the tree must name the item when asked, and must
            // also have sent a Focus event for it.
            ASSERT_NE(tree()->focusChild(), nullptr);
            EXPECT_EQ(tree()->focusChild()->text(QAccessible::Name), shown);
            EXPECT_EQ(last(QAccessible::Focus), shown);
        }
        // Delete again: the item announced is the one that goes.
        if (w->TreeView1->children(acting).value_or(0) > 0)
            prompts->messageAnswers.push_back(Prompts::Yes);
        // Yes is queued only for an item with children, because an answer nobody asks for would be
        // left to the next case. In the two list cases the focus is not checked, and the key must
        // still delete the tree's item.
        press(Qt::Key_Delete);
        EXPECT_FALSE(w->TreeView1->exists(acting)) << shown.toStdString();
    }
}

TEST_F(AccessibleEvents, TheListsHighlightedRowIsTheRowItsCommandsActOn)
{
    QWidget *view = w->ListView1->widget();
    view->setFocus();
    QCoreApplication::processEvents();
    // Start-up chose the first row, and shows it chosen; taking the focus, the
    // list tells the tool of that row.
    ASSERT_TRUE(w->CurrentItem);
    EXPECT_EQ(w->ListView1->selectedRow(), w->CurrentItem);
    ASSERT_NE(list()->focusChild(), nullptr);
    EXPECT_EQ(last(QAccessible::Focus, QAccessible::Cell),
              list()->focusChild()->text(QAccessible::Name));
    // End goes to the last row, so that Up has a row to go to after it.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up}) {
        press(key);
        EXPECT_EQ(w->ListView1->selectedRow(), w->CurrentItem) << key;
        QAccessibleInterface *focus = list()->focusChild();
        ASSERT_NE(focus, nullptr);
        // CurrentItem identifies a row, while rowIndex counts places among the rows shown.
        // shownPlace turns the one into the other.
        EXPECT_EQ(focus->tableCellInterface()->rowIndex(),
                  w->ListView1->shownPlace(*w->CurrentItem))
            << key;
        EXPECT_EQ(last(QAccessible::Focus, QAccessible::Cell), focus->text(QAccessible::Name))
            << key;
    }
}

TEST_F(AccessibleEvents, ChangesReachTheToolAsTheEventsItListensFor)
{
    w->TreeView1_NodeClick(files);
    // Expanded beforehand so that the collapse case has a state to change. The events this causes
    // are processed before the first case clears the list.
    w->TreeView1->setExpanded(files, true);
    QCoreApplication::processEvents();
    struct Case
    {
        const char *change;
        std::function<void()> make;
        QAccessible::Event type;
        QString name; // of the item the event is about
        QString parent = {};
    };
    // Gives an empty RowId when no row holds the command, so the lambda has a value to return on
    // every path.
    const auto gamma = [this] {
        for (int n = 1; n <= w->ListView1->count(); ++n)
            if (w->ListView1->cellText(*w->ListView1->row(n), 1) == "cm_Gamma")
                return *w->ListView1->row(n);
        return ListControl::RowId{};
    };
    // The order matters. The second case does nothing and reads the events of the first, the
    // warning expects the name the rename gave, and the expand needs the collapse before it.
    const std::vector<Case> cases{
        {"a command put into the menu: its row's description",
         [&] {
             w->ListView1_ItemClick(gamma());
             w->ListView1_DblClick();
         },
         QAccessible::DescriptionChanged, "Gamma command"},
        {"a command put into the menu: the menu's new item", [] {}, QAccessible::ObjectCreated,
         "Gamma command", "Files"},
        {"a rename: the item's name", [this] { w->TreeView1->setText(command, "Alpha &renamed"); },
         QAccessible::NameChanged, "Alpha renamed"},
        {"a warning: the item's description", [this] { w->TreeView1->setWarning(command, "Odd"); },
         QAccessible::DescriptionChanged, "Alpha renamed"},
        {"a delete: the menu's items",
         [this] {
             // The event for the deleted separator is expected with an empty name, so it is its
             // parent, "Files", that identifies it.
             w->TreeView1_NodeClick(separator);
             w->mnuEditDelete_Click();
         },
         QAccessible::ObjectDestroyed, "", "Files"},
        {"a collapse", [this] { w->TreeView1->setExpanded(files, false); },
         QAccessible::StateChanged, "Files"},
        {"an expand", [this] { w->TreeView1->setExpanded(files, true); }, QAccessible::StateChanged,
         "Files"},
        {"a new file name: the window's title",
         [this] { w->setWindowTitle(QStringLiteral("Menuvell 1.0   -    other.mnu")); },
         QAccessible::NameChanged, "Menuvell 1.0   -    other.mnu"},
        {"the filter's result: the list as a whole",
         [this] {
             // The text goes to whichever widget has the focus, so the command must have moved the
             // focus to the filter box by then.
             w->mnuViewFilterCommands_Click();
             QTest::keyClicks(QApplication::focusWidget(), "gam");
         },
         QAccessible::TableModelChanged, "Commands"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // The new item is announced by the same action as the changed row. Clearing here would
        // throw away the event this case looks for.
        if (c.type != QAccessible::ObjectCreated)
            heard().clear();
        c.make();
        QCoreApplication::processEvents();
        EXPECT_TRUE(heardAny(c.type, c.name, c.parent)) << c.name.toStdString();
        if (c.type == QAccessible::StateChanged) {
            const auto it = std::find_if(heard().rbegin(), heard().rend(), [&](const Heard &h) {
                return h.type == QAccessible::StateChanged && h.name == c.name;
            });
            ASSERT_NE(it, heard().rend());
            // An item is either expanded or collapsed, so both flags flip in both directions. The
            // event therefore looks the same for the two cases, and the name alone is not enough
            // of a check.
            EXPECT_TRUE(it->changed.expanded && it->changed.collapsed);
        }
    }
}

#ifdef MENUVELL_ATSPI_GAPS
// The bridge of this Qt leaves these out: the program's own signal must name the
// object a tool already knows and carry what the bridge's own signals carry.
TEST_F(AccessibleEvents, WhatTheBridgeLeavesOutGoesOutAsTheSignalAToolListensFor)
{
    w->TreeView1_NodeClick(files);
    w->TreeView1->setExpanded(files, true);
    QCoreApplication::processEvents();
    // A unique connection name as D-Bus forms them, given to missingSignal as the sender. The
    // messages are only collected and read here.
    const QString sender = QStringLiteral(":1.42");
    std::vector<QDBusMessage> sent;
    accessibility::setListener([&](QAccessibleEvent *event) {
        const QDBusMessage signal = accessibility::missingSignal(event, sender);
        // missingSignal returns a message of another type when there is nothing to send, and those
        // are left out.
        if (signal.type() == QDBusMessage::SignalMessage)
            sent.push_back(signal);
    });
    // An object's path ends in its accessible id as a decimal number: an id of 7 gives a path
    // ending in "/7". A tool finds the object it already knows by this path.
    const auto pathOf = [](QAccessibleInterface *at) {
        return QStringLiteral("/org/a11y/atspi/accessible/")
            + QString::number(QAccessible::uniqueId(at));
    };
    // The object is given as a function, so that it is looked up after the change and not when the
    // table is built.
    struct Case
    {
        const char *change;
        std::function<void()> make;
        QString member; // none: the bridge passes it on, or there is nothing to pass
        QString kind;
        int detail;
        std::function<QAccessibleInterface *()> about;
    };
    // The tree's first child is the root item, and the root's first child is the "Files" menu. The
    // assertion below guards this path.
    const auto filesItem = [this] { return tree()->child(0)->child(0); };
    ASSERT_EQ(filesItem()->text(QAccessible::Name), "Files");
    // For a state change the detail is the new value, 0 for off and 1 for on, unlike the flags of
    // Qt's event. The collapse has to come first, since the menu starts expanded.
    const std::vector<Case> cases{
        {"a collapse", [this] { w->TreeView1->setExpanded(files, false); }, "StateChanged",
         "expanded", 0, filesItem},
        {"an expand", [this] { w->TreeView1->setExpanded(files, true); }, "StateChanged",
         "expanded", 1, filesItem},
        {"a delete, which the bridge passes on",
         [this] {
             w->TreeView1_NodeClick(separator);
             w->mnuEditDelete_Click();
         },
         {},
         {},
         0,
         {}},
        {"the filter's result",
         [this] {
             w->mnuViewFilterCommands_Click();
             QTest::keyClicks(QApplication::focusWidget(), "gam");
         },
         "ModelChanged", "", 0, [this] { return list(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        sent.clear();
        c.make();
        QCoreApplication::processEvents();
        // No member means that not one message may go out, because the bridge's own signal would
        // then be doubled.
        if (c.member.isEmpty()) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_FALSE(sent.empty());
        // Every message is checked, so an extra one about another object or of another kind fails
        // too.
        for (const QDBusMessage &signal : sent) {
            EXPECT_EQ(signal.interface(), "org.a11y.atspi.Event.Object");
            EXPECT_EQ(signal.member(), c.member);
            EXPECT_EQ(signal.path(), pathOf(c.about()));
            const QList<QVariant> args = signal.arguments();
            // The five arguments are the kind, two numbers, the data and the application, in that
            // order. The size is asserted because the lines below index into the list.
            ASSERT_EQ(args.size(), 5);
            EXPECT_EQ(args[0].toString(), c.kind);
            EXPECT_EQ(args[1].toInt(), c.detail);
            EXPECT_EQ(args[2].toInt(), 0);
            // The data names the object; the last argument, the application.
            const QDBusArgument data
                = args[3].value<QDBusVariant>().variant().value<QDBusArgument>();
            // "(so)" is a D-Bus structure of a string and an object path. The data is wrapped in a
            // variant and has to be taken out of it first, whereas the application is passed as
            // the structure itself.
            EXPECT_EQ(data.currentSignature(), "(so)");
            const QDBusArgument application = args[4].value<QDBusArgument>();
            EXPECT_EQ(application.currentSignature(), "(so)");
        }
    }
    // A state the bridge passes on itself is not sent twice.
    QAccessible::State checked;
    checked.checked = true;
    // The event is built by hand and given straight to missingSignal, so nothing in the tree
    // really changes.
    QAccessibleStateChangeEvent check(filesItem(), checked);
    EXPECT_EQ(accessibility::missingSignal(&check, sender).type(), QDBusMessage::InvalidMessage);
}
#endif

TEST_F(AccessibleEvents, TheFilteredTableHoldsTheShownRowsOnly)
{
    w->mnuViewFilterCommands_Click();
    QTest::keyClicks(QApplication::focusWidget(), "delta");
    QCoreApplication::processEvents();
    QAccessibleInterface *table = list();
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_EQ(w->ListView1->shownCount(), 1);
    EXPECT_EQ(cells->rowCount(), 1);
    // The filter box, three header cells and one row.
    EXPECT_EQ(table->childCount(), 1 + 3 + 3);
    QStringList shown;
    // Row 0 is the first row shown, whatever place the command has in the full list.
    for (int c = 0; c < 3; ++c)
        shown << cells->cellAt(0, c)->text(QAccessible::Name);
    EXPECT_EQ(shown, QStringList({"Delta command", "cm_Delta", "3101"}));
    // Both indexes are one past the end: with one row the last is 0, and with seven children the
    // last is 6. The answer must be null and not a cell of a hidden row.
    EXPECT_EQ(cells->cellAt(1, 0), nullptr);
    EXPECT_EQ(table->child(1 + 3 + 3), nullptr);
    // The box, which has the focus as the user types, reads how many rows are shown.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w->txtFilter->lineEdit());
    EXPECT_EQ(box->text(QAccessible::Description), w->txtFilter->count());
    EXPECT_EQ(box->text(QAccessible::Description), "1 of 4 commands");

    // The point where the row is drawn reports that row.
    QTableView *view = w->ListView1->widget();
    // visualRect gives viewport coordinates, while childAt takes a point on the screen, so the
    // centre has to be mapped. Column 2 is the one that reads "3101".
    const QRect drawn = view->visualRect(view->model()->index(0, 2));
    QAccessibleInterface *at = table->childAt(view->viewport()->mapToGlobal(drawn.center()).x(),
                                              view->viewport()->mapToGlobal(drawn.center()).y());
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->text(QAccessible::Name), "3101");
    EXPECT_FALSE(at->state().offscreen);

    // Down from the box, twice, stays on the shown row.
    ASSERT_TRUE(w->txtFilter->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), view);
    ASSERT_TRUE(w->CurrentItem);
    EXPECT_TRUE(w->ListView1->isShown(*w->CurrentItem));
    EXPECT_EQ(w->ListView1->selectedRow(), w->CurrentItem);
    ASSERT_NE(table->focusChild(), nullptr);
    // The row is the only one shown, so its place is 0 after both key presses.
    EXPECT_EQ(table->focusChild()->tableCellInterface()->rowIndex(), 0);
    EXPECT_TRUE(cells->isRowSelected(0));
}

TEST_F(AccessibleEvents, RowsAreReadAsTheCaptionsTheyBecome)
{
    // Called at once, so alpha is the row itself. It is kept as a RowId, which goes on naming the
    // row while its text is changed.
    const auto alpha = [this] {
        for (int n = 1; n <= w->ListView1->count(); ++n)
            if (w->ListView1->cellText(*w->ListView1->row(n), 1) == "cm_Alpha")
                return *w->ListView1->row(n);
        return ListControl::RowId{};
    }();
    struct Case
    {
        QString text;
        QString name;
        QString description;
    };
    // A single "&" marks the access key and is not read, "&&" is read as one "&", and a backslash
    // followed by "t" parts the caption from its shortcut. So "&Copy files\tF5" is read as "Copy
    // files" with access key C and shortcut F5.
    const std::vector<Case> cases{
        {"Alpha command", "Alpha command", "Not in the menu"},
        {"&Copy files\\tF5", "Copy files", "Not in the menu, access key C, shortcut F5"},
        {"Save && exit", "Save & exit", "Not in the menu"},
    };
    QAccessibleTableInterface *cells = list()->tableInterface();
    // The place is taken once for all cases, so a new text must not move the row.
    const int place = *w->ListView1->shownPlace(alpha);
    for (const Case &c : cases) {
        w->ListView1->setText(alpha, c.text);
        EXPECT_EQ(cells->cellAt(place, 0)->text(QAccessible::Name), c.name);
        EXPECT_EQ(cells->cellAt(place, 0)->text(QAccessible::Description), c.description);
    }
}
