// The running program's names and colours page, as a second unit on
// loopback meets it: its range and type drivers do not exist until a soft
// key's bookmark opens the page on the mix rack screen's Config tab, and
// then appear under the unified screen's prefix.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/NameAndColourScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramNameColourPageTest
{
namespace NC = NameAndColourScreenProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *PAGE_PATH = "VodAzuv/Config/NameAndColour";

std::string OnPeer(const char *name)
{
    return std::string(PEER) + "Un " + name;
}

// A press of soft key 0 bound to a bookmark: no channel, then the path.
bool PressBookmark(cNameFinder &finder, const char *path)
{
    const UWORD handle = finder.Find(std::string(PEER) + cUISoftControlManager::OBJECT_NAME);
    if (handle == INVALID_HANDLE)
        return false;
    std::vector<UBYTE> payload{0, 0, 0, 0, 0};
    payload.insert(payload.end(), path, path + std::strlen(path) + 1);
    const UWORD connection = finder.GetConnectionId();
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = finder.GetHandle();
    message.mMethod = cUISoftControlManager::P_GO_TO_BOOKMARK;
    message.SetLength(UWORD(payload.size()));
    std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    SyscallSendMessage(message);
    return true;
}
} // namespace ProgramNameColourPageTest

TEST_F(KalixVantorProgram, TheNamesAndColoursPagePublishesItsDriversOnceItsTabIsOpened)
{
    using namespace ProgramNameColourPageTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(cPeerUnit::WaitUntil(
            [&] { return finder.Find(std::string(PEER) + cUISoftControlManager::OBJECT_NAME) != INVALID_HANDLE; }));
        // Built on first showing only.
        EXPECT_EQ(finder.Find(OnPeer(NC::RANGE_LOWER_DRIVER_NAME)), INVALID_HANDLE);

        bool opened = false;
        for (int press = 0; press < 30 && !opened; ++press)
        {
            ASSERT_TRUE(PressBookmark(finder, PAGE_PATH));
            opened = cPeerUnit::WaitUntil(
                [&] { return finder.Find(OnPeer(NC::RANGE_LOWER_DRIVER_NAME)) != INVALID_HANDLE; }, 2000);
        }
        ASSERT_TRUE(opened) << program.Output().constData();
        for (const char *name : {NC::RANGE_UPPER_DRIVER_NAME, NC::TYPE_SELECT_DRIVER_NAME})
            EXPECT_NE(finder.Find(OnPeer(name)), INVALID_HANDLE) << name;
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Listening to wrong channel strip key")) << output.constData();
}
} // namespace ProgramFixture
