// What the device manager page's tests share, at factor 1 and 1.5: the
// touch-screen model with its running core, the real slot status mirrors of
// both sides linked to stand-in holders that record what the page's
// objects ask of them, the mix rack's real controller mirror (ticked, so a
// selection is applied as in the program), and a unit finder whose found
// units the test sets and announces.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include "Support/CoreHarness.h"
#include "Support/TemporaryServicePaths.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QHostAddress>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrPageFixtureDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace S = IPCtlrUIStatusProtocol;
using tBytes = std::vector<UBYTE>;

inline tBytes Status(UBYTE state, UBYTE error, const std::string &host, const std::string &name)
{
    tBytes status{state, error};
    status.insert(status.end(), host.begin(), host.end());
    status.push_back(0);
    status.insert(status.end(), name.begin(), name.end());
    status.push_back(0);
    return status;
}

inline UWORD StatusParameter(int type, int slot)
{
    const UWORD first[] = {S::P_NR5_STATUS, S::P_NR9_STATUS, S::P_NR2_STATUS, S::P_GPIO_STATUS};
    return UWORD(first[type] + slot);
}

// The finder's found units, as the test sets them.
class cTestUnitFinder : public cUnitAddressResolver
{
public:
    bool ResolveUnitAddress(const std::string &, QHostAddress &) const override { return false; }
    std::vector<sFoundUnit> GetFoundUnitList() const override { return mUnits; }
    std::vector<sFoundUnit> mUnits;
};

inline cUnitAddressResolver::sFoundUnit Found(const char *name, const char *findString, const char *address)
{
    cUnitAddressResolver::sFoundUnit unit;
    unit.mUnitName = name;
    unit.mFindText = findString;
    unit.mAddress = address;
    return unit;
}

// Where the form put a widget on its local layers; layer -1 when absent.
struct sPlaced
{
    int mLayer = -1;
    QRect mRect;
    bool mBlocking = false;
};

inline sPlaced PlacedOn(const cFormBase *form, const QWidget *widget)
{
    for (const sLayeredWidgetDetail &detail : form->LocalLayeredWidgets())
        if (detail.mWidget == widget)
            return {int(detail.mLayer), detail.mRect, detail.mBlocking};
    return {};
}

inline void Release(cSwitchWidget *button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
} // namespace IPCtlrPageFixtureDetail

class cIPCtlrPageFixture : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using namespace IPCtlrPageFixtureDetail;
        ASSERT_TRUE(mDataFolder.IsValid());
        mModel = std::make_unique<cTouchScreenModel>(Factor());
        SetUnitAddressResolver(&mFinder);
        cSyscallPollLocker lock;
        mRackHolder = std::make_unique<cProbe>(IPH::RACK_HOLDER_NAME, IPH::HOLDER_PARAMETERS);
        mSurfaceHolder = std::make_unique<cProbe>(IPH::SURFACE_HOLDER_NAME, IPH::HOLDER_PARAMETERS);
        mRackStatus = MakeNetObject<cIPCtlrStatusManager>(S::RACK_OBJECT_NAME, IPH::RACK_HOLDER_NAME);
        mSurfaceStatus = MakeNetObject<cIPCtlrStatusManager>(S::SURFACE_OBJECT_NAME, IPH::SURFACE_HOLDER_NAME);
        // The controller managers the mirror links to when the tests select
        // their slots.
        const struct
        {
            const char *mFormat;
            int mSlot;
            UWORD mParameters;
        } managers[] = {{IPH::RACK_NR5_MANAGER, 1, IPH::NR5_MANAGER_PARAMETERS},
                        {IPH::RACK_NR2_MANAGER, 1, IPH::NR2_MANAGER_PARAMETERS},
                        {IPH::RACK_NR9_MANAGER, 5, IPH::NR9_MANAGER_PARAMETERS},
                        {IPH::RACK_GPIO_MANAGER, 1, IPH::GPIO_MANAGER_PARAMETERS}};
        for (const auto &manager : managers)
        {
            char name[64] = {};
            std::snprintf(name, sizeof name, manager.mFormat, manager.mSlot);
            mManagers.emplace_back(std::make_unique<cProbe>(name, manager.mParameters));
        }
        mRackUI = MakeNetObject<cIPCtlrUIManager>(IPCtlrUIManagerProtocol::RACK_OBJECT_NAME, true,
                                                  sIPCtlrUIManagerParts());
        cIPCtlrUIManager *mirror = mRackUI.get();
        QObject::connect(
            mirror, &cIPCtlrUIManager::SelectedUnitChanged, mirror,
            [this, mirror] {
                mEmittedFor = int(mirror->GetCurrentKind()) * 100 + int(mirror->GetCurrentSlot());
                ++mEmitted;
            },
            Qt::DirectConnection);
        QObject::connect(mirror, &cIPCtlrUIManager::SelectedUnitChanged, &mGuiReceiver, [this] { ++mHeard; });
    }
    // Waits until the mirror has applied a selection and the GUI thread has
    // heard every change it signalled.
    bool Applied(int type, int slot)
    {
        return cCoreRunner::WaitWithEvents(
            [&] { return mEmittedFor == type * 100 + slot && mHeard == mEmitted; });
    }
    void TearDown() override
    {
        SetUnitAddressResolver(nullptr);
        cSyscallPollLocker lock;
        mRackUI.reset();
        mManagers.clear();
        mRackStatus.reset();
        mSurfaceStatus.reset();
        mRackHolder.reset();
        mSurfaceHolder.reset();
    }
    double Factor() const { return GetParam(); }
    int Scaled(int value) const { return int(value * Factor()); }
    sIPCtlrSideManagers Sides() const
    {
        sIPCtlrSideManagers sides;
        sides.mRackStatus = mRackStatus.get();
        sides.mSurfaceStatus = mSurfaceStatus.get();
        sides.mRackUI = mRackUI.get();
        return sides;
    }
    // A slot's status as its holder reports it; waits until the page's
    // queued signal has come.
    void Report(bool rack, int type, int slot, UBYTE state, UBYTE error, const std::string &host,
                const std::string &name)
    {
        using namespace IPCtlrPageFixtureDetail;
        cIPCtlrStatusManager *status = rack ? mRackStatus.get() : mSurfaceStatus.get();
        cProbe *holder = rack ? mRackHolder.get() : mSurfaceHolder.get();
        ASSERT_TRUE(cCoreRunner::Post(status->GetHandle(), StatusParameter(type, slot),
                                      Status(state, error, host, name), holder->GetHandle()));
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
            const sIPStatus now = status->GetIPStatus(type, slot);
            return now.mConnectionState == state && now.mTargetHost == QString::fromStdString(host) &&
                   now.mUnitName == QString::fromStdString(name);
        }));
        QCoreApplication::processEvents();
    }
    // The requests one stand-in holder received with the method, payloads.
    std::vector<IPCtlrPageFixtureDetail::tBytes> Requests(bool rack, UWORD method)
    {
        std::vector<IPCtlrPageFixtureDetail::tBytes> payloads;
        for (const sReceived &received : (rack ? mRackHolder : mSurfaceHolder)->ReceivedWithMethod(method))
            payloads.push_back(received.mPayload);
        return payloads;
    }
    // Announces the finder's list changed for one unit.
    void Announce(const cUnitAddressResolver::sFoundUnit &unit, bool found = true)
    {
        if (found)
            cUnitFinderNotifier::Instance()->NotifyFound(unit);
        else
            cUnitFinderNotifier::Instance()->NotifyLost(unit);
    }

    // The mirror's default function files go here, never into the user's
    // data folder that other suites use at the same time.
    cTemporaryServicePaths mDataFolder;
    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    IPCtlrPageFixtureDetail::cTestUnitFinder mFinder;
    QObject mGuiReceiver;
    std::atomic<int> mEmittedFor{-1};
    std::atomic<int> mEmitted{0};
    int mHeard = 0;
    std::vector<std::unique_ptr<cProbe>> mManagers;
    std::unique_ptr<cProbe> mRackHolder;
    std::unique_ptr<cProbe> mSurfaceHolder;
    tNetObjectPtr<cIPCtlrStatusManager> mRackStatus;
    tNetObjectPtr<cIPCtlrStatusManager> mSurfaceStatus;
    tNetObjectPtr<cIPCtlrUIManager> mRackUI;
};
