// The process-wide holder of the surface discovery object: the touch screen
// names the surface's objects by its prefix, learns the surface model and
// asks it which rack to connect to. Instance() may be called from any
// thread; Connect and the deletion of the object run under the dispatch lock.
#pragma once

#include "Common/Misc/LockedSingleton.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <QObject>
#include <string>

class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

class cSurfaceDiscovery : public QObject, public cLockedSingleton<cSurfaceDiscovery>
{
    Q_OBJECT
public:
    // Replaces the current object with a new "Surface Discovery Object" for
    // `hostName` (empty: the surface in this process) reporting to `owner`.
    void Connect(const std::string &hostName, cApplicationSurfaceInterface *owner);
    // Null before the first Connect.
    cSurfaceDiscoveryObject *GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject.get(); }
    // The name prefix of the linked surface's objects: "" for this
    // process's own surface and before the first Connect.
    static std::string NamePrefix();
    // The PAFL bus the surface listens to: 0 before the first Connect.
    static UBYTE PAFLNumber();

private:
    friend class cLockedSingleton<cSurfaceDiscovery>;
    cSurfaceDiscovery();
    ~cSurfaceDiscovery() override;

    tNetObjectPtr<cSurfaceDiscoveryObject> mSurfaceDiscoveryObject;
};
