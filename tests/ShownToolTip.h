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

// What the pointer resting over a point of the view's viewport shows, as a user
// hovers: the window made active, the pointer moved there, Qt's own timer
// waited for; empty when no tooltip came. The tooltip is hidden again.
inline QString hoveredToolTip(QAbstractItemView *view, QPoint at)
{
    QWidget *window = view->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return QStringLiteral("(the window was not active)");
    QTest::mouseMove(view->viewport(), at - QPoint(0, 1));
    QTest::mouseMove(view->viewport(), at);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000))
        return QString();
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}
