// Feeds the two outside forms of an event-log entry: the record inside a
// message (from another unit's log server) and the text line of a log file.
// The first byte picks the form.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "SilentEventLogger.h"

#include <QByteArray>
#include <QTextStream>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size - 1 > 0xFFFF)
        return 0;
    if (data[0] & 1)
    {
        cJTNetMessage message{UWORD(size - 1)};
        if (size > 1)
            memcpy(message.GetDataBuffer(), data + 1, size - 1);
        UWORD offset = 0;
        while (offset < message.GetLength())
        {
            sTraceEvent event;
            const UWORD next = event.UnpackJTNetMessage(message, offset);
            if (next <= offset || next > message.GetLength())
                abort(); // every step must move on and stay within the payload
            if (memchr(event.mText, 0, sizeof event.mText) == nullptr)
                abort();
            offset = next;
        }
        return 0;
    }
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QTextStream stream(&bytes);
    int guard = 0;
    while (!stream.atEnd() && ++guard < 100000)
    {
        sTraceEvent event;
        stream >> event;
        if (memchr(event.mText, 0, sizeof event.mText) == nullptr)
            abort();
    }
    return 0;
}
