/*
 * Keeps two power-supply flags in one array and serves them as two neighbouring parameters, so a
 * method number less P_PSU1_GOOD is the array index. Both message entry points first pass other
 * methods to cNetObject, which is what keeps that index at 0 or 1.
 */
#include "QVTCommon/PSUStatusNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cPSUStatusNetObject::cPSUStatusNetObject(const char *name, bool psu1Good, bool psu2Good)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true)
    , mPSUGood{psu1Good, psu2Good}
{
}

cPSUStatusNetObject::~cPSUStatusNetObject() = default;

void cPSUStatusNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_PSU1_GOOD && message.mMethod != P_PSU2_GOOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An empty message leaves the flag as it was and tells no listener.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: power supply state 0x%X without a value", GetName(), message.mMethod);
        return;
    }
    // P_PSU2_GOOD gives index 1. The flag is stored before the listeners are informed.
    mPSUGood[message.mMethod - P_PSU1_GOOD] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cPSUStatusNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != P_PSU1_GOOD && sourceMethod != P_PSU2_GOOD)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mPSUGood[sourceMethod - P_PSU1_GOOD]), 0);
    SendReply(connectionId, handle, destinationMethod);
}
