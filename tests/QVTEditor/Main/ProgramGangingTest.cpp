// The running program's gangs, as a second unit on loopback meets them: the
// sixteen gang drivers of the user interface and the rack's gang object are
// there by name; a gang written to the rack is held by it; the bookmark
// "Ganging/3" makes the ganging screen (through its menu handler) without a
// trace of a missing object, and the program runs on. A gang of a kind no
// gang links (FX sends, or no kind with members) is kept, passed on and
// still there after a restart, whose boot prints no error for it.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramGangingTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *WRITER = "Program Test Gang Writer";
constexpr const char *LISTENER = "Program Test Gang Listener";
// Printed once the touch screen's interface is built, the last of the boot.
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Driver(int gang)
{
    char name[64];
    std::snprintf(name, sizeof(name), cUIManagerHolder::GANGING_NAME_FORMAT, gang);
    return OnProgram(name);
}

// A bookmark key's press: soft key 0, no channel, the page.
std::vector<UBYTE> BookmarkPress(const char *path)
{
    std::vector<UBYTE> payload{0, 0, 0, 0, 0};
    for (const char *c = path; *c != '\0'; ++c)
        payload.push_back(UBYTE(*c));
    payload.push_back(0);
    return payload;
}

std::vector<UBYTE> Record(const sChannelGang &gang)
{
    cJTNetMessage message(ChannelGangingProtocol::RECORD_SIZE);
    message.SetLength(ChannelGangingProtocol::RECORD_SIZE);
    gang.Pack(message, 0);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + ChannelGangingProtocol::RECORD_SIZE);
}

// Links the listener's first parameters to the gangs', with sync: it hears
// each gang as the rack holds it.
::testing::AssertionResult HearTheGangs(cListeningPeer &peer, const std::vector<UWORD> &gangs)
{
    for (size_t g = 0; g < gangs.size(); ++g)
    {
        const ::testing::AssertionResult linked = LinkedFromProgram(
            peer.Finder(), OnProgram(ChannelGangingProtocol::OBJECT_NAME), gangs[g], peer.Listener(),
            UWORD(PARAMETER_BASE + g), true);
        if (!linked)
            return linked;
    }
    return ::testing::AssertionSuccess();
}
} // namespace ProgramGangingTest

TEST_F(SharedKalixVantorScreens, TheGangDriversAreThereAndTheGangingBookmarkMakesTheScreen)
{
    using namespace ProgramGangingTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (int gang = 0; gang < ChannelGangingProtocol::NUMBER_OF_GANGS; ++gang)
        ASSERT_TRUE(finder.Appears(Driver(gang))) << gang;
    EXPECT_EQ(finder.Find(Driver(ChannelGangingProtocol::NUMBER_OF_GANGS)), INVALID_HANDLE);
    const std::string rack = OnProgram(ChannelGangingProtocol::OBJECT_NAME);
    ASSERT_TRUE(finder.Appears(rack));
    const UWORD gangParameter = UWORD(ChannelGangingProtocol::FIRST_GANG_PARAMETER + 2);
    const std::vector<UBYTE> before = HeldValue(rack, gangParameter);
    ASSERT_EQ(before.size(), size_t(ChannelGangingProtocol::RECORD_SIZE));

    sChannelGang gang = sChannelGang::Fresh();
    gang.mChannelStripType = INPUT_CHANNEL;
    gang.mMembers[0] = 4;
    gang.mMembers[1] = 5;
    const std::vector<UBYTE> record = Record(gang);
    std::unique_ptr<cListener> writer;
    {
        cSyscallPollLocker lock;
        writer = std::make_unique<cListener>(WRITER, 1);
    }
    const UWORD rackHandle = finder.Find(rack);
    finder.Send(rackHandle, *writer, gangParameter, record);
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(rack, gangParameter) == record; }));

    const std::string softKeys = cUISoftControlManager::OBJECT_NAME;
    ASSERT_TRUE(finder.Appears(OnProgram(softKeys)));
    const UWORD softKeysHandle = finder.Find(OnProgram(softKeys));
    finder.Send(softKeysHandle, *writer, cUISoftControlManager::P_GO_TO_BOOKMARK, BookmarkPress("Ganging/3"));
    // The program answers on after making the screen.
    EXPECT_NE(finder.Find(Driver(2)), INVALID_HANDLE);

    // Back as it was.
    finder.Find(rack);
    finder.Send(rackHandle, *writer, gangParameter, before);
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(rack, gangParameter) == before; }));
    {
        cSyscallPollLocker lock;
        writer.reset();
    }
    EXPECT_TRUE(NeverPrinted(std::vector<QByteArray>{"Can't find", "Channel Ganging"}));
    EXPECT_TRUE(NeverPrinted("gang record of"));
}

TEST_F(KalixVantorProgram, GangsOfKindsThatLinkNothingSurviveARestartWithNoError)
{
    using namespace ProgramGangingTest;
    sChannelGang fxSends = sChannelGang::Fresh();
    fxSends.mChannelStripType = MONO_FX_SEND_CHANNEL;
    fxSends.mMembers[0] = 0;
    fxSends.mMembers[1] = 1;
    sChannelGang noKind = sChannelGang::Fresh();
    noKind.mMembers[0] = 2;
    noKind.mMembers[1] = 3;
    const std::vector<UWORD> gangs{UWORD(ChannelGangingProtocol::FIRST_GANG_PARAMETER + 5),
                                   UWORD(ChannelGangingProtocol::FIRST_GANG_PARAMETER + 6)};
    const std::vector<std::vector<UBYTE>> records{Record(fxSends), Record(noKind)};
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
        cListeningPeer peer(mPort, LISTENER, 2);
        ASSERT_TRUE(HearTheGangs(peer, gangs));
        const UWORD handle = peer.Finder().Find(OnProgram(ChannelGangingProtocol::OBJECT_NAME));
        ASSERT_NE(handle, INVALID_HANDLE);
        std::unique_ptr<cListener> writer;
        {
            cSyscallPollLocker lock;
            writer = std::make_unique<cListener>(WRITER, 1);
        }
        for (size_t g = 0; g < gangs.size(); ++g)
            peer.Finder().Send(handle, *writer, gangs[g], records[g]);
        // The rack passes each gang on as it came.
        for (size_t g = 0; g < gangs.size(); ++g)
            EXPECT_TRUE(HeardLast(peer.Listener(), UWORD(PARAMETER_BASE + g), records[g])) << g;
        {
            cSyscallPollLocker lock;
            writer.reset();
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_FALSE(program.Output().contains("out of range, refused"));
    }

    cRunningProgram restart(KalixVantor());
    ASSERT_TRUE(restart.Running());
    ASSERT_TRUE(restart.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER, 2);
        ASSERT_TRUE(HearTheGangs(peer, gangs));
        for (size_t g = 0; g < gangs.size(); ++g)
            EXPECT_TRUE(HeardLast(peer.Listener(), UWORD(PARAMETER_BASE + g), records[g]))
                << g << ": the stored gang is kept through the boot";
    }
    EXPECT_TRUE(restart.Stop());
    const QByteArray output = restart.Output();
    EXPECT_TRUE(output.contains("Unknown mChannelStripType = 6")) << "the gang of FX sends is linked at boot";
    EXPECT_TRUE(output.contains("Channel type cannot be ganged mChannelStripType = 0"));
    for (const QByteArray &line : output.split('\n'))
        EXPECT_FALSE(line.startsWith("ERROR")) << line.constData();
}
} // namespace ProgramFixture
