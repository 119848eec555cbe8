// The running program's library popups, as a second unit on loopback meets
// them: the parametric EQ page, built when its tab first shows, publishes
// the list drivers of its EQ library and of its two analysers' libraries.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramLibraryPopupTest
{

std::string ListDriver(const char *screen, const std::string &target)
{
    return std::string("127.0.0.1/") + screen + target + " ChannelParametricForm" + LibraryFormProtocol::LIST_BOX_SUFFIX;
}
} // namespace ProgramLibraryPopupTest

TEST_F(SharedKalixVantorScreens, APeerFindsThePEQPagesLibraryListDrivers)
{
    using namespace ProgramLibraryPopupTest;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/PEQ", "Channel PEQ In Out Switch", INPUT_CHANNEL));
        const std::string peq = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_PEQ, false).toStdString();
        const std::string rta = "PEQ " + sLibraryKey::GetTypeAlias(LIBRARY_TYPE_RTA, false).toStdString();
        for (const std::string &target : {peq, rta + " 0", rta + " 1"})
        {
            // Published by whichever screen has the page, after its prefix.
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                for (const char *screen : {"Pr ", "Se ", "Un ", "Ex "})
                    if (finder.Find(ListDriver(screen, target)) != INVALID_HANDLE)
                        return true;
                return false;
            })) << target;
        }
    }
    // None of the popups the screens build traces a fault.
    EXPECT_TRUE(NeverPrinted({"ERROR", "LibraryForm"}));
}
} // namespace ProgramFixture
