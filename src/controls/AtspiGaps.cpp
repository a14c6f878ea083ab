#include "controls/AtspiGaps.h"

#ifdef MENUVELL_ATSPI_GAPS

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace accessibility {

namespace {

// An object on the bus as AT-SPI names one: the owner's bus name and a path.
QVariant reference(const QString &sender, const QString &path)
{
    QDBusArgument out;
    out.beginStructure();
    out << sender << QDBusObjectPath(path);
    out.endStructure();
    return QVariant::fromValue(out);
}

} // namespace

QDBusMessage missingSignal(QAccessibleEvent *event, const QString &sender)
{
    QAccessibleInterface *at = event->accessibleInterface();
    if (!at || !at->isValid())
        return {};
    QString member;
    QString kind;
    int detail = 0;
    if (event->type() == QAccessible::StateChanged) {
        const QAccessible::State changed
            = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        if (!changed.expanded && !changed.collapsed)
            return {};
        member = QStringLiteral("StateChanged");
        kind = QStringLiteral("expanded");
        detail = at->state().expanded ? 1 : 0;
    } else if (event->type() == QAccessible::TableModelChanged
               && static_cast<QAccessibleTableModelChangeEvent *>(event)->modelChangeType()
                   == QAccessibleTableModelChangeEvent::ModelReset) {
        member = QStringLiteral("ModelChanged");
    } else {
        return {};
    }
    // The bridge names an object by its id, and the application by "root".
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/")
        + QString::number(QAccessible::uniqueId(at));
    QDBusMessage signal
        = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(reference(sender, path)))
           << reference(sender, QStringLiteral("/org/a11y/atspi/accessible/root"));
    return signal;
}

void sendMissingSignal(QAccessibleEvent *event)
{
    // The name the bridge gave its connection to the accessibility bus.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return;
    const QDBusMessage signal = missingSignal(event, bus.baseService());
    if (signal.type() == QDBusMessage::SignalMessage)
        bus.send(signal);
}

} // namespace accessibility

#endif
