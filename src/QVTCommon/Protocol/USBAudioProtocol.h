// "Surface USB Audio Manager": the network face of the surface's USB audio
// player and recorder, which the touch screen's USB audio page links to.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace USBAudioProtocol
{
inline constexpr char MANAGER_NAME[] = "Surface USB Audio Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 15;

constexpr UWORD P_STATE = PARAMETER_BASE + 0;            // out: u8 eUSBAudioState
constexpr UWORD P_SET_PLAYBACK_MODE = PARAMETER_BASE + 1; // in: u8 eUSBAudioPlaybackMode
constexpr UWORD P_PLAYBACK_MODE = PARAMETER_BASE + 2;    // out, to a new listener: u8 mode
constexpr UWORD P_TRANSPORT = PARAMETER_BASE + 3;        // in: u8 eUSBAudioTransport
constexpr UWORD P_PLAY_LIST_ITEM = PARAMETER_BASE + 4;   // out: long name, NUL-terminated
constexpr UWORD P_REC_LIST_ITEM = PARAMETER_BASE + 5;    // out: long name, NUL-terminated
constexpr UWORD P_CHOOSE_TRACK = PARAMETER_BASE + 6;     // in: u8 folder, u16 index
constexpr UWORD P_SEEK = PARAMETER_BASE + 7;             // in: u32 position in samples
constexpr UWORD P_FORMAT = PARAMETER_BASE + 8;           // in: no payload
constexpr UWORD P_FORMAT_PROGRESS = PARAMETER_BASE + 9;  // out: u8 percent
constexpr UWORD P_FILE_DETAILS = PARAMETER_BASE + 10;    // out: FILE_DETAILS_LENGTH bytes
constexpr UWORD P_PLAYBACK_POSITION = PARAMETER_BASE + 11; // out: u32 samples
constexpr UWORD P_RECORDING_POSITION = PARAMETER_BASE + 12; // out: u32 samples
constexpr UWORD P_RECORDING_ARMED = PARAMETER_BASE + 13; // out: u32 capacity, u32 96000, name NUL-terminated
constexpr UWORD P_DISK_FULL = PARAMETER_BASE + 14;       // out: u8 0/1

// u32 track length, u32 96000, u32 file sample rate, u16 bit depth, u16 the
// file's fourth value, u8 folder, u16 track index.
constexpr UWORD FILE_DETAILS_LENGTH = 19;
// The rate at which lengths and positions count.
constexpr ULONG POSITION_SAMPLE_RATE = 96000;
// At most this many files of a folder are listed.
constexpr int MAX_FILES = 999;
constexpr UWORD NO_TRACK = 0xFFFF;
} // namespace USBAudioProtocol

enum eUSBAudioState : int
{
    USB_AUDIO_NO_DRIVE = 0,
    USB_AUDIO_DRIVE_INCOMPATIBLE = 1,
    USB_AUDIO_CHECKING_FILE_SYSTEM = 2,
    USB_AUDIO_INVALID_FILE_SYSTEM = 3,
    USB_AUDIO_BUILDING_RECORD_FOLDER = 4,
    USB_AUDIO_BUILDING_PLAY_FOLDER = 5,
    USB_AUDIO_CHANGING_FOLDER = 6,
    USB_AUDIO_NO_FILE_SET = 7,
    USB_AUDIO_INVALID_FILE = 8,
    USB_AUDIO_STOPPED = 9,
    USB_AUDIO_PAUSED = 10,
    USB_AUDIO_PLAYING = 11,
    USB_AUDIO_ARMING = 12,
    USB_AUDIO_ARMED = 13,
    USB_AUDIO_RECORDING = 14,
    USB_AUDIO_FORMATTING = 15,
    USB_AUDIO_RESETTING_AFTER_FORMAT = 16
};

enum eUSBAudioPlaybackFolder : int
{
    USB_AUDIO_PLAY_FOLDER = 0,
    USB_AUDIO_RECORD_FOLDER = 1
};

enum eUSBAudioPlaybackMode : int
{
    PLAY_SINGLE_MODE = 0,
    PLAY_ALL_MODE = 1,
    REPEAT_SINGLE_MODE = 2,
    REPEAT_ALL_MODE = 3
};

enum eUSBAudioTransport : int
{
    USB_AUDIO_TRANSPORT_STOP = 0,
    USB_AUDIO_TRANSPORT_PLAY = 1,
    USB_AUDIO_TRANSPORT_PAUSE = 2,
    USB_AUDIO_TRANSPORT_ARM = 3,
    USB_AUDIO_TRANSPORT_RECORD = 4
};
