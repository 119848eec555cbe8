/*
 * Renders the project's painted images at fixed sizes and checks chosen pixels, either against
 * exact colours or against ranges and counts where shading makes one exact value impractical. Most
 * tests call Paint, which hands a style string to a painter's static GetPixmap, then read the
 * result with PixelAt or CountPixels. Others go through cGraphicsFactory::Instance()->GetImage,
 * and the last test watches that factory's cache size while cRotaryImages builds its sets. The
 * screen scaling factor is shared global state, so within a test the checks after a
 * SetScalingFactor call depend on it and cannot be moved above it.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "QVTQtGUIComponents/PainterTest.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <functional>

namespace RotaryCellImagesTestDetail
{
using Factory = cProjectGraphicsFactory;

// Counts over the whole image. To count in one region only, pass a copy of that region, as the
// stereo cell check does for its two halves.
int CountPixels(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    return CountPixelsIn(image, image.rect(), test);
}

// tPainter must offer a static GetPixmap taking size and style, in that order. A null result stays
// a null image, which the tests for unknown styles rely on.
template <typename tPainter> QImage Paint(const char *style, const QSize &size)
{
    return tPainter::GetPixmap(size, QString::fromLatin1(style));
}

using RotaryCellImagesTest = cPainterTest;

TEST_F(RotaryCellImagesTest, RotaryRingAndBody)
{
    const QColor orange(247, 173, 52);
    const QImage yellow = Paint<Factory::Rotary>("YELLOW*ON*", QSize(40, 40));
    // On a 40 pixel image columns 1 and 38 mirror each other (1 + 38 = 39), so the pair also
    // proves the ring is centred. Column 2 must differ, which pins the ring to a thin line.
    EXPECT_EQ(PixelAt(yellow, 1, 20), orange);
    EXPECT_EQ(PixelAt(yellow, 38, 20), orange);
    EXPECT_NE(PixelAt(yellow, 2, 20), orange);
    const QColor middle = PixelAt(yellow, 20, 20);
    EXPECT_GT(middle.red(), 240);
    EXPECT_GT(middle.green(), 180);
    EXPECT_LT(middle.green(), 235);
    EXPECT_EQ(PixelAt(yellow, 0, 0).alpha(), 0);

    const QImage grey = Paint<Factory::Rotary>("GREY*OFF*", QSize(40, 60));
    // The knob stays round in a tall image and is centred: (60 - 40) / 2 = 10 rows are left free
    // above it. Row 9 is therefore empty and row 11 already shows the ring.
    EXPECT_EQ(PixelAt(grey, 20, 9).alpha(), 0);
    EXPECT_EQ(PixelAt(grey, 20, 11), QColor(29, 29, 29));
    // GREY and PLAIN must agree in red at the centre, so the body does not depend on which of
    // these two names is used.
    EXPECT_EQ(PixelAt(grey, 20, 30).red(), PixelAt(Paint<Factory::Rotary>("PLAIN*OFF*", QSize(40, 60)), 20, 30).red());
    EXPECT_NEAR(PixelAt(grey, 20, 30).red(), 128, 20);

    const QImage rta = Paint<Factory::Rotary>("RTA*DISABLED*", QSize(40, 40));
    EXPECT_EQ(PixelAt(rta, 1, 20), QColor(120, 120, 120));
    EXPECT_EQ(PixelAt(rta, 2, 20), QColor(120, 120, 120));
    EXPECT_EQ(PixelAt(rta, 20, 20), QColor(35, 31, 32));
    // The ring's thickness follows the scaling factor. At factor 1 columns 1 and 2 are ring; at
    // factor 2 the ring still covers column 5 and the body has begun by column 7.
    cScreenScaling::SetScalingFactor(2.0);
    const QImage rtaLarge = Paint<Factory::Rotary>("RTA*DISABLED*", QSize(80, 80));
    EXPECT_EQ(PixelAt(rtaLarge, 5, 40), QColor(120, 120, 120));
    EXPECT_EQ(PixelAt(rtaLarge, 7, 40), QColor(35, 31, 32));
}

TEST_F(RotaryCellImagesTest, GlowingRotariesInsetTheirDisc)
{
    const QImage glow = Paint<Factory::Rotary>("ROTARY*GLOW*RED*ON*", QSize(60, 60));
    // The ring sits at columns 11 and 48 instead of 1 and 38, so a 60 pixel image holds a 40 pixel
    // disc with 10 pixels around it for the halo.
    EXPECT_EQ(PixelAt(glow, 11, 30), QColor(247, 173, 52));
    EXPECT_EQ(PixelAt(glow, 48, 30), QColor(247, 173, 52));
    EXPECT_GT(PixelAt(glow, 30, 30).red(), 160);
    EXPECT_LT(PixelAt(glow, 30, 30).green(), 40);
    // The halo behind the knob, fading out before the corners.
    EXPECT_GT(PixelAt(glow, 8, 30).alpha(), 0);
    EXPECT_EQ(PixelAt(glow, 0, 0).alpha(), 0);

    cScreenScaling::SetScalingFactor(2.0);
    // The SURFACE style keeps the same 10 pixel inset at factor 2, since the size passed in is
    // still 60. Columns 8 and 51 lie outside the disc and must be empty, because this image has no
    // halo there.
    const QImage surface = Paint<Factory::Rotary>("ROTARY*GLOW*SURFACE*BLUE*OFF*", QSize(60, 60));
    EXPECT_EQ(PixelAt(surface, 8, 30).alpha(), 0);
    EXPECT_EQ(PixelAt(surface, 11, 30), QColor(29, 29, 29));
    EXPECT_EQ(PixelAt(surface, 48, 30), QColor(29, 29, 29));
    EXPECT_EQ(PixelAt(surface, 51, 30).alpha(), 0);
}

TEST_F(RotaryCellImagesTest, DialsAndGlows)
{
    const QImage dial = Paint<Factory::RotaryDial>("DEFAULT", QSize(40, 40));
    // The mark is a short bar near the top: it covers rows 5 and 12 but has ended by row 17 and
    // leaves row 0 free.
    EXPECT_EQ(PixelAt(dial, 20, 5), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(dial, 20, 12), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(dial, 20, 0).alpha(), 0);
    EXPECT_EQ(PixelAt(dial, 20, 17).alpha(), 0);
    const QImage rta = Paint<Factory::RotaryDial>("RTA", QSize(40, 60));
    // In a 40 by 60 image the dial's square starts at row 10, so row 14 is row 4 of the square.
    // Row 8 lies above the square and row 24 below the mark.
    EXPECT_EQ(PixelAt(rta, 20, 14), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(rta, 20, 24).alpha(), 0);
    EXPECT_EQ(PixelAt(rta, 20, 8).alpha(), 0);

    const QImage pan = Paint<Factory::SelectionGlow>("GLOW_EFFECT_PAN", QSize(100, 80));
    EXPECT_GT(CountPixels(pan, [](const QColor &c) { return c.alpha() > 0; }), 100);
    EXPECT_EQ(PixelAt(pan, 2, 2).alpha(), 0);
    const QImage unknown = Paint<Factory::SelectionGlow>("SPARKLE", QSize(10, 10));
    // An unknown style still gives a real image, fully transparent, together with one trace. The
    // trace text has to match the painter's message letter for letter.
    ASSERT_FALSE(unknown.isNull());
    EXPECT_EQ(CountPixels(unknown, [](const QColor &c) { return c.alpha() > 0; }), 0);
    EXPECT_EQ(CountTraces("Unkown style \"SPARKLE\""), 1);
}

TEST_F(RotaryCellImagesTest, PatchingCellsCarryTheirStripes)
{
    const auto orange = [](const QColor &c) { return c.red() > 200 && c.blue() < 120 && c.green() < 170; };
    // The limits are tight against the plain cell's colours. The fill (163, 185, 195) has enough
    // blue to count as purple and is kept out only by its red of 163, which is not below 160.
    // Moving that limit to 164 would count the whole cell.
    const auto purple = [](const QColor &c) { return c.blue() > 170 && c.red() < 160; };
    const QImage plain = Paint<Factory::Cell>("CELL", QSize(40, 40));
    EXPECT_EQ(PixelAt(plain, 0, 20), QColor(200, 200, 200));
    EXPECT_EQ(PixelAt(plain, 20, 20), QColor(163, 185, 195));
    const QImage record = Paint<Factory::Cell>("CELL_VSRECORD", QSize(40, 40));
    EXPECT_GT(CountPixels(record, purple), 50);
    EXPECT_EQ(CountPixels(record, orange), 0);
    const QImage invalidVs = Paint<Factory::Cell>("CELL_INVALID_VS", QSize(40, 40));
    EXPECT_GT(CountPixels(invalidVs, orange), 50);
    EXPECT_EQ(CountPixels(invalidVs, purple), 0);
    // Stripes stay inside the border.
    EXPECT_EQ(PixelAt(invalidVs, 0, 20), QColor(200, 200, 200));
    const QImage stereo = Paint<Factory::Cell>("CELL_STEREO", QSize(80, 40));
    // A transparent pixel reads as black, so without the alpha test empty areas would count as
    // ink.
    const auto ink = [](const QColor &c) { return c.red() < 80 && c.green() < 80 && c.alpha() == 255; };
    // Each 40 pixel half is counted separately, so two marks drawn in the same half would not
    // pass.
    EXPECT_GT(CountPixels(stereo.copy(0, 0, 40, 40), ink), 5);
    EXPECT_GT(CountPixels(stereo.copy(40, 0, 40, 40), ink), 5);
    EXPECT_EQ(CountPixels(plain, ink), 0);
}

TEST_F(RotaryCellImagesTest, MicMixerMeter)
{
    // At 32 rows the parts fall on whole rows: the face fills rows 0 to 22, rows 23 and 24 are an
    // empty gap, and the band fills rows 25 to 31. Within the band a bar covers rows 27 to 29 and
    // columns 2 to 61, leaving a black edge around it.
    const QImage on = cGraphicsFactory::Instance()->GetImage<Factory::UserControlMeter>(
        QSize(64, 32), QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER_ON"));
    for (int y : {0, 22})
        EXPECT_EQ(PixelAt(on, 30, y), QColor(255, 255, 255));
    for (int y : {23, 24})
        EXPECT_EQ(PixelAt(on, 30, y).alpha(), 0);
    for (int y : {25, 26, 30, 31})
        EXPECT_EQ(PixelAt(on, 30, y), QColor(0, 0, 0));
    for (const QPoint &p : {QPoint(2, 27), QPoint(61, 29), QPoint(30, 28)})
        EXPECT_EQ(PixelAt(on, p.x(), p.y()), QColor(0, 255, 255));
    EXPECT_EQ(PixelAt(on, 1, 28), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(on, 62, 28), QColor(0, 0, 0));
    const QImage glow = Factory::CreateAMMValueWidgetPixmap(QSize(64, 32), QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER_ON_GLOW"));
    EXPECT_EQ(PixelAt(glow, 30, 28), QColor(247, 173, 52));
    // The disabled style has no black band: its bottom row is white like the face.
    const QImage disabled = Paint<Factory::UserControlMeter>("AMM_VALUE_WIDGET_DISABLED", QSize(64, 32));
    EXPECT_EQ(PixelAt(disabled, 30, 31), QColor(255, 255, 255));
    // Unlike SelectionGlow, this painter answers an unknown style with a null image, so a caller
    // has to check for null before using it.
    EXPECT_TRUE(Paint<Factory::UserControlMeter>("VU", QSize(64, 32)).isNull());
    EXPECT_EQ(CountTraces("Unknown Style"), 1);
}

// At a height that puts the face's edge inside a row, that row is partly
// covered, as on every other smoothly painted image, not filled whole.
TEST_F(RotaryCellImagesTest, MicMixerMeterEdgesBetweenRowsAreSmoothed)
{
    // 30 rows: the face ends at 21.5625, the band starts at 23.4375.
    const QImage meter = Factory::CreateAMMValueWidgetPixmap(QSize(64, 30), QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER_OFF"));
    EXPECT_EQ(PixelAt(meter, 30, 20), QColor(255, 255, 255));
    // The face covers 0.5625 of row 21, which gives an alpha of about 0.5625 * 255 = 143. The
    // limits of 110 and 180 leave room for rounding but reject a row that is left empty or filled
    // whole.
    const int faceEdge = PixelAt(meter, 30, 21).alpha();
    EXPECT_GT(faceEdge, 110);
    EXPECT_LT(faceEdge, 180);
    // The band covers row 23 from 23.4375 down, again 0.5625 of the row, so the same limits apply.
    // Row 22 lies wholly in the gap and must stay empty.
    const int bandEdge = PixelAt(meter, 30, 23).alpha();
    EXPECT_GT(bandEdge, 110);
    EXPECT_LT(bandEdge, 180);
    EXPECT_EQ(PixelAt(meter, 30, 22).alpha(), 0);
    EXPECT_EQ(PixelAt(meter, 30, 29), QColor(0, 0, 0));
}

TEST_F(RotaryCellImagesTest, IndicatorsArrowsDotsAndCalendarCells)
{
    const QImage lit = Paint<Factory::LED>("LED RED*ON*", QSize(20, 20));
    EXPECT_EQ(PixelAt(lit, 10, 10).alpha(), 255);
    EXPECT_GT(PixelAt(lit, 10, 10).red(), PixelAt(lit, 10, 10).green());
    const QImage unlit = Paint<Factory::LED>("LED GREEN*OFF*", QSize(20, 20));
    // An unlit lamp is told apart by its translucency as well as its shade, so the centre's alpha
    // has to stay below 255.
    EXPECT_LT(PixelAt(unlit, 10, 10).alpha(), 255);
    EXPECT_GT(PixelAt(unlit, 10, 10).green(), PixelAt(unlit, 10, 10).red());
    const QImage radio = Paint<Factory::RadioButton>("RADIO_BUTTON *ON*", QSize(20, 20));
    EXPECT_GT(PixelAt(radio, 10, 10).blue(), PixelAt(radio, 10, 10).red());

    const QImage up = Paint<Factory::EditorArrow>("EDITOR_ARROW_UP ", QSize(20, 20));
    // Without ENABLED the arrow is an outline, so its inside is empty. Row 18 is the base line: a
    // 1.5 pixel pen centred on 18.5 covers 17.75 to 19.25, which fills that row completely.
    EXPECT_EQ(PixelAt(up, 10, 14).alpha(), 0);
    EXPECT_EQ(PixelAt(up, 10, 18), QColor(40, 170, 225));
    const QImage down = Paint<Factory::EditorArrow>("EDITOR_ARROW_DOWN ENABLED", QSize(20, 20));
    EXPECT_EQ(PixelAt(down, 10, 6), QColor(40, 170, 225));
    EXPECT_EQ(PixelAt(down, 3, 15).alpha(), 0);

    EXPECT_EQ(PixelAt(Paint<Factory::FlickablePagerDot>("ON", QSize(10, 10)), 5, 5), QColor(209, 211, 212));
    // PAGER_DOT_OFF gives the light dot although it ends in OFF. Only the plain OFF style is dark
    // here, so the painter must not test the ending alone.
    EXPECT_EQ(PixelAt(Paint<Factory::FlickablePagerDot>("PAGER_DOT_OFF", QSize(10, 10)), 5, 5), QColor(209, 211, 212));
    // darker() works at a finer precision than 8 bits per channel. Passing its result through
    // rgb() rounds it to what a pixel can hold; without that the comparison could fail on equal
    // looking colours.
    EXPECT_EQ(PixelAt(Paint<Factory::FlickablePagerDot>("OFF", QSize(10, 10)), 5, 5),
              QColor(QColor(209, 211, 212).darker(200).rgb()));

    const QImage selected = Paint<Factory::CalendarCell>("CALENDAR_SELECTED", QSize(30, 20));
    EXPECT_EQ(PixelAt(selected, 15, 10), Factory::SELECTED_CELL_FILL);
    EXPECT_EQ(PixelAt(selected, 0, 10), Factory::SELECTED_CELL_BORDER);
    EXPECT_EQ(PixelAt(Paint<Factory::CalendarCell>("CALENDAR_ENABLED", QSize(30, 20)), 15, 10), Factory::SELECTABLE_CELL_FILL);
    EXPECT_EQ(PixelAt(Paint<Factory::CalendarCell>("CALENDAR_DISABLED", QSize(30, 20)), 15, 10).alpha(), 0);
}

// At an odd width the apex stands at half the width truncated, on a pixel's
// edge: a 21-pixel arrow has its apex at x = 10, as the image drawn from
// those points has it.
TEST_F(RotaryCellImagesTest, AnOddWidthArrowHasItsApexAtHalfTheWidthTruncated)
{
    const QSize size(21, 15);
    const QColor blue(40, 170, 225);
    // Builds the expected arrow with a painter of its own. The result is compared with the
    // product's image pixel for pixel, so pen, joins, smoothing and points all have to match
    // exactly.
    const auto drawn = [&](bool up, bool enabled) {
        QImage image = Factory::TransparentCanvas(size);
        QPainterPath arrow;
        const double h = size.height();
        if (up)
        {
            arrow.moveTo(1.5, h - 1.5);
            arrow.lineTo(21 - 1.5, h - 1.5);
            // The base runs from 1.5 to 19.5 and has its middle at 10.5, but the apex stands at
            // 10. The arrow is thus half a pixel off symmetry, and using 10.5 would change the
            // smoothed edges.
            arrow.lineTo(10, 1.5);
        }
        else
        {
            arrow.moveTo(1.5, 1.5);
            arrow.lineTo(21 - 1.5, 1.5);
            arrow.lineTo(10, h - 1.5);
        }
        // Closing the path strokes the side from the apex back to the start and joins the corner
        // there instead of leaving two capped ends.
        arrow.closeSubpath();
        QPainter painter(&image);
        // Has to come before drawPath, since smoothing decides the colour of the edge pixels.
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(blue, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.setBrush(enabled ? QBrush(blue) : QBrush(Qt::NoBrush));
        painter.drawPath(arrow);
        return image;
    };
    const struct
    {
        const char *mStyle;
        bool mUp;
        bool mEnabled;
    } rows[] = {
        {"EDITOR_ARROW_UP ", true, false},
        {"EDITOR_ARROW_UP ENABLED", true, true},
        {"EDITOR_ARROW_DOWN ", false, false},
        {"EDITOR_ARROW_DOWN ENABLED", false, true},
    };
    for (const auto &row : rows)
    {
        // Names the failing style in the output, as the loop runs the same assertion for each row.
        SCOPED_TRACE(row.mStyle);
        EXPECT_EQ(Paint<Factory::EditorArrow>(row.mStyle, size), drawn(row.mUp, row.mEnabled));
    }
}

TEST_F(RotaryCellImagesTest, DisabledStripLayer)
{
    const QImage normal = Paint<Factory::ChannelStripWidgetDisabledLayer>("NORMAL_red_8", QSize(100, 300));
    // The band runs from (90..100, 0) to (0..10, 300): at y = 150 it spans 45..55.
    EXPECT_EQ(PixelAt(normal, 50, 150), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(normal, 95, 2), QColor(255, 0, 0));
    // Beside the band the area carries a faint veil, with an alpha of 80 out of 255.
    const QColor veil = PixelAt(normal, 20, 150);
    EXPECT_EQ(veil.alpha(), 80);
    EXPECT_EQ(veil.red(), 255);
    EXPECT_EQ(veil.blue(), 255);
    // Column 44 is the band's left edge: at y = 151 that edge lies at 90 * (1 - 151 / 300), about
    // 44.7. Band and veil both have a red of 255, so the lower value belongs to the edge and to
    // neither fill.
    EXPECT_LT(PixelAt(normal, 44, 151).red(), 255);
    EXPECT_EQ(PixelAt(normal, 0, 0).alpha(), 0);
    const QImage amm = Paint<Factory::ChannelStripWidgetDisabledLayer>("AMM_red_8", QSize(100, 300));
    // The same point is solid red in the AMM style, where NORMAL shows only the veil.
    EXPECT_EQ(PixelAt(amm, 20, 150), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(amm, 0, 0).alpha(), 0);
    // With the last part of the style missing nothing is drawn, but the caller still gets an image
    // of the requested size class rather than null.
    const QImage shortStyle = Paint<Factory::ChannelStripWidgetDisabledLayer>("NORMAL_red", QSize(10, 10));
    ASSERT_FALSE(shortStyle.isNull());
    EXPECT_EQ(CountPixels(shortStyle, [](const QColor &c) { return c.alpha() > 0; }), 0);
}

TEST_F(RotaryCellImagesTest, RotarySetsAreBuiltOnceWithTheirGeometry)
{
    cRotaryImages store;
    // The cache is shared, so only the growth from this count is checked. A growth of exactly 4
    // (off, on, disabled and pointer) needs all four images to be new to the cache.
    const int before = cGraphicsFactory::Instance()->CacheSize();
    const sAffinePotImages *yellow = store.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_40);
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), before + 4);
    // The same address proves that the store kept its set. Callers receive a pointer to that set,
    // not one of their own.
    EXPECT_EQ(store.GetYellowRotary(cRotaryWidget::ROTARY_SIZE_40), yellow);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), before + 4);
    EXPECT_EQ(yellow->mOff.size(), QSize(40, 40));
    EXPECT_EQ(yellow->mOn, cGraphicsFactory::Instance()->GetImage<Factory::Rotary>(QSize(40, 40), QStringLiteral("YELLOW*ON*")));
    EXPECT_EQ(yellow->mPointer,
              cGraphicsFactory::Instance()->GetImage<Factory::RotaryDial>(QSize(40, 40), QStringLiteral("DEFAULT")));
    EXPECT_EQ(yellow->mAngle, 135);
    EXPECT_EQ(yellow->mPointerOffset, 225);
    EXPECT_EQ(yellow->mX, 0);
    EXPECT_EQ(yellow->mStep, 2);
    EXPECT_NE(store.GetRedRotary(cRotaryWidget::ROTARY_SIZE_40), yellow);
    EXPECT_EQ(store.GetGreyRotary(cRotaryWidget::ROTARY_SIZE_24)->mOff.size(), QSize(24, 24));

    cScreenScaling::SetScalingFactor(1.5);
    const sAffinePotImages *margined = store.GetCyanRotary(cRotaryWidget::ROTARY_SIZE_35_WITH_MARGIN);
    // 35 * 1.5 = 52.5 is rounded up to 53. The margin is reported separately as an offset of 5,
    // and the set has to agree with the static GetStandardOffset.
    EXPECT_EQ(margined->mDisabled.size(), QSize(53, 53));
    EXPECT_EQ(margined->mX, 5);
    EXPECT_EQ(margined->mY, 5);
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_35_WITH_MARGIN), qMakePair(5, 5));

    cScreenScaling::SetScalingFactor(2.0);
    const sAffinePotImages *rta = store.GetRTARotary();
    EXPECT_EQ(rta->mOff.size(), QSize(80, 80));
    EXPECT_EQ(rta->mY, 0);
    EXPECT_EQ(rta->mAngle, 135);
    EXPECT_EQ(store.GetRTARotary(), rta);

    // Values on either side of the enumeration are refused with null and one trace each, which
    // makes the two traces counted below.
    EXPECT_EQ(store.GetWhiteRotary(cRotaryWidget::eStandardRotarySizes(6)), nullptr);
    EXPECT_EQ(store.GetWhiteRotary(cRotaryWidget::eStandardRotarySizes(-1)), nullptr);
    EXPECT_EQ(CountTraces("no standard rotary size"), 2);
    // The size lookup does not refuse an unknown value. At factor 2 it answers 80 by 80, the
    // scaled size of a 40 pixel rotary.
    EXPECT_EQ(cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes(9)), QSize(80, 80));
}
} // namespace RotaryCellImagesTestDetail
