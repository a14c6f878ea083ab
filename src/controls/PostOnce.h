#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

// Runs tell once the event loop runs again, however often it is asked for
// before then. posted, kept by the owner, says whether it is asked for already;
// tell may run earlier on its own, and the posted call then finds little to do.
template<typename Tell> void postOnce(QObject *owner, bool &posted, Tell tell)
{
    if (std::exchange(posted, true))
        return;
    QMetaObject::invokeMethod(
        owner,
        [&posted, tell] {
            posted = false;
            tell();
        },
        Qt::QueuedConnection);
}
