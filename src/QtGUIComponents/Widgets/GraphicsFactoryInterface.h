// The process-wide cache in front of a procedural image factory. A widget
// or a QML image asks for a painter's image by size and style; each
// distinct painter, size and style is painted once and shared afterwards. Requests come from
// the GUI thread and from QML's image-loading threads.
#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <atomic>

template <typename tFactory> class cGraphicsFactoryInterface
{
public:
    cGraphicsFactoryInterface(const cGraphicsFactoryInterface &) = delete;
    cGraphicsFactoryInterface &operator=(const cGraphicsFactoryInterface &) = delete;
    virtual ~cGraphicsFactoryInterface() = default;

    // Any thread, never null: creates the factory on first use.
    static cGraphicsFactoryInterface *Instance()
    {
        cGraphicsFactoryInterface *instance = sInstance.load(std::memory_order_acquire);
        if (instance != nullptr)
            return instance;
        QMutexLocker lock(&sInstanceMutex);
        instance = sInstance.load(std::memory_order_relaxed);
        if (instance == nullptr)
        {
            instance = new cGraphicsFactoryInterface;
            sInstance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    // Shutdown only, when no thread can still ask for images: every cached
    // image goes; a later Instance() makes a fresh, empty factory.
    static void DeleteInstance()
    {
        cGraphicsFactoryInterface *old = nullptr;
        {
            QMutexLocker lock(&sInstanceMutex);
            old = sInstance.exchange(nullptr, std::memory_order_acq_rel);
        }
        delete old;
    }

    // Any thread. The painter's image of the size and style: null at once
    // for a zero width or height; painted without the lock held on a miss
    // (a stored null image is a miss) and stored, the later store winning.
    template <typename tPainter> QImage GetImage(const QSize &size, const QString &style)
    {
        if (size.width() == 0 || size.height() == 0)
            return QImage();
        const sKey key{PainterId<tPainter>(), cStyleKey{size, style}};
        {
            QMutexLocker lock(&mCacheMutex);
            const auto found = mImageCache.constFind(key);
            if (found != mImageCache.constEnd() && !found->isNull())
                return *found;
        }
        const QImage painted = tPainter::GetPixmap(size, style);
        {
            QMutexLocker lock(&mCacheMutex);
            mImageCache.insert(key, painted);
        }
        return painted;
    }

    // Any thread. Empties the cache, for example when the screen scaling,
    // which painters read but the key does not hold, changes.
    void ClearCache()
    {
        QMutexLocker lock(&mCacheMutex);
        mImageCache.clear();
    }

    // Any thread. How many keys are stored (null results included).
    int CacheSize()
    {
        QMutexLocker lock(&mCacheMutex);
        return mImageCache.size();
    }

    // Any thread. The bytes of the distinct stored images: an image stored
    // under several keys counts once (by its cacheKey()), null results not
    // at all. When given, `imageKeys` receives the cacheKey() of each.
    qint64 CacheBytes(QSet<qint64> *imageKeys = nullptr)
    {
        QSet<qint64> seen;
        qint64 bytes = 0;
        {
            QMutexLocker lock(&mCacheMutex);
            for (const QImage &image : qAsConst(mImageCache))
            {
                if (image.isNull() || seen.contains(image.cacheKey()))
                    continue;
                seen.insert(image.cacheKey());
                bytes += image.sizeInBytes();
            }
        }
        if (imageKeys != nullptr)
            imageKeys->swap(seen);
        return bytes;
    }

private:
    cGraphicsFactoryInterface() = default;

    // The painter is part of the key: two painters asked for one size and
    // style each paint and keep their own image.
    struct sKey
    {
        const void *mPainter;
        cStyleKey mStyle;
        friend bool operator==(const sKey &a, const sKey &b)
        {
            return a.mPainter == b.mPainter && a.mStyle == b.mStyle;
        }
        friend uint qHash(const sKey &key, uint seed = 0)
        {
            return ::qHash(key.mStyle) ^ ::qHash(quintptr(key.mPainter), seed);
        }
    };
    // One address per painter type.
    template <typename tPainter> static const void *PainterId()
    {
        static const char id = 0;
        return &id;
    }

    QHash<sKey, QImage> mImageCache;
    QMutex mCacheMutex; // guards mImageCache; never held while painting

    static std::atomic<cGraphicsFactoryInterface *> sInstance;
    static QMutex sInstanceMutex; // guards creating and deleting the instance
};

template <typename tFactory>
std::atomic<cGraphicsFactoryInterface<tFactory> *> cGraphicsFactoryInterface<tFactory>::sInstance{nullptr};
template <typename tFactory> QMutex cGraphicsFactoryInterface<tFactory>::sInstanceMutex;
