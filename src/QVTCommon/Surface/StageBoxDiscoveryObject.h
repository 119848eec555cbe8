// The rack discovery object with its owner: every report goes to the
// owner's cApplicationStageboxInterface (on the dispatch thread).
#pragma once

#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"

class cApplicationStageboxInterface;

class cStageBoxDiscoveryObject : public cStageBoxDiscoveryObjectBase
{
public:
    static constexpr const char *LOCAL_OBJECT_NAME = "RirizOdu Discovery Object";
    static constexpr const char *REMOTE_OBJECT_NAME = "Remote Stagebox Discovery Object";
    static constexpr ULONG REMOTE_MAX_NUMBER_OF_DISCOVERY_RETRIES = 2;

    // Starts searching at once. The owner must outlive the object.
    cStageBoxDiscoveryObject(const char *objectName, const std::string &hostName,
                             cApplicationStageboxInterface *owner, bool createChannelSelector, ULONG maxFindAttempts);
    ~cStageBoxDiscoveryObject() override;

    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SendNewMixerConfigurationMessage(bool changed) override;
    void SendNewInputConfigurationMessage() override;
    void SendInitialEnquiryCompleteMessage() override;

private:
    cApplicationStageboxInterface *mOwner;
};
