// A device slot whose readable parameters all answer with a value the slot
// holds: listeners are told the current value of a parameter in its
// payload form, and requests are checked for length before they are read.
// The external device library's slots and the networked receivers' slots
// both work this way.
#pragma once

#include "JTNet/Core/NetObject.h"

class cStoredValueObject : public cNetObject
{
public:
    using cNetObject::cNetObject;

protected:
    // The current value of a readable parameter in its payload form; false
    // for the request groups and anything unknown.
    virtual bool PackParameter(UWORD parameter, cJTNetMessage &into) const = 0;
    // Tells the listeners of `parameter` its current value, never back to
    // the sender of `from`, when given.
    void InformStored(UWORD parameter, const cJTNetMessage *from = nullptr);
    // True when the payload holds at least `length` bytes; traced when not.
    bool HasLength(const cJTNetMessage &message, int length) const;

    // Payload forms of a stored value, for PackParameter.
    static void PackText(cJTNetMessage &into, const char *text);
    static void PackByte(cJTNetMessage &into, UBYTE value);
    static void PackWord(cJTNetMessage &into, UWORD value);
    static void PackLong(cJTNetMessage &into, ULONG value);
};
