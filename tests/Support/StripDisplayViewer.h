// Renders a strip display driver's four 48 x 48 pixel images side by side
// into one QImage (display d at x = 48 d; white is a lit pixel), so tests
// check where text and bars land. Header-only.
#pragma once

#include "Surface/Core/StripDisplay/DisplayADriver.h"

#include <QImage>

inline QImage RenderStripDisplays(const cDisplayADriver &driver)
{
    constexpr int size = cDisplayADriver::COLUMNS;
    QImage image(size * cDisplayADriver::NUMBER_OF_DISPLAYS, cDisplayADriver::PAGES * 8, QImage::Format_Mono);
    image.fill(0);
    for (UBYTE display = 0; display < cDisplayADriver::NUMBER_OF_DISPLAYS; ++display)
    {
        const UBYTE *pixels = driver.GetPixels(display);
        for (int page = 0; page < cDisplayADriver::PAGES; ++page)
            for (int column = 0; column < size; ++column)
                for (int bit = 0; bit < 8; ++bit)
                    if ((pixels[page * size + column] >> bit) & 1)
                        image.setPixel(display * size + column, page * 8 + bit, 1);
    }
    return image;
}

// Whether the pixel at (column, row) of a display is lit.
inline bool StripDisplayPixel(const QImage &image, int display, int column, int row)
{
    return image.pixelIndex(display * cDisplayADriver::COLUMNS + column, row) != 0;
}
