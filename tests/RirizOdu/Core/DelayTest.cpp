/*
 * Drives delay units, the relay between a unit and its clients, and the delay settings with
 * messages, and checks what is stored, what clients are told and what reaches the hardware. A unit
 * takes a new value and informs its clients at once, but asks its driver to write it only some
 * ticks later. The tests therefore send first, then tick, and then read the calls of a recording
 * driver or the queued FPGA commands. Restart tests delete the object before its storage and build
 * both again, so values must come back from what was stored.
 */
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/DelayIntermediate.h"
#include "RirizOdu/Core/DelaySettings.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
#include "Support/TraceCollector.h"

using namespace ProcessingFixture;

namespace DelayTest
{
constexpr UWORD P_DELAY = cDelay::P_DELAY;
constexpr UWORD P_BYPASS = cDelay::P_BYPASS;
constexpr UWORD P_DELAY_MUTE = cDelay::P_MUTE_ON_DELAY_CHANGE;

// Keeps what the unit asks of its driver, in order: "M-16384", "D480", "U".
class cRecordingDelayDriver : public cDelayDriver
{
public:
    cRecordingDelayDriver(const char *name, cNonVolatileStorageManager &storage, bool forceDefaults)
        : cDelayDriver(name, 0, storage, forceDefaults)
    {
    }
    void MuteDelay(SWORD gain) override { mCalls.push_back("M" + std::to_string(gain)); }
    void UnMuteDelay() override { mCalls.push_back("U"); }
    void SetDelay(UWORD samples) override { mCalls.push_back("D" + std::to_string(samples)); }
    // Swapping leaves the list empty, so the calls of one tick are not seen again on the next.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(mCalls);
        return taken;
    }
    std::vector<std::string> mCalls;
};
} // namespace DelayTest

using namespace DelayTest;
using tCalls = std::vector<std::string>;

// Create builds only the driver and its unit; Start also links a client and uses up the write that
// follows start-up. A test that looks at that first write must use Create.
class Delay : public cProcessingTest
{
protected:
    cRecordingDelayDriver *Create(bool forceDefaults = false)
    {
        cSyscallPollLocker lock;
        mDriver = Own(new cRecordingDelayDriver("Delay, Input Channel 01", *mStorage, forceDefaults));
        mUnit = mDriver->GetUnit();
        return mDriver;
    }
    void Start()
    {
        Create();
        mClient = Listener("client");
        for (UWORD p : {P_DELAY, P_BYPASS, P_DELAY_MUTE})
            Link(mUnit->GetName(), p, "client", p);
        // The stored delay reaches the hardware two ticks after start.
        Tick();
        Tick();
        // Without this, the start-up write and any messages so far would be counted as the test's
        // own.
        mDriver->Take();
        mClient->Clear();
    }
    // What the driver was asked on each of `ticks` ticks.
    std::vector<tCalls> Ticks(int ticks)
    {
        // One entry per tick, in order; an empty entry is a tick on which the driver was asked
        // nothing.
        std::vector<tCalls> calls;
        for (int i = 0; i < ticks; ++i)
        {
            Tick();
            calls.push_back(mDriver->Take());
        }
        return calls;
    }
    // Returns the payload of the last message the client got. A lone 0xEE means that no reply
    // came, which keeps it apart from a reply with an empty payload. The client is cleared first,
    // so earlier informs must be checked before this call.
    std::vector<UBYTE> Reply(UWORD method)
    {
        mClient->Clear();
        Send(mUnit, method, {}, mClient->GetHandle());
        const auto replies = mClient->Received();
        return replies.empty() ? std::vector<UBYTE>{0xEE} : replies.back().mPayload;
    }

    cRecordingDelayDriver *mDriver = nullptr;
    cDelay *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(Delay, TheStoredDelayReachesTheHardwareTwoTicksAfterStart)
{
    Create();
    EXPECT_EQ(Ticks(3), (std::vector<tCalls>{{}, {"D0", "U"}, {}}));
}

TEST_F(Delay, ChangesApplyOnTheSecondTickOrOnTheFourthWhenMuting)
{
    Start();
    Send(mUnit, P_DELAY, cBytes().U16(480));
    EXPECT_EQ(mClient->ReceivedWithMethod(P_DELAY).size(), 1u);
    // The client was informed at once, but the write waits: nothing on tick 1, the delay and the
    // unmute together on tick 2.
    EXPECT_EQ(Ticks(3), (std::vector<tCalls>{{}, {"D480", "U"}, {}}));

    Send(mUnit, P_DELAY_MUTE, cBytes().U8(1));
    EXPECT_EQ(mClient->ReceivedWithMethod(P_DELAY_MUTE).size(), 1u);
    Send(mUnit, P_DELAY, cBytes().U16(960));
    // With muting on, tick 1 mutes, ticks 2 and 3 let the mute work, and tick 4 writes the delay
    // and unmutes.
    EXPECT_EQ(Ticks(5), (std::vector<tCalls>{{"M-16384"}, {}, {}, {"D960", "U"}, {}}));

    // A second change during the muting phase starts it again.
    Send(mUnit, P_DELAY, cBytes().U16(100));
    // Stops halfway through the four ticks, before 100 is due. The change to 200 then mutes again
    // and waits the full time.
    Ticks(2);
    Send(mUnit, P_DELAY, cBytes().U16(200));
    EXPECT_EQ(Ticks(4), (std::vector<tCalls>{{"M-16384"}, {}, {}, {"D200", "U"}}));
}

TEST_F(Delay, TheSameValueIsPassedOnButSchedulesNothing)
{
    Start();
    // The unit already has delay 0 and bypass off. Clients are still informed, but no write is
    // scheduled.
    Send(mUnit, P_DELAY, cBytes().U16(0));
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    EXPECT_EQ(mClient->ReceivedWithMethod(P_DELAY).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_BYPASS).size(), 1u);
    EXPECT_FALSE(mUnit->IsChangePending());
    EXPECT_EQ(Ticks(3), (std::vector<tCalls>{{}, {}, {}}));
}

TEST_F(Delay, BypassWritesZeroAndKeepsTheStoredDelay)
{
    Start();
    Send(mUnit, P_DELAY, cBytes().U16(1000));
    Ticks(2);
    Send(mUnit, P_BYPASS, cBytes().U8(1));
    // Bypass is applied as a delay of zero, through the same two-tick wait. The stored 1000 stays,
    // so switching bypass off restores it without a client sending it again.
    EXPECT_EQ(Ticks(2), (std::vector<tCalls>{{}, {"D0", "U"}}));
    EXPECT_EQ(mUnit->GetDelay(), 1000);
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    EXPECT_EQ(Ticks(2), (std::vector<tCalls>{{}, {"D1000", "U"}}));
}

TEST_F(Delay, StatusVersionsTrackingAndRecallFilter)
{
    Start();
    Send(mUnit, P_DELAY, cBytes().U16(0x1234));
    // A status is the version, the delay with its high byte first, and the bypass byte.
    EXPECT_EQ(Reply(M_ALL_GET_CURRENT_STORE), (std::vector<UBYTE>{1, 0x12, 0x34, 0}));

    // Versions 0 and 1 are taken and informed even when nothing changes.
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {0, 0x00, 0x10, 1});
    EXPECT_EQ(mUnit->GetDelay(), 0x10);
    EXPECT_TRUE(mUnit->IsBypassed());
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {1, 0x00, 0x10, 1});
    // The second status repeated the values of the first, yet both informed, which makes two of
    // each.
    EXPECT_EQ(mClient->ReceivedWithMethod(P_DELAY).size(), 2u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_BYPASS).size(), 2u);

    // A later version or a short status changes nothing.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {2, 0x00, 0x20, 0});
    // One byte short: the bypass byte is missing, so the delay is not taken either.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {1, 0x00, 0x20});
    EXPECT_EQ(mUnit->GetDelay(), 0x10);
    EXPECT_TRUE(mUnit->IsBypassed());

    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // With tracking on and nothing changed since, the update is refused. The empty payload is that
    // refusal and not a missing reply, which would give 0xEE.
    const std::vector<UBYTE> unchanged = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_TRUE(unchanged.empty());
    EXPECT_EQ(mClient->Received().back().mMethod, M_REPLY_FAIL);
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    // Once something has changed, the answer is the whole status, including the delay that did not
    // change.
    EXPECT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (std::vector<UBYTE>{1, 0x00, 0x10, 0}));

    mDriver->SetRecallFilter(true);
    // This form of the recall obeys the filter, so the delay stays at 0x10 and 0x30 is ignored.
    Send(mUnit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x00, 0x30, 0});
    EXPECT_EQ(mUnit->GetDelay(), 0x10);

    // Defaults: bypass off, delay 0, both informed.
    mClient->Clear();
    {
        cSyscallPollLocker lock;
        mDriver->Reset();
    }
    Drain();
    EXPECT_EQ(mUnit->GetDelay(), 0);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_DELAY).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_BYPASS).size(), 1u);
}

TEST_F(Delay, ARestartKeepsTheStoredDelay)
{
    Start();
    Send(mUnit, P_DELAY, cBytes().U16(4800));
    Send(mUnit, P_BYPASS, cBytes().U8(1));
    // The driver holds a reference to the storage, so it must go before the storage is replaced.
    Delete(mDriver);
    {
        cSyscallPollLocker lock;
        mStorage.reset();
        mStorage = NewStorage();
    }
    Create();
    EXPECT_EQ(mUnit->GetDelay(), 4800);
    EXPECT_TRUE(mUnit->IsBypassed());
    Delete(mDriver);
    // Forcing defaults makes the new driver ignore the stored 4800 and bypass.
    Create(true);
    EXPECT_EQ(mUnit->GetDelay(), 0);
    EXPECT_FALSE(mUnit->IsBypassed());
}

TEST_F(Delay, ChannelDriversWriteTheirFPGADelayChannel)
{
    cFPGADelayUnit delayUnit(&mFDSP);
    struct sCase
    {
        const char *mName;
        bool mMix;
        int mChannel;
        UWORD mAddress;
    };
    // Input channels use their index as the address, and mix channels start at 128. The main
    // channel with index 40 lies a further 32 up, at 200.
    const sCase cases[] = {
        {"Delay, Input Channel 04", false, 3, 3},
        {"Mix Delay, Aux Channel 01 ", true, 0, 128},
        {"Mix Delay, Main Channel 01 Left", true, 40, 128 + 40 + 32},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cDelayDriver *driver = nullptr;
        {
            cSyscallPollLocker lock;
            // The two drivers are different types, so one branch is cast to the shared base to
            // give the conditional a single type.
            driver = c.mMix ? static_cast<cDelayDriver *>(
                                  Own(new cMixDelayDriver(c.mName, c.mChannel, *mStorage, &delayUnit, false)))
                            : Own(new cInputDelayDriver(c.mName, c.mChannel, *mStorage, &delayUnit, false));
        }
        cNetObject *unit = driver->GetUnit();
        Send(unit, P_DELAY, cBytes().U16(300));
        // The delay of 300 is sent before the first tick, so it replaces the start-up write and a
        // single command goes out.
        Tick();
        Tick();
        const auto commands = Commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].mProcessor, FPGA_DELAY_UNIT);
        EXPECT_EQ(commands[0].mAddress, c.mAddress);
        EXPECT_EQ(commands[0].mWords, std::vector<ULONG>{300});
        Delete(driver);
    }
}

TEST_F(Delay, IntermediateRelaysBothWaysAndMirrorsToTheRightUnit)
{
    cRecordingDelayDriver *left = Create();
    cRecordingDelayDriver *right = nullptr;
    {
        cSyscallPollLocker lock;
        right = Own(new cRecordingDelayDriver("Delay, Input Channel 02", *mStorage, false));
    }
    // Set before the relay exists, so 77 can reach the client and the right unit only when the
    // relay reads the left unit's value.
    Send(left->GetUnit(), P_DELAY, cBytes().U16(77));
    cProbe *client = Listener("delay client");
    {
        cSyscallPollLocker lock;
        Make<cDelayIntermediate>("Delay, Input Channel 01 - Intermediate", "Delay, Input Channel 01",
                                 "Delay, Input Channel 02");
    }
    Drain();
    const std::string relay = "Delay, Input Channel 01 - Intermediate";
    // The last argument asks for the current value at once, not just for later changes. The two
    // links back let the client's own changes reach the relay.
    Link(relay, P_DELAY, "delay client", P_DELAY, true);
    Link(relay, P_BYPASS, "delay client", P_BYPASS, true);
    Link("delay client", P_DELAY, relay, P_DELAY);
    Link("delay client", P_BYPASS, relay, P_BYPASS);
    // The unit's value came through the sync and reached the new client.
    ASSERT_FALSE(client->ReceivedWithMethod(P_DELAY).empty());
    EXPECT_EQ(client->ReceivedWithMethod(P_DELAY).back().Word(0), 77);
    EXPECT_EQ(right->GetUnit()->GetDelay(), 77);
    client->Clear();

    client->Change(P_DELAY, 555, 0, client->GetHandle());
    Drain();
    EXPECT_EQ(left->GetUnit()->GetDelay(), 555);
    EXPECT_EQ(right->GetUnit()->GetDelay(), 555);
    // The sender already has the value it sent, so an accepted change is not echoed to it.
    EXPECT_TRUE(client->ReceivedWithMethod(P_DELAY).empty());

    // A change on the unit reaches the client.
    Send(left->GetUnit(), P_BYPASS, cBytes().U8(1));
    ASSERT_EQ(client->ReceivedWithMethod(P_BYPASS).size(), 1u);
    // A change made on the left unit itself also passes through the relay to the right one.
    EXPECT_TRUE(right->GetUnit()->IsBypassed());
}

TEST_F(Delay, ARelayAndItsClientsTakeBackADelayTheChannelRefuses)
{
    cInputDelayDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = Own(new cInputDelayDriver("Delay, Input Channel 01", 0, *mStorage, nullptr, false));
    }
    cDelay *unit = driver->GetUnit();
    Send(unit, P_DELAY, cBytes().U16(480));
    const std::string relay = "Delay, Input Channel 01 - Intermediate";
    {
        cSyscallPollLocker lock;
        // Null for the right unit: this relay serves one channel and mirrors to none.
        Make<cDelayIntermediate>(relay.c_str(), "Delay, Input Channel 01", nullptr);
    }
    Drain();
    cProbe *client = Listener("delay client");
    Link(relay, P_DELAY, "delay client", P_DELAY, true);
    Link("delay client", P_DELAY, relay, P_DELAY);
    client->Clear();

    // An input channel delays at most 32767 samples.
    client->Change(P_DELAY, 32768, 0, client->GetHandle());
    Drain();
    // The unit refuses 32768 and keeps 480. The relay must then send 480 even to the client that
    // made the change, or that client would go on showing a delay that is not in use.
    EXPECT_EQ(unit->GetDelay(), 480);
    ASSERT_FALSE(client->ReceivedWithMethod(P_DELAY).empty());
    EXPECT_EQ(client->ReceivedWithMethod(P_DELAY).back().Word(0), 480);
    // A client linked afterwards gets the relay's own copy, so this shows that the relay did not
    // keep the refused value.
    cProbe *late = Listener("late delay client");
    Link(relay, P_DELAY, "late delay client", P_DELAY, true);
    ASSERT_FALSE(late->ReceivedWithMethod(P_DELAY).empty());
    EXPECT_EQ(late->ReceivedWithMethod(P_DELAY).back().Word(0), 480);

    // A delay the channel takes still passes by its sender.
    client->Clear();
    client->Change(P_DELAY, 32767, 0, client->GetHandle());
    Drain();
    EXPECT_EQ(unit->GetDelay(), 32767);
    EXPECT_TRUE(client->ReceivedWithMethod(P_DELAY).empty());
}

TEST_F(Delay, AStatusWithADelayTooLongForItsChannelStillRecallsItsBypass)
{
    cInputDelayDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = Own(new cInputDelayDriver("Delay, Input Channel 01", 0, *mStorage, nullptr, false));
    }
    cDelay *unit = driver->GetUnit();
    Send(unit, P_DELAY, cBytes().U16(480));
    cProbe *client = Listener("delay client");
    Link("Delay, Input Channel 01", P_DELAY, "delay client", P_DELAY);
    Link("Delay, Input Channel 01", P_BYPASS, "delay client", P_BYPASS);

    // 0x8000 samples is one more than an input channel delays.
    Send(unit, M_ALL_SET_CURRENT_STORE, {1, 0x80, 0x00, 1});
    EXPECT_EQ(unit->GetDelay(), 480);
    EXPECT_TRUE(unit->IsBypassed());
    // The refused delay is still informed, with the 480 that remains in force, so a client
    // expecting the recalled value is corrected.
    ASSERT_EQ(client->ReceivedWithMethod(P_DELAY).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(P_DELAY).back().Word(0), 480);
    ASSERT_EQ(client->ReceivedWithMethod(P_BYPASS).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(P_BYPASS).back().mPayload, std::vector<UBYTE>{1});
}

class DelaySettings : public cProcessingTest
{
protected:
    cDelaySettings *Create()
    {
        cSyscallPollLocker lock;
        mSettings = Own(new cDelaySettings(*mStorage));
        return mSettings;
    }
    cDelaySettings *mSettings = nullptr;
};

TEST_F(DelaySettings, DefaultsStatusAndPersistence)
{
    Create();
    // The scale is 0x8000 plus 256 for each step: 0x9400 is 20 steps above zero, and the 30 sent
    // below is 0x9E00.
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_TEMPERATURE), 0x9400);
    cProbe *client = Listener("client");
    for (UWORD p = 0x1000; p <= 0x1006; ++p)
        Link(cDelaySettings::OBJECT_NAME, p, "client", p);
    client->Clear();

    Send(mSettings, cDelaySettings::P_MIX_UNITS, {cDelaySettings::DELAY_UNITS_FEET});
    Send(mSettings, cDelaySettings::P_PFL_MUTE, {1});
    Send(mSettings, cDelaySettings::P_TEMPERATURE, cBytes().U16(0x8000 + 256 * 30));
    EXPECT_EQ(client->Received().size(), 3u);
    client->Clear();
    Send(mSettings, M_ALL_GET_CURRENT_STORE, {}, client->GetHandle());
    ASSERT_EQ(client->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // After the version come six one-byte settings and then the temperature, high byte first. The
    // 2 is the mix unit, the 1 the PFL mute.
    EXPECT_EQ(client->ReceivedWithMethod(M_REPLY_OK)[0].mPayload,
              (std::vector<UBYTE>{1, 0, 0, 2, 0, 0, 1, 0x9E, 0x00}));

    // Only version 1, and only whole, is taken; it informs all seven in order.
    client->Clear();
    // The first status has the wrong version and the next is one byte short. Neither may inform or
    // change anything.
    Send(mSettings, M_ALL_SET_CURRENT_STORE, {0, 1, 1, 1, 1, 1, 1, 0x90, 0});
    Send(mSettings, M_ALL_SET_CURRENT_STORE, {1, 1, 1, 1, 1, 1, 1, 0x90});
    EXPECT_TRUE(client->Received().empty());
    Send(mSettings, M_ALL_SET_CURRENT_STORE, {1, 3, 1, 1, 0, 0, 0, 0x90, 0});
    const auto informed = client->Received();
    ASSERT_EQ(informed.size(), 7u);
    for (UWORD p = 0; p < 7; ++p)
        EXPECT_EQ(informed[p].mMethod, 0x1000 + p);
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_INPUT_UNITS), cDelaySettings::DELAY_UNITS_SAMPLES);

    Delete(mSettings);
    {
        cSyscallPollLocker lock;
        mStorage.reset();
        mStorage = NewStorage();
    }
    Create();
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_INPUT_UNITS), 3);
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_INPUT_MUTE), 1);
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_TEMPERATURE), 0x9000);
    Send(mSettings, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_INPUT_UNITS), 0);
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_TEMPERATURE), 0x9400);
}

// A mute choice is kept as the byte that came, from a message or a status,
// and given back so in the status and to a new listener.
TEST_F(DelaySettings, AMuteChoiceIsKeptAsTheByteThatCame)
{
    Create();
    cProbe *client = Listener("client");
    // 2 is neither off nor 1, so a setting that was reduced to a boolean would come back as 1 and
    // fail here.
    Send(mSettings, cDelaySettings::P_INPUT_MUTE, {2});
    Send(mSettings, M_ALL_GET_CURRENT_STORE, {}, client->GetHandle());
    ASSERT_EQ(client->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(M_REPLY_OK)[0].mPayload,
              (std::vector<UBYTE>{1, 0, 2, 0, 0, 0, 0, 0x94, 0x00}));
    Link(cDelaySettings::OBJECT_NAME, cDelaySettings::P_INPUT_MUTE, "client", cDelaySettings::P_INPUT_MUTE, true);
    const auto told = client->ReceivedWithMethod(cDelaySettings::P_INPUT_MUTE);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mPayload, std::vector<UBYTE>{2});

    Send(mSettings, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0, 5, 0, 0, 0x94, 0});
    EXPECT_EQ(mSettings->GetValue(cDelaySettings::P_MIX_MUTE), 5);
}

// The settings keep no scene update and no tracking of their own: a peer's
// update is refused with an empty answer and its tracking switch is an
// unknown method, traced, that changes nothing.
TEST_F(DelaySettings, TheSceneUpdateAndTheTrackingSwitchGoToTheNetObjectBase)
{
    Create();
    cProbe *client = Listener("client");
    for (UWORD p = 0x1000; p <= 0x1006; ++p)
        Link(cDelaySettings::OBJECT_NAME, p, "client", p);
    std::vector<UWORD> before;
    for (UWORD p = 0x1000; p <= 0x1006; ++p)
        before.push_back(mSettings->GetValue(p));
    // Asks for the update and checks for one empty refusal and no acceptance. It runs before and
    // after the tracking switch, so the second run shows that the switch had no effect. A failing
    // ASSERT leaves only this lambda, not the test.
    const auto refusedUpdate = [&] {
        client->Clear();
        Send(mSettings, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, client->GetHandle());
        const auto refusals = client->ReceivedWithMethod(M_REPLY_FAIL);
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_TRUE(refusals[0].mPayload.empty());
        EXPECT_TRUE(client->ReceivedWithMethod(M_REPLY_OK).empty());
    };

    // Must exist before the first request, because its trace is counted right after.
    cTraceCollector traces;
    refusedUpdate();
    EXPECT_EQ(traces.Count(QStringLiteral("NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for %1")
                               .arg(QLatin1String(cDelaySettings::OBJECT_NAME))),
              1);

    client->Clear();
    Send(mSettings, M_CURRENT_STORE_TRACKING_CHANGES, {1}, client->GetHandle());
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Method: %1 ").arg(M_CURRENT_STORE_TRACKING_CHANGES)), 1);
    // Unlike the refused update, the unknown method gets no reply at all, only its trace.
    EXPECT_TRUE(client->Received().empty());
    EXPECT_FALSE(mSettings->IsTrackingChanges());
    refusedUpdate();
    for (UWORD p = 0x1000; p <= 0x1006; ++p)
        EXPECT_EQ(mSettings->GetValue(p), before[p - 0x1000]) << p;
}
