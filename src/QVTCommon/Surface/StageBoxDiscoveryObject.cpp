/*
 * Passes each report of the discovery base class on to the owner's interface, and drops it when
 * there is no owner. The search itself, and the state the reports speak of, stay in the base
 * class.
 */
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include "QVTCommon/Surface/ApplicationStageboxInterface.h"

// The last base argument, true, starts the search from within the base constructor.
cStageBoxDiscoveryObject::cStageBoxDiscoveryObject(const char *objectName, const std::string &hostName,
                                                   cApplicationStageboxInterface *owner, bool createChannelSelector,
                                                   ULONG maxFindAttempts)
    : cStageBoxDiscoveryObjectBase(objectName, hostName, createChannelSelector, maxFindAttempts, true)
    , mOwner(owner)
{
}

cStageBoxDiscoveryObject::~cStageBoxDiscoveryObject() = default;

void cStageBoxDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mOwner)
        mOwner->StageBoxUnitTypeInvalid(this);
}

void cStageBoxDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mOwner)
        mOwner->StageBoxConnectionTimeout(this);
}

void cStageBoxDiscoveryObject::SendVersionMismatchMessage()
{
    if (mOwner)
        mOwner->StageBoxVersionMissmatch(this);
}

void cStageBoxDiscoveryObject::SendNewMixerConfigurationMessage(bool changed)
{
    // The base stores the flag before it reports, so the owner gets the flag of the message just
    // received, even when `changed` is false.
    if (mOwner)
        mOwner->NewMixerConfiguration(GetMixerConfigurationFlag(), changed);
}

void cStageBoxDiscoveryObject::SendNewInputConfigurationMessage()
{
    if (mOwner)
        mOwner->NewInputConfiguration();
}

void cStageBoxDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mOwner)
        mOwner->StageBoxInitialEnquiryComplete();
}
