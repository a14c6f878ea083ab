/*
 * Tests the main window's toolbar from the button list it is built from to the command each button
 * runs. An entry in the list is a style digit followed by text, and an entry that takes a picture
 * gives its text to the button as key and tooltip. Clicks go either through the real button widget
 * or straight to Toolbar1_ButtonClick with a key. Answers to the window's questions are queued in
 * prompts before the action that asks, and what was shown is recorded there, so both have to be
 * settled or cleared between rounds.
 */
#include "MainWindowFixture.h"
#include "TestPictures.h"
#include "controls/ImageList.h"
#include "controls/ToolbarControl.h"
#include "rules/NodeKey.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// What one position of the bar should look like, separators and placeholders included.
struct Slot
{
    int style;
    // Compared with the button's tooltip as well as its key.
    QString key;
    bool picture;
    // Checked only for placeholders: the entry "4300" is style 4 with width 300.
    double width = 0;
};
} // namespace

class Toolbar : public MainWindowTest
{
protected:
    void SetUp() override { start(); }

    // Goes through the real widget, so a check button also flips as it would for a user. A failed
    // ASSERT leaves only this helper; the calling test goes on and fails at its own checks.
    void clickButton(const QString &key)
    {
        const auto n = w->Toolbar1->buttonByKey(key);
        ASSERT_TRUE(n) << key.toStdString();
        QToolButton *button = w->Toolbar1->buttonWidget(*n);
        ASSERT_TRUE(button);
        button->click();
    }

    // Searches everything recorded since shown was last cleared. An empty text accepts any prompt
    // of the given kind.
    bool shownKind(const char *kind, const QString &text = QString())
    {
        for (const auto &s : prompts.get().shown)
            if (s.kind == kind && (text.isEmpty() || s.text == text))
                return true;
        return false;
    }

    // Buttons are numbered from 1 and the vector from 0, hence n - 1. The count is asserted first
    // so that this index stays in range.
    void expectSlots(const ToolbarControl &bar, const std::vector<Slot> &expected)
    {
        ASSERT_EQ(bar.buttonCount(), int(expected.size()));
        for (int n = 1; n <= bar.buttonCount(); ++n) {
            SCOPED_TRACE(n);
            const Slot &e = expected[n - 1];
            EXPECT_EQ(bar.buttonStyle(n), e.style);
            EXPECT_EQ(bar.buttonKey(n), e.key);
            EXPECT_EQ(bar.buttonToolTip(n), e.key);
            EXPECT_EQ(bar.buttonHasImage(n), e.picture);
            // The name appears only as a tooltip, never as a caption.
            EXPECT_EQ(bar.buttonText(n), QString());
            if (e.style == ToolbarControl::Placeholder) {
                EXPECT_DOUBLE_EQ(bar.buttonWidth(n), e.width);
            }
        }
    }
};

TEST_F(Toolbar, MainWindowHasThirteenPictureButtonsInSixGroups)
{
    const std::vector<Slot> expected = {
        {0, "New", true},
        {0, "Open", true},
        {5, "Save", true},
        {3, "", false},
        {0, "Add Menu", true},
        {0, "Add Submenu", true},
        {0, "Add Separator", true},
        {3, "", false},
        {0, "Delete", true},
        {0, "Rename", true},
        {3, "", false},
        {0, "Move Up", true},
        {0, "Move Down", true},
        {0, "Move To...", true},
        {3, "", false},
        {0, "Definition", true},
        {3, "", false},
        {1, "Sort Command List", true},
    };
    expectSlots(*w->Toolbar1, expected);
    // Each picture carries the name of the button that shows it.
    int picture = 0;
    // Pictures are used up in list order and separators take none: "Add Menu" is the fifth slot
    // but shows picture 4.
    for (const Slot &s : expected) {
        if (!s.picture)
            continue;
        ++picture;
        EXPECT_EQ(w->ImageList2.key(picture), s.key);
    }
    // No picture may be left without a button.
    EXPECT_EQ(picture, w->ImageList2.count());
    for (int n = 1; n <= w->Toolbar1->buttonCount(); ++n) {
        // Separators have no button widget and are passed over here.
        if (QToolButton *button = w->Toolbar1->buttonWidget(n)) {
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_EQ(button->iconSize(), QSize(32, 32));
        }
    }
}

// The number of pictures, not the length of the list, decides where building stops. With three
// pictures, "0A,3,0B,0C,0D" ends at C, while "0A" is filled up with two nameless buttons.
TEST_F(Toolbar, OddListsBuildAsTheirPicturesAllow)
{
    struct Case
    {
        const char *what;
        QString list;
        int pictures;
        std::vector<Slot> expected;
        // Keys the pictures should carry afterwards, in picture order rather than slot order.
        QStringList pictureKeys;
    };
    const Case cases[] = {
        {"placeholder takes no picture",
         "0A,4300,0B",
         2,
         {{0, "A", true}, {4, "", false, 300}, {0, "B", true}},
         {"A", "B"}},
        {"text after a separator is ignored",
         "0A,3abc,0B",
         2,
         {{0, "A", true}, {3, "", false}, {0, "B", true}},
         {"A", "B"}},
        {"list longer than the pictures",
         "0A,3,0B,0C,0D",
         3,
         {{0, "A", true}, {3, "", false}, {0, "B", true}, {0, "C", true}},
         {"A", "B", "C"}},
        {"list runs out", "0A", 3, {{0, "A", true}, {0, "", false}, {0, "", false}}, {"A", "", ""}},
        {"unknown style", "7X,0A", 1, {{0, "", false}, {0, "A", true}}, {"A"}},
        // The picture step fails, the key and the tooltip do not, and the loop ends.
        {"no pictures at all", "0A,0B", 0, {{0, "A", false}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both objects are new for each case, since building adds buttons to the bar and writes
        // keys into the picture list.
        ToolbarControl bar;
        ImageList pictures = plainPictures(c.pictures);
        w->Creat_Toolbar(&bar, &pictures, c.list);
        expectSlots(bar, c.expected);
        // A picture number without a key entry becomes "?" and fails, so it cannot pass for a
        // picture whose key is empty.
        for (int n = 1; n <= pictures.count(); ++n)
            EXPECT_EQ(pictures.key(n).value_or(QStringLiteral("?")), c.pictureKeys.value(n - 1))
                << n;
    }
}

// Cases with an empty prepare rely on a new window having &Files selected: the submenu and the
// separator land in it, Delete removes it and Move Down puts it second.
TEST_F(Toolbar, EachButtonRunsItsCommand)
{
    struct Case
    {
        const char *key;
        // Runs after start(), because it may change the new window or look up nodes in it.
        std::function<void()> prepare;
        std::function<void()> check;
    };
    const QString dashes(32, QLatin1Char('-'));
    // Looked up at each call, as every case has its own window and tree.
    auto files = [this] { return nodeByText(QStringLiteral("&Files")); };
    // Written by prepare and read by check in the "Add Menu" case, so it has to outlive both
    // lambdas.
    int topLevel = 0;
    const Case cases[] = {
        {"New",
         [&] {
             // New asks about saving only if there is something to lose; the queued No lets it go
             // on and clear the flag.
             w->Modified = true;
             prompts->messageAnswers.push_back(Prompts::No);
         },
         [&] {
             EXPECT_TRUE(shownKind("message", QStringLiteral("Save changes to   Untitiled.mnu\n")));
             EXPECT_FALSE(w->Modified);
         }},
        {"Open", [&] { prompts->fileAnswers.push_back(std::nullopt); },
         [&] { EXPECT_TRUE(shownKind("open")); }},
        {"Save", [&] { prompts->fileAnswers.push_back(std::nullopt); },
         [&] { EXPECT_TRUE(shownKind("save")); }},
        {"Add Menu", [&] { topLevel = int(childTexts(w->RootNode).size()); },
         [&] {
             EXPECT_EQ(childTexts(w->RootNode).size(), topLevel + 1);
             EXPECT_EQ(childTexts(w->RootNode).last(), QStringLiteral("New menu"));
         }},
        {"Add Submenu", [] {},
         [&] { EXPECT_EQ(childTexts(files()), QStringList{QStringLiteral("New submenu")}); }},
        {"Add Separator", [] {}, [&] { EXPECT_EQ(childTexts(files()), QStringList{dashes}); }},
        {"Delete", [] {},
         [&] { EXPECT_FALSE(childTexts(w->RootNode).contains(QStringLiteral("&Files"))); }},
        {"Rename", [&] { w->show(); }, [&] { EXPECT_TRUE(w->TreeView1->isEditing()); }},
        {"Move Up", [&] { w->TreeView1_NodeClick(nodeByText(QStringLiteral("&Mark"))); },
         [&] { EXPECT_EQ(childTexts(w->RootNode).value(0), QStringLiteral("&Mark")); }},
        {"Move Down", [] {},
         [&] { EXPECT_EQ(childTexts(w->RootNode).value(1), QStringLiteral("&Files")); }},
        {"Move To...",
         [&] {
             // The script stands in for the user: it checks the title and returns Rejected, which
             // closes the dialog without choosing a target.
             prompts->modalScripts.push_back([](QDialog &d) {
                 EXPECT_EQ(d.windowTitle(), QStringLiteral("Move to..."));
                 return int(QDialog::Rejected);
             });
         },
         [&] { EXPECT_TRUE(shownKind("modal", QStringLiteral("Move to..."))); }},
        // A menu has no command to look up.
        {"Definition", [] {}, [&] { EXPECT_EQ(prompts->beeps, 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // The old window goes first, so that anything recorded while it closes is wiped before the
        // next case starts.
        w.reset();
        prompts->shown.clear();
        prompts->beeps = 0;
        start();
        c.prepare();
        clickButton(QLatin1String(c.key));
        c.check();
        // An answer left over means the button did not ask what it should, and it would be handed
        // to the next case.
        prompts->expectDrained();
    }
}

// Keys go straight to the handler here, since the bar itself would never report these spellings. A
// different letter case still runs the command; a missing dot, an extra space or a shortened name
// does nothing.
TEST_F(Toolbar, KeysMatchWholeAndWithoutRegardToCase)
{
    for (const char *key : {"NEW", "new", "nEw"}) {
        SCOPED_TRACE(key);
        // Needed in every round, because New clears the flag, and the cleared flag is the sign
        // that New ran.
        w->Modified = true;
        prompts->messageAnswers.push_back(Prompts::No);
        w->Toolbar1_ButtonClick(QLatin1String(key));
        EXPECT_FALSE(w->Modified) << "File, New ran";
    }
    // Drops the messages of the first loop, so that an empty list afterwards speaks for the near
    // misses alone.
    prompts->shown.clear();
    const QStringList before = childTexts(w->RootNode);
    const qint32 counter = w->KeyCounter;
    for (const char *key : {"Move To", "Move To.", "Save ", " New", "", "Sort", "add"}) {
        SCOPED_TRACE(key);
        w->Toolbar1_ButtonClick(QLatin1String(key));
    }
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(childTexts(w->RootNode), before);
    // Catches a node that was created and removed again, which the texts alone would not show.
    EXPECT_EQ(w->KeyCounter, counter);
}

// The toolbar button, the menu item and the list each hold the sorted state. Toggling from both
// sides in turn shows that each route updates the other two.
TEST_F(Toolbar, SortButtonAndSortedListAgreeEitherWay)
{
    const QString sort = QStringLiteral("Sort Command List");
    // Finds the row by position at each call, because sorting changes which command stands third.
    auto thirdRow = [this] {
        return w->ListView1->cellText(w->ListView1->row(3).value_or(0), 1).value_or(QString());
    };
    auto expectSorted = [&](bool sorted) {
        EXPECT_EQ(w->Toolbar1->isPressed(sort), sorted);
        EXPECT_EQ(w->mnuViewSortList->isChecked(), sorted);
        EXPECT_EQ(w->ListView1->sorted(), sorted);
        // Sorted by command name, Delta comes before Gamma; in the file's order it is last.
        EXPECT_EQ(thirdRow(), sorted ? QStringLiteral("cm_Delta") : QStringLiteral("cm_Gamma"));
    };
    expectSorted(true);
    clickButton(sort);
    expectSorted(false);
    clickButton(sort);
    expectSorted(true);
    w->mnuViewSortList->trigger();
    expectSorted(false);
    clickButton(sort);
    expectSorted(true);
    // Two toggles in a row cancel out, so the state ends where it was.
    w->mnuViewSortList->trigger();
    w->mnuViewSortList->trigger();
    expectSorted(true);
}

// The position of an entry fixes the format: entries 0, 1 and 2 set SaveFormat to 1, 2 and 3.
TEST_F(Toolbar, SaveDropDownOffersTheThreeFormats)
{
    const auto save = w->Toolbar1->buttonByKey(QStringLiteral("Save"));
    ASSERT_TRUE(save);
    // In this mode only the arrow opens the menu; the face of the button still clicks.
    EXPECT_EQ(w->Toolbar1->buttonWidget(*save)->popupMode(), QToolButton::MenuButtonPopup);
    QMenu *menu = w->Toolbar1->buttonMenu(QStringLiteral("Save"));
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts,
              QStringList({"Save Command As Text", "Save Command As Decimal",
                           "Save Command As Hexadecimal"}));
    struct Case
    {
        int entry;
        qint16 format;
    };
    // Taken from last to first, so the format has to change in each later round.
    for (const Case &c : {Case{2, 3}, Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.entry);
        prompts->shown.clear();
        // No file is named, yet the chosen format must still be stored.
        prompts->fileAnswers.push_back(std::nullopt);
        menu->actions().at(c.entry)->trigger();
        EXPECT_EQ(w->SaveFormat, c.format);
        EXPECT_TRUE(shownKind("save")) << "the choice saves at once";
    }
    // Three answers were queued, so each entry must have asked for a file.
    prompts->expectDrained();
}
