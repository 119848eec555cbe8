/*
 * Turns a network message into a list of names and hands it across threads: the dispatch thread
 * unpacks and stores it, NamesChanged tells the listeners, and GetNames returns the last list
 * stored.
 */
#include "TouchScreen/Forms/Setup/DiagnosticModeUINetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"

cDiagnosticModeUINetObject::cDiagnosticModeUINetObject(QObject *parent)
    : QObject(parent),
      cNetObject(DiagnosticModeProtocol::UI_OBJECT_NAME, DiagnosticModeProtocol::UI_NUMBER_OF_PARAMETERS, false, false)
{
}

cDiagnosticModeUINetObject::~cDiagnosticModeUINetObject() = default;

void cDiagnosticModeUINetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == DiagnosticModeProtocol::UI_P_SWITCHES_NO_LED)
        UnpackDiagnosticSwitchesNoLED(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cDiagnosticModeUINetObject::UnpackDiagnosticSwitchesNoLED(const cJTNetMessage &message)
{
    // The count and the names are read only within the payload: a list cut
    // short keeps the names that arrived whole.
    const int length = message.GetLength();
    if (length < 2)
    {
        ERR_TRACE("Buttons without LED: message of %d bytes has no count", length);
        // The previous list stays and no signal goes out.
        return;
    }
    QStringList names;
    const int count = message.GetDataBufferUWORD(0);
    const UBYTE *data = message.GetDataBuffer();
    int offset = 2;
    while (names.size() < count)
    {
        // With a count of 2 and the names A1 and B2, each ended by a zero byte, length is 8 and
        // the ends are 4 and 7. Cut to 7 bytes, the second search reaches length and only A1 is
        // kept.
        int end = offset;
        while (end < length && data[end] != 0)
            ++end;
        if (end >= length)
        {
            ERR_TRACE("Buttons without LED: %d of %d names within %d bytes", int(names.size()), count, length);
            break;
        }
        names.append(QString::fromUtf8(reinterpret_cast<const char *>(data + offset), end - offset));
        offset = end + 1;
    }
    {
        std::lock_guard<std::mutex> lock(mNamesLock);
        mNames = names;
    }
    // Emitted outside the lock: a directly connected slot calling GetNames would otherwise lock
    // the same mutex twice.
    emit NamesChanged();
}

QStringList cDiagnosticModeUINetObject::GetNames() const
{
    std::lock_guard<std::mutex> lock(mNamesLock);
    return mNames;
}
