#include "QVTCommon/SystemBusyStatus/SystemBuilderKalix.h"

#include "JTNet/Core/Syscall.h"

namespace
{
const char *const BUILDER_NAME = "Kalix System Builder";
}

cSystemBuilderKalix::cSystemBuilderKalix(cConnectionTerminatedBehaviourDelegate *delegate)
    : cSystemBuilder(BUILDER_NAME, 0, HANDLE_CACHE_SIZE, CONNECTION_TERMINATED_DROP_UNIT_LINKS, delegate),
      cSystemBusyTrigger(BUILDER_NAME)
{
}

// UninitialiseSyscall takes the installed builder out of the registry before
// deleting it; the trigger part then leaves the node as the bases are
// destroyed.
cSystemBuilderKalix::~cSystemBuilderKalix() = default;

void cSystemBuilderKalix::EnterBusy()
{
    cSystemBuilder::EnterBusy();
    FollowBuilderBusy();
}

void cSystemBuilderKalix::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    FollowBuilderBusy();
}

void cSystemBuilderKalix::FollowBuilderBusy()
{
    if (IsBusy() != IsThisBusy())
        StoreThisBusy(IsBusy());
}
