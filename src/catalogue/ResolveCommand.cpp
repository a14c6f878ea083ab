#include "catalogue/CommandIndex.h"
#include "core/frmMain.h"
#include "rules/CommandWord.h"
#include "rules/NodeKey.h"

namespace {
// "name,code" in one allocation.
QString reference(QStringView name, QStringView code)
{
    QString joined;
    joined.reserve(name.size() + 1 + code.size());
    joined.append(name);
    joined.append(u',');
    joined.append(code);
    return joined;
}
} // namespace

std::optional<frmMain::ResolvedCommand> frmMain::resolveCommand(QStringView text)
{
    const CommandWordView command(text);
    CommandIndex &index = Commands();
    const auto row = command.code() != 0 ? index.firstByCode(command.code())
                                         : index.firstByName(command.text());
    if (!row)
        return std::nullopt;
    const QString name = ListView1->cellText(*row, 1).value_or(QString());
    ResolvedCommand resolved;
    if (command.code() != 0) {
        resolved.reference = reference(stripSpaces(name), command.text());
    } else if (nodekey::isUserCommandName(name)) {
        // A user command has no code, and it is written back as its section spells it.
        resolved.reference = reference(stripSpaces(name), {});
    } else {
        resolved.reference = reference(
            command.text(), stripSpaces(ListView1->cellText(*row, 2).value_or(QString())));
        // The reference's name is the text looked up: its first row is this one.
        resolved.row = row;
    }
    const QStringView tag = resolved.reference;
    // Only an item whose tag names a command marks a row.
    if (!nodekey::isCommandName(tag))
        resolved.row.reset();
    else if (!resolved.row)
        resolved.row = index.firstByName(tag.first(tag.indexOf(u',')));
    return resolved;
}

std::optional<QString> frmMain::ResolveCommand(const QString &text)
{
    auto resolved = resolveCommand(text);
    if (!resolved)
        return std::nullopt;
    return std::move(resolved->reference);
}
