// The global tap tempo: its stored time, the limits of parameter sets, the
// echo to the sender of a corrected value and the FPGA counter offset.
#include "RirizOdu/Core/FXFixture.h"

#include "Support/TraceCollector.h"

using ProcessingFixture::cBytes;

namespace
{
class cFXGlobalTapTempoTest : public cFXTest
{
protected:
    // The counter offsets written to the monitor FPGA since the last call.
    std::vector<ULONG> CounterOffsets()
    {
        std::vector<ULONG> words;
        for (const auto &packet : At(Commands(), mMonitor->GetGTTCounterOffsetParamAddress(0)))
            words.push_back(packet.at(0));
        return words;
    }
};
} // namespace

TEST_F(cFXGlobalTapTempoTest, AFreshUnitHolds500MsAndOptionOff)
{
    EXPECT_EQ(mMonitor->GetGTTCounterOffsetParamAddress(0), 0x52);
    cProbe *asker = Listener("tap asker");
    Send(mTap, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    const auto replies = asker->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, (std::vector<UBYTE>{0x01, 0xF4, 0}));
}

TEST_F(cFXGlobalTapTempoTest, AParameterSetIsLimitedAndTheCorrectionReachesTheSender)
{
    cProbe *sender = Listener("tap sender");
    cProbe *other = Listener("tap other");
    Link(FXManagerProtocol::TAP_TEMPO_NAME, 0x1000, "tap sender", 0x1000);
    Link(FXManagerProtocol::TAP_TEMPO_NAME, 0x1000, "tap other", 0x1000);
    sender->Clear();
    other->Clear();
    Commands();

    Send(mTap, 0x1000, cBytes().U16(3000), sender->GetHandle());
    EXPECT_EQ(mTap->GetGlobalMs(), 2700);
    EXPECT_EQ(CounterOffsets(), (std::vector<ULONG>{2700u * 0x3000u}));
    for (cProbe *probe : {sender, other})
    {
        const auto heard = probe->Take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Word(0), 2700);
    }

    // The same value again tells nobody and writes nothing.
    Send(mTap, 0x1000, cBytes().U16(2700), sender->GetHandle());
    EXPECT_TRUE(sender->Take().empty());
    EXPECT_TRUE(other->Take().empty());
    EXPECT_TRUE(CounterOffsets().empty());

    // A value in range is passed on as it came: not back to its sender.
    Send(mTap, 0x1000, cBytes().U16(1000), sender->GetHandle());
    EXPECT_TRUE(sender->Take().empty());
    EXPECT_EQ(other->Take().size(), 1u);
    EXPECT_EQ(CounterOffsets(), (std::vector<ULONG>{1000u * 0x3000u}));
}

TEST_F(cFXGlobalTapTempoTest, AStatusIsTakenUnlimitedAndShortMessagesAreRefused)
{
    Commands();
    Send(mTap, M_ALL_SET_CURRENT_STORE, cBytes().U16(3000).U8(1));
    EXPECT_EQ(mTap->GetGlobalMs(), 3000);
    EXPECT_TRUE(mTap->GetGlobalTapOption());
    EXPECT_EQ(CounterOffsets(), (std::vector<ULONG>{3000u * 0x3000u}));

    cTraceCollector traces;
    Send(mTap, M_ALL_SET_CURRENT_STORE, cBytes().U16(100));
    Send(mTap, 0x1000, cBytes().U8(1));
    Send(mTap, 0x1001, {});
    EXPECT_EQ(mTap->GetGlobalMs(), 3000);
    EXPECT_TRUE(mTap->GetGlobalTapOption());
    EXPECT_EQ(traces.Count("too short"), 3);
}

TEST_F(cFXGlobalTapTempoTest, KeepsItsTimeInStorageAndTakesTempoAsAQuarterNote)
{
    mTap->SetGlobalMsFromBPM(120);
    EXPECT_EQ(mTap->GetGlobalMs(), 500);
    mTap->SetGlobalMsFromBPM(5);
    EXPECT_EQ(mTap->GetGlobalMs(), 2608); // 23 BPM at the slowest
    Delete(mTap);
    mTap = nullptr;
    mStorage.reset();
    mStorage = NewStorage();
    cFXGlobalTapTempo *again = nullptr;
    {
        cSyscallPollLocker lock;
        again = Own(new cFXGlobalTapTempo(mMonitor, "FX Global Tap Tempo Again", *mStorage));
    }
    EXPECT_EQ(again->GetGlobalMs(), 2608);
}
