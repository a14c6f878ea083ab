#include "controls/ImageList.h"

// The pictures are compiled into a static library, whose resource object the
// linker would leave out unless something refers to it.
static void initPictures()
{
    Q_INIT_RESOURCE(menuvell);
}

ImageList ImageList::fromResources(const QStringList &paths)
{
    initPictures();
    ImageList images;
    for (const QString &path : paths)
        images.add(QIcon(path));
    return images;
}

void ImageList::add(const QIcon &icon, const QString &key)
{
    // A key already in use stays with its first picture; the new one gets none.
    const bool keyFree = !key.isEmpty() && !m_keys.contains(key);
    m_icons.push_back({icon, keyFree ? key : QString()});
    if (keyFree)
        m_keys.insert(key, count());
}

bool ImageList::setKey(int number, const QString &key)
{
    if (number < 1 || number > count())
        return false;
    Entry &entry = m_icons[number - 1];
    const auto owner = m_keys.constFind(key);
    if (owner != m_keys.constEnd())
        return *owner == number;
    if (!entry.key.isEmpty())
        m_keys.remove(entry.key);
    entry.key = key;
    if (!key.isEmpty())
        m_keys.insert(key, number);
    return true;
}

std::optional<QString> ImageList::key(int number) const
{
    if (number < 1 || number > count())
        return std::nullopt;
    return m_icons[number - 1].key;
}

std::optional<QIcon> ImageList::icon(int number) const
{
    if (number < 1 || number > count())
        return std::nullopt;
    return m_icons[number - 1].icon;
}

std::optional<QIcon> ImageList::iconByKey(const QString &key) const
{
    const auto found = m_keys.constFind(key);
    if (found == m_keys.constEnd())
        return std::nullopt;
    return m_icons[*found - 1].icon;
}
