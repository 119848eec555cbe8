#include "Surface/Core/SurfaceServices/ExternalScreenNetObject.h"

#include "Common/Qt/ShellCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const char *const cExternalScreenNetObject::DEFAULT_CONNECTED_MARKER = "/tmp/vga_connected";
const char *const cExternalScreenNetObject::HOTPLUG_COMMAND = "/home/qvt/bin/vga-hotplug-worker.sh force";

namespace ExternalScreenNetObjectDetail
{
constexpr int PIXELS_PER_OFFSET = 1024;
constexpr UWORD SETTINGS_LENGTH = 2;

// The first line of a text file, or false when it cannot be opened.
bool ReadFirstLine(const QString &path, QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    line = QString::fromLatin1(file.readLine()).trimmed();
    return true;
}

// Replaces the file's content with the number, no line end.
bool WriteNumber(const QString &path, long long value)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return false;
    }
    const QByteArray text = QByteArray::number(value);
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    if (!written)
        ERR_TRACE("Could not write file %s", qPrintable(path));
    return written;
}
} // namespace ExternalScreenNetObjectDetail

cExternalScreenNetObject::cExternalScreenNetObject(const sFiles &files)
    : cNetObject(SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME, SurfaceServicesProtocol::EXTERNAL_SCREEN_PARAMETERS)
    , mFiles(files)
{
    mViewportOffset = ReadVGAViewportOffsetFromFile();
    mExternalAppType = ReadExternalAppTypeFromFile();
}

cExternalScreenNetObject::~cExternalScreenNetObject() = default;

eViewPortOffset cExternalScreenNetObject::ReadVGAViewportOffsetFromFile()
{
    const QString &path = mFiles.mViewportPath;
    if (path.isEmpty())
        return VIEWPORT_OFFSET_TOUCH_SCREEN;
    if (!QFileInfo::exists(path))
    {
        WriteVGAViewportOffsetToFile(VIEWPORT_OFFSET_TOUCH_SCREEN);
        return VIEWPORT_OFFSET_TOUCH_SCREEN;
    }
    QString line;
    if (!ExternalScreenNetObjectDetail::ReadFirstLine(path, line))
    {
        ERR_TRACE("Unable to open file %s for reading", qPrintable(path));
        return VIEWPORT_OFFSET_TOUCH_SCREEN;
    }
    bool ok = false;
    const int pixels = line.toInt(&ok);
    if (!ok)
    {
        ERR_TRACE("Unable to read viewport offset");
        return VIEWPORT_OFFSET_TOUCH_SCREEN;
    }
    switch (pixels)
    {
    case 0: return VIEWPORT_OFFSET_TOUCH_SCREEN;
    case 1024: return VIEWPORT_OFFSET_RIGHT_SCREEN;
    case 2048: return VIEWPORT_OFFSET_OTHER;
    default: ERR_TRACE("Unknown viewport x-offset %d", pixels); return VIEWPORT_OFFSET_TOUCH_SCREEN;
    }
}

eExternalAppType cExternalScreenNetObject::ReadExternalAppTypeFromFile()
{
    const QString &path = mFiles.mAppTypePath;
    if (path.isEmpty())
        return EXTERNAL_APP_METERING;
    if (!QFileInfo::exists(path))
    {
        WriteExternalAppTypeToFile(EXTERNAL_APP_METERING);
        return EXTERNAL_APP_METERING;
    }
    QString line;
    if (!ExternalScreenNetObjectDetail::ReadFirstLine(path, line))
    {
        ERR_TRACE("Unable to open app type file");
        return EXTERNAL_APP_METERING;
    }
    const unsigned type = unsigned(line.toInt()); // 0 when not a number; negatives wrap above 10
    if (type > unsigned(EXTERNAL_APP_RTA_2))
    {
        ERR_TRACE("Unknown external app type. Using default...");
        return EXTERNAL_APP_METERING;
    }
    return eExternalAppType(type);
}

bool cExternalScreenNetObject::WriteVGAViewportOffsetToFile(eViewPortOffset offset)
{
    if (unsigned(offset) > unsigned(VIEWPORT_OFFSET_OTHER))
    {
        ERR_TRACE("Unknown offset %d", int(offset));
        return false;
    }
    const QString &path = mFiles.mViewportPath;
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
    {
        ERR_TRACE("Unable to create path %s", qPrintable(folder));
        return false;
    }
    if (!ExternalScreenNetObjectDetail::WriteNumber(
            path, static_cast<long long>(offset) * ExternalScreenNetObjectDetail::PIXELS_PER_OFFSET))
        return false;
    SyncFS();
    return true;
}

bool cExternalScreenNetObject::WriteExternalAppTypeToFile(eExternalAppType type)
{
    const QString &path = mFiles.mAppTypePath;
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    return ExternalScreenNetObjectDetail::WriteNumber(path, static_cast<long long>(type));
}

void cExternalScreenNetObject::ReloadVGAViewportOffsetAndAppType()
{
    cSyscallPollLocker lock;
    const eViewPortOffset offset = ReadVGAViewportOffsetFromFile();
    const eExternalAppType type = ReadExternalAppTypeFromFile();
    if (offset == mViewportOffset && type == mExternalAppType)
        return;
    mViewportOffset = offset;
    mExternalAppType = type;
    cJTNetMessage message;
    PackMessage(message);
    Publish(SurfaceServicesProtocol::P_EXTERNAL_SCREEN, message);
}

bool cExternalScreenNetObject::SetVGAViewportOffsetAndAppType(const cJTNetMessage &message)
{
    if (message.GetLength() < ExternalScreenNetObjectDetail::SETTINGS_LENGTH)
    {
        ERR_TRACE("External screen settings of %d bytes dropped", message.GetLength());
        return false;
    }
    const eViewPortOffset offset = eViewPortOffset(message.GetDataBufferUBYTE(0));
    const eExternalAppType type = eExternalAppType(message.GetDataBufferUBYTE(1));
    if (offset == mViewportOffset && type == mExternalAppType)
        return true;
    // Both are checked before either file is written: a type the next boot
    // could not read back is refused whole.
    if (unsigned(offset) > unsigned(VIEWPORT_OFFSET_OTHER))
    {
        ERR_TRACE("Unknown offset %d", int(offset));
        return false;
    }
    if (unsigned(type) > unsigned(EXTERNAL_APP_RTA_2))
    {
        ERR_TRACE("Unknown external app type %d refused", int(type));
        return false;
    }
    if (!WriteVGAViewportOffsetToFile(offset) || !WriteExternalAppTypeToFile(type))
        return false;
    mViewportOffset = offset;
    mExternalAppType = type;
    InformOtherObjects(message);
    return true;
}

void cExternalScreenNetObject::PackMessage(cJTNetMessage &message) const
{
    message.SetLength(ExternalScreenNetObjectDetail::SETTINGS_LENGTH);
    message.SetDataBufferUBYTE(UBYTE(mViewportOffset), 0);
    message.SetDataBufferUBYTE(UBYTE(mExternalAppType), 1);
}

bool cExternalScreenNetObject::UpdateViewport()
{
    if (!QFileInfo::exists(mFiles.mConnectedMarker))
        return false;
    int exitCode = -1;
    return RunShellCommand(HOTPLUG_COMMAND, &exitCode) && exitCode == 0;
}

void cExternalScreenNetObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SurfaceServicesProtocol;
    if (message.mMethod == P_EXTERNAL_SCREEN)
        SetVGAViewportOffsetAndAppType(message);
    else if (message.mMethod == M_EXTERNAL_SCREEN_UPDATE_VIEWPORT)
    {
        if (QFileInfo::exists(mFiles.mConnectedMarker) && !UpdateViewport())
            ERR_TRACE("VGA hot-plug command failed");
    }
    else
        cNetObject::EntrypointMessage(message);
}

void cExternalScreenNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != SurfaceServicesProtocol::P_EXTERNAL_SCREEN)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackMessage(mMessage);
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    SyscallSendMessage(mMessage);
}
