#include "QVTCommon/StrondStatusManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

cStrondStatusManager::cStrondStatusManager(cStrondStatusManagerParent *parent, int location, const char *name,
                                           UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters)
    , mParent(parent)
    , mLocation(location)
{
}

cStrondStatusManager::~cStrondStatusManager()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cStrondStatusManager::CreateAssignments(const char *source)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked to %s", GetName(), source);
        return;
    }
    for (UWORD slot = 0; slot < NUMBER_OF_BOX_SLOTS; ++slot)
    {
        sParameterLinkingCommand command;
        if (!command.SetSourcePath(source) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = UWORD(SOURCE_STATUS_PARAMETER + slot);
        command.mDestParam = UWORD(PARAMETER_BASE + slot);
        command.mSync = 1;
        command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
            if (dropped->mSourceParam == SOURCE_STATUS_PARAMETER)
                TRACE("No \"%s\": \"%s\" shows no remote I/O boxes", dropped->mSourcePath,
                      dropped->mDestinationPath);
        };
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}
