#include "QVTEditor/Application/SingleInstanceGuard.h"

#include "JTNet/Core/Trace.h"

const char *const SINGLE_INSTANCE_KEY = "KalixVantorRunning";

cSingleInstanceGuard::cSingleInstanceGuard(const QString &key) : mSharedMemory(key)
{
}

cSingleInstanceGuard::~cSingleInstanceGuard()
{
    Release();
}

bool cSingleInstanceGuard::TryAcquire()
{
    // Attaching to and leaving a segment nobody else holds removes it: this
    // is how a crashed copy's leftover is freed.
    if (mSharedMemory.attach())
        mSharedMemory.detach();
    if (mSharedMemory.attach())
    {
        // Another copy holds it: leave it to that copy.
        mSharedMemory.detach();
        return false;
    }
    if (!mSharedMemory.create(1, QSharedMemory::ReadWrite))
    {
        if (mSharedMemory.error() != QSharedMemory::AlreadyExists)
            ERR_TRACE("Single instance segment not made: %s", qPrintable(mSharedMemory.errorString()));
        return false;
    }
    return true;
}

void cSingleInstanceGuard::Release()
{
    if (mSharedMemory.isAttached())
        mSharedMemory.detach();
}
