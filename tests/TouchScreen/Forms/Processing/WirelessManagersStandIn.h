// The two wireless systems as the RF device screens' tests meet them: the
// real Shure and Sennheiser UI managers, linked to stand-ins for the rack's
// two managers and put into the touch-screen model's holder. Make it after
// the model and drop it before the model goes.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

struct sWirelessManagersStandIn
{
    // `alsoMake` makes the test's other stand-ins under the same lock, before
    // the UI managers link.
    bool Make(const std::function<void()> &alsoMake = {})
    {
        {
            cSyscallPollLocker lock;
            mRackShure = std::make_unique<cListener>(ExternalDeviceProtocol::MANAGER_NAME,
                                                     ExternalDeviceProtocol::MANAGER_PARAMETERS);
            mRackSennheiser = std::make_unique<cListener>(SennheiserMediaControlProtocol::MANAGER_NAME,
                                                          SennheiserMediaControlProtocol::MANAGER_PARAMETERS);
            if (alsoMake)
                alsoMake();
            mShure = MakeNetObject<cUIExternalDeviceManager>();
            mSennheiser = MakeNetObject<cUISennheiserMediaControlManager>();
        }
        if (!cCoreRunner::Settle())
            return false;
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetUIExternalDeviceManager(mShure.get());
        holder->SetUISennheiserMediaControlManager(mSennheiser.get());
        return true;
    }
    // `alsoDrop` drops the test's other stand-ins under the same lock.
    void Drop(const std::function<void()> &alsoDrop = {})
    {
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        holder->SetUISennheiserMediaControlManager(nullptr);
        holder->SetUIExternalDeviceManager(nullptr);
        cSyscallPollLocker lock;
        mSennheiser.reset();
        mShure.reset();
        mRackShure.reset();
        mRackSennheiser.reset();
        if (alsoDrop)
            alsoDrop();
    }

    std::unique_ptr<cListener> mRackShure;
    std::unique_ptr<cListener> mRackSennheiser;
    tNetObjectPtr<cUIExternalDeviceManager> mShure;
    tNetObjectPtr<cUISennheiserMediaControlManager> mSennheiser;
};

// The receiver mirrors alone, owned as the program owns them, with no rack
// behind them: the screens' tests drive their setters. A core must run.
inline tNetObjectPtr<cUISennheiserMediaControlManager> MakeSennheiserMirrors()
{
    cSyscallPollLocker lock;
    return MakeNetObject<cUISennheiserMediaControlManager>();
}

inline tNetObjectPtr<cUISennheiserMediaControlDevice> MakeSennheiserReceiver(UBYTE index)
{
    char name[64];
    std::snprintf(name, sizeof name, SennheiserMediaControlProtocol::UI_DEVICE_NAME_FORMAT, int(index) + 1);
    cSyscallPollLocker lock;
    return MakeNetObject<cUISennheiserMediaControlDevice>(QString::fromLatin1(name), index);
}
