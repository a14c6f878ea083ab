#include "controls/ToolbarControl.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

#include <QFrame>
#include <QMenu>

namespace {
// The action that follows another in a menu, to insert before; nullptr at the end.
QAction *after(QMenu *menu, QAction *action)
{
    const QList<QAction *> actions = menu->actions();
    const qsizetype at = actions.indexOf(action);
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
}
} // namespace

void frmMain::setUpAccessibility()
{
    Toolbar1->setAccessibleName(QStringLiteral("Toolbar"));
    TreeView1->widget()->setAccessibleName(QStringLiteral("Menu"));
    TreeView1->widget()->setAccessibleDescription(QStringLiteral("The menu being edited"));
    // What an item is, and what the checks found wrong with it, as its picture and tooltip show.
    TreeView1->setDescriber([this](const QString &key) {
        const QString warning = TreeView1->warning(key).value_or(QString());
        return warning.isEmpty() ? nodekey::describe(key)
                                 : nodekey::describe(key) + QStringLiteral(". Warning: ")
                + warning.split(u'\n').join(QStringLiteral(". "));
    });
    ListView1->widget()->setAccessibleName(QStringLiteral("Commands"));
    ListView1->widget()->setAccessibleDescription(
        QStringLiteral("Every command; a double-click or Space puts one into the menu or takes it "
                       "out again"));
    // What the blue text and the red tick show.
    ListView1->setDescriber([this](ListControl::RowId row) {
        return inMenu(row) ? QStringLiteral("In the menu") : QStringLiteral("Not in the menu");
    });
    Frame1->setAccessibleName(QStringLiteral("Splitter bar"));
    Frame1->setAccessibleDescription(
        QStringLiteral("Shares the window between the menu and the commands; the arrow keys "
                       "move it"));

    // The Save button's arrow opens its drop-down; the File menu offers the same entries.
    if (QMenu *formats = Toolbar1->buttonMenu(QStringLiteral("Save"))) {
        formats->setTitle(QStringLiteral("Save format"));
        formats->setAccessibleName(QStringLiteral("Save format"));
        mnuFileSaveFormat = new QMenu(QStringLiteral("Save &Format"), this);
        mnuFileSaveFormat->addActions(formats->actions());
        mnuFile->insertMenu(after(mnuFile, mnuFileSaveAs), mnuFileSaveFormat);
    }

    // A column header click, from the keyboard.
    mnuViewSortBy = new QMenu(QStringLiteral("Sort &By"), this);
    int column = 0;
    for (const QString &caption :
         {QStringLiteral("&Description"), QStringLiteral("&Command"), QStringLiteral("C&ode")}) {
        const int clicked = ++column;
        connect(mnuViewSortBy->addAction(caption), &QAction::triggered, this,
                [this, clicked] { ListView1_ColumnClick(clicked); });
    }
    mnuView->insertMenu(after(mnuView, mnuViewSortList), mnuViewSortBy);
}
