// What the show manager page needs of the application, which the touch
// screen cannot reach itself: the USB hot-plug manager and the screen
// transition block, installed by the program when it makes the manager, and
// the free-space measure of a folder's volume, which is the disk utilities'
// own unless a test puts another in its place.
//
// GUI thread, all of it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class cUSBHotPlugFileManager;

struct sShowManagerPageServices
{
    std::function<cUSBHotPlugFileManager *()> mUSBManager;
    std::function<void(bool disable)> mDisableScreenTransition;
};

class cShowManagerPageServices
{
public:
    using tFreeSpace = std::function<qint64(const QString &folder)>;

    static void Install(const sShowManagerPageServices &services);
    static void Clear();

    // Null, with a "not wired" trace the first time, until installed.
    static cUSBHotPlugFileManager *USBManager();
    static void DisableScreenTransition(bool disable);

    // A null measure restores the disk utilities' own.
    static void SetFreeSpace(tFreeSpace measure);
    static qint64 FreeBytes(const QString &folder);
};
