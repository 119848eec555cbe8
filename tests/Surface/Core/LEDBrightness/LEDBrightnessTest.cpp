/*
 * Runs the LED brightness driver on a live core and checks how six stored 16-bit values become the
 * duty cycles of ten channels. Values are written one at a time as parameters 0x1000 to 0x1005 or
 * together as a status block, and Channels then reads back the outcome. One listener hears both
 * the parameter changes passed on, once Listen has put it on the inform list, and the replies to
 * its own requests. Storage sits in a temporary folder, so a test starts from the defaults.
 */
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessNetObject.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

// Builds a version byte followed by the words, high byte first: Status({100, 30}) is 1, 0, 100, 0,
// 30. Six values make 13 bytes, which is why a block of 12 is refused as short.
tBytes Status(const std::vector<UWORD> &values, UBYTE version = 1)
{
    tBytes status{version};
    for (UWORD value : values)
    {
        status.push_back(UBYTE(value >> 8));
        status.push_back(UBYTE(value));
    }
    return status;
}

class LEDBrightness : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        // The driver takes the storage by reference, so the storage is made first and released
        // after it.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x1000, false, true);
        mDriver = std::make_unique<cLEDBrightnessUSBDriver>(nullptr, *mStorage);
        mListener = std::make_unique<cListener>("Brightness Test Listener", 8);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mDriver.reset();
        mStorage.reset();
    }
    UWORD Handle() const { return mDriver->GetNetObject()->GetHandle(); }
    bool Post(UWORD method, const tBytes &payload)
    {
        // Parameter writes come from elsewhere, so that the listener hears
        // them passed on; requests come from the listener, which gets the reply.
        return cCoreRunner::Post(Handle(), method, payload,
                                 method >= PARAMETER_BASE ? UWORD(0) : mListener->GetHandle());
    }
    std::vector<UWORD> Channels()
    {
        cSyscallPollLocker lock;
        std::vector<UWORD> channels;
        for (int c = 0; c < cLEDBrightnessUSBDriver::NUMBER_OF_CHANNELS; ++c)
            channels.push_back(mDriver->GetDutyCycle(c));
        return channels;
    }
    // The payload carries the listener's handle, then the parameter twice, so that a change of
    // 0x1001 reaches the listener as method 0x1001.
    void Listen(UWORD parameter, UBYTE sync = 0)
    {
        const UWORD h = mListener->GetHandle();
        ASSERT_TRUE(cCoreRunner::Post(Handle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                      {0, 0, UBYTE(h >> 8), UBYTE(h), UBYTE(parameter >> 8), UBYTE(parameter),
                                       UBYTE(parameter >> 8), UBYTE(parameter), 0, sync}));
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
    std::unique_ptr<cListener> mListener;
};

TEST_F(LEDBrightness, FreshStorageGivesTheDefaultChannels)
{
    EXPECT_EQ(Channels(), (std::vector<UWORD>{512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mDriver->IsPWMEnabled());
}

TEST_F(LEDBrightness, ParameterWritesAreCappedForTheBoardButPassedOnAsWritten)
{
    Listen(0x1000);
    // 0x07D0 is 2000. Channels 0, 2 and 3 all follow this parameter and stop at 1024.
    ASSERT_TRUE(Post(0x1000, {0x07, 0xD0}));
    EXPECT_EQ(Channels()[0], 1024);
    EXPECT_EQ(Channels()[2], 1024);
    EXPECT_EQ(Channels()[3], 1024);
    ASSERT_EQ(mListener->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1000).front().Word(0), 2000);
    // The strip LCDs' channel has a floor of 9.
    for (UWORD lcd : {8, 9})
    {
        // A value below the floor switches the channel off instead of being raised to it: 8 gives
        // 0, 9 gives 9.
        ASSERT_TRUE(Post(0x1002, {0, UBYTE(lcd)}));
        EXPECT_EQ(Channels()[1], lcd == 8 ? 0 : 9);
    }
}

TEST_F(LEDBrightness, TheRecallFilterHoldsOffSafesHonouringRecallsOnly)
{
    Listen(0x1001);
    {
        cSyscallPollLocker lock;
        mDriver->SetRecallFilter(true);
    }
    const tBytes status = Status({100, 30, 100, 100, 100, 100});
    // With the filter on, this recall is dropped whole: channel 4 keeps its default 20 and the
    // listener hears nothing. The plain recall below ignores the filter.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
    EXPECT_EQ(Channels()[4], 20);
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Channels()[4], 30);
    ASSERT_EQ(mListener->ReceivedWithMethod(0x1001).size(), 1u);
    // Another version changes no value but the channels are worked out again.
    {
        cSyscallPollLocker lock;
        // 999 is put on the channel behind the stored value's back, so the final 30 shows both
        // that the channels were recalculated and that the refused 1s were not stored.
        mDriver->SetGenBrightness(4, 999);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Handle(), {{"version 2", M_ALL_SET_CURRENT_STORE, Status({1, 1, 1, 1, 1, 1}, 2)},
                   {"short status", M_ALL_SET_CURRENT_STORE, tBytes(12, 1)},
                   {"short value", 0x1003, {1}}}));
    EXPECT_EQ(Channels()[4], 30);
}

TEST_F(LEDBrightness, AnUpdateWhileTrackingAnswersFailUntilSomethingChanges)
{
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status({1, 1, 1, 1, 1, 1})));
    ASSERT_EQ(mListener->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mListener->ReceivedWithMethod(M_REPLY_FAIL).front().mPayload.empty());
    // 0x0100 is 256. The reply then carries the values held, with 256 in fifth place, and not the
    // 1s that the request brought.
    ASSERT_TRUE(Post(0x1004, {0x01, 0x00}));
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status({1, 1, 1, 1, 1, 1})));
    ASSERT_EQ(mListener->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWithMethod(M_REPLY_OK).front().mPayload, Status({512, 20, 512, 512, 256, 512}));
}

TEST_F(LEDBrightness, TheLEDStripBalanceDimsOneSide)
{
    struct sCase
    {
        UWORD mStrip, mBalance, mLeft, mRight;
    };
    // At balance 512, raising the strip value from 0 to 512 takes the right side from 1024 to 512
    // and leaves the left at 1024. Raising the balance to 1024 then halves the left. Both values
    // are written in each case, so the cases don't depend on their order.
    for (const sCase &c : {sCase{512, 512, 1024, 512}, sCase{1024, 0, 1024, 0}, sCase{512, 1024, 512, 511},
                           sCase{0, 512, 1024, 1024}})
    {
        ASSERT_TRUE(Post(0x1004, {UBYTE(c.mStrip >> 8), UBYTE(c.mStrip)}));
        ASSERT_TRUE(Post(0x1005, {UBYTE(c.mBalance >> 8), UBYTE(c.mBalance)}));
        EXPECT_EQ(Channels()[5], c.mLeft) << c.mStrip << " " << c.mBalance;
        EXPECT_EQ(Channels()[6], c.mRight) << c.mStrip << " " << c.mBalance;
    }
}
} // namespace
