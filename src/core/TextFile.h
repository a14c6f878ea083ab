#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Every text file of the program is read and written here, so that one place
// decides line ends and encodings.
enum class TextEncoding {
    Ansi, // the 8-bit code page
    Utf8Bom, // UTF-8 behind a byte-order mark
    AnsiWithBom, // a byte-order mark followed by bytes that are not UTF-8: kept as found
};

struct TextFile
{
    enum Status {
        Ok,
        NotFound, // the file, its folder or the path cannot be reached
        Unreadable, // it exists but cannot be read (a folder, no permission, a read error)
    };
    Status status = NotFound;
    QString error; // the reason, for a message
    QString text;
    TextEncoding encoding = TextEncoding::Ansi;
};

TextFile readTextFile(const QString &path);

// Calls visit for each line; a line ends at CR, CR LF or a lone LF, and the last
// line may lack an end. visit returns false to stop.
void forEachLine(QStringView text, const std::function<bool(QStringView line)> &visit);

struct TextWriteResult
{
    bool ok = false;
    QString error;
};

// Writes the lines, each followed by CR LF, replacing the file atomically: on
// any failure the old file is left exactly as it was.
TextWriteResult writeTextFile(const QString &path, const QStringList &lines, TextEncoding encoding);
