#include "rules/FormatCommand.h"

#include <gtest/gtest.h>

TEST(FormatCommand, WritesEachSaveFormat)
{
    const struct
    {
        QString tag;
        QString asName;
        QString asDecimal;
        QString asHexadecimal;
    } cases[] = {
        {"cm_Foo,3101", "cm_Foo", "3101", "$C1D"},
        {"cm_Foo,&H12c", "cm_Foo", "300", "$12C"},
        {"cm_Foo,&h12C", "cm_Foo", "300", "$12C"},
        {"cm_Foo,&HFFFF", "cm_Foo", "65535", "$FFFF"},
        {"cm_Foo,&H8000", "cm_Foo", "32768", "$8000"},
        {"CM_Upper,255", "CM_Upper", "255", "$FF"},
        {"cm_Foo,300abc", "cm_Foo", "300", "$12C"},
        {"cm_Foo, 300", "cm_Foo", "300", "$12C"},
        {"cm_Foo,2.5", "cm_Foo", "2", "$2"},
        // only the part up to a second comma is the code
        {"cm_Foo,300,extra", "cm_Foo", "300", "$12C"},
        {"cm_Foo,300,&H999", "cm_Foo", "300", "$12C"},
        // a code that reads as 0 would name no command when read back
        {"cm_x,abc", "cm_x", "cm_x", "cm_x"},
        {"cm_Foo,0", "cm_Foo", "cm_Foo", "cm_Foo"},
        {"cm_Foo,&H0", "cm_Foo", "cm_Foo", "cm_Foo"},
        {"cm_Foo,", "cm_Foo", "cm_Foo", "cm_Foo"},
        {"cm_Foo,,300", "cm_Foo", "cm_Foo", "cm_Foo"},
        {"cm_NoComma", "cm_NoComma", "cm_NoComma", "cm_NoComma"},
        // "$" takes no sign: a negative code is written in decimal
        {"cm_Foo,-5", "cm_Foo", "-5", "-5"},
        {"cm_Foo,&H-5", "cm_Foo", "cm_Foo", "cm_Foo"},
        // exact past 2^53, and no code outside the 64-bit range
        {"cm_Foo,&H20000000000001", "cm_Foo", "9007199254740993", "$20000000000001"},
        {"cm_Foo,9223372036854775807", "cm_Foo", "9223372036854775807", "$7FFFFFFFFFFFFFFF"},
        {"cm_Foo,-9223372036854775808", "cm_Foo", "-9223372036854775808", "-9223372036854775808"},
        {"cm_Foo,99999999999999999999", "cm_Foo", "cm_Foo", "cm_Foo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        EXPECT_EQ(FormatCommand(c.tag, 1), c.asName);
        EXPECT_EQ(FormatCommand(c.tag, 2), c.asDecimal);
        EXPECT_EQ(FormatCommand(c.tag, 3), c.asHexadecimal);
    }
}

TEST(FormatCommand, AnyOtherSaveFormatWritesHexadecimal)
{
    for (int saveFormat : {0, 4, -1, 99}) {
        SCOPED_TRACE(saveFormat);
        EXPECT_EQ(FormatCommand("cm_Foo,3101", saveFormat), "$C1D");
    }
}
