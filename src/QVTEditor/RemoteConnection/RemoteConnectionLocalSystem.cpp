#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

namespace RemoteConnectionLocalSystemDetail
{
cRemoteConnectionLocalSystem gBase;
cRemoteConnectionLocalSystem *gInstalled = nullptr;
} // namespace RemoteConnectionLocalSystemDetail

cRemoteConnectionLocalSystem *cRemoteConnectionLocalSystem::Instance()
{
    using namespace RemoteConnectionLocalSystemDetail;
    return gInstalled != nullptr ? gInstalled : &gBase;
}

void cRemoteConnectionLocalSystem::Install(cRemoteConnectionLocalSystem *accessor)
{
    RemoteConnectionLocalSystemDetail::gInstalled = accessor;
}
