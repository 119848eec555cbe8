// The compressor page's model skins offscreen, bound to a stand-in for the
// surface's channel selector lite and the metering repeater on a running
// core, with the program's own image store: which widgets a user sees
// after a type change, the images they show, what a touch sends back, the
// 27J strip's input/output choice, the A76 ratio and looks, the LevelAmp
// meter selector, the Bus meters by channel width, and the skins' tables.
#include "Common/Misc/NonLinearLookup.h"
#include "Constants/CompressorModelTables.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompLookupDiagnostics.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>

namespace CompSkinsTestDetail
{
namespace S = ChannelSelectorProtocol;
namespace K = CompressorSkinsProtocol;
namespace M = MeteringProtocol;

// Plays the unit's side of the connection: it pushes values to the page, and the tests read what
// the page sent back from its record of received messages.
class cStandIn : public cSurfaceStandIn
{
public:
    cStandIn(const char *name, UWORD parameters) : cSurfaceStandIn(name, parameters) {}
    // The 16-bit counterpart of ChangeByte, needed for values such as the threshold. It takes the
    // locker itself, so the tests call it without holding one.
    void ChangeWord(UWORD method, UWORD value)
    {
        cSyscallPollLocker lock;
        Change(method, value);
    }
    // A meter level as the repeater sends it: the level, then no peak.
    void Level(UWORD method, SWORD level)
    {
        cJTNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = method;
        // Two bytes of level at offset 0 and one byte at offset 2 make up the three.
        change.SetLength(3);
        // The cast keeps the bit pattern of a negative level: -5120 travels as 0xEC00.
        change.SetDataBufferUWORD(UWORD(level), 0);
        change.SetDataBufferUBYTE(0, 2);
        // Taken only once the message is complete, and held until the change has gone out.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

// Lets expected rectangles be written in design coordinates and still match after the page's
// scaling.
QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// The result follows the order of the arguments, so a whole group of switches can be compared in
// one expectation.
std::vector<UBYTE> States(const std::initializer_list<cSwitchWidget *> &switches)
{
    std::vector<UBYTE> states;
    for (cSwitchWidget *widget : switches)
        states.push_back(widget->GetState());
    return states;
}
} // namespace CompSkinsTestDetail

class CompSkinsTest : public testing::Test
{
protected:
    using cStandIn = CompSkinsTestDetail::cStandIn;

    void SetUp() override
    {
        // The program's image store.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {cUIManagerHolder::HELD_COMP_IMAGES,
                      [](const cUIManagerHolder::sHeldObjectContext &) -> QObject * { return new cCompImages; }}});
        // Comes after the model and is undone before the model goes.
        cProjectUIUtility::Init();
        cSyscallPollLocker lock;
        mLite = std::make_unique<cStandIn>(ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                           ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS);
        mRepeater = std::make_unique<cStandIn>(MeteringProtocol::METERING_REPEATER_NAME,
                                               MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    void TearDown() override
    {
        mComp.reset();
        {
            // The inner block releases the locker again before the clean-up below.
            cSyscallPollLocker lock;
            mLite.reset();
            mRepeater.reset();
        }
        cProjectUIUtility::CleanUp();
        mModel.reset();
    }
    static void Settle()
    {
        // A core message can lead to a Qt event, and handling that event can send another core
        // message. Several rounds let such an exchange run out; a single one could stop halfway.
        for (int round = 0; round < 4; ++round)
        {
            // A failure here leaves only this function; the calling test is marked as failed but
            // runs on.
            ASSERT_TRUE(cCoreRunner::Settle());
            QCoreApplication::processEvents();
        }
    }
    static void Tick()
    {
        // Settling first delivers what is already under way, so the tick works on current values.
        // Settling afterwards carries the tick's results to the widgets.
        Settle();
        EXPECT_TRUE(cCoreRunner::Tick());
        Settle();
    }
    static cCompImages &Images()
    {
        // This is the store the page draws from, so a picture on the page can be compared directly
        // with the one expected.
        return *cUIManagerHolder::Instance()->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES);
    }
    // The page on screen, on the type.
    void Open(UBYTE type)
    {
        // The new page is built before the assignment deletes an old one. A test that opens a
        // second page therefore resets mComp first, or two pages would be bound at once for a
        // moment.
        mComp = std::make_unique<cCompressorForm>(FormTestControlData(), nullptr);
        // isVisible is false for a child of a hidden window, so without this each visibility check
        // would see false.
        mComp->show();
        mComp->AboutToShowForm();
        Tick();
        Type(type);
    }
    void Type(UBYTE type)
    {
        // The type arrives as a change from the unit, the way the page learns of it in use, and
        // not through a call on the page.
        mLite->ChangeByte(ChannelSelectorProtocol::PARAM_COMPRESSOR_TYPE, type);
        Settle();
        Tick();
        // Confirms that the change got through, since each later check depends on the right skin
        // being up.
        ASSERT_EQ(mComp->GetCurrentType(), int(type));
    }
    // The last value the page sent the lite for the parameter, -1 none.
    int LiteHeard(UWORD parameter)
    {
        // Gives a value that is still on its way time to arrive before the record is read.
        Tick();
        // The record also holds what was sent earlier in the test. Call Clear first where an old
        // value could pass for the new one.
        const std::vector<sReceived> received = mLite->ReceivedWithMethod(parameter);
        if (received.empty() || received.back().mPayload.empty())
            return -1;
        const sReceived &last = received.back();
        // The length of the payload decides how it is read: two bytes or more as a word, a single
        // byte as it stands.
        return last.mPayload.size() >= 2 ? int(last.Word(0)) : int(last.mPayload[0]);
    }
    static void Click(QWidget *widget)
    {
        // The position is in the widget's own coordinates, so the click lands in its middle
        // wherever it sits on the page. The core is not settled here; LiteHeard does that when an
        // answer is wanted.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QCoreApplication::processEvents();
    }

    // Declared first, so it is there before SetUp runs and is destroyed after the page and the
    // model.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cStandIn> mLite;
    std::unique_ptr<cStandIn> mRepeater;
    std::unique_ptr<cCompressorForm> mComp;
};

TEST_F(CompSkinsTest, EachModelTypeShowsItsOwnPictureAndOnlyIt)
{
    const struct
    {
        UBYTE mType;
        int mSkin;
        // True for the skins that appear together with the shared one; the others stand alone.
        bool mShared;
        QPoint mAt;
    } cases[] = {{2, cCompressorForm::SKIN_OPTO, false, {296, 10}},    {3, cCompressorForm::SKIN_27J, true, {5, 35}},
                 {4, cCompressorForm::SKIN_27VU, true, {5, 35}},      {6, cCompressorForm::SKIN_A76, true, {5, 35}},
                 {7, cCompressorForm::SKIN_DYNA_COMP, false, {296, 10}}, {8, cCompressorForm::SKIN_LEVEL_AMP, true, {5, 35}},
                 {9, cCompressorForm::SKIN_BUS, false, {296, 10}}};
    // Type 1 has a watermark and no model skin, so the first case is a real change too. Each later
    // case must also hide the skin of the one before.
    Open(1);
    for (const auto &c : cases)
    {
        Type(c.mType);
        // Relies on the model skins having the indices below SKIN_SHARED; a skin added after it
        // would not be checked here.
        for (int skin = 0; skin < cCompressorForm::SKIN_SHARED; ++skin)
            EXPECT_EQ(mComp->GetSkin(skin)->isVisible(), skin == c.mSkin) << int(c.mType) << " skin " << skin;
        EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_SHARED)->isVisible(), c.mShared) << int(c.mType);
        EXPECT_EQ(mComp->GetSkin(c.mSkin)->pos(), c.mAt) << int(c.mType);
        EXPECT_FALSE(mComp->GetSkin(c.mSkin)->GetImage().isNull()) << int(c.mType);
    }
    // Type 9 is on screen by now, so this also shows that a hidden skin keeps its picture.
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_27J)->GetImage(), Images().Get27JBackground());
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_A76)->GetImage(), Images().GetAmplifier76BackgroundSilver());
}

TEST_F(CompSkinsTest, TheManualTypesShowTheirWatermarksAndTheDuckerItsLogo)
{
    // The table below takes widget pointers from the page, so the page has to be open before it is
    // filled.
    Open(1);
    const struct
    {
        UBYTE mType;
        cImageWidget *mPicture;
        QImage mExpected;
    } cases[] = {{0, mComp->GetPeakWatermark(), Images().GetManualPeakWatermark()},
                 {1, mComp->GetRMSWatermark(), Images().GetManualRMSWatermark()},
                 {5, mComp->GetDuckerLogo(), Images().GetDuckerLogo()}};
    for (const auto &c : cases)
    {
        Type(c.mType);
        // Two null images compare equal, so without this check a picture missing from the store
        // would pass the comparison below.
        ASSERT_FALSE(c.mExpected.isNull()) << int(c.mType);
        EXPECT_TRUE(c.mPicture->isVisible()) << int(c.mType);
        EXPECT_EQ(c.mPicture->GetImage(), c.mExpected) << int(c.mType);
        // The picture is shown whole, not squeezed into a logo's square.
        EXPECT_EQ(c.mPicture->size(), c.mExpected.size()) << int(c.mType);
    }
}

TEST_F(CompSkinsTest, The27JStripShowsOnlyTheLevelItIsSwitchedTo)
{
    using namespace CompSkinsTestDetail;
    Open(3);
    const sComp27JSkin &skin = mComp->Get27JSkin();
    // A new page starts on the input.
    EXPECT_EQ(skin.mInputOutputSwitch->GetState(), 0);
    EXPECT_TRUE(skin.mInputLED->GetState());
    EXPECT_FALSE(skin.mOutputLED->GetState());
    // Sends both levels for forty ticks and returns how many LEDs are lit at the end. The many
    // ticks also let a strip that was full fall back to nothing.
    const auto feed = [&](SWORD input, SWORD output) {
        // Each level in turn arrives last, so a strip fed by both would
        // show the louder.
        for (int tick = 0; tick < 40; ++tick)
        {
            // On even ticks the input goes first and the output last, on odd ticks the other way
            // round.
            const bool inputLast = tick % 2 != 0;
            mRepeater->Level(inputLast ? M::P_SELECTED_COMPRESSOR_OUTPUT : M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW,
                             inputLast ? output : input);
            mRepeater->Level(inputLast ? M::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW : M::P_SELECTED_COMPRESSOR_OUTPUT,
                             inputLast ? input : output);
            Tick();
        }
        QCoreApplication::processEvents();
        return skin.mInOutStrip->GetLEDIndex();
    };
    // Only the input is loud, so a nearly full strip proves that it shows the input.
    EXPECT_GT(feed(0, -32767), 10);
    skin.mInputOutputSwitch->SetState(1);
    Settle();
    EXPECT_FALSE(skin.mInputLED->GetState());
    EXPECT_TRUE(skin.mOutputLED->GetState());
    // A loud input no longer reaches the strip once it shows the output.
    EXPECT_EQ(feed(0, -32767), 0);
    // The reverse of the check before: a strip that had merely stopped would also read 0, so the
    // loud output has to light it.
    EXPECT_GT(feed(-32767, 0), 10);
    skin.mInputOutputSwitch->SetState(0);
    Settle();
    // Switching back must cut the output off again, not just add the input to it.
    EXPECT_EQ(feed(-32767, 0), 0);
}

TEST_F(CompSkinsTest, The27JKneeSwitchAlsoSetsTheStandardKneeAndTheLampsWindow)
{
    Open(3);
    const sComp27JSkin &skin = mComp->Get27JSkin();
    // One change of the skin's switch has to reach two places: the page's standard knee switch and
    // the unit.
    skin.mKnee->SetState(1);
    Settle();
    EXPECT_EQ(mComp->GetKneeSwitch()->GetState(), 1);
    EXPECT_EQ(LiteHeard(ChannelSelectorProtocol::PARAM_COMPRESSOR_KNEE), 1);
    skin.mKnee->SetState(0);
    Settle();
    EXPECT_EQ(mComp->GetKneeSwitch()->GetState(), 0);
}

TEST_F(CompSkinsTest, The27JLampsCompareTheInputWithTheThresholdAndTheKnee)
{
    using namespace CompSkinsTestDetail;
    Open(3);
    const sComp27JSkin &skin = mComp->Get27JSkin();
    constexpr short DB = 256;
    constexpr short THRESHOLD = -20 * DB;
    // The input level on the meter's scale, dB above the threshold.
    const auto above = [&](double dB) {
        // The threshold is moved to the meter's scale and the distance added: 1 dB above gives
        // -5120 - 4608 + 256 = -9472.
        return SWORD(THRESHOLD - cCompThresholdMeterWidget::METER_OFFSET + short(dB * DB));
    };
    // The threshold parameter is unsigned with 0x8000 as 0 dB, so -20 dB is sent as 0x8000 - 5120
    // = 0x6C00.
    mLite->ChangeWord(ChannelSelectorProtocol::PARAM_COMPRESSOR_THRESHOLD, UWORD(0x8000 + THRESHOLD));
    Tick();
    const struct
    {
        UBYTE mKnee;
        // With the soft knee, 5.9 dB becomes 1510 steps and stays inside the window of 1536, while
        // 6 dB is exactly 1536 and turns red. The 7 dB below lies outside at the other end.
        double mAbove;
        bool mGreen;
        bool mOrange;
        bool mRed;
    } cases[] = {{0, -1, true, false, false}, {0, 1, false, false, true},  {1, -7, true, false, false},
                 {1, -1, false, true, false}, {1, 1, false, true, false},  {1, 5.9, false, true, false},
                 {1, 6, false, false, true}};
    for (const auto &c : cases)
    {
        // The knee is changed on the skin, so the lamps have to pick up the new window from the
        // switch.
        skin.mKnee->SetState(c.mKnee);
        // Long enough for the meter's fall to reach a lower level.
        for (int tick = 0; tick < 12; ++tick)
        {
            mRepeater->Level(MeteringProtocol::P_SELECTED_COMPRESSOR_SIDE_CHAIN_RAW, above(c.mAbove));
            Tick();
        }
        // The LEDs are stored in the order green, orange, red.
        EXPECT_EQ(skin.mThresholdLEDs[0]->GetState(), c.mGreen) << int(c.mKnee) << " " << c.mAbove;
        EXPECT_EQ(skin.mThresholdLEDs[1]->GetState(), c.mOrange) << int(c.mKnee) << " " << c.mAbove;
        EXPECT_EQ(skin.mThresholdLEDs[2]->GetState(), c.mRed) << int(c.mKnee) << " " << c.mAbove;
    }
}

TEST_F(CompSkinsTest, The27VUSwitchesChooseOneMeter)
{
    using namespace CompSkinsTestDetail;
    Open(4);
    const sComp27VUSkin &skin = mComp->Get27VUSkin();
    // A page opened on this type starts with the gain reduction meter.
    EXPECT_TRUE(skin.mGainReduction.mMeter->isVisible());
    EXPECT_EQ(States({skin.mInputSwitch, skin.mOutputSwitch, skin.mGainSwitch}), (std::vector<UBYTE>{0, 0, 1}));
    Click(skin.mOutputSwitch);
    // The second click hits the switch that is already chosen. It must stay in, or no meter would
    // be left on show.
    Click(skin.mOutputSwitch);
    EXPECT_TRUE(skin.mOutput.mMeter->isVisible());
    EXPECT_FALSE(skin.mInput.mMeter->isVisible());
    EXPECT_FALSE(skin.mGainReduction.mMeter->isVisible());
    EXPECT_EQ(States({skin.mInputSwitch, skin.mOutputSwitch, skin.mGainSwitch}), (std::vector<UBYTE>{0, 1, 0}));
    Click(skin.mInputSwitch);
    EXPECT_TRUE(skin.mInput.mMeter->isVisible());
    EXPECT_EQ(States({skin.mInputSwitch, skin.mOutputSwitch, skin.mGainSwitch}), (std::vector<UBYTE>{1, 0, 0}));
    // The meters lie on top of each other, so two visible at once would cover one another.
    EXPECT_EQ(skin.mInput.mMeter->pos(), skin.mGainReduction.mMeter->pos());
}

TEST_F(CompSkinsTest, TheOptoCaptionsFollowTheirSwitchesAndTheBackgroundTheInSwitch)
{
    Open(2);
    const sCompOptoSkin &skin = mComp->GetOptoSkin();
    // The meter switch starts at 0, which is the input; 1 is the output.
    EXPECT_TRUE(skin.mInput.mMeter->isVisible());
    EXPECT_FALSE(skin.mOutput.mMeter->isVisible());
    EXPECT_EQ(skin.mInputCaption->GetImage(), Images().GetOptoTextInputOn());
    skin.mVUSwitch->SetState(1);
    Settle();
    EXPECT_TRUE(skin.mOutput.mMeter->isVisible());
    EXPECT_EQ(skin.mInputCaption->GetImage(), Images().GetOptoTextInputOff());

    // The attack is changed from the unit and the recovery below from the page, so the captions
    // are tested for both directions.
    mLite->ChangeByte(CompressorSkinsProtocol::PARAM_COMPRESSOR_OPTO_ATTACK, 1);
    Tick();
    EXPECT_EQ(skin.mAttack->GetState(), 1);
    EXPECT_EQ(skin.mAttackCaption->GetImage(), Images().GetOptoTextMedLit());
    skin.mRecovery->SetState(2);
    Settle();
    EXPECT_EQ(skin.mRecoveryCaption->GetImage(), Images().GetOptoTextSlowLit());
    // The caption alone would not prove that the choice left the page.
    EXPECT_EQ(LiteHeard(CompressorSkinsProtocol::PARAM_COMPRESSOR_OPTO_RECOVERY), 2);

    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_OPTO)->GetImage(), Images().GetOptoBackgroundOff());
    // This is the page's general in/out switch, not a part of the skin, yet the skin's background
    // has to follow it.
    mComp->GetInOutSwitch()->SetState(1);
    Settle();
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_OPTO)->GetImage(), Images().GetOptoBackgroundOn());
}

TEST_F(CompSkinsTest, TheA76TouchAreasChooseTheRatioAndAllInTurnsTheMeterBlue)
{
    Open(6);
    const sCompA76Skin &skin = mComp->GetA76Skin();
    // 20, 12, 8, 4: the container's indices 4 down to 1.
    const int expected[4] = {4, 3, 2, 1};
    for (int area = 0; area < 4; ++area)
    {
        // The areas run opposite to the indices: area 0 chooses 4 and area 3 chooses 1.
        Click(skin.mTouchAreas[size_t(area)]);
        EXPECT_EQ(LiteHeard(ChannelSelectorProtocol::PARAM_COMPRESSOR_76_RATIO), expected[area]) << area;
        EXPECT_TRUE(skin.mAllOff->isVisible());
        EXPECT_FALSE(skin.mAllOn->isVisible());
    }
    // The fifth area stands for all buttons in, which is ratio index 0.
    Click(skin.mTouchAreas[4]);
    EXPECT_EQ(LiteHeard(ChannelSelectorProtocol::PARAM_COMPRESSOR_76_RATIO), 0);
    // The single buttons give way to the one picture of all of them pressed. Index 0 is left out,
    // as it is not one of the four ratios.
    for (int button = 1; button <= 4; ++button)
        EXPECT_FALSE(skin.mRatioSwitches[size_t(button)]->isVisible()) << button;
    EXPECT_TRUE(skin.mAllOn->isVisible());
    EXPECT_FALSE(skin.mAllOff->isVisible());
    EXPECT_EQ(skin.mMeterPanel->GetImage(), Images().GetAmplifier76BlueCompoundBackground());
    // Turning the panel blue must not take away the meter that was on it.
    EXPECT_TRUE(skin.mGainReduction.mMeter->isVisible());

    // The other look keeps the ratio and swaps the pictures.
    mLite->ChangeByte(ChannelSelectorProtocol::PARAM_COMPRESSOR_76_AB, 1);
    Tick();
    EXPECT_EQ(skin.mAB->GetState(), 1);
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_A76)->GetImage(), Images().GetAmplifier76BackgroundOld());
    EXPECT_EQ(skin.mAllOn->GetImage(), Images().GetAmplifier76AllOnOld());
    // The picture for all buttons out is the silver one in this look too; only the one for all
    // buttons in has an old version.
    EXPECT_EQ(skin.mAllOff->GetImage(), Images().GetAmplifier76AllOffSilver());
    // The ratio is still 0, and the blue panel is the same for both looks.
    EXPECT_EQ(skin.mMeterPanel->GetImage(), Images().GetAmplifier76BlueCompoundBackground());
    // Leaving ratio 0 brings the panel back in the look chosen meanwhile, not the silver one it
    // had before.
    Click(skin.mTouchAreas[1]);
    EXPECT_EQ(skin.mMeterPanel->GetImage(), Images().GetAmplifier76OldCompoundBackground());
    Click(skin.mMeterSwitches[2]);
    EXPECT_TRUE(skin.mOutputPlus8.mMeter->isVisible());
    EXPECT_FALSE(skin.mGainReduction.mMeter->isVisible());
}

TEST_F(CompSkinsTest, TheA76RotaryLampLightsWhileTheHardwareRotaryHoldsIt)
{
    Open(6);
    const sCompA76Skin &skin = mComp->GetA76Skin();
    EXPECT_EQ(skin.mLamps[sCompA76Skin::ROTARY_INPUT]->GetImage(), Images().GetAmplifier76InputOffSilver());
    // Reports that the hardware rotary has taken hold of the input knob; false reports that it has
    // let go.
    mComp->Amplifier76InputRotaryConnectionChanged(true);
    EXPECT_EQ(skin.mLamps[sCompA76Skin::ROTARY_INPUT]->GetImage(), Images().GetAmplifier76InputOnSilver());
    mComp->Amplifier76InputRotaryConnectionChanged(false);
    EXPECT_EQ(skin.mLamps[sCompA76Skin::ROTARY_INPUT]->GetImage(), Images().GetAmplifier76InputOffSilver());
}

// The unit keeps an opto attack or recovery state past the switch's three
// and an A76 ratio button past its five: the page shows the last one, with
// no error, and sends nothing back, so that looking at the page leaves the
// unit's value; a choice of the user still goes out.
TEST_F(CompSkinsTest, AModelStatePastItsSwitchShowsAsTheLastAndIsNotSentBack)
{
    namespace S = ChannelSelectorProtocol;
    namespace K = CompressorSkinsProtocol;
    // mKept is what the unit holds and mShown what the page may show of it: an attack of 3 or 255
    // shows as 2, a ratio of 5 or 200 as 4. The values within range show that those pass
    // unchanged.
    const struct
    {
        UBYTE mType;
        UWORD mParameter;
        UBYTE mKept;
        UBYTE mShown;
    } cases[] = {{2, K::PARAM_COMPRESSOR_OPTO_ATTACK, 3, 2},   {2, K::PARAM_COMPRESSOR_OPTO_ATTACK, 255, 2},
                 {2, K::PARAM_COMPRESSOR_OPTO_RECOVERY, 9, 2}, {2, K::PARAM_COMPRESSOR_OPTO_RECOVERY, 1, 1},
                 {6, S::PARAM_COMPRESSOR_76_RATIO, 5, 4},      {6, S::PARAM_COMPRESSOR_76_RATIO, 200, 4},
                 {6, S::PARAM_COMPRESSOR_76_RATIO, 2, 2}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.mParameter << std::dec << " " << int(c.mKept));
        // Each case gets a new page, so a state left by the case before cannot pass for the right
        // one.
        mComp.reset();
        Open(c.mType);
        // The opto switches and the ratio container are different classes; the cast gives both
        // branches the common base whose state is read below.
        const cSwitchControl *control =
            c.mType == 2 ? static_cast<const cSwitchControl *>(c.mParameter == K::PARAM_COMPRESSOR_OPTO_ATTACK
                                                                   ? mComp->GetOptoSkin().mAttack
                                                                   : mComp->GetOptoSkin().mRecovery)
                         : mComp->GetA76Skin().mRatio;
        // Opening the page may itself have sent something. From here on the record holds only what
        // the kept value sets off.
        mLite->Clear();
        // Error messages are looked for on standard output. The capture has to be ended with
        // GetCapturedStdout before another can begin.
        testing::internal::CaptureStdout();
        mLite->ChangeByte(c.mParameter, c.mKept);
        // Several ticks, so that a value sent back late would still be noticed.
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("ERROR"), std::string::npos) << printed;
        EXPECT_EQ(UBYTE(control->mCurrentState), c.mShown);
        EXPECT_TRUE(mLite->ReceivedWithMethod(c.mParameter).empty());
        if (c.mType == 2)
        {
            const sCompOptoSkin &skin = mComp->GetOptoSkin();
            const cImageWidget *caption =
                c.mParameter == K::PARAM_COMPRESSOR_OPTO_ATTACK ? skin.mAttackCaption : skin.mRecoveryCaption;
            // Attack and recovery share the caption pictures: state 2 is slow and state 1 medium.
            EXPECT_EQ(caption->GetImage(), c.mShown == 2 ? Images().GetOptoTextSlowLit() : Images().GetOptoTextMedLit());
        }
        else
        {
            EXPECT_EQ(mComp->GetA76Skin().mRatioSwitches[c.mShown]->GetState(), 1);
        }
    }
    // After a kept ratio the user's choice still goes out, the one shown too.
    mLite->ChangeByte(S::PARAM_COMPRESSOR_76_RATIO, 7);
    Tick();
    // The last case left type 6 open. The kept 7 shows as 4, and the second area asks for 3.
    Click(mComp->GetA76Skin().mTouchAreas[1]);
    EXPECT_EQ(LiteHeard(S::PARAM_COMPRESSOR_76_RATIO), 3);
    mLite->ChangeByte(S::PARAM_COMPRESSOR_76_RATIO, 7);
    Tick();
    // The next touch must send 4, so older messages are removed from the record first.
    mLite->Clear();
    // The first area is index 4, the very one already shown for 7. The touch must be sent all the
    // same, since the unit still holds another value.
    Click(mComp->GetA76Skin().mTouchAreas[0]);
    EXPECT_EQ(LiteHeard(S::PARAM_COMPRESSOR_76_RATIO), 4);
    mComp.reset();
    Open(2);
    mLite->ChangeByte(K::PARAM_COMPRESSOR_OPTO_ATTACK, 6);
    Tick();
    mLite->Clear();
    // The attack shows 2 for the kept 6, and a click on the last state goes round to 0.
    Click(mComp->GetOptoSkin().mAttack);
    EXPECT_EQ(LiteHeard(K::PARAM_COMPRESSOR_OPTO_ATTACK), 0);
}

TEST_F(CompSkinsTest, AnUnknownA76RatioIsTracedAndTheMeterStays)
{
    Open(6);
    // Created after the page is open, so traces from opening it are not counted.
    cTraceCollector traces;
    // The valid indices are 0 to 4, so 5 is the first one the page does not know.
    mComp->SetAmplifier76ToRatio(cCompressorForm::eAmplifier76Ratio(5));
    // The text has to match the traced message letter for letter, spelling included.
    EXPECT_EQ(traces.Count(QStringLiteral("Unahndled Ratio: 5")), 1);
    EXPECT_TRUE(mComp->GetA76Skin().mGainReduction.mMeter->isVisible());
    mComp->SetAmplifier76VUMode(3);
    EXPECT_EQ(traces.Count(QStringLiteral("Unahndled State: 3")), 1);
    // An unknown mode must leave the chosen meter alone instead of hiding all of them.
    EXPECT_TRUE(mComp->GetA76Skin().mGainReduction.mMeter->isVisible());
}

TEST_F(CompSkinsTest, TheLevelAmpSelectorChoosesItsMeterAndItsLookIsTheA76s)
{
    Open(8);
    const sCompLevelAmpSkin &skin = mComp->GetLevelAmpSkin();
    Tick();
    EXPECT_TRUE(skin.mGainReduction.mMeter->isVisible());
    EXPECT_FALSE(skin.mOutput.mMeter->isVisible());
    EXPECT_FALSE(skin.mOutputPlus10.mMeter->isVisible());
    const struct
    {
        UWORD mValue;
        const sCompSkinVU *mShown;
    } cases[] = {{0x8000, &skin.mOutputPlus10}, {0x8010, &skin.mGainReduction}, {0x8020, &skin.mOutput}};
    for (const auto &c : cases)
    {
        // Goes in through the selector's driver, as a turn of the knob would. The three positions
        // lie 0x10 apart, starting at 0x8000.
        skin.mSelector.mDriver->PostContinuousControllerValue(c.mValue);
        Tick();
        // All three meters are checked each time, so one left over from the position before is
        // noticed.
        for (const sCompSkinVU *meter : {&skin.mOutputPlus10, &skin.mGainReduction, &skin.mOutput})
            EXPECT_EQ(meter->mMeter->isVisible(), meter == c.mShown) << std::hex << c.mValue;
    }
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_LEVEL_AMP)->GetImage(), Images().GetLevelAmpUnitABackground());
    // This skin has no look parameter of its own: the A76's parameter changes its background, and
    // the A76's switch, though hidden, follows as well.
    mLite->ChangeByte(ChannelSelectorProtocol::PARAM_COMPRESSOR_76_AB, 1);
    Tick();
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_LEVEL_AMP)->GetImage(), Images().GetLevelAmpUnitBBackground());
    EXPECT_EQ(mComp->GetA76Skin().mAB->GetState(), 1);
    Click(skin.mAB);
    // The look was 1, so the click turns it back to 0, which goes out under the shared parameter.
    EXPECT_EQ(LiteHeard(ChannelSelectorProtocol::PARAM_COMPRESSOR_76_AB), 0);
}

TEST_F(CompSkinsTest, TheBusOutputMetersFollowTheChannelsWidth)
{
    using namespace CompSkinsTestDetail;
    Open(9);
    const sCompBusSkin &skin = mComp->GetBusSkin();
    cChannel mono(sChannelStripKey{MONO_AUX_CHANNEL, 0}, cChannel::MIX_KIND);
    cChannel stereo(sChannelStripKey{STEREO_GROUP_CHANNEL, 0}, cChannel::MIX_KIND);
    stereo.SetStereo(true, true);
    // Makes sure the two channels really differ in width, as otherwise the checks below would
    // prove nothing.
    ASSERT_FALSE(mono.IsStereo());
    ASSERT_TRUE(stereo.IsStereo());
    mComp->ChangeChannel(&mono);
    EXPECT_FALSE(skin.mRight->isVisible());
    // A single meter stands at 404, halfway between the 400 and 408 of the stereo pair.
    EXPECT_EQ(skin.mLeft->geometry(), Scaled(404, 110, 5, 120));
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_BUS)->GetImage(), Images().GetBusBackgroundMono());
    mComp->ChangeChannel(&stereo);
    // Going from mono to stereo on the same page, so the meter hidden before has to come back and
    // the left one has to move.
    EXPECT_TRUE(skin.mRight->isVisible());
    EXPECT_EQ(skin.mLeft->geometry(), Scaled(400, 110, 5, 120));
    EXPECT_EQ(skin.mRight->geometry(), Scaled(408, 110, 5, 120));
    EXPECT_EQ(mComp->GetSkin(cCompressorForm::SKIN_BUS)->GetImage(), Images().GetBusBackgroundStereo());
}

// Needs no fixture, as the tables are read without a page or a running core.
TEST(CompSkinTables, TheStepsOfTheModelRotariesAreWhereTheKnobsPrintThem)
{
    // The time word of t microseconds.
    const auto timeWord = [](double microseconds) {
        // The scale is logarithmic, with eleven decades over 65536 steps, so a factor of ten is
        // about 5958. For 1.4e6 the result is 36618 after the fraction is cut off.
        return UWORD(1 + std::log10(microseconds) * 65536.0 / 11.0);
    };
    const cNonLinearLookup &release = BruvikCompReleaseLookup();
    // The same word that timeWord gives for 5000 microseconds.
    EXPECT_EQ(release.GetValue(0), 22038);
    EXPECT_EQ(release.GetValue(release.GetLastIndex()), timeWord(1.4e6));
    const cNonLinearLookup &output = PeakLimiter76OutputLookup();
    // Entry 63 is the middle of the 127, with as many steps below it as above.
    EXPECT_EQ(output.GetValue(63), 0x8000);
    EXPECT_EQ(output.GetValue(output.GetLastIndex()), 0x9200);
    const struct
    {
        const cNonLinearLookup *mLookup;
        int mEntries;
    } tables[] = {{&PeakLimiter76OutputLookup(), 127}, {&PeakLimiter76InputLookup(), 127},
                  {&PeakLimiter76ReleaseLookup(), 127}, {&PeakLimiter76AttackLookup(), 127},
                  {&BruvikCompReleaseLookup(), 127},   {&BruvikCompInGainLookup(), 121}};
    for (const auto &t : tables)
    {
        // The last index is one less than the number of entries. Checked first, because the loop
        // below reads each entry up to that number.
        ASSERT_EQ(int(t.mLookup->GetLastIndex()) + 1, t.mEntries);
        for (int i = 1; i < t.mEntries; ++i)
        {
            const UWORD below = t.mLookup->GetValue(UBYTE(i - 1));
            const UWORD above = t.mLookup->GetValue(UBYTE(i));
            // Equal neighbours would fail too: a step with the value of the one before could not
            // be told from it when looking up an index.
            ASSERT_LT(below, above) << i;
            // Between two steps the rotary goes to the higher one.
            if (above - below > 1)
                EXPECT_EQ(t.mLookup->GetIndex(UWORD(below + 1)), i);
        }
        // The highest word lies past the last step and must still give the last index, not one
        // beyond the table.
        EXPECT_EQ(t.mLookup->GetIndex(0xFFFF), t.mLookup->GetLastIndex());
    }
    cTraceCollector traces;
    // Runs the program's own check of the tables; a complaint would show up as a trace containing
    // the text searched for below.
    cCompLookupDiagnostics().DiagnoseAll();
    EXPECT_EQ(traces.Count(QStringLiteral("Index:")), 0);
}
