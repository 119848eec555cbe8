#include "QVTEditor/Application/ProgramUnitHooks.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTEditor/Application/Application.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

bool cProgramUnitHooks::ConnectStageBoxDiscovery(const std::string &hostName, bool atStart)
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr)
        return false;
    cDiscovery::Instance()->Connect(hostName, application, atStart);
    return true;
}

bool cProgramUnitHooks::ConnectSurfaceDiscovery(const std::string &hostName)
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr)
        return false;
    cSurfaceDiscovery::Instance()->Connect(hostName, application);
    return true;
}

void cProgramUnitHooks::ConnectStageBoxDiscoveryToSurfaceTarget()
{
    std::string host;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface == nullptr)
        {
            ERR_TRACE("No surface discovery to take the rack's host name from");
            return;
        }
        host = surface->GetStageBoxHostName();
    }
    ConnectStageBoxDiscovery(host, false);
}

QWidget *cProgramUnitHooks::CreateTouchScreenDialog(int touchScreenType, int controlFlags, QWidget *parent)
{
    return new cUserInterfaceDialog(eTouchScreenType(touchScreenType), ExternalControlFlags(controlFlags), parent);
}
