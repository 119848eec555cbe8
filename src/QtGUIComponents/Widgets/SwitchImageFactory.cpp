#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMutexLocker>

cSwitchImageFactoryInterface *gProjectSwitchImageFactory = nullptr;

QMutex cSwitchImageFactory::mInstanceMutex;
std::atomic<cSwitchImageFactory *> cSwitchImageFactory::mInstance{nullptr};

cSwitchImageFactory *cSwitchImageFactory::Instance()
{
    cSwitchImageFactory *factory = mInstance.load(std::memory_order_acquire);
    if (factory != nullptr)
        return factory;
    QMutexLocker lock(&mInstanceMutex);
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
        factory = mInstance.exchange(nullptr);
    }
    delete factory;
}

cSwitchImageFactory::~cSwitchImageFactory()
{
    qDeleteAll(mCache);
    qDeleteAll(mRetired);
}

void cSwitchImageFactory::ClearCache()
{
    mRetired.append(mCache.values());
    mCache.clear();
}

cSwitchImages *cSwitchImageFactory::GetSwitchImages(const QSize &size, const QString &style)
{
    const cStyleKey key{size, style};
    auto found = mCache.constFind(key);
    if (found != mCache.constEnd())
        return found.value();
    cSwitchImages *images = nullptr;
    if (gProjectSwitchImageFactory != nullptr)
        images = gProjectSwitchImageFactory->GetSwitchImages(size, style);
    if (images == nullptr)
        images = new cSwitchImages(1);
    mCache.insert(key, images);
    return images;
}

int cSwitchImageFactory::GetDefaultNumberOfSwitchStates(const QString &style) const
{
    return gProjectSwitchImageFactory != nullptr ? gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style) : 1;
}
