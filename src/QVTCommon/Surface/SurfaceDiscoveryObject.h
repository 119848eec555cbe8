// The surface discovery object with its owner: reports go to the owner's
// cApplicationSurfaceInterface (on the dispatch thread); without an owner
// they are dropped.
#pragma once

#include "QVTCommon/Surface/SurfaceDiscoveryObjectBase.h"

class cApplicationSurfaceInterface;

class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    static constexpr const char *LOCAL_OBJECT_NAME = "Surface Discovery Object";
    static constexpr const char *REMOTE_OBJECT_NAME = "Remote Surface Discovery Object";
    static constexpr ULONG REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES = 5;

    // Starts searching at once. The owner, when given, must outlive the object.
    cSurfaceDiscoveryObject(const char *objectName, const std::string &hostName, cApplicationSurfaceInterface *owner,
                            ULONG maxFindAttempts);
    ~cSurfaceDiscoveryObject() override;

    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SurfacesConnectionState(int state, int subType) override;
    void SendInitialEnquiryCompleteMessage() override;
    void SendPAFLNumberChangedMessage(UBYTE number) override;

private:
    cApplicationSurfaceInterface *mOwner;
};
