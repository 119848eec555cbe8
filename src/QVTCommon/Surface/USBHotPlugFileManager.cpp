/*
 * Watches a marker path with a Qt timer and tells screens and linked net objects when the drive
 * comes or goes. SetUSBFileLocations sets the paths and starts or stops the timer; timerEvent
 * compares the marker's existence with mPresent, and a difference goes out through
 * NotifyUSBChangedMessage. The drive folder is mirrored in a mutex-guarded global and the presence
 * is atomic, because other threads may read both while the owner's thread changes them.
 */
#include "QVTCommon/Surface/USBHotPlugFileManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/SettingsKeys.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"

#include <QMutex>
#include <QMutexLocker>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

namespace
{
constexpr UWORD PRESENCE_PARAMETER = 0x1000;
const char *const OBJECT_NAME = LibraryFileManagerProtocol::USB_HOTPLUG_FILE_MANAGER;
} // namespace

namespace USBHotPlugFileManagerDetail
{
QMutex gDriveFolderLock;
QString gDriveFolder;

void PublishDriveFolder(const QString &folder)
{
    QMutexLocker locker(&gDriveFolderLock);
    gDriveFolder = folder;
}
} // namespace USBHotPlugFileManagerDetail

QString cUSBHotPlugFileManager::LockedDriveDirectory()
{
    // The returned QString is made before the lock is released, so the caller holds its own copy.
    QMutexLocker locker(&USBHotPlugFileManagerDetail::gDriveFolderLock);
    return USBHotPlugFileManagerDetail::gDriveFolder;
}

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject *parent) : QObject(parent), cNetObject(OBJECT_NAME, 1)
{
    // A URL that names no local file gives an empty toLocalFile and falls back to the default
    // paths.
    const QUrl drive = QSettings().value(SETTINGS_USBDRIVE, QUrl()).toUrl();
    if (drive.isValid() && !drive.toLocalFile().isEmpty())
        SetUSBFileLocations(drive.toLocalFile(), drive.toLocalFile());
    else
    {
        const sServicePaths paths = GetServicePaths();
        SetUSBFileLocations(paths.mUSBHotplugFilePath, paths.mUSBDriveDirectory);
    }
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    // Polling stops and the global is emptied first, so LockedDriveDirectory no longer gives the
    // folder of a manager that is going away; the lock covers Unregister.
    StopPolling();
    USBHotPlugFileManagerDetail::PublishDriveFolder(QString());
    cSyscallPollLocker lock;
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(const QString &markerPath, const QString &driveFolder)
{
    if (!markerPath.isEmpty() && !driveFolder.isEmpty())
    {
        mDriveFolder = driveFolder;
        if (!mDriveFolder.endsWith(QLatin1Char('/')))
            mDriveFolder += QLatin1Char('/');
        USBHotPlugFileManagerDetail::PublishDriveFolder(mDriveFolder);
        mMarkerPath = markerPath;
        // Linked objects would otherwise keep "present" for a drive that the
        // new locations may not have.
        if (mPresent.exchange(false, std::memory_order_acq_rel))
            NotifyUSBChangedMessage();
        // A running timer is kept, so the first check of the new marker may come before a full
        // interval has passed.
        if (mTimerId == 0)
            StartPolling();
        return;
    }
    mDriveFolder.clear();
    USBHotPlugFileManagerDetail::PublishDriveFolder(QString());
    mMarkerPath.clear();
    StopPolling();
    // Absence is announced here even if it was already known, unlike in the branch above.
    mPresent.store(false, std::memory_order_release);
    NotifyUSBChangedMessage();
}

void cUSBHotPlugFileManager::DisconnectUSB()
{
    SetUSBFileLocations(QString(), QString());
}

void cUSBHotPlugFileManager::SetPollIntervalMs(int milliseconds)
{
    mPollIntervalMs = milliseconds;
    // A Qt timer keeps the interval it was started with, hence the restart; while polling is
    // stopped, the new value waits for StartPolling.
    if (mTimerId != 0)
    {
        StopPolling();
        StartPolling();
    }
}

void cUSBHotPlugFileManager::StartPolling()
{
    mTimerId = startTimer(mPollIntervalMs, Qt::CoarseTimer);
}

void cUSBHotPlugFileManager::StopPolling()
{
    if (mTimerId != 0)
        killTimer(mTimerId);
    mTimerId = 0;
}

void cUSBHotPlugFileManager::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != mTimerId || mMarkerPath.isEmpty())
        return;
    const bool present = QFileInfo::exists(mMarkerPath);
    if (present != mPresent.load(std::memory_order_acquire))
    {
        // Stored first, because NotifyUSBChangedMessage reads mPresent.
        mPresent.store(present, std::memory_order_release);
        NotifyUSBChangedMessage();
    }
}

void cUSBHotPlugFileManager::NotifyUSBChangedMessage()
{
    // Read once so that signal and message agree; the signal goes out before this method takes the
    // lock.
    const bool present = mPresent.load(std::memory_order_acquire);
    emit USBHotplugChanged(present);

    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(BoolToUBYTE(present), 0);
    cSyscallPollLocker lock;
    Publish(PRESENCE_PARAMETER, message);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != PRESENCE_PARAMETER)
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    // A new link gets the current presence at once rather than waiting for the next change.
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mPresent.load(std::memory_order_acquire)), 0);
    SyscallSendMessage(mMessage);
}
