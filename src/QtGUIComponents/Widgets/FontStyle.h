// Font records of the widget library: a font with its metrics cached on
// first use, and a style that pairs a font with a text colour.
#pragma once

#include <QFont>

class QColor;

struct sFont
{
    QFont mFont;
    // Filled on first use by whoever measures the font first (GUI thread).
    mutable bool mMetricsCached = false;
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    mutable int mHeight = 0;
};

// Points into a font manager and at a constant colour of the program; valid
// as long as the manager is.
struct sFontStyle
{
    const sFont *mFont = nullptr;
    const QColor *mColour = nullptr;
};
