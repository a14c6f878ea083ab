#pragma once

#include <QtGlobal>

// Qt's bridge to AT-SPI in Qt 6.4 passes on a change of only a few states
// (checked, active, disabled, focused) and no change of a table's rows, so a
// screen reader would hear neither a menu of the tree opening or closing nor
// the filter's new result. Here the program sends those two signals itself,
// over the bridge's own connection, in the form the bridge gives its own. From
// Qt 6.5 on this is left out, lest a bridge that passes them on be heard twice;
// check there with scripts/a11y-dump --events before moving the bound.
#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define MENUVELL_ATSPI_GAPS

#include <QDBusMessage>

class QAccessibleEvent;

namespace accessibility {

// The AT-SPI signal, from the bus name given, for an event the bridge leaves
// out; an invalid message for any other event.
QDBusMessage missingSignal(QAccessibleEvent *event, const QString &sender);

// Sends it, if there is one and the bridge is connected.
void sendMissingSignal(QAccessibleEvent *event);

} // namespace accessibility

#endif
