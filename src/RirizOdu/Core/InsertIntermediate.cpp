/*
 * Acts as a caching relay with the same three parameter numbers on both sides. Construction
 * requests the links, each incoming byte then updates its cached member before being passed on,
 * and a new listener is answered from that cache without asking the insert. Other parameter
 * numbers go to the base class.
 */
#include "RirizOdu/Core/InsertIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/InsertNetObject.h"

#include <string>

cInsertIntermediate::cInsertIntermediate(const char *name, const char *firstName, const char *secondName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments(firstName, secondName);
}

cInsertIntermediate::~cInsertIntermediate() = default;

void cInsertIntermediate::CreateAssignments(const char *firstName, const char *secondName)
{
    // A std::string must not be built from a null pointer, so a missing name becomes an empty
    // string here.
    const std::string self = GetName() ? GetName() : "";
    const std::string first = firstName ? firstName : "";
    // Counts through the parameter numbers, so the three must stay consecutive (0x1000 to 0x1002).
    for (UWORD p = cInsertNetObject::P_ASSIGNED; p <= cInsertNetObject::P_LEVEL_MODE; ++p)
        RequestParameterLink(first, p, self, p, true, true);
    // Starts at bypass because an insert does not accept assigned as input: it would trace an
    // error and repeat its own value.
    if (secondName)
        for (UWORD p = cInsertNetObject::P_BYPASS; p <= cInsertNetObject::P_LEVEL_MODE; ++p)
            RequestParameterLink(self, p, secondName, p, true, false);
}

void cInsertIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < cInsertNetObject::P_ASSIGNED || method > cInsertNetObject::P_LEVEL_MODE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    // Byte 0 exists thanks to the length check above.
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method == cInsertNetObject::P_ASSIGNED)
        mAssigned = UBYTEToBool(value);
    else if (method == cInsertNetObject::P_BYPASS)
        mBypass = UBYTEToBool(value);
    else
        mLevelMode = value;
    InformOtherObjects(message);
}

void cInsertIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod < cInsertNetObject::P_ASSIGNED || sourceMethod > cInsertNetObject::P_LEVEL_MODE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Until a first message has arrived this answers with the initial values: false, false and 0.
    // Narrowing the level mode loses nothing, as EntrypointMessage stores just one byte in it.
    const UBYTE value = sourceMethod == cInsertNetObject::P_ASSIGNED ? BoolToUBYTE(mAssigned)
                        : sourceMethod == cInsertNetObject::P_BYPASS ? BoolToUBYTE(mBypass)
                                                                     : UBYTE(mLevelMode);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SendReply(connectionId, handle, destinationMethod);
}
