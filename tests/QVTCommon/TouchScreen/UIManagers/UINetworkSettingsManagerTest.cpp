// A unit's network settings through stand-in discovery objects: what is
// stored and sent, what is refused, and how the rack's manager re-targets
// the connected surface.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "StandInDiscoveryObjects.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace
{
class UINetworkSettingsManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mRack = MakeNetObject<cStandInRackDiscovery>("Network Test Rack Discovery");
        mSurface = MakeNetObject<cStandInSurfaceDiscovery>("Network Test Surface Discovery");
    }
    void TearDown() override
    {
        cUIManagerHolder::SetRemoteConnection({});
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mSurface.reset();
        }
        mCore.reset();
    }
    // A surface-and-rack connection whose surface is the stand-in.
    void ConnectSurface(QObject *manager)
    {
        cUIManagerHolder::sRemoteConnection remote;
        remote.mManager = manager;
        remote.mSurfaceTarget = [] { return true; };
        cStandInSurfaceDiscovery *surface = mSurface.get();
        remote.mSurfaceUnit = [surface]() -> cSurfaceDiscoveryObjectBase * { return surface; };
        cUIManagerHolder::SetRemoteConnection(remote);
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cStandInRackDiscovery> mRack;
    tNetObjectPtr<cStandInSurfaceDiscovery> mSurface;
};
} // namespace

TEST_F(UINetworkSettingsManager, TheSurfaceManagerStoresAndSendsWithoutSignal)
{
    cUINetworkSettingsManager settings(mSurface.get(), false);
    QSignalSpy changed(&settings, &cUINetworkSettingsManager::IPAddressChanged);
    settings.SetNetworkSettings(false, QStringLiteral("10.0.0.12"), QStringLiteral("255.0.0.0"),
                                QStringLiteral("10.0.0.1"));
    EXPECT_FALSE(settings.GetDHCP());
    EXPECT_EQ(settings.GetIPAddress(), "10.0.0.12");
    EXPECT_EQ(settings.GetSubnetMask(), "255.0.0.0");
    EXPECT_EQ(settings.GetGateway(), "10.0.0.1");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings.GetDefaultIPAddress(), "192.168.1.71");
    EXPECT_EQ(settings.GetDefaultSubnetMask(), "255.255.255.0");
    EXPECT_EQ(settings.GetDefaultGateway(), "192.168.1.254");
    EXPECT_FALSE(settings.GetDefaultDHCP());
    EXPECT_EQ(cUINetworkSettingsManager(mRack.get(), true).GetDefaultIPAddress(), "192.168.1.70");

    settings.SetUnitName(QStringLiteral("A Very Long Surface Name"));
    EXPECT_EQ(settings.GetUnitName(), "A Very Long Surf");
}

TEST_F(UINetworkSettingsManager, AnAddressTooLongIsRefusedWholeRatherThanCut)
{
    cUINetworkSettingsManager settings(mRack.get(), true);
    settings.SetNetworkSettings(false, QStringLiteral("192.168.100.10"), QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.100.1"));
    QSignalSpy changed(&settings, &cUINetworkSettingsManager::IPAddressChanged);
    cTraceCollector traces;
    const QString tooLong[] = {QStringLiteral("192.168.100.1001"), QStringLiteral("192.168.100.10")};
    settings.SetNetworkSettings(false, tooLong[0], QStringLiteral("255.255.255.0"), QStringLiteral("192.168.100.1"));
    settings.SetNetworkSettings(false, tooLong[1], QStringLiteral("255.255.255.0"), QStringLiteral("192.168.100.1000"));
    EXPECT_EQ(traces.Count("Network settings refused"), 2);
    EXPECT_EQ(settings.GetIPAddress(), "192.168.100.10");
    EXPECT_EQ(settings.GetGateway(), "192.168.100.1");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(UINetworkSettingsManager, TheRackManagerPointsTheSurfaceAtTheRack)
{
    cUINetworkSettingsManager settings(mRack.get(), true);
    QSignalSpy changed(&settings, &cUINetworkSettingsManager::IPAddressChanged);
    {
        cTraceCollector traces;
        settings.SetNetworkSettings(false, QStringLiteral("192.168.1.80"), QStringLiteral("255.255.255.0"),
                                    QStringLiteral("192.168.1.1"));
        EXPECT_EQ(traces.Count("Unable to obtain remote connection manager"), 1);
    }
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "192.168.1.80");

    QObject manager;
    ConnectSurface(&manager);
    mRack->Identify(UNIT_TYPE_HV20, UnitVersion(1, 9, 0, 'A'), "", "FOH Rack");
    settings.SetNetworkSettings(true, QStringLiteral("192.168.1.80"), QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.1.1"));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), "FOH Rack") << "under DHCP the name, not an address";
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mSurface->GetTargetStageBoxHostName(), "FOH Rack");
    }
    settings.SetNetworkSettings(false, QStringLiteral("192.168.1.81"), QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.1.1"));
    cSyscallPollLocker lock;
    EXPECT_EQ(mSurface->GetTargetStageBoxHostName(), "192.168.1.81");
}
