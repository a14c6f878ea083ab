/*
 * These tests drive the main window through its list, tree and Edit menu to check that a command
 * from usercmd.ini works as a menu item like any other. A list row and a tree node are tied by the
 * node's key, so most checks change one side and then look at the row's icon, colour and key. The
 * later tests go through menu files: a name is matched in any letter case, and saving writes it as
 * its section spells it. Prompts are scripted, so an answer must be queued before the step that
 * asks.
 */
#include "MenuFileFixture.h"
#include "UserCommandsFixture.h"

namespace {
class UserCommandItems : public UserCommandsTest
{
protected:
    // The Files menu holds the user's command, added from the list.
    QString vim;

    // The base has to start the window first. The click on Files makes it the menu that the double
    // click adds to, and the key can be read only afterwards, because adding the item is what
    // gives the row a key.
    void SetUp() override
    {
        UserCommandsTest::SetUp();
        clickNode(files);
        doubleClickRow("em_EditWithVim");
        vim = rowKey("em_EditWithVim");
    }
};

// The window started before usercmd.ini was there.
class NoUserCommandsYet : public UserCommandsTest
{
protected:
    // Calls ListWindowTest's SetUp directly and so leaves out the one of UserCommandsTest, which
    // would have the commands loaded from the start.
    void SetUp() override { ListWindowTest::SetUp(); }
};

// Menu files with the sample user commands beside Totalcmd.inc.
class UserCommandFiles : public MenuFileTest
{
protected:
    void SetUp() override
    {
        // Written before the base's SetUp, because the window looks for usercmd.ini as it starts.
        // In the other order the em_ lines of the menus would be read as unresolved.
        writeFile("usercmd.ini", sampleUserCommands);
        MenuFileTest::SetUp();
    }
};
} // namespace

TEST_F(UserCommandItems, TheListAddsAndTakesOutAUserCommand)
{
    ASSERT_TRUE(w->TreeView1->exists(vim));
    // The tag is the command's name with a comma after it, the same form that ResolveCommand
    // returns.
    EXPECT_EQ(nodekey::itemTag(vim), "em_EditWithVim,");
    EXPECT_EQ(nodekey::kindOf(vim), NodeKind::Command);
    EXPECT_EQ(w->TreeView1->parent(vim), files);
    EXPECT_EQ(w->TreeView1->text(vim), "Edit with &Vim");
    EXPECT_EQ(w->TreeView1->image(vim), "command");
    EXPECT_EQ(w->SelectedNode, vim);
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), inMenuColour);
    EXPECT_EQ(w->ListView1->description(row("em_EditWithVim")), "In the menu, access key V");

    // The same double click now removes the item, because the row is keyed to one. It does so
    // without a prompt.
    doubleClickRow("em_EditWithVim");
    EXPECT_FALSE(w->TreeView1->exists(vim));
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserNotInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), QColor(Qt::black));
    EXPECT_EQ(w->ListView1->description(row("em_EditWithVim")), "Not in the menu, access key V");
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(UserCommandItems, RepeatCopiesTheItemRightAfterIt)
{
    clickNode(vim);
    w->mnueditRepeat->trigger();
    const auto copy = w->TreeView1->next(vim);
    // Stops the test here if nothing follows the item, as the lines below dereference the
    // optional.
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(nodekey::itemTag(*copy), "em_EditWithVim,");
    EXPECT_EQ(w->TreeView1->text(*copy), "Edit with &Vim");
    EXPECT_EQ(w->SelectedNode, *copy);
    // The row still points at the first item.
    EXPECT_EQ(rowKey("em_EditWithVim"), vim);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(UserCommandItems, UndoNamesTheAddAndLeavesTheRowOnALiveItem)
{
    // In a Qt action's text a single ampersand marks the access key, so the one in the caption is
    // doubled to be shown as a character.
    EXPECT_EQ(w->mnuEditUndo->text(), "Undo Add \"Edit with &&Vim\"");
    clickNode(vim);
    w->mnueditRepeat->trigger();
    // The reload marks the row afresh, keyed to the copy, the last of its command.
    toggleSortedList();
    // The row must point at the copy before the undo. Otherwise the undo would not remove the
    // row's own item, and the check after it would prove nothing.
    ASSERT_NE(rowKey("em_EditWithVim"), vim);
    w->mnuEditUndo->trigger();
    EXPECT_EQ(rowKey("em_EditWithVim"), vim);
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    // So the list's toggle takes out the item that is there.
    doubleClickRow("em_EditWithVim");
    EXPECT_FALSE(w->TreeView1->exists(vim));
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserNotInMenuPicture);
}

TEST_F(UserCommandItems, DeleteTakesTheMarkOffItsRow)
{
    clickNode(vim);
    w->mnuEditDelete->trigger();
    EXPECT_FALSE(w->TreeView1->exists(vim));
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserNotInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), QColor(Qt::black));
}

TEST_F(UserCommandItems, DeletingItsMenuMarksWhatIsLeft)
{
    // A copy outside the deleted menu keeps the row marked with its own picture.
    clickNode(vim);
    // The copy has vim's tag, so it stands for the same command in spite of its other caption.
    const QString outside = addItem(mark, nodekey::itemTag(vim), "Outside");
    w->ListView1->setKey(row("em_EditWithVim"), outside);
    clickNode(files);
    // Deleting a menu asks first, so the answer is queued before the trigger.
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete->trigger();
    ASSERT_FALSE(w->TreeView1->exists(vim));
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    EXPECT_EQ(colour("em_EditWithVim"), inMenuColour);
}

TEST_F(UserCommandItems, MovingTheItemTakesItsRowAlong)
{
    clickNode(files);
    // Gives the item a neighbour to change places with: Files now holds the Vim item, then Alpha.
    doubleClickRow("cm_Alpha");
    clickNode(vim);
    w->mnuEditMoveDown->trigger();
    // A move gives the item a new key, so vim is out of date from here on and the key is taken
    // from the selection.
    const QString moved = w->SelectedNode;
    EXPECT_NE(moved, vim);
    EXPECT_EQ(nodekey::itemTag(moved), "em_EditWithVim,");
    EXPECT_EQ(childTexts(files), QStringList({"Alpha command", "Edit with &Vim"}));
    EXPECT_EQ(rowKey("em_EditWithVim"), moved);
    w->mnuEditMoveUp->trigger();
    EXPECT_EQ(childTexts(files), QStringList({"Edit with &Vim", "Alpha command"}));
    // Compared with the selection and not with moved, as the second move may have changed the key
    // once more.
    EXPECT_EQ(rowKey("em_EditWithVim"), w->SelectedNode);
}

TEST_F(UserCommandItems, DefinitionLeadsBothWays)
{
    // Puts the tree's selection on another node, so that ending up on vim can only be the work of
    // the Definition command.
    clickNode(mark);
    clickRow("em_EditWithVim");
    w->mnuEditDefinition->trigger();
    EXPECT_EQ(w->SelectedNode, vim);
    EXPECT_EQ(w->TreeView1->selectedKey(), vim);

    clickNode(vim);
    w->mnuEditDefinition->trigger();
    EXPECT_EQ(w->ListView1->selectedRow(), row("em_EditWithVim"));

    // From a repeated copy, by the tag that the row's item shares.
    w->mnueditRepeat->trigger();
    const QString copy = w->SelectedNode;
    ASSERT_NE(copy, vim);
    // Moves the list's selection off the Vim row, so that the last check cannot pass on what the
    // step before left there.
    clickRow("cm_Alpha");
    clickNode(copy);
    w->mnuEditDefinition->trigger();
    EXPECT_EQ(w->ListView1->selectedRow(), row("em_EditWithVim"));
    EXPECT_TRUE(prompts->shown.empty());
}

// usercmd.ini read as UTF-16 keeps a lone surrogate in a name; the name is
// still found from a line that writes its letters in another case.
TEST_F(UserCommandsTest, ANameWithBrokenTextResolvesInAnyCase)
{
    // No capital in the section's name, capitals in the line's.
    const QString name = QStringLiteral("em_odd") + QChar(0xDFFF) + QStringLiteral("name");
    QString text = QStringLiteral("[") + name + QStringLiteral("]\r\ncmd=odd.exe\r\n");
    // The byte order mark of little-endian UTF-16. The loop then writes each code unit low byte
    // first, so 0xDFFF becomes FF DF and the letter o becomes 6F 00, and no text conversion gets
    // to touch the lone surrogate.
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    writeFile(QStringLiteral("odd.ini"), bytes);
    loadUserCommands(folder() + "odd.ini");
    // Only ASCII letters change case: the part before the surrogate becomes EM_ODD and the part
    // after it NAME, while the underscore and the surrogate stay.
    QString flipped = name;
    for (QChar &c : flipped)
        if (c.isLetter() && c.unicode() < 0x80)
            c = c.isUpper() ? c.toLower() : c.toUpper();
    EXPECT_EQ(w->ResolveCommand(QStringLiteral("MENUITEM \"x\", ") + flipped), name + u',');
    EXPECT_EQ(w->ResolveCommand(QStringLiteral("MENUITEM \"x\", ") + name), name + u',');
}

TEST_F(UserCommandsTest, MenuLinesNameTheirCommandInAnyCase)
{
    // The second item also has a blank on either side of its name, which must not be taken as part
    // of it.
    openMenu("user.mnu",
             crlf({"POPUP \"&User\"", "    MENUITEM \"Vim\",em_editwithvim",
                   "    MENUITEM \"Plain\", EM_NOCAPTION ", "    MENUITEM \"Gone\",em_Unknown",
                   "END_POPUP"}));
    const QString menu = w->TreeView1->childKeys(w->RootNode).front();
    const std::vector<QString> items = w->TreeView1->childKeys(menu);
    ASSERT_EQ(items.size(), 3u);
    // Named as the section spells them, not as the line does.
    EXPECT_EQ(nodekey::itemTag(items[0]), "em_EditWithVim,");
    EXPECT_EQ(nodekey::itemTag(items[1]), "em_NoCaption,");
    EXPECT_EQ(w->TreeView1->image(items[0]), "command");
    EXPECT_EQ(w->TreeView1->image(items[1]), "command");
    // A command that usercmd.ini does not define stays a kept line.
    EXPECT_EQ(nodekey::kindOf(items[2]), NodeKind::KeptLine);
    EXPECT_EQ(w->TreeView1->image(items[2]), "unresolved");

    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    // The row shows the caption of the menu's item, not the one from usercmd.ini.
    EXPECT_EQ(rowText("em_EditWithVim"), "Vim");
    EXPECT_EQ(rowKey("em_EditWithVim"), items[0]);
    EXPECT_EQ(icon("em_NoCaption"), frmMain::UserInMenuPicture);
    EXPECT_EQ(rowText("em_NoCaption"), "Plain");
}

TEST_F(NoUserCommandsYet, LinesReadBeforeTheCommandsCameStayAsTheyWereUntilOpenedAgain)
{
    const QByteArray menu
        = crlf({"POPUP \"&User\"", "    MENUITEM \"Vim\",em_EditWithVim", "END_POPUP"});
    openMenu("user.mnu", menu);
    // Looks the item up anew at each call, because opening the file again replaces the nodes and a
    // stored key would be out of date.
    const auto item = [this] {
        return w->TreeView1->childKeys(w->TreeView1->childKeys(w->RootNode).front()).front();
    };
    ASSERT_EQ(nodekey::kindOf(item()), NodeKind::KeptLine);

    writeFile("usercmd.ini", sampleUserCommands);
    loadUserCommands(folder() + "usercmd.ini");
    // A node's kind never changes: the line is still kept, and marks no row.
    EXPECT_EQ(nodekey::kindOf(item()), NodeKind::KeptLine);
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserNotInMenuPicture);

    // The same bytes as before: only the commands known while reading differ, and that turns the
    // line into a command.
    openMenu("user.mnu", menu);
    EXPECT_EQ(nodekey::kindOf(item()), NodeKind::Command);
    EXPECT_EQ(icon("em_EditWithVim"), frmMain::UserInMenuPicture);
    EXPECT_EQ(rowKey("em_EditWithVim"), item());
    prompts->expectDrained();
}

TEST_F(UserCommandFiles, MenusRoundTripByteForByteInEachForm)
{
    // The three forms differ only in how Alpha is written: by name, as 300, and as $12C, which is
    // 300 in hexadecimal. A user command has no number, so its name stands in each form, and the
    // unknown em_Unknown line has to come back as it was.
    const QByteArray forms[] = {
        crlf({"POPUP \"&User\"", "    MENUITEM \"Edit with &Vim\",em_EditWithVim",
              "    MENUITEM \"&Alpha\",cm_Alpha", "    MENUITEM \"Plain, too\",em_NoCaption",
              "    MENUITEM \"Gone\",em_Unknown", "END_POPUP", "MENUITEM \"Top\",em_NoCaption"}),
        crlf({"POPUP \"&User\"", "    MENUITEM \"Edit with &Vim\",em_EditWithVim",
              "    MENUITEM \"&Alpha\",300", "    MENUITEM \"Plain, too\",em_NoCaption",
              "    MENUITEM \"Gone\",em_Unknown", "END_POPUP", "MENUITEM \"Top\",em_NoCaption"}),
        crlf({"POPUP \"&User\"", "    MENUITEM \"Edit with &Vim\",em_EditWithVim",
              "    MENUITEM \"&Alpha\",$12C", "    MENUITEM \"Plain, too\",em_NoCaption",
              "    MENUITEM \"Gone\",em_Unknown", "END_POPUP", "MENUITEM \"Top\",em_NoCaption"}),
    };
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("form%1.mnu").arg(format);
        openBytes(name, forms[format - 1]);
        // Makes sure the user commands were loaded. If they were not, the line would be a kept
        // line and could come back unchanged without testing anything.
        ASSERT_EQ(nodekey::kindOf(w->TreeView1->childKeys(w->RootNode).back()), NodeKind::Command);
        saveInFormat(format);
        EXPECT_EQ(readFile(name), forms[format - 1]);
    }
    prompts->expectDrained();
}

TEST_F(UserCommandFiles, EveryFormWritesTheNameAsTheSectionSpellsIt)
{
    openBytes("loose.mnu", crlf({"MENUITEM \"Vim\", EM_EDITWITHVIM", "MENUITEM \"Beta\",cm_Beta"}));
    // Indexed by format less one: the name, then 90, then the same number in hexadecimal, as 5 *
    // 16 + 10 = 90.
    const char *const beta[] = {"cm_Beta", "90", "$5A"};
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("out%1.mnu").arg(format);
        saveAsNew(format, name);
        // The blank after the comma and the capitals of the opened line are both gone.
        EXPECT_EQ(readFile(name),
                  crlf({"MENUITEM \"Vim\",em_EditWithVim",
                        (QByteArray("MENUITEM \"Beta\",") + beta[format - 1]).constData()}));
    }
    prompts->expectDrained();
}
