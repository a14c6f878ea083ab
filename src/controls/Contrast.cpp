/*
 * Measures the contrast of two colours and shifts a colour toward white or black until it reads on
 * its background. Both rowText and currentMenu rest on readableOn, which rests on ratio.
 */
#include "controls/Contrast.h"

#include <QPalette>
#include <cmath>

namespace contrast {
namespace {
double linear(double channel)
{
    // Undoes the sRGB curve, since luminance must be summed from linear light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}
} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background)
{
    if (ratio(wanted, background) >= minimum)
        return wanted;
    // White or black reads at 4.58:1 at the least on any background, so one
    // of the two ways always gets there.
    constexpr int steps = 64;
    // Both ways are tried at each step, so the smallest shift that reads wins. White wanted on
    // white stays at 1:1 going lighter; going darker, step 34 gives grey 120 at about 4.4:1 and
    // step 35 gives grey 116 at about 4.7:1, which is returned.
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QColor lighter = mix(wanted, Qt::white, t);
        const QColor darker = mix(wanted, Qt::black, t);
        const double up = ratio(lighter, background);
        const double down = ratio(darker, background);
        if (std::max(up, down) >= minimum)
            return up >= down ? lighter : darker;
    }
    return ratio(Qt::white, background) >= ratio(Qt::black, background) ? QColor(Qt::white)
                                                                        : QColor(Qt::black);
}

QColor rowText(const QColor &own, const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    if (ratio(own, base) >= minimum)
        return own;
    // The palette's text goes through readableOn too, as it may itself fall short on the base.
    return readableOn(own == QColor(Qt::black) ? palette.color(QPalette::Text) : own, base);
}

Pair currentMenu(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::HighlightedText);
    const bool lightText = luminance(text) >= luminance(highlight);
    // Moving away from the text raises the contrast: under white text, a highlight of 0, 120, 215
    // becomes 0, 78, 140.
    const QColor background = mix(highlight, lightText ? Qt::black : Qt::white, 0.35);
    return {readableOn(text, background), background};
}
} // namespace contrast
