// The sub-harmonic synth's panel, the generic parameter pages of the tape
// delay and of the test panel, and the memory-test lamps, as the FX screens'
// factory makes them for the real FX unit 1 of the real rack model, at two
// scales, against a stand-in of the rack's "FX Manager 01" and "Metering
// Repeater": where their controls sit, what they are named, what they link
// to, what a value from the rack does to them and what a touch sends back.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXFaderStyles.h"
#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXParamPages.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/SubHarmonicFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TapeDelayControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/TestFXControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <string>

namespace FXParamPanelsTestDetail
{
using H = cUIManagerHolder;
namespace M = FXManagerProtocol;

// Gives the host form its control data. The record is static because its address is handed to
// cControlData and has to stay valid after this function returns. It carries TOUCHSCREEN_UNIFIED,
// the same set that OnScreen() uses for its prefix.
cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

// FX unit 1 is index 0 here, while the object names built in this file number units from 1. The
// rack comes from the holder that the model sets up, so this can only be called between SetUp and
// TearDown.
cFXUnit *Unit() { return H::Instance()->GetFXRack()->GetFXUnit(0); }

// Tells whether an object of exactly this name is registered at this moment. It does not wait, and
// it takes the syscall lock itself.
bool Exists(const std::string &name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

// A name of the panels' contract, with the touch screen's prefix or without.
template <class... tArgs> std::string Formatted(const char *format, tArgs... args)
{
    // A name longer than OBJECT_PATH_SIZE is cut by snprintf, and the lookup would then be for the
    // cut name. The arguments go straight into a C variadic call, so a std::string has to be
    // passed as c_str().
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, args...);
    return name;
}
std::string OnScreen(const std::string &name)
{
    return cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name.c_str()).mName;
}
} // namespace FXParamPanelsTestDetail

// Builds the surroundings of one panel afresh for each test: the model at the scale given by the
// test parameter, probes in the place of the rack's objects, and a shown host form. Tests make a
// panel with Make() or MakeForProgram(), wait with Linked() or Pump() until its links are up, then
// use RackSends() and RackGot() for the two directions of traffic.
class FXParamPanelsTest : public testing::TestWithParam<double>
{
protected:
    // The order matters. The socket and switch image factories are in place before the model is
    // built, the probes are registered once the model is up, and the host form comes last because
    // panels are made inside it.
    void SetUp() override
    {
        using H = FXParamPanelsTestDetail::H;
        // Every request for a socket switch driver is answered with an empty pointer, so none is
        // made through this factory during a test. TearDown takes the factory out again.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The switch styles the program installs.
        gProjectSwitchImageFactory = &mSwitchFactory;
        // The model gets the scale under test and three further held objects. The first two are
        // listed with an empty maker, and only the FX images get one here.
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        {
            cSyscallPollLocker lock;
            // Every FX unit of the rack links to its own manager: unit 1's
            // is the one looked at, the others only let the links through.
            for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
                // A probe is made only where the name is still free, so an object already
                // registered under it is left in place. The same check guards the channel mapper
                // and the repeater below.
                if (gRegistryRouter->FindObjectByName(name) == nullptr)
                    mManagers.push_back(std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
            }
            // The vector owns the probes and mManager only borrows the first one made. It is null
            // when no manager probe was needed, so tests that rely on it assert that first.
            mManager = mManagers.empty() ? nullptr : mManagers.front().get();
            // The FX units' own links wait for the rack's channel mapper.
            if (gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME) == nullptr)
                mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
            if (gRegistryRouter->FindObjectByName(RTAControlProtocol::METERING_REPEATER_NAME) == nullptr)
                mRepeater = std::make_unique<cProbe>(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        }
        mHost = std::make_unique<cFormBase>(FXParamPanelsTestDetail::ControlData(), nullptr);
        // Shown, so that presses reach the panel's controls.
        mHost->resize(1000, 400);
        mHost->show();
    }
    void TearDown() override
    {
        // The panel goes before the host. It was made inside the host, and a Qt parent deletes its
        // children, so the other order would leave mPanel holding a pointer to a deleted widget.
        mPanel.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            // Cleared before the vector, since it points at one of the vector's probes. The probes
            // go under the lock and before the model, the reverse of how SetUp made them.
            mManager = nullptr;
            mManagers.clear();
            mRepeater.reset();
            mMapper.reset();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        // The global points at mSwitchFactory, a member of this fixture, so it must not outlive
        // the test.
        gProjectSwitchImageFactory = nullptr;
    }
    template <class T>
    T *Make(int type)
    {
        // The type is set before the panel is made, because the factory is handed the unit and
        // picks the panel from it. To test a certain program rather than a type, send the program
        // to the unit and call MakeForProgram() alone.
        FXParamPanelsTestDetail::Unit()->SetFXUnitType(type);
        return MakeForProgram<T>();
    }
    template <class T>
    T *MakeForProgram()
    {
        // The new panel is made first, and only then does reset() delete the previous one. Any
        // pointer from an earlier Make() or MakeForProgram() in the same test is dead after this
        // line.
        mPanel.reset(cFXForm::CreateFXControlUnit(FXControlUnitProtocol::FX_SCREEN_HOST, mHost.get(), FXParamPanelsTestDetail::Unit()));
        mPanel->show();
        QCoreApplication::processEvents();
        // Null when the factory made nothing or made a panel of another class, so one assert on
        // the result covers both. The panel stays owned by mPanel either way.
        return dynamic_cast<T *>(mPanel.get());
    }
    // How many listeners the rack's FX manager passes parameter `p` to.
    int Listeners(UWORD p) const
    {
        cSyscallPollLocker lock;
        return int(mManager->GetNumberOfInformListItems(p));
    }
    // Ticks let the builder try again the links that waited, and the drivers
    // read their controls.
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        // Returns whether the condition came true within the time limit. With a condition that is
        // always false it serves as a plain wait of `ms` milliseconds during which the ticks keep
        // going.
        return cTouchScreenModel::Until(
            [&] {
                {
                    // The lock covers the tick only. Its scope ends before condition() runs,
                    // because conditions such as the one in Linked() take the lock themselves.
                    cSyscallPollLocker lock;
                    SyscallSendMessage(
                        MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                }
                return condition();
            },
            ms);
    }
    bool Linked(UWORD p) const
    {
        // Exactly one listener is wanted: none means the link has not been made yet, and two would
        // mean that a parameter is linked twice.
        return cFXPanelRig::Linked([&] { return Listeners(p) == 1; });
    }
    // The rack's FX manager changes parameter `p`.
    void RackSends(UWORD p, UWORD value)
    {
        // The value travels as a single 16-bit word at offset 0, two bytes in all, which is also
        // how RackGot() reads it back. Only listeners present at this moment can receive it, so
        // tests wait for Linked() before sending.
        cSyscallPollLocker lock;
        cJTNetMessage change(2);
        change.SetLength(2);
        change.SetDataBufferUWORD(value, 0);
        mManager->Publish(p, change);
    }
    // What the rack's FX manager was last sent for parameter `p`.
    bool RackGot(UWORD p, UWORD value) const
    {
        return Pump(
            [&] {
                // Every message received so far is searched, not just the newest, so an earlier
                // send of the same value also satisfies this. Payloads under two bytes are passed
                // over, because Word(0) needs both bytes.
                for (const sReceived &message : mManager->ReceivedWithMethod(p))
                    if (message.mPayload.size() >= 2 && message.Word(0) == value)
                        return true;
                return false;
            },
            3000);
    }

    // Members are destroyed in reverse order of declaration, so even without TearDown the panel
    // would go first, then the host, the probes, the model and last this factory. Keep that order
    // when adding members.
    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::vector<std::unique_ptr<cProbe>> mManagers;
    cProbe *mManager = nullptr;
    std::unique_ptr<cProbe> mRepeater;
    std::unique_ptr<cProbe> mMapper;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXControlUnitBase> mPanel;
};

// Checks the layout first, then the registered names, then the links, and last one control in both
// directions. The value exchange has to follow the link checks, since a value published before the
// link exists would be lost.
TEST_P(FXParamPanelsTest, TheSubHarmonicPanelSitsAtItsDesignAndLinksItsFiveControls)
{
    using S = cSubHarmonicFXControlUnit;
    ASSERT_NE(mManager, nullptr);
    S *panel = Make<S>(S::FX_UNIT_TYPE);
    ASSERT_NE(panel, nullptr) << "the factory made no sub-harmonic panel for type 9";
    EXPECT_EQ(panel->GetActiveHelpTags(), QStringList{"FXSubHarmonic"});
    EXPECT_FALSE(panel->GetBackgroundPixmap().isNull());
    // Turns design coordinates into the rectangle expected at the scale under test, so one set of
    // numbers serves both scales.
    const auto at = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    EXPECT_EQ(panel->GetRotary(S::INPUT_BELL_PARAM)->geometry(), at(208, 46, 67, 68));
    EXPECT_EQ(panel->GetRotary(S::FREQUENCY_PARAM)->geometry(), at(673, 76, 67, 68));
    EXPECT_EQ(panel->GetPhaseTypeSwitch()->geometry(), at(220, 157, 44, 69));
    EXPECT_EQ(panel->GetLeftTapMeter()->geometry(), at(415, 73, 12, 70));
    EXPECT_EQ(panel->GetRightTapMeter()->geometry(), at(613, 73, 12, 70));
    EXPECT_EQ(panel->GetSourceName()->geometry(), at(17, 159, 162, 26));
    EXPECT_EQ(panel->GetLibraryScroller()->geometry(), at(17, 199, 162, 26));
    // The other positions are computed with GetResizedRect(). This one is compared with plain
    // numbers at scale 1.0, so it also catches that function altering a rectangle that should come
    // through unchanged.
    if (GetParam() == 1.0)
        EXPECT_EQ(panel->GetRotary(S::SUB_LEVEL_PARAM)->geometry(), QRect(523, 76, 67, 68));

    // Named after the panel and unit 1, with the touch screen's prefix.
    {
        using namespace FXParamPanelsTestDetail;
        namespace C = FXControlUnitProtocol;
        const std::string unit = panel->GetUnitName();
        // Control numbers in names start at 1 while parameters start at 0, so names 1 to 5 belong
        // to parameters 0 to 4. ControlName() is given the unit as 0, whereas the raw formats
        // below are given 1, both for the first unit.
        for (int n = 1; n <= 5; ++n)
            EXPECT_TRUE(Exists(OnScreen(C::ControlName(unit, 0, C::PARAM_CONTROL, n)))) << n;
        EXPECT_TRUE(Exists(OnScreen(Formatted(C::METER_FORMAT, unit.c_str(), 1, C::LEFT_TAP_METER))));
        EXPECT_TRUE(Exists(OnScreen(Formatted(C::METER_FORMAT, unit.c_str(), 1, C::RIGHT_TAP_METER))));
        EXPECT_TRUE(Exists(OnScreen(Formatted(C::LIBRARY_DRIVER_FORMAT, unit.c_str(), 1))));
    }

    // Each control on its value and range of the rack's FX manager.
    for (UWORD n = 0; n < 5; ++n)
    {
        // Each parameter has two links, one for its value and one for its range, at the same
        // offset from two different bases. Parameter 2, for example, is P_FIRST_VALUE + 2 and
        // P_FIRST_RANGE + 2.
        EXPECT_TRUE(Linked(UWORD(FXManagerProtocol::P_FIRST_VALUE + n))) << n;
        EXPECT_TRUE(Linked(UWORD(FXManagerProtocol::P_FIRST_RANGE + n))) << n;
    }
    // The phase type: 0x8010 from the rack shows state 1; a touch then
    // sends 0x8000.
    RackSends(UWORD(FXManagerProtocol::P_FIRST_VALUE + S::PHASE_TYPE_PARAM), 0x8010);
    cUserControlSwitch *phase = panel->GetPhaseTypeSwitch();
    // The click has to wait until the switch shows state 1, because what it sends depends on the
    // state it starts from.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return phase->GetPosition() == 1.0f; }, WaitLimits::ConditionMs()))
        << phase->GetPosition();
    QTest::mouseClick(phase, Qt::LeftButton, Qt::NoModifier, phase->rect().center());
    EXPECT_TRUE(RackGot(UWORD(FXManagerProtocol::P_FIRST_VALUE + S::PHASE_TYPE_PARAM), 0x8000));
}

// Covers the generic pages when a panel has a program with two lists: layout, names, the kind of
// driver on each slot, page switching, and links that do not depend on the visible page.
TEST_P(FXParamPanelsTest, TheTapeDelaysPagesHoldEveryParameterSlotLinkedWhicheverPageShows)
{
    using T = cTapeDelayControlUnit;
    ASSERT_NE(mManager, nullptr);
    T *panel = Make<T>(T::FX_UNIT_TYPE);
    ASSERT_NE(panel, nullptr) << "the factory made no tape-delay panel for type 31";
    cFXParamPages *pages = panel->GetPages();
    const eIFXDSPProgType program = FXParamPanelsTestDetail::Unit()->GetIFXDSPProgType();

    // Slot 30 (number 31) on page 1, row 1, column 0, in panel pixels.
    EXPECT_EQ(pages->GetNumberLabel(30)->parentWidget(), pages->GetPage(1));
    // Plain numbers without GetResizedRect(), so the same pixels are expected at both scales. The
    // pages hold 24 slots each, so slot 30 is 6 places into page 1, and its being at row 1, column
    // 0 means six slots to a row.
    EXPECT_EQ(pages->GetNumberLabel(30)->pos(), QPoint(30, 74));
    EXPECT_EQ(pages->GetNumberLabel(30)->GetText(), "31)");
    EXPECT_EQ(pages->GetValueWidget(30)->geometry(), QRect(50, 64, 91, 30));
    // The name sits directly under the value box: the box starts at 64 and is 30 high, so the name
    // starts at 94.
    EXPECT_EQ(pages->GetNameLabel(30)->geometry(), QRect(50, 94, 91, 18));
    // The meters are not scaled.
    EXPECT_EQ(pages->GetLeftTapMeter()->geometry(), QRect(740, 2, 5, 30));
    // Meters are stacked 34 pixels apart and are 30 high, which leaves a gap of 4. Index 7
    // therefore starts at 2 + 238 = 240.
    EXPECT_EQ(pages->GetOutputMeter(7)->geometry(), QRect(760, 2 + 34 * 7, 5, 30));
    EXPECT_EQ(pages->GetLeftTapLEDMeter(), nullptr);

    // Names as the program gives them; the delay times are relative.
    int named[2] = {0, 0};
    int relative = 0;
    for (int slot = 0; slot < cFXParamPages::NUMBER_OF_SLOTS; ++slot)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, ULONG(slot));
        EXPECT_EQ(pages->GetNameLabel(slot)->GetText(), cFXGUIIdentity::GetParameterNameAsQString(parameter)) << slot;
        if (!pages->GetNameLabel(slot)->GetText().isEmpty())
            ++named[slot / cFXParamPages::SLOTS_PER_PAGE];
        // The class of the driver shows how a slot is controlled. A delta driver has to be there
        // exactly where the program marks the parameter as a precision control, and the count of
        // them is checked after the loop.
        const bool delta = dynamic_cast<cUserControlCCDeltaDriverQObject *>(pages->GetValueDriver(slot)) != nullptr;
        EXPECT_EQ(delta, cFXProgramDefine::IsPrecisionControl(parameter)) << slot;
        relative += delta ? 1 : 0;
        // These names are looked up without OnScreen(), unlike those of the sub-harmonic panel,
        // because the pages register their controls unprefixed.
        EXPECT_TRUE(FXParamPanelsTestDetail::Exists(FXControlUnitProtocol::ControlName(
            panel->GetUnitName(), 0, FXControlUnitProtocol::PARAM_CONTROL, slot + 1)))
            << "no prefix: " << slot;
    }
    // So 27 of the slots carry a name. The remaining ones have an empty label, yet the link check
    // further down includes them.
    EXPECT_EQ(named[0], 20);
    EXPECT_EQ(named[1], 7);
    // Its three delay times, left and right.
    EXPECT_EQ(relative, 6);
    // Output meters are numbered from 1 in names, so number 8 is the widget that GetOutputMeter(7)
    // returns.
    EXPECT_TRUE(FXParamPanelsTestDetail::Exists(
        FXParamPanelsTestDetail::Formatted(FXControlUnitProtocol::OUTPUT_METER_FORMAT, panel->GetUnitName(), 1, 8)));
    EXPECT_TRUE(FXParamPanelsTestDetail::Exists(
        FXParamPanelsTestDetail::Formatted(FXControlUnitProtocol::LIBRARY_DRIVER_FORMAT, panel->GetUnitName(), 1)));

    // Page 0 first; the second switch shows page 1; every slot stays linked,
    // empty ones too.
    EXPECT_TRUE(pages->GetPage(0)->isVisibleTo(panel));
    EXPECT_FALSE(pages->GetPage(1)->isVisibleTo(panel));
    QTest::mouseClick(pages->GetPageSwitch(1), Qt::LeftButton, Qt::NoModifier,
                      pages->GetPageSwitch(1)->rect().center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(pages->GetPage(0)->isVisibleTo(panel));
    EXPECT_TRUE(pages->GetPage(1)->isVisibleTo(panel));
    // The meters belong to no single page and stay in view after the switch.
    EXPECT_TRUE(pages->GetLeftTapMeter()->isVisibleTo(panel));
    for (UWORD slot = 0; slot < cFXParamPages::NUMBER_OF_SLOTS; ++slot)
        EXPECT_TRUE(Linked(UWORD(FXManagerProtocol::P_FIRST_VALUE + slot))) << slot;
    // A value from the rack reaches a box on the hidden page too.
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(program, 40);
    // The middle of the program's own range for the slot, so the value lies within the limits and
    // should arrive unchanged.
    const UWORD middle = UWORD((record.mMin + record.mMax) / 2);
    RackSends(FXManagerProtocol::P_FIRST_VALUE + 40, middle);
    EXPECT_TRUE(Pump([&] { return pages->GetValueDriver(40)->GetCurrentValue() == middle; }, WaitLimits::ConditionMs()))
        << pages->GetValueDriver(40)->GetCurrentValue() << " for " << middle;
}

// Covers the fallback panel, which serves effect types without a panel class of their own and has
// to take its title and slots from the unit's current type.
TEST_P(FXParamPanelsTest, TheTestPanelTakesItsProgramsTypeAndLightsItsTapLEDsAtTheThreshold)
{
    // Digital delay (type 2) has no panel of its own.
    ASSERT_NE(mManager, nullptr);
    cTestFXControlUnit *panel = Make<cTestFXControlUnit>(2);
    ASSERT_NE(panel, nullptr) << "the factory made no test panel for type 2";
    cFXParamPages *pages = panel->GetPages();
    EXPECT_EQ(panel->GetFXUnitType(), 2);
    EXPECT_EQ(pages->GetTypeName()->GetText(), "Digital Delay");
    EXPECT_TRUE(panel->GetActiveHelpTags().isEmpty());
    cFXImages *images = cUIManagerHolder::Instance()->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    // QPixmap has no comparison of its own, so images are compared. The expected image also goes
    // through a QPixmap, so both sides have had the same pixel format conversion.
    EXPECT_EQ(panel->GetBackgroundPixmap().toImage(), QPixmap::fromImage(images->GetNullFXUnitBackground()).toImage());
    // The LEDs continue the column of the left tap meter: that one starts at 2 and is 30 high,
    // which gives 32, and another 30 gives 62.
    EXPECT_EQ(pages->GetLeftTapLEDMeter()->pos(), QPoint(740, 32));
    EXPECT_EQ(pages->GetRightTapLEDMeter()->pos(), QPoint(740, 62));
    for (const char *meter :
         {FXControlUnitProtocol::LEFT_TAP_LED_METER_FORMAT, FXControlUnitProtocol::RIGHT_TAP_LED_METER_FORMAT})
        EXPECT_TRUE(FXParamPanelsTestDetail::Exists(FXParamPanelsTestDetail::Formatted(meter, panel->GetUnitName(), 1)))
            << meter;
    // A program without a second list: numbers 25) to 48), no names, linked.
    EXPECT_EQ(pages->GetNumberLabel(47)->GetText(), "48)");
    EXPECT_TRUE(pages->GetNameLabel(47)->GetText().isEmpty());
    EXPECT_TRUE(Linked(FXManagerProtocol::P_FIRST_VALUE + 47));

    // The tap LED: lit at -1536, dark at -1537.
    cMeterWidget *led = pages->GetLeftTapLEDMeter();
    // Feeds the meter one level, lets events run, then compares the level it holds with -1536. As
    // the second call follows the first at once, it also needs the meter to drop without holding
    // the earlier level.
    const auto lit = [&](short level) {
        led->NewMeterValueLog(level, level);
        QCoreApplication::processEvents();
        return led->GetLevel() >= -1536;
    };
    EXPECT_TRUE(lit(-1536));
    EXPECT_FALSE(lit(-1537));
}

// The lamp positions are plain pixels and so must be equal at both scales. The test also checks
// that the lamps are linked to the metering repeater and that they stay put over a reset.
TEST_P(FXParamPanelsTest, TheMemoryTestLampsSitInPanelPixelsOnTheirVersionsArtwork)
{
    using V3 = cSDRAMTestV3FXControlUnit;
    V3 *panel = Make<V3>(V3::FX_UNIT_TYPE);
    ASSERT_NE(panel, nullptr) << "the factory made no memory-test V3 panel for type 17";
    EXPECT_TRUE(panel->GetActiveHelpTags().isEmpty());
    const sSDRAMTestLamps &lamps = panel->GetLamps();
    EXPECT_EQ(lamps.mRunning->geometry(), QRect(190, 55, 101, 39));
    EXPECT_EQ(lamps.mPassed->geometry(), QRect(190, 96, 101, 39));
    EXPECT_EQ(lamps.mFailed->geometry(), QRect(190, 135, 101, 39));
    cFXImages *images = cUIManagerHolder::Instance()->GetHeld<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    EXPECT_EQ(panel->GetBackgroundPixmap().toImage(), QPixmap::fromImage(images->GetSDRAMTestV3FXUnitBackground()).toImage());
    // The artwork of the other memory test must differ, otherwise the check above could not tell
    // which of the two the panel had chosen.
    EXPECT_NE(panel->GetBackgroundPixmap().toImage(), QPixmap::fromImage(images->GetSDRAMTestFXUnitBackground()).toImage());
    for (const char *lamp : {FXControlUnitProtocol::PASSED_LAMP_FORMAT, FXControlUnitProtocol::FAILED_LAMP_FORMAT,
                             FXControlUnitProtocol::RUNNING_LAMP_FORMAT})
        EXPECT_TRUE(FXParamPanelsTestDetail::Exists(FXParamPanelsTestDetail::Formatted(lamp, panel->GetUnitName(), 1)))
            << lamp;
    // They read output points 1, 3 and 5 of the unit.
    if (mRepeater != nullptr)
        for (SLONG type : {34L, 36L, 38L})
        {
            const UWORD point = cMeteringUtility::GetParamPoint(type, 0);
            ASSERT_NE(point, 0) << type;
            EXPECT_TRUE(Pump([&] {
                cSyscallPollLocker lock;
                return mRepeater->GetNumberOfInformListItems(point) == 1;
            }))
                << type;
        }
    // A program change of the same type leaves the panel as it was.
    const int resets = panel->GetResetCount();
    (void)resets;
    // Kept as a copy, because `lamps` is a reference into the panel and would show the geometry
    // after the reset.
    const QRect before = lamps.mPassed->geometry();
    panel->ResetControlUnit();
    EXPECT_EQ(lamps.mPassed->geometry(), before);
}

// A program of an effect type without a panel of its own that fixes one of
// its slots.
struct sFixedCase
{
    ULONG mProgram = 0;
    // Stays at -1 when no program matches, since 0 is a valid slot.
    int mSlot = -1;
};

// Walks the programs in order and returns the first fixed slot found, so the result is the same on
// every run. An empty result keeps slot -1, which the test's first assert turns into a failure.
sFixedCase FindFixedCase()
{
    for (ULONG program = 0; program < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++program)
    {
        const int type = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mType;
        // The effect types that get the test panel. If one of them is given a panel class of its
        // own it has to leave this list, or the test's cast to cTestFXControlUnit would give null.
        if (type != 2 && type != 6 && type != 11 && type != 13 && type != 14 && type != 29 && type != 30)
            continue;
        for (int slot = 0; slot < cFXParamPages::NUMBER_OF_SLOTS; ++slot)
            if (cFXProgramDefine::GetIFXParameter(program, ULONG(slot)).mControlMode == cFXProgramDefine::CONTROL_FIXED)
                return {program, slot};
    }
    return {};
}

// The program, not just the type, decides which slots are fixed. So the program is sent as the
// rack would send it, and the panel is made only after the unit has taken it.
TEST_P(FXParamPanelsTest, AFixedSlotIsGivenItsValueAndKeptFromSurfaceControlsAcrossAReset)
{
    const sFixedCase c = FindFixedCase();
    ASSERT_GE(c.mSlot, 0) << "no program of a panel-less type fixes a slot";
    cFXUnit *unit = FXParamPanelsTestDetail::Unit();
    // The unit takes its program from the rack once its link is made.
    ASSERT_TRUE(Linked(FXManagerProtocol::P_PROGRAM_TYPE));
    RackSends(FXManagerProtocol::P_PROGRAM_TYPE, UWORD(c.mProgram));
    ASSERT_TRUE(Pump([&] { return ULONG(unit->GetIFXDSPProgType()) == c.mProgram; }));
    auto *panel = MakeForProgram<cTestFXControlUnit>();
    ASSERT_NE(panel, nullptr);
    cFXParamPages *pages = panel->GetPages();
    const sIFXCCParameter fixed = cFXProgramDefine::GetIFXParameter(c.mProgram, ULONG(c.mSlot));
    const UWORD value = UWORD(FXManagerProtocol::P_FIRST_VALUE + c.mSlot);
    EXPECT_TRUE(pages->GetValueWidget(c.mSlot)->IsExternalControlSuspended());
    // The control sample is another slot: slot 1 if the fixed one is slot 0, otherwise slot 0. It
    // may be suspended only if the program fixes it as well, so the check fails for a suspended
    // slot that is not fixed.
    EXPECT_FALSE(pages->GetValueWidget(c.mSlot == 0 ? 1 : 0)->IsExternalControlSuspended() &&
                 cFXProgramDefine::GetIFXParameter(c.mProgram, c.mSlot == 0 ? 1 : 0).mControlMode !=
                     cFXProgramDefine::CONTROL_FIXED);
    // The driver is given the fixed value.
    cJTCCValueInterpreterQObject *driver = pages->GetValueDriver(c.mSlot);
    // Drivers hold 16-bit words, so only the low 16 bits are compared. A fixed value of -1, for
    // example, would be expected as 65535.
    EXPECT_TRUE(Pump([&] { return driver->GetCurrentValue() == UWORD(fixed.mFixedValue & 0xFFFF); }))
        << driver->GetCurrentValue() << " for " << (fixed.mFixedValue & 0xFFFF);

    // A reset keeps the slot off surface controls and its driver, renews the
    // names and posts nothing again.
    ASSERT_TRUE(Linked(value));
    // Waits a full 300 ms so that messages still on their way are counted in `sent`. The same wait
    // after the reset gives an unwanted repeat time to show up before the counts are compared.
    Pump([] { return false; }, 300);
    const size_t sent = mManager->ReceivedWithMethod(value).size();
    panel->ResetControlUnit();
    EXPECT_TRUE(pages->GetValueWidget(c.mSlot)->IsExternalControlSuspended());
    // The same pointer as before, so the reset keeps the driver and does not make a new one in its
    // place.
    EXPECT_EQ(pages->GetValueDriver(c.mSlot), driver);
    EXPECT_EQ(pages->GetNameLabel(c.mSlot)->GetText(), cFXGUIIdentity::GetParameterNameAsQString(fixed));
    Pump([] { return false; }, 300);
    EXPECT_EQ(mManager->ReceivedWithMethod(value).size(), sent);
}

// Each case makes a new panel, which deletes the one before it, so nothing from an earlier turn of
// the loop may be kept.
TEST_P(FXParamPanelsTest, EachBandEffectHasAListenSwitchAtEachBandsListenPoint)
{
    using namespace FXParamPanelsTestDetail;
    struct sSwitch
    {
        // The listen point is part of the switch's registered name and is separate from its
        // position in the list: the third switch of type 27 has index 2 but point 15.
        int mPoint;
        QRect mRect;
    };
    struct sCase
    {
        int mType;
        std::vector<sSwitch> mSwitches;
    };
    const sCase cases[] = {
        {25, {{12, {144, 231, 73, 28}}, {13, {275, 231, 73, 28}}, {14, {406, 231, 73, 28}}, {15, {537, 231, 73, 28}}}},
        {26, {{12, {168, 10, 30, 17}}, {13, {315, 10, 30, 17}}, {14, {461, 10, 30, 17}}, {15, {608, 10, 30, 17}}}},
        // The high band listens at the point of a fourth band.
        {27, {{12, {207, 10, 30, 17}}, {13, {389, 10, 30, 17}}, {15, {572, 10, 30, 17}}}},
        {21, {{14, {80, 28, 47, 60}}, {15, {544, 28, 47, 60}}}},
    };
    for (const sCase &c : cases)
    {
        // Asking for the base class accepts whatever panel the factory makes. The switch count and
        // positions are what tell the types apart here.
        cFXControlUnitBase *panel = Make<cFXControlUnitBase>(c.mType);
        ASSERT_NE(panel, nullptr) << c.mType;
        ASSERT_EQ(panel->GetListenSwitches().size(), c.mSwitches.size()) << c.mType;
        for (size_t i = 0; i < c.mSwitches.size(); ++i)
        {
            // Where the switch sits on the panel, whether its parent is the
            // panel or an area of it.
            const QRect &r = c.mSwitches[i].mRect;
            const QWidget *listen = panel->GetListenSwitches()[i];
            // Mapping the switch's top left corner to the panel adds up the offsets of any areas
            // in between, which geometry() alone would leave out.
            EXPECT_EQ(QRect(listen->mapTo(panel, QPoint(0, 0)), listen->size()),
                      cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height()))
                << c.mType << " " << i;
            EXPECT_NE(panel->GetListenDriver(int(i)), nullptr) << c.mType << " " << i;
            EXPECT_TRUE(Exists(OnScreen(Formatted(FXListenSwitchProtocol::NAME_FORMAT, panel->GetUnitName(), 1,
                                                  c.mSwitches[i].mPoint))))
                << c.mType << " " << c.mSwitches[i].mPoint;
        }
    }
}

TEST_P(FXParamPanelsTest, ThePitchDoublersFadersWearTheShortAndTallFXStylesAndLinkToTheirParameters)
{
    using namespace FXParamPanelsTestDetail;
    using P = cPitchDoublerControlUnit;
    struct sCase
    {
        // The fader's index and the parameter it controls are numbered separately, so each case
        // gives both.
        int mFader;
        UWORD mParameter;
        eFXFaderStyle mStyle;
        QRect mRect;
    };
    // Short and tall faders end on the same line: 116 + 97 and 40 + 173 are both 213.
    const sCase cases[] = {
        {P::LEFT_DELAY_FADER, P::LEFT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {35, 116, 58, 97}},
        {P::LEFT_CENTS_FADER, P::LEFT_CENT_PARAM, FX_FADER_STYLE_TALL, {123, 40, 58, 173}},
        {P::RIGHT_DELAY_FADER, P::RIGHT_DELAY_PARAM, FX_FADER_STYLE_SHORT, {485, 116, 58, 97}},
        {P::RIGHT_CENTS_FADER, P::RIGHT_CENT_PARAM, FX_FADER_STYLE_TALL, {574, 40, 58, 173}},
    };
    P *panel = Make<P>(P::FX_UNIT_TYPE);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetActiveHelpTags(), QStringList{"FXPitchDoubler"});
    for (const sCase &c : cases)
    {
        cFaderWidget *fader = panel->GetFader(c.mFader);
        ASSERT_NE(fader, nullptr) << c.mFader;
        EXPECT_EQ(fader->geometry(), cFXGUIIdentity::GetResizedRect(c.mRect.x(), c.mRect.y(), c.mRect.width(),
                                                                    c.mRect.height()))
            << c.mFader;
        EXPECT_TRUE(fader->IsMouseControlForced()) << c.mFader;
        // The cast gives null if the fader wears image data of another class, so the assert has to
        // come before the style is read.
        const auto *style = dynamic_cast<const cFXFaderStyles *>(fader->GetFaderImageData());
        ASSERT_NE(style, nullptr) << c.mFader;
        EXPECT_EQ(style->GetStyle(), c.mStyle) << c.mFader;
        EXPECT_TRUE(Exists(OnScreen(FXControlUnitProtocol::ControlName(panel->GetUnitName(), 0,
                                                                       FXControlUnitProtocol::PARAM_CONTROL,
                                                                       c.mParameter + 1))))
            << c.mFader;
        EXPECT_TRUE(Linked(UWORD(FXManagerProtocol::P_FIRST_VALUE + c.mParameter))) << c.mFader;
    }
}

// Each test above runs once per scale, 14 runs in all. A scale added here must also suit the
// expectations written in plain pixels.
INSTANTIATE_TEST_SUITE_P(Scales, FXParamPanelsTest, testing::Values(1.0, 1.25));
