// The touch screen's copy of the surface's external screen settings (what
// the external monitor mirrors, and which application view it shows), for
// the external screen setup page, which reads them and can change them. It
// is linked both ways to the surface's "External Screen Settings".
//
// Threads: reports arrive on the dispatch thread; the page reads and sets
// the values on the GUI thread; a mutex guards the two values. Signals are
// emitted on the thread that made the change. Create and delete under the
// dispatch lock (the constructor and destructor take it themselves).
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"

#include <QMutex>
#include <QObject>

#include <string>

class cUIExternalScreenNetObject : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_SETTINGS = PARAMETER_BASE + 0;
    static constexpr int NUMBER_OF_OFFSETS = 3;
    static constexpr int NUMBER_OF_APP_TYPES = 11;

    // `surfacePrefix` names the surface ("host/" or "" for this process).
    cUIExternalScreenNetObject(const char *name, const std::string &surfacePrefix, QObject *parent = nullptr);
    ~cUIExternalScreenNetObject() override;

    // Looks the settings object up and links its parameter both ways.
    // Dispatch lock held.
    void CreateStaticAssignments();
    // GUI thread: changes the settings and tells the surface; the current
    // values change nothing.
    void SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType type);
    eViewPortOffset GetViewportOffset() const;
    eExternalAppType GetExternalAppType() const;
    // Asks the surface to run its external screen update.
    void UpdateViewport();
    bool IsSettingsObjectFound() const { return mFound; }

    // Dispatch thread.
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ExternalScreenSettingsChanged();
    void VgaHotplugScriptComplete();

private:
    // Stores what differs, emitting its signal; true when anything did.
    bool Store(eViewPortOffset offset, eExternalAppType type);

    std::string mSettingsName;
    bool mFound = false;
    UWORD mConnectionId = 0xFFFF;
    UWORD mHandle = 0xFFFF;
    mutable QMutex mMutex;
    eViewPortOffset mViewportOffset = VIEWPORT_OFFSET_TOUCH_SCREEN;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
};
