/*
 * Applies named styles to a fader and checks the style object this leaves behind: the keys it
 * picks for knob and slot, the pixmap it draws and the mark it lights. SetFaderStyle stores the
 * name in the fader's image data, and UpdatePixmaps then picks and draws the images from the
 * fader's current state. Tests that look at keys or pixels therefore call UpdatePixmaps after
 * setting a style. The fixture supplies the global settings object and puts the global scaling
 * factor back.
 */
#include "QVTQtGUIComponents/FaderStyles.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QApplication>

namespace FaderStylesTestDetail
{
// mFader is a member, so it is built before SetUp creates gUISettings and destroyed after TearDown
// has deleted it.
class FaderStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gUISettings = new cUISettings;
        mFader.resize(40, 300);
    }
    void TearDown() override
    {
        delete gUISettings;
        gUISettings = nullptr;
        // The scaling factor is global and would otherwise carry over from the scaled test into
        // the next one.
        cScreenScaling::SetScalingFactor(1.0);
    }
    // Gives null when the fader holds no image data or data of another type, which is why the
    // first test asserts on it.
    cFaderStyles *Styles() const { return dynamic_cast<cFaderStyles *>(mFader.GetFaderImageData()); }

    cFaderWidget mFader{0, nullptr};
};

// A second request changes the style inside the existing object instead of replacing it, so a
// pointer obtained earlier stays usable across style changes.
TEST_F(FaderStyles, OneStyleMakerServesRepeatedRequests)
{
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    cFaderStyles *first = Styles();
    ASSERT_NE(first, nullptr);
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    EXPECT_EQ(Styles(), first);
    cFaderStyles::SetFaderStyle(&mFader, "BRUSHED_ALU_FADER");
    EXPECT_EQ(Styles(), first);
    EXPECT_EQ(first->GetStyle(), "BRUSHED_ALU_FADER");
}

// An unknown name is reported at two points, once when it is set and again when drawing finds no
// image for it. The distinct texts, "skin" and "style", show which step wrote the trace.
TEST_F(FaderStyles, EditorNamesAreAcceptedAndUnknownNamesTraced)
{
    cTraceCollector traces;
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_EDITOR_FADER_WITH_SCALE");
    mFader.UpdatePixmaps();
    EXPECT_EQ(traces.Count("Unhandled"), 0);
    EXPECT_EQ(Styles()->GetKnobKey(), "FADER_STYLE_EDITOR_FADER_WITH_SCALE");
    cFaderStyles::SetFaderStyle(&mFader, "NO_SUCH_FADER");
    EXPECT_EQ(traces.Count("Unhandled skin: NO_SUCH_FADER"), 1);
    mFader.UpdatePixmaps();
    EXPECT_EQ(traces.Count("Unhandled style: NO_SUCH_FADER"), 1);
    EXPECT_EQ(traces.Count("No image for this fader style"), 1);
}

// The steps build on each other: the fader is still bypassed when it is pressed, so HIGHLIGHTED
// takes precedence over INACTIVE. The slot becomes ACTIVE on connection although nothing here has
// lifted the bypass.
TEST_F(FaderStyles, KnobAndSlotKeysFollowTheFadersState)
{
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    mFader.UpdatePixmaps();
    EXPECT_EQ(Styles()->GetKnobKey(), "FADER_STYLE_DEFAULT ACTIVE");
    EXPECT_EQ(Styles()->GetSlotKey(), "FADER_STYLE_DEFAULT INACTIVE");
    EXPECT_EQ(mFader.GetFaderImageData()->mFaderPixmap.size(), QSize(40, 40));
    mFader.SetBypassed(true);
    EXPECT_EQ(Styles()->GetKnobKey(), "FADER_STYLE_DEFAULT INACTIVE");
    // A press on the knob highlights it for the gesture.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mFader, &press);
    EXPECT_EQ(Styles()->GetKnobKey(), "FADER_STYLE_DEFAULT HIGHLIGHTED");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&mFader, &release);
    mFader.ConnectedToExternalControl();
    QApplication::processEvents();
    EXPECT_EQ(Styles()->GetSlotKey(), "FADER_STYLE_DEFAULT ACTIVE");
}

TEST_F(FaderStyles, ResourceSkinsLightAScaledCentreMark)
{
    // Set before the style, so that knob and mark are both made at this scale.
    cScreenScaling::SetScalingFactor(1.5);
    cFaderStyles::SetFaderStyle(&mFader, "BRUSHED_ALU_FADER");
    const QImage knob = cFaderStyles::GetFaderImage("BRUSHED_ALU_FADER");
    ASSERT_FALSE(knob.isNull());
    EXPECT_EQ(mFader.GetFaderKnobHeight(), knob.height());
    mFader.UpdatePixmaps();
    const QPixmap &pixmap = mFader.GetFaderImageData()->mFaderPixmap;
    const QRect mark = Styles()->GetCentreMark();
    EXPECT_EQ(mark.size(), QSize(15, 6));
    // The mark is centred on the pixmap by taking off half its size, 7.5 and 3, and cutting the
    // result to whole pixels.
    EXPECT_EQ(mark.left(), int(pixmap.width() / 2.0 - 7.5));
    EXPECT_EQ(mark.top(), int(pixmap.height() / 2.0 - 3.0));
    // At alpha 200 the mark alone gives red 200 and green about 157, and the knob beneath adds at
    // most 55 to each. The limits therefore hold without knowing the knob's exact colour.
    const QColor lit = pixmap.toImage().pixelColor(mark.center());
    // rgba(255, 200, 0, 200) over the knob.
    EXPECT_GT(lit.red(), 200);
    EXPECT_GT(lit.green(), 150);
    // Bypassed and untouched: no mark.
    mFader.SetBypassed(true);
    EXPECT_TRUE(Styles()->GetCentreMark().isNull());
}

TEST_F(FaderStyles, OverviewSkinsShowTheirKnobWhenDisabled)
{
    const char *overview[] = {"SIMPLE_OVERVIEW_FADER",       "BACK_IN_BLACK_OVERVIEW_FADER",
                              "BRUSHED_ALU_OVERVIEW_FADER",  "PLASTIC_ALIEN_OVERVIEW_FADER",
                              "BAD_SCIENCE_OVERVIEW_FADER",  "MINORITY_REPORT_OVERVIEW_FADER"};
    for (const char *name : overview)
    {
        // A new fader for each name, so the flag cannot be left over from the style before.
        cFaderWidget fader(0, nullptr);
        cFaderStyles::SetFaderStyle(&fader, name);
        EXPECT_TRUE(fader.GetShowFaderWhenDisabled()) << name;
    }
    cFaderWidget full(0, nullptr);
    cFaderStyles::SetFaderStyle(&full, "BAD_SCIENCE_FADER");
    EXPECT_FALSE(full.GetShowFaderWhenDisabled());
}
} // namespace FaderStylesTestDetail
