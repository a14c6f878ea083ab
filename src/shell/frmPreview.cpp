#include "shell/frmPreview.h"

#include "core/MenuCheck.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char *const filledProperty = "menuvellFilled";
const char *const keyProperty = "menuvellKey";
} // namespace

frmPreview::frmPreview(frmMain &owner)
    : QWidget(&owner, Qt::Tool)
    , m_owner(owner)
    , m_bar(new QMenuBar(this))
{
    setWindowTitle(QStringLiteral("Preview Menu"));
    setAccessibleName(QStringLiteral("Preview Menu"));
    m_bar->setNativeMenuBar(false);
    m_bar->setAccessibleName(QStringLiteral("Menu preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addStretch();
    connect(owner.TreeView1, &TreeControl::changed, this, &frmPreview::scheduleRebuild);
    resize(qMax(owner.width(), 400), m_bar->sizeHint().height() + 40);
    // Beside the editor: just below it, where the bar's menus can open.
    move(owner.frameGeometry().bottomLeft() + QPoint(0, 8));
    rebuild();
}

void frmPreview::scheduleRebuild()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            rebuild();
    });
}

void frmPreview::rebuild()
{
    m_pending = false;
    m_bar->clear();
    // The menus of the old bar were its children; clear() only took their actions.
    for (QMenu *menu : m_bar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        menu->deleteLater();
    const TreeControl &tree = *m_owner.TreeView1;
    if (!tree.exists(m_owner.RootNode))
        return;
    for (const QString &key : tree.childKeys(m_owner.RootNode))
        addItem(m_bar, key);
}

void frmPreview::fill(QMenu *menu)
{
    if (menu->property(filledProperty).toBool())
        return;
    menu->setProperty(filledProperty, true);
    const QString key = menu->property(keyProperty).toString();
    for (const QString &child : m_owner.TreeView1->childKeys(key))
        addItem(menu, child);
}

template<typename Target> void frmPreview::addItem(Target *target, const QString &key)
{
    const TreeControl &tree = *m_owner.TreeView1;
    const QString caption = tree.text(key).value_or(QString());
    auto select = [this, key] { m_owner.showNode(key); };
    switch (nodekey::kindOf(key)) {
    case NodeKind::Menu: {
        auto *menu = new QMenu(previewActionText(caption), target);
        menu->setProperty(keyProperty, key);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(menu); });
        target->addMenu(menu);
        break;
    }
    case NodeKind::Command:
        connect(target->addAction(previewActionText(caption)), &QAction::triggered, this, select);
        break;
    case NodeKind::KeptLine:
        target->addAction(previewActionText(caption))->setEnabled(false);
        break;
    case NodeKind::Separator:
        target->addSeparator();
        break;
    case NodeKind::StartMenu:
        target->addAction(QStringLiteral("(Start menu)"))->setEnabled(false);
        break;
    case NodeKind::HelpBreak:
        // The menus after it stand apart; a blank placeholder makes the gap.
        target->addAction(QStringLiteral("      "))->setEnabled(false);
        break;
    case NodeKind::Root:
    case NodeKind::Other:
        break;
    }
}

void frmPreview::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
