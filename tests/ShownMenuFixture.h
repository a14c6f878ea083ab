#pragma once

#include "MainWindowFixture.h"

// The default menu in a shown, active window, worked with keys.
class ShownMenuTest : public DefaultMenuTest
{
protected:
    void SetUp() override
    {
        DefaultMenuTest::SetUp();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // A key as the user presses it: it goes to the open pop-up menu, or else to
    // whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        // An item view closes its editor on Return through a queued call.
        QCoreApplication::processEvents();
    }
};
