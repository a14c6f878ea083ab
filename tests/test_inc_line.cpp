/*
 * Checks how one line of a command list is taken apart and how its code is made sortable.
 * splitIncLine tells commands, malformed commands and other lines apart and cuts a command into
 * name, code and description. paddedCode turns a code into a key whose order as text is the order
 * of its number. The first two tests compare each function with a table of results; the third
 * sorts by the padded keys, the use the padding has to serve.
 */
#include "rules/IncLine.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

TEST(IncLine, SplitsCommandLinesAtFirstEqualsAndSemicolon)
{
    // The cm_ prefix, in either case and after spaces only, decides whether a line counts as a
    // command. The first "=" then ends the name and the first ";" after it ends the code, so
    // "cm_Foo==300;x" has the code "=300". A missing or misplaced mark makes the line malformed,
    // with all three parts empty. The code itself is not checked here: "abc" and "" pass.
    const struct
    {
        QString line;
        IncLineKind kind;
        QString name;
        QString code;
        QString description;
    } cases[] = {
        {"cm_SrcComments=300;Show comments", IncLineKind::Command, "cm_SrcComments", "300",
         "Show comments"},
        {"  cm_SrcComments  =  300  ;  Show comments  ", IncLineKind::Command, "cm_SrcComments",
         "300", "Show comments"},
        {"CM_SrcComments = 300 ; Show comments", IncLineKind::Command, "CM_SrcComments", "300",
         "Show comments"},
        {"Cm_Mixed=5;d", IncLineKind::Command, "Cm_Mixed", "5", "d"},
        {"cm_Foo=1;first; second = third", IncLineKind::Command, "cm_Foo", "1",
         "first; second = third"},
        {"cm_Foo==300;x", IncLineKind::Command, "cm_Foo", "=300", "x"},
        {"cm_Foo=300;", IncLineKind::Command, "cm_Foo", "300", ""},
        {"cm_Foo=300;   ", IncLineKind::Command, "cm_Foo", "300", ""},
        {"cm_Foo=;desc", IncLineKind::Command, "cm_Foo", "", "desc"},
        {"cm_Foo=abc;x", IncLineKind::Command, "cm_Foo", "abc", "x"},
        {"cm_Foo=30 0;x", IncLineKind::Command, "cm_Foo", "30 0", "x"},
        // only spaces are stripped: the tabs inside the line stay
        {"cm_Foo\t=\t300\t;\tdesc\t", IncLineKind::Command, "cm_Foo\t", "\t300\t", "\tdesc\t"},
        {"\tcm_Foo=1;x", IncLineKind::NotCommand, "", "", ""},
        {"cm_Foo 300;x", IncLineKind::Malformed, "", "", ""},
        {"cm_Foo=300 x", IncLineKind::Malformed, "", "", ""},
        {"cm_Foo;x=300", IncLineKind::Malformed, "", "", ""},
        {"cm_", IncLineKind::Malformed, "", "", ""},
        {"", IncLineKind::NotCommand, "", "", ""},
        {"    ", IncLineKind::NotCommand, "", "", ""},
        {"[_______________File______________]=0", IncLineKind::NotCommand, "", "", ""},
        {"; a comment with cm_Foo=1;x", IncLineKind::NotCommand, "", "", ""},
        {"cm=1;x", IncLineKind::NotCommand, "", "", ""},
        {"em_user=1;x", IncLineKind::NotCommand, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const IncLine split = splitIncLine(c.line);
        EXPECT_EQ(split.kind, c.kind);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(split.code, c.code);
        EXPECT_EQ(split.description, c.description);
    }
}

TEST(IncLine, PadsCodesToEightDigits)
{
    // Codes equal in value get equal keys: 300, 0300 and 000000000300 all give 00000300. Nine
    // digits stay whole. Whatever is not plain digits, a sign or digits of another script
    // included, gets "z" in front.
    const struct
    {
        QString code;
        QString padded;
    } cases[] = {
        {"300", "00000300"},
        {"7", "00000007"},
        {"0", "00000000"},
        {"12345678", "12345678"},
        {"123456789", "123456789"},
        {"0300", "00000300"},
        {"000000000300", "00000300"},
        {"  300 ", "00000300"},
        {"\t300", "00000300"},
        {"abc", "zabc"},
        {"-5", "z-5"},
        {"+5", "z+5"},
        {"1.5", "z1.5"},
        {"30 0", "z30 0"},
        {"&H12C", "z&H12C"},
        {"", "z"},
        {QString::fromUtf16(u"\u0663\u0660\u0660"), QString::fromUtf16(u"z\u0663\u0660\u0660")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(paddedCode(c.code), c.padded);
    }
}

TEST(IncLine, PaddedCodesSortByValueWithOtherCodesLast)
{
    // As bare text "100" would come before "7"; padded, 00000007, 00000090, 00000100 and 00065535
    // fall in order.
    const QStringList codes = {"Zeta", "100", "-5", "90", "", "abc", "7", "~x", "1.5", "65535"};
    const QStringList numericInOrder = {"7", "90", "100", "65535"};

    // A collator may weigh case and punctuation differently from a plain comparison, so the order
    // has to hold under both.
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const std::function<bool(const QString &, const QString &)> comparisons[] = {
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; },
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; },
    };
    for (const auto &less : comparisons) {
        QStringList sorted = codes;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
            return less(paddedCode(a), paddedCode(b));
        });
        // Only the head is compared, as the order among the codes marked "z" is left open.
        EXPECT_EQ(sorted.first(numericInOrder.size()), numericInOrder);
    }
}
