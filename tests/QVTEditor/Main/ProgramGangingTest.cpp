// The running program's gangs, as a second unit on loopback meets them: the
// sixteen gang drivers of the user interface and the rack's gang object are
// there by name; a gang written to the rack is held by it; the bookmark
// "Ganging/3" makes the ganging screen (through its menu handler) without a
// trace of a missing object, and the program runs on.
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
} // namespace ProgramFixture
