// Where a touch screen is: the screen area chosen with the surface's
// screen-select switches (TFT switch state), the page inside an area
// (screen state) and the place of a form holder on the 1024 by 768 screen.
#pragma once

// One per screen-select switch of the surface, and none (12).
enum eTFTSwitchStates : int
{
    TFT_SWITCH_PROCESSING = 0,
    TFT_SWITCH_METERS = 1,
    TFT_SWITCH_FX = 2,
    TFT_SWITCH_IO = 3,
    TFT_SWITCH_SCENES = 4,
    TFT_SWITCH_GANGING = 5,
    TFT_SWITCH_SETUP_VODAZUV = 6,
    TFT_SWITCH_SETUP_SURFACE = 7,
    TFT_SWITCH_SETUP_UTILITY = 8,
    TFT_SWITCH_ROUTING = 9,
    TFT_SWITCH_RTA1 = 10,
    TFT_SWITCH_RTA2 = 11,
    TFT_SWITCH_NONE = 12,
    NUMBER_OF_TFT_SWITCH_STATES = 13
};

// A page inside an area; the comment names the area that owns it.
enum eScreenState : int
{
    SCREEN_STATE_SURFACE_USB_AUDIO = 0,      // surface setup
    SCREEN_STATE_SURFACE_DIMMER = 1,         // surface setup
    SCREEN_STATE_UTILITY_EVENT_LOG = 2,      // utility setup
    SCREEN_STATE_UTILITY_ERROR_1 = 3,        // utility setup
    SCREEN_STATE_UTILITY_ERROR_2 = 4,        // utility setup
    SCREEN_STATE_UTILITY_ERROR_3 = 5,        // utility setup
    SCREEN_STATE_NOTHING = 6,                // ignored
    SCREEN_STATE_IO_USB_RECORD = 7,          // I/O
    SCREEN_STATE_IO_USB_PLAYBACK = 8,        // I/O
    SCREEN_STATE_SURFACE_STRIP_ASSIGN = 9,   // surface setup
    SCREEN_STATE_SCENES_CUE_LIST = 10,       // scenes
    SCREEN_STATE_SCENES_UPDATE = 11,         // scenes
    SCREEN_STATE_RACK_AUDIO_SYNC = 12,       // mix rack setup
    SCREEN_STATE_SURFACE_AUDIO_SYNC = 13,    // surface setup
    SCREEN_STATE_SURFACE_SOFT_KEYS = 14,     // surface setup
    SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK = 15, // I/O
    SCREEN_STATE_SCENES_MANAGER = 16,        // scenes
    SCREEN_STATE_SURFACE_SIP = 17,           // surface setup
    NUMBER_OF_SCREEN_STATES = 18
};

// Where the dialog places a form holder.
enum eFormPosition : int
{
    FORM_POSITION_NORTH_WEST = 0,
    FORM_POSITION_NORTH_EAST = 1,
    FORM_POSITION_EAST = 2,
    FORM_POSITION_SOUTH = 3,
    FORM_POSITION_WEST = 4,
    FORM_POSITION_MAIN = 5,
    FORM_POSITION_FULL_SCREEN = 6,
    NUMBER_OF_FORM_POSITIONS = 7
};
