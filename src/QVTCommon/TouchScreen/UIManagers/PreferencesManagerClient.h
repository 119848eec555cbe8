// The screens' mirror of the surface's preferences, "Preferences Manager
// Client": a copy of every value, one Qt signal per preference on change,
// setters that send an edit to the manager, and the "Control Disabled"
// popup when the manager reports a refused control.
//
// Threads: setters on the GUI thread (they take the dispatch lock only to
// send); manager messages on the dispatch thread. Values are atomic, as both
// write them; signals are emitted on the thread that changed the value.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <string>

class cPreferencesManagerClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int CONTROL_DISABLED_POPUP_MS = 2000;
    static const char *const OBJECT_NAME; // "Preferences Manager Client"

    // `surfacePrefix` names the surface ("host/" or "" for this process).
    // Takes the dispatch lock itself.
    explicit cPreferencesManagerClient(const char *surfacePrefix = "");
    ~cPreferencesManagerClient() override;

    void CreateAssignments();

    // Any thread. 0 for an id that holds no value.
    UBYTE GetPreference(UWORD id) const;
    bool GetBoolPreference(UWORD id) const { return GetPreference(id) != 0; }

    void SetAutoPlayNextUSBAudioTrack(bool value);
    void SetAutoRepeatCurrentUSBAudioTrack(bool value);
    void SetDisplayAllUSBAudioTracks(bool value);
    void SetDisplayPlaybackUSBAudioTracks(bool value);
    void SetDisplayRecordUSBAudioTracks(bool value);

    // GUI thread: one parameter message to the manager.
    void SendPreference(unsigned char value, unsigned short id);
    // Byte 0 of a message into a value; true when it changed.
    static bool SetPreference(bool &value, const cJTNetMessage &message);
    static bool SetPreference(unsigned char &value, const cJTNetMessage &message);
    void ControlBlocked();

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void USBAudioTrackPrefChange();
    void FillPEQGraphSeparateCurvesPrefChange(bool value);
    void SyncStripAssignsLayersWithSurfacePrefChange(bool value);
    void PEQWidthLatchPrefChange(bool value);
    void SceneStoreConifmrationChange(bool value);
    void SceneRecallConifmrationChange(bool value);
    void SceneDisplayLastRecalledChange(bool value);
    void SceneAutoUpdateChange(bool value);
    void SceneAutoIncrementChange(bool value);
    void SceneMoveCurrentWithEmbeddedChange(bool value);
    void SceneGoOnTouchChange(bool value);
    void SceneDisableSurfaceControlsChange(bool value);
    void SceneImportConfirmationChange(bool value);
    void SceneAutoTrackingConfirmationChange(bool value);
    void IOConfirmReassignChanged(bool value);
    void IOAssignModeChanged(bool value);
    void IOCustomNameEnabledChanged(bool value);
    void IOFullscreenChanged(bool value);
    void IORadioModeChanged(bool value);
    void RFDeviceListSortModeChanged(UBYTE value);
    void DisconnectIPControllersOnSurfaceLockChanged(bool value);
    void DisconnectGPIOControllersOnSurfaceLockChanged(bool value);
    // To the popup manager's timed popup (text, milliseconds, kind); the UI
    // manager holder connects it to its notification popup proxy.
    void NewTimedPopup(const QString &text, int milliseconds, int kind);

public slots:
    void SetFillPEQGraphSeparateCurves(unsigned char value);
    void PEQWidthLatchChanged(unsigned char value);
    void SetSyncStripAssignsLayersWithSurface(unsigned char value);
    void SetSceneStoreConifmration(unsigned char value);
    void SetSceneRecallConifmration(unsigned char value);
    void SetSceneDisplayLastRecalled(unsigned char value);
    void SetSceneAutoUpdate(unsigned char value);
    void SetSceneAutoIncrement(unsigned char value);
    void SetSceneMoveCurrentWithEmbedded(unsigned char value);
    void SetSceneGoOnTouch(unsigned char value);
    void SetSceneDisableSurfaceControls(unsigned char value);
    void SetSceneImportConfirmation(unsigned char value);
    void SetSceneAutoTrackingConfirmation(unsigned char value);
    void SetIOConfirmReassign(unsigned char value);
    void SetIOAssignMode(unsigned char value);
    void SetIOCustomNameEnabled(unsigned char value);
    void SetIOFullscreen(unsigned char value);
    void SetIORadioMode(unsigned char value);
    void SetRFDeviceListSortMode(unsigned char value);
    void SetDisconnectIPControllersOnSurfaceLock(unsigned char value);
    void SetDisconnectGPIOControllersOnSurfaceLock(unsigned char value);

private:
    // Stores and signals a new value; false when it was already held.
    bool Change(UWORD id, UBYTE value);
    void EmitChange(UWORD id, UBYTE value);
    void SetFromScreen(UWORD id, UBYTE stored, UBYTE sent);

    std::string mSurfacePrefix;
    std::array<std::atomic<UBYTE>, NUMBER_OF_PREFERENCE_PARAMETERS> mValues;
};
