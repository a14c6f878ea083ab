/*
 * Opens one small menu file with comment lines in different places and checks how they behave as
 * tree items of their own. Setup loads the bytes and picks the keys out of the tree by position;
 * the tests then read the tree or drive the window through its click, edit, save, find and paste
 * handlers. Answers to a prompt are queued before the command that shows it.
 */
#include "MenuFileFixture.h"
#include "shell/frmPreview.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// A menu whose notes stand at the top, inside a menu, alone in a menu and at the end.
const QByteArray notedMenu = crlf({
    "; Translated by a friend",
    "POPUP \"&Files\"",
    "\t;  &Alpha is not a caption here",
    "    MENUITEM \"&Alpha\",cm_Alpha",
    "END_POPUP",
    "POPUP \"&Notes\"",
    "    ; nothing but a note",
    "END_POPUP",
    ";the end",
});

class Comments : public MenuFileTest
{
protected:
    void SetUp() override
    {
        MenuFileTest::SetUp();
        openBytes("noted.mnu", notedMenu);
        const auto top = w->TreeView1->childKeys(w->RootNode);
        // The indexing below relies on exactly these four: comment, "&Files", "&Notes", comment.
        // Inside "&Files" the comment comes first and Alpha second, as in the file.
        ASSERT_EQ(top.size(), 4u);
        first = top[0];
        files = top[1];
        notes = top[2];
        last = top[3];
        inFiles = w->TreeView1->childKeys(files)[0];
        alpha = w->TreeView1->childKeys(files)[1];
    }

    QString first, files, notes, last, inFiles, alpha;
};
} // namespace

// Only the indentation and the semicolon itself are cut off: the line in "&Files" starts with a
// tab and a semicolon, and its text still begins with the two blanks that follow them.
TEST_F(Comments, AreGreyedItalicItemsWithTheirOwnPictureAndTheirTextAfterTheSemicolon)
{
    for (const auto &[key, text] :
         std::vector<std::pair<QString, QString>>{{first, " Translated by a friend"},
                                                  {inFiles, "  &Alpha is not a caption here"},
                                                  {last, "the end"}}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(nodekey::kindOf(key), NodeKind::Comment);
        EXPECT_EQ(w->TreeView1->text(key), text);
        EXPECT_EQ(w->TreeView1->image(key), "comment");
        EXPECT_EQ(w->TreeView1->greyed(key), true);
        const QModelIndex index = w->TreeView1->modelIndex(key);
        EXPECT_TRUE(index.data(Qt::FontRole).value<QFont>().italic());
        EXPECT_FALSE(index.data(Qt::DecorationRole).value<QIcon>().isNull());
    }
    EXPECT_FALSE(w->TreeView1->modelIndex(alpha).data(Qt::FontRole).value<QFont>().italic());
    // The description a screen reader gives.
    EXPECT_EQ(w->TreeView1->description(first), "Comment");
}

TEST_F(Comments, ANewItemGoesRightAfterASelectedComment)
{
    w->TreeView1_NodeClick(inFiles);
    EXPECT_EQ(w->SelectedNode, inFiles);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, TreeControl::Next);
    // The double click handler is given no row, so the item click before it has to name one. Next
    // puts Beta between the comment and Alpha, at index 1 of three.
    w->ListView1_ItemClick(*rowOf("cm_Beta"));
    w->ListView1_DblClick();
    const auto items = w->TreeView1->childKeys(files);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], inFiles);
    EXPECT_EQ(nodekey::commandName(nodekey::itemTag(items[1])), "cm_Beta");
    // No row is keyed to a comment.
    w->ListView1->forEachRow([&](ListControl::RowId row) {
        EXPECT_NE(nodekey::kindOf(w->ListView1->key(row).value_or(QString())), NodeKind::Comment);
    });
}

TEST_F(Comments, ARenamedCommentKeepsItsQuotesAndIsWrittenIndentedAtItsLevel)
{
    bool cancel = false;
    w->TreeView1_NodeClick(inFiles);
    w->TreeView1_AfterLabelEdit(cancel, inFiles, " see \"&Alpha\"");
    EXPECT_FALSE(cancel);
    w->mnuFileSave->trigger();
    // The tab that stood before this comment is written back as four blanks for its level. The
    // other lines come back as they were read.
    EXPECT_EQ(readFile("noted.mnu"),
              crlf({"; Translated by a friend", "POPUP \"&Files\"", "    ; see \"&Alpha\"",
                    "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP", "POPUP \"&Notes\"",
                    "    ; nothing but a note", "END_POPUP", ";the end"}));
    prompts->expectDrained();
}

TEST_F(Comments, ChecksStatisticsAndThePreviewLeaveThemOutAndFindFindsThem)
{
    // A menu of comments alone is empty; a comment's "&" clashes with nothing.
    const auto problems = w->menuProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], std::make_pair(notes, QStringLiteral("The menu is empty")));
    QCoreApplication::processEvents();
    // The comment in "&Files" and Alpha both carry "&A" in the same menu, so they would clash if
    // comments took part.
    for (const QString &key : {first, inFiles, alpha, last})
        EXPECT_EQ(w->TreeView1->warning(key), "") << w->TreeView1->text(key)->toStdString();
    // The empty menu is a problem of Check Menu's, with no sign in the tree.
    EXPECT_EQ(w->TreeView1->warning(notes), "");

    prompts->messageAnswers.push_back(Prompts::Ok);
    w->mnuFileStatistics->trigger();
    ASSERT_FALSE(prompts->messages().empty());
    // Only cm_Alpha is a command here; the four comments and two menus add nothing.
    EXPECT_TRUE(prompts->messages().back().text.endsWith("Commands in Main Menu = 1"));

    w->mnuViewPreview->trigger();
    frmPreview *preview = w->previewWindow();
    ASSERT_NE(preview, nullptr);
    QStringList bar, inside;
    for (QAction *a : preview->bar()->actions()) {
        bar << a->text();
        if (a->menu()) {
            // The menus are not opened on screen here, so each is filled by hand before its
            // entries are read. "&Notes" adds none, as its only line is a comment.
            preview->fill(a->menu());
            for (QAction *item : a->menu()->actions())
                inside << item->text();
        }
    }
    EXPECT_EQ(bar, (QStringList{"&Files", "&Notes"}));
    EXPECT_EQ(inside, (QStringList{"&Alpha"}));

    prompts->inputAnswers.push_back(QStringLiteral("nothing but"));
    w->mnuEditFindInMenu_Click();
    EXPECT_EQ(w->SelectedNode, w->TreeView1->childKeys(notes)[0]);
    prompts->expectDrained();
}

TEST_F(Comments, CopyAndPasteCarryThem)
{
    w->TreeView1_NodeClick(files);
    const QString copied = w->MenuText(files);
    EXPECT_TRUE(copied.contains("    ;  &Alpha is not a caption here")) << copied.toStdString();
    w->TreeView1_NodeClick(last);
    // The pasted text is the whole menu plus one comment line after its END_POPUP. Four top level
    // items become six: the menu lands at index 4, right after the old last one, and the new
    // comment at 5, with the tab behind its semicolon kept.
    ASSERT_TRUE(w->PasteMenuText(copied + QStringLiteral(";\tpasted"), last, TreeControl::Next));
    const auto top = w->TreeView1->childKeys(w->RootNode);
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(w->TreeView1->text(top[5]), "\tpasted");
    EXPECT_EQ(w->TreeView1->italic(top[5]), true);
    const auto pasted = w->TreeView1->childKeys(top[4]);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(nodekey::kindOf(pasted[0]), NodeKind::Comment);
    EXPECT_EQ(w->TreeView1->text(pasted[0]), "  &Alpha is not a caption here");
    EXPECT_EQ(w->TreeView1->greyed(pasted[0]), true);
}
