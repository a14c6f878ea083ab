#include "controls/FilterBox.h"
#include "core/frmMain.h"
#include "rules/CommandFilter.h"

#include <QAction>
#include <QMenu>

void frmMain::buildFilterBox()
{
    txtFilter = new FilterBox(QString());
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    // Hidden before it joins the list, so that the list looks as it always did.
    txtFilter->hide();
    // The file commands work from the box too; the editing keys are the box's.
    QList<QKeySequence> passing;
    for (const QAction *a : mnuFile->actions())
        passing += a->shortcuts();
    txtFilter->setPassingKeys(passing);
    ListView1->setTopWidget(txtFilter);
    connect(txtFilter, &FilterBox::textChanged, this, &frmMain::ApplyCommandFilter);
    connect(txtFilter, &FilterBox::downPressed, this, &frmMain::txtFilter_Down);
    connect(txtFilter, &FilterBox::escapePressed, this, [this] { ListView1->setFocus(); });
    connect(txtFilter, &FilterBox::backPressed, this, [this] {
        // Back to what Shift+Tab from the list reaches, past the box and the list.
        QWidget *list = ListView1->widget();
        for (QWidget *w = list->previousInFocusChain(); w && w != list;
             w = w->previousInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible()
                && w->isEnabled() && !list->isAncestorOf(w) && w->window() == list->window()) {
                w->setFocus(Qt::BacktabFocusReason);
                return;
            }
    });
    retranslateFilterBox();
}

QString frmMain::shownOfAll(int shown, int all)
{
    // One command is its own text, so that English needs no translation file;
    // every other count takes the language's plural forms.
    if (all == 1)
        //: %1 is how many of the one command the filter shows (0 or 1)
        return tr("%1 of 1 command").arg(shown);
    //: %1 is how many commands the filter shows, %n how many there are
    return tr("%1 of %n commands", nullptr, all).arg(shown);
}

void frmMain::mnuViewFilterCommands_Click()
{
    txtFilter->open();
}

void frmMain::ApplyCommandFilter()
{
    const QString text = txtFilter->text();
    const CommandFilter filter(text);
    if (filter.isEmpty())
        ListView1->setRowFilter({});
    else
        ListView1->setRowFilter(
            [filter](const QString &shown, const QString &description,
                     const std::array<QStringView, ListControl::cellCount> &cells) {
                return filter.matches(description, cells[0], cells[1], shown);
            });
    // A row the user cannot see is no row to act on.
    if (CurrentItem && !ListView1->isShown(*CurrentItem))
        CurrentItem.reset();
    showFilterCount();
}

void frmMain::showFilterCount()
{
    txtFilter->setCount(txtFilter->text().isEmpty()
                            ? QString()
                            : shownOfAll(ListView1->shownCount(), ListView1->count()));
}

void frmMain::retranslateFilterBox()
{
    txtFilter->setPlaceholder(tr("Filter commands"));
    showFilterCount();
}

void frmMain::txtFilter_Down()
{
    ListView1->setFocus();
    clickFirstShownRow();
}

void frmMain::ListView1_FocusEntered(Qt::FocusReason reason)
{
    // Moving into a filtered list puts the user on its first row, as Down in
    // the box does, unless the row the commands act on is still in sight.
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        || txtFilter->text().isEmpty() || (CurrentItem && ListView1->isShown(*CurrentItem)))
        return;
    clickFirstShownRow();
}

void frmMain::clickFirstShownRow()
{
    if (const auto first = ListView1->firstShownRow())
        clickRow(*first);
}

void frmMain::clickRow(ListControl::RowId row)
{
    ListView1->select(row);
    ListView1->ensureVisible(row);
    ListView1_ItemClick(row);
}
