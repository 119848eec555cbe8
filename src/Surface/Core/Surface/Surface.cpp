/*
 * Builds the surface, links it to the rack and takes it down again: the USB links to its boards,
 * the drivers on them and the net objects kept by number in mObjects. Construct opens the boards
 * in turn and returns at the first that is missing, leaving a failure code and whatever was made
 * so far. InitialEnquiryComplete, the second stage, needs the rack's name prefix and makes the
 * objects that address the rack. Many objects hold raw pointers to others or callbacks that look
 * them up through the getters, so the order of creation matters. Destruction follows the separate
 * TEARDOWN list, not the reverse of creation.
 */
#include "Surface/Core/Surface/Surface.h"

#include "Surface/Core/SurfaceMIDIManager/SurfaceMIDIManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/OptionCardDiscoveryNetObject.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondNetObject.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/Surface/FindMe.h"
#include "QVTCommon/USBManager.h"
#include "QVTCommon/ZerodBInput.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"
#include "Surface/Core/LibraryFileManager/LibraryFileManager.h"
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"
#include "Surface/Core/MotorFader/FaderCalibrationManager.h"
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"
#include "Surface/Core/PreAmpOptionDiscovery/PreAmpOptionDiscovery.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/QuickNameManager/QuickNameManager.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "Surface/Core/SoftRotaries/SoftRotaryControlManager.h"
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"
#include "Surface/Core/StripDisplay/DisplayADriver.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/Surface/SurfaceMirrorStrips.h"
#include "Surface/Core/Surface/SurfacePSUStatusMonitor.h"
#include "Surface/Core/Surface/SurfaceSocketFacts.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannelColours.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/SurfaceIOCustomNameManager/SurfaceIOCustomNameManager.h"
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/SurfaceServices/ExternalScreenNetObject.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"
#include "Surface/Core/SurfaceServices/SurfaceMacAddressManager.h"
#include "Surface/Core/SurfaceServices/TalkbackSettings.h"
#include "Surface/Core/SurfaceSwitchManager/HomeKeyManager.h"
#include "Surface/Core/SurfaceSwitchManager/SurfaceSwitchManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"
#include "Surface/Core/USBAudio/SurfaceUSBAudioDriver.h"
#include "Surface/Core/USBAudio/USBAudioSurfaceNetObject.h"
#include "Surface/SoftControls/SurfaceSoftControlRole.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

#include <QSettings>

#include <cstdio>

namespace SurfaceDetail
{
constexpr UWORD STROND_STATUS_PARAMETERS = StrondLinkProtocol::STATUS_MANAGER_PARAMETERS;
constexpr const char *STROND_SOURCE = StrondLinkProtocol::SURFACE_LINK_NAME;
constexpr const char *OPTION_CARD_SOURCE_1 = StrondLinkProtocol::SURFACE_CARD_NAMES[0];
constexpr const char *OPTION_CARD_SOURCE_2 = StrondLinkProtocol::SURFACE_CARD_NAMES[1];
constexpr const char *RACK_STROND_SOURCE = StrondLinkProtocol::RACK_LINK_NAME;
constexpr const char *FIND_TEXT = UnitFindProtocol::SURFACE_FIND_STRING;
constexpr int MIDI_STRIPS = ChannelNameColourProtocol::MIDI_STRIP_COUNT;
constexpr UBYTE DISPLAY_REFRESH_TICKS = 50;

// Teardown steps that are not objects of the creation table.
enum eTeardownStep : int
{
    // Numbering goes on from OBJ_COUNT so that one list of ints can hold both kinds of step.
    // Destroy takes a step below OBJ_COUNT as an index into mObjects and any other as one of these
    // values.
    TD_BUILD_PIN_LOW = cSurface::OBJ_COUNT,
    TD_FIND_ME,
    TD_MOTOR_FADER_DRIVERS,
    TD_HARDWARE_DESCRIPTION,
    TD_CHANNEL_MAPPER_DRIVER,
    TD_DISPLAY_DRIVERS,
    TD_PROCESSING_LINK,
    TD_DIGITAL_AUDIO_LINK,
    TD_MOTOR_FADER_LINKS,
    TD_STORAGE,
    TD_SWITCH_LED_DRIVER,
    TD_MAC_ADDRESS_MANAGER,
    TD_ROTARY_DRIVER,
    TD_LED_BRIGHTNESS_DRIVER
};

// Objects that hold another go before it: the channel mapper discovery
// before the channel selector lite, the bank switcher manager and the
// copy/paste/reset objects that were given it; the bank switcher manager,
// whose strips light the switch and LED board, before the board.
const int TEARDOWN[] = {
    TD_BUILD_PIN_LOW,
    cSurface::OBJ_SCREEN_STATE_ECHO,
    cSurface::OBJ_HOME_KEY_MANAGER,
    TD_FIND_ME,
    cSurface::OBJ_ZORVANE_STATUS,
    cSurface::OBJ_ZORVANE_ID,
    cSurface::OBJ_USB_AUDIO_MANAGER,
    cSurface::OBJ_WORD_CLOCK_BNC,
    cSurface::OBJ_AES_SAMPLE_RATE,
    cSurface::OBJ_MIDI_MANAGER,
    // Its GPIO units read the scene manager's filters.
    cSurface::OBJ_IP_CTLR_HOLDER,
    cSurface::OBJ_SCENE_SAFE_MANAGER,
    cSurface::OBJ_SCENE_MANAGER,
    cSurface::OBJ_SCENE_IMPORT_MANAGER,
    cSurface::OBJ_STROND_NETOBJECT,
    cSurface::OBJ_STROND_STATUS_4,
    cSurface::OBJ_STROND_STATUS_0,
    cSurface::OBJ_OPTION_CARD_1,
    cSurface::OBJ_STROND_STATUS_5,
    cSurface::OBJ_OPTION_CARD_2,
    cSurface::OBJ_STROND_STATUS_6,
    cSurface::OBJ_CUSTOM_METERING,
    cSurface::OBJ_LIBRARY_FILE_MANAGER,
    cSurface::OBJ_PREFERENCES_MANAGER,
    cSurface::OBJ_SOUTH_SETTINGS_CONFIG,
    cSurface::OBJ_SOUTH_PROCESSING_CONFIG,
    cSurface::OBJ_QUICK_NAME_MANAGER,
    cSurface::OBJ_SCENE_MANAGER_INTERMEDIATE,
    cSurface::OBJ_CHANNEL_MAPPER_DISCOVERY,
    cSurface::OBJ_ZERO_DB_INPUT,
    TD_MOTOR_FADER_DRIVERS,
    cSurface::OBJ_BANK_SWITCHER_MANAGER,
    TD_SWITCH_LED_DRIVER,
    TD_HARDWARE_DESCRIPTION,
    cSurface::OBJ_IDENTIFICATION,
    cSurface::OBJ_CHANNEL_SELECTOR_LITE,
    cSurface::OBJ_PREAMP_OPTION_DISCOVERY,
    TD_ROTARY_DRIVER,
    cSurface::OBJ_TALKBACK_SETTINGS,
    TD_CHANNEL_MAPPER_DRIVER,
    TD_DISPLAY_DRIVERS,
    TD_LED_BRIGHTNESS_DRIVER,
    TD_PROCESSING_LINK,
    cSurface::OBJ_OPTION_CARD_DISCOVERY,
    cSurface::OBJ_SOCKET_TYPE_1,
    cSurface::OBJ_SOCKET_TYPE_2,
    cSurface::OBJ_SOCKET_TYPE_3,
    cSurface::OBJ_SOCKET_TYPE_4,
    cSurface::OBJ_SOCKET_TYPE_5,
    TD_MAC_ADDRESS_MANAGER,
    cSurface::OBJ_PSU_STATUS,
    TD_DIGITAL_AUDIO_LINK,
    cSurface::OBJ_USER_IDENTIFICATION,
    TD_MOTOR_FADER_LINKS,
    cSurface::OBJ_MIDI_STRIP_NAME_COLOUR,
    cSurface::OBJ_FADER_CALIBRATION,
    cSurface::OBJ_SOFT_ROTARIES,
    cSurface::OBJ_SOFT_CONTROLS,
    cSurface::OBJ_MCA_ACTIVATION,
    cSurface::OBJ_RTA_CONTROL,
    cSurface::OBJ_IO_CUSTOM_NAME,
    cSurface::OBJ_SCENE_SELECT,
    cSurface::OBJ_COPY_PASTE_RESET_MANAGER,
    cSurface::OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET,
    cSurface::OBJ_COPY_PASTE_RESET_SWITCH_INTERPRETER,
    cSurface::OBJ_SWITCH_MANAGER,
    cSurface::OBJ_EXTERNAL_SCREEN,
    cSurface::OBJ_ROLE_MANAGER,
    cSurface::OBJ_DIAGNOSTIC_MODE_MANAGER,
    TD_STORAGE,
};

// Display bus numbers per unit type 9 to 14, in array order.
struct sDisplayBuses
{
    // Only the first mCount entries of mBuses count; the rest of a shorter row is zero. Each bus
    // becomes one cDisplayADriver with four displays, so the longest row, nine buses, makes 36
    // displays.
    int mCount;
    UBYTE mBuses[9];
};
// Indexed by the unit type less UNIT_TYPE_V4200, so the rows must keep the order of the unit
// types. The order within a row is the order of mDisplayDrivers, not that of the bus numbers: the
// second row runs 3, 4, 5, 11, 12, 6, 7.
const sDisplayBuses DISPLAY_BUSES[] = {
    {5, {3, 4, 5, 6, 7}},
    {7, {3, 4, 5, 11, 12, 6, 7}},
    {9, {3, 4, 5, 11, 12, 15, 6, 7, 14}},
    {3, {3, 4, 5}},
    {5, {3, 4, 5, 6, 7}},
    {6, {3, 4, 5, 6, 7, 14}},
};
} // namespace SurfaceDetail

// Construct and InitialEnquiryComplete index this table by object number to get a name, so each
// row must stand at the position of its own number. A row moved or left out would give other
// objects the wrong names. The last column is the number of parameters.
const cSurface::sObjectEntry cSurface::OBJECT_TABLE[OBJ_COUNT] = {
    {OBJ_IDENTIFICATION, "Surface Identification", cSurfaceIdentification::NUMBER_OF_PARAMETERS},
    {OBJ_SOCKET_TYPE_1, PortBSocketTypeProtocol::SURFACE_NAMES[0], PortBSocketTypeProtocol::NUMBER_OF_CHANNELS},
    {OBJ_SOCKET_TYPE_2, PortBSocketTypeProtocol::SURFACE_NAMES[1], PortBSocketTypeProtocol::NUMBER_OF_CHANNELS},
    {OBJ_SOCKET_TYPE_3, PortBSocketTypeProtocol::SURFACE_NAMES[2], PortBSocketTypeProtocol::NUMBER_OF_CHANNELS},
    {OBJ_SOCKET_TYPE_4, PortBSocketTypeProtocol::SURFACE_NAMES[3], PortBSocketTypeProtocol::NUMBER_OF_CHANNELS},
    {OBJ_SOCKET_TYPE_5, PortBSocketTypeProtocol::SURFACE_NAMES[4], PortBSocketTypeProtocol::NUMBER_OF_CHANNELS},
    {OBJ_OPTION_CARD_DISCOVERY, OptionCardProtocol::SURFACE_DISCOVERY_NAME, 1},
    {OBJ_STROND_STATUS_4, StrondLinkProtocol::SURFACE_STATUS_NAME, SurfaceDetail::STROND_STATUS_PARAMETERS},
    {OBJ_STROND_STATUS_5, StrondLinkProtocol::SURFACE_SLOT_STATUS_NAMES[0], SurfaceDetail::STROND_STATUS_PARAMETERS},
    {OBJ_STROND_STATUS_6, StrondLinkProtocol::SURFACE_SLOT_STATUS_NAMES[1], SurfaceDetail::STROND_STATUS_PARAMETERS},
    {OBJ_AES_SAMPLE_RATE, IOObjectNames::SURFACE_AES_SAMPLE_RATE, 1},
    {OBJ_PSU_STATUS, SurfaceObjectNames::PSU_STATUS, 2},
    // The audio IO's link drivers own these three.
    {OBJ_STROND_NETOBJECT, StrondLinkProtocol::SURFACE_LINK_NAME, StrondLinkProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_OPTION_CARD_1, StrondLinkProtocol::SURFACE_CARD_NAMES[0], StrondLinkProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_OPTION_CARD_2, StrondLinkProtocol::SURFACE_CARD_NAMES[1], StrondLinkProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_STROND_STATUS_0, StrondLinkProtocol::SURFACE_RACK_STATUS_NAME, SurfaceDetail::STROND_STATUS_PARAMETERS},
    {OBJ_DIAGNOSTIC_MODE_MANAGER, cDiagnosticModeManager::OBJECT_NAME, cDiagnosticModeManager::NUMBER_OF_PARAMETERS},
    {OBJ_TALKBACK_SETTINGS, cTalkbackSettings::OBJECT_NAME, cTalkbackSettings::NUMBER_OF_PARAMETERS},
    {OBJ_SCENE_MANAGER, SurfaceObjectNames::SCENE_MANAGER, 40},
    {OBJ_SCENE_SAFE_MANAGER, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, cSurfaceSceneSafeManager::NUMBER_OF_PARAMETERS},
    {OBJ_MIDI_STRIP_NAME_COLOUR, ChannelNameColourProtocol::MIDI_STRIP_OBJECT, 2 * SurfaceDetail::MIDI_STRIPS},
    {OBJ_SCENE_IMPORT_MANAGER, SceneImportManagerProtocol::OBJECT_NAME, 502},
    {OBJ_SOFT_ROTARIES, cSoftRotaryControlManager::OBJECT_NAME, cSoftRotaryControlManager::NUMBER_OF_PARAMETERS},
    {OBJ_MIDI_MANAGER, MIDIManagerProtocol::SURFACE_OBJECT_NAME, MIDIManagerProtocol::BASE_NUMBER_OF_PARAMETERS},
    {OBJ_ZORVANE_STATUS, OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, 5},
    {OBJ_ZORVANE_ID, "Surface Zorvane ID", 0},
    {OBJ_USB_AUDIO_MANAGER, USBAudioProtocol::MANAGER_NAME, USBAudioProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_HOME_KEY_MANAGER, cHomeKeyManager::OBJECT_NAME, cHomeKeyManager::NUMBER_OF_PARAMETERS},
    {OBJ_SCREEN_STATE_ECHO, SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, 1},
    {OBJ_RTA_CONTROL, RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, RTAControlProtocol::SURFACE_RTA_CONTROL_PARAMETERS},
    {OBJ_EXTERNAL_SCREEN, SurfaceServicesProtocol::EXTERNAL_SCREEN_NAME, 1},
    {OBJ_ROLE_MANAGER, RoleManagerProtocol::SURFACE_OBJECT_NAME, 2},
    {OBJ_IO_CUSTOM_NAME, IOCustomNameProtocol::SURFACE_OBJECT_NAME, IOCustomNameProtocol::SURFACE_NAMES},
    {OBJ_USER_IDENTIFICATION, UserIdentificationProtocol::SURFACE_OBJECT_NAME, 14},
    {OBJ_BANK_SWITCHER_MANAGER, BankSwitcherProtocol::OBJECT_NAME, 36},
    {OBJ_CHANNEL_MAPPER_DISCOVERY, ChannelMapperDiscoveryProtocol::OBJECT_NAME,
     cChannelMapperDiscovery::NUMBER_OF_PARAMETERS},
    {OBJ_ZERO_DB_INPUT, ZerodBInputProtocol::SURFACE_OBJECT_NAME, ZerodBInputProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_PREAMP_OPTION_DISCOVERY, PreAmpOptionProtocol::DISCOVERY_OBJECT_NAME, PreAmpOptionProtocol::NUMBER_OF_INPUTS},
    {OBJ_SWITCH_MANAGER, cSurfaceSwitchManager::OBJECT_NAME, cSurfaceSwitchManager::NUMBER_OF_PARAMETERS},
    {OBJ_CHANNEL_SELECTOR_LITE, ChannelSelectorProtocol::LITE_OBJECT_NAME,
     ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS},
    {OBJ_WORD_CLOCK_BNC, WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME, 1},
    {OBJ_MCA_ACTIVATION, MCAActivationProtocol::OBJECT_NAME, MCAActivationProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_SCENE_SELECT, SceneManagerIntermediateProtocol::SCENE_SELECT_NAME, 10},
    {OBJ_SOFT_CONTROLS, SurfaceSoftControlsProtocol::OBJECT_NAME, SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_COPY_PASTE_RESET_MANAGER, CopyPasteResetProtocol::MANAGER_NAME, 11},
    {OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET, CopyPasteResetProtocol::MIX_ASSIGNMENTS_NAME, 0},
    {OBJ_COPY_PASTE_RESET_SWITCH_INTERPRETER, CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 27},
    {OBJ_FADER_CALIBRATION, cFaderCalibrationManager::OBJECT_NAME, cFaderCalibrationManager::NUMBER_OF_PARAMETERS},
    {OBJ_CUSTOM_METERING, CustomMeteringProtocol::MANAGER_NAME, 4},
    {OBJ_PREFERENCES_MANAGER, PreferencesManagerProtocol::OBJECT_NAME, NUMBER_OF_PREFERENCE_PARAMETERS},
    {OBJ_LIBRARY_FILE_MANAGER, LibraryFileManagerProtocol::OBJECT_NAME,
     LibraryFileManagerProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_QUICK_NAME_MANAGER, QuickNameProtocol::MANAGER_NAME, 15},
    {OBJ_SOUTH_PROCESSING_CONFIG, SouthConfigProtocol::PROCESSING_OBJECT_NAME,
     SouthConfigProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_SOUTH_SETTINGS_CONFIG, SouthConfigProtocol::SETTINGS_OBJECT_NAME, SouthConfigProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_SCENE_MANAGER_INTERMEDIATE, SceneManagerIntermediateProtocol::OBJECT_NAME,
     SceneManagerIntermediateProtocol::NUMBER_OF_PARAMETERS},
    {OBJ_IP_CTLR_HOLDER, IPControllerHolderProtocol::SURFACE_HOLDER_NAME,
     IPControllerHolderProtocol::HOLDER_PARAMETERS},
};

// Indexed by eLink, in step with LINK_VERSIONS. Construct finds the fader links as LINK_MOTOR_LEFT
// plus 0, 1 or 2, so left, middle and right must stay next to each other in this order.
const char *const cSurface::LINK_DEVICES[LINK_COUNT] = {"/dev/jt_processing", "/dev/jt_motor_left",
                                                        "/dev/jt_motor_mid", "/dev/jt_motor_right",
                                                        "/dev/jt_dig_audio"};
const char *const cSurface::LINK_VERSIONS[LINK_COUNT] = {"Version 3.7", "Version 3.7", "Version 3.7", "Version 3.7",
                                                         "Version 3.2"};

// The mixer configuration comes from the rack hook when there is one and is the default otherwise;
// InitialEnquiryComplete asks the hook again. A missing board does not make the constructor fail:
// the object exists, with the reason in mHardwareFailureCode.
cSurface::cSurface(const sSurfaceSetup &setup)
    : mSetup(setup), mMixerConfiguration(std::make_unique<sMixerConfigurationSettings>(
                         setup.mRackMixerConfiguration ? setup.mRackMixerConfiguration()
                                                       : sMixerConfigurationSettings::Default()))
{
    TraceSetupHooksNotWired();
    Construct();
}

const char *cSurface::LinkVersion(eLink link, eUnitType type)
{
    // Only the right fader board's expected version depends on the model; the other links take
    // theirs straight from the table, and their callers need not pass a type.
    if (link != LINK_MOTOR_RIGHT)
        return LINK_VERSIONS[link];
    switch (type)
    {
    case UNIT_TYPE_V4200:
    case UNIT_TYPE_V6200:
    case UNIT_TYPE_V8200:
    case UNIT_TYPE_L1800:
    case UNIT_TYPE_L2800:
    case UNIT_TYPE_L3800: return LINK_VERSIONS[link];
    // A model of no known layout expects no particular fader board.
    default: return "";
    }
}

bool cSurface::OpenLink(eLink link, int failureCode, eUnitType type)
{
    // The link object stays in mLinks even when its device is missing, so a filled slot alone does
    // not prove that the board is there. Callers go by the return value and stop building when it
    // is false.
    mLinks[link] = std::make_unique<cUSBManager>(LINK_DEVICES[link], LinkVersion(link, type));
    if (!mLinks[link]->IsDeviceMissing())
        return true;
    mHardwareFailureCode = failureCode;
    return false;
}

cCustomMeteringManager *cSurface::GetCustomMeteringManager(bool create)
{
    // Both CreateShowFileManager and InitialEnquiryComplete ask for creation, in either order, and
    // the second finds the object the first one made. Without create, the result is null until
    // then.
    if (create && !mObjects[OBJ_CUSTOM_METERING])
        mObjects[OBJ_CUSTOM_METERING] =
            MakeNetObject<cCustomMeteringManager>(GetServicePaths().mCustomMetersDirectory);
    return dynamic_cast<cCustomMeteringManager *>(mObjects[OBJ_CUSTOM_METERING].get());
}

// The order follows what each object is given: storage first, then each link before its drivers,
// and the drivers before the objects that take pointers to them. Each early return leaves the
// later members empty, and InitialEnquiryComplete notices this by the missing role manager.
void cSurface::Construct()
{
    using namespace SurfaceDetail;
    mStorage = std::make_unique<cNonVolatileStorageManager>(mSetup.mStorageFile, STORE_SIZE, false, true);
    // A bare slot table, in place before any board is opened, so the manager exists even if
    // construction ends early. It is replaced below once the audio link is open.
    mPortBPlusManager = std::make_unique<cPortBPlusManager>(cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS);

    // The processing board: the model, then the identification.
    if (!OpenLink(LINK_PROCESSING, HARDWARE_PROCESSING_BOARD))
    {
        // Without the processing board the model cannot be read, but the identification is still
        // made, with an unknown type. CreateFindMe therefore has a unit name to announce even on a
        // surface that failed here.
        mObjects[OBJ_IDENTIFICATION] =
            MakeNetObject<cSurfaceIdentification>(this, UNIT_TYPE_UNKNOWN, mSetup.mIdentificationFiles);
        return;
    }
    mHardwareDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(mLinks[LINK_PROCESSING].get());
    // The model decides which fader boards are opened and which display buses are used, so it has
    // to be read before either.
    const eUnitType type = mHardwareDiscovery->GetUnitType();
    mObjects[OBJ_IDENTIFICATION] = MakeNetObject<cSurfaceIdentification>(this, type, mSetup.mIdentificationFiles);
    cSurfaceIdentification *identification = GetIdentification();
    identification->SetProcessingBoardVersion(mLinks[LINK_PROCESSING]->GetVersionString());
    identification->SetProcessingBoardHWConfig(mHardwareDiscovery->GetProcessingBoardHWConfig());
    identification->SetProcessingBoardHardwareId(mHardwareDiscovery->GetHardwareId());

    // The digital audio board, held in reset while the surface is built.
    if (!OpenLink(LINK_DIGITAL_AUDIO, HARDWARE_AUDIO_BOARD))
        return;
    cUSBManager *audioLink = mLinks[LINK_DIGITAL_AUDIO].get();
    // The pin stays low until the drivers of the audio link and their assignments exist, and goes
    // high near the end of Construct. An early return in between leaves it low. TEARDOWN pulls it
    // low again as its first step.
    audioLink->USBSetPortPin(BUILD_PIN, false);
    identification->SetDigitalAudioBoardVersion(audioLink->GetVersionString());
    mMacAddressManager = std::make_unique<cSurfaceMacAddressManager>(audioLink);

    CreateSocketFacts();
    // The option-card port: a driver for each card of the surface's set-up
    // on its two ports, and the discovery object that tells them.
    {
        // The port manager takes the socket types as an array of pointers, so CreateSocketFacts
        // has to run before this block.
        cPortBSocketType *socketTypes[OptionCardProtocol::NUMBER_OF_SLOTS];
        for (int s = 0; s < OptionCardProtocol::NUMBER_OF_SLOTS; ++s)
            socketTypes[s] = GetPortBSocketType(s);
        mPortBPlusManager = std::make_unique<cPortBPlusManager>(
            audioLink, cPortBPlusManager::SURFACE, OBJECT_TABLE[OBJ_OPTION_CARD_DISCOVERY].mName, nullptr, socketTypes);
        // A port failure is only traced. It sets no failure code, and construction goes on.
        if (const ULONG failure = mPortBPlusManager->GetHardwareFailure())
            NOTIF_TRACE("I/O Port H/W failed = %d", int(failure));
    }
    // The status managers for locations 4, 5 and 6 come before the channel mapper driver, which is
    // handed pointers to all three. Their assignments wait until the link drivers have been
    // created further down.
    mObjects[OBJ_STROND_STATUS_4] = MakeNetObject<cStrondStatusManager>(
        mStrondStatusParent.get(), 4, OBJECT_TABLE[OBJ_STROND_STATUS_4].mName, STROND_STATUS_PARAMETERS);
    mObjects[OBJ_STROND_STATUS_5] = MakeNetObject<cStrondStatusManager>(
        mStrondStatusParent.get(), 5, OBJECT_TABLE[OBJ_STROND_STATUS_5].mName, STROND_STATUS_PARAMETERS);
    mObjects[OBJ_STROND_STATUS_6] = MakeNetObject<cStrondStatusManager>(
        mStrondStatusParent.get(), 6, OBJECT_TABLE[OBJ_STROND_STATUS_6].mName, STROND_STATUS_PARAMETERS);
    cStrondStatusManager *optionPortStatus[2] = {GetStrondStatusManager(5), GetStrondStatusManager(6)};
    mChannelMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(audioLink, *mStorage,
                                                                            GetStrondStatusManager(4), optionPortStatus);
    // The AES sample rate, the local preamps and digital inputs.
    mAudioIO = std::make_unique<cSurfaceAudioIO>(audioLink, *mStorage, mChannelMapperDriver->GetChannelMapper());
    // The link LEDs show the fitted option cards, which only the option-port
    // manager knows.
    mAudioIO->GetHSLinkStatusDriver()->SetMaskByte(mPortBPlusManager->GetMaskByte());
    mPSUStatusMonitor = std::make_unique<cSurfacePSUStatusMonitor>(audioLink);
    mObjects[OBJ_PSU_STATUS] = MakeNetObject<cSurfacePSUStatusMonitorNetObject>(*mPSUStatusMonitor);
    // The own links' driver ("Surface Strond NetObject") takes the
    // expanders' addresses from the MAC base; those behind option slots 4
    // and 5 keep the slots' socket types in step. Their store regions lie
    // in this order.
    mAudioIO->CreateStrondDrivers(0, mMacAddressManager->GetExpanderMacAddressBase());
    cPortBSocketType *const slotSocketTypes[cSurfaceAudioIO::NUMBER_OF_LINKS - 1] = {
        GetPortBSocketType(cSurfaceAudioIO::FIRST_SURFACE_CARD_SLOT),
        GetPortBSocketType(cSurfaceAudioIO::FIRST_SURFACE_CARD_SLOT + 1)};
    mAudioIO->CreateOptionPortStrondDrivers(slotSocketTypes, mPortBPlusManager.get());
    // Each status manager is tied by name to the net object of its link: location 4 to the
    // surface's own link, 5 and 6 to the two option cards. The objects of those names belong to
    // the drivers created just above.
    GetStrondStatusManager(4)->CreateAssignments(STROND_SOURCE);
    GetStrondStatusManager(5)->CreateAssignments(OPTION_CARD_SOURCE_1);
    GetStrondStatusManager(6)->CreateAssignments(OPTION_CARD_SOURCE_2);
    // Location 0 is the rack's link. Its assignments need the rack's name prefix and are made in
    // InitialEnquiryComplete.
    mObjects[OBJ_STROND_STATUS_0] = MakeNetObject<cStrondStatusManager>(
        mStrondStatusParent.get(), 0, OBJECT_TABLE[OBJ_STROND_STATUS_0].mName, STROND_STATUS_PARAMETERS);

    // The motor-fader boards of the model.
    if (!OpenLink(LINK_MOTOR_LEFT, HARDWARE_LEFT_MOTOR_FADERS))
        return;
    identification->SetMotorFaderLeftVersion(mLinks[LINK_MOTOR_LEFT]->GetVersionString());
    // Only V6200 and V8200 have a middle fader board. For the other models its slot in mLinks
    // stays empty, and the driver loop below passes over it. An unknown type is traced and goes on
    // to the right board.
    switch (type)
    {
    case UNIT_TYPE_V6200:
    case UNIT_TYPE_V8200:
        if (!OpenLink(LINK_MOTOR_MIDDLE, HARDWARE_MIDDLE_MOTOR_FADERS))
            return;
        identification->SetMotorFaderMidVersion(mLinks[LINK_MOTOR_MIDDLE]->GetVersionString());
        break;
    case UNIT_TYPE_V4200:
    case UNIT_TYPE_L2800:
    case UNIT_TYPE_L3800:
    case UNIT_TYPE_L1800: break;
    default: ERR_TRACE("Invalid Unit Type"); break;
    }
    // L1800 has no right fader board, so its slot stays empty as well.
    if (type != UNIT_TYPE_L1800)
    {
        if (!OpenLink(LINK_MOTOR_RIGHT, HARDWARE_RIGHT_MOTOR_FADERS, type))
            return;
        identification->SetMotorFaderRightVersion(mLinks[LINK_MOTOR_RIGHT]->GetVersionString());
    }

    // Made before the fader, switch and display drivers: the first two get a pointer to it when
    // they are made, and each display driver is registered with it.
    mObjects[OBJ_DIAGNOSTIC_MODE_MANAGER] = MakeNetObject<cDiagnosticModeManager>(*mHardwareDiscovery);
    for (int bank = 0; bank < 3; ++bank)
    {
        const eLink link = eLink(LINK_MOTOR_LEFT + bank);
        // An empty slot is a board this model does not have. The driver's index is still its bank,
        // so on a model without a middle board mMotorFaderDrivers[1] is null and the right driver
        // stays at 2.
        if (!mLinks[link])
            continue;
        mMotorFaderDrivers[bank] = std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mLinks[link].get(),
                                                                          bank, GetDiagnosticModeManager());
        cMotorFaderUSBDriver *driver = mMotorFaderDrivers[bank].get();
        // A board that reports no configuration counts as 0, so both bits passed to the
        // identification are false.
        const UBYTE configuration = driver->HasConfiguration() ? driver->GetConfiguration() : 0;
        // On an L1800, bit 4 in the left board's configuration marks a board that does not suit
        // it. Construction ends here with the same failure code as a missing left board, although
        // the link is open and its driver has been made.
        if (bank == 0 && type == UNIT_TYPE_L1800 && (configuration & 0x10) != 0)
        {
            mHardwareFailureCode = HARDWARE_LEFT_MOTOR_FADERS;
            ERR_TRACE("Incompatible fader board installed.");
            return;
        }
        const bool bit4 = (configuration & 0x10) != 0;
        const bool bit3 = (configuration & 0x08) != 0;
        if (bank == 0)
            identification->SetMotorFaderLeftHWConfig(bit4, bit3);
        else if (bank == 1)
            identification->SetMotorFaderMidHWConfig(bit4, bit3);
        else
            identification->SetMotorFaderRightHWConfig(bit4, bit3);
    }
    // The switch and LED board: every key, LED and meter of the model.
    mSwitchLEDDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardwareDiscovery, mLinks[LINK_PROCESSING].get(),
                                                             mHardwareDiscovery->IsKXLSurface(),
                                                             GetDiagnosticModeManager());
    sRadioPermissionSource permissions;
    // The user identification is made only in the second stage, so both callbacks look it up on
    // each call instead of keeping a pointer. Until it exists no permission is granted, and a
    // blocked attempt is not reported.
    permissions.mHasPermission = [this](int permission) {
        const cSurfaceUserIdentification *users = GetUserIdentification();
        return users != nullptr && users->GetCurrentUserPermission(eUserPermissions(permission));
    };
    permissions.mPermissionBlocked = [this] {
        if (cSurfaceUserIdentification *users = GetUserIdentification())
            users->PermissionBlocked();
    };
    mSwitchLEDDriver->SetPermissionSource(permissions);
    // The talk key's latching, and every rotary of the model.
    mObjects[OBJ_TALKBACK_SETTINGS] =
        MakeNetObject<cTalkbackSettings>(OBJECT_TABLE[OBJ_TALKBACK_SETTINGS].mName, mSwitchLEDDriver.get(), *mStorage);
    // The rotary driver gets a pointer to the switch and LED driver, so it has to be made after
    // it.
    mRotaryDriver = std::make_unique<cRotaryUSBDriver>(*mHardwareDiscovery, mLinks[LINK_PROCESSING].get(),
                                                       mSwitchLEDDriver.get());
    CreateDisplayDrivers(type);
    // The brightness channels, which a hardware test also drives.
    mLEDBrightnessDriver = std::make_unique<cLEDBrightnessUSBDriver>(mLinks[LINK_PROCESSING].get(), *mStorage);
    if (cDiagnosticModeManager *diagnostics = GetDiagnosticModeManager())
    {
        // The setter keeps this raw pointer inside the diagnostic manager, which outlives the
        // brightness driver. That is why Destroy replaces the setter with an empty one before it
        // deletes the driver.
        cLEDBrightnessUSBDriver *brightness = mLEDBrightnessDriver.get();
        diagnostics->SetBrightnessSetter([brightness](UWORD general, UWORD second) {
            for (UBYTE channel : {0, 1, 2, 3, 5, 6, 8, 9})
                brightness->SetGenBrightness(channel, general);
            // Channel 4 takes the second value; the channels in the loop share the general one.
            brightness->SetGenBrightness(4, second);
        });
    }

    mSceneStorage = std::make_unique<cQVTSceneStorageManager>(cQVTSceneStorageManager::STORAGE_LOCATION_SURFACE);
    // The scene manager keeps working on mSceneStorage, which is not in TEARDOWN and so lasts
    // until the members are destroyed, after every listed object has gone.
    mObjects[OBJ_SCENE_MANAGER] =
        MakeNetObject<cQVTSurfaceSceneManager>(OBJECT_TABLE[OBJ_SCENE_MANAGER].mName, this, *mSceneStorage);
    mObjects[OBJ_SCENE_SAFE_MANAGER] =
        MakeNetObject<cSurfaceSceneSafeManager>(OBJECT_TABLE[OBJ_SCENE_SAFE_MANAGER].mName, *mStorage);
    mObjects[OBJ_MIDI_STRIP_NAME_COLOUR] = MakeNetObject<cNameColourManager>(
        OBJECT_TABLE[OBJ_MIDI_STRIP_NAME_COLOUR].mName, UBYTE(MIDI_STRIPS), LCD_BACKLIGHT_WHITE, "", *mStorage,
        MIDI_STRIP_CHANNEL, 1);
    // Single scenes of stored shows, read through the import folder's scene
    // storage; a load needs the show file manager made later.
    mSceneImportStorage =
        std::make_unique<cQVTSceneStorageManager>(cQVTSceneStorageManager::STORAGE_LOCATION_SCENE_IMPORT);
    mObjects[OBJ_SCENE_IMPORT_MANAGER] =
        MakeNetObject<cSceneImportManager>(*mSceneImportStorage, [this] { return mShowFileManager != nullptr; });
    // The east area's soft pages; their update scope is the surface scene
    // manager's, asked for when a scene update needs it. The model says
    // whether a right set of soft rotaries has safes rows of its own.
    mObjects[OBJ_SOFT_ROTARIES] = MakeNetObject<cSoftRotaryControlManager>(
        OBJECT_TABLE[OBJ_SOFT_ROTARIES].mName, *mStorage,
        [this] {
            // Looked up on each call and tested, since the scene manager goes before the soft
            // rotaries at teardown. Without it the default filters are returned.
            const cQVTSurfaceSceneManager *scenes = GetSceneManager();
            return scenes != nullptr ? scenes->GetSceneUpdateFilter().mSoftRotaries
                                     : sSoftRotarySceneSafeRecallFilters{};
        },
        mHardwareDiscovery->GetSoftRotaryFlag() != 0);
    mObjects[OBJ_MIDI_MANAGER] = MakeNetObject<cSurfaceMIDIManager>();
    // The link MAC address comes from the address manager made right after the audio link was
    // opened. The callback passes a change of the far end on to this object, with the previous and
    // the new number.
    mAudioIO->CreateZorvaneDriver(mMacAddressManager->GetLinkMacAddress(),
                                  [this](int previous, int connection) { FarEndZorvaneIdChanged(previous, connection); });
    mUSBAudioDriver = std::make_unique<cSurfaceUSBAudioDriver>(audioLink, GetServicePaths().mPlaybackModeFilePath);
    CreateAssignments();
    mObjects[OBJ_HOME_KEY_MANAGER] = MakeNetObject<cHomeKeyManager>(OBJECT_TABLE[OBJ_HOME_KEY_MANAGER].mName);
    mObjects[OBJ_SCREEN_STATE_ECHO] = MakeNetObject<cScreenStateEcho>();
    mObjects[OBJ_RTA_CONTROL] =
        MakeNetObject<cSurfaceRTAControlNetObject>(OBJECT_TABLE[OBJ_RTA_CONTROL].mName, *mStorage);
    // From here on the audio board is no longer held by the pin. What follows works with files and
    // storage and does not use the audio link.
    audioLink->USBSetPortPin(BUILD_PIN, true);

    {
        const sServicePaths paths = GetServicePaths();
        cExternalScreenNetObject::sFiles files;
        files.mViewportPath = paths.mVGAViewportPositionPath;
        files.mAppTypePath = paths.mExternalAppTypePath;
        mObjects[OBJ_EXTERNAL_SCREEN] = MakeNetObject<cExternalScreenNetObject>(files);
    }
    // The second stage takes this object as the sign that construction got this far. An object the
    // second stage relies on must therefore be made before it, and an early return placed after it
    // would go unnoticed.
    mObjects[OBJ_ROLE_MANAGER] = MakeNetObject<cSurfaceRoleManager>(this, *mStorage);
    mObjects[OBJ_IO_CUSTOM_NAME] = MakeNetObject<cSurfaceIOCustomNameManager>(*mStorage);
}

void cSurface::CreateDisplayDrivers(eUnitType type)
{
    // The range check protects the table index below: only types from V4200 to L3800 have a row.
    // Any other type is traced and gets no display drivers.
    if (type < UNIT_TYPE_V4200 || type > UNIT_TYPE_L3800)
    {
        ERR_TRACE("Invalid unit type");
        return;
    }
    const SurfaceDetail::sDisplayBuses &buses = SurfaceDetail::DISPLAY_BUSES[type - UNIT_TYPE_V4200];
    cDiagnosticModeManager *diagnostics = GetDiagnosticModeManager();
    for (int i = 0; i < buses.mCount; ++i)
    {
        // Every driver shares the processing link and differs only in its bus number. TEARDOWN
        // clears the drivers before it closes that link.
        mDisplayDrivers.push_back(std::make_unique<cDisplayADriver>(mLinks[LINK_PROCESSING].get(), buses.mBuses[i]));
        if (diagnostics != nullptr)
            diagnostics->AddDisplayDriver(mDisplayDrivers.back().get());
    }
}

// The second stage, run once. It starts the role manager and the user identification, then makes
// the strips and the bank switcher, then the patch-bay mirror and the channel selector lite, and
// last the scene, controller and option card objects. Each group takes pointers to objects of the
// earlier ones, so steps cannot be moved freely.
void cSurface::InitialEnquiryComplete(const std::string &rackPrefix)
{
    if (mInitialEnquiryComplete)
        return;
    // Set before any work is done, so a second call returns at once, even when the first one
    // stopped because the surface is incomplete.
    mInitialEnquiryComplete = true;
    mRackPrefix = rackPrefix;
    // The configuration is overwritten in place, and later objects read it through callbacks that
    // return *mMixerConfiguration, so this has to come before they are made.
    if (mSetup.mRackMixerConfiguration)
        *mMixerConfiguration = mSetup.mRackMixerConfiguration();
    cSurfaceRoleManager *roleManager = GetRoleManager();
    // A surface whose construction ended early has no role manager to
    // start from and nothing that the second stage would link to.
    if (roleManager == nullptr)
    {
        ERR_TRACE("Surface incomplete (hardware failure %d): nothing linked to the rack", mHardwareFailureCode);
        return;
    }
    roleManager->Init();
    const std::string profileManager = rackPrefix + UserProfileManagerProtocol::OBJECT_NAME;
    auto userIdentification = MakeNetObject<cSurfaceUserIdentification>(this, mStorage.get(), profileManager.c_str());
    // Init runs while the slot in mObjects is still empty: anything that asks
    // GetUserIdentification during this call gets null.
    userIdentification->Init();
    mObjects[OBJ_USER_IDENTIFICATION] = std::move(userIdentification);
    if (cStrondStatusManager *rackStatus = GetStrondStatusManager(0))
        rackStatus->CreateAssignments((rackPrefix + SurfaceDetail::RACK_STROND_SOURCE).c_str());
    // Socket types 01 to 03 mirror the rack's three slots.
    for (int slot = 0; slot < PortBSocketTypeProtocol::NUMBER_OF_RACK_SLOTS; ++slot)
        if (cPortBSocketType *types = GetPortBSocketType(slot))
            types->CreateAssignments(
                (rackPrefix + PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::RACK_NAME_FORMAT, slot + 1))
                    .c_str());
    // What the bank switcher manager holds: the strips, with PAFL bus 0,
    // then the channel colours, then the strips of the rack's configuration.
    mSurfaceChannels = std::make_unique<cSurfaceChannels>(
        [this] {
            // Built anew on each call, so the strips see the current mixer configuration and
            // stereo pairs. Without the stereo hook the pairs keep their default.
            sSurfaceChannelsConfiguration configuration;
            configuration.mMixer = *mMixerConfiguration;
            if (mSetup.mRackStereoInputPairs)
                configuration.mStereoInputPairs = mSetup.mRackStereoInputPairs();
            return configuration;
        },
        0);
    // The colour object and the strips refer to each other through callbacks that test for null.
    // The tests matter at teardown, where the strips are deleted before the colours and a late
    // colour change finds none.
    mChannelColours = MakeNetObject<cSurfaceChannelColours>(
        [this] {
            if (mSurfaceChannels)
                mSurfaceChannels->ChannelColoursChanged();
        },
        rackPrefix);
    // Send rotaries are lit in the colour of the mix they send to.
    mSurfaceChannels->SetChannelColourQuery([this](eChannelStripType type, UBYTE number) {
        // Without a colour object the query answers 0.
        return mChannelColours ? mChannelColours->GetChannelColour(type, number) : UBYTE(0);
    });
    // Made after the strips and the colours, which it uses, and taken down before them, as Destroy
    // does in its OBJ_BANK_SWITCHER_MANAGER step.
    CreateBankSwitcherManager(rackPrefix);
    // A raw pointer kept for the rest of this method, because the owning pointer is moved into
    // mObjects at the end of the next block.
    cKX6200ChannelMapperDiscovery *patchMirror = nullptr;
    {
        // The patch-bay mirror, with its unity preamp.
        const sIPStereoConfigurationData stereo = RackInputStereo();
        auto mirror = MakeNetObject<cKX6200ChannelMapperDiscovery>(
            OBJECT_TABLE[OBJ_CHANNEL_MAPPER_DISCOVERY].mName, rackPrefix, *mMixerConfiguration, stereo,
            mSocketFacts.get(), nullptr);
        // The input strips take their sources from the mirror and follow it.
        mMirrorStrips = std::make_unique<cSurfaceMirrorStrips>([this] { return GetBankSwitcherManager(); },
                                                               [this] { return mSurfaceChannels.get(); });
        // The mirror gets a raw pointer to the strips' adapter. mMirrorStrips has no step in
        // TEARDOWN, so it is still there when the mirror goes.
        mirror->SetStrips(mMirrorStrips.get());
        // The input strips now have a patch bay and the socket facts to find their sources in. The
        // far end is announced to the mirror only later, when the selector is attached too.
        mSurfaceChannels->SetPatchBay(mirror.get(), mSocketFacts.get());
        patchMirror = mirror.get();
        mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY] = std::move(mirror);
    }
    mObjects[OBJ_ZERO_DB_INPUT] = MakeNetObject<cZerodBInput>(OBJECT_TABLE[OBJ_ZERO_DB_INPUT].mName);
    // A changed preamp option of the selected input shows other controls.
    auto preampOptions = MakeNetObject<cPreAmpOptionDiscovery>(rackPrefix, [this](UBYTE input) {
        // The selector is made after this object, so it is looked up when an option changes and
        // tested in case the change comes before then.
        if (cChannelSelectorLite *lite = GetChannelSelectorLite())
            lite->NewInputPreAmpOption(input);
    });
    cPreAmpOptionDiscovery *options = preampOptions.get();
    mObjects[OBJ_PREAMP_OPTION_DISCOVERY] = std::move(preampOptions);
    mObjects[OBJ_SWITCH_MANAGER] = MakeNetObject<cSurfaceSwitchManager>(OBJECT_TABLE[OBJ_SWITCH_MANAGER].mName);
    {
        // The processing section's view of the rack selector the rack's
        // manager gave this surface.
        sChannelSelectorLiteSetup lite;
        // The plain pointers must be set before the selector is built from this structure, and the
        // objects behind them have been made by now. The values that can change later are given as
        // callbacks instead.
        lite.mSwitches = mSwitchLEDDriver.get();
        lite.mRotaries = mRotaryDriver.get();
        lite.mChannelMapper = patchMirror;
        lite.mFarEnd = [patchMirror] { return patchMirror != nullptr ? patchMirror->GetFarEndZorvaneId() : -1; };
        lite.mPreampOptions = options;
        lite.mStrondStatus = GetStrondStatusManager(4);
        // An AES card in an option port has its pairs' converters linked.
        lite.mPorts = mPortBPlusManager.get();
        lite.mRackPrefix = rackPrefix;
        // The number of the rack selector that serves this surface; 0 when no hook provides one.
        lite.mSelectorNumber = mSetup.mChannelSelectorNumber ? mSetup.mChannelSelectorNumber() : UBYTE(0);
        lite.mMixerConfiguration = *mMixerConfiguration;
        lite.mRackMixerConfiguration = [this] { return *mMixerConfiguration; };
        lite.mRackInputStereo = [this] { return RackInputStereo(); };
        lite.mInputStereo = lite.mRackInputStereo();
        auto selector = MakeNetObject<cChannelSelectorLite>(OBJECT_TABLE[OBJ_CHANNEL_SELECTOR_LITE].mName, lite);
        // The mirror and the selector hold raw pointers to each other. TEARDOWN deletes the mirror
        // first and the selector some steps later.
        if (patchMirror != nullptr)
            patchMirror->SetChannelSelectorLite(selector.get());
        if (cProcessingSurfaceVisibilityActuator *actuator = selector->GetVisibilityActuator())
            actuator->CreateAssignments();
        // The processing section shows what the current user may edit.
        if (cProcessingSurfaceVisibilityManager *visibility = selector->GetVisibilityManager())
            visibility->SetPermissionQuery([this](int permission) { return IntermediateUserHasPermission(permission); });
        // Stored only when the selector is fully set up. Until this line GetChannelSelectorLite
        // returns null, so callbacks that use it do nothing.
        mObjects[OBJ_CHANNEL_SELECTOR_LITE] = std::move(selector);
    }
    if (patchMirror != nullptr)
    {
        // The mirror starts from the far end the link card's driver holds now
        // (the rack's main port until the card says otherwise), as do the
        // boxes' sources; told once the strips and the small selector are
        // attached, so they link by it and the headphone source is announced.
        const int farEnd = CurrentFarEndZorvaneId();
        // The change is announced in two halves with the shared ZorvaneConnection set between
        // them, so whoever reacts to the second call already reads the new far end. Here the first
        // half names 0 as the value being left.
        patchMirror->FarEndZorvaneIdChanging(0);
        cStrondStatusManager::ZorvaneConnection = farEnd;
        patchMirror->FarEndZorvaneIdChanged(farEnd);
    }
    if (mAudioIO)
        mAudioIO->CreateClocks(rackPrefix, CurrentFarEndZorvaneId());
    mObjects[OBJ_MCA_ACTIVATION] = MakeNetObject<cMCAActivationManager>(*mStorage);
    CreateBankSwitcherAssignments();
    CreateMeteringAssignments();
    CreateStageBoxAssignments();
    if (cSurfaceRTAControlNetObject *rta = GetRTAControl())
        rta->CreateAssignments(rackPrefix);
    mObjects[OBJ_SCENE_SELECT] = MakeNetObject<cSceneSelectNetObject>();
    CreateSoftControlManager(rackPrefix);
    CreateCopyPasteReset(rackPrefix);
    // The calibration asks for the drivers each time and gets only those that exist. After the
    // fader drivers have gone at teardown it gets an empty list.
    mObjects[OBJ_FADER_CALIBRATION] =
        MakeNetObject<cFaderCalibrationManager>([this] { return GetMotorFaderUSBDrivers(); });
    GetCustomMeteringManager(true);
    mObjects[OBJ_PREFERENCES_MANAGER] =
        MakeNetObject<cPreferencesManager>(mSwitchLEDDriver.get(), mSetup.mPreferencesFile);
    mObjects[OBJ_LIBRARY_FILE_MANAGER] = MakeNetObject<cLibraryFileManager>();
    mObjects[OBJ_QUICK_NAME_MANAGER] = MakeNetObject<cQuickNameManager>(GetServicePaths().mQuickNameDirectory);
    {
        const QString folder = GetServicePaths().mSouthConfigDirectory;
        mObjects[OBJ_SOUTH_PROCESSING_CONFIG] = MakeNetObject<cSouthConfigManager>(
            SouthConfigProtocol::PROCESSING_OBJECT_NAME, cSouthConfigManager::SOUTH_PROCESSING_SCREEN, folder);
        mObjects[OBJ_SOUTH_SETTINGS_CONFIG] = MakeNetObject<cSouthConfigManager>(
            SouthConfigProtocol::SETTINGS_OBJECT_NAME, cSouthConfigManager::SOUTH_SETTINGS_SCREEN, folder);
    }
    {
        sSceneManagerIntermediateSetup scenes;
        scenes.mRackPrefix = rackPrefix;
        auto intermediate = MakeNetObject<cSceneManagerIntermediate>(*mStorage, *this, scenes);
        // Start gets the current role before the object is stored, so a RoleChanged during the
        // call does not reach the intermediate through GetSceneManagerIntermediate.
        intermediate->Start(GetSceneRoleID());
        // Scenes taken from a stored show go into the slots the intermediate
        // holds; the import manager goes before it at teardown.
        if (auto *import = dynamic_cast<cSceneImportManager *>(mObjects[OBJ_SCENE_IMPORT_MANAGER].get()))
            import->SetSceneManagerAccess(intermediate.get());
        mObjects[OBJ_SCENE_MANAGER_INTERMEDIATE] = std::move(intermediate);
    }
    {
        // The controller managers' GPIO units read the scene manager's recall
        // and update filters, which are kept as long as the holder (it goes
        // first).
        static const cSurfaceSceneSafesOrRecallFilter noFilter;
        // The filter above is static so that a reference to it stays valid after this method
        // returns; a local one would end with the block while the holder lives on.
        const cQVTSurfaceSceneManager *scenes = GetSceneManager();
        sIPCtlrHolderConfiguration current;
        // Both sources are asked when needed, so the holder works with the configuration of that
        // moment and not with a copy from start-up.
        current.mMixer = [this] { return *mMixerConfiguration; };
        current.mInput = [this] { return RackInputConfiguration(); };
        mObjects[OBJ_IP_CTLR_HOLDER] = MakeNetObject<cIPCtlrSurfaceManagerHolder>(
            IPControllerHolderProtocol::SURFACE_HOLDER_NAME, *mStorage, scenes ? scenes->GetRecallFilter() : noFilter,
            scenes ? scenes->GetSceneUpdateFilter() : noFilter, rackPrefix, current);
    }
    // The option cards' records follow the controller managers'; each card
    // has the remote I/O device manager of its slot's link.
    if (mPortBPlusManager)
    {
        // Link 0 is the surface's own and has no card, so the entry for a link is its number less
        // one: link 1 fills entry 0, link 2 entry 1. Entries stay null when there is no audio I/O.
        cStrondDeviceManager *slotDevices[cSurfaceAudioIO::NUMBER_OF_LINKS - 1] = {};
        if (mAudioIO)
            for (int link = 1; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
                slotDevices[link - 1] = mAudioIO->GetDeviceManager(link);
        mPortBPlusManager->CreateNetObjects(*mStorage, slotDevices);
    }
    // Linked to the rack last, when the objects of both stages have been made.
    if (cQVTSurfaceSceneManager *scenes = GetSceneManager())
        scenes->CreateAssignments(rackPrefix);
    if (cSurfaceSceneSafeManager *safes = GetSceneSafeManager())
        safes->CreateAssignments(rackPrefix);
}

// Turns the rack's 64 stereo flags into the 1 or 0 of the settings structure. Without the hook the
// structure keeps its default values. RackInputStereo does the same for the other structure type.
sInputConfigurationSettings cSurface::RackInputConfiguration() const
{
    sInputConfigurationSettings input;
    if (mSetup.mRackStereoInputPairs)
    {
        const std::array<bool, 64> pairs = mSetup.mRackStereoInputPairs();
        for (size_t pair = 0; pair < pairs.size(); ++pair)
            input.mStereo[pair] = pairs[pair] ? 1 : 0;
    }
    return input;
}

void cSurface::CreateSoftControlManager(const std::string &rackPrefix)
{
    // The scene recall keys follow the scene manager's parameter of the
    // surface's current role.
    SurfaceSoftControlRole::SetSource([this] {
        // The source is kept outside this object and calls back into it, so the destructor clears
        // it before anything else goes. Without a role manager the role is 0.
        const cSurfaceRoleManager *roles = GetRoleManager();
        return roles != nullptr ? roles->GetCurrentRoleID() : UBYTE(0);
    });
    sSurfaceSoftControlManagerSetup setup;
    const eUnitType type = mHardwareDiscovery ? mHardwareDiscovery->GetUnitType() : UNIT_TYPE_UNKNOWN;
    // Models from L1800 to L3800 get the compact number of soft keys and all others the full
    // number.
    setup.mNumberOfSoftKeys = UBYTE(type >= UNIT_TYPE_L1800 && type <= UNIT_TYPE_L3800
                                        ? SurfaceSoftControlsProtocol::NUMBER_OF_COMPACT_SOFT_KEYS
                                        : SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS);
    setup.mRackPrefix = rackPrefix;
    setup.mMixerConfiguration = [this] { return *mMixerConfiguration; };
    setup.mInputConfiguration = [this] { return RackInputConfiguration(); };
    setup.mUpdateFilter = [this](UBYTE key) {
        const cQVTSurfaceSceneManager *scenes = GetSceneManager();
        // The key is checked against the size of the filter's table before it is used as an index.
        // A key beyond it, or a missing scene manager, counts as not in the update.
        return scenes != nullptr && key < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_SOFT_KEYS &&
               scenes->GetSceneUpdateFilter().mSoftKeys[key].mSoftKey;
    };
    mObjects[OBJ_SOFT_CONTROLS] = MakeNetObject<cSurfaceSoftControlManager>(*mStorage, setup);
}

cSurfaceSoftControlManager *cSurface::GetSoftControlManager() const
{
    return static_cast<cSurfaceSoftControlManager *>(mObjects[OBJ_SOFT_CONTROLS].get());
}

// May be called before or after the rack has answered. The manager is made once, so one made
// before then keeps the null intermediate it was given.
void cSurface::CreateShowFileManager()
{
    if (mShowFileManager)
        return;
    // Held to the end of the method, so the manager is made and gets both its callbacks under one
    // lock.
    cSyscallPollLocker lock;
    // Without the intermediate (the rack has not answered yet) the manager
    // recalls no current-state scene and keeps no power-up scene.
    mShowFileManager = MakeNetObject<cShowFileManager>(GetSceneManagerIntermediate());
    mShowFileManager->SetForceNoRoleHandler([this] {
        if (cSurfaceRoleManager *roleManager = GetRoleManager())
            roleManager->ForceNoRole();
    });
    // A show's custom meter pages are restored even before the rack answers.
    GetCustomMeteringManager(true);
    mShowFileManager->SetFileOwnersProvider([this] {
        sShowFileOwners owners;
        // The owners are collected on each request, because most of them appear only in the second
        // stage. Those not made yet are null here, as a dynamic_cast of a null pointer gives null.
        owners.mCustomMetering = GetCustomMeteringManager(false);
        owners.mExternalScreen = dynamic_cast<cExternalScreenNetObject *>(mObjects[OBJ_EXTERNAL_SCREEN].get());
        owners.mLibraries = dynamic_cast<cLibraryFileManager *>(mObjects[OBJ_LIBRARY_FILE_MANAGER].get());
        owners.mPreferences = GetPreferencesManager();
        owners.mQuickNames = dynamic_cast<cQuickNameManager *>(mObjects[OBJ_QUICK_NAME_MANAGER].get());
        return owners;
    });
}

// Two things go before the list: the show file manager, which was given the scene intermediate,
// and the copy, paste and reset objects. Steps for things that were never made do nothing, so the
// same list serves a surface whose construction ended early.
cSurface::~cSurface()
{
    // The role source captured this object, so it is emptied first; otherwise it could still be
    // called while the role manager is going or gone.
    SurfaceSoftControlRole::SetSource({});
    mShowFileManager.reset();
    DestroyCopyPasteReset();
    for (int step : SurfaceDetail::TEARDOWN)
        Destroy(step);
}

// Performs one step of TEARDOWN. A step below OBJ_COUNT deletes that net object and, for some, the
// driver or helper tied to it; the others delete things held outside mObjects. A new driver needs
// a step placed before that of the link it works on.
void cSurface::Destroy(int step)
{
    using namespace SurfaceDetail;
    if (step < OBJ_COUNT)
    {
        if (step == OBJ_BANK_SWITCHER_MANAGER)
        {
            // The banks let go of the strips before the strips go.
            mObjects[step].reset();
            // The strips go before the colours: a colour change in between finds no strips and is
            // dropped by the test in the callback.
            mSurfaceChannels.reset();
            mChannelColours.reset();
        }
        mObjects[step].reset();
        // The net object was made with a reference to the monitor, so the monitor goes straight
        // after it.
        if (step == OBJ_PSU_STATUS)
            mPSUStatusMonitor.reset();
        if (step == OBJ_USB_AUDIO_MANAGER)
            mUSBAudioDriver.reset();
        // The sample rate object belongs to the audio I/O, so this step takes down the whole audio
        // I/O with the other objects it owns. It has to come before the channel mapper driver's
        // step, as the audio I/O was given that driver's mapper, and before the audio link's.
        if (step == OBJ_AES_SAMPLE_RATE)
        {
            // The option slots' device managers go with the audio I/O; the
            // cards' objects, which go later, stop calling them first.
            if (mPortBPlusManager)
                mPortBPlusManager->ForgetDeviceManagers();
            mAudioIO.reset();
        }
        // The port's cards, then its discovery object, while the link is
        // still there; a bare slot table stays for late readers.
        if (step == OBJ_OPTION_CARD_DISCOVERY)
        {
            if (mAudioIO)
                mAudioIO->ForgetPortBPlusManager();
            // The new table is built before the assignment deletes the old manager, so its cards
            // go during this line. The audio link is closed by a later step of TEARDOWN.
            mPortBPlusManager = std::make_unique<cPortBPlusManager>(cPortBPlusManager::NUMBER_OF_SURFACE_SLOTS);
        }
        return;
    }
    switch (step)
    {
    case TD_BUILD_PIN_LOW:
        // The link is missing when the processing board was not found, so it is tested before the
        // pin is set.
        if (mLinks[LINK_DIGITAL_AUDIO])
            mLinks[LINK_DIGITAL_AUDIO]->USBSetPortPin(BUILD_PIN, false);
        break;
    case TD_FIND_ME: mFindMe.reset(); break;
    case TD_MOTOR_FADER_DRIVERS:
        for (auto &driver : mMotorFaderDrivers)
            driver.reset();
        break;
    case TD_HARDWARE_DESCRIPTION: mHardwareDiscovery.reset(); break;
    case TD_CHANNEL_MAPPER_DRIVER: mChannelMapperDriver.reset(); break;
    case TD_DISPLAY_DRIVERS: mDisplayDrivers.clear(); break;
    case TD_PROCESSING_LINK: mLinks[LINK_PROCESSING].reset(); break;
    case TD_DIGITAL_AUDIO_LINK: mLinks[LINK_DIGITAL_AUDIO].reset(); break;
    // The three links go together, after TD_MOTOR_FADER_DRIVERS has deleted the drivers that use
    // them. Resetting the slot of a board the model lacks does nothing.
    case TD_MOTOR_FADER_LINKS:
        mLinks[LINK_MOTOR_LEFT].reset();
        mLinks[LINK_MOTOR_MIDDLE].reset();
        mLinks[LINK_MOTOR_RIGHT].reset();
        break;
    // The last step of the list, since many of the objects and drivers were given a reference to
    // this storage when they were made.
    case TD_STORAGE: mStorage.reset(); break;
    case TD_SWITCH_LED_DRIVER: mSwitchLEDDriver.reset(); break;
    case TD_MAC_ADDRESS_MANAGER: mMacAddressManager.reset(); break;
    case TD_ROTARY_DRIVER: mRotaryDriver.reset(); break;
    case TD_LED_BRIGHTNESS_DRIVER:
        // The hardware test no longer drives the brightness.
        if (cDiagnosticModeManager *diagnostics = GetDiagnosticModeManager())
            diagnostics->SetBrightnessSetter({});
        mLEDBrightnessDriver.reset();
        break;
    default: break;
    }
}

void cSurface::TickEvent()
{
    for (auto &link : mLinks)
        if (link)
            link->KickerTick();
    // Every 50th tick the strip displays are set up again, so that a display
    // that lost its set-up comes back.
    if (++mDisplayRefreshCount < SurfaceDetail::DISPLAY_REFRESH_TICKS)
        return;
    // The counter goes back to 0, so the next refresh again takes 50 ticks. Ticks 1 to 49 return
    // above, after the links have had their tick.
    mDisplayRefreshCount = 0;
    for (auto &display : mDisplayDrivers)
        display->RefreshInitialisation();
}

void cSurface::CreateFindMe()
{
    CreateFindMe(sUnitDiscoveryNetwork::FromEnvironment());
}

void cSurface::CreateFindMe(const sUnitDiscoveryNetwork &network)
{
    const cSurfaceIdentification *identification = GetIdentification();
    // Made only once; later calls leave the existing object alone. Both paths of Construct make an
    // identification, so a surface with missing boards can be found on the network too.
    if (identification == nullptr || mFindMe)
        return;
    mFindMe = std::make_unique<cFindMe>(QString::fromLatin1(SurfaceDetail::FIND_TEXT),
                                        QString::fromLatin1(identification->GetUnitName()), QString(), nullptr, true,
                                        network);
}

cSurfaceIdentification *cSurface::GetIdentification() const
{
    // Construct puts nothing but a cSurfaceIdentification in this slot, which the static_cast
    // relies on; the other getters with a static_cast depend on their slots in the same way. An
    // empty slot gives null.
    return static_cast<cSurfaceIdentification *>(mObjects[OBJ_IDENTIFICATION].get());
}

cDiagnosticModeManager *cSurface::GetDiagnosticModeManager() const
{
    return static_cast<cDiagnosticModeManager *>(mObjects[OBJ_DIAGNOSTIC_MODE_MANAGER].get());
}

cSurfaceRoleManager *cSurface::GetRoleManager() const
{
    return static_cast<cSurfaceRoleManager *>(mObjects[OBJ_ROLE_MANAGER].get());
}

cSurfaceUserIdentification *cSurface::GetUserIdentification() const
{
    return static_cast<cSurfaceUserIdentification *>(mObjects[OBJ_USER_IDENTIFICATION].get());
}

cPreferencesManager *cSurface::GetPreferencesManager() const
{
    return static_cast<cPreferencesManager *>(mObjects[OBJ_PREFERENCES_MANAGER].get());
}

sIPStereoConfigurationData cSurface::RackInputStereo() const
{
    sIPStereoConfigurationData stereo;
    // Without the hook every pair keeps the structure's default. The loop writes entries 0 to 63,
    // so mStereo must have room for all of them.
    if (mSetup.mRackStereoInputPairs)
    {
        const std::array<bool, 64> pairs = mSetup.mRackStereoInputPairs();
        for (size_t p = 0; p < pairs.size(); ++p)
            stereo.mStereo[p] = pairs[p] ? 1 : 0;
    }
    return stereo;
}

cChannelSelectorLite *cSurface::GetChannelSelectorLite() const
{
    return dynamic_cast<cChannelSelectorLite *>(mObjects[OBJ_CHANNEL_SELECTOR_LITE].get());
}

cStrondStatusManager *cSurface::GetStrondStatusManager(int location) const
{
    // Only locations 0, 4, 5 and 6 have a manager. OBJ_COUNT stands for no match and is turned
    // into null before it could be used as an index. The result is also null when the object has
    // not been made.
    const eObject object = location == 0   ? OBJ_STROND_STATUS_0
                           : location == 4 ? OBJ_STROND_STATUS_4
                           : location == 5 ? OBJ_STROND_STATUS_5
                           : location == 6 ? OBJ_STROND_STATUS_6
                                           : OBJ_COUNT;
    return object == OBJ_COUNT ? nullptr : static_cast<cStrondStatusManager *>(mObjects[object].get());
}

std::vector<cMotorFaderUSBDriver *> cSurface::GetMotorFaderUSBDrivers() const
{
    // Leaves out the boards the model lacks, so a position in this list is not a bank number: with
    // left and right boards only, the right driver is at 1 here but at 2 in mMotorFaderDrivers.
    std::vector<cMotorFaderUSBDriver *> drivers;
    for (const auto &driver : mMotorFaderDrivers)
        if (driver)
            drivers.push_back(driver.get());
    return drivers;
}

void cSurface::ShutDownRequested(bool quit)
{
    if (mSetup.mShutDownRequested)
        mSetup.mShutDownRequested(quit);
}

void cSurface::SetSurfaceLock(bool locked)
{
    // The state is kept here and passed to the drivers that exist, each tested on its own, so the
    // call also works on a surface that was only partly built.
    mSurfaceLocked = locked;
    for (cMotorFaderUSBDriver *driver : GetMotorFaderUSBDrivers())
        driver->SetSurfaceLock(locked);
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLock(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLock(locked);
}

void cSurface::LoadOfflineStrondDevice(UBYTE slot)
{
    // Link 0 is the surface's own link. The audio I/O, the link and its device manager may each be
    // missing; then nothing is loaded and the slot is traced.
    const cStrondDriverBase *link = mAudioIO ? mAudioIO->GetStrondLink(0) : nullptr;
    if (cStrondDeviceManager *devices = link != nullptr ? link->GetDeviceManager() : nullptr)
        devices->LoadOfflineStrondDevice(slot);
    else
        ERR_TRACE("No remote I/O device manager to load an offline device into slot %d", slot);
}

void cSurface::RoleChanged(UBYTE role)
{
    // The number is stored before the others are told. The soft keys get no number: they ask the
    // source set in CreateSoftControlManager, which reads the role manager's current role and not
    // this field.
    mRoleId = role;
    if (cSurfaceSoftControlManager *softKeys = GetSoftControlManager())
        softKeys->RoleChanged();
    if (cSceneManagerIntermediate *scenes = GetSceneManagerIntermediate())
        scenes->RoleChanged(role);
}

void cSurface::CurrentRoleProfileChanged()
{
    // The number of the role is the same and only its content has changed, so the scene
    // intermediate is told but the soft keys are not.
    if (cSceneManagerIntermediate *scenes = GetSceneManagerIntermediate())
        scenes->RoleProfileChanged();
}

cSceneManagerIntermediate *cSurface::GetSceneManagerIntermediate() const
{
    return dynamic_cast<cSceneManagerIntermediate *>(mObjects[OBJ_SCENE_MANAGER_INTERMEDIATE].get());
}

sRoleProfile cSurface::GetIntermediateRoleProfile() const
{
    // Without a role manager the answer is a default profile, so the intermediate gets a usable
    // value on every call.
    const cSurfaceRoleManager *roles = GetRoleManager();
    return roles != nullptr ? roles->GetCurrentRoleProfile() : sRoleProfile();
}

bool cSurface::IntermediateUserHasPermission(int permission) const
{
    const cSurfaceUserIdentification *users = GetUserIdentification();
    // No user identification means no permission, so anything asked before the second stage has
    // made it is refused.
    return users != nullptr && users->GetCurrentUserPermission(eUserPermissions(permission));
}

bool cSurface::GetIntermediatePreference(UWORD id) const
{
    const cPreferencesManager *preferences = GetPreferencesManager();
    // A preference counts as off while the preferences manager does not exist.
    return preferences != nullptr && preferences->GetBoolPreference(id);
}

void cSurface::IntermediatePermissionBlocked()
{
    if (cSurfaceUserIdentification *users = GetUserIdentification())
        users->PermissionBlocked();
}

cQVTSurfaceSceneManager *cSurface::GetSceneManager() const
{
    return static_cast<cQVTSurfaceSceneManager *>(mObjects[OBJ_SCENE_MANAGER].get());
}

cSurfaceSceneSafeManager *cSurface::GetSceneSafeManager() const
{
    return static_cast<cSurfaceSceneSafeManager *>(mObjects[OBJ_SCENE_SAFE_MANAGER].get());
}

cSurfaceRTAControlNetObject *cSurface::GetRTAControl() const
{
    return static_cast<cSurfaceRTAControlNetObject *>(mObjects[OBJ_RTA_CONTROL].get());
}

// Finds a net object by number whoever owns it. Those owned by a driver or manager are fetched
// from it while it exists, and all others come from mObjects. The owner is asked on each call, so
// the result should not be kept beyond the owner's teardown step.
cNetObject *cSurface::GetObject(eObject object) const
{
    // The USB audio driver owns its net object.
    if (object == OBJ_USB_AUDIO_MANAGER && mUSBAudioDriver)
        return mUSBAudioDriver->GetNetObject();
    // The sample rate selector's driver owns it; the audio I/O owns the BNC.
    if (object == OBJ_AES_SAMPLE_RATE && mAudioIO)
        return mAudioIO->GetAESSampleRateSelector();
    if (object == OBJ_WORD_CLOCK_BNC && mAudioIO)
        return mAudioIO->GetWordClockBNCControllerObject();
    if (object == OBJ_ZORVANE_STATUS && mAudioIO)
        return mAudioIO->GetZorvaneStatusObject();
    if (object == OBJ_ZORVANE_ID && mAudioIO)
        return mAudioIO->GetZorvaneIdObject();
    // The option-card manager owns its discovery object.
    if (object == OBJ_OPTION_CARD_DISCOVERY && mPortBPlusManager)
        return mPortBPlusManager->GetDiscoveryObject();
    // The remote I/O links' drivers own their net objects.
    if ((object == OBJ_STROND_NETOBJECT || object == OBJ_OPTION_CARD_1 || object == OBJ_OPTION_CARD_2) && mAudioIO)
    {
        // The numbers are the audio I/O's link numbers: 0 the surface's own link, 1 and 2 the
        // option cards. A link that was not created gives null.
        const cStrondDriverBase *link = mAudioIO->GetStrondLink(object == OBJ_STROND_NETOBJECT ? 0
                                                                : object == OBJ_OPTION_CARD_1 ? 1
                                                                                              : 2);
        return link != nullptr ? link->GetNetObject() : nullptr;
    }
    // Also reached for the numbers above when their owner is missing. The number must be below
    // OBJ_COUNT, as it is used as an index without a check.
    return mObjects[object].get();
}
