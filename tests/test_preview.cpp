/*
 * Drives a live editor window and checks what follows from its menu tree: a preview with a real
 * menu bar, the problem list of the Check Menu window, and the warnings and tooltips on tree
 * items. A test starts from the default menu or a menu file, edits through the tree, the menu
 * actions or key presses, then compares texts. Some of what follows an edit is brought up to date
 * by the event loop, so many tests run pending events, or wait, before they read. The preview is
 * opened with F9 in most tests, which needs the editor to be the active window.
 */
#include "MainWindowFixture.h"
#include "MenuFileFixture.h"
#include "ShownToolTip.h"
#include "shell/frmCheckMenu.h"
#include "shell/frmPreview.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace {
// Qt's offscreen screen under Wine is 800x800, and Wine's fonts are wider: the
// windows these tests measure do not fit there.
constexpr const char *smallScreen
    = "Qt's offscreen screen under Wine is 800x800, narrower than this window in Wine's fonts";

// Two conditions are combined: the build is for Windows, and Qt runs on its offscreen platform
// plugin. A Windows build on a real desktop reports another platform name and still runs the
// measuring tests.
bool smallScreenUnderWine()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() == u"offscreen";
#else
    return false;
#endif
}

// Flattens actions into strings so that one comparison covers order, text, separators and enabled
// state. A separator becomes "|", and a disabled action gets a suffix: "&Again" disabled reads
// "&Again (grey)".
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    // The parentheses around the first choice let the grey suffix apply to separators as well as
    // to texts.
    for (QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text())
                + (a->isEnabled() ? QString() : QStringLiteral(" (grey)"));
    return out;
}

// Finds a top-level menu by its exact title, ampersand included, and has the preview fill it
// without popping it up on screen. The result is null when no such menu exists, so callers assert
// on it before use.
QMenu *openMenu(frmPreview *preview, const QString &title)
{
    for (QAction *a : preview->bar()->actions())
        if (a->text() == title && a->menu()) {
            preview->fill(a->menu());
            return a->menu();
        }
    // The ASSERT macros need a function returning void, so the failure is only recorded here and
    // the null result lets the caller stop.
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}
} // namespace

class Preview : public DefaultMenuTest
{
protected:
    // The base set-up comes first because the lines after it use w. The window is shown and active
    // before a test begins, as key shortcuts work in an active window.
    void SetUp() override
    {
        DefaultMenuTest::SetUp();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Presses F9 on the tree and returns the preview, which may be null. F9 is a toggle, so this
    // is for a preview that is closed; called with one open, it would close it and the check mark
    // expectation would fail.
    frmPreview *show()
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w->TreeView1->widget(), Qt::Key_F9);
        EXPECT_TRUE(w->mnuViewPreview->isChecked());
        return w->previewWindow();
    }
};

TEST_F(Preview, ShowsTheMenuAsTheFileManagerWill)
{
    // The caption holds a backslash and a letter t, not a tab character. The preview has to turn
    // the pair into a real tab, which is what the expected "&Alpha...\tAlt+F5" below contains.
    w->TreeView1->setText(command, QStringLiteral("&Alpha...\\tAlt+F5"));
    addNode(files, "popup", "&Deeper", "closedmenu", "openedmenu");
    frmPreview *preview = show();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isWindow());
    // The start menu marker and a blank entry take places on the bar too, but disabled, so the bar
    // keeps the order of the tree's top level.
    EXPECT_EQ(texts(preview->bar()->actions()),
              (QStringList{"&Files", "&Mark", "&Commands", "&Net", "Sho&w", "C&onfiguration",
                           "(Start menu) (grey)", "       (grey)", "&Help"}));
    QMenu *menu = openMenu(preview, "&Files");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu->actions()), (QStringList{"&Alpha...\tAlt+F5", "|", "&Deeper"}));
}

TEST_F(Preview, TheKeysAreOnItsMenuBarFromTheMomentItOpens)
{
    frmPreview *preview = show();
    ASSERT_NE(preview, nullptr);
    // Activation arrives asynchronously, and QApplication::focusWidget() reports the focus of the
    // active window, so the loop below must not start earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == preview; }));
    QMenuBar *bar = preview->bar();
    const auto shownMenu = [] {
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu ? menu->title() : QStringLiteral("<none>");
    };
    struct Case
    {
        Qt::Key key;
        const char *opens; // the menu the key opens, with none of the bar's items highlighted
    };
    // Down, Return, Space and Right open the first menu, Left and End the last. Letters go by the
    // character after the ampersand: C opens "&Commands" although "C&onfiguration" also starts
    // with C, and that one answers to O.
    const std::vector<Case> cases{
        {Qt::Key_Down, "&Files"},  {Qt::Key_Return, "&Files"},    {Qt::Key_Space, "&Files"},
        {Qt::Key_Right, "&Files"}, {Qt::Key_Left, "&Help"},       {Qt::Key_End, "&Help"},
        {Qt::Key_C, "&Commands"},  {Qt::Key_O, "C&onfiguration"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // Every key has to start from the same state, focus on the bar and nothing highlighted.
        // These are assertions because a leftover highlight would change what the next key does
        // and make the later results meaningless.
        ASSERT_EQ(QApplication::focusWidget(), bar);
        ASSERT_EQ(bar->activeAction(), nullptr);
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(shownMenu(), c.opens);
        // Escape closes the menu; the keys stay on the bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(shownMenu(), "<none>");
    }
    // With nothing highlighted, Escape gives the keys back to the tree.
    QTest::keyClick(bar, Qt::Key_Escape);
    // The window system hands activation back with a delay, so the focus is read only after the
    // editor is active again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    EXPECT_EQ(QApplication::focusWidget(), w->TreeView1->widget());
}

TEST_F(Preview, FillsSubmenusOnlyWhenTheyOpen)
{
    frmPreview *preview = show();
    QMenu *menu = nullptr;
    // The menu is looked up by hand because openMenu() would fill it, and this test needs to see
    // it empty first.
    for (QAction *a : preview->bar()->actions())
        if (a->text() == "&Files")
            menu = a->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().isEmpty());
    // Emitting the signal stands in for opening the menu: it runs the filling without a popup that
    // would have to be closed again.
    emit menu->aboutToShow();
    // The two entries are the default command and the separator of "&Files".
    EXPECT_EQ(menu->actions().size(), 2);
    // Opening it again adds nothing twice.
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 2);
}

TEST_F(Preview, FollowsEveryEdit)
{
    frmPreview *preview = show();
    // The clicked node decides where the new menu goes. With the root selected it becomes a
    // top-level entry, and the last one on the bar.
    w->TreeView1_NodeClick(w->RootNode);
    w->mnuEditAddMenu->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->bar()->actions().last()->text(), QStringLiteral("New menu"));

    w->TreeView1_NodeClick(files);
    // The answer must be queued before the deletion is triggered, since the question is asked
    // during it. expectDrained() then confirms that the question really came up and used the
    // answer.
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete->trigger();
    prompts->expectDrained();
    QCoreApplication::processEvents();
    EXPECT_FALSE(texts(preview->bar()->actions()).contains("&Files"));
}

TEST_F(Preview, OpenedMenusAndTopLevelItemsFollowTheirOwnChanges)
{
    frmPreview *preview = show();
    // What a menu shows when it opens now.
    auto shown = [](QMenu *menu) {
        // Refills the menu through the same signal a real opening sends, so the texts are those of
        // the tree as it is now.
        emit menu->aboutToShow();
        return texts(menu->actions());
    };
    // This pointer is kept across the edits below, so the menu object itself has to outlive them
    // while its contents change.
    QMenu *menu = openMenu(preview, "&Files");
    ASSERT_NE(menu, nullptr);
    const QString deeper = addNode(files, "popup", "&Deeper", "closedmenu", "openedmenu");
    EXPECT_EQ(shown(menu), (QStringList{"Alpha", "|", "&Deeper"}));
    QMenu *sub = menu->actions().last()->menu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(shown(sub), QStringList());
    addNode(deeper, "cm_Beta,90", "&Beta", "command");
    // The submenu is fetched again through its parent's last action instead of being kept from
    // before the edit.
    EXPECT_EQ(shown(menu->actions().last()->menu()), (QStringList{"&Beta"}));

    // A move between menus, a rename and a removal at the top level.
    ASSERT_TRUE(w->TreeView1->moveTo(command, {mark, std::nullopt}));
    // "Alpha" was the first entry, so the separator now leads the menu it left, and "&Mark" below
    // has gained it.
    EXPECT_EQ(shown(menu), (QStringList{"|", "&Deeper"}));
    EXPECT_EQ(shown(openMenu(preview, "&Mark")), (QStringList{"Alpha"}));
    w->TreeView1->setText(mark, QStringLiteral("M&arked"));
    // No events run between the rename and this read, so the bar must be current as soon as it is
    // asked for. Only the first three entries are compared, as the rest did not change.
    EXPECT_EQ(texts(preview->bar()->actions()).mid(0, 3),
              (QStringList{"&Files", "M&arked", "&Commands"}));
    w->TreeView1->remove(files);
    EXPECT_EQ(texts(preview->bar()->actions()).mid(0, 2), (QStringList{"M&arked", "&Commands"}));
    const QString tail = addNode(w->RootNode, "menuitem separator", QString(32, '-'), "separator");
    EXPECT_TRUE(preview->bar()->actions().last()->isSeparator());
    // With no sibling given, the moved node lands before the other children: the separator just
    // added at the end of the bar becomes its first entry.
    ASSERT_TRUE(w->TreeView1->moveTo(tail, {w->RootNode, std::nullopt}));
    EXPECT_TRUE(preview->bar()->actions().first()->isSeparator());
    // The bar holds one action per child of the root, separators and markers included.
    EXPECT_EQ(preview->bar()->actions().size(), w->TreeView1->children(w->RootNode));
}

TEST_F(Preview, ClickingAnItemSelectsItInTheTree)
{
    frmPreview *preview = show();
    QMenu *menu = openMenu(preview, "&Files");
    ASSERT_NE(menu, nullptr);
    // Selects another node first, so that the command can only end up selected through the click
    // in the preview.
    w->TreeView1_NodeClick(w->RootNode);
    menu->actions().first()->trigger();
    // The window's own record of the selection and the tree's must agree, as both are checked
    // after the click.
    EXPECT_EQ(w->SelectedNode, command);
    EXPECT_EQ(w->TreeView1->selectedKey(), command);
}

TEST_F(Preview, ClosingTheWindowClearsTheCheckMark)
{
    frmPreview *preview = show();
    preview->close();
    // Closing has effects that may still be queued, so they are run before the check mark and the
    // window pointer are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->mnuViewPreview->isChecked());
    EXPECT_EQ(w->previewWindow(), nullptr);
    // F9 again shows it again, and a second F9 closes it.
    ASSERT_NE(show(), nullptr);
    // The preview may have taken the activation when it opened, and F9 pressed on the tree needs
    // the editor active.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w->TreeView1->widget(), Qt::Key_F9);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->mnuViewPreview->isChecked());
    EXPECT_EQ(w->previewWindow(), nullptr);
}

TEST_F(Preview, OpensOnTheScreenWhenTheEditorFillsIt)
{
    if (smallScreenUnderWine())
        GTEST_SKIP() << smallScreen;
    const QRect room = w->screen()->availableGeometry();
    // The editor now covers the whole available area, leaving no room beside it. The preview has
    // to overlap it instead of being placed past the screen's edge.
    w->setGeometry(room);
    QCoreApplication::processEvents();
    const frmPreview *preview = show();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(room.contains(preview->geometry()))
        << preview->geometry().x() << "," << preview->geometry().y() << " "
        << preview->geometry().width() << "x" << preview->geometry().height();
}

class PreviewOfFile : public MenuFileTest
{
};

TEST_F(PreviewOfFile, KeptLinesAreGreyedAndChecksListEveryProblem)
{
    // The file is built to hold several mistakes at once: two items share the access key A, one
    // names an unknown command, and a menu is both empty and captioned with a trailing ampersand.
    openBytes("m.mnu",
              crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha",
                    "    MENUITEM \"&Again\",cm_Nowhere", "    POPUP \"Empty &\"", "    END_POPUP",
                    "END_POPUP"}));
    w->mnuViewPreview->trigger();
    frmPreview *preview = w->previewWindow();
    ASSERT_NE(preview, nullptr);
    QMenu *menu = openMenu(preview, "&Files");
    ASSERT_NE(menu, nullptr);
    // Only the item whose command is unknown is greyed. The empty menu stays enabled.
    EXPECT_EQ(texts(menu->actions()), (QStringList{"&Alpha", "&Again (grey)", "Empty &"}));

    w->mnuFileCheckMenu->trigger();
    frmCheckMenu *check = w->checkMenuWindow();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    QStringList shown;
    for (int i = 0; i < check->lstProblems->count(); ++i)
        shown << check->lstProblems->item(i)->text();
    // Problems come in tree order, one row per problem: one for "&Alpha", two for "&Again" and two
    // for "Empty &" make five. A clash of keys is listed at both items, each naming the other.
    EXPECT_EQ(shown,
              (QStringList{
                  "&Alpha: The access key \"A\" is also used by \"&Again\" in the same menu",
                  "&Again: The command \"cm_Nowhere\" is not in the command list",
                  "&Again: The access key \"A\" is also used by \"&Alpha\" in the same menu",
                  "Empty &: The menu is empty",
                  "Empty &: The caption ends in a lone \"&\"",
              }));
    EXPECT_EQ(check->lblSummary->text(), QStringLiteral("5 problems:"));

    // Activating a problem selects its item; fixing it takes the problem away.
    emit check->lstProblems->itemActivated(check->lstProblems->item(3));
    // Row 3, counted from zero, is the first of the two rows for "Empty &".
    EXPECT_EQ(w->TreeView1->text(w->SelectedNode), QStringLiteral("Empty &"));
    w->TreeView1->setText(w->SelectedNode, QStringLiteral("Empty"));
    // No answer is queued here, unlike the deletion of the filled "&Files" menu above. The item's
    // two rows go and 5 - 2 = 3 remain.
    w->mnuEditDelete->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(check->lstProblems->count(), 3);
}

TEST_F(PreviewOfFile, WarningsOnTheTreeFollowEachEdit)
{
    openBytes("m.mnu",
              crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha",
                    "    MENUITEM \"&Again\",cm_Nowhere", "    POPUP \"Empty &\"", "    END_POPUP",
                    "END_POPUP", "POPUP \"&Help\"", "    MENUITEM \"&Beta\",cm_Beta", "END_POPUP",
                    "STARTMENU"}));
    QCoreApplication::processEvents();
    const QString files = w->TreeView1->childKeys(w->RootNode)[0];
    const auto items = w->TreeView1->childKeys(files);
    ASSERT_EQ(items.size(), 3u);
    const QString alpha = items[0], again = items[1], empty = items[2];
    // The value is optional: "?" marks a missing one, so it can't be mistaken for the empty string
    // that means no warning.
    auto warning = [this](const QString &key) { return w->TreeView1->warning(key).value_or("?"); };
    EXPECT_EQ(warning(alpha), "The access key \"A\" is also used by \"&Again\" in the same menu");
    // Several problems of one item are joined with line feeds, in the order Check Menu lists them.
    EXPECT_EQ(warning(again),
              "The command \"cm_Nowhere\" is not in the command list\n"
              "The access key \"A\" is also used by \"&Alpha\" in the same menu");
    // An empty menu is no mistake the file manager shows: Check Menu names it, the tree does not.
    EXPECT_EQ(warning(empty), "The caption ends in a lone \"&\"");
    EXPECT_EQ(warning(files), "");
    // The picture and the tooltip show it; the item's own tooltip stays first.
    const QModelIndex index = w->TreeView1->modelIndex(again);
    EXPECT_TRUE(index.data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(w->TreeView1->toolTip(again).value_or("?")));
    EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().contains("is not in the command list"));

    // A rename, a command put into the empty menu, a second marker.
    w->TreeView1->setText(alpha, QStringLiteral("A&lpha"));
    // The clicked menu receives the command that the two list calls below insert. Its caption is
    // untouched, so its warning about the lone ampersand stays.
    w->TreeView1_NodeClick(empty);
    w->ListView1_ItemClick(*rowOf("cm_Gamma"));
    w->ListView1_DblClick();
    w->TreeView1_NodeClick(w->RootNode);
    // Triggering flips a checkable action, so clearing the mark first makes the trigger switch it
    // on and add a marker.
    w->mnuEditInsStart->setChecked(false);
    w->mnuEditInsStart->trigger();
    QCoreApplication::processEvents();
    // "A&lpha" now answers to L, which ends the clash on both sides. The other item keeps just its
    // unknown command.
    EXPECT_EQ(warning(alpha), "");
    EXPECT_EQ(warning(again), "The command \"cm_Nowhere\" is not in the command list");
    EXPECT_EQ(warning(empty), "The caption ends in a lone \"&\"");
    // The keys are read after the edits: "&Files" and "&Help" come first, top[2] is the file's own
    // marker and the last one is the marker just added.
    const auto top = w->TreeView1->childKeys(w->RootNode);
    EXPECT_EQ(warning(top[2]), "STARTMENU is given more than once");
    EXPECT_EQ(warning(top.back()), "STARTMENU is given more than once");

    // Taking the second marker away clears the first one's warning too.
    w->TreeView1_NodeClick(top.back());
    w->mnuEditDelete->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(warning(top[2]), "");
}

TEST_F(PreviewOfFile, TheTreesWarningsAreCheckMenusProblemsAfterOpenAndAfterAnUndo)
{
    // Menus nested three deep, markers inside them and at the top, comments,
    // separators and kept lines among items whose keys clash.
    openBytes("m.mnu",
              crlf({"POPUP \"&Files\"",
                    "    MENUITEM \"&Alpha\",cm_Alpha",
                    "    MENUITEM \"&again\",cm_Nowhere",
                    "    POPUP \"&Inner\"",
                    "        MENUITEM \"&Beta\",cm_Beta",
                    "        MENUITEM \"&beta two &\",cm_Gamma",
                    "        ; &comment",
                    "        MENUITEM SEPARATOR",
                    "        STARTMENU",
                    "        POPUP \"&Deep\"",
                    "            MENUITEM \"&Delta\",cm_Delta",
                    "            MENUITEM \"&d&&\",cm_Alpha",
                    "            HELP_BREAK",
                    "        END_POPUP",
                    "    END_POPUP",
                    "END_POPUP",
                    "POPUP \"&Fine\"",
                    "    MENUITEM \"Tail &&\",cm_Alpha",
                    "END_POPUP",
                    "STARTMENU"}));
    QCoreApplication::processEvents();
    // Compares the tree's warning on every node with the joined messages of menuProblems(), and
    // returns how many nodes carry one. The count matters because two empty sides would agree as
    // well. "The menu is empty" is left out, as the tree does not show it.
    const auto agree = [this] {
        std::map<QString, QStringList> problems;
        for (const auto &[key, message] : w->menuProblems())
            if (message != QLatin1String("The menu is empty"))
                problems[key] << message;
        int warned = 0;
        for (const QString &key : w->TreeView1->keysInOrder()) {
            // Indexing creates an empty list for a node without problems, which joins to an empty
            // string, so such a node must carry no warning at all.
            const QString shown = problems[key].join(u'\n');
            EXPECT_EQ(w->TreeView1->warning(key), shown) << w->TreeView1->text(key)->toStdString();
            warned += !shown.isEmpty();
        }
        return warned;
    };
    // Both markers, "&Files" with "&Fine", "&Alpha" with "&again" (a kept line
    // too), both "&Beta"s (one ending in a lone "&"), "&Delta" with "&d&&".
    EXPECT_EQ(agree(), 10);

    // Deleted and put back, each menu of it is checked on its own again.
    const QString files = w->TreeView1->childKeys(w->RootNode)[0];
    w->TreeView1_NodeClick(files);
    prompts->messageAnswers.push_back(Prompts::Yes);
    w->mnuEditDelete->trigger();
    QCoreApplication::processEvents();
    // What is left is one marker and "&Fine", whose item ends in a doubled ampersand, a literal
    // one and no mistake. Nothing clashes any more.
    EXPECT_EQ(agree(), 0);
    w->mnuEditUndo->trigger();
    // The undo restores the menu under its old key, so the key taken before the deletion is still
    // good for the checks below.
    ASSERT_TRUE(w->TreeView1->exists(files));
    // The check waits for the work that puts the nodes back to end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->TreeView1->warning(files)->isEmpty(); }));
    EXPECT_EQ(agree(), 10);
}

// A row whose code is negative is a pseudo-command of Totalcmd.inc: the list
// puts it into the menu as any other, and says that it is no menu command.
class PseudoCommands : public MenuFileTest
{
protected:
    void SetUp() override
    {
        // The added row carries its name before the equals sign, the code -12 after it and the
        // description after the semicolon. The item made from it gets the tag "CM_WAIT <time>,-12"
        // and the caption "Wait x milliseconds".
        start(QByteArray(sampleCommands) + "CM_WAIT <time>=-12;Wait x milliseconds\r\n");
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
};

TEST_F(PseudoCommands, TheRowTheItemTheChecksAndTheTreeSayItIsNoMenuCommand)
{
    const auto row = rowOf("CM_WAIT <time>");
    ASSERT_TRUE(row);
    // The row is scrolled into view first, since the hover below needs a visible rectangle to
    // point at.
    w->ListView1->ensureVisible(*row);
    // number() counts rows from 1 and the model from 0, hence the subtraction.
    const QRect shown = w->ListView1->widget()->visualRect(
        w->ListView1->widget()->model()->index(*w->ListView1->number(*row) - 1, 1));
    EXPECT_TRUE(hoveredToolTip(w->ListView1->widget(), shown.center())
                    .contains("Not a menu command: its code is negative"));
    EXPECT_EQ(w->ListView1->toolTip(*rowOf("cm_Alpha")), QString());

    const QString files = w->TreeView1->childKeys(w->RootNode)[0];
    w->TreeView1_NodeClick(files);
    w->ListView1->select(*row);
    w->ListView1_ItemClick(*row);
    // Space toggles the selected row's command in the current menu: it goes in here, and the same
    // key at the end of the test takes it out.
    QTest::keyClick(w->ListView1->widget(), Qt::Key_Space);
    const QString item = w->ListView1->key(*row).value_or(QString());
    ASSERT_TRUE(w->TreeView1->exists(item));
    EXPECT_EQ(nodekey::itemTag(item), "CM_WAIT <time>,-12");
    EXPECT_TRUE(w->inMenu(*row));

    QCoreApplication::processEvents();
    const QString problem = QStringLiteral("The command \"CM_WAIT <time>\" is not a menu command");
    EXPECT_EQ(w->TreeView1->warning(item), problem);
    EXPECT_TRUE(w->TreeView1->modelIndex(item).data(Qt::ToolTipRole).toString().contains(problem));
    // The default menu's empty menus are problems of their own.
    const auto listed = [this] {
        // Check Menu is triggered anew on each call, and its rows are read from whatever window
        // results. A null window gives an empty list through the loop condition.
        w->mnuFileCheckMenu->trigger();
        QStringList shown;
        const frmCheckMenu *check = w->checkMenuWindow();
        for (int i = 0; check && i < check->lstProblems->count(); ++i)
            shown << check->lstProblems->item(i)->text();
        return shown;
    };
    EXPECT_EQ(listed().filter("not a menu command"),
              QStringList{"Wait x milliseconds: " + problem});

    // Taken out again, nothing is left to flag.
    QTest::keyClick(w->ListView1->widget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(listed().filter("not a menu command"), QStringList());
}

TEST_F(PreviewOfFile, EmptyMenusAreNamedByCheckMenuButShowNoSign)
{
    // The untitled default menu, as the editor starts.
    QCoreApplication::processEvents();
    // Counts the empty menus met, since the loop would pass without testing anything if the
    // default menu had none.
    int empty = 0;
    for (const auto &[key, message] : w->menuProblems())
        if (message == QLatin1String("The menu is empty")) {
            ++empty;
            EXPECT_EQ(w->TreeView1->warning(key), "") << w->TreeView1->text(key)->toStdString();
        }
    EXPECT_GT(empty, 0);
    for (const QString &key : w->TreeView1->keysInOrder())
        EXPECT_EQ(w->TreeView1->warning(key), "") << w->TreeView1->text(key)->toStdString();
}

TEST_F(PreviewOfFile, CheckMenuOpensWideEnoughForItsLongestMessageAndWrapsTheRest)
{
    if (smallScreenUnderWine())
        GTEST_SKIP() << smallScreen;
    const QRect room = w->screen()->availableGeometry();
    struct Case
    {
        const char *name;
        int words;
        bool wraps;
    };
    // Each word adds five characters and "end" three, so the captions are 16 * 5 + 3 = 83 and 200
    // * 5 + 3 = 1003 characters long. The first must fit on one line, the second must wrap.
    for (const Case c :
         {Case{"a long one", 16, false}, Case{"one longer than the screen", 200, true}}) {
        SCOPED_TRACE(c.name);
        const QString caption = QStringLiteral("word ").repeated(c.words) + QStringLiteral("end");
        // Held in a variable because c_str() below points into it while the file's bytes are put
        // together.
        const std::string popup = "POPUP \"" + caption.toStdString() + "\"";
        openBytes("m.mnu",
                  crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP",
                        popup.c_str(), "END_POPUP"}));
        w->mnuFileCheckMenu->trigger();
        frmCheckMenu *check = w->checkMenuWindow();
        ASSERT_NE(check, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(check));
        ASSERT_EQ(check->lstProblems->count(), 1);
        QListWidgetItem *item = check->lstProblems->item(0);
        ASSERT_EQ(item->text(), caption + ": The menu is empty");
        const QFontMetrics fm = check->lstProblems->fontMetrics();
        EXPECT_LE(check->frameGeometry().width(), room.width());
        EXPECT_GE(check->width(), 520);
        // Two line heights separate the cases: a wrapped row is at least that tall, an unwrapped
        // one stays below it, padding included.
        const QRect shown = check->lstProblems->visualItemRect(item);
        if (c.wraps) {
            EXPECT_GE(shown.height(), 2 * fm.lineSpacing());
        } else {
            EXPECT_LE(fm.horizontalAdvance(item->text()), check->lstProblems->viewport()->width());
            EXPECT_LT(shown.height(), 2 * fm.lineSpacing());
        }
        EXPECT_LE(shown.right(), check->lstProblems->viewport()->width());
        check->close();
        QCoreApplication::processEvents();
        // A plain processEvents() leaves deferred deletions waiting here, so they are sent
        // explicitly before the next pass opens the window and measures it again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
