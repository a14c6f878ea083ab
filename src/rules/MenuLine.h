#pragma once

#include <QString>
#include <QStringView>
#include <optional>

enum class MenuLineKind {
    Separator,
    StartMenu,
    HelpBreak,
    PopupStart,
    PopupEnd,
    CommandItem,
    // A line whose first character other than spaces and tabs is ";": a note of
    // the user's, kept where it stands.
    Comment,
    Other
};

// Spaces and tabs around the line are ignored, keywords may be in any case; only
// the first five characters decide a submenu start, a submenu end or a command.
MenuLineKind classifyMenuLine(QStringView raw);
// The same for a line already without the blanks at its ends.
MenuLineKind classifyTrimmedMenuLine(QStringView line);

// A comment line's text: everything after its ";", as read.
QStringView commentText(QStringView raw);

// The line without the spaces and tabs at its ends.
QStringView trimBlanks(QStringView text);

// The characters between the first double quote and the next; with a single
// double quote, the rest of the line; with none, the empty string.
QString GetQuotedCaption(QStringView line);

// A text made a caption: a double quote, which would end the caption when the
// file is read again, becomes a single quote.
QString captionOf(QString text);

// A kept command line with its caption replaced; nullopt when the line has no
// pair of double quotes to hold a caption.
std::optional<QString> replaceQuotedCaption(const QString &line, const QString &caption);
