/*
 * Lays out a row of buttons from the right, starting from the geometry each had on the first call,
 * which is kept as a property on the button. Because growth is not added to earlier growth,
 * repeated calls give the same row.
 */
#include "controls/ButtonRow.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
constexpr const char *placedProperty = "menuvell_placedGeometry";

QRect placed(QWidget *button)
{
    if (!button->property(placedProperty).isValid())
        button->setProperty(placedProperty, button->geometry());
    return button->property(placedProperty).toRect();
}
} // namespace

void fitButtonRow(std::initializer_list<QWidget *> rightToLeft)
{
    const QWidget *after = nullptr;
    QRect afterPlaced;
    for (QWidget *button : rightToLeft) {
        const QRect given = placed(button);
        int right = given.right();
        // With the right button placed at 200 to 279 and this one ending at 189, the offset is 11.
        // If the right one grows to start at 180, this one ends at 169.
        if (after)
            right
                = std::min(right, after->geometry().left() - (afterPlaced.left() - given.right()));
        const QSize needs = button->sizeHint();
        const int width = std::max(given.width(), needs.width());
        // A script with taller glyphs (Chinese, Korean) needs a pixel or two more.
        button->setGeometry(right - width + 1, given.top(), width,
                            std::max(given.height(), needs.height()));
        after = button;
        afterPlaced = given;
    }
}
