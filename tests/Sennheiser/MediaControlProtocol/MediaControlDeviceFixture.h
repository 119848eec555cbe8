// One media control device object on its own, for the protocol and
// supervision cases: its reports go through a real interface manager (that
// opens no interface) to a recording call-back, its sends through a real
// UDP endpoint on 127.0.0.1 to a silent fake that only records, and it
// reads a clock that the case steps.
#pragma once

#include "FakeMediaControlDevice.h"
#include "RecordingMediaControlInterface.h"
#include "Sennheiser/MediaControlProtocol/ExternalProtocolUDPSocketPosixServer.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlCombinedDevice.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MediaControlDeviceFixtureSupport
{
class MediaControlDeviceFixture : public testing::Test
{
protected:
    using sReport = RecordingMediaControlSupport::sReport;

    void SetUp() override
    {
        mManager.reset(new cSennheiserMediaControlInterfaceManager(&mRecorder, 50, true));
        mEndpoint.SetLoopbackOnly(true);
        ASSERT_GE(mEndpoint.OpenInterface(true), 0);
    }
    void TearDown() override
    {
        mDevice.reset();
        mManager.reset();
    }

    // A device of `type` whose peer is a silent fake on `address`; without
    // a peer it has neither endpoint nor address and sends nothing.
    void Make(eSennheiserMCDeviceType type, bool withPeer = false, const char *address = "127.0.0.2")
    {
        const std::string initId = SennheiserMCDeviceTypeText(type) + ",127.0.0.2,53212";
        mDevice.reset(
            new cSennheiserMediaControlCombinedDevice(type, initId, withPeer ? &mEndpoint : nullptr, mManager.get()));
        mDevice->SetClock([this] { return mNow; });
        if (!withPeer)
            return;
        mFake.reset(new FakeMediaControlSupport::cFakeMediaControlDevice(type, address));
        mFake->SetSilent(true);
        sockaddr_storage resolved{};
        unsigned length = 0;
        std::string numeric;
        int family = 0;
        ASSERT_TRUE(mEndpoint.LookupDeviceNetworkAddress(address, std::to_string(mFake->Port()), &resolved, &length,
                                                         numeric, family, true));
        mDevice->StoreDeviceNetworkAddress(address, std::to_string(mFake->Port()), &resolved, length, numeric,
                                           family);
    }

    void Feed(const std::string &bytes)
    {
        mDevice->HandleSennheiserMessage(std::vector<unsigned char>(bytes.begin(), bytes.end()), 0);
    }

    // What the fake received since the last call, up to a marker that the
    // device sends now: datagrams from one socket to another on loopback
    // keep their order, so nothing sent before it can still be under way.
    std::vector<std::string> SentSinceLastLook()
    {
        const std::string marker = "Marker " + std::to_string(++mMarkers) + "\r";
        mDevice->SendMessage(marker);
        EXPECT_TRUE(mFake->WaitForReceived(marker));
        const std::vector<std::string> received = mFake->Received();
        std::vector<std::string> sent;
        for (std::size_t index = mLooked; index < received.size() && received[index] != marker; ++index)
            sent.push_back(received[index]);
        mLooked = received.size();
        return sent;
    }

    std::vector<sReport> StateReports() const { return mRecorder.ReportsOf(sReport::STATE); }

    RecordingMediaControlSupport::cRecordingMediaControlInterface mRecorder;
    std::unique_ptr<cSennheiserMediaControlInterfaceManager> mManager;
    cExternalProtocolUDPSocketPosixServer mEndpoint{std::vector<std::string>{"0"}};
    std::unique_ptr<FakeMediaControlSupport::cFakeMediaControlDevice> mFake;
    std::unique_ptr<cSennheiserMediaControlCombinedDevice> mDevice;
    long long mNow = 1000;
    int mMarkers = 0;
    std::size_t mLooked = 0;
};
} // namespace MediaControlDeviceFixtureSupport
