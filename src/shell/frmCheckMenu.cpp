/*
 * Shows the problems found in the menu as a list that follows the tree. Each row carries the key
 * of its node, and activating the row hands that key to the main window to show the node. Changes
 * in the tree go through scheduleRefresh, which gathers a burst of them into one refresh once the
 * work is over, while a language change refreshes at once through retranslateUi.
 */
#include "shell/frmCheckMenu.h"

#include "controls/WorkProgress.h"
#include "core/frmMain.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Lays a message out in the list's width, so that one too long for it wraps.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QListWidget *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The list measures every message as it is laid out: long work for a large menu.
        WorkProgress::step(0);
        QStyleOptionViewItem wrapped(option);
        // The viewport leaves out the frame and a visible scroll bar, so the text is measured in
        // the width it is really drawn in.
        wrapped.rect.setWidth(m_list->viewport()->width());
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QListWidget *m_list;
};
} // namespace

frmCheckMenu::frmCheckMenu(frmMain &owner)
    : QDialog(&owner)
    , m_owner(owner)
{
    lblSummary = new QLabel(this);
    lstProblems = new QListWidget(this);
    lblSummary->setBuddy(lstProblems);
    auto *buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstProblems);
    layout->addWidget(buttons);
    lstProblems->setWordWrap(true);
    // Lays the rows out again when the window is resized, since their heights depend on the width.
    lstProblems->setResizeMode(QListView::Adjust);
    // The view does not own its delegate; the list passed as parent deletes it.
    lstProblems->setItemDelegate(new WrappingDelegate(lstProblems));
    connect(lstProblems, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_owner.showNode(item->data(Qt::UserRole).toString());
    });
    connect(owner.TreeView1, &TreeControl::changed, this, &frmCheckMenu::scheduleRefresh);
    // Also fills the list for the first time, so it must come before the rows are measured below.
    retranslateUi();
    // As wide as the longest message needs, as far as the screen allows (less
    // a frame like the editor's); a longer one wraps.
    int longest = 0;
    for (int i = 0; i < lstProblems->count(); ++i) {
        WorkProgress::step(0);
        longest = std::max(
            longest, lstProblems->fontMetrics().horizontalAdvance(lstProblems->item(i)->text()));
    }
    const QMargins margins = layout->contentsMargins();
    const int chrome = margins.left() + margins.right() + 2 * lstProblems->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstProblems)
        + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstProblems) + 1);
    const int room = (owner.screen() ? owner.screen()->availableGeometry().width() : 800)
        - (owner.frameGeometry().width() - owner.width());
    // The inner max keeps the upper bound from falling below 520, which std::clamp does not allow.
    // With a room of 1900, a need of 900 gives 900 and one of 300 gives 520; with a room of 400
    // the width is 520.
    resize(std::clamp(longest + chrome, 520, std::max(520, room)), 320);
}

void frmCheckMenu::retranslateUi()
{
    setWindowTitle(tr("Check Menu"));
    lstProblems->setAccessibleName(tr("Problems"));
    cmdClose->setText(tr("Close"));
    // The problems read anew, in the language now loaded.
    refresh();
}

void frmCheckMenu::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void frmCheckMenu::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    // The flag is tested again because a direct refresh may have run in between and cleared it;
    // the queued call then has nothing left to do.
    WorkProgress::afterWork(this, [this] {
        if (m_pending)
            refresh();
    });
}

void frmCheckMenu::refresh()
{
    // Cleared before the menu is read, so a change that arrives while the list fills can schedule
    // another pass.
    m_pending = false;
    const int row = lstProblems->currentRow();
    lstProblems->clear();
    const auto problems = m_owner.menuProblems();
    for (const auto &[key, message] : problems) {
        WorkProgress::step(0);
        // A key without a text in the tree gives an empty caption, and the message is still
        // listed.
        const QString caption = m_owner.TreeView1->text(key).value_or(QString());
        auto *item = new QListWidgetItem(caption + QStringLiteral(": ") + message, lstProblems);
        item->setData(Qt::UserRole, key);
    }
    // One problem has its own text, because without a translation %n would give "1 problems:".
    lblSummary->setText(problems.empty() ? tr("No problems found.")
                            : problems.size() == 1
                            ? tr("1 problem:")
                            : tr("%n problems:", nullptr, int(problems.size())));
    // The place is kept by number, not by problem: when one above it is solved, the next problem
    // moves into the current row. If row 4 was current and only three rows remain, none is chosen.
    if (row >= 0 && row < lstProblems->count())
        lstProblems->setCurrentRow(row);
}
