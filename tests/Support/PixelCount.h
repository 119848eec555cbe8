// How many pixels of a rendered picture a test's colour rule picks out, and
// where two renders differ.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

template <class tRule>
int CountPixels(const QImage &picture, tRule picks)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picks(picture.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The smallest rectangle holding every pixel in which two pictures of one
// size differ: what one render drew that the other did not. Empty when they
// are the same.
inline QRect DifferingArea(const QImage &first, const QImage &second)
{
    QRect area;
    for (int y = 0; y < first.height() && y < second.height(); ++y)
        for (int x = 0; x < first.width() && x < second.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}
