#pragma once

#include "rules/Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <span>

// Every text file of the program is read and written here, so that one place
// decides line ends and encodings.

// Encodings are named by Windows code page numbers; UTF-8 has its Windows number too.
inline constexpr int utf8CodePage = 65001;

struct TextEncoding
{
    int codePage = 1252;
    // A byte-order mark in front: UTF-8's own, or one found in front of 8-bit
    // text, which is kept as found.
    bool byteOrderMark = false;
    bool operator==(const TextEncoding &) const = default;
};

inline constexpr TextEncoding utf8WithBom{utf8CodePage, true};

struct OfferedCodePage
{
    int codePage;
    const char *label; // "Cyrillic (Windows-1251)"
};

// The code pages a user may choose, in the order they are offered; UTF-8 last.
std::span<const OfferedCodePage> offeredCodePages();

// The code page of files without a byte-order mark (and of Totalcmd.inc): the
// system's, where it is one of those offered, else windows-1252.
int defaultCodePage();

// Whether this system can convert text in the code page.
bool codePageAvailable(int codePage);

// "windows-1251"; "UTF-8".
QString codePageName(int codePage);

// "U+0416", "U+1F600".
QString codePointName(char32_t c);

// Text in an 8-bit or double-byte code page, every byte kept: bytes the code page
// does not define become private-use characters that encode back to them.
QString decodeText(QByteArrayView bytes, int codePage);

struct EncodedText
{
    QByteArray bytes;
    // The first character the code page cannot hold; the bytes are then incomplete.
    std::optional<char32_t> unwritable;
};

EncodedText encodeText(QStringView text, int codePage);

// The byte, or the lead and trail byte in one, of the first character of the text
// that keeps bytes an 8-bit or double-byte code page leaves undefined (see
// decodeText). Any such code page writes them back; UTF-8 has no way to.
std::optional<quint16> firstKeptBytes(QStringView text);

// "the byte 0xAA", "the bytes 0x81 0x7F".
QString keptBytesName(quint16 unit);

// No text file the program reads is larger: real menus are a few KB, and
// the largest command lists a few hundred.
inline constexpr qint64 readLimit = qint64(64) << 20;

struct TextFile
{
    enum Status {
        Ok,
        NotFound, // the file, its folder or the path cannot be reached
        Unreadable, // it cannot be read, or not in the encoding asked for
        NotAFile, // a folder, a pipe, a device or a socket, left unopened or unread
        TooLarge, // over readLimit, left unread
    };
    Status status = NotFound;
    QString error; // the reason, for a message
    QString text;
    TextEncoding encoding;
    // The file as it was read.
    std::optional<platform::FileStamp> stamp;
};

// Reads a file: UTF-8 behind a byte-order mark, else in the default code page.
// With a code page given, the file is read in that one (a mark in front is
// skipped); UTF-8 asked for but not found leaves the file unread.
TextFile readTextFile(const QString &path, std::optional<int> codePage = std::nullopt);

// UTF-16 little-endian by its Windows number: read, never written.
inline constexpr int utf16LeCodePage = 1200;

// Reads a file as readTextFile does, or as UTF-16 LE behind its mark, in which
// the file manager may write its own INI files.
TextFile readTextFileOrUtf16(const QString &path);

// Where the line that starts at a position ends: at its CR or LF, or at the
// end of the text.
qsizetype lineEndFrom(QStringView text, qsizetype start);

// Where the line that ends at a position is followed by the next: past its CR,
// CR LF or LF; the position itself at the end of the text.
qsizetype lineEndAfter(QStringView text, qsizetype end);

// How many lines forEachLine gives for a text, counted without splitting it,
// so that the work over them can be sized before it starts.
size_t lineCount(QStringView text);

// Calls visit(line) for each line, a view into the text; a line ends at CR,
// CR LF or a lone LF, and the last line may lack an end. visit returns false
// to stop. A template, so that a whole file's lines cost no call each.
template<typename Visit> void forEachLine(QStringView text, Visit &&visit)
{
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = lineEndFrom(text, start);
        if (!visit(text.sliced(start, end - start)))
            return;
        start = lineEndAfter(text, end);
    }
}

// Hands the text of a file to a sink piece by piece: the number of spaces to
// put in front, then the text, with its own line ends.
using LineSink = std::function<void(qsizetype indent, QStringView text)>;
using LineSource = std::function<void(const LineSink &put)>;

// No text file the program writes is larger.
inline constexpr qint64 writeLimit = qint64(1) << 30;

struct TextWriteResult
{
    bool ok = false;
    QString error;
    // Set when nothing was written because the encoding cannot hold this character.
    std::optional<char32_t> unwritable;
    // Set when nothing was written because the file would be this many bytes, over writeLimit.
    std::optional<qint64> tooLarge;
    // Set when nothing was written because the file's folder cannot be written to,
    // while the file itself could be written in place.
    bool folderNotWritable = false;
    // The file as written.
    std::optional<platform::FileStamp> stamp;
};

// Writes the text, each piece with its own line ends. The text is asked for
// twice: once to count the file's size, then to write it in blocks. The file
// is replaced atomically, so on any failure the old file is left exactly as it
// was; only inPlace writes into the old file itself, where the folder allows
// nothing else.
TextWriteResult writeTextFile(const QString &path, const LineSource &lines, TextEncoding encoding,
                              bool inPlace = false);

// "67108865 bytes, more than the limit of 67108864 bytes (64 MiB)".
QString overLimit(qint64 size, qint64 limit);
