// The 8-byte time of the scene-manager messages: signed milliseconds since
// the epoch, least significant byte first (unlike every other payload value).
#pragma once

#include <QtGlobal>

class cJTNetMessage;

class cMessageTime
{
public:
    // The caller has set the message length to hold position + 8.
    static int AddTimeToMessage(cJTNetMessage &message, qint64 time, int position);
    static qint64 GetTimeFromMessage(const cJTNetMessage &message, int position);
};
