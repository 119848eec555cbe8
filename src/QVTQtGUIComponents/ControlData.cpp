/*
 * Builds and tears down the record behind a touch screen's control data: an external controller
 * manager and a setup switch net object. The manager comes from a maker function installed
 * beforehand; net object names get a prefix for the screen type.
 */
#include "QVTQtGUIComponents/ControlData.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <atomic>
#include <cstdio>

// Allocated and never deleted, so the reference stays usable while other statics are destroyed. It
// has neither manager.
const cControlData &DEFAULT_CONTROL_DATA =
    *new cControlData(new cControlData::cControlDataInternal{nullptr, 1, 4, nullptr});

namespace ControlDataDetail
{
std::atomic<ExternalControllerManagerMaker> gMaker{nullptr};
}

void SetExternalControllerManagerMaker(ExternalControllerManagerMaker maker)
{
    // Affects only control data constructed afterwards; records built earlier keep the manager
    // they have, or none.
    ControlDataDetail::gMaker.store(maker);
}

cControlData::cControlData(eTouchScreenType type, ExternalControlFlags flags) : mInternal(nullptr)
{
    const ExternalControllerManagerMaker maker = ControlDataDetail::gMaker.load();
    cExternalControllerManagerBase *manager = maker != nullptr ? maker(type) : nullptr;
    auto *setupSwitchManager = new cUISetupSwitchManager(ApplyPrefix(type, "TouchScreen Setup Switch Manager"));
    mInternal = new cControlDataInternal{manager, int(flags), int(type), setupSwitchManager};
}

void cControlData::DestroyControlData()
{
    if (mInternal == nullptr)
        return;
    delete mInternal->mExternalControllerManager;
    // Goes through the net object deleter, not a plain delete, and before the record that holds
    // the pointer is freed.
    sNetObjectDeleter()(mInternal->mSetupSwitchManager);
    delete mInternal;
    // Copies still point at the freed record: only the owner calls this,
    // after every holder of a copy is gone. Its own pointer is cleared so
    // that a second call does nothing.
    mInternal = nullptr;
}

const char *cControlData::GetTouchScreenTypeString(int type)
{
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        return "Pr";
    case TOUCHSCREEN_SETTINGS:
        return "Se";
    case TOUCHSCREEN_UNIFIED:
        return "Un";
    case TOUCHSCREEN_EXTERNAL:
        return "Ex";
    default:
        ERR_TRACE("Unknown touchscreen type");
        return "";
    }
}

sNetObjectName cControlData::ApplyPrefix(int type, const char *name)
{
    sNetObjectName result{};
    // A name too long for mName is cut but still terminated, so names differing only beyond the
    // cut come out equal.
    std::snprintf(result.mName, sizeof(result.mName), "%s %s", GetTouchScreenTypeString(type),
                  name != nullptr ? name : "");
    return result;
}
