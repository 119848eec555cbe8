/*
 * Caches switch image sets by size and style and has the program's painting factory make the
 * missing ones. Sets that leave the cache move to mRetired, so pointers held by widgets stay valid
 * until the destructor deletes both groups.
 */
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMutexLocker>
#include <QSet>

cSwitchImageFactoryInterface *gProjectSwitchImageFactory = nullptr;

QMutex cSwitchImageFactory::mInstanceMutex;
std::atomic<cSwitchImageFactory *> cSwitchImageFactory::mInstance{nullptr};

cSwitchImageFactory *cSwitchImageFactory::Instance()
{
    // The acquire load pairs with the release store below: a thread that sees the pointer also
    // sees the finished object, without taking the mutex.
    cSwitchImageFactory *factory = mInstance.load(std::memory_order_acquire);
    if (factory != nullptr)
        return factory;
    QMutexLocker lock(&mInstanceMutex);
    // Another thread may have created the factory while this one waited for the mutex, so it looks
    // again.
    factory = mInstance.load(std::memory_order_relaxed);
    if (factory == nullptr)
    {
        factory = new cSwitchImageFactory;
        mInstance.store(factory, std::memory_order_release);
    }
    return factory;
}

void cSwitchImageFactory::DeleteInstance()
{
    cSwitchImageFactory *factory = nullptr;
    {
        QMutexLocker lock(&mInstanceMutex);
        // The pointer is cleared under the mutex, but the sets are deleted after it is released. A
        // later Instance() call builds a new, empty factory.
        factory = mInstance.exchange(nullptr);
    }
    delete factory;
}

cSwitchImageFactory::~cSwitchImageFactory()
{
    // One set may sit both in the cache and on the retired list (stored
    // again after a clear): delete each once.
    QSet<cSwitchImages *> owned(mRetired.begin(), mRetired.end());
    for (cSwitchImages *images : qAsConst(mCache))
        owned.insert(images);
    // Requests that could not be filled leave null entries in the cache.
    owned.remove(nullptr);
    qDeleteAll(owned);
}

void cSwitchImageFactory::ClearCache()
{
    for (cSwitchImages *images : qAsConst(mCache))
        if (images != nullptr)
            mRetired.append(images);
    mCache.clear();
}

cSwitchImages *cSwitchImageFactory::GetSwitchImages(const QSize &size, const QString &style)
{
    const cStyleKey key{size, style};
    // A stored null and a missing key look alike here, so a request that failed before is tried
    // again.
    cSwitchImages *images = mCache.value(key, nullptr);
    if (images != nullptr)
        return images;
    if (gProjectSwitchImageFactory != nullptr)
        images = gProjectSwitchImageFactory->GetSwitchImages(size, style);
    mCache.insert(key, images);
    return images;
}

cSwitchImages *cSwitchImageFactory::GetSwitchImagesByKey(const QSize &size, const QString &style) const
{
    return mCache.value(cStyleKey{size, style}, nullptr);
}

void cSwitchImageFactory::SetSwitchImagesByKey(const QSize &size, const QString &style, cSwitchImages *images)
{
    const cStyleKey key{size, style};
    cSwitchImages *old = mCache.value(key, nullptr);
    // Storing the same pointer again retires nothing, as it is still the current set.
    if (old != nullptr && old != images)
        mRetired.append(old);
    mCache.insert(key, images);
}

int cSwitchImageFactory::GetDefaultNumberOfSwitchStates(const QString &style) const
{
    return gProjectSwitchImageFactory != nullptr ? gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style) : 1;
}
