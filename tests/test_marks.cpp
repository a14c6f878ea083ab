#include "CommandListFixture.h"
#include "rules/NodeKey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <functional>

namespace {
class Marks : public CommandListTest
{
protected:
    void SetUp() override { start(); }

    struct State
    {
        QString text;
        QString key;
        int icon;
        QColor colour;
        bool operator==(const State &) const = default;
        friend std::ostream &operator<<(std::ostream &os, const State &s)
        {
            return os << '{' << s.text.toStdString() << " | " << s.key.toStdString() << " | "
                      << s.icon << " | " << s.colour.name().toStdString() << '}';
        }
    };

    State state(const QString &name)
    {
        const auto row = rowOf(name);
        EXPECT_TRUE(row) << name.toStdString();
        if (!row)
            return {};
        return {*w->ListView1->text(*row), *w->ListView1->key(*row), *w->ListView1->smallIcon(*row),
                *w->ListView1->textColour(*row)};
    }

    static State inMenu(const QString &caption, const QString &key)
    {
        return {caption, key, 1, inMenuColour};
    }
    static State notInMenu(const QString &text, const QString &key = QString())
    {
        return {text, key, 2, QColor(Qt::black)};
    }
};
} // namespace

TEST_F(Marks, RowsOfTheMenusCommandsShowTheirCaptions)
{
    const QString beta = addCommand("cm_Beta,90", "&Beta in the menu");
    // Names compare without regard to case, whatever the code part says.
    const QString gamma = addCommand("CM_GAMMA,&H64", "Gamma");
    w->MarkMenuCommands();
    EXPECT_EQ(state("cm_Beta"), inMenu("&Beta in the menu", beta));
    EXPECT_EQ(state("cm_Gamma"), inMenu("Gamma", gamma));
    EXPECT_EQ(state("cm_Alpha"), notInMenu("Alpha command"));
    EXPECT_EQ(state("cm_Delta"), notInMenu("Delta command"));
}

TEST_F(Marks, ItemsWithoutAListedCommandMarkNothing)
{
    addCommand("cm_Unknown,5", "Not in the list");
    addCommand(nodekey::keptLineTag("MENUITEM \"Kept\", cm_Alpha"), "Kept");
    addCommand(nodekey::separatorTag, QString(32, '-'));
    w->MarkMenuCommands();
    for (const char *name : {"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"})
        EXPECT_EQ(state(name).icon, 2) << name;
}

TEST_F(Marks, CommandUsedTwiceMarksOneRowWithTheLaterItem)
{
    addCommand("cm_Alpha,300", "First alpha");
    const QString later = addCommand("cm_Alpha,300", "Second alpha");
    w->MarkMenuCommands();
    EXPECT_EQ(state("cm_Alpha"), inMenu("Second alpha", later));
    int marked = 0;
    w->ListView1->forEachRow(
        [&](ListControl::RowId r) { marked += w->ListView1->smallIcon(r) == 1; });
    EXPECT_EQ(marked, 1);
}

TEST_F(Marks, ClearingKeepsKeysAndTexts)
{
    const QString beta = addCommand("cm_Beta,90", "Beta caption");
    w->MarkMenuCommands();
    w->ClearMarks();
    EXPECT_EQ(state("cm_Beta"), notInMenu("Beta caption", beta));
    EXPECT_EQ(state("cm_Alpha"), notInMenu("Alpha command"));
}

TEST_F(Marks, ReMarkingForAnotherMenu)
{
    const QString alpha = addCommand("cm_Alpha,300", "Old alpha");
    addCommand("cm_Beta,90", "Old beta");
    w->MarkMenuCommands();

    // As Open does it: a new tree, the marks cleared, then set again.
    w->TreeView1->clear();
    w->BuildDefaultMenu();
    const QString beta = addCommand("cm_Beta,90", "New beta");
    const QString gamma = addCommand("cm_Gamma,100", "New gamma");
    w->ClearMarks();
    w->MarkMenuCommands();
    EXPECT_EQ(state("cm_Alpha"), notInMenu("Old alpha", alpha));
    EXPECT_EQ(state("cm_Beta"), inMenu("New beta", beta));
    EXPECT_EQ(state("cm_Gamma"), inMenu("New gamma", gamma));
}

namespace {
// Two rows of one name: which one is first depends on the sort.
class MarksOfTwins : public CommandListTest
{
protected:
    void SetUp() override { start("cm_Twin=1;a first\r\ncm_Twin=2;b second\r\n"); }
};
} // namespace

TEST_F(MarksOfTwins, KeyLeftOnAnotherRowMovesToTheMarkedRow)
{
    // The caption sorts before "b second" either way.
    const QString twin = addCommand("cm_Twin,1", "A twin");
    w->MarkMenuCommands();
    const auto first = w->ListView1->row(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(w->ListView1->rowByKey(twin), first);

    w->ListView1_ColumnClick(1);
    w->ListView1_ColumnClick(1); // "Description" descending: the other twin leads
    const auto other = w->ListView1->row(1);
    ASSERT_TRUE(other);
    ASSERT_NE(other, first);
    w->ClearMarks();
    w->MarkMenuCommands();
    EXPECT_EQ(w->ListView1->rowByKey(twin), other);
    EXPECT_EQ(w->ListView1->smallIcon(*other), 1);
    EXPECT_EQ(w->ListView1->key(*first), QString());
    EXPECT_EQ(w->ListView1->smallIcon(*first), 2);
}

namespace {
// Open marks the rows found as it resolves the commands, without looking them
// up again: it must mark as marking the whole list afresh does.
class MarksOnOpen : public CommandListTest
{
protected:
    using RowState = std::tuple<QString, QString, int, QRgb>;
    std::vector<RowState> rowStates() const
    {
        std::vector<RowState> states;
        w->ListView1->forEachRow([&](ListControl::RowId r) {
            states.emplace_back(*w->ListView1->text(r), *w->ListView1->key(r),
                                *w->ListView1->smallIcon(r), w->ListView1->textColour(r)->rgb());
        });
        return states;
    }
    // The rows as Open left them, and as marking the whole list afresh leaves them.
    void expectMarkedAsAfresh()
    {
        const std::vector<RowState> opened = rowStates();
        w->ClearMarks();
        w->MarkMenuCommands();
        EXPECT_EQ(opened, rowStates());
    }
};
} // namespace

TEST_F(MarksOnOpen, MarksAsMarkingTheListAfresh)
{
    writeFile("usercmd.ini", "[em_Vim]\r\ncmd=gvim.exe\r\n");
    // The second twin's code: the mark goes to the first row of its name.
    // Then a name in capitals, a user command, a code in each form (the later
    // item keeps the row), an unknown command and a line with none.
    writeFile("menu.mnu",
              "MENUITEM \"Second twin\", 2\r\n"
              "POPUP \"Sub\"\r\n"
              "  MENUITEM \"Alpha\", CM_ALPHA\r\n"
              "  MENUITEM \"Vim\", EM_VIM\r\n"
              "  MENUITEM \"Unknown\", cm_Nothing\r\n"
              "END_POPUP\r\n"
              "MENUITEM \"Alpha by code\", $12C\r\n"
              "MENUITEM \"Beta\", &H5A\r\n"
              "MENUITEM \"No command\"\r\n");
    start("cm_Twin=1;a first\r\ncm_Twin=2;b second\r\ncm_Alpha=300;Alpha command\r\n"
          "cm_Beta=90;Beta command\r\n",
          folder() + "menu.mnu");
    ASSERT_EQ(w->TreeView1->count(), 9);
    expectMarkedAsAfresh();

    EXPECT_EQ(w->ListView1->text(*rowOf("cm_Alpha")), "Alpha by code");
    EXPECT_EQ(w->ListView1->text(*rowOf("em_Vim")), "Vim");
    EXPECT_EQ(w->ListView1->text(*rowOf("cm_Beta")), "Beta");
    int twinsMarked = 0;
    w->ListView1->forEachRow([&](ListControl::RowId r) {
        if (w->ListView1->cellText(r, 1) == "cm_Twin" && w->ListView1->smallIcon(r) == 1) {
            ++twinsMarked;
            EXPECT_EQ(w->ListView1->text(r), "Second twin");
        }
    });
    EXPECT_EQ(twinsMarked, 1);
}

TEST_F(MarksOnOpen, ANameWithACommaMarksTheRowOfTheNameItsTagReads)
{
    // The reference of code 8 is "cm_Odd,more,8": its name part, before the
    // first comma, is cm_Odd, and the item marks that row, not the one it came from.
    writeFile("menu.mnu", "MENUITEM \"By code\", 8\r\n");
    start("cm_Odd,more=8;b comma\r\ncm_Odd=7;a plain\r\n", folder() + "menu.mnu");
    ASSERT_EQ(w->TreeView1->count(), 2);
    expectMarkedAsAfresh();
    EXPECT_EQ(w->ListView1->text(*rowOf("cm_Odd")), "By code");
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Odd,more")), 2);
}

TEST_F(MarksOnOpen, UndoAndRedoGiveBackTheMarksTheyFound)
{
    writeFile("usercmd.ini", "[em_Vim]\r\ncmd=gvim.exe\r\n");
    // "Sub" holds the later item of the twins' and Alpha's commands, whose
    // earlier items stay outside it, a user command and an unknown command;
    // a line with none; no item of Beta's.
    writeFile("menu.mnu",
              "MENUITEM \"Second twin\", 2\r\n"
              "MENUITEM \"Alpha by code\", &H12C\r\n"
              "POPUP \"Sub\"\r\n"
              "  MENUITEM \"Twin inside\", CM_TWIN\r\n"
              "  MENUITEM \"Alpha\", CM_ALPHA\r\n"
              "  MENUITEM \"Vim\", EM_VIM\r\n"
              "  MENUITEM \"Unknown\", cm_Nothing\r\n"
              "END_POPUP\r\n"
              "MENUITEM \"No command\"\r\n");
    start("cm_Twin=1;a first\r\ncm_Twin=2;b second\r\ncm_Alpha=300;Alpha command\r\n"
          "cm_Beta=90;Beta command\r\n",
          folder() + "menu.mnu");
    ASSERT_EQ(w->TreeView1->count(), 9);
    const QString sub = w->TreeView1->childKeys(w->RootNode).at(2);
    ASSERT_EQ(w->TreeView1->text(sub), "Sub");

    // The rows' states whatever their order (a reload gives back the
    // file's), the key only where a row is marked: an unmarked row keeps
    // whichever it had.
    auto marks = [&] {
        std::vector<RowState> states;
        w->ListView1->forEachRow([&](ListControl::RowId r) {
            states.emplace_back(*w->ListView1->text(r),
                                w->inMenu(r) ? *w->ListView1->key(r) : QString(),
                                *w->ListView1->smallIcon(r), w->ListView1->textColour(r)->rgb());
        });
        std::sort(states.begin(), states.end());
        return states;
    };
    // A reload between a step and its undo gives the rows new ids and marks
    // them afresh, for the later of two items where the edit kept the earlier.
    auto reload = [&] {
        if (!w->SortButtonPressed())
            w->mnuViewSortList_Click();
        w->mnuViewSortList_Click();
        ASSERT_FALSE(w->SortButtonPressed());
    };
    auto deleteSub = [&] {
        w->TreeView1_NodeClick(sub);
        prompts->messageAnswers.push_back(Prompts::Yes);
        w->mnuEditDelete_Click();
        ASSERT_FALSE(w->TreeView1->exists(sub));
        EXPECT_EQ(w->ListView1->text(*rowOf("cm_Twin")), "Second twin");
    };
    // Beta's first item, later ones of Vim, Alpha and the first twin, in each
    // form a command is written in: a reload then keys those rows to them.
    auto paste = [&] {
        QGuiApplication::clipboard()->setText("MENUITEM \"Beta 2\", cm_beta\n"
                                              "POPUP \"Pasted\"\n"
                                              "  MENUITEM \"Vim 2\", em_vim\n"
                                              "  MENUITEM \"Alpha 2\", $12C\n"
                                              "  MENUITEM \"Twin 2\", 1\n"
                                              "END_POPUP\n");
        w->TreeView1_NodeClick(w->RootNode);
        w->mnuEditPaste_Click();
        ASSERT_EQ(w->TreeView1->count(), 14);
        EXPECT_EQ(w->ListView1->text(*rowOf("cm_Beta")), "Beta 2");
    };
    const std::vector<RowState> opened = marks();
    for (const bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "the list reloaded after the edit" : "no reload");
        for (const auto &edit : {std::function<void()>(deleteSub), std::function<void()>(paste)}) {
            edit();
            const std::vector<RowState> edited = marks();
            ASSERT_NE(edited, opened);
            if (reloaded)
                reload();
            w->mnuEditUndo_Click();
            EXPECT_EQ(marks(), opened) << "after the undo";
            w->mnuEditRedo_Click();
            EXPECT_EQ(marks(), edited) << "after the redo";
            if (reloaded)
                reload();
            w->mnuEditUndo_Click();
            EXPECT_EQ(marks(), opened) << "after the second undo";
            // Opening marked the list afresh: marking it again changes nothing.
            w->ClearMarks();
            w->MarkMenuCommands();
            EXPECT_EQ(marks(), opened);
        }
    }
}
