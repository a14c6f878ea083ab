#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// A node key is "key_", a ten-digit serial, "_" and the item tag; the tag tells
// the node's kind.
enum class NodeKind {
    Root,
    Menu,
    Command,
    Separator,
    StartMenu,
    HelpBreak,
    KeptLine,
    Comment,
    Other
};

namespace nodekey {
inline const QString rootTag = QStringLiteral("rootnode");
inline const QString menuTag = QStringLiteral("popup");
inline const QString separatorTag = QStringLiteral("menuitem separator");
inline const QString startMenuTag = QStringLiteral("startmenu");
inline const QString helpBreakTag = QStringLiteral("help_break");
// A comment line; its text, after the ";", is the node's text.
inline const QString commentTag = QStringLiteral("comment");
// A command line whose command is not in the list is kept whole behind this
// prefix; its commas are escaped so that the tag never looks like a command.
inline const QString keptLinePrefix = QStringLiteral("keptline:");

// A command name begins, in any letter case, with "cm_" for a command of the
// file manager or with "em_" for one the user defined in usercmd.ini.
bool isUserCommandName(QStringView name);
bool isCommandName(QStringView name);
// Command names are compared in this form: each character in lower case on its
// own, so that a name always gives the same form, broken text included (a lone
// surrogate stays as it is, where QString::toLower changes it only when
// something else in the text changes). The second form fills a kept string.
void foldName(QStringView name, QString &folded);
QString foldedName(QStringView name);
// The unit at `at` of the folded form, the same length as the name, made
// without the copy: a look-up hashes and compares names as it folds them.
char16_t foldedNonAscii(QStringView name, qsizetype at);
inline char16_t foldedUnit(QStringView name, qsizetype at)
{
    const char16_t c = name[at].unicode();
    if (c >= 0x80)
        return foldedNonAscii(name, at);
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
// Whether two names fold alike, and a hash of the folded form.
bool equalFolded(QStringView a, QStringView b);
size_t foldedHash(QStringView name);

// The key for a serial and a tag; nullopt for a serial outside 0..2147483647.
std::optional<QString> format(qint64 serial, const QString &tag);

// Makes keys as format does, side by side in blocks of text that they share:
// a menu's every item has a key, and one allocation each would cost more than
// the rest of making it. A key is an ordinary string to everyone who holds it;
// one that is changed is copied out first, as any shared string is, and a
// block is freed with the last key in it.
class KeyWriter
{
public:
    std::optional<QString> write(qint64 serial, QStringView tag);

private:
    // The block being filled, held until the next one is begun, and where
    // its free room starts.
    QString m_block;
    qsizetype m_used = 0;
};
// The serial of a key of that form, read from its fixed places; nullopt for
// any other text.
std::optional<qint32> serialOf(QStringView key);
// The key from its 16th character on.
QString itemTag(const QString &key);
// The same without a copy; empty for a text too short to be a key.
QStringView tagIn(QStringView key);
// The kind, by the lower-cased item tag.
NodeKind kindOf(const QString &key);
NodeKind kindOfTag(QStringView tag);

// A command reference's name part: before the first comma (the whole tag without one).
QString commandName(const QString &tag);
// The same, of a key's tag, seen in the key without a copy.
QStringView commandNameIn(const QString &key);
// Its code part: after the first comma, up to a second comma or the end.
QString commandCode(const QString &tag);

QString keptLineTag(const QString &line);
// What kind of item a node is, in words, as assistive tools read it out.
QString describe(const QString &key);
// The kept line of a KeptLine tag.
QString keptLine(const QString &tag);
} // namespace nodekey
