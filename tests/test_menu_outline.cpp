/*
 * Two layers of reading menu text are checked: splitting it into lines, and building the flat list
 * of items with their parents and character spans. linesOf collects what forEachLine delivers, and
 * lineCount is held to the same number. described turns each item from readMenuOutline into one
 * string, with the tail position last, so a table row can state the whole result as text.
 */
#include "TestPrinters.h"
#include "rules/MenuOutline.h"
#include "rules/TextFile.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// PopupEnd and Other give "?", a word that no expected item starts with, so an item of either kind
// would fail the comparison.
QString kindName(MenuLineKind kind)
{
    switch (kind) {
    case MenuLineKind::Separator:
        return "separator";
    case MenuLineKind::StartMenu:
        return "startmenu";
    case MenuLineKind::HelpBreak:
        return "helpbreak";
    case MenuLineKind::PopupStart:
        return "menu";
    case MenuLineKind::CommandItem:
        return "command";
    case MenuLineKind::Comment:
        return "comment";
    case MenuLineKind::PopupEnd:
    case MenuLineKind::Other:
        break;
    }
    return "?";
}

QString spanText(const LineSpan &span)
{
    return QStringLiteral("%1-%2-%3").arg(span.from).arg(span.line).arg(span.next);
}

// An item in one line: kind, line number, parent, [caption], {command line},
// its span (from-line-next) and a menu's END_POPUP span; the tail last.
QStringList described(QStringView text)
{
    // No expected tail is negative, so a tail that was left unset shows up in the result.
    qsizetype tail = -1;
    QStringList out;
    for (const OutlineItem &item : readMenuOutline(text, &tail)) {
        // The parent is an index into the item list, not a line number, and -1 at the top level.
        // Caption, line and span go in through one arg call, so a place marker such as %1 inside a
        // caption is not substituted again.
        QString line = QStringLiteral("%1 %2 %3 [%4] {%5} %6")
                           .arg(kindName(item.kind))
                           .arg(item.lineNumber)
                           .arg(item.parent)
                           .arg(item.caption, item.line.toString(), spanText(item.span));
        // A menu that the text leaves open has no end span.
        if (item.endSpan)
            line += QStringLiteral(" end ") + spanText(*item.endSpan);
        out << line;
    }
    out << QStringLiteral("tail %1").arg(tail);
    return out;
}

QStringList linesOf(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) {
        lines << line.toString();
        return true;
    });
    return lines;
}
} // namespace

TEST(MenuOutline, LinesEndAtCrLfAndCrLf)
{
    // An end at the very end of the text starts no further line. In a CR CR LF b the first CR ends
    // a line alone and the second pairs with the LF, which leaves one blank line between a and b.
    const struct
    {
        const char *name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"empty", "", {}},
        {"one line without an end", "abc", {"abc"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"a lone CR at the end", "a\r\nb\r", {"a", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"blank lines", "\n\r\n\r", {"", "", ""}},
        {"no end on the last line", "a\r\nb", {"a", "b"}},
        {"other control characters stay", "a\tb\x0b\x0c\x0e", {"a\tb\x0b\x0c\x0e"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.text), c.lines);
        EXPECT_EQ(lineCount(c.text), size_t(c.lines.size()));
    }
    // Counted in blocks: a line end on either side of a block's edge, and at the very end.
    for (const qsizetype length : {256, 257, 258, 513, 600}) {
        for (const QString end : {"\r", "\n", "\r\n"}) {
            // Position 255 puts CR LF across the edge at 256, where counting by blocks could take
            // the pair for two ends. linesOf serves as the reference.
            for (const qsizetype at :
                 {qsizetype(254), qsizetype(255), qsizetype(256), qsizetype(257), qsizetype(511),
                  qsizetype(512), length - end.size()}) {
                // An end that would reach past the text is skipped: CR LF at 255 needs 257
                // characters, so length 256 leaves it out.
                if (at + end.size() > length)
                    continue;
                QString text(length, u'a');
                text.replace(at, end.size(), end);
                SCOPED_TRACE(
                    QStringLiteral("%1 long, the end at %2").arg(length).arg(at).toStdString());
                EXPECT_EQ(lineCount(text), size_t(linesOf(text).size()));
            }
        }
    }
    // Stopping early.
    int seen = 0;
    // The callback returns true after a and false after b, so c must not be delivered.
    forEachLine(u"a\nb\nc", [&seen](QStringView) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

TEST(MenuOutline, ItemsAndTheirSpans)
{
    // Foreign lines ahead of an item belong to its span. In the HELP_BREAK case x and the blank
    // line take 3 + 2 characters, so the span starts at 0, the line itself at 5 and the next line
    // at 5 + 13 = 18. What follows the last item, here foo, is left to the tail.
    const struct
    {
        const char *name;
        QString text;
        QStringList items;
    } cases[] = {
        {"empty", "", {"tail 0"}},
        {"only foreign lines", "x\r\n\r\n", {"tail 0"}},
        {"CR LF",
         "POPUP \"a\"\r\nMENUITEM \"b\",cm_B\r\nEND_POPUP\r\n",
         {"menu 1 -1 [a] {} 0-0-11 end 30-30-41", "command 2 0 [b] {MENUITEM \"b\",cm_B} 11-11-30",
          "tail 41"}},
        {"LF, CR and a lone CR at the end",
         "POPUP \"a\"\nMENUITEM \"b\",cm_B\rEND_POPUP\r",
         {"menu 1 -1 [a] {} 0-0-10 end 28-28-38", "command 2 0 [b] {MENUITEM \"b\",cm_B} 10-10-28",
          "tail 38"}},
        {"no end on the last line", "STARTMENU", {"startmenu 1 -1 [] {} 0-0-9", "tail 9"}},
        {"foreign and blank lines belong to the next item",
         "x\r\n\r\n HELP_BREAK\r\nfoo\r\n",
         {"helpbreak 3 -1 [] {} 0-5-18", "tail 18"}},
        {"blanks around keywords in any case",
         " \tpopup \"a\" \t\r\n\t MenuItem Separator\t \r\n  end_POPUP  \r\n",
         {"menu 1 -1 [a] {} 0-0-15 end 39-39-54", "separator 2 0 [] {} 15-15-39", "tail 54"}},
        {"a command line is kept without the blanks at its ends",
         "\t menuitem \"x\" , 300 \t\n",
         {"command 1 -1 [x] {menuitem \"x\" , 300} 0-0-23", "tail 23"}},
        {"quotes inside captions",
         "MENUITEM \"a\"b\"\",cm_X\nPOPUP \"open to the end  \nMENUITEM no quotes,cm_Y\n",
         {"command 1 -1 [a] {MENUITEM \"a\"b\"\",cm_X} 0-0-21",
          "menu 2 -1 [open to the end  ] {} 21-21-46",
          "command 3 1 [] {MENUITEM no quotes,cm_Y} 46-46-70", "tail 70"}},
        {"comments keep their text as written",
         "\t; note \"x\"  \r\n;\r\n",
         {"comment 1 -1 [ note \"x\"  ] {} 0-0-15", "comment 2 -1 [] {} 15-15-18", "tail 18"}},
        {"an END_POPUP with no menu open is a foreign line",
         "END_POPUP\nSTARTMENU\nEND_POPUP\n",
         {"startmenu 2 -1 [] {} 0-10-20", "tail 20"}},
        {"menus still open at the end",
         "POPUP \"a\"\nPOPUP \"b\"\nMENUITEM \"c\",1\nx",
         {"menu 1 -1 [a] {} 0-0-10", "menu 2 0 [b] {} 10-10-20",
          "command 3 1 [c] {MENUITEM \"c\",1} 20-20-35", "tail 35"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(described(c.text), c.items);
    }
}
