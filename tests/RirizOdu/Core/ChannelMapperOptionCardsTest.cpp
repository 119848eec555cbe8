// The patch bay's view of the rack's option cards: which slots hold a
// Zorvane link card, and an output's preamp flag reaching that card.
#include "RirizOdu/Core/ChannelMapperOptionCards.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ChannelMapperOptionCardsTestDetail
{
class ChannelMapperOptionCardsTest : public cCoreTest
{
protected:
    // The cards are released under the lock and before the base class takes its part of the set-up
    // down.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mCards.reset();
        }
        cCoreTest::TearDown();
    }
    // The list has one card code per slot, in slot order. It is handed over by address, and in the
    // test below it is a temporary that ends with the call.
    void MakeRack(const QStringList &setup)
    {
        cSyscallPollLocker lock;
        mCards = std::make_unique<cPortBPlusManager>(nullptr, cPortBPlusManager::RACK,
                                                     OptionCardProtocol::RACK_DISCOVERY_NAME, nullptr, nullptr, &setup);
        mCards->CreateNetObjects(mStorage, nullptr);
    }

    // Declared before mStorage, whose initializer asks it for the path.
    QTemporaryDir mFolder;
    cNonVolatileStorageManager mStorage{mFolder.filePath("Store"), 0x10000, true, true};
    std::unique_ptr<cPortBPlusManager> mCards;
};
} // namespace ChannelMapperOptionCardsTestDetail

using namespace ChannelMapperOptionCardsTestDetail;

// Three slots are filled, so slot 3 stands for an empty one and must answer false.
TEST_F(ChannelMapperOptionCardsTest, OnlyLinkCardSlotsAreZorvaneAndTakeThePreampFlag)
{
    MakeRack({"11", "20", "19"});
    const cRackChannelMapperOptionCards seam(*mCards);
    EXPECT_TRUE(seam.IsZorvaneCard(0));
    EXPECT_FALSE(seam.IsZorvaneCard(1)) << "a Dante card";
    EXPECT_TRUE(seam.IsZorvaneCard(2)) << "an Ostrena card";
    EXPECT_FALSE(seam.IsZorvaneCard(3));

    // This seam object is gone after the statement, so the flag has to live in the card. Reading
    // it back from the card driver proves that it got there, and output 6 shows that its neighbour
    // was left alone.
    cRackChannelMapperOptionCards(*mCards).OutputHasMicPre(0, 7, true);
    auto *card = dynamic_cast<cPortBPlusZorvane *>(mCards->GetCardDriver(0));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetOutputHasMicPre(7));
    EXPECT_FALSE(card->GetOutputHasMicPre(6));
    cRackChannelMapperOptionCards(*mCards).OutputHasMicPre(0, 7, false);
    EXPECT_FALSE(card->GetOutputHasMicPre(7));
}
