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
    const CommandIndex::Found found
        = command.code() != 0 ? index.byCode(command.code()) : index.byName(command.text());
    if (found.number == 0)
        return false;
    const ListControl &list = *ListView1;
    const QStringView name = list.textAt(found.number, 1);
    // The row an item of this reference marks is the first of the reference's name.
    int marked = found.ofName;
    if (command.code() != 0) {
        setReference(resolved.reference, stripSpaces(name), command.text());
    } else if (nodekey::isUserCommandName(name)) {
        // A user command has no code, and it is written back as its section spells it.
        setReference(resolved.reference, stripSpaces(name), {});
    } else {
        setReference(resolved.reference, command.text(), stripSpaces(list.textAt(found.number, 2)));
        // The reference's name is the text looked up: its first row is this one.
        marked = found.number;
    }
    // Only an item whose tag names a command marks a row.
    resolved.row = nodekey::isCommandName(resolved.reference) ? list.row(marked) : std::nullopt;
    return true;
}

std::optional<QString> frmMain::ResolveCommand(const QString &text)
{
    ResolvedCommand resolved;
    if (!resolveCommand(text, resolved))
        return std::nullopt;
    return std::move(resolved.reference);
}
