// The running program's global safes page used as a user uses it: Safe All
// pressed on the touch screen changes nothing on the rack until Apply is
// pressed, then the rack's scene safe manager holds every input and every
// FX unit safe, as a second unit on loopback reads it; Safe None and Apply
// clear them again.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramScenesScreen.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSafesApplyTest
{
namespace P = UISceneSafeProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *RACK_LISTENER = "Program Test Safes Apply Rack Listener";
// The page's buttons, inside the page: every safes page has its own
// "allOnButton" and "allOffButton".
constexpr char SAFE_ALL[] = "GlobalSceneSafesForm>allOnButton";
constexpr char SAFE_NONE[] = "GlobalSceneSafesForm>allOffButton";
constexpr char APPLY[] = "Global Safe Apply";
// Where the listener hears the rack's areas.
constexpr UWORD HEARD_INPUTS = PARAMETER_BASE;
constexpr UWORD HEARD_FX = PARAMETER_BASE + 1;

sProgramToRun WithProbe(const sProgramToRun &program, quint16 probePort)
{
    const auto [find, announcement] = FreeDiscoveryPorts();
    return Online::WithProbe(program, probePort, find, announcement);
}

// The rack's safes as the listener last heard them: the input area and the
// FX unit area read into one record; false until both were heard.
bool LastHeard(cListener &listener, cStageBoxSceneSafesOrRecallFilter &record)
{
    const std::vector<sReceived> inputs = listener.ReceivedWithMethod(HEARD_INPUTS);
    const std::vector<sReceived> fx = listener.ReceivedWithMethod(HEARD_FX);
    if (inputs.empty() || fx.empty())
        return false;
    const cJTNetMessage inputMessage = MakeCoreMessage(0, 0, 0, HEARD_INPUTS, inputs.back().mPayload);
    const cJTNetMessage fxMessage = MakeCoreMessage(0, 0, 0, HEARD_FX, fx.back().mPayload);
    return record.GetInputSceneSafesOrRecallFilterFromJTNetMessage(inputMessage, 0) &&
           record.GetFXSceneSafesOrRecallFilterFromJTNetMessage(fxMessage, 0);
}

// How many inputs are mute safe and FX units safe on the rack, as last
// heard; -1 before both areas were.
int SafeCount(cListener &listener)
{
    auto record = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    if (!LastHeard(listener, *record))
        return -1;
    int count = 0;
    for (const auto &input : record->mInputs)
        count += input.mMute ? 1 : 0;
    for (const auto &unit : record->mFXUnits)
        count += unit.mUnit ? 1 : 0;
    return count;
}

constexpr int ALL_SAFE = cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_INPUTS +
                         cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_UNITS;
} // namespace ProgramSafesApplyTest

TEST_F(KalixVantorProgram, SafeAllAndApplyOnTheGlobalSafesPageMakeTheRacksSafesAndSafeNoneClearsThem)
{
    using namespace ProgramSafesApplyTest;
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cProgramProbe probe(probePort, {&program});
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramScenesScreen::ShowScenesPage(finder, probe, "Global SafesTab Styled",
                                                        "GlobalSceneSafesForm"));
        const std::string rack = ProgramScenesScreen::UNIT + P::RACK_GLOBAL_MANAGER;
        ASSERT_TRUE(finder.Appears(rack));
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(RACK_LISTENER, 2);
            RequestParameterLink(rack, P::RACK_LINKS[P::P_INPUT_AREA].mUnitMethod, RACK_LISTENER, HEARD_INPUTS, true,
                                 false);
            RequestParameterLink(rack, P::RACK_LINKS[P::P_FX_AREA].mUnitMethod, RACK_LISTENER, HEARD_FX, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return SafeCount(*listener) >= 0; }))
            << "the rack never told its safes";
        EXPECT_EQ(SafeCount(*listener), 0) << "a fresh home starts with no safe";

        // Safe All edits the page only: Apply lights, the rack keeps its safes.
        ASSERT_TRUE(probe.Click(SAFE_ALL));
        ASSERT_TRUE(probe.WaitFor(APPLY, "enabled", "true")) << "Safe All left the page unchanged";
        EXPECT_TRUE(CaughtUp());
        EXPECT_EQ(SafeCount(*listener), 0) << "the rack took the edit before Apply";

        ASSERT_TRUE(probe.Click(APPLY));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return SafeCount(*listener) == ALL_SAFE; }))
            << "after Apply the rack holds " << SafeCount(*listener) << " of " << ALL_SAFE << " safes";
        EXPECT_TRUE(probe.WaitFor(APPLY, "enabled", "false")) << "the page still reads as edited";

        ASSERT_TRUE(probe.Click(SAFE_NONE));
        ASSERT_TRUE(probe.WaitFor(APPLY, "enabled", "true"));
        ASSERT_TRUE(probe.Click(APPLY));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return SafeCount(*listener) == 0; }))
            << "after Safe None and Apply the rack holds " << SafeCount(*listener) << " safes";

        cSyscallPollLocker lock;
        listener.reset();
    }
    ASSERT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
