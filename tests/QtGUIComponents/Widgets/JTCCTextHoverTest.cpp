/*
 * Checks a floating value label that follows an anchor point inside a parent area, fades in, holds
 * and fades out, and also checks that graph style records copy and count correctly. A value set on
 * the label passes through its formatter to the text, the text decides the size, and the size
 * decides the position, so tests let queued events run before they measure. The first value only
 * sizes the label, and the fade cycle starts from a later one while visuals are enabled.
 */
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"
#include "QtGUIComponents/Widgets/JTCCTextHover.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPropertyAnimation>

namespace JTCCTextHoverTestDetail
{
// Polls the condition while running the event loop, since animations and timers make no progress
// without it. The condition is evaluated once more after the loop, so one that comes true right at
// the limit still counts.
template <typename tCondition> bool WaitFor(tCondition condition, int limit = WaitLimits::ConditionMs())
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < limit)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class JTCCTextHover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The font manager has to be initialised before Instance is asked for a style.
        cFontManager::Init(1.0f);
        mArea.resize(300, 200);
        const sFontStyle &style = cFontManager::Instance()->mStyle12White;
        // The hover gets the addresses of mFormat and mArea. mFormat is declared before mArea and
        // is therefore destroyed after it.
        mHover = new cJTCCTextHover(style, style, &mFormat, &mArea);
        mArea.show();
    }
    // The size update is queued behind the interpreter's texts.
    void Settle()
    {
        // Several passes let events posted by one pass be handled by the next.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    cJTCCFormat mFormat{cJTCCFormat::GAIN_OFFSET_DB, cJTCCFormat::ONE_DECIMAL_PLACE, false};
    QWidget mArea;
    cJTCCTextHover *mHover = nullptr;
};

TEST_F(JTCCTextHover, StaysInsideItsAreaAroundTheAnchor)
{
    mHover->SetCCValue(1000, 0, 50, false, true);
    Settle();
    ASSERT_GT(mHover->width(), 0);
    // Centred on anchor 0 the label would stick out by half its width on the left, so it is pushed
    // back to 0.
    EXPECT_EQ(mHover->x(), 0);
    EXPECT_EQ(mHover->y(), 50);
    EXPECT_FALSE(mHover->GetValueTextDisplay()->GetText().isEmpty());
    mHover->SetLocationWithoutAnimation(300, 50, false);
    // QRect::right is x + width - 1, so 298 in an area of 300 leaves the last pixel column free.
    // The bottom edge below follows the same rule with 198 of 200.
    EXPECT_EQ(mHover->geometry().right(), 300 - 2);
    mHover->SetLocationWithoutAnimation(150, 3, true);
    EXPECT_EQ(mHover->y(), 0);
    mHover->SetLocationWithoutAnimation(150, 199, false);
    EXPECT_EQ(mHover->geometry().bottom(), 200 - 2);
    EXPECT_TRUE(mHover->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(JTCCTextHover, TheFirstValueSizesWithoutFadingAndVisualsOffStayInvisible)
{
    mHover->EnableVisuals(true);
    mHover->SetCCValue(1000, 100, 50, false, true);
    Settle();
    EXPECT_FALSE(mHover->IsHoldTimerActive());
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
    mHover->EnableVisuals(false);
    mHover->SetCCValue(2000, 120, 60, false, true);
    Settle();
    // Once the size is known the label is centred on its anchor, with integer halving of the
    // width.
    EXPECT_EQ(mHover->x(), 120 - mHover->width() / 2);
    EXPECT_FALSE(mHover->IsHoldTimerActive());
    EXPECT_DOUBLE_EQ(mHover->Opacity(), 0.0);
}

TEST_F(JTCCTextHover, FadesInHoldsAndFadesOut)
{
    EXPECT_EQ(mHover->FadeInTime(), 500);
    EXPECT_EQ(mHover->HoldTime(), 2000);
    EXPECT_EQ(mHover->FadeOutTime(), 1000);
    // The order is fade in, hold, fade out. Three different short times keep the test quick and
    // let the duration of the animation tell which phase is running.
    mHover->SetDurations(20, 60, 30);
    EXPECT_EQ(mHover->HoldTime(), 60);
    mHover->EnableVisuals(true);
    mHover->SetCCValue(1000, 100, 50, false, true);
    Settle();
    // The first call only sizes the label, so the same value is sent again to start the fade.
    mHover->SetCCValue(1000, 100, 50, false, true);
    Settle();
    EXPECT_TRUE(mHover->IsHoldTimerActive());
    EXPECT_EQ(mHover->GetAnimation()->duration(), 20);
    EXPECT_TRUE(WaitFor([this]() { return mHover->Opacity() == 1.0; }));
    // The hold runs out and the label fades over the fade-out time.
    EXPECT_TRUE(WaitFor([this]() { return mHover->GetAnimation()->duration() == 30; }));
    EXPECT_TRUE(WaitFor([this]() { return mHover->Opacity() == 0.0; }));
    // StopAnimation hides at once.
    mHover->AnimateValueText();
    mHover->StopAnimation(false);
    // Stopping runs the animation with a duration of 1 ms instead of setting the opacity directly,
    // so the zero opacity has to be waited for.
    EXPECT_EQ(mHover->GetAnimation()->duration(), 1);
    EXPECT_FALSE(mHover->IsHoldTimerActive());
    EXPECT_TRUE(WaitFor([this]() { return mHover->Opacity() == 0.0; }));
}

TEST(GraphStyleData, ACopiedStyleIsIndependentAndRecordsKeepTheirCounts)
{
    sFont font;
    font.mFont.setPointSize(9);
    sGraphStyleData style(font, 0, 3, 1, 0, QColor(0, 112, 0), QColor(0, 160, 80), QColor(0, 0, 0),
                          QColor(230, 230, 230));
    // The copy is taken before the original is changed, so a font or colour shared between the two
    // would show up in the expectations below.
    sGraphStyleData copy(style);
    style.mDarkLineColour = QColor(1, 2, 3);
    style.mFont.mFont.setPointSize(20);
    style.mGainLegendRightSpace = 9;
    EXPECT_EQ(copy.mDarkLineColour, QColor(0, 112, 0));
    EXPECT_EQ(copy.mFont.mFont.pointSize(), 9);
    EXPECT_EQ(copy.mGainLegendRightSpace, 3);
    EXPECT_EQ(copy.mTextColour, QColor(230, 230, 230));

    static const unsigned short freqDark[] = {100, 200};
    static const int gainDark[] = {-12, -6, 6, 12};
    // The arrays are passed as pointers without a length, so the counts 2 and 4 must match them.
    // An absent array is null with a count of 0.
    const sGainFreqGraphLineData lines(freqDark, gainDark, nullptr, nullptr, 2, 4, 0, 0);
    EXPECT_EQ(lines.mNumFreqLinesLight, 0);
    EXPECT_EQ(lines.mGainLinesDark[3], 12);
    const sGraphLegend legends[] = {sGraphLegend(100, "50"), sGraphLegend(200, "100")};
    const sGainFreqGraphLineDataWithLegend withLegend(&lines, legends, nullptr, 2, 0);
    EXPECT_EQ(withLegend.mFreqLegends[1].mText, "100");
    // The line data is kept as a pointer, not copied, so it must outlive the record with the
    // legend.
    EXPECT_EQ(withLegend.mLineData, &lines);
}
} // namespace JTCCTextHoverTestDetail
