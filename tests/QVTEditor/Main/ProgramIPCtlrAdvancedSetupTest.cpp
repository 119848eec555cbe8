// The IP controller advanced pages in the offline program, as a second
// unit on loopback meets them: a bookmark opens each side's page, whose key
// editor's function lists and parameter sub-forms then register their
// drivers under the unified screen's prefix, and the pictures' QML loads
// without a complaint.
#include "ProgramFixture.h"
#include "ProgramIOScreenControls.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/IPCtlrAdvancedSetupProtocol.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
namespace ProgramIPCtlrAdvancedSetupTest
{
using namespace ProgramPeerMessages;
namespace A = IPCtlrAdvancedSetupProtocol;
namespace S = SoftkeySetupScreenProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr const char *LISTENER = "Program IP Controller Advanced Setup Test Listener";

std::string SubFormDriver(bool rack, const char *suffix, const char *driver)
{
    return A::SubFormName(rack, suffix) + driver;
}
} // namespace ProgramIPCtlrAdvancedSetupTest

// On the suite's program, where no other case opens either page; the case
// goes back to the screen it found.
TEST_F(SharedKalixVantorFirstShows, TheAdvancedPagesMakeTheKeyEditorsDriversOnEachSide)
{
    using namespace ProgramIPCtlrAdvancedSetupTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    {
        cListeningPeer peer(mPort, LISTENER);
        cNameFinder &finder = peer.Finder();
        EXPECT_EQ(finder.Find(OnProgram(Named(A::SwitchFunctionSelectName(true)))), INVALID_HANDLE)
            << "made before the page";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        struct sSide
        {
            bool mRack;
            const char *mBookmark;
        };
        for (const sSide &side : {sSide{true, "VodAzuv/Controllers/Advanced"}, sSide{false, "Surface/Controllers/Advanced"}})
        {
            ASSERT_TRUE(Open(finder, side.mBookmark, Named(A::SwitchFunctionSelectName(side.mRack))))
                << side.mBookmark << Program().Output().constData();
            for (const std::string &name :
                 {std::string(A::GPIFunctionSelectName(side.mRack)), std::string(A::GPOFunctionSelectName(side.mRack)),
                  SubFormDriver(side.mRack, A::CHANNEL_SUFFIX, S::CHANNEL_SELECT_DRIVER),
                  SubFormDriver(side.mRack, A::AMM_SUFFIX, S::AMM_MODE_DRIVER),
                  // The fader and rotary editor's, each side's under its own name.
                  std::string(A::CCFunctionSelectName(side.mRack)),
                  SubFormDriver(side.mRack, A::CC_CHANNEL_SUFFIX, S::CHANNEL_SELECT_DRIVER),
                  A::CCDriverName(side.mRack, A::SOURCE_SELECTOR_NUMBER_DRIVER),
                  A::CCDriverName(side.mRack, A::SCENE_END_NUMBER_DRIVER),
                  A::CCDriverName(side.mRack, A::CC_RANGE_MAXIMUM_DRIVER)})
                EXPECT_TRUE(finder.Appears(OnProgram(Named(name)))) << name;
        }
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("qrc:/Setup/IPController"));
    for (const char *error : {"Invalid sim type", "Invalid app type", "Invalid Manager type", "ColourAndTextObject is NULL"})
        EXPECT_TRUE(NeverPrinted({"ERROR", error}));
}
} // namespace ProgramFixture
