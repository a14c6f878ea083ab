/*
 * Reads and writes whole text files and settles their encoding. Reading goes by the byte-order
 * mark: without one the bytes are ANSI, with one they are tried as UTF-8 and decoded as ANSI if
 * that fails. The encoding found is returned with the text, and writeTextFile takes the same value
 * to produce the same kind of file. Failures come back as a reason in the result.
 */
#include "core/TextFile.h"

#include "controls/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF", 3);

QString decodeAnsi(QByteArrayView bytes)
{
    // decode returns an object that still refers to the decoder; the conversion to QString happens
    // in the return statement, while the decoder is alive.
    QStringDecoder decoder = platform::ansiDecoder();
    return decoder.decode(bytes);
}
} // namespace

TextFile readTextFile(const QString &path)
{
    TextFile result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = TextFile::NotFound;
        result.error = QStringLiteral("The file does not exist.");
        return result;
    }
    if (info.isDir()) {
        result.status = TextFile::Unreadable;
        result.error = QStringLiteral("It is a folder, not a file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = TextFile::Unreadable;
        result.error = file.errorString();
        return result;
    }
    QByteArray bytes = file.readAll();
    // readAll gives back what it got even when reading breaks off, so only the error state tells a
    // cut-off text from a whole one.
    if (file.error() != QFileDevice::NoError) {
        result.status = TextFile::Unreadable;
        result.error = file.errorString();
        return result;
    }
    file.close();
    result.status = TextFile::Ok;
    if (bytes.startsWith(byteOrderMark)) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(byteOrderMark.size());
        // Stateless makes a character cut off at the end of the data count as an error instead of
        // being held for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString decoded = utf8.decode(body);
        if (!utf8.hasError()) {
            result.text = std::move(decoded);
            result.encoding = TextEncoding::Utf8Bom;
        } else {
            result.text = decodeAnsi(body);
            result.encoding = TextEncoding::AnsiWithBom;
        }
    } else {
        result.text = decodeAnsi(bytes);
        result.encoding = TextEncoding::Ansi;
    }
    return result;
}

// For a, CR LF, LF, b the visits are a, an empty line and b. A line end at the very end of the
// text brings no extra empty line, and an empty text brings no visit.
void forEachLine(QStringView text, const std::function<bool(QStringView)> &visit)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (!visit(text.sliced(start, end - start)))
            return;
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

TextWriteResult writeTextFile(const QString &path, const QStringList &lines, TextEncoding encoding)
{
    TextWriteResult result;
    QByteArray bytes;
    // AnsiWithBom gets the mark here too, although its text is encoded as ANSI below.
    if (encoding != TextEncoding::Ansi)
        bytes += byteOrderMark;
    if (encoding == TextEncoding::Utf8Bom) {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        for (const QString &line : lines) {
            bytes += utf8.encode(line);
            bytes += "\r\n";
        }
        // Tested before the file is opened, so a text that cannot be encoded never gets as far as
        // the disk.
        if (utf8.hasError()) {
            result.error = QStringLiteral("The text cannot be written as UTF-8.");
            return result;
        }
    } else {
        QStringEncoder ansi = platform::ansiEncoder();
        for (const QString &line : lines) {
            bytes += ansi.encode(line);
            bytes += "\r\n";
        }
        if (ansi.hasError()) {
            result.error = QStringLiteral(
                "The menu holds a character that the file's code page cannot hold.");
            return result;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    // The buffer is flushed here and not left to commit: commit does not notice
    // a write that fails while it flushes (a full disk) and would then put the
    // cut-off new file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}
