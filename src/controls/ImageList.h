#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// An ordered list of pictures, numbered from 1, each of which may carry a key
// that no other picture in the list has.
class ImageList
{
public:
    // One of the program's SVG pictures. It is read when it is first drawn
    // and drawn once at each size it is asked for, as Qt's own SVG icons
    // would draw it: a picture never shown costs nothing.
    static QIcon picture(const QString &resourcePath);
    // One picture per resource path, in order, with no keys.
    static ImageList fromResources(const QStringList &paths);

    void add(const QIcon &icon, const QString &key = {});
    int count() const { return int(m_icons.size()); }
    // Fails for a number out of range or a key another picture already has.
    bool setKey(int number, const QString &key);
    std::optional<QString> key(int number) const;
    std::optional<QIcon> icon(int number) const;
    std::optional<QIcon> iconByKey(const QString &key) const;

private:
    struct Entry
    {
        QIcon icon;
        QString key;
    };

    std::vector<Entry> m_icons;
    QHash<QString, int> m_keys;
};
