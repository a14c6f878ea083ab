/*
 * Escapes an item's tooltip text and wraps it in a paragraph of its own, since QToolTip would
 * otherwise guess from the text whether it is rich.
 */
#include "controls/PlainToolTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QModelIndex>
#include <QToolTip>

bool showPlainToolTip(QHelpEvent *event, QAbstractItemView *view, const QRect &itemRect,
                      const QModelIndex &index)
{
    const QString tip = index.data(Qt::ToolTipRole).toString();
    if (event->type() != QEvent::ToolTip || tip.isEmpty())
        return false;
    QToolTip::showText(event->globalPos(),
                       QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped()),
                       view, itemRect);
    return true;
}
