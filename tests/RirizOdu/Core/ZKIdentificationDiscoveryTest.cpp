// The rack's discovery object against the real "ZK Box Identification" in
// one core, drained and ticked on the test thread: how far the discovery of
// a rack without its audio core gets, and that its commands reach the rack.
#include "RirizOdu/Core/ZKIdentification.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ZKIdentificationDiscoveryTestDetail
{
// Notes the name of each callback in the order of the calls. An empty list therefore proves that
// the discovery has reported nothing, neither success nor failure.
class cOwnerRecord : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool, bool) override { mReports.push_back("NewMixerConfiguration"); }
    void NewInputConfiguration() override { mReports.push_back("NewInputConfiguration"); }
    void StageBoxInitialEnquiryComplete() override { mReports.push_back("InitialEnquiryComplete"); }
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *) override { mReports.push_back("ConnectionTimeout"); }
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *) override { mReports.push_back("VersionMissmatch"); }
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *) override { mReports.push_back("UnitTypeInvalid"); }
    std::vector<std::string> mReports;
};

// Builds the identification and the discovery object on one core. Nothing moves until a test calls
// Drain or Tick, so the steps come in a fixed order and need no waiting.
class cRackDiscoveryTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        // The base sets up the core first, as the objects made below have to register with it.
        cCoreTest::SetUp();
        testing::internal::CaptureStdout();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Audio Core SRAM",
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, false,
                                                                false);
        mIdentification = Make<cZKIdentification>(*mStorage);
        // Set before the first Drain, so the discovery already finds this text when it asks.
        mIdentification->SetDSPVersion("No Device");
        mDiscovery = Make<cStageBoxDiscoveryObject>("RirizOdu Discovery Object", "", &mOwner, true, 12);
        // Carries the whole exchange of questions and answers through, so both tests begin with a
        // discovery that has read the rack.
        Drain();
    }
    void TearDown() override
    {
        const std::string output = testing::internal::GetCapturedStdout();
        // The captured traces are shown just for a failed test, where they help to find the cause.
        if (HasFailure())
            std::cout << output;
        cCoreTest::TearDown();
        // The store goes after the base teardown, because the identification was given a reference
        // to it.
        mStorage.reset();
    }
    // Posts one tick to the router in its own name and drains, so all that the tick sets off is
    // done on return.
    static void Tick()
    {
        Post(0, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cOwnerRecord mOwner;
    // Plain pointers: Make created the objects and the fixture does not delete them.
    cZKIdentification *mIdentification = nullptr;
    cStageBoxDiscoveryObject *mDiscovery = nullptr;
};
} // namespace ZKIdentificationDiscoveryTestDetail

using namespace ZKIdentificationDiscoveryTestDetail;

// Without an audio core the rack never says it is ready: the discovery
// reads the whole identification, links to the audio core flag and waits,
// neither completing nor timing out.
TEST_F(cRackDiscoveryTest, ReadsTheRackAndWaitsForItsAudioCore)
{
    // Finished means that the questions are answered. The initial enquiry is still pending at the
    // end of this test, so the two must not be taken for the same thing.
    EXPECT_EQ(mDiscovery->GetState(), cStageBoxDiscoveryObject::FINISHED_STATE);
    EXPECT_EQ(mDiscovery->GetUnitType(), UNIT_TYPE_HV40);
    EXPECT_TRUE(mDiscovery->IsVersionAccepted());
    EXPECT_EQ(mDiscovery->GetVersionString(), "V1.9A - Rev. 81794");
    EXPECT_EQ(mDiscovery->GetUnitName(), "QVT Editor");
    EXPECT_EQ(mDiscovery->GetDSPVersion(), "No Device");
    EXPECT_EQ(mDiscovery->GetBootStatus(), 0u);
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(IdentificationProtocol::P_RACK_AUDIO_CORE_CREATED), 1);
    // The mixer configuration has no listener yet; at this point the audio core flag is the one
    // that is linked.
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(IdentificationProtocol::P_RACK_MIXER_CONFIGURATION), 0);

    // Three times the retry span, so a timeout counted in ticks would have been reported by now.
    for (int tick = 0; tick < 3 * int(cStageBoxDiscoveryObject::RETRY_TICKS); ++tick)
        Tick();
    EXPECT_EQ(mOwner.mReports, std::vector<std::string>());
    EXPECT_TRUE(mDiscovery->IsInitialEnquiryPending());
}

TEST_F(cRackDiscoveryTest, TheDiscoverysCommandsReachTheRack)
{
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    // Both values differ from the defaults, so equality further down cannot come from a message
    // that was lost.
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoFXSends = 2;
    mDiscovery->SendMixerConfigurationSetMessage(configuration, false);
    cStageBoxDiscoveryObject::tInputConfiguration pairs{};
    pairs[5] = 1;
    mDiscovery->SendInputConfigurationSetMessage(pairs, false);
    mDiscovery->SetUnitName("Front of House Rack");
    // All three commands are waiting by now and are handled in this one run.
    Drain();
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), configuration);
    EXPECT_EQ(mIdentification->GetInputConfiguration().mStereo[5], 1);
    // The name has 19 characters and the rack keeps 16 of them.
    EXPECT_STREQ(mIdentification->GetUnitName(), "Front of House R");
}
