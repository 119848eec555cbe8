// How much of a colour a dynamics graph's picture shows in its leftmost
// columns, where the level labels of its scale are drawn.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdlib>

inline int CountPixelsNear(const QImage &image, int columns, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < columns && x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
                             std::abs(c.blue() - colour.blue()) < 60
                         ? 1
                         : 0;
        }
    return count;
}
