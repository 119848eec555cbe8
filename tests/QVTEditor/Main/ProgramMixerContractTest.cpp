// The rack's mixers in the running program, seen by a peer on loopback:
// each answers at the name and the numbers its protocol header gives, and
// the program's own touch-screen channels follow a mixer there.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramMixerContractTest
{
constexpr const char *LISTENER = "Program Mixer Contract Listener";
constexpr const char *SENDER = "Program Mixer Contract Sender";

std::string OnProgram(const std::string &name) { return "127.0.0.1/" + name; }

// The touch screen's mute switch of a channel of `kind`, numbered from 1.
std::string MuteSwitch(cChannel::eChannelKind kind, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, ChannelObjectNames::MUTE_DRIVER, int(kind), number);
    return name;
}

} // namespace ProgramMixerContractTest

// A new listener of one parameter of each mixer, named and numbered as the
// mixer's protocol header says, is answered with the value the fresh rack
// holds there.
TEST_F(SharedKalixVantorProgram, EveryMixerAnswersAtTheNamesAndNumbersOfItsProtocol)
{
    using namespace ProgramMixerContractTest;
    struct sRow
    {
        const char *mObject;
        UWORD mParameter;
        std::vector<UBYTE> mFresh; // empty: any value of `mLength` bytes
        size_t mLength;
    };
    const sRow rows[] = {
        {InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainGain(127), {0, 0}, 2},
        {InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::LCRMode(5), {}, 1},
        {InputToMatrixProxyProtocol::OBJECT_NAME, InputToMatrixProxyProtocol::MatrixOn(127, 63), {}, 1},
        {FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::SIPSafe(31), {0}, 1},
        {MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixGain(0), {0, 0}, 2},
        {MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::SIPSafe(63), {0}, 1},
        {FXSendMixerProtocol::OBJECT_NAME, FXSendMixerProtocol::Gain(0), {0, 0}, 2},
        {FXSendMixerProtocol::OBJECT_NAME, FXSendMixerProtocol::IEMSwitch(15), {0}, 1},
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::Target(9), {MAIN_CHANNEL, 0}, 2},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::ForceTo0dB(31), {1}, 1},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::SIP_BUS, {0}, 1},
    };
    constexpr UWORD COUNT = UWORD(sizeof rows / sizeof rows[0]);
    cPeerUnit peer(mPort);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, COUNT);
        for (UWORD i = 0; i < COUNT; ++i)
            RequestParameterLink(OnProgram(rows[i].mObject), rows[i].mParameter, LISTENER,
                                 UWORD(PARAMETER_BASE + i), true, false);
    }
    cPeerUnit::WaitUntil([&] {
        for (UWORD i = 0; i < COUNT; ++i)
            if (listener->ReceivedWithMethod(UWORD(PARAMETER_BASE + i)).empty())
                return false;
        return true;
    });
    for (UWORD i = 0; i < COUNT; ++i)
    {
        SCOPED_TRACE(testing::Message() << rows[i].mObject << " 0x" << std::hex << rows[i].mParameter);
        const std::vector<sReceived> answers = listener->ReceivedWithMethod(UWORD(PARAMETER_BASE + i));
        ASSERT_FALSE(answers.empty()) << "no answer";
        EXPECT_EQ(answers.front().mPayload.size(), rows[i].mLength);
        if (!rows[i].mFresh.empty())
            EXPECT_EQ(answers.front().mPayload, rows[i].mFresh);
    }
    cSyscallPollLocker lock;
    listener.reset();
}

// A mute set on a mixer by a peer, at the number the mixer's protocol
// header gives, reaches the touch screen's mute switch of that channel:
// the switch links to the mixer by the same header.
TEST_F(SharedKalixVantorPages, AMuteSetOnEachMixerReachesTheChannelsMuteSwitch)
{
    using namespace ProgramMixerContractTest;
    struct sRow
    {
        const char *mObject;
        UWORD mMute;
        std::string mSwitch;
    };
    const sRow rows[] = {
        {InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainMute(0), MuteSwitch(cChannel::INPUT_KIND, 1)},
        {FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::MainMute(2),
         MuteSwitch(cChannel::FX_RETURN_KIND, 3)},
        {MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixMute(0), MuteSwitch(cChannel::MIX_KIND, 1)},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::Mute(0), MuteSwitch(cChannel::DCA_KIND, 1)},
    };
    cPeerUnit peer(mPort);
    std::unique_ptr<cListener> state;
    ASSERT_TRUE(SurfaceReportsConnected(state)) << "the program never came up";
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mSwitch);
        std::unique_ptr<cListener> listener;
        std::unique_ptr<cProbe> sender;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
            sender = std::make_unique<cProbe>(SENDER, 1);
            RequestParameterLink(OnProgram(row.mSwitch), PARAMETER_BASE, LISTENER, PARAMETER_BASE, true, false);
            // Both ways, so the mixer's answer tells the sender its link stands.
            RequestParameterLink(OnProgram(row.mObject), row.mMute, SENDER, PARAMETER_BASE, true, true);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !listener->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !sender->ReceivedWithMethod(PARAMETER_BASE).empty();
        })) << "the mute switch or the mixer never answered";
        const std::vector<UBYTE> fresh = listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(fresh[0], 0) << "a fresh rack mutes nothing";
        {
            cSyscallPollLocker lock;
            sender->Change(PARAMETER_BASE, 0x0100); // the mute byte 1
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(PARAMETER_BASE);
            // The switch's first byte is its state; a DCA's switch sends two.
            return heard.size() >= 2 && !heard.back().mPayload.empty() && heard.back().mPayload[0] == 1;
        })) << "the mute never reached the switch";
        // Unmuted again, the switch with it.
        {
            cSyscallPollLocker lock;
            sender->Change(PARAMETER_BASE, 0x0000);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> heard = listener->ReceivedWithMethod(PARAMETER_BASE);
            return heard.size() >= 3 && !heard.back().mPayload.empty() && heard.back().mPayload[0] == 0;
        })) << "the mute was not taken off";
        cSyscallPollLocker lock;
        sender.reset();
        listener.reset();
    }
    cSyscallPollLocker lock;
    state.reset();
}
} // namespace ProgramFixture
