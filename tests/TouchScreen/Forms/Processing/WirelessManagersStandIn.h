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
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Core/TouchScreenModel.h"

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
            mSennheiser = std::make_unique<cUISennheiserMediaControlManager>(std::string());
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
        mSennheiser.reset();
        cSyscallPollLocker lock;
        mShure.reset();
        mRackShure.reset();
        mRackSennheiser.reset();
        if (alsoDrop)
            alsoDrop();
    }

    std::unique_ptr<cListener> mRackShure;
    std::unique_ptr<cListener> mRackSennheiser;
    tNetObjectPtr<cUIExternalDeviceManager> mShure;
    std::unique_ptr<cUISennheiserMediaControlManager> mSennheiser;
};
