// The bank mirror on a running core, linked to stand-ins for the three bank
// switchers, the surface's bank switcher manager and the home switch: it
// takes the strip tables and states they send, hands assignment changes to
// its listeners with their undo, sends changed banks once per tick, and
// refuses messages of the wrong length.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Keeps one entry for each call, even a call with an empty list, so a test can tell "called with
// nothing" from "not called". It takes no lock: tests read it after Send has settled the core, or
// after an assign task has returned on their own thread.
class cRecordingBankListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> events) override { mCalls.push_back(events); }
    std::vector<QList<tEvent>> mCalls;
};

// Table sizes and byte offsets in the tests build on this: 6 layers x 12 strips x 2 bytes = 144
// bytes for a full table. It has to match the unit type chosen in SetUp.
constexpr int STRIPS = 12; // each bank of the model

class UIBankSwitcherManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy keeps signal arguments as QVariants, so the types in the spied signals must
        // be known to Qt's meta-type system before a test creates a spy.
        qRegisterMetaType<eBank>("eBank");
        qRegisterMetaType<UBYTE>("UBYTE");
        // Has to come before GetBankList below, as the unit type decides which banks get a probe.
        mDescription.SetUnitType(UNIT_TYPE_V8200); // three banks of twelve
        {
            // Net objects are created and destroyed with this lock held. The block ends it before
            // Settle is called, and Send keeps the same order.
            cSyscallPollLocker lock;
            for (eBank bank : mDescription.GetBankList())
            {
                const std::string name = mDescription.GetBankSwitcherName(bank);
                mSwitchers[bank] = std::make_unique<cProbe>(name.c_str(), 0x600);
            }
            mSurfaceManager = std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, 0x30);
            mHome = std::make_unique<cProbe>(SurfaceObjectNames::HOME_SWITCH, 1);
            // Made last, so that the objects it links to by name already exist.
            mBanks = MakeNetObject<cUIBankSwitcherManager>(cUIBankSwitcherManager::OBJECT_NAME, "", &mDescription);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Linking may leave messages in the probes; dropping them lets the tests count received
        // messages from zero. The recorded syncs survive this, since the link test reads them
        // afterwards.
        for (auto &switcher : mSwitchers)
            switcher.second->Clear();
        mSurfaceManager->Clear();
    }
    void TearDown() override
    {
        // The mirror goes first, while the objects it is linked to still exist, and the probes
        // follow.
        cSyscallPollLocker lock;
        mBanks.reset();
        mSwitchers.clear();
        mSurfaceManager.reset();
        mHome.reset();
    }

    // A bank switcher's strip table: every strip of every layer (type,
    // number), from a function of layer and strip.
    static std::vector<UBYTE> Table(const std::function<sChannelStripKey(int layer, int strip)> &key)
    {
        // Layers follow one another, with two bytes to a strip. Layer 2, strip 5 starts at byte (2
        // x 12 + 5) x 2 = 58, and the whole table is 144 bytes.
        std::vector<UBYTE> bytes;
        for (int layer = 0; layer < 6; ++layer)
            for (int strip = 0; strip < STRIPS; ++strip)
            {
                const sChannelStripKey k = key(layer, strip);
                bytes.push_back(UBYTE(k.mChannelStripType));
                bytes.push_back(k.mChannelStripNumber);
            }
        return bytes;
    }
    // The number travels as one byte, so it has to stay within 0 to 255; the largest used here is
    // 71.
    static sChannelStripKey Input(int number) { return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)}; }

    // Publishes the payload from a probe as if that object's parameter had changed, then waits
    // until the core has dealt with it, so the caller can check results at once. ASSERT_TRUE
    // requires a void function, and a failure leaves this helper, not the calling test.
    void Send(cProbe *from, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            // An empty payload gives a message of length zero, which the spill test uses to clear
            // a table.
            cJTNetMessage change(UWORD(payload.size()));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            from->Publish(parameter, change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Declared first and so destroyed last: the core outlives the net objects declared after it.
    cCoreRunner mCore;
    cSurfaceHardwareDiscoveryBase mDescription;
    std::map<eBank, std::unique_ptr<cProbe>> mSwitchers;
    std::unique_ptr<cProbe> mSurfaceManager;
    std::unique_ptr<cProbe> mHome;
    tNetObjectPtr<cUIBankSwitcherManager> mBanks;
};

TEST_F(UIBankSwitcherManagerTest, LinksToEachBankSwitcherAndTheSurfacesManager)
{
    // Held for the whole test, so the link lists can't change while they are compared.
    cSyscallPollLocker lock;
    for (auto &switcher : mSwitchers)
    {
        const eBank bank = switcher.first;
        // Pairs of the switcher's method and the mirror's method it feeds, compared in the order
        // the links were made. The mirror has a separate method for each bank, at a base plus the
        // bank's value: a bank of value 1 gets its strip table at 0x1001 and its layer at 0x1009.
        std::vector<std::pair<UWORD, UWORD>> synced;
        for (const cProbe::sSync &sync : switcher.second->mSyncs)
            synced.emplace_back(sync.mSourceMethod, sync.mDestinationMethod);
        // Every link but the layer-button one asks for the current value.
        EXPECT_EQ(synced, (std::vector<std::pair<UWORD, UWORD>>{{0x1001, UWORD(0x1000 + bank)},
                                                                {0x1004, UWORD(0x1008 + bank)},
                                                                {0x1005, UWORD(0x100F + bank)},
                                                                {0x15BF, UWORD(0x1012 + bank)},
                                                                {0x15C0, UWORD(0x1015 + bank)},
                                                                {0x15B2, UWORD(0x1005 + bank)}}))
            << "bank " << bank;
        // The layer-button link asks for no value and so leaves no sync record; the switcher's own
        // list of receivers shows it instead.
        EXPECT_EQ(switcher.second->GetNumberOfInformListItems(0x1006), 1);
        // The assigned strips and the layer go both ways.
        EXPECT_EQ(mBanks->GetNumberOfInformListItems(UWORD(0x1000 + bank)), 1);
        EXPECT_EQ(mBanks->GetNumberOfInformListItems(UWORD(0x1008 + bank)), 1);
        // The shown strips come in from the switcher and are not sent back, so nobody listens to
        // the mirror here.
        EXPECT_EQ(mBanks->GetNumberOfInformListItems(UWORD(0x1005 + bank)), 0);
    }
    EXPECT_EQ(mSurfaceManager->GetNumberOfInformListItems(0x1012), 1);
    EXPECT_EQ(mSurfaceManager->GetNumberOfInformListItems(0x1013), 1);
    EXPECT_EQ(mBanks->GetNumberOfInformListItems(0x1003), 1);
    EXPECT_EQ(mHome->GetNumberOfInformListItems(0x1000), 1);
}

TEST_F(UIBankSwitcherManagerTest, ABankSwitchersTableFillsTheMirrorAndTellsTheListenersOnlyOfChanges)
{
    cRecordingBankListener listener;
    mBanks->ListenToBankConfigurationChanges(&listener);
    mBanks->ListenToBankConfigurationChanges(&listener); // once only
    // Gives each place its own number, so a mixed-up layer or strip shows: layer 2, strip 5 holds
    // 2 x 12 + 5 = 29, and the last strip of layer 5 holds 5 x 12 + 11 = 71.
    const std::vector<UBYTE> table = Table([](int layer, int strip) { return Input(layer * STRIPS + strip); });
    Send(mSwitchers[BANK_MIDDLE].get(), 0x1001, table);
    ASSERT_EQ(listener.mCalls.size(), 1u);
    // All 72 places count as changed, even the first with input 0, because an empty place differs
    // from it in type.
    EXPECT_EQ(listener.mCalls[0].size(), 6 * STRIPS);
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_MIDDLE, 2, 5), Input(29));
    EXPECT_EQ(mBanks->GetAssignedChannelStripKeys(BANK_MIDDLE, 5).last(), Input(71));
    EXPECT_EQ(mBanks->GetAssignedChannelStripKeys(BANK_MIDDLE).size(), 6);
    // The same place in another bank stays empty: a table fills the bank of the switcher that sent
    // it.
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 2, 5), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));

    // The same table again changes nothing and calls nobody.
    Send(mSwitchers[BANK_MIDDLE].get(), 0x1001, table);
    EXPECT_EQ(listener.mCalls.size(), 1u);

    // The shown strips come on their own parameter.
    QSignalSpy visible(mBanks.get(), &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged);
    Send(mSwitchers[BANK_RIGHT].get(), 0x15B2, Table([](int, int strip) { return Input(strip); }));
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(mBanks->GetVisibleChannelStripKeys(BANK_RIGHT, 4).at(3), Input(3));
    mBanks->StopListeningToBankConfigurationChanges(&listener);
}

TEST_F(UIBankSwitcherManagerTest, ShortTablesAndOutOfRangeQueriesAreRefusedWithATrace)
{
    cTraceCollector traces;
    cRecordingBankListener listener;
    mBanks->ListenToBankConfigurationChanges(&listener);
    std::vector<UBYTE> shortTable = Table([](int, int strip) { return Input(strip); });
    // One byte short: 143 instead of 144. A table is taken whole or not at all, so strip 1 of
    // layer 0 stays empty although its bytes did arrive.
    shortTable.resize(shortTable.size() - 1);
    Send(mSwitchers[BANK_LEFT].get(), 0x1001, shortTable);
    Send(mSwitchers[BANK_LEFT].get(), 0x15B2, shortTable);
    EXPECT_TRUE(listener.mCalls.empty());
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, 1), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    // The assigned and the shown table go through the same length check, hence two traces of the
    // same text.
    EXPECT_EQ(traces.Count("Strip settings of 143 bytes for a bank of 12 strips"), 2);

    // Layer 6 and strip 12 are each one past the end of their range. Both queries answer with the
    // empty key, and the one for shown strips traces the same text as the one for assigned strips,
    // so the count is 2.
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 6, 0), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(mBanks->GetVisibleChannelStripKey(BANK_LEFT, 0, 12), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(traces.Count("Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey"), 2);
    EXPECT_EQ(mBanks->GetBankIndexForBank(eBank(7)), -1);
    EXPECT_EQ(traces.Count("No Index Bank 7"), 1);
    mBanks->StopListeningToBankConfigurationChanges(&listener);
}

TEST_F(UIBankSwitcherManagerTest, AssignTasksReturnTheirUndoAndGoOutOncePerBankOnTheNextTick)
{
    cRecordingBankListener sender;
    cRecordingBankListener other;
    mBanks->ListenToBankConfigurationChanges(&sender);
    mBanks->ListenToBankConfigurationChanges(&other);
    cTraceCollector traces;

    // Two changes to the same strip, one for a layer that does not exist, and one for another
    // bank. The bad one is skipped without stopping those after it.
    const QList<tEvent> events{{BANK_LEFT, 1, 3, Input(10)},
                               {BANK_LEFT, 1, 3, Input(11)},
                               {BANK_LEFT, 6, 0, Input(1)},
                               {BANK_RIGHT, 0, 0, Input(5)}};
    const QList<tEvent> undo = mBanks->PerformStripAssignTasks(events, &sender);
    EXPECT_EQ(traces.Count("Invalid Layer and Strip parameters passed into PerformStripAssignTasks"), 1);
    // Newest first: applying the list in order restores the table.
    ASSERT_EQ(undo.size(), 3);
    // Each undo entry holds the key its strip had just before that change. Run in order, the left
    // strip goes from 11 back to 10 and then to empty; run in reverse it would end at 10.
    EXPECT_EQ(undo[0].mBank, BANK_RIGHT);
    EXPECT_EQ(undo[1].mChannelStripKey, Input(10));
    EXPECT_EQ(undo[2].mChannelStripKey, (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_TRUE(sender.mCalls.empty()) << "the sender is left out";
    ASSERT_EQ(other.mCalls.size(), 1u);
    EXPECT_EQ(other.mCalls[0].size(), 3);
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 1, 3), Input(11));

    // The second tick shows that a bank already sent does not go out again.
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> left = mSwitchers[BANK_LEFT]->ReceivedWithMethod(0x1001);
    // Two changes to the left bank make one message, carrying the whole table with the last key.
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left[0].mPayload.size(), size_t(6 * STRIPS * 2));
    // Entry (layer 1, strip 3) at byte (1 x 12 + 3) x 2.
    EXPECT_EQ(left[0].mPayload[30], INPUT_CHANNEL);
    EXPECT_EQ(left[0].mPayload[31], 11);
    EXPECT_EQ(mSwitchers[BANK_RIGHT]->ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_TRUE(mSwitchers[BANK_MIDDLE]->ReceivedWithMethod(0x1001).empty());

    // A key a strip already has: no change, no undo, no message, but the
    // listeners still hear (of nothing).
    const QList<tEvent> none = mBanks->PerformStripAssignTask({BANK_LEFT, 1, 3, Input(11)}, nullptr);
    EXPECT_TRUE(none.isEmpty());
    ASSERT_EQ(sender.mCalls.size(), 1u);
    EXPECT_TRUE(sender.mCalls[0].isEmpty());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mSwitchers[BANK_LEFT]->ReceivedWithMethod(0x1001).size(), 1u);

    // The undo list puts it all back.
    mBanks->PerformStripAssignTasks(undo, nullptr);
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(BANK_LEFT, 1, 3), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    mBanks->StopListeningToBankConfigurationChanges(&sender);
    mBanks->StopListeningToBankConfigurationChanges(&other);
}

// A screen's assignment takes the strip table, then the network flags; a
// tick that met a busy table while holding the network flags would hang
// both. A tick waits for neither and sends the changed bank on a later tick.
TEST_F(UIBankSwitcherManagerTest, ATickWaitsForNoBusyStripTable)
{
    // Leaves the left bank waiting to be sent, so the tick below has something it would need the
    // strip table for.
    mBanks->PerformStripAssignTask({BANK_LEFT, 2, 4, Input(9)}, nullptr);
    std::atomic<bool> tickReturned{false};
    bool returnedWhileBusy = false;
    std::thread tick;
    // A layer key press is announced with the strip table held.
    QObject::connect(
        mBanks.get(), &cUIBankSwitcherManager::BankSwitcherLayerPressed, mBanks.get(),
        [&](eBank, UBYTE, bool) {
            // The tick must run on a thread of its own: the handler's thread holds the strip
            // table, and taking it again from there would not show whether another thread has to
            // wait.
            tick = std::thread([&] {
                mBanks->ActionTick();
                tickReturned = true;
            });
            // Joining here instead would hang for good if the tick did wait for the table. The
            // handler gives up, returns and frees the table, so the test fails rather than stalls.
            returnedWhileBusy = WaitFor([&] { return tickReturned.load(); });
        },
        Qt::DirectConnection);
    // The direct connection runs the handler inside the dispatch of this message, so it is over
    // once Send has settled.
    Send(mSwitchers[BANK_MIDDLE].get(), 0x1006, {2});
    // If the handler never ran, there is no thread, and join would throw.
    ASSERT_TRUE(tick.joinable());
    tick.join();
    EXPECT_TRUE(returnedWhileBusy) << "the tick waited for the strip table";
    // The tick skipped the busy table but kept the bank marked as changed, as the next tick
    // proves.
    EXPECT_TRUE(mSwitchers[BANK_LEFT]->ReceivedWithMethod(0x1001).empty());

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> left = mSwitchers[BANK_LEFT]->ReceivedWithMethod(0x1001);
    ASSERT_EQ(left.size(), 1u);
    // Entry (layer 2, strip 4) at byte (2 x 12 + 4) x 2.
    EXPECT_EQ(left[0].mPayload[56], INPUT_CHANNEL);
    EXPECT_EQ(left[0].mPayload[57], 9);
}

TEST_F(UIBankSwitcherManagerTest, LayerLinksGoOutTogetherAndComeInOneByOne)
{
    cTraceCollector traces;
    QSignalSpy links(mBanks.get(), &cUIBankSwitcherManager::LayerLinkChanged);
    // Bank indexes run from 0 to 2, so 3 is refused with a trace and emits no signal.
    mBanks->SetBankLayerLinked(3, true);
    EXPECT_EQ(traces.Count("Invalid bank 3"), 1);
    mBanks->SetBankLayerLinked(1, true);
    EXPECT_EQ(links.count(), 1);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = mSurfaceManager->ReceivedWithMethod(0x1012);
    ASSERT_EQ(sent.size(), 1u);
    // One byte per bank, by index; the links of all three go out even when one has changed.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{0, 1, 0}));

    // Compared with the mirror's 0, 1, 0, only the first byte differs, so one more signal comes,
    // not three.
    Send(mSurfaceManager.get(), 0x1012, {1, 1, 0});
    EXPECT_EQ(links.count(), 2) << "only bank 0 changed";
    EXPECT_TRUE(mBanks->GetBankLayerLinked(0));
}

TEST_F(UIBankSwitcherManagerTest, SpillsLayersAndTheGraphicEQFollowTheBankSwitchers)
{
    cTraceCollector traces;
    QSignalSpy spill(mBanks.get(), &cUIBankSwitcherManager::BankSpillConfigurationChanged);
    QSignalSpy spilt(mBanks.get(), &cUIBankSwitcherManager::BankSpiltChanged);
    cProbe *middle = mSwitchers[BANK_MIDDLE].get();

    // An empty spill of an empty table changes nothing.
    Send(middle, 0x15C0, {});
    EXPECT_EQ(spill.count(), 0);
    Send(middle, 0x15C0, Table([](int, int strip) { return Input(40 + strip); }));
    EXPECT_EQ(spill.count(), 1);
    EXPECT_EQ(mBanks->GetSpillChannelStripKeys(BANK_MIDDLE, 3).at(2), Input(42));
    // Another length is refused and the table kept.
    Send(middle, 0x15C0, std::vector<UBYTE>(60, 1));
    EXPECT_EQ(traces.Count("Unexpected message length"), 1);
    EXPECT_EQ(mBanks->GetSpillChannelStripKeys(BANK_MIDDLE, 3).at(2), Input(42));
    Send(middle, 0x15C0, {});
    EXPECT_EQ(spill.count(), 2);
    EXPECT_EQ(mBanks->GetSpillChannelStripKeys(BANK_MIDDLE, 0).at(0), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));

    // A layer change goes to the bank's switcher unless the bank is spilt.
    mBanks->ChangeBankSwitcherLayerIfNotSpilt(BANK_MIDDLE, 6);
    mBanks->ChangeBankSwitcherLayerIfNotSpilt(BANK_MIDDLE, 4);
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> layers = middle->ReceivedWithMethod(0x1004);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].mPayload, std::vector<UBYTE>{4});
    Send(middle, 0x15BF, {1});
    ASSERT_EQ(spilt.count(), 1);
    EXPECT_EQ(spilt.at(0).at(1).toBool(), true) << "the signal tells the state it changed to";
    EXPECT_TRUE(mBanks->GetBankSpilt(BANK_MIDDLE));
    // The count stays at 1 below: the spilt bank's layer change was dropped, not put off.
    mBanks->ChangeBankSwitcherLayerIfNotSpilt(BANK_MIDDLE, 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(middle->ReceivedWithMethod(0x1004).size(), 1u);

    // The graphic EQ follows the latest bank that reports.
    QSignalSpy flip(mBanks.get(), &cUIBankSwitcherManager::GEQFlipActiveChangedSignal);
    // One flag serves all banks. Left turns it on and right turns it off, which makes two changes
    // and leaves it off.
    Send(mSwitchers[BANK_LEFT].get(), 0x1005, {1});
    Send(mSwitchers[BANK_RIGHT].get(), 0x1005, {0});
    EXPECT_EQ(flip.count(), 2);
    EXPECT_FALSE(mBanks->GetGEQFlipActive());

    QSignalSpy pressed(mBanks.get(), &cUIBankSwitcherManager::BankSwitcherLayerPressed);
    Send(middle, 0x1006, {3});
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(2).toBool(), true) << "the bank is spilt";
}

namespace UIBankSwitcherManagerTestLifetime
{
// A listener whose call from the dispatch thread holds on until released,
// as a page would be mid-call when its owner deletes it.
class cHeldListener : public cBankConfigurationChangeListener
{
public:
    // The wait ends after 1000 sleeps of 5 ms, about five seconds, so a test that never releases
    // it fails instead of blocking the dispatch thread for good.
    void BankConfigurationChanged(QList<tEvent>) override
    {
        mEntered = true;
        for (int waited = 0; !mRelease && waited < 5000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mLeft = true;
    }
    // Atomic because the dispatch thread and the test's threads share them. Entered is set first
    // and left last, so together they bracket the call.
    std::atomic<bool> mEntered{false};
    std::atomic<bool> mRelease{false};
    std::atomic<bool> mLeft{false};
};

// One that stops listening from inside its own call.
class cLeavingListener : public cBankConfigurationChangeListener
{
public:
    explicit cLeavingListener(cUIBankSwitcherManager *banks) : mBanks(banks) {}
    // If stopping waited for every call under way, including the caller's own, this would
    // deadlock. The plain counter is enough, as the test triggers these calls from its own thread.
    void BankConfigurationChanged(QList<tEvent>) override
    {
        ++mCalls;
        mBanks->StopListeningToBankConfigurationChanges(this);
    }
    cUIBankSwitcherManager *mBanks;
    int mCalls = 0;
};
} // namespace UIBankSwitcherManagerTestLifetime

TEST_F(UIBankSwitcherManagerTest, StoppingToListenWaitsForACallUnderWayOnAnotherThread)
{
    using namespace UIBankSwitcherManagerTestLifetime;
    cHeldListener held;
    mBanks->ListenToBankConfigurationChanges(&held);
    {
        // Published by hand because Send would wait for the core to settle, which it can't do
        // while the listener holds up the dispatch.
        cSyscallPollLocker lock;
        cJTNetMessage change(2 * 6 * STRIPS);
        change.SetLength(2 * 6 * STRIPS);
        const std::vector<UBYTE> table = Table([](int, int strip) { return Input(strip); });
        for (size_t i = 0; i < table.size(); ++i)
            change.SetDataBufferUBYTE(table[i], int(i));
        mSwitchers[BANK_LEFT]->Publish(0x1001, change);
    }
    // Stopping before the call has begun would find nothing to wait for and prove nothing.
    ASSERT_TRUE(WaitFor([&] { return held.mEntered.load(); }));
    std::atomic<bool> stopped{false};
    // Stopping blocks until the listener is released, so it runs on another thread and leaves this
    // one free to release it.
    std::thread owner([&] {
        mBanks->StopListeningToBankConfigurationChanges(&held);
        stopped = true;
    });
    // Time enough for a stop that does not wait to return and be caught, and far below the
    // listener's own limit of five seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(stopped.load()) << "returned while the listener was still being called";
    // Must come before the join; otherwise the join would last until the listener's own time limit
    // runs out.
    held.mRelease = true;
    owner.join();
    EXPECT_TRUE(stopped.load());
    // Once stopping has returned, the call is over, so an owner may delete its listener right
    // after.
    EXPECT_TRUE(held.mLeft.load());
    ASSERT_TRUE(cCoreRunner::Settle());

    // Stopping from inside its own call returns at once, and the listener
    // hears nothing more.
    cLeavingListener leaving(mBanks.get());
    mBanks->ListenToBankConfigurationChanges(&leaving);
    mBanks->PerformStripAssignTask({BANK_LEFT, 0, 0, Input(40)}, nullptr);
    // A different strip and key, so this is a real change that would be announced; the count stays
    // at 1 because the listener has left.
    mBanks->PerformStripAssignTask({BANK_LEFT, 0, 1, Input(41)}, nullptr);
    EXPECT_EQ(leaving.mCalls, 1);
}
} // namespace
