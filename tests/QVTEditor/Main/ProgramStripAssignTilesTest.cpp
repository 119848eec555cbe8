// The running program's strip assignment tiles as a second unit on loopback
// meets them: once a soft key's bookmark opens the Ext In page of the first
// main, its talkback tile (a pair shown as one) and its signal-generator
// tile (split into halves) publish their hidden switches' drivers under the
// unified screen's prefix, the tiles take the touch screen's strip fonts,
// and a fresh home boots twice without an error line.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramStripAssignTilesTest
{
constexpr const char *PEER = "127.0.0.1/";
// The editor's unified touch screen names its controls after itself.
constexpr const char *SCREEN = "Un ";

std::string Driver(const std::string &name)
{
    return std::string(PEER) + SCREEN + name;
}

// A bookmark key's press: soft key 0, the first main with its channel, the
// page.
std::vector<UBYTE> ExtInOfFirstMain()
{
    const char *path = "Processing/ExtIn";
    std::vector<UBYTE> payload{0, 0, UBYTE(MAIN_CHANNEL), 0, 1};
    payload.insert(payload.end(), path, path + std::strlen(path) + 1);
    return payload;
}

void Press(cNameFinder &finder, UWORD softKeys)
{
    const std::vector<UBYTE> payload = ExtInOfFirstMain();
    const UWORD connection = finder.GetConnectionId();
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = softKeys;
    message.mSource = finder.GetHandle();
    message.mMethod = cUISoftControlManager::P_GO_TO_BOOKMARK;
    message.SetLength(UWORD(payload.size()));
    std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    SyscallSendMessage(message);
}

// The error lines of the output.
QStringList Errors(const QByteArray &output)
{
    QStringList errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR"))
            errors << QString::fromUtf8(line);
    return errors;
}
} // namespace ProgramStripAssignTilesTest

TEST_F(KalixVantorProgram, TheExtInPagesAssignTilesPublishTheirSwitchDrivers)
{
    using namespace ProgramStripAssignTilesTest;
    using cForm = cMixChannelExternalInputForm;
    const std::string talkback = cForm::TALKBACK_ASSIGN_NAME;
    const std::string sigGen = cForm::SIG_GEN_ASSIGN_NAME;
    for (int boot = 0; boot < 2; ++boot)
    {
        SCOPED_TRACE(boot == 0 ? "first boot" : "second boot");
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            const std::string softKeys = std::string(PEER) + cUISoftControlManager::OBJECT_NAME;
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(softKeys) != INVALID_HANDLE; }));
            // The page is made when its tab first shows; the screen takes
            // bookmarks once it is built: the key is pressed once then.
            ASSERT_TRUE(program.WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
            Press(finder, finder.Find(softKeys));
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(Driver(talkback)) != INVALID_HANDLE; }))
                << program.Output().constData();
            // Talkback takes a pair as one: one switch, no suffix.
            EXPECT_EQ(finder.Find(Driver(talkback + " L")), INVALID_HANDLE);
            EXPECT_NE(finder.Find(Driver(sigGen + " L")), INVALID_HANDLE);
            EXPECT_NE(finder.Find(Driver(sigGen + " R")), INVALID_HANDLE);
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_EQ(Errors(program.Output()), QStringList());
        // The tiles of the page write in the touch screen's strip fonts.
        EXPECT_FALSE(program.Output().contains("not wired: the strip tiles' fonts"));
    }
}
} // namespace ProgramFixture
