/*
 * Follows a button list from text to working toolbar without a main window. parseButtonList splits
 * the text into specs and hands out picture numbers, build() applies the specs to a ToolbarControl
 * and names the pictures in an ImageList, and the bar then finds each picture by that name. The
 * tests take the parser first, then the picture list, then what the bar shows, which signals it
 * raises and which calls it refuses. Buttons and pictures are both numbered from 1, but separators
 * take a button number and no picture, so the two numberings drift apart.
 */
#include "TestPictures.h"
#include "controls/ImageList.h"
#include "controls/ToolbarControl.h"
#include "shell/ButtonList.h"

#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Eighteen entries: thirteen that take a picture and five separators, written as a bare 3. Tests
// below use fixed button numbers from this order, such as 3 for Save, 14 for "Move To..." and 18
// for the sort button.
const QString mainList
    = QStringLiteral("0New,0Open,5Save,3,0Add Menu,0Add Submenu,0Add Separator,3,0Delete,"
                     "0Rename,3,0Move Up,0Move Down,0Move To...,3,0Definition,3,"
                     "1Sort Command List");

// The order must follow the picture-taking entries of mainList, as the match is by position alone:
// addmenu.svg is fourth because "Add Menu" is the fourth entry that is not a separator.
const QStringList toolbarPictures = {
    ":/toolbar/new.svg",      ":/toolbar/open.svg",       ":/toolbar/save.svg",
    ":/toolbar/addmenu.svg",  ":/toolbar/addsubmenu.svg", ":/toolbar/addseparator.svg",
    ":/toolbar/delete.svg",   ":/toolbar/rename.svg",     ":/toolbar/moveup.svg",
    ":/toolbar/movedown.svg", ":/toolbar/moveto.svg",     ":/toolbar/definition.svg",
    ":/toolbar/sortlist.svg",
};

// The result the parser should give for one entry. The defaults describe an entry without a
// picture, so a plain separator is just its style and an empty name.
struct Expected
{
    int style;
    QString name;
    // 0 means that the entry takes no picture; real numbers start at 1.
    int image = 0;
    double width = 0;
    // False for a digit that is no style. Such an entry is still returned, not dropped.
    bool known = true;
};

struct ListCase
{
    const char *what;
    QString list;
    // Number of pictures to hand out; together with the list it decides how many entries come
    // back.
    int imageCount;
    std::vector<Expected> entries;
};

// The sizes are asserted first, since the loop indexes both vectors. Entries are traced from 1 to
// match button numbers.
void expectEntries(const ListCase &c)
{
    SCOPED_TRACE(c.what);
    const auto got = parseButtonList(c.list, c.imageCount);
    ASSERT_EQ(got.size(), c.entries.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(got[i].style, c.entries[i].style);
        EXPECT_EQ(got[i].name, c.entries[i].name);
        EXPECT_EQ(got[i].image, c.entries[i].image);
        EXPECT_DOUBLE_EQ(got[i].width, c.entries[i].width);
        EXPECT_EQ(got[i].styleKnown, c.entries[i].known);
    }
}

// The way the main window builds its toolbar, step by step through the control.
void build(ToolbarControl &bar, ImageList &images, const QString &list)
{
    // Has to come before any setButtonImage, which fails while the bar has no picture list.
    bar.setImageList(&images);
    for (const ButtonSpec &spec : parseButtonList(list, images.count())) {
        const int n = bar.addButton();
        bar.setButtonStyle(n, spec.style);
        if (spec.style == ToolbarControl::Placeholder)
            bar.setButtonWidth(n, spec.width);
        // Separators, placeholders and unknown styles stop here and get no key, picture or
        // tooltip.
        if (spec.image == 0)
            continue;
        // The picture gets its name first, because setButtonImage below looks it up by that name.
        images.setKey(spec.image, spec.name);
        bar.setButtonKey(n, spec.name);
        bar.setButtonImage(n, spec.name);
        bar.setButtonToolTip(n, spec.name);
    }
}

// Slot positions and mouse clicks depend on a bar that is laid out and on screen, so tests that
// use them call this after build(). A failed wait leaves only this helper, not the test.
void showBar(ToolbarControl &bar)
{
    bar.resize(1400, 60);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
}
} // namespace

// Picture numbers run on across the separators: Save has 3 and "Add Menu", two entries later, has
// 4.
TEST(ButtonList, MainWindowListGivesThirteenButtonsAndFiveSeparators)
{
    expectEntries({"main list",
                   mainList,
                   13,
                   {{0, "New", 1},
                    {0, "Open", 2},
                    {5, "Save", 3},
                    {3, ""},
                    {0, "Add Menu", 4},
                    {0, "Add Submenu", 5},
                    {0, "Add Separator", 6},
                    {3, ""},
                    {0, "Delete", 7},
                    {0, "Rename", 8},
                    {3, ""},
                    {0, "Move Up", 9},
                    {0, "Move Down", 10},
                    {0, "Move To...", 11},
                    {3, ""},
                    {0, "Definition", 12},
                    {3, ""},
                    {1, "Sort Command List", 13}}});
}

// An entry is read first and the count compared afterwards, so even with no pictures one entry
// comes back: "0A,0B" gives A with number 1, and "3,0A" gives just the separator. Once the text
// runs out, nameless style 0 entries use up the remaining pictures, which is also what ends the
// loop for a short list.
TEST(ButtonList, PictureCountDecidesWhereTheListEnds)
{
    const ListCase cases[] = {
        {"list longer than the pictures",
         "0A,3,0B,0C,0D",
         3,
         {{0, "A", 1}, {3, ""}, {0, "B", 2}, {0, "C", 3}}},
        {"list runs out", "0A", 3, {{0, "A", 1}, {0, "", 2}, {0, "", 3}}},
        {"empty list", "", 2, {{0, "", 1}, {0, "", 2}}},
        {"trailing comma", "0A,", 2, {{0, "A", 1}, {0, "", 2}}},
        {"empty entry between commas", "0A,,0B", 3, {{0, "A", 1}, {0, "", 2}, {0, "B", 3}}},
        {"separators after the last picture are not read", "0A,3,3", 1, {{0, "A", 1}}},
        {"separator before the only picture", "3,0A", 1, {{3, ""}, {0, "A", 1}}},
        {"no pictures, picture entry first", "0A,0B", 0, {{0, "A", 1}}},
        {"no pictures, separator first", "3,0A", 0, {{3, ""}}},
        {"no pictures, empty list", "", 0, {{0, "", 1}}},
        {"negative picture count", "3,0A,0B", -1, {{3, ""}}},
    };
    for (const ListCase &c : cases)
        expectEntries(c);
}

// Styles 0, 1, 2 and 5 take a picture; 3, 4 and the unknown digits do not. A first character that
// is no ASCII digit counts as style 0 and is still cut off, so "XYZ" is named "YZ".
TEST(ButtonList, StyleDigitDecidesTheEntry)
{
    // A placeholder's text is read as its width, while the name keeps the raw text. Spaces are
    // skipped (" 1 5 0" is 150), &H starts a hexadecimal number (12C is 256 + 32 + 12 = 300), an
    // exponent is accepted (2.5e2 is 250), and text without a number gives 0.
    const ListCase cases[] = {
        {"every known style",
         "0P,1C,2G,3,4150,5D",
         4,
         {{0, "P", 1}, {1, "C", 2}, {2, "G", 3}, {3, ""}, {4, "150", 0, 150}, {5, "D", 4}}},
        {"placeholder takes no picture",
         "0A,4300,0B",
         2,
         {{0, "A", 1}, {4, "300", 0, 300}, {0, "B", 2}}},
        {"text after a separator is ignored", "3abc,0A", 1, {{3, "abc"}, {0, "A", 1}}},
        {"first character not a digit", "XYZ,0B", 2, {{0, "YZ", 1}, {0, "B", 2}}},
        {"non-ASCII digit is no style",
         QString::fromUtf8("\u0663A,0B"),
         2,
         {{0, "A", 1}, {0, "B", 2}}},
        {"unknown style digits",
         "6Six,9Nine,0A",
         1,
         {{6, "Six", 0, 0, false}, {9, "Nine", 0, 0, false}, {0, "A", 1}}},
        {"name keeps spaces and dots",
         "0Move To...,1 Sort ",
         2,
         {{0, "Move To...", 1}, {1, " Sort ", 2}}},
        {"lenient width",
         "4 1 5 0,4&H12C,4abc,42.5e2,0A",
         1,
         {{4, " 1 5 0", 0, 150},
          {4, "&H12C", 0, 300},
          {4, "abc", 0, 0},
          {4, "2.5e2", 0, 250},
          {0, "A", 1}}},
    };
    for (const ListCase &c : cases)
        expectEntries(c);
}

TEST(ToolbarControl, PicturesLoadFromResourcesAndScale)
{
    const ImageList images = ImageList::fromResources(toolbarPictures);
    ASSERT_EQ(images.count(), 13);
    for (int n = 1; n <= images.count(); ++n) {
        SCOPED_TRACE(toolbarPictures[n - 1].toStdString());
        const auto icon = images.icon(n);
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->pixmap(32, 32).isNull());
        // Drawn from the vector at the screen's density, not blown up from 32 pixels.
        EXPECT_EQ(icon->pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
    // Loads one resource directly, so a missing resource can be told apart from a fault in
    // ImageList.
    EXPECT_FALSE(QIcon(":/toolbar/new.svg").pixmap(32, 32).isNull());
}

// With three pictures, 0 and 4 are the nearest numbers outside the range; reading them gives
// nothing and naming them is refused.
TEST(ToolbarControl, ImageListKeysAreUniqueAndNumbersCountFromOne)
{
    ImageList images = plainPictures(3);
    EXPECT_FALSE(images.icon(0));
    EXPECT_FALSE(images.icon(4));
    EXPECT_FALSE(images.setKey(0, "none"));
    EXPECT_FALSE(images.setKey(4, "none"));
    EXPECT_FALSE(images.iconByKey("none"));

    ASSERT_TRUE(images.setKey(1, "first"));
    // Equal cache keys mean the same icon, so no pixels need comparing.
    EXPECT_EQ(images.iconByKey("first")->cacheKey(), images.icon(1)->cacheKey());
    // A key in use is refused and the second picture stays without one. Giving a picture the key
    // it already has succeeds.
    EXPECT_FALSE(images.setKey(2, "first"));
    EXPECT_EQ(images.key(2), QString());
    EXPECT_TRUE(images.setKey(1, "first"));

    // A picture given a new key gives up its old one.
    ASSERT_TRUE(images.setKey(1, "renamed"));
    EXPECT_FALSE(images.iconByKey("first"));
    EXPECT_TRUE(images.setKey(2, "first"));
    EXPECT_EQ(images.iconByKey("first")->cacheKey(), images.icon(2)->cacheKey());

    // A taken key does not stop the picture from being added: the count rises to 4, but the key
    // still leads to picture 1.
    images.add(QIcon(), "renamed");
    EXPECT_EQ(images.count(), 4);
    EXPECT_EQ(images.iconByKey("renamed")->cacheKey(), images.icon(1)->cacheKey());
}

// Checks the bar against the parser's own output, so a failure in the ButtonList tests above
// should be looked at first.
TEST(ToolbarControl, MainListShowsPicturesWithTooltipsAndNoCaptions)
{
    ToolbarControl bar;
    ImageList images = ImageList::fromResources(toolbarPictures);
    build(bar, images, mainList);
    showBar(bar);

    const auto expected = parseButtonList(mainList, 13);
    ASSERT_EQ(bar.buttonCount(), 18);
    EXPECT_EQ(bar.iconSize(), QSize(32, 32));
    int separators = 0;
    for (int n = 1; n <= bar.buttonCount(); ++n) {
        SCOPED_TRACE(n);
        const ButtonSpec &spec = expected[n - 1];
        EXPECT_EQ(bar.buttonStyle(n), spec.style);
        // Slots must run from left to right. slotWidget is used because separators have a slot but
        // no button.
        if (n > 1) {
            EXPECT_GT(bar.slotWidget(n)->x(), bar.slotWidget(n - 1)->x());
        }
        // A separator got neither key nor picture from build(), so the button checks below do not
        // apply to it.
        if (spec.style == ToolbarControl::Separator) {
            ++separators;
            EXPECT_EQ(bar.buttonWidget(n), nullptr);
            EXPECT_FALSE(bar.buttonHasImage(n));
            EXPECT_EQ(bar.buttonKey(n), QString());
            continue;
        }
        QToolButton *tool = bar.buttonWidget(n);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(bar.buttonKey(n), spec.name);
        EXPECT_EQ(bar.buttonByKey(spec.name), n);
        EXPECT_EQ(bar.buttonToolTip(n), spec.name);
        EXPECT_EQ(tool->toolTip(), spec.name);
        EXPECT_EQ(bar.buttonText(n), QString());
        EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(tool->iconSize(), QSize(32, 32));
        ASSERT_TRUE(bar.buttonHasImage(n));
        // Shows that the button took the picture with its own number, not merely some picture.
        EXPECT_EQ(tool->icon().cacheKey(), images.icon(spec.image)->cacheKey());
    }
    EXPECT_EQ(separators, 5);
    EXPECT_EQ(bar.buttonToolTip(*bar.buttonByKey("Move To...")), "Move To...");
    // Button 3 has the drop-down style, 18 the check style and 1 the plain one; only the check
    // style can be pressed, and it starts out released.
    EXPECT_EQ(bar.buttonWidget(3)->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_TRUE(bar.buttonWidget(18)->isCheckable());
    EXPECT_FALSE(bar.buttonWidget(1)->isCheckable());
    EXPECT_FALSE(bar.isPressed("Sort Command List"));
}

// The signal carries the button's key, with spaces and dots kept as they were in the list.
TEST(ToolbarControl, ClicksReportTheButtonsKey)
{
    ToolbarControl bar;
    ImageList images = ImageList::fromResources(toolbarPictures);
    build(bar, images, mainList);
    showBar(bar);
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);

    QTest::mouseClick(bar.buttonWidget(1), Qt::LeftButton);
    // Button 14 shows picture 11, because the three separators before it also take numbers.
    QTest::mouseClick(bar.buttonWidget(14), Qt::LeftButton);
    // The face of the drop-down button, away from its arrow.
    QToolButton *save = bar.buttonWidget(3);
    // A click on the arrow would open the menu, so the point is 4 pixels from the left edge, at
    // half height.
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(4, save->height() / 2));

    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks[0][0].toString(), "New");
    EXPECT_EQ(clicks[1][0].toString(), "Move To...");
    EXPECT_EQ(clicks[2][0].toString(), "Save");
}

// A handler that asks for the state during the signal must get the new one, since it acts on that
// answer.
TEST(ToolbarControl, CheckButtonFlipsBeforeTheClickIsReported)
{
    ToolbarControl bar;
    ImageList images = ImageList::fromResources(toolbarPictures);
    build(bar, images, mainList);
    showBar(bar);
    std::vector<bool> seen;
    // Records the state from inside the signal; reading it after the click could not show the
    // order.
    QObject::connect(&bar, &ToolbarControl::buttonClick, &bar,
                     [&](const QString &key) { seen.push_back(bar.isPressed(key)); });
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);

    QToolButton *sort = bar.buttonWidget(*bar.buttonByKey("Sort Command List"));
    QTest::mouseClick(sort, Qt::LeftButton);
    EXPECT_TRUE(bar.isPressed("Sort Command List"));
    QTest::mouseClick(sort, Qt::LeftButton);
    EXPECT_FALSE(bar.isPressed("Sort Command List"));

    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toString(), "Sort Command List");
}

// Code can bring a button in line with other state without setting off its command again. The bar
// need not be shown, as no mouse is involved.
TEST(ToolbarControl, SetPressedRaisesNoClick)
{
    ToolbarControl bar;
    ImageList images = ImageList::fromResources(toolbarPictures);
    build(bar, images, mainList);
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);

    EXPECT_TRUE(bar.setPressed("Sort Command List", true));
    EXPECT_TRUE(bar.isPressed("Sort Command List"));
    EXPECT_TRUE(bar.buttonWidget(18)->isChecked());
    EXPECT_TRUE(bar.setPressed("Sort Command List", false));
    EXPECT_FALSE(bar.isPressed("Sort Command List"));
    EXPECT_EQ(clicks.count(), 0);

    // Only buttons that can stay pressed accept this. A plain button and an unknown key are
    // refused and read as not pressed.
    EXPECT_FALSE(bar.setPressed("New", true));
    EXPECT_FALSE(bar.isPressed("New"));
    EXPECT_FALSE(bar.setPressed("No Such Button", true));
    EXPECT_FALSE(bar.isPressed("No Such Button"));
}

// Neighbouring buttons of style 2 form a group in which pressing one releases the others, until a
// separator starts a new group.
TEST(ToolbarControl, GroupButtonsPressOneAtATime)
{
    ToolbarControl bar;
    ImageList images = plainPictures(5);
    build(bar, images, "2A,2B,2C,3,2D,2E");
    showBar(bar);
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);
    // One digit per button in the order A to E, so "01010" means that B and D are pressed.
    const auto pressed = [&] {
        QString state;
        for (const char *key : {"A", "B", "C", "D", "E"})
            state += bar.isPressed(key) ? '1' : '0';
        return state;
    };

    QTest::mouseClick(bar.buttonWidget(1), Qt::LeftButton);
    EXPECT_EQ(pressed(), "10000");
    QTest::mouseClick(bar.buttonWidget(2), Qt::LeftButton);
    EXPECT_EQ(pressed(), "01000");
    // The separator ends the first group: D does not release B.
    QTest::mouseClick(bar.buttonWidget(5), Qt::LeftButton);
    EXPECT_EQ(pressed(), "01010");
    // A second click leaves a group button pressed.
    QTest::mouseClick(bar.buttonWidget(2), Qt::LeftButton);
    EXPECT_EQ(pressed(), "01010");
    // Releases B as a click would and leaves D in the other group alone, but reports nothing.
    EXPECT_TRUE(bar.setPressed("C", true));
    EXPECT_EQ(pressed(), "00110");
    // Four mouse clicks were made. The second one on B counts although it changed no state, and
    // setPressed adds none.
    EXPECT_EQ(clicks.count(), 4);
}

// Choosing an entry raises buttonMenuClick with the button's key and the entry's key.
TEST(ToolbarControl, DropDownEntriesReportTheirKeys)
{
    ToolbarControl bar;
    ImageList images = ImageList::fromResources(toolbarPictures);
    build(bar, images, mainList);
    ASSERT_TRUE(bar.addMenuEntry("Save", "text", "Save Command As Text"));
    ASSERT_TRUE(bar.addMenuEntry("Save", "decimal", "Save Command As Decimal"));
    ASSERT_TRUE(bar.addMenuEntry("Save", "hexadecimal", "Save Command As Hexadecimal"));
    // Refused in turn: an entry key this button already has, a button without the drop-down style,
    // and a button that does not exist.
    EXPECT_FALSE(bar.addMenuEntry("Save", "text", "Again"));
    EXPECT_FALSE(bar.addMenuEntry("New", "text", "Save Command As Text"));
    EXPECT_FALSE(bar.addMenuEntry("No Such Button", "text", "Save Command As Text"));
    EXPECT_EQ(bar.buttonMenu("New"), nullptr);

    QMenu *menu = bar.buttonMenu("Save");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bar.buttonWidget(3)->menu(), menu);
    const auto entries = menu->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Save Command As Text");
    EXPECT_EQ(entries[1]->text(), "Save Command As Decimal");
    EXPECT_EQ(entries[2]->text(), "Save Command As Hexadecimal");

    QSignalSpy menuClicks(&bar, &ToolbarControl::buttonMenuClick);
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);
    // Triggered out of order, so that the reported keys must come from the entries and not from a
    // running position.
    entries[2]->trigger();
    entries[0]->trigger();
    entries[1]->trigger();
    ASSERT_EQ(menuClicks.count(), 3);
    const QStringList keys = {"hexadecimal", "text", "decimal"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menuClicks[i][0].toString(), "Save");
        EXPECT_EQ(menuClicks[i][1].toString(), keys[i]);
    }
    // An entry is not a click on its button, so a listener for both signals is told once.
    EXPECT_EQ(clicks.count(), 0);
}

// Looking a button up by key works only if no two share one, so a taken key is refused and the old
// key stays.
TEST(ToolbarControl, KeysAreUnique)
{
    ToolbarControl bar;
    ImageList images = plainPictures(3);
    build(bar, images, "0A,0B,3,0C");

    EXPECT_FALSE(bar.setButtonKey(2, "A"));
    EXPECT_EQ(bar.buttonKey(2), "B");
    EXPECT_EQ(bar.buttonByKey("A"), 1);
    // Setting the key a button already has is no clash with itself.
    EXPECT_TRUE(bar.setButtonKey(1, "A"));

    // A renamed button frees its old key for another.
    ASSERT_TRUE(bar.setButtonKey(1, "First"));
    EXPECT_FALSE(bar.buttonByKey("A"));
    EXPECT_TRUE(bar.setButtonKey(2, "A"));
    EXPECT_EQ(bar.buttonByKey("A"), 2);
    EXPECT_EQ(bar.buttonByKey("First"), 1);

    // Keys are matched exactly, and an empty key is no key.
    EXPECT_FALSE(bar.buttonByKey("first"));
    // Several buttons may have an empty key at once, the separator in slot 3 included, and looking
    // up an empty key finds none of them.
    EXPECT_TRUE(bar.setButtonKey(3, ""));
    EXPECT_TRUE(bar.setButtonKey(4, ""));
    EXPECT_FALSE(bar.buttonByKey(""));
}

// Setters report failure through their return value and leave the button as it was.
TEST(ToolbarControl, MissingPictureOrButtonFailsCleanly)
{
    ToolbarControl bar;
    const int n = bar.addButton();
    EXPECT_FALSE(bar.setButtonImage(n, "A")); // no image list yet
    ImageList images = plainPictures(2);
    ASSERT_TRUE(images.setKey(1, "A"));
    bar.setImageList(&images);

    EXPECT_FALSE(bar.setButtonImage(n, "Missing"));
    EXPECT_FALSE(bar.buttonHasImage(n));
    EXPECT_TRUE(bar.setButtonImage(n, "A"));
    EXPECT_TRUE(bar.buttonHasImage(n));
    EXPECT_FALSE(bar.setButtonImage(n, "Missing"));
    EXPECT_TRUE(bar.buttonHasImage(n)); // a failed change keeps the picture

    // With a single button, 0 and 2 are the numbers just outside the valid range.
    for (int bad : {0, n + 1}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(bar.setButtonStyle(bad, 0));
        EXPECT_FALSE(bar.setButtonWidth(bad, 300));
        EXPECT_FALSE(bar.setButtonKey(bad, "X"));
        EXPECT_FALSE(bar.setButtonImage(bad, "A"));
        EXPECT_FALSE(bar.setButtonToolTip(bad, "X"));
        // -1 cannot be mistaken for a style, as styles run from 0 to 5.
        EXPECT_EQ(bar.buttonStyle(bad), -1);
        EXPECT_EQ(bar.buttonWidget(bad), nullptr);
    }
    // The values just outside the range and one further off; the button must keep its first style,
    // Push.
    for (int style : {-1, 6, 9})
        EXPECT_FALSE(bar.setButtonStyle(n, style));
    EXPECT_EQ(bar.buttonStyle(n), ToolbarControl::Push);
    EXPECT_FALSE(bar.buttonByKey("X"));
}

// Widths are given in units of which fifteen make a pixel: 300 shows as 20 pixels and 600 as 40.
// buttonWidth returns the value in those units, not in pixels.
TEST(ToolbarControl, PlaceholderIsAGapOfItsWidth)
{
    ToolbarControl bar;
    ImageList images = plainPictures(2);
    build(bar, images, "0A,4300,0B");
    showBar(bar);

    ASSERT_EQ(bar.buttonCount(), 3);
    EXPECT_EQ(bar.buttonStyle(2), ToolbarControl::Placeholder);
    EXPECT_EQ(bar.buttonWidget(2), nullptr);
    EXPECT_EQ(bar.slotWidget(2)->width(), 20);
    // The gap takes no picture, so the third slot shows picture 2.
    EXPECT_EQ(bar.buttonWidget(3)->icon().cacheKey(), images.icon(2)->cacheKey());
    // A negative width is refused; the gap can still be resized afterwards.
    EXPECT_FALSE(bar.setButtonWidth(2, -15));
    EXPECT_TRUE(bar.setButtonWidth(2, 600));
    EXPECT_EQ(bar.slotWidget(2)->width(), 40);
    EXPECT_DOUBLE_EQ(bar.buttonWidth(2), 600);
}

// The style may change after the bar is built and shown, more than once, without the button losing
// its place or its settings.
TEST(ToolbarControl, ChangingAStyleKeepsTheButtonInPlace)
{
    ToolbarControl bar;
    ImageList images = plainPictures(3);
    build(bar, images, "0A,0B,0C");
    showBar(bar);
    QSignalSpy clicks(&bar, &ToolbarControl::buttonClick);

    ASSERT_TRUE(bar.setButtonStyle(2, ToolbarControl::Check));
    ASSERT_TRUE(bar.setButtonStyle(2, ToolbarControl::DropDown));
    // Lets pending layout work finish, so that the positions read below are up to date.
    QCoreApplication::processEvents();
    QToolButton *middle = bar.buttonWidget(2);
    ASSERT_NE(middle, nullptr);
    EXPECT_GT(middle->x(), bar.buttonWidget(1)->x());
    EXPECT_LT(middle->x(), bar.buttonWidget(3)->x());
    // Key, picture and tooltip survive the change.
    EXPECT_EQ(bar.buttonKey(2), "B");
    EXPECT_EQ(bar.buttonToolTip(2), "B");
    EXPECT_EQ(middle->icon().cacheKey(), images.icon(2)->cacheKey());
    // The menu comes with the drop-down style, even before any entry is added.
    EXPECT_NE(bar.buttonMenu("B"), nullptr);

    QTest::mouseClick(middle, Qt::LeftButton, {}, QPoint(4, middle->height() / 2));
    // Exactly one report: a connection left from an earlier style would show up as a second one.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "B");
}
