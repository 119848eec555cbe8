// A strip's link to its source socket's scene safe: the socket's safe both
// ways, the partner socket (a stereo strip's right leg, the twin of a
// digital pair on a mono strip) following the strip's, and the socket safe
// taken as on again whenever the links are made or taken down.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "StripTestFixture.h"

#include <algorithm>

namespace StripSocketSafeTest
{
using namespace StripTestFixture;

constexpr const char *STRIP = "Surface Strip, Input Channel 05";
constexpr const char *RACK_SAFE = "RK Scene safe manager";
constexpr UWORD SOCKET_SAFE = 0x1034;
constexpr UWORD NONE = 0;

struct sPartnerCase
{
    const char *mName;
    int mKind;
    UWORD mIndex;
    bool mStereo;
    bool mDigital;     // a digital socket, no preamp behind it
    bool mFarEnd;      // the surface's link comes on option-card port 1
    const char *mSafe; // the safes' owner
    UWORD mOwn;        // the socket's safe
    UWORD mPartner;    // the partner's safe, NONE for no partner
};
const sPartnerCase PARTNER_CASES[] = {
    {"StereoRackSocket", 0, 4, true, false, false, RACK_SAFE, 0x1118 + 4, 0x1118 + 5},
    {"StereoOnTheRacksLastSocketHasNoPartner", 0, 63, true, false, false, RACK_SAFE, 0x1118 + 63, NONE},
    {"MonoRackPreampHasNoPartner", 0, 3, false, false, false, RACK_SAFE, 0x1118 + 3, NONE},
    {"MonoDigitalEvenSocketTakesTheNext", 2, 4, false, true, false, RACK_SAFE, 0x1198 + 4, 0x1198 + 5},
    {"MonoDigitalOddSocketTakesTheOneBefore", 3, 7, false, true, false, RACK_SAFE, 0x1218 + 7, 0x1218 + 6},
    {"StereoDigitalOddSocketTakesTheNext", 4, 7, true, true, false, RACK_SAFE, 0x1298 + 7, 0x1298 + 8},
    {"StereoSurfaceSocket", 2, 2, true, false, true, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x1020 + 2,
     0x1020 + 3},
    {"StereoOnTheSurfacesLastLocalSocketHasNoPartner", 2, 7, true, false, true,
     IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x1020 + 7, NONE},
};

class StripSocketSafePartner : public cStripTest, public testing::WithParamInterface<sPartnerCase>
{
};
class StripSocketSafe : public cStripTest
{
};

TEST_P(StripSocketSafePartner, TheSocketsSafeIsLinkedBothWaysAndThePartnersFollowsTheStrip)
{
    const sPartnerCase &c = GetParam();
    if (c.mDigital)
        mSockets.mTypes[{c.mKind - 2, c.mIndex}] = 1;
    else if (c.mKind >= 2)
        mSockets.mTypes[{c.mKind - 2, c.mIndex}] = 2;
    Patch(4, c.mKind, c.mIndex);
    cStripInputChannel *strip = Input(4, c.mStereo);
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        strip->CreatePreAmpAssignments(0, c.mFarEnd ? 2 : 0);
    }
    std::vector<sLink> safes;
    for (const sLink &link : Links(STRIP, mark))
        if (link.mSource == c.mSafe || link.mDestination == c.mSafe)
            safes.push_back(link);
    std::vector<sLink> expected = {{c.mSafe, c.mOwn, STRIP, SOCKET_SAFE, true, true, false}};
    if (c.mPartner != NONE)
        expected.push_back({STRIP, SOCKET_SAFE, c.mSafe, c.mPartner, false, false, false});
    EXPECT_EQ(safes, expected);
}

INSTANTIATE_TEST_SUITE_P(Sockets, StripSocketSafePartner, testing::ValuesIn(PARTNER_CASES),
                         [](const testing::TestParamInfo<sPartnerCase> &info) { return info.param.mName; });

TEST_F(StripSocketSafe, TakingTheLinksDownTakesThePartnersDownToo)
{
    mSockets.mTypes[{0, 4}] = 1;
    Patch(4, 2, 4);
    cStripInputChannel *strip = Input(4, false);
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        strip->CreatePreAmpAssignments(1, 0);
    }
    const std::vector<sLink> links = Links(STRIP, mark);
    const sLink partner{STRIP, SOCKET_SAFE, RACK_SAFE, 0x1198 + 5, false, false, true};
    EXPECT_NE(std::find(links.begin(), links.end(), partner), links.end());
}

// A strip whose socket's safe was off shows itself unsafe; once it no longer
// takes its source through that socket, its own safe is what it shows.
TEST_F(StripSocketSafe, AStripThatLeavesAnUnsafeSocketShowsItsOwnSafeAgain)
{
    Patch(4, 0, 3);
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    {
        cSyscallPollLocker lock;
        strip->CreatePreAmpAssignments(0, 0);
    }
    Send(strip, 0x1015, {1});
    Send(strip, SOCKET_SAFE, {0});
    ASSERT_FALSE(strip->GetSceneSafe());
    ASSERT_FALSE(listener->GetSafe());

    // Trims on the surface: the rack socket's preamp and safe are let go.
    Send(strip, 0x117C, {1});
    EXPECT_TRUE(strip->GetSceneSafe());
    EXPECT_TRUE(listener->GetSafe());
}
} // namespace StripSocketSafeTest
