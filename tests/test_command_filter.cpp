#include "rules/CommandFilter.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
struct Command
{
    const char *description;
    const char *name;
    const char *code;
};

// A few rows as Totalcmd.inc gives them, and one as a marked row shows a caption.
const Command commands[] = {
    {"Compare files by content", "cm_CompareFilesByContent", "2022"},
    {"FTP connect", "cm_FtpConnect", "550"},
    {"Pack files", "cm_PackFiles", "508"},
    {"&Copy files", "cm_Copy", "3101"},
    {"Show comments", "cm_SrcComments", "300"},
};

struct FilterCase
{
    const char *text;
    // One letter a command above, in their order: 'x' where it stays shown.
    const char *shown;
};
} // namespace

TEST(CommandFilter, ShowsTheCommandsWhereEveryWordIsFound)
{
    const FilterCase cases[] = {
        // nothing asked
        {"", "xxxxx"},
        {"   \t ", "xxxxx"},
        // one word in the description, in any case, anywhere in it
        {"compare", "x...."},
        {"FTP", ".x..."},
        {"files", "x.xx."},
        {"IlEs", "x.xx."},
        // words in any order, each in any field
        {"files pack", "..x.."},
        {"pack files", "..x.."},
        {"content compare", "x...."},
        {"files cm_copy", "...x."},
        {"files nothing", "....."},
        // the access key's "&" does not count in the description
        {"copy", "...x."},
        {"&copy", "....."},
        // the command name and the code as text
        {"cm_ftp", ".x..."},
        {"srccomm", "....x"},
        {"310", "...x."},
        {"50", ".xx.."},
        // a decimal word also matches a code of that value
        {"0300", "....x"},
        {"00550", ".x..."},
        // "$" and "&H" with hex digits, in either case
        {"$12C", "....x"},
        {"$12c", "....x"},
        {"&H12C", "....x"},
        {"&h7e6", "x...."},
        {"$c1d", "...x."},
        {"$226", ".x..."},
        {"files $1FC", "..x.."},
        // not a number: found as text or not at all
        {"$", "....."},
        {"&H", "....."},
        {"$12G", "....."},
        {"12C", "....."},
        {"99999999999999999999999", "....."},
        // no match
        {"zebra", "....."},
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.text);
        const CommandFilter filter(QString::fromUtf8(c.text));
        QString shown;
        for (const Command &command : commands)
            shown
                += filter.matches(QString::fromUtf8(command.description),
                                  QString::fromUtf8(command.name), QString::fromUtf8(command.code))
                ? u'x'
                : u'.';
        EXPECT_EQ(shown.toStdString(), c.shown);
        EXPECT_EQ(filter.isEmpty(), QString::fromUtf8(c.text).trimmed().isEmpty());
    }
}

TEST(CommandFilter, ACodeNumberMatchesTheCodesValueWhateverItsForm)
{
    const CommandFilter decimal(QStringLiteral("300"));
    const CommandFilter hex(QStringLiteral("$12C"));
    for (const char *code : {"300", "0300", " 300", "&H12C"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(decimal.matches(u"Show", u"cm_X", QString::fromUtf8(code)));
        EXPECT_TRUE(hex.matches(u"Show", u"cm_X", QString::fromUtf8(code)));
    }
    EXPECT_FALSE(CommandFilter(QStringLiteral("0")).matches(u"Show", u"cm_X", u""))
        << "an empty code has no value";
}

TEST(CommandFilter, LettersBeyondAsciiIgnoreCaseToo)
{
    const struct
    {
        const char *text;
        bool found;
    } cases[] = {
        {"ÄNDERN", true},
        {"größe", true},
        {"КОПИРОВАТЬ", true},
        {"копия", false},
        {"GRÖßE ändern копировать", true},
        {"Größe cm_nothing", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommandFilter(QString::fromUtf8(c.text))
                      .matches(QString::fromUtf8("Größe &ändern"),
                               QString::fromUtf8("cm_Копировать"), u"710"),
                  c.found);
    }
}
