#include "catalogue/CommandIndex.h"
#include "core/frmMain.h"
#include "rules/CommandWord.h"

std::optional<QString> frmMain::ResolveCommand(const QString &text)
{
    const CommandWord command = commandWord(text);
    if (command.code != 0) {
        const auto row = Commands().firstByCode(command.code);
        if (!row)
            return std::nullopt;
        return stripSpaces(ListView1->cellText(*row, 1).value_or(QString())) + u',' + command.text;
    }
    const auto row = Commands().firstByName(command.text);
    if (!row)
        return std::nullopt;
    // A user command has no code, and it is written back as its section spells it.
    if (isUserCommandRow(*row))
        return stripSpaces(ListView1->cellText(*row, 1).value_or(QString())) + u',';
    return command.text + u',' + stripSpaces(ListView1->cellText(*row, 2).value_or(QString()));
}
