#include "shell/frmPreview.h"

#include "controls/ViewAccessibility.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuCheck.h"
#include "rules/NodeKey.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {
const char *const keyProperty = "menuvellKey";

// The preview's menu bar takes the keys as a control does. With none of its items
// highlighted, a frame shows that it has them, and the arrow keys, Enter and Space
// open one of its menus, as they do once one is open.
class PreviewBar : public QMenuBar
{
public:
    explicit PreviewBar(QWidget *parent)
        : QMenuBar(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (activeAction() || !open(*event))
            QMenuBar::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QMenuBar::paintEvent(event);
        if (!hasFocus() || activeAction())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(1, 1, -1, -1);
        // The window opens from a key, so the frame shows as it does after Tab.
        frame.state |= QStyle::State_KeyboardFocusChange;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QMenuBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QMenuBar::focusOutEvent(event);
        update();
    }

private:
    // Opens the first menu, or the last, for a key that moves into the bar.
    bool open(const QKeyEvent &key)
    {
        if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)
            return false;
        QList<QAction *> items;
        for (QAction *a : actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                items.append(a);
        if (items.isEmpty())
            return false;
        switch (key.key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            setActiveAction(items.first());
            return true;
        case Qt::Key_Left:
        case Qt::Key_End:
            setActiveAction(items.last());
            return true;
        default:
            return false;
        }
    }
};
} // namespace

frmPreview::frmPreview(frmMain &owner)
    : QWidget(&owner, Qt::Tool)
    , m_owner(owner)
    , m_bar(new PreviewBar(this))
{
    accessibility::exposeWindow(this);
    // The preview stays open beside the editor; Escape takes the keys back to the tree.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        m_owner.activateWindow();
        m_owner.TreeView1->setFocus();
    });
    m_bar->setNativeMenuBar(false);
    // The bar is all the window holds: it has the keys from the moment the window opens.
    setFocusProxy(m_bar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addStretch();
    connect(owner.TreeView1, &TreeControl::changed, this, &frmPreview::follow);
    retranslateUi();
    // Beside the editor: just below it, where the bar's menus can open, and
    // on the screen, over the editor's lower edge when it fills the screen.
    // This window's frame is not there before it is shown; the editor's is
    // what the desktop gives a window.
    const QRect room = owner.screen()->availableGeometry();
    const QRect outer = owner.frameGeometry(), inner = owner.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    resize(qMin(qMax(owner.width(), 400), room.width() - frame.left() - frame.right()),
           m_bar->sizeHint().height() + 8);
    const QSize whole = size().grownBy(frame);
    QPoint at = outer.bottomLeft() + QPoint(0, 8);
    at.setX(qBound(room.left(), at.x(), room.right() + 1 - whole.width()));
    at.setY(qBound(room.top(), at.y(), room.bottom() + 1 - whole.height()));
    move(at);
}

void frmPreview::rebuild()
{
    m_rebuildPending = false;
    m_bar->clear();
    // The menus of the old bar were its children; clear() only took their actions.
    for (QMenu *menu : m_bar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        menu->deleteLater();
    m_topLevel.clear();
    m_menus.clear();
    m_filled.clear();
    const TreeControl &tree = *m_owner.TreeView1;
    if (!tree.exists(m_owner.RootNode))
        return;
    for (const QString &key : tree.childKeys(m_owner.RootNode))
        if (QAction *item = makeItem(m_bar, key)) {
            m_bar->addAction(item);
            m_topLevel.insert(key, item);
        }
}

void frmPreview::follow(const TreeControl::Change &change)
{
    if (m_rebuildPending)
        return;
    const TreeControl &tree = *m_owner.TreeView1;
    switch (change.kind) {
    case TreeControl::Change::Cleared:
        // A new document follows, node by node: build it once it stands.
        m_rebuildPending = true;
        WorkProgress::afterWork(this, [this] {
            if (m_rebuildPending)
                rebuild();
        });
        return;
    case TreeControl::Change::Added:
        childrenChanged(change.to.parent.value_or(QString()), change.key);
        return;
    case TreeControl::Change::Removed:
        childrenChanged(change.from.parent.value_or(QString()), change.key);
        return;
    case TreeControl::Change::Moved:
        childrenChanged(change.from.parent.value_or(QString()), change.key);
        if (change.to.parent != change.from.parent)
            childrenChanged(change.to.parent.value_or(QString()), change.key);
        return;
    default:
        childrenChanged(tree.parent(change.key).value_or(QString()), change.key);
        return;
    }
}

void frmPreview::childrenChanged(const QString &parent, const QString &key)
{
    if (parent.isEmpty())
        return;
    if (parent == m_owner.RootNode) {
        remakeTopLevel(key);
        return;
    }
    const QPointer<QMenu> menu = m_menus.value(parent);
    // A menu never opened holds no items yet: it reads the tree when it opens.
    if (!menu || !m_filled.contains(parent))
        return;
    empty(menu);
    if (menu->isVisible())
        fill(menu);
}

void frmPreview::remakeTopLevel(const QString &key)
{
    dropTopLevel(key);
    const TreeControl &tree = *m_owner.TreeView1;
    if (tree.parent(key) != m_owner.RootNode)
        return;
    QAction *item = makeItem(m_bar, key);
    if (!item)
        return;
    // Before the bar's item of the next node that has one.
    QAction *before = nullptr;
    for (auto next = tree.next(key); next && !before; next = tree.next(*next))
        before = m_topLevel.value(*next);
    m_bar->insertAction(before, item);
    m_topLevel.insert(key, item);
}

void frmPreview::dropTopLevel(const QString &key)
{
    QAction *item = m_topLevel.take(key);
    if (!item)
        return;
    m_bar->removeAction(item);
    if (QMenu *menu = item->menu())
        menu->deleteLater();
    else
        item->deleteLater();
}

void frmPreview::empty(QMenu *menu)
{
    for (QMenu *sub : menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        sub->deleteLater();
    menu->clear();
    m_filled.remove(menu->property(keyProperty).toString());
}

void frmPreview::fill(QMenu *menu)
{
    const QString key = menu->property(keyProperty).toString();
    if (m_filled.contains(key))
        return;
    m_filled.insert(key);
    for (const QString &child : m_owner.TreeView1->childKeys(key))
        if (QAction *item = makeItem(menu, child))
            menu->addAction(item);
}

QAction *frmPreview::makeItem(QWidget *owner, const QString &key)
{
    const TreeControl &tree = *m_owner.TreeView1;
    const QString text = previewActionText(tree.text(key).value_or(QString()));
    switch (nodekey::kindOf(key)) {
    case NodeKind::Menu: {
        auto *menu = new QMenu(text, owner);
        menu->setProperty(keyProperty, key);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(menu); });
        m_filled.remove(key);
        m_menus.insert(key, menu);
        return menu->menuAction();
    }
    case NodeKind::Command: {
        auto *item = new QAction(text, owner);
        connect(item, &QAction::triggered, this, [this, key] { m_owner.showNode(key); });
        return item;
    }
    case NodeKind::KeptLine: {
        auto *item = new QAction(text, owner);
        item->setEnabled(false);
        return item;
    }
    case NodeKind::Separator: {
        auto *item = new QAction(owner);
        item->setSeparator(true);
        return item;
    }
    case NodeKind::StartMenu: {
        auto *item = new QAction(tr("(Start menu)"), owner);
        item->setEnabled(false);
        return item;
    }
    case NodeKind::HelpBreak: {
        // The menus after it stand apart; a blank placeholder makes the gap.
        auto *item = new QAction(QStringLiteral("      "), owner);
        item->setEnabled(false);
        accessibility::nameAction(item, tr("Help break"));
        return item;
    }
    case NodeKind::Root:
    case NodeKind::Comment:
    case NodeKind::Other:
        break;
    }
    return nullptr;
}

void frmPreview::retranslateUi()
{
    setWindowTitle(tr("Preview Menu"));
    setAccessibleName(tr("Preview Menu"));
    m_bar->setAccessibleName(tr("Menu preview"));
    // The markers' texts are the program's own.
    rebuild();
}

void frmPreview::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void frmPreview::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
