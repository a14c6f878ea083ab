#include "rules/TextFile.h"

#include "rules/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF", 3);
const QByteArray utf16LeMark("\xFF\xFE", 2);

constexpr OfferedCodePage offered[] = {
    {1252, QT_TRANSLATE_NOOP("TextFile", "Western (Windows-1252)")},
    {1251, QT_TRANSLATE_NOOP("TextFile", "Cyrillic (Windows-1251)")},
    {1250, QT_TRANSLATE_NOOP("TextFile", "Central European (Windows-1250)")},
    {1253, QT_TRANSLATE_NOOP("TextFile", "Greek (Windows-1253)")},
    {1254, QT_TRANSLATE_NOOP("TextFile", "Turkish (Windows-1254)")},
    {1255, QT_TRANSLATE_NOOP("TextFile", "Hebrew (Windows-1255)")},
    {1256, QT_TRANSLATE_NOOP("TextFile", "Arabic (Windows-1256)")},
    {1257, QT_TRANSLATE_NOOP("TextFile", "Baltic (Windows-1257)")},
    {1258, QT_TRANSLATE_NOOP("TextFile", "Vietnamese (Windows-1258)")},
    {874, QT_TRANSLATE_NOOP("TextFile", "Thai (Windows-874)")},
    {932, QT_TRANSLATE_NOOP("TextFile", "Japanese (Windows-932)")},
    {936, QT_TRANSLATE_NOOP("TextFile", "Chinese Simplified (Windows-936)")},
    {949, QT_TRANSLATE_NOOP("TextFile", "Korean (Windows-949)")},
    {950, QT_TRANSLATE_NOOP("TextFile", "Chinese Traditional (Windows-950)")},
    {utf8CodePage, QT_TRANSLATE_NOOP("TextFile", "Unicode (UTF-8 with BOM)")},
};

// Bytes that a code page leaves undefined are kept as characters of the
// supplementary private use plane, which none of these code pages uses: a
// single byte b as U+F0000 + b, a double-byte pair as U+F0000 + (lead << 8 | trail).
constexpr char32_t keptBase = 0xF0000;

constexpr char32_t undefined = 0xFFFFFFFE;
constexpr char32_t notAPair = 0xFFFFFFFF; // the next byte is no trail of this lead
// No byte reads as a lone surrogate.
constexpr char16_t moreThanAUnit = 0xD800;

// What a code page makes of each byte and byte pair, taken once from the
// system's converter. Only units that come back as the same bytes count as
// characters, so that a save never changes a byte it did not have to.
struct CodePageTable
{
    bool available = false;
    std::array<char32_t, 256> single{};
    std::array<bool, 256> lead{};
    // The one UTF-16 unit each byte reads as on its own, or a surrogate where
    // it needs more: a kept byte, a lead byte, a character beyond the basic plane.
    std::array<char16_t, 256> unit{};
    std::vector<char32_t> pairs; // by (lead - 0x80) * 256 + trail
    QHash<char32_t, quint16> unitOf; // a non-ASCII character's byte or byte pair
};

std::optional<char32_t> onlyCodePoint(QStringView text)
{
    if (text.size() == 1 && !text[0].isSurrogate())
        return text[0].unicode();
    if (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return std::nullopt;
}

// Bytes that Windows leaves undefined in its code page, though a converter
// here may give them a character: 0xAA in windows-1253 reads as U+00AA in ICU.
bool undefinedInWindows(int codePage, int byte)
{
    return codePage == 1253 && byte == 0xAA;
}

// A single byte read as a private-use character is one the code page leaves
// undefined too (0xDB in windows-874); byte pairs of the double-byte code pages
// keep theirs, the characters their users define.
bool privateUse(char32_t c)
{
    return c >= 0xE000 && c <= 0xF8FF;
}

// Windows' single-byte code pages, whose bytes never start a pair: their
// undefined bytes need no look at every byte that might follow.
bool singleByte(int codePage)
{
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258);
}

CodePageTable buildTable(int codePage)
{
    CodePageTable table;
    // Every Windows code page keeps ASCII as it is; the converter's own idea
    // of a few control bytes does not count.
    for (char32_t b = 0; b < 0x100; ++b) {
        table.single[b] = b < 0x80 ? b : undefined;
        table.unit[b] = b < 0x80 ? char16_t(b) : moreThanAUnit;
    }
    platform::CodePageConverter converter(codePage);
    table.available = converter.isValid();
    if (!table.available)
        return table;

    auto character = [&](QByteArrayView unit) -> char32_t {
        const QString text = converter.decode(unit);
        const auto c = onlyCodePoint(text);
        // A non-ASCII unit read as ASCII would be taken for a keyword or a quote.
        // A C1 control character is how a converter passes on a byte its code
        // page leaves undefined (0x81 in windows-1252, 0x98 in windows-1251).
        if (!c || *c < 0xA0 || *c == 0xFFFD)
            return undefined;
        const QByteArray back = converter.encode(text);
        return back == unit ? *c : undefined;
    };
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = char(b);
        char32_t c
            = undefinedInWindows(codePage, b) ? undefined : character(QByteArrayView(&byte, 1));
        if (privateUse(c))
            c = undefined;
        if (c != undefined) {
            table.single[size_t(b)] = c;
            table.unitOf.insert(c, quint16(b));
            continue;
        }
        if (singleByte(codePage))
            continue;
        // A pair is what the converter reads as one character: the probe then
        // gives that character and the space behind it, where a byte that is
        // no trail gives a character of its own.
        for (int trail = 0; trail < 0x100; ++trail) {
            const char probe[3] = {byte, char(trail), ' '};
            const QString read = converter.decode(QByteArrayView(probe, 3));
            if (read.isEmpty() || read.back() != u' ' || !onlyCodePoint(read.chopped(1)))
                continue;
            if (!table.lead[size_t(b)]) {
                table.lead[size_t(b)] = true;
                if (table.pairs.empty())
                    table.pairs.assign(0x80 * 0x100, notAPair);
            }
            const char32_t pair = character(QByteArrayView(probe, 2));
            const quint16 unit = quint16(b << 8 | trail);
            table.pairs[size_t((b - 0x80) * 0x100 + trail)] = pair;
            if (pair != undefined)
                table.unitOf.insert(pair, unit);
        }
    }
    for (size_t b = 0; b < 0x100; ++b) {
        const char32_t c = table.single[b];
        table.unit[b]
            = c == undefined || QChar::requiresSurrogates(c) ? moreThanAUnit : char16_t(c);
    }
    return table;
}

const CodePageTable &tableFor(int codePage)
{
    static std::unordered_map<int, CodePageTable> tables;
    auto it = tables.find(codePage);
    if (it == tables.end())
        it = tables.emplace(codePage, buildTable(codePage)).first;
    return it->second;
}

// The byte or byte pair a kept character stands for.
std::optional<quint16> keptUnit(char32_t c)
{
    if ((c >= keptBase + 0x80 && c <= keptBase + 0xFF)
        || (c >= keptBase + 0x8000 && c <= keptBase + 0xFFFF))
        return quint16(c - keptBase);
    return std::nullopt;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

QString unavailable(int codePage)
{
    return QCoreApplication::translate("TextFile",
                                       "The code page %1 is not available on this system.")
        .arg(codePageName(codePage));
}
} // namespace

std::span<const OfferedCodePage> offeredCodePages()
{
    return offered;
}

int defaultCodePage()
{
    const int system = platform::ansiCodePage();
    for (const OfferedCodePage &page : offered)
        if (page.codePage == system && system != utf8CodePage)
            return system;
    return 1252;
}

bool codePageAvailable(int codePage)
{
    // Asked of the converters alone, so that a look at the menu builds no table.
    return codePage == utf8CodePage || platform::CodePageConverter(codePage).isValid();
}

QString codePageName(int codePage)
{
    if (codePage == utf8CodePage)
        return QStringLiteral("UTF-8");
    return QStringLiteral("windows-%1").arg(codePage);
}

QString codePointName(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

QString decodeText(QByteArrayView bytes, int codePage)
{
    const CodePageTable &table = tableFor(codePage);
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    // Written straight into the text's own storage: one unit a byte, and room
    // made for two a byte once a character needs a surrogate pair.
    QString out(n, Qt::Uninitialized);
    char16_t *units = reinterpret_cast<char16_t *>(out.data());
    qsizetype at = 0;
    qsizetype i = 0;
    while (i < n) {
        // Menus are mostly ASCII, which every code page keeps as it is: a run
        // of it is found eight bytes at a time and widened in one loop.
        if (in[i] < 0x80) {
            qsizetype run = i + 1;
            for (quint64 eight = 0; run + 8 <= n; run += 8) {
                std::memcpy(&eight, in + run, sizeof eight);
                if ((eight & 0x8080808080808080) != 0)
                    break;
            }
            while (run < n && in[run] < 0x80)
                ++run;
            for (qsizetype k = i; k < run; ++k)
                units[at + (k - i)] = in[k];
            at += run - i;
            i = run;
            continue;
        }
        const uchar b = in[i];
        if (const char16_t unit = table.unit[b]; !QChar::isSurrogate(unit)) {
            units[at++] = unit;
            ++i;
            continue;
        }
        char32_t c = table.single[b];
        qsizetype used = 1;
        if (c == undefined) {
            c = keptBase + b;
            if (table.lead[b] && i + 1 < n) {
                const uchar trail = in[i + 1];
                const char32_t pair = table.pairs[size_t((b - 0x80) * 0x100 + trail)];
                if (pair != notAPair) {
                    c = pair == undefined ? keptBase + char32_t(b << 8 | trail) : pair;
                    used = 2;
                }
            }
        }
        i += used;
        if (!QChar::requiresSurrogates(c)) {
            units[at++] = char16_t(c);
            continue;
        }
        // Every byte still to come takes at least one unit, each of them two at most.
        if (at + 2 + (n - i) > out.size()) {
            out.resize(at);
            out.resize(at + 2 + 2 * (n - i));
            units = reinterpret_cast<char16_t *>(out.data());
        }
        units[at++] = QChar::highSurrogate(c);
        units[at++] = QChar::lowSurrogate(c);
    }
    out.resize(at);
    return out;
}

EncodedText encodeText(QStringView text, int codePage)
{
    const CodePageTable &table = tableFor(codePage);
    EncodedText out;
    out.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            out.bytes += char(c);
            continue;
        }
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        std::optional<quint16> unit = keptUnit(c);
        if (!unit) {
            const auto found = table.unitOf.constFind(c);
            if (found == table.unitOf.cend()) {
                out.unwritable = c;
                return out;
            }
            unit = *found;
        }
        if (*unit > 0xFF)
            out.bytes += char(*unit >> 8);
        out.bytes += char(*unit & 0xFF);
    }
    return out;
}

std::optional<quint16> firstKeptBytes(QStringView text)
{
    // Kept characters lie outside the basic plane: each is a surrogate pair.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            if (const auto unit = keptUnit(QChar::surrogateToUcs4(text[i], text[i + 1])))
                return unit;
    return std::nullopt;
}

QString keptBytesName(quint16 unit)
{
    auto hex = [](uint byte) {
        return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
    };
    return unit > 0xFF ? QCoreApplication::translate("TextFile", "the bytes %1 %2")
                             .arg(hex(unit >> 8), hex(unit & 0xFF))
                       : QCoreApplication::translate("TextFile", "the byte %1").arg(hex(unit));
}

namespace {
QString kindReason(platform::FileKind kind)
{
    switch (kind) {
    case platform::FileKind::Folder:
        return QCoreApplication::translate("TextFile", "It is a folder, not a file.");
    case platform::FileKind::Pipe:
        return QCoreApplication::translate("TextFile", "It is a named pipe (FIFO), not a file.");
    case platform::FileKind::Device:
        return QCoreApplication::translate("TextFile", "It is a device, not a file.");
    case platform::FileKind::Socket:
        return QCoreApplication::translate("TextFile", "It is a socket, not a file.");
    case platform::FileKind::Regular:
    case platform::FileKind::Other:
        break;
    }
    return QCoreApplication::translate("TextFile", "It is not a regular file.");
}

QString limitName(qint64 limit)
{
    const bool gibibytes = limit % (qint64(1) << 30) == 0;
    return QCoreApplication::translate("TextFile", "%1 bytes (%2 %3)")
        .arg(limit)
        .arg(limit >> (gibibytes ? 30 : 20))
        .arg(gibibytes ? QStringLiteral("GiB") : QStringLiteral("MiB"));
}

// A file's bytes as read, or why there are none.
TextFile readBytes(const QString &path, QByteArray &bytes)
{
    TextFile result;
    const platform::OpenedFile opened = platform::openForReading(path);
    if (opened.descriptor < 0) {
        if (opened.missing) {
            result.status = TextFile::NotFound;
            result.error = QCoreApplication::translate("TextFile", "The file does not exist.");
        } else if (!opened.error.isEmpty()) {
            result.status = TextFile::Unreadable;
            result.error = opened.error;
        } else {
            result.status = TextFile::NotAFile;
            result.error = kindReason(opened.kind);
        }
        return result;
    }
    QFile file;
    file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (opened.stamp.size > readLimit) {
        result.status = TextFile::TooLarge;
        result.error = QCoreApplication::translate("TextFile", "It is %1.")
                           .arg(overLimit(opened.stamp.size, readLimit));
        return result;
    }
    // In pieces, so that a file that grows while it is read stops at the limit too.
    bytes.reserve(opened.stamp.size);
    for (;;) {
        const QByteArray piece = file.read(qMin(qint64(1) << 20, readLimit + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError) {
            result.status = TextFile::Unreadable;
            result.error = file.errorString();
            return result;
        }
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > readLimit) {
            result.status = TextFile::TooLarge;
            result.error
                = QCoreApplication::translate("TextFile", "It is more than the limit of %1.")
                      .arg(limitName(readLimit));
            return result;
        }
    }
    result.status = TextFile::Ok;
    result.stamp = opened.stamp;
    return result;
}

// Decodes the bytes read into result, as readTextFile describes.
void decodeBytes(TextFile &result, const QByteArray &bytes, std::optional<int> codePage)
{
    const bool marked = bytes.startsWith(byteOrderMark);
    const QByteArrayView body = QByteArrayView(bytes).sliced(marked ? byteOrderMark.size() : 0);
    if (!codePage) {
        if (marked) {
            if (auto text = decodeUtf8(body)) {
                result.text = std::move(*text);
                result.encoding = utf8WithBom;
                return;
            }
        }
        codePage = defaultCodePage();
    }
    if (*codePage == utf8CodePage) {
        auto text = decodeUtf8(body);
        if (!text) {
            // Read all the same, its bytes would not survive a save.
            result.status = TextFile::Unreadable;
            result.error
                = QCoreApplication::translate("TextFile", "It holds bytes that are not UTF-8.");
            return;
        }
        result.text = std::move(*text);
        result.encoding = utf8WithBom;
        return;
    }
    if (!tableFor(*codePage).available) {
        result.status = TextFile::Unreadable;
        result.error = unavailable(*codePage);
        return;
    }
    result.text = decodeText(body, *codePage);
    result.encoding = {*codePage, marked};
}
} // namespace

QString overLimit(qint64 size, qint64 limit)
{
    return QCoreApplication::translate("TextFile", "%1 bytes, more than the limit of %2")
        .arg(size)
        .arg(limitName(limit));
}

TextFile readTextFile(const QString &path, std::optional<int> codePage)
{
    QByteArray bytes;
    TextFile result = readBytes(path, bytes);
    if (result.status == TextFile::Ok)
        decodeBytes(result, bytes, codePage);
    return result;
}

TextFile readTextFileOrUtf16(const QString &path)
{
    QByteArray bytes;
    TextFile result = readBytes(path, bytes);
    if (result.status != TextFile::Ok)
        return result;
    if (!bytes.startsWith(utf16LeMark)) {
        decodeBytes(result, bytes, std::nullopt);
        return result;
    }
    // A cut-off last byte becomes a replacement character and a lone surrogate
    // stays as it is; the readers of such files take both as any other text.
    QStringDecoder utf16(QStringDecoder::Utf16LE, QStringConverter::Flag::Stateless);
    result.text = utf16.decode(QByteArrayView(bytes).sliced(utf16LeMark.size()));
    result.encoding = {utf16LeCodePage, true};
    return result;
}

qsizetype lineEndFrom(QStringView text, qsizetype start)
{
    const char16_t *units = text.utf16();
    const qsizetype n = text.size();
    qsizetype end = start;
    for (;;) {
        // Four units at a time while none of them lies below U+000E, as CR
        // and LF do: a unit below it borrows, and sets its top bit.
        constexpr quint64 ones = 0x0001000100010001;
        constexpr quint64 tops = 0x8000800080008000;
        while (end + 4 <= n) {
            quint64 four = 0;
            std::memcpy(&four, units + end, sizeof four);
            if (((four - 0x000E * ones) & ~four & tops) != 0)
                break;
            end += 4;
        }
        // One at a time through the four that held such a unit, or the last few.
        for (const qsizetype stop = std::min(end + 4, n); end < stop; ++end)
            if (units[end] == u'\r' || units[end] == u'\n')
                return end;
        if (end == n)
            return n;
    }
}

qsizetype lineEndAfter(QStringView text, qsizetype end)
{
    if (end >= text.size())
        return end;
    if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
        return end + 2;
    return end + 1;
}

namespace {
// Puts lines into the bytes of one encoding.
class LineEncoder
{
public:
    explicit LineEncoder(int codePage)
        : m_codePage(codePage)
        , m_utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless)
    {
    }

    // False, with error set, when the encoding cannot hold the text.
    bool append(QStringView text, QByteArray &out)
    {
        if (m_codePage == utf8CodePage) {
            out += m_utf8.encode(text);
            if (!m_utf8.hasError())
                return true;
            error = QCoreApplication::translate("TextFile", "The text cannot be written as UTF-8.");
            return false;
        }
        EncodedText encoded = encodeText(text, m_codePage);
        if (!encoded.unwritable) {
            out += encoded.bytes;
            return true;
        }
        unwritable = encoded.unwritable;
        error = QCoreApplication::translate("TextFile",
                                            "The code page %1 cannot hold the character %2.")
                    .arg(codePageName(m_codePage), codePointName(*unwritable));
        return false;
    }

    QString error;
    std::optional<char32_t> unwritable;

private:
    int m_codePage;
    QStringEncoder m_utf8;
};

// Why a step of writing failed: the system's own words, also where Qt has none.
QString reasonOf(const QFileDevice &file, int error)
{
    const QString reason = file.errorString();
    if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && error != 0)
        return platform::errorText(error);
    return reason;
}

constexpr qsizetype blockSize = qsizetype(1) << 20;
} // namespace

TextWriteResult writeTextFile(const QString &path, const LineSource &lines, TextEncoding encoding,
                              bool inPlace)
{
    TextWriteResult result;
    if (encoding.codePage != utf8CodePage && !tableFor(encoding.codePage).available) {
        result.error = unavailable(encoding.codePage);
        return result;
    }
    // Counted first, so that nothing is written that could not be written whole.
    LineEncoder encoder(encoding.codePage);
    qint64 size = encoding.byteOrderMark ? byteOrderMark.size() : 0;
    bool encodable = true;
    QByteArray line;
    lines([&](qsizetype indent, QStringView text) {
        if (!encodable)
            return;
        line.clear();
        encodable = encoder.append(text, line);
        size += indent + line.size();
    });
    if (!encodable) {
        result.error = encoder.error;
        result.unwritable = encoder.unwritable;
        return result;
    }
    if (size > writeLimit) {
        result.tooLarge = size;
        result.error = QCoreApplication::translate("TextFile", "It would be %1.")
                           .arg(overLimit(size, writeLimit));
        return result;
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = reasonOf(file, errno);
        const QFileInfo info(path);
        result.folderNotWritable = !inPlace && info.isFile() && info.isWritable()
            && !QFileInfo(info.absolutePath()).isWritable();
        return result;
    }
    QByteArray block;
    block.reserve(blockSize + 2);
    if (encoding.byteOrderMark)
        block += byteOrderMark;
    QString failure;
    auto writeBlock = [&] {
        errno = 0;
        if (failure.isEmpty() && file.write(block) != block.size())
            failure = reasonOf(file, errno);
        block.clear();
    };
    lines([&](qsizetype indent, QStringView text) {
        if (!failure.isEmpty())
            return;
        for (qsizetype left = indent; left > 0;) {
            const qsizetype spaces = qMin(left, blockSize);
            block.append(spaces, ' ');
            left -= spaces;
            if (block.size() >= blockSize)
                writeBlock();
        }
        encoder.append(text, block);
        if (block.size() >= blockSize)
            writeBlock();
    });
    writeBlock();
    // The buffer is flushed here and not left to commit: commit does not notice
    // a write that fails while it flushes (a full disk) and would then put the
    // cut-off new file in place of the old one.
    errno = 0;
    if (failure.isEmpty() && !file.flush())
        failure = reasonOf(file, errno);
    if (!failure.isEmpty()) {
        result.error = failure;
        file.cancelWriting();
        return result;
    }
    platform::keepOwner(path, file.handle());
    errno = 0;
    if (!file.commit()) {
        result.error = reasonOf(file, errno);
        return result;
    }
    result.ok = true;
    result.stamp = platform::fileStamp(path);
    return result;
}

size_t lineCount(QStringView text)
{
    // A line ends at an LF, or at a CR that no LF follows. Counted in blocks of
    // a fixed length into narrow sums; a block stops short of the last unit, so
    // that the one after it is there to look at.
    const char16_t *units = text.utf16();
    const qsizetype n = text.size();
    // Without a branch, so that the compiler does a block many units at a time.
    auto endsAt = [units](qsizetype at) {
        return quint16(int(units[at] == u'\n')
                       | (int(units[at] == u'\r') & int(units[at + 1] != u'\n')));
    };
    constexpr qsizetype block = 256;
    size_t ends = 0;
    qsizetype at = 0;
    for (; at + block < n; at += block) {
        quint16 inBlock = 0;
        for (qsizetype i = at; i < at + block; ++i)
            inBlock = quint16(inBlock + endsAt(i));
        ends += inBlock;
    }
    for (; at + 1 < n; ++at)
        ends += endsAt(at);
    // The last unit ends a line when it is a CR or LF; any other is a line of its own.
    return n == 0 ? 0 : ends + 1;
}
