#include "MainWindowFixture.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {
// Duplicate names and codes on purpose: the first row in the list's current
// order must win.
const char *const resolveCommands
    = "cm_Alpha=300;Alpha command\r\n"
      "cm_Beta=90;Beta command\r\n"
      "cm_High=33024;A code past &H8000\r\n"
      "cm_Twin=5;b first twin\r\n"
      "cm_Twin=6;a second twin\r\n"
      "cm_Other=5;c shares code 5\r\n"
      "cm_Wide=9007199254740993;One past 2^53\r\n"
      "cm_Far=8552510621444303583;Its hex digits summed in a double miss it\r\n"
      "cm_Last=9223372036854775807;The largest code\r\n"
      "cm_Beyond=99999999999999999999;Past the range\r\n"
      "cm_\xC4rger=400;A letter beyond ASCII\r\n"
      "cm_Neg=-12;A pseudo-command's negative code\r\n";

class ResolveCommand : public MainWindowTest
{
protected:
    void SetUp() override { start(resolveCommands); }
};

struct ResolveCase
{
    const char *text;
    std::optional<QString> expected;
};

void PrintTo(const ResolveCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" gives " << (c.expected ? c.expected->toStdString() : "nothing");
}

// The case's text as a test name: its letters and digits, each other run of
// characters an underscore, after the case's number, which keeps names apart.
std::string caseName(const ::testing::TestParamInfo<ResolveCase> &info)
{
    std::string name = std::to_string(info.index) + '_';
    for (const char *c = info.param.text; *c; ++c) {
        const bool plain = std::isalnum(static_cast<unsigned char>(*c));
        if (plain)
            name += *c;
        else if (name.back() != '_')
            name += '_';
    }
    return name;
}

class ResolveTable : public ResolveCommand, public ::testing::WithParamInterface<ResolveCase>
{
};
} // namespace

TEST_P(ResolveTable, GivesTheReferenceOrFails)
{
    ASSERT_EQ(w->ListView1->count(), 12);
    EXPECT_EQ(w->ResolveCommand(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveTable,
    ::testing::Values(
        // By name: the caller's letters, the list's code.
        ResolveCase{"cm_Alpha", QString("cm_Alpha,300")},
        ResolveCase{"CM_ALPHA", QString("CM_ALPHA,300")},
        ResolveCase{"cm_beta", QString("cm_beta,90")},
        ResolveCase{"   cm_Beta   ", QString("cm_Beta,90")},
        // By code: the list's name, the caller's writing of the code.
        ResolveCase{"300", QString("cm_Alpha,300")}, ResolveCase{"$12C", QString("cm_Alpha,&H12C")},
        ResolveCase{"$12c", QString("cm_Alpha,&H12c")},
        ResolveCase{"&H12C", QString("cm_Alpha,&H12C")},
        ResolveCase{"&h12C", QString("cm_Alpha,&h12C")},
        ResolveCase{"0300", QString("cm_Alpha,0300")},
        ResolveCase{"299.6", QString("cm_Alpha,299.6")},
        ResolveCase{"300abc", QString("cm_Alpha,300abc")},
        ResolveCase{"$8100", QString("cm_High,&H8100")},
        // Exact in every form past 2^53; a value past the range is no code.
        ResolveCase{"$20000000000001", QString("cm_Wide,&H20000000000001")},
        ResolveCase{"9007199254740993", QString("cm_Wide,9007199254740993")},
        ResolveCase{"9007199254740992", std::nullopt},
        ResolveCase{"$76B09F18D8F16ADF", QString("cm_Far,&H76B09F18D8F16ADF")},
        ResolveCase{"$7FFFFFFFFFFFFFFF", QString("cm_Last,&H7FFFFFFFFFFFFFFF")},
        ResolveCase{"99999999999999999999", std::nullopt},
        ResolveCase{"9223372036854775808", std::nullopt},
        ResolveCase{"cm_Beyond", QString("cm_Beyond,99999999999999999999")},
        // Letters beyond ASCII fold too, each on its own.
        ResolveCase{"CM_äRGER", QString("CM_äRGER,400")},
        ResolveCase{"400", QString("cm_Ärger,400")}, ResolveCase{"cm_Arger", std::nullopt},
        // A negative code in decimal, spaces inside it ignored; "&H" reads no sign.
        ResolveCase{"-12", QString("cm_Neg,-12")}, ResolveCase{"- 12", QString("cm_Neg,- 12")},
        ResolveCase{"cm_NEG", QString("cm_NEG,-12")}, ResolveCase{"12", std::nullopt},
        ResolveCase{"$FFF4", std::nullopt}, ResolveCase{"&HFFFFFFFFFFFFFFF4", std::nullopt},
        ResolveCase{"$-C", std::nullopt},
        // Menu lines: the command follows the last comma.
        ResolveCase{"MENUITEM \"Copy, move, delete\", cm_Alpha", QString("cm_Alpha,300")},
        ResolveCase{"MENUITEM \"A, b\",  $5A  ", QString("cm_Beta,&H5A")},
        ResolveCase{"MENUITEM \"90\", cm_Alpha", QString("cm_Alpha,300")},
        // Failures.
        ResolveCase{"0", std::nullopt}, ResolveCase{"$0", std::nullopt},
        ResolveCase{"&H0", std::nullopt}, ResolveCase{"cm_Unknown", std::nullopt},
        ResolveCase{"12345", std::nullopt}, ResolveCase{"", std::nullopt},
        ResolveCase{"MENUITEM \"No command\",", std::nullopt}, ResolveCase{"$", std::nullopt}),
    caseName);

TEST_F(ResolveCommand, EveryTextFailsOnAnEmptyList)
{
    w->ListView1->clear();
    w->CurrentItem.reset();
    for (const char *text : {"cm_Alpha", "300", "$12C", "&H12C", "MENUITEM \"a\", cm_Alpha"})
        EXPECT_EQ(w->ResolveCommand(text), std::nullopt) << text;
}

TEST_F(ResolveCommand, DuplicatesResolveToTheFirstRowInTheCurrentOrder)
{
    // Sorted by "Command" ascending: the stable sort keeps the file's first twin
    // ahead of the second, and cm_Other comes before both.
    EXPECT_EQ(w->ResolveCommand("cm_Twin"), QString("cm_Twin,5"));
    EXPECT_EQ(w->ResolveCommand("5"), QString("cm_Other,5"));

    w->ListView1_ColumnClick(2); // "Command" descending
    EXPECT_EQ(w->ResolveCommand("5"), QString("cm_Twin,5"));

    w->ListView1_ColumnClick(1); // "Description", still descending: "c shares" first
    EXPECT_EQ(w->ResolveCommand("5"), QString("cm_Other,5"));
    EXPECT_EQ(w->ResolveCommand("cm_Twin"), QString("cm_Twin,5"));

    w->ListView1_ColumnClick(1); // "Description" ascending: "a second twin" first
    EXPECT_EQ(w->ResolveCommand("cm_Twin"), QString("cm_Twin,6"));
    EXPECT_EQ(w->ResolveCommand("6"), QString("cm_Twin,6"));
}

TEST_F(ResolveCommand, ResolvingChangesNothing)
{
    const auto before = w->ListView1->generation();
    const auto row = rowOf("cm_Alpha");
    ASSERT_TRUE(row);
    w->ResolveCommand("cm_Alpha");
    w->ResolveCommand("$12C");
    EXPECT_EQ(w->ListView1->generation(), before);
    EXPECT_EQ(w->ListView1->text(*row), "Alpha command");
    EXPECT_EQ(w->ListView1->smallIcon(*row), 2);
}
