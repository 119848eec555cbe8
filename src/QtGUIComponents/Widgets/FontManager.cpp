/*
 * Builds one set of fonts for a given scale factor and hands it out through a single shared
 * instance. Init creates that instance, Instance returns it and Cleanup destroys it, so Init has
 * to run before the first Instance call. The constructor makes the base fonts with MakeFont and
 * derives the scaled copies with MakeScaledFont, which reads the base size back through SizeOf.
 * The text styles hold only pointers, to a scaled font and to the colours defined here, so they
 * must not be used after Cleanup.
 */
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Constants/Fonts.h"

#include <QColor>
#include <QtGlobal>

#include <cmath>

namespace FontManagerDetail
{
// The text styles keep the addresses of these colours, so they need static lifetime; a temporary
// would leave the styles dangling.
const QColor gWhite(255, 255, 255);
const QColor gGrey(130, 130, 130);
const QColor gBlack(0, 0, 0);
cFontManager *gFontManager = nullptr;

QFont ArialFont(int size, int weight) { return cFontManager::MakeFont(FONT_ARIAL, size, weight, false); }
} // namespace FontManagerDetail

QFont cFontManager::MakeFont(const QString &family, int size, int weight, bool italic)
{
    // The -1 leaves the point size unset, as the next line sets the size in pixels. Qt refuses a
    // pixel size of zero or less, hence the minimum of 1.
    QFont font(family, -1, weight, italic);
    font.setPixelSize(size > 0 ? size : 1);
    return font;
}

int cFontManager::SizeOf(const QFont &font)
{
    // Qt reports -1 as the pixel size of a font made in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
}

sFont cFontManager::MakeScaledFont(const QFont &base, float factor)
{
    // Size 12 with factor 1.5 gives 12 * 1.5 + 2 = 20 pixels; size 10 with factor 0.1 gives 3,
    // which is raised to 4. The metrics flag of the new record stays false, so the scaled font is
    // measured on first use.
    const float size = float(SizeOf(base)) * factor + 2.0f;
    sFont scaled;
    scaled.mFont =
        MakeFont(base.family(), size > 4.0f ? int(size) : 4, base.weight(), base.style() != QFont::StyleNormal);
    return scaled;
}

// Members are initialised in the order the class declares them, whatever the order of this list:
// the base fonts must stay declared before the scaled fonts that read them.
cFontManager::cFontManager(float factor)
    : mFont6(FontManagerDetail::ArialFont(6, -1)),
      mFont6Bold(FontManagerDetail::ArialFont(6, 75)),
      mFont7(FontManagerDetail::ArialFont(7, -1)),
      mFont7Bold(FontManagerDetail::ArialFont(7, 75)),
      mFont8(FontManagerDetail::ArialFont(8, -1)),
      mFont8Bold(FontManagerDetail::ArialFont(8, 75)),
      mFont8DemiBold(FontManagerDetail::ArialFont(8, 63)),
      mFont8Bold2(FontManagerDetail::ArialFont(8, 75)),
      mFont9(FontManagerDetail::ArialFont(9, -1)),
      mFont9Bold(FontManagerDetail::ArialFont(9, 75)),
      mFont10(FontManagerDetail::ArialFont(10, -1)),
      mFont10Bold(FontManagerDetail::ArialFont(10, 75)),
      mFont10Bold2(FontManagerDetail::ArialFont(10, 75)),
      mFont10Black(FontManagerDetail::ArialFont(10, 87)),
      mFont11(FontManagerDetail::ArialFont(11, -1)),
      mFont12(FontManagerDetail::ArialFont(12, -1)),
      mFont12Bold(FontManagerDetail::ArialFont(12, 75)),
      mFont12Black(FontManagerDetail::ArialFont(12, 87)),
      mFont13(FontManagerDetail::ArialFont(13, -1)),
      mFont14(FontManagerDetail::ArialFont(14, -1)),
      mFont14Bold(FontManagerDetail::ArialFont(14, 75)),
      mFont15(FontManagerDetail::ArialFont(15, -1)),
      mFont16(FontManagerDetail::ArialFont(16, -1)),
      mFont16Bold(FontManagerDetail::ArialFont(16, 75)),
      mFont18(FontManagerDetail::ArialFont(18, -1)),
      mFont20(FontManagerDetail::ArialFont(20, -1)),
      mFont20Bold(FontManagerDetail::ArialFont(20, 75)),
      mFont24Bold(FontManagerDetail::ArialFont(24, 75)),
      mFont24(FontManagerDetail::ArialFont(24, -1)),
      mScaledFont6(MakeScaledFont(mFont6, factor)),
      mScaledFont6Bold(MakeScaledFont(mFont6Bold, factor)),
      mScaledFont7(MakeScaledFont(mFont7, factor)),
      mScaledFont7Bold(MakeScaledFont(mFont7Bold, factor)),
      mScaledFont8(MakeScaledFont(mFont8, factor)),
      mScaledFont8Bold(MakeScaledFont(mFont8Bold, factor)),
      mScaledFont8DemiBold(MakeScaledFont(mFont8DemiBold, factor)),
      mScaledFont8Bold2(MakeScaledFont(mFont8Bold2, factor)),
      mScaledFont9(MakeScaledFont(mFont9, factor)),
      mScaledFont9Bold(MakeScaledFont(mFont9Bold, factor)),
      mScaledFont10(MakeScaledFont(mFont10, factor)),
      mScaledFont10Bold(MakeScaledFont(mFont10Bold, factor)),
      mScaledFont10Bold2(MakeScaledFont(mFont10Bold2, factor)),
      mScaledFont10Black(MakeScaledFont(mFont10Black, factor)),
      mScaledFont11(MakeScaledFont(mFont11, factor)),
      mScaledFont12(MakeScaledFont(mFont12, factor)),
      mScaledFont12Bold(MakeScaledFont(mFont12Bold, factor)),
      mScaledFont12Black(MakeScaledFont(mFont12Black, factor)),
      mScaledFont13(MakeScaledFont(mFont13, factor)),
      mScaledFont14(MakeScaledFont(mFont14, factor)),
      mScaledFont14Bold(MakeScaledFont(mFont14Bold, factor)),
      mScaledFont15(MakeScaledFont(mFont15, factor)),
      mScaledFont16(MakeScaledFont(mFont16, factor)),
      mScaledFont16Bold(MakeScaledFont(mFont16Bold, factor)),
      mScaledFont18(MakeScaledFont(mFont18, factor)),
      mScaledFont20(MakeScaledFont(mFont20, factor)),
      mScaledFont20Bold(MakeScaledFont(mFont20Bold, factor)),
      mScaledFont24Bold(MakeScaledFont(mFont24Bold, factor)),
      mScaledFont24(MakeScaledFont(mFont24, factor)),
      mStyle12White{&mScaledFont12, &FontManagerDetail::gWhite},
      mStyle12Grey{&mScaledFont12, &FontManagerDetail::gGrey},
      mStyle12Black{&mScaledFont12, &FontManagerDetail::gBlack}
{
}

void cFontManager::Init(float factor)
{
    // A second Init with another factor leaves the existing fonts as they are; only Cleanup
    // followed by Init applies a new factor.
    if (FontManagerDetail::gFontManager == nullptr)
        FontManagerDetail::gFontManager = new cFontManager(factor);
}

cFontManager *cFontManager::Instance()
{
    if (FontManagerDetail::gFontManager == nullptr)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return FontManagerDetail::gFontManager;
}

void cFontManager::Cleanup()
{
    delete FontManagerDetail::gFontManager;
    // With the pointer cleared, a second Cleanup does nothing and a later Init builds a new
    // manager.
    FontManagerDetail::gFontManager = nullptr;
}
