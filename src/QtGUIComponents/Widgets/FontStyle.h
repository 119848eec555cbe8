// Font records of the widget library: a font with its metrics cached on
// first use, and a style that pairs a font with a text colour.
#pragma once

#include <QFont>

class QColor;

struct sFont
{
    QFont mFont;
    bool mMetricsCached = false;
    int mAscent = 0;
    int mDescent = 0;
    int mHeight = 0;
};

// Points into a font manager and at a constant colour of the program; valid
// as long as the manager is.
struct sFontStyle
{
    const sFont *mFont = nullptr;
    const QColor *mColour = nullptr;
};
