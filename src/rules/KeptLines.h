#pragma once

#include "rules/MenuOutline.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

// The lines of a menu file as it was read, so that a save can write each item
// the user has not changed exactly as it stood: its spacing, its command form,
// its line end, and the blank and foreign lines before it.
class KeptLines
{
public:
    struct Item
    {
        LineSpan span;
        // A menu's END_POPUP line, with the lines before it.
        std::optional<LineSpan> end;
        QString caption; // the node's text as read
        int depth = 0; // the menus around it
    };

    // Takes the text of a file, the node made for each of its items (empty
    // where none was) and the text each node was given.
    void read(const QString &text, const std::vector<OutlineItem> &items,
              const std::vector<QString> &keys, qsizetype tail,
              const std::function<QString(const QString &key)> &textOf);
    void clear();
    const Item *item(const QString &key) const;
    // A node made again under a new key, as Move Up makes it, keeps its lines.
    void rekey(const QString &from, const QString &to);

    // The blank and foreign lines before a line, with their line ends.
    QStringView before(const LineSpan &span) const;
    // The line itself with its line end, which the file's last line may lack.
    QStringView line(const LineSpan &span) const;
    // The lines after the last item.
    QStringView tail() const;
    // Whether the file ended with a line end, or held nothing.
    bool endedWithLineEnd() const;

private:
    QString m_text;
    QHash<QString, Item> m_items;
    qsizetype m_tail = 0;
};
