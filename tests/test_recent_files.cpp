/*
 * Tests the recent files list first as a plain function, recent::withFile, and then through the
 * real window. Opening or saving a file moves its path to the front of a stored setting, which the
 * File menu's submenu shows. The tests compare both sides: stored() reads the setting and
 * entries() the submenu, while entry() finds an item to trigger. Destroying the window and
 * building another stands for the next run of the program.
 */
#include "MenuFileFixture.h"
#include "core/RecentFiles.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

TEST(RecentFileList, NewestFirstEachOnceAtMostEight)
{
    const QStringList eight{"h", "g", "f", "e", "d", "c", "b", "a"};
    // The newest path is on the left. With eight entries, adding "i" pushes out "a", the oldest,
    // but adding "a" itself only moves it to the front, and nothing is lost.
    const struct
    {
        QStringList before;
        const char *path;
        QStringList after;
    } cases[] = {
        {{}, "a", {"a"}},
        {{"a"}, "b", {"b", "a"}},
        {{"c", "b", "a"}, "b", {"b", "c", "a"}},
        {{"c", "b", "a"}, "c", {"c", "b", "a"}},
        {eight, "i", {"i", "h", "g", "f", "e", "d", "c", "b"}},
        {eight, "a", {"a", "h", "g", "f", "e", "d", "c", "b"}},
        // Paths are told apart as written: on Linux these are two files.
        {{"/m/A.mnu"}, "/m/a.mnu", {"/m/a.mnu", "/m/A.mnu"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(recent::withFile(c.before, QString::fromUtf8(c.path)), c.after);
    }
}

namespace {
const QString settingKey = settings::path(settings::Key::RecentFiles);

class RecentFiles : public MenuFileTest
{
protected:
    const QByteArray menu
        = crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP"});

    // The submenu as a user reads it: each entry's text, "-" for the separator.
    QStringList entries() const
    {
        QStringList out;
        for (QAction *a : w->mnuFileRecent->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

    // Numbers start at 1, as in the submenu. The search goes by the visible prefix, such as "&2 ",
    // so the separator and Clear List cannot match.
    QAction *entry(int number) const
    {
        const QString prefix = QStringLiteral("&%1 ").arg(number);
        for (QAction *a : w->mnuFileRecent->actions())
            if (a->text().startsWith(prefix))
                return a;
        ADD_FAILURE() << "no recent file " << number;
        return nullptr;
    }

    // Reads the settings store and not the window, so it shows what the next run will find.
    QStringList stored() const
    {
        return platform::settingsStore().value(settingKey).toStringList();
    }

    // Leaves the document modified, which is what brings up the save prompt when another file is
    // opened.
    void edit() { w->mnuEditInsStart->trigger(); }
};
} // namespace

TEST_F(RecentFiles, OpenedAndSavedFilesNewestFirstAndKeptForTheNextRun)
{
    EXPECT_EQ(entries(), QStringList{"&Clear List"});
    // With no files the submenu still holds Clear List, so it is its own entry in the File menu
    // that is disabled.
    EXPECT_FALSE(w->mnuFileRecent->menuAction()->isEnabled());

    // The list grows from a to b, a, then to c, b, a with the save under a new name. Opening a
    // again gives a, c, b, and saving it changes nothing, as it is already in front.
    openBytes("a.mnu", menu);
    openBytes("b.mnu", menu);
    saveAsNew(1, "c");
    openPath(pathOf("a.mnu"));
    w->mnuFileSave->trigger();
    const QStringList expected{pathOf("a.mnu"), pathOf("c.mnu"), pathOf("b.mnu")};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(entries(),
              (QStringList{"&1 " + expected[0], "&2 " + expected[1], "&3 " + expected[2], "-",
                           "&Clear List"}));
    EXPECT_TRUE(w->mnuFileRecent->menuAction()->isEnabled());

    // The old window is destroyed before the new one is built, so the new one can have the list
    // only from the settings.
    w.reset();
    w = std::make_unique<frmMain>();
    EXPECT_EQ(entries(),
              (QStringList{"&1 " + expected[0], "&2 " + expected[1], "&3 " + expected[2], "-",
                           "&Clear List"}));
    prompts->expectDrained();
}

TEST_F(RecentFiles, OnlyTheEightLatestAreKept)
{
    for (int i = 1; i <= 10; ++i)
        openBytes(QStringLiteral("%1.mnu").arg(i), menu);
    QStringList expected;
    // Ten files were opened, so 1.mnu and 2.mnu have dropped out and 10 down to 3 remain.
    for (int i = 10; i >= 3; --i)
        expected << pathOf(QStringLiteral("%1.mnu").arg(i));
    EXPECT_EQ(stored(), expected);
    const QStringList shown = entries();
    // Eight files, the separator and Clear List make ten entries.
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown[0], "&1 " + pathOf("10.mnu"));
    EXPECT_EQ(shown[7], "&8 " + pathOf("3.mnu"));
}

TEST_F(RecentFiles, OnlyFilesThatExistAreRemembered)
{
    // A new name, and a save that cannot be written.
    openPath(pathOf("new.mnu"));
    EXPECT_TRUE(stored().isEmpty());
    w->mnuEditAddMenu->trigger();
    // The folder "gone" was never created, so the file cannot be written there.
    w->strMenuFile = pathOf("gone") + QDir::separator() + "x.mnu";
    // Answers must be queued before the trigger, because the box is shown and answered while the
    // trigger runs.
    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith("Cannot write the menu file\n"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(w->mnuFileRecent->menuAction()->isEnabled());
    // The save that creates the new file remembers it.
    w->strMenuFile = pathOf("new.mnu");
    w->mnuFileSave->trigger();
    EXPECT_EQ(stored(), QStringList{pathOf("new.mnu")});
    prompts->expectDrained();
}

TEST_F(RecentFiles, ChoosingOneOpensItAfterTheSaveChangesPrompt)
{
    // After both files are opened b.mnu is first and a.mnu second, hence entry(2) below.
    openBytes("a.mnu", menu);
    writeFile("b.mnu", crlf({"POPUP \"&Other\"", "END_POPUP"}));
    openPath(pathOf("b.mnu"));
    edit();
    ASSERT_EQ(entries()[1], "&2 " + pathOf("a.mnu"));

    // Cancel must keep both the open document and its unsaved change, so that the same entry can
    // be chosen again.
    prompts->messageAnswers = {Prompts::Cancel};
    entry(2)->trigger();
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    b.mnu");
    EXPECT_TRUE(w->Modified);

    prompts->messageAnswers = {Prompts::No};
    entry(2)->trigger();
    ASSERT_EQ(prompts->messages().size(), 2u);
    EXPECT_EQ(prompts->messages()[1].text, "Save changes to   b.mnu\n");
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    a.mnu");
    EXPECT_EQ(childTexts(w->RootNode), QStringList{"&Files"});
    // a.mnu uses cm_Alpha and b.mnu does not, so the row's icon shows that the command list
    // follows the newly opened file.
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Alpha")), 1);
    EXPECT_TRUE(w->SaveOK);
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ(stored(), (QStringList{pathOf("a.mnu"), pathOf("b.mnu")}));
    // The answer was No, so the edit must not have reached the disk.
    EXPECT_EQ(readFile("b.mnu"), crlf({"POPUP \"&Other\"", "END_POPUP"}));
    prompts->expectDrained();
}

TEST_F(RecentFiles, AFileThatNoLongerExistsIsReportedAndLeavesTheList)
{
    openBytes("a.mnu", menu);
    openBytes("b.mnu", menu);
    edit();
    ASSERT_TRUE(QFile::remove(dir.filePath("a.mnu")));
    prompts->messageAnswers = {Prompts::Ok};
    entry(2)->trigger();
    // One box only, although the document is modified: the missing file is reported without first
    // asking to save changes.
    ASSERT_EQ(prompts->messages().size(), 1u);
    const auto box = prompts->messages()[0];
    EXPECT_EQ(box.text, pathOf("a.mnu") + "\nThis file no longer exists.");
    EXPECT_EQ(box.buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(box.icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(box.title, "Menuvell");
    // The document is untouched and the list has lost only that file.
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    b.mnu");
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(stored(), QStringList{pathOf("b.mnu")});
    EXPECT_EQ(entries(), (QStringList{"&1 " + pathOf("b.mnu"), "-", "&Clear List"}));
    prompts->expectDrained();
}

TEST_F(RecentFiles, ClearListEmptiesItForGood)
{
    openBytes("a.mnu", menu);
    openBytes("b.mnu", menu);
    w->mnuFileRecentClear->trigger();
    EXPECT_EQ(entries(), QStringList{"&Clear List"});
    EXPECT_FALSE(w->mnuFileRecent->menuAction()->isEnabled());
    EXPECT_TRUE(stored().isEmpty());
    // A second window shows that the cleared list was stored and does not come back.
    w.reset();
    w = std::make_unique<frmMain>();
    EXPECT_EQ(entries(), QStringList{"&Clear List"});
}

TEST_F(RecentFiles, AnAmpersandInAPathIsShownAndNotAnAccessKey)
{
    openBytes("R&D.mnu", menu);
    // In a menu text a single & marks the access key, so it is doubled to be shown. The path
    // behind the entry must keep one &, which choosing it below proves.
    EXPECT_EQ(entries()[0], "&1 " + folder() + "R&&D.mnu");
    openBytes("other.mnu", menu);
    entry(2)->trigger();
    EXPECT_EQ(w->strMenuFile, pathOf("R&D.mnu"));
}

TEST_F(RecentFiles, AListChangedByAnotherCopyShowsWhenTheFileMenuOpens)
{
    openBytes("a.mnu", menu);
    // Changes the setting behind the window's back, as another running copy would.
    platform::settingsStore().setValue(settingKey, QStringList{pathOf("z.mnu"), pathOf("a.mnu")});
    // popup() emits aboutToShow and returns at once, unlike exec(), so the menu can be hidden on
    // the next line.
    w->mnuFile->popup(QPoint(0, 0));
    w->mnuFile->hide();
    EXPECT_EQ(entries()[0], "&1 " + pathOf("z.mnu"));
}
