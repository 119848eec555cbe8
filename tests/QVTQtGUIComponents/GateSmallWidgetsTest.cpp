// The small widgets of the gate page's expander panels offscreen: the level
// marker's travel, the gain-reduction scale's discs, the titled value box
// and its bar, the dynamics graphs' frame and pens, and the gate logos.
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"
#include "QVTQtGUIComponents/GRMeterScaleWidget.h"
#include "QVTQtGUIComponents/GateExpanderValueWidget.h"
#include "QVTQtGUIComponents/LevelIndicator.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/PaintCounter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <memory>

namespace GateSmallWidgetsTestDetail
{
// Colours through a gradient or an edge's smoothing come within a step or two.
bool Near(const QColor &seen, const QColor &expected, int tolerance = 2)
{
    // The limit is inclusive and applies to each channel separately, alpha included, so a colour
    // with the right hue but another opacity does not match.
    return std::abs(seen.red() - expected.red()) <= tolerance && std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance && std::abs(seen.alpha() - expected.alpha()) <= tolerance;
}
} // namespace GateSmallWidgetsTestDetail

class GateSmallWidgetsTest : public testing::Test
{
protected:
    // Runs before each test, ahead of any widget; the value box test uses the font manager's
    // instance without a null check.
    void SetUp() override { cProjectFontManager::Init(1.0f); }
};

TEST_F(GateSmallWidgetsTest, TheMarkerTravelsTheStripAndRepaintsOnlyOnAChange)
{
    cLevelIndicator marker(cLevelIndicator::POINTS_RIGHT, QColor(0, 255, 150), nullptr);
    // The height asserted next is the 207 pixels of travel plus 7 at each end: 7 + 207 + 7 = 221.
    marker.AlignGeometryPreScaling(0, 7, 7, 207);
    ASSERT_EQ(marker.height(), 221);
    struct sCase
    {
        float mValue;
        int mTop;
    };
    // The top falls as the value rises: (1 - value) * 207, with values outside 0 to 1 held at the
    // ends. For 0.5 that is 103.5, expected as 103. Keep 0.5 last, because the grab and the
    // repaint count below start from that position.
    for (const sCase &c : {sCase{1.5f, 0}, sCase{-0.2f, 207}, sCase{1.0f, 0}, sCase{0.0f, 207}, sCase{0.5f, 103}})
    {
        marker.SetCurrentValue(c.mValue);
        EXPECT_EQ(marker.MarkerTop(), c.mTop) << c.mValue;
    }
    marker.show();
    QApplication::processEvents();
    const QImage image = marker.grab().toImage();
    // The marker is 14 pixels tall, so its middle row is 7 below its top, at 110.
    EXPECT_EQ(image.pixelColor(1, 103 + 7), QColor(0, 255, 150)) << "the triangle's base, middle row";
    // Counting starts only after the widget has been shown and grabbed, so those paints are not
    // included.
    cPaintCounter paints;
    marker.installEventFilter(&paints);
    marker.SetCurrentValue(0.5f);
    QApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 0);
    marker.SetCurrentValue(0.25f);
    QApplication::processEvents();
    EXPECT_EQ(paints.mPaints, 1);
}

TEST_F(GateSmallWidgetsTest, TheGainReductionDiscsSitAtTheirMarks)
{
    cGRMeterScaleWidget scale(0.0f, nullptr);
    scale.resize(10, 228);
    // The centres are fixed fractions of the 228 pixel height: 0.05, 1/6, 1/3 and 2/3. If MARKS
    // grows, the missing entries here become zero and the loop fails on them.
    const double expected[cGRMeterScaleWidget::MARKS] = {11.4, 38.0, 76.0, 152.0};
    for (int mark = 0; mark < cGRMeterScaleWidget::MARKS; ++mark)
        EXPECT_NEAR(scale.DiscBox(mark).center().y(), expected[mark], 1e-9) << mark;
    const QImage image = scale.grab().toImage();
    // Samples two rows inside the upper edge of the last disc, clear of its smoothed outline.
    EXPECT_EQ(image.pixelColor(5, 152 - int(scale.DiscDiameter() / 2.0) + 2), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(5, 120), QColor(Qt::black)) << "between the discs";
}

TEST_F(GateSmallWidgetsTest, TheValueBoxShowsItsTabAndABarOfItsPosition)
{
    // The style holds addresses inside the font manager rather than copies, so the manager must
    // outlive the style's use.
    sFontStyle style{&cFontManager::Instance()->mScaledFont10, &cFontManager::Instance()->mStyle12White.mColour[0]};
    cGateExpanderValueWidget box(QStringLiteral("ATTACK"), {}, style, nullptr);
    box.resize(85, 50);
    box.show();
    QApplication::processEvents();
    const QRect bar = box.BarRect();
    box.UpdateToPos(0.0f);
    // The signal is emitted by hand after each new position, so that the bar is up to date before
    // the grab.
    emit box.RequestSliderPixmapUpdate();
    QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(bar.center()), QColor(Qt::black)) << "no bar at position 0";
    box.UpdateToPos(1.0f);
    emit box.RequestSliderPixmapUpdate();
    image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(bar.center()), QColor(167, 255, 159));
    // A second sample near the right end shows that the bar spans the full width at position 1,
    // not just past the middle.
    EXPECT_EQ(image.pixelColor(bar.right() - 2, bar.center().y()), QColor(167, 255, 159));
    // The tab's gradient starts at its top.
    EXPECT_TRUE(GateSmallWidgetsTestDetail::Near(image.pixelColor(40, 1), QColor(55, 62, 62)));

    // Drawn straight into an image, so the state is passed as an argument and the box needs no
    // grab. The body is half transparent here, while the tab keeps its normal colours.
    const QImage greyed = box.DrawBasePixmap(cGateExpanderValueWidget::DRAW_STATE_GREYED);
    EXPECT_EQ(greyed.pixelColor(40, 40), QColor(64, 64, 64, 128));
    EXPECT_TRUE(GateSmallWidgetsTestDetail::Near(greyed.pixelColor(40, 1), QColor(55, 62, 62))) << "the same tab";
}

TEST_F(GateSmallWidgetsTest, TheGraphFrameInsetsByTheMarginAndTheEastPensAreThinner)
{
    const QPainterPath outer = GetDynamicsGraphOuterPath(228, 228, QString());
    const QPainterPath inner = GetDynamicsGraphInnerPath(228, 228, 2, QString());
    EXPECT_EQ(outer.boundingRect(), QRectF(0, 0, 228, 228));
    // The margin is taken from both sides: 228 - 2 * 2 = 224.
    EXPECT_EQ(inner.boundingRect(), QRectF(2, 2, 224, 224));
    // Widths are compared with the current factor, so the test does not depend on a scaling of 1.
    const double factor = cScreenScaling::GetScalingFactor();
    EXPECT_DOUBLE_EQ(GetDynamicsGraphPrimaryPen(QString()).widthF(), 2.0 * factor);
    EXPECT_DOUBLE_EQ(GetDynamicsGraphSecondaryPen(QStringLiteral("East")).widthF(), factor);
    EXPECT_NE(GetDynamicsGraphPrimaryPen(QString()).color(), GetDynamicsGraphSecondaryPen(QString()).color());
}

TEST_F(GateSmallWidgetsTest, TheSixSourceExpanderLogosLoadOnceAtTheirSizes)
{
    cGateImages images;
    struct sCase
    {
        // A pointer to member lets one loop run the same checks on each getter.
        QImage (cGateImages::*mGetter)();
        int mSize;
    };
    for (const sCase &c : {sCase{&cGateImages::GetGraph45LogoSRCEXPOff, 45}, sCase{&cGateImages::GetGraph45LogoSRCEXPOn, 45},
                           sCase{&cGateImages::GetGraph65LogoSRCEXPOff, 65}, sCase{&cGateImages::GetGraph65LogoSRCEXPOn, 65},
                           sCase{&cGateImages::GetGraph130LogoSRCEXPOff, 130},
                           sCase{&cGateImages::GetGraph130LogoSRCEXPOn, 130}})
    {
        const QImage first = (images.*c.mGetter)();
        ASSERT_FALSE(first.isNull()) << c.mSize;
        EXPECT_EQ(first.size(), QSize(c.mSize, c.mSize));
        // QImage copies that share their pixels have the same cache key, so equal keys mean the
        // second call returned the stored image.
        EXPECT_EQ((images.*c.mGetter)().cacheKey(), first.cacheKey()) << "read once";
        // A new store reads its own copy.
        cGateImages fresh;
        // A different key shows that the images are kept per object, not shared between stores.
        EXPECT_NE((fresh.*c.mGetter)().cacheKey(), first.cacheKey());
    }
    // Catches the on and off getters returning the same picture, which the size checks would miss.
    EXPECT_NE(images.GetGraph130LogoSRCEXPOn().pixelColor(10, 64), images.GetGraph130LogoSRCEXPOff().pixelColor(10, 64));
}
