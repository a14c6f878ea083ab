/*
 * Tables of single menu lines pin down how a line is classified, which part of it is the caption
 * or the comment text, and how a caption is replaced. The classification tests hand their tables
 * to expectKinds, which runs classifyMenuLine on each line and compares kinds by the names that
 * kindName gives them. The caption and comment tests loop over tables of their own.
 */
#include "rules/MenuLine.h"

#include <gtest/gtest.h>

namespace {
// Names must stay distinct: expectKinds compares them instead of the enumerators, so two kinds
// with one name would pass as equal.
const char *kindName(MenuLineKind kind)
{
    switch (kind) {
    case MenuLineKind::Separator:
        return "Separator";
    case MenuLineKind::StartMenu:
        return "StartMenu";
    case MenuLineKind::HelpBreak:
        return "HelpBreak";
    case MenuLineKind::PopupStart:
        return "PopupStart";
    case MenuLineKind::PopupEnd:
        return "PopupEnd";
    case MenuLineKind::CommandItem:
        return "CommandItem";
    case MenuLineKind::Comment:
        return "Comment";
    case MenuLineKind::Other:
        return "Other";
    }
    return "?";
}

struct ClassifyCase
{
    QString line;
    MenuLineKind kind;
};

void expectKinds(std::initializer_list<ClassifyCase> cases)
{
    for (const ClassifyCase &c : cases) {
        // Cut to 60 characters because ClassifiesHugeLines passes lines of a million characters,
        // which would flood a failure message.
        SCOPED_TRACE(c.line.left(60).toStdString());
        EXPECT_STREQ(kindName(classifyMenuLine(c.line)), kindName(c.kind));
    }
}
} // namespace

TEST(MenuLine, ClassifiesKeywordsInAnyCase)
{
    expectKinds({
        {"MENUITEM SEPARATOR", MenuLineKind::Separator},
        {"menuitem separator", MenuLineKind::Separator},
        {"Menuitem Separator", MenuLineKind::Separator},
        {"menuitem separator   ", MenuLineKind::Separator},
        {"STARTMENU", MenuLineKind::StartMenu},
        {"StartMenu", MenuLineKind::StartMenu},
        {"HELP_BREAK", MenuLineKind::HelpBreak},
        {"Help_Break", MenuLineKind::HelpBreak},
        {"POPUP \"&Files\"", MenuLineKind::PopupStart},
        {"popup", MenuLineKind::PopupStart},
        {"END_POPUP", MenuLineKind::PopupEnd},
        {"End_Popup", MenuLineKind::PopupEnd},
        {"MENUITEM \"&Copy\",cm_Copy", MenuLineKind::CommandItem},
        {"menuitem \"x\",$C1D", MenuLineKind::CommandItem},
    });
}

TEST(MenuLine, OnlyFiveCharactersDecideSubmenusAndCommands)
{
    // Commands, submenus and submenu ends go by the first five characters, so MENUITEMS and END_PX
    // count while POPU, one short, does not. A separator needs the whole line with exactly one
    // space: a second space, a tab or a trailing x makes it a CommandItem, because MENUI still
    // matches.
    expectKinds({
        {"MENUITEM  SEPARATOR", MenuLineKind::CommandItem},
        {"MENUITEM SEPARATOR x", MenuLineKind::CommandItem},
        {"MENUITEM\tSEPARATOR", MenuLineKind::CommandItem},
        {"menui", MenuLineKind::CommandItem},
        {"MENUITEMS", MenuLineKind::CommandItem},
        {"POPUPX", MenuLineKind::PopupStart},
        {"POPUP", MenuLineKind::PopupStart},
        {"POPU", MenuLineKind::Other},
        {"END_PX", MenuLineKind::PopupEnd},
        {"end_p", MenuLineKind::PopupEnd},
        {"END_", MenuLineKind::Other},
        {"MENU", MenuLineKind::Other},
        // the markers are whole-line tests only
        {"STARTMENU x", MenuLineKind::Other},
        {"HELP_BREAKS", MenuLineKind::Other},
        {"STARTMENUPOPUP", MenuLineKind::Other},
    });
}

TEST(MenuLine, IgnoresSpacesAndTabsAroundTheLine)
{
    // Only spaces and tabs may be stripped. A general white space trim would also drop the
    // no-break space, CR and LF of the last three cases and find keywords there.
    expectKinds({
        {"    POPUP \"More\"", MenuLineKind::PopupStart},
        {"        MENUITEM SEPARATOR", MenuLineKind::Separator},
        {"    END_POPUP", MenuLineKind::PopupEnd},
        {"\tPOPUP \"Tabbed\"", MenuLineKind::PopupStart},
        {"\t\tMENUITEM \"x\",cm_Foo", MenuLineKind::CommandItem},
        {"\t \tEND_POPUP\t", MenuLineKind::PopupEnd},
        {"\tMENUITEM SEPARATOR\t ", MenuLineKind::Separator},
        {" \tSTARTMENU\t", MenuLineKind::StartMenu},
        {"\tHELP_BREAK", MenuLineKind::HelpBreak},
        // other white space is part of the line
        {QString::fromUtf16(u"\u00a0POPUP"), MenuLineKind::Other},
        {"\rPOPUP", MenuLineKind::Other},
        {"\nSTARTMENU", MenuLineKind::Other},
    });
}

TEST(MenuLine, IgnoresBlankAndForeignLines)
{
    // U+212A, the Kelvin sign, and U+017F, the long s, fold to k and s in Unicode caseless
    // matching, so a keyword has to be matched on ASCII letters alone.
    expectKinds({
        {"", MenuLineKind::Other},
        {"    ", MenuLineKind::Other},
        {"\t", MenuLineKind::Other},
        {"// MENUITEM \"x\",cm_Foo", MenuLineKind::Other},
        {"ITEM \"x\",cm_Foo", MenuLineKind::Other},
        {"\"POPUP\"", MenuLineKind::Other},
        // letters that only fold to a keyword's letters make no keyword
        {QString::fromUtf16(u"HELP_BREA\u212A"), MenuLineKind::Other},
        {QString::fromUtf16(u"\u017FTARTMENU"), MenuLineKind::Other},
    });
}

TEST(MenuLine, ASemicolonFirstMakesAComment)
{
    // The semicolon has to come first after leading spaces and tabs, and it then wins over a
    // keyword behind it.
    expectKinds({
        {"; POPUP \"commented out\"", MenuLineKind::Comment},
        {";", MenuLineKind::Comment},
        {"  \t;MENUITEM SEPARATOR", MenuLineKind::Comment},
        {";STARTMENU", MenuLineKind::Comment},
        // a semicolon after other text makes no comment
        {"MENUITEM \"a;b\",cm_Foo", MenuLineKind::CommandItem},
        {"x ; note", MenuLineKind::Other},
        {QString::fromUtf16(u"\u00a0; note"), MenuLineKind::Other},
    });
    // The comment text is all that follows the first semicolon, blanks at its end included. A
    // second semicolon is already text, so ;;twice gives ;twice.
    const struct
    {
        QString line;
        QString text;
    } texts[] = {
        {";", ""},
        {"; translated by me  ", " translated by me  "},
        {"\t  ;;twice", ";twice"},
        {";\t\"quoted\"", "\t\"quoted\""},
    };
    for (const auto &c : texts)
        EXPECT_EQ(commentText(c.line).toString(), c.text) << c.line.toStdString();
}

TEST(MenuLine, ClassifiesHugeLines)
{
    const QString huge(1'000'000, u'x');
    const QString spaces(1'000'000, u' ');
    const QString tabs(1'000'000, u'\t');
    expectKinds({
        {"MENUITEM \"" + huge, MenuLineKind::CommandItem},
        {"POPUP \"" + huge + "\"", MenuLineKind::PopupStart},
        {spaces + "STARTMENU", MenuLineKind::StartMenu},
        {tabs + "end_popup" + spaces, MenuLineKind::PopupEnd},
        {spaces + "MENUITEM SEPARATOR" + tabs, MenuLineKind::Separator},
        {tabs + ";" + huge, MenuLineKind::Comment},
        {huge, MenuLineKind::Other},
        {spaces, MenuLineKind::Other},
    });
}

TEST(MenuLine, TakesTheCaptionBetweenTheFirstQuotes)
{
    // The caption runs from the first double quote to the second, or to the end of the line if
    // there is no second. MENUITEM "a"b"c" therefore gives a, and POPUP "Open gives Open. No quote
    // at all and an empty pair both give an empty string, so the result cannot tell them apart.
    const struct
    {
        QString line;
        QString caption;
    } cases[] = {
        {"POPUP", ""},
        {"END_POPUP", ""},
        {"POPUP \"&Files\"", "&Files"},
        {"POPUP \"Open", "Open"},
        {"POPUP \"Open, then more", "Open, then more"},
        {"POPUP \"", ""},
        {"POPUP \"\"", ""},
        {"MENUITEM \"Copy, move, delete\",cm_Foo", "Copy, move, delete"},
        {"MENUITEM \"a\"b\"c\"", "a"},
        {"    MENUITEM \"  spaced  \",300", "  spaced  "},
        {"MENUITEM \"&Save && quit\",$C1D", "&Save && quit"},
        {"MENUITEM \"\tTabbed\",cm_Foo", "\tTabbed"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(GetQuotedCaption(c.line), c.caption);
    }
}

TEST(MenuLine, ReplacesTheCaptionOfAKeptLine)
{
    const struct
    {
        QString line;
        QString caption;
        // Holds no value when the line has fewer than two quotes and so no complete caption to
        // replace. An empty new caption is still a success and gives MENUITEM "",em_user.
        std::optional<QString> expected;
    } cases[] = {
        {"MENUITEM \"Old\",em_user", "New", "MENUITEM \"New\",em_user"},
        {"MENUITEM \"\",cm_Missing", "Cap", "MENUITEM \"Cap\",cm_Missing"},
        {"MENUITEM \"Old\",em_user", "", "MENUITEM \"\",em_user"},
        {"MENUITEM \"a\" \"b\",x", "z", "MENUITEM \"z\" \"b\",x"},
        {"MENUITEM \"Old\",1,2", "Copy, &move", "MENUITEM \"Copy, &move\",1,2"},
        {"\"Old\"", "New", "\"New\""},
        {"MENUITEM \"Only one", "x", std::nullopt},
        {"MENUITEM  SEPARATOR", "x", std::nullopt},
        {"", "x", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(replaceQuotedCaption(c.line, c.caption), c.expected);
    }
}
