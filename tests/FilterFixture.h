#pragma once

#include "ListWindowFixture.h"
#include "controls/FilterBox.h"

#include <QFile>
#include <QLineEdit>

// A shown, active main window whose command list is the filter fixture's,
// sorted by "Command": cm_CompareFilesByContent, cm_Copy, cm_Exit,
// cm_FtpConnect, cm_PackFiles, cm_SrcComments.
class FilterTest : public ListWindowTest
{
protected:
    void SetUp() override
    {
        QFile inc(QStringLiteral(MENUVELL_FIXTURES "/filter_totalcmd.inc"));
        ASSERT_TRUE(inc.open(QIODevice::ReadOnly));
        startWith(inc.readAll());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    QLineEdit *box() const { return w->txtFilter->lineEdit(); }
    QTableView *view() const { return w->ListView1->widget(); }

    // Ctrl+E from the tree, then the text typed into the box.
    void filter(const QString &text)
    {
        if (!box()->hasFocus())
            QTest::keyClick(w->TreeView1->widget(), Qt::Key_E, Qt::ControlModifier);
        box()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box(), Qt::Key_Backspace);
        else
            QTest::keyClicks(box(), text);
    }

    // The Command cells of the rows the list shows, top to bottom.
    QStringList shownNames() const
    {
        QStringList out;
        for (int r = 0; r < view()->model()->rowCount(); ++r)
            out << view()->model()->index(r, 1).data().toString();
        return out;
    }

    // The centre of a shown row, found as the user finds it: by what it shows.
    QPoint shownRowCentre(const QString &name) const
    {
        for (int r = 0; r < view()->model()->rowCount(); ++r) {
            const QModelIndex at = view()->model()->index(r, 1);
            if (at.data().toString() == name) {
                view()->scrollTo(at);
                return view()->visualRect(at.siblingAtColumn(0)).center();
            }
        }
        ADD_FAILURE() << "no shown row " << name.toStdString();
        return {};
    }

    void clickShownRow(const QString &name)
    {
        QTest::mouseClick(listViewport(), Qt::LeftButton, {}, shownRowCentre(name));
    }

    void doubleClickShownRow(const QString &name)
    {
        const QPoint at = shownRowCentre(name);
        QTest::mouseClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(listViewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(listViewport(), Qt::LeftButton, {}, at);
    }
};
