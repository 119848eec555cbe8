// A rack discovery object that looks for no rack and tells no owner: a case
// hands it out as the rack a page or node asks about, and a subclass sets
// what the rack answered through the object's own actions.
#pragma once

#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include <string>

class cQuietRackDiscovery : public cStageBoxDiscoveryObjectBase
{
public:
    explicit cQuietRackDiscovery(const char *name) : cStageBoxDiscoveryObjectBase(name, std::string(), false, 1, false)
    {
    }
    void SendUnitTypeInvalidMessage() override {}
    void SendConnectionTimeoutMessage() override {}
    void SendVersionMismatchMessage() override {}
    void SendInitialEnquiryCompleteMessage() override {}
    void SendNewMixerConfigurationMessage(bool) override {}
    void SendNewInputConfigurationMessage() override {}
};
