/*
 * Checks how arguments become a decision to edit, check or exit, and that the built program acts
 * on it. Most cases are tables of arguments fed to parseCommandLine, with a made-up current folder
 * so that the results do not depend on where the tests run. Others start the real program without
 * a display and compare its exit code and both output streams, which shows that it finishes before
 * needing a window. The OpenAtStart cases work inside the process: they give the main window a
 * path before its list loads and compare the result with File, Open. Expected text is written with
 * "/" and "\n" and goes through rooted, native or printed where the system's own form is due.
 */
#include "MenuFileFixture.h"
#include "SpecialFiles.h"
#include "check/CommandLine.h"
#include "rules/Platform.h"

#include <QProcess>

namespace {
// An absolute path starts at a drive on Windows: "/x" stands for "C:/x" there,
// also after the "=" of an option.
QString rooted(const QString &text)
{
#ifdef Q_OS_WIN
    // Only a leading "/" gets the drive, so relative names such as "sub/main.mnu" pass unchanged.
    QString out = text;
    if (out.startsWith(u'/'))
        out.prepend(QStringLiteral("C:"));
    // "--commands=/tc/Totalcmd.inc" does not start with "/", so it is this replacement that turns
    // it into "--commands=C:/tc/Totalcmd.inc".
    return out.replace(QStringLiteral("=/"), QStringLiteral("=C:/"));
#else
    return text;
#endif
}

// Works on its own copy of the list, so the tables stay as written. The program name in front is
// rooted too when it is a path.
QStringList rooted(QStringList arguments)
{
    for (QString &argument : arguments)
        argument = rooted(argument);
    return arguments;
}

// An empty path stays empty, so "" in a table means that no file is expected.
QString native(const char *path)
{
    return QDir::toNativeSeparators(rooted(QString::fromUtf8(path)));
}

// What the program prints, with the system's own line ends.
QByteArray printed(const QByteArray &text)
{
    // Goes by way of QString, so the expected bytes must be valid UTF-8.
    return QString::fromUtf8(text).replace(u'\n', platform::lineEnd()).toUtf8();
}

// The last line of a usage error. Refusals of a file's contents or of an unreadable name come
// without it.
const QString tryHelp = QStringLiteral("Try 'menuvell --help' for more information.\n");

// An environment where no display can be reached.
QProcessEnvironment withoutDisplay()
{
    // Starts from the system's environment, so that whatever else the program needs to run is
    // still there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Replaces any value the test run has set, such as "offscreen", under which a window would
    // open without a display and hide a program that asks for one too early.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The program run with some arguments, and what it must give back.
struct ProgramRun
{
    // Without the program's name, which the lists for parseCommandLine do have in front.
    QStringList arguments;
    int exitCode;
    // Compared whole, so an unexpected warning on either stream fails the run. Lines end in "\n"
    // here; printed adapts them.
    QByteArray out, err;
};

// Returns nothing because ASSERT_TRUE needs a void function. When that assertion fails it leaves
// this function only: the remaining runs are skipped, but the calling test goes on.
void expectRuns(const std::vector<ProgramRun> &runs, const QProcessEnvironment &environment)
{
    for (const ProgramRun &run : runs) {
        SCOPED_TRACE(run.arguments.join(u' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MENUVELL_PROGRAM), run.arguments);
        // Also false when the program could not be started, not only after the 60 seconds.
        ASSERT_TRUE(program.waitForFinished(60000));
        // After a crash the exit code means nothing, so the way the program ended is checked
        // beside it.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), run.exitCode);
        EXPECT_EQ(program.readAllStandardOutput(), printed(run.out));
        EXPECT_EQ(program.readAllStandardError(), printed(run.err));
    }
}
} // namespace

// Relative names are resolved against the folder passed in, and "." and ".." are worked out:
// "../other/./main.mnu" from /start/here is /start/other/main.mnu. After "--" a leading dash
// belongs to the name. None of these files needs to exist.
TEST(CommandLine, TheFileToOpenAbsoluteAndNative)
{
    const struct
    {
        QStringList arguments;
        const char *file;
    } cases[] = {
        {{"menuvell"}, ""},
        {{"/usr/bin/menuvell", "/menus/main.mnu"}, "/menus/main.mnu"},
        {{"menuvell", "main.mnu"}, "/start/here/main.mnu"},
        {{"menuvell", "sub/main.mnu"}, "/start/here/sub/main.mnu"},
        {{"menuvell", "../other/./main.mnu"}, "/start/other/main.mnu"},
        {{"menuvell", "--", "-dash.mnu"}, "/start/here/-dash.mnu"},
        {{"menuvell", "with space.MNU"}, "/start/here/with space.MNU"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine command
            = parseCommandLine(rooted(c.arguments), rooted(QStringLiteral("/start/here")));
        EXPECT_EQ(command.action, CommandLine::Action::Edit);
        EXPECT_EQ(command.menuFile, native(c.file));
        EXPECT_EQ(command.message, "");
    }
}

// One dash or two, a value after "=" or as the next argument: Qt's options are taken out with
// their values, before or after the menu file. After "--" nothing is an option any more, so
// "-reverse" and "-style" become file names there.
TEST(CommandLine, QtsOwnOptionsGoToQtAndTheRestAsBefore)
{
    const struct
    {
        QStringList arguments;
        // In the order given and spelled as given, without the program's name.
        QStringList qt;
        const char *file;
    } cases[] = {
        {{"menuvell", "-style", "Fusion"}, {"-style", "Fusion"}, ""},
        {{"menuvell", "-style=Fusion", "-reverse", "main.mnu"},
         {"-style=Fusion", "-reverse"},
         "/start/main.mnu"},
        {{"menuvell", "main.mnu", "--platform", "offscreen", "-widgetcount"},
         {"--platform", "offscreen", "-widgetcount"},
         "/start/main.mnu"},
        {{"menuvell", "-stylesheet", "dark.qss", "--", "-reverse"},
         {"-stylesheet", "dark.qss"},
         "/start/-reverse"},
        {{"menuvell", "--", "-style"}, {}, "/start/-style"},
        // The value of a Qt option is never the file, even when it looks like one.
        {{"menuvell", "-session", "a.mnu"}, {"-session", "a.mnu"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine command
            = parseCommandLine(rooted(c.arguments), rooted(QStringLiteral("/start")));
        EXPECT_EQ(command.action, CommandLine::Action::Edit);
        EXPECT_EQ(command.qtArguments, c.qt);
        EXPECT_EQ(command.menuFile, native(c.file));
        EXPECT_EQ(command.message, "");
    }
    // Menuvell's own options beside them.
    const CommandLine check
        = parseCommandLine({"menuvell", "-reverse", "--check", "a.mnu", "--commands", "T.inc"},
                           rooted(QStringLiteral("/start")));
    // Under --check the menu keeps the form it was typed in, as the problems are printed under
    // that name. The command list is made absolute, like the file to edit.
    EXPECT_EQ(check.action, CommandLine::Action::Check);
    EXPECT_EQ(check.menuFile, "a.mnu");
    EXPECT_EQ(check.commandsFile, native("/start/T.inc"));
    EXPECT_EQ(parseCommandLine({"menuvell", "-style", "Fusion", "--version"}, "/start").message,
              "Menuvell 1.0.0\n");
}

// Text that was asked for exits with 0, a refusal with 2. Either way no menu file is passed on,
// not even for "-h a.mnu". An unknown option is named without its dashes ('colour'), a Qt option
// lacking its value with them ('-style').
TEST(CommandLine, PrintingAndRefusing)
{
    const struct
    {
        QStringList arguments;
        int exitCode;
        QString message; // the whole text, or its first line for the help
    } cases[] = {
        {{"menuvell", "--version"}, 0, "Menuvell 1.0.0\n"},
        {{"menuvell", "-v"}, 0, "Menuvell 1.0.0\n"},
        {{"menuvell", "--help"}, 0, "Usage: menuvell [options] [FILE.mnu]"},
        {{"/opt/bin/menuvell", "-h", "a.mnu"}, 0, "Usage: menuvell [options] [FILE.mnu]"},
        {{"menuvell", "a.mnu", "b.mnu"},
         2,
         "menuvell: Only one menu file can be opened at a time.\n" + tryHelp},
        {{"menuvell", "--colour", "a.mnu"}, 2, "menuvell: Unknown option 'colour'.\n" + tryHelp},
        {{"menuvell", "-x"}, 2, "menuvell: Unknown option 'x'.\n" + tryHelp},
        {{"menuvell", "a.mnu", "-style"}, 2, "menuvell: Missing value after '-style'.\n" + tryHelp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine command = parseCommandLine(c.arguments, QStringLiteral("/start"));
        EXPECT_EQ(command.action, CommandLine::Action::Exit);
        EXPECT_EQ(command.exitCode, c.exitCode);
        EXPECT_EQ(command.menuFile, "");
        // Only the first line of the help is fixed here; the rest may be reworded as long as it
        // names the options below.
        if (c.message.startsWith("Usage:")) {
            EXPECT_EQ(command.message.section(u'\n', 0, 0), c.message);
            for (const char *option : {"--help", "--version", "FILE.mnu"})
                EXPECT_TRUE(command.message.contains(QLatin1String(option))) << option;
            // Qt's own options are never read, so the help does not offer them.
            EXPECT_FALSE(command.message.contains("--help-all"));
        } else {
            EXPECT_EQ(command.message, c.message);
        }
    }
}

// The program itself, where no display can be reached: printing and refusing
// must end it before it needs one.
TEST(CommandLine, TheProgramPrintsAndEndsWithoutAWindow)
{
    const std::vector<ProgramRun> cases{
        {{"--version"}, 0, "Menuvell 1.0.0\n", ""},
        {{"a.mnu", "b.mnu"},
         2,
         "",
         "menuvell: Only one menu file can be opened at a time.\n" + tryHelp.toUtf8()},
        {{"--bogus"}, 2, "", "menuvell: Unknown option 'bogus'.\n" + tryHelp.toUtf8()},
    };
    QProcessEnvironment environment = withoutDisplay();
    expectRuns(cases, environment);
    // Run apart from the others because expectRuns compares the whole output, and only the start
    // of the help is fixed.
    QProcess help;
    help.setProcessEnvironment(environment);
    help.start(QStringLiteral(MENUVELL_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(
        help.readAllStandardOutput().startsWith(printed("Usage: menuvell [options] [FILE.mnu]\n")));
    EXPECT_EQ(help.readAllStandardError(), "");
}

// A platform Qt does not have ends the program in Qt's own way, which only the
// option reaching Qt can cause.
TEST(CommandLine, TheProgramHandsQtItsOptions)
{
    QProcess program;
    // The environment asks for xcb, so a message naming "nosuchplatform" can only come from the
    // option, which Qt puts before the variable.
    program.setProcessEnvironment(withoutDisplay());
    program.start(QStringLiteral(MENUVELL_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("nosuchplatform")});
    ASSERT_TRUE(program.waitForFinished(60000));
    // Qt ends with a fatal error, which may arrive as a crash or as an exit code depending on the
    // system, so either is accepted.
    EXPECT_TRUE(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
    const QByteArray err = program.readAllStandardError();
    EXPECT_TRUE(err.contains("\"nosuchplatform\"")) << err.toStdString();
    EXPECT_FALSE(err.contains("Unknown option")) << err.toStdString();
}

namespace {
// A menu file named on the command line, opened once the list has loaded.
class OpenAtStart : public MenuFileTest
{
protected:
    // One command by its name and one by its number, $64 being hexadecimal for 100, so that both
    // ways of finding a command in the list are used.
    const QByteArray menu = crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha",
                                  "    MENUITEM \"&Gamma\",$64", "END_POPUP", "STARTMENU"});

    // Does nothing, so that each test can write its file first and then call start with the path.
    void SetUp() override { }

    // What File, Open leaves behind, as far as a user or the next command sees it.
    struct Opened
    {
        // The defaulted comparison covers each field, so one added here is compared as soon as
        // opened fills it in.
        QString file, title;
        bool modified, saveOK, startChecked, breakChecked;
        qint32 counter;
        QStringList keys;
        std::vector<std::optional<int>> icons;
        QString selected, currentMenu;
        bool operator==(const Opened &) const = default;
    };
    Opened opened() const
    {
        // The values go by position and must follow the order of the fields in Opened: two strings
        // or two flags swapped would still compile. The two empty braces are keys and icons,
        // filled below.
        Opened o{w->strMenuFile,
                 w->windowTitle(),
                 w->Modified,
                 w->SaveOK,
                 w->mnuEditInsStart->isChecked(),
                 w->mnuEditInsbreak->isChecked(),
                 w->KeyCounter,
                 {},
                 {},
                 w->SelectedNode,
                 w->CurrentMenu};
        // Key and text in one string, so a failure shows both. An item without a text counts as
        // one with an empty text.
        for (const QString &key : w->TreeView1->keysInOrder())
            o.keys << key + u' ' + w->TreeView1->text(key).value_or(QString());
        w->ListView1->forEachRow(
            [&](ListControl::RowId r) { o.icons.push_back(w->ListView1->smallIcon(r)); });
        return o;
    }
};
} // namespace

TEST_F(OpenAtStart, AnExistingFileOpensAsFileOpenWould)
{
    writeFile("a.mnu", menu);
    start(sampleCommands, pathOf("a.mnu"));
    const Opened atStart = opened();
    // Resolved against the loaded list: the items carry the list's names and codes.
    EXPECT_EQ(
        atStart.keys,
        (QStringList{"key_0000000001_rootnode Total Commander Main Menu",
                     "key_0000000002_popup &Files", "key_0000000003_cm_Alpha,300 &Alpha",
                     "key_0000000004_cm_Gamma,&H64 &Gamma", "key_0000000005_startmenu STARTMENU"}));
    EXPECT_EQ(atStart.title, "Menuvell 1.0   -    a.mnu");
    EXPECT_EQ(atStart.file, pathOf("a.mnu"));
    EXPECT_TRUE(atStart.saveOK);
    EXPECT_FALSE(atStart.modified);
    // cm_Alpha is used in the menu and cm_Beta is not, which the picture in the list's row tells:
    // 1 against 2.
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Alpha")), 1);
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Beta")), 2);

    // The first window goes before the second is made; the same file is then opened by hand and
    // must leave the same state, down to the key counter.
    w.reset();
    start();
    openPath(pathOf("a.mnu"));
    EXPECT_EQ(opened(), atStart);
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(OpenAtStart, AMissingFileOpensAsTheRootAloneAndSaveCreatesIt)
{
    start(sampleCommands, pathOf("new.mnu"));
    EXPECT_EQ(w->TreeView1->count(), 1);
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    new.mnu");
    EXPECT_TRUE(w->SaveOK);
    // Opening alone must not create the file; only the save further down does.
    EXPECT_FALSE(QFileInfo::exists(pathOf("new.mnu")));
    w->mnuEditAddMenu->trigger();
    w->mnuFileSave->trigger();
    // The root item has no line of its own in the file. That no prompt was shown means the save
    // went straight to the path from the command line.
    EXPECT_EQ(readFile("new.mnu"), crlf({"POPUP \"New menu\"", "END_POPUP"}));
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(OpenAtStart, AnUnreadableFileShowsTheBoxAndLeavesTheDefaultMenu)
{
    // A folder with the file's name exists but cannot be opened for reading, which makes the
    // failure certain whatever rights the user has.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mnu"));
    prompts->messageAnswers = {Prompts::Ok};
    start(sampleCommands, pathOf("folder.mnu"));
    ASSERT_EQ(prompts->messages().size(), 1u);
    // Only the beginning is compared, as the reason that follows comes from the system.
    EXPECT_TRUE(prompts->messages()[0].text.startsWith("Cannot read the menu file\n"
                                                       + pathOf("folder.mnu") + "\n"));
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");
    EXPECT_EQ(childTexts(w->RootNode).first(), "&Files");
    EXPECT_EQ(w->TreeView1->count(), 10);
    // Unlike after a missing file, where SaveOK is true: the path that failed has not become the
    // file to save to.
    EXPECT_FALSE(w->SaveOK);
}

TEST_F(OpenAtStart, NothingIsOpenedWhenTheProgramEndsForWantOfTheList)
{
    // The file is there and readable, so only the program's ending can explain why it is not
    // opened.
    writeFile("a.mnu", menu);
    // Built by hand so that the input box can be given an answer without a value. The path has to
    // be handed over before Form_Activate, where the program ends for lack of a list.
    w = std::make_unique<frmMain>();
    w->openAtStart(pathOf("a.mnu"));
    prompts->inputAnswers = {std::nullopt};
    w->Form_Activate();
    EXPECT_TRUE(prompts->ended);
    EXPECT_TRUE(prompts->messages().empty());
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");
}

// The options may come in any order. --commands without --check is refused rather than ignored,
// and a refused line leaves both file names empty.
TEST(CommandLine, CheckOptions)
{
    const struct
    {
        QStringList arguments;
        CommandLine::Action action;
        const char *menu, *commands, *message;
    } cases[] = {
        {{"menuvell", "--check", "m.mnu"}, CommandLine::Action::Check, "m.mnu", "", ""},
        {{"menuvell", "--check", "m.mnu", "--commands", "tc/Totalcmd.inc"},
         CommandLine::Action::Check,
         "m.mnu",
         "/start/tc/Totalcmd.inc",
         ""},
        {{"menuvell", "--commands=/tc/Totalcmd.inc", "--check", "/m.mnu"},
         CommandLine::Action::Check,
         "/m.mnu",
         "/tc/Totalcmd.inc",
         ""},
        {{"menuvell", "--check"},
         CommandLine::Action::Exit,
         "",
         "",
         "menuvell: --check needs the menu file to check.\n"},
        {{"menuvell", "--commands", "x.inc", "m.mnu"},
         CommandLine::Action::Exit,
         "",
         "",
         "menuvell: --commands is used only with --check.\n"},
        {{"menuvell", "--check", "a.mnu", "b.mnu"},
         CommandLine::Action::Exit,
         "",
         "",
         "menuvell: Only one menu file can be opened at a time.\n"},
        {{"menuvell", "--check", "a.mnu", "--commands"},
         CommandLine::Action::Exit,
         "",
         "",
         "menuvell: Missing value after '--commands'.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine command
            = parseCommandLine(rooted(c.arguments), rooted(QStringLiteral("/start")));
        EXPECT_EQ(command.action, c.action);
        // Rooted only, as the menu stays as typed, while the list on the next line is absolute
        // with native separators.
        EXPECT_EQ(command.menuFile, rooted(QString::fromUtf8(c.menu)));
        EXPECT_EQ(command.commandsFile, native(c.commands));
        // For an accepted line the exit code and message are not looked at.
        if (*c.message) {
            EXPECT_EQ(command.exitCode, 2);
            EXPECT_EQ(command.message, QString::fromUtf8(c.message) + tryHelp);
        }
    }
}

namespace {
// Writes a file into a folder; gives its path.
QString writeIn(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    // Opened without the Text flag, so the bytes, "\r\n" included, reach the disk unchanged. The
    // file is closed on return, before a program reads it. EXPECT_TRUE is used because ASSERT_TRUE
    // cannot stand in a function that returns a value.
    QFile f(dir.filePath(QString::fromUtf8(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}
} // namespace

// The check runs where no display can be reached, and reads no settings but its own.
TEST(CommandLine, TheCheckRunsWithoutADisplay)
{
    QTemporaryDir dir;
    auto write
        = [&dir](const char *name, const QByteArray &bytes) { return writeIn(dir, name, bytes); };
    const QString inc = write("Totalcmd.inc", "cm_Alpha=300;Alpha\r\n");
    const QString clean = write(
        "clean.mnu", crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP"}));
    const QString bad = write("bad.mnu",
                              crlf({"POPUP \"&Files\"", "    MENUITEM \"&Beta\",cm_Beta",
                                    "END_POPUP", "POPUP \"&Fresh\"", "END_POPUP"}));

    QProcessEnvironment environment = withoutDisplay();
    // A folder that does not exist, so no installation folder is stored and the run without
    // --commands finds no list. That run then drops only the command check: the notice goes to the
    // error stream, while the other problems are still printed and give 1.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    const std::vector<ProgramRun> cases{
        {{"--check", clean, "--commands", inc}, 0, "", ""},
        {{"--check", bad, "--commands", inc},
         1,
         (bad + ":1: The access key \"F\" is also used by \"&Fresh\" in the same menu\n" + bad
          + ":2: The command \"cm_Beta\" is not in the command list\n" + bad
          + ":4: The menu is empty\n" + bad
          + ":4: The access key \"F\" is also used by \"&Files\" in the same menu\n")
             .toUtf8(),
         ""},
        {{"--check", bad},
         1,
         (bad + ":1: The access key \"F\" is also used by \"&Fresh\" in the same menu\n" + bad
          + ":4: The menu is empty\n" + bad
          + ":4: The access key \"F\" is also used by \"&Files\" in the same menu\n")
             .toUtf8(),
         "No Totalcmd.inc found in the stored installation folder: commands are not checked.\n"},
        {{"--check", dir.filePath("none.mnu")},
         2,
         "",
         (dir.filePath("none.mnu") + ": The file does not exist.\n").toUtf8()},
    };
    expectRuns(cases, environment);
}

// 0 clean, 1 problems found, 2 for whatever keeps the check from being made.
TEST(CommandLine, TheCheckExitsTwoWhenItCannotCheck)
{
    QTemporaryDir dir;
    auto write
        = [&dir](const char *name, const QByteArray &bytes) { return writeIn(dir, name, bytes); };
    const QString inc = write("Totalcmd.inc", "cm_Alpha=300;Alpha\r\n");
    const QString clean = write("clean.mnu", crlf({"POPUP \"&Files\"", "END_POPUP"}));
    const QString noCommands = write("none.inc", "[____ Files ____]\r\n\r\n");
    // Readable text without a menu line counts as a problem found, so it gives 1 and not 2.
    const QString prose = write("prose.mnu", "Dear diary,\r\ntoday I wrote no menu.\r\n");
    const QString huge = dir.filePath("huge.mnu");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit: 64 x 1048576 = 67108864, plus 1. Setting the size spares
        // writing the content, and the inner block closes the file before the program opens it.
        ASSERT_TRUE(f.resize(readLimit + 1));
    }
    const QByteArray usage = tryHelp.toUtf8();
    std::vector<ProgramRun> cases{
        {{"--check"}, 2, "", "menuvell: --check needs the menu file to check.\n" + usage},
        {{"--check", clean, prose},
         2,
         "",
         "menuvell: Only one menu file can be opened at a time.\n" + usage},
        {{"--check", clean, "--commands"},
         2,
         "",
         "menuvell: Missing value after '--commands'.\n" + usage},
        {{clean, "--commands", inc},
         2,
         "",
         "menuvell: --commands is used only with --check.\n" + usage},
        // The list is named as the program holds it, the menu as it was given.
        {{"--check", clean, "--commands", noCommands},
         2,
         "",
         (QDir::toNativeSeparators(noCommands) + ": It holds no command line.\n").toUtf8()},
        {{"--check", prose, "--commands", inc},
         1,
         (prose + ":1: The file holds no menu line\n").toUtf8(),
         ""},
        {{"--check", huge, "--commands", inc},
         2,
         "",
         (huge + ": It is 67108865 bytes, more than the limit of 67108864 bytes (64 MiB).\n")
             .toUtf8()},
    };
    // Where the system cannot make these files, only the cases above are run.
    if (!special::cannotMake()) {
        // Each kind is tried once as the menu and once as the command list, with the other file
        // readable, so the refusal can only concern this one.
        for (const special::Case &c : special::cases) {
            const QString path = dir.filePath(QLatin1String(c.name));
            ASSERT_TRUE(special::make(c.kind, path));
            const auto refused
                = [&c](const QString &shown) { return (shown + ": " + c.reason + "\n").toUtf8(); };
            cases.push_back({{"--check", path, "--commands", inc}, 2, "", refused(path)});
            cases.push_back({{"--check", clean, "--commands", path},
                             2,
                             "",
                             refused(QDir::toNativeSeparators(path))});
        }
    }
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    expectRuns(cases, environment);
}

// Takes the arguments as raw bytes, because an undecodable byte is already lost once they are
// QStrings. C3 A9 is a whole character in UTF-8, while FF, or E9 followed by a dot, is not. The
// expected results therefore suppose that file names are in UTF-8.
TEST(CommandLine, NamesThatTheFileNameEncodingCannotGiveBackAreRefused)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows hands its programs their arguments as UTF-16: no name arrives as "
                    "bytes to be refused";
#endif
    const struct
    {
        QList<QByteArray> arguments;
        const char *message; // empty: accepted
    } cases[] = {
        {{"menuvell", "plain.mnu"}, ""},
        {{"menuvell", "caf\xC3\xA9.mnu"}, ""},
        {{"/bin/menuvell", "x\xFF.mnu"},
         "menuvell: The name x\\xFF.mnu cannot be read in the encoding of this system's file "
         "names.\n"},
        {{"menuvell", "--check", "m.mnu", "--commands=caf\xE9.inc"},
         "menuvell: The name --commands=caf\\xE9.inc cannot be read in the encoding of this "
         "system's file names.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto refused = refuseUnreadableNames(c.arguments);
        if (!*c.message) {
            // No value means that nothing is refused and the arguments can go on to be parsed.
            EXPECT_FALSE(refused);
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->action, CommandLine::Action::Exit);
        EXPECT_EQ(refused->exitCode, 2);
        // The byte is spelled out as \xFF, so the message itself stays printable, and the whole
        // argument is named, "--commands=" included.
        EXPECT_EQ(refused->message, QString::fromUtf8(c.message));
    }
}

// Names in a script no system's ANSI code page holds (Armenian, and a character
// beyond 16 bits) reach the program whole, also after the "=" of an option.
TEST(CommandLine, NamesInAnyScriptReachTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ցանկ")));
    const QString inc = writeIn(dir, "Ցանկ/Totalcmd.inc", "cm_Alpha=300;Alpha\r\n");
    const QString menu
        = writeIn(dir, "ճաշացանկ \U0001F354.mnu",
                  crlf({"POPUP \"&Files\"", "    MENUITEM \"&Beta\",cm_Beta", "END_POPUP"}));
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    // The one finding proves that both names arrived: cm_Beta can be reported missing only if the
    // list was read, and the menu's name has to come back unchanged in the output.
    expectRuns({{{"--check", menu, "--commands=" + inc},
                 1,
                 (menu + ":2: The command \"cm_Beta\" is not in the command list\n").toUtf8(),
                 ""}},
               environment);
}

// The program itself, given the raw bytes by a shell: refused before any
// window, and no file of a look-alike name is made.
TEST(CommandLine, TheProgramRefusesANameNotInTheFileNameEncoding)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows hands its programs their arguments as UTF-16";
#else
    QTemporaryDir dir;
    for (const char *check : {"", "--check"}) {
        SCOPED_TRACE(check);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        // An empty folder, so that any file the program made under a relative name would show in
        // the last check.
        program.setWorkingDirectory(dir.path());
        // QProcess encodes its arguments from QString and cannot pass a lone FF byte, so the
        // shell's printf makes it from octal 0377. $0 is the program and exec puts it in the
        // shell's place, so the exit code is its own. $1 stands without quotes so that an empty
        // one vanishes instead of arriving as an empty argument.
        program.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec \"$0\" $1 \"$(printf '%b' 'x\\0377.mnu')\""),
                       QStringLiteral(MENUVELL_PROGRAM), QLatin1String(check)});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(program.readAllStandardOutput(), "");
        EXPECT_EQ(program.readAllStandardError(),
                  "menuvell: The name x\\xFF.mnu cannot be read in the encoding of this "
                  "system's file names.\n");
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
#endif
}
