// Switch images by size and style. The program's switch image factory
// paints them; the caching factory keeps every set it was given, so that
// each (size, style) is painted once.
#pragma once

#include "QtGUIComponents/Widgets/StyleKey.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <atomic>

class cSwitchImages;
class QSize;
class QString;

class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() = default;
    // A new set the caller owns.
    virtual cSwitchImages *GetSwitchImages(const QSize &size, const QString &style) = 0;
    virtual int GetDefaultNumberOfSwitchStates(const QString &style) const = 0;
};

// The program's painting switch image factory; null before the graphics
// globals are made and after they are gone.
extern cSwitchImageFactoryInterface *gProjectSwitchImageFactory;

class cSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    cSwitchImageFactory(const cSwitchImageFactory &) = delete;
    cSwitchImageFactory &operator=(const cSwitchImageFactory &) = delete;

    // Any thread: created under a class mutex on first use.
    static cSwitchImageFactory *Instance();
    // Deletes the factory and every set in its cache.
    static void DeleteInstance();

    // GUI thread. The cached set; the factory owns it, callers keep the
    // pointer and never delete it. On a miss the painting factory makes the
    // set; its answer is stored even when null (no painting factory, or a
    // style it cannot paint), and asked again at the next request.
    cSwitchImages *GetSwitchImages(const QSize &size, const QString &style) override;
    // GUI thread. The cached pointer or null, without painting.
    cSwitchImages *GetSwitchImagesByKey(const QSize &size, const QString &style) const;
    // GUI thread. Stores a set the factory then owns; a set it replaces is
    // kept (widgets may hold it) until the factory goes.
    void SetSwitchImagesByKey(const QSize &size, const QString &style, cSwitchImages *images);
    // GUI thread. Empties the cache, for example when the screen scaling,
    // which the sets depend on but their keys do not hold, changes; later
    // requests paint afresh. Sets handed out before stay valid until the
    // factory is deleted, since widgets keep pointers to them.
    void ClearCache();
    // The painting factory's count; 1 without one.
    int GetDefaultNumberOfSwitchStates(const QString &style) const override;

private:
    cSwitchImageFactory() = default;
    ~cSwitchImageFactory() override;

    QHash<cStyleKey, cSwitchImages *> mCache; // GUI thread only
    QList<cSwitchImages *> mRetired;          // cleared out of the cache, still owned

    static QMutex mInstanceMutex;
    static std::atomic<cSwitchImageFactory *> mInstance; // written under mInstanceMutex
};
