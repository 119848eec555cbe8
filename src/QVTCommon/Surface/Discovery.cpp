#include "QVTCommon/Surface/Discovery.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

cDiscovery::cDiscovery() = default;
cDiscovery::~cDiscovery() = default;

void cDiscovery::Connect(const std::string &hostName, cApplicationStageboxInterface *owner, bool createChannelSelector)
{
    cSyscallPollLocker lock;
    mStageBoxDiscoveryObject.reset();
    mStageBoxDiscoveryObject = MakeNetObject<cStageBoxDiscoveryObject>(
        cStageBoxDiscoveryObject::LOCAL_OBJECT_NAME, hostName, owner, createChannelSelector,
        cStageBoxDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}

std::string cDiscovery::NamePrefix()
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetNamePrefix() : std::string();
}
