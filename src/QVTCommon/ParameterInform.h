// A new value of one of a net object's parameters, packed as the protocol
// carries it (bytes as they are, words big-endian) and told to the
// parameter's listeners in one of the two ways the units' objects do it:
//   - Publish*: through cNetObject::Publish, which names the object as the
//     change's origin, so a link of the object to itself hears nothing;
//   - *ToEveryListener: the change names no origin, so every listener hears
//     it. It goes through the object's own InformOtherObjects, so a rack
//     unit's inform switch still holds.
// `message` is the object's own message where it keeps one for its informs;
// its payload is overwritten.
//
// Dispatch thread or under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"

namespace ParameterInform
{
// `length` bytes as the payload of `message`.
void Put(cJTNetMessage &message, const UBYTE *bytes, int length);
void PutByte(cJTNetMessage &message, UBYTE value);
void PutWord(cJTNetMessage &message, UWORD value);

void PublishByte(cNetObject &object, UWORD parameter, UBYTE value);
void PublishWord(cNetObject &object, UWORD parameter, UWORD value);
void PublishByte(cNetObject &object, cJTNetMessage &message, UWORD parameter, UBYTE value);
void PublishWord(cNetObject &object, cJTNetMessage &message, UWORD parameter, UWORD value);

// The payload already in `message`, to every listener of `parameter`.
template <class tObject> void ToEveryListener(tObject &object, cJTNetMessage &message, UWORD parameter)
{
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = object.GetHandle();
    message.mMethod = parameter;
    object.InformOtherObjects(message);
}

template <class tObject>
void BytesToEveryListener(tObject &object, cJTNetMessage &message, UWORD parameter, const UBYTE *bytes, int length)
{
    Put(message, bytes, length);
    ToEveryListener(object, message, parameter);
}

template <class tObject> void ByteToEveryListener(tObject &object, cJTNetMessage &message, UWORD parameter, UBYTE value)
{
    PutByte(message, value);
    ToEveryListener(object, message, parameter);
}

template <class tObject> void WordToEveryListener(tObject &object, cJTNetMessage &message, UWORD parameter, UWORD value)
{
    PutWord(message, value);
    ToEveryListener(object, message, parameter);
}
} // namespace ParameterInform
