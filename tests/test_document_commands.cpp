/*
 * Runs the New, Open, Save, Save As and Exit commands of the real main window with scripted dialog
 * answers, and checks when unsaved edits are asked about and what reaches the disk. A test queues
 * answers in messageAnswers and fileAnswers, triggers an action, then reads what was asked from
 * prompts and compares the window's state. The answers must be queued before the action and in the
 * order the questions come. Two flags decide most outcomes: Modified makes the commands ask, and
 * SaveOK lets a save go to strMenuFile without a dialog.
 */
#include "MenuFileFixture.h"

#include <QDir>

namespace {
class DocumentCommands : public MenuFileTest
{
protected:
    // Holds no start-menu marker, so the first edit() after opening it adds one. That is why the
    // saved file is expected to be these bytes followed by "STARTMENU\r\n".
    const QByteArray menu
        = crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP"});

    // A real edit: the start-menu marker command adds or removes a marker.
    void edit() { w->mnuEditInsStart->trigger(); }

    // The three spaces before the name and the newline after it belong to the exact text: "a.mnu"
    // gives "Save changes to   a.mnu\n".
    void expectSaveChangesPrompt(const ScriptedPrompts::Shown &shown, const QString &fileTitle)
    {
        EXPECT_EQ(shown.kind, "message");
        EXPECT_EQ(shown.text, "Save changes to   " + fileTitle + "\n");
        EXPECT_EQ(shown.buttons, Prompts::Buttons::YesNoCancel);
        EXPECT_EQ(shown.icon, Prompts::Icon::Exclamation);
        EXPECT_EQ(shown.title, "Menuvell");
    }

    // What a command stopped by the prompt must leave alone.
    struct Document
    {
        QString file, title;
        bool modified, saveOK;
        qint32 counter;
        QStringList outline;
        // The defaulted comparison takes in each field, so a field added to the struct joins the
        // check without further code.
        bool operator==(const Document &) const = default;
    };
    // The values are matched to the fields by position, so both orders must change together.
    // KeyCounter is included because nodes created and then dropped would change it even where the
    // outline looks the same.
    Document document() const
    {
        return {w->strMenuFile, w->windowTitle(), w->Modified, w->SaveOK, w->KeyCounter, outline()};
    }
};
} // namespace

TEST_F(DocumentCommands, NothingIsAskedWhileTheDocumentIsUnchanged)
{
    // 0 means that there was nothing to ask, and the caller may go on.
    EXPECT_EQ(w->AskSaveChanges(), 0);
    w->mnuFileNew->trigger();
    openBytes("a.mnu", menu);
    w->mnuFileNew->trigger();
    // messages() leaves out file dialogs: the Open dialog used by openBytes was shown, yet the
    // list is empty.
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(DocumentCommands, TheSaveChangesPromptAndItsAnswers)
{
    openBytes("a.mnu", menu);
    edit();
    // Each call takes the next answer: No returns 7, Cancel 2 and Yes 6. No and Cancel both leave
    // Modified set, so the following call asks again.
    prompts->messageAnswers = {Prompts::No, Prompts::Cancel, Prompts::Yes};
    EXPECT_EQ(w->AskSaveChanges(), 7);
    EXPECT_EQ(w->AskSaveChanges(), 2);
    // Read before the Yes, to show that the first two answers wrote nothing.
    EXPECT_EQ(readFile("a.mnu"), menu);
    EXPECT_EQ(w->AskSaveChanges(), 6);
    EXPECT_EQ(readFile("a.mnu"), menu + "STARTMENU\r\n");
    ASSERT_EQ(prompts->messages().size(), 3u);
    for (const auto &shown : prompts->messages())
        expectSaveChangesPrompt(shown, "a.mnu");
    EXPECT_FALSE(w->Modified);
    // The save cleared Modified, so this call needs no answer queued.
    EXPECT_EQ(w->AskSaveChanges(), 0);
}

TEST_F(DocumentCommands, YesReturnsTwoUnlessTheEditsWereWritten)
{
    // Never saved: Yes opens the Save As dialog.
    edit();
    prompts->messageAnswers = {Prompts::Yes};
    // An empty optional is a cancelled file dialog. The Yes is then reported as 2, the same as
    // Cancel, so the caller stops and the edits survive.
    prompts->fileAnswers = {std::nullopt};
    EXPECT_EQ(w->AskSaveChanges(), 2);
    EXPECT_FALSE(w->SaveOK);
    EXPECT_TRUE(w->Modified);

    prompts->messageAnswers = {Prompts::Yes};
    // Named without an extension; the save adds ".mnu".
    prompts->fileAnswers = {pathOf("named")};
    EXPECT_EQ(w->AskSaveChanges(), 6);
    EXPECT_TRUE(QFileInfo::exists(pathOf("named.mnu")));

    // A write that fails keeps the caller from discarding the edits.
    edit();
    // The folder "gone" is not there, so the write fails. SaveOK is still true from the save
    // before, so no dialog opens; the second answer, Ok, is for the error message.
    w->strMenuFile = pathOf("gone") + QDir::separator() + "named.mnu";
    prompts->messageAnswers = {Prompts::Yes, Prompts::Ok};
    EXPECT_EQ(w->AskSaveChanges(), 2);
    // The first two calls asked one question each and the third showed a question and an error,
    // which makes four, with the error at index 3.
    ASSERT_EQ(prompts->messages().size(), 4u);
    EXPECT_EQ(prompts->messages()[3].icon, Prompts::Icon::Critical);
    EXPECT_TRUE(w->Modified);
    // A failed write leaves SaveOK alone, unlike a cancelled Save As: the document still has its
    // file name and the next Save tries it again.
    EXPECT_TRUE(w->SaveOK);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, YesOnAnEmptyTreeGoesOnOnlyWithAFile)
{
    const struct
    {
        // Set by hand for each case, as it alone decides the result here: with a file the caller
        // may go on (6), without one it must stop (2).
        bool saveOK;
        qint16 result;
    } cases[] = {{true, 6}, {false, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saveOK);
        openBytes("empty.mnu", "");
        // Two edits add the marker and take it out again, which leaves the tree empty but Modified
        // set.
        edit();
        edit();
        ASSERT_TRUE(w->Modified);
        w->SaveOK = c.saveOK;
        prompts->messageAnswers = {Prompts::Yes, Prompts::Ok};
        // The messages of both cases pile up in one list, so the count is taken relative to this
        // point.
        const size_t before = prompts->messages().size();
        EXPECT_EQ(w->AskSaveChanges(), c.result);
        ASSERT_EQ(prompts->messages().size(), before + 2);
        const auto nothing = prompts->messages().back();
        EXPECT_EQ(nothing.text, "There is nothing to save!");
        EXPECT_EQ(nothing.buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(nothing.icon, Prompts::Icon::Critical);
        EXPECT_EQ(readFile("empty.mnu"), "");
        // Neither case wrote anything, so the flag is cleared here; otherwise opening the file for
        // the next case would meet the save-changes question.
        w->Modified = false;
    }
    prompts->expectDrained();
}

TEST_F(DocumentCommands, CancelStopsNewOpenAndClosing)
{
    openBytes("a.mnu", menu);
    edit();
    const Document before = document();
    // The check mark is not part of Document, so it is compared separately.
    const bool startMark = w->mnuEditInsStart->isChecked();
    // Without this the window would be hidden from the start and isVisible() could not show that
    // closing was stopped.
    w->show();
    // One answer each for New, Open, Exit and close(). No file answer is queued, because the
    // question comes before the Open dialog and Cancel keeps that dialog from appearing.
    prompts->messageAnswers = {Prompts::Cancel, Prompts::Cancel, Prompts::Cancel, Prompts::Cancel};
    w->mnuFileNew->trigger();
    w->mnuFileOpen->trigger();
    w->mnuFileExit->trigger();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(document() == before);
    EXPECT_EQ(prompts->messages().size(), 4u);
    EXPECT_EQ(w->mnuEditInsStart->isChecked(), startMark);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, ExitClosesTheWindowAfterNoOrYes)
{
    w->show();
    edit();
    prompts->messageAnswers = {Prompts::No};
    w->mnuFileExit->trigger();
    EXPECT_FALSE(w->isVisible());

    w->show();
    edit();
    prompts->messageAnswers = {Prompts::Yes};
    // The document has no file yet, so Yes goes on to the Save As dialog, and the window closes
    // only after that save succeeds.
    prompts->fileAnswers = {pathOf("exit.mnu")};
    w->mnuFileExit->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFileInfo::exists(pathOf("exit.mnu")));
    prompts->expectDrained();
}

TEST_F(DocumentCommands, NewStartsTheDefaultMenu)
{
    openBytes("a.mnu", menu);
    const auto alpha = rowOf("cm_Alpha");
    ASSERT_TRUE(alpha);
    // A row without a key gives an empty string here, which the next check rejects; otherwise the
    // comparison at the end could pass on two missing keys.
    const QString alphaKey = w->ListView1->key(*alpha).value_or(QString());
    ASSERT_FALSE(alphaKey.isEmpty());
    edit();
    // Taken after the edit, since adding a marker may use up a number too.
    const qint32 counter = w->KeyCounter;
    prompts->messageAnswers = {Prompts::No};
    w->mnuFileNew->trigger();
    expectSaveChangesPrompt(prompts->messages().at(0), "a.mnu");

    // The new document gets a full path at once, but SaveOK stays false, so the first Save still
    // asks for a name.
    EXPECT_EQ(w->strMenuFile, w->strTCFolder + "Untitiled.mnu");
    EXPECT_EQ(w->strTCFolder, folder());
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");
    EXPECT_FALSE(w->Modified);
    EXPECT_FALSE(w->SaveOK);
    // The counter goes on from the previous numbering.
    EXPECT_EQ(w->RootNode, nodekey::format(counter + 1, "rootnode"));
    // The root and its nine children take one number each: from a counter of 4 the root gets 5 and
    // the counter ends at 14.
    EXPECT_EQ(w->KeyCounter, counter + 10);
    EXPECT_EQ(childTexts(w->RootNode),
              (QStringList{"&Files", "&Mark", "&Commands", "&Net", "Sho&w", "C&onfiguration",
                           "STARTMENU", "HELP_BREAK", "&Help"}));
    // The check marks follow the markers in the tree, and the default menu contains both.
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_TRUE(w->mnuEditInsbreak->isChecked());
    // Every row is unmarked; texts and keys stay.
    w->ListView1->forEachRow([this](ListControl::RowId row) {
        EXPECT_EQ(w->ListView1->smallIcon(row), 2);
        EXPECT_EQ(w->ListView1->textColour(row), QColor(Qt::black));
    });
    EXPECT_EQ(w->ListView1->text(*alpha), "&Alpha");
    EXPECT_EQ(w->ListView1->key(*alpha), alphaKey);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, TheOpenDialog)
{
    prompts->fileAnswers = {std::nullopt};
    w->mnuFileOpen->trigger();
    ASSERT_EQ(prompts->shown.size(), 1u);
    const auto request = prompts->shown[0].file;
    EXPECT_EQ(prompts->shown[0].kind, "open");
    // There is no such folder in this test, so the dialog gets the program's own spelling. The
    // save dialog's spelling is "Language", as a later test shows.
    EXPECT_EQ(request.initialFolder, folder() + "LANGUAGE" + QDir::separator());
    EXPECT_EQ(request.fileName, "*.mnu");
    EXPECT_EQ(request.filter, "*.mnu");
}

TEST_F(DocumentCommands, TheLanguageFolderIsFoundInAnyCase)
{
    // Spelled unlike either built-in name, so on a case-sensitive system the result can match only
    // if the program looked the folder up on disk.
    ASSERT_TRUE(QDir(dir.path()).mkdir("language"));
    prompts->fileAnswers = {std::nullopt, std::nullopt};
    w->mnuFileOpen->trigger();
    w->mnuFileSaveAs->trigger();
    ASSERT_EQ(prompts->shown.size(), 2u);
#ifdef Q_OS_WIN
    // Names there are the same in any case: the program's own spelling is the folder.
    const Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    const QString language = folder() + "language" + QDir::separator();
    for (const auto &shown : prompts->shown)
        EXPECT_EQ(shown.file.initialFolder.compare(language, names), 0)
            << shown.file.initialFolder.toStdString();
}

TEST_F(DocumentCommands, CancellingTheOpenDialogChangesNothing)
{
    openBytes("a.mnu", menu);
    edit();
    const Document before = document();
    // Yes saves first; that save stays made.
    prompts->messageAnswers = {Prompts::Yes};
    prompts->fileAnswers = {std::nullopt};
    w->mnuFileOpen->trigger();
    EXPECT_EQ(readFile("a.mnu"), menu + "STARTMENU\r\n");
    // The expected state is the one from before the command with a single difference: the save
    // made by Yes cleared Modified.
    Document after = before;
    after.modified = false;
    EXPECT_TRUE(document() == after);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, SaveWritesTheOpenedFileWithoutADialog)
{
    openBytes("a.mnu", menu);
    edit();
    const QString file = w->strMenuFile;
    // Opening the file set SaveOK, so the save goes straight to strMenuFile.
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("a.mnu"), menu + "STARTMENU\r\n");
    EXPECT_EQ(w->strMenuFile, file);
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    EXPECT_EQ(prompts->shown.size(), 1u); // the Open dialog only
}

TEST_F(DocumentCommands, SaveRefusesAnEmptyTree)
{
    openBytes("empty.mnu", "");
    prompts->messageAnswers = {Prompts::Ok};
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text, "There is nothing to save!");
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(prompts->messages()[0].buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(readFile("empty.mnu"), "");

    // Save As gets no message and writes nothing, but takes the name.
    prompts->fileAnswers = {pathOf("other")};
    w->mnuFileSaveAs->trigger();
    EXPECT_EQ(w->strMenuFile, pathOf("other.mnu"));
    EXPECT_FALSE(QFileInfo::exists(pathOf("other.mnu")));
    prompts->expectDrained();
}

TEST_F(DocumentCommands, TheFirstSaveOfANewDocumentAsksForAName)
{
    edit();
    prompts->messageAnswers = {Prompts::No};
    prompts->fileAnswers = {std::nullopt};
    w->mnuFileNew->trigger();
    w->mnuFileSave->trigger();
    // The first entry is the save-changes question asked by New, the second the dialog opened by
    // Save.
    ASSERT_EQ(prompts->shown.size(), 2u);
    const auto request = prompts->shown[1].file;
    EXPECT_EQ(prompts->shown[1].kind, "save");
    EXPECT_EQ(request.initialFolder, folder() + "Language" + QDir::separator());
    EXPECT_EQ(request.fileName, "Untitiled.mnu");
    EXPECT_EQ(request.filter, "*.mnu");
    EXPECT_FALSE(w->SaveOK);
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ(w->strMenuFile, folder() + "Untitiled.mnu");
}

TEST_F(DocumentCommands, ACancelledSaveAsMakesTheNextSaveAskAgain)
{
    openBytes("a.mnu", menu);
    edit();
    const QString title = w->windowTitle();
    prompts->fileAnswers = {std::nullopt};
    w->mnuFileSaveAs->trigger();
    // Cancelling clears SaveOK although the document keeps its name and title. That flag is what
    // sends the Save below to the dialog instead of to a.mnu.
    EXPECT_FALSE(w->SaveOK);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(w->strMenuFile, pathOf("a.mnu"));
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(prompts->shown.back().file.fileName, "a.mnu");

    prompts->fileAnswers = {pathOf("b.mnu")};
    w->mnuFileSave->trigger();
    EXPECT_EQ(prompts->shown.back().kind, "save");
    EXPECT_EQ(readFile("b.mnu"), menu + "STARTMENU\r\n");
    // The edits went only to the new file; the one they were made on keeps its old bytes.
    EXPECT_EQ(readFile("a.mnu"), menu);
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    b.mnu");
    EXPECT_TRUE(w->SaveOK);
    EXPECT_FALSE(w->Modified);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, SaveAsEnsuresTheExtension)
{
    // A name is left alone only if it ends in ".mnu" in any case. "x.mnu.bak" has it in the middle
    // and becomes "x.mnu.bak.mnu"; "mnu" has no dot and becomes "mnu.mnu".
    const struct
    {
        const char *chosen, *written;
    } cases[] = {
        {"plain", "plain.mnu"},         {"upper.MNU", "upper.MNU"},     {"mixed.Mnu", "mixed.Mnu"},
        {"other.txt", "other.txt.mnu"}, {"x.mnu.bak", "x.mnu.bak.mnu"}, {"mnu", "mnu.mnu"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        // Sets Modified again for each name, so that finding it false below proves a save took
        // place.
        edit();
        prompts->fileAnswers = {pathOf(c.chosen)};
        w->mnuFileSaveAs->trigger();
        EXPECT_EQ(w->strMenuFile, pathOf(c.written));
        EXPECT_EQ(w->windowTitle(), QString("Menuvell 1.0   -    ") + c.written);
        EXPECT_TRUE(QFileInfo::exists(pathOf(c.written)));
        EXPECT_FALSE(w->Modified);
        EXPECT_TRUE(w->SaveOK);
    }
    prompts->expectDrained();
}

TEST_F(DocumentCommands, SaveAsAsksBeforeReplacingTheFileItWrites)
{
    writeFile("there.mnu", "old\r\n");
    edit();
    // Chosen without the extension: the question is about the name written.
    prompts->fileAnswers = {pathOf("there"), pathOf("there")};
    // One answer for each of the two Save As commands, No for the first and Yes for the second.
    prompts->messageAnswers = {Prompts::No, Prompts::Yes};
    w->mnuFileSaveAs->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    const auto question = prompts->messages()[0];
    EXPECT_EQ(question.text, pathOf("there.mnu") + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(question.buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(question.icon, Prompts::Icon::Exclamation);
    // No is taken as a cancelled dialog.
    EXPECT_EQ(readFile("there.mnu"), "old\r\n");
    EXPECT_FALSE(w->SaveOK);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");

    w->mnuFileSaveAs->trigger();
    // The default menu without its STARTMENU line, because edit() found that marker present and
    // removed it. HELP_BREAK is untouched.
    EXPECT_EQ(readFile("there.mnu"),
              crlf({"POPUP \"&Files\"", "END_POPUP", "POPUP \"&Mark\"", "END_POPUP",
                    "POPUP \"&Commands\"", "END_POPUP", "POPUP \"&Net\"", "END_POPUP",
                    "POPUP \"Sho&w\"", "END_POPUP", "POPUP \"C&onfiguration\"", "END_POPUP",
                    "HELP_BREAK", "POPUP \"&Help\"", "END_POPUP"}));
    EXPECT_EQ(w->strMenuFile, pathOf("there.mnu"));
    EXPECT_TRUE(w->SaveOK);
    prompts->expectDrained();
}

TEST_F(DocumentCommands, SaveAsOfAnEmptyTreeAsksNothingAndReplacesNothing)
{
    writeFile("there.mnu", "old\r\n");
    openBytes("empty.mnu", "");
    prompts->fileAnswers = {pathOf("there")};
    w->mnuFileSaveAs->trigger();
    // No question although there.mnu exists: an empty tree writes nothing, so nothing would be
    // replaced. The document still takes the name and title.
    EXPECT_TRUE(prompts->messages().empty());
    EXPECT_EQ(readFile("there.mnu"), "old\r\n");
    EXPECT_EQ(w->strMenuFile, pathOf("there.mnu"));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    there.mnu");
    prompts->expectDrained();
}

TEST_F(DocumentCommands, OpenAfterYesSavesAndThenOpens)
{
    openBytes("a.mnu", menu);
    edit();
    writeFile("b.mnu", "STARTMENU\r\nHELP_BREAK\r\n");
    prompts->messageAnswers = {Prompts::Yes};
    openPath(pathOf("b.mnu"));
    // The old document must be written before the new one is loaded, as loading replaces the tree
    // that the save is made from.
    EXPECT_EQ(readFile("a.mnu"), menu + "STARTMENU\r\n");
    EXPECT_EQ(w->strMenuFile, pathOf("b.mnu"));
    // Opening starts the count afresh, unlike New: the root and the two markers make 3.
    EXPECT_EQ(w->KeyCounter, 3);
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_TRUE(w->mnuEditInsbreak->isChecked());
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    // Rows of the earlier menu are unmarked but keep its captions.
    const auto alpha = rowOf("cm_Alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(w->ListView1->smallIcon(*alpha), 2);
    EXPECT_EQ(w->ListView1->textColour(*alpha), QColor(Qt::black));
    EXPECT_EQ(w->ListView1->text(*alpha), "&Alpha");
    prompts->expectDrained();
}
