/*
 * Helpers that read and extend the main window's menu tree through frmMain, and rename labels by
 * simulated key presses in a view's own editor.
 */
#include "WindowHelpers.h"

#include "core/frmMain.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

void DefaultMenuKeys::readDefaultMenu(const frmMain &w)
{
    const auto top = w.TreeView1->childKeys(w.RootNode);
    // The keys are told apart by position alone, so the order of the struct's fields must match
    // the tree's.
    if (top.size() != 9) {
        *this = {};
        return;
    }
    *this = {top[0], top[1], top[2], top[3], top[4], top[5], top[6], top[7], top[8]};
}

QString addNode(frmMain &w, const QString &parent, const QString &tag, const QString &text,
                const QString &image, const QString &selectedImage)
{
    const auto key = w.MakeNodeKey(tag);
    if (!key || !w.TreeView1->add(parent, TreeControl::Child, *key, text, image, selectedImage))
        return {};
    return *key;
}

bool typeLabel(QWidget *view, const QString &text, Qt::Key key)
{
    auto *editor = view->findChild<QLineEdit *>();
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
    // The view commits the edit from its event queue, and deletes the editor later.
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions, so without this the next findChild()
    // could return the old editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}
