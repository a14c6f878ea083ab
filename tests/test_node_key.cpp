#include "rules/NodeKey.h"

#include "TestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(NodeKey, FormatPadsTheSerialToTenDigits)
{
    EXPECT_EQ(nodekey::format(1, "rootnode"), QString("key_0000000001_rootnode"));
    EXPECT_EQ(nodekey::format(2147483647, "popup"), QString("key_2147483647_popup"));
    EXPECT_EQ(nodekey::format(2147483648LL, "popup"), std::nullopt);
    // The tag is kept as given.
    EXPECT_EQ(nodekey::format(12, " CM_Foo,12 "), QString("key_0000000012_ CM_Foo,12 "));
}

TEST(NodeKey, TheSerialIsReadOnlyFromAKeyOfTheWholeForm)
{
    struct Case
    {
        const char16_t *key;
        std::optional<qint32> serial;
    } cases[] = {
        {u"key_0000000001_rootnode", 1},
        {u"key_2147483647_popup", 2147483647},
        {u"key_0000000000_", 0},
        {u"key_0000000042_ cm_Copy,,", 42},
        // Too short, or not cut where the serial ends.
        {u"", std::nullopt},
        {u"key_0000000001", std::nullopt},
        {u"key_000000001_popup", std::nullopt},
        {u"key_00000000001_popup", std::nullopt},
        {u"key_0000000001popup", std::nullopt},
        // Another prefix, the prefix in another case.
        {u"Key_0000000001_popup", std::nullopt},
        {u"kex_0000000001_popup", std::nullopt},
        // Anything but ASCII digits, signs and blanks too.
        {u"key_00000000a1_popup", std::nullopt},
        {u"key_+000000001_popup", std::nullopt},
        {u"key_-000000001_popup", std::nullopt},
        {u"key_ 000000001_popup", std::nullopt},
        {u"key_000000000\uff11_popup", std::nullopt},
        {u"key_000000000/_popup", std::nullopt},
        {u"key_000000000:_popup", std::nullopt},
        // A serial no key is made with.
        {u"key_2147483648_popup", std::nullopt},
        {u"key_9999999999_popup", std::nullopt},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromUtf16(c.key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(nodekey::serialOf(key), c.serial);
    }
    // Whatever format makes reads back.
    for (const qint64 serial : {0LL, 7LL, 1234567890LL, 2147483647LL})
        EXPECT_EQ(nodekey::serialOf(*nodekey::format(serial, "popup")), serial);
}

TEST(NodeKey, KindComesFromTheTag)
{
    struct Case
    {
        const char *key;
        NodeKind kind;
    } cases[] = {
        {"key_0000000001_rootnode", NodeKind::Root},
        {"key_0000000002_popup", NodeKind::Menu},
        {"key_0000000003_POPUP", NodeKind::Menu},
        {"key_0000000004_cm_Copy,3101", NodeKind::Command},
        {"key_0000000005_CM_COPY,&H12C", NodeKind::Command},
        {"key_0000000006_menuitem separator", NodeKind::Separator},
        {"key_0000000007_startmenu", NodeKind::StartMenu},
        {"key_0000000008_help_break", NodeKind::HelpBreak},
        {"key_0000000009_keptline:MENUITEM \"x\"%2Cem_foo", NodeKind::KeptLine},
        {"key_0000000010_whatever", NodeKind::Other},
        // The user's own commands, which have no code.
        {"key_0000000011_em_EditWithVim,", NodeKind::Command},
        {"key_0000000012_EM_x,", NodeKind::Command},
        {"key_0000000013_em", NodeKind::Other},
        {"", NodeKind::Other},
        // The prefix in any case, and nothing that merely looks like it.
        {"key_0000000014_cM_x,1", NodeKind::Command},
        {"key_0000000015_Em_", NodeKind::Command},
        {"key_0000000016_em-x,", NodeKind::Other},
        {"key_0000000017_cn_x,1", NodeKind::Other},
        {"key_0000000018_сm_x,1", NodeKind::Other}, // a Cyrillic es
        // Beyond ASCII a character may still lower to a letter of a tag.
        {"key_0000000019_HELP_BREAK", NodeKind::HelpBreak}, // a Kelvin sign
        {"key_0000000020_Menuitem Separator", NodeKind::Separator},
        {"key_0000000021_pöpup", NodeKind::Other},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nodekey::kindOf(c.key), c.kind) << c.key;
}

TEST(NodeKey, CommandReferenceParts)
{
    EXPECT_EQ(nodekey::commandName("cm_Copy,3101"), "cm_Copy");
    EXPECT_EQ(nodekey::commandCode("cm_Copy,3101"), "3101");
    EXPECT_EQ(nodekey::commandCode("cm_Copy,&H12c,junk"), "&H12c");
    EXPECT_EQ(nodekey::commandName("cm_Copy"), "cm_Copy");
    EXPECT_EQ(nodekey::commandCode("cm_Copy"), "");
}

TEST(NodeKey, KeptLinesRoundTripWithoutCommas)
{
    for (const QString &line :
         {QString("MENUITEM \"a,b\",em_x"), QString("100%,%2C,%25"), QString()}) {
        const QString tag = nodekey::keptLineTag(line);
        EXPECT_FALSE(tag.contains(',')) << tag.toStdString();
        EXPECT_EQ(nodekey::kindOfTag(tag), NodeKind::KeptLine);
        EXPECT_EQ(nodekey::keptLine(tag), line);
    }
}

TEST(NodeKey, NamesFoldTheSameWayWhateverElseTheyHold)
{
    const struct
    {
        QString name, folded;
    } cases[] = {
        {"cm_CopyFiles", "cm_copyfiles"},
        {"EM_ÄRGER", "em_ärger"},
        {QString::fromUtf8("em_\U00010400x"), QString::fromUtf8("em_\U00010428x")},
        // A lone surrogate stays, with capitals beside it or without.
        {QStringLiteral("EM_A") + QChar(0xDFFF), QStringLiteral("em_a") + QChar(0xDFFF)},
        {QStringLiteral("em_a") + QChar(0xDFFF), QStringLiteral("em_a") + QChar(0xDFFF)},
        {QStringLiteral("em_") + QChar(0xD801) + u'B',
         QStringLiteral("em_") + QChar(0xD801) + u'b'},
        // A low surrogate after a high one is the pair's second half.
        {QStringLiteral("em_") + QChar(0xD801) + QChar(0xD801) + QChar(0xDC00),
         QStringLiteral("em_") + QChar(0xD801) + QChar(0xD801) + QChar(0xDC28)},
        // The Kelvin sign's lower case is the plain k.
        {QStringLiteral("cm_") + QChar(0x212A), "cm_k"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(nodekey::foldedName(c.name), c.folded);
        // A look-up compares and hashes the folded form without making it.
        EXPECT_TRUE(nodekey::equalFolded(c.name, c.folded));
        EXPECT_TRUE(nodekey::equalFolded(c.folded, c.name));
        EXPECT_EQ(nodekey::foldedHash(c.name), nodekey::foldedHash(c.folded));
    }
    const struct
    {
        QString a, b;
    } different[] = {
        {"cm_a", "cm_b"},
        {"cm_a", "cm_ab"},
        {"EM_Ä", "em_a"},
        {QStringLiteral("em_") + QChar(0xD801) + QChar(0xDC00),
         QStringLiteral("em_") + QChar(0xD801)},
    };
    for (const auto &d : different) {
        SCOPED_TRACE(d.a.toStdString() + " / " + d.b.toStdString());
        EXPECT_FALSE(nodekey::equalFolded(d.a, d.b));
        EXPECT_NE(nodekey::foldedHash(d.a), nodekey::foldedHash(d.b));
    }
    // The kept string is filled afresh each time, shorter or longer.
    QString kept;
    nodekey::foldName(QStringLiteral("em_LONGER_NAME"), kept);
    nodekey::foldName(QStringLiteral("CM_X"), kept);
    EXPECT_EQ(kept, "cm_x");
}

TEST(NodeKey, FoldedHashSpreadsNumberedNamesOverTheLowBits)
{
    // The command list's tables take a name's slot from the low bits. Names
    // that differ only in their middle units, numbered as lists often number
    // them, must still spread over the slots about as randomly chosen ones
    // would (which fill 63 % of them); a hash whose low bits see only some
    // units fills a fifth, and every look-up then walks long runs.
    constexpr int tableSize = 4096;
    std::vector<bool> filled(tableSize);
    for (int n = 0; n < tableSize; ++n) {
        const QString name = QStringLiteral("cm_Command%1").arg(n, 5, 10, QLatin1Char('0'));
        filled[nodekey::foldedHash(name) & (tableSize - 1)] = true;
    }
    EXPECT_GT(std::count(filled.begin(), filled.end(), true), tableSize / 2);
}

TEST(NodeKey, TheWriterMakesTheKeysFormatMakes)
{
    const QString longTag = nodekey::keptLineTag(QString(2000, QLatin1Char('x')));
    const struct
    {
        qint64 serial;
        QString tag;
    } cases[] = {
        {1, "rootnode"},
        {2147483647, "popup"},
        {0, ""},
        {42, " CM_Foo,12 "},
        // Long enough for a string of its own.
        {7, longTag},
        {2147483648LL, "popup"},
        {-1, "popup"},
    };
    nodekey::KeyWriter writer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serial);
        const auto written = writer.write(c.serial, c.tag);
        EXPECT_EQ(written, nodekey::format(c.serial, c.tag));
        // Its text ends in a zero, as a string's own does.
        if (written) {
            EXPECT_EQ(written->utf16()[written->size()], 0);
        }
    }
}

TEST(NodeKey, WrittenKeysStayAsMadeWhateverHappensToTheOthers)
{
    // Enough keys to fill several blocks; each must read as made after the
    // writer is gone and after its neighbours have been changed or dropped.
    std::vector<QString> keys;
    {
        nodekey::KeyWriter writer;
        for (qint64 serial = 1; serial <= 3000; ++serial)
            keys.push_back(*writer.write(
                serial, QStringLiteral("cm_Command%1,%2").arg(serial).arg(serial * 2)));
    }
    auto expected = [](qint64 serial) {
        return *nodekey::format(serial,
                                QStringLiteral("cm_Command%1,%2").arg(serial).arg(serial * 2));
    };
    for (size_t i = 0; i < keys.size(); i += 3) {
        keys[i].append(QStringLiteral("-changed"));
        if (i + 1 < keys.size())
            keys[i + 1][0] = u'K';
        if (i + 2 < keys.size())
            keys[i + 2] = QString();
    }
    for (size_t i = 0; i < keys.size(); i += 3) {
        const qint64 serial = qint64(i) + 1;
        EXPECT_EQ(keys[i], expected(serial) + QStringLiteral("-changed"));
        if (i + 1 < keys.size()) {
            EXPECT_EQ(keys[i + 1], QChar(u'K') + expected(serial + 1).mid(1));
        }
    }
    // The last key left of a block may grow at both ends in the room around it.
    QString last;
    {
        nodekey::KeyWriter writer;
        QString first = *writer.write(1, QStringLiteral("popup"));
        last = *writer.write(2, QStringLiteral("popup"));
        first.clear();
    }
    last.append(QString(100, QLatin1Char('a')));
    last.prepend(QStringLiteral("before "));
    EXPECT_EQ(last, QStringLiteral("before key_0000000002_popup") + QString(100, QLatin1Char('a')));
}
