// What a unit tells of its option cards: the ids of its set-up list, sent
// to each new listener with the system-wide slot numbers, and never changed
// by a peer.
#include "QVTCommon/OptionCardDiscoveryNetObject.h"

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

namespace
{
class OptionCardDiscoveryNetObjectTest : public cCoreTest
{
protected:
    std::vector<UBYTE> Report(cNetObject *object, cListener *listener)
    {
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, listener->GetHandle(), OptionCardProtocol::P_CARD_IDS,
                   OptionCardProtocol::P_CARD_IDS, 0, 1));
        Drain();
        const std::vector<sReceived> heard = listener->Take();
        return heard.size() == 1 ? heard[0].mPayload : std::vector<UBYTE>{};
    }
};
} // namespace

TEST_F(OptionCardDiscoveryNetObjectTest, ANewListenerHearsEachSlotWithItsSystemWideNumberAndCard)
{
    // A Zorvane card, an empty slot and a PX Link card on the rack; an
    // adapter's first-generation Dante card and a list that ends early on
    // the surface.
    const std::vector<UBYTE> rack =
        cOptionCardDiscoveryNetObject::CardIdsOfSetup({"11", "3F", "1B"}, OptionCardProtocol::NUMBER_OF_RACK_SLOTS);
    const std::vector<UBYTE> surface = cOptionCardDiscoveryNetObject::CardIdsOfSetup({"0B"}, 2);
    auto *rackObject =
        Make<cOptionCardDiscoveryNetObject>(OptionCardProtocol::RACK_DISCOVERY_NAME, UBYTE(3), UBYTE(0), rack.data());
    auto *surfaceObject = Make<cOptionCardDiscoveryNetObject>(OptionCardProtocol::SURFACE_DISCOVERY_NAME, UBYTE(2),
                                                              UBYTE(3), surface.data());
    auto *listener = Make<cListener>("Option Card Listener");
    EXPECT_EQ(Report(rackObject, listener), (std::vector<UBYTE>{3, 0, 0x11, 1, 0x3F, 2, 0x1B}));
    EXPECT_EQ(Report(surfaceObject, listener), (std::vector<UBYTE>{2, 3, 0x0B, 4, 0}));
}

TEST_F(OptionCardDiscoveryNetObjectTest, APeerCannotSetTheCards)
{
    const std::vector<UBYTE> ids = cOptionCardDiscoveryNetObject::CardIdsOfSetup({"11", "0", "0"}, 3);
    auto *object =
        Make<cOptionCardDiscoveryNetObject>(OptionCardProtocol::RACK_DISCOVERY_NAME, UBYTE(3), UBYTE(0), ids.data());
    auto *listener = Make<cListener>("Option Card Listener");
    testing::internal::CaptureStdout();
    Post(LOCAL_CONNECTION_ID, object->GetHandle(), listener->GetHandle(), OptionCardProtocol::P_CARD_IDS,
         {3, 0, 0x1B, 1, 0x1B, 2, 0x1B});
    Drain();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Option Card ID cannot be set"), std::string::npos);
    EXPECT_EQ(Report(object, listener), (std::vector<UBYTE>{3, 0, 0x11, 1, 0, 2, 0}));
}
