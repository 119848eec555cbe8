#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"

#include <string>

cIPCtlrSelectForm::cIPCtlrSelectForm(bool vodazuv, const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mVodAzuv(vodazuv)
{
    setObjectName(QStringLiteral("IPCtlrSelectForm"));
    SetHelpName(QStringLiteral("DeviceManager"));

    namespace N = IPCtlrUINetworkProtocol;
    namespace IPH = IPControllerHolderProtocol;
    const int screen = controlData.GetTouchScreenType();
    cSyscallPollLocker lock;
    std::string holder;
    if (vodazuv)
    {
        if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            holder = rack->GetNamePrefix();
        holder += IPH::RACK_HOLDER_NAME;
    }
    else
    {
        if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            holder = surface->GetNamePrefix();
        holder += IPH::SURFACE_HOLDER_NAME;
    }
    mNetworkSettings = MakeNetObject<cIPCtlrUINetworkSettingsManager>(
        cControlData::ApplyPrefix(screen, vodazuv ? N::RACK_NETWORK_MANAGER_NAME : N::SURFACE_NETWORK_MANAGER_NAME),
        holder.c_str());
    mUnitName = MakeNetObject<cIPCtlrUnitNameNetObject>(
        cControlData::ApplyPrefix(screen, vodazuv ? N::RACK_UNIT_NAME_OBJECT_NAME : N::SURFACE_UNIT_NAME_OBJECT_NAME),
        holder.c_str());
}

cIPCtlrSelectForm::~cIPCtlrSelectForm() = default;
