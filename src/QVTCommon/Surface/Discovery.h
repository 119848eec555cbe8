// The process-wide holder of the rack discovery object: the one through
// which the program names the rack's objects (GetNamePrefix) and learns its
// model. Instance() may be called from any thread; Connect and the deletion
// of the object run under the dispatch lock.
#pragma once

#include "Common/Misc/LockedSingleton.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <QObject>
#include <string>

class cApplicationStageboxInterface;
class cStageBoxDiscoveryObject;

class cDiscovery : public QObject, public cLockedSingleton<cDiscovery>
{
    Q_OBJECT
public:
    // Replaces the current object with a new "RirizOdu Discovery Object" for
    // `hostName` (empty: the rack in this process) that reports to `owner`.
    void Connect(const std::string &hostName, cApplicationStageboxInterface *owner, bool createChannelSelector);
    // Null before the first Connect.
    cStageBoxDiscoveryObject *GetStageBoxDiscoveryObject() const { return mStageBoxDiscoveryObject.get(); }
    // The name prefix of the linked rack's objects: "" for this process's
    // own rack and before the first Connect.
    static std::string NamePrefix();

private:
    friend class cLockedSingleton<cDiscovery>;
    cDiscovery();
    ~cDiscovery() override;

    tNetObjectPtr<cStageBoxDiscoveryObject> mStageBoxDiscoveryObject;
};
