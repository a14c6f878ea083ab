#pragma once

#include <QColor>

class QPalette;

// Colours that read on the palette they are drawn on, by the contrast ratio of
// relative luminances (1:1 to 21:1) that accessibility guidelines use.
namespace contrast {
// What text in the list and the tree keeps against its background.
inline constexpr double minimum = 4.5;

double ratio(const QColor &a, const QColor &b);
// wanted itself where it reads on background; otherwise the colour nearest to
// it, on its way to white or to black, that does.
QColor readableOn(const QColor &wanted, const QColor &background);
// A row's own colour as drawn on the palette's base: kept where it reads there;
// otherwise black becomes the palette's text, and any other colour (the blue of
// a command in the menu) the nearest one of its kind that reads.
QColor rowText(const QColor &own, const QPalette &palette);

struct Pair
{
    QColor text;
    QColor background;
};
// The tree's current menu: the palette's highlight, taken a step further from
// its text so that it stands apart from the selected item.
Pair currentMenu(const QPalette &palette);
} // namespace contrast
