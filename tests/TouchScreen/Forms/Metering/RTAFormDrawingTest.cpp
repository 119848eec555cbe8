// The RTA screen's painted background, composed into an image offscreen: the
// sizes and places of its pieces at two scaling factors, the tab plate and
// page colours, which number logo shows, what a resize renders again, and the
// external screen's placement.
#include "TouchScreen/Forms/Metering/RTAFormDrawing.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <ostream>

namespace
{
namespace RTAFormDrawingTestDetail
{
// What the screen at one scaling factor shows, worked out by hand from the
// design sizes.
struct sScaleCase
{
    // Also becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char *mName;
    double mScale;
    QSize mForm;
    QSize mBackground;
    QSize mControls;
    // Title and logo sizes are rounded, unlike the places below: 94 x 1.25 = 117.5 gives 118, and
    // the logo's 22 x 1.25 = 27.5 gives 28.
    QSize mTitle;
    QSize mLogo;
    // The second logo starts at 25 and is 15 wide, so 40 at the design size and 50 at 1.25.
    int mLinkedLogoWidth;
    int mCollapsedHeight;
    // The rows and columns from here on are form coordinates, truncated after scaling: 351 x 1.25
    // = 438.75 gives 438.
    int mOpenLineY;
    int mControlsY;
    int mCollapsedLineY;
    int mCollapsedStripY;
    // In tab order. The places are 80 apart but a title is 94 wide, so neighbouring titles would
    // overlap; only the selected one is raised.
    int mTitleX[3];
    int mPlateLeft; // form x of the plate's first and one past its last column
    int mPlateRight;
    int mPageLineRow; // form row of the grey line over the page, and the page below it
    QPoint mLogoAt;   // where a number logo's pixmap is drawn
    // True where the logo's place falls on whole pixels. At 1.25 it is (112.5, 27.5), so the
    // logo's edges blend with the background and a comparison by whole pixels does not hold.
    bool mLogoOnPixel;
};

// The second row is the first one times 1.25. The numbers are written out and not computed, so
// that a change in how the drawing rounds is noticed.
const sScaleCase SCALE_CASES[] = {
    {"Design", 1.0, QSize(790, 600), QSize(770, 580), QSize(770, 153), QSize(94, 37), QSize(15, 22), 40, 29, 351,
     397, 475, 521, {268, 348, 428}, 275, 515, 433, QPoint(90, 22), true},
    {"Scaled125", 1.25, QSize(987, 750), QSize(962, 725), QSize(962, 191), QSize(118, 46), QSize(19, 28), 50, 36,
     438, 496, 593, 651, {335, 435, 535}, 343, 643, 541, QPoint(112, 27), false},
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Failures then show the case's name in place of its raw bytes.
void PrintTo(const sScaleCase &c, std::ostream *os) { *os << c.mName; }

// Truncates the position and the size separately: (510, 8, 70, 30) at 1.25 becomes (637, 10, 87,
// 37).
QRect Scaled(int x, int y, int w, int h, double s) { return QRect(int(x * s), int(y * s), int(w * s), int(h * s)); }

void Build(cRTAFormDrawing &drawing, const QSize &form, double s)
{
    // The two rectangles are the frames for the view buttons, and the default fonts are enough
    // because no test here compares text with a fixed picture.
    drawing.Rebuild(form, s, Scaled(510, 8, 70, 30, s), Scaled(677, 8, 70, 30, s), QFont(), QFont());
}

QImage PaintForm(const cRTAFormDrawing &drawing, const QSize &form, const sRTAFormDrawState &state)
{
    QImage image(form, QImage::Format_RGB32);
    // Magenta is a colour the tests do not expect from the drawing, so a pixel that still has it
    // was not painted.
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    drawing.Paint(painter, state);
    return image;
}

sRTAFormDrawState State(UBYTE tab, bool collapsed = false)
{
    // Fields other than the tab and the collapsed flag keep the struct's defaults.
    sRTAFormDrawState state;
    state.mCurrentTab = tab;
    state.mCollapsed = collapsed;
    return state;
}

QColor Pixel(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)); }

bool SameRegion(const QImage &image, const QPoint &at, const QPixmap &piece)
{
    // QImage compares formats as well as pixels, so the piece is brought to the format that
    // PaintForm() uses. A null piece counts as different, so a missing pixmap cannot pass as a
    // match.
    const QImage expected = piece.toImage().convertToFormat(QImage::Format_RGB32);
    return !expected.isNull() && image.copy(QRect(at, expected.size())) == expected;
}
} // namespace RTAFormDrawingTestDetail

using RTAFormDrawingTestDetail::sScaleCase;

class RTAFormDrawingScaleTest : public testing::TestWithParam<sScaleCase>
{
protected:
    void SetUp() override { RTAFormDrawingTestDetail::Build(mDrawing, GetParam().mForm, GetParam().mScale); }

    // The raised titles in tab order.
    std::array<const QPixmap *, 3> Titles() const
    {
        // The order must agree with the tab numbers and with mTitleX, since the tests index all
        // three with the same number.
        return {&mDrawing.ControlTitle(), &mDrawing.SourceTitle(), &mDrawing.SigGenTitle()};
    }

    QImage PaintTab(UBYTE tab, bool collapsed) const
    {
        return RTAFormDrawingTestDetail::PaintForm(mDrawing, GetParam().mForm,
                                                   RTAFormDrawingTestDetail::State(tab, collapsed));
    }
    // The panels' margin.
    int Offset() const { return int(10 * GetParam().mScale); }

    cRTAFormDrawing mDrawing;
};

TEST_P(RTAFormDrawingScaleTest, PiecesTakeTheirScaledSizes)
{
    const sScaleCase &c = GetParam();
    const cRTAFormDrawing &drawing = mDrawing;
    EXPECT_EQ(drawing.Background().size(), c.mBackground);
    EXPECT_EQ(drawing.ControlsBackground().size(), c.mControls);
    EXPECT_EQ(drawing.CollapsedStrip().size(), QSize(c.mControls.width(), c.mCollapsedHeight));
    for (const QPixmap *title : Titles())
        EXPECT_EQ(title->size(), c.mTitle);
    EXPECT_EQ(drawing.Logo1().size(), c.mLogo);
    EXPECT_EQ(drawing.Logo2().size(), c.mLogo);
    EXPECT_EQ(drawing.LinkedLogo().size(), QSize(c.mLinkedLogoWidth, c.mLogo.height()));
    // The menu line is the panel's width and its artwork's height, scaled.
    EXPECT_EQ(drawing.LineWithCollapseArrow().size(), drawing.LineWithExpandArrow().size());
    EXPECT_FALSE(drawing.LineWithCollapseArrow().isNull());
    // The width may differ by one pixel because 770 x 1.25 = 962.5 can go either way.
    EXPECT_NEAR(drawing.LineWithCollapseArrow().width(), c.mBackground.width(), 1);
    // The two lines differ only by their arrows.
    EXPECT_NE(drawing.LineWithCollapseArrow().toImage(), drawing.LineWithExpandArrow().toImage());
}

TEST_P(RTAFormDrawingScaleTest, OpenPagesShowTheLineControlsAndTheSelectedTitle)
{
    namespace D = RTAFormDrawingTestDetail;
    const sScaleCase &c = GetParam();
    const cRTAFormDrawing &drawing = mDrawing;
    const auto titles = Titles();
    const int off = Offset();
    for (UBYTE tab = 0; tab < 3; ++tab)
    {
        SCOPED_TRACE(tab);
        const QImage image = PaintTab(tab, false);
        EXPECT_EQ(D::Pixel(image, off - 1, off), QColor(255, 0, 255)) << "the margin stays unpainted";
        EXPECT_TRUE(D::SameRegion(image, QPoint(off, c.mOpenLineY), drawing.LineWithCollapseArrow()));
        // The selected title must match at its own place and the other two must not, which covers
        // both a missing title and one raised too many.
        for (UBYTE other = 0; other < 3; ++other)
            EXPECT_EQ(D::SameRegion(image, QPoint(c.mTitleX[other], c.mControlsY), *titles[other]), other == tab)
                << "title " << int(other);
        // Under the titles the controls background shows as built.
        const QImage controls = drawing.ControlsBackground().toImage().convertToFormat(QImage::Format_RGB32);
        // Skips the rows a raised title can cover. At the design size that leaves rows 38 to 152
        // of the controls background, which must look the same whichever tab is selected.
        const int below = c.mTitle.height() + 1;
        EXPECT_EQ(image.copy(off, c.mControlsY + below, controls.width(), controls.height() - below),
                  controls.copy(0, below, controls.width(), controls.height() - below));
    }
}

TEST_P(RTAFormDrawingScaleTest, PlateAndPageColours)
{
    namespace D = RTAFormDrawingTestDetail;
    const sScaleCase &c = GetParam();
    const cRTAFormDrawing &drawing = mDrawing;
    // The Source title covers neither end of the plate.
    const QImage image = D::PaintForm(drawing, c.mForm, D::State(sRTAFormDrawState::TAB_SOURCE));
    const QColor plate(70, 70, 70);
    const int plateRow = c.mControlsY + int(22 * c.mScale);
    EXPECT_EQ(D::Pixel(image, c.mPlateLeft - 1, plateRow), QColor(Qt::black));
    EXPECT_EQ(D::Pixel(image, c.mPlateLeft, plateRow), plate);
    EXPECT_EQ(D::Pixel(image, c.mPlateRight - 1, plateRow), plate);
    EXPECT_EQ(D::Pixel(image, c.mPlateRight, plateRow), QColor(Qt::black));
    // A grey line separates the page from the plate and the black top row.
    for (int x : {int(20 * c.mScale), c.mPlateLeft + 2, int(700 * c.mScale)})
    {
        SCOPED_TRACE(x);
        EXPECT_EQ(D::Pixel(image, x, c.mPageLineRow - 1), x == c.mPlateLeft + 2 ? plate : QColor(Qt::black));
        EXPECT_EQ(D::Pixel(image, x, c.mPageLineRow), QColor(150, 150, 150));
        EXPECT_EQ(D::Pixel(image, x, c.mPageLineRow + 1), QColor(40, 40, 40));
        // Close to the bottom of the controls area, 150 of its 153 rows down, to show that the
        // page's colour reaches that far.
        EXPECT_EQ(D::Pixel(image, x, c.mControlsY + int(150 * c.mScale)), QColor(40, 40, 40));
    }
    // The view buttons sit in a black frame on the panel's grey top.
    const int frameRow = int(30 * c.mScale);
    // Column 520 lies inside the first rectangle handed over by Build(), which starts at 510;
    // column 500 lies just outside it.
    EXPECT_EQ(D::Pixel(image, int(520 * c.mScale), frameRow), QColor(Qt::black));
    EXPECT_GT(D::Pixel(image, int(500 * c.mScale), frameRow).red(), 30);
}

TEST_P(RTAFormDrawingScaleTest, CollapsedShowsTheStripAndNoTitle)
{
    namespace D = RTAFormDrawingTestDetail;
    const sScaleCase &c = GetParam();
    const cRTAFormDrawing &drawing = mDrawing;
    for (UBYTE tab = 0; tab < 3; ++tab)
    {
        SCOPED_TRACE(tab);
        const QImage image = PaintTab(tab, true);
        const int off = Offset();
        EXPECT_TRUE(D::SameRegion(image, QPoint(off, c.mCollapsedLineY), drawing.LineWithExpandArrow()));
        EXPECT_TRUE(D::SameRegion(image, QPoint(off, c.mCollapsedStripY), drawing.CollapsedStrip()));
        EXPECT_FALSE(D::SameRegion(image, QPoint(off, c.mOpenLineY), drawing.LineWithCollapseArrow()));
        // Each of the three titles is looked for at the current tab's place, so over the three
        // rounds every title is tried at every place.
        for (const QPixmap *title : Titles())
            EXPECT_FALSE(D::SameRegion(image, QPoint(c.mTitleX[tab], c.mControlsY), *title));
        // The page's colour appears nowhere on a collapsed screen's lower part.
        EXPECT_NE(D::Pixel(image, int(20 * c.mScale), c.mPageLineRow + 1), QColor(40, 40, 40));
    }
    // The strip's lower corners are rounded onto the surface colour.
    const QImage strip = drawing.CollapsedStrip().toImage();
    EXPECT_EQ(QColor(strip.pixel(0, strip.height() - 1)), QColor(86, 87, 91));
    EXPECT_EQ(QColor(strip.pixel(strip.width() - 1, strip.height() - 1)), QColor(86, 87, 91));
    EXPECT_EQ(QColor(strip.pixel(strip.width() / 4, strip.height() - 1)), QColor(Qt::black));
}

TEST_P(RTAFormDrawingScaleTest, NumberLogoFollowsViewLinkAndDifference)
{
    namespace D = RTAFormDrawingTestDetail;
    const sScaleCase &c = GetParam();
    const cRTAFormDrawing &drawing = mDrawing;
    enum eShown
    {
        NONE,
        LOGO_1,
        LOGO_2,
        LINKED
    };
    // Linking hides the number logo in the three views. The difference display brings up the
    // joined logo whether linked or not, but only in the sonogram view.
    const struct
    {
        const char *mName;
        UBYTE mRTA;
        UBYTE mView;
        bool mLinked;
        bool mDifference;
        eShown mShown;
    } cases[] = {
        {"rta 1 line", 0, sRTAFormDrawState::VIEW_LINE, false, false, LOGO_1},
        {"rta 2 line", 1, sRTAFormDrawState::VIEW_LINE, false, false, LOGO_2},
        {"rta 2 line linked", 1, sRTAFormDrawState::VIEW_LINE, true, false, NONE},
        {"rta 2 bar", 1, sRTAFormDrawState::VIEW_BAR, false, false, LOGO_2},
        {"rta 1 bar linked", 0, sRTAFormDrawState::VIEW_BAR, true, false, NONE},
        {"rta 2 sono", 1, sRTAFormDrawState::VIEW_SONOGRAM, false, false, LOGO_2},
        {"rta 1 sono linked", 0, sRTAFormDrawState::VIEW_SONOGRAM, true, false, NONE},
        {"rta 2 difference", 1, sRTAFormDrawState::VIEW_SONOGRAM, false, true, LINKED},
        {"rta 1 difference linked", 0, sRTAFormDrawState::VIEW_SONOGRAM, true, true, LINKED},
        // A line or bar view ignores a difference sonogram left selected.
        {"rta 1 line difference", 0, sRTAFormDrawState::VIEW_LINE, false, true, LOGO_1},
    };
    // Linked without the difference display shows no logo, which makes this the reference picture.
    // The other fields stay at their defaults, so the comparisons below also show that the RTA
    // number and view change nothing else in the painting.
    sRTAFormDrawState bare;
    bare.mLinked = true;
    const QImage withoutLogo = D::PaintForm(drawing, c.mForm, bare);
    for (const auto &row : cases)
    {
        SCOPED_TRACE(row.mName);
        sRTAFormDrawState state;
        state.mRTANumber = row.mRTA;
        state.mViewMode = row.mView;
        state.mLinked = row.mLinked;
        state.mSonogramDifference = row.mDifference;
        // Indexed by eShown, so the order has to follow the enum.
        const QPixmap *expected[] = {nullptr, &drawing.Logo1(), &drawing.Logo2(), &drawing.LinkedLogo()};
        // Compares pointers: LogoFor() must hand out the drawing's own pixmap, or null for no
        // logo.
        EXPECT_EQ(drawing.LogoFor(state), expected[row.mShown]);
        // What is seen: the background with that logo over it at (m + 80 x s, m + 12 x s).
        QImage seen = withoutLogo;
        if (row.mShown != NONE)
        {
            QPainter painter(&seen);
            // The same render settings as the drawing are needed, because at a half-pixel position
            // they decide how the logo's edges are blended.
            cDrawingUtility::SetHighQuality(painter);
            // The fractional point is kept: (90, 22) at the design size and (112.5, 27.5) at 1.25.
            painter.drawPixmap(QPointF(10 * c.mScale + 80 * c.mScale, 10 * c.mScale + 12 * c.mScale),
                               *expected[row.mShown]);
        }
        const QImage image = D::PaintForm(drawing, c.mForm, state);
        EXPECT_EQ(image, seen);
        // The comparison above would also hold for an empty logo, since both pictures would lack
        // it. This one demands that a logo changes the picture and that no logo leaves it alone.
        EXPECT_EQ(image == withoutLogo, row.mShown == NONE);
    }
    // The logo starts at its design place; at 1.25 it straddles pixels.
    if (c.mLogoOnPixel)
    {
        // The default state shows a number logo, and everything left of its place must stay as in
        // the picture without one.
        sRTAFormDrawState state;
        const QImage image = D::PaintForm(drawing, c.mForm, state);
        EXPECT_EQ(image.copy(0, 0, c.mLogoAt.x(), c.mForm.height()),
                  withoutLogo.copy(0, 0, c.mLogoAt.x(), c.mForm.height()));
        EXPECT_NE(image.copy(QRect(c.mLogoAt, c.mLogo)), withoutLogo.copy(QRect(c.mLogoAt, c.mLogo)));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RTAFormDrawingScaleTest, testing::ValuesIn(RTAFormDrawingTestDetail::SCALE_CASES),
                         [](const testing::TestParamInfo<sScaleCase> &info) { return info.param.mName; });

TEST(RTAFormDrawingTest, LinkedLogoJoinsBothLogosWithADash)
{
    cRTAFormDrawing drawing;
    RTAFormDrawingTestDetail::Build(drawing, QSize(790, 600), 1.0);
    const QImage linked = drawing.LinkedLogo().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage logo1 = drawing.Logo1().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage logo2 = drawing.Logo2().toImage().convertToFormat(QImage::Format_ARGB32);
    // The second logo fills columns 25 to 39 of the 40, unchanged.
    EXPECT_EQ(linked.copy(25, 0, 15, 22), logo2);
    // Only rows 0 to 9 are compared, because the dash begins halfway down row 10.
    EXPECT_EQ(linked.copy(0, 0, 15, 12).copy(0, 0, 15, 10), logo1.copy(0, 0, 15, 10));
    // The dash fills (15, 10.5) to (23, 12.5): rows 11 and its neighbours half.
    EXPECT_EQ(QColor(linked.pixel(19, 11)), QColor(87, 178, 163));
    EXPECT_EQ(qAlpha(linked.pixel(19, 14)), 0);
    // Column 24 is the gap between the dash's end at 23 and the second logo's start at 25.
    EXPECT_EQ(qAlpha(linked.pixel(24, 11)), 0);
}

TEST(RTAFormDrawingTest, ResizeRebuildsPixmapsButLogosOnlyWhenTheirSizeChanges)
{
    cRTAFormDrawing drawing;
    RTAFormDrawingTestDetail::Build(drawing, QSize(790, 600), 1.0);
    EXPECT_EQ(drawing.PixmapBuildCount(), 1);
    EXPECT_EQ(drawing.LogoBuildCount(), 1);
    // A pixmap's cache key changes when its contents are replaced, so an equal key means that the
    // same rendering is still in use.
    const qint64 logo1Key = drawing.Logo1().cacheKey();
    const qint64 backgroundKey = drawing.Background().cacheKey();

    // Another form size at the same factor: the background must be rendered anew, 20 less than the
    // form both ways, and the logos kept.
    RTAFormDrawingTestDetail::Build(drawing, QSize(800, 620), 1.0);
    EXPECT_EQ(drawing.PixmapBuildCount(), 2);
    EXPECT_EQ(drawing.LogoBuildCount(), 1);
    EXPECT_EQ(drawing.Logo1().cacheKey(), logo1Key);
    EXPECT_NE(drawing.Background().cacheKey(), backgroundKey);
    EXPECT_EQ(drawing.Background().size(), QSize(780, 600));

    // 1.02 keeps the logos' rounded size, 1.25 does not.
    RTAFormDrawingTestDetail::Build(drawing, QSize(806, 612), 1.02);
    EXPECT_EQ(drawing.LogoBuildCount(), 1);
    RTAFormDrawingTestDetail::Build(drawing, QSize(987, 750), 1.25);
    EXPECT_EQ(drawing.PixmapBuildCount(), 4);
    EXPECT_EQ(drawing.LogoBuildCount(), 2);
    EXPECT_EQ(drawing.Logo1().size(), QSize(19, 28));

    const qint64 controlsKey = drawing.ControlsBackground().cacheKey();
    namespace D = RTAFormDrawingTestDetail;
    // Painting must not render anything again: after six paints in different states the counts and
    // the key are unchanged.
    for (UBYTE tab = 0; tab < 3; ++tab)
        for (bool collapsed : {false, true})
            D::PaintForm(drawing, QSize(987, 750), D::State(tab, collapsed));
    EXPECT_EQ(drawing.PixmapBuildCount(), 4);
    EXPECT_EQ(drawing.LogoBuildCount(), 2);
    EXPECT_EQ(drawing.ControlsBackground().cacheKey(), controlsKey);
}

TEST(RTAFormDrawingTest, BadSizesAreTracedAndPaintNothing)
{
    cTraceCollector traces;
    cRTAFormDrawing drawing;
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QImage untouched = image;
    {
        QPainter painter(&image);
        drawing.Paint(painter, sRTAFormDrawState());
    }
    EXPECT_EQ(image, untouched) << "nothing is drawn before the first build";

    // A factor of 0 is refused with a trace and is not counted as a build.
    RTAFormDrawingTestDetail::Build(drawing, QSize(790, 600), 0.0);
    EXPECT_EQ(drawing.PixmapBuildCount(), 0);
    EXPECT_TRUE(drawing.Background().isNull());
    EXPECT_EQ(traces.Count("bad scaling factor"), 1);

    // A good build comes first so that the failing one has something to clear. The null checks
    // then show that no pixmaps of the old size are left behind.
    RTAFormDrawingTestDetail::Build(drawing, QSize(790, 600), 1.0);
    // A width of 20 is used up by the margins of 10 on both sides, which leaves nothing for the
    // panel.
    RTAFormDrawingTestDetail::Build(drawing, QSize(20, 600), 1.0);
    EXPECT_EQ(traces.Count("has no room"), 1);
    EXPECT_TRUE(drawing.Background().isNull());
    EXPECT_TRUE(drawing.ControlsBackground().isNull());
    EXPECT_TRUE(drawing.ControlTitle().isNull());
    {
        QPainter painter(&image);
        drawing.Paint(painter, sRTAFormDrawState());
    }
    // Only the number logo, which does not depend on the form's size, remains.
    EXPECT_EQ(image.copy(0, 0, 90, 200), untouched.copy(0, 0, 90, 200));
    EXPECT_EQ(image.copy(0, 50, 200, 150), untouched.copy(0, 50, 200, 150));
}

TEST(RTAFormDrawingTest, ExternalPlacement)
{
    // For 790 x 600 at 1.25 the top is 41 x 1.25 = 51.25, so 51, the width 987.5 becomes 987, and
    // the height is 750 - 41 = 709. At 1.5 the same steps give a top of 61 and a height of 859.
    const struct
    {
        const char *mName;
        QRect mGeometry;
        double mScale;
        QRect mPlaced;
    } cases[] = {
        {"at design factor", QRect(0, 0, 790, 600), 1.0, QRect(0, 41, 790, 559)},
        // The 41 taken off the height is not scaled; the top is.
        {"scaled", QRect(0, 0, 790, 600), 1.25, QRect(0, 51, 987, 709)},
        {"scaled with x", QRect(100, 0, 790, 600), 1.5, QRect(150, 61, 1185, 859)},
        {"already placed", QRect(0, 51, 987, 709), 1.25, QRect(0, 51, 987, 709)},
    };
    for (const auto &row : cases)
        EXPECT_EQ(cRTAFormDrawing::ExternalPlacement(row.mGeometry, row.mScale), row.mPlaced) << row.mName;
    // Placing twice does not move the form again.
    const QRect once = cRTAFormDrawing::ExternalPlacement(QRect(0, 0, 790, 600), 1.25);
    EXPECT_EQ(cRTAFormDrawing::ExternalPlacement(once, 1.25), once);
}
} // namespace
