/*
 * Forwards the base class's reports to the owner after a null test on mOwner. The three failure
 * reports also pass this object, so the owner can tell which search they concern.
 */
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include "QVTCommon/Surface/ApplicationSurfaceInterface.h"

// The true starts the search inside the base constructor, before mOwner is set. Creation therefore
// belongs under the dispatch lock, so that no reply is handled until the object is complete.
cSurfaceDiscoveryObject::cSurfaceDiscoveryObject(const char *objectName, const std::string &hostName,
                                                 cApplicationSurfaceInterface *owner, ULONG maxFindAttempts)
    : cSurfaceDiscoveryObjectBase(objectName, hostName, maxFindAttempts, true)
    , mOwner(owner)
{
}

cSurfaceDiscoveryObject::~cSurfaceDiscoveryObject() = default;

void cSurfaceDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mOwner)
        mOwner->SurfaceUnitTypeInvalid(this);
}

void cSurfaceDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mOwner)
        mOwner->SurfaceConnectionTimeout(this);
}

void cSurfaceDiscoveryObject::SendVersionMismatchMessage()
{
    if (mOwner)
        mOwner->SurfaceVersionMissmatch(this);
}

void cSurfaceDiscoveryObject::SurfacesConnectionState(int state, int subType)
{
    if (mOwner)
        mOwner->SurfacesConnectionState(state, subType);
}

void cSurfaceDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mOwner)
        mOwner->SurfaceInitialEnquiryComplete();
}

void cSurfaceDiscoveryObject::SendPAFLNumberChangedMessage(UBYTE number)
{
    if (mOwner)
        mOwner->SurfacePAFLNumberChanged(number);
}
