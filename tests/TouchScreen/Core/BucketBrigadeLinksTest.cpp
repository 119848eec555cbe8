// The bucket-brigade delay's front panel as the FX screens' factory makes
// it for the real FX units of the real rack model, against stand-ins of the
// rack's sixteen FX managers, its global tap tempo, its channel mapper and
// its metering repeater, so that every link the panel queues is made: what
// each control follows, what a value from the rack does to a control and its
// display, what a touch or a tap sends the rack, which meter a level lights,
// and that a deleted panel leaves none of its objects behind.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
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

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BucketBrigadeLinksTestDetail
{
using H = cUIManagerHolder;
using B = cBucketBrigadeControlUnit;
namespace M = FXManagerProtocol;

cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }

// The name of every net object there is.
std::set<std::string> Objects()
{
    std::set<std::string> names;
    cSyscallPollLocker lock;
    for (ULONG handle = 1; handle <= MAX_HANDLE; ++handle)
        if (cNetObject *object = gRegistryRouter->GetObject(UWORD(handle)))
            names.insert(object->GetName());
    return names;
}

std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value & 0xFF)}; }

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
    void SetUp() override
    {
        using H = BucketBrigadeLinksTestDetail::H;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        gProjectSwitchImageFactory = &mSwitchFactory;
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        {
            cSyscallPollLocker lock;
            // Every FX unit links to its own manager; all of them must be
            // there for the builder to reach the panel's links.
            for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
                if (gRegistryRouter->FindObjectByName(name) == nullptr)
                    mManagers.push_back(std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
            }
            const std::string tempo = cDiscovery::NamePrefix() + FXManagerProtocol::TAP_TEMPO_NAME;
            if (gRegistryRouter->FindObjectByName(tempo.c_str()) == nullptr)
                mTempo = std::make_unique<cProbe>(tempo.c_str(), FXManagerProtocol::TAP_TEMPO_NUMBER_OF_PARAMETERS);
            if (gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME) == nullptr)
                mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
            if (gRegistryRouter->FindObjectByName(RTAControlProtocol::METERING_REPEATER_NAME) == nullptr)
                mRepeater = std::make_unique<cProbe>(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        mHost = std::make_unique<cFormBase>(BucketBrigadeLinksTestDetail::ControlData(), nullptr);
        // Shown, so that touches reach the panel's controls.
        mHost->resize(1300, 500);
        mHost->show();
    }
    void TearDown() override
    {
        mPanel.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mManagers.clear();
            mTempo.reset();
            mRepeater.reset();
            mMapper.reset();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        gProjectSwitchImageFactory = nullptr;
    }
    bool StandInsComplete() const
    {
        return mManagers.size() == size_t(FXManagerProtocol::NUMBER_OF_FX_UNITS) && mTempo != nullptr &&
               mRepeater != nullptr;
    }
    // The panel of FX unit `unit` (0-based).
    cBucketBrigadeControlUnit *Make(int unit = 0)
    {
        BucketBrigadeLinksTestDetail::Unit(unit)->SetFXUnitType(32);
        mPanel.reset(qobject_cast<cBucketBrigadeControlUnit *>(
            cFXForm::CreateFXControlUnit("FXForm", mHost.get(), BucketBrigadeLinksTestDetail::Unit(unit))));
        if (mPanel != nullptr)
            mPanel->show();
        QCoreApplication::processEvents();
        return mPanel.get();
    }
    cProbe *Manager(int unit = 0) const { return mManagers[size_t(unit)].get(); }
    static int Listeners(cProbe *object, UWORD p)
    {
        cSyscallPollLocker lock;
        return object->GetNumberOfInformListItems(p);
    }
    // Ticks let the builder try again the links that waited, and the drivers
    // read their controls.
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&] {
                {
                    cSyscallPollLocker lock;
                    SyscallSendMessage(
                        MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                }
                return condition();
            },
            ms);
    }
    // `object` changes parameter `p` to `bytes`, as the rack would.
    static void Sends(cProbe *object, UWORD p, const std::vector<UBYTE> &bytes)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(UWORD(bytes.size()));
        change.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            change.SetDataBufferUBYTE(bytes[i], UWORD(i));
        object->Publish(p, change);
    }
    // Whether `object` was sent `value` on `p`.
    static bool Got(cProbe *object, UWORD p, UWORD value, int ms = WaitLimits::ConditionMs())
    {
        return Pump(
            [&] {
                for (const sReceived &message : object->ReceivedWithMethod(p))
                    if (message.mPayload.size() >= 2 && message.Word(0) == value)
                        return true;
                return false;
            },
            ms);
    }
    // Every link of the panel made: the value and range of each parameter it
    // shows, and the global tap tempo.
    bool AllLinked() const
    {
        namespace M = FXManagerProtocol;
        return cFXPanelRig::Linked([&] {
            for (const auto &entry : BucketBrigadeLinksTestDetail::CONTROLS_PER_PARAMETER)
                if (Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)) != entry.second ||
                    Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)) != entry.second)
                    return false;
            return Listeners(mTempo.get(), M::P_TAP_GLOBAL_MS) == 3;
        });
    }

    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::vector<std::unique_ptr<cProbe>> mManagers;
    std::unique_ptr<cProbe> mTempo;
    std::unique_ptr<cProbe> mRepeater;
    std::unique_ptr<cProbe> mMapper;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cBucketBrigadeControlUnit> mPanel;
};

namespace BucketBrigadeLinksTestDetail
{
cUserControlDriverWrapper *WrapperOf(QWidget *control) { return control->findChild<cUserControlDriverWrapper *>(); }
} // namespace BucketBrigadeLinksTestDetail

TEST_P(BucketBrigadeLinksTest, EachControlFollowsItsParametersValueAndRangeOnTheUnitsFXManager)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    for (const auto &entry : CONTROLS_PER_PARAMETER)
    {
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + entry.first)), entry.second) << entry.first;
        EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_RANGE + entry.first)), entry.second) << entry.first;
    }
    // Index 9 holds no parameter; no other unit's manager is followed.
    EXPECT_EQ(Listeners(Manager(), UWORD(M::P_FIRST_VALUE + 9)), 0);
    EXPECT_EQ(Listeners(Manager(1), UWORD(M::P_FIRST_VALUE)), 0);

    // A new range of the right delay reaches its tap's driver, and nothing
    // goes back on the range.
    cUserControlDriverWrapper *right = mPanel->GetTapWrapper(B::RIGHT_TAP);
    Sends(Manager(), UWORD(M::P_FIRST_RANGE + B::RIGHT_DELAY_PARAM), {0x00, 0x0A, 0x07, 0xD0, 0x00});
    EXPECT_TRUE(Pump([&] { return right->GetControllerRangeLower() == 10 && right->GetControllerRangeUpper() == 2000; }))
        << right->GetControllerRangeLower() << "-" << right->GetControllerRangeUpper();
    Pump([] { return false; }, 200);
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
    Pump([] { return false; }, 200);
    Manager()->Clear();

    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), Word(500));
    cValueWidgetBase *left = mPanel->GetTap(B::LEFT_TAP);
    ASSERT_TRUE(Pump([&] { return left->GetText().contains(QStringLiteral("500")); })) << left->GetText().toStdString();
    // The same delay on the linked tap and the global tap; as a tempo on
    // the BPM taps, and so on every selector.
    EXPECT_EQ(mPanel->GetTap(B::LEFT_LINKED_TAP)->GetText(), left->GetText());
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_LEFT_TAP)->GetText(), left->GetText());
    EXPECT_TRUE(Pump([&] { return mPanel->GetTap(B::BPM_TAP)->GetText().contains(QStringLiteral("120")); }))
        << mPanel->GetTap(B::BPM_TAP)->GetText().toStdString();
    EXPECT_EQ(mPanel->GetTap(B::GLOBAL_BPM_TAP)->GetText(), mPanel->GetTap(B::BPM_TAP)->GetText());
    EXPECT_TRUE(Pump([&] { return mPanel->GetSelector(B::RIGHT_FRACTION)->GetBPM() == 120; }));
    EXPECT_FALSE(mPanel->GetTap(B::RIGHT_TAP)->GetText().contains(QStringLiteral("500")));

    // The third step of the left EQ mode; the level at its top.
    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_EQ_MODE_PARAM), Word(0x8020));
    EXPECT_TRUE(Pump([&] { return mPanel->GetLeftEQSwitch()->GetCurrentState() == 2; }));
    EXPECT_EQ(mPanel->GetRightEQSwitch()->GetCurrentState(), 0);
    const sIFXParameterType level = cFXProgramDefine::GetParameterType(IFX_BUCKET_BRIGADE_DELAY, B::LEVEL_PARAM);
    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Word(level.mMax));
    EXPECT_TRUE(Pump([&] { return mPanel->GetRotary(B::LEVEL_PARAM)->GetPosition() == 1.0f; }))
        << mPanel->GetRotary(B::LEVEL_PARAM)->GetPosition();

    Pump([] { return false; }, 300);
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
    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Word(middle));
    ASSERT_TRUE(Pump([&] { return WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() == middle; }));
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
    ASSERT_TRUE(Pump([&] { return !Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM)).empty(); }))
        << "the drag never reached the rack";
    const UWORD sent = Manager()->ReceivedWithMethod(UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM)).back().Word(0);
    EXPECT_GT(sent, middle);
    EXPECT_LE(sent, record.mMax);
    // The driver's own value follows, for the displays on it.
    EXPECT_TRUE(Pump([&] { return WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() == sent; },
                     WaitLimits::ConditionMs()))
        << WrapperOf(level)->GetValueInterpreter()->GetCurrentValue() << " for " << sent;

    // The distortion switch's second state is the parameter's second step.
    cUserControlSwitch *distortion = mPanel->GetDistortionSwitch();
    QTest::mouseClick(distortion, Qt::LeftButton, Qt::NoModifier, distortion->rect().center());
    EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::DISTORT_MODE_PARAM), 0x8010));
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
    EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), 500));
    mPanel->RightTapPressed(20000);
    mPanel->RightTapPressed(23100); // a fifth beyond the longest still gives it
    EXPECT_TRUE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::RIGHT_DELAY_PARAM), 2700));

    mPanel->GetBPMModeSwitch()->UpdateToPos(1.0f);
    mPanel->GetGlobalLockSwitch()->UpdateToPos(1.0f);
    mPanel->ControlsState();
    ASSERT_TRUE(mPanel->GetTap(B::GLOBAL_BPM_TAP)->isVisibleTo(mPanel.get()));
    mPanel->GlobalBPMTapPressed(30000);
    mPanel->GlobalBPMTapPressed(30400);
    EXPECT_TRUE(Got(mTempo.get(), M::P_TAP_GLOBAL_MS, 400));
    EXPECT_FALSE(Got(Manager(), UWORD(M::P_FIRST_VALUE + B::LEFT_DELAY_PARAM), 400, 300));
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
        ASSERT_TRUE(Pump([&] { return Listeners(mRepeater.get(), left) == 1 && Listeners(mRepeater.get(), right) == 1; }))
            << unit;
        const short step = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_BUCKET_BRIGADE_DELAY);
        const auto level = [](short value) { return std::vector<UBYTE>{UBYTE(UWORD(value) >> 8), UBYTE(value & 0xFF), 0}; };
        // The repeater streams its levels: each look sends the level again,
        // as the rack's next frame would.
        const auto streams = [&](short value, const std::function<bool()> &shown) {
            return Pump([&] {
                Sends(mRepeater.get(), left, level(value));
                return shown();
            });
        };
        EXPECT_TRUE(streams(short(step + 500), [&] { return mPanel->GetLeftMeter()->GetLevel() >= step; }))
            << unit << ": " << mPanel->GetLeftMeter()->GetLevel() << ", listeners "
            << Listeners(mRepeater.get(), left);
        EXPECT_LT(mPanel->GetRightMeter()->GetLevel(), step) << unit;
        // Below the step it goes dark at once.
        EXPECT_TRUE(streams(short(step - 1), [&] { return mPanel->GetLeftMeter()->GetLevel() < step; }))
            << unit << ": " << mPanel->GetLeftMeter()->GetLevel();
        mPanel.reset();
    }
}

// Deleting the panel takes every net object it made with it, and the rack's
// values reach nothing of it afterwards.
TEST_P(BucketBrigadeLinksTest, DeletingThePanelRemovesEveryObjectItMade)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    const std::set<std::string> before = Objects();
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::set<std::string> made;
    for (const std::string &name : Objects())
        if (before.count(name) == 0)
            made.insert(name);
    // 23 controls, 3 global taps, the library driver and two meters.
    EXPECT_EQ(made.size(), 29u);
    for (const std::string &name : made)
        EXPECT_NE(name.find(mPanel->GetUnitName()), std::string::npos) << name;

    mPanel.reset();
    for (const std::string &name : Objects())
        EXPECT_EQ(before.count(name), 1u) << "left behind: " << name;
    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::LEVEL_PARAM), Word(0x8100));
    Pump([] { return false; }, 200);
}

namespace BucketBrigadeLinksTestDetail
{
// Controls a surface control may take.
cControlData ConnectableControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 1, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}
} // namespace BucketBrigadeLinksTestDetail

// Every change of a mode switch, from the rack or a touch, first asks each
// tap and selector to leave its surface control, then rearranges them.
TEST_P(BucketBrigadeLinksTest, AModeChangeFirstTakesEveryTapAndSelectorFromItsSurfaceControl)
{
    using namespace BucketBrigadeLinksTestDetail;
    ASSERT_TRUE(StandInsComplete());
    mHost = std::make_unique<cFormBase>(ConnectableControlData(), nullptr);
    ASSERT_NE(Make(), nullptr);
    ASSERT_TRUE(AllLinked());
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
        spies.push_back(std::make_unique<QSignalSpy>(mPanel->GetTap(B::eTap(t)), &cUserControl::DisconnectionRequested));
    for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
        spies.push_back(
            std::make_unique<QSignalSpy>(mPanel->GetSelector(B::eSelector(n)), &cUserControl::DisconnectionRequested));

    // The rack turns BPM mode on (the switch reads the other way round).
    Sends(Manager(), UWORD(M::P_FIRST_VALUE + B::BPM_MS_MODE_PARAM), Word(0x8010));
    ASSERT_TRUE(Pump([&] { return mPanel->GetTap(B::BPM_TAP)->isVisibleTo(mPanel.get()); }))
        << "BPM mode never showed its tap";
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 1) << "control " << k;
    // A touch on the link switch does the same again.
    cUserControlSwitch *link = mPanel->GetLinkSwitch();
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    EXPECT_TRUE(Pump([&] { return mPanel->GetSelector(B::LEFT_LINKED_FRACTION)->isVisibleTo(mPanel.get()); }));
    for (size_t k = 0; k < spies.size(); ++k)
        EXPECT_EQ(spies[k]->count(), 2) << "control " << k;
}

INSTANTIATE_TEST_SUITE_P(Scales, BucketBrigadeLinksTest, testing::Values(1.0, 1.5));
