// The running program's system status tree, as a second unit on loopback
// meets it: the rack's, the surface's and the five I/O ports' status nodes
// are there once the home screen is up, and refuse an empty report.
#include "ProgramFixture.h"
#include "SharedTwoBootsFixture.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSystemStatusTest
{
namespace H = HomeScreenStatusProtocol;
constexpr const char *PEER = "127.0.0.1/";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::string Numbered(const char *format, int number)
{
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}
} // namespace ProgramSystemStatusTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheSystemStatusNodesOfTheRackTheSurfaceAndTheirIOPorts)
{
    using namespace ProgramSystemStatusTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::vector<std::string> names{H::RACK_NODE_NAME, H::SURFACE_NODE_NAME};
        for (int port = 0; port < H::IO_PORTS; ++port)
            names.push_back(H::IOPortNodeName(port));
        for (const std::string &name : names)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
        EXPECT_EQ(finder.Find(OnProgram(H::IOPortNodeName(H::IO_PORTS))), INVALID_HANDLE);
        // The touch screen's mirrors of the remote I/O boxes, one per location.
        namespace L = StrondLinkProtocol;
        std::vector<std::string> managers{L::TOUCH_SCREEN_RACK_STATUS_NAME, L::TOUCH_SCREEN_SURFACE_STATUS_NAME};
        for (int port = 1; port <= 3; ++port)
            managers.push_back(Numbered(L::TOUCH_SCREEN_RACK_PORT_STATUS_FORMAT, port));
        for (int port = 1; port <= 2; ++port)
            managers.push_back(Numbered(L::TOUCH_SCREEN_SURFACE_PORT_STATUS_FORMAT, port));
        for (const std::string &name : managers)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;

        // A report without its byte is refused, not read: the node leaves
        // its state as it was, so the case leaves the program as it found
        // it.
        const UWORD rack = finder.Find(OnProgram(H::RACK_NODE_NAME));
        ASSERT_NE(rack, INVALID_HANDLE);
        const QByteArray refused = "empty message on 0x1005 ignored";
        const int before = Printed(refused);
        finder.Send(rack, finder, H::M_AUDIO_SYNC, {});
        EXPECT_TRUE(PrintedAgain(refused, before));
    }
}

TEST_F(SharedKalixVantorTwoBoots, ASecondBootWithTheStatusTreePrintsNoErrorLine)
{
    // Errors of the boot's last steps come once the interface is built,
    // within the boot's watch after it.
    const QByteArray &again = BootOutput(2);
    EXPECT_FALSE(again.contains("ERROR")) << again.constData();
}
} // namespace ProgramFixture
