#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// What a view shows as the tooltip of its first row, asked for as the pointer
// asks: the view shown, a help event over the row, the tooltip hidden again.
inline QString shownToolTip(QAbstractItemView *view)
{
    view->show();
    if (!QTest::qWaitForWindowExposed(view))
        return QStringLiteral("(the view was not shown)");
    const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}
