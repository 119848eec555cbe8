// "Dynamics Manager": its 64 units, their pairing, and which patch-bay
// inputs make a pair stereo.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/DynamicsManager.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "RirizOdu/Core/ZKIdentification.h"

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
        manager = Own(new cDynamicsManager(&mDyn, nullptr, *mStorage));
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Dynamics Manager"), manager);
    for (int u : {0, 1, 62, 63})
    {
        SCOPED_TRACE(u);
        cDynamicsUnit *unit = manager->GetUnit(u);
        ASSERT_NE(unit, nullptr);
        EXPECT_STREQ(unit->GetName(), ("Dynamics Unit " + std::string(u < 9 ? "0" : "") + std::to_string(u + 1)).c_str());
        EXPECT_EQ(unit->GetNumberOfParameters(), 126);
        EXPECT_EQ(unit->GetPairedUnit(), manager->GetUnit(u ^ 1));
        EXPECT_FALSE(unit->IsStereo());
        // Pushed at construction: nothing waits for a tick.
        EXPECT_FALSE(unit->IsAnythingPending());
    }
    EXPECT_EQ(manager->GetUnit(64), nullptr);
    // Every unit wrote its block: unit 63's ratio word among them.
    EXPECT_FALSE(At(Commands(), UWORD(256 * 63 + 0x20)).empty());

    sDynamicsProcessorsSceneSafeRecallFilter filter;
    filter.mUnits[5] = 1;
    {
        cSyscallPollLocker lock;
        manager->SetRecallFilter(filter);
    }
    EXPECT_EQ(manager->GetUnit(5)->GetRecallFilterByte(), 1);
    EXPECT_EQ(manager->GetUnit(4)->GetRecallFilterByte(), 0);
}

