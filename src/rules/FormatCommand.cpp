#include "rules/FormatCommand.h"

#include "rules/NumberReading.h"

#include <QStringView>

QString FormatCommand(const QString &itemTag, int saveFormat)
{
    const QStringView tag(itemTag);
    const qsizetype firstComma = tag.indexOf(u',');
    const QString name = (firstComma < 0 ? tag : tag.first(firstComma)).toString();
    if (saveFormat == 1)
        return name;

    QStringView code = firstComma < 0 ? QStringView() : tag.sliced(firstComma + 1);
    const qsizetype secondComma = code.indexOf(u',');
    if (secondComma >= 0)
        code = code.first(secondComma);

    const qint64 value = readWholeNumber(code).value_or(0);
    if (value == 0)
        return name;
    // "$" takes no sign, and the name may be given twice in the list: the
    // decimal form still names this very code.
    if (saveFormat == 2 || value < 0)
        return QString::number(value);
    return u'$' + QString::number(value, 16).toUpper();
}
