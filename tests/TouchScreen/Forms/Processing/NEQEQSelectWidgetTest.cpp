// The outer bands' type selectors of the 12-band mix PEQ page against a
// channel selector lite that mirrors what it is sent: presses send the type
// or step the pass slope, the lit switch sends nothing again, and what the
// lite reports lights the switches.
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTQtGUIComponents/NEQImages.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"

#include "ProcessingPagesFixture.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>

#include <memory>
#include <vector>

class cNEQEQSelectWidgetTest : public cProcessingPagesTest
{
protected:
    using H = cUIManagerHolder;
    using S = cEQTypeSwitchDriver;

    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        // The factory is in place before the caches are recreated and before the widgets are made,
        // so that their switches can find the artwork.
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cNEQImages; });
        H::Instance()->RecreateImageCaches();
        mLow = std::make_unique<cNEQEQSelectWidget>(nullptr, S::EQ_FREQUENCY_LOW, Qt::Vertical);
        mHigh = std::make_unique<cNEQEQSelectWidget>(nullptr, S::EQ_FREQUENCY_HIGH, Qt::Vertical);
        mLow->Init("NEQ12 LF");
        mHigh->Init("NEQ12 HF");
        // Linked once the lite's values reach both sides; then back to bell
        // and 12 dB.
        ASSERT_TRUE(Reach(1, 2, 2, 1));
        // Zeros alone could pass at once, since the widgets start on bell. The non-zero values of
        // the step before prove that the lite is heard, and this step then restores the starting
        // point.
        ASSERT_TRUE(Reach(0, 0, 0, 0));
        // The lite's values reaching the widgets show one direction of each
        // link; a press goes the other way, which the builder may make later.
        ASSERT_TRUE(UntilTicked([&] {
            // Taken inside the condition, so it is released between tries while the links are
            // still being made.
            cSyscallPollLocker lock;
            for (const cNEQEQSelectWidget *widget : {mLow.get(), mHigh.get()})
                for (const cQtSignalSlotSwitchDriver *driver :
                     {widget->GetEQTypeDriver(), widget->GetPassTypeDriver()})
                    if (driver->GetAudioObject() == nullptr || !driver->GetAudioObject()->HasListeners(PARAMETER_BASE))
                        return false;
            return true;
        }));
        mSelector->Clear();
    }
    void DeleteForms() override
    {
        // Both were made without a Qt parent, so these pointers are their owners and nothing else
        // frees them.
        mLow.reset();
        mHigh.reset();
    }
    void TearDown() override
    {
        cProcessingPagesTest::TearDown();
        // The factory is static state. The empty one keeps the images out of later tests.
        H::SetHeldObjectFactory(H::HELD_NEQ_IMAGES, {});
    }
    // The lite sends the four values once the widgets listen to each and
    // every link asked for is made; then until the widgets show them.
    bool Reach(int lowType, int lowPass, int highType, int highPass)
    {
        namespace CS = ChannelSelectorProtocol;
        // The order matches `values` below: type then slope of the low side, type then slope of
        // the high side.
        const UWORD parameters[] = {CS::PARAM_GEQ12_BAND_1_TYPE, CS::PARAM_GEQ_HPF_TYPE, CS::PARAM_GEQ12_BAND_12_TYPE,
                                    CS::PARAM_GEQ_LPF_TYPE};
        const int values[] = {lowType, lowPass, highType, highPass};
        const bool listening = UntilTicked([&] {
            QApplication::processEvents();
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                if (mSelector->GetNumberOfInformListItems(parameter) == 0)
                    return false;
            // No builder at all counts as nothing left to build.
            return !gSystemBuilder || !gSystemBuilder->IsBusy();
        });
        if (!listening)
            return false;
        // One byte per value. The callers pass 0 to 2, so the cast loses nothing.
        for (int i = 0; i < 4; ++i)
            mSelector->Send(parameters[i], {UBYTE(values[i])});
        return UntilTicked([&] {
            QApplication::processEvents();
            return mLow->GetEQType() == lowType && mLow->GetPassType() == lowPass && mHigh->GetEQType() == highType &&
                   mHigh->GetPassType() == highPass;
        });
    }
    // Presses and releases at the same point inside the switch. sendEvent delivers directly, so
    // both events have been handled on return, while the message to the lite still needs a wait.
    static void Press(cSwitchWidget *button)
    {
        // Sent as they stand: two quick presses must not become a double click.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
    }
    // The values the lite got on `parameter`, once `count` have come.
    std::vector<int> Values(UWORD parameter, size_t count)
    {
        std::vector<int> values;
        // The result is ignored on purpose: after a timeout the vector is short and the caller's
        // comparison fails, showing what did come. If enough messages are already there, it
        // returns without waiting for more.
        UntilTicked([&] { return mSelector->ReceivedWithMethod(parameter).size() >= count; });
        // Takes the last payload byte. An empty payload becomes -1, which no byte can equal.
        for (const sReceived &received : mSelector->ReceivedWithMethod(parameter))
            values.push_back(received.mPayload.empty() ? -1 : received.mPayload.back());
        return values;
    }
    // Ticks until the widget has heard the lite's echo of its last value.
    bool Settled(const cNEQEQSelectWidget &widget, int type, int pass)
    {
        return UntilTicked([&] {
            QApplication::processEvents();
            return widget.GetEQTypeDriver()->GetIntegerValue() == type &&
                   widget.GetPassTypeDriver()->GetIntegerValue() == pass;
        });
    }

    std::unique_ptr<cNEQEQSelectWidget> mLow;
    std::unique_ptr<cNEQEQSelectWidget> mHigh;
};

// The slope codes run 0, 2, 4 on the low side and 0, 1, 2 on the high side. Starting at 0, the
// third repeat wraps back to 12 dB and the fourth goes on to 24 dB.
TEST_F(cNEQEQSelectWidgetTest, RepeatedPassPressesStepTheSlopeAndTheFirstSendsOnlyTheType)
{
    namespace CS = ChannelSelectorProtocol;
    const struct
    {
        const char *side;
        bool high;
        UWORD typeParameter;
        UWORD passParameter;
        // The type code of pass on this side: 4 for low, 3 for high.
        int passType;
        std::vector<int> steps;
    } cases[] = {
        {"low", false, CS::PARAM_GEQ12_BAND_1_TYPE, CS::PARAM_GEQ_HPF_TYPE, 4, {2, 4, 0, 2}},
        {"high", true, CS::PARAM_GEQ12_BAND_12_TYPE, CS::PARAM_GEQ_LPF_TYPE, 3, {1, 2, 0, 1}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.side);
        cNEQEQSelectWidget &widget = c.high ? *mHigh : *mLow;
        mSelector->Clear();
        Press(widget.GetPassSwitch());
        EXPECT_EQ(Values(c.typeParameter, 1), std::vector<int>{c.passType});
        ASSERT_TRUE(Settled(widget, c.passType, 0));
        EXPECT_TRUE(mSelector->ReceivedWithMethod(c.passParameter).empty());
        // The states come in pairs, off then lit, one pair for each slope: 0 and 1 for 12 dB, 2
        // and 3 for 24 dB, 4 and 5 for the third.
        EXPECT_EQ(widget.GetPassSwitch()->GetState(), 1); // 12 dB, lit
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            Press(widget.GetPassSwitch());
            ASSERT_TRUE(Settled(widget, c.passType, c.steps[i]));
        }
        EXPECT_EQ(Values(c.passParameter, c.steps.size()), c.steps);
        EXPECT_EQ(widget.GetPassSwitch()->GetState(), 2 + 1); // 24 dB, lit
        EXPECT_EQ(widget.GetBellSwitch()->GetState(), 0);
        EXPECT_EQ(widget.GetShelfSwitch()->GetState(), 0);
        // The first press left one type message, so Values returns at once. A size of 1 shows that
        // the four repeats sent no type.
        EXPECT_EQ(Values(c.typeParameter, 1).size(), 1u);
    }
}

TEST_F(cNEQEQSelectWidgetTest, PressingTheLitBellOrShelfSendsNothing)
{
    Press(mLow->GetBellSwitch()); // lit from construction
    Press(mHigh->GetShelfSwitch());
    EXPECT_EQ(Values(ChannelSelectorProtocol::PARAM_GEQ12_BAND_12_TYPE, 1), std::vector<int>{2});
    ASSERT_TRUE(Settled(*mHigh, 2, 0));
    Press(mHigh->GetShelfSwitch());
    // Silence cannot be waited for, so five ticks give an unwanted message time to arrive before
    // the counts are read.
    for (int i = 0; i < 5; ++i)
        cCoreRunner::Tick();
    EXPECT_EQ(mSelector->ReceivedWithMethod(ChannelSelectorProtocol::PARAM_GEQ12_BAND_12_TYPE).size(), 1u);
    EXPECT_TRUE(mSelector->ReceivedWithMethod(ChannelSelectorProtocol::PARAM_GEQ12_BAND_1_TYPE).empty());
    EXPECT_EQ(mHigh->GetShelfSwitch()->GetState(), 1);
    EXPECT_EQ(mHigh->GetBellSwitch()->GetState(), 0);
    EXPECT_EQ(mHigh->GetPassSwitch()->GetState(), 0);
}

TEST_F(cNEQEQSelectWidgetTest, TheLitesTypesLightTheSwitchesAndAnotherSidesTypeChangesNone)
{
    namespace CS = ChannelSelectorProtocol;
    // The slope goes first, so the pass switch should light on the third slope: pair 4 plus 1 for
    // lit is state 5.
    mSelector->Send(CS::PARAM_GEQ_HPF_TYPE, {4});
    mSelector->Send(CS::PARAM_GEQ12_BAND_1_TYPE, {4});
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QApplication::processEvents();
        return mLow->GetPassSwitch()->GetState() == 5;
    }));
    EXPECT_EQ(mLow->GetBellSwitch()->GetState(), 0);
    {
        // Made before the send and dropped with the block, so it counts the line caused by this
        // one type.
        cTraceCollector traces;
        mSelector->Send(CS::PARAM_GEQ12_BAND_1_TYPE, {2}); // the high side's shelf
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            QApplication::processEvents();
            return mLow->GetEQType() == 2;
        }));
        EXPECT_EQ(traces.Count("Unhandled LF Type: 2"), 1);
    }
    EXPECT_EQ(mLow->GetPassSwitch()->GetState(), 5);
    EXPECT_EQ(mLow->GetBellSwitch()->GetState(), 0);
    EXPECT_EQ(mLow->GetShelfSwitch()->GetState(), 0);
    // A slope code of another side is kept but shows nothing new.
    mSelector->Send(CS::PARAM_GEQ_HPF_TYPE, {1});
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        QApplication::processEvents();
        return mLow->GetPassType() == 1;
    }));
    // The low side knows the codes 0, 2 and 4. Code 1 is a step of the high side, so the picture
    // stays on the third slope.
    EXPECT_EQ(mLow->GetPassSwitch()->GetState(), 5);
    // The next press sends as usual.
    Press(mLow->GetBellSwitch());
    EXPECT_EQ(Values(CS::PARAM_GEQ12_BAND_1_TYPE, 1), std::vector<int>{0});
}

TEST_F(cNEQEQSelectWidgetTest, TheSpacingGivenIsTheLayoutsAndConstructionScalesTheDefaultOnce)
{
    // The factor is shared by the whole program, so it is saved here and put back at the end.
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(1.5);
    {
        cNEQEQSelectWidget side(nullptr, cEQTypeSwitchDriver::EQ_FREQUENCY_LOW, Qt::Vertical);
        ASSERT_NE(side.layout(), nullptr);
        // At a factor of 1.5 a default of 10 scaled once gives 15. Scaling it twice would give
        // 22.5.
        EXPECT_EQ(side.layout()->spacing(), 15);
        // A caller passes pixels, already scaled.
        side.SetButtonSpacing(19);
        EXPECT_EQ(side.layout()->spacing(), 19);
    }
    cScreenScaling::SetScalingFactor(factor);
}

TEST(cNEQImagesTest, EverySetLoadsItsOwnArtworkAndOnlyTheTypeButtonHasNoDerivedDisabledImages)
{
    cNEQImages images;
    const struct
    {
        const char *name;
        cSwitchImages *set;
        // Two states are off and on. Six are the three slopes, each off and on.
        int states;
        bool disabled;
    } cases[] = {
        {"LF bell", images.GetLFBellSwitchImages(), 2, true},
        {"LF shelf", images.GetLFShelfSwitchImages(), 2, true},
        {"LF pass", images.GetLFHPassSwitchImages(), 6, true},
        {"HF bell", images.GetHFBellSwitchImages(), 2, true},
        {"HF shelf", images.GetHFShelfSwitchImages(), 2, true},
        {"HF pass", images.GetHFLPassSwitchImages(), 6, true},
        {"library", images.GetLibrarySwitchImages(), 2, true},
        {"type", images.GetNEQTypeSwitchImages(), 2, false},
    };
    for (const auto &c : cases)
    {
        ASSERT_NE(c.set, nullptr) << c.name;
        for (int state = 0; state < c.states; ++state)
        {
            EXPECT_FALSE(c.set->GetUpPixmap(state).isNull()) << c.name << " " << state;
            EXPECT_EQ(c.set->GetDisabledPixmap(state).isNull(), !c.disabled) << c.name << " " << state;
        }
        // Off and on differ; so do the slopes of a pass set.
        EXPECT_NE(c.set->GetUpPixmap(0), c.set->GetUpPixmap(1)) << c.name;
        // States 1 and 3 are both lit, so a difference between them comes from the slope and not
        // from the light.
        if (c.states == 6)
            EXPECT_NE(c.set->GetUpPixmap(1), c.set->GetUpPixmap(3)) << c.name;
    }
    EXPECT_EQ(images.GetLFHPassSwitchImages(), cases[2].set); // built once
    EXPECT_EQ(images.GetControlsBackground().size(), QSize(768, 260));
    EXPECT_EQ(images.GetLFBellSwitchImages()->GetUpPixmap(0).size(), QSize(46, 40));
    EXPECT_EQ(images.GetLibrarySwitchImages()->GetUpPixmap(0).size(), QSize(70, 45));
}
