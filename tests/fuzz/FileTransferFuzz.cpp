// Feeds the receiving side of a file transfer (header, then data messages)
// into a scratch folder. Input: a series of messages, each a 16-bit length
// and that many bytes. Whatever arrives, nothing may be written outside the
// folder and no partial file may stay behind.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/QT/JTNetFileTransfer.h"
#include "SilentEventLogger.h"

#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
QString gFolder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    char folder[] = "/tmp/kv-fuzz-transfer-XXXXXX";
    if (!mkdtemp(folder))
        abort();
    gFolder = QString::fromLocal8Bit(folder) + QStringLiteral("/inbox");
    QDir().mkpath(gFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir folder(gFolder);
    auto transfer = cJTNetFileTransfer::Construct();
    size_t at = 0;
    bool taken = true;
    while (at + 2 <= size && !transfer->IsFinished())
    {
        const size_t length = std::min<size_t>(size_t(data[at] << 8 | data[at + 1]), size - at - 2);
        cJTNetMessage message{UWORD(length)};
        if (length)
            memcpy(message.GetDataBuffer(), data + at + 2, length);
        at += 2 + length;
        taken = transfer->UnpackMessage(message, folder, QString());
    }
    const bool completed = transfer->IsFinished() && taken;
    transfer.reset();
    // Only a completed transfer may leave a file, and only inside the folder.
    const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (left.size() > (completed ? 1 : 0) || !QDir(gFolder + QStringLiteral("/..")).entryList(QDir::Files).isEmpty())
        abort();
    for (const QString &name : left)
        folder.remove(name);
    return 0;
}
