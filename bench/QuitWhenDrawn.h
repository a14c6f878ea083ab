#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

// Ends the program once the widget it watches has been painted, and, where a
// condition is given, only once that holds too: how the start-up programs
// know that their first window is up.
class QuitWhenDrawn : public QObject
{
public:
    explicit QuitWhenDrawn(std::function<bool()> ready = {})
        : m_ready(std::move(ready))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!m_ready || m_ready()))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_ready;
};
