// "External Screen Settings": what the surface's external VGA monitor
// shows. It keeps the viewport offset and the application type in two small
// text files of the data folder, publishes both as parameter 0x1000 (u8
// offset, u8 type), and on request (method 256) runs the console's VGA
// hot-plug script when a monitor is connected.
//
// Messages on the dispatch thread; ReloadVGAViewportOffsetAndAppType from
// any thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"

#include <QString>

class cExternalScreenNetObject : public cNetObject
{
public:
    static const char *const DEFAULT_CONNECTED_MARKER; // "/tmp/vga_connected"
    static const char *const HOTPLUG_COMMAND;          // the script and its "force" argument

    struct sFiles
    {
        QString mViewportPath; // "VGAPosition": 0, 1024 or 2048
        QString mAppTypePath;  // "ExternalAppSetting.dat": the application type
        // The file whose presence tells a monitor is connected.
        QString mConnectedMarker = QString::fromLatin1(DEFAULT_CONNECTED_MARKER);
    };

    // Reads both files (creating a missing one with 0). Empty paths (the
    // service paths not installed) leave both values at 0 and touch no file.
    explicit cExternalScreenNetObject(const sFiles &files);
    ~cExternalScreenNetObject() override;

    eViewPortOffset ReadVGAViewportOffsetFromFile();
    eExternalAppType ReadExternalAppTypeFromFile();
    bool WriteVGAViewportOffsetToFile(eViewPortOffset offset);
    // No range check: reading the file back applies it.
    bool WriteExternalAppTypeToFile(eExternalAppType type);

    // After a show restore replaced both files: reads them and tells the
    // listeners once when either value changed. Takes the dispatch lock.
    void ReloadVGAViewportOffsetAndAppType();
    // As parameter 0x1000: true when the values were equal or were stored,
    // false when a write failed or the message is short.
    bool SetVGAViewportOffsetAndAppType(const cJTNetMessage &message);
    void PackMessage(cJTNetMessage &message) const;
    // Runs the hot-plug script when the marker file exists; true when it
    // ran and reported success (never on a desktop).
    bool UpdateViewport();

    eViewPortOffset GetViewportOffset() const { return mViewportOffset; }
    eExternalAppType GetExternalAppType() const { return mExternalAppType; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    sFiles mFiles;
    eViewPortOffset mViewportOffset = VIEWPORT_OFFSET_TOUCH_SCREEN;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
};
