// The bucket-brigade delay's front panel as the FX screens' factory makes
// it for the real FX units of the real rack model, on the FX panel rig (its
// stand-ins of the rack's FX managers, global tap tempo, channel mapper and
// metering repeater see every link the panel queues made): what each control
// follows, what a value from the rack does to a control and its display,
// what a touch or a tap sends the rack, which meter a level lights, and that
// a deleted panel leaves none of its objects behind.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "FXPanelRig.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BucketBrigadeLinksTestDetail
{
using B = cBucketBrigadeControlUnit;
namespace M = FXManagerProtocol;

// How many of the panel's controls show each parameter of the program.
const std::map<UWORD, int> CONTROLS_PER_PARAMETER = {
    {B::LEFT_DELAY_PARAM, 3},   {B::RIGHT_DELAY_PARAM, 1},   {B::LEVEL_PARAM, 1},        {B::DElAY_WIDTH_PARAM, 1},
    {B::LINK_PARAM, 1},         {B::INPUT_HPF_PARAM, 1},     {B::INPUT_LPF_PARAM, 1},    {B::HF_DAMP_PARAM, 1},
    {B::LF_DAMP_PARAM, 1},      {B::DISTORT_MODE_PARAM, 1},  {B::LEFT_EQ_MODE_PARAM, 1}, {B::RIGHT_EQ_MODE_PARAM, 1},
    {B::BPM_MS_MODE_PARAM, 1},  {B::LEFT_NOTE_PARAM, 4},     {B::RIGHT_NOTE_PARAM, 2},   {B::GLOBAL_LOCK_PARAM, 1},
    {B::NOTE_MODE_PARAM, 1}};
} // namespace BucketBrigadeLinksTestDetail

class BucketBrigadeLinksTest : public testing::TestWithParam<double>
{
protected:
    using Rig = cFXPanelRig;
    void SetUp() override { mRig = std::make_unique<Rig>(GetParam()); }
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
    }
    bool StandInsComplete() const { return mRig->StandInsComplete(); }
    // The panel of FX unit `unit` (0-based).
    cBucketBrigadeControlUnit *Make(int unit = 0)
    {
        mPanel = mRig->Make<cBucketBrigadeControlUnit>(32, unit);
        return mPanel;
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager(int unit = 0) const { return mRig->Manager(unit); }
    // Every link of the panel made: the value and range of each parameter it
    // shows, and the global tap tempo.
    bool AllLinked() const
    {
        namespace M = FXManagerProtocol;
        return Rig::Linked([&] {
            for (const auto &entry : BucketBrigadeLinksTestDetail::CONTROLS_PER_PARAMETER)
                if (Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)) != entry.second ||
                    Rig::Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)) != entry.second)
                    return false;
            return Rig::Listeners(mRig->Tempo(), M::P_TAP_GLOBAL_MS) == 3;
        });
    }

    std::unique_ptr<Rig> mRig;
    cBucketBrigadeControlUnit *mPanel = nullptr; // owned by mRig
};

TEST_P(BucketBrigadeLinksTest, EachControlFollowsItsParametersValueAndRangeOnTheUnitsFXManager)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    for (const auto &entry : CONTROLS_PER_PARAMETER)
    {
        EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)), entry.second) << entry.first;
        EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)), entry.second) << entry.first;
    }
    // Index 9 holds no parameter; no other unit's manager is followed.
    EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + 9)), 0);
    EXPECT_EQ(Rig::Listeners(Manager(1), UWORD(M::P_FIRST_VALUE)), 0);

    // A new range of the right delay reaches its tap's driver, and nothing
    // goes back on the range.
    cUserControlDriverWrapper *right = mPanel->GetTapWrapper(B::RIGHT_TAP);
    Rig::Sends(Manager(), UWORD(M::P_FIRST_RANGE + B::RIGHT_DELAY_PARAM), {0x00, 0x0A, 0x07, 0xD0, 0x00});
    EXPECT_TRUE(Rig::Pump([&] { return right->GetControllerRangeLower() == 10 && right->GetControllerRangeUpper() == 2000; }))
        << right->GetControllerRangeLower() << "-" << right->GetControllerRangeUpper();
    Rig::Pump([] { return false; }, 200);
    for (const auto &entry : CONTROLS_PER_PARAMETER)
        EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_RANGE + entry.first)).empty()) << entry.first;
}

// A value from the rack moves the controls that show it, and the displays
// that follow their drivers show it in their parameter's format; none of it
// is sent back.
TEST_P(BucketBrigadeLinksTest, AValueFromTheRackMovesItsControlsAndDisplaysAndIsNotSentBack)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    Rig::Pump([] { return false; }, 200);
    Manager()->Clear();

    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), Rig::Word(500));
    cValueWidgetBase *left = mPanel->GetTap(B::LEFT_TAP);
    ASSERT_TRUE(Rig::Pump([&] { return left->GetText().contains(QStringLiteral("500")); })) << left->GetText().toStdString();
    // The same delay on the linked tap and the global tap; as a tempo on
    // the BPM taps, and so on every selector.
    EXPECT_EQ(mPanel->GetTap(B::LEFT_LINKED_TAP)->GetText(), left->GetText());
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_LEFT_TAP)->GetText(), left->GetText());
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetTap(B::BPM_TAP)->GetText().contains(QStringLiteral("120")); }))
        << mPanel->GetTap(B::BPM_TAP)->GetText().toStdString();
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_BPM_TAP)->GetText(), mPanel->GetTap(B::BPM_TAP)->GetText());
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetSelector(B::RIGHT_FRACTION)->GetBPM() == 120; }));
    EXPECT_FALSE(mPanel->GetTap(B::RIGHT_TAP)->GetText().contains(QStringLiteral("500")));

    // The third step of the left EQ mode; the level at its top.
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_EQ_MODE_PARAM), Rig::Word(0x8020));
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetLeftEQSwitch()->GetCurrentState() == 2; }));
    EXPECT_EQ(mPanel->GetRightEQSwitch()->GetCurrentState(), 0);
    const sIFXParameterType level = cFXProgramDefine::GetParameterType(IFX_BUCKET_BRIGADE_DELAY, B::LEVEL_PARAM);
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Rig::Word(level.mMax));
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetRotary(B::LEVEL_PARAM)->GetPosition() == 1.0f; }))
        << mPanel->GetRotary(B::LEVEL_PARAM)->GetPosition();

    Rig::Pump([] { return false; }, 300);
    for (UWORD p : {B::LEFT_DELAY_PARAM, B::LEFT_EQ_MODE_PARAM, B::LEVEL_PARAM})
        EXPECT_TRUE(Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + p)).empty()) << p;
}

// A drag on a rotary and a press on a switch reach the rack on the drivers'
// next ticks, as raw values of the parameter's range.
TEST_P(BucketBrigadeLinksTest, ATouchOnAControlReachesItsParameterOnTheRack)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_BUCKET_BRIGADE_DELAY, B::LEVEL_PARAM);
    cRotaryWidget *level = mPanel->GetRotary(B::LEVEL_PARAM);
    // From the middle of its range: a value the driver did not start with,
    // so that its arrival can be seen before the touch.
    const UWORD middle = UWORD((record.mMin + record.mMax) / 2);
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Rig::Word(middle));
    ASSERT_TRUE(Rig::Pump([&] { return Rig::WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() == middle; }));
    Manager()->Clear();

    const QPoint centre = level->rect().center();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, level->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(level, &event);
    };
    mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    mouse(QEvent::MouseMove, centre + QPoint(20, -20), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, centre + QPoint(20, -20), Qt::NoButton);
    ASSERT_GT(level->GetPosition(), 0.5f);
    ASSERT_TRUE(Rig::Pump([&] { return !Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM)).empty(); }))
        << "the drag never reached the rack";
    const UWORD sent = Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM)).back().Word(0);
    EXPECT_GT(sent, middle);
    EXPECT_LE(sent, record.mMax);
    // The driver's own value follows, for the displays on it.
    EXPECT_TRUE(Rig::Pump([&] { return Rig::WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() == sent; },
                     WaitLimits::ConditionMs()))
        << Rig::WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() << " for " << sent;

    // The distortion switch's second state is the parameter's second step.
    cUserControlSwitch *distortion = mPanel->GetDistortionSwitch();
    QTest::mouseClick(distortion, Qt::LeftButton, Qt::NoModifier, distortion->rect().center());
    EXPECT_TRUE(Rig::Got(Manager(), UWORD(M::P_FIRST_VALUE + B::DISTORT_MODE_PARAM), 0x8010));
}

// Taps post through the real links: the left tap to the unit's delay, the
// global BPM tap to the rack's tempo and not to the unit.
TEST_P(BucketBrigadeLinksTest, TapsReachTheUnitsDelayOrTheRacksTempo)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    mPanel->LeftTapPressed(10000);
    mPanel->LeftTapPressed(10500);
    EXPECT_TRUE(Rig::Got(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), 500));
    mPanel->RightTapPressed(20000);
    mPanel->RightTapPressed(23100); // a fifth beyond the longest still gives it
    EXPECT_TRUE(Rig::Got(Manager(), UWORD(M::P_FIRST_VALUE + B::RIGHT_DELAY_PARAM), 2700));

    mPanel->GetBPMModeSwitch()->UpdateToPos(1.0f);
    mPanel->GetGlobalLockSwitch()->UpdateToPos(1.0f);
    mPanel->ControlsState();
    ASSERT_TRUE(mPanel->GetTap(B::GLOBAL_BPM_TAP)->isVisibleTo(mPanel));
    mPanel->GlobalBPMTapPressed(30000);
    mPanel->GlobalBPMTapPressed(30400);
    EXPECT_TRUE(Rig::Got(mRig->Tempo(), M::P_TAP_GLOBAL_MS, 400));
    EXPECT_FALSE(Rig::Got(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), 400, 300));
}

// The tap meters read their unit's own points: a level above the step at
// the left point lights the left meter and leaves the right one dark.
TEST_P(BucketBrigadeLinksTest, ALevelAtTheLeftPointLightsTheLeftMeterOnly)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    for (int unit : {0, 15})
    {
        ASSERT_NE(Make(unit), nullptr) << unit;
        const UWORD left = cMeteringUtility::GetParamPoint(B::LEFT_TAP_METER_TYPE, UBYTE(unit));
        const UWORD right = cMeteringUtility::GetParamPoint(B::RIGHT_TAP_METER_TYPE, UBYTE(unit));
        ASSERT_NE(left, 0);
        ASSERT_TRUE(Rig::Pump([&] { return Rig::Listeners(mRig->Repeater(), left) == 1 && Rig::Listeners(mRig->Repeater(), right) == 1; }))
            << unit;
        const short step = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_BUCKET_BRIGADE_DELAY);
        const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
        // The listener is linked: a level sent once is heard.
        const auto sends = [&](short value, const std::function<bool()> &shown) {
            Rig::Sends(mRig->Repeater(), left, level(value));
            return Rig::Pump(shown);
        };
        EXPECT_TRUE(sends(short(step + 500), [&] { return mPanel->GetLeftMeter()->GetLevel() >= step; }))
            << unit << ": " << mPanel->GetLeftMeter()->GetLevel() << ", listeners "
            << Rig::Listeners(mRig->Repeater(), left);
        EXPECT_LT(mPanel->GetRightMeter()->GetLevel(), step) << unit;
        // Below the step it goes dark at once.
        EXPECT_TRUE(sends(short(step - 1), [&] { return mPanel->GetLeftMeter()->GetLevel() < step; }))
            << unit << ": " << mPanel->GetLeftMeter()->GetLevel();
        DeletePanel();
    }
}

// Deleting the panel takes every net object it made with it, and the rack's
// values reach nothing of it afterwards.
TEST_P(BucketBrigadeLinksTest, DeletingThePanelRemovesEveryObjectItMade)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Rig::Objects();
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::set<std::string> made;
    for (const std::string &name : Rig::Objects())
        if (before.count(name) == 0)
            made.insert(name);
    // 23 controls, 3 global taps, the library driver and two meters.
    EXPECT_EQ(made.size(), 29u);
    for (const std::string &name : made)
        EXPECT_NE(name.find(mPanel->GetUnitName()), std::string::npos) << name;

    DeletePanel();
    for (const std::string &name : Rig::Objects())
        EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Rig::Word(0x8100));
    Rig::Pump([] { return false; }, 200);
}

// Every change of a mode switch, from the rack or a touch, first asks each
// tap and selector to leave its surface control, then rearranges them.
TEST_P(BucketBrigadeLinksTest, AModeChangeFirstTakesEveryTapAndSelectorFromItsSurfaceControl)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    // Controls a surface control may take.
    mRig->NewHost(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
        spies.push_back(std::make_unique<QSignalSpy>(mPanel->GetTap(B::eTap(t)), &cUserControl::DisconnectionRequested));
    for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
        spies.push_back(
            std::make_unique<QSignalSpy>(mPanel->GetSelector(B::eSelector(n)), &cUserControl::DisconnectionRequested));

    // The rack turns BPM mode on (the switch reads the other way round).
    Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::BPM_MS_MODE_PARAM), Rig::Word(0x8010));
    ASSERT_TRUE(Rig::Pump([&] { return mPanel->GetTap(B::BPM_TAP)->isVisibleTo(mPanel); }))
        << "BPM mode never showed its tap";
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 1) << "control " << k;
    // A touch on the link switch does the same again.
    cUserControlSwitch *link = mPanel->GetLinkSwitch();
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetSelector(B::LEFT_LINKED_FRACTION)->isVisibleTo(mPanel); }));
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 2) << "control " << k;
}

INSTANTIATE_TEST_SUITE_P(Scales, BucketBrigadeLinksTest, testing::Values(1.0, 1.5));
