/*
 * Checks the static helpers of cDrawingUtility. The fixture tests count real paint events in a
 * shown window to see which repaint requests get through; the outcome depends on the static flag
 * mAllowUpdates and on the state of the target widget. The plain tests call the helpers for
 * colours, images, rectangles, paths and SVG files directly and compare the results with worked
 * values. Two of them capture standard output, where a missing instance or an unknown sector is
 * traced.
 */
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/TestFiles.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <thread>

namespace
{
// Counts the paints the repaint gate asks for.
class cPaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++mPaints; }
};

// A window with the widget under test and a reference widget that is always
// repainted: once the reference has painted, the window's paint pass is over
// and the widget under test had its chance.
class DrawingUtilityUpdate : public testing::Test
{
protected:
    void SetUp() override
    {
        mWindow.resize(100, 100);
        mTarget = new cPaintCounter(&mWindow);
        // One pixel is the smallest non-empty size, and the reference lies well away, so
        // repainting it does not cover the target.
        mTarget->setGeometry(0, 0, 1, 1);
        mReference = new cPaintCounter(&mWindow);
        mReference->setGeometry(50, 50, 10, 10);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
        ASSERT_TRUE(QTest::qWaitFor([this] { return mReference->mPaints > 0; }, WaitLimits::ConditionMs()));
        // Showing the window paints both widgets. Those paints are drained before the counters are
        // zeroed, or a late one would be counted as the answer to a request.
        QCoreApplication::processEvents();
        mTarget->mPaints = 0;
        mReference->mPaints = 0;
    }

    void TearDown() override { cDrawingUtility::mAllowUpdates = true; }

    // Requests a repaint of the target as `request` does, then one of the
    // reference, and returns how often the target painted meanwhile.
    template <typename tRequest> int PaintsAfter(tRequest request)
    {
        // The target's request goes first, so it is already pending when the reference is asked.
        // The target's counter is not reset here and adds up over the calls in one test. The
        // reference's counter must be zero on entry, or the wait below ends at once.
        request();
        // The request may have switched updates off; without this the reference would not paint
        // and the wait would run to its limit.
        cDrawingUtility::mAllowUpdates = true;
        cDrawingUtility::Update(mReference);
        EXPECT_TRUE(QTest::qWaitFor([this] { return mReference->mPaints > 0; }, WaitLimits::ConditionMs()));
        QCoreApplication::processEvents();
        return mTarget->mPaints;
    }

    QWidget mWindow;
    cPaintCounter *mTarget = nullptr;
    cPaintCounter *mReference = nullptr;
};

TEST_F(DrawingUtilityUpdate, VisibleOnePixelWidgetPaintsOnce)
{
    EXPECT_EQ(PaintsAfter([this] { cDrawingUtility::Update(mTarget); }), 1);
}

TEST_F(DrawingUtilityUpdate, NullHiddenEmptyOrSwitchedOffPaintsNothing)
{
    EXPECT_EQ(PaintsAfter([] { cDrawingUtility::Update(nullptr); }), 0);
    // Without this reset the previous round's paint would satisfy the next wait, and the target
    // could be read too early.
    mReference->mPaints = 0;
    EXPECT_EQ(PaintsAfter([this] {
                  cDrawingUtility::mAllowUpdates = false;
                  cDrawingUtility::Update(mTarget);
              }),
              0);
    mReference->mPaints = 0;
    mTarget->resize(0, 1);
    EXPECT_EQ(PaintsAfter([this] { cDrawingUtility::Update(mTarget); }), 0);
    mReference->mPaints = 0;
    mTarget->resize(1, 0);
    EXPECT_EQ(PaintsAfter([this] { cDrawingUtility::Update(mTarget); }), 0);
    mReference->mPaints = 0;
    // Back to a non-empty size, so that being hidden is the only reason left for the target not to
    // paint.
    mTarget->resize(1, 1);
    mTarget->hide();
    EXPECT_EQ(PaintsAfter([this] { cDrawingUtility::Update(mTarget); }), 0);
}

TEST_F(DrawingUtilityUpdate, CallFromAnotherThreadIsQueuedToTheWidget)
{
    const int paints = PaintsAfter([this] {
        std::thread other([this] { cDrawingUtility::Update(mTarget); });
        // The other thread has finished its call before the reference is asked to repaint; the
        // target paints later, when this thread runs its event loop.
        other.join();
    });
    EXPECT_EQ(paints, 1);
}

TEST(DrawingUtility, InstanceWithoutTheGlobalTracesAndIsNull)
{
    // The pointer is put aside and restored at the end. The checks in between are EXPECT and not
    // ASSERT, so a failure does not return early and leave the global null for later tests.
    cDrawingUtility *const kept = gDrawingUtility;
    gDrawingUtility = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(cDrawingUtility::Instance(), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("gDrawingUtility is NULL"), std::string::npos) << out;
    gDrawingUtility = kept;
}

TEST(DrawingUtility, TransformColourWrapsHueAndClampsChannels)
{
    struct sCase
    {
        const char *mName;
        QColor mColour;
        int mDHue, mDSat, mDValue, mDAlpha;
        int mHue, mSat, mValue, mAlpha;
    };
    // Hue is a circle: 5 - 370 = -365 needs two turns of 360 to reach 355, and 350 + 20 = 370
    // becomes 10. The other channels stop at their limits: 200 + 100 at 255, 100 - 200 and 100 -
    // 300 at 0. The last case still expects hue 10, which a round trip through RGB would lose
    // because a grey has no hue.
    const sCase cases[] = {
        {"hue below zero wraps", QColor::fromHsv(5, 100, 100, 100), -370, 0, 0, 0, 355, 100, 100, 100},
        {"hue above 359 wraps", QColor::fromHsv(350, 100, 100, 100), 20, 0, 0, 0, 10, 100, 100, 100},
        {"value clamps at 255", QColor::fromHsv(10, 100, 200, 100), 0, 0, 100, 0, 10, 100, 255, 100},
        {"alpha clamps at 0", QColor::fromHsv(10, 100, 200, 100), 0, 0, 0, -200, 10, 100, 200, 0},
        {"saturation clamps at 0", QColor::fromHsv(10, 100, 200, 100), 0, -300, 0, 0, 10, 0, 200, 100},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QColor result = cDrawingUtility::TransformColour(c.mColour, c.mDHue, c.mDSat, c.mDValue, c.mDAlpha);
        EXPECT_EQ(result.hsvHue(), c.mHue);
        EXPECT_EQ(result.hsvSaturation(), c.mSat);
        EXPECT_EQ(result.value(), c.mValue);
        EXPECT_EQ(result.alpha(), c.mAlpha);
    }
}

TEST(DrawingUtility, ApplyAlphaKeepsTransparentPixels)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    cDrawingUtility::ApplyAlpha(image, 128);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 128));
}

TEST(DrawingUtility, RectanglesShrinkAndCentre)
{
    EXPECT_EQ(cDrawingUtility::ShrunkRect(QRect(0, 0, 10, 10), 2), QRect(2, 2, 6, 6));
    EXPECT_EQ(cDrawingUtility::ShrunkRectF(QRectF(0, 0, 10, 10), 2.5), QRectF(2.5, 2.5, 5, 5));
    QRect inner(0, 0, 3, 3);
    // Moves the first rectangle in place and keeps its size. The spare room is 10 - 3 = 7 on each
    // axis; the integer form halves it to 3, giving 13 and 23, the floating-point form to 3.5.
    cDrawingUtility::CentreRectInRect(inner, QRect(10, 20, 10, 10));
    EXPECT_EQ(inner, QRect(13, 23, 3, 3));
    QRectF innerF(0, 0, 3, 3);
    cDrawingUtility::CentreRectInRect(innerF, QRectF(10, 20, 10, 10));
    EXPECT_EQ(innerF, QRectF(13.5, 23.5, 3, 3));
}

TEST(DrawingUtility, QuarterEllipsesEndWhereTheSectorSays)
{
    struct sCase
    {
        cDrawingUtility::eEllipseSector mSector;
        bool mClockwise;
        // The end point, with y growing downwards, so {110, 90} is right of and above the start.
        // For one sector the two directions end on opposite sides of the start: sector 0 gives
        // {110, 90} clockwise and {90, 110} anticlockwise.
        QPointF mEnd;
    };
    // From (100, 100) with radius 10.
    const sCase cases[] = {
        {cDrawingUtility::SECTOR_0, true, {110, 90}},  {cDrawingUtility::SECTOR_1, true, {110, 110}},
        {cDrawingUtility::SECTOR_2, true, {90, 110}},  {cDrawingUtility::SECTOR_3, true, {90, 90}},
        {cDrawingUtility::SECTOR_0, false, {90, 110}}, {cDrawingUtility::SECTOR_1, false, {90, 90}},
        {cDrawingUtility::SECTOR_2, false, {110, 90}}, {cDrawingUtility::SECTOR_3, false, {110, 110}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "sector " << c.mSector << (c.mClockwise ? " clockwise" : " anticlockwise"));
        QPainterPath path(QPointF(100, 100));
        if (c.mClockwise)
            cDrawingUtility::DrawClockwiseQuarterEllipse(path, c.mSector, 10);
        else
            cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, c.mSector, 10);
        EXPECT_NEAR(path.currentPosition().x(), c.mEnd.x(), 1e-6);
        EXPECT_NEAR(path.currentPosition().y(), c.mEnd.y(), 1e-6);
    }
}

TEST(DrawingUtility, UnknownSectorTracesAndAddsNoArc)
{
    QPainterPath path(QPointF(5, 5));
    testing::internal::CaptureStdout();
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, cDrawingUtility::eEllipseSector(4), 10);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled enum value"), std::string::npos) << out;
    EXPECT_EQ(path.currentPosition(), QPointF(5, 5));
    EXPECT_EQ(path.elementCount(), 1);
}

TEST(DrawingUtility, RoundedRectCornersTakeTheirRadius)
{
    // Minor (2) at the top-left only, major (8) elsewhere; the second form
    // leaves the bottom-right square.
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, QRectF(0, 0, 40, 40), 8, 2, true, false, false, false);
    // This point tells the radii apart: it is 0.7 from the centre (2, 2) of a radius 2 corner and
    // so inside, but 9.2 from the centre (8, 8) of a radius 8 corner and so outside.
    EXPECT_TRUE(path.contains(QPointF(1.5, 1.5)));
    EXPECT_FALSE(path.contains(QPointF(38.5, 1.5)));
    QPainterPath square;
    cDrawingUtility::DrawMajorMinorRoundedRect(square, QRectF(0, 0, 40, 40), 8, 2, true, true, false, true, false,
                                               false, false, false);
    // Even a radius of 2 would leave this point outside, 2.1 from the centre (38, 38), so only a
    // square corner contains it.
    EXPECT_TRUE(square.contains(QPointF(39.5, 39.5)));
    EXPECT_FALSE(square.contains(QPointF(0.5, 39.5)));
}

TEST(DrawingUtility, EyeBrowArcEndsAMarginFromTheEdges)
{
    // The factor is global, so the test sets the one its numbers assume: in a width of 100 the arc
    // runs from 8 to 100 - 8 = 92.
    cScreenScaling::SetScalingFactor(1.0);
    QPainterPath path;
    cDrawingUtility::DrawEyeBrowOutline(path, QSize(100, 10), 1.0, 0.0);
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), 8.0, 0.05); // arcs are drawn as Bezier curves
    EXPECT_NEAR(bounds.right(), 92.0, 0.05);
    EXPECT_NEAR(bounds.top(), 4.0, 0.01);
}

TEST(DrawingUtility, SvgRendersAtTheSizeOrStaysTransparent)
{
    QTemporaryDir dir;
    const QString svg = WriteFileIn(dir, QStringLiteral("square.svg"),
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                    "<rect width='10' height='10' fill='#ff0000'/></svg>");
    const QImage image = cDrawingUtility::LoadSvgAtSize(svg, QSize(30, 20));
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(15, 10), qRgba(255, 0, 0, 255));
    // No file of this name was written; the result is still an image of the requested size and not
    // a null one.
    const QImage missing = cDrawingUtility::LoadSvgAtSize(dir.filePath(QStringLiteral("none.svg")), QSize(4, 4));
    EXPECT_EQ(missing.size(), QSize(4, 4));
    EXPECT_EQ(qAlpha(missing.pixel(2, 2)), 0);
}
} // namespace
