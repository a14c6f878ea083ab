// Any bytes as text on the clipboard, pasted into a small menu at a place the
// first byte chooses. Afterwards the tree, the list's marks and the marker
// check marks must fit together, and Undo must give back the menu as it was.

#include "FuzzWindow.h"

#include "catalogue/CommandIndex.h"
#include "core/History.h"
#include "rules/NodeKey.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSet>

namespace {

using fuzzing::fail;

// The menu already has a STARTMENU line but no break marker, so a pasted marker can meet one of
// its own kind or be the first. The nested and the empty menu give the first byte places at
// several depths.
const char baseMenu[] = "POPUP \"&Files\"\r\n"
                        "    MENUITEM \"Copy\",cm_CopyFiles\r\n"
                        "    MENUITEM SEPARATOR\r\n"
                        "    POPUP \"Inner\"\r\n"
                        "        MENUITEM \"Kept\",cm_NotInTheList\r\n"
                        "    END_POPUP\r\n"
                        "END_POPUP\r\n"
                        "STARTMENU\r\n"
                        "POPUP \"&Help\"\r\n"
                        "END_POPUP\r\n";

// What Undo must give back: the lines Save would write, the marks, the check marks.
struct Document
{
    QStringList lines;
    QStringList marks;
    bool startChecked = false, breakChecked = false;
    bool operator==(const Document &) const = default;
};

// The lines come from the same walk that Save uses, started at the root's first child; an empty
// menu leaves them empty. IndentLevel belongs to the window, so it is set to 0 first to give two
// snapshots the same starting indentation.
Document document(frmMain &w)
{
    Document d;
    if (const auto first = w.TreeView1->child(w.RootNode)) {
        w.IndentLevel = 0;
        w.WriteMenuLevel(*first, d.lines);
    }
    // Each row adds its picture and its node key in list order, so two snapshots also differ when
    // rows moved or a row is keyed to another node.
    w.ListView1->forEachRow([&](ListControl::RowId row) {
        d.marks << QStringLiteral("%1 %2")
                       .arg(w.ListView1->smallIcon(row).value_or(0))
                       .arg(w.ListView1->key(row).value_or(QString()));
    });
    d.startChecked = w.mnuEditInsStart->isChecked();
    d.breakChecked = w.mnuEditInsbreak->isChecked();
    return d;
}

// A key that is not in the set taken before the paste counts as pasted. The two flags are the
// check marks from before the paste and decide how many new markers of each kind are allowed.
void checkTree(frmMain &w, const QSet<QString> &before, bool startBefore, bool breakBefore)
{
    for (const QString *node : {&w.RootNode, &w.SelectedNode, &w.CurrentMenu})
        if (!w.TreeView1->exists(*node))
            fail("a state variable names no node", *node);
    int newStart = 0, newBreak = 0;
    for (const QString &key : w.TreeView1->keysInOrder()) {
        const NodeKind kind = nodekey::kindOf(key);
        const auto parent = w.TreeView1->parent(key);
        if ((kind == NodeKind::Root) != !parent)
            fail("the root is not the only top-level node", key);
        if (kind != NodeKind::Root && kind != NodeKind::Menu
            && w.TreeView1->children(key).value_or(0) > 0)
            fail("an item that is no menu has children", key);
        const bool marker = kind == NodeKind::StartMenu || kind == NodeKind::HelpBreak;
        if (!marker)
            continue;
        // This holds for old and pasted markers alike, so it stands before the skip of the keys
        // known from before.
        if (!(kind == NodeKind::StartMenu ? w.mnuEditInsStart : w.mnuEditInsbreak)->isChecked())
            fail("a marker stands in the menu without its check mark", key);
        if (before.contains(key))
            continue;
        if (parent != w.RootNode)
            fail("a pasted marker stands below the top level", key);
        ++(kind == NodeKind::StartMenu ? newStart : newBreak);
    }
    // With a start marker already there, one pasted start marker gives 1 > 0 and fails. With no
    // break marker yet, one pasted passes as 1 > 1 is false, and two fail.
    if (newStart > (startBefore ? 0 : 1) || newBreak > (breakBefore ? 0 : 1))
        fail("a pasted marker joined one of its kind");
}

// The marks are checked both ways: from a marked row to its node, then from each command node to
// its row.
void checkMarks(frmMain &w)
{
    w.ListView1->forEachRow([&w](ListControl::RowId row) {
        const QString name = w.ListView1->cellText(row, 1).value_or(QString());
        const QString key = w.ListView1->key(row).value_or(QString());
        if (w.ListView1->smallIcon(row) == frmMain::InMenuPicture
            && (!w.TreeView1->exists(key)
                || nodekey::commandName(nodekey::itemTag(key)).compare(name, Qt::CaseInsensitive)
                    != 0))
            fail("a marked row is keyed to no item of its command", name + u' ' + key);
    });
    for (const QString &key : w.TreeView1->keysInOrder()) {
        if (nodekey::kindOf(key) != NodeKind::Command)
            continue;
        // Only the first row of that name has to be marked, and a command that no row lists is
        // passed over.
        const auto row = w.Commands().firstByName(nodekey::commandName(nodekey::itemTag(key)));
        if (row && w.ListView1->smallIcon(*row) != frmMain::InMenuPicture)
            fail("a command in the menu has its row unmarked", key);
    }
}

void openBase(frmMain &w, const QString &path)
{
    fuzzing::readMenu(w, path);
    // Clearing the history keeps steps of an earlier input out of reach of this input's Undo.
    w.history().clear();
    QCoreApplication::sendPostedEvents();
    // Deferred deletes have to be asked for by type, because the plain call leaves them waiting
    // when no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    auto &env = fuzzing::Environment::get();
    // The size leaves out the string's closing zero byte, which would otherwise end up in the
    // file.
    fuzzing::writeBytes(env.path(QStringLiteral("base.mnu")),
                        reinterpret_cast<const uint8_t *>(baseMenu), sizeof baseMenu - 1);
    openBase(env.window(), env.path(QStringLiteral("base.mnu")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    auto &env = fuzzing::Environment::get();
    frmMain &w = env.window();
    openBase(w, env.path(QStringLiteral("base.mnu")));
    env.prompts().clear();

    const std::vector<QString> keys = w.TreeView1->keysInOrder();
    // Any byte value gives a valid index: with 8 keys, 10 selects keys[2]. The snapshots follow
    // the click, so nothing the click does is taken for an effect of the paste.
    w.TreeView1_NodeClick(keys[data[0] % keys.size()]);
    const QSet<QString> before(keys.begin(), keys.end());
    const Document was = document(w);
    const int steps = w.history().position();

    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    w.mnuEditPaste_Click();
    if (env.prompts().count(QStringLiteral("beep")) != int(env.prompts().shown.size()))
        fail("a paste showed a box", env.prompts().lastText());
    checkTree(w, before, was.startChecked, was.breakChecked);
    checkMarks(w);
    // The prompts were cleared before the paste, so a beep here means that this paste was refused.
    const bool pasted = env.prompts().beeps == 0;
    if (w.history().position() != steps + (pasted ? 1 : 0))
        fail("a paste is not one undo step");
    // A refused paste added no step, so there is nothing to undo and the run ends here.
    if (!pasted) {
        if (document(w) != was)
            fail("a paste that beeped changed the menu");
        return 0;
    }
    // The snapshot holds the node keys of the rows, so Undo must restore those as well as the
    // lines.
    w.history().undo();
    if (document(w) != was)
        fail("Undo of a paste did not give back the menu",
             QStringLiteral("was:\n") + was.lines.join(u'\n') + QStringLiteral("\nis:\n")
                 + document(w).lines.join(u'\n'));
    checkMarks(w);
    return 0;
}
