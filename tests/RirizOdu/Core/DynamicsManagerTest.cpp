// "Dynamics Manager": its 64 units, their pairing, and which patch-bay
// inputs make a pair stereo.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/ZKIdentification.h"

// Checks how dynamics units are paired and when a pair counts as stereo. The stereo flags of the
// input pairs live in the identification object, which SetUp creates and SetStereoInputPairs
// changes by message; the static pair test reads them from there. A manager built on mDyn then
// creates its units, whose words are read back with Commands(). The derived fixture adds a patch
// bay, so that the manager takes each unit's source from it.
class DynamicsManager : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        cSyscallPollLocker lock;
        mIdentification = Own(new cZKIdentification(*mStorage));
    }
    // Input pairs marked stereo, through the identification's own message.
    void SetStereoInputPairs(std::initializer_list<int> pairs)
    {
        // One flag byte per input pair, indexed from 0. Pair p covers the zero-based inputs 2p and
        // 2p + 1, so pair 3 is inputs 6 and 7.
        std::vector<UBYTE> request(65, 0);
        for (int pair : pairs)
            request[size_t(pair)] = 1;
        Send(mIdentification, 0x1003, request);
    }

    cSettingsSandbox mSettings;
    cFPGADynProc mDyn{&mFDSP};
    cZKIdentification *mIdentification = nullptr;
};

TEST_F(DynamicsManager, PairsAreStereoOnlyOnTheTwoHalvesOfAStereoChannel)
{
    // IsStereoPair gets just the two sources, so the flags must be in place before it is called;
    // the assertion below makes sure that the message was taken.
    SetStereoInputPairs({3});
    ASSERT_TRUE(mIdentification->GetInputConfiguration().mStereo[3]);
    struct sCase
    {
        const char *mName;
        sAudioSource mLeft;
        sAudioSource mRight;
        bool mStereo;
        const char *mTrace; // expected in the trace, or null for none
    };
    // A pair needs the same source kind on both sides, an even left number and the next number on
    // the right; inputs also need their pair marked stereo. So 6 and 7 pass, 7 and 8 fail on the
    // even rule, and 4 and 5 fail because pair 2 is mono.
    const sCase cases[] = {
        {"insert send 1 of stereo input pair 3", {SOURCE_INPUT_INSERT_SEND_1, 6, 0}, {SOURCE_INPUT_INSERT_SEND_1, 7, 0},
         true, nullptr},
        {"insert send 2 of stereo input pair 3", {SOURCE_INPUT_INSERT_SEND_2, 6, 0}, {SOURCE_INPUT_INSERT_SEND_2, 7, 0},
         true, nullptr},
        {"inputs 7 and 8 straddle two pairs", {SOURCE_INPUT_INSERT_SEND_1, 7, 0}, {SOURCE_INPUT_INSERT_SEND_1, 8, 0},
         false, nullptr},
        {"mono input pair 2", {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, {SOURCE_INPUT_INSERT_SEND_1, 5, 0}, false, nullptr},
        {"different kinds", {SOURCE_INPUT_INSERT_SEND_1, 6, 0}, {SOURCE_INPUT_INSERT_SEND_2, 7, 0}, false, nullptr},
        {"muted", {SOURCE_MUTED_CHANNEL, 0, 0}, {SOURCE_MUTED_CHANNEL, 1, 0}, false, nullptr},
        {"stereo group halves", {SOURCE_STEREO_GROUP_INSERT_SEND, 2, 0}, {SOURCE_STEREO_GROUP_INSERT_SEND, 3, 0}, true,
         nullptr},
        {"stereo aux across two strips", {SOURCE_STEREO_AUX_INSERT_SEND, 1, 0}, {SOURCE_STEREO_AUX_INSERT_SEND, 2, 0},
         false, nullptr},
        {"mono groups never", {SOURCE_MONO_GROUP_INSERT_SEND, 0, 0}, {SOURCE_MONO_GROUP_INSERT_SEND, 1, 0}, false,
         nullptr},
        {"two dynamics units", {SOURCE_DYNAMICS_UNIT, 4, 0}, {SOURCE_DYNAMICS_UNIT, 5, 0}, false,
         "Unhandled mSourceType 39"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        testing::internal::CaptureStdout();
        EXPECT_EQ(cDynamicsManager::IsStereoPair(c.mLeft, c.mRight), c.mStereo);
        const std::string trace = testing::internal::GetCapturedStdout();
        // With no trace expected, the word "Unhandled" must be absent: a false answer then comes
        // from a rule for that kind, not from the fallback.
        if (c.mTrace)
            EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        else
            EXPECT_EQ(trace.find("Unhandled"), std::string::npos) << trace;
    }
}

TEST_F(DynamicsManager, MakesSixtyFourPairedUnitsThatStartMonoWithTheirWordsWritten)
{
    cDynamicsManager *manager = nullptr;
    {
        cSyscallPollLocker lock;
        // Without a channel mapper there are no sources to compare, so the units are paired but
        // stay mono.
        manager = Own(new cDynamicsManager(&mDyn, nullptr, *mStorage));
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Dynamics Manager"), manager);
    for (int u : {0, 1, 62, 63})
    {
        SCOPED_TRACE(u);
        cDynamicsUnit *unit = manager->GetUnit(u);
        ASSERT_NE(unit, nullptr);
        // Names count from 1 and are padded to two digits: unit 0 is "Dynamics Unit 01", unit 62
        // is "Dynamics Unit 63".
        EXPECT_STREQ(unit->GetName(), ("Dynamics Unit " + std::string(u < 9 ? "0" : "") + std::to_string(u + 1)).c_str());
        EXPECT_EQ(unit->GetNumberOfParameters(), 126);
        // Flipping the lowest bit gives the partner: 0 with 1, 62 with 63.
        EXPECT_EQ(unit->GetPairedUnit(), manager->GetUnit(u ^ 1));
        EXPECT_FALSE(unit->IsStereo());
        // Pushed at construction: nothing waits for a tick.
        EXPECT_FALSE(unit->IsAnythingPending());
    }
    EXPECT_EQ(manager->GetUnit(64), nullptr);
    // Every unit wrote its block: unit 63's ratio word among them.
    EXPECT_FALSE(At(Commands(), UWORD(256 * 63 + 0x20)).empty());

    sDynamicsProcessorsSceneSafeRecallFilter filter;
    // Units 4 and 5 are partners, yet the filter is kept per unit: marking 5 leaves 4 at 0.
    filter.mProcessor[5] = true;
    {
        cSyscallPollLocker lock;
        manager->SetRecallFilter(filter);
    }
    EXPECT_EQ(manager->GetUnit(5)->GetRecallFilterByte(), 1);
    EXPECT_EQ(manager->GetUnit(4)->GetRecallFilterByte(), 0);
}


// With the rack's patch bay: the manager follows its dynamics-unit inputs
// through the 0x1158 link and turns a patched stereo channel into a pair.
class DynamicsManagerWithPatchBay : public DynamicsManager
{
protected:
    void SetUp() override
    {
        DynamicsManager::SetUp();
        cSyscallPollLocker lock;
        mRackStore.reset(new cNonVolatileStorageManager(mDir.filePath("Rack SRAM"),
                                                        cNonVolatileStorageManager::RACK_STORE_SIZE, true, true));
        mPatchBay = Own(new cChannelMapperUSBDriver(&mUSB, *mRackStore, nullptr, nullptr, nullptr, mFilter));
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The patch bay and the manager were built on mRackStore, so they are destroyed before
            // the store is released.
            mOwned.clear();
        }
        mRackStore.reset();
        DynamicsManager::TearDown();
    }
    // Stands in for a patch the patch bay has stored.
    void Patch(int unit, const sAudioSource &source)
    {
        cSyscallPollLocker lock;
        // The getter returns a const reference into the mapper's own table. Writing through it
        // sends no message, so a manager that already exists learns of the change just when the
        // test sends P_PATCH_CHANGED.
        const_cast<sAudioSource &>(mPatchBay->GetChannelMapper()->GetDynamicsInputSource(unit)) = source;
    }

    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    cChannelMapperUSBDriver *mPatchBay = nullptr;
};

TEST_F(DynamicsManagerWithPatchBay, UnitsOnBothHalvesOfAStereoInputBecomeAPair)
{
    SetStereoInputPairs({3});
    Patch(4, {SOURCE_INPUT_INSERT_SEND_1, 6, 0});
    Patch(5, {SOURCE_INPUT_INSERT_SEND_1, 7, 0});
    // Units 6 and 7 are the counterexample: their inputs 7 and 8 are neighbours but belong to
    // pairs 3 and 4.
    Patch(6, {SOURCE_INPUT_INSERT_SEND_1, 7, 0});
    Patch(7, {SOURCE_INPUT_INSERT_SEND_1, 8, 0});
    cDynamicsManager *manager = nullptr;
    {
        cSyscallPollLocker lock;
        manager = Own(new cDynamicsManager(&mDyn, mPatchBay->GetChannelMapper(), *mRackStore));
    }
    // Messages queued during construction are handled here, before the inform list is counted.
    Drain();
    EXPECT_GE(mPatchBay->GetChannelMapper()->GetNumberOfInformListItems(0x1158), 1);
    EXPECT_TRUE(manager->GetUnit(4)->IsLeftOfPair());
    EXPECT_TRUE(manager->GetUnit(5)->IsRightOfPair());
    EXPECT_FALSE(manager->GetUnit(6)->IsStereo());
    EXPECT_FALSE(manager->GetUnit(7)->IsStereo());
    const auto commands = Commands();
    // A unit's block is 256 words, so the link word of unit 4 is at 4 * 256 + 0xBC = 0x4BC. The
    // mono unit 6 gets no such write at all.
    EXPECT_EQ(At(commands, UWORD(256 * 4 + 0xBC)).back(), std::vector<ULONG>{0x10000000});
    EXPECT_TRUE(At(commands, UWORD(256 * 6 + 0xBC)).empty());

    // The left unit's settings reach the right one on the next tick.
    Send(manager->GetUnit(4), 0x1006 + 1, {0x7F, 0x00});
    // The left unit hands its changes over on a tick; before it, the right one still has its old
    // code.
    Tick();
    EXPECT_EQ(manager->GetUnit(5)->GetPoint(1), 0x7F00);

    // The pair is undone when the patch changes and the patch bay says so.
    Patch(5, {SOURCE_MUTED_CHANNEL, 0, 0});
    Send(manager, cDynamicsManager::P_PATCH_CHANGED, {});
    // One muted half is enough to undo both units, and unit 5 gets a 0 in its link word.
    EXPECT_FALSE(manager->GetUnit(4)->IsStereo());
    EXPECT_FALSE(manager->GetUnit(5)->IsStereo());
    EXPECT_EQ(At(Commands(), UWORD(256 * 5 + 0xBC)).back(), std::vector<ULONG>{0});
}
