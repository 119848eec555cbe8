// The surface's bank switcher manager and its three banks over a running
// core, on the real surface channels and a surface store in a temporary
// folder, with a panel listener standing in for the surface's controls.
// A fixture derives from it, names its panel, and opens the manager when its
// case has chosen the surface model (mHardware) and the configuration:
//
//     class cMyBanks : public cBankSwitcherManagerFixture
//     {
//     protected:
//         cMyBanks() : cBankSwitcherManagerFixture("My Test Panel") {}
//     };
//     TEST_F(cMyBanks, ...) { Open(UNIT_TYPE_V6200); Send(Bank(BANK_LEFT), ...); }
//
// mDenied is a permission the user lacks, mBlocked counts the refusals the
// manager reported; mLEDs, when set before the manager opens, hears the
// banks' LEDs. Header-only.
#pragma once

#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

class cBankSwitcherManagerFixture : public testing::Test
{
protected:
    explicit cBankSwitcherManagerFixture(const char *panel) : mPanelName(panel) {}

    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        CloseManager();
        mPanel.reset();
    }

    // The panel, then the manager on a surface of model `type`.
    void Open(eUnitType type)
    {
        mHardware.SetUnitType(type);
        cSyscallPollLocker lock;
        OpenPanel();
        OpenManager();
    }
    // Under the dispatch lock.
    void OpenPanel() { mPanel.reset(new cListener(mPanelName, 0x600)); }
    // Under the dispatch lock: the store (as the last manager left it), the
    // channels and the manager, which has had the surface's first answers.
    void OpenManager()
    {
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Surface SRAM",
                                                      cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true));
        mChannels.reset(new cSurfaceChannels([this] { return mConfiguration; }, 0));
        cBankSwitcherManager::sSetup setup;
        setup.mStorage = mStorage.get();
        setup.mChannels = mChannels.get();
        setup.mHardware = &mHardware;
        setup.mMixerConfiguration = [this] { return mConfiguration.mMixer; };
        setup.mPermission = [this](int permission) { return permission != mDenied; };
        setup.mPermissionBlocked = [this] { ++mBlocked; };
        // The surface's controls are not here: a link to them would wait.
        setup.mMakeLinks = false;
        setup.mLEDs = mLEDs;
        mManager = MakeNetObject<cBankSwitcherManager>(setup);
        mManager->InitialEnquiryComplete();
    }
    // A restart of the manager on the store it leaves, settled.
    void Restart()
    {
        {
            cSyscallPollLocker lock;
            CloseManager();
            OpenManager();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Under the dispatch lock.
    void CloseManager()
    {
        mManager.reset();
        mChannels.reset();
        mStorage.reset();
    }

    // Posts `payload` as `method` to `to`, from the panel, and waits until
    // the core has handled it.
    void Send(const cNetObject *to, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(to->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    cBankSwitcher *Bank(eBank bank) const { return mManager->GetBankSwitcher(bank); }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    sSurfaceChannelsConfiguration mConfiguration;
    cSurfaceHardwareDiscoveryBase mHardware;
    cStripLEDs *mLEDs = nullptr;
    int mDenied = -1;
    int mBlocked = 0;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannels> mChannels;
    tNetObjectPtr<cBankSwitcherManager> mManager;

private:
    const char *const mPanelName;
};
