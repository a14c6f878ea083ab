#include "controls/ImageList.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <utility>

// The pictures are compiled into a static library, whose resource object the
// linker would leave out unless something refers to it.
static void initPictures()
{
    Q_INIT_RESOURCE(menuvell);
}

namespace {
// A picture's document, read once, and what it has been drawn as, by size in
// device pixels; shared by every copy of its icon.
struct Drawings
{
    QString path;
    bool missing = false;
    std::unique_ptr<QSvgRenderer> document;
    std::map<std::pair<int, int>, QPixmap> drawn;

    QPixmap at(const QSize &size)
    {
        const auto key = std::pair(size.width(), size.height());
        if (const auto found = drawn.find(key); found != drawn.end())
            return found->second;
        if (!document)
            document = std::make_unique<QSvgRenderer>(path);
        QPixmap pixmap;
        if (document->isValid()) {
            // The picture's own proportions in the size asked for, on a clear ground.
            QSize fitted = document->defaultSize();
            if (!fitted.isNull())
                fitted.scale(size, Qt::KeepAspectRatio);
            if (!fitted.isEmpty()) {
                QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
                image.fill(0x00000000);
                QPainter painter(&image);
                document->render(&painter);
                painter.end();
                pixmap = QPixmap::fromImage(image);
            }
        }
        drawn.emplace(key, pixmap);
        return pixmap;
    }
};

class PictureEngine : public QIconEngine
{
public:
    explicit PictureEngine(std::shared_ptr<Drawings> drawings)
        : m_drawings(std::move(drawings))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap normal = m_drawings->at(size);
        if (mode == QIcon::Normal || normal.isNull() || !qobject_cast<QApplication *>(qApp))
            return normal;
        // Disabled, active and selected come from the style, made afresh each
        // time: they follow the palette, which may have changed.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return generated.isNull() ? normal : generated;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }

    bool isNull() override { return m_drawings->missing; }
    QString key() const override { return QStringLiteral("menuvell-picture"); }
    QIconEngine *clone() const override { return new PictureEngine(m_drawings); }

private:
    std::shared_ptr<Drawings> m_drawings;
};
} // namespace

QIcon ImageList::picture(const QString &resourcePath)
{
    initPictures();
    auto drawings = std::make_shared<Drawings>();
    drawings->path = resourcePath;
    drawings->missing = !QFile::exists(resourcePath);
    return QIcon(new PictureEngine(std::move(drawings)));
}

ImageList ImageList::fromResources(const QStringList &paths)
{
    ImageList images;
    for (const QString &path : paths)
        images.add(picture(path));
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
