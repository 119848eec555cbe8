/*
 * Renders small widgets into images and checks single pixels, pixel counts and texts. It covers
 * the page control's pips, the polygon panel's gradient, outline and mask, the outlined text
 * display and the padding of value texts. The helpers at the top do the rendering, filling and
 * counting, and small structs build a page control or hold the fonts that the widgets point to.
 * Where glyph shapes matter, the checks use lower bounds instead of exact counts.
 */
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/PaddedValueWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QtGUIComponents/Widgets/FixedInterpreter.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace SmallWidgetsTestDetail
{
// What the widget itself paints, over transparency: where it paints
// nothing, whatever lies below it shows.
QImage Shot(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Filled(const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Visits each pixel once; an image without pixels gives 0.
int CountWhere(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

const QColor ON(0, 200, 0);
const QColor OFF(200, 0, 0);

// A page control with coloured pips of the size, on a white host.
struct sPages
{
    sPages(QSize controlSize, int pages, QSize pipSize, int space)
    {
        // The host is 20 pixels larger than the control each way, so the control is not clipped by
        // it.
        mHost.resize(controlSize + QSize(20, 20));
        mControl = new cPageControl(&mHost);
        mControl->setGeometry(QRect(QPoint(0, 0), controlSize));
        // Starts on page 0 without wrapping. Tests that need another start call Init again, which
        // leaves the pip images and spacing in place.
        mControl->Init(UBYTE(pages), 0, false);
        mControl->SetPipSpace(UBYTE(space));
        mControl->SetPipImages(Filled(OFF, pipSize), Filled(ON, pipSize), pipSize);
    }
    // The colour drawn at the middle of pip i, as the user sees it.
    QColor PipColour(int i) const
    {
        const QRect pip = mControl->PipRect(i);
        // Renders afresh on each call, so the result reflects the state at that moment and not an
        // earlier shot.
        return Shot(mControl).pixelColor(pip.center());
    }
    QWidget mHost;
    cPageControl *mControl = nullptr;
};

TEST(PageControl, PipsSitCentredWithTheCurrentPageLit)
{
    sPages pages(QSize(100, 20), 3, QSize(11, 11), 8);
    // Three pips of 11 with two gaps of 8 take 49 pixels. (100 - 49) / 2 gives 25 after dropping
    // the half, and each next pip starts 11 + 8 = 19 further on. Vertically, (20 - 11) / 2 gives
    // 4.
    const int xs[] = {25, 44, 63};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages.mControl->PipRect(i), QRect(xs[i], 4, 11, 11)) << i;
    const QImage shot = Shot(pages.mControl);
    // Pip 0 covers x 25 to 35 and y 4 to 14, so these two points are its opposite corners. The
    // later probes test the last column of pip 2 (x 73), the column just before pip 0 (x 24) and
    // the first gap (x 40).
    EXPECT_EQ(shot.pixelColor(25, 4), ON);
    EXPECT_EQ(shot.pixelColor(35, 14), ON);
    EXPECT_EQ(shot.pixelColor(44, 9), OFF);
    EXPECT_EQ(shot.pixelColor(73, 9), OFF);
    EXPECT_NE(shot.pixelColor(24, 9), OFF);
    EXPECT_NE(shot.pixelColor(40, 9), OFF) << "the space between pips is not drawn";
    // One lit pip is 11 * 11 = 121 pixels and the two unlit ones make 242. Exact counts also prove
    // that the images are drawn unscaled and without blended edges.
    EXPECT_EQ(CountWhere(shot, [](const QColor &c) { return c == ON; }), 121);
    EXPECT_EQ(CountWhere(shot, [](const QColor &c) { return c == OFF; }), 242);
}

TEST(PageControl, PipsOfAWideControlStayCentred)
{
    // The origin must not wrap at 256 pixels.
    sPages pages(QSize(600, 20), 3, QSize(8, 8), 8);
    // The pips and gaps take 3 * 8 + 2 * 8 = 40 pixels, so the first starts at (600 - 40) / 2 =
    // 280.
    EXPECT_EQ(pages.mControl->PipRect(0).topLeft(), QPoint(280, 6));
    EXPECT_EQ(pages.PipColour(0), ON);
    EXPECT_EQ(pages.PipColour(2), OFF);
    // An origin cut to eight bits would be 280 - 256 = 24, and pip 0 would then cover x 28. That
    // spot must stay transparent.
    EXPECT_EQ(Shot(pages.mControl).pixelColor(28, 10).alpha(), 0);
}

TEST(PageControl, NextAndPreviousMoveTheLitPipAndWrapOnlyWhenAsked)
{
    struct sCase
    {
        const char *mName;
        int mPages;
        int mStart;
        bool mWrap;
        bool mNext;
        int mExpected;
    };
    // At either end the page stays put unless wrapping is on. With a single page both directions
    // lead back to page 0 even with wrapping.
    const sCase cases[] = {
        {"next in the middle", 3, 1, false, true, 2},
        {"next on the last, no wrap", 3, 2, false, true, 2},
        {"next on the last, wrap", 3, 2, true, true, 0},
        {"previous on the first, no wrap", 3, 0, false, false, 0},
        {"previous on the first, wrap", 3, 0, true, false, 2},
        {"previous in the middle", 3, 1, false, false, 0},
        {"one page, next", 1, 0, true, true, 0},
        {"one page, previous", 1, 0, true, false, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        sPages pages(QSize(100, 20), c.mPages, QSize(11, 11), 8);
        // Replaces the start page and wrap setting made by the sPages constructor.
        pages.mControl->Init(UBYTE(c.mPages), UBYTE(c.mStart), c.mWrap);
        if (c.mNext)
            pages.mControl->NextPage();
        else
            pages.mControl->PreviousPage();
        EXPECT_EQ(pages.mControl->GetActivePage(), c.mExpected);
        EXPECT_EQ(pages.PipColour(c.mExpected), ON);
        // The other pips must be unlit too, so that a move also clears the pip it came from.
        for (int i = 0; i < c.mPages; ++i)
            if (i != c.mExpected)
                EXPECT_EQ(pages.PipColour(i), OFF) << i;
    }
}

TEST(PageControl, NullPipImagesChangeNothingAndAPressIsReportedOnly)
{
    sPages pages(QSize(100, 20), 3, QSize(11, 11), 8);
    // One null image of the pair is enough to reject the whole call, including the new size: the
    // pips stay 11 by 11 instead of becoming 5 by 5.
    pages.mControl->SetPipImages(QImage(), Filled(Qt::blue, QSize(5, 5)), QSize(5, 5));
    pages.mControl->SetPipImages(Filled(Qt::blue, QSize(5, 5)), QImage(), QSize(5, 5));
    EXPECT_EQ(pages.mControl->PipRect(0), QRect(25, 4, 11, 11));
    EXPECT_EQ(pages.PipColour(0), ON);
    EXPECT_EQ(pages.PipColour(1), OFF);

    QSignalSpy pressed(pages.mControl, &cPageControl::Pressed);
    pages.mHost.show();
    // The left click lands on the third pip and the right click on the second. One recorded signal
    // therefore means the right button was ignored, and the position arrives in the control's own
    // coordinates.
    QTest::mouseClick(pages.mControl, Qt::LeftButton, Qt::NoModifier, QPoint(63, 9));
    QTest::mouseClick(pages.mControl, Qt::RightButton, Qt::NoModifier, QPoint(44, 9));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(63, 9));
    EXPECT_EQ(pages.mControl->GetActivePage(), 0) << "a press does not turn the page";
}

// Gives the four corners clockwise from the top left; closing it repeats the first point as a
// fifth.
QPolygon Rectangle(bool closed)
{
    QPolygon polygon;
    polygon << QPoint(0, 0) << QPoint(99, 0) << QPoint(99, 49) << QPoint(0, 49);
    if (closed)
        polygon << QPoint(0, 0);
    return polygon;
}

TEST(PolygonPanel, ARepeatedFirstPointClosesTheOutline)
{
    for (bool closed : {true, false})
    {
        SCOPED_TRACE(closed ? "closed" : "open");
        QWidget host;
        auto *panel = new cPolygonPanel(&host);
        panel->SetPolygon(Rectangle(closed));
        // Points are inclusive pixel positions, so a largest x of 99 and y of 49 make a panel of
        // 100 by 50.
        EXPECT_EQ(panel->size(), QSize(100, 50));
        const QImage shot = Shot(panel);
        // The gradient runs from light at the top to dark at the bottom.
        const QColor top = shot.pixelColor(50, 3);
        const QColor bottom = shot.pixelColor(50, 46);
        // Rows 3 and 46 lie near the ends of the gradient but clear of the outline. The tolerance
        // of 4 leaves room for how the gradient is stepped.
        EXPECT_NEAR(top.red(), 86, 4);
        EXPECT_NEAR(bottom.red(), 41, 4);
        EXPECT_EQ(top.red(), top.blue());
        // Black outline along the top, the right and the bottom; the mask
        // ends inside the last column and row of points.
        EXPECT_EQ(shot.pixelColor(50, 0), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(98, 25), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(50, 48), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(99, 25).alpha(), 0);
        // The left edge only when the polygon comes back to its start.
        if (closed)
            EXPECT_EQ(shot.pixelColor(0, 25), QColor(Qt::black));
        else
            EXPECT_GT(shot.pixelColor(0, 25).red(), 30);
    }
}

TEST(PolygonPanel, OutsideThePolygonNothingIsPaintedAndAnEmptyPanelShowsNothing)
{
    QWidget host;
    auto *panel = new cPolygonPanel(&host);
    panel->resize(40, 40);
    // No polygon has been set yet, so even a panel with a size must leave each pixel transparent.
    const QImage empty = Shot(panel);
    EXPECT_EQ(CountWhere(empty, [](const QColor &c) { return c.alpha() != 0; }), 0);

    QPolygon triangle;
    // The slanted side runs from (99, 0) to (0, 49). At y 10 the triangle reaches to about x 78,
    // so (10, 10) is inside; at y 45 it reaches to about x 8, so (90, 45) is outside although
    // within the panel's bounds.
    triangle << QPoint(0, 0) << QPoint(99, 0) << QPoint(0, 49) << QPoint(0, 0);
    panel->SetPolygon(triangle);
    EXPECT_EQ(panel->size(), QSize(100, 50));
    EXPECT_TRUE(panel->mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(panel->mask().contains(QPoint(90, 45)));
    EXPECT_EQ(Shot(panel).pixelColor(90, 45).alpha(), 0);
}

// Fonts owned by the test, as the widget library's managers own theirs.
struct sSmallFonts
{
    sSmallFonts()
    {
        // The font manager is initialised with factor 1.0 before the fonts are made and used.
        cFontManager::Init(1.0f);
        mBig.mFont = QFont(QStringLiteral("Arial"), 24, QFont::Bold);
        mSmall.mFont = QFont(QStringLiteral("Arial"), 10);
    }
    sFontStyle Style(const sFont &font) const
    {
        // The style holds pointers to the font and to mGreen, not copies. This struct must
        // therefore outlive the widgets that use the style, which is why the tests declare it
        // before the host.
        return sFontStyle{&font, &mGreen};
    }
    sFont mBig;
    sFont mSmall;
    QColor mGreen{0, 255, 0};
};

// Accepts opaque, nearly pure green. Pixels where the fill blends into the black outline mostly
// fall outside these limits, so the counts stand for solid letter area.
bool IsGreen(const QColor &c)
{
    return c.alpha() == 255 && c.green() > 200 && c.red() < 60 && c.blue() < 60;
}
bool IsBlack(const QColor &c)
{
    return c.alpha() == 255 && c.red() < 20 && c.green() < 20 && c.blue() < 20;
}

TEST(OutlinedTextDisplay, LettersAreOutlinedInBlackAndFilledInTheStyleColourEvenWhileActive)
{
    sSmallFonts fonts;
    QWidget host;
    auto *display = new cOutlinedTextDisplay(&host);
    display->setGeometry(0, 0, 200, 60);
    display->SetFontStyle(fonts.Style(fonts.mBig));
    const QImage blank = Shot(display);
    EXPECT_EQ(CountWhere(blank, [](const QColor &c) { return c.alpha() != 0; }), 0)
        << "an empty text draws no background and no border";

    display->SetText(QStringLiteral("MIX"));
    const QImage shot = Shot(display);
    // The exact number depends on the font the platform supplies for Arial, so a floor of 50 only
    // proves that fill and outline are both there.
    EXPECT_GT(CountWhere(shot, IsGreen), 50);
    EXPECT_GT(CountWhere(shot, IsBlack), 50);
    EXPECT_EQ(shot.pixelColor(199, 59).alpha(), 0) << "nothing but the letters";

    // Sets a clearly different active colour and turns the active state on. The letters must stay
    // green, and the last count looks for orange pixels and must find none.
    display->SetActiveColour(QColor(255, 165, 0));
    display->SetActive(true);
    const QImage active = Shot(display);
    EXPECT_GT(CountWhere(active, IsGreen), 50);
    EXPECT_EQ(CountWhere(active, [](const QColor &c) { return c.red() > 200 && c.green() > 120 && c.blue() < 40; }), 0);
}


TEST(PaddedValueWidget, ValueTextsArePaddedAsAskedAndUnitsNever)
{
    struct sCase
    {
        int mWidth;
        bool mTruncate;
        const char *mValue;
        const char *mShown;
    };
    // The width counts the digits before the decimal point, without the sign: "-3.5" at width 2
    // becomes "-03.5". A longer text is cut only when truncation is on, and then keeps its first
    // characters, so "1234" becomes "12".
    const sCase cases[] = {
        {0, false, "5", "5"},        {0, false, "12.5", "12.5"}, {2, false, "7", "07"},
        {2, false, "-3.5", "-03.5"}, {2, true, "1234", "12"},    {2, false, "1234", "1234"},
    };
    sSmallFonts fonts;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mValue);
        QWidget host;
        auto *widget =
            new cPaddedValueWidget(fonts.Style(fonts.mSmall), QSize(80, 40), 0, cValueWidgetBase::TEXT_ONLY, &host);
        // Padding is set before the interpreter is connected, because connecting is what brings
        // the first text in.
        widget->SetPadding(c.mWidth, c.mTruncate);
        cFixedInterpreter interpreter;
        interpreter.mValue = QString::fromLatin1(c.mValue);
        interpreter.mUnits = QStringLiteral("07");
        widget->ConnectToValueInterpreter(&interpreter);
        EXPECT_EQ(widget->GetTextDisplay()->GetText(), QString::fromLatin1(c.mShown));
        ASSERT_NE(widget->GetUnitsTextDisplay(), nullptr);
        EXPECT_EQ(widget->GetUnitsTextDisplay()->GetText(), QStringLiteral("07"));
    }
}

TEST(PaddedValueWidget, ANegativeWidthChangesNothingAndANewPaddingWaitsForTheNextText)
{
    sSmallFonts fonts;
    QWidget host;
    // Declared after the host, so it is destroyed first and takes itself off the host's child
    // list; the host then has nothing left to delete.
    cPaddedValueWidget widget(fonts.Style(fonts.mSmall), QSize(80, 40), 0, cValueWidgetBase::TEXT_ONLY, &host);
    widget.SetPadding(3, false);
    // The negative width rejects both arguments: the truncate flag passed with it is dropped as
    // well.
    widget.SetPadding(-1, true);
    EXPECT_EQ(widget.GetPaddingWidth(), 3);
    EXPECT_FALSE(widget.GetTruncate());

    cFixedInterpreter interpreter;
    interpreter.mValue = QStringLiteral("9");
    widget.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(widget.GetTextDisplay()->GetText(), QStringLiteral("009"));
    // Changing the padding does not format the shown text again, so "009" stays until the
    // interpreter sends its next value, which is then padded to width 1.
    widget.SetPadding(1, false);
    EXPECT_EQ(widget.GetTextDisplay()->GetText(), QStringLiteral("009"));
    emit interpreter.ValueTextChanged(QStringLiteral("4"));
    EXPECT_EQ(widget.GetTextDisplay()->GetText(), QStringLiteral("4"));
}
} // namespace SmallWidgetsTestDetail
