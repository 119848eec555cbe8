// The registry without its worker: the manager's parameters and status,
// the refusal of malformed requests, the slots' stored values, and the
// stack's reports as the interface manager makes them.
#include "SennheiserMediaControlFixture.h"

#include "Support/TraceCollector.h"

#include <algorithm>

using namespace SennheiserMediaControlFixture;

namespace SennheiserMediaControlManagerTestDetail
{
// Two well-formed init ids: type, address and port, parted by commas. The type names differ, so a
// test can tell a receiver from a transmitter by the text alone.
const std::string ID_A = "EM Mic Receiver,127.0.0.2,4000";
const std::string ID_B = "SR IEM Transmitter,127.0.0.3,4001";

// Builds a status payload: version, enabled flag, device count, then one fixed-length entry for
// each id. Entries start zero filled, so a short id ends in a NUL and the right target, which is
// not set here, reads as 0:0. The count comes from the list, so a test that needs a wrong count or
// length changes the finished bytes.
std::vector<UBYTE> Status(UBYTE version, UBYTE enabled, const std::vector<std::string> &ids)
{
    std::vector<UBYTE> status{version, enabled, UBYTE(ids.size())};
    for (size_t i = 0; i < ids.size(); ++i)
    {
        std::vector<UBYTE> entry(P::STATUS_ENTRY_LENGTH, 0);
        // The bound keeps a long id from running into the route bytes behind its field; an id that
        // fills the field would have no NUL.
        memcpy(entry.data(), ids[i].data(), std::min(ids[i].size(), size_t(P::INIT_ID_FIELD)));
        // Routes are a type byte and a two-byte number, high byte first. The first id gets source
        // 1:5, the second 1:6, and both get left target 2:7.
        entry[P::ENTRY_SOURCE_OFFSET] = 1;
        entry[P::ENTRY_SOURCE_OFFSET + 2] = UBYTE(5 + i);
        entry[P::ENTRY_TARGET_LEFT_OFFSET] = 2;
        entry[P::ENTRY_TARGET_LEFT_OFFSET + 2] = 7;
        status.insert(status.end(), entry.begin(), entry.end());
    }
    return status;
}
} // namespace SennheiserMediaControlManagerTestDetail

using namespace SennheiserMediaControlManagerTestDetail;

TEST_F(cSennheiserMediaControlTest, FreshStorageHasTheSystemOffAndEverySlotFree)
{
    EXPECT_EQ(AskStatus(), (std::vector<UBYTE>{1, 0, 0}));
    EXPECT_FALSE(mManager->IsSystemEnabled());
    EXPECT_TRUE(mManager->RegisteredSlots().empty());
    // The first and the last slot stand for the range; slots are numbered from 1.
    for (int slot : {1, 50})
    {
        EXPECT_EQ(SlotName(slot), Slot(slot).GetName());
        EXPECT_EQ(P::DEVICE_PARAMETERS, Slot(slot).GetNumberOfParameters());
        EXPECT_STREQ("", Slot(slot).GetInitId());
        EXPECT_EQ(-24, Slot(slot).GetGain());
        // 255 is also what a reported battery of -1 turns into, as the cyclic records below show.
        EXPECT_EQ(255, Slot(slot).GetBattery());
    }
    EXPECT_EQ(P::MANAGER_PARAMETERS, mManager->GetNumberOfParameters());
}

TEST_F(cSennheiserMediaControlTest, DevicesTakeSlotsFromTheEndAndARepeatedIdKeepsItsSlot)
{
    // Both listeners are in place before the first registration, because the counts below cover
    // every notice from then on.
    cListener &manager = Listen(P::MANAGER_NAME, {P::M_DEVICES_REGISTERED, P::M_CAPACITY_FULL});
    cListener &last = Listen(SlotName(50), Range(P::D_INIT_ID, P::DEVICE_PARAMETERS));
    Assign(ID_A, true);
    Assign(ID_B);
    EXPECT_EQ(50, SlotOf(ID_A));
    EXPECT_EQ(49, SlotOf(ID_B));
    EXPECT_EQ(Last(manager, P::M_DEVICES_REGISTERED), std::vector<UBYTE>{1});
    // Capacity goes out after every registration, changed or not.
    EXPECT_EQ(2u, manager.ReceivedWithMethod(P::M_CAPACITY_FULL).size());
    EXPECT_EQ(Last(last, P::D_CONNECTED), std::vector<UBYTE>{1});
    // The type goes out as a word, high byte first. Assign passes the fixture's default receiver
    // type unless told otherwise, so this value does not come from the text of the id.
    EXPECT_EQ(Last(last, P::D_DEVICE_TYPE), (std::vector<UBYTE>{0, 1}));
    // Each new registration asks for the state of its device, in the order of registration.
    EXPECT_EQ(mSignals->Take(), (QStringList{"state " + QString::fromStdString(ID_A),
                                             "state " + QString::fromStdString(ID_B)}));

    // The same id again: its id is posted again and connected falls and
    // rises, in the same slot.
    last.Take();
    Assign(ID_A, true);
    EXPECT_EQ(50, SlotOf(ID_A));
    // The whole sequence is collected, because the last value alone would be 1 and hide the fall
    // to 0 before it.
    std::vector<std::vector<UBYTE>> connected;
    for (const sReceived &r : last.ReceivedWithMethod(P::D_CONNECTED))
        connected.push_back(r.mPayload);
    EXPECT_EQ(connected, (std::vector<std::vector<UBYTE>>{{0}, {1}}));
    EXPECT_EQ(Last(last, P::D_INIT_ID), Text(ID_A));
    EXPECT_EQ(3u, manager.ReceivedWithMethod(P::M_CAPACITY_FULL).size());
}

TEST_F(cSennheiserMediaControlTest, AFullRegistryReusesOnlyTheFirstOfflineUnassignedSlot)
{
    cListener &manager = Listen(P::MANAGER_NAME, {P::M_CAPACITY_FULL});
    // Fills all 50 slots from the end. The first three devices are online and take slots 50, 49
    // and 48; port 5003 lands in slot 47 and port 5004 in slot 46, both offline.
    for (int n = 0; n < P::NUMBER_OF_DEVICES; ++n)
        Assign("EM Mic Receiver,127.0.0.2," + std::to_string(5000 + n), n < 3);
    EXPECT_EQ(Last(manager, P::M_CAPACITY_FULL), std::vector<UBYTE>{1});
    // The fourth registered key (slot 47) is the first offline one; give
    // it a source so that the fifth (slot 46) is the one taken.
    mManager->SetAudioSource("EM Mic Receiver,127.0.0.2,5003", sAudioSource{SOURCE_MUTED_CHANNEL, 0, 0});
    // The source set above is the muted one, which is also what a cleared slot holds, so it is
    // this left target 2:1 that makes slot 47 count as assigned.
    mManager->SetAudioTargetLeft("EM Mic Receiver,127.0.0.2,5003", sAudioTarget{eAudioTargetType(2), 1});
    Drain();
    Assign("EM Mic Receiver,127.0.0.9,6000");
    EXPECT_EQ(46, SlotOf("EM Mic Receiver,127.0.0.9,6000"));
    // The newcomer replaces the old id in the slot, so the device with port 5004 is no longer
    // found at all.
    EXPECT_EQ(0, SlotOf("EM Mic Receiver,127.0.0.2,5004"));
    EXPECT_EQ(47, SlotOf("EM Mic Receiver,127.0.0.2,5003"));
    // A report that is not an assignment registers nothing.
    mManager->HandleDeviceAssignedUpdate("EM Mic Receiver,127.0.0.9,6001", SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER,
                                         false, false);
    Drain();
    // Offline unassigned slots are still there to be reused, so the id is missing because of the
    // false flag and not for want of room.
    EXPECT_EQ(0, SlotOf("EM Mic Receiver,127.0.0.9,6001"));
}

TEST_F(cSennheiserMediaControlTest, RecordsReachTheSlotWithBatteryAndClipRules)
{
    Assign(ID_A, true);
    cListener &slot = Listen(SlotName(50), Range(P::D_INIT_ID, P::DEVICE_PARAMETERS));
    sSennheiserMediaControlDeviceStateData state;
    state.mDeviceName = "Vox 1";
    state.mAfOut = -12;
    // Wider than the four bytes that go out: 10 00 00 0A BC loses its top byte and arrives as 00
    // 00 0A BC.
    state.mFrequency = 0x1000000ABCULL;
    mManager->HandleStateDataUpdate(ID_A, state, false);
    Drain();
    EXPECT_EQ(Last(slot, P::D_DEVICE_NAME), Text("Vox 1"));
    // The gain is a signed byte, so -12 travels as 0xF4.
    EXPECT_EQ(Last(slot, P::D_GAIN), std::vector<UBYTE>{UBYTE(-12)});
    EXPECT_EQ(Last(slot, P::D_FREQUENCY), (std::vector<UBYTE>{0, 0, 0x0A, 0xBC}));
    EXPECT_TRUE(slot.ReceivedWithMethod(P::D_MUTE).empty()) << "only what differs";

    struct sCase
    {
        int mBattery;
        unsigned mHold;
        UBYTE mBatteryByte;
        UBYTE mClip;
    };
    // The hold values lie on both sides of the clip limit: 99 gives 0, while 100 and 120 give 1.
    // The peak is 100 in every round, which shows that the clip flag follows the hold and not the
    // peak. A battery of -1 becomes 255.
    for (const sCase &c : {sCase{40, 99, 40, 0}, sCase{-1, 100, 255, 1}, sCase{41, 120, 41, 1}})
    {
        sSennheiserMediaControlDeviceCyclicData cyclic;
        cyclic.mBatteryStatus = c.mBattery;
        cyclic.mAudioPeak = 100;
        cyclic.mAudioPeakHold = c.mHold;
        cyclic.mRfLevel = 7;
        mManager->HandleCyclicDataUpdate(ID_A, cyclic, false);
        Drain();
        EXPECT_EQ(Last(slot, P::D_BATTERY), std::vector<UBYTE>{c.mBatteryByte}) << c.mBattery;
        // The meter payload is peak, hold and clip flag, one byte each.
        EXPECT_EQ(Last(slot, P::D_SOURCE_METER), (std::vector<UBYTE>{100, UBYTE(c.mHold), c.mClip})) << c.mHold;
    }
    // The slot also keeps the value of the last round for later readers.
    EXPECT_EQ(41, Slot(50).GetBattery());
    // Reports for ids no key holds change nothing.
    slot.Take();
    mManager->HandleStateDataUpdate("EM Mic Receiver,127.0.0.7,1", state, true);
    mManager->HandleDeviceConnectionStateUpdate("EM Mic Receiver,127.0.0.7,1", false);
    Drain();
    EXPECT_TRUE(slot.Take().empty());
}

TEST_F(cSennheiserMediaControlTest, RemovalFreesTheSlotAndClearsItsStoredValues)
{
    Assign(ID_A, true);
    // Gives the slot a route, so that the check for a muted source after the removal proves
    // something was cleared.
    mManager->SetAudioSource(QString::fromStdString(ID_A), sAudioSource{eAudioSourceType(1), 5, 0});
    Drain();
    cListener &slot = Listen(SlotName(50), Range(P::D_INIT_ID, P::DEVICE_PARAMETERS));
    mManager->HandleDeviceRemovedUpdate(ID_A, true);
    Drain();
    EXPECT_STREQ("", Slot(50).GetInitId());
    EXPECT_EQ(SOURCE_MUTED_CHANNEL, Slot(50).GetAudioSource().mSourceType);
    EXPECT_TRUE(mManager->RegisteredSlots().empty());
    // The empty id re-informs every readable parameter in its order.
    std::vector<UWORD> order;
    // Folds runs of one method into a single entry, so a parameter posted twice in a row does not
    // upset the order: id, id, type becomes id, type.
    for (const sReceived &r : slot.Received())
        if (order.empty() || order.back() != r.mMethod)
            order.push_back(r.mMethod);
    const std::vector<UWORD> expected{P::D_INIT_ID,         P::D_DEVICE_TYPE,        P::D_DEVICE_TYPE_VALID,
                                      P::D_CONNECTED,       P::D_DEVICE_NAME,        P::D_FREQUENCY,
                                      P::D_MUTE,            P::D_GAIN,               P::D_BATTERY,
                                      P::D_RF_LEVEL,        P::D_STEREO_MODE,        P::D_SOURCE_METER,
                                      P::D_TARGET_LEFT_METER, P::D_TARGET_RIGHT_METER, P::D_AUDIO_SOURCE,
                                      P::D_AUDIO_TARGET_LEFT, P::D_AUDIO_TARGET_RIGHT};
    // Other notices may come before the emptied id, so the comparison starts at the first init id.
    const auto first = std::find(order.begin(), order.end(), P::D_INIT_ID);
    // Stops the test if fewer than the 17 expected entries follow, or if no init id was found; the
    // range built on the next line would otherwise run past the end.
    ASSERT_GE(order.end() - first, long(expected.size()));
    EXPECT_EQ(std::vector<UWORD>(first, first + long(expected.size())), expected);
}

TEST_F(cSennheiserMediaControlTest, TheStatusListsRegisteredSlotsAndARecallReplaysThem)
{
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {1});
    Assign(ID_A);
    Assign(ID_B);
    mManager->SetAudioSource(QString::fromStdString(ID_A), sAudioSource{eAudioSourceType(1), 5, 0});
    Drain();
    const std::vector<UBYTE> status = AskStatus();
    // Three header bytes and two entries of 74 bytes, 151 in all. The assertion protects the fixed
    // offsets used below.
    ASSERT_EQ(size_t(3 + 2 * 74), status.size());
    EXPECT_EQ((std::vector<UBYTE>{1, 1, 2}), std::vector<UBYTE>(status.begin(), status.begin() + 3));
    // Slot order: slot 49 (B) before slot 50 (A).
    EXPECT_EQ(ID_B, std::string(reinterpret_cast<const char *>(status.data() + 3)));
    // The second entry starts at byte 77. The text is read up to the NUL inside the id field.
    EXPECT_EQ(ID_A, std::string(reinterpret_cast<const char *>(status.data() + 3 + 74)));
    // The source sits 65 bytes into the entry, right behind the id field: type 1, then 5 as a
    // two-byte number.
    EXPECT_EQ((std::vector<UBYTE>{1, 0, 5}),
              std::vector<UBYTE>(status.begin() + 3 + 74 + 65, status.begin() + 3 + 74 + 68));

    // Drops the signals of the registrations, so that the list below holds the recall's own and
    // nothing else.
    mSignals->Take();
    cListener &listener = Listen(P::MANAGER_NAME, {P::M_STATUS});
    Send(*mManager, M_ALL_SET_CURRENT_STORE, Status(1, 1, {ID_A}));
    // The old devices and routes go first, then the device is added, and its routes come after the
    // add. No enable signal is expected, because the system was already on. The right target 0:0
    // comes from the zero filled entry.
    EXPECT_EQ(mSignals->Take(),
              (QStringList{"remove all", "unassign all", "clear", "add " + QString::fromStdString(ID_A),
                           "source " + QString::fromStdString(ID_A) + " 1:5",
                           "left " + QString::fromStdString(ID_A) + " 2:7",
                           "right " + QString::fromStdString(ID_A) + " 0:0"}));
    EXPECT_EQ(Last(listener, P::M_STATUS), Status(1, 1, {ID_A}));
}

// Each case breaks one rule and must leave no signal and no notice behind, only a trace. A request
// that was applied in part before its fault was found would fail here.
TEST_F(cSennheiserMediaControlTest, MalformedStatusesAndRequestsAreRefusedWhole)
{
    std::vector<UBYTE> unterminated = Status(1, 1, {ID_A});
    // Overwrites all 65 bytes of the id field, so no NUL is left before the source bytes.
    std::fill(unterminated.begin() + 3, unterminated.begin() + 3 + 65, UBYTE('x'));
    std::vector<UBYTE> tooMany = Status(1, 1, {});
    // One device more than there are slots. The buffer is then sized to 3 + 51 * 74 = 3777 bytes,
    // so that the length agrees with the count and only the count is at fault.
    tooMany[2] = 51;
    tooMany.resize(3 + 51 * 74, 0);
    std::vector<UBYTE> shortOfEntries = Status(1, 1, {ID_A, ID_B});
    // The header still promises two entries, but the second lacks its last byte: 150 bytes instead
    // of 151.
    shortOfEntries.pop_back();
    // With its NUL this id needs 66 bytes, one more than the id field has.
    const std::string longId(65, 'y');
    std::vector<UBYTE> noNulInField = Route(ID_A, 1, 5);
    // Only the id field is overwritten; the payload keeps its full length and valid route bytes,
    // so the missing NUL is its single fault.
    memset(noNulInField.data(), 'z', P::INIT_ID_FIELD);
    struct sCase
    {
        const char *mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sCase> cases{
        {"empty status", M_ALL_SET_CURRENT_STORE, {}},
        {"status short of its entries", M_ALL_SET_CURRENT_STORE, shortOfEntries},
        {"status naming 51 devices", P::M_STATUS, tooMany},
        {"status id without its NUL", M_ALL_SET_CURRENT_STORE, unterminated},
        {"source of 67 bytes", P::M_SET_AUDIO_SOURCE, Route(ID_A, 1, 5, 67)},
        {"left target without a NUL in the id field", P::M_SET_AUDIO_TARGET_LEFT, noNulInField},
        {"add without a NUL", P::M_ADD_DEVICE, std::vector<UBYTE>(ID_A.begin(), ID_A.end())},
        {"remove of 65 characters", P::M_REMOVE_DEVICE, Text(longId)},
        {"empty enable", P::M_SET_SYSTEM_ENABLED, {}},
    };
    for (const sCase &c : cases)
    {
        cListener &listener = Listen(P::MANAGER_NAME, Range(P::M_INTERFACE_CONNECTED, P::MANAGER_PARAMETERS));
        // Empties the listener and the recorder before the request, so that whatever they hold
        // afterwards was caused by this case.
        listener.Take();
        mSignals->Take();
        // Made anew in each round, just before the request, so traces of earlier cases are not
        // counted.
        cTraceCollector traces;
        Send(*mManager, c.mMethod, c.mPayload);
        EXPECT_TRUE(mSignals->Take().isEmpty()) << c.mWhat;
        EXPECT_TRUE(listener.Take().empty()) << c.mWhat;
        EXPECT_GE(traces.Count(QString()), 1) << c.mWhat;
    }
    // The three filled statuses carry an enabled byte of 1, so the switch would be on if any of
    // their headers had been applied.
    EXPECT_FALSE(mManager->IsSystemEnabled());
}

TEST_F(cSennheiserMediaControlTest, AStatusOfAnotherVersionChangesNothing)
{
    cTraceCollector traces;
    // Well formed except for the version, 0 instead of 1. The trace names the manager's own
    // version first and the received one second.
    Send(*mManager, M_ALL_SET_CURRENT_STORE, Status(0, 1, {ID_A}));
    EXPECT_TRUE(mSignals->Take().isEmpty());
    EXPECT_FALSE(mManager->IsSystemEnabled());
    EXPECT_EQ(1, traces.Count("External Protocol Manager version mismatch: 1 -- 0"));
}

TEST_F(cSennheiserMediaControlTest, DisablingUnassignsAndAsksForOfflineDevicesToGo)
{
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {1});
    Assign(ID_A, true);
    // One device online and one offline, both with a source: disabling unassigns, but asks only
    // for the offline one to be removed.
    Assign(ID_B, false);
    mManager->SetAudioSource(QString::fromStdString(ID_A), sAudioSource{eAudioSourceType(1), 5, 0});
    mManager->SetAudioSource(QString::fromStdString(ID_B), sAudioSource{eAudioSourceType(1), 6, 0});
    Drain();
    mSignals->Take();
    cListener &enabled = Listen(P::MANAGER_NAME, {P::M_SYSTEM_ENABLED, P::M_SET_SYSTEM_ENABLED});
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {0});
    EXPECT_EQ(mSignals->Take(), (QStringList{"enable 0", "remove " + QString::fromStdString(ID_B)}));
    EXPECT_EQ(Last(enabled, P::M_SYSTEM_ENABLED), std::vector<UBYTE>{0});
    EXPECT_TRUE(enabled.ReceivedWithMethod(P::M_SET_SYSTEM_ENABLED).empty()) << "the user's switch is not echoed";
    // The online device is not asked to go, yet its source falls back to the muted one.
    EXPECT_EQ(SOURCE_MUTED_CHANNEL, Slot(50).GetAudioSource().mSourceType);
    // With the switch off the status lists no device, although the removal request named only the
    // offline one.
    EXPECT_EQ(AskStatus(), (std::vector<UBYTE>{1, 0, 0}));
    // The same value again changes nothing and informs no 0x100D.
    enabled.Take();
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {0});
    EXPECT_TRUE(mSignals->Take().isEmpty());
    EXPECT_TRUE(enabled.ReceivedWithMethod(P::M_SYSTEM_ENABLED).empty());
    EXPECT_TRUE(enabled.ReceivedWithMethod(P::M_SET_SYSTEM_ENABLED).empty());
    // A connected unit's system state is passed on as it came.
    Send(*mManager, P::M_SYSTEM_ENABLED, {1});
    EXPECT_EQ(Last(enabled, P::M_SYSTEM_ENABLED), std::vector<UBYTE>{1});
    EXPECT_TRUE(enabled.ReceivedWithMethod(P::M_SET_SYSTEM_ENABLED).empty());
}

TEST_F(cSennheiserMediaControlTest, IdsRoutesAndTheSwitchSurviveARestart)
{
    Send(*mManager, P::M_SET_SYSTEM_ENABLED, {1});
    Assign(ID_A);
    mManager->SetAudioSource(QString::fromStdString(ID_A), sAudioSource{eAudioSourceType(1), 5, 0});
    mManager->SetAudioTargetRight(QString::fromStdString(ID_A), sAudioTarget{eAudioTargetType(3), 9});
    mManager->HandleStateDataUpdate(ID_A, [] {
        sSennheiserMediaControlDeviceStateData s;
        s.mDeviceName = "A name longer than sixteen";
        return s;
    }(), true);
    Drain();
    // Starts a new manager on newly opened storage and without the worker, so all that is checked
    // from here on was read back from the store.
    Restart(false);
    EXPECT_TRUE(mManager->IsSystemEnabled());
    // Registered slots are reported from zero, so 49 stands for slot 50.
    EXPECT_EQ(std::vector<int>{49}, mManager->RegisteredSlots());
    EXPECT_EQ(ID_A, Slot(50).GetInitId());
    // Names are cut to 16 characters; the cut falls inside the last but one word.
    EXPECT_STREQ("A name longer th", Slot(50).GetDeviceName());
    EXPECT_EQ(5, Slot(50).GetAudioSource().mSourceNumber);
    EXPECT_EQ(9, Slot(50).GetAudioTargetRight().mTargetNumber);
    EXPECT_FALSE(Slot(50).IsConnected());
}

TEST_F(cSennheiserMediaControlTest, SlotRequestsReachTheManagerAsSignals)
{
    Assign(ID_A);
    // Drops the state request that the registration itself caused; it would otherwise head the
    // list below.
    mSignals->Take();
    // The step is a signed byte, so 0xFF means one step down.
    Send(Slot(50), P::D_GAIN_STEP, {0xFF});
    Send(Slot(50), P::D_SET_MUTE, {1});
    Send(Slot(50), P::D_REQUEST_STATE, {});
    // A step without its byte is dropped: four requests go in and three signals come out.
    Send(Slot(50), P::D_GAIN_STEP, {});
    const QString id = QString::fromStdString(ID_A);
    EXPECT_EQ(mSignals->Take(), (QStringList{"gain " + id + " -1", "mute " + id + " 1", "state " + id}));
}

// A slot's init id is what the stack is asked to make a device of at every
// boot: a text that is not a known type, an address and a port is refused
// with one trace and not stored; an empty one still clears the slot.
TEST_F(cSennheiserMediaControlTest, ASlotTakesOnlyInitIdsTheStackCanMakeADeviceOf)
{
    // The order matters. The refused texts follow an accepted id, which must outlast them, and the
    // empty text comes after another accepted id, so that the clearing can be seen.
    const struct
    {
        const char *mName;
        std::string mSent;
        bool mTaken;
    } cases[] = {
        {"a receiver", ID_A, true},
        {"two fields", "EM Mic Receiver,127.0.0.2", false},
        {"no commas", "SR1", false},
        {"an unknown type", "Mixer,127.0.0.2,4000", false},
        {"binary", std::string("\x01\xFE\x7F,", 4), false},
        {"a transmitter", ID_B, true},
        {"empty", "", true},
    };
    // Carries the last accepted id from round to round; after a refusal the slot must still return
    // it.
    std::string stored;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCollector traces;
        // The text is sent with its NUL, so the empty case is a payload of one zero byte and not
        // an empty one.
        Send(Slot(7), P::D_INIT_ID, Text(c.mSent));
        if (c.mTaken)
            stored = c.mSent;
        EXPECT_EQ(traces.Count("init id of"), c.mTaken ? 0 : 1);
        EXPECT_EQ(Slot(7).GetInitId(), stored);
    }
}
