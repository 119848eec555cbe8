// A UI manager holder that makes only the image caches of the processing
// and FX screens, on a running core, for the tests of those caches and of
// the QML image providers that serve them.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "Support/CoreHarness.h"

#include <memory>

// The factories and the instance belong to the whole process, so one of these should live at a
// time.
class cImageCacheHolder
{
public:
    cImageCacheHolder()
    {
        using H = cUIManagerHolder;
        // An instance made earlier would keep its own objects, so it goes first. Every slot then
        // gets a factory that makes nothing, and four are replaced before Instance() is called.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        H::SetHeldObjectFactory(H::HELD_FX_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; });
        H::SetHeldObjectFactory(H::HELD_COMP_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cCompImages; });
        H::SetHeldObjectFactory(H::HELD_GATE_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cGateImages; });
        H::SetHeldObjectFactory(H::HELD_PREAMP_MODEL_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cPreampModelImages; });
        H::Instance();
    }
    ~cImageCacheHolder()
    {
        using H = cUIManagerHolder;
        // The caches go before the factories are emptied, and both before mCore, which is
        // destroyed after this body.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
    }
    cImageCacheHolder(const cImageCacheHolder &) = delete;
    cImageCacheHolder &operator=(const cImageCacheHolder &) = delete;

    // Needs a living cImageCacheHolder; the manager holder keeps the ownership, so callers must
    // not delete the result.
    template <class T> static T *Cache(cUIManagerHolder::eHeldObject which)
    {
        return cUIManagerHolder::Instance()->GetHeld<T>(which);
    }

private:
    // Being a member, it is constructed before the constructor's body runs, so the caches are made
    // on a running core.
    cCoreRunner mCore;
};
