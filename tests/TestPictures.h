#pragma once

#include "controls/ImageList.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

// An image list of plain coloured squares, each a different colour.
inline ImageList plainPictures(int count)
{
    ImageList images;
    for (int i = 0; i < count; ++i) {
        QPixmap pixmap(32, 32);
        pixmap.fill(QColor::fromHsv(i * 360 / count, 200, 200));
        images.add(QIcon(pixmap));
    }
    return images;
}
