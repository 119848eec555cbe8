// The process-wide holder of the surface discovery object: the touch screen
// names the surface's objects by its prefix, learns the surface model and
// asks it which rack to connect to. Instance() may be called from any
// thread; Connect and the deletion of the object run under the dispatch lock.
#pragma once

#include <QMutex>
#include <QObject>
#include <string>

class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

class cSurfaceDiscovery : public QObject
{
    Q_OBJECT
public:
    static cSurfaceDiscovery *Instance();
    static void DeleteInstance();

    // Replaces the current object with a new "Surface Discovery Object" for
    // `hostName` (empty: the surface in this process) reporting to `owner`.
    void Connect(const std::string &hostName, cApplicationSurfaceInterface *owner);
    // Null before the first Connect.
    cSurfaceDiscoveryObject *GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery() override;

    static QMutex mSingletonMutex;
    static cSurfaceDiscovery *mInstance;
    cSurfaceDiscoveryObject *mSurfaceDiscoveryObject = nullptr;
};
