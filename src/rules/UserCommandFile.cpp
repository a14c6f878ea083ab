/*
 * Turns the text of a command file into a list of commands and finds which file to read. The
 * parser goes line by line, carrying two pieces of state: whether the current section takes keys,
 * and which keys it has had. Names already seen are kept in folded form, so a later section of the
 * same name is ignored whole.
 */
#include "rules/UserCommandFile.h"

#include "rules/NodeKey.h"
#include "rules/Platform.h"
#include "rules/Settings.h"
#include "rules/TextFile.h"

#include <QFileInfo>
#include <QSet>
#include <array>

namespace {
QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

// Something after "em_", and no comma: a menu line names its command after its
// last comma, and a node's tag ends the name at its first.
bool usableName(QStringView name)
{
    return nodekey::isUserCommandName(name) && name.size() > 3 && !name.contains(u',');
}

// In the same order as the pointers in fields, since one index serves both; the struct declares
// its members in another order.
const std::array<QString, 3> keys
    = {QStringLiteral("cmd"), QStringLiteral("param"), QStringLiteral("menu")};
} // namespace

std::vector<UserCommand> parseUserCommands(QStringView text)
{
    std::vector<UserCommand> commands;
    QSet<QString> names;
    // The command whose section is open; none while another section, a repeated
    // one or a broken header is open, so that its keys go nowhere.
    bool open = false;
    std::array<bool, 3> given{};

    forEachLine(text, [&](QStringView raw) {
        const QStringView line = trimmed(raw);
        if (line.isEmpty() || line.front() == u';')
            return true;
        if (line.front() == u'[') {
            open = false;
            const qsizetype close = line.indexOf(u']');
            if (close < 0)
                return true;
            // Text after the bracket is ignored. For "[em_x] y" close is 5, so the four characters
            // from 1 give "em_x"; "[]" gives an empty name, which usableName refuses.
            const QStringView name = trimmed(line.sliced(1, close - 1));
            const QString folded = nodekey::foldedName(name);
            if (!usableName(name) || names.contains(folded))
                return true;
            names.insert(folded);
            commands.push_back(UserCommand{name.toString(), {}, {}, {}});
            open = true;
            given.fill(false);
            return true;
        }
        const qsizetype equals = line.indexOf(u'=');
        // An open section implies that commands is not empty, which back() below needs. A line
        // without "=" or with nothing before it is skipped.
        if (!open || equals <= 0)
            return true;
        const QStringView key = trimmed(line.first(equals));
        UserCommand &command = commands.back();
        const std::array<QString *, 3> fields = {&command.cmd, &command.param, &command.menu};
        for (size_t i = 0; i < keys.size(); ++i) {
            // The flag, not the field's content, marks a key as given: after "cmd=" a later
            // "cmd=x" is ignored and cmd stays empty. The value starts after the first "=", so
            // "param=a=b" gives "a=b".
            if (!given[i] && key.compare(keys[i], Qt::CaseInsensitive) == 0) {
                *fields[i] = trimmed(line.sliced(equals + 1)).toString();
                given[i] = true;
            }
        }
        return true;
    });
    return commands;
}

QString userCommandsFileName()
{
    return QStringLiteral("usercmd.ini");
}

QString userCommandsFile(const QString &installationFolder)
{
    const QString beside = platform::resolveFixedName(installationFolder, userCommandsFileName());
    if (QFileInfo::exists(beside))
        return beside;
    // This path is returned without a test that the file exists.
    return settings::value(settings::Key::UserCommandsFile, QString()).toString();
}
