// The controls every FX panel of the running program shares, as a second
// unit on loopback meets them: an FX library of the model FX unit 1 runs,
// stored on the surface's library file manager, is what the panel's
// library scroller steps to when its driver moves, and the rack's FX
// manager ends up holding that library's settings.
#include "ProgramCaughtUp.h"
#include "ProgramFXScreenVisit.h"
#include "ProgramFixture.h"
#include "ProgramFXLoading.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/FXBackPanelProtocol.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBackPanelBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Constants/FXTypes.h"
#include "Support/CoreHarness.h"

#include <functional>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXSharedControlsTestDetail
{
using cBackPanel = cFXControlUnitBackPanelBase;
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
namespace LFMP = LibraryFileManagerProtocol;
using ProgramFXLoading::OpenFXScreen;
constexpr char LISTENER[] = "Program Test FX Shared Controls Listener";
constexpr char SENDER[] = "Program Test FX Shared Controls Sender";
const std::string UNIT = "127.0.0.1/";
// The editor's screen puts its prefix before its objects' names; the window
// probe finds a driver's widget by that name.
const std::string SCREEN_PREFIX = "Un ";
const std::string SCREEN = UNIT + SCREEN_PREFIX;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int BUCKET_BRIGADE_TYPE = 32;

// Boots the program and runs the case on its FX screen (see OnTheFXScreen).
void OnTheFXScreen(const sProgramToRun &run, quint16 port, int parameters,
                   const std::function<void(cRunningProgram &, cNameFinder &, cListener &)> &body,
                   QByteArray *output = nullptr)
{
    ProgramFXLoading::OnTheFXScreen(run, port, LISTENER, parameters, body, output);
}

std::string UnitName()
{
    return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(BUCKET_BRIGADE_TYPE).mName.toStdString();
}

// A whole status of `program` named `name`, every value at its minimum.
std::vector<UBYTE> Status(const char *name, UWORD program = IFX_BUCKET_BRIGADE_DELAY)
{
    return ProgramFXLoading::Status(program, name);
}

std::vector<UBYTE> UserFXLibrary(const char *name, const std::vector<UBYTE> &status)
{
    cLibraryData library(QString::fromLatin1(name), LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX);
    library.AddLibraryData(QList<UBYTE>(status.begin(), status.end()), LIBRARY_OBJECT_FX_UNIT);
    cJTNetMessage message;
    library.PutLibraryInMessage(message, LFMP::P_USER_CREATE);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// The same on the shared program, once its user interface is built: a
// peer of the case's own visits its FX screen, whose listener has the given
// number of parameters, and runs the case there; the visit then puts the
// screen and FX unit 1 back as it found them.
void OnTheSharedFXScreen(cRunningProgram &program, quint16 port, int parameters,
                         const std::function<void(cNameFinder &, cListener &)> &body)
{
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cPeerUnit peer(port);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, parameters);
    }
    {
        cFXScreenVisit visit(finder);
        if (visit.Opened())
            body(finder, *listener);
        else
            ADD_FAILURE() << visit.Opened().message();
        EXPECT_TRUE(visit.PutBack());
    }
    cSyscallPollLocker lock;
    listener.reset();
}

// FX unit 1's FX manager tells the status: the FX screen puts up its
// program's panel. False when the peer finds no manager.
bool RunOnUnit1(cNameFinder &finder, cListener &listener, const std::vector<UBYTE> &status)
{
    char name[32];
    std::snprintf(name, sizeof name, M::UNIT_NAME, 1);
    const UWORD manager = finder.Find(UNIT + name);
    if (manager == INVALID_HANDLE)
        return false;
    finder.Send(manager, listener, M::P_STATUS, status);
    return true;
}

// The name the FX screen gives the panel of a program.
std::string PanelName(UWORD program)
{
    return std::string(C::FX_SCREEN_HOST) + " " +
           cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mName.toStdString();
}

std::string Named(const char *format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Every line of the output that reports an error, but those of `expected`.
std::vector<std::string> OtherErrors(const QByteArray &output, const char *expected)
{
    std::vector<std::string> lines;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR") && !line.contains(expected))
            lines.push_back(line.toStdString());
    return lines;
}

std::vector<UBYTE> Last(cListener &listener, UWORD method)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}

// What feeds FX unit `unit`'s input `input` in the rack's patch table, as
// kind and number; kind -1 while the table has not come.
std::pair<int, int> RackInput(const std::vector<UBYTE> &table, int unit, int input)
{
    const size_t at = size_t(3 * (2 * unit + input));
    if (table.size() < at + 3)
        return {-1, 0};
    return {table[at], (table[at + 1] << 8) | table[at + 2]};
}

bool HoldsName(const std::vector<UBYTE> &payload, const char *name)
{
    const size_t length = std::strlen(name);
    return payload.size() >= size_t(M::STATUS_NAME) + length &&
           std::memcmp(&payload[size_t(M::STATUS_NAME)], name, length) == 0;
}
} // namespace ProgramFXSharedControlsTestDetail

TEST_F(KalixVantorProgram, TheLibraryScrollerRecallsTheStoredLibraryOfItsModelIntoTheFXManager)
{
    using namespace ProgramFXSharedControlsTestDetail;
    QByteArray output;
    // The scroller's list is read through the window's probe.
    const quint16 probePort = FreeTcpPort();
    const auto body = [&](cRunningProgram &program, cNameFinder &finder, cListener &listener) {
        cProgramProbe probe(probePort, {&program});
        char managerName[32];
        std::snprintf(managerName, sizeof managerName, M::UNIT_NAME, 1);
        const UWORD manager = finder.Find(UNIT + managerName);
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, listener, M::P_STATUS, Status("Loaded"));
        char library[128];
        std::snprintf(library, sizeof library, C::LIBRARY_DRIVER_FORMAT, UnitName().c_str(), 1);
        ASSERT_TRUE(finder.Appears(SCREEN + library)) << "no bucket-brigade panel for FX unit 1";
        // The scroller carries its driver's name.
        const QByteArray scroller = QByteArray::fromStdString(SCREEN_PREFIX + library);
        QByteArray held;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !(held = probe.Get(scroller, "LibraryCount")).isEmpty(); }))
            << probe.LastAnswer().constData();
        // No other library of the model: any position picks the one stored.
        ASSERT_EQ(held, "0") << "the bucket-brigade model has libraries before the case stores one";

        // The library is stored after the panel was made: the scroller
        // takes it from the library list's change.
        const UWORD files = finder.Find(UNIT + LFMP::OBJECT_NAME);
        ASSERT_NE(files, INVALID_HANDLE);
        finder.Send(files, listener, LFMP::P_USER_CREATE, UserFXLibrary("Scrolled Delay", Status("Scrolled In")));
        ASSERT_TRUE(program.WaitForOutput("Library \"Scrolled Delay\" held in User", WaitLimits::ConditionMs()));
        ASSERT_TRUE(probe.WaitFor(scroller, "LibraryCount", "1", WaitLimits::ConditionMs()))
            << "the scroller never took the stored library";

        // The first position after the list's change recalls the library:
        // half way, where the scroller's driver, at the start of its range
        // since the panel was made, has never been.
        const UWORD driver = finder.Find(SCREEN + library);
        ASSERT_NE(driver, INVALID_HANDLE);
        finder.Send(driver, listener, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, {0x00, 0x80});
        const bool recalled = cPeerUnit::WaitUntil([&] {
            listener.Clear();
            finder.Send(manager, listener, M_ALL_GET_CURRENT_STORE, {});
            return cPeerUnit::WaitUntil([&] {
                for (const sReceived &r : listener.Received())
                    if (HoldsName(r.mPayload, "Scrolled In"))
                        return true;
                return false;
            }, 1000);
        });
        EXPECT_TRUE(recalled) << "the FX manager never took the library the scroller stepped to";
    };
    OnTheFXScreen(Online::WithProbe(KalixVantor(), probePort), mPort, 4, body, &output);
    EXPECT_FALSE(output.contains("not wired: the FX library scroller")) << output.constData();
}
TEST_F(SharedKalixVantorEffects, TheFXScreensUnitButtonsMakeTheirReturnMetersForEveryUnit)
{
    using namespace ProgramFXSharedControlsTestDetail;
    OnTheSharedFXScreen(Program(), mPort, 4, [&](cNameFinder &finder, cListener &) {
        for (int unit = 1; unit <= M::NUMBER_OF_FX_UNITS; ++unit)
        {
            EXPECT_TRUE(finder.Appears(SCREEN + Named(FXRackScreenProtocol::UNIT_BUTTON_METER_LEFT, unit))) << unit;
            EXPECT_TRUE(finder.Appears(SCREEN + Named(FXRackScreenProtocol::UNIT_BUTTON_METER_RIGHT, unit))) << unit;
        }
    });
    EXPECT_TRUE(NeverPrinted("ERROR"));
}

// The unit buttons' meters take their levels from the user interface's
// "Metering Repeater": a peer hands the repeater an FX block whose every
// value differs, and each meter driver passes on the level of a point of
// its own.
TEST_F(KalixVantorProgram, TheUnitButtonsMetersTakeTheirLevelsFromTheMeteringRepeater)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace MP = MeteringProtocol;
    const std::vector<std::string> meters = {SCREEN_PREFIX + Named(FXRackScreenProtocol::UNIT_BUTTON_METER_LEFT, 1),
                                             SCREEN_PREFIX + Named(FXRackScreenProtocol::UNIT_BUTTON_METER_RIGHT, 1),
                                             SCREEN_PREFIX + Named(FXRackScreenProtocol::UNIT_BUTTON_METER_LEFT, 2)};
    // The listener's methods: each meter's two level forms, with and
    // without ballistics, then the repeater's attack.
    const auto form = [](size_t m, UWORD levelForm) {
        return UWORD(PARAMETER_BASE + 2 * m + (levelForm - cMeterNet::M_METER_VALUE_LOG));
    };
    const UWORD attackHeard = PARAMETER_BASE + 6;
    const auto body = [&](cProgramProbe &probe, cNameFinder &finder, cListener &listener) {
        // Each meter hears from the repeater over a link of its own, and the
        // case's listener from each meter.
        for (size_t m = 0; m < meters.size(); ++m)
        {
            ASSERT_TRUE(finder.Appears(UNIT + meters[m]));
            ASSERT_TRUE(probe.WaitUntilHears(QByteArray::fromStdString(meters[m]), MP::METERING_REPEATER_NAME))
                << "the meter never linked to the repeater";
            for (UWORD levelForm : {cMeterNet::M_METER_VALUE_LOG, cMeterNet::M_METER_VALUE_NO_BALLISTICS})
                ASSERT_TRUE(
                    LinkedFromProgram(finder, UNIT + meters[m], levelForm, listener, form(m, levelForm), false));
        }
        EXPECT_EQ(probe.Hears(QByteArray::fromStdString(meters[0]), "No Such Net Object"), -1)
            << probe.LastAnswer().constData();
        // The repeater's displays rise by an attack step a block; with no
        // limit on the step, one block takes each meter to its level.
        const UWORD repeater = finder.Find(UNIT + MP::METERING_REPEATER_NAME);
        ASSERT_NE(repeater, INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(UNIT + MP::METERING_REPEATER_NAME, MP::P_ATTACK_STEP, LISTENER, attackHeard, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Last(listener, attackHeard).empty(); }))
            << "the repeater never told its attack";
        const UWORD unlimited = GainToUWORD(MP::UNLIMITED_ATTACK);
        const std::vector<UBYTE> attack = {UBYTE(unlimited >> 8), UBYTE(unlimited & 0xFF)};
        finder.Send(repeater, finder, MP::P_ATTACK_STEP, attack);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(listener, attackHeard) == attack; }))
            << "the repeater never took an attack without a limit";

        std::vector<UBYTE> block(MP::BlockLength(3));
        for (size_t i = 0; i < block.size() / 2; ++i)
        {
            const UWORD level = UWORD(SWORD(-64 * int(i + 1)));
            block[2 * i] = UBYTE(level >> 8);
            block[2 * i + 1] = UBYTE(level & 0xFF);
        }
        const auto level = [&](size_t m) -> int {
            for (UWORD levelForm : {cMeterNet::M_METER_VALUE_NO_BALLISTICS, cMeterNet::M_METER_VALUE_LOG})
            {
                const std::vector<UBYTE> last = Last(listener, form(m, levelForm));
                if (last.size() >= 2)
                    return SWORD(UWORD((last[0] << 8) | last[1]));
            }
            return 1;
        };
        // Levels of the block, not the repeater's "no signal", and each
        // meter's its own.
        const auto Signal = [](int value) { return value < 0 && value > -32767; };
        const auto apart = [&] {
            return Signal(level(0)) && Signal(level(1)) && Signal(level(2)) && level(0) != level(1) &&
                   level(0) != level(2) && level(1) != level(2);
        };
        finder.Send(repeater, listener, MP::P_MONITOR_DSP_FX_BLOCK, block);
        EXPECT_TRUE(cPeerUnit::WaitUntil(apart)) << "the meters never showed levels of points of their own: "
                                                 << level(0) << " " << level(1) << " " << level(2);
    };
    // The meters' links are read through the window's probe.
    const quint16 probePort = FreeTcpPort();
    OnTheFXScreen(Online::WithProbe(KalixVantor(), probePort), mPort, 8,
                  [&](cRunningProgram &program, cNameFinder &finder, cListener &listener) {
                      cProgramProbe probe(probePort, {&program});
                      body(probe, finder, listener);
                  });
}

TEST_F(KalixVantorProgram, TheDeEsserPanelsListenSwitchesAreMadeAndDropTheReportsAPeerSendsTooShort)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace L = FXListenSwitchProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 4);
        }
        ASSERT_TRUE(OpenFXScreen(finder, *listener)) << "the FX key built no FX rack screen";
        ASSERT_TRUE(RunOnUnit1(finder, *listener, Status("Esses", IFX_DEESSER)));
        const std::string unitName = PanelName(IFX_DEESSER);
        std::vector<UWORD> switches;
        for (int point : {MONITOR_FX_POINT_3, MONITOR_FX_POINT_4})
        {
            char name[128];
            std::snprintf(name, sizeof name, L::NAME_FORMAT, unitName.c_str(), 1, point);
            ASSERT_TRUE(finder.Appears(SCREEN + name)) << name;
            switches.push_back(finder.Find(SCREEN + name));
        }
        // A peer's reports without their bytes: traced and dropped, and the
        // program goes on.
        finder.Send(switches[0], *listener, L::P_SOURCE, {});
        EXPECT_TRUE(program.WaitForOutput("an empty listen source of PAFL bus 0 is dropped"));
        finder.Send(switches[1], *listener, UWORD(L::P_SOURCE + 1), {});
        EXPECT_TRUE(program.WaitForOutput("an empty listen source of PAFL bus 1 is dropped"));
        finder.Send(switches[1], *listener, L::P_PAFL_NUMBER, {});
        EXPECT_TRUE(program.WaitForOutput("an empty PAFL number is dropped"));
        // A whole report is taken.
        finder.Send(switches[0], *listener, L::P_SOURCE, {MONITOR_FX_POINT_3, 0, 0, 0});
        EXPECT_TRUE(CaughtUp());
        cSyscallPollLocker lock;
        listener.reset();
    }
    program.ReadFor(300);
    EXPECT_TRUE(program.Running());
    EXPECT_TRUE(program.Stop());
    EXPECT_EQ(OtherErrors(program.Output(), "is dropped"), std::vector<std::string>{}) << program.Output().constData();
}
TEST_F(SharedKalixVantorEffects, TheFXScreenMakesNoBackPanelBeforeItsSideIsShown)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace BP = FXBackPanelProtocol;
    OnTheSharedFXScreen(Program(), mPort, 4, [&](cNameFinder &finder, cListener &) {
        // A back panel and its drivers are made when its side is first shown.
        for (int unit = 1; unit <= M::NUMBER_OF_FX_UNITS; ++unit)
            for (const char *driver :
                 {BP::PATCHING_TYPE_LIST, BP::SYSTEM_FX_CHANNEL_TYPE_LIST, BP::INSERT_FX_CHANNEL_TYPE_LIST,
                  BP::SYSTEM_FX_CHANNEL_NUMBER, BP::INSERT_FX_CHANNEL_NUMBER, BP::DUAL_MONO_LEFT_CHANNEL_NUMBER,
                  BP::DUAL_MONO_RIGHT_CHANNEL_NUMBER})
                EXPECT_EQ(finder.Find(SCREEN + Named(driver, unit)), INVALID_HANDLE) << Named(driver, unit);
        // Apply and Cancel are pressed by touch alone: no peer finds them.
        for (int unit = 1; unit <= M::NUMBER_OF_FX_UNITS; ++unit)
            for (const char *button : {cBackPanel::APPLY_BUTTON_NAME, cBackPanel::CANCEL_BUTTON_NAME})
                EXPECT_EQ(finder.Find(SCREEN + Named(button, unit)), INVALID_HANDLE) << Named(button, unit);
    });
    EXPECT_TRUE(NeverPrinted("ERROR"));
}

// A peer chooses on FX unit 1's back panel through its drivers: fed from
// mono group 1 rather than what feeds it now; Apply, touched on the shown
// back panel, patches the rack's channel mapper so, and a later choice that
// Cancel takes back leaves the rack and the panel as Apply left them.
TEST_F(KalixVantorProgram, TheBackPanelsApplyPatchesTheRackAsAPeerChoseAndCancelTakesAChoiceBack)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace BP = FXBackPanelProtocol;
    namespace CM = ChannelMapperProtocol;
    constexpr UWORD RACK = PARAMETER_BASE;
    constexpr UWORD PATCHING = PARAMETER_BASE + 1;
    constexpr UWORD SYSTEM = PARAMETER_BASE + 2;
    constexpr int MIX_RETURN = 2;
    constexpr int MONO_GROUP_ITEM = 1;
    constexpr int MONO_AUX_ITEM = 3;
    const auto body = [&](cRunningProgram &program, cProgramProbe &probe, cNameFinder &finder, cListener &listener) {
        // The drivers tell what changes to every linked object but the one
        // that sent it: the peer sends from an object of its own.
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>(SENDER, 1);
        }
        const std::string patching = SCREEN + Named(BP::PATCHING_TYPE_LIST, 1);
        const std::string system = SCREEN + Named(BP::SYSTEM_FX_CHANNEL_TYPE_LIST, 1);
        // The back panel and its drivers are made when the back side is
        // first shown.
        ASSERT_TRUE(probe.Click("BackPanelButton")) << "the FX screen never turned to the back panels";
        for (const char *format : {BP::PATCHING_TYPE_LIST, BP::SYSTEM_FX_CHANNEL_TYPE_LIST, BP::SYSTEM_FX_CHANNEL_NUMBER})
            ASSERT_TRUE(finder.Appears(SCREEN + Named(format, 1))) << Named(format, 1);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(UNIT + CM::OBJECT_NAME, CM::P_RACK_PATCH, LISTENER, RACK, true, false);
            RequestParameterLink(patching, BP::P_VALUE, LISTENER, PATCHING, true, false);
            RequestParameterLink(system, BP::P_VALUE, LISTENER, SYSTEM, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return RackInput(Last(listener, RACK), 0, 1).first >= 0; }))
            << "the rack's FX patch table never came";
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Last(listener, SYSTEM).empty(); }))
            << "the system-FX list never answered";
        ASSERT_NE(RackInput(Last(listener, RACK), 0, 0).first, int(SOURCE_MONO_GROUP)) << "already fed by a group";

        const UWORD patchingList = finder.Find(patching);
        const UWORD systemList = finder.Find(system);
        const QByteArray apply = QByteArray::fromStdString(SCREEN_PREFIX + Named(cBackPanel::APPLY_BUTTON_NAME, 1));
        const QByteArray cancel = QByteArray::fromStdString(SCREEN_PREFIX + Named(cBackPanel::CANCEL_BUTTON_NAME, 1));
        finder.Send(patchingList, *sender, BP::P_VALUE, {MIX_RETURN});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(listener, PATCHING) == std::vector<UBYTE>{MIX_RETURN}; }));
        finder.Send(systemList, *sender, BP::P_VALUE, {MONO_GROUP_ITEM});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(listener, SYSTEM) == std::vector<UBYTE>{MONO_GROUP_ITEM}; }))
            << "the panel never took the peer's choice";
        // Apply acts once the panel has weighed the choice against the
        // rack's patching and enabled it: pressed once then.
        ASSERT_TRUE(probe.WaitFor(apply, "enabled", "true")) << "the panel never enabled Apply";
        ASSERT_TRUE(probe.Click(apply));
        const bool patched = cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> table = Last(listener, RACK);
            return RackInput(table, 0, 0) == std::make_pair(int(SOURCE_MONO_GROUP), 0) &&
                   RackInput(table, 0, 1) == std::make_pair(int(SOURCE_MONO_GROUP), 0);
        });
        EXPECT_TRUE(patched) << "Apply never patched the rack; FX unit 1 is fed by "
                             << RackInput(Last(listener, RACK), 0, 0).first;
        const std::vector<UBYTE> applied = Last(listener, RACK);
        // Any change of the unit's points discards the panel's proposal: the
        // next choice waits until the panel has both points of the patch
        // applied, which leaves nothing to apply.
        EXPECT_TRUE(probe.WaitFor(apply, "enabled", "false"))
            << "the panel never took the rack's patching it applied";

        finder.Send(systemList, *sender, BP::P_VALUE, {MONO_AUX_ITEM});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(listener, SYSTEM) == std::vector<UBYTE>{MONO_AUX_ITEM}; }));
        ASSERT_TRUE(probe.WaitFor(cancel, "enabled", "true")) << "the panel never enabled Cancel";
        ASSERT_TRUE(probe.Click(cancel));
        const bool restored =
            cPeerUnit::WaitUntil([&] { return Last(listener, SYSTEM) == std::vector<UBYTE>{MONO_GROUP_ITEM}; });
        EXPECT_TRUE(restored) << "Cancel never took the panel back to the group";
        EXPECT_TRUE(CaughtUp());
        program.ReadFor(500);
        EXPECT_EQ(Last(listener, RACK), applied) << "Cancel changed the rack's patching";
        EXPECT_EQ(Last(listener, PATCHING), std::vector<UBYTE>{MIX_RETURN});
        cSyscallPollLocker lock;
        sender.reset();
    };
    // The panel's buttons are read through the window's probe.
    const quint16 probePort = FreeTcpPort();
    OnTheFXScreen(Online::WithProbe(KalixVantor(), probePort), mPort, 4,
                  [&](cRunningProgram &program, cNameFinder &finder, cListener &listener) {
                      cProgramProbe probe(probePort, {&program});
                      body(program, probe, finder, listener);
                  });
}
// Each band effect of FX unit 1 puts up its listen switches, one per band at
// the band's listen point.
TEST_F(KalixVantorProgram, TheBandEffectsPanelsMakeAListenSwitchForEachBand)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace L = FXListenSwitchProtocol;
    struct sCase
    {
        UWORD mProgram;
        std::vector<int> mPoints;
    };
    const sCase cases[] = {
        {IFX_MULTIBAND_COMP_FOUR, {MONITOR_FX_POINT_1, MONITOR_FX_POINT_2, MONITOR_FX_POINT_3, MONITOR_FX_POINT_4}},
        {IFX_MULTIBAND_COMP_THREE, {MONITOR_FX_POINT_1, MONITOR_FX_POINT_2, MONITOR_FX_POINT_4}},
        {IFX_DYNAMIC_EQ_4, {MONITOR_FX_POINT_1, MONITOR_FX_POINT_2, MONITOR_FX_POINT_3, MONITOR_FX_POINT_4}},
    };
    OnTheFXScreen(KalixVantor(), mPort, 4, [&](cRunningProgram &, cNameFinder &finder, cListener &listener) {
        for (const sCase &c : cases)
        {
            ASSERT_TRUE(RunOnUnit1(finder, listener, Status("Bands", c.mProgram)));
            const std::string unitName = PanelName(c.mProgram);
            for (int point : c.mPoints)
            {
                char name[128];
                std::snprintf(name, sizeof name, L::NAME_FORMAT, unitName.c_str(), 1, point);
                EXPECT_TRUE(finder.Appears(SCREEN + name)) << name;
            }
        }
    });
}
// FX unit 1 runs the pitch doubler: its panel's four faders have their
// drivers, and the left cents fader holds the value the rack's FX manager
// has for it.
TEST_F(KalixVantorProgram, ThePitchDoublersFadersHaveTheirDriversAndHoldTheRacksValues)
{
    using namespace ProgramFXSharedControlsTestDetail;
    constexpr int LEFT_CENT = 12;
    const UWORD cents = cFXProgramDefine::GetParameterType(IFX_PITCH_DOUBLER, LEFT_CENT).mMax;
    QByteArray output;
    OnTheFXScreen(KalixVantor(), mPort, 4, [&](cRunningProgram &, cNameFinder &finder, cListener &listener) {
        ASSERT_TRUE(
            RunOnUnit1(finder, listener, ProgramFXLoading::Status(IFX_PITCH_DOUBLER, "Doubled", {{LEFT_CENT, cents}})));
        const std::string unitName = PanelName(IFX_PITCH_DOUBLER);
        for (int control : {1, 2, 13, 14})
            EXPECT_TRUE(finder.Appears(SCREEN + C::ControlName(unitName, 0, C::PARAM_CONTROL, control))) << control;
        // A listener synced to the fader's driver hears the driver's value at
        // once, and what the driver's own link to the rack brings after it.
        const std::string centsFader = SCREEN + C::ControlName(unitName, 0, C::PARAM_CONTROL, LEFT_CENT + 1);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(centsFader, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return Last(listener, PARAMETER_BASE) == std::vector<UBYTE>{UBYTE(cents >> 8), UBYTE(cents & 0xFF)};
        })) << "the cents fader never took the rack's value " << cents;
    }, &output);
    EXPECT_FALSE(output.contains("not wired: the FX fader styles")) << output.constData();
}

namespace ProgramFXSharedControlsTestDetail
{
// A driver of FX unit `unit`'s return PEQ panel on the FX screen: the
// panel's name ("FX n") in the driver's format, with the screen's prefix.
std::string PEQDriver(const char *format, int unit, const char *band = nullptr)
{
    char panel[16];
    std::snprintf(panel, sizeof panel, FXRackScreenProtocol::PEQ_PANEL_NAME, unit);
    char name[128];
    if (band != nullptr)
        std::snprintf(name, sizeof name, format, panel, band);
    else
        std::snprintf(name, sizeof name, format, panel);
    return SCREEN + name;
}

std::string FXLibraryAlias()
{
    return sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false).toStdString();
}
} // namespace ProgramFXSharedControlsTestDetail

// Every FX unit's return PEQ panel publishes its drivers with the FX
// screen; the LF gain box and the rack's FX return PEQ relay follow each
// other both ways. The FX library's class, factory and user lists are
// there, and the user list names a library a peer stored in the home.
TEST_F(SharedKalixVantorEffects, TheReturnPEQPanelsFollowTheRackAndTheLibraryListsNameTheStoredLibraries)
{
    using namespace ProgramFXSharedControlsTestDetail;
    namespace G = PEQGraphWidgetProtocol;
    namespace L = LibraryFormProtocol;
    cProgramProbe probe = Probe();
    OnTheSharedFXScreen(Program(), mPort, 4, [&](cNameFinder &finder, cListener &listener) {
        for (int unit : {1, 16})
        {
            for (const char *format : {G::PEQ_NAME, G::IN_OUT_SWITCH_NAME, G::LOW_SHELF_SWITCH_NAME,
                                       G::HIGH_SHELF_SWITCH_NAME, G::LOW_SHELF_VISIBILITY_NAME,
                                       G::HIGH_SHELF_VISIBILITY_NAME})
                EXPECT_TRUE(finder.Appears(PEQDriver(format, unit))) << PEQDriver(format, unit);
            for (const char *format : {G::IN_METER_NAME, G::OUT_METER_NAME})
                for (const char *side : {ChannelStripMeterProtocol::STEREO_LEFT_SUFFIX,
                                         ChannelStripMeterProtocol::STEREO_RIGHT_SUFFIX})
                    EXPECT_TRUE(finder.Appears(PEQDriver(format, unit) + side)) << PEQDriver(format, unit) << side;
            for (const char *band : {"LF", "LM", "HM", "HF"})
                for (const char *format : {G::FREQUENCY_BOX_NAME, G::WIDTH_BOX_NAME, G::GAIN_BOX_NAME})
                    EXPECT_TRUE(finder.Appears(PEQDriver(format, unit, band))) << PEQDriver(format, unit, band);
        }
        EXPECT_EQ(finder.Find(PEQDriver(G::PEQ_NAME, 17)), INVALID_HANDLE);

        // The rack's LF gain of FX return 1 moves, and the box shows it.
        char relayName[96];
        std::snprintf(relayName, sizeof relayName, ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME, "",
                      1);
        const std::string relay = UNIT + relayName;
        const UWORD gain = ParametricEQProtocol::FXReturnIntermediateParameter(ParametricEQProtocol::FIELD_GAIN, 0);
        const std::string box = PEQDriver(G::GAIN_BOX_NAME, 1, "LF");
        const std::vector<UBYTE> found = HeldValue(relay, gain);
        ASSERT_EQ(found.size(), 2u) << "the FX return PEQ relay told no LF gain";
        const UWORD relayHandle = finder.Find(relay);
        ASSERT_NE(relayHandle, INVALID_HANDLE);
        finder.Send(relayHandle, listener, gain, {0x84, 0x00});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldWord(box, PARAMETER_BASE) == 0x8400; }))
            << "the LF gain box never showed the rack's gain";
        // And the box, moved, moves the rack.
        const UWORD boxHandle = finder.Find(box);
        ASSERT_NE(boxHandle, INVALID_HANDLE);
        finder.Send(boxHandle, listener, PARAMETER_BASE, {0x7A, 0x00});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldWord(relay, gain) == 0x7A00; }))
            << "the rack's LF gain never took the box's";
        finder.Send(relayHandle, listener, gain, found);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(box, PARAMETER_BASE) == found; }));

        const std::string alias = FXLibraryAlias();
        const char *host = C::FX_SCREEN_HOST;
        for (const std::string &name :
             {L::FXClassTypeListBoxName(alias.c_str(), host), L::FXFactoryListBoxName(alias.c_str(), 1, host),
              L::FXFactoryListBoxName(alias.c_str(), 20, host), L::FXUserAndUSBListBoxName(alias.c_str(), host)})
            EXPECT_TRUE(finder.Appears(SCREEN + name)) << name;

        // A user library stored in the home is a row of the user list.
        const UWORD files = finder.Find(UNIT + LFMP::OBJECT_NAME);
        ASSERT_NE(files, INVALID_HANDLE);
        finder.Send(files, listener, LFMP::P_USER_CREATE, UserFXLibrary("Plate Verse", Status("Plate Verse")));
        ASSERT_TRUE(Program().WaitForOutput("Library \"Plate Verse\" held in User", WaitLimits::ConditionMs()));
        const QByteArray userList = QByteArray("Un ") + L::FXUserAndUSBListBoxName(alias.c_str(), host).c_str();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            for (int row = 0; row < 8; ++row)
                if (probe.Ask({"call", userList, "ItemDescription", QByteArray::number(row)}).value(0).contains(
                        "Plate Verse"))
                    return true;
            return false;
        })) << probe.LastAnswer().constData();
    });
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
