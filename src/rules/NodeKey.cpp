#include "rules/NodeKey.h"

#include <QCoreApplication>
#include <algorithm>

namespace nodekey {

std::optional<QString> format(qint64 serial, const QString &tag)
{
    if (serial < 0 || serial > 2147483647)
        return std::nullopt;
    // Written digit by digit: a key is made for every node read, and arg()
    // parses its pattern each time.
    QString key(15 + tag.size(), Qt::Uninitialized);
    QChar *out = key.data();
    *out++ = u'k';
    *out++ = u'e';
    *out++ = u'y';
    *out++ = u'_';
    for (int place = 9; place >= 0; --place) {
        out[place] = QChar(u'0' + char16_t(serial % 10));
        serial /= 10;
    }
    out += 10;
    *out++ = u'_';
    std::copy(tag.cbegin(), tag.cend(), out);
    return key;
}

QString itemTag(const QString &key)
{
    return key.mid(15);
}

void foldName(QStringView name, QString &folded)
{
    folded.resize(name.size());
    QChar *out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c < 0x80) {
            out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            const bool pair = QChar::requiresSurrogates(lower);
            out[i] = pair ? QChar(QChar::highSurrogate(lower)) : QChar(c);
            out[i + 1] = pair ? QChar(QChar::lowSurrogate(lower)) : name[i + 1];
            ++i;
            continue;
        }
        const char32_t lower = QChar::toLower(char32_t(c));
        out[i] = QChar::requiresSurrogates(lower) ? QChar(c) : QChar(char16_t(lower));
    }
}

QString foldedName(QStringView name)
{
    QString folded;
    foldName(name, folded);
    return folded;
}

bool isUserCommandName(QStringView name)
{
    return name.startsWith(u"em_", Qt::CaseInsensitive);
}

bool isCommandName(QStringView name)
{
    return name.startsWith(u"cm_", Qt::CaseInsensitive) || isUserCommandName(name);
}

namespace {
// Whether text lower-cased is the lower-case word, without making the copy.
bool equalsLowered(QStringView text, QStringView word)
{
    if (text.size() != word.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].toLower() != word[i])
            return false;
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
    return kindOfTag(QStringView(key).mid(std::min<qsizetype>(15, key.size())));
}

QString commandName(const QString &tag)
{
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
