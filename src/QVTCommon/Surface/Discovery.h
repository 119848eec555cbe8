// The process-wide holder of the rack discovery object: the one through
// which the program names the rack's objects (GetNamePrefix) and learns its
// model. Instance() may be called from any thread; Connect and the deletion
// of the object run under the dispatch lock.
#pragma once

#include <QMutex>
#include <QObject>
#include <string>

class cApplicationStageboxInterface;
class cStageBoxDiscoveryObject;

class cDiscovery : public QObject
{
    Q_OBJECT
public:
    static cDiscovery *Instance();
    static void DeleteInstance();

    // Replaces the current object with a new "RirizOdu Discovery Object" for
    // `hostName` (empty: the rack in this process) that reports to `owner`.
    void Connect(const std::string &hostName, cApplicationStageboxInterface *owner, bool createChannelSelector);
    // Null before the first Connect.
    cStageBoxDiscoveryObject *GetStageBoxDiscoveryObject() const { return mStageBoxDiscoveryObject; }

private:
    cDiscovery() = default;
    ~cDiscovery() override;

    static QMutex mSingletonMutex;
    static cDiscovery *mInstance;
    cStageBoxDiscoveryObject *mStageBoxDiscoveryObject = nullptr;
};
