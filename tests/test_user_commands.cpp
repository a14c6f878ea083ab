/*
 * These tests check where the window gets its user commands from and how their rows look in the
 * list. A usercmd.ini beside Totalcmd.inc comes first, then the path remembered in the settings,
 * and a file chosen in the dialog replaces either for the rest of the run. Tests restart the
 * window with startWith to repeat the search, or toggle Sorted List to reload the rows without
 * reading the file again. The sample list has four commands and the sample usercmd.ini two, which
 * explains most of the expected row counts.
 */
#include "ShownToolTip.h"
#include "UserCommandsFixture.h"
#include "rules/Settings.h"

#include <QDir>

namespace {
class UserCommandList : public UserCommandsTest
{
};

// The window started with no usercmd.ini beside Totalcmd.inc.
class NoUserCommandsBeside : public UserCommandsTest
{
protected:
    // Leaves out the SetUp of UserCommandsTest, so that a usercmd.ini lies beside Totalcmd.inc
    // only where a test writes one.
    void SetUp() override { ListWindowTest::SetUp(); }

    // A usercmd.ini elsewhere, and the window started again with it remembered.
    QString rememberElsewhere(const QByteArray &bytes)
    {
        EXPECT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
        writeFile("elsewhere/usercmd.ini", bytes);
        // Built with the platform's separator, because tests compare this path as text with the
        // message and with the stored setting.
        const QString path = folder() + "elsewhere" + QDir::separator() + "usercmd.ini";
        QSettings settings = platform::settingsStore();
        settings.setValue(settings::path(settings::Key::UserCommandsFile), path);
        // The setting must be stored before the window starts again, as the search for the file
        // happens during the start.
        settings.sync();
        startWith(sampleCommands);
        return path;
    }
};
} // namespace

TEST_F(UserCommandList, RowsComeAfterTheFilesRowsAtEveryLoad)
{
    // Sorted List off reloads the list in the files' order.
    toggleSortedList();
    ASSERT_FALSE(w->ListView1->sorted());
    EXPECT_EQ(column(1),
              QStringList({"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta", "em_EditWithVim",
                           "em_NoCaption"}));
    // The caption from menu=, else the section's name; no code, and so no sort code.
    EXPECT_EQ(column(0).mid(4), QStringList({"Edit with &Vim", "em_NoCaption"}));
    EXPECT_EQ(column(2).mid(4), QStringList({"", ""}));
    EXPECT_EQ(column(3).mid(4), QStringList({"", ""}));
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserNotInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), QColor(Qt::black));
    EXPECT_EQ(icon("cm_Alpha"), frmMain::NotInMenuPicture);
    toggleSortedList();
    // Four commands and two user commands: the reload replaced the rows and did not add the user's
    // a second time.
    EXPECT_EQ(w->ListView1->count(), 6);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(UserCommandList, TheTooltipShowsCmdAndParamOverTheWholeRow)
{
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(shownTip("em_EditWithVim", c), vimTip) << c;
        EXPECT_EQ(shownTip("em_NoCaption", c), "cmd=notepad.exe") << c;
        EXPECT_EQ(shownTip("cm_Alpha", c), "") << c;
    }
}

TEST_F(UserCommandList, CodeSortsThemAfterEveryNumberedCommandEitherWay)
{
    // cm_Odd has a code that is not a number. It shows that user commands come even after a
    // command of the list that cannot be sorted by number.
    startWith(QByteArray(sampleCommands) + "cm_Odd=abc;no number\r\n");
    w->ListView1_ColumnClick(3);
    // ColumnClick and columnIcon count columns from 1, while column() counts from 0, so 3 here is
    // the code that column(2) returns. Icon 3 marks ascending order and icon 4 descending.
    ASSERT_EQ(w->ListView1->columnIcon(3), 3);
    EXPECT_EQ(column(1),
              QStringList({"cm_Beta", "cm_Gamma", "cm_Alpha", "cm_Delta", "cm_Odd",
                           "em_EditWithVim", "em_NoCaption"}));
    // Descending turns round only the list's own commands, which puts cm_Odd first. The user
    // commands stay last and keep their order.
    w->ListView1_ColumnClick(3);
    ASSERT_EQ(w->ListView1->columnIcon(3), 4);
    EXPECT_EQ(column(1),
              QStringList({"cm_Odd", "cm_Delta", "cm_Alpha", "cm_Gamma", "cm_Beta",
                           "em_EditWithVim", "em_NoCaption"}));
    // By their names they sort as every row does: here descending, so first.
    w->ListView1_ColumnClick(2);
    ASSERT_EQ(w->ListView1->columnIcon(2), 4);
    EXPECT_EQ(column(1),
              QStringList({"em_NoCaption", "em_EditWithVim", "cm_Odd", "cm_Gamma", "cm_Delta",
                           "cm_Beta", "cm_Alpha"}));
}

TEST_F(UserCommandList, StatisticsEndsWithTheUserCommands)
{
    doubleClickRow("em_EditWithVim");
    doubleClickRow("cm_Alpha");
    // Repeat copies the selected item, so the menu holds three commands: the user's, Alpha and the
    // copy.
    w->mnueditRepeat_Click();
    prompts->messageAnswers.push_back(Prompts::Ok);
    w->mnuFileStatistics->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    // The 4 leaves out the two user commands, which have a line of their own, but the 3 for the
    // menu includes the user's item.
    EXPECT_EQ(prompts->messages()[0].text,
              "Commands in Totalcmd.inc = 4    \n\nCommands in Main Menu = 3\n\nUser commands = 2");
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Information);
}

TEST_F(UserCommandList, AFileNameInAnyCaseIsFoundBesideTotalcmdInc)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows finds every spelling itself";
#endif
    for (const char *name : {"USERCMD.INI", "UserCmd.ini"}) {
        SCOPED_TRACE(name);
        // The fixture's own file, in the usual spelling, has to go, or its commands could be
        // loaded in place of the one under test.
        QFile::remove(dir.filePath("usercmd.ini"));
        QFile::remove(dir.filePath("USERCMD.INI"));
        writeFile(name, "[em_Capitals]\r\n");
        startWith(sampleCommands);
        EXPECT_TRUE(rowOf("em_Capitals").has_value());
        // Four commands and em_Capitals, so no row of the sample usercmd.ini is left.
        EXPECT_EQ(w->ListView1->count(), 5);
        QFile::remove(dir.filePath(name));
    }
}

TEST_F(NoUserCommandsBeside, NoFileGivesNoRowsAndNoMessage)
{
    EXPECT_EQ(column(1), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));
    toggleSortedList();
    EXPECT_EQ(w->ListView1->count(), 4);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(NoUserCommandsBeside, TheRememberedFileServesWhenTheFolderHasNone)
{
    rememberElsewhere("[em_Remembered]\r\n");
    EXPECT_TRUE(rowOf("em_Remembered").has_value());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(NoUserCommandsBeside, TheInstallationFoldersFileWinsOverTheRememberedOne)
{
    // Written before rememberElsewhere, which restarts the window: both files must be there when
    // the search runs.
    writeFile("usercmd.ini", "[em_Beside]\r\n");
    rememberElsewhere("[em_Remembered]\r\n");
    EXPECT_TRUE(rowOf("em_Beside").has_value());
    EXPECT_FALSE(rowOf("em_Remembered").has_value());
}

TEST_F(NoUserCommandsBeside, ARememberedFileThatIsGoneIsReportedOnce)
{
    const QString path = rememberElsewhere("[em_Remembered]\r\n");
    ASSERT_TRUE(rowOf("em_Remembered").has_value());
    ASSERT_TRUE(QFile::remove(path));
    // The message comes up while the window starts, so the answer has to be waiting by then.
    prompts->messageAnswers.push_back(Prompts::Ok);
    startWith(sampleCommands);
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text,
              "Cannot read the user commands file\n" + path + "\nThe file does not exist.");
    EXPECT_EQ(prompts->messages()[0].buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(w->ListView1->count(), 4);
    // Every load adds the rows again; the file is not read, nor reported, again.
    toggleSortedList();
    toggleSortedList();
    EXPECT_EQ(prompts->messages().size(), 1u);
    // A failed read does not clear the remembered path.
    EXPECT_EQ(storedFile(), path);
}

TEST_F(NoUserCommandsBeside, LoadUserCommandsReadsTheChosenFileAndRemembersIt)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("mine"));
    writeFile("mine/my.ini", "[em_Mine]\r\nmenu=My command\r\n");
    const QString chosen = folder() + "mine" + QDir::separator() + "my.ini";
    loadUserCommands(chosen);
    // The file dialog is the only prompt, so the file was read without a message.
    ASSERT_EQ(prompts->shown.size(), 1u);
    const auto &first = prompts->shown[0];
    EXPECT_EQ(first.kind, "open");
    // Nothing is remembered yet, so the dialog starts in the installation folder with the usual
    // file name.
    EXPECT_EQ(first.file.initialFolder, folder());
    EXPECT_EQ(first.file.fileName, "usercmd.ini");
    EXPECT_EQ(first.file.filter, "usercmd.ini");
    EXPECT_EQ(rowText("em_Mine"), "My command");
    EXPECT_EQ(w->ListView1->count(), 5);
    EXPECT_EQ(storedFile(), chosen);

    // Next time the dialog opens at the remembered file; cancelling changes nothing.
    loadUserCommands(std::nullopt);
    ASSERT_EQ(prompts->shown.size(), 2u);
    // Taken from the remembered path: its folder, without a separator at the end, and below its
    // file name.
    EXPECT_EQ(prompts->shown[1].file.initialFolder, folder() + "mine");
    EXPECT_EQ(prompts->shown[1].file.fileName, "my.ini");
    EXPECT_TRUE(rowOf("em_Mine").has_value());
    EXPECT_EQ(storedFile(), chosen);
    prompts->expectDrained();
}

TEST_F(UserCommandList, TheChosenFileWinsForTheRestOfTheRun)
{
    writeFile("other.ini", "[em_Other]\r\n");
    loadUserCommands(folder() + "other.ini");
    // The chosen file's commands replace those loaded before and are not added to them.
    EXPECT_FALSE(rowOf("em_EditWithVim").has_value());
    toggleSortedList();
    EXPECT_TRUE(rowOf("em_Other").has_value());
    EXPECT_FALSE(rowOf("em_EditWithVim").has_value());
    // Choosing the same file again reads what it holds now.
    writeFile("other.ini", "[em_Other]\r\n[em_Added]\r\n");
    loadUserCommands(folder() + "other.ini");
    EXPECT_TRUE(rowOf("em_Added").has_value());
}

TEST_F(UserCommandList, AChosenFileThatCannotBeReadIsReportedAndGivesNoRows)
{
    // A folder with the name of an ini file: the path exists but cannot be read as a file, which
    // gives the second reason.
    ASSERT_TRUE(QDir(dir.path()).mkpath("a folder.ini"));
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {folder() + "missing.ini", "The file does not exist."},
        {folder() + "a folder.ini", "It is a folder, not a file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        // Empties the record of prompts, so that each round counts only its own message.
        prompts->shown.clear();
        prompts->messageAnswers.push_back(Prompts::Ok);
        loadUserCommands(c.path);
        const auto messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "Cannot read the user commands file\n" + c.path + "\n" + c.reason);
        EXPECT_EQ(messages[0].buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(messages[0].icon, Prompts::Icon::Critical);
        // The rows from the usercmd.ini beside Totalcmd.inc are gone too: a failed choice does not
        // fall back on them.
        EXPECT_EQ(column(1), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));
        // Nothing is remembered of a file that could not be read.
        EXPECT_EQ(storedFile(), "");
    }
    prompts->expectDrained();
}

TEST_F(UserCommandList, ItemsInTheMenuAreMarkedAgainAfterAReload)
{
    doubleClickRow("em_EditWithVim");
    const QString item = rowKey("em_EditWithVim");
    // Changes the caption in the tree only. The tag stays, so the reload can still match the item
    // to its command, and the row then takes over the new caption.
    w->TreeView1->setText(item, "Renamed");
    toggleSortedList();
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), inMenuColour);
    EXPECT_EQ(rowKey("em_EditWithVim"), item);
    EXPECT_EQ(rowText("em_EditWithVim"), "Renamed");
    EXPECT_EQ(icon("em_NoCaption"), frmMain::UserNotInMenuPicture);
}

// The pointer resting on the row, as a user hovers: Qt's own tooltip timer
// shows it.
TEST_F(UserCommandList, HoveringTheRowShowsItsTooltip)
{
    const QString shown = hoveredToolTip(w->ListView1->widget(), rowCentre(row("em_EditWithVim")));
    // The tooltip holds the text as HTML, so the expected text is escaped in the same way before
    // it is looked for.
    EXPECT_TRUE(shown.contains(QString(vimTip).toHtmlEscaped())) << shown.toStdString();
}
