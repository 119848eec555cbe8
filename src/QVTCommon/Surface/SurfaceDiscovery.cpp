#include "QVTCommon/Surface/SurfaceDiscovery.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include <QMutexLocker>

QMutex cSurfaceDiscovery::mSingletonMutex;
cSurfaceDiscovery *cSurfaceDiscovery::mInstance = nullptr;

cSurfaceDiscovery *cSurfaceDiscovery::Instance()
{
    QMutexLocker lock(&mSingletonMutex);
    if (mInstance == nullptr)
        mInstance = new cSurfaceDiscovery;
    return mInstance;
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery *instance;
    {
        QMutexLocker lock(&mSingletonMutex);
        instance = mInstance;
        mInstance = nullptr;
    }
    delete instance;
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    if (mSurfaceDiscoveryObject != nullptr)
    {
        cSyscallPollLocker lock;
        delete mSurfaceDiscoveryObject;
        mSurfaceDiscoveryObject = nullptr;
    }
}

void cSurfaceDiscovery::Connect(const std::string &hostName, cApplicationSurfaceInterface *owner)
{
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject =
        new cSurfaceDiscoveryObject(cSurfaceDiscoveryObject::LOCAL_OBJECT_NAME, hostName, owner,
                                    cSurfaceDiscoveryObjectBase::DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES);
}
