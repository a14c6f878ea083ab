#include "rules/NodeKey.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

namespace nodekey {
namespace {
constexpr qsizetype tagAt = 15;

bool serialFits(qint64 serial)
{
    return serial >= 0 && serial <= 2147483647;
}

// Writes the key of a serial that fits into its tagAt + tag.size() units.
void writeKey(QChar *out, qint64 serial, QStringView tag)
{
    // Two digits at a time from a table: a key is made for every node read,
    // and arg() parses its pattern each time.
    static constexpr auto pairs = [] {
        std::array<char16_t, 200> digits{};
        for (int n = 0; n < 100; ++n) {
            digits[size_t(2 * n)] = char16_t(u'0' + n / 10);
            digits[size_t(2 * n + 1)] = char16_t(u'0' + n % 10);
        }
        return digits;
    }();
    *out++ = u'k';
    *out++ = u'e';
    *out++ = u'y';
    *out++ = u'_';
    for (int place = 8; place >= 0; place -= 2) {
        const size_t pair = size_t(serial % 100) * 2;
        serial /= 100;
        out[place] = QChar(pairs[pair]);
        out[place + 1] = QChar(pairs[pair + 1]);
    }
    out += 10;
    *out++ = u'_';
    std::copy(tag.cbegin(), tag.cend(), out);
}

// Units a block holds: a few hundred keys of commands. A key too long to
// leave most of a block for others gets a string of its own.
constexpr qsizetype blockSize = 8192;
constexpr qsizetype ownStringFrom = blockSize / 16;
} // namespace

std::optional<QString> format(qint64 serial, const QString &tag)
{
    if (!serialFits(serial))
        return std::nullopt;
    QString key(tagAt + tag.size(), Qt::Uninitialized);
    writeKey(key.data(), serial, tag);
    return key;
}

std::optional<QString> KeyWriter::write(qint64 serial, QStringView tag)
{
    if (!serialFits(serial))
        return std::nullopt;
    const qsizetype size = tagAt + tag.size();
    if (size >= ownStringFrom) {
        QString key(size, Qt::Uninitialized);
        writeKey(key.data(), serial, tag);
        return key;
    }
    // Each key ends in a zero, as every string's text does.
    if (m_block.isNull() || m_used + size + 1 > m_block.size()) {
        m_block = QString(blockSize, Qt::Uninitialized);
        m_used = 0;
    }
    // Written through the block's own pointer: the keys already made share
    // it, and asking the string for its text would copy it out for them.
    QString::DataPointer &block = m_block.data_ptr();
    char16_t *at = block.data() + m_used;
    writeKey(reinterpret_cast<QChar *>(at), serial, tag);
    at[size] = u'\0';
    m_used += size + 1;
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, size));
}

std::optional<qint32> serialOf(QStringView key)
{
    // Asked at every look-up of a node by its key: plain compares, no call.
    if (key.size() < 15)
        return std::nullopt;
    const char16_t *c = key.utf16();
    if (c[0] != u'k' || c[1] != u'e' || c[2] != u'y' || c[3] != u'_' || c[14] != u'_')
        return std::nullopt;
    quint64 serial = 0;
    for (int at = 4; at < 14; ++at) {
        const unsigned digit = unsigned(c[at]) - u'0';
        if (digit > 9)
            return std::nullopt;
        serial = serial * 10 + digit;
    }
    if (serial > 2147483647u)
        return std::nullopt;
    return qint32(serial);
}

QString itemTag(const QString &key)
{
    return key.mid(tagAt);
}

QStringView tagIn(QStringView key)
{
    return key.mid(std::min(tagAt, key.size()));
}

char16_t foldedNonAscii(QStringView name, qsizetype at)
{
    const char16_t c = name[at].unicode();
    // A pair folds as one character, when its lower case is a pair again.
    const bool pairStart
        = QChar::isHighSurrogate(c) && at + 1 < name.size() && name[at + 1].isLowSurrogate();
    const bool pairEnd = QChar::isLowSurrogate(c) && at > 0 && name[at - 1].isHighSurrogate();
    if (pairStart || pairEnd) {
        const qsizetype first = pairStart ? at : at - 1;
        const char32_t lower = QChar::toLower(
            QChar::surrogateToUcs4(name[first].unicode(), name[first + 1].unicode()));
        if (!QChar::requiresSurrogates(lower))
            return c;
        return pairStart ? QChar::highSurrogate(lower) : QChar::lowSurrogate(lower);
    }
    const char32_t lower = QChar::toLower(char32_t(c));
    return QChar::requiresSurrogates(lower) ? c : char16_t(lower);
}

void foldName(QStringView name, QString &folded)
{
    folded.resize(name.size());
    QChar *out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i)
        out[i] = QChar(foldedUnit(name, i));
}

bool equalFolded(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldedUnit(a, i) != foldedUnit(b, i))
            return false;
    return true;
}

size_t foldedHash(QStringView name)
{
    // FNV-1a over the folded units, four at a time: a run of ASCII is folded at
    // once, each 16-bit lane from 'A' to 'Z' given its 0x20 bit.
    constexpr quint64 prime = 0x100000001b3u;
    quint64 hash = 0xcbf29ce484222325u;
    const qsizetype size = name.size();
    qsizetype at = 0;
    for (; at + 4 <= size; at += 4) {
        quint64 word;
        std::memcpy(&word, name.data() + at, sizeof word);
        if (word & 0xff80ff80ff80ff80u) {
            const char16_t units[4] = {foldedUnit(name, at), foldedUnit(name, at + 1),
                                       foldedUnit(name, at + 2), foldedUnit(name, at + 3)};
            std::memcpy(&word, units, sizeof word);
        } else {
            const quint64 fromA = word + 0x003f003f003f003fu; // 0x80 set from 'A' on
            const quint64 pastZ = word + 0x0025002500250025u; // 0x80 set past 'Z'
            word |= ((fromA ^ pastZ) & 0x0080008000800080u) >> 2;
        }
        hash = (hash ^ word) * prime;
    }
    for (; at < size; ++at)
        hash = (hash ^ foldedUnit(name, at)) * prime;
    // A product carries each unit's bits only upwards, and tables take their
    // slot from the low bits: mixed, those depend on every unit.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    return size_t(hash);
}

QString foldedName(QStringView name)
{
    QString folded;
    foldName(name, folded);
    return folded;
}

namespace {
// Whether the name starts with the lower-case letter, "m" and "_", in any case.
// No character beyond ASCII folds to these, so no case table is needed; asked
// for every node. With the 0x20 bit set, only a letter's two cases give it.
bool hasCommandPrefix(QStringView name, char16_t letter)
{
    return name.size() >= 3 && (name[0].unicode() | 0x20) == letter
        && (name[1].unicode() | 0x20) == u'm' && name[2] == u'_';
}
} // namespace

bool isUserCommandName(QStringView name)
{
    return hasCommandPrefix(name, u'e');
}

bool isCommandName(QStringView name)
{
    return hasCommandPrefix(name, u'c') || hasCommandPrefix(name, u'e');
}

namespace {
// Whether text lower-cased is the lower-case word, without making the copy.
bool equalsLowered(QStringView text, QStringView word)
{
    if (text.size() != word.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Tags are ASCII, lowered here without a look-up; beyond ASCII some
        // characters (a Kelvin sign) still lower to ASCII letters.
        const char16_t c = text[i].unicode();
        const char16_t lowered = c >= 0x80 ? char16_t(text[i].toLower().unicode())
            : c >= u'A' && c <= u'Z'       ? char16_t(c + (u'a' - u'A'))
                                           : c;
        if (lowered != word[i])
            return false;
    }
    return true;
}
} // namespace

NodeKind kindOfTag(QStringView tag)
{
    // Asked for every node by the checks and the marks: no copy is made.
    if (isCommandName(tag))
        return NodeKind::Command;
    if (tag.startsWith(keptLinePrefix))
        return NodeKind::KeptLine;
    if (equalsLowered(tag, menuTag))
        return NodeKind::Menu;
    if (equalsLowered(tag, separatorTag))
        return NodeKind::Separator;
    if (equalsLowered(tag, rootTag))
        return NodeKind::Root;
    if (equalsLowered(tag, startMenuTag))
        return NodeKind::StartMenu;
    if (equalsLowered(tag, helpBreakTag))
        return NodeKind::HelpBreak;
    if (equalsLowered(tag, commentTag))
        return NodeKind::Comment;
    return NodeKind::Other;
}

NodeKind kindOf(const QString &key)
{
    return kindOfTag(tagIn(key));
}

QString commandName(const QString &tag)
{
    const qsizetype comma = tag.indexOf(QLatin1Char(','));
    return comma < 0 ? tag : tag.left(comma);
}

QStringView commandNameIn(const QString &key)
{
    const QStringView tag = tagIn(key);
    const qsizetype comma = tag.indexOf(QLatin1Char(','));
    return comma < 0 ? tag : tag.left(comma);
}

QString commandCode(const QString &tag)
{
    const qsizetype comma = tag.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QString();
    const qsizetype second = tag.indexOf(QLatin1Char(','), comma + 1);
    return second < 0 ? tag.mid(comma + 1) : tag.mid(comma + 1, second - comma - 1);
}

QString describe(const QString &key)
{
    switch (kindOf(key)) {
    case NodeKind::Root:
        return QCoreApplication::translate("NodeKey", "Main menu");
    case NodeKind::Menu:
        return QCoreApplication::translate("NodeKey", "Menu");
    case NodeKind::Command:
        return QCoreApplication::translate("NodeKey", "Command %1").arg(commandName(itemTag(key)));
    case NodeKind::Separator:
        return QCoreApplication::translate("NodeKey", "Separator");
    case NodeKind::StartMenu:
        return QCoreApplication::translate("NodeKey", "Start menu marker");
    case NodeKind::HelpBreak:
        return QCoreApplication::translate("NodeKey", "Help break marker");
    case NodeKind::KeptLine:
        return QCoreApplication::translate("NodeKey",
                                           "Line kept as read, its command is not in the list: %1")
            .arg(keptLine(itemTag(key)));
    case NodeKind::Comment:
        return QCoreApplication::translate("NodeKey", "Comment");
    case NodeKind::Other:
        break;
    }
    return QString();
}

QString keptLineTag(const QString &line)
{
    QString escaped = line;
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char(','), QLatin1String("%2C"));
    return keptLinePrefix + escaped;
}

QString keptLine(const QString &tag)
{
    QString line = tag.mid(keptLinePrefix.size());
    line.replace(QLatin1String("%2C"), QLatin1String(","))
        .replace(QLatin1String("%25"), QLatin1String("%"));
    return line;
}

} // namespace nodekey
