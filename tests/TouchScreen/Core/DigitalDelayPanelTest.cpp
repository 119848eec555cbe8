// The two-tap digital delay's front panel as the FX screens' factory makes
// it for the real FX unit 1 of the real rack model, rendered offscreen at
// two scales, against stand-ins of the rack's sixteen FX managers and its
// metering repeater so that every link the panel queues is made: where each
// control sits and what it follows, its names without the touch screen's
// prefix, what a tap or a turn of an endless rotary sends the rack, how the
// link greys the right side and keeps surface controls off it, what a reset
// for the same program changes (and that it links nothing), and which
// meter a level lights.
#include "FXPanelRig.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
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

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DigitalDelayPanelTestDetail
{
using Rig = cFXPanelRig;
using D = cDigitalDelaySubTsControlUnit;
namespace M = FXManagerProtocol;

// The program's delay bounds: 5 ms and about 1.36 s as time words.
constexpr UWORD SHORTEST = 22038;
constexpr UWORD LONGEST = 36543;
constexpr UWORD OFF = 0x8000;
constexpr UWORD ON = 0x8010;

cFXUnit *Unit(int n = 0) { return Rig::Unit(n); }

// Whether an endless rotary may be taken by a surface control: it asks for
// one only then.
bool Takeable(cInfiniteRotaryWidget *rotary)
{
    QSignalSpy requests(rotary, &cInfiniteRotaryWidget::ConnectionRequested);
    rotary->PublicRequestConnection();
    return requests.count() == 1;
}
} // namespace DigitalDelayPanelTestDetail

class DigitalDelayPanelTest : public testing::TestWithParam<double>
{
protected:
    // Touch-screen type "Un", controls a surface control may take.
    void SetUp() override
    {
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
    }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    bool StandInsComplete() const { return mRig->StandInsComplete(); }
    // The panel the factory makes for FX unit `unit` (0-based) running the
    // two-tap delay (the only program of its type); the old panel goes
    // first: its names are the new one's.
    cDigitalDelaySubTsControlUnit *Make(int unit = 0)
    {
        mPanel = mRig->Make<cDigitalDelaySubTsControlUnit>(cDigitalDelaySubTsControlUnit::FX_UNIT_TYPE, unit);
        return mPanel;
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager(int unit = 0) const { return mRig->Manager(unit); }
    static int Listeners(cProbe *object, UWORD p) { return cFXPanelRig::Listeners(object, p); }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    static void Quiet(int ms = 300) { cFXPanelRig::Quiet(ms); }
    // The words the unit's manager was sent on FX parameter `index`.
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
    // Every control linked, value and range.
    bool AllLinked() const
    {
        namespace M = FXManagerProtocol;
        return cFXPanelRig::Linked([&] {
            for (UWORD i = 0; i < DigitalDelayPanelTestDetail::D::NUMBER_OF_PARAMS; ++i)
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
    // A ready panel on unit 1 with every link made and nothing recorded yet.
    bool Ready()
    {
        if (!StandInsComplete() || Make() == nullptr || !AllLinked())
            return false;
        Quiet(100);
        Manager()->Clear();
        return true;
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cDigitalDelaySubTsControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(DigitalDelayPanelTest, TheFactoryMakesThePanelWithItsFrameNameHelpAndArtwork)
{
    ASSERT_NE(Make(), nullptr) << "the factory made no two-tap delay panel for program 10";
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm 2Tap Digital Delay");
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm 2Tap Digital Delay:1"));
    EXPECT_EQ(mPanel->GetFXUnitType(), 7);
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FX2TapDelay")});
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    // The artwork covers the panel: no green shows through.
    const QImage shot = mPanel->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(50, 250, 50));
    EXPECT_NE(mPanel->GetPermissionOverlay(), nullptr);
}

// Every component at its design rectangle; every bound control with its
// driver of the parameter's range and format, following that parameter's
// value and range on the unit's own FX manager.
TEST_P(DigitalDelayPanelTest, ComponentsSitAtTheirDesignRectanglesAndFollowTheirParameters)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    struct sRow
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mDesign;
        int mParameter; // -1: bound to none
        int mFormat;
    };
    const sRow rows[] = {
        {"source name", mPanel->GetSourceName(), {278, 56, 233, 20}, -1, 0},
        {"library scroller", mPanel->GetLibraryScroller(), {47, 145, 205, 33}, -1, 0},
        {"input high-pass", mPanel->GetRotary(D::IN_HPF_ROTARY), {72, 70, 50, 50}, 0, 15},
        {"input low-pass", mPanel->GetRotary(D::IN_LPF_ROTARY), {176, 70, 50, 50}, 1, 15},
        {"damping frequency", mPanel->GetRotary(D::DAMP_FREQ_ROTARY), {564, 70, 50, 50}, 2, 15},
        {"damping slope", mPanel->GetRotary(D::DAMP_SLOPE_ROTARY), {668, 70, 50, 50}, 3, 4},
        {"regeneration", mPanel->GetRotary(D::REGEN_ROTARY), {564, 191, 50, 50}, 8, 4},
        {"width", mPanel->GetRotary(D::WIDTH_ROTARY), {668, 191, 50, 50}, 9, 4},
        {"scatter switch", mPanel->GetScatterSwitch(), {115, 194, 68, 45}, 4, 4},
        {"link switch", mPanel->GetLinkSwitch(), {361, 194, 68, 45}, 6, 4},
        {"left tap", mPanel->GetTap(D::LEFT), {274, 45, 82, 133}, 5, 13},
        {"right tap", mPanel->GetTap(D::RIGHT), {434, 45, 82, 133}, 7, 13},
        {"left tap meter", mPanel->GetMeter(D::LEFT), {359, 125, 17, 17}, -1, 0},
        {"right tap meter", mPanel->GetMeter(D::RIGHT), {416, 125, 17, 17}, -1, 0},
    };
    std::set<int> bound;
    for (const sRow &row : rows)
    {
        ASSERT_NE(row.mWidget, nullptr) << row.mWhat;
        EXPECT_EQ(row.mWidget->geometry(),
                  cFXGUIIdentity::GetResizedRect(row.mDesign.x(), row.mDesign.y(), row.mDesign.width(),
                                                 row.mDesign.height()))
            << row.mWhat;
        EXPECT_TRUE(row.mWidget->isVisibleTo(mPanel)) << row.mWhat;
        if (row.mParameter < 0)
            continue;
        bound.insert(row.mParameter);
        const UWORD index = UWORD(row.mParameter);
        cUserControlDriverWrapper *wrapper = Rig::WrapperOf(row.mWidget);
        ASSERT_NE(wrapper, nullptr) << row.mWhat;
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_TWO_TAP_DELAY_SUB_TS, index);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), record.mMin) << row.mWhat;
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), record.mMax) << row.mWhat;
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(),
                  sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(row.mFormat)))
            << row.mWhat;
        EXPECT_EQ(wrapper->GetType(), cUserControl::LINEAR) << row.mWhat;
        // Named after the parameter, without the touch screen's prefix.
        const std::string name = "FXForm 2Tap Digital Delay 1 ParamControl " + std::to_string(index + 1);
        EXPECT_TRUE(Rig::Exists(name)) << row.mWhat << ": " << name;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + index)), 1) << row.mWhat;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_RANGE + index)), 1) << row.mWhat;
    }
    EXPECT_EQ(bound.size(), size_t(D::NUMBER_OF_PARAMS)) << "every parameter of the program has one control";
    EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + D::NUMBER_OF_PARAMS)), 0);
    EXPECT_EQ(Listeners(Manager(1), UWORD(M::P_FIRST_VALUE)), 0) << "no other unit's manager is followed";

    // The endless rotaries start at their design corner in their artwork's
    // own size.
    ASSERT_NE(cFXControlUnitBase::Artwork(), nullptr);
    const sAffinePotImages *endless = cFXControlUnitBase::Artwork()->GetDigitalDelayTFTControlAffineRotary();
    ASSERT_NE(endless, nullptr);
    const QRect left = cFXGUIIdentity::GetResizedRect(282, 191, 50, 50);
    const QRect right = cFXGUIIdentity::GetResizedRect(457, 191, 50, 50);
    EXPECT_EQ(mPanel->GetEndlessRotary(D::LEFT)->geometry(), QRect(left.topLeft(), endless->mOff.size()));
    EXPECT_EQ(mPanel->GetEndlessRotary(D::RIGHT)->geometry(), QRect(right.topLeft(), endless->mOff.size()));
    // The two switches show two states each of the parameter's two steps.
    for (cUserControlSwitch *two : {mPanel->GetScatterSwitch(), mPanel->GetLinkSwitch()})
    {
        ASSERT_EQ(two->GetNumberOfStateMapStates(), 2);
        EXPECT_FLOAT_EQ(two->GetStatePosition(1), 1.0f);
    }
    // The meters: one step at the tap-meter threshold over -48 to 0 dB.
    for (D::eSide side : {D::LEFT, D::RIGHT})
    {
        EXPECT_EQ(mPanel->GetMeter(side)->GetMinGain(), -12288) << side;
        EXPECT_EQ(mPanel->GetMeter(side)->GetMaxGain(), 0) << side;
    }
}

// The names a peer finds, none with the touch screen's prefix; a panel for
// the last unit carries 16; deleting a panel takes every object it made.
TEST_P(DigitalDelayPanelTest, NamesCarryNoPrefixAndThePanelTakesItsObjectsWithIt)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Rig::Objects();
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::set<std::string> expected = {"FXForm 2Tap Digital Delay Library Driver 1",
                                      "FXForm 2Tap Digital Delay 1 Left Tap Meter",
                                      "FXForm 2Tap Digital Delay 1 Right Tap Meter",
                                      "FXForm 2Tap Digital Delay 1 DelayLeftDeltaDriver",
                                      "FXForm 2Tap Digital Delay 1 DelayRightDeltaDriver"};
    for (int k = 1; k <= 10; ++k)
        expected.insert("FXForm 2Tap Digital Delay 1 ParamControl " + std::to_string(k));
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (before.count(name) == 0)
            made.insert(name);
    EXPECT_EQ(made, expected);

    DeletePanel();
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;

    ASSERT_NE(Make(15), nullptr);
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm 2Tap Digital Delay:16"));
    EXPECT_TRUE(Rig::Exists("FXForm 2Tap Digital Delay 16 ParamControl 8"));
    EXPECT_TRUE(Rig::Exists("FXForm 2Tap Digital Delay Library Driver 16"));
    EXPECT_TRUE(Rig::Exists("FXForm 2Tap Digital Delay 16 Right Tap Meter"));
    EXPECT_TRUE(Rig::Exists("FXForm 2Tap Digital Delay 16 DelayRightDeltaDriver"));
}

namespace DigitalDelayPanelTestDetail
{
struct sTapCase
{
    const char *mName;
    long mInterval; // ms between the two presses
    int mPosted;    // the word the rack is sent, or -1 for none
};
// 0.5 s is the word 33954; 1.5 s gives 36797, within 1.3 % above the
// longest delay; 2 s gives 37541, beyond it; 3 ms is shorter than 5 ms.
const sTapCase TAP_CASES[] = {
    {"half a second", 500, 33954},
    {"just beyond the longest", 1500, LONGEST},
    {"two seconds", 2000, -1},
    {"three milliseconds", 3, -1},
};
} // namespace DigitalDelayPanelTestDetail

// Two presses on a tap button post the time between them as a time word to
// its own delay, within the bounds or not at all; the first press only
// arms, and the button stays armed.
TEST_P(DigitalDelayPanelTest, TwoTapsPostTheTimeBetweenThemAsATimeWord)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    for (const sTapCase &c : TAP_CASES)
    {
        for (D::eSide side : {D::LEFT, D::RIGHT})
        {
            // A fresh panel: its buttons are not armed yet.
            ASSERT_TRUE(Ready()) << c.mName;
            const UWORD parameter = side == D::LEFT ? D::DELAY_TWO_TAP_LEFT_PARAM : D::DELAY_TWO_TAP_RIGHT_PARAM;
            const UWORD other = side == D::LEFT ? D::DELAY_TWO_TAP_RIGHT_PARAM : D::DELAY_TWO_TAP_LEFT_PARAM;
            const auto press = [&](long time) {
                if (side == D::LEFT)
                    mPanel->LeftTapPressed(time);
                else
                    mPanel->RightTapPressed(time);
            };
            press(100000);
            EXPECT_TRUE(mPanel->GetTapState(side).mArmed) << c.mName;
            press(100000 + c.mInterval);
            UWORD word = 0;
            if (c.mPosted >= 0)
            {
                ASSERT_TRUE(NextSent(parameter, word)) << c.mName << " side " << side;
                EXPECT_EQ(word, UWORD(c.mPosted)) << c.mName << " side " << side;
            }
            else
            {
                Quiet();
                EXPECT_TRUE(Sent(parameter).empty()) << c.mName << " side " << side;
            }
            EXPECT_TRUE(Sent(other).empty()) << c.mName << " side " << side;
            EXPECT_TRUE(mPanel->GetTapState(side).mArmed) << c.mName;
        }
    }
}

TEST_P(DigitalDelayPanelTest, AFirstPressOnlyArmsAndEveryPressIsTheNextReference)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(mPanel->GetTapState(D::LEFT).mArmed);
    mPanel->LeftTapPressed(5000);
    Quiet();
    EXPECT_TRUE(Sent(D::DELAY_TWO_TAP_LEFT_PARAM).empty()) << "the first press posts nothing";
    // Too slow: nothing, but the press is the next reference.
    mPanel->LeftTapPressed(8000);
    mPanel->LeftTapPressed(8500);
    UWORD word = 0;
    ASSERT_TRUE(NextSent(D::DELAY_TWO_TAP_LEFT_PARAM, word));
    EXPECT_EQ(word, 33954);
    EXPECT_EQ(Sent(D::DELAY_TWO_TAP_LEFT_PARAM).size(), 1u);
}

// A turn of an endless rotary moves its side's delay time by the turn in
// milliseconds from the value the rack gave, within the bounds.
TEST_P(DigitalDelayPanelTest, AnEndlessRotaryNudgesItsDelayInMilliseconds)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    const UWORD tenth = TimeToUWORD(0.1);
    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LEFT_PARAM, tenth, mPanel->GetTap(D::LEFT)));
    mPanel->GetEndlessRotary(D::LEFT)->ApplyDelta(10);
    UWORD word = 0;
    ASSERT_TRUE(NextSent(D::DELAY_TWO_TAP_LEFT_PARAM, word));
    // 110 ms, to within one step of the time scale.
    EXPECT_NEAR(UWORDToTime(word), UWORDToTime(tenth) + 0.010, 0.0001) << word;
    EXPECT_GT(word, tenth);
    EXPECT_TRUE(Sent(D::DELAY_TWO_TAP_RIGHT_PARAM).empty());

    // The right rotary works on the right delay, downwards too.
    Manager()->Clear();
    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_RIGHT_PARAM, tenth, mPanel->GetTap(D::RIGHT)));
    mPanel->GetEndlessRotary(D::RIGHT)->ApplyDelta(-20);
    ASSERT_TRUE(NextSent(D::DELAY_TWO_TAP_RIGHT_PARAM, word));
    EXPECT_NEAR(UWORDToTime(word), UWORDToTime(tenth) - 0.020, 0.0001) << word;
    EXPECT_TRUE(Sent(D::DELAY_TWO_TAP_LEFT_PARAM).empty());
}

namespace DigitalDelayPanelTestDetail
{
struct sTurnCase
{
    const char *mName;
    int mValue; // what the rack gave first, or -1 for nothing
    short mDelta;
    int mPosted; // NOTHING, or WITHIN_BOUNDS for any word of the bounds
};
constexpr int NOTHING = -1;
constexpr int WITHIN_BOUNDS = -2;
// 30000 is about 108 ms.
const sTurnCase TURN_CASES[] = {
    {"past the longest", LONGEST, 10, LONGEST},
    {"far past the longest", 36400, 2000, LONGEST},
    {"below the shortest", SHORTEST, -10, SHORTEST},
    {"down through no time at all", 30000, -30000, SHORTEST},
    {"the most a turn can be, down", 30000, -32768, SHORTEST},
    {"the most a turn can be, up", 30000, 32767, LONGEST},
    {"a turn of nothing", 30000, 0, NOTHING},
    {"down before any value", -1, -10, WITHIN_BOUNDS},
    {"up before any value", -1, 10, WITHIN_BOUNDS},
};
} // namespace DigitalDelayPanelTestDetail

TEST_P(DigitalDelayPanelTest, ATurnNeverPostsAWordOutsideTheBounds)
{
    using namespace DigitalDelayPanelTestDetail;
    for (const sTurnCase &c : TURN_CASES)
    {
        ASSERT_TRUE(Ready()) << c.mName;
        if (c.mValue >= 0)
            ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LEFT_PARAM, UWORD(c.mValue), mPanel->GetTap(D::LEFT))) << c.mName;
        mPanel->GetEndlessRotary(D::LEFT)->ApplyDelta(c.mDelta);
        if (c.mPosted == NOTHING)
        {
            Quiet();
            EXPECT_TRUE(Sent(D::DELAY_TWO_TAP_LEFT_PARAM).empty()) << c.mName;
            continue;
        }
        UWORD word = 0;
        ASSERT_TRUE(NextSent(D::DELAY_TWO_TAP_LEFT_PARAM, word)) << c.mName;
        if (c.mPosted == WITHIN_BOUNDS)
        {
            EXPECT_GE(word, SHORTEST) << c.mName;
            EXPECT_LE(word, LONGEST) << c.mName;
        }
        else
        {
            EXPECT_EQ(word, UWORD(c.mPosted)) << c.mName;
        }
    }
}

// A surface encoder's delta reaches the rotary's own driver on the dispatch
// thread; the delay moves all the same.
TEST_P(DigitalDelayPanelTest, AnEncoderDeltaOnTheDeltaDriverMovesTheDelay)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    const UWORD tenth = TimeToUWORD(0.1);
    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_RIGHT_PARAM, tenth, mPanel->GetTap(D::RIGHT)));
    UWORD handle = 0xFFFF;
    {
        cSyscallPollLocker lock;
        cNetObject *driver = gRegistryRouter->FindObjectByName("FXForm 2Tap Digital Delay 1 DelayRightDeltaDriver");
        ASSERT_NE(driver, nullptr);
        handle = driver->GetHandle();
    }
    ASSERT_TRUE(cCoreRunner::Post(handle, PARAMETER_BASE, Rig::Word(UWORD(SWORD(5)))));
    UWORD word = 0;
    ASSERT_TRUE(NextSent(D::DELAY_TWO_TAP_RIGHT_PARAM, word));
    EXPECT_NEAR(UWORDToTime(word), UWORDToTime(tenth) + 0.005, 0.0001) << word;
}

// The link switch greys the right side and keeps surface controls off its
// tap and endless rotary; off again, they are free.
TEST_P(DigitalDelayPanelTest, TheLinkGreysTheRightSideAndKeepsSurfaceControlsOffIt)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    cValueWidget *rightTap = mPanel->GetTap(D::RIGHT);
    cInfiniteRotaryWidget *rightRotary = mPanel->GetEndlessRotary(D::RIGHT);
    cMeterWidget *rightMeter = mPanel->GetMeter(D::RIGHT);
    // Before any value the right side is free.
    EXPECT_TRUE(rightTap->isEnabled());
    EXPECT_TRUE(rightRotary->isEnabled());
    EXPECT_TRUE(rightMeter->isEnabled());
    EXPECT_FALSE(rightTap->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(rightRotary));

    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LINKED_PARAM, ON, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return !rightTap->isEnabled(); }));
    EXPECT_FALSE(rightRotary->isEnabled());
    EXPECT_FALSE(rightMeter->isEnabled());
    EXPECT_TRUE(rightTap->IsExternalControlSuspended());
    EXPECT_FALSE(Takeable(rightRotary));
    // The left side stays as it was.
    EXPECT_TRUE(mPanel->GetTap(D::LEFT)->isEnabled());
    EXPECT_TRUE(mPanel->GetEndlessRotary(D::LEFT)->isEnabled());
    EXPECT_TRUE(mPanel->GetMeter(D::LEFT)->isEnabled());
    EXPECT_FALSE(mPanel->GetTap(D::LEFT)->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(mPanel->GetEndlessRotary(D::LEFT)));

    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LINKED_PARAM, OFF, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return rightTap->isEnabled(); }));
    EXPECT_TRUE(rightRotary->isEnabled());
    EXPECT_TRUE(rightMeter->isEnabled());
    EXPECT_FALSE(rightTap->IsExternalControlSuspended());
    EXPECT_TRUE(Takeable(rightRotary));
}

// A touch on a switch steps its parameter to the next step.
TEST_P(DigitalDelayPanelTest, ATouchOnASwitchPostsItsNextStep)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    for (cUserControlSwitch *two : {mPanel->GetScatterSwitch(), mPanel->GetLinkSwitch()})
    {
        const UWORD parameter = two == mPanel->GetLinkSwitch() ? D::DELAY_TWO_TAP_LINKED_PARAM : D::MODE_PARAM;
        ASSERT_TRUE(RackSets(parameter, OFF, two));
        ASSERT_TRUE(Pump([&] { return two->GetCurrentState() == 0; }));
        Manager()->Clear();
        QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, two->rect().center());
        UWORD word = 0;
        ASSERT_TRUE(NextSent(parameter, word)) << parameter;
        EXPECT_EQ(word, ON) << parameter;
    }
}

namespace DigitalDelayPanelTestDetail
{
// A program that keeps FX parameter `index` from surface controls, or 0.
ULONG ProgramFixing(UWORD index)
{
    for (ULONG program = 2; program < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++program)
        if (cFXProgramDefine::GetIFXParameter(program, index).mControlMode == cFXProgramDefine::CONTROL_FIXED)
            return program;
    return 0;
}

ULONG LinksRequested()
{
    cSyscallPollLocker lock;
    return gSystemBuilder != nullptr ? gSystemBuilder->GetLinksRequested() : 0;
}
} // namespace DigitalDelayPanelTestDetail

// The unit's program set again: the definitions apply anew to the controls
// there are (which may be taken by a surface control, in which format a
// driver shows its value), and nothing is linked again.
TEST_P(DigitalDelayPanelTest, AResetAppliesTheProgramsDefinitionsAndLinksNothing)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(Ready());
    const ULONG fixing = ProgramFixing(D::DAMP_FREQ_PARAM);
    ASSERT_NE(fixing, 0u) << "some program keeps its parameter 2 from surface controls";
    const sIFXParameterType before = cFXProgramDefine::GetParameterType(IFX_TWO_TAP_DELAY_SUB_TS, D::DELAY_TWO_TAP_LEFT_PARAM);
    const sIFXParameterType after = cFXProgramDefine::GetParameterType(fixing, D::DELAY_TWO_TAP_LEFT_PARAM);
    ASSERT_NE(sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(before.mFormat)),
              sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(after.mFormat)))
        << "the other program shows its parameter 5 in another format";

    cRotaryWidget *damping = mPanel->GetRotary(D::DAMP_FREQ_ROTARY);
    cValueWidget *left = mPanel->GetTap(D::LEFT);
    EXPECT_FALSE(damping->IsExternalControlSuspended());
    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LEFT_PARAM, 33954, left));
    ASSERT_TRUE(Pump([&] { return !left->GetText().isEmpty(); }));
    const QString shown = left->GetText();
    // The right side linked: greyed through a reset, whose suspension
    // follows the program's definitions alone.
    ASSERT_TRUE(RackSets(D::DELAY_TWO_TAP_LINKED_PARAM, ON, mPanel->GetLinkSwitch()));
    ASSERT_TRUE(Pump([&] { return !mPanel->GetTap(D::RIGHT)->isEnabled(); }));

    const int valueListeners = Listeners(Manager(), UWORD(M::P_FIRST_VALUE + D::DAMP_FREQ_PARAM));
    const int resets = mPanel->GetResetCount();
    Unit()->UpdateProgramType(eIFXDSPProgType(fixing));
    ULONG requested = LinksRequested();
    mPanel->ResetControlUnit();
    EXPECT_EQ(LinksRequested(), requested) << "a reset queues no link";
    EXPECT_EQ(mPanel->GetResetCount(), resets + 1);
    EXPECT_TRUE(damping->IsExternalControlSuspended());
    // The format reaches the interpreter on the GUI thread's next round.
    EXPECT_TRUE(Pump([&] {
        return Rig::WrapperOf(left)->GetValueInterpreter()->GetFormat() ==
               sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(after.mFormat));
    }));
    EXPECT_TRUE(Pump([&] { return left->GetText() != shown; })) << shown.toStdString();
    const bool rightFixed =
        cFXProgramDefine::GetIFXParameter(fixing, D::DELAY_TWO_TAP_RIGHT_PARAM).mControlMode == cFXProgramDefine::CONTROL_FIXED;
    EXPECT_FALSE(mPanel->GetTap(D::RIGHT)->isEnabled());
    EXPECT_EQ(mPanel->GetTap(D::RIGHT)->IsExternalControlSuspended(), rightFixed);
    EXPECT_EQ(Takeable(mPanel->GetEndlessRotary(D::RIGHT)), !rightFixed);
    // Every parameter the other program fixes is kept from surface
    // controls, the others are not.
    for (int r = 0; r < D::NUMBER_OF_ROTARIES; ++r)
    {
        const UWORD index = D::RotaryParameter(D::eRotary(r));
        EXPECT_EQ(mPanel->GetRotary(D::eRotary(r))->IsExternalControlSuspended(),
                  cFXProgramDefine::GetIFXParameter(fixing, index).mControlMode == cFXProgramDefine::CONTROL_FIXED)
            << index;
    }

    // Back to the two-tap delay: free again, in its own format.
    Unit()->UpdateProgramType(IFX_TWO_TAP_DELAY_SUB_TS);
    requested = LinksRequested();
    mPanel->ResetControlUnit();
    EXPECT_EQ(LinksRequested(), requested) << "a reset queues no link";
    EXPECT_FALSE(damping->IsExternalControlSuspended());
    EXPECT_TRUE(Pump([&] { return left->GetText() == shown; })) << left->GetText().toStdString();
    EXPECT_FALSE(mPanel->GetTap(D::RIGHT)->isEnabled()) << "still linked";
    EXPECT_EQ(mPanel->GetTap(D::RIGHT)->IsExternalControlSuspended(),
              cFXProgramDefine::GetIFXParameter(IFX_TWO_TAP_DELAY_SUB_TS, D::DELAY_TWO_TAP_RIGHT_PARAM).mControlMode ==
                  cFXProgramDefine::CONTROL_FIXED);

    Quiet();
    EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + D::DAMP_FREQ_PARAM)), valueListeners);
}

// The tap meters read their unit's own points: a level above the step at
// the left point lights the left meter and leaves the right one dark.
TEST_P(DigitalDelayPanelTest, ALevelAtTheLeftPointLightsTheLeftMeterOnly)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_TRUE(StandInsComplete());
    for (int unit : {0, 15})
    {
        ASSERT_NE(Make(unit), nullptr) << unit;
        const UWORD left = cMeteringUtility::GetParamPoint(D::LEFT_TAP_METER_TYPE, UBYTE(unit));
        const UWORD right = cMeteringUtility::GetParamPoint(D::RIGHT_TAP_METER_TYPE, UBYTE(unit));
        ASSERT_NE(left, 0);
        ASSERT_TRUE(Pump([&] { return Listeners(mRig->Repeater(), left) == 1 && Listeners(mRig->Repeater(), right) == 1; }))
            << unit;
        const short step = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_TWO_TAP_DELAY_SUB_TS);
        ASSERT_EQ(step, -1536);
        const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
        // The listener is linked: a level sent once is heard.
        const auto sends = [&](short value, const std::function<bool()> &shown) {
            Rig::Sends(mRig->Repeater(), left, level(value));
            return Pump(shown);
        };
        EXPECT_TRUE(sends(short(step + 500), [&] { return mPanel->GetMeter(D::LEFT)->GetLevel() >= step; }))
            << unit << ": " << mPanel->GetMeter(D::LEFT)->GetLevel();
        EXPECT_LT(mPanel->GetMeter(D::RIGHT)->GetLevel(), step) << unit;
        // Below the step it goes dark at once.
        EXPECT_TRUE(sends(short(step - 1), [&] { return mPanel->GetMeter(D::LEFT)->GetLevel() < step; }))
            << unit << ": " << mPanel->GetMeter(D::LEFT)->GetLevel();
        DeletePanel();
    }
}

TEST_P(DigitalDelayPanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    using namespace DigitalDelayPanelTestDetail;
    ASSERT_NE(Make(), nullptr);
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(), Unit()->GetProgramName());
}

// The program name and the delay times are drawn in one colour on the
// panel: the brightest pixel of each text is the same.
TEST_P(DigitalDelayPanelTest, TheProgramNameAndTheDelayTimesAreDrawnAlike)
{
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    mPanel->show();
    cTextDisplay *name = mPanel->GetLibraryScroller()->GetTextDisplay();
    name->SetText(QStringLiteral("Slapback"));
    const auto brightest = [this](const QImage &shot, QWidget *text) {
        const QRect area(text->mapTo(mPanel, QPoint(0, 0)), text->size());
        QColor best(0, 0, 0);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                    best = c;
            }
        return best;
    };
    for (auto side : {DigitalDelayPanelTestDetail::D::LEFT, DigitalDelayPanelTestDetail::D::RIGHT})
    {
        cTextDisplay *time = mPanel->GetTap(side)->GetTextDisplay();
        ASSERT_TRUE(Pump([&] { return !time->GetText().isEmpty(); }));
        const QImage shot = mPanel->grab().toImage();
        EXPECT_EQ(brightest(shot, name), brightest(shot, time)) << "side " << int(side);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DigitalDelayPanelTest, testing::Values(1.0, 1.25));
