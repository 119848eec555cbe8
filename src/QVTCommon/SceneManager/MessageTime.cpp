/*
 * Converts a time to and from bytes by shifting, so the host's byte order plays no part.
 */
#include "QVTCommon/SceneManager/MessageTime.h"

#include "JTNet/Core/JTNetMessage.h"

int cMessageTime::AddTimeToMessage(cJTNetMessage &message, qint64 time, int position)
{
    const quint64 bits = quint64(time);
    // A time of 258 gives the bytes 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i)
        message.SetDataBufferUBYTE(UBYTE(bits >> (8 * i)), position + i);
    return position + 8;
}

qint64 cMessageTime::GetTimeFromMessage(const cJTNetMessage &message, int position)
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(message.GetDataBufferUBYTE(position + i)) << (8 * i);
    return qint64(bits);
}
