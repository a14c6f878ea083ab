// Only regular files are read: a folder, a named pipe, a socket or a device in
// the place of any file the program reads is refused at once, by name and kind,
// and never waited on; a file over the size limit is refused before it is read.

#include "FaultInjection.h"
#include "MenuFileFixture.h"
#include "SpecialFiles.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QSettings>
#include <functional>

namespace {

class SpecialFiles : public MenuFileTest
{
protected:
    void storeFolder(const QString &path)
    {
        QSettings settings = platform::settingsStore();
        settings.setValue(settings::path(settings::Key::InstallationFolder), path);
        settings.sync();
    }

    // A window whose first activation reads Totalcmd.inc from the stored folder.
    void startOn(const QString &installation)
    {
        w.reset();
        storeFolder(installation);
        w = std::make_unique<frmMain>();
        w->Form_Activate();
    }

    void expectMessage(const QString &text)
    {
        ASSERT_FALSE(prompts->messages().empty());
        const auto shown = prompts->messages().back();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.icon, Prompts::Icon::Critical);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
    }

    // The editor still shows its default menu, as no file was opened.
    void expectDefaultMenu()
    {
        EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");
        EXPECT_EQ(childTexts(w->RootNode).first(), "&Files");
        EXPECT_FALSE(w->SaveOK);
    }

    // Each place a menu file is read from, with the file to read there.
    std::vector<std::pair<const char *, std::function<void(const QString &)>>> menuInputs()
    {
        return {
            {"File, Open",
             [this](const QString &path) {
                 prompts->messageAnswers = {Prompts::Ok};
                 openPath(path);
                 expectDefaultMenu();
             }},
            {"the command line",
             [this](const QString &path) {
                 prompts->messageAnswers = {Prompts::Ok};
                 w.reset();
                 start(sampleCommands, path);
                 expectDefaultMenu();
             }},
            {"Recent Files",
             [this](const QString &path) {
                 prompts->messageAnswers = {Prompts::Ok};
                 w->mnuFileRecentFile_Click(path);
                 expectDefaultMenu();
             }},
            {"Reopen in",
             [this](const QString &path) {
                 // The file the document was read from has been put in its place.
                 w->strMenuFile = path;
                 w->SaveOK = true;
                 const QStringList before = outline();
                 prompts->messageAnswers = {Prompts::Ok};
                 w->mnuFileReopenIn_Click(1251);
                 EXPECT_EQ(outline(), before);
             }},
        };
    }
};

TEST_F(SpecialFiles, AMenuFileThatIsNoFileIsRefusedWhereverItIsRead)
{
    SKIP_WHERE_MISSING(special::cannotMake());
    for (const special::Case &c : special::cases) {
        for (const auto &[input, read] : menuInputs()) {
            SCOPED_TRACE(std::string(c.name) + " from " + input);
            const QString path = pathOf(QStringLiteral("%1 %2.mnu").arg(c.name, input));
            ASSERT_TRUE(special::make(c.kind, path));
            w.reset();
            start();
            {
                special::PipeWatch watch(path);
                read(path);
                EXPECT_FALSE(watch.fired()) << "waited on the file";
            }
            expectMessage("Cannot read the menu file\n" + path + "\n" + c.reason);
            prompts->expectDrained();
        }
    }
}

TEST_F(SpecialFiles, ACommandListThatIsNoFileCountsAsNotFound)
{
    SKIP_WHERE_MISSING(special::cannotMake());
    for (const special::Case &c : special::cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir installation;
        const QString folderPath
            = QDir::toNativeSeparators(installation.path()) + QDir::separator();
        const QString path = folderPath + "Totalcmd.inc";
        ASSERT_TRUE(special::make(c.kind, path));
        prompts->shown.clear();
        prompts->messageAnswers = {Prompts::Ok};
        // The folder is asked for, as for a folder without the file.
        prompts->inputAnswers = {folder()};
        {
            special::PipeWatch watch(path);
            startOn(folderPath);
            EXPECT_FALSE(watch.fired()) << "waited on the file";
        }
        ASSERT_EQ(prompts->shown.size(), 2u);
        EXPECT_EQ(prompts->shown[0].text,
                  "Cannot read the command list\n" + path + "\n" + c.reason);
        EXPECT_EQ(prompts->shown[0].icon, Prompts::Icon::Critical);
        EXPECT_EQ(prompts->shown[1].kind, "input");
        EXPECT_EQ(w->ListView1->count(), 4);
        prompts->expectDrained();
    }
}

TEST_F(SpecialFiles, AUserCommandsFileThatIsNoFileIsRefused)
{
    SKIP_WHERE_MISSING(special::cannotMake());
    for (const special::Case &c : special::cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QStringLiteral("%1.ini").arg(c.name));
        ASSERT_TRUE(special::make(c.kind, path));
        prompts->fileAnswers = {path};
        prompts->messageAnswers = {Prompts::Ok};
        {
            special::PipeWatch watch(path);
            w->mnuFileLoadUserCommands->trigger();
            EXPECT_FALSE(watch.fired()) << "waited on the file";
        }
        expectMessage("Cannot read the user commands file\n" + path + "\n" + c.reason);
        EXPECT_EQ(w->ListView1->count(), 4);
        prompts->expectDrained();
    }
}

// A sparse file one byte over the limit: refused before a byte of it is read.
TEST_F(SpecialFiles, FilesOverTheSizeLimitAreRefused)
{
    auto sparse = [this](const QString &name, qint64 size) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return pathOf(name);
    };
    const QString reason = "It is 67108865 bytes, more than the limit of 67108864 bytes (64 MiB).";
    const QString menu = sparse("huge.mnu", readLimit + 1);
    prompts->messageAnswers = {Prompts::Ok};
    openPath(menu);
    expectMessage("Cannot read the menu file\n" + menu + "\n" + reason);
    expectDefaultMenu();

    const QString commands = sparse("huge.ini", readLimit + 1);
    prompts->fileAnswers = {commands};
    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileLoadUserCommands->trigger();
    expectMessage("Cannot read the user commands file\n" + commands + "\n" + reason);

    // A command list too large is not one that is missing: the folder is not asked for.
    QTemporaryDir installation;
    QFile list(installation.filePath("Totalcmd.inc"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    ASSERT_TRUE(list.resize(readLimit + 1));
    list.close();
    prompts->shown.clear();
    prompts->messageAnswers = {Prompts::Ok};
    startOn(QDir::toNativeSeparators(installation.path()) + QDir::separator());
    ASSERT_EQ(prompts->shown.size(), 1u);
    expectMessage("Cannot read the command list\n" + QDir::toNativeSeparators(list.fileName())
                  + "\n" + reason);
    EXPECT_EQ(w->ListView1->count(), 0);

    // At the limit a file is read.
    const TextFile atLimit = readTextFile(sparse("limit.mnu", readLimit));
    EXPECT_EQ(atLimit.status, TextFile::Ok);
    EXPECT_EQ(atLimit.text.size(), readLimit);
    prompts->expectDrained();
}

} // namespace
