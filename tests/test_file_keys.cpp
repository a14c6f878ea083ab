/*
 * Sends real key presses to a visible, active window and checks which dialog opens, which message
 * appears and what ends up in the file. Before each test a.mnu is written and opened and the tree
 * gets the focus. A test edits the menu, queues its answers in prompts and only then presses the
 * key, because the command has run by the time the key click returns. The check that the queue is
 * drained shows that the expected questions were really asked.
 */
#include "MenuFileFixture.h"

namespace {
// Keys pressed by a user, with the window active and the tree in focus.
class FileKeys : public MenuFileTest
{
protected:
    void SetUp() override
    {
        MenuFileTest::SetUp();
        writeFile("a.mnu", crlf({"POPUP \"&Files\"", "END_POPUP"}));
        openPath(pathOf("a.mnu"));
        w->show();
        w->activateWindow();
        // The window system activates a window in its own time, and shortcuts work only in an
        // active one, so the wait comes before the focus and the first key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->TreeView1->setFocus();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(w->TreeView1->widget(), key, modifiers);
    }

    // Keeps the order of the file dialogs and leaves out messages, so the question before Ctrl+O
    // does not count as a dialog.
    std::vector<QString> dialogs()
    {
        std::vector<QString> kinds;
        for (const auto &s : prompts->shown)
            if (s.kind == "open" || s.kind == "save")
                kinds.push_back(s.kind);
        return kinds;
    }
};
} // namespace

TEST_F(FileKeys, EachKeyRunsItsOwnCommandOnly)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> dialogs;
        QByteArray written; // a.mnu afterwards
    } cases[] = {
        // Save writes to the open file without a dialog.
        {"Ctrl+S", Qt::Key_S, ctrl, {}, crlf({"POPUP \"&Files\"", "END_POPUP", "STARTMENU"})},
        // Save As asks for a name, even with a file to save to (cancelled here).
        {"Ctrl+Shift+S",
         Qt::Key_S,
         ctrl | Qt::ShiftModifier,
         {"save"},
         crlf({"POPUP \"&Files\"", "END_POPUP"})},
        {"Ctrl+O", Qt::Key_O, ctrl, {"open"}, crlf({"POPUP \"&Files\"", "END_POPUP"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The Ctrl+S case leaves STARTMENU in the file, so each case writes and opens it afresh.
        writeFile("a.mnu", crlf({"POPUP \"&Files\"", "END_POPUP"}));
        openPath(pathOf("a.mnu"));
        // The inserted STARTMENU tells a save from no save in a.mnu. It also leaves unsaved
        // changes, which Ctrl+O must ask about.
        w->mnuEditInsStart->trigger();
        prompts->shown.clear();
        // An empty optional cancels the dialog. It is queued only where a dialog is due, or the
        // drained check would fail.
        if (!c.dialogs.empty())
            prompts->fileAnswers = {std::nullopt};
        if (c.dialogs == std::vector<QString>{"open"})
            prompts->messageAnswers = {Prompts::No};
        press(c.key, c.modifiers);
        EXPECT_EQ(dialogs(), c.dialogs);
        EXPECT_EQ(readFile("a.mnu"), c.written);
        prompts->expectDrained();
        // Reset by hand, so that opening the file for the next case does not ask about unsaved
        // changes.
        w->Modified = false;
    }
}

TEST_F(FileKeys, SaveAsWritesUnderTheNewName)
{
    w->mnuEditInsStart->trigger();
    // The name is given without an extension, and the file written is b.mnu.
    prompts->fileAnswers = {pathOf("b")};
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(readFile("b.mnu"), crlf({"POPUP \"&Files\"", "END_POPUP", "STARTMENU"}));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    b.mnu");
    prompts->expectDrained();
}

TEST_F(FileKeys, CtrlQExitsThroughTheSaveChangesPrompt)
{
    w->mnuEditInsStart->trigger();
    // Cancel comes first because the window must survive it to take the second Ctrl+Q, where No
    // closes it and leaves a.mnu as it was.
    prompts->messageAnswers = {Prompts::Cancel};
    press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].text, "Save changes to   a.mnu\n");
    EXPECT_TRUE(w->isVisible());

    prompts->messageAnswers = {Prompts::No};
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readFile("a.mnu"), crlf({"POPUP \"&Files\"", "END_POPUP"}));
    prompts->expectDrained();
}
