// The input channel's processing order flag: stored, written to the
// channel's flag word, relayed, and its status.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/ProcessingOrderingSelect.h"

using ProcessingFixture::cBytes;

class cProcessingOrderingSelectTest : public cProcessingTest
{
protected:
    static constexpr int CHANNEL = 6;
    static constexpr const char *NAME = "Processing Ordering Select, Input Channel 07";

    void Start()
    {
        {
            cSyscallPollLocker lock;
            mDriver = Own(new cProcessingOrderingSelectDriver(NAME, *mStorage, &mInput,
                                                              mInput.GetInputFlagAddressList(), CHANNEL));
        }
        mUnit = mDriver->GetUnit();
        mClient = Listener("order client");
        Link(NAME, cProcessingOrderingSelect::P_ORDER, "order client", cProcessingOrderingSelect::P_ORDER);
        Commands();
        mClient->Clear();
    }
    bool FlagBit() const
    {
        const UWORD bit = mInput.GetInputFlagAddressList()->mEntries[2];
        return (mInput.GetFlagWord(CHANNEL) >> (bit % 32)) & 1u;
    }

    cProcessingOrderingSelectDriver *mDriver = nullptr;
    cProcessingOrderingSelect *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(cProcessingOrderingSelectTest, DefaultIsTrueAndWritesTheFlag)
{
    Start();
    EXPECT_TRUE(mUnit->GetPEQComp());
    EXPECT_TRUE(FlagBit());
}

TEST_F(cProcessingOrderingSelectTest, ChangeIsWrittenAndRelayedSameValueOnlyRelayed)
{
    Start();
    cProbe *other = Listener("other order client");
    Link(NAME, cProcessingOrderingSelect::P_ORDER, "other order client", cProcessingOrderingSelect::P_ORDER);
    Send(mUnit, cProcessingOrderingSelect::P_ORDER, cBytes().U8(0), mClient->GetHandle());
    EXPECT_FALSE(mUnit->GetPEQComp());
    EXPECT_FALSE(FlagBit());
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(other->ReceivedWithMethod(cProcessingOrderingSelect::P_ORDER).size(), 1u);
    EXPECT_TRUE(mClient->Received().empty());

    Send(mUnit, cProcessingOrderingSelect::P_ORDER, cBytes().U8(0), mClient->GetHandle());
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(other->ReceivedWithMethod(cProcessingOrderingSelect::P_ORDER).size(), 2u);
}

TEST_F(cProcessingOrderingSelectTest, StatusAndItsRefusals)
{
    Start();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(1));
    EXPECT_TRUE(mClient->Received().empty());
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(0));
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(1));
    EXPECT_TRUE(mUnit->GetPEQComp());
    Send(mUnit, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(0));
    EXPECT_FALSE(mUnit->GetPEQComp());
    ASSERT_EQ(mClient->ReceivedWithMethod(cProcessingOrderingSelect::P_ORDER).size(), 1u);

    mClient->Clear();
    Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
    EXPECT_EQ(mClient->Received().back().mPayload, (std::vector<UBYTE>{1, 0}));
    // No tracking: the base refuses the update.
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    EXPECT_EQ(mClient->Received().back().mMethod, M_REPLY_FAIL);

    Send(mUnit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(mUnit->GetPEQComp());
    EXPECT_TRUE(FlagBit());
}

TEST_F(cProcessingOrderingSelectTest, StoredFlagIsWrittenAtStart)
{
    Start();
    Send(mUnit, cProcessingOrderingSelect::P_ORDER, cBytes().U8(0));
    Delete(mDriver);
    mStorage = NewStorage();
    cFPGAInputProc fresh(&mFDSP);
    cProcessingOrderingSelectDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = Own(new cProcessingOrderingSelectDriver(NAME, *mStorage, &fresh, fresh.GetInputFlagAddressList(),
                                                         CHANNEL));
    }
    EXPECT_FALSE(driver->GetUnit()->GetPEQComp());
    Delete(driver);
}
