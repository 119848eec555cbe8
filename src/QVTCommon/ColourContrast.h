// Relative luminance and contrast ratio of two colours as the WCAG 2.0
// recommendation defines them. The touch screens choose a channel name's
// text colour by it; the channel model offers it to QML and the project's
// UI utility to widgets, so both take the one rule from here.
#pragma once

#include <QColor>

#include <cmath>

namespace ColourContrast
{
// One colour component on the 0-255 scale, made linear.
inline double LuminancePartial(double channel)
{
    const double s = channel / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline double Luminance(const QColor &colour)
{
    return 0.2126 * LuminancePartial(colour.red()) + 0.7152 * LuminancePartial(colour.green()) +
           0.0722 * LuminancePartial(colour.blue());
}

// First over second, not ordered: below 1 when the second is the lighter.
inline double ContrastRatio(const QColor &first, const QColor &second)
{
    return (Luminance(first) + 0.05) / (Luminance(second) + 0.05);
}
} // namespace ColourContrast
