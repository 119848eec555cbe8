// The running program's overview mix-output strips as a second unit on
// loopback meets them: once the left bank's first layer is given a group and
// an aux, their slots have named mix-strip drivers (and an input slot's name
// is not reused), and a surround position the rack's mix mixer is given
// reaches the slot's surround driver.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramOverviewMixStripsTest
{
namespace S = MultiChannelStripProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Overview Mix Strips Test Listener";
constexpr int LAYERS = 6;
constexpr int STRIPS = 12;
constexpr int MIXES = 64;
constexpr UWORD HEARD = PARAMETER_BASE;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Driver(const char *prefix, const char *function, int slot)
{
    return OnProgram(std::string(prefix) + function + " " + std::to_string(slot));
}

// The left bank's strips: a mono group and a mono aux in the first two
// slots of layer 0, inputs everywhere else.
std::vector<UBYTE> StripsWithMixes()
{
    std::vector<UBYTE> bytes;
    for (int layer = 0; layer < LAYERS; ++layer)
        for (int strip = 0; strip < STRIPS; ++strip)
        {
            sChannelStripKey key{INPUT_CHANNEL, UBYTE(layer * STRIPS + strip)};
            if (layer == 0 && strip == 0)
                key = {MONO_GROUP_CHANNEL, 0};
            else if (layer == 0 && strip == 1)
                key = {MONO_AUX_CHANNEL, 0};
            bytes.push_back(UBYTE(key.mChannelStripType));
            bytes.push_back(key.mChannelStripNumber);
        }
    return bytes;
}

// The pan positions a mixer ramps to are its own: any new value heard is
// the link at work.
bool HeardAny(cProbe &listener)
{
    return !listener.ReceivedWithMethod(HEARD).empty();
}

} // namespace ProgramOverviewMixStripsTest

TEST_F(SharedKalixVantorOverview, TheOverviewsMixSlotsHaveTheirOwnDriversLinkedToTheMixMixer)
{
    using namespace ProgramOverviewMixStripsTest;
    cRunningProgram &program = Program();
    cProgramProbe probe = Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cProbe> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cProbe>(LISTENER, 4);
        }
        ASSERT_TRUE(program.WaitForOutput("MultiChannel overview shows bank 0 layer 0 with 12 strips",
                                          WaitLimits::ConditionMs()))
            << program.Output().constData();
        const UWORD bank = finder.Find(OnProgram(BankSwitcherProtocol::LEFT_BANK_SWITCHER));
        ASSERT_NE(bank, INVALID_HANDLE);
        // The bank's strips and the mixes' surround positions as the case
        // finds them, to be put back.
        const std::string bankName = OnProgram(BankSwitcherProtocol::LEFT_BANK_SWITCHER);
        const std::string mixerName = OnProgram(MixMixerProtocol::OBJECT_NAME);
        const std::vector<UBYTE> strips = HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS);
        ASSERT_FALSE(strips.empty()) << "the bank told no strips";
        const auto positions = [&] {
            std::vector<std::vector<UBYTE>> held;
            for (int n = 0; n < MIXES; ++n)
                held.push_back(HeldValue(mixerName, UWORD(MixMixerProtocol::IMAGE_CONTROL_1 + n)));
            return held;
        };
        const std::vector<std::vector<UBYTE>> found = positions();
        for (int n = 0; n < MIXES; ++n)
            ASSERT_FALSE(found[size_t(n)].empty()) << "mix " << n << " told no surround position";
        // The group's slot links its surround driver to the group's mix on
        // the shared boot's blank-store configuration: one more listener
        // there than before it shows, the readers of the positions gone.
        const UBYTE groupMix = sMixerConfigurationSettings::Default().GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 0);
        const UWORD groupPosition = UWORD(MixMixerProtocol::IMAGE_CONTROL_1 + groupMix);
        ASSERT_TRUE(CaughtUp());
        const int positionListeners = probe.Listeners(MixMixerProtocol::OBJECT_NAME, groupPosition);
        ASSERT_GE(positionListeners, 0) << probe.LastAnswer().constData();
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, StripsWithMixes());
        ASSERT_TRUE(
            program.WaitForOutput(QByteArray("with 12 strips, first ") + QByteArray::number(MONO_GROUP_CHANNEL) + ":0",
                                  WaitLimits::ConditionMs()))
            << program.Output().constData();
        for (int slot : {0, 1})
            for (const char *function : {S::DRIVER_WORDS[2], S::DRIVER_WORDS[7], S::DRIVER_WORDS[17],
                                         S::DRIVER_WORDS[28], S::DRIVER_WORDS[31]})
                EXPECT_TRUE(finder.Appears(Driver(S::MIX_OUTPUT_PREFIX, function, slot))) << function << " " << slot;

        // The group's surround position comes from the rack's mix mixer:
        // once the driver listens to the group's position and the listener
        // to the driver, a position is sent once and passed on.
        const std::string surroundX = Driver(S::MIX_OUTPUT_PREFIX, S::DRIVER_WORDS[31], 0);
        ASSERT_TRUE(finder.Appears(surroundX));
        EXPECT_TRUE(LinkedFromProgram(finder, surroundX, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE,
                                      *listener, HEARD, false));
        EXPECT_TRUE(probe.WaitForListeners(MixMixerProtocol::OBJECT_NAME, groupPosition, positionListeners + 1))
            << "the group's surround driver never linked to the mix mixer";
        const UWORD mixer = finder.Find(OnProgram(MixMixerProtocol::OBJECT_NAME));
        ASSERT_NE(mixer, INVALID_HANDLE);
        const UWORD position = 20;
        EXPECT_TRUE(CaughtUp());
        listener->Clear();
        finder.Send(mixer, *listener, groupPosition, {UBYTE(position >> 8), UBYTE(position & 0xFF)});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeardAny(*listener); }))
            << "the mix mixer's surround position did not reach the group's slot";

        // The mixes' positions and the bank's strips as they were.
        for (int n = 0; n < MIXES; ++n)
            finder.Send(mixer, *listener, UWORD(MixMixerProtocol::IMAGE_CONTROL_1 + n), found[size_t(n)]);
        const QByteArray inputsFirst = QByteArray("with 12 strips, first ") + QByteArray::number(INPUT_CHANNEL) + ":0";
        const int inputsBefore = Printed(inputsFirst);
        finder.Send(bank, finder, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS, strips);
        EXPECT_TRUE(PrintedAgain(inputsFirst, inputsBefore)) << "the bank's strips were not put back";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return HeldValue(bankName, BankSwitcherProtocol::BANK_PARAM_STRIP_SETTINGS) == strips && positions() == found;
        })) << "the strips or the mixes' positions were not put back";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR: Unknown bank"));
}
} // namespace ProgramFixture
