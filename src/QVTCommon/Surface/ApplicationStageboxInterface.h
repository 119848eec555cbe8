// What a rack discovery object reports to its owner (the application for
// the rack in this process, the remote connection manager for a rack it
// connects to). Called on the dispatch thread; the owner hands the work to
// its own thread.
#pragma once

class cDiscoveryObjectBase;

class cApplicationStageboxInterface
{
public:
    virtual ~cApplicationStageboxInterface() = default;
    virtual void NewMixerConfiguration(bool flag, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void StageBoxInitialEnquiryComplete() = 0;
    virtual void StageBoxConnectionTimeout(cDiscoveryObjectBase *discovery) = 0;
    virtual void StageBoxVersionMissmatch(cDiscoveryObjectBase *discovery) = 0;
    virtual void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *discovery) = 0;
};
