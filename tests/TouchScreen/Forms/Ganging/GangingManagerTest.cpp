/*
 * Runs the user interface's gang drivers and the rack's gang object in one process and checks what
 * passes between them. A driver keeps its own copy of a gang's members and attributes, so an edit
 * shows there at once, while the rack learns of it from the record sent on the next tick. The
 * rack's corrected record then comes back, replaces the driver's copy and is announced by a
 * signal. Messages move only when they are dispatched, so a test must call Drain or Tick before it
 * looks at the other side.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The user interface's gang drivers linked to the rack's gang object, both
// in this process, dispatched by hand.
class GangingManager : public cCoreTest
{
  protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        {
            // The storage and the rack object are made and destroyed under this lock. The rack
            // object is handed the storage by reference, so the storage has to exist first.
            cSyscallPollLocker lock;
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, true, false);
            sMixerConfigurationSettings configuration;
            mRack = MakeNetObject<cChannelGangingMaster>(nullptr, *mStorage, configuration);
        }
        mManager = std::make_unique<cGangingManager>("UI Ganging Manager Gang %d");
        // Delivers the messages that building both sides has queued, so a test starts with drivers
        // that already hold the rack's gangs.
        Drain();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the manager goes while the rack object still exists, and the
        // storage goes after the rack object that was given it.
        mManager.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mStorage.reset();
        }
        cCoreTest::TearDown();
    }
    void Tick()
    {
        // The tick is what makes drivers send pending edits. The Drain after it delivers the tick,
        // the records it causes and the rack's replies.
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cChannelGangingMaster> mRack;
    std::unique_ptr<cGangingManager> mManager;
};

TEST_F(GangingManager, DriversAreNamedByGangAndStartAsTheRacksFreshGangs)
{
    ASSERT_NE(mManager->GetGangDriver(0), nullptr);
    EXPECT_STREQ(mManager->GetGangDriver(0)->GetName(), "UI Ganging Manager Gang 0");
    EXPECT_STREQ(mManager->GetGangDriver(15)->GetName(), "UI Ganging Manager Gang 15");
    // Gang indexes run from 0 to 15. Index 16 is the first one past the end and gives null, an
    // empty list and false.
    EXPECT_EQ(mManager->GetGangDriver(16), nullptr);
    EXPECT_TRUE(mManager->GetCurrentGangMembers(16).isEmpty());
    EXPECT_FALSE(mManager->Contains(16, {INPUT_CHANNEL, 0}));
    const sChannelGang::sAttributes attributes = mManager->GetGangDriver(3)->GetAttributes();
    EXPECT_TRUE(attributes.mFader);
    EXPECT_TRUE(attributes.mMute);
    EXPECT_FALSE(attributes.mTrim);
    // Gang numbers count from 1 and 0 means the strip is in no gang, so index 15 is reported as
    // 16.
    EXPECT_EQ(mManager->GetGangNumberForChannel({INPUT_CHANNEL, 0}), 0);
}

TEST_F(GangingManager, AnEditReachesTheRackOnTheNextTickAndTheRacksCorrectionComesBack)
{
    QSignalSpy updates(mManager.get(), &cGangingManager::GangSettingsUpdated);
    cGangDriverQObject *driver = mManager->GetGangDriver(15);
    sChannelGang::sAttributes attributes;
    attributes.mTrim = true;
    // 200 is no input: the rack drops it and tells the driver.
    driver->SetGangAndInform({{INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 200}, {INPUT_CHANNEL, 8}}, attributes);
    // The signal comes from the edit itself, before any message is sent, and carries the index 15,
    // not the number 16. Taking it out leaves the spy empty for the rack's reply.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().at(0).value<UBYTE>(), 15);
    // Nothing leaves before the tick.
    Drain();
    EXPECT_FALSE(mRack->IsInputInGang(3));
    Tick();
    EXPECT_TRUE(mRack->IsInputInGang(3));
    EXPECT_TRUE(mRack->IsInputInGang(8));
    // The rack blanks the refused slot and does not close the gap: its slots hold 3, 0xFF, 8. The
    // driver's list below skips the blank.
    EXPECT_EQ(mRack->GetGang(15)->mMembers[1], 0xFF);
    EXPECT_TRUE(mRack->GetGang(15)->mAttributes.mTrim);
    EXPECT_GE(updates.count(), 1);
    EXPECT_EQ(mManager->GetCurrentGangMembers(15),
              (QList<sChannelStripKey>{{INPUT_CHANNEL, 3}, {INPUT_CHANNEL, 8}}));
    EXPECT_EQ(mManager->GetGangNumberForChannel({INPUT_CHANNEL, 8}), 16);
    // A strip is matched by type and number together, so group 8 is not input 8.
    EXPECT_EQ(mManager->GetGangNumberForChannel({MONO_GROUP_CHANNEL, 8}), 0);

    // The lower gang answers for a strip that two gangs list.
    mManager->GetGangDriver(0)->SetGangMembers({{INPUT_CHANNEL, 8}});
    EXPECT_EQ(mManager->GetGangNumberForChannel({INPUT_CHANNEL, 8}), 1);
    EXPECT_TRUE(mManager->Contains(0, {INPUT_CHANNEL, 8}));
}

TEST_F(GangingManager, SeveralEditsBetweenTicksSendOneRecordAndShortRecordsAreRefused)
{
    cProbe *rackSide = Make<cProbe>("Rack Side", 1);
    {
        cSyscallPollLocker lock;
        // Links the driver's method to the probe as well, so the record it sends can be read byte
        // by byte.
        RequestParameterLink("UI Ganging Manager Gang 2", 0x1000, "Rack Side", 0x1000, false, false);
    }
    Drain();
    cGangDriverQObject *driver = mManager->GetGangDriver(2);
    driver->SetGangMembersAndInform({{MONO_AUX_CHANNEL, 1}});
    driver->SetGangMembersAndInform({{MONO_AUX_CHANNEL, 1}, {MONO_AUX_CHANNEL, 2}});
    sChannelGang::sAttributes attributes;
    attributes.mPans = true;
    driver->SetGangAttributesAndInform(attributes);
    Tick();
    // A second tick without a new edit must send nothing: three edits and two ticks give one
    // record, holding the last state.
    Tick();
    ASSERT_EQ(rackSide->ReceivedWithMethod(0x1000).size(), 1u);
    const std::vector<UBYTE> record = rackSide->ReceivedWithMethod(0x1000)[0].mPayload;
    // One type byte, 16 member slots at 1 to 16 and 13 attribute flags at 17 to 29 make 30 bytes.
    // Unused slots hold 0xFF.
    ASSERT_EQ(record.size(), 30u);
    EXPECT_EQ(record[0], MONO_AUX_CHANNEL);
    EXPECT_EQ(record[1], 1);
    EXPECT_EQ(record[2], 2);
    EXPECT_EQ(record[3], 0xFF);
    EXPECT_EQ(record[17 + 11], 1);
    EXPECT_EQ(record[17 + 9], 0);

    Post(0, driver->GetHandle(), rackSide->GetHandle(), 0x1000, std::vector<UBYTE>(29, 0));
    Drain();
    EXPECT_EQ(driver->GetStripType(), MONO_AUX_CHANNEL);
    // An empty list empties the gang.
    driver->SetGangMembers({});
    EXPECT_EQ(driver->GetStripType(), NO_CHANNEL_STRIP);
    // An empty gang has no type and blank slots, which this key would equal field by field. It
    // must still not count as a member.
    EXPECT_FALSE(driver->Contains({NO_CHANNEL_STRIP, 0xFF}));
}

// The screens index their strip arrays by the record's type, and the
// attribute bytes are flags: neither is taken on trust.
TEST_F(GangingManager, RecordsOfUnknownStripTypesAreRefusedAndBadFlagsTraced)
{
    cProbe *rackSide = Make<cProbe>("Rack Side", 1);
    cGangDriverQObject *driver = mManager->GetGangDriver(4);
    std::vector<UBYTE> record(30, 0xFF);
    record[0] = MONO_AUX_CHANNEL;
    record[1] = 7;
    for (int a = 0; a < 13; ++a)
        record[size_t(17 + a)] = 0;
    Post(0, driver->GetHandle(), rackSide->GetHandle(), 0x1000, record);
    Drain();
    ASSERT_EQ(driver->GetGangMembers(), (QList<sChannelStripKey>{{MONO_AUX_CHANNEL, 7}}));

    QSignalSpy updates(driver, &cGangDriverQObject::ReceivedNewGangSettings);
    for (UBYTE type : {UBYTE(19), UBYTE(0x7F), UBYTE(0xFF)})
    {
        cTraceCollector traces;
        std::vector<UBYTE> bad = record;
        bad[0] = type;
        // A second member, so a record taken in part would show up as a list of two.
        bad[2] = 9;
        Post(0, driver->GetHandle(), rackSide->GetHandle(), 0x1000, bad);
        Drain();
        EXPECT_EQ(traces.Count(QStringLiteral("strip type %1 refused").arg(type)), 1) << int(type);
        EXPECT_EQ(driver->GetStripType(), MONO_AUX_CHANNEL);
        EXPECT_EQ(driver->GetGangMembers().size(), 1);
    }
    // The spy was set up after the first good record, so a count of 0 means that no refused record
    // was announced.
    EXPECT_EQ(updates.count(), 0);

    // The last type is still a type.
    record[0] = STEREO_PAFL_CHANNEL;
    // Attribute 3 (gate) sent as 2: traced as a bad conversion, read as set.
    record[17 + 3] = 2;
    cTraceCollector traces;
    Post(0, driver->GetHandle(), rackSide->GetHandle(), 0x1000, record);
    Drain();
    EXPECT_EQ(driver->GetStripType(), STEREO_PAFL_CHANNEL);
    EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean")), 1);
    EXPECT_TRUE(driver->GetAttributes().mGate);
    EXPECT_FALSE(driver->GetAttributes().mFader);
    EXPECT_EQ(updates.count(), 1);
}
