#pragma once

#include "rules/MenuOutline.h"
#include "rules/NodeKey.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The lines of a menu file as it was read, so that a save can write each item
// the user has not changed exactly as it stood: its spacing, its command form,
// its line end, and the blank and foreign lines before it. Open keeps the text
// and a few numbers an item; nothing is copied from it until a save asks.
class KeptLines
{
public:
    struct Item
    {
        LineSpan span;
        // A menu's END_POPUP line, with the lines before it.
        std::optional<LineSpan> end;
        int depth = 0; // the menus around it
    };

    // Taken as the file is read: start with its text and room for that many
    // items; add each item that was made a node, with the node's key and its
    // serial, the keys made with rising serials; close with each END_POPUP the
    // reader gives; finish with its tail.
    void start(const QString &text, size_t items);
    void add(const MenuItemLine &item, const QString &key, qint32 serial);
    void close(const MenuItemLine &end);
    void finish(qsizetype tail);
    void clear();
    std::optional<Item> item(const QString &key) const;
    // A node made again under a new key, as Move Up makes it, keeps its lines.
    void rekey(const QString &from, const QString &to);
    // Whether reading the item's line gives a node of the kind this text, so
    // that the line as it stands still says what the node says.
    bool saysAsRead(const Item &item, NodeKind kind, QStringView text) const;

    // The blank and foreign lines before a line, with their line ends.
    QStringView before(const LineSpan &span) const;
    // The line itself with its line end, which the file's last line may lack.
    QStringView line(const LineSpan &span) const;
    // The lines after the last item.
    QStringView tail() const;
    // Whether the file ended with a line end, or held nothing.
    bool endedWithLineEnd() const;

private:
    // Offsets into the text, which the read limit keeps far below 2^31.
    struct Span
    {
        qint32 from = 0;
        qint32 line = 0;
        qint32 next = 0;
    };
    // One an item with a node, in file order.
    struct Record
    {
        Span span;
        qint32 end = -1; // in m_ends; -1 for none
        qint32 depth = 0;
        // Of the key's tag: a key of another document that happens to have
        // the same serial is no key of this one.
        quint32 tagHash = 0;
    };
    // `count` records from `first` on have the serials from `serial` on, one apart.
    struct Run
    {
        qint32 serial = 0;
        qint32 first = 0;
        qint32 count = 0;
    };

    static Span spanOf(const LineSpan &s);
    std::optional<qint32> recordOf(const QString &key) const;
    Item itemAt(qint32 record) const;

    // A menu being read at a depth, and its record.
    struct OpenMenu
    {
        qint32 item = -1;
        qint32 record = -1;
    };

    QString m_text;
    // Whether items are taken: not for a text too long for the offsets.
    bool m_reading = false;
    std::vector<OpenMenu> m_open;
    std::vector<Record> m_records;
    std::vector<Span> m_ends;
    std::vector<Run> m_runs;
    // Keys made after the read for a record, and any the serials cannot find.
    QHash<QString, qint32> m_others;
    qsizetype m_tail = 0;
};
