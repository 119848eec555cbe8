// The running program's user profiles page, offline on a temporary home as
// a second unit on loopback and a probe in the window meet it: its list
// drivers do not exist until a soft key's bookmark opens the page on the
// mix rack screen's Config tab, and then appear under the unified screen's
// prefix, while the permissions page's driver waits for that page. The
// offline program holds the launcher's remote connection manager, which is
// not connected, and its state, so the page shows its notice over both
// panels. Showing
// the page sends nothing: the rack's profiles stay as they were.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/Protocol/UserProfilesScreenProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramUserProfilesPageTest
{
namespace P = UserProfilesScreenProtocol;
namespace U = UserProfileManagerProtocol;
constexpr char LISTENER[] = "Program User Profiles Page Listener";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char PAGE_PATH[] = "VodAzuv/Config/UserProfiles";
const std::string ON_PEER = "127.0.0.1/";

std::string Driver(const char *name)
{
    return ON_PEER + "Un " + name;
}

// The ten profiles as the rack's manager tells a new listener.
std::vector<std::vector<UBYTE>> RackProfiles()
{
    std::vector<std::vector<UBYTE>> profiles;
    for (UWORD id = 0; id < U::NUMBER_OF_USERS; ++id)
        profiles.push_back(HeldValue(ON_PEER + U::OBJECT_NAME, UWORD(U::FIRST_PROFILE_PARAMETER + id)));
    return profiles;
}
} // namespace ProgramUserProfilesPageTest

// A program of its own, with the probe: its case opens a page whose
// drivers then stay.
class SharedKalixVantorUserProfiles : public SharedKalixVantorProgram
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

TEST_F(SharedKalixVantorUserProfiles, TheBookmarkOpensThePageWithItsDriversAndTheOfflineNotice)
{
    using namespace ProgramUserProfilesPageTest;
    ASSERT_TRUE(Program().WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    cListeningPeer peer(mPort, LISTENER, 2);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(ON_PEER + U::OBJECT_NAME));
    const std::vector<std::vector<UBYTE>> before = RackProfiles();
    for (const std::vector<UBYTE> &profile : before)
        ASSERT_FALSE(profile.empty()) << "the rack never told a profile";
    for (const char *name : {P::USER_SELECT_DRIVER_NAME, P::SCENE_SELECT_DRIVER_NAME})
        EXPECT_EQ(finder.Find(Driver(name)), INVALID_HANDLE) << name << " before the page was shown";

    const bool shown = ProgramIOScreenControls::PressBookmarkUntil(
        finder, peer.Listener(), ProgramIOScreenControls::Bookmark(PAGE_PATH), Driver(P::USER_SELECT_DRIVER_NAME));
    ASSERT_TRUE(shown) << "the user profiles page's user list driver never came";
    EXPECT_TRUE(probe.WaitFor("UserProfilesForm", "visible", "true"));
    EXPECT_TRUE(finder.Appears(Driver(P::SCENE_SELECT_DRIVER_NAME)));
    EXPECT_EQ(finder.Find(Driver(P::PERMISSION_SELECT_DRIVER_NAME)), INVALID_HANDLE)
        << "the permissions page was never opened";

    // Unconnected: the notice covers both panels, as the program's remote
    // connection state tells the page.
    EXPECT_TRUE(probe.WaitFor("UserProfilesForm>OfflinePanel", "visible", "true"));
    EXPECT_TRUE(NeverPrinted("not wired: remote connection state"));
    EXPECT_EQ(probe.Get("UserProfilesForm>UnavailableLabel", "visible"), "true");
    // The panels (named by their titles) are there, under the notice, and
    // hidden.
    for (const char *panel : {"UserProfilesForm>Users", "UserProfilesForm>Settings"})
    {
        const QList<QByteArray> found = probe.Ask({"find", panel});
        ASSERT_FALSE(found.isEmpty()) << panel << ": " << probe.LastAnswer().constData();
        EXPECT_EQ(found[0], "0") << panel << " shows";
    }
    const QList<QByteArray> fits = probe.Ask({"fits", "UserProfilesForm", "VodAzuv/Config/UserProfiles"});
    ASSERT_FALSE(fits.isEmpty()) << probe.LastAnswer().constData();
    EXPECT_EQ(fits[0], "0") << probe.LastAnswer().constData();

    // Nothing went to the rack.
    EXPECT_EQ(RackProfiles(), before);
    EXPECT_TRUE(NeverPrinted({"ERROR", "User"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Selected list item"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "GlobalLayer"}));
    EXPECT_TRUE(NeverPrinted({"ERROR", "Unknown action"}));
}
} // namespace ProgramFixture
