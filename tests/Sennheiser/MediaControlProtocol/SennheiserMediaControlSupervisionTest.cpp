// A media control device's push subscription and supervision under a
// stepped clock: renewals, silence, lost cyclic data, type validity and the
// configuration index.
#include "MediaControlDeviceFixture.h"

#include <gtest/gtest.h>

using MediaControlDeviceFixtureSupport::MediaControlDeviceFixture;

class MediaControlSupervision : public MediaControlDeviceFixture
{
};

namespace SennheiserMediaControlSupervisionTestDetail
{
const eSennheiserMCDeviceType WATCHED_EM = SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER;
const eSennheiserMCDeviceType WATCHED_SR = SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER;
const std::string EM_QUERY = "Name\rFrequency\rRfConfig\rMute\rFirmwareRevision\rSquelch\rAfOut\rEqualizer\r";
const std::string SR_QUERY = "Name\rFrequency\rRfConfig\rMute\rFirmwareRevision\rSensitivity\rEqualizer\rMode\r";
// A cycle of an WATCHED_EM receiver's readings that confirms its type.
const char *const EM_CYCLE = "RF 40 3 1\rConfig\r";
} // namespace SennheiserMediaControlSupervisionTestDetail

using namespace SennheiserMediaControlSupervisionTestDetail;

TEST_F(MediaControlSupervision, WithoutTimeOutTheSubscriptionIsRenewedOnlyWhenReportsStop)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(0, 100, true, true, true);
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 0 100 3\r"}) << "cyclic data counts as lost";
    Feed(EM_CYCLE);
    mDevice->CheckAttributeTimeout();
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 0 0 2\r"}) << "the configuration request";

    for (int step = 0; step < 10; ++step)
    {
        mNow += 50;
        Feed(EM_CYCLE);
        mDevice->CheckAttributeTimeout();
    }
    EXPECT_TRUE(SentSinceLastLook().empty());

    mNow += 50;
    mDevice->CheckAttributeTimeout();
    mNow += 50;
    mDevice->CheckAttributeTimeout();
    EXPECT_TRUE(SentSinceLastLook().empty()) << "100 ms are not more than the cycle";
    mNow += 50;
    mDevice->CheckAttributeTimeout();
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 0 100 7\r"});
}

TEST_F(MediaControlSupervision, WithATimeOutTheSubscriptionIsRenewedAtNinetyNinePercent)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(60, 0, true, true, true);
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 60 0 3\r"});
    mNow += 59399;
    mDevice->CheckAttributeTimeout();
    EXPECT_TRUE(SentSinceLastLook().empty());
    mNow += 1;
    mDevice->CheckAttributeTimeout();
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 60 0 3\r"});
    EXPECT_TRUE(mRecorder.ReportsOf(sReport::CONNECTION).empty()) << "a device that never answered stays unreported";
}

TEST_F(MediaControlSupervision, ASilentDeviceIsReportedAfterTwoSecondsAndAsksAgainWhenItAnswers)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(0, 0, true, true, true);
    mNow += 10;
    Feed("Push 0 0 3\r");
    mNow += 10;
    mDevice->CheckAttributeTimeout();
    EXPECT_EQ(SentSinceLastLook(), (std::vector<std::string>{"Push 0 0 3\r", "Push 0 0 2\r"}));
    const long long firstUnanswered = mNow;

    // A later send while the request awaits its reply does not restart the count.
    mNow += 500;
    mDevice->SetMute(true);
    mNow = firstUnanswered + 2000;
    mDevice->CheckAttributeTimeout();
    mNow += 1;
    mDevice->CheckAttributeTimeout();
    mNow += 100;
    Feed("Mute 1\r");
    mRecorder.Clear();
    mDevice->CheckAttributeTimeout();

    const auto connection = mRecorder.ReportsOf(sReport::CONNECTION);
    ASSERT_EQ(connection.size(), 1u);
    EXPECT_TRUE(connection[0].mFlag);
    const auto state = mRecorder.ReportsOf(sReport::STATE);
    ASSERT_EQ(state.size(), 1u);
    EXPECT_TRUE(state[0].mFlag) << "the whole record with the configuration request";
    EXPECT_EQ(SentSinceLastLook(), (std::vector<std::string>{"Mute 1\r", "Push 0 0 2\r"}));
}

TEST_F(MediaControlSupervision, SilenceIsReportedAsNotConnectedWithTheTypeValid)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(0, 0, true, true, true);
    Feed("AF 1 2 0\rConfig\r");
    ASSERT_FALSE(mDevice->IsTypeValid());
    mDevice->CheckAttributeTimeout();
    const long long firstUnanswered = mNow;
    mNow = firstUnanswered + 2000;
    mDevice->CheckAttributeTimeout();
    ASSERT_EQ(mRecorder.ReportsOf(sReport::CONNECTION).size(), 1u);
    mNow += 1;
    mDevice->CheckAttributeTimeout();
    const auto connection = mRecorder.ReportsOf(sReport::CONNECTION);
    ASSERT_EQ(connection.size(), 2u);
    EXPECT_FALSE(connection[1].mFlag);
    const auto valid = mRecorder.ReportsOf(sReport::TYPE_VALID);
    ASSERT_FALSE(valid.empty());
    EXPECT_TRUE(valid.back().mFlag);
    EXPECT_TRUE(mDevice->IsTypeValid());
}

TEST_F(MediaControlSupervision, TwoOverdueChecksLoseTheCyclicDataAndItsPilotPushes)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(10, 100, true, true, true);
    Feed(EM_CYCLE);
    mDevice->CheckAttributeTimeout();
    EXPECT_TRUE(mDevice->IsConnected());
    mDevice->SetAttributeUpdateSettings(10, 100, true, true, true);
    SentSinceLastLook();
    mNow += 201;
    mDevice->CheckAttributeTimeout();
    EXPECT_TRUE(mDevice->IsConnected()) << "one miss is forgiven";
    mNow += 201;
    mDevice->CheckAttributeTimeout();
    EXPECT_FALSE(mDevice->IsConnected());
    mDevice->SetAttributeUpdateSettings(10, 100, true, true, true);
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{"Push 10 100 3\r"});
}

TEST_F(MediaControlSupervision, AConfigThatTurnsTheTypeInvalidAsksForTheConfigurationAsTheDeviceStoodFirst)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(30, 0, true, true, true);
    Feed("RF 40 3 1\rConfig 5\r");
    ASSERT_TRUE(mDevice->IsTypeValid());
    SentSinceLastLook();
    mRecorder.Clear();

    // No receiver reading since the last Config: the type turns invalid.
    testing::internal::CaptureStderr();
    Feed("Config 7\r");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(mDevice->IsTypeValid());
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{EM_QUERY}) << "the receiver's own queries too";
    std::vector<sReport::eKind> kinds;
    for (const sReport &report : mRecorder.Reports())
        if (report.mKind == sReport::STATE || report.mKind == sReport::CYCLIC || report.mKind == sReport::TYPE_VALID)
            kinds.push_back(report.mKind);
    EXPECT_EQ(kinds, (std::vector<sReport::eKind>{sReport::STATE, sReport::CYCLIC, sReport::TYPE_VALID}));
}

TEST_F(MediaControlSupervision, AChangedConfigurationIndexAsksForTheConfigurationOnlyWithATimeOut)
{
    Make(WATCHED_EM, true);
    mDevice->SetAttributeUpdateSettings(30, 0, true, true, true);
    Feed("RF 40 3 1\rConfig 5\r");
    ASSERT_EQ(mDevice->GetExpectedConfigurationIndex(), 5);
    SentSinceLastLook();

    testing::internal::CaptureStderr();
    Feed("RF 40 3 1\rConfig 7\r");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SennheiserMediaControl:Config index updated:  7 requesting new config.\n");
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{EM_QUERY});
    EXPECT_EQ(mDevice->GetExpectedConfigurationIndex(), 7);

    mDevice->SetAttributeUpdateSettings(0, 0, true, true, true);
    SentSinceLastLook();
    testing::internal::CaptureStderr();
    Feed("RF 40 3 1\rConfig 9\r");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(SentSinceLastLook().empty());
}

TEST_F(MediaControlSupervision, ATransmitterAsksForItsConfigurationInOneDatagram)
{
    Make(WATCHED_SR, true);
    mDevice->SetAttributeUpdateSettings(30, 0, true, true, true);
    SentSinceLastLook();
    mDevice->RequestConfigurationAttributeStateUpdate();
    EXPECT_EQ(SentSinceLastLook(), std::vector<std::string>{SR_QUERY});
}

TEST_F(MediaControlSupervision, AReceiverWithoutTypicalRepliesBetweenTwoConfigReportsBecomesTypeInvalid)
{
    Make(WATCHED_EM);
    Feed(EM_CYCLE);
    EXPECT_TRUE(mRecorder.ReportsOf(sReport::TYPE_VALID).empty());
    Feed("AF 10 12 0\rStates 0 1\rConfig\r");
    auto valid = mRecorder.ReportsOf(sReport::TYPE_VALID);
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_FALSE(valid[0].mFlag);
    EXPECT_FALSE(mDevice->IsTypeValid());
    Feed("Bat 3\rConfig\r");
    valid = mRecorder.ReportsOf(sReport::TYPE_VALID);
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_TRUE(valid[1].mFlag);
}

TEST_F(MediaControlSupervision, ARejectedPilotPushMarksAReceiverInvalidWithoutATrace)
{
    Make(WATCHED_EM);
    testing::internal::CaptureStdout();
    Feed("1020: Value out of range in: Push 0 100 7\r");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(mDevice->IsTypeValid());
    EXPECT_TRUE(mRecorder.ReportsOf(sReport::TYPE_VALID).empty());
}

TEST_F(MediaControlSupervision, AShortValueOutOfRangeReplyIsOnlyTraced)
{
    Make(WATCHED_EM);
    testing::internal::CaptureStdout();
    Feed("1020: Value out of range in: Push 0 100\r");
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "SennheiserMediaControlCombinedDevice: Received Value out of range error: 1020: "),
              std::string::npos);
    EXPECT_TRUE(mDevice->IsTypeValid());
}
