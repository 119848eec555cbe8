// Feeds a rack web server's reply to the versions and state readers, the
// firmware text it held to the version reader, and the same bytes as an
// ".md5" file's first line to its reader.
#include "Updater/Common/UpdateReplyReaders.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QString firmware;
    QString dsp;
    int major = 0;
    int minor = 0;
    if (ReadVersionsReply(bytes, firmware, dsp))
        ReadFirmwareVersion(firmware, major, minor);
    ReadFirmwareVersion(QString::fromUtf8(bytes), major, minor);
    if (major < -1 || major > 9 || minor < -1 || minor > 9)
        __builtin_trap();
    (void)ReadStateReply(bytes);
    (void)ReadStoredChecksum(bytes);
    return 0;
}
