// Real failures of the file system, through the real window: files that cannot
// be written or read, a full disk, a file replaced while it is saved. Nothing
// may crash, the old file must stay exactly as it was, and unsaved edits must
// stay protected.

#include "FaultInjection.h"
#include "MenuFileFixture.h"
#include "core/History.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <new>
#include <utility>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class Faults : public MenuFileTest
{
protected:
    const QByteArray original = crlf({"POPUP \"&Files\"", "    MENUITEM \"Alpha\",cm_Alpha",
                                      "    MENUITEM SEPARATOR", "END_POPUP", "STARTMENU"});

    // Opens the menu and edits it, so that the document holds changes not yet written.
    void openAndEdit(const QString &name)
    {
        openBytes(name, original);
        w->mnuEditAddMenu->trigger();
        ASSERT_TRUE(w->Modified);
    }

    struct Document
    {
        QString file, title;
        bool modified, saveOK, startMark, breakMark;
        QStringList outline;
    };
    Document document() const
    {
        return {w->strMenuFile,
                w->windowTitle(),
                w->Modified,
                w->SaveOK,
                w->mnuEditInsStart->isChecked(),
                w->mnuEditInsbreak->isChecked(),
                outline()};
    }
    void expectDocument(const Document &expected) const
    {
        const Document now = document();
        EXPECT_EQ(now.file, expected.file);
        EXPECT_EQ(now.title, expected.title);
        EXPECT_EQ(now.modified, expected.modified);
        EXPECT_EQ(now.saveOK, expected.saveOK);
        EXPECT_EQ(now.startMark, expected.startMark);
        EXPECT_EQ(now.breakMark, expected.breakMark);
        EXPECT_TRUE(now.outline == expected.outline) << "the tree changed";
    }

    // The last message: the stop icon, OK, the file's name and a reason.
    void expectFailure(const QString &heading, const QString &path)
    {
        ASSERT_FALSE(prompts->messages().empty());
        const auto shown = prompts->messages().back();
        const QString start = heading + u'\n' + path + u'\n';
        EXPECT_TRUE(shown.text.startsWith(start)) << shown.text.toStdString();
        EXPECT_GT(shown.text.size(), start.size()) << "no reason given";
        EXPECT_EQ(shown.icon, Prompts::Icon::Critical);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
    }
    void expectWriteFailure(const QString &path)
    {
        expectFailure(QStringLiteral("Cannot write the menu file"), path);
    }
    void expectReadFailure(const QString &path)
    {
        expectFailure(QStringLiteral("Cannot read the menu file"), path);
    }

    // Closing asks to save the changes; Yes tries the save again, and while the
    // fault lasts that fails too and the window stays open with its edits.
    void expectClosingKeepsTheEdits(const QString &path)
    {
        const size_t shown = prompts->messages().size();
        const Document before = document();
        prompts->messageAnswers = {Prompts::Yes, Prompts::Ok};
        EXPECT_FALSE(w->close());
        ASSERT_EQ(prompts->messages().size(), shown + 2);
        EXPECT_EQ(prompts->messages()[shown].text, "Save changes to   " + w->GetFileTitle() + "\n");
        EXPECT_EQ(prompts->messages()[shown].buttons, Prompts::Buttons::YesNoCancel);
        expectWriteFailure(path);
        expectDocument(before);
    }

    // What the folder holds besides the files named.
    QStringList otherFiles(const QStringList &expected) const
    {
        QStringList found
            = QDir(dir.path())
                  .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &name : expected)
            found.removeAll(name);
        return found;
    }

    void setMode(const QString &name, QFileDevice::Permissions permissions)
    {
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(name), permissions));
    }
    static constexpr auto everyone = QFileDevice::Permissions(QFlag(0x7777));
    static constexpr auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    static constexpr auto readAndSearch = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser
        | QFileDevice::ExeGroup | QFileDevice::ExeOther;
};

TEST_F(Faults, SavingOverAReadOnlyFileKeepsItAndTheEdits)
{
    openAndEdit("locked.mnu");
    setMode("locked.mnu", readOnly);
    setMode(".", everyone); // only the file itself stands in the way
    const Document before = document();
    faults::OpenToEveryone reachable(dir.path());
    faults::Unprivileged unprivileged;
    SKIP_UNLESS_UNPRIVILEGED(unprivileged);

    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileSave->trigger();
    expectWriteFailure(pathOf("locked.mnu"));
    expectDocument(before);
    EXPECT_EQ(readFile("locked.mnu"), original);
    EXPECT_EQ(otherFiles({"Totalcmd.inc", "locked.mnu"}), QStringList());
    expectClosingKeepsTheEdits(pathOf("locked.mnu"));
    EXPECT_EQ(readFile("locked.mnu"), original);
}

TEST_F(Faults, SavingIntoAReadOnlyFolderWritesIntoTheFileOnlyWhenAllowed)
{
    // The file could be written in place, but not replaced in one step.
    openAndEdit("inside.mnu");
    setMode("inside.mnu", everyone);
    setMode(".", readAndSearch);
    const Document before = document();
    QStringList lines;
    w->WriteMenuLevel(*w->TreeView1->child(w->RootNode), lines);
    faults::OpenToEveryone reachable(dir.path());
    faults::Unprivileged unprivileged;
    SKIP_UNLESS_UNPRIVILEGED(unprivileged);

    const QString question = "The folder of the file\n" + pathOf("inside.mnu")
        + "\ncannot be written to, so the file cannot be replaced in one safe step.\nWrite "
          "into the file itself? If the program or the system stops during that write, the "
          "file can be damaged.";
    prompts->messageAnswers = {Prompts::No};
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text, question);
    EXPECT_EQ(prompts->messages()[0].buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Exclamation);
    expectDocument(before);
    EXPECT_EQ(readFile("inside.mnu"), original);
    // No also stops the closing that wanted to save.
    prompts->messageAnswers = {Prompts::Yes, Prompts::No};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts->messages().back().text, question);
    expectDocument(before);
    EXPECT_EQ(readFile("inside.mnu"), original);

    prompts->messageAnswers = {Prompts::Yes};
    w->mnuFileSave->trigger();
    EXPECT_EQ(prompts->messages().back().text, question);
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ(readFile("inside.mnu"), lines.join(QString()).toLatin1());
    EXPECT_EQ(otherFiles({"Totalcmd.inc", "inside.mnu"}), QStringList());
    prompts->expectDrained();
}

TEST_F(Faults, SavingAsIntoAFolderThatDoesNotExistKeepsTheEdits)
{
    openAndEdit("source.mnu");
    const QString missing = pathOf("gone") + QDir::separator() + "target";
    Document expected = document();
    // Save As names the chosen file before it writes.
    expected.file = missing + ".mnu";
    expected.title = "Menuvell 1.0   -    target.mnu";

    prompts->fileAnswers = {missing};
    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileSaveAs->trigger();
    expectWriteFailure(missing + ".mnu");
    expectDocument(expected);
    EXPECT_EQ(readFile("source.mnu"), original);
    EXPECT_EQ(otherFiles({"Totalcmd.inc", "source.mnu"}), QStringList());
    // The document keeps its file, so Yes saves to the missing folder again.
    expectClosingKeepsTheEdits(missing + ".mnu");
    prompts->expectDrained();
}

TEST_F(Faults, SavingOntoAFullDiskKeepsTheFileAndTheEdits)
{
    // A file that the disk takes a few bytes of, and one larger than any
    // write buffer, which fails in the middle.
    const struct
    {
        const char *name;
        int items;
        std::uint64_t room;
    } cases[] = {{"small.mnu", 0, 16}, {"large.mnu", 4000, 40000}};
    SKIP_WHERE_MISSING(faults::cannotLimitFileSize());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openAndEdit(c.name);
        for (int i = 0; i < c.items; ++i)
            w->mnuEditAddseparator->trigger();
        const Document before = document();
        faults::FileSizeLimit full(c.room);
        ASSERT_TRUE(full.active());

        prompts->messageAnswers = {Prompts::Ok};
        w->mnuFileSave->trigger();
        expectWriteFailure(pathOf(c.name));
        // In the system's own words, from the write that failed.
        EXPECT_TRUE(prompts->messages().back().text.endsWith(u'\n' + platform::errorText(EFBIG)))
            << prompts->messages().back().text.toStdString();
        expectDocument(before);
        EXPECT_EQ(readFile(c.name), original);
        EXPECT_EQ(otherFiles({"Totalcmd.inc", "small.mnu", "large.mnu"}), QStringList());
        expectClosingKeepsTheEdits(pathOf(c.name));

        // Yes in the prompt of New leads to the same failure, and New stops.
        prompts->messageAnswers = {Prompts::Yes, Prompts::Ok};
        w->mnuFileNew->trigger();
        expectWriteFailure(pathOf(c.name));
        expectDocument(before);
        EXPECT_EQ(readFile(c.name), original);
        prompts->expectDrained();
        // Done with the edits: New without saving them.
        prompts->messageAnswers = {Prompts::No};
        w->mnuFileNew->trigger();
    }
}

TEST_F(Faults, ASaveLargerThanTheLimitIsRefusedBeforeAByteIsWritten)
{
    // 16384 menus, each inside the one before: four spaces a level make the
    // file 4n(n - 1) + 22n bytes long, and the help-break marker adds its line.
    const qint64 n = 16384;
    const QByteArray nested = QByteArray("POPUP \"m\"\r\n").repeated(int(n));
    openBytes("deep.mnu", nested);
    w->mnuEditInsbreak->trigger();
    const Document before = document();
    const qint64 size = 4 * n * (n - 1) + 22 * n + 12;
    ASSERT_GT(size, writeLimit);

    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text,
              "Cannot write the menu file\n" + pathOf("deep.mnu") + "\nIt would be "
                  + QString::number(size)
                  + " bytes, more than the limit of 1073741824 bytes (1 GiB).");
    expectDocument(before);
    EXPECT_EQ(readFile("deep.mnu"), nested);
    EXPECT_EQ(otherFiles({"Totalcmd.inc", "deep.mnu"}), QStringList());
    prompts->expectDrained();
}

TEST_F(Faults, SavingKeepsTheOwnerGroupAndPermissionsOfAnotherUsersFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file's owner is not given away on Windows";
#else
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may save another user's file";
    openAndEdit("theirs.mnu");
    const passwd *nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const QByteArray name = QFile::encodeName(dir.filePath("theirs.mnu"));
    ASSERT_EQ(chown(name.constData(), uid, gid), 0);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    setMode("theirs.mnu", mode);

    w->mnuFileSave->trigger();
    EXPECT_FALSE(w->Modified);
    EXPECT_NE(readFile("theirs.mnu"), original);
    struct stat info;
    ASSERT_EQ(stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, uid);
    EXPECT_EQ(info.st_gid, gid);
    // The owner's, the group's and the others' bits; not what they mean for this user.
    EXPECT_EQ(QFile::permissions(dir.filePath("theirs.mnu")) & QFileDevice::Permissions(0x7077),
              mode);
    EXPECT_TRUE(prompts->messages().empty());
#endif
}

TEST_F(Faults, ACommandThatRunsOutOfMemoryIsTakenBackAndTheProgramGoesOn)
{
    openAndEdit("edited.mnu");
    const Document before = document();
    const int position = w->history().position();
    // The allocation fails once the command has added its menu to the tree.
    bool thrown = false;
    const auto failing = QObject::connect(w->TreeView1, &TreeControl::changed,
                                          [&thrown](const TreeControl::Change &) {
                                              if (!std::exchange(thrown, true))
                                                  throw std::bad_alloc();
                                          });
    prompts->messageAnswers = {Prompts::Ok};
    // Delivered as an event through the application, with no frame of Qt's
    // widgets on the way, which unwinding would pass without their clean-up.
    QObject context;
    QMetaObject::invokeMethod(
        &context, [this] { w->mnuEditAddMenu_Click(); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    QObject::disconnect(failing);
    ASSERT_TRUE(thrown);
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text,
              "There was not enough memory for this command. The menu is as it was before it.");
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
    expectDocument(before);
    EXPECT_EQ(w->history().position(), position);

    // The program goes on: the command works, and the edits before it undo as ever.
    const qsizetype items = childTexts(w->RootNode).size();
    w->mnuEditAddMenu->trigger();
    EXPECT_EQ(childTexts(w->RootNode).size(), items + 1);
    w->mnuEditUndo->trigger();
    w->mnuEditUndo->trigger();
    EXPECT_FALSE(w->Modified);
    prompts->expectDrained();
}

TEST_F(Faults, SavingWhileAnotherProcessReplacesTheFileWritesWholeFiles)
{
    SKIP_WHERE_MISSING(faults::cannotFork());
    openAndEdit("raced.mnu");
    w->mnuFileSave->trigger();
    ASSERT_FALSE(w->Modified);
    const QByteArray ours = readFile("raced.mnu");
    ASSERT_NE(ours, original);
    const QByteArray theirs = crlf({"POPUP \"theirs\"", "END_POPUP"}).repeated(500);

    // Every save toggles the help-break marker, so ours comes in two versions.
    w->mnuEditInsbreak->trigger();
    w->mnuFileSave->trigger();
    const QByteArray oursWithMarker = readFile("raced.mnu");
    ASSERT_NE(oursWithMarker, ours);

    {
        faults::ReplacingProcess other(pathOf("raced.mnu"), theirs);
        ASSERT_TRUE(other.running());
        ASSERT_TRUE(other.waitForRounds(10)) << "the other process does not replace the file";
        for (int save = 0; save < 50; ++save) {
            w->mnuEditInsbreak->trigger();
            ASSERT_TRUE(w->Modified);
            // Overwriting the other process's file is asked about.
            prompts->messageAnswers = {Prompts::Yes};
            w->mnuFileSave->trigger();
            prompts->messageAnswers.clear();
            EXPECT_FALSE(w->Modified);
            const QByteArray now = readFile("raced.mnu");
            EXPECT_TRUE(now == (save % 2 == 0 ? ours : oursWithMarker) || now == theirs)
                << "a file that is neither whole version";
        }
        EXPECT_GT(other.rounds(), 10);
    }
    EXPECT_FALSE(prompts->messages().empty()) << "never asked before overwriting";
    for (const auto &shown : prompts->messages())
        EXPECT_EQ(shown.text,
                  "The file\n" + pathOf("raced.mnu")
                      + "\nwas changed by another program since it was read. "
                        "Overwrite it?");
    // After an even number of toggles the marker is there.
    prompts->messageAnswers = {Prompts::Yes};
    w->mnuFileSave->trigger();
    prompts->messageAnswers.clear();
    EXPECT_EQ(readFile("raced.mnu"), oursWithMarker);
    // The other process may have been stopped between its write and its rename.
    EXPECT_EQ(otherFiles({"Totalcmd.inc", "raced.mnu", "raced.mnu.other"}), QStringList());
}

TEST_F(Faults, OpeningAFileThatVanishedAfterTheDialogGivesAnEmptyDocument)
{
    // The dialog answers with a file that is gone by the time it is read.
    class VanishingPrompts : public ScriptedPrompts
    {
    public:
        std::optional<QString> openFile(const FileRequest &request) override
        {
            const auto chosen = ScriptedPrompts::openFile(request);
            if (chosen)
                QFile::remove(*chosen);
            return chosen;
        }
    };
    PromptsScopeOf<VanishingPrompts> scope;
    VanishingPrompts &vanishing = scope.get();

    writeFile("vanishing.mnu", original);
    vanishing.fileAnswers = {pathOf("vanishing.mnu")};
    w->mnuFileOpen->trigger();
    EXPECT_TRUE(vanishing.messages().empty());
    EXPECT_EQ(outline(), QStringList{"root Total Commander Main Menu"});
    EXPECT_EQ(w->SelectedNode, w->RootNode);
    EXPECT_EQ(w->strMenuFile, pathOf("vanishing.mnu"));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    vanishing.mnu");
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    w->ListView1->forEachRow(
        [this](ListControl::RowId row) { EXPECT_EQ(w->ListView1->smallIcon(row), 2); });

    // An edit is protected when closing, and a later Save creates the file.
    w->mnuEditAddMenu->trigger();
    vanishing.messageAnswers = {Prompts::Cancel};
    EXPECT_FALSE(w->close());
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("vanishing.mnu"), crlf({"POPUP \"New menu\"", "END_POPUP"}));
    vanishing.expectDrained();
}

// An Open that cannot read its file leaves the edited document exactly as it
// was, even after No in the save-changes prompt, and closing still asks.
class UnreadableMenu : public Faults
{
protected:
    void expectOpenChangesNothing(const QString &path)
    {
        const Document before = document();
        prompts->messageAnswers = {Prompts::No, Prompts::Ok};
        openPath(path);
        expectReadFailure(path);
        expectDocument(before);
        prompts->messageAnswers = {Prompts::Cancel};
        EXPECT_FALSE(w->close());
        prompts->expectDrained();
    }
};

TEST_F(UnreadableMenu, AFolderInPlaceOfTheFile)
{
    openAndEdit("edited.mnu");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mnu"));
    expectOpenChangesNothing(pathOf("folder.mnu"));
    EXPECT_TRUE(prompts->messages()[prompts->messages().size() - 2].text.endsWith(
        "It is a folder, not a file."));
}

TEST_F(UnreadableMenu, AFileWithoutReadPermission)
{
    openAndEdit("edited.mnu");
    writeFile("secret.mnu", original);
    setMode("secret.mnu", QFileDevice::WriteOwner);
    faults::OpenToEveryone reachable(dir.path());
    faults::Unprivileged unprivileged;
    SKIP_UNLESS_UNPRIVILEGED(unprivileged);
    expectOpenChangesNothing(pathOf("secret.mnu"));
}

TEST_F(UnreadableMenu, AFileWhoseReadingFails)
{
    // Reading a process's own memory from its first byte fails with an I/O error.
    openAndEdit("edited.mnu");
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no file that opens and then fails to read, as /proc/self/mem does";
#endif
    ASSERT_TRUE(QFile::link("/proc/self/mem", dir.filePath("broken.mnu")));
    expectOpenChangesNothing(pathOf("broken.mnu"));
}

// A Totalcmd.inc that cannot be read ends the load without a word; the folder
// is not asked for, nothing is stored, and the next activation tries again.
class UnreadableCommandList : public Faults
{
protected:
    void SetUp() override { }

    static QString storedFolder()
    {
        return platform::settingsStore()
            .value(settings::path(settings::Key::InstallationFolder))
            .toString();
    }

    void storeFolder()
    {
        QSettings settings = platform::settingsStore();
        settings.setValue(settings::path(settings::Key::InstallationFolder), folder());
        settings.sync();
    }

    // Opens the window on the command list as it is now.
    void makeWindow()
    {
        w = std::make_unique<frmMain>();
        w->Form_Activate();
    }

    void expectEmptyListAndNoPrompt()
    {
        EXPECT_TRUE(prompts->shown.empty());
        EXPECT_EQ(w->ListView1->count(), 0);
        EXPECT_FALSE(w->CurrentItem);
        EXPECT_EQ(storedFolder(), folder());
    }

    // With the file readable again, the next activation loads it.
    void expectTheNextActivationLoads()
    {
        QFile::remove(dir.filePath("Totalcmd.inc"));
        QDir(dir.path()).rmdir("Totalcmd.inc");
        writeFile("Totalcmd.inc", sampleCommands);
        w->Form_Activate();
        EXPECT_EQ(w->ListView1->count(), 4);
        EXPECT_TRUE(w->CurrentItem);
    }
};

TEST_F(UnreadableCommandList, AFileWithoutReadPermission)
{
    writeFile("Totalcmd.inc", sampleCommands);
    setMode("Totalcmd.inc", QFileDevice::WriteOwner);
    storeFolder();
    {
        // The unprivileged user must still read the stored folder.
        faults::OpenToEveryone reachable(dir.path());
        faults::OpenToEveryone settings(platform::settingsStore().fileName());
        faults::Unprivileged unprivileged;
        SKIP_UNLESS_UNPRIVILEGED(unprivileged);
        makeWindow();
        expectEmptyListAndNoPrompt();
    }
    expectTheNextActivationLoads();
}

TEST_F(UnreadableCommandList, AFileWhoseReadingFails)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no file that opens and then fails to read, as /proc/self/mem does";
#endif
    ASSERT_TRUE(QFile::link("/proc/self/mem", dir.filePath("Totalcmd.inc")));
    storeFolder();
    makeWindow();
    expectEmptyListAndNoPrompt();
    expectTheNextActivationLoads();
}

} // namespace
