// The stereo delay's front panel as the FX screens' factory makes it for the
// real FX unit 3 of the real rack model, rendered offscreen at two scales,
// against stand-ins of the rack's sixteen FX managers and its metering
// repeater so that every link the panel queues is made: its controls at
// fixed pixels whatever the scaling, its names without the touch screen's
// prefix, what a tap, a drag or an encoder's turn of an endless rotary sends
// the rack, how the link greys the right side and keeps surface controls off
// it (a reset included), the hidden mode switch, which meter a level lights,
// and that a panel taken down while an encoder turns leaves nothing behind.
#include "FXPanelRig.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/StereoDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace StereoDelayPanelTestDetail
{
using Rig = cFXPanelRig;
using S = cStereoDelayControlUnit;
namespace M = FXManagerProtocol;
// FX unit 3, as the rack numbers it from 1.
constexpr int UNIT = 2;
// The program's delay bounds as time words: 5 ms and 2.7 s; half a second.
constexpr UWORD SHORTEST = 22038;
constexpr UWORD LONGEST = 38317;
constexpr UWORD HALF_SECOND = 33954;
constexpr UWORD OFF = 0x8000;
constexpr UWORD ON = 0x8010;
const std::string NAME = "FXForm Stereo Delay 3 ";

// Controls a surface control may take.
constexpr cControlData::ControlFlags CONNECTABLE = cControlData::CONTROL_FLAG_EXTERNAL_CONNECT;

cFXUnit *Unit(int n = UNIT) { return Rig::Unit(n); }

UWORD HandleOf(const std::string &name)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    return object != nullptr ? object->GetHandle() : UWORD(0);
}

// Whether an endless rotary may be taken by a surface control: it asks for
// one only then.
bool Takeable(cInfiniteRotaryWidget *rotary)
{
    QSignalSpy requests(rotary, &cInfiniteRotaryWidget::ConnectionRequested);
    rotary->PublicRequestConnection();
    return requests.count() == 1;
}

// A left-button drag on `widget` by `by` pixels.
void Drag(QWidget *widget, QPoint by)
{
    const QPoint from = widget->rect().center();
    const auto mouse = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + by, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}
} // namespace StereoDelayPanelTestDetail

class StereoDelayPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override { mRig = std::make_unique<cFXPanelRig>(GetParam()); }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    // A new host built with `flags`; the panel goes first.
    void Host(cControlData::ExternalControlFlags flags)
    {
        mPanel = nullptr;
        mRig->NewHost(flags);
    }
    bool StandInsComplete() const { return mRig->StandInsComplete(); }
    // The panel the factory makes for FX unit `unit` (0-based) running the
    // stereo delay (the only program of its type).
    cStereoDelayControlUnit *Make(int unit = StereoDelayPanelTestDetail::UNIT)
    {
        mPanel = mRig->Make<cStereoDelayControlUnit>(cStereoDelayControlUnit::FX_UNIT_TYPE, unit);
        return mPanel;
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager(int unit = StereoDelayPanelTestDetail::UNIT) const { return mRig->Manager(unit); }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    static void Quiet(int ms = 300) { cFXPanelRig::Quiet(ms); }
    std::vector<UWORD> Sent(UWORD index) const
    {
        std::vector<UWORD> words;
        for (const sReceived &message : Manager()->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + index)))
            if (message.mPayload.size() >= 2)
                words.push_back(message.Word(0));
        return words;
    }
    // The first word the manager is sent on `index` from now on.
    bool NextSent(UWORD index, UWORD &word)
    {
        return Pump([&] {
            const std::vector<UWORD> words = Sent(index);
            if (words.empty())
                return false;
            word = words.front();
            return true;
        });
    }
    bool AllLinked() const
    {
        namespace M = FXManagerProtocol;
        return cFXPanelRig::Linked([&] {
            for (UWORD i = 0; i < StereoDelayPanelTestDetail::S::NUMBER_OF_PARAMS; ++i)
                if (Listeners(Manager(), UWORD(M::P_FIRST_VALUE + i)) != 1 ||
                    Listeners(Manager(), UWORD(M::P_FIRST_RANGE + i)) != 1)
                    return false;
            return true;
        });
    }
    // The rack sets FX parameter `index` and the driver of `control` holds it.
    bool RackSets(UWORD index, UWORD value, QObject *control)
    {
        return cFXPanelRig::SendsAndHolds(Manager(), UWORD(FXManagerProtocol::P_FIRST_VALUE + index), value,
                                          cFXPanelRig::WrapperOf(control));
    }
    bool Ready()
    {
        if (!StandInsComplete() || Make() == nullptr || !AllLinked())
            return false;
        Quiet(100);
        Manager()->Clear();
        return true;
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cStereoDelayControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(StereoDelayPanelTest, TheFactoryMakesThePanelWithItsFrameNameHelpAndArtwork)
{
    ASSERT_NE(Make(), nullptr) << "the factory made no stereo delay panel for program 20";
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Stereo Delay");
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Stereo Delay:3"));
    EXPECT_EQ(mPanel->GetFXUnitType(), 22);
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXStereoDelay")});
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    const QImage shot = mPanel->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(50, 250, 50));
    EXPECT_NE(mPanel->GetPermissionOverlay(), nullptr);
}

// Every component at its pixel position, the same at any scaling, in its
// fixed or artwork size; every bound control with the driver of its
// parameter's range and format, named without a prefix, following that
// parameter on the unit's own FX manager. The mode switch is never shown.
TEST_P(StereoDelayPanelTest, ComponentsSitAtFixedPixelsAndFollowTheirParameters)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    ASSERT_NE(cFXControlUnitBase::Artwork(), nullptr);
    const sAffinePotImages *pot = cFXControlUnitBase::Artwork()->GetDigitalDelayTFTControlAffinePot();
    const sAffinePotImages *endless = cFXControlUnitBase::Artwork()->GetDigitalDelayTFTControlAffineRotary();
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(endless, nullptr);
    const QSize potSize(2 * pot->mX + pot->mOff.width(), 2 * pot->mY + pot->mOff.height());
    struct sRow
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mPlace;
        int mParameter; // -1: bound to none
    };
    const sRow rows[] = {
        {"source name", mPanel->GetSourceName(), {278, 56, 233, 20}, -1},
        {"library scroller", mPanel->GetLibraryScroller(), {46, 175, 205, 33}, -1},
        {"input high-pass", mPanel->GetRotary(S::IN_HPF_ROTARY), {{72, 70}, potSize}, 0},
        {"input low-pass", mPanel->GetRotary(S::IN_LPF_ROTARY), {{176, 70}, potSize}, 1},
        {"damping frequency", mPanel->GetRotary(S::DAMP_FREQ_ROTARY), {{564, 70}, potSize}, 2},
        {"damping slope", mPanel->GetRotary(S::DAMP_SLOPE_ROTARY), {{668, 70}, potSize}, 3},
        {"mode switch", mPanel->GetModeSwitch(), {115, 194, 68, 45}, 4},
        {"left tap", mPanel->GetTap(S::LEFT), {259, 45, 112, 133}, 5},
        {"link switch", mPanel->GetLinkSwitch(), {361, 194, 68, 45}, 6},
        {"right tap", mPanel->GetTap(S::RIGHT), {419, 45, 112, 133}, 7},
        {"regeneration", mPanel->GetRotary(S::REGEN_ROTARY), {{564, 191}, potSize}, 8},
        {"width", mPanel->GetRotary(S::WIDTH_ROTARY), {{668, 191}, potSize}, 9},
        {"left endless rotary", mPanel->GetEndlessRotary(S::LEFT), {{282, 191}, endless->mOff.size()}, -1},
        {"right endless rotary", mPanel->GetEndlessRotary(S::RIGHT), {{457, 191}, endless->mOff.size()}, -1},
        {"left tap meter", mPanel->GetMeter(S::LEFT), {359, 125, 17, 17}, -1},
        {"right tap meter", mPanel->GetMeter(S::RIGHT), {416, 125, 17, 17}, -1},
    };
    std::set<int> bound;
    for (const sRow &row : rows)
    {
        ASSERT_NE(row.mWidget, nullptr) << row.mWhat;
        EXPECT_EQ(row.mWidget->geometry(), row.mPlace) << row.mWhat;
        EXPECT_EQ(row.mWidget->isVisibleTo(mPanel), row.mParameter != S::MODE_PARAM) << row.mWhat;
        if (row.mParameter < 0)
            continue;
        bound.insert(row.mParameter);
        const UWORD index = UWORD(row.mParameter);
        cUserControlDriverWrapper *wrapper = Rig::WrapperOf(row.mWidget);
        ASSERT_NE(wrapper, nullptr) << row.mWhat;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_STEREO_DELAY, index);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), record.mMin) << row.mWhat;
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), record.mMax) << row.mWhat;
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(),
                  sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat)))
            << row.mWhat;
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR) << row.mWhat;
        EXPECT_NE(HandleOf(NAME + "ParamControl " + std::to_string(index + 1)), 0) << row.mWhat;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + index)), 1) << row.mWhat;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_RANGE + index)), 1) << row.mWhat;
    }
    EXPECT_EQ(bound.size(), size_t(S::NUMBER_OF_PARAMS)) << "every parameter of the program has one control";
    EXPECT_EQ(Listeners(Manager(0), UWORD(M::P_FIRST_VALUE)), 0) << "no other unit's manager is followed";
    EXPECT_EQ(LONGEST, cFXProgramDefine::GetParameterType(IFX_STEREO_DELAY, S::DELAY_TWO_TAP_LEFT_PARAM).mMax);
    EXPECT_EQ(SHORTEST, cFXProgramDefine::GetParameterType(IFX_STEREO_DELAY, S::DELAY_TWO_TAP_RIGHT_PARAM).mMin);
    for (cUserControlSwitch *two : {mPanel->GetModeSwitch(), mPanel->GetLinkSwitch()})
    {
        ASSERT_EQ(two->GetNumberOfStateMapStates(), 2);
        EXPECT_FLOAT_EQ(two->GetStatePosition(1), 1.0f);
    }
    for (S::eSide side : {S::LEFT, S::RIGHT})
    {
        EXPECT_EQ(mPanel->GetMeter(side)->GetMinGain(), -12288) << side;
        EXPECT_EQ(mPanel->GetMeter(side)->GetMaxGain(), 0) << side;
        EXPECT_EQ(mPanel->GetEndlessRotary(side)->ListenerCount(), 1) << side;
    }
}

TEST_P(StereoDelayPanelTest, NamesCarryNoPrefixAndThePanelTakesItsObjectsWithIt)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Rig::Objects();
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::set<std::string> expected = {"FXForm Stereo Delay Library Driver 3", NAME + "Left Tap Meter",
                                      NAME + "Right Tap Meter", NAME + "DelayLeftDeltaDriver",
                                      NAME + "DelayRightDeltaDriver"};
    for (int k = 1; k <= 10; ++k)
        expected.insert(NAME + "ParamControl " + std::to_string(k));
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (before.count(name) == 0)
            made.insert(name);
    EXPECT_EQ(made, expected);

    DeletePanel();
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
}

namespace StereoDelayPanelTestDetail
{
struct sTapCase
{
    const char *mName;
    std::vector<long> mIntervals; // ms between the presses after the first
    std::vector<UWORD> mPosted;   // what the rack is sent, in order
};
// 0.5 s is the word 33954; 3 s gives 38590, within 1.3 % of the longest;
// 3.3 s gives 38837, beyond it; 2 ms gives 19667, below the shortest.
const sTapCase TAP_CASES[] = {
    {"half a second", {500}, {HALF_SECOND}},
    {"three seconds", {3000}, {LONGEST}},
    {"too slow, then half a second", {3300, 500}, {HALF_SECOND}},
    {"two milliseconds", {2}, {}},
    {"a first press only", {}, {}},
};
} // namespace StereoDelayPanelTestDetail

// Presses on a tap button post the time since the one before as a time word
// to its own side's delay, within the bounds or not at all; the button stays
// armed from its first press on.
TEST_P(StereoDelayPanelTest, TapsPostTheTimeBetweenPressesAsATimeWord)
{
    using namespace StereoDelayPanelTestDetail;
    for (const sTapCase &c : TAP_CASES)
    {
        for (S::eSide side : {S::LEFT, S::RIGHT})
        {
            ASSERT_TRUE(Ready()) << c.mName;
            const UWORD parameter = S::DelayParameter(side);
            const UWORD other = S::DelayParameter(side == S::LEFT ? S::RIGHT : S::LEFT);
            const auto press = [&](long time) {
                if (side == S::LEFT)
                    mPanel->LeftTapPressed(time);
                else
                    mPanel->RightTapPressed(time);
            };
            long time = 100000;
            press(time);
            EXPECT_TRUE(mPanel->GetTapState(side).mArmed) << c.mName;
            for (long interval : c.mIntervals)
                press(time += interval);
            if (!c.mPosted.empty())
                EXPECT_TRUE(Pump([&] { return Sent(parameter).size() >= c.mPosted.size(); })) << c.mName;
            Quiet();
            EXPECT_EQ(Sent(parameter), c.mPosted) << c.mName << " side " << side;
            EXPECT_TRUE(Sent(other).empty()) << c.mName << " side " << side;
            EXPECT_TRUE(mPanel->GetTapState(side).mArmed) << c.mName;
        }
    }
}

namespace StereoDelayPanelTestDetail
{
struct sTurnCase
{
    const char *mName;
    UWORD mValue; // what the rack gave first
    short mDelta;
    int mPosted; // -1: nothing
};
const sTurnCase TURN_CASES[] = {
    {"ten up from half a second", HALF_SECOND, 10, 34005},
    {"down at the shortest", SHORTEST, -1, SHORTEST},
    {"up at the longest", LONGEST, 1, LONGEST},
    {"far past the longest", LONGEST - 50, 20000, LONGEST},
    {"a turn of nothing", 30000, 0, -1},
    {"down past no time at all", SHORTEST + 1000, -20000, SHORTEST},
};
} // namespace StereoDelayPanelTestDetail

// A turn of an endless rotary moves its side's delay by the turn in
// milliseconds from the value the rack gave, clamped to the bounds.
TEST_P(StereoDelayPanelTest, ATurnMovesTheDelayInMillisecondsWithinTheBounds)
{
    using namespace StereoDelayPanelTestDetail;
    for (const sTurnCase &c : TURN_CASES)
    {
        for (S::eSide side : {S::LEFT, S::RIGHT})
        {
            ASSERT_TRUE(Ready()) << c.mName;
            const UWORD parameter = S::DelayParameter(side);
            ASSERT_TRUE(RackSets(parameter, UWORD(c.mValue), mPanel->GetTap(side))) << c.mName;
            mPanel->GetEndlessRotary(side)->ApplyDelta(c.mDelta);
            if (c.mPosted < 0)
            {
                Quiet();
                EXPECT_TRUE(Sent(parameter).empty()) << c.mName;
                continue;
            }
            UWORD word = 0;
            ASSERT_TRUE(NextSent(parameter, word)) << c.mName;
            EXPECT_EQ(word, UWORD(c.mPosted)) << c.mName << " side " << side;
            EXPECT_TRUE(Sent(S::DelayParameter(side == S::LEFT ? S::RIGHT : S::LEFT)).empty()) << c.mName;
        }
    }
}

// A drag of ten pixels on the left endless rotary, a surface encoder's ten
// steps on its delta driver and a turn told by a rotary not of this panel.
TEST_P(StereoDelayPanelTest, ADragAndAnEncoderTurnTheDelayAlikeAndAStrangeRotaryNothing)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_LEFT_PARAM, HALF_SECOND, mPanel->GetTap(S::LEFT)));
    Drag(mPanel->GetEndlessRotary(S::LEFT), QPoint(10, 0));
    UWORD word = 0;
    ASSERT_TRUE(NextSent(S::DELAY_TWO_TAP_LEFT_PARAM, word)) << "the drag turned nothing";
    EXPECT_EQ(word, 34005);

    // From half a second again.
    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_LEFT_PARAM, HALF_SECOND, mPanel->GetTap(S::LEFT)));
    Manager()->Clear();
    const UWORD driver = HandleOf(NAME + "DelayLeftDeltaDriver");
    ASSERT_NE(driver, 0);
    ASSERT_TRUE(cCoreRunner::Post(driver, PARAMETER_BASE, Rig::Word(UWORD(SWORD(10)))));
    ASSERT_TRUE(NextSent(S::DELAY_TWO_TAP_LEFT_PARAM, word)) << "the encoder turned nothing";
    EXPECT_EQ(word, 34005);

    Manager()->Clear();
    cInfiniteRotaryWidget stranger(0, nullptr);
    mPanel->DeltaChanged(&stranger, 10);
    Quiet();
    EXPECT_TRUE(Sent(S::DELAY_TWO_TAP_LEFT_PARAM).empty());
    EXPECT_TRUE(Sent(S::DELAY_TWO_TAP_RIGHT_PARAM).empty());
}

// A drag on a tap button moves its delay as on any value box.
TEST_P(StereoDelayPanelTest, ADragOnATapButtonMovesItsDelay)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_RIGHT_PARAM, 30000, mPanel->GetTap(S::RIGHT)));
    Manager()->Clear();
    const float before = mPanel->GetTap(S::RIGHT)->GetPosition();
    Drag(mPanel->GetTap(S::RIGHT), QPoint(0, -40));
    EXPECT_GT(mPanel->GetTap(S::RIGHT)->GetPosition(), before);
    UWORD word = 0;
    ASSERT_TRUE(NextSent(S::DELAY_TWO_TAP_RIGHT_PARAM, word)) << "the drag reached nothing";
    EXPECT_GT(word, 30000);
    EXPECT_TRUE(mPanel->GetTapState(S::RIGHT).mArmed) << "the press was a tap too";
}

// The link greys the right side and keeps surface controls off its tap and
// endless rotary; the left side never changes; off again, all is free.
TEST_P(StereoDelayPanelTest, TheLinkGreysTheRightSideAndKeepsSurfaceControlsOffIt)
{
    using namespace StereoDelayPanelTestDetail;
    Host(CONNECTABLE);
    ASSERT_TRUE(Ready());
    cValueWidget *rightTap = mPanel->GetTap(S::RIGHT);
    cInfiniteRotaryWidget *rightRotary = mPanel->GetEndlessRotary(S::RIGHT);
    const auto left = [&] {
        return mPanel->GetTap(S::LEFT)->isEnabled() && mPanel->GetEndlessRotary(S::LEFT)->isEnabled() &&
               mPanel->GetMeter(S::LEFT)->isEnabled() && !mPanel->GetTap(S::LEFT)->IsExternalControlSuspended() &&
               Takeable(mPanel->GetEndlessRotary(S::LEFT));
    };
    EXPECT_TRUE(rightTap->isEnabled());
    EXPECT_FALSE(rightTap->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(rightRotary));
    EXPECT_TRUE(left());

    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_LINKED_PARAM, ON, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return !rightTap->isEnabled(); }));
    EXPECT_FALSE(rightRotary->isEnabled());
    EXPECT_FALSE(mPanel->GetMeter(S::RIGHT)->isEnabled());
    EXPECT_TRUE(rightTap->IsExternalControlSuspended());
    EXPECT_FALSE(Takeable(rightRotary));
    EXPECT_TRUE(left());

    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_LINKED_PARAM, OFF, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return rightTap->isEnabled(); }));
    EXPECT_TRUE(rightRotary->isEnabled());
    EXPECT_TRUE(mPanel->GetMeter(S::RIGHT)->isEnabled());
    EXPECT_FALSE(rightTap->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(rightRotary));
    EXPECT_TRUE(left());
}

// The hidden mode switch follows the delay mode all the same.
TEST_P(StereoDelayPanelTest, TheHiddenModeSwitchFollowsItsParameter)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(RackSets(S::MODE_PARAM, ON, mPanel->GetModeSwitch()));
    EXPECT_TRUE(Pump([&] { return mPanel->GetModeSwitch()->GetCurrentState() == 1; }));
    EXPECT_FALSE(mPanel->GetModeSwitch()->isVisibleTo(mPanel));
    ASSERT_TRUE(RackSets(S::MODE_PARAM, OFF, mPanel->GetModeSwitch()));
    EXPECT_TRUE(Pump([&] { return mPanel->GetModeSwitch()->GetCurrentState() == 0; }));
}

namespace StereoDelayPanelTestDetail
{
// A program that keeps FX parameter `index` from surface controls, or 0.
ULONG ProgramFixing(UWORD index)
{
    for (ULONG program = 2; program < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++program)
        if (cFXProgramDefine::GetIFXParameter(program, index).mControlMode == cFXProgramDefine::CONTROL_FIXED)
            return program;
    return 0;
}
} // namespace StereoDelayPanelTestDetail

// The unit's program set again: formats, maps and suspension from its
// definitions; the link keeps the right side greyed through it, while its
// suspension follows the definitions alone.
TEST_P(StereoDelayPanelTest, AResetAppliesTheDefinitionsAndKeepsALinkedRightSideGreyedButTakeable)
{
    using namespace StereoDelayPanelTestDetail;
    Host(CONNECTABLE);
    ASSERT_TRUE(Ready());
    const ULONG fixing = ProgramFixing(S::DAMP_FREQ_PARAM);
    ASSERT_NE(fixing, 0u) << "some program keeps its parameter 2 from surface controls";
    const sIFXParameterType after = cFXProgramDefine::GetParameterType(fixing, S::DELAY_TWO_TAP_LEFT_PARAM);
    ASSERT_NE(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(after.mFormat)),
              Rig::WrapperOf(mPanel->GetTap(S::LEFT))->GetValueInterpreter()->GetFormat())
        << "the other program shows its parameter 5 in another format";

    ASSERT_TRUE(RackSets(S::DELAY_TWO_TAP_LINKED_PARAM, ON, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return !mPanel->GetTap(S::RIGHT)->isEnabled(); }));
    const int resets = mPanel->GetResetCount();
    Unit()->UpdateProgramType(eIFXDSPProgType(fixing));
    mPanel->ResetControlUnit();
    EXPECT_EQ(mPanel->GetResetCount(), resets + 1);
    cJTCCValueInterpreterQObject *left = Rig::WrapperOf(mPanel->GetTap(S::LEFT))->GetValueInterpreter();
    EXPECT_TRUE(Pump([&] { return left->GetFormat() == sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(after.mFormat)); }));
    for (int r = 0; r < S::NUMBER_OF_ROTARIES; ++r)
    {
        const UWORD index = S::RotaryParameter(S::eRotary(r));
        EXPECT_EQ(mPanel->GetRotary(S::eRotary(r))->IsExternalControlSuspended(),
                  cFXProgramDefine::GetIFXParameter(fixing, index).mControlMode == cFXProgramDefine::CONTROL_FIXED)
            << index;
    }

    // Back to the stereo delay, which fixes nothing: the right side is
    // still linked, so still greyed, but a surface control may take it.
    Unit()->UpdateProgramType(IFX_STEREO_DELAY);
    mPanel->ResetControlUnit();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Pump([&] {
        return left->GetFormat() == sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(
                                        cFXProgramDefine::GetParameterType(IFX_STEREO_DELAY, S::DELAY_TWO_TAP_LEFT_PARAM).mFormat));
    }));
    EXPECT_FALSE(mPanel->GetRotary(S::DAMP_FREQ_ROTARY)->IsExternalControlSuspended());
    EXPECT_FALSE(mPanel->GetTap(S::RIGHT)->isEnabled());
    EXPECT_FALSE(mPanel->GetEndlessRotary(S::RIGHT)->isEnabled());
    EXPECT_FALSE(mPanel->GetTap(S::RIGHT)->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(mPanel->GetEndlessRotary(S::RIGHT)));
    EXPECT_FALSE(mPanel->GetTap(S::LEFT)->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(mPanel->GetEndlessRotary(S::LEFT)));
    ASSERT_EQ(mPanel->GetLinkSwitch()->GetNumberOfStateMapStates(), 2);
    EXPECT_EQ(mPanel->GetLinkSwitch()->GetCurrentState(), 1);
}

// The tap meters read their unit's own points; an LED lights at the step and
// goes dark at once below it.
TEST_P(StereoDelayPanelTest, ALevelAtTheLeftPointLightsTheLeftLEDOnly)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    const UWORD left = cMeteringUtility::GetParamPoint(S::LEFT_TAP_METER_TYPE, UBYTE(UNIT));
    const UWORD right = cMeteringUtility::GetParamPoint(S::RIGHT_TAP_METER_TYPE, UBYTE(UNIT));
    ASSERT_NE(left, 0);
    ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), left) == 1 && Listeners(mRig->Repeater(), right) == 1; }));
    const short step = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_STEREO_DELAY);
    ASSERT_EQ(step, -1536);
    const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
    // The listener is linked: a level sent once is heard.
    const auto sends = [&](short value, const std::function<bool()> &shown) {
        Rig::Sends(mRig->Repeater(), left, level(value));
        return Pump(shown);
    };
    EXPECT_TRUE(sends(short(step + 500), [&] { return mPanel->GetMeter(S::LEFT)->GetLevel() >= step; }))
        << mPanel->GetMeter(S::LEFT)->GetLevel();
    EXPECT_LT(mPanel->GetMeter(S::RIGHT)->GetLevel(), step);
    EXPECT_TRUE(sends(short(step - 1), [&] { return mPanel->GetMeter(S::LEFT)->GetLevel() < step; }))
        << mPanel->GetMeter(S::LEFT)->GetLevel();
}

// An encoder goes on turning both rotaries while the panel is taken down:
// nothing reaches the panel once it is going, and none of its objects stay.
TEST_P(StereoDelayPanelTest, APanelTakenDownWhileAnEncoderTurnsLeavesNothingBehind)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Rig::Objects();
    for (int round = 0; round < 5; ++round)
    {
        ASSERT_TRUE(Ready()) << round;
        const UWORD drivers[] = {HandleOf(NAME + "DelayLeftDeltaDriver"), HandleOf(NAME + "DelayRightDeltaDriver")};
        ASSERT_NE(drivers[0], 0);
        ASSERT_NE(drivers[1], 0);
        std::atomic<bool> stop{false};
        std::atomic<int> sent{0};
        std::thread encoder([&] {
            while (!stop.load())
            {
                cSyscallPollLocker lock;
                for (UWORD driver : drivers)
                    SyscallSendMessage(
                        MakeCoreMessage(LOCAL_CONNECTION_ID, driver, 0, PARAMETER_BASE, Rig::Word(UWORD(SWORD(1)))));
                ++sent;
            }
        });
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return sent.load() > 50; })) << round;
        DeletePanel();
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return sent.load() > 100; })) << round;
        stop = true;
        encoder.join();
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::Settle());
        for (const std::string &name : Rig::Objects())
            EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
    }
}

TEST_P(StereoDelayPanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    using namespace StereoDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Unit()->GetProgramName());
}

INSTANTIATE_TEST_SUITE_P(Scales, StereoDelayPanelTest, testing::Values(1.0, 1.5));
