// The running program's input preamp page as a second unit on loopback
// meets it: the page's drivers are published once its tab shows,
// the per-screen ones under the screen's prefix, and the pad switch follows
// the selected input through the surface's channel selector lite, both from
// the selector to the peer and from the peer's request to the selector.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramInputPreampPageTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *PAD_LISTENER = "Program Test Preamp Pad Listener";
constexpr const char *PAD_REREADER = "Program Test Preamp Pad Rereader";
constexpr const char *SELECTOR_LISTENER = "Program Test Selector Pad Listener";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The last byte the listener heard at its first parameter, -1 before any.
int LastByte(cListener &listener)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(PARAMETER_BASE);
    return heard.empty() || heard.back().mPayload.empty() ? -1 : int(heard.back().mPayload.back());
}
} // namespace ProgramInputPreampPageTest

TEST_F(SharedKalixVantorProcessing, APeerFindsTheInputPreampPagesDriversAndThePadFollowsTheSelectedInput)
{
    using namespace ProgramInputPreampPageTest;
    namespace F = InputPreampFormProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Preamp", F::PAD_SWITCH_NAME, INPUT_CHANNEL));
        for (const char *name : {F::PAD_SWITCH_NAME, F::GAIN_COMPENSATION_NAME, F::OPTION_DRIVER_NAME,
                                 F::MODEL_IN_NAME, PreampOptionsFormProtocol::MODEL_WATCHER_NAME, F::ON_SURFACE_NAME,
                                 F::SCENE_SAFE_NAME, F::VSC_SWITCH_NAME, F::STEREO_MODE_NAME, F::MODEL_TSV_TYPE_NAME,
                                 "Input Preamp Mono Source Select", "Input Preamp Socket Driver"})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        // The per-screen drivers carry the page's name and a screen prefix.
        const QString gain = QString::asprintf(F::GAIN_FORMAT, F::PAGE_NAME);
        bool prefixedFound = false;
        for (const char *prefix : {"Pr ", "Se ", "Un ", "Ex "})
            prefixedFound = prefixedFound || finder.Find(OnProgram(prefix + gain.toStdString())) != INVALID_HANDLE;
        EXPECT_TRUE(prefixedFound) << "no screen publishes " << gain.toStdString();
        EXPECT_EQ(finder.Find(OnProgram(gain.toStdString())), INVALID_HANDLE) << "published without a prefix";

        // Linked with sync to the pad switch, the peer hears the selected
        // input's pad, and hears it change when the selector relays a change.
        const UWORD selector = finder.Find(OnProgram(ChannelSelectorProtocol::LITE_OBJECT_NAME));
        ASSERT_NE(selector, INVALID_HANDLE);
        std::unique_ptr<cListener> pad;
        std::unique_ptr<cListener> selectorPad;
        {
            cSyscallPollLocker lock;
            pad = std::make_unique<cListener>(PAD_LISTENER, 1);
            selectorPad = std::make_unique<cListener>(SELECTOR_LISTENER, 1);
            RequestParameterLink(OnProgram(F::PAD_SWITCH_NAME), F::P_VALUE, PAD_LISTENER, PARAMETER_BASE, true,
                                 false);
            RequestParameterLink(OnProgram(ChannelSelectorProtocol::LITE_OBJECT_NAME),
                                 ChannelSelectorProtocol::PARAM_PREAMP_PAD, SELECTOR_LISTENER, PARAMETER_BASE, false,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastByte(*pad) >= 0; })) << "the sync link never answered";
        const int before = LastByte(*pad);
        const UBYTE flipped = before == 0 ? 1 : 0;
        finder.Send(selector, *selectorPad, ChannelSelectorProtocol::PARAM_PREAMP_PAD, {flipped});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastByte(*pad) == flipped; }))
            << "the page's pad switch never followed the selector";
        // The page's switch drives the selector back.
        const UWORD padSwitch = finder.Find(OnProgram(F::PAD_SWITCH_NAME));
        ASSERT_NE(padSwitch, INVALID_HANDLE);
        finder.Send(padSwitch, *pad, F::P_VALUE, {UBYTE(flipped == 0 ? 1 : 0)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastByte(*selectorPad) == (flipped == 0 ? 1 : 0); }))
            << "the selector never heard the page's pad switch";
        // The input's pad is as the case found it: a new synced listener of
        // the page's switch hears it so.
        {
            cSyscallPollLocker lock;
            pad.reset();
            pad = std::make_unique<cListener>(PAD_REREADER, 1);
            RequestParameterLink(OnProgram(F::PAD_SWITCH_NAME), F::P_VALUE, PAD_REREADER, PARAMETER_BASE, true,
                                 false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastByte(*pad) == before; })) << "the pad was not put back";
        {
            cSyscallPollLocker lock;
            pad.reset();
            selectorPad.reset();
        }
    }
}
} // namespace ProgramFixture
