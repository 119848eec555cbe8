/*
 * Mirrors the surface's preferences in an atomic array that both the screens and the manager's
 * messages update. Both paths meet in Change, which stores the value and emits its signal only if
 * it differs from the one held. An edit from a screen is then also published to the manager, while
 * a value from the manager is not sent back, so the two sides do not echo each other endlessly.
 * Flags are reduced to one stored form before they are compared; byte preferences keep their raw
 * value.
 */
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <QMetaType>

const char *const cPreferencesManagerClient::OBJECT_NAME = "Preferences Manager Client";

// A null prefix is treated as empty, since a std::string must not be built from a null pointer.
cPreferencesManagerClient::cPreferencesManagerClient(const char *surfacePrefix)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PREFERENCE_PARAMETERS),
      mSurfacePrefix(surfacePrefix ? surfacePrefix : "")
{
    // Lets signals with a UBYTE argument, such as RFDeviceListSortModeChanged, pass through queued
    // connections between threads.
    qRegisterMetaType<UBYTE>("UBYTE");
    // The array has no initialiser, so every element gets its default here, before the links that
    // can bring in messages are requested.
    for (UWORD i = 0; i < NUMBER_OF_PREFERENCE_PARAMETERS; ++i)
        mValues[i].store(PreferenceDefault(UWORD(PARAMETER_BASE + i)));
    cSyscallPollLocker lock;
    CreateAssignments();
}

cPreferencesManagerClient::~cPreferencesManagerClient() = default;

// Takes no lock itself; the constructor calls it with the dispatch lock held.
void cPreferencesManagerClient::CreateAssignments()
{
    const std::string manager = mSurfacePrefix + PreferencesManagerProtocol::OBJECT_NAME;
    // Each preference is linked under the same id at both ends; ids in the range that hold no
    // value are skipped.
    for (UWORD id = PARAMETER_BASE; id < PARAMETER_BASE + NUMBER_OF_PREFERENCE_PARAMETERS; ++id)
        if (IsPreferenceId(id))
            RequestParameterLink(manager, id, OBJECT_NAME, id, true, true);
    // Linked with both flags false, unlike the values: this parameter is handled as an event and
    // nothing is stored for it.
    RequestParameterLink(manager, PREF_CONTROL_BLOCKED, OBJECT_NAME, PREF_CONTROL_BLOCKED, false, false);
}

UBYTE cPreferencesManagerClient::GetPreference(UWORD id) const
{
    // The check also protects the array index. A result of 0 can therefore mean a held 0 or an id
    // without a value.
    return IsPreferenceId(id) ? mValues[size_t(id - PARAMETER_BASE)].load() : 0;
}

// The id is not checked here, so callers must pass a valid preference id: the setters pass
// constants, and EntrypointMessage tests the id first.
bool cPreferencesManagerClient::Change(UWORD id, UBYTE value)
{
    // The exchange reads and replaces in one step, so when both threads bring the same new value
    // only one of them sees a difference and signals it.
    if (mValues[size_t(id - PARAMETER_BASE)].exchange(value) == value)
        return false;
    EmitChange(id, value);
    return true;
}

// Runs after the store, so a listener that calls GetPreference from its slot does not get the
// replaced value.
void cPreferencesManagerClient::EmitChange(UWORD id, UBYTE value)
{
    const bool flag = value != 0;
    switch (id)
    {
    case PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES:
        emit FillPEQGraphSeparateCurvesPrefChange(flag);
        break;
    case PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE:
        emit SyncStripAssignsLayersWithSurfacePrefChange(flag);
        break;
    case PREF_SCENE_STORE_CONFIRMATION:
        emit SceneStoreConifmrationChange(flag);
        break;
    case PREF_SCENE_RECALL_CONFIRMATION:
        emit SceneRecallConifmrationChange(flag);
        break;
    case PREF_SCENE_DISPLAY_LAST_RECALLED:
        emit SceneDisplayLastRecalledChange(flag);
        break;
    case PREF_SCENE_AUTO_UPDATE:
        emit SceneAutoUpdateChange(flag);
        break;
    case PREF_SCENE_AUTO_INCREMENT:
        emit SceneAutoIncrementChange(flag);
        break;
    case PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED:
        emit SceneMoveCurrentWithEmbeddedChange(flag);
        break;
    case PREF_SCENE_GO_ON_TOUCH:
        emit SceneGoOnTouchChange(flag);
        break;
    case PREF_SCENE_DISABLE_SURFACE_CONTROLS:
        emit SceneDisableSurfaceControlsChange(flag);
        break;
    case PREF_SCENE_IMPORT_CONFIRMATION:
        emit SceneImportConfirmationChange(flag);
        break;
    case PREF_SCENE_AUTO_TRACKING_CONFIRMATION:
        emit SceneAutoTrackingConfirmationChange(flag);
        break;
    case PREF_IO_CONFIRM_REASSIGN:
        emit IOConfirmReassignChanged(flag);
        break;
    case PREF_IO_ASSIGN_MODE:
        emit IOAssignModeChanged(flag);
        break;
    case PREF_IO_CUSTOM_NAME_ENABLED:
        emit IOCustomNameEnabledChanged(flag);
        break;
    case PREF_IO_FULLSCREEN:
        emit IOFullscreenChanged(flag);
        break;
    case PREF_IO_RADIO_MODE:
        emit IORadioModeChanged(flag);
        break;
    case PREF_PEQ_WIDTH_LATCH:
        emit PEQWidthLatchPrefChange(flag);
        break;
    case PREF_RF_DEVICE_LIST_SORT_MODE:
        // Passes the byte itself rather than the flag, which would make modes 1 and 2 look the
        // same.
        emit RFDeviceListSortModeChanged(value);
        break;
    case PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK:
        emit DisconnectIPControllersOnSurfaceLockChanged(flag);
        break;
    case PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK:
        emit DisconnectGPIOControllersOnSurfaceLockChanged(flag);
        break;
    default:
        // Ids without a case of their own end here, the USB audio track settings among them. The
        // signal carries no value, so listeners have to read the preferences back.
        emit USBAudioTrackPrefChange();
        break;
    }
}

// Takes the value to hold and the value to send separately, because flag setters hold the reduced
// form but send the caller's byte. With sort mode 2 held, setting 2 again neither signals nor
// sends; setting 3 stores it, signals, then sends 3. The signal comes first, before SendPreference
// takes the dispatch lock.
void cPreferencesManagerClient::SetFromScreen(UWORD id, UBYTE stored, UBYTE sent)
{
    if (Change(id, stored))
        SendPreference(sent, id);
}

void cPreferencesManagerClient::SetAutoPlayNextUSBAudioTrack(bool value) { SetFromScreen(PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, BoolToUBYTE(value), BoolToUBYTE(value)); }
void cPreferencesManagerClient::SetAutoRepeatCurrentUSBAudioTrack(bool value) { SetFromScreen(PREF_AUTO_REPEAT_CURRENT_USB_AUDIO_TRACK, BoolToUBYTE(value), BoolToUBYTE(value)); }
void cPreferencesManagerClient::SetDisplayAllUSBAudioTracks(bool value) { SetFromScreen(PREF_DISPLAY_ALL_USB_AUDIO_TRACKS, BoolToUBYTE(value), BoolToUBYTE(value)); }
void cPreferencesManagerClient::SetDisplayPlaybackUSBAudioTracks(bool value) { SetFromScreen(PREF_DISPLAY_PLAYBACK_USB_AUDIO_TRACKS, BoolToUBYTE(value), BoolToUBYTE(value)); }
void cPreferencesManagerClient::SetDisplayRecordUSBAudioTracks(bool value) { SetFromScreen(PREF_DISPLAY_RECORD_USB_AUDIO_TRACKS, BoolToUBYTE(value), BoolToUBYTE(value)); }
void cPreferencesManagerClient::SetFillPEQGraphSeparateCurves(unsigned char value)
{
    // The comparison uses the reduced flag, so a different byte with the same truth value is
    // neither stored nor sent. The other flag setters taking an unsigned char work the same way.
    SetFromScreen(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES, BoolToUBYTE(UBYTEToBool(value)), value);
}
// Named like a signal, but this is the slot that takes a screen's edit; the matching signal is
// PEQWidthLatchPrefChange.
void cPreferencesManagerClient::PEQWidthLatchChanged(unsigned char value)
{
    SetFromScreen(PREF_PEQ_WIDTH_LATCH, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSyncStripAssignsLayersWithSurface(unsigned char value)
{
    SetFromScreen(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneStoreConifmration(unsigned char value)
{
    SetFromScreen(PREF_SCENE_STORE_CONFIRMATION, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneRecallConifmration(unsigned char value)
{
    SetFromScreen(PREF_SCENE_RECALL_CONFIRMATION, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneDisplayLastRecalled(unsigned char value)
{
    SetFromScreen(PREF_SCENE_DISPLAY_LAST_RECALLED, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneAutoUpdate(unsigned char value)
{
    SetFromScreen(PREF_SCENE_AUTO_UPDATE, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneAutoIncrement(unsigned char value)
{
    SetFromScreen(PREF_SCENE_AUTO_INCREMENT, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneMoveCurrentWithEmbedded(unsigned char value)
{
    SetFromScreen(PREF_SCENE_MOVE_CURRENT_WITH_EMBEDDED, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneGoOnTouch(unsigned char value)
{
    SetFromScreen(PREF_SCENE_GO_ON_TOUCH, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneDisableSurfaceControls(unsigned char value)
{
    SetFromScreen(PREF_SCENE_DISABLE_SURFACE_CONTROLS, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneImportConfirmation(unsigned char value)
{
    SetFromScreen(PREF_SCENE_IMPORT_CONFIRMATION, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetSceneAutoTrackingConfirmation(unsigned char value)
{
    SetFromScreen(PREF_SCENE_AUTO_TRACKING_CONFIRMATION, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetIOConfirmReassign(unsigned char value)
{
    SetFromScreen(PREF_IO_CONFIRM_REASSIGN, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetIOAssignMode(unsigned char value)
{
    SetFromScreen(PREF_IO_ASSIGN_MODE, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetIOCustomNameEnabled(unsigned char value)
{
    SetFromScreen(PREF_IO_CUSTOM_NAME_ENABLED, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetIOFullscreen(unsigned char value)
{
    SetFromScreen(PREF_IO_FULLSCREEN, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetIORadioMode(unsigned char value)
{
    SetFromScreen(PREF_IO_RADIO_MODE, BoolToUBYTE(UBYTEToBool(value)), value);
}
// Stored without reduction to a flag, since this preference can have more than two values.
void cPreferencesManagerClient::SetRFDeviceListSortMode(unsigned char value) { SetFromScreen(PREF_RF_DEVICE_LIST_SORT_MODE, value, value); }
void cPreferencesManagerClient::SetDisconnectIPControllersOnSurfaceLock(unsigned char value)
{
    SetFromScreen(PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK, BoolToUBYTE(UBYTEToBool(value)), value);
}
void cPreferencesManagerClient::SetDisconnectGPIOControllersOnSurfaceLock(unsigned char value)
{
    SetFromScreen(PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK, BoolToUBYTE(UBYTEToBool(value)), value);
}

// The value comes before the id, the reverse of Change and SetFromScreen; both are integers, so
// swapped arguments can still compile.
void cPreferencesManagerClient::SendPreference(unsigned char value, unsigned short id)
{
    // A local message can be filled before the lock is taken, which keeps the locked part down to
    // the publish.
    cJTNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    cSyscallPollLocker lock;
    Publish(id, message);
}

bool cPreferencesManagerClient::SetPreference(bool &value, const cJTNetMessage &message)
{
    // An empty message leaves the value untouched and counts as no change.
    if (message.GetLength() < 1)
        return false;
    // Compared as a flag, so a different byte with the same truth value is not a change.
    const bool received = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool changed = received != value;
    value = received;
    return changed;
}

bool cPreferencesManagerClient::SetPreference(unsigned char &value, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
        return false;
    const unsigned char received = message.GetDataBufferUBYTE(0);
    const bool changed = received != value;
    value = received;
    return changed;
}

void cPreferencesManagerClient::ControlBlocked()
{
    // For a manager message this is emitted on the dispatch thread, so a receiver living on the
    // GUI thread needs a queued or automatic connection.
    emit NewTimedPopup(tr("Control Disabled"), CONTROL_DISABLED_POPUP_MS, 0);
}

void cPreferencesManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD id = message.mMethod;
    // Tested before the length check, so the event works without a data byte.
    if (id == PREF_CONTROL_BLOCKED)
    {
        ControlBlocked();
        return;
    }
    if (!IsPreferenceId(id))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Preference message 0x%X without a value", id);
        return;
    }
    const UBYTE raw = message.GetDataBufferUBYTE(0);
    // Flags are reduced exactly as in the setters; otherwise another byte for the same flag would
    // count as a change and signal again.
    Change(id, IsBytePreference(id) ? raw : BoolToUBYTE(UBYTEToBool(raw)));
}
