// The running program's preamp page objects, as a second unit on loopback
// meets them once the page's tab shows: the global preamp options and the
// preamp model watcher are published beside the rack's preamp option manager
// they work with.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GlobalGainTrackingProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProgramFixture
{
namespace ProgramHighlightsTest
{
constexpr const char *PEER = "127.0.0.1/";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}
} // namespace ProgramHighlightsTest

TEST_F(SharedKalixVantorProcessing, APeerFindsThePreampPagesOptionsAndModelWatcher)
{
    using namespace ProgramHighlightsTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Preamp",
                                              PreampOptionsFormProtocol::MODEL_WATCHER_NAME, INPUT_CHANNEL));
        for (const char *name : {PreampOptionsFormProtocol::GLOBAL_OPTION_NAME,
                                 PreampOptionsFormProtocol::MODEL_WATCHER_NAME, PreAmpOptionProtocol::OBJECT_NAME,
                                 GlobalGainTrackingProtocol::OBJECT_NAME})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(OnProgram(name)) != INVALID_HANDLE; }))
                << name;
    }
}
} // namespace ProgramFixture
