#include "QVTCommon/Surface/Discovery.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <QMutexLocker>

QMutex cDiscovery::mSingletonMutex;
cDiscovery *cDiscovery::mInstance = nullptr;

cDiscovery *cDiscovery::Instance()
{
    QMutexLocker lock(&mSingletonMutex);
    if (mInstance == nullptr)
        mInstance = new cDiscovery;
    return mInstance;
}

void cDiscovery::DeleteInstance()
{
    cDiscovery *instance;
    {
        QMutexLocker lock(&mSingletonMutex);
        instance = mInstance;
        mInstance = nullptr;
    }
    delete instance;
}

cDiscovery::~cDiscovery()
{
    if (mStageBoxDiscoveryObject != nullptr)
    {
        cSyscallPollLocker lock;
        delete mStageBoxDiscoveryObject;
        mStageBoxDiscoveryObject = nullptr;
    }
}

void cDiscovery::Connect(const std::string &hostName, cApplicationStageboxInterface *owner, bool createChannelSelector)
{
    cSyscallPollLocker lock;
    delete mStageBoxDiscoveryObject;
    mStageBoxDiscoveryObject = nullptr;
    mStageBoxDiscoveryObject =
        new cStageBoxDiscoveryObject(cStageBoxDiscoveryObject::LOCAL_OBJECT_NAME, hostName, owner,
                                     createChannelSelector,
                                     cStageBoxDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}
