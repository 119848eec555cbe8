/*
 * Fetches icons by name and recognises them by the colour at chosen pixels instead of comparing
 * whole images. HueOf reduces a pixel to a few coarse hues, so exact shades do not matter in the
 * table of names. The points in that table belong to the 40 x 40 size that IconImage uses by
 * default. The other tests cover unknown names, empty sizes, fitting of wide artwork, exact dot
 * colours and an image widget that fetches its icon again.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace
{
enum class eIconHue
{
    CLEAR,
    GREEN,
    RED,
    BLUE,
    ORANGE,
    DARK
};

// The tests run in order and the first match wins. Red 79, green 195, blue 247, for instance, is
// too bright for DARK, has too much blue for GREEN and too much green for RED, and ends as BLUE.
eIconHue HueOf(const QColor &colour)
{
    if (colour.alpha() < 128)
        return eIconHue::CLEAR;
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    if (r < 80 && g < 80 && b < 80)
        return eIconHue::DARK;
    if (g > 140 && r < 120 && b < 120)
        return eIconHue::GREEN;
    if (r > 170 && g < 80 && b < 80)
        return eIconHue::RED;
    if (b > 150 && r < 80)
        return eIconHue::BLUE;
    if (r > 200 && g > 100 && g < 180 && b < 60)
        return eIconHue::ORANGE;
    // An opaque colour outside the bands also ends here, so CLEAR alone does not prove that a
    // pixel is transparent.
    return eIconHue::CLEAR;
}

QImage IconImage(const char *name, QSize size = QSize(40, 40))
{
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(size, QString::fromLatin1(name));
}

TEST(IconImages, NamesPickTheirArtworkByFirstMatchingWord)
{
    struct sCase
    {
        const char *mName;
        QPoint mPoint;
        eIconHue mHue;
    };
    // Each row looks at a point where the expected artwork differs from the
    // artwork of the shorter word it contains.
    const sCase cases[] = {
        {"ICON_TICK", {16, 31}, eIconHue::GREEN},
        {"ICON_TICK", {3, 3}, eIconHue::CLEAR},
        {"ICON_TICK_LIST", {3, 3}, eIconHue::DARK},
        {"CROSSFADE", {20, 4}, eIconHue::DARK},
        {"CROSSFADE", {8, 8}, eIconHue::CLEAR},
        {"ICON_CROSS", {8, 8}, eIconHue::RED},
        {"LAST_RECALLED", {14, 20}, eIconHue::GREEN},
        {"RECALL", {14, 20}, eIconHue::BLUE},
        {"VODAZUV_START_UP_SCENE", {20, 4}, eIconHue::ORANGE},
        {"BANANA", {20, 20}, eIconHue::CLEAR},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QImage image = IconImage(c.mName);
        // Checked first, because the points are only meaningful, and only certain to lie inside
        // the image, at this size.
        ASSERT_EQ(image.size(), QSize(40, 40));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        // The hues are compared as integers so that a failure prints readable numbers; the pixel's
        // own colour is added to the message.
        EXPECT_EQ(int(HueOf(image.pixelColor(c.mPoint))), int(c.mHue)) << image.pixelColor(c.mPoint).name(QColor::HexArgb).toStdString();
    }
}

TEST(IconImages, UnknownNameIsFullyTransparent)
{
    const QImage image = IconImage("NOTHING_LIKE_IT", QSize(7, 5));
    // An unknown name still yields an image of the requested size, not a null one. Alpha is read
    // directly here, as HueOf would accept an unmatched opaque colour.
    ASSERT_EQ(image.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(IconImages, EmptySizesGiveNull)
{
    // One dimension of zero or less is enough to give null, even for a known name.
    EXPECT_TRUE(cProjectGraphicsFactory::Icon::GetPixmap(QSize(0, 16), QStringLiteral("ICON_TICK")).isNull());
    EXPECT_TRUE(cProjectGraphicsFactory::Icon::GetPixmap(QSize(-1, 16), QStringLiteral("ICON_TICK")).isNull());
}

TEST(IconImages, WideArtworkIsFittedAndCentred)
{
    // The logo is twice as wide as high: 40 x 20 at y = 10.
    const QImage logo = IconImage("ICON_KALIX_LOGO");
    // The artwork fills rows 10 to 29. Rows 8 and 31 lie just outside it, and rows 11 and 28 just
    // inside.
    EXPECT_EQ(qAlpha(logo.pixel(20, 8)), 0);
    EXPECT_EQ(qAlpha(logo.pixel(1, 11)), 255);
    EXPECT_EQ(qAlpha(logo.pixel(38, 28)), 255);
    EXPECT_EQ(qAlpha(logo.pixel(20, 31)), 0);
}

TEST(IconImages, DirtyDotsHaveTheirColours)
{
    // The centre pixel is used because a dot's edge may be blended with the background.
    EXPECT_EQ(IconImage("DIRTY_DOT_LIGHT_BLUE", QSize(8, 8)).pixelColor(4, 4), QColor(0x4f, 0xc3, 0xf7));
    EXPECT_EQ(IconImage("DIRTY_DOT_RED", QSize(8, 8)).pixelColor(4, 4), QColor(0xe5, 0x39, 0x35));
}
TEST(IconImages, IconWidgetFetchesAgainAtResizeAndFixesItsSize)
{
    cImageWidget widget;
    widget.show();
    // Sized before the icon is set, so the first fetch is made at 20 x 20.
    widget.resize(20, 20);
    widget.SetIcon(QStringLiteral("ICON_TICK"), cImageWidget::STRETCHED);
    EXPECT_EQ(widget.GetImage().size(), QSize(20, 20));
    widget.resize(40, 40);
    // STRETCHED was asked for, but after the resize the widget reports the fixed mode and its
    // minimum size follows the new image.
    EXPECT_EQ(widget.GetScaleMode(), cImageWidget::FIXED_TO_IMAGE);
    EXPECT_EQ(widget.GetImage().size(), QSize(40, 40));
    EXPECT_EQ(widget.minimumSize(), QSize(40, 40));
    // The tick's point from the table applies again, since the image is now 40 x 40.
    EXPECT_EQ(int(HueOf(widget.GetImage().pixelColor(16, 31))), int(eIconHue::GREEN));
}
} // namespace
