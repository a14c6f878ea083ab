#pragma once

#include <cmath>

// The program's geometry is given in twips; the screen works in logical pixels.
namespace twips {
constexpr double perPixel = 15.0;

inline int toPixels(double value)
{
    return static_cast<int>(std::lround(value / perPixel));
}

constexpr double fromPixels(int pixels)
{
    return pixels * perPixel;
}
} // namespace twips
