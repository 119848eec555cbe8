// The effects' fader looks on real faders, rendered offscreen: the scale
// each style draws, its knob artwork from the FX images, and what a
// repeated or unknown style leaves alone.
#include "QVTQtGUIComponents/FXUnits/FXFaderStyles.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <set>

namespace FXFaderStylesTestDetail
{
using H = cUIManagerHolder;

// The rows of a scale that carry any mark, and the colour of one pixel.
std::set<int> MarkedRows(const QImage &image)
{
    // A sorted set without duplicates, so a test can compare it whole with the expected rows; a
    // missing row and a stray one both fail.
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
            {
                rows.insert(y);
                // One visible pixel is enough to count the row, so the rest of it need not be
                // read.
                break;
            }
    return rows;
}

QRgb At(const QImage &image, int x, int y) { return image.pixel(x, y); }

// qRgb sets alpha to 255, so GREY and WHITE match fully opaque pixels only, and an antialiased
// edge would fail the comparison.
const QRgb GREY = qRgb(230, 230, 230);
const QRgb WHITE = qRgb(255, 255, 255);
const QRgb CLEAR = qRgba(0, 0, 0, 0);
} // namespace FXFaderStylesTestDetail

// Gives each test a shown fader on a model that can supply the FX images. The tests choose a
// style, call Build, then read the pixmaps back through Styles().
class FXFaderStylesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using H = FXFaderStylesTestDetail::H;
        // The model comes before the fader, as it registers the maker of the FX images that
        // Images() later fetches from the holder.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; }}});
        // The settings let a taken-over control show it.
        if (gUISettings == nullptr)
        {
            gUISettings = new cUISettings;
            // Remembers that the global settings were made here, so that TearDown deletes them
            // only then and leaves another owner's in place.
            mOwnSettings = true;
        }
        mFader = std::make_unique<cFaderWidget>(0, nullptr);
        mFader->resize(58, 173);
        // A height above zero, so that a knob gets drawn; the last test sets it to 0 to stop that.
        mFader->SetFaderKnobHeight(40);
        mFader->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The fader goes first, while the model and the settings it was used with still exist.
        mFader.reset();
        mModel.reset();
        if (mOwnSettings)
        {
            delete gUISettings;
            gUISettings = nullptr;
        }
    }
    // Null while the fader's image data is of another class, so call it after SetFaderStyle.
    cFXFaderStyles *Styles() const { return dynamic_cast<cFXFaderStyles *>(mFader->GetFaderImageData()); }
    void Build()
    {
        mFader->UpdatePixmaps();
        QCoreApplication::processEvents();
    }
    static cFXImages *Images()
    {
        using H = FXFaderStylesTestDetail::H;
        return H::Instance()->GetHeld<cFXImages>(H::HELD_FX_IMAGES);
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFaderWidget> mFader;
    bool mOwnSettings = false;
};

TEST_F(FXFaderStylesTest, EachStyleDrawsItsScaleOfMarksAndTicks)
{
    using namespace FXFaderStylesTestDetail;
    struct sCase
    {
        eFXFaderStyle mStyle;
        int mHeight;
        std::set<int> mMarks; // first rows of three-row end marks
        std::set<int> mTicks;
    };
    // The ticks cut the gap between two mark centres into five. In the short scale the centres are
    // rows 13 and 81, 68 apart, so a step is 13.6: 26.6, 40.2, 53.8 and 67.4, rounded up to 27,
    // 41, 54 and 68. The tall scale does this twice, with centres 72 apart and steps of 14.4.
    const sCase cases[] = {
        {FX_FADER_STYLE_SHORT, 97, {12, 80}, {27, 41, 54, 68}},
        {FX_FADER_STYLE_TALL, 173, {12, 84, 156}, {28, 42, 57, 71, 100, 114, 129, 143}},
    };
    for (const sCase &c : cases)
    {
        cFXFaderStyles::SetFaderStyle(mFader.get(), c.mStyle);
        Build();
        const QImage scale = Styles()->mBackgroundPixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        // Stops here on a wrong size, as the pixel reads below reach column 57 and the lowest
        // mark.
        ASSERT_EQ(scale.size(), QSize(58, c.mHeight)) << c.mStyle;
        // For the short scale this grows to ten rows: 12 to 14, 80 to 82 and the four ticks.
        std::set<int> rows = c.mTicks;
        for (int mark : c.mMarks)
            rows.insert({mark, mark + 1, mark + 2});
        EXPECT_EQ(MarkedRows(scale), rows) << c.mStyle;
        for (int mark : c.mMarks)
        {
            // Grey, a white line a pixel longer on the outer side, grey.
            for (int y : {mark, mark + 2})
            {
                EXPECT_EQ(At(scale, 0, y), CLEAR) << mark;
                EXPECT_EQ(At(scale, 1, y), GREY) << mark;
                EXPECT_EQ(At(scale, 23, y), GREY) << mark;
                EXPECT_EQ(At(scale, 24, y), CLEAR) << mark;
                EXPECT_EQ(At(scale, 33, y), GREY) << mark;
                EXPECT_EQ(At(scale, 56, y), GREY) << mark;
                EXPECT_EQ(At(scale, 57, y), CLEAR) << mark;
            }
            // The middle line reaches the outer columns 0 and 57, while its inner end stays at
            // column 23, level with the grey lines.
            EXPECT_EQ(At(scale, 0, mark + 1), WHITE) << mark;
            EXPECT_EQ(At(scale, 23, mark + 1), WHITE) << mark;
            EXPECT_EQ(At(scale, 24, mark + 1), CLEAR) << mark;
            EXPECT_EQ(At(scale, 32, mark + 1), CLEAR) << mark;
            EXPECT_EQ(At(scale, 57, mark + 1), WHITE) << mark;
        }
        for (int tick : c.mTicks)
        {
            // A tick is white like a mark's middle line but has the grey lines' length, so columns
            // 0 and 57 stay clear.
            EXPECT_EQ(At(scale, 0, tick), CLEAR) << tick;
            EXPECT_EQ(At(scale, 1, tick), WHITE) << tick;
            EXPECT_EQ(At(scale, 23, tick), WHITE) << tick;
            EXPECT_EQ(At(scale, 28, tick), CLEAR) << tick;
            EXPECT_EQ(At(scale, 33, tick), WHITE) << tick;
            EXPECT_EQ(At(scale, 56, tick), WHITE) << tick;
            EXPECT_EQ(At(scale, 57, tick), CLEAR) << tick;
        }
    }
}

TEST_F(FXFaderStylesTest, TheKnobIsThePitchDoublersArtworkLitWhileTakenOver)
{
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_SHORT);
    // Choosing a style also sets these two options, before anything has been built.
    EXPECT_TRUE(mFader->GetShowFaderWhenDisabled());
    EXPECT_FALSE(Styles()->mClipBackgroundToKnob);
    Build();
    const QImage plain = Images()->GetPitchDoublerFaderImage();
    const QImage lit = Images()->GetPitchDoublerFaderTFTImage();
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(lit.isNull());
    const QPixmap knob = Styles()->mFaderPixmap;
    // The knob is as wide as the fader, but its height is the artwork's and not the 40 given in
    // SetUp.
    EXPECT_EQ(knob.size(), QSize(mFader->width(), plain.height()));
    mFader->DisplayAsConnectedToExternalControl();
    ASSERT_TRUE(mFader->IsDisplayedAsConnected());
    Build();
    const QPixmap litKnob = Styles()->mFaderPixmap;
    EXPECT_EQ(litKnob.size(), QSize(mFader->width(), lit.height()));
    EXPECT_NE(litKnob.toImage(), knob.toImage());
    mFader->DisplayAsDisconnectedFromExternalControl();
    Build();
    // Compares pixels, since a rebuilt pixmap may be a new object with the same picture.
    EXPECT_EQ(Styles()->mFaderPixmap.toImage(), knob.toImage());
}

TEST_F(FXFaderStylesTest, TheSameStyleAgainChangesNothingAndAnotherOneRebuilds)
{
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_TALL);
    cFXFaderStyles *styles = Styles();
    ASSERT_NE(styles, nullptr);
    // Attached after the first style is set, so the request count starts from zero here.
    QSignalSpy requests(mFader.get(), &cFaderWidget::RequestPixmapUpdate);
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_TALL);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(Styles(), styles) << "the fader keeps its FX image maker";
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_SHORT);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(Styles(), styles);
    EXPECT_EQ(styles->GetStyle(), FX_FADER_STYLE_SHORT);
    Build();
    EXPECT_EQ(styles->mBackgroundPixmap.height(), 97);
}

TEST_F(FXFaderStylesTest, AnUnknownStyleIsTracedAndKeepsTheImages)
{
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_TALL);
    Build();
    const QImage scale = Styles()->mBackgroundPixmap.toImage();
    const QImage knob = Styles()->mFaderPixmap.toImage();
    // Starts after the valid build, so the counts below cover the unknown style alone.
    cTraceCollector traces;
    Styles()->SetStyle(eFXFaderStyle(2));
    EXPECT_EQ(traces.Count("Unhandled skin"), 1);
    Build();
    // The count adds up: one trace from SetStyle and one more from this build.
    EXPECT_EQ(traces.Count("Unhandled skin"), 2) << "the background build traces as well";
    EXPECT_EQ(Styles()->mBackgroundPixmap.toImage(), scale);
    EXPECT_EQ(Styles()->mFaderPixmap.toImage(), knob);
}

TEST_F(FXFaderStylesTest, AFaderWithoutAKnobKeepsItsLastKnob)
{
    cFXFaderStyles::SetFaderStyle(mFader.get(), FX_FADER_STYLE_SHORT);
    Build();
    // The cache key changes when a pixmap is replaced or modified, so an equal key shows that the
    // knob was not even redrawn.
    const qint64 knob = Styles()->mFaderPixmap.cacheKey();
    // Null pixmaps share one key, so without this check the comparison below could pass with no
    // knob at all.
    ASSERT_FALSE(Styles()->mFaderPixmap.isNull());
    mFader->SetFaderKnobHeight(0);
    Build();
    EXPECT_EQ(Styles()->mFaderPixmap.cacheKey(), knob);
}
