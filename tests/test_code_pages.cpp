/*
 * Checks the conversion between bytes and text without a window: how the locale selects a code
 * page, how bytes are decoded, and what encoding does with text that does not fit. The central
 * rule is the round trip: decodeText followed by encodeText in the same code page gives back the
 * same bytes, even those the code page leaves undefined, because these decode to private-use
 * characters that stand for them. Tables fix the expected readings of chosen bytes, while full
 * loops and random bytes from fixed seeds look for combinations the tables do not list.
 */
#include "LocaleScope.h"
#include "TestPrinters.h"
#include "rules/Platform.h"
#include "rules/TextFile.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Built from the list on offer, so a code page added there is tested without a change here. The
// double-byte ones, such as 932, are included; UTF-8 is left out because not every byte sequence
// is valid in it.
std::vector<int> eightBitCodePages()
{
    std::vector<int> out;
    for (const OfferedCodePage &page : offeredCodePages())
        if (page.codePage != utf8CodePage)
            out.push_back(page.codePage);
    return out;
}

// Two bytes; QByteArray{lead, trail} would be trail repeated lead times.
QByteArray bytePair(int lead, int trail)
{
    const char pair[2] = {char(lead), char(trail)};
    // The length is given because the second byte may be 0, which would otherwise end the string
    // after one byte.
    return QByteArray(pair, 2);
}

// toUcs4() joins surrogate pairs, so a kept byte counts as one character here although it takes
// two units in a QString.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> out;
    for (char32_t c : text.toUcs4())
        out.push_back(c);
    return out;
}

// The three private-use ranges of Unicode. The last two code points of planes 15 and 16 are
// noncharacters, which is why those ranges stop at FFFD.
bool privateUse(char32_t c)
{
    return (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD)
        || (c >= 0x100000 && c <= 0x10FFFD);
}

} // namespace

TEST(CodePages, TheLocalePicksTheCodePage)
{
    // The modifier @latin moves sr from 1251 to 1250, with or without a territory or charset, but
    // leaves be at 1251. For zh the territory decides: CN and SG give 936, TW and HK give 950, and
    // zh alone is Western.
    const struct
    {
        const char *lcAll, *lcCtype, *lang;
        int codePage;
    } cases[] = {
        {"", "", "ru_RU.UTF-8", 1251},
        {"", "", "uk_UA.UTF-8", 1251},
        {"", "", "be_BY", 1251},
        {"", "", "bg_BG.UTF-8", 1251},
        {"", "", "mk_MK", 1251},
        {"", "", "kk_KZ", 1251},
        {"", "", "ky_KG", 1251},
        {"", "", "tt_RU", 1251},
        {"", "", "mn_MN", 1251},
        {"", "", "sr_RS", 1251},
        {"", "", "sr_RS@latin", 1250},
        {"", "", "sr_RS.UTF-8@latin", 1250},
        {"", "", "sr@latin", 1250},
        {"", "", "be_BY@latin", 1251},
        {"", "", "cs_CZ.UTF-8", 1250},
        {"", "", "pl_PL", 1250},
        {"", "", "hu_HU", 1250},
        {"", "", "sk_SK", 1250},
        {"", "", "sl_SI", 1250},
        {"", "", "hr_HR", 1250},
        {"", "", "bs_BA", 1250},
        {"", "", "ro_RO", 1250},
        {"", "", "sq_AL", 1250},
        {"", "", "el_GR.UTF-8", 1253},
        {"", "", "tr_TR", 1254},
        {"", "", "az_AZ", 1254},
        {"", "", "he_IL", 1255},
        {"", "", "ar_EG", 1256},
        {"", "", "fa_IR", 1256},
        {"", "", "ur_PK", 1256},
        {"", "", "et_EE", 1257},
        {"", "", "lv_LV", 1257},
        {"", "", "lt_LT", 1257},
        {"", "", "vi_VN", 1258},
        {"", "", "th_TH.UTF-8", 874},
        {"", "", "ja_JP.UTF-8", 932},
        {"", "", "zh_CN.UTF-8", 936},
        {"", "", "zh_SG", 936},
        {"", "", "ko_KR.EUC-KR", 949},
        {"", "", "zh_TW.UTF-8", 950},
        {"", "", "zh_HK", 950},
        // Everything else is Western.
        {"", "", "zh", 1252},
        {"", "", "en_US.UTF-8", 1252},
        {"", "", "de_DE", 1252},
        {"", "", "C", 1252},
        {"", "", "C.UTF-8", 1252},
        {"", "", "POSIX", 1252},
        {"", "", "", 1252},
        // A language is matched whole, not by its first letters.
        {"", "", "rue_UA", 1252},
        {"", "", "csb_PL", 1252},
        // Case does not matter.
        {"", "", "RU_ru", 1251},
        {"", "", "zh_cn", 936},
        // LC_ALL, else LC_CTYPE, else LANG; an empty one is unset.
        {"ja_JP", "ru_RU", "el_GR", 932},
        {"", "ru_RU", "el_GR", 1251},
        {"C", "ru_RU", "el_GR", 1252},
        {"", "", "el_GR", 1253},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + " | " + c.lcCtype + " | " + c.lang);
        // First the rule itself, with the three values passed in as arguments.
        EXPECT_EQ(platform::codePageForLocale(QString::fromLatin1(c.lcAll),
                                              QString::fromLatin1(c.lcCtype),
                                              QString::fromLatin1(c.lang)),
                  c.codePage);
        // Then the same values through the environment, which is where defaultCodePage() gets
        // them. The scope ends with this round of the loop, before the next case sets its own.
        const LocaleScope scope(c.lcAll, c.lcCtype, c.lang);
        EXPECT_EQ(defaultCodePage(), c.codePage);
    }
}

TEST(CodePages, EveryOfferedCodePageIsAvailable)
{
    for (const OfferedCodePage &page : offeredCodePages())
        EXPECT_TRUE(codePageAvailable(page.codePage)) << page.label;
    // A number that is not a code page must be turned down, or the loop above would prove nothing.
    EXPECT_FALSE(codePageAvailable(1));
}

TEST(CodePages, EveryByteAndBytePairComesBack)
{
    // Holds 128 first bytes times 256 second bytes, 65536 in all. First bytes below 0x80 are left
    // out, since ASCII does not begin a pair.
    QByteArray allPairs;
    for (int lead = 0x80; lead < 0x100; ++lead)
        for (int trail = 0; trail < 0x100; ++trail)
            allPairs += bytePair(lead, trail);
    QByteArray noise(1 << 16, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(15);
    for (char &b : noise)
        b = char(random.bounded(256));
    for (int codePage : eightBitCodePages()) {
        SCOPED_TRACE(codePage);
        for (int b = 0; b < 0x100; ++b) {
            const QByteArray one(1, char(b));
            const QString text = decodeText(one, codePage);
            ASSERT_EQ(encodeText(text, codePage).bytes, one) << b;
            // Only ASCII reads as ASCII, so no other byte is taken for a keyword or a quote.
            for (char32_t c : codePoints(text))
                EXPECT_EQ(c < 0x80, b < 0x80) << b;
        }
        for (qsizetype at = 0; at < allPairs.size(); at += 2) {
            const QByteArray pair = allPairs.mid(at, 2);
            const EncodedText back = encodeText(decodeText(pair, codePage), codePage);
            // An empty unwritable means that the decoded text fitted completely. The bytes are
            // worth comparing after that.
            ASSERT_FALSE(back.unwritable);
            ASSERT_EQ(back.bytes, pair) << pair.toHex().constData();
        }
        // Joined together, a byte can pair up with its neighbour from the next pair, which the
        // separate calls above cannot show. The random bytes add orders that the regular sequence
        // does not have.
        EXPECT_EQ(encodeText(decodeText(allPairs, codePage), codePage).bytes, allPairs);
        EXPECT_EQ(encodeText(decodeText(noise, codePage), codePage).bytes, noise);
    }
}

TEST(CodePages, DefinedBytesReadAsTheirCharacters)
{
    // Each row is checked in both directions, so its text has to be one that encodes back to
    // exactly these bytes.
    const struct
    {
        int codePage;
        // A hex escape takes in all hex digits behind it. The d after \xF3 is therefore written
        // \x64, while letters such as p, t and z can stand as they are.
        const char *bytes;
        const char *text; // UTF-8
    } cases[] = {
        {1252, "\x80 \xC4\xE9\xFF", "\u20AC \u00C4\u00E9\u00FF"},
        {1251, "&\xD4\xE0\xE9\xEB\xFB", "&\u0424\u0430\u0439\u043B\u044B"},
        {1250, "Plik \xA3\xF3\x64\x9F", "Plik \u0141\u00F3d\u017A"},
        {1253, "\xC1\xF1\xF7\xE5\xDF\xE1", "\u0391\u03C1\u03C7\u03B5\u03AF\u03B1"},
        {1254, "Dosya \xD0", "Dosya \u011E"},
        {1255, "\xF7\xE5\xE1\xF5", "\u05E7\u05D5\u05D1\u05E5"},
        {1256, "\xE3\xE1\xDD", "\u0645\u0644\u0641"},
        {1257, "Failas \xE0", "Failas \u0105"},
        {1258, "T\xD2p", "T\u0309p"},
        {874, "\xE1\xBF\xE9\xC1", "\u0E41\u0E1F\u0E49\u0E21"},
        // Trail bytes that are ASCII letters and the backslash belong to their lead.
        {932, "\x95\x5C\x8E\xA6", "\u8868\u793A"},
        {932, "\x83\x5C\x83t\x83g", "\u30BD\u30D5\u30C8"},
        {932, "\xB1\xB2", "\uFF71\uFF72"},
        {936, "\xCE\xC4\xBC\xFE", "\u6587\u4EF6"},
        {936, "\x81@\x80", "\u4E02\u20AC"},
        {949, "\xC6\xC4\xC0\xCF", "\uD30C\uC77C"},
        {949, "\x81z", "\uAC55"},
        {950, "\xC0\xC9\xAE\xD7", "\u6A94\u6848"},
        {950, "\xA5\x5C", "\u529F"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray bytes(c.bytes);
        // For 932 the bytes 95 5C 8E A6 must give the two characters U+8868 and U+793A. A decoder
        // that went byte by byte would find a backslash in the second place.
        EXPECT_EQ(decodeText(bytes, c.codePage), QString::fromUtf8(c.text)) << c.codePage;
        EXPECT_EQ(encodeText(QString::fromUtf8(c.text), c.codePage).bytes, bytes) << c.codePage;
    }
}

TEST(CodePages, Windows1252ReadsEachByteFrom80To9F)
{
    // The five bytes Windows leaves undefined are kept as private-use characters.
    const char32_t expected[32] = {
        0x20AC, 0xF0081, 0x201A,  0x0192, 0x201E,  0x2026,  0x2020, 0x2021,  0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152,  0xF008D, 0x017D, 0xF008F, 0xF0090, 0x2018, 0x2019,  0x201C, 0x201D, 0x2022,
        0x2013, 0x2014,  0x02DC,  0x2122, 0x0161,  0x203A,  0x0153, 0xF009D, 0x017E, 0x0178,
    };
    QByteArray bytes;
    QString text;
    for (int b = 0x80; b < 0xA0; ++b) {
        const QByteArray one(1, char(b));
        // The table begins at byte 0x80, so 0x81 is looked up at index 1 and must read as U+F0081.
        EXPECT_EQ(codePoints(decodeText(one, 1252)), std::vector<char32_t>{expected[b - 0x80]})
            << std::hex << b;
        bytes += one;
        // The five kept characters take two units each, so the 32 bytes become 37 units. Code that
        // sizes its result by the number of bytes would cut the text short.
        text += QString::fromUcs4(&expected[b - 0x80], 1);
    }
    // Among ASCII on either side, in runs long and short, on one line and many.
    const QByteArray line = "MENUITEM \"" + bytes + "\",cm_X\r\n";
    const QString read = "MENUITEM \"" + text + "\",cm_X\r\n";
    EXPECT_EQ(decodeText(line, 1252), read);
    // Repeating the line brings the same bytes up at many different offsets, in case the decoder
    // works in blocks.
    EXPECT_EQ(decodeText(line.repeated(50), 1252), read.repeated(50));
    EXPECT_EQ(decodeText(bytes + "x", 1252), text + "x");
}

// Whatever stands around a byte, it reads as it does alone: ASCII in runs of
// every length, bytes beyond it, the kept ones that take two units each.
TEST(CodePages, ATextReadsAsItsBytesOneByOne)
{
    QRandomGenerator random(27);
    // These four use one byte for each character. In a double-byte code page the reading of a byte
    // depends on its neighbours, so the comparison would not hold there.
    for (int codePage : {1252, 1251, 1253, 874}) {
        SCOPED_TRACE(codePage);
        QString alone[256];
        for (int b = 0; b < 0x100; ++b)
            alone[b] = decodeText(QByteArray(1, char(b)), codePage);
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes;
            QString expected;
            // The upper bound of bounded() is excluded: this gives 1 to 39 pieces, each with 0 to
            // 19 printable ASCII characters followed by 0 to 3 bytes from 0x80 up.
            const int pieces = random.bounded(1, 40);
            for (int piece = 0; piece < pieces; ++piece) {
                const int run = random.bounded(0, 20);
                for (int i = 0; i < run; ++i)
                    bytes += char(random.bounded(0x20, 0x7F));
                for (int i = random.bounded(0, 4); i > 0; --i)
                    bytes += char(random.bounded(0x80, 0x100));
            }
            // The cast matters where char is signed: byte 0x81 would otherwise be the index -127.
            for (char b : bytes)
                expected += alone[uchar(b)];
            ASSERT_EQ(decodeText(bytes, codePage), expected) << bytes.toHex().constData();
        }
    }
}

TEST(CodePages, UndefinedBytesReadAsPrivateUseCharacters)
{
    const struct
    {
        int codePage;
        QByteArray bytes;
        int characters; // how many the bytes read as
    } cases[] = {
        {1253, "\xAA", 1},
        {1253, "\xD2", 1},
        {1253, "\xFF", 1},
        {1255, "\xD9\xFB", 2},
        {1257, "\xA1", 1},
        {874, "\xDB\xDC\xDD\xDE", 4},
        {874, "\xFC\xFD\xFE\xFF", 4},
        // A pair the code page does not define stays one character, its trail
        // letter included.
        {932, "\x85\x40", 1},
        {932, "\x85P", 1},
        {932, "\x80\xA0\xFD", 3},
#ifndef Q_OS_WIN
        // Windows has "@" for no trail byte of windows-949: the lead stands alone there.
        {949, "\x85@", 1},
#endif
        {949, "\xA2\xE8", 1},
        {950, "\x81@", 1},
        // A lead byte before a byte that is no trail stands alone.
        {932, "\x81", 1},
        {936, "\xFF", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().constData());
        const QString text = decodeText(c.bytes, c.codePage);
        const auto read = codePoints(text);
        // The count is of characters, not QString units. In 932 the pair 85 40 must give one,
        // while 80 A0 FD must give three, as none of them joins the next.
        ASSERT_EQ(read.size(), size_t(c.characters)) << c.codePage;
        for (char32_t ch : read)
            EXPECT_TRUE(privateUse(ch)) << c.codePage << " " << codePointName(ch).toStdString();
        EXPECT_EQ(encodeText(text, c.codePage).bytes, c.bytes) << c.codePage;
    }
    // A lead byte never swallows the quote, line end or space behind it.
    for (int codePage : {932, 936, 949, 950})
        for (const QByteArray &after : {QByteArray("\""), QByteArray("\r\n"), QByteArray(" ")}) {
            const QString text = decodeText("\x81" + after, codePage);
            EXPECT_TRUE(text.endsWith(QString::fromLatin1(after))) << codePage;
            // The lead byte is one character and what follows keeps its own count, so 81 before a
            // line end gives three.
            EXPECT_EQ(codePoints(text).size(), size_t(1 + after.size())) << codePage;
        }
}

TEST(CodePages, EveryByteAWindowsCodePageLeavesUndefinedIsKept)
{
    // The bytes Windows gives no character, which converters pass on as C1 controls.
    const struct
    {
        int codePage;
        std::vector<int> bytes;
    } cases[] = {
        {1252, {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
        {1251, {0x98}},
        {1250, {0x81, 0x83, 0x88, 0x90, 0x98}},
        {1253,
         {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA,
          0xD2, 0xFF}},
        {1254, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
        {1255,
         {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F,
#ifndef Q_OS_WIN
          // Windows' own conversion reads it as U+05BA, which the published table lacks.
          0xCA,
#endif
          0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF}},
        {1256, {}},
        {1257, {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5}},
        {1258, {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E}},
        {874, {0x81, 0x82, 0x83, 0x84, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C,
               0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E,
               0x9F, 0xDB, 0xDC, 0xDD, 0xDE, 0xFC, 0xFD, 0xFE, 0xFF}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        for (int b = 0x80; b < 0x100; ++b) {
            const QByteArray one(1, char(b));
            const auto read = codePoints(decodeText(one, c.codePage));
            ASSERT_EQ(read.size(), 1u);
            // The list is checked in both directions: a listed byte that gets a real character
            // fails, and so does an unlisted one that reads as private use.
            const bool undefined = std::find(c.bytes.begin(), c.bytes.end(), b) != c.bytes.end();
            EXPECT_EQ(privateUse(read[0]), undefined)
                << std::hex << b << " " << codePointName(read[0]).toStdString();
            // firstKeptBytes must agree with the table too, because it is what tells a kept byte
            // from ordinary text.
            EXPECT_EQ(firstKeptBytes(decodeText(one, c.codePage)).has_value(), undefined) << b;
        }
    }
    // No byte nor byte pair of any code page reads as a control character.
    for (int codePage : eightBitCodePages()) {
        SCOPED_TRACE(codePage);
        // Second bytes start at 0 because a pair that is not defined may fall apart into single
        // characters, and these must not be control characters either.
        for (int lead = 0x80; lead < 0x100; ++lead)
            for (int trail = 0; trail < 0x100; ++trail)
                for (char32_t ch : codePoints(decodeText(bytePair(lead, trail), codePage)))
                    ASSERT_FALSE(ch >= 0x80 && ch < 0xA0) << std::hex << lead << " " << trail << " "
                                                          << codePointName(ch).toStdString();
    }
}

TEST(CodePages, ACharacterOutsideTheCodePageIsNamed)
{
    const struct
    {
        int codePage;
        const char *text; // UTF-8
        char32_t unwritable;
        const char *name;
    } cases[] = {
        {1252, "ab\u0416c", 0x416, "U+0416"},
        {1251, "\u0416\u03A9", 0x3A9, "U+03A9"},
        // Windows gives windows-1253 no such character, whatever a converter says.
        {1253, "\u00AA", 0xAA, "U+00AA"},
        {936, "\u6587\U0001F600", 0x1F600, "U+1F600"},
        // Kept bytes are private use; other private-use characters are not bytes.
        {1253, "\U000F0100", 0xF0100, "U+F0100"},
        {932, "\uE000\uF8FF", 0xF8FF, "U+F8FF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const EncodedText encoded = encodeText(QString::fromUtf8(c.text), c.codePage);
        // Ends the test if nothing was reported, because the next lines read the optional's value.
        ASSERT_TRUE(encoded.unwritable);
        EXPECT_EQ(*encoded.unwritable, c.unwritable);
        // Names have at least four hex digits, so AA is padded to U+00AA, while 1F600 keeps its
        // five.
        EXPECT_EQ(codePointName(*encoded.unwritable), QLatin1String(c.name));
    }
}
