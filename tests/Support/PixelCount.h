// How many pixels of a rendered picture a test's colour rule picks out.
#pragma once

#include <QColor>
#include <QImage>

template <class tRule>
int CountPixels(const QImage &picture, tRule picks)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picks(picture.pixelColor(x, y)) ? 1 : 0;
    return count;
}
