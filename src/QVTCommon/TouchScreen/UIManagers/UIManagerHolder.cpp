#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QMutexLocker>

QMutex cUIManagerHolder::mInstanceMutex;
std::atomic<cUIManagerHolder *> cUIManagerHolder::mInstance{nullptr};

cUIManagerHolder *cUIManagerHolder::Instance()
{
    cUIManagerHolder *holder = mInstance.load(std::memory_order_acquire);
    if (holder != nullptr)
        return holder;
    bool contested = false;
    {
        QMutexLocker lock(&mInstanceMutex);
        holder = mInstance.load(std::memory_order_relaxed);
        if (holder == nullptr)
        {
            holder = new cUIManagerHolder;
            mInstance.store(holder, std::memory_order_release);
        }
        else
        {
            contested = true;
        }
    }
    if (contested)
        ERR_TRACE("UIManagerHolder creation contested. access may NULL");
    return holder;
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder *holder = nullptr;
    {
        QMutexLocker lock(&mInstanceMutex);
        holder = mInstance.exchange(nullptr);
    }
    delete holder;
}

cUIUserProfileManager *cUIManagerHolder::GetUserProfileManager() const
{
    return mUserProfileManager.data();
}

void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager *manager)
{
    mUserProfileManager = manager;
}
