/*
 * Writes the source of a drag into mime data and reads it back. Each value is stored under its own
 * format as the process id, a space and the key or row number; reading gives nullopt unless both
 * the format and the process id fit.
 */
#include "editing/DragData.h"

#include <QCoreApplication>

namespace {
const QString nodeFormat = QStringLiteral("application/x-menuvell-node");
const QString rowFormat = QStringLiteral("application/x-menuvell-row");

void put(QMimeData &data, const QString &format, const QString &value)
{
    data.setData(format,
                 (QString::number(QCoreApplication::applicationPid()) + u' ' + value).toUtf8());
}

std::optional<QString> take(const QMimeData &data, const QString &format)
{
    if (!data.hasFormat(format))
        return std::nullopt;
    const QString text = QString::fromUtf8(data.data(format));
    // The space closes the number: process 12 looks for "12 ", which does not match the start of
    // "123 7".
    const QString own = QString::number(QCoreApplication::applicationPid()) + u' ';
    if (!text.startsWith(own))
        return std::nullopt;
    return text.mid(own.size());
}
} // namespace

namespace dragdata {
void setNode(QMimeData &data, const QString &key)
{
    put(data, nodeFormat, key);
}

void setRow(QMimeData &data, ListControl::RowId row)
{
    put(data, rowFormat, QString::number(row));
}

std::optional<QString> node(const QMimeData &data)
{
    return take(data, nodeFormat);
}

std::optional<ListControl::RowId> row(const QMimeData &data)
{
    const auto text = take(data, rowFormat);
    bool ok = false;
    // Without a text, ok stays false, so the 0 is not taken for a row.
    const ListControl::RowId id = text ? text->toULongLong(&ok) : 0;
    return ok ? std::optional<ListControl::RowId>(id) : std::nullopt;
}
} // namespace dragdata
