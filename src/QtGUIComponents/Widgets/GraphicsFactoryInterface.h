// The process-wide cache in front of a procedural image factory. A widget
// or a QML image asks for a painter's image by size and style; each
// distinct painter, size and style is painted once and shared afterwards. Requests come from
// the GUI thread and from QML's image-loading threads.
//
// Widgets that draw from a QPixmap take it from here too: turning an image
// with alpha into a pixmap copies its pixels, so a pixmap made by each
// widget would hold one copy of the picture per widget. The shared pixmaps
// are made once per image on the GUI thread.
#pragma once

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QSet>
#include <QThread>
#include <QTransform>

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
        const QImage cached = FindCachedImage<tPainter>(size, style);
        if (!cached.isNull())
            return cached;
        const QImage painted = tPainter::GetPixmap(size, style);
        CacheImage<tPainter>(size, style, painted);
        return painted;
    }

    // Any thread. The image stored for the painter, size and style, or a
    // null image. Code that paints a picture of its own outside the
    // factory's painters keeps it here without naming a painter.
    template <typename tPainter = void> QImage FindCachedImage(const QSize &size, const QString &style)
    {
        QMutexLocker lock(&mCacheMutex);
        return mImageCache.value(sKey{PainterId<tPainter>(), cStyleKey{size, style}});
    }

    // Any thread. Stores the image for the painter, size and style,
    // replacing any earlier one; a null image is stored too, and is a miss.
    template <typename tPainter = void>
    void CacheImage(const QSize &size, const QString &style, const QImage &image)
    {
        QMutexLocker lock(&mCacheMutex);
        mImageCache.insert(sKey{PainterId<tPainter>(), cStyleKey{size, style}}, image);
    }

    // GUI thread. The painter's image of the size and style as a pixmap that
    // every caller asking for the same picture shares; with `turned`, the
    // picture turned a quarter to the right. Null where GetImage is null.
    // A caller that paints into its pixmap paints into a copy of its own
    // (QPainter detaches a shared pixmap), never into the shared one.
    template <typename tPainter> QPixmap GetSharedPixmap(const QSize &size, const QString &style, bool turned = false)
    {
        return SharedPixmap(GetImage<tPainter>(size, style), turned);
    }

    // GUI thread. The image as a pixmap shared by every caller that passes
    // the same image data (the same cacheKey()), made at the first request;
    // with `turned`, turned a quarter to the right. Null for a null image.
    // Pixmaps that no caller holds any more are dropped once the store has
    // doubled since it was last swept, so it stays within twice what is in
    // use. Off the GUI thread, where pixmaps must not be shared, it traces
    // and returns an unshared pixmap.
    QPixmap SharedPixmap(const QImage &image, bool turned = false)
    {
        if (image.isNull())
            return QPixmap();
        const QCoreApplication *application = QCoreApplication::instance();
        if (application == nullptr || QThread::currentThread() != application->thread())
        {
            ERR_TRACE("Shared pixmap asked for off the GUI thread: not shared");
            return MakePixmap(image, turned);
        }
        const sPixmapKey key{image.cacheKey(), turned};
        const auto found = mSharedPixmaps.constFind(key);
        if (found != mSharedPixmaps.constEnd())
            return *found;
        if (mSharedPixmaps.size() >= mPixmapSweepAt)
        {
            for (auto it = mSharedPixmaps.begin(); it != mSharedPixmaps.end();)
            {
                if (it->isDetached())
                    it = mSharedPixmaps.erase(it);
                else
                    ++it;
            }
            mPixmapSweepAt = qMax(PIXMAP_SWEEP_FLOOR, 2 * mSharedPixmaps.size());
        }
        const QPixmap pixmap = MakePixmap(image, turned);
        mSharedPixmaps.insert(key, pixmap);
        return pixmap;
    }

    // GUI thread. How many shared pixmaps are stored, held by callers or not.
    int SharedPixmapCount() const { return mSharedPixmaps.size(); }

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

    static QPixmap MakePixmap(const QImage &image, bool turned)
    {
        const QPixmap pixmap = QPixmap::fromImage(image);
        return turned ? pixmap.transformed(QTransform().rotate(90), Qt::FastTransformation) : pixmap;
    }

    struct sPixmapKey
    {
        qint64 mImage; // the source image's cacheKey(), never reused by another image
        bool mTurned;
        friend bool operator==(const sPixmapKey &a, const sPixmapKey &b)
        {
            return a.mImage == b.mImage && a.mTurned == b.mTurned;
        }
        friend uint qHash(const sPixmapKey &key, uint seed = 0)
        {
            return ::qHash(key.mImage, seed) ^ uint(key.mTurned);
        }
    };
    static constexpr int PIXMAP_SWEEP_FLOOR = 64;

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
    QHash<sPixmapKey, QPixmap> mSharedPixmaps; // GUI thread only
    int mPixmapSweepAt = PIXMAP_SWEEP_FLOOR;

    static std::atomic<cGraphicsFactoryInterface *> sInstance;
    static QMutex sInstanceMutex; // guards creating and deleting the instance
};

template <typename tFactory>
std::atomic<cGraphicsFactoryInterface<tFactory> *> cGraphicsFactoryInterface<tFactory>::sInstance{nullptr};
template <typename tFactory> QMutex cGraphicsFactoryInterface<tFactory>::sInstanceMutex;
