// The user interface's device mirrors on a running core, asked for
// something the moment they are made, before the system builder has made
// the links that carry their requests to the rack: each request waits in
// the mirror and reaches the rack's object once, with its bytes and in the
// order it was made, when its link is there; past the most a mirror holds,
// a request is refused with a trace line, never lost without one.
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "JTNet/Core/HeldRequests.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UIMirrorHeldRequestsTestDetail
{
namespace DevP = ExternalDeviceProtocol;
namespace S = SennheiserMediaControlProtocol;

// A request as the rack's object hears it.
struct sRequest
{
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

// Both managers and their mirrors, as the user interface holds them.
struct sManagers
{
    tNetObjectPtr<cUIExternalDeviceManager> mExternal;
    tNetObjectPtr<cUISennheiserMediaControlManager> mSennheiser;
};

// One mirror family: the rack objects its manager and first mirror talk
// to, how its manager is made, and `count` requests from its first mirror
// (each as the rack's device should hear it).
struct sFamily
{
    const char *mWhat;
    const char *mRackManager;
    UWORD mManagerParameters;
    const char *mRackDevice;
    UWORD mDeviceParameters;
    const char *mMirror;
    std::function<void(sManagers &)> mMake;
    std::function<std::vector<sRequest>(sManagers &, int count)> mPost;
};

std::vector<sRequest> PostExternal(sManagers &managers, int count)
{
    cUIExternalDevice *mirror = managers.mExternal->GetExternalDevice(0);
    std::vector<sRequest> asked;
    for (int n = 0; n < count; ++n)
    {
        const UBYTE channel = UBYTE(n % cUIExternalDevice::NUMBER_OF_CHANNELS);
        const UBYTE mute = UBYTE(n % 2);
        mirror->PostMute(channel, mute);
        asked.push_back({UWORD(DevP::D_SET_MUTE + channel), {mute}});
    }
    return asked;
}

std::vector<sRequest> PostSennheiser(sManagers &managers, int count)
{
    cUISennheiserMediaControlDevice *mirror = managers.mSennheiser->GetExternalDevice(0);
    std::vector<sRequest> asked;
    for (int n = 0; n < count; ++n)
    {
        if (n % 2 == 0)
        {
            const UBYTE mute = UBYTE(n % 4 == 0);
            mirror->PostMute(mute);
            asked.push_back({S::D_SET_MUTE, {mute}});
        }
        else
        {
            mirror->PostGainDelta(cUISennheiserMediaControlDevice::GAIN_DELTA_UP);
            asked.push_back({S::D_GAIN_STEP, {1}});
        }
    }
    return asked;
}

sFamily Family(int which)
{
    if (which == 0)
        return {"external device", DevP::MANAGER_NAME, DevP::MANAGER_PARAMETERS, "External Device 001", 0x48,
                "UI External Device 1",
                [](sManagers &managers) { managers.mExternal = MakeNetObject<cUIExternalDeviceManager>(); },
                PostExternal};
    return {"Sennheiser device", S::MANAGER_NAME, S::MANAGER_PARAMETERS, "Sennheiser Media Control Device 001",
            S::DEVICE_PARAMETERS, "UI Sennheiser Media Control Device 1",
            [](sManagers &managers) { managers.mSennheiser = MakeNetObject<cUISennheiserMediaControlManager>(); },
            PostSennheiser};
}
} // namespace UIMirrorHeldRequestsTestDetail

class UIMirrorHeldRequests : public testing::TestWithParam<int>
{
protected:
    using sRequest = UIMirrorHeldRequestsTestDetail::sRequest;

    void TearDown() override
    {
        QCoreApplication::processEvents();
        {
            cSyscallPollLocker lock;
            mManagers.mExternal.reset();
            mManagers.mSennheiser.reset();
            mRackDevice.reset();
            mRackManager.reset();
        }
        mCore.reset();
    }
    // The rack's objects, then the manager and its mirrors, and at once
    // `count` requests from the first mirror, all under one hold of the
    // dispatch lock: the builder makes no link before they are posted.
    std::vector<sRequest> MakeAndAskAtOnce(int count)
    {
        cSyscallPollLocker lock;
        mRackManager = std::make_unique<cListener>(mFamily.mRackManager, mFamily.mManagerParameters);
        mRackDevice = std::make_unique<cListener>(mFamily.mRackDevice, mFamily.mDeviceParameters);
        mFamily.mMake(mManagers);
        return mFamily.mPost(mManagers, count);
    }

    const UIMirrorHeldRequestsTestDetail::sFamily mFamily = UIMirrorHeldRequestsTestDetail::Family(GetParam());
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRackManager;
    std::unique_ptr<cListener> mRackDevice;
    UIMirrorHeldRequestsTestDetail::sManagers mManagers;
};

TEST_P(UIMirrorHeldRequests, RequestsMadeBeforeTheirLinkReachTheRackOnceItIsMadeInOrder)
{
    SCOPED_TRACE(mFamily.mWhat);
    testing::internal::CaptureStdout();
    const std::vector<sRequest> asked = MakeAndAskAtOnce(3);
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

    const std::vector<sReceived> heard = mRackDevice->Received();
    ASSERT_EQ(heard.size(), asked.size()) << printed.toStdString();
    for (size_t n = 0; n < asked.size(); ++n)
    {
        EXPECT_EQ(heard[n].mMethod, asked[n].mMethod) << n;
        EXPECT_EQ(heard[n].mPayload, asked[n].mPayload) << n;
    }
    // They were asked for before the links existed, and waited for them.
    const QString mirror = QStringLiteral("of \"%1\"").arg(QString::fromLatin1(mFamily.mMirror));
    EXPECT_EQ(printed.count(mirror + QStringLiteral(" held: nothing listens yet")), int(asked.size()))
        << printed.toStdString();
    EXPECT_EQ(printed.count(QRegularExpression(QRegularExpression::escape(mirror) + " goes out, held for \\d+ ms")),
              int(asked.size()))
        << printed.toStdString();

    // With the link there, a request goes straight out.
    mRackDevice->Clear();
    {
        cSyscallPollLocker lock;
        mFamily.mPost(mManagers, 1);
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mRackDevice->Received().size() == 1; }));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRackDevice->Received().size(), 1u);
}

TEST_P(UIMirrorHeldRequests, PastTheMostAMirrorHoldsARequestIsRefusedWithATraceLine)
{
    SCOPED_TRACE(mFamily.mWhat);
    testing::internal::CaptureStdout();
    const std::vector<sRequest> asked = MakeAndAskAtOnce(int(cHeldRequests::MAX_HELD) + 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());

    const std::vector<sReceived> heard = mRackDevice->Received();
    ASSERT_EQ(heard.size(), cHeldRequests::MAX_HELD) << printed.toStdString();
    for (size_t n = 0; n < heard.size(); ++n)
    {
        EXPECT_EQ(heard[n].mMethod, asked[n].mMethod) << n;
        EXPECT_EQ(heard[n].mPayload, asked[n].mPayload) << n;
    }
    const QString refused = QStringLiteral("of \"%1\" refused: nothing listens yet and the most it holds wait")
                                .arg(QString::fromLatin1(mFamily.mMirror));
    EXPECT_EQ(printed.count(refused), 1) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothMirrors, UIMirrorHeldRequests, testing::Values(0, 1));
