// The one holder of the folder that stands for the USB drive and of the
// drive's presence, which is a marker path that exists while the drive is
// in. Polls the marker once a second and announces every change twice: as
// a Qt signal for screens and as parameter 0x1000 of the net object
// "USB Hotplug File Manager" for net objects.
//
// Belongs to the thread that creates it (the GUI thread); create and delete
// it holding the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QString>

#include <atomic>

class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_POLL_INTERVAL_MS = 1000;

    // Takes the folder in the setting "Setup/USBDrive" as both marker and
    // drive folder, or the default marker and folder of the data folder.
    explicit cUSBHotPlugFileManager(QObject *parent = nullptr);
    ~cUSBHotPlugFileManager() override;
    cUSBHotPlugFileManager(const cUSBHotPlugFileManager &) = delete;
    cUSBHotPlugFileManager &operator=(const cUSBHotPlugFileManager &) = delete;

    // Owner's thread. Both non-empty: watch them (the drive folder gains a
    // final separator) and let the next poll announce a present marker; a
    // drive that was present is announced absent at once. Either empty:
    // stop watching and announce absence.
    void SetUSBFileLocations(const QString &markerPath, const QString &driveFolder);
    // Owner's thread: clears both locations.
    void DisconnectUSB();
    // Owner's thread: announces the current presence to screens and links.
    void NotifyUSBChangedMessage();

    // Owner's thread; for tests and benches. Restarts a running poll.
    void SetPollIntervalMs(int milliseconds);

    // Owner's thread.
    QString GetUSBDriveDirectory() const { return mDriveFolder; }
    QString GetMarkerPath() const { return mMarkerPath; }
    // Any thread: the drive folder of the live manager (with its final
    // separator), read under a lock; empty when there is none.
    static QString LockedDriveDirectory();
    // Any thread.
    bool IsUSBPresent() const { return mPresent.load(std::memory_order_acquire); }

    // Dispatch thread.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void USBHotplugChanged(bool present);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void StartPolling();
    void StopPolling();

    QString mDriveFolder;
    QString mMarkerPath;
    std::atomic<bool> mPresent{false};
    int mTimerId = 0;
    int mPollIntervalMs = DEFAULT_POLL_INTERVAL_MS;
};
