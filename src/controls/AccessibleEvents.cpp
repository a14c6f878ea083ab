/*
 * Turns changes in the controls into accessibility events and hands them to Qt's accessibility
 * layer and to one optional listener inside the program. The send that takes an event is the
 * common exit; the other send and nameChanged build theirs on the stack, so a listener must not
 * keep the pointer. The functions for views look up the view's interface through ours, which gives
 * null while nobody listens, and leave it to that interface what to announce.
 */
#include "controls/AtspiGaps.h"
#include "controls/ListAccessible.h"
#include "controls/TreeAccessible.h"

// Every event the program sends tools passes through here.
namespace accessibility {

namespace {

Listener &listener()
{
    static Listener heard;
    return heard;
}

} // namespace

bool listening()
{
    return QAccessible::isActive() || listener();
}

void send(QAccessibleInterface *to, QAccessible::Event type)
{
    if (!to)
        return;
    QAccessibleEvent event(to, type);
    accessibility::send(&event);
}

void setListener(Listener heard)
{
    listener() = std::move(heard);
}

void send(QAccessibleEvent *event)
{
    // Asked again because listening() is also true for a listener alone; Qt's bridge is then left
    // out.
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(event);
#ifdef MENUVELL_ATSPI_GAPS
        sendMissingSignal(event);
#endif
    }
    if (listener())
        listener()(event);
}

void nameChanged(QObject *object)
{
    if (!listening())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    send(&event);
}

void treeCurrentChanged(QWidget *treeView)
{
    if (auto *iface = ours<TreeAccessible>(treeView))
        iface->noteCurrent();
}

void listCurrentChanged(QWidget *listView)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteCurrent();
}

void focusEntered(QWidget *view)
{
    // Checked before ours, which would have Qt make and cache an interface for whatever widget it
    // is given.
    if (!trees().contains(view) && !lists().contains(view))
        return;
    if (auto *tree = ours<TreeAccessible>(view))
        tree->noteFocus();
    else if (auto *list = ours<ListAccessible>(view))
        list->noteFocus();
}

void itemChanged(QWidget *treeView, const QString &key)
{
    if (auto *iface = ours<TreeAccessible>(treeView))
        iface->noteItem(key);
}

void rowChanged(QWidget *listView, quint64 row)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteRow(row);
}

void rowsChanged(QWidget *listView)
{
    if (auto *iface = ours<ListAccessible>(listView))
        iface->noteReset();
}

void treeReset(QWidget *treeView)
{
    if (auto *iface = ours<TreeAccessible>(treeView))
        iface->noteGone(std::nullopt);
}

} // namespace accessibility
