// The widget library's fonts: 29 "Arial" fonts of fixed size and weight,
// the same 29 scaled for the screen, and three text styles in the scaled
// 12-pixel font. fontconfig resolves "Arial" to a metric-compatible family where
// Arial itself is not installed.
//
// Sizes are pixels: every form is laid out for the console's own screen,
// where one point is one pixel, so a font sized in points would grow with
// the DPI of the screen it lands on (a third larger at 96 DPI) and leave
// its control. The numbers are the console's point sizes.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QFont>

class cFontManager
{
public:
    cFontManager(const cFontManager &) = delete;
    cFontManager &operator=(const cFontManager &) = delete;

    // GUI thread. Creates the manager once with the scale factor; later
    // calls do nothing.
    static void Init(float factor);
    // GUI thread. Stops the program when called before Init: a font used
    // before start-up made it is a programming error.
    static cFontManager *Instance();
    static void Cleanup();

    // The scaled copy of a base font: same family and weight, italic when
    // the base is not upright, pixel size trunc(size * factor + 2), at
    // least 4.
    static sFont MakeScaledFont(const QFont &base, float factor);
    // A font of the family at `size` pixels (at least 1); weight -1 is
    // the default weight.
    static QFont MakeFont(const QString &family, int size, int weight, bool italic);
    // The size a font was made at: its pixel size, or its point size for a
    // font made in points.
    static int SizeOf(const QFont &font);

    const QFont mFont6;
    const QFont mFont6Bold;
    const QFont mFont7;
    const QFont mFont7Bold;
    const QFont mFont8;
    const QFont mFont8Bold;
    const QFont mFont8DemiBold;
    const QFont mFont8Bold2;
    const QFont mFont9;
    const QFont mFont9Bold;
    const QFont mFont10;
    const QFont mFont10Bold;
    const QFont mFont10Bold2;
    const QFont mFont10Black;
    const QFont mFont11;
    const QFont mFont12;
    const QFont mFont12Bold;
    const QFont mFont12Black;
    const QFont mFont13;
    const QFont mFont14;
    const QFont mFont14Bold;
    const QFont mFont15;
    const QFont mFont16;
    const QFont mFont16Bold;
    const QFont mFont18;
    const QFont mFont20;
    const QFont mFont20Bold;
    const QFont mFont24Bold;
    const QFont mFont24;

    const sFont mScaledFont6;
    const sFont mScaledFont6Bold;
    const sFont mScaledFont7;
    const sFont mScaledFont7Bold;
    const sFont mScaledFont8;
    const sFont mScaledFont8Bold;
    const sFont mScaledFont8DemiBold;
    const sFont mScaledFont8Bold2;
    const sFont mScaledFont9;
    const sFont mScaledFont9Bold;
    const sFont mScaledFont10;
    const sFont mScaledFont10Bold;
    const sFont mScaledFont10Bold2;
    const sFont mScaledFont10Black;
    const sFont mScaledFont11;
    const sFont mScaledFont12;
    const sFont mScaledFont12Bold;
    const sFont mScaledFont12Black;
    const sFont mScaledFont13;
    const sFont mScaledFont14;
    const sFont mScaledFont14Bold;
    const sFont mScaledFont15;
    const sFont mScaledFont16;
    const sFont mScaledFont16Bold;
    const sFont mScaledFont18;
    const sFont mScaledFont20;
    const sFont mScaledFont20Bold;
    const sFont mScaledFont24Bold;
    const sFont mScaledFont24;

    // What a text display made without a style draws in.
    const sFontStyle &GetDefaultLabelStyle() const { return mStyle12White; }

    const sFontStyle mStyle12White;
    const sFontStyle mStyle12Grey;
    const sFontStyle mStyle12Black;

private:
    explicit cFontManager(float factor);
    ~cFontManager() = default;
};
