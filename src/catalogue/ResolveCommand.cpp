#include "catalogue/CommandIndex.h"
#include "core/frmMain.h"
#include "rules/CommandWord.h"
#include "rules/NodeKey.h"

#include <algorithm>

namespace {
// "name,code", in the room the reference already has.
void setReference(QString &reference, QStringView name, QStringView code)
{
    reference.resize(name.size() + 1 + code.size());
    QChar *out = std::copy(name.begin(), name.end(), reference.data());
    *out++ = u',';
    std::copy(code.begin(), code.end(), out);
}
} // namespace

bool frmMain::resolveCommand(QStringView text, ResolvedCommand &resolved)
{
    const CommandWordView command(text);
    CommandIndex &index = Commands();
    const auto row = command.code() != 0 ? index.firstByCode(command.code())
                                         : index.firstByName(command.text());
    if (!row)
        return false;
    const QString name = ListView1->cellText(*row, 1).value_or(QString());
    resolved.row.reset();
    if (command.code() != 0) {
        setReference(resolved.reference, stripSpaces(name), command.text());
    } else if (nodekey::isUserCommandName(name)) {
        // A user command has no code, and it is written back as its section spells it.
        setReference(resolved.reference, stripSpaces(name), {});
    } else {
        setReference(resolved.reference, command.text(),
                     stripSpaces(ListView1->cellText(*row, 2).value_or(QString())));
        // The reference's name is the text looked up: its first row is this one.
        resolved.row = row;
    }
    const QStringView tag = resolved.reference;
    // Only an item whose tag names a command marks a row.
    if (!nodekey::isCommandName(tag))
        resolved.row.reset();
    else if (!resolved.row)
        resolved.row
            = index.firstByName(tag.first(std::find(tag.begin(), tag.end(), u',') - tag.begin()));
    return true;
}

std::optional<QString> frmMain::ResolveCommand(const QString &text)
{
    ResolvedCommand resolved;
    if (!resolveCommand(text, resolved))
        return std::nullopt;
    return std::move(resolved.reference);
}
