// The running program's south settings lists, as a second unit on loopback
// meets them: the analyser and meter views on offer in the set-up have
// their list drivers by name from boot, without any settings page shown.
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"

#include <gtest/gtest.h>

#include <string>

using namespace ProgramFixture;

namespace ProgramSouthSettingsListsTest
{
const std::string PEER = "127.0.0.1/";
} // namespace ProgramSouthSettingsListsTest

// The boot's list holds neither view, so the first objects of either kind
// are the set-up's offered ones: number 1. The offered objects stay for the
// program's life, whatever lists other cases send.
TEST_F(SharedKalixVantorEffects, TheOfferedAnalyserAndMeterViewsListDriversAreThereFromBoot)
{
    using namespace ProgramSouthSettingsListsTest;
    namespace A = SouthAnalyserViewsProtocol;
    namespace M = SouthMeterViewsProtocol;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const std::string &name :
         {A::Numbered(A::RTA_TYPE_LIST_FORMAT, 1), A::Numbered(A::RTA_NUMBER_LIST_FORMAT, 1),
          M::Name(M::BANK_LIST_NAME_FORMAT, 1), M::Name(M::INPUT_POINT_LIST_NAME_FORMAT, 1),
          M::Name(M::MIX_POINT_LIST_NAME_FORMAT, 1)})
        EXPECT_TRUE(finder.Appears(PEER + name)) << name;
    EXPECT_TRUE(NeverPrinted("Net object name is not unique"));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Forms/South/"}));
}
