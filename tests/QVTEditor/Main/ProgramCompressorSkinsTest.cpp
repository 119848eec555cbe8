// The compressor page's model skins in the running program, as a second
// unit on loopback meets them: their control and meter drivers come with
// the page when its tab first shows, under the unified screen's prefix;
// every model the lite passes on is shown without a word, and a second
// boot of the same home traces no error of the skins'.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorSkinsProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramCompressorSkinsTest
{
namespace D = DynamicsFormsProtocol;
namespace K = CompressorSkinsProtocol;
using namespace ProgramPeerMessages;

// One driver of each kind on every skin.
const char *const SKIN_DRIVERS[] = {
    K::COMP_27J_THRESHOLD,        K::COMP_27J_KNEE,           K::COMP_27J_IN_OUT_STRIP,
    K::COMP_27J_GR_STRIP,         K::COMP_27J_THRESHOLD_METER, K::COMP_27VU_RATIO,
    K::COMP_27VU_GR_METER,        K::COMP_27VU_THRESHOLD_METER, K::COMP_OPTO_GAIN,
    K::COMP_OPTO_ATTACK,          K::COMP_OPTO_TRANSIENT,     K::COMP_OPTO_GR_METER,
    K::COMP_76_INPUT,             K::COMP_76_RELEASE,         K::COMP_76_RATIO,
    K::COMP_76_AB,                K::COMP_76_OUTPUT_PLUS_8_METER, K::COMP_DYNA_IN_OUT_STRIP,
    K::COMP_DYNA_GR_STRIP,        K::COMP_DYNA_LEFT_PEAK,     K::COMP_DYNA_RIGHT_PEAK,
    K::COMP_DYNA_DETECTOR,        K::COMP_DYNA_THRESHOLD,     K::COMP_DYNA_RELEASE,
    K::COMP_LEVEL_AMP_LIMIT,      K::COMP_LEVEL_AMP_R37,      K::COMP_LEVEL_AMP_AB,
    K::COMP_LEVEL_AMP_GR_METER,   K::COMP_LEVEL_AMP_OUT_PLUS_10_METER, K::COMP_LEVEL_AMP_SELECTOR,
    K::COMP_BUS_ATTACK,           K::COMP_BUS_GAIN,           K::COMP_BUS_GR_METER,
    K::COMP_BUS_INPUT_METER,      K::COMP_BUS_RIGHT_OUTPUT_METER,
};

// A line the skins would print: from their own files, or a refusal by the
// widgets and drivers they are made of.
bool IsSkinLine(const QByteArray &line)
{
    for (const char *mark : {"Processing/Compressor/", "before Setup", "unconstructed label", "out of range",
                             "Unhandled", "Unahndled", "not wired", "NON_LINEAR"})
        if (line.contains(mark))
            return true;
    return false;
}

// The error lines of `output` that are the skins'. The page's own
// side-chain panel has lines of its own; none is the skins'.
QByteArray SkinErrors(const QByteArray &output)
{
    QByteArray errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR") && IsSkinLine(line))
            errors += line + '\n';
    return errors;
}

// Opens the Comp tab until the page's own graph is there.
::testing::AssertionResult OpenCompTab(cNameFinder &finder)
{
    return Open(finder, "Processing/Comp", Named(D::COMP_GRAPH), INPUT_CHANNEL);
}
} // namespace ProgramCompressorSkinsTest

TEST_F(KalixVantorProgram, TheCompressorSkinsDriversComeWithTheCompTabAndASecondBootTracesNoError)
{
    using namespace ProgramCompressorSkinsTest;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            ASSERT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder.Find(OnProgram(cUISoftControlManager::OBJECT_NAME)) != INVALID_HANDLE; }));
            // Nothing of the skins before the tab first shows.
            EXPECT_EQ(finder.Find(OnScreen(K::COMP_27J_THRESHOLD)), INVALID_HANDLE);
            ASSERT_TRUE(OpenCompTab(finder)) << program.Output().constData();
            for (const char *name : SKIN_DRIVERS)
                EXPECT_NE(finder.Find(OnScreen(name)), INVALID_HANDLE) << name;
            // The lite passes each model on to the page, which shows its skin.
            for (UBYTE type = 2; type <= 10; ++type)
                ASSERT_TRUE(SendTo(finder, ChannelSelectorProtocol::LITE_OBJECT_NAME,
                                   ChannelSelectorProtocol::PARAM_COMPRESSOR_TYPE, {UBYTE(type % 10)}));
            ASSERT_NE(finder.Find(OnScreen(K::COMP_BUS_GR_METER)), INVALID_HANDLE);
            // Dispatched, and time for the page to go through them on its
            // own thread.
            EXPECT_TRUE(CaughtUp());
            program.ReadFor(1500);
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_EQ(program.Output().count("Unhandled compressor type"), 0);
        EXPECT_TRUE(SkinErrors(program.Output()).isEmpty()) << SkinErrors(program.Output()).constData();
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(OpenCompTab(finder)) << again.Output().constData();
        EXPECT_NE(finder.Find(OnScreen(K::COMP_27J_THRESHOLD)), INVALID_HANDLE);
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_TRUE(SkinErrors(again.Output()).isEmpty()) << SkinErrors(again.Output()).constData();
}
} // namespace ProgramFixture
