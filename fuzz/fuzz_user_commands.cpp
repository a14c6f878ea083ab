// Any bytes as usercmd.ini, read on its own and then chosen with File, Load
// User Commands in the real window: every command becomes one row after the
// file's rows, sorts after them by code either way, resolves by its name in any
// case and is written as its name in every save form.

#include "FuzzWindow.h"

#include "rules/FormatCommand.h"
#include "rules/NodeKey.h"
#include "rules/UserCommandFile.h"

#include <QSet>

using fuzzing::fail;

namespace {
const QString commandFile = QStringLiteral("usercmd.ini");

// The name with its ASCII letters in the other case. (Beyond ASCII a letter
// may not come back to itself, as the long s comes back as s.)
QString flipCase(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

void checkCommands(const std::vector<UserCommand> &commands)
{
    QSet<QString> names;
    for (const UserCommand &c : commands) {
        if (!nodekey::isUserCommandName(c.name) || c.name.size() <= 3 || c.name.contains(u','))
            fail("a command has a name no menu line can use", c.name);
        if (names.contains(nodekey::foldedName(c.name)))
            fail("two commands have the same name", c.name);
        names.insert(nodekey::foldedName(c.name));
        for (const QString *field : {&c.name, &c.menu, &c.cmd, &c.param})
            if (field->contains(u'\r') || field->contains(u'\n'))
                fail("a field holds a line end", *field);
    }
}

// The user rows come last, by code in either direction.
void checkCodeOrder(frmMain &w, int fileRows)
{
    for (int order = 0; order < 2; ++order) {
        w.ListView1_ColumnClick(3);
        int number = 0;
        w.ListView1->forEachRow([&](ListControl::RowId row) {
            const bool user
                = nodekey::isUserCommandName(w.ListView1->cellText(row, 1).value_or(QString()));
            if (user != (++number > fileRows))
                fail("a user command sorts among the numbered ones");
        });
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::Environment::get().window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto &env = fuzzing::Environment::get();
    frmMain &w = env.window();
    const QString path = env.path(commandFile);
    fuzzing::writeBytes(path, data, size);

    const TextFile file = readTextFileOrUtf16(path);
    if (file.status != TextFile::Ok)
        fail("an existing file could not be read", file.error);
    const std::vector<UserCommand> commands = parseUserCommands(file.text);
    checkCommands(commands);

    env.prompts().clear();
    env.prompts().fileAnswers.push_back(path);
    w.mnuFileLoadUserCommands_Click();
    if (env.prompts().shown.size() != 1 || env.prompts().count(QStringLiteral("open")) != 1)
        fail("loading a readable file prompted", env.prompts().lastText());

    int fileRows = 0;
    std::vector<QString> names;
    w.ListView1->forEachRow([&](ListControl::RowId row) {
        const QString name = w.ListView1->cellText(row, 1).value_or(QString());
        if (!nodekey::isUserCommandName(name)) {
            ++fileRows;
            return;
        }
        names.push_back(name);
        if (w.ListView1->smallIcon(row) != frmMain::UserNotInMenuPicture)
            fail("a user command's row lacks its picture", name);
        if (!w.ListView1->cellText(row, 2).value_or(QString()).isEmpty()
            || !w.ListView1->cellText(row, 3).value_or(QString()).isEmpty())
            fail("a user command's row has a code", name);
    });
    if (names.size() != commands.size())
        fail("the rows are not the file's commands");
    checkCodeOrder(w, fileRows);

    for (const UserCommand &c : commands) {
        const auto reference
            = w.ResolveCommand(QStringLiteral("MENUITEM \"x\", ") + flipCase(c.name));
        if (reference != c.name + u',')
            fail("a user command does not resolve to its section's spelling", c.name);
        for (int format = 1; format <= 3; ++format)
            if (FormatCommand(*reference, format) != c.name)
                fail("a user command is not written as its name", c.name);
    }
    return 0;
}
