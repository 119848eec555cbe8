// The names the holder's trace gives its entries: the class, and the
// net-object name where one class fills several entries.
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace UIManagerHolderNamesDetail
{
using H = cUIManagerHolder;

// One row of the name table. It is a plain aggregate of an entry and a literal, so the whole table
// can be a compile-time constant and be checked while compiling.
struct sEntryName
{
    // The entry the row belongs to. The lookup never reads it; it is there so the static check can
    // prove that the row sits at the position equal to its entry's value.
    H::eHeldObject mWhich;
    // A string literal, so it lives as long as the program and nobody frees it. Where several
    // entries share a class, the net-object name follows in quotes to tell them apart in a trace.
    const char *mName;
};

// In the order of the entries; a static check below keeps the two together.
constexpr sEntryName ENTRY_NAMES[] = {
    {H::HELD_FX_IMAGES, "cFXImages"},
    {H::HELD_ROTARY_IMAGES, "cRotaryImages"},
    {H::HELD_COMP_IMAGES, "cCompImages"},
    {H::HELD_GATE_IMAGES, "cGateImages"},
    {H::HELD_AMM_IMAGES, "cAMMImages"},
    {H::HELD_PREAMP_MODEL_IMAGES, "cPreampModelImages"},
    {H::HELD_DYNAMICS_IMAGES, "cDynamicsImages"},
    {H::HELD_NEQ_IMAGES, "cNEQImages"},
    {H::HELD_RF_DEVICE_MANUFACTURER_IMAGES, "cRFDeviceManufacturerImages"},
    {H::HELD_DATE_TIME_NTP_CLIENT, "cDateTimeNTPClient"},
    {H::HELD_SYSTEM_BUSY_STATUS_CLIENT, "cSystemBusyStatusClient"},
    {H::HELD_SHOW_RECALL_ACTIVATION_CLIENT, "cShowRecallActivationClient"},
    {H::HELD_UI_NAME_COLOUR_MANAGER, "cUINameColourManager"},
    {H::HELD_UI_BANK_SWITCHER_MANAGER, "cUIBankSwitcherManager"},
    {H::HELD_UI_CUSTOM_ROTARY_MANAGER, "cUICustomRotaryManager"},
    {H::HELD_UI_SOFT_CONTROL_MANAGER, "cUISoftControlManager"},
    {H::HELD_SURFACE_IPCTLR_UI_MANAGER, "cIPCtlrUIManager \"IPCtlr UI Surface Manager\""},
    {H::HELD_RACK_IPCTLR_UI_MANAGER, "cIPCtlrUIManager \"IPCtlr UI RirizOdu Manager\""},
    {H::HELD_RACK_IPCTLR_STATUS_MANAGER, "cIPCtlrStatusManager \"IPCtlr RirizOdu Status Manager\""},
    {H::HELD_SURFACE_IPCTLR_STATUS_MANAGER, "cIPCtlrStatusManager \"IPCtlr Surface Status Manager\""},
    {H::HELD_UI_COPY_PASTE_RESET_MANAGER, "cUICopyPasteResetManager"},
    {H::HELD_UI_USER_PROFILE_MANAGER, "cUIUserProfileManager"},
    {H::HELD_UI_ROLE_MANAGER, "cUIRoleManager"},
    {H::HELD_UI_IO_CUSTOM_NAME_MANAGER, "cUIIOCustomNameManager"},
    {H::HELD_UI_EXTERNAL_DEVICE_MANAGER, "cUIExternalDeviceManager"},
    {H::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER, "cUISennheiserMediaControlManager"},
    {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, "cAudioSendReceivePointManager"},
    {H::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, "cActiveInputChannelManager"},
    {H::HELD_UI_RTA_CONTROL_MANAGER, "cUIRTAControlManager"},
    {H::HELD_PREFERENCES_MANAGER_CLIENT, "cPreferencesManagerClient"},
    {H::HELD_LIBRARY_MANAGER_CLIENT, "cLibraryManagerClient"},
    {H::HELD_SHOW_MANAGER_CLIENT, "cShowManagerClient"},
    {H::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT, "cSceneManagerIntermediateClient"},
    {H::HELD_SCENE_IMPORT_MANAGER_CLIENT, "cSceneImportManagerClient"},
    {H::HELD_NOTIFICATION_POPUP_PROXY, "cNotificationPopupProxy"},
    {H::HELD_UI_LISTEN_MANAGER, "cUIListenManager"},
    {H::HELD_QUICK_NAME_MANAGER_CLIENT, "cQuickNameManagerClient"},
    {H::HELD_CUSTOM_METERING_MANAGER_CLIENT, "cCustomMeteringManagerClient"},
    {H::HELD_VIRTUAL_SOUND_CHECK_RANGE, "cVirtualSoundCheckRange"},
    {H::HELD_UI_AUTO_MIC_MIXER_MANAGER, "cUIAutoMicMixerManager"},
    {H::HELD_GANGING_MANAGER, "cGangingManager"},
    {H::HELD_FX_RACK, "cFXRack"},
    {H::HELD_DYNAMICS_RACK, "cDynamicsRack"},
    {H::HELD_CHANNEL_MANAGER, "cChannelManager"},
    {H::HELD_CHANNEL_PROXY_MANAGER, "cChannelProxyManager"},
    {H::HELD_PAFL_MANAGER, "cPAFLManager"},
    {H::HELD_UI_OPTION_CARD_MANAGER, "cUIOptionCardManager"},
    {H::HELD_UI_GAIN_SHARING_NOTIFICATION_MANAGER, "cUIGainSharingNotificationManager"},
    {H::HELD_SOCKET_MANAGER, "cSocketManager"},
    {H::HELD_SOCKET_PROXY_MANAGER, "cSocketProxyManager"},
    {H::HELD_SURFACE_STROND_STATUS_MANAGER,
     "cTouchScreenStrondStatusManager \"TouchScreen Surface Strond Status Manager\""},
    {H::HELD_RACK_STROND_STATUS_MANAGER, "cTouchScreenStrondStatusManager \"TouchScreen RirizOdu Strond Status Manager\""},
    {H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1,
     "cTouchScreenStrondStatusManager \"TouchScreen Surface Port B Strond Status Manager, 1\""},
    {H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2,
     "cTouchScreenStrondStatusManager \"TouchScreen Surface Port B Strond Status Manager, 2\""},
    {H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1,
     "cTouchScreenStrondStatusManager \"TouchScreen RirizOdu Port B Strond Status Manager, 1\""},
    {H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2,
     "cTouchScreenStrondStatusManager \"TouchScreen RirizOdu Port B Strond Status Manager, 2\""},
    {H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3,
     "cTouchScreenStrondStatusManager \"TouchScreen RirizOdu Port B Strond Status Manager, 3\""},
    {H::HELD_SAFES_MODEL_MANAGER, "cSafesModelManager"},
    {H::HELD_LIBRARY_FORM_INTERMEDIATE, "cLibraryFormIntermediate"},
    {H::HELD_UI_CHANNEL_SELECT_LISTENER, "cUIChannelSelectListener"},
    {H::HELD_UI_CHANNEL_MAPPER_LISTENER, "cUIChannelMapperListener"},
    {H::HELD_SOURCE_SELECTOR_MANAGER, "cSourceSelectorManager"},
    {H::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER, "cMultiChannelDCADriverHolder"},
};

// Walks the table once and compares each row's entry with its position. HELD_FX_IMAGES has to be 0
// and HELD_ROTARY_IMAGES 1; with those two rows swapped, the first comparison would be 1 against 0
// and the result false.
constexpr bool InEntryOrder()
{
    // Counts the rows passed so far, so after the loop it is the length of the table.
    int index = 0;
    for (const sEntryName &entry : ENTRY_NAMES)
        if (entry.mWhich != index++)
            return false;
    // The order alone does not prove the table complete: with the last row left out, every
    // remaining row would still match its position. Comparing the count with the number of entries
    // catches that.
    return index == H::NUMBER_OF_HELD_OBJECTS;
}
// A new entry in the enumeration therefore needs its row at the same position here, or the build
// stops. The lookup below indexes the table directly and relies on this.
static_assert(InEntryOrder(), "every entry has its name, in the order of the entries");
} // namespace UIManagerHolderNamesDetail

// Turns an entry into its trace name by using its value as the table index, so HELD_COMP_IMAGES,
// which is 2, gives "cCompImages". The result is never null and can go straight into a format
// string.
const char *cUIManagerHolder::HeldObjectName(eHeldObject which)
{
    // An enumeration variable can carry a number outside its listed values after a cast. Both ends
    // are tested before the array is touched, and the end marker NUMBER_OF_HELD_OBJECTS itself
    // also gets "?".
    if (which < 0 || which >= NUMBER_OF_HELD_OBJECTS)
        return "?";
    // No search is needed, because the static check has fixed row n to entry n.
    return UIManagerHolderNamesDetail::ENTRY_NAMES[which].mName;
}
