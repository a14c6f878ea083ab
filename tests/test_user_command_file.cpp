#include "rules/TextFile.h"
#include "rules/UserCommandFile.h"

#include "LocaleScope.h"
#include "TestPrinters.h"

#include <gtest/gtest.h>

inline void PrintTo(const UserCommand &c, std::ostream *os)
{
    *os << "{" << c.name.toStdString() << " menu=" << c.menu.toStdString()
        << " cmd=" << c.cmd.toStdString() << " param=" << c.param.toStdString() << "}";
}

namespace {
using Commands = std::vector<UserCommand>;

QString fixture(const char *name)
{
    return QStringLiteral(MENUVELL_FIXTURES "/usercmd/") + QLatin1String(name);
}
} // namespace

TEST(UserCommandFile, EachFixtureGivesItsCommands)
{
    // Without a mark, the default code page, which the tests' locale makes windows-1252.
    const TextEncoding ansi{1252, false}, utf16{utf16LeCodePage, true};
    const struct
    {
        const char *file;
        TextEncoding encoding;
        Commands commands;
    } cases[] = {
        {"ansi.ini", ansi, {{"em_Caf\u00e9", "Caf\u00e9 au lait", "notepad.exe", "%P%N"}}},
        {"utf8-bom.ini",
         utf8WithBom,
         {{"em_Kaffee", "\u041a\u043e\u0444\u0435 \u2615", "nano", ""}}},
        {"utf16le-bom.ini", utf16, {{"em_Tea", "\u0427\u0430\u0439 \u8336", "tea.exe", "-v"}}},
        // Spaces and tabs around names, keys and values, keys and sections in any
        // case, CR, LF and CR LF line ends, text after the closing bracket.
        {"odd-spacing.ini",
         ansi,
         {{"EM_Spaced", "Spaced out", "vim.exe", "-R  %N"}, {"Em_Tabs", "Tabbed", "", ""}}},
        // The first of two sections spelt alike wins whole, and so does the first
        // of two equal keys.
        {"duplicates.ini",
         ansi,
         {{"em_first", "First one", "", ""}, {"em_second", "", "b.exe", ""}}},
        // Keys outside a section or under a broken header go nowhere; lines
        // without a key, names with a comma or with nothing after "em_" are
        // skipped, and the reading goes on to the end.
        {"malformed.ini",
         ansi,
         {{"em_good", "Good", "", ""}, {"em_after", "", "after.exe", ""}, {"em_last", "", "", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const TextFile file = readTextFileOrUtf16(fixture(c.file));
        ASSERT_EQ(file.status, TextFile::Ok);
        EXPECT_EQ(file.encoding, c.encoding);
        EXPECT_EQ(parseUserCommands(file.text), c.commands);
    }
}

TEST(UserCommandFile, WithoutAMarkTheLocalesCodePageReads)
{
    const LocaleScope russian("ru_RU.UTF-8");
    const TextFile file = readTextFileOrUtf16(fixture("cyrillic-1251.ini"));
    ASSERT_EQ(file.status, TextFile::Ok);
    EXPECT_EQ(file.encoding, TextEncoding({1251, false}));
    EXPECT_EQ(parseUserCommands(file.text),
              Commands({{"em_Notes", "\u0417\u0430\u043c\u0435\u0442\u043a\u0438", "", ""}}));
}

TEST(UserCommandFile, OnlyTheReaderOfSuchFilesTakesTheUtf16Mark)
{
    // Menu files keep their own rules: to them the mark is two bytes of the code page.
    const TextFile file = readTextFile(fixture("utf16le-bom.ini"));
    ASSERT_EQ(file.status, TextFile::Ok);
    EXPECT_EQ(file.encoding, TextEncoding({1252, false}));
    EXPECT_TRUE(file.text.startsWith(u"\u00ff\u00fe;"));
    EXPECT_EQ(parseUserCommands(file.text), Commands());
}

TEST(UserCommandFile, TextCases)
{
    const struct
    {
        const char *name;
        QString text;
        Commands commands;
    } cases[] = {
        {"empty", "", {}},
        {"only comments and blanks", "; [em_a]\r\n\r\n   \r\n\t; cmd=x\r\n", {}},
        {"other sections are skipped",
         "[Buttonbar]\r\nmenu=x\r\n[em_a]\r\n[cm_b]\r\nmenu=y\r\n",
         {{"em_a", "", "", ""}}},
        {"a comment is no value", "[em_a]\r\n;menu=x\r\nmenu=y\r\n", {{"em_a", "y", "", ""}}},
        {"a value keeps its semicolons and equals signs",
         "[em_a]\r\nparam=/c=1 ;x\r\n",
         {{"em_a", "", "", "/c=1 ;x"}}},
        {"a key given empty is given", "[em_a]\r\nmenu=\r\nmenu=late\r\n", {{"em_a", "", "", ""}}},
        {"keys that are not shown are read past",
         "[em_a]\r\npath=c:\\\r\nbutton=x.ico\r\niconic=1\r\ncmd=a.exe\r\n",
         {{"em_a", "", "a.exe", ""}}},
        {"a broken header closes the open section",
         "[em_a]\r\n[em_b\r\ncmd=x\r\n",
         {{"em_a", "", "", ""}}},
        {"a repeated section's keys stay with it",
         "[em_a]\r\n[em_A]\r\ncmd=x\r\n[em_b]\r\n",
         {{"em_a", "", "", ""}, {"em_b", "", "", ""}}},
        {"a name keeps its inner spaces", "[em_two words]", {{"em_two words", "", "", ""}}},
        {"a key with spaces inside is another key",
         "[em_a]\r\nme nu=x\r\n",
         {{"em_a", "", "", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseUserCommands(c.text), c.commands);
    }
}
