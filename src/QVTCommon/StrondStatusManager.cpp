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

bool cStrondStatusManager::IsAudioSourcedFromStrondLocation(int location, const sAudioSource &source)
{
    const UWORD socket = source.mSourceNumber;
    switch (location)
    {
    case 0: return source.mSourceType == SOURCE_STROND_1_INPUT || source.mSourceType == SOURCE_STROND_2_INPUT;
    case 1: return source.mSourceType == SOURCE_IO_MODULE_1_INPUT;
    case 2: return source.mSourceType == SOURCE_IO_MODULE_2_INPUT;
    case 3: return source.mSourceType == SOURCE_IO_MODULE_3_INPUT;
    case 4: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 12 && socket <= 43;
    case 5: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 44 && socket <= 171;
    case 6: return source.mSourceType == SOURCE_ZORVANE_INPUT && socket >= 172 && socket <= 299;
    default: return false;
    }
}
