/*
 * Reports a name only for an object that is both registered and named, and clears away a driver's
 * old object before a new one is made.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverNetObject.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Trace.h"

QString QmlDriverNetObject::NameOf(const cNetObject *object)
{
    if (!IsLinkable(object))
        return QString();
    return QString::fromLatin1(object->GetName());
}

bool QmlDriverNetObject::IsLinkable(const cNetObject *object)
{
    // A refused name leaves the object without a name of its own.
    return object && object->IsRegistered() && object->GetName();
}

void QmlDriverNetObject::ReleaseForRename(cNetObject *&object)
{
    if (!object)
        return;
    ERR_TRACE("Driver already has a net object");
    sNetObjectDeleter()(object);
    // The reference clears the driver's own pointer, so it does not dangle while the replacement
    // is constructed.
    object = nullptr;
}
