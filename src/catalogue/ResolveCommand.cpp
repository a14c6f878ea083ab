#include "catalogue/CommandIndex.h"
#include "catalogue/NumberReading.h"
#include "core/frmMain.h"

namespace {
QString stripSpaces(QString text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}
} // namespace

std::optional<QString> frmMain::ResolveCommand(const QString &text)
{
    // A caption may hold commas of its own; the command follows the last one.
    QString command = stripSpaces(text.sliced(text.lastIndexOf(u',') + 1));
    if (command.startsWith(u'$'))
        command.replace(0, 1, QStringLiteral("&H"));

    if (const qint64 code = readWholeNumber(command); code != 0) {
        const auto row = Commands().firstByCode(code);
        if (!row)
            return std::nullopt;
        return stripSpaces(ListView1->cellText(*row, 1).value_or(QString())) + u',' + command;
    }
    const auto row = Commands().firstByName(command);
    if (!row)
        return std::nullopt;
    return command + u',' + stripSpaces(ListView1->cellText(*row, 2).value_or(QString()));
}
