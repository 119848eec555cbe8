/*
 * Works out which surface rotary belongs to a touch screen and keeps external screens from
 * attaching widgets at all. InitialEnquiryComplete joins the surface's name prefix to the name for
 * the screen type and stores the result, which GetExternalControlNetObjectName then hands out.
 */
#include "TouchScreen/Core/ExternalControllerManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

namespace ExternalControllerManagerDetail
{
cExternalControllerManagerBase *Make(eTouchScreenType type)
{
    return new cExternalControllerManager(type);
}

// Control data makes each screen's manager through this from the moment
// the program library loads.
const bool gMakerInstalled = (SetExternalControllerManagerMaker(&Make), true);
} // namespace ExternalControllerManagerDetail

cExternalControllerManager::cExternalControllerManager(eTouchScreenType type) : mType(type)
{
}

const char *cExternalControllerManager::RotaryNameForType(int type)
{
    // Empty and null mean different things to InitialEnquiryComplete: empty is a valid screen
    // without a rotary, null is an error that gets traced.
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING: return SurfaceObjectNames::PROCESSING_TFT_ROTARY;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_UNIFIED: return SurfaceObjectNames::SETTINGS_TFT_ROTARY;
    case TOUCHSCREEN_EXTERNAL:
        return "";
    default:
        return nullptr;
    }
}

const char *cExternalControllerManager::GetExternalControlNetObjectName() const
{
    // The pointer belongs to mRotaryName and holds only until that string is next changed.
    return mRotaryName.empty() ? nullptr : mRotaryName.c_str();
}

void cExternalControllerManager::InitialEnquiryComplete()
{
    const char *rotary = RotaryNameForType(mType);
    if (rotary == nullptr)
    {
        ERR_TRACE("Unknown touch screen app type");
        return;
    }
    if (*rotary == '\0')
    {
        mRotaryName.clear();
        return;
    }
    // The prefix is copied out under the lock, so the name can be joined after its release. With
    // no surface object the prefix stays empty and the bare rotary name is stored.
    std::string prefix;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface != nullptr)
            prefix = surface->GetNamePrefix();
    }
    mRotaryName = prefix + rotary;
}

void cExternalControllerManager::ConnectWidget(QObject *Object, const char *ObjectName, UWORD ValueParameter,
                                               UWORD RangeParameter,
                                               cExternalControllerManagerBase::eControlType ControlType)
{
    if (mType == TOUCHSCREEN_EXTERNAL)
        return;
    cExternalControllerManagerBase::ConnectWidget(Object, ObjectName, ValueParameter, RangeParameter, ControlType);
}

void cExternalControllerManager::DisconnectWidget(QObject *Object)
{
    // Matches ConnectWidget: the base class is not asked to release a widget it was never given.
    if (mType == TOUCHSCREEN_EXTERNAL)
        return;
    cExternalControllerManagerBase::DisconnectWidget(Object);
}
