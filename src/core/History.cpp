#include "core/History.h"

#include "catalogue/CommandIndex.h"
#include "controls/ViewAccessibility.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"

#include <QAction>
#include <QHash>
#include <QSet>
#include <utility>
#include <vector>

namespace {
// Past this many characters a caption is cut, so that the menu stays narrow.
constexpr qsizetype longestCaption = 40;

QString shown(const QString &alone, const QString &pattern, const QString &name)
{
    if (name.isEmpty())
        return alone;
    // A caption's own "&" is shown as written, not as an access key.
    return pattern.arg(QString(name).replace(u'&', QStringLiteral("&&")));
}

// The same, as a screen reader reads it: the caption between the quotes as a
// person reads it, without the marks of its access key and without its shortcut.
QString spoken(const QString &alone, const QString &pattern, const QString &name)
{
    if (name.isEmpty())
        return alone;
    const qsizetype open = name.indexOf(u'"');
    const qsizetype close = name.lastIndexOf(u'"');
    if (open < 0 || close <= open)
        return pattern.arg(name);
    return pattern.arg(name.left(open + 1)
                       + splitCaption(name.mid(open + 1, close - open - 1)).label
                       + name.mid(close));
}
} // namespace

class EditStep : public QUndoCommand
{
public:
    explicit EditStep(History &history)
        : m_history(history)
    {
    }

    ViewSnapshot before, after;
    // In order: the tree's changes and the rows' keys, which must stay unique.
    std::vector<History::Change> changes;
    // A row's colour and picture, where the command left them changed.
    std::vector<ListControl::Change> looks;

    bool empty() const { return changes.empty() && looks.empty(); }

    // How many items the step changes: its size for the progress of undoing it.
    qsizetype size() const
    {
        qsizetype items = qsizetype(looks.size());
        for (const History::Change &change : changes)
            items += History::weight(change);
        return items;
    }
    // How many steps the progress counts undoing it (redoing it, forward):
    // a node put back is one, a node taken away two (its records, then the
    // node), and every node that comes or goes one more as the list's marks
    // follow it.
    qsizetype steps(bool forward) const
    {
        qsizetype steps = qsizetype(looks.size());
        for (const History::Change &change : changes) {
            const auto *c = std::get_if<TreeControl::Change>(&change);
            if (!c
                || (c->kind != TreeControl::Change::Added
                    && c->kind != TreeControl::Change::Removed)) {
                steps += History::weight(change);
                continue;
            }
            const bool takenAway = (c->kind == TreeControl::Change::Added) != forward;
            steps += History::weight(change) * (takenAway ? 3 : 2);
        }
        return steps;
    }

    void undo() override
    {
        m_history.tellBulkAsReset(changes, false);
        for (size_t end = changes.size(); end > 0;) {
            size_t begin = end - 1;
            if (!added(changes[begin])) {
                std::visit([this](const auto &c) { m_history.apply(c, false); }, changes[begin]);
                History::stepPast(changes[begin]);
            } else {
                while (begin > 0 && added(changes[begin - 1]))
                    --begin;
                m_history.takeBackAdded(changes, begin, end);
            }
            end = begin;
        }
        m_history.applyLooks(looks, false);
        m_history.relink();
        m_history.m_main.restoreViewSnapshot(before);
    }
    void redo() override
    {
        // push() redoes the step at once; it has just been done.
        if (!m_done) {
            m_done = true;
            return;
        }
        m_history.tellBulkAsReset(changes, true);
        for (const auto &change : changes) {
            std::visit([this](const auto &c) { m_history.apply(c, true); }, change);
            History::stepPast(change);
        }
        m_history.applyLooks(looks, true);
        m_history.relink();
        m_history.m_main.restoreViewSnapshot(after);
    }

private:
    static bool added(const History::Change &change)
    {
        const auto *c = std::get_if<TreeControl::Change>(&change);
        return c && c->kind == TreeControl::Change::Added;
    }

    History &m_history;
    bool m_done = false;
};

History::History(frmMain &main)
    : m_main(main)
{
    const auto treeChange = qOverload<const TreeControl::Change &>(&History::record);
    connect(main.TreeView1, &TreeControl::changed, this, treeChange);
}

History::~History() = default;

void History::attach(QAction *undoAction, QAction *redoAction)
{
    m_undoAction = undoAction;
    m_redoAction = redoAction;
    connect(&m_stack, &QUndoStack::indexChanged, this, &History::updateActions);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &History::updateActions);
    updateActions();
}

void History::updateActions()
{
    if (!m_undoAction || !m_redoAction)
        return;
    //: %1 is the step undone, e.g. Delete "&Files"
    const QString undo = tr("Undo %1");
    //: %1 is the step redone, e.g. Delete "&Files"
    const QString redo = tr("Redo %1");
    m_undoAction->setText(shown(tr("Undo"), undo, m_stack.undoText()));
    accessibility::nameAction(m_undoAction, spoken(tr("Undo"), undo, m_stack.undoText()));
    m_undoAction->setEnabled(m_stack.canUndo());
    m_redoAction->setText(shown(tr("Redo"), redo, m_stack.redoText()));
    accessibility::nameAction(m_redoAction, spoken(tr("Redo"), redo, m_stack.redoText()));
    m_redoAction->setEnabled(m_stack.canRedo());
}

QString History::named(const QString &command, const QString &caption)
{
    QString cut = caption;
    if (cut.size() > longestCaption)
        cut = cut.left(longestCaption - 1) + QChar(0x2026);
    return command + QStringLiteral(" \"") + cut + u'"';
}

void History::undo()
{
    if (m_depth > 0 || !m_stack.canUndo())
        return;
    const auto *step = static_cast<const EditStep *>(m_stack.command(m_stack.index() - 1));
    WorkProgress work(&m_main, tr("Undoing..."), step->size());
    work.setSteps(step->steps(false));
    m_applying = true;
    m_stack.undo();
    m_applying = false;
    followClean();
}

void History::redo()
{
    if (m_depth > 0 || !m_stack.canRedo())
        return;
    const auto *step = static_cast<const EditStep *>(m_stack.command(m_stack.index()));
    WorkProgress work(&m_main, tr("Redoing..."), step->size());
    work.setSteps(step->steps(true));
    m_applying = true;
    m_stack.redo();
    m_applying = false;
    followClean();
}

void History::clear()
{
    m_stack.clear();
}

void History::markClean()
{
    m_stack.setClean();
}

void History::changedOutsideSteps()
{
    m_stack.resetClean();
}

void History::followClean()
{
    m_main.Modified = !m_stack.isClean();
}

// A clear or a reload starts afresh and is never part of a command.
void History::record(const TreeControl::Change &c)
{
    if (!m_recording || m_applying || c.kind == TreeControl::Change::Cleared)
        return;
    std::vector<Change> &changes = m_recording->changes;
    if (c.kind != TreeControl::Change::Moved) {
        changes.emplace_back(c);
        return;
    }
    // A menu's items carried one by one from its end to one place (Move Up
    // and Down do that) are one run: each stood after the one moved next.
    if (!changes.empty()) {
        if (auto *run = std::get_if<MoveRun>(&changes.back()); run && run->to == c.to
            && run->fromParent == c.from.parent && run->lastPrevious == c.key) {
            run->keys.push_back(c.key);
            run->lastPrevious = c.from.previous;
            return;
        }
    }
    changes.emplace_back(MoveRun{c.from.parent, c.to, {c.key}, c.from.previous});
}

void History::record(const ListControl::Change &c)
{
    if (!m_recording || m_applying || c.kind == ListControl::Change::Reloaded)
        return;
    if (c.kind != ListControl::Change::Picture && c.kind != ListControl::Change::TextColour) {
        m_recording->changes.emplace_back(c);
        return;
    }
    // Marking a menu afresh sets most colours and pictures back as they were:
    // each row keeps only its first and last values while the command runs.
    const auto at = m_lookAt.constFind(c.row);
    const size_t index = at == m_lookAt.constEnd() ? m_looks.size() : *at;
    if (index == m_looks.size()) {
        m_lookAt.insert(c.row, index);
        m_looks.push_back(Look{.row = c.row});
    }
    Look &look = m_looks[index];
    if (c.kind == ListControl::Change::Picture) {
        if (!std::exchange(look.picture, true))
            look.oldPicture = c.oldPicture;
        look.newPicture = c.newPicture;
    } else {
        if (!std::exchange(look.colour, true))
            look.oldColour = c.oldColour;
        look.newColour = c.newColour;
    }
}

void History::keepChangedLooks(EditStep &step)
{
    const ListControl &list = *m_main.ListView1;
    for (const Look &look : m_looks) {
        const bool picture = look.picture && look.oldPicture != look.newPicture;
        const bool colour = look.colour && look.oldColour != look.newColour;
        if (!picture && !colour)
            continue;
        const QString name = list.cellText(look.row, 1).value_or(QString());
        if (picture)
            step.looks.push_back({.kind = ListControl::Change::Picture,
                                  .row = look.row,
                                  .name = name,
                                  .oldPicture = look.oldPicture,
                                  .newPicture = look.newPicture});
        if (colour)
            step.looks.push_back({.kind = ListControl::Change::TextColour,
                                  .row = look.row,
                                  .name = name,
                                  .oldColour = look.oldColour,
                                  .newColour = look.newColour});
    }
    m_looks.clear();
    m_lookAt.clear();
}

void History::tellBulkAsReset(const std::vector<Change> &changes, bool forward)
{
    qsizetype coming = 0, going = 0;
    for (const Change &change : changes) {
        const auto *c = std::get_if<TreeControl::Change>(&change);
        if (!c
            || (c->kind != TreeControl::Change::Added && c->kind != TreeControl::Change::Removed))
            continue;
        ((c->kind == TreeControl::Change::Added) == forward ? coming : going)
            += qsizetype(c->nodes.size());
    }
    // As a paste does: where more nodes come or go than stay, one reset tells
    // the view (and a screen reader) less than a notice for each of them.
    TreeControl &tree = *m_main.TreeView1;
    if (coming + going > tree.count() - going)
        tree.tellAsReset();
}

qsizetype History::weight(const Change &change)
{
    if (const auto *tree = std::get_if<TreeControl::Change>(&change))
        return qMax(qsizetype(1), qsizetype(tree->nodes.size()));
    if (const auto *run = std::get_if<MoveRun>(&change))
        return qsizetype(run->keys.size());
    return 1;
}

void History::stepPast(const Change &change)
{
    const auto *c = std::get_if<TreeControl::Change>(&change);
    if (!c || (c->kind != TreeControl::Change::Added && c->kind != TreeControl::Change::Removed))
        WorkProgress::step(weight(change));
}

void History::takeBackAdded(const std::vector<Change> &changes, size_t begin, size_t end)
{
    // Nothing else changed between these additions, so every node they made
    // stands in the subtree of one whose menu was there before them: taking
    // those away takes back the whole run, one subtree at a time. A menu was
    // made by the run when it or a menu above it is the root of one of them.
    QSet<QString> roots;
    roots.reserve(qsizetype(end - begin));
    for (size_t i = begin; i < end; ++i)
        roots.insert(std::get<TreeControl::Change>(changes[i]).key);
    TreeControl &tree = *m_main.TreeView1;
    const auto made = [&](std::optional<QString> menu) {
        for (; menu; menu = tree.parent(*menu))
            if (roots.contains(*menu))
                return true;
        return false;
    };
    for (size_t i = end; i-- > begin;) {
        const TreeControl::Change &c = std::get<TreeControl::Change>(changes[i]);
        for (const TreeControl::NodeRecord &node : c.nodes)
            m_comeOrGone.push_back(node.key);
        if (!made(c.to.parent))
            tree.remove(c.key);
    }
}

void History::apply(const MoveRun &run, bool forward)
{
    TreeControl &tree = *m_main.TreeView1;
    if (forward) {
        for (const QString &key : run.keys)
            tree.moveTo(key, run.to);
        return;
    }
    std::optional<QString> previous = run.lastPrevious;
    for (auto key = run.keys.rbegin(); key != run.keys.rend(); ++key) {
        tree.moveTo(*key, TreeControl::Position{run.fromParent, previous});
        previous = *key;
    }
}

void History::apply(const TreeControl::Change &c, bool forward)
{
    TreeControl &tree = *m_main.TreeView1;
    const QString &value = forward ? c.newValue : c.oldValue;
    if (c.kind == TreeControl::Change::Added || c.kind == TreeControl::Change::Removed) {
        for (const TreeControl::NodeRecord &node : c.nodes)
            m_comeOrGone.push_back(node.key);
    }
    switch (c.kind) {
    case TreeControl::Change::Added:
        if (forward)
            tree.insertSubtree(c.nodes, c.to);
        else
            tree.remove(c.key);
        break;
    case TreeControl::Change::Removed:
        if (forward)
            tree.remove(c.key);
        else
            tree.insertSubtree(c.nodes, c.from);
        break;
    case TreeControl::Change::Text:
        tree.setText(c.key, value);
        break;
    case TreeControl::Change::Image:
        tree.setImage(c.key, value);
        break;
    case TreeControl::Change::ToolTip:
        tree.setToolTip(c.key, value);
        break;
    case TreeControl::Change::Greyed:
        tree.setGreyed(c.key, forward ? c.newFlag : c.oldFlag);
        break;
    case TreeControl::Change::Italic:
        tree.setItalic(c.key, forward ? c.newFlag : c.oldFlag);
        break;
    case TreeControl::Change::Moved: // recorded as runs
    case TreeControl::Change::Cleared: // never recorded
        break;
    }
}

std::optional<ListControl::RowId> History::rowOf(const ListControl::Change &c) const
{
    // A reload gives the rows new ids: then the row is the one the command names.
    const ListControl &list = *m_main.ListView1;
    if (const auto number = list.number(c.row); number && list.textAt(*number, 1) == c.name)
        return c.row;
    return m_main.Commands().firstByName(c.name);
}

void History::applyLooks(const std::vector<ListControl::Change> &changes, bool forward)
{
    // A row's picture and colour go to the list as one look, all rows in one
    // call; a row met again takes the later value into the look it has, as
    // applying the changes one after another would leave it. A step keeps a
    // row's two changes next to each other: the second finds its look at once.
    if (changes.empty())
        return;
    ListControl &list = *m_main.ListView1;
    std::vector<ListControl::Look> looks;
    looks.reserve(changes.size());
    std::vector<int> lookAt(size_t(list.count()), -1);
    const ListControl::Change *last = nullptr;
    int at = -1;
    for (const ListControl::Change &c : changes) {
        WorkProgress::step();
        if (!last || last->row != c.row) {
            last = &c;
            at = -1;
            if (const auto row = rowOf(c)) {
                int &slot = lookAt[size_t(*list.number(*row) - 1)];
                if (slot < 0) {
                    slot = int(looks.size());
                    looks.push_back({*row, std::nullopt, std::nullopt, *list.textColour(*row),
                                     *list.smallIcon(*row)});
                }
                at = slot;
            }
        }
        if (at < 0)
            continue;
        ListControl::Look &look = looks[size_t(at)];
        if (c.kind == ListControl::Change::Picture)
            look.icon = forward ? c.newPicture : c.oldPicture;
        else
            look.colour = forward ? c.newColour : c.oldColour;
    }
    list.setLooks(looks);
}

void History::apply(const ListControl::Change &c, bool forward)
{
    ListControl &list = *m_main.ListView1;
    const std::optional<ListControl::RowId> row = rowOf(c);
    if (!row)
        return;
    const QString &text = forward ? c.newText : c.oldText;
    const QColor &colour = forward ? c.newColour : c.oldColour;
    switch (c.kind) {
    case ListControl::Change::Key:
        // After a reload another row may carry the key; keys stay unique.
        if (!list.setKey(*row, text)) {
            if (const auto holder = list.rowByKey(text))
                list.setKey(*holder, QString());
            list.setKey(*row, text);
        }
        break;
    case ListControl::Change::Text:
        list.setText(*row, text);
        break;
    case ListControl::Change::TextColour:
        list.setTextColour(*row, colour);
        break;
    case ListControl::Change::CellColour:
        list.setCellColour(*row, c.cell, colour);
        break;
    case ListControl::Change::Picture:
        list.setSmallIcon(*row, forward ? c.newPicture : c.oldPicture);
        break;
    case ListControl::Change::Reloaded:
        break;
    }
}

void History::relink()
{
    m_main.relinkMarks(std::exchange(m_comeOrGone, {}));
}

void History::begin()
{
    if (m_depth++ > 0 || m_applying || !m_enabled)
        return;
    // Cleared for the command, so that end() sees whether the command itself
    // counted as an edit, even one that changed nothing.
    m_modifiedBefore = m_main.Modified;
    m_main.Modified = false;
    m_recording = std::make_unique<EditStep>(*this);
    m_recording->before = m_main.viewSnapshot();
    // The list's changes matter only while a command is recorded.
    m_main.ListView1->setReporter([this](const ListControl::Change &c) { record(c); });
}

void History::end(const QString &name, bool failed)
{
    if (--m_depth > 0 || !m_recording)
        return;
    std::unique_ptr<EditStep> step = std::move(m_recording);
    m_main.ListView1->setReporter({});
    step->after = m_main.viewSnapshot();
    keepChangedLooks(*step);
    if (failed) {
        // Half a command is no step: the document goes back to where it began.
        m_applying = true;
        step->undo();
        m_applying = false;
        m_main.Modified = m_modifiedBefore;
        return;
    }
    step->changes.shrink_to_fit();
    const bool edited = m_main.Modified;
    m_main.Modified = m_modifiedBefore || edited;
    if (step->empty() && !step->after.checksDiffer(step->before)) {
        // A refused command that still counts as an edit: no step to take back,
        // and no undo makes the document the saved one again.
        if (edited)
            changedOutsideSteps();
        return;
    }
    step->setText(name);
    m_stack.push(step.release());
}

EditScope::EditScope(frmMain &main, QString name)
    : m_history(main.history())
    , m_name(std::move(name))
{
    m_history.begin();
}

EditScope::~EditScope()
{
    m_history.end(m_name, std::uncaught_exceptions() > m_exceptions);
}

ViewSnapshot frmMain::viewSnapshot() const
{
    const TreeControl &tree = *TreeView1;
    ViewSnapshot v;
    v.selected = SelectedNode;
    v.current = CurrentMenu;
    v.insertRelation = InsertRelation;
    v.selectedColours = tree.colours(v.selected).value_or(TreeControl::Colours::Plain);
    v.currentColours = tree.colours(v.current).value_or(TreeControl::Colours::Plain);
    v.currentBold = tree.bold(v.current).value_or(false);
    v.startChecked = mnuEditInsStart->isChecked();
    v.breakChecked = mnuEditInsbreak->isChecked();
    return v;
}

void frmMain::restoreViewSnapshot(const ViewSnapshot &v)
{
    TreeControl &tree = *TreeView1;
    tree.setColours(SelectedNode, TreeControl::Colours::Plain);
    tree.setColours(CurrentMenu, TreeControl::Colours::Plain);
    tree.setBold(CurrentMenu, false);
    SelectedNode = v.selected;
    CurrentMenu = v.current;
    InsertRelation = v.insertRelation;
    // Both may be the same node: the current menu's look is the one it had last.
    tree.setColours(v.selected, v.selectedColours);
    tree.setColours(v.current, v.currentColours);
    tree.setBold(v.current, v.currentBold);
    tree.setSelected(v.selected);
    tree.ensureVisible(v.selected);
    mnuEditInsStart->setChecked(v.startChecked);
    mnuEditInsbreak->setChecked(v.breakChecked);
}

void frmMain::finishLabelEdits()
{
    TreeView1->finishLabelEdit();
    ListView1->finishLabelEdit();
}

void frmMain::mnuEditUndo_Click()
{
    // What is being typed is an edit of its own, not thrown away by the undo.
    finishLabelEdits();
    history().undo();
}

void frmMain::mnuEditRedo_Click()
{
    finishLabelEdits();
    history().redo();
}
