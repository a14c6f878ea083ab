/*
 * Drives the editor's own menu and click handlers on a frmMain and times them, one Operation for
 * each thing a user does. For a run, prepare brings the window to a known state and queues the
 * answers its dialogs will ask for, run makes the timed call, and finish checks the outcome and
 * often puts the state back. runOnce ties these three together but does not call setUp, which has
 * to come before the first run. The operations share the session's window and its queues of
 * answers, so what one run leaves behind is what the next one meets. Wrappers such as Historic
 * hold another operation and pass the calls on to it, and makeOperations lists them all in order.
 */
#include "Operations.h"

#include "EditorSession.h"
#include "controls/FilterBox.h"
#include "controls/TreeControl.h"
#include "core/History.h"
#include "editing/frmMoveTo.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>

namespace {
// Turns a check into the result that finish hands back: an empty string for success, otherwise the
// message. The condition is the one that should hold, so the message appears when ok is false.
QString unless(bool ok, const char *what)
{
    return ok ? QString() : QString::fromLatin1(what);
}

// The row with the highest number whose command stands in the menu, keyed to
// its item: the one a scan in row order reaches last. With byCode false, only
// an item whose command is not written in hexadecimal, since a Repeat copy of
// that one would carry the command's code in another form than the row's item.
std::optional<ListControl::RowId> lastMarkedRow(frmMain &w, bool byCode = true)
{
    // Rows are numbered from 1 to count(), so a list of 600 rows is tried from 600 down to 1 and
    // the first match is the one wanted. A row counts when it has icon 1 and its key names an item
    // that is really in the tree.
    for (int n = w.ListView1->count(); n >= 1; --n) {
        const auto row = w.ListView1->row(n);
        const QString key = row ? w.ListView1->key(*row).value_or(QString()) : QString();
        if (row && w.ListView1->smallIcon(*row) == 1 && w.TreeView1->exists(key)
            && (byCode || !key.contains(QLatin1String(",&H"))))
            return row;
    }
    // Nothing is marked. The finish methods use this as their test that marking took place, while
    // the setUp methods that need a row fall back to 0.
    return std::nullopt;
}

// Moves the list's highlight to its first row, so that a Definition that
// finds a row far down has to select it and scroll to it again.
void highlightFirstRow(frmMain &w)
{
    // Without a first row the list is left as it is.
    if (const auto first = w.ListView1->row(1)) {
        w.ListView1->select(*first);
        w.ListView1->ensureVisible(*first);
    }
}

// Times the loading that the form does when it is activated, with the rows emptied beforehand so
// that each run loads them all again.
class LoadCommandList : public Operation
{
public:
    QString id() const override { return QStringLiteral("LoadCommandList"); }
    QString title() const override { return QStringLiteral("Load the command list, sorted mode"); }
    bool sorts() const override { return true; }
    void prepare(EditorSession &s) override
    {
        // The current item is dropped together with the rows, so that activation starts with
        // neither.
        s.window().ListView1->clear();
        s.window().CurrentItem.reset();
    }
    // The first activation on an empty list.
    void run(EditorSession &s) override { s.window().Form_Activate(); }
    QString finish(EditorSession &s) override
    {
        // The number of rows shows that the whole command list was read, 20000 for the large size,
        // and the start order shows that it was sorted as well.
        return unless(s.window().ListView1->count() == s.size().commands && s.inStartOrder(),
                      "the list was not loaded in sorted order");
    }
};

// Opens the menu file through the menu entry, with the file dialog answered from the queue.
class Open : public Operation
{
public:
    QString id() const override { return QStringLiteral("Open"); }
    QString title() const override { return QStringLiteral("Open (read, resolve, mark)"); }
    void prepare(EditorSession &s) override
    {
        // The answer has to be queued before the click asks for it. Each run uses up one, which is
        // why finish also wants the queue empty: a leftover would mean that the dialog never came.
        s.prompts().fileAnswers.push_back(s.path(EditorSession::menuName));
    }
    void run(EditorSession &s) override { s.window().mnuFileOpen_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // One more than the items, since the tree also counts its root: 300 items give 301 nodes.
        return unless(w.TreeView1->count() == s.size().items + 1 && lastMarkedRow(w)
                          && s.prompts().fileAnswers.empty(),
                      "the menu was not opened and marked");
    }
};

// The lines of the same menu file as Open reads, pasted from the clipboard into
// a new menu: read by the same rules, resolved, marked, and one undo step.
class Paste : public Operation
{
public:
    QString id() const override { return QStringLiteral("Paste"); }
    QString title() const override
    {
        return QStringLiteral("Paste the menu file's lines into a new menu");
    }
    // The file is read once here, outside the timing. Latin-1 turns each byte into one character,
    // so no byte is lost or joined with another. If the file can't be opened the text stays empty,
    // and finish reports it because no items are added.
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        QFile file(s.path(EditorSession::menuName));
        if (file.open(QIODevice::ReadOnly))
            m_text = QString::fromLatin1(file.readAll());
    }
    void prepare(EditorSession &s) override
    {
        frmMain &w = s.window();
        // The run before left a pasted menu behind. Clearing the flag first means New has no
        // unsaved change to ask about, a question for which no answer is queued.
        w.Modified = false;
        w.mnuFileNew_Click();
        w.TreeView1_NodeClick(w.RootNode);
        // Counted after New and before the paste, so that finish can ask for exactly the file's
        // items on top of whatever a new menu holds.
        m_before = w.TreeView1->count();
        QGuiApplication::clipboard()->setText(m_text);
    }
    void run(EditorSession &s) override { s.window().mnuEditPaste_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        return unless(w.TreeView1->count() == m_before + s.size().items && lastMarkedRow(w),
                      "the lines were not pasted and marked");
    }

private:
    QString m_text;
    int m_before = 0;
};

// The same file read again in a double-byte code page, where every byte goes
// through the lead and trail tables.
class ReopenInDoubleByte : public Operation
{
public:
    QString id() const override { return QStringLiteral("ReopenIn936"); }
    QString title() const override { return QStringLiteral("Reopen in Windows-936"); }
    // No preparation is needed, as reopening reads the file from disk again. The first run leaves
    // the encoding that setUp's open gave, and later runs go from 936 to 936.
    void run(EditorSession &s) override { s.window().mnuFileReopenIn_Click(936); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        return unless(w.TreeView1->count() == s.size().items + 1 && lastMarkedRow(w)
                          && w.DocumentEncoding == TextEncoding{936, false},
                      "the menu was not read again in the code page");
    }
};

// Saves through an entry of the Save button's drop-down menu. The entry picks the form in which
// commands are written, while the form's name only makes the id and title: "Text" gives "SaveText"
// and "Save, commands as text".
class Save : public Operation
{
public:
    Save(QString entry, QString form)
        : m_entry(std::move(entry))
        , m_form(std::move(form))
    {
    }
    QString id() const override { return QStringLiteral("Save") + m_form; }
    QString title() const override
    {
        return QStringLiteral("Save, commands as ") + m_form.toLower();
    }
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        // Save As once, so that the runs write beside the opened file, not over it.
        const QString target = s.path(QStringLiteral("saved.mnu"));
        s.prompts().fileAnswers.push_back(target);
        // The question about overwriting comes only when the file is already there from an earlier
        // setUp. A Yes queued without that question would stay in the queue and answer some later
        // one.
        if (QFileInfo::exists(target))
            s.prompts().messageAnswers.push_back(Prompts::Yes);
        s.window().mnuFileSaveAs_Click();
    }
    // As after an edit, so that a save that did not happen shows.
    void prepare(EditorSession &s) override { s.window().Modified = true; }
    void run(EditorSession &s) override
    {
        s.window().Toolbar1_ButtonMenuClick(QStringLiteral("Save"), m_entry);
    }
    QString finish(EditorSession &s) override
    {
        const frmMain &w = s.window();
        // Ten bytes an item is a lower bound and not the expected size: 20000 items must give more
        // than 200000 bytes. It catches a file that is missing, empty or cut short, since the size
        // of a missing file is 0.
        return unless(!w.Modified && QFileInfo(w.strMenuFile).size() > s.size().items * 10,
                      "the menu was not saved");
    }

private:
    QString m_entry;
    QString m_form;
};

// The menu entry is a toggle, so the run needs a sorted list to begin with. setUp provides it for
// the first run and finish for each one after that.
class SortedListOff : public Operation
{
public:
    QString id() const override { return QStringLiteral("SortedListOff"); }
    QString title() const override { return QStringLiteral("Sorted List off (reload, re-mark)"); }
    void run(EditorSession &s) override { s.window().mnuViewSortList_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // Judged before the toggle below, which sorts the list again and would hide the result.
        const bool ok = !w.ListView1->sorted() && w.ListView1->count() == s.size().commands
            && lastMarkedRow(w);
        w.mnuViewSortList_Click();
        // The start order is checked after toggling back, so a run also fails when the list did
        // not return to the state the next run counts on.
        return unless(ok && s.inStartOrder(), "the unsorted list was not reloaded and marked");
    }
};

// The reverse of SortedListOff: the untimed toggle in prepare turns sorting off and the timed one
// turns it on. The run ends in the start order, so finish has nothing to restore.
class SortedListOn : public Operation
{
public:
    QString id() const override { return QStringLiteral("SortedListOn"); }
    QString title() const override { return QStringLiteral("Sorted List on"); }
    bool sorts() const override { return true; }
    void prepare(EditorSession &s) override { s.window().mnuViewSortList_Click(); }
    void run(EditorSession &s) override { s.window().mnuViewSortList_Click(); }
    QString finish(EditorSession &s) override
    {
        return unless(s.inStartOrder(), "the list was not sorted");
    }
};

// Clicks one column header, numbered from 1, and checks which key the list sorts by afterwards.
class HeaderClick : public Operation
{
public:
    HeaderClick(int column, QString caption)
        : m_column(column)
        , m_caption(std::move(caption))
    {
    }
    QString id() const override { return QStringLiteral("HeaderClick") + m_caption; }
    QString title() const override
    {
        return QStringLiteral("Click on the \"%1\" header").arg(m_caption);
    }
    bool sorts() const override { return true; }
    void run(EditorSession &s) override { s.window().ListView1_ColumnClick(m_column); }
    QString finish(EditorSession &s) override
    {
        // Columns 1 and 2 sort by keys 0 and 1, one less than their number, but column 3 sorts by
        // key 3 and not 2.
        const bool ok = s.window().ListView1->sortKey() == (m_column == 3 ? 3 : m_column - 1);
        // Comes after the sort key has been read, since restoring changes it. Without it the next
        // run would click the header of a list already sorted by that column.
        s.restoreStartOrder();
        return unless(ok && s.inStartOrder(), "the header click did not sort");
    }

private:
    int m_column;
    QString m_caption;
};

// Deletes the first top-level menu with everything in it, which also takes the marks off the rows
// whose commands go with it.
class DeleteMenu : public Operation
{
public:
    QString id() const override { return QStringLiteral("DeleteMenu"); }
    QString title() const override { return QStringLiteral("Delete a top-level menu (re-mark)"); }
    void prepare(EditorSession &s) override
    {
        // Opened afresh for every run, because each run removes a menu. Otherwise every run would
        // delete a different menu from an ever smaller tree.
        s.open(EditorSession::menuName);
        m_menu = s.topMenu(0);
        s.window().TreeView1_NodeClick(m_menu);
        s.prompts().messageAnswers.push_back(Prompts::Yes);
    }
    void run(EditorSession &s) override { s.window().mnuEditDelete_Click(); }
    QString finish(EditorSession &s) override
    {
        // An answer still in the queue means that the confirmation was not asked for, and that
        // counts as a failure too.
        return unless(!s.window().TreeView1->exists(m_menu) && s.prompts().messageAnswers.empty(),
                      "the menu was not deleted");
    }

private:
    QString m_menu;
};

// One top-level menu holding every item of the menu file, deleted: the biggest
// delete there is, one subtree of the whole menu.
class DeleteWholeMenu : public Operation
{
public:
    QString id() const override { return QStringLiteral("DeleteWholeMenu"); }
    QString title() const override
    {
        return QStringLiteral("Delete a menu that holds the whole menu (re-mark)");
    }
    // Replaces the common setUp instead of calling it, since this operation works on another menu
    // file.
    void setUp(EditorSession &s) override
    {
        s.open(EditorSession::wholeMenuName);
        s.restoreStartOrder();
    }
    void prepare(EditorSession &s) override
    {
        frmMain &w = s.window();
        m_menu = s.topMenu(0);
        // The file is opened again only if the big menu is gone or another one stands first. After
        // a plain delete that is the case; after a timed undo the menu is back, and the reload is
        // saved.
        if (!w.TreeView1->exists(m_menu) || w.TreeView1->text(m_menu) != wholeMenuCaption) {
            s.open(EditorSession::wholeMenuName);
            m_menu = s.topMenu(0);
        }
        w.TreeView1_NodeClick(m_menu);
        s.prompts().messageAnswers.push_back(Prompts::Yes);
    }
    void run(EditorSession &s) override { s.window().mnuEditDelete_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // Everything hung below the one menu, so only the root may be left.
        return unless(!w.TreeView1->exists(m_menu) && w.TreeView1->count() == 1
                          && s.prompts().messageAnswers.empty(),
                      "the menu was not deleted");
    }

private:
    QString m_menu;
};

// The last row of the list, clicked, and the first top-level menu selected, so
// that an add puts the command at the end of that menu.
class DoubleClick : public Operation
{
public:
    // One class serves both directions, because a double-click on a row is a toggle: it adds the
    // command if it is not in the menu and takes it out if it is. The flag says which of the two
    // the timed click has to be.
    explicit DoubleClick(bool adds)
        : m_adds(adds)
    {
    }
    QString id() const override
    {
        return m_adds ? QStringLiteral("DoubleClickAdd") : QStringLiteral("DoubleClickRemove");
    }
    QString title() const override
    {
        return m_adds ? QStringLiteral("Double-click: add the last row's command")
                      : QStringLiteral("Double-click: take it out again");
    }
    void prepare(EditorSession &s) override
    {
        frmMain &w = s.window();
        m_row = s.lastRow().value_or(0);
        w.TreeView1_NodeClick(s.topMenu(0));
        w.ListView1_ItemClick(m_row);
        // The command already stands as the run should leave it, so an untimed double-click turns
        // it round first. For example, with m_adds true and the command in the menu, it is taken
        // out here so that the timed click can add it.
        if (inMenu(w) == m_adds) {
            w.ListView1_DblClick();
            // Selected and clicked once more, so that the timed double-click starts from the same
            // selection whether or not the extra one was needed.
            w.TreeView1_NodeClick(s.topMenu(0));
            w.ListView1_ItemClick(m_row);
        }
    }
    void run(EditorSession &s) override { s.window().ListView1_DblClick(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // Read before the clean-up below, which toggles the command again.
        const bool ok = inMenu(w) == m_adds;
        // Takes the added command out, so that the menu does not grow from run to run. After a
        // removal nothing is done here; prepare puts the command back.
        if (m_adds)
            w.ListView1_DblClick();
        return unless(ok, m_adds ? "the command was not added" : "the command was not taken out");
    }

private:
    // The icon alone is not enough: the row's key must also lead to an item that exists in the
    // tree. So both sides of the mark, the list's and the tree's, have to agree.
    bool inMenu(frmMain &w) const
    {
        return w.ListView1->smallIcon(m_row) == 1
            && w.TreeView1->exists(w.ListView1->key(m_row).value_or(QString()));
    }

    bool m_adds;
    ListControl::RowId m_row = 0;
};

class MoveUp : public Operation
{
public:
    QString id() const override { return QStringLiteral("MoveUp"); }
    QString title() const override { return QStringLiteral("Move Up of a menu of 1,000 items"); }
    // Opens the file with the extra menu, which stands second on the top level. Position 1 counted
    // from 0 is therefore the big menu, and one step up makes it the first.
    void setUp(EditorSession &s) override
    {
        s.open(EditorSession::bigMenuName);
        s.restoreStartOrder();
        m_menu = s.topMenu(1);
    }
    void prepare(EditorSession &s) override { s.window().TreeView1_NodeClick(m_menu); }
    void run(EditorSession &s) override { s.window().mnuEditMoveUp_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // The key is taken from the selection again after each move, so neither the checks nor the
        // next prepare depend on the menu keeping its old key.
        m_menu = w.SelectedNode;
        // Checks position, caption and number of children, so that neither another menu in first
        // place nor a move that lost items passes.
        const bool moved = s.topMenu(0) == m_menu && w.TreeView1->text(m_menu) == bigMenuCaption
            && w.TreeView1->children(m_menu) == bigMenuItems;
        // Puts the menu back in second place for the next run. The return below checks this as
        // well, as a menu left on top could not move up again.
        w.mnuEditMoveDown_Click();
        m_menu = w.SelectedNode;
        return unless(moved && s.topMenu(1) == m_menu, "the menu did not move up");
    }

private:
    QString m_menu;
};

// The first top-level menu into the last one, through the dialog; the untimed
// move back puts it first again.
class MoveTo : public Operation
{
public:
    QString id() const override { return QStringLiteral("MoveTo"); }
    QString title() const override
    {
        return QStringLiteral("Move To (dialog, a menu into another)");
    }
    void prepare(EditorSession &s) override
    {
        frmMain &w = s.window();
        m_menu = s.topMenu(0);
        // The last sibling of the first top-level menu is the last top-level menu, so the
        // destination is never inside the menu being moved.
        m_destination = w.TreeView1->lastSibling(m_menu).value_or(QString());
        w.TreeView1_NodeClick(m_menu);
        // The dialog is modal and holds up the click until it closes, so the choices to make in it
        // have to be queued beforehand.
        s.prompts().modalScripts.push_back(choose(m_destination));
    }
    void run(EditorSession &s) override { s.window().mnuEditMoveTo_Click(); }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        const bool moved = w.TreeView1->parent(m_menu) == m_destination;
        // A second script is needed for the move back, since the first was meant for the timed
        // dialog. Choosing the root makes the menu a top-level one again.
        s.prompts().modalScripts.push_back(choose(w.RootNode));
        w.mnuEditMoveTo_Click();
        return unless(moved && s.topMenu(0) == m_menu, "the menu was not moved");
    }

private:
    // Waits for the dialog to be drawn, as a user does, then picks the menu and OK.
    static std::function<int(QDialog &)> choose(const QString &destination)
    {
        // The destination is captured by value because the script is only stored here and runs
        // later, when the dialog is up.
        return [destination](QDialog &dialog) {
            auto *moveTo = qobject_cast<frmMoveTo *>(&dialog);
            // Any other dialog is turned down, so the move does not happen and finish reports it.
            if (!moveTo)
                return int(QDialog::Rejected);
            QCoreApplication::processEvents();
            moveTo->TreeView1_NodeClick(destination);
            moveTo->Command1->click();
            return moveTo->result();
        };
    }

    QString m_menu;
    QString m_destination;
};

// Goes from a row of the list to its item in the tree. The row is the last marked one, found once
// in setUp, as the run changes neither the rows nor the marks.
class DefinitionFromList : public Operation
{
public:
    QString id() const override { return QStringLiteral("DefinitionFromList"); }
    QString title() const override { return QStringLiteral("Definition from the list"); }
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        m_row = lastMarkedRow(s.window()).value_or(0);
    }
    void prepare(EditorSession &s) override
    {
        // The root is selected first, so that finding the item selected afterwards proves that the
        // run moved the selection there.
        s.window().TreeView1_NodeClick(s.window().RootNode);
        s.window().ListView1_ItemClick(m_row);
    }
    void run(EditorSession &s) override { s.window().mnuEditDefinition_Click(); }
    QString finish(EditorSession &s) override
    {
        // The key is optional, and an empty optional never equals a string, so a row without a key
        // fails the check.
        return unless(s.window().SelectedNode == s.window().ListView1->key(m_row),
                      "the item was not selected");
    }

private:
    ListControl::RowId m_row = 0;
};

// From a tree item to its row: the row keyed to the item itself, or, for a
// Repeat copy, the row found by a scan of the rows for the copy's command.
class DefinitionFromTree : public Operation
{
public:
    explicit DefinitionFromTree(bool repeatCopy)
        : m_repeatCopy(repeatCopy)
    {
    }
    QString id() const override
    {
        return m_repeatCopy ? QStringLiteral("DefinitionFromRepeatCopy")
                            : QStringLiteral("DefinitionFromTree");
    }
    QString title() const override
    {
        return m_repeatCopy ? QStringLiteral("Definition from the tree, on a Repeat copy")
                            : QStringLiteral("Definition from the tree");
    }
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        frmMain &w = s.window();
        // For a Repeat copy, rows whose item is written in hexadecimal are passed over, so the row
        // that the scan should find for the copy is this same one.
        m_row = lastMarkedRow(w, !m_repeatCopy).value_or(0);
        m_item = w.ListView1->key(m_row).value_or(QString());
        // Repeat is applied to the row's own item and leaves the new copy selected. The copy
        // becomes the item to start from, while m_row remains the row expected at the end.
        if (m_repeatCopy) {
            w.TreeView1_NodeClick(m_item);
            w.mnueditRepeat_Click();
            m_item = w.SelectedNode;
        }
    }
    void prepare(EditorSession &s) override
    {
        // The highlight is moved away before each run, because the run before left it on the very
        // row that is to be found.
        highlightFirstRow(s.window());
        s.window().TreeView1_NodeClick(m_item);
    }
    void run(EditorSession &s) override { s.window().mnuEditDefinition_Click(); }
    QString finish(EditorSession &s) override
    {
        return unless(s.window().ListView1->selectedRow() == m_row, "the row was not selected");
    }

private:
    bool m_repeatCopy;
    ListControl::RowId m_row = 0;
    QString m_item;
};

// The filter box holds a text and the user types one more letter: every row is
// judged again and the list shows the ones left.
class FilterOneMoreLetter : public Operation
{
public:
    QString id() const override { return QStringLiteral("FilterOneMoreLetter"); }
    QString title() const override { return QStringLiteral("Filter box: one more letter typed"); }
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        s.window().mnuViewFilterCommands_Click();
    }
    void prepare(EditorSession &s) override
    {
        // Set before the timing, so the run is charged only for the step from one filter to the
        // next. Setting the text puts the cursor at its end, so the letter inserted by run makes
        // "description 12".
        s.window().txtFilter->lineEdit()->setText(QStringLiteral("description 1"));
    }
    void run(EditorSession &s) override
    {
        s.window().txtFilter->lineEdit()->insert(QStringLiteral("2"));
    }
    QString finish(EditorSession &s) override
    {
        const ListControl &list = *s.window().ListView1;
        const QString count
            = QStringLiteral("%1 of %2 commands").arg(list.shownCount()).arg(s.size().commands);
        // Some rows must be left and some hidden, since a filter that shows none or all of them
        // proves nothing. The box's own count has to agree, as in "5 of 600 commands" if five were
        // left. This is judged before the box is cleared.
        const QString error = unless(list.shownCount() > 0 && list.shownCount() < list.count()
                                         && s.window().txtFilter->count() == count,
                                     "the list was not filtered");
        // The operations after it find every row shown.
        s.window().txtFilter->lineEdit()->clear();
        return error;
    }
};

// From the root to the last item in tree order, the only one the text finds.
class FindInMenu : public Operation
{
public:
    QString id() const override { return QStringLiteral("FindInMenu"); }
    QString title() const override { return QStringLiteral("Find in Menu, across the tree"); }
    void setUp(EditorSession &s) override
    {
        Operation::setUp(s);
        frmMain &w = s.window();
        m_last = w.RootNode;
        // Goes to the last child at each level until an item has none. That is the last item in
        // tree order, so a search from the root has to pass every other one. In a menu without
        // items it would be the root itself.
        for (auto children = w.TreeView1->childKeys(m_last); !children.empty();
             children = w.TreeView1->childKeys(m_last))
            m_last = children.back();
        w.TreeView1->setText(m_last, QStringLiteral("Needle"));
        w.TreeView1_NodeClick(m_last);
        // The first search is made here with a queued answer, so that the timed Find Next already
        // has its text and asks nothing. The text is in lower case and the caption is not, so
        // finding it also needs a search that ignores case.
        s.prompts().inputAnswers.push_back(QStringLiteral("needle"));
        w.mnuEditFindInMenu_Click();
    }
    void prepare(EditorSession &s) override { s.window().TreeView1_NodeClick(s.window().RootNode); }
    void run(EditorSession &s) override { s.window().mnuEditFindNext_Click(); }
    QString finish(EditorSession &s) override
    {
        return unless(s.window().SelectedNode == m_last, "the item was not found");
    }

private:
    QString m_last;
};

class Statistics : public Operation
{
public:
    QString id() const override { return QStringLiteral("Statistics"); }
    QString title() const override { return QStringLiteral("Statistics"); }
    void prepare(EditorSession &s) override { s.prompts().messageAnswers.push_back(Prompts::Ok); }
    void run(EditorSession &s) override { s.window().mnuFileStatistics_Click(); }
    QString finish(EditorSession &s) override
    {
        // The space after the number is part of the check: with 2000 commands, "= 2000 " does not
        // match a text that says 20000.
        return unless(s.prompts().lastText().startsWith(
                          QStringLiteral("Commands in Totalcmd.inc = %1 ").arg(s.size().commands)),
                      "the statistics were not shown");
    }
};
// An edit measured against its history: done with the history off, or
// undone, or redone. The edit itself is run untimed where it has to be.
class Historic : public Operation
{
public:
    // The values serve as indexes into the suffixes and title forms below, so their order must
    // stay the same in all three places.
    enum Mode { Without, Undo, Redo };
    Historic(std::unique_ptr<Operation> edit, Mode mode)
        : m_edit(std::move(edit))
        , m_mode(mode)
    {
    }
    QString id() const override
    {
        static const char *const suffixes[] = {"NoHistory", "Undo", "Redo"};
        return m_edit->id() + QLatin1String(suffixes[m_mode]);
    }
    QString title() const override
    {
        static const char *const forms[]
            = {"%1, without the history", "Undo of: %1", "Redo of: %1"};
        // Puts the edit's title where the form has its mark, for example "Undo of: Move Up of a
        // menu of 1,000 items".
        return QString::fromLatin1(forms[m_mode]).arg(m_edit->title());
    }
    void setUp(EditorSession &s) override { m_edit->setUp(s); }
    void prepare(EditorSession &s) override
    {
        frmMain &w = s.window();
        m_edit->prepare(s);
        // The history is switched off only after the edit has been prepared, and finish switches
        // it on again. The edit itself is then the timed part.
        if (m_mode == Without) {
            w.history().setEnabled(false);
            return;
        }
        // The state before the edit is noted after its prepare, because that may open a file or
        // change the selection. An undo has to bring back exactly this.
        m_before = w.TreeView1->count();
        m_selected = w.SelectedNode;
        m_edit->run(s);
        m_after = w.TreeView1->count();
        // For a redo the edit is made and undone, both untimed, so that there is a step to redo.
        if (m_mode == Redo)
            w.mnuEditUndo_Click();
        // Taken last, so it is the position from which the timed step starts: one undo must move
        // it by -1 and one redo by +1.
        m_position = w.history().position();
    }
    void run(EditorSession &s) override
    {
        frmMain &w = s.window();
        if (m_mode == Without)
            m_edit->run(s);
        else if (m_mode == Undo)
            w.mnuEditUndo_Click();
        else
            w.mnuEditRedo_Click();
    }
    QString finish(EditorSession &s) override
    {
        frmMain &w = s.window();
        // Comes before any check, so that a failed one does not leave the history off for the runs
        // that follow.
        w.history().setEnabled(true);
        if (m_mode == Without)
            return m_edit->finish(s);
        const int moved = w.history().position() - m_position;
        // After a redo the window should stand as it did after the edit, so the edit's own finish
        // can judge it and clean up. It is called only when the position and the count are right.
        if (m_mode == Redo)
            return moved == 1 && w.TreeView1->count() == m_after
                ? m_edit->finish(s)
                : QStringLiteral("the edit was not redone");
        // The edit's finish is not used here, as it would look for the edit that was just undone.
        // The selection must be back too, which also shows that the selected item has its old key
        // again.
        return unless(moved == -1 && w.TreeView1->count() == m_before
                          && w.SelectedNode == m_selected,
                      "the edit was not undone");
    }

private:
    std::unique_ptr<Operation> m_edit;
    Mode m_mode;
    int m_before = 0, m_after = 0, m_position = 0;
    QString m_selected;
};

// Runs the wrapped operation unchanged and differs only in the captions it asks for and in its
// name, so that "Paste" and "PasteRealistic" can be compared. It owns the operation, which must
// not be null.
class OnRealisticCaptions : public Operation
{
public:
    explicit OnRealisticCaptions(std::unique_ptr<Operation> op)
        : m_op(std::move(op))
    {
    }
    QString id() const override { return m_op->id() + QStringLiteral("Realistic"); }
    QString title() const override
    {
        return m_op->title() + QStringLiteral(", realistic captions");
    }
    bool sorts() const override { return m_op->sorts(); }
    Captions captions() const override { return Captions::Realistic; }
    void setUp(EditorSession &s) override { m_op->setUp(s); }
    void prepare(EditorSession &s) override { m_op->prepare(s); }
    void run(EditorSession &s) override { m_op->run(s); }
    QString finish(EditorSession &s) override { return m_op->finish(s); }

private:
    std::unique_ptr<Operation> m_op;
};
} // namespace

// The wrapper class is local to this file, so other code that builds operations gets it through
// this function. Ownership of the operation passes to the result.
std::unique_ptr<Operation> onRealisticCaptions(std::unique_ptr<Operation> op)
{
    return std::make_unique<OnRealisticCaptions>(std::move(op));
}

// The start that the operations share: the size's normal menu file open and the list in its start
// order. An override that needs the same start calls this first; one that works on another file
// does both steps itself.
void Operation::setUp(EditorSession &s)
{
    s.open(EditorSession::menuName);
    s.restoreStartOrder();
}

// Each entry gets an operation of its own, also inside the wrappers, so no two share keys or rows
// remembered from a run. The list owns them all.
std::vector<std::unique_ptr<Operation>> makeOperations()
{
    std::vector<std::unique_ptr<Operation>> ops;
    ops.push_back(std::make_unique<LoadCommandList>());
    ops.push_back(std::make_unique<Open>());
    ops.push_back(onRealisticCaptions(std::make_unique<Open>()));
    ops.push_back(std::make_unique<Paste>());
    ops.push_back(onRealisticCaptions(std::make_unique<Paste>()));
    ops.push_back(std::make_unique<Historic>(std::make_unique<Paste>(), Historic::Without));
    for (const auto mode : {Historic::Undo, Historic::Redo})
        ops.push_back(std::make_unique<Historic>(std::make_unique<Paste>(), mode));
    ops.push_back(std::make_unique<ReopenInDoubleByte>());
    ops.push_back(std::make_unique<Save>(QStringLiteral("text"), QStringLiteral("Text")));
    ops.push_back(std::make_unique<Save>(QStringLiteral("decimal"), QStringLiteral("Decimal")));
    ops.push_back(
        std::make_unique<Save>(QStringLiteral("hexadecimal"), QStringLiteral("Hexadecimal")));
    ops.push_back(std::make_unique<SortedListOff>());
    ops.push_back(std::make_unique<SortedListOn>());
    ops.push_back(std::make_unique<HeaderClick>(1, QStringLiteral("Description")));
    ops.push_back(std::make_unique<HeaderClick>(2, QStringLiteral("Command")));
    ops.push_back(std::make_unique<HeaderClick>(3, QStringLiteral("Code")));
    ops.push_back(std::make_unique<DeleteMenu>());
    ops.push_back(onRealisticCaptions(std::make_unique<DeleteMenu>()));
    ops.push_back(std::make_unique<DoubleClick>(true));
    ops.push_back(std::make_unique<DoubleClick>(false));
    ops.push_back(std::make_unique<MoveUp>());
    // Three edits in three modes give nine entries, to be read against the plain edits listed
    // above.
    for (const auto mode : {Historic::Without, Historic::Undo, Historic::Redo}) {
        ops.push_back(std::make_unique<Historic>(std::make_unique<DeleteMenu>(), mode));
        ops.push_back(std::make_unique<Historic>(std::make_unique<DoubleClick>(true), mode));
        ops.push_back(std::make_unique<Historic>(std::make_unique<MoveUp>(), mode));
    }
    // The biggest delete is measured plain, undone and redone, but not with the history off.
    ops.push_back(std::make_unique<DeleteWholeMenu>());
    for (const auto mode : {Historic::Undo, Historic::Redo})
        ops.push_back(std::make_unique<Historic>(std::make_unique<DeleteWholeMenu>(), mode));
    ops.push_back(std::make_unique<MoveTo>());
    ops.push_back(std::make_unique<DefinitionFromList>());
    ops.push_back(std::make_unique<DefinitionFromTree>(false));
    ops.push_back(std::make_unique<DefinitionFromTree>(true));
    ops.push_back(std::make_unique<Statistics>());
    ops.push_back(std::make_unique<FilterOneMoreLetter>());
    ops.push_back(std::make_unique<FindInMenu>());
    ops.push_back(withPreview(std::make_unique<DeleteMenu>()));
    ops.push_back(withPreview(std::make_unique<DoubleClick>(true)));
    ops.push_back(withPreview(std::make_unique<MoveUp>()));
    ops.push_back(checkMenuOperation());
    ops.push_back(onRealisticCaptions(checkMenuOperation()));
    // Open and the big edits with their history again, as a screen reader's user gives them.
    ops.push_back(withScreenReader(std::make_unique<Open>()));
    ops.push_back(withScreenReader(std::make_unique<Paste>()));
    for (const auto mode : {Historic::Undo, Historic::Redo})
        ops.push_back(
            withScreenReader(std::make_unique<Historic>(std::make_unique<Paste>(), mode)));
    ops.push_back(withScreenReader(std::make_unique<DeleteWholeMenu>()));
    for (const auto mode : {Historic::Undo, Historic::Redo})
        ops.push_back(withScreenReader(
            std::make_unique<Historic>(std::make_unique<DeleteWholeMenu>(), mode)));
    return ops;
}

// Makes one timed run and returns an empty string if it succeeded, otherwise what went wrong. The
// operation's setUp must have been done.
QString runOnce(Operation &op, EditorSession &s, double &seconds)
{
    // What the last run's prompts showed is forgotten, so the record stays small.
    s.prompts().shown.clear();
    op.prepare(s);
    // Lets the work that prepare caused finish first, as its layout and drawing would otherwise be
    // counted in the run.
    s.settle();
    // Noted after prepare, so that only a beep from the timed part counts against the run.
    const int beeps = s.prompts().beeps;
    // A steady clock never goes back, so a change of the system time during a run can't falsify
    // the result.
    const auto start = std::chrono::steady_clock::now();
    op.run(s);
    // The user sees the result once the window has been laid out and drawn.
    s.settle();
    const auto end = std::chrono::steady_clock::now();
    // Set before the checks, so the caller gets a time even for a run that failed and has to look
    // at the returned text before using it.
    seconds = std::chrono::duration<double>(end - start).count();
    if (s.prompts().beeps != beeps)
        return QStringLiteral("the editor beeped");
    // Called after the clock has stopped, so neither the checks nor the steps that restore the
    // state are part of the time.
    return op.finish(s);
}
