/*
 * Generates command lists and menu files from nothing but sizes and a caption style, so equal
 * arguments give equal bytes on every run. Commands are numbered from 0, and fixed permutations
 * give them their places, codes and descriptions. The list and the menus compute the codes by the
 * same formula, which is what makes the codes written in a menu resolve in the list. MenuWriter
 * gathers lines while its counters and random seed advance, so one writer makes one file.
 */
#include "MenuData.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <vector>

namespace {
// Multipliers that are prime and so coprime to every size: each one permutes
// 0..n-1, which gives distinct names, codes and descriptions in unrelated orders.
constexpr qint64 namePermutation = 7919;
constexpr qint64 codePermutation = 104729;
constexpr qint64 descriptionPermutation = 15485863;
constexpr qint64 menuPermutation = 7907;
constexpr int sectionLength = 40;
// The access keys of the realistic captions, one an item of a menu.
constexpr QLatin1StringView accessKeys("abcdefghijklmnopqrstuvwxyz0123456789");

// The product needs 64 bits: with the description multiplier it leaves the range of a 32-bit int
// from i = 139.
int permuted(qint64 i, qint64 multiplier, int n)
{
    return int((i * multiplier) % n);
}

// Padded with zeros to five digits, so 42 becomes 00042.
QString number(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// The code of command number n, as the command list gives it.
std::vector<int> codesByName(int commands)
{
    // With 1000 commands, i = 1 gives command 919 the code 100 + 2 * 729 = 1558. Change this
    // together with commandList, which writes the same pairs.
    std::vector<int> codes(static_cast<size_t>(commands));
    for (int i = 0; i < commands; ++i)
        codes[size_t(permuted(i, namePermutation, commands))]
            = 100 + 2 * permuted(i, codePermutation, commands);
    return codes;
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toLatin1();
        out += "\r\n";
    }
    return out;
}

class MenuWriter
{
public:
    MenuWriter(int items, int commands, Captions captions)
        : m_items(items)
        , m_commands(commands)
        , m_captions(captions)
        , m_codes(codesByName(commands))
    {
    }

    QByteArray write(bool extraMenu)
    {
        int topMenus = 0;
        // A popup counts as an item itself, hence the step before menu(). The last menu is cut
        // short when the total is reached.
        while (m_count < m_items) {
            ++m_count;
            menu(1, QStringLiteral("Top menu %1").arg(++topMenus));
            if (extraMenu && topMenus == 1)
                bigMenu();
        }
        return joinLines(m_lines);
    }

private:
    // A small linear congruential generator: the same sequence on every machine.
    quint32 random(quint32 below)
    {
        // Unsigned arithmetic wraps by definition, which the generator relies on. The low eight
        // bits are dropped because they repeat soonest.
        m_seed = m_seed * 1664525u + 1013904223u;
        return (m_seed >> 8) % below;
    }

    QString indent(int level) const { return QString(4 * (level - 1), QLatin1Char(' ')); }

    // The caption of a menu's item from its text: in the realistic set, the
    // item at index (from 0) of a menu with no more items than keys gets the
    // key of that index; -1 gives none.
    QString caption(const QString &text, int index) const
    {
        if (m_captions == Captions::Realistic && index >= 0)
            return u'&' + QChar(accessKeys[index]) + u' ' + text;
        return text;
    }

    QString command(int index)
    {
        // Counts commands over the whole file. Once it has gone through the list's length, the
        // same commands come round again.
        const int k = m_commandItems++;
        const int n = permuted(k + 1, menuPermutation, m_commands);
        const int code = m_codes[size_t(n)];
        QString written;
        // The three ways to write a command take turns: its name, its code in decimal and its code
        // in hex, so 1558 may appear as $616.
        switch (k % 3) {
        case 0:
            written = menudata::commandName(n);
            break;
        case 1:
            written = QString::number(code);
            break;
        default:
            written = u'$' + QString::number(code, 16).toUpper();
            break;
        }
        // The clashing captions put the access key on the first digit of k, so there are at most
        // ten keys and items of one menu share them.
        const QString text = m_captions == Captions::Clashing ? QStringLiteral("Item &%1").arg(k)
                                                              : QStringLiteral("Item %1").arg(k);
        return QStringLiteral("MENUITEM \"") + caption(text, index) + u'"' + u',' + written;
    }

    void menu(int level, const QString &title)
    {
        m_lines << indent(level) + QStringLiteral("POPUP \"") + title + u'"';
        // Between 10 and 30 entries, separators and submenus included.
        const int size = 10 + int(random(21));
        const bool keyed = size <= accessKeys.size();
        int captioned = 0;
        // Steps only for entries with a caption, so a separator uses up no key.
        auto nextKey = [&] { return keyed ? captioned++ : -1; };
        for (int i = 0; i < size && m_count < m_items; ++i) {
            ++m_count;
            // One roll decides the entry: below 5 a submenu, 5 to 8 a separator, the rest a
            // command. At level 4, where no submenu may open, 0 to 8 give a separator.
            const quint32 roll = random(100);
            if (level < 4 && roll < 5)
                menu(level + 1, caption(QStringLiteral("Menu %1").arg(m_count), nextKey()));
            else if (roll < 9)
                m_lines << indent(level + 1) + QStringLiteral("MENUITEM SEPARATOR");
            else
                m_lines << indent(level + 1) + command(nextKey());
        }
        m_lines << indent(level) + QStringLiteral("END_POPUP");
    }

    // Leaves m_count and the random sequence alone, so the menus around it keep their shape. The
    // command counter does move on, so the items after it name other commands than in the file
    // without it.
    void bigMenu()
    {
        m_lines << QStringLiteral("POPUP \"") + bigMenuCaption + u'"';
        for (int i = 0; i < bigMenuItems; ++i)
            m_lines << indent(2) + command(bigMenuItems <= accessKeys.size() ? i : -1);
        m_lines << QStringLiteral("END_POPUP");
    }

    const int m_items;
    const int m_commands;
    const Captions m_captions;
    const std::vector<int> m_codes;
    int m_count = 0;
    int m_commandItems = 0;
    quint32 m_seed = 20240611u;
    QStringList m_lines;
};
} // namespace

namespace menudata {
QString commandName(int n)
{
    return QStringLiteral("cm_Command") + number(n);
}

QByteArray commandList(int commands)
{
    QStringList lines;
    for (int i = 0; i < commands; ++i) {
        if (i % sectionLength == 0)
            lines << QStringLiteral("[___ Section %1 ___]").arg(i / sectionLength + 1);
        // With 1000 commands the line for i = 1 reads cm_Command00919=1558;Description 00863.
        lines << QStringLiteral("%1=%2;Description %3")
                     .arg(commandName(permuted(i, namePermutation, commands)))
                     .arg(100 + 2 * permuted(i, codePermutation, commands))
                     .arg(number(permuted(i, descriptionPermutation, commands)));
    }
    return joinLines(lines);
}

QByteArray menuFile(int items, int commands, bool extraMenu, Captions captions)
{
    return MenuWriter(items, commands, captions).write(extraMenu);
}

// False as soon as a file cannot be opened or written in full; the list is not tried after the
// menu failed.
bool writeFiles(const QString &folder, const BenchSize &size, Captions captions, bool withList)
{
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    return write(QStringLiteral("menu.mnu"), menuFile(size.items, size.commands, false, captions))
        && (!withList || write(QStringLiteral("Totalcmd.inc"), commandList(size.commands)));
}

// The inner lines keep their indentation, one level short of their new depth.
QByteArray inOneMenu(const QByteArray &menu)
{
    return "POPUP \"" + wholeMenuCaption.toLatin1() + "\"\r\n" + menu + "END_POPUP\r\n";
}
} // namespace menudata
