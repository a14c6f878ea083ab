#include "controls/ToolbarControl.h"
#include "controls/TranslatedTexts.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"
#include "rules/NodeKey.h"

#include <QCoreApplication>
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

// A caption's access key and shortcut, as a description reads them after what the item is.
QString keysOf(const QString &caption)
{
    const CaptionParts parts = splitCaption(caption);
    QString out;
    if (parts.accessKey)
        out += QCoreApplication::translate("frmMain", ", access key ") + parts.accessKey->toUpper();
    if (!parts.shortcut.isEmpty())
        out += QCoreApplication::translate("frmMain", ", shortcut ") + parts.shortcut;
    return out;
}
} // namespace

void frmMain::nameTreeItems(TreeControl *tree) const
{
    // A caption as a person reads it: without the marks of its access key and
    // without its shortcut; separators and markers by what they are.
    tree->setNamer([tree](const QString &key) {
        const QString text = tree->text(key).value_or(QString());
        switch (nodekey::kindOf(key)) {
        case NodeKind::Separator:
            return tr("Separator");
        case NodeKind::StartMenu:
            return tr("Start menu");
        case NodeKind::HelpBreak:
            return tr("Help break");
        case NodeKind::Root:
        case NodeKind::Comment: // a comment's text is no caption
            return text;
        default:
            return splitCaption(text).label;
        }
    });
}

void frmMain::setUpAccessibility()
{
    translated::setAccessibleName(Toolbar1, "frmMain", QT_TR_NOOP("Toolbar"));
    translated::setAccessibleName(TreeView1->widget(), "frmMain", QT_TR_NOOP("Menu"));
    translated::setAccessibleDescription(TreeView1->widget(), "frmMain",
                                         QT_TR_NOOP("The menu being edited"));
    nameTreeItems(TreeView1);
    // What an item is, its access key and shortcut, and what the checks found
    // wrong with it, as its picture and tooltip show.
    TreeView1->setDescriber([this](const QString &key) {
        const NodeKind kind = nodekey::kindOf(key);
        const bool captioned = kind == NodeKind::Menu || kind == NodeKind::Command;
        const QString what = nodekey::describe(key)
            + (captioned ? keysOf(TreeView1->text(key).value_or(QString())) : QString());
        const QString warning = TreeView1->warning(key).value_or(QString());
        return warning.isEmpty()
            ? what
            : what + tr(". Warning: ") + warning.split(u'\n').join(QStringLiteral(". "));
    });
    nameEditors();
    translated::setAccessibleName(ListView1->widget(), "frmMain", QT_TR_NOOP("Commands"));
    translated::setAccessibleDescription(
        ListView1->widget(), "frmMain",
        QT_TR_NOOP("Every command; a double-click or Space puts one into the menu or takes it "
                   "out again"));
    // A row's text becomes an item's caption, and is read as one.
    ListView1->setNamer([this](ListControl::RowId row) {
        return splitCaption(ListView1->text(row).value_or(QString())).label;
    });
    // What the blue text and the red tick show.
    ListView1->setDescriber([this](ListControl::RowId row) {
        return (inMenu(row) ? tr("In the menu") : tr("Not in the menu"))
            + keysOf(ListView1->text(row).value_or(QString()));
    });
    translated::setAccessibleName(Frame1, "frmMain", QT_TR_NOOP("Splitter bar"));
    translated::setAccessibleDescription(
        Frame1, "frmMain",
        QT_TR_NOOP("Shares the window between the menu and the commands; the arrow keys "
                   "move it"));

    // The Save button's arrow opens its drop-down; the File menu offers the same entries.
    if (QMenu *formats = Toolbar1->buttonMenu(QStringLiteral("Save"))) {
        translated::setTitle(formats, "frmMain", QT_TR_NOOP("Save format"));
        translated::setAccessibleName(formats, "frmMain", QT_TR_NOOP("Save format"));
        mnuFileSaveFormat = new QMenu(this);
        translated::setTitle(mnuFileSaveFormat, "frmMain", QT_TR_NOOP("Save &Format"));
        mnuFileSaveFormat->addActions(formats->actions());
        mnuFile->insertMenu(after(mnuFile, mnuFileSaveAs), mnuFileSaveFormat);
        addKeepLinesEntry();
    }

    // A column header click, from the keyboard.
    mnuViewSortBy = new QMenu(this);
    translated::setTitle(mnuViewSortBy, "frmMain", QT_TR_NOOP("Sort &By"));
    int column = 0;
    for (const char *caption :
         {QT_TR_NOOP("&Description"), QT_TR_NOOP("&Command"), QT_TR_NOOP("C&ode")}) {
        const int clicked = ++column;
        QAction *entry = mnuViewSortBy->addAction(QString());
        translated::setText(entry, "frmMain", caption);
        connect(entry, &QAction::triggered, this,
                [this, clicked] { ListView1_ColumnClick(clicked); });
    }
    mnuView->insertMenu(after(mnuView, mnuViewSortList), mnuViewSortBy);
    buildLanguageMenu();
    mnuView->insertMenu(after(mnuView, mnuViewSortBy->menuAction()), mnuViewLanguage);
}

void frmMain::nameEditors()
{
    TreeView1->setEditorName(tr("Rename menu item"));
    ListView1->setEditorName(tr("Rename command"));
}
