/*
 * Starts the main window on a command list and shows it, then lets tests act on it through
 * synthetic mouse events aimed at list rows and tree nodes. Rows are named by their Command cell:
 * the name is resolved to a row id, the id to a point in the list's viewport, and the click goes
 * there. The cell readers take the same route from name to id.
 */
#pragma once

#include "MainWindowFixture.h"
#include "rules/NodeKey.h"

#include <QTest>

// A shown main window with the sample command list, driven by mouse and keys.
class ListWindowTest : public MainWindowTest, public DefaultMenuKeys
{
protected:
    void SetUp() override { startWith(sampleCommands); }

    void startWith(const QByteArray &commands)
    {
        // A test may call this again after SetUp; the old window is hidden before start() replaces
        // it, for the reason given at TearDown.
        if (w)
            w->hide();
        start(commands);
        w->show();
        readDefaultMenu(*w);
    }

    // Menu shortcuts reach only the active window.
    void activate()
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    QWidget *listViewport() { return w->ListView1->widget()->viewport(); }

    QPoint rowCentre(ListControl::RowId row)
    {
        // Row numbers count from 1 and model rows from 0, so number 3 is model row 2.
        const int number = w->ListView1->number(row).value_or(0);
        // Scrolling comes before measuring, because visualRect gives viewport coordinates that
        // depend on the scroll position.
        w->ListView1->ensureVisible(row);
        QTableView *view = w->ListView1->widget();
        return view->visualRect(view->model()->index(number - 1, 0)).center();
    }

    // A point of the list below its last row.
    QPoint belowRows()
    {
        // Nothing is scrolled here, so the last row must be in view with over 20 pixels of
        // viewport beneath it.
        QTableView *view = w->ListView1->widget();
        const QRect last = view->visualRect(view->model()->index(w->ListView1->count() - 1, 0));
        return QPoint(last.center().x(), last.bottom() + 20);
    }

    ListControl::RowId row(const QString &name)
    {
        const auto r = rowOf(name);
        // An unknown name marks the test as failed but does not stop it; the caller goes on with
        // id 0.
        EXPECT_TRUE(r.has_value()) << name.toStdString();
        return r.value_or(0);
    }

    void clickRow(const QString &name, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(listViewport(), button, {}, rowCentre(row(name)));
    }

    // As the window system delivers a double-click: press, release, double-click, release.
    void doubleClickAt(const QPoint &at)
    {
        QTest::mouseClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(listViewport(), Qt::LeftButton, {}, at);
    }

    void doubleClickRow(const QString &name) { doubleClickAt(rowCentre(row(name))); }

    void clickNode(const QString &key) { ::clickNode(w->TreeView1, key); }

    // A command item made as the menu file reader makes one.
    QString addItem(const QString &parent, const QString &tag, const QString &caption)
    {
        return addNode(parent, tag, caption, "command");
    }

    QString addKeptLine(const QString &parent, const QString &line, const QString &caption)
    {
        // The line is kept twice: encoded in the node's tag and verbatim as its tooltip.
        const QString key = addNode(parent, nodekey::keptLineTag(line), caption, "unresolved");
        w->TreeView1->setToolTip(key, line);
        w->TreeView1->setGreyed(key, true);
        return key;
    }

    // -1 stands for a row without an icon.
    int icon(const QString &name) { return w->ListView1->smallIcon(row(name)).value_or(-1); }
    QColor colour(const QString &name)
    {
        return w->ListView1->textColour(row(name)).value_or(QColor());
    }
    QString rowKey(const QString &name) { return w->ListView1->key(row(name)).value_or(QString()); }
    QString rowText(const QString &name)
    {
        return w->ListView1->text(row(name)).value_or(QString());
    }
};
