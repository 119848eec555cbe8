// "External Device Manager": its store, discovery onto the 50 slots, the
// values the stack reports, capacity, the requests it signals to its
// worker, and the status message of show store and recall.
#include "ExternalDeviceFixture.h"

#include "Support/StoredBytes.h"
#include "Support/TraceCollector.h"

#include <algorithm>

using namespace ExternalDeviceFixture;

namespace ExternalDeviceManagerTestDetail
{
// A status entry: name field, category, count, mode, four sources.
std::vector<UBYTE> StatusEntry(const char *name, UBYTE category, UBYTE count, UBYTE mode,
                         const std::vector<std::pair<UBYTE, UWORD>> &sources)
{
    // The zero fill pads a short name with NULs up to byte 8 and leaves no stray bytes, so a whole
    // entry can be compared byte for byte.
    std::vector<UBYTE> entry(P::STATUS_ENTRY_LENGTH, 0);
    // A name as long as the field fills it without a terminating NUL, as "AD-LONG-X" does in the
    // recall test; a reader has to stop at the field's end by itself.
    memcpy(entry.data(), name, std::min<size_t>(strlen(name), P::NODE_NAME_FIELD));
    entry[9] = category;
    entry[10] = count;
    entry[11] = mode;
    for (size_t c = 0; c < 4; ++c)
    {
        // Channels the caller leaves out get type 20, number 0, which is also what a slot without
        // an assignment reports. Passing {{1, 5}} therefore gives 1:5 followed by three times
        // 20:0.
        const auto source = c < sources.size() ? sources[c] : std::make_pair(UBYTE(20), UWORD(0));
        // Each source takes three bytes, the type and then the number with its high byte first.
        // {2, 9} on channel 1 lands in bytes 15 to 17 as 2, 0, 9, and channel 3 ends at byte 23.
        entry[12 + 3 * c] = source.first;
        entry[13 + 3 * c] = UBYTE(source.second >> 8);
        entry[14 + 3 * c] = UBYTE(source.second);
    }
    return entry;
}

// A whole status message: version, active flag and entry count, then the entries back to back. The
// count comes from the list itself, so a test that needs a wrong count or length has to alter the
// bytes afterwards.
std::vector<UBYTE> Status(UBYTE version, UBYTE active, const std::vector<std::vector<UBYTE>> &entries)
{
    std::vector<UBYTE> status{version, active, UBYTE(entries.size())};
    for (const auto &entry : entries)
        status.insert(status.end(), entry.begin(), entry.end());
    return status;
}

// Payload of the assign command: the name in bytes 0 to 8, the channel in 9, the source type in 10
// and its number in 11 and 12, high byte first. The channel is not limited here, so a test can
// send one that must be refused.
std::vector<UBYTE> Assignment(const char *name, UBYTE channel, UBYTE kind, UWORD number)
{
    std::vector<UBYTE> payload(P::ASSIGN_LENGTH, 0);
    memcpy(payload.data(), name, std::min<size_t>(strlen(name), P::NODE_NAME_FIELD));
    payload[9] = channel;
    payload[10] = kind;
    payload[11] = UBYTE(number >> 8);
    payload[12] = UBYTE(number);
    return payload;
}
} // namespace ExternalDeviceManagerTestDetail

using namespace ExternalDeviceManagerTestDetail;

TEST_F(cExternalDeviceTest, AFreshStoreGivesAnInactiveEmptyLibraryAndSlotsWithoutData)
{
    // Version 1, inactive, no entries: a store that holds nothing yet must read as this empty
    // status and not as garbage.
    EXPECT_EQ(AskStatus(), (std::vector<UBYTE>{1, 0, 0}));
    // Nothing changes after the link is made, so the values can arrive only because `sync` asks
    // for them at once.
    cListener &flags = Listen(P::MANAGER_NAME, {P::M_SYSTEM_ACTIVE, P::M_DEVICES_REGISTERED, P::M_DEVICE_CAPACITY_EXCEEDED},
                              true);
    EXPECT_EQ(Last(flags, P::M_SYSTEM_ACTIVE), std::vector<UBYTE>{0});
    EXPECT_EQ(Last(flags, P::M_DEVICES_REGISTERED), std::vector<UBYTE>{0});
    EXPECT_EQ(Last(flags, P::M_DEVICE_CAPACITY_EXCEEDED), std::vector<UBYTE>{0});

    for (int slot : {1, 50})
        EXPECT_NE(gRegistryRouter->FindObjectByName(SlotName(slot).c_str()), nullptr) << slot;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(SlotName(51).c_str()), nullptr);
    cListener &slot1 = Listen(SlotName(1), AllDeviceParameters(), true);
    // Signed values go out in two's complement, high byte first: FF 88 is -120 for the RF level,
    // EE is -18 for the gain and FF FF FF A6 is -90 for the peak level. The offsets added to some
    // parameters pick channels other than 0, so the defaults are checked beyond the first channel.
    const struct
    {
        UWORD mParameter;
        std::vector<UBYTE> mValue;
    } READINGS[] = {{P::D_RF_LEVEL, {0xFF, 0x88}},          {P::D_GAIN + 3, {0xEE}},
                    {P::D_FREQUENCY, {0xFF, 0xFF, 0xFF, 0xFF}}, {P::D_BATTERY_BARS, {255}},
                    {P::D_PEAK_LEVEL + 1, {0xFF, 0xFF, 0xFF, 0xA6}}, {P::D_NODE_NAME, {0}},
                    {P::D_AUDIO_SOURCE + 2, {20, 0, 0}},    {P::D_VALID, {0}},
                    {P::D_BATTERY_MINUTES, {0xFF, 0xFF}},   {P::D_CONNECTED, {0}}};
    for (const auto &reading : READINGS)
        EXPECT_EQ(Last(slot1, reading.mParameter), reading.mValue) << std::hex << reading.mParameter;
    // The two request groups have no value to give.
    EXPECT_TRUE(slot1.ReceivedWithMethod(P::D_SET_GAIN).empty());
    EXPECT_TRUE(slot1.ReceivedWithMethod(P::D_SET_MUTE + 3).empty());
}

TEST_F(cExternalDeviceTest, DiscoveryFillsSlotsFromTheLastAndKeepsARegisteredName)
{
    cListener &flags = Listen(P::MANAGER_NAME, {P::M_DEVICES_REGISTERED});
    EXPECT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    EXPECT_STREQ(Slot(50).GetNodeName(), "ULXD1");
    EXPECT_EQ(Slot(50).GetCategory(), 3u);
    EXPECT_TRUE(Slot(50).IsConnected());
    // This is a yes or no flag and not a count of devices. It stays 1 when QLXD2 joins, which is
    // why the size check further down expects a single message.
    EXPECT_EQ(Last(flags, P::M_DEVICES_REGISTERED), std::vector<UBYTE>{1});

    EXPECT_TRUE(Discover("QLXD2", P::CATEGORY_QLXD, false));
    EXPECT_EQ(SlotOf("QLXD2"), 49);
    EXPECT_FALSE(Slot(49).IsConnected());
    // Rediscovered: same slot, new family, now online.
    EXPECT_TRUE(Discover("QLXD2", P::CATEGORY_AD, true));
    // The lookup by name comes before the search for a free slot; otherwise QLXD2 would now also
    // occupy slot 48.
    EXPECT_EQ(SlotOf("QLXD2"), 49);
    EXPECT_EQ(Slot(49).GetCategory(), 5u);
    EXPECT_TRUE(Slot(49).IsConnected());
    EXPECT_EQ(flags.ReceivedWithMethod(P::M_DEVICES_REGISTERED).size(), 1u);

    // Families the library does not keep, and an unknown name in a
    // connection report of family 0, take no slot.
    EXPECT_FALSE(Discover("PSM1", P::CATEGORY_PSM1000, true, true));
    EXPECT_FALSE(Discover("AXT1", P::CATEGORY_AXT, true));
    mManager->DeviceConnectionUpdated("NONE1", true, P::CATEGORY_NONE);
    Drain();
    // A connection report of a known family registers; one that goes
    // offline keeps the slot.
    mManager->DeviceConnectionUpdated("AD3", true, P::CATEGORY_AD);
    // ULXD1 goes offline after AD3 has registered. AD3 takes 48, the next free slot counting down,
    // and slot 50 still belongs to ULXD1 although it is no longer connected.
    mManager->DeviceConnectionUpdated("ULXD1", false, P::CATEGORY_ULXD);
    Drain();
    EXPECT_EQ(SlotOf("AD3"), 48);
    EXPECT_FALSE(Slot(50).IsConnected());
    for (const char *absent : {"PSM1", "AXT1", "NONE1"})
        EXPECT_EQ(SlotOf(absent), 0) << absent;
}

TEST_F(cExternalDeviceTest, ANameIsCutToEightBytesOnACharacterBoundary)
{
    // "ABCDEFG" and a two-byte character: nine bytes, the last character
    // does not fit whole.
    EXPECT_TRUE(Discover("ABCDEFG\xC3\xA9", P::CATEGORY_ULXD));
    // Cutting at exactly eight bytes would leave the first half of the two-byte character, which
    // is not valid UTF-8, so the name ends after seven.
    EXPECT_STREQ(Slot(50).GetNodeName(), "ABCDEFG");
    EXPECT_TRUE(Discover("ULXD-LONG-NAME", P::CATEGORY_ULXD));
    EXPECT_STREQ(Slot(49).GetNodeName(), "ULXD-LON");
    // The same long name again is the same device.
    EXPECT_TRUE(Discover("ULXD-LONG-OTHER", P::CATEGORY_ULXD));
    // Both long names shorten to "ULXD-LON" before they are compared, so two devices that differ
    // only after the eighth byte share one slot. The empty slot 48 shows that no second one was
    // taken.
    EXPECT_EQ(SlotOf("ULXD-LON"), 49);
    EXPECT_STREQ(Slot(48).GetNodeName(), "");
}

TEST_F(cExternalDeviceTest, AFullLibraryRefusesOnceReusesAnIdleSlotAndClearingFreesIt)
{
    cListener &flags = Listen(P::MANAGER_NAME, {P::M_DEVICE_CAPACITY_EXCEEDED});
    // Slots fill downwards from 50, so device Dn sits in slot 50 - n: D3 in 47 and D5 in 45. The
    // checks below depend on this order.
    for (int n = 0; n < 50; ++n)
        ASSERT_TRUE(Discover(("D" + std::to_string(n)).c_str(), P::CATEGORY_ULXD, true));
    // Rediscovering a registered name still works with every slot taken.
    EXPECT_TRUE(Discover("D7", P::CATEGORY_ULXD, true));
    EXPECT_FALSE(Discover("NEW1", P::CATEGORY_ULXD, true));
    EXPECT_FALSE(Discover("NEW2", P::CATEGORY_ULXD, false, true));
    EXPECT_FALSE(Discover("NEW3", P::CATEGORY_ULXD, false, false));
    EXPECT_EQ(Last(flags, P::M_DEVICE_CAPACITY_EXCEEDED), std::vector<UBYTE>{1});
    // Three devices were refused but the flag was sent once, because it is informed when it
    // changes and not for each refusal.
    EXPECT_EQ(flags.ReceivedWithMethod(P::M_DEVICE_CAPACITY_EXCEEDED).size(), 1u);

    // D3 (slot 47) goes offline; D5 (slot 45) too but keeps an assignment.
    mManager->DeviceConnectionUpdated("D3", false, P::CATEGORY_ULXD);
    mManager->DeviceConnectionUpdated("D5", false, P::CATEGORY_ULXD);
    // Channel 0 is muted and channel 1 has source 7. A single assigned channel is enough to keep
    // an offline device in its slot, whatever the others hold.
    mManager->DeviceAudioSourceSet("D5", {SOURCE_MUTED_CHANNEL, 0, 0}, 0);
    mManager->DeviceAudioSourceSet("D5", {eAudioSourceType(1), 7, 0}, 1);
    Drain();
    EXPECT_TRUE(Discover("NEW1", P::CATEGORY_AD, true));
    // The full library gives up D3, which is offline and has no source, and NEW1 inherits its slot
    // number. The successful registration also takes back the capacity flag.
    EXPECT_EQ(SlotOf("NEW1"), 47);
    EXPECT_EQ(SlotOf("D3"), 0);
    EXPECT_EQ(Slot(47).GetCategory(), 5u);
    EXPECT_EQ(Last(flags, P::M_DEVICE_CAPACITY_EXCEEDED), std::vector<UBYTE>{0});

    // D5 is the only offline device left and its source protects it, so there is nothing to reuse
    // and the flag is raised again.
    EXPECT_FALSE(Discover("NEW2", P::CATEGORY_ULXD, true));
    EXPECT_EQ(Last(flags, P::M_DEVICE_CAPACITY_EXCEEDED), std::vector<UBYTE>{1});
    // Clearing frees no assigned or online device; once D5 loses its
    // source it goes, and its slot is the next one taken.
    mManager->ClearingAllUnconnectedAndMutedDevices();
    Drain();
    EXPECT_EQ(SlotOf("D5"), 45);
    // The order matters: clearing skips a device with a source, so D5 must lose its source first.
    // The clearing just before, without this step, left it in slot 45.
    mManager->UnassigningAllUnconnectedChannels();
    mManager->ClearingAllUnconnectedAndMutedDevices();
    Drain();
    EXPECT_EQ(SlotOf("D5"), 0);
    EXPECT_EQ(Slot(45).GetCategory(), 0u);
    // Freeing the slot withdraws the flag by itself, before another device is discovered.
    EXPECT_EQ(Last(flags, P::M_DEVICE_CAPACITY_EXCEEDED), std::vector<UBYTE>{0});
    EXPECT_TRUE(Discover("NEW2", P::CATEGORY_ULXD, true));
    EXPECT_EQ(SlotOf("NEW2"), 45);
}

TEST_F(cExternalDeviceTest, AFullStatusFillsTheSlotAndGivesADefaultChannelCount)
{
    const struct
    {
        const char *mName;
        P::DevCategory_t mCategory;
        UBYTE mExpectedCount;
    } CASES[] = {{"ULXD1", P::CATEGORY_ULXD, 1}, {"AD1", P::CATEGORY_AD, 2}, {"QLXD1", P::CATEGORY_QLXD, 1}};
    // Each device gets a slot of its own, 50, 49 and 48 in turn, so no values of an earlier case
    // can show up in a later one.
    for (const auto &c : CASES)
    {
        ASSERT_TRUE(Discover(c.mName, c.mCategory, true));
        // The channel count is left at 0, which makes the manager supply one by family: 2 for AD,
        // 1 for ULXD and QLXD. Only channel 1 is filled in, so that channel 0 can show what an
        // untouched channel reads.
        cShureDeviceManager::DeviceSimpleDataModel_t model;
        model.mCategory = c.mCategory;
        model.mModelName = "ULXD4Q";
        model.mDeviceName = "Lead vocal rack 12";
        model.mChannelName[1] = "Vox";
        model.mRFLevel[1][0] = -70;
        model.mRFLevel[1][1] = -20; // only the first antenna is published
        model.mFrequency[1] = 470125;
        model.mGain[1] = 12;
        model.mPeakAudioLevel[1] = 3;
        mManager->DeviceFullStatusUpdate(c.mName, true, model);
        Drain();
        EXPECT_EQ(model.mChannelCount, 0) << c.mName << ": the default goes into the manager's own copy only";
        cExternalDevice &slot = Slot(SlotOf(c.mName));
        EXPECT_EQ(slot.GetChannelCount(), c.mExpectedCount) << c.mName;
        cListener &values = Listen(SlotName(SlotOf(c.mName)), AllDeviceParameters(), true);
        EXPECT_EQ(Last(values, P::D_MODEL_NAME), (std::vector<UBYTE>{'U', 'L', 'X', 'D', '4', 'Q', 0}));
        // The name has 18 characters; 16 of them and the NUL make 17 bytes.
        EXPECT_EQ(Last(values, P::D_DEVICE_NAME).size(), 17u) << "cut to 16 characters and the NUL";
        EXPECT_EQ(Last(values, P::D_CHANNEL_NAME + 1), (std::vector<UBYTE>{'V', 'o', 'x', 0}));
        // -70 as a 16-bit value is FF BA. The second antenna's -20 would have been FF EC.
        EXPECT_EQ(Last(values, P::D_RF_LEVEL + 1), (std::vector<UBYTE>{0xFF, 0xBA}));
        // 470125 is 0x00072C6D, sent with the highest byte first.
        EXPECT_EQ(Last(values, P::D_FREQUENCY + 1), (std::vector<UBYTE>{0x00, 0x07, 0x2C, 0x6D}));
        EXPECT_EQ(Last(values, P::D_GAIN + 1), std::vector<UBYTE>{12});
        // The model carries no clip value set here; the clip parameter follows from the peak level
        // of 3 given above.
        EXPECT_EQ(Last(values, P::D_CLIP + 1), std::vector<UBYTE>{1});
        // Channel 0 still reads -120, the same as in a fresh slot.
        EXPECT_EQ(Last(values, P::D_RF_LEVEL), (std::vector<UBYTE>{0xFF, 0x88}));
    }
    // An unknown name is ignored.
    cShureDeviceManager::DeviceSimpleDataModel_t model;
    model.mCategory = P::CATEGORY_ULXD;
    // A full status does not register its device, unlike a single value such as an RF level, which
    // does.
    mManager->DeviceFullStatusUpdate("GHOST", true, model);
    Drain();
    EXPECT_EQ(SlotOf("GHOST"), 0);
    EXPECT_EQ(model.mChannelCount, 0);
}

TEST_F(cExternalDeviceTest, EachReportedValueGoesToItsParameterOfTheSlot)
{
    ASSERT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    // Linked without `sync`, so what this listener hears comes from the reports below and not from
    // values the slot already had.
    cListener &values = Listen(SlotName(50), AllDeviceParameters());
    cExternalDeviceManager &m = *mManager;
    const QString n = "AD1";
    const ULONG k = P::CATEGORY_AD;
    // The reports take the value first and the channel last. Most cases use channel 2, so a value
    // sent to the base parameter without the channel added would be noticed. Negative numbers
    // check the sign at each width: -3 is FD in one byte, -65 is FF BF in two and -20 is FF FF FF
    // EC in four.
    const struct
    {
        std::function<void()> mReport;
        UWORD mParameter;
        std::vector<UBYTE> mPayload;
    } CASES[] = {
        {[&] { m.DeviceModelNameUpdated(n, k, "AD4Q"); }, P::D_MODEL_NAME, {'A', 'D', '4', 'Q', 0}},
        {[&] { m.DeviceNameUpdated(n, k, "Stage"); }, P::D_DEVICE_NAME, {'S', 't', 'a', 'g', 'e', 0}},
        {[&] { m.DeviceStringUpdated(n, k, P::D_CHANNEL_NAME + 3, "Gtr"); }, P::D_CHANNEL_NAME + 3, {'G', 't', 'r', 0}},
        {[&] { m.ChannelCountUpdated(n, k, 4); }, P::D_CHANNEL_COUNT, {4}},
        {[&] { m.QuadversityModeUpdated(n, k, 1); }, P::D_QUADVERSITY, {1}},
        {[&] { m.DeviceChannelNameUpdated(n, k, "Kick", 2); }, P::D_CHANNEL_NAME + 2, {'K', 'i', 'c', 'k', 0}},
        {[&] { m.DeviceBatteryBarsUpdated(n, k, 3, 2); }, P::D_BATTERY_BARS + 2, {3}},
        {[&] { m.DeviceRFLevelUpdated(n, k, -65, 2); }, P::D_RF_LEVEL + 2, {0xFF, 0xBF}},
        {[&] { m.DeviceRMSAudioLevelUpdated(n, k, -20, 2); }, P::D_RMS_LEVEL + 2, {0xFF, 0xFF, 0xFF, 0xEC}},
        {[&] { m.DevicePeakAudioLevelUpdated(n, k, -5, 2); }, P::D_PEAK_LEVEL + 2, {0xFF, 0xFF, 0xFF, 0xFB}},
        {[&] { m.DeviceGainUpdated(n, k, -3, 2); }, P::D_GAIN + 2, {0xFD}},
        {[&] { m.DeviceMuteUpdated(n, k, 1, 2); }, P::D_MUTE + 2, {1}},
        {[&] { m.DeviceFreqUpdated(n, k, 0x01020304, 2); }, P::D_FREQUENCY + 2, {1, 2, 3, 4}},
        {[&] { m.DeviceBatteryTypeUpdated(n, k, 2, 2); }, P::D_BATTERY_TYPE + 2, {2}},
        {[&] { m.DeviceBatteryMinsUpdated(n, k, 300, 2); }, P::D_BATTERY_MINUTES + 2, {0x01, 0x2C}},
        {[&] { m.DevicePowerSourceUpdated(n, k, 1, 2); }, P::D_POWER_SOURCE + 2, {1}},
    };
    for (const auto &c : CASES)
    {
        // Emptying the listener first makes sure the value found afterwards belongs to this report
        // and not to an earlier one.
        values.Take();
        c.mReport();
        Drain();
        EXPECT_EQ(Last(values, c.mParameter), c.mPayload) << std::hex << c.mParameter;
    }
    // Counts and modes go only when they change.
    values.Take();
    // Repeats the 4 and the 1 that the table above has already set in the slot, so neither may be
    // sent again.
    m.ChannelCountUpdated(n, k, 4);
    m.QuadversityModeUpdated(n, k, 1);
    Drain();
    EXPECT_TRUE(values.ReceivedWithMethod(P::D_CHANNEL_COUNT).empty());
    EXPECT_TRUE(values.ReceivedWithMethod(P::D_QUADVERSITY).empty());
}

TEST_F(cExternalDeviceTest, AValueForAnUnknownNameRegistersItAndAsksForItsWholeState)
{
    // One value from a supported family is enough to take a slot and count as connected. The
    // manager then asks the worker for the full state, since it knows nothing else about the
    // device.
    mManager->DeviceRFLevelUpdated("NEW1", P::CATEGORY_QLXD, -40, 0);
    Drain();
    EXPECT_EQ(SlotOf("NEW1"), 50);
    EXPECT_TRUE(Slot(50).IsConnected());
    EXPECT_EQ(mSignals->Take(), QStringList{"full NEW1"});
    cListener &values = Listen(SlotName(50), {P::D_RF_LEVEL}, true);
    // The slot still reads -120; the reported -40 would have been FF D8.
    EXPECT_EQ(Last(values, P::D_RF_LEVEL), (std::vector<UBYTE>{0xFF, 0x88})) << "the value itself waits";
    // A value of a family the library does not keep is dropped.
    mManager->DeviceGainUpdated("PSM1", P::CATEGORY_PSM1000, 2, 0);
    Drain();
    EXPECT_EQ(SlotOf("PSM1"), 0);
    // No slot and no request either: a family that is not kept must not make the worker ask for
    // its state.
    EXPECT_TRUE(mSignals->Take().isEmpty());
}

TEST_F(cExternalDeviceTest, AChannelAboveThreeFromTheStackIsIgnored)
{
    ASSERT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    cListener &values = Listen(SlotName(50), AllDeviceParameters());
    cTraceCollector traces;
    // Channel 4 of the RF level would be the RMS level of channel 0.
    mManager->DeviceRFLevelUpdated("AD1", P::CATEGORY_AD, -10, 4);
    // Sources take a separate route into the slot, so it needs its own channel check. The two
    // refused calls account for the two traces counted below.
    mManager->DeviceAudioSourceSet("AD1", {eAudioSourceType(1), 2, 0}, 4);
    Drain();
    EXPECT_TRUE(values.Take().empty());
    EXPECT_EQ(traces.Count("channels 0 to 3"), 2);
}

TEST_F(cExternalDeviceTest, SwitchingTheSystemSignalsTheWorkerAndInformsTheActiveFlag)
{
    cListener &active = Listen(P::MANAGER_NAME, {P::M_SYSTEM_ACTIVE, P::M_SET_SYSTEM_ACTIVE});
    // The user's command takes effect only on a change. It then signals the worker and informs
    // both the command's own parameter and the active flag, and the same value sent again does
    // neither.
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    EXPECT_EQ(mSignals->Take(), QStringList{"active 1"});
    EXPECT_EQ(Last(active, P::M_SYSTEM_ACTIVE), std::vector<UBYTE>{1});
    EXPECT_EQ(Last(active, P::M_SET_SYSTEM_ACTIVE), std::vector<UBYTE>{1});
    EXPECT_TRUE(mManager->IsShureSystemActive());
    active.Take();
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    EXPECT_TRUE(mSignals->Take().isEmpty());
    EXPECT_TRUE(active.Take().empty());

    // From a connected unit: informed in every case.
    Send(*mManager, P::M_SYSTEM_ACTIVE, {0});
    // Switching off also empties the library. The unassign has to come before the clear, because
    // clearing keeps devices that still have a source.
    EXPECT_EQ(mSignals->Take(), (QStringList{"active 0", "unassign all", "clear"}));
    Send(*mManager, P::M_SYSTEM_ACTIVE, {0});
    EXPECT_TRUE(mSignals->Take().isEmpty());
    // Two messages for two zeros: the repeated one signals nothing to the worker but is still
    // passed on to the listeners.
    EXPECT_EQ(active.ReceivedWithMethod(P::M_SYSTEM_ACTIVE).size(), 2u);

    // The flag outlives a restart; a payload without its byte changes nothing.
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {});
    // The restart destroys the manager, the recorder and the listeners and makes new ones where
    // needed, so `active` must not be used from here on.
    Restart();
    EXPECT_TRUE(mManager->IsShureSystemActive());
    EXPECT_EQ(AskStatus(), (std::vector<UBYTE>{1, 1, 0}));
}

TEST_F(cExternalDeviceTest, TheUsersCommandsBecomeSignals)
{
    // None of these devices is registered, and the commands are signalled all the same: the
    // manager checks the payload, not whether it knows the name. 0x0102 reads as 258, which would
    // come out as 513 with the bytes swapped. The last payload stops after 12 bytes and lacks the
    // low byte of the number.
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        QStringList mSignals;
    } CASES[] = {
        {P::M_UNASSIGN_ALL_SOURCES, {}, {"unassign all"}},
        {P::M_UNASSIGN_UNCONNECTED_DEVICES, {}, {"unassign unconnected"}},
        {P::M_CLEAR_OFFLINE_AND_UNCONNECTED, {}, {"clear"}},
        {P::M_ASSIGN_AUDIO_SOURCE, Assignment("ULXD1", 0, 1, 5), {"source ULXD1 0 1:5"}},
        {P::M_ASSIGN_AUDIO_SOURCE, Assignment("ULXD1", 3, 20, 0), {"source ULXD1 3 20:0"}},
        // A name that fills its field without a NUL is read as 8 bytes.
        {P::M_ASSIGN_AUDIO_SOURCE, Assignment("ABCDEFGHI", 1, 2, 0x0102), {"source ABCDEFGH 1 2:258"}},
        // Refused: a channel past the key's four sources, a short payload.
        {P::M_ASSIGN_AUDIO_SOURCE, Assignment("ULXD1", 4, 1, 5), {}},
        {P::M_ASSIGN_AUDIO_SOURCE, {'U', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {}},
    };
    for (const auto &c : CASES)
    {
        Send(*mManager, c.mMethod, c.mPayload);
        // Comparing the whole list also catches extra signals, and the refused cases expect an
        // empty one.
        EXPECT_EQ(mSignals->Take(), c.mSignals) << std::hex << c.mMethod << " " << c.mPayload.size();
    }
}

TEST_F(cExternalDeviceTest, AnAssignmentReachesTheSlotAndTheStatusCarriesIt)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    ASSERT_TRUE(Discover("QLXD1", P::CATEGORY_QLXD, true));
    mManager->DeviceAudioSourceSet("ULXD1", {eAudioSourceType(1), 5, 0}, 0);
    // An assignment for an unknown name neither registers it nor adds an entry, as the status
    // below shows.
    mManager->DeviceAudioSourceSet("GHOST", {eAudioSourceType(1), 6, 0}, 0);
    Drain();
    cListener &source = Listen(SlotName(50), {P::D_AUDIO_SOURCE}, true);
    EXPECT_EQ(Last(source, P::D_AUDIO_SOURCE), (std::vector<UBYTE>{1, 0, 5}));

    // Inactive: the header alone. Active: one entry, for the only device
    // with an assignment.
    EXPECT_EQ(AskStatus(), (std::vector<UBYTE>{1, 0, 0}));
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    // The channel count is 0 because none was reported for ULXD1; discovery alone does not set it.
    // QLXD1 is registered and online but has no source, so it is left out.
    const std::vector<UBYTE> expected = Status(1, 1, {StatusEntry("ULXD1", 3, 0, 0, {{1, 5}})});
    EXPECT_EQ(AskStatus(), expected);
    // Three header bytes and one entry of 24.
    EXPECT_EQ(expected.size(), 27u);
    cListener &status = Listen(P::MANAGER_NAME, {P::M_STATUS}, true);
    EXPECT_EQ(Last(status, P::M_STATUS), expected);
}

TEST_F(cExternalDeviceTest, ARecalledStatusUnassignsClearsAndRestoresInOrder)
{
    cListener &relay = Listen(P::MANAGER_NAME, {P::M_STATUS, P::M_SYSTEM_ACTIVE});
    // The second entry tests two things: a name that fills all nine bytes and comes out cut to
    // eight, and a source on channel 1 with channel 0 unassigned.
    const std::vector<UBYTE> status =
        Status(1, 1, {StatusEntry("ULXD1", 3, 1, 0, {{1, 5}}), StatusEntry("AD-LONG-X", 5, 4, 1, {{20, 0}, {2, 9}})});
    Send(*mManager, M_ALL_SET_CURRENT_STORE, status);
    // The restores come last because the unassign and the clear before them would otherwise remove
    // what they have just set. "active 1" is there because the library was inactive until now.
    EXPECT_EQ(mSignals->Take(), (QStringList{"active 1", "unassign all", "clear",
                                             "restore ULXD1 3 1 0 1:5 20:0 20:0 20:0",
                                             "restore AD-LONG- 5 4 1 20:0 2:9 20:0 20:0"}));
    EXPECT_EQ(Last(relay, P::M_STATUS), status);
    EXPECT_EQ(Last(relay, P::M_SYSTEM_ACTIVE), std::vector<UBYTE>{1});

    // What the worker then does with them, on an empty library.
    mManager->UnassigningAllChannels();
    mManager->ClearingAllUnconnectedAndMutedDevices();
    // The restore registers the unknown device as offline, in the last slot, with the count, mode
    // and sources it was given. A show can therefore be recalled before its devices appear on the
    // network.
    mManager->DeviceAllAudioSourceSet("ULXD1", 3, 1, 0, {eAudioSourceType(1), 5, 0}, NO_AUDIO_SOURCE,
                                      NO_AUDIO_SOURCE, NO_AUDIO_SOURCE);
    Drain();
    EXPECT_EQ(SlotOf("ULXD1"), 50);
    EXPECT_FALSE(Slot(50).IsConnected());
    EXPECT_EQ(Slot(50).GetChannelCount(), 1);
    EXPECT_EQ(Slot(50).GetAudioSource(0).mSourceNumber, 5);
    // The status built from the restored slot equals the entry that was recalled, so storing and
    // recalling lose nothing.
    EXPECT_EQ(AskStatus(), Status(1, 1, {StatusEntry("ULXD1", 3, 1, 0, {{1, 5}})}));
}

TEST_F(cExternalDeviceTest, ABadStatusChangesNothing)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    cListener &relay = Listen(P::MANAGER_NAME, {P::M_STATUS});
    cTraceCollector traces;
    // The header announces one entry but the last byte is missing, so the length no longer fits
    // the count.
    std::vector<UBYTE> shortOne = Status(1, 1, {StatusEntry("ULXD1", 3, 1, 0, {{1, 5}})});
    shortOne.pop_back();
    std::vector<UBYTE> tooMany = Status(1, 1, {});
    tooMany[2] = 51;
    // The length is right for 51 entries, 3 + 24 * 51 = 1227 bytes, so this message can be refused
    // only for having more entries than the 50 slots.
    tooMany.resize(3 + 24 * 51);
    for (const std::vector<UBYTE> &bad : {Status(2, 1, {}), std::vector<UBYTE>{}, std::vector<UBYTE>{1, 1}, shortOne,
                                          tooMany})
    {
        // The same bytes go in by both routes, as a show recall and as a status from a connected
        // unit, since each must refuse them.
        Send(*mManager, M_ALL_SET_CURRENT_STORE, bad);
        Send(*mManager, P::M_STATUS, bad);
        EXPECT_TRUE(mSignals->Take().isEmpty()) << bad.size();
    }
    // Ten messages were sent, five payloads by two methods, and six of them are traced with this
    // text; the others are refused without it.
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 6);
    EXPECT_FALSE(mManager->IsShureSystemActive());
    EXPECT_TRUE(relay.Take().empty());
}

TEST_F(cExternalDeviceTest, AnInactiveEmptyStatusLeavesOnlyOnlineDevices)
{
    ASSERT_TRUE(Discover("ON1", P::CATEGORY_ULXD, true));
    ASSERT_TRUE(Discover("OFF1", P::CATEGORY_ULXD, false));
    mManager->DeviceAudioSourceSet("ON1", {eAudioSourceType(1), 1, 0}, 0);
    mManager->DeviceAudioSourceSet("OFF1", {eAudioSourceType(1), 2, 0}, 0);
    Send(*mManager, P::M_STATUS, Status(1, 0, {}));
    // The library was inactive already, so there is no "active 0"; the unassign and the clear are
    // requested all the same.
    EXPECT_EQ(mSignals->Take(), (QStringList{"unassign all", "clear"}));
    // Unassigning first takes the source from OFF1, which then counts as idle and is cleared. ON1
    // loses its source too but stays because it is online.
    mManager->UnassigningAllChannels();
    mManager->ClearingAllUnconnectedAndMutedDevices();
    Drain();
    EXPECT_EQ(SlotOf("ON1"), 50);
    EXPECT_EQ(SlotOf("OFF1"), 0);
    EXPECT_EQ(Slot(50).GetAudioSource(0).mSourceType, SOURCE_MUTED_CHANNEL);
}

TEST_F(cExternalDeviceTest, ARestartKeepsTheDevicesAndTheirSourcesButNotTheirConnection)
{
    ASSERT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    mManager->ChannelCountUpdated("AD1", P::CATEGORY_AD, 4);
    mManager->QuadversityModeUpdated("AD1", P::CATEGORY_AD, 1);
    // Both bytes of the number are set and differ, so a stored value that was cut short or swapped
    // would not read back as 0x0102.
    mManager->DeviceAudioSourceSet("AD1", {eAudioSourceType(3), 0x0102, 0}, 1);
    mManager->DeviceNameUpdated("AD1", P::CATEGORY_AD, "Rack A");
    mManager->DeviceModelNameUpdated("AD1", P::CATEGORY_AD, "AD4Q");
    Drain();
    Restart();
    // Fetched after the restart, because the slots from before it no longer exist.
    cExternalDevice &slot = Slot(50);
    EXPECT_STREQ(slot.GetNodeName(), "AD1");
    EXPECT_EQ(slot.GetCategory(), 5u);
    EXPECT_EQ(slot.GetChannelCount(), 4);
    EXPECT_EQ(slot.GetQuadversityMode(), 1);
    EXPECT_EQ(slot.GetAudioSource(1).mSourceNumber, 0x0102);
    EXPECT_FALSE(slot.IsConnected());
    // Four channels were reported with quadversity on, and of the two checked here channel 1
    // counts as valid while channel 2 does not. Both the count and the mode have to survive for
    // this to hold.
    EXPECT_TRUE(slot.IsChannelValid(1));
    EXPECT_FALSE(slot.IsChannelValid(2));
    cListener &values = Listen(SlotName(50), {P::D_DEVICE_NAME, P::D_MODEL_NAME}, true);
    EXPECT_EQ(Last(values, P::D_DEVICE_NAME), (std::vector<UBYTE>{'R', 'a', 'c', 'k', ' ', 'A', 0}));
    // The device name is kept in the store but the model name is not; it reads as an empty string
    // until the device reports it again.
    EXPECT_EQ(Last(values, P::D_MODEL_NAME), std::vector<UBYTE>{0});
    cListener &flags = Listen(P::MANAGER_NAME, {P::M_DEVICES_REGISTERED}, true);
    EXPECT_EQ(Last(flags, P::M_DEVICES_REGISTERED), std::vector<UBYTE>{1});
    // The key came back with the slot: the device finds its slot again and
    // the next one takes slot 49.
    EXPECT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    EXPECT_TRUE(Discover("AD2", P::CATEGORY_AD, true));
    EXPECT_EQ(SlotOf("AD1"), 50);
    EXPECT_EQ(SlotOf("AD2"), 49);
}

TEST_F(cExternalDeviceTest, DamagedSentinelsResetTheirOwnBlockOnly)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    ASSERT_TRUE(Discover("ULXD2", P::CATEGORY_ULXD, true));
    Send(*mManager, P::M_SET_SYSTEM_ACTIVE, {1});
    // The manager's block comes first; slot 50's node name is stored once.
    Restart([](cNonVolatileStorageManager &storage) {
        // Flipping all bits is certain to change the byte, whatever it held.
        storage.GetStartAddress()[0] ^= 0xFF;
        // The NUL is part of the search, so a longer name that begins with ULXD1 would not match.
        const std::vector<UBYTE> name{'U', 'L', 'X', 'D', '1', 0};
        UBYTE *found = std::search(storage.GetStartAddress(), storage.GetStartAddress() + storage.GetSize(),
                                   name.begin(), name.end());
        // A failed assertion returns from this lambda only, which keeps the write below from
        // running on a wrong address; Restart() then goes on to start the manager.
        ASSERT_NE(found, storage.GetStartAddress() + storage.GetSize());
        // Slot 50's beginning sentinel sits in the region before its name.
        found[-8] ^= 0xFF;
    });
    // The flag was switched on before the restart, so reading inactive shows that the manager's
    // block fell back to its defaults.
    EXPECT_FALSE(mManager->IsShureSystemActive());
    EXPECT_EQ(SlotOf("ULXD1"), 0);
    // The neighbouring slot keeps its device: each block is judged by its own sentinels, and a
    // reset does not spread.
    EXPECT_EQ(SlotOf("ULXD2"), 49);
    EXPECT_EQ(Slot(50).GetCategory(), 0u);
    EXPECT_EQ(Slot(50).GetAudioSource(3).mSourceType, SOURCE_MUTED_CHANNEL);
    // Slot 50 is free again and taken first.
    EXPECT_TRUE(Discover("ULXD3", P::CATEGORY_ULXD, true));
    EXPECT_EQ(SlotOf("ULXD3"), 50);
}
