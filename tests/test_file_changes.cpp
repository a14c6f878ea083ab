// What another program does to the open file is noticed: before a save
// overwrites its changes, and when the window becomes active again.

#include "MenuFileFixture.h"

#include <functional>

#include <QCoreApplication>
#include <QEvent>

namespace {

// Keeps two versions of one menu file and the exact wording of the questions. A test opens the
// first version, puts something else on the disk without the window's help, then saves or
// activates the window and checks what was asked.
class FileChanges : public MenuFileTest
{
protected:
    // The first three lines of theirs are the same as ours, and one more popup follows. The root
    // nodes therefore tell which version is loaded: "&Files" alone, or "&Files" and "&Theirs".
    const QByteArray ours
        = crlf({"POPUP \"&Files\"", "    MENUITEM \"Alpha\",cm_Alpha", "END_POPUP"});
    const QByteArray theirs = crlf({"POPUP \"&Files\"", "    MENUITEM \"Alpha\",cm_Alpha",
                                    "END_POPUP", "POPUP \"&Theirs\"", "END_POPUP"});

    QString path() const { return pathOf("menu.mnu"); }

    QString overwriteQuestion() const
    {
        return "The file\n" + path()
            + "\nwas changed by another program since it was read. Overwrite it?";
    }
    // The warning about lost changes belongs to an edited document only; an unedited one gets the
    // short question.
    QString reloadQuestion(bool edited) const
    {
        return "The file\n" + path() + "\nwas changed by another program. "
            + (edited ? "Reload it and lose your changes?" : "Reload it?");
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void openOurs()
    {
        openBytes("menu.mnu", ours);
        ASSERT_EQ(childTexts(w->RootNode), QStringList{"&Files"});
    }

    // Another program writes the file as it likes.
    void writeTheirs(const QByteArray &bytes)
    {
        // The destructor closes the file on return, so the bytes are on the disk before the
        // caller's next step.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The window becomes active again, as after a switch to another program.
    void activate()
    {
        // sendEvent delivers before it returns, so a question asked on activation is already
        // recorded when the caller looks. No real switch of windows is needed.
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w.get(), &event);
    }

    // Checks the latest message only. A test that cares how many there were must count them
    // itself.
    void expectAsked(const QString &text, Prompts::Buttons buttons)
    {
        ASSERT_FALSE(prompts->messages().empty());
        EXPECT_EQ(prompts->messages().back().text, text);
        EXPECT_EQ(prompts->messages().back().buttons, buttons);
        EXPECT_EQ(prompts->messages().back().icon, Prompts::Icon::Exclamation);
    }
};

TEST_F(FileChanges, EverySaveAsksBeforeOverwritingAnotherProgramsChange)
{
    // Save, the Save button's formats, and Save As onto the open file itself.
    const std::vector<std::pair<const char *, std::function<void()>>> saves{
        {"Save", [this] { w->mnuFileSave->trigger(); }},
        {"Save Command As Decimal", [this] { saveInFormat(2); }},
        {"Save As", [this] {
             // Save As meets two questions here, first about the existing name and then about the
             // changed file. The loop has already queued its own answer, so this Yes has to go in
             // front of it: with Cancel the queue becomes Yes, Cancel.
             prompts->fileAnswers = {path()};
             prompts->messageAnswers.push_front(Prompts::Yes); // it exists: replace it
             w->mnuFileSaveAs->trigger();
         }}};
    for (const auto &[name, save] : saves) {
        for (const Prompts::Answer answer : {Prompts::Cancel, Prompts::Yes}) {
            SCOPED_TRACE(std::string(name) + (answer == Prompts::Yes ? ", Yes" : ", Cancel"));
            openOurs();
            // The edit sets Modified, which later shows whether the save went through: cleared
            // after Yes, still set after Cancel.
            w->mnuEditAddMenu->trigger();
            writeTheirs(theirs);
            // Drops what opening and editing recorded, so that only the save's own prompts are
            // looked at.
            prompts->shown.clear();
            prompts->messageAnswers = {answer};
            save();
            expectAsked(overwriteQuestion(), Prompts::Buttons::YesCancel);
            prompts->expectDrained();
            if (answer == Prompts::Yes) {
                EXPECT_FALSE(w->Modified);
                EXPECT_NE(readFile("menu.mnu"), theirs);
                // What was written is what the next save compares with.
                prompts->shown.clear();
                // A second edit and save with no foreign write in between. If the first save had
                // not noted the state of the file it wrote, its own output would now look like
                // another program's change and raise the question again.
                w->mnuEditAddMenu->trigger();
                w->mnuFileSave->trigger();
                EXPECT_TRUE(prompts->shown.empty());
            } else {
                EXPECT_TRUE(w->Modified);
                EXPECT_EQ(readFile("menu.mnu"), theirs);
            }
            // After Cancel the document is still modified, so New asks about the changes and No
            // drops them. An answer left unused does no harm, as the next round assigns a new
            // queue.
            prompts->messageAnswers = {Prompts::No};
            w->mnuFileNew->trigger();
        }
    }
}

TEST_F(FileChanges, AFileReplacedByAnotherOfTheSameSizeOrALinkIsAChange)
{
    const std::vector<std::pair<const char *, std::function<void()>>> replacements{
        {"a file renamed over it",
         [this] {
             // The same size and contents: only the file's identity tells.
             writeFile("other.mnu", ours);
             // The old file has to go first: neither QFile::rename nor QFile::link replaces an
             // existing name.
             ASSERT_TRUE(QFile::remove(path()));
             ASSERT_TRUE(QFile::rename(dir.filePath("other.mnu"), path()));
         }},
        {"a link to another file",
         [this] {
             writeFile("elsewhere.mnu", theirs);
             ASSERT_TRUE(QFile::remove(path()));
             ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.mnu"), path()));
         }},
    };
    for (const auto &[name, replace] : replacements) {
        SCOPED_TRACE(name);
        openOurs();
        w->mnuEditAddMenu->trigger();
        replace();
        prompts->shown.clear();
        prompts->messageAnswers = {Prompts::Cancel};
        w->mnuFileSave->trigger();
        expectAsked(overwriteQuestion(), Prompts::Buttons::YesCancel);
        EXPECT_TRUE(w->Modified);
        prompts->messageAnswers = {Prompts::No};
        w->mnuFileNew->trigger();
        // Frees the name for the next round. Where it is a link, the link goes and elsewhere.mnu
        // stays.
        QFile::remove(path());
        prompts->expectDrained();
    }
}

TEST_F(FileChanges, AFileThatVanishedIsToldOnceAndSavedAgainWithoutAsking)
{
    openOurs();
    w->mnuEditAddMenu->trigger();
    ASSERT_TRUE(QFile::remove(path()));
    prompts->messageAnswers = {Prompts::Ok};
    // The first activation after the removal tells of it, with Ok as the answer. The second one
    // below must stay silent, so the count stays at 1.
    activate();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text,
              "The file\n" + path() + "\nno longer exists. Save creates it again.");
    activate();
    EXPECT_EQ(prompts->messages().size(), 1u);
    // There is nothing to overwrite, so the save asks nothing and writes the whole menu, the added
    // one included.
    w->mnuFileSave->trigger();
    EXPECT_EQ(prompts->messages().size(), 1u);
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ(readFile("menu.mnu"),
              crlf({"POPUP \"&Files\"", "    MENUITEM \"Alpha\",cm_Alpha", "END_POPUP",
                    "POPUP \"New menu\"", "END_POPUP"}));
    prompts->expectDrained();
}

TEST_F(FileChanges, AnActivationOffersToReloadAChangedFile)
{
    const struct
    {
        bool edited;
        Prompts::Answer answer;
    } cases[]
        = {{false, Prompts::Yes}, {false, Prompts::No}, {true, Prompts::Yes}, {true, Prompts::No}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.edited ? "edited" : "unedited")
                     + (c.answer == Prompts::Yes ? ", Yes" : ", No"));
        openOurs();
        if (c.edited)
            w->mnuEditAddMenu->trigger();
        // Taken after the edit, so that answering No must leave the added menu in place too.
        const QStringList before = childTexts(w->RootNode);
        // Nothing changed yet: nothing is asked.
        prompts->shown.clear();
        activate();
        EXPECT_TRUE(prompts->shown.empty());

        writeTheirs(theirs);
        prompts->messageAnswers = {c.answer};
        activate();
        ASSERT_EQ(prompts->messages().size(), 1u);
        expectAsked(reloadQuestion(c.edited), Prompts::Buttons::YesNo);
        if (c.answer == Prompts::Yes) {
            // The menu added in the edited case is gone: a reload replaces the tree and does not
            // merge.
            EXPECT_EQ(childTexts(w->RootNode), (QStringList{"&Files", "&Theirs"}));
            EXPECT_FALSE(w->Modified);
            // Reloaded, their file is the one a save compares with.
            w->mnuEditAddMenu->trigger();
            // The count is still 1 from the reload question, so this save asked nothing.
            w->mnuFileSave->trigger();
            EXPECT_EQ(prompts->messages().size(), 1u);
        } else {
            EXPECT_EQ(childTexts(w->RootNode), before);
            // Declining a reload neither marks an unedited document as modified nor clears the
            // mark of an edited one.
            EXPECT_EQ(w->Modified, c.edited);
            // Asked once for a change: the next activation is silent...
            activate();
            EXPECT_EQ(prompts->messages().size(), 1u);
            // ...until the file changes again.
            writeTheirs(theirs + crlf({"MENUITEM SEPARATOR"}));
            prompts->messageAnswers = {Prompts::No};
            activate();
            EXPECT_EQ(prompts->messages().size(), 2u);
            // A save still asks before it overwrites their change.
            prompts->messageAnswers = {Prompts::Cancel};
            // Having declined the reload does not count as consent to overwrite. The unedited
            // document is asked about as well.
            w->mnuFileSave->trigger();
            expectAsked(overwriteQuestion(), Prompts::Buttons::YesCancel);
        }
        prompts->expectDrained();
        // Only the edited case answered No is still modified here. In the others New has nothing
        // to ask, so no answer is queued.
        if (w->Modified)
            prompts->messageAnswers = {Prompts::No};
        w->mnuFileNew->trigger();
    }
}

TEST_F(FileChanges, ANewDocumentAndAnotherFileAreNotWatched)
{
    // The default menu has no file; after Save As the new file is the one watched.
    w->mnuEditAddMenu->trigger();
    writeFile("Untitiled.mnu", theirs);
    activate();
    EXPECT_TRUE(prompts->shown.empty());
    prompts->fileAnswers = {pathOf("fresh.mnu")};
    w->mnuFileSaveAs->trigger();
    // The file dialog itself is in shown, so this looks at the messages alone: a new name needs no
    // question about replacing.
    EXPECT_TRUE(prompts->messages().empty());
    // The temporary QFile closes at the end of the statement with nothing written.
    QFile(pathOf("fresh.mnu")).open(QIODevice::Append);
    activate();
    EXPECT_TRUE(prompts->messages().empty()) << "opening for append changes nothing";
    prompts->expectDrained();
}

} // namespace
