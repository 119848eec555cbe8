// The records the USB audio player board answers with: a status record after
// every transfer but a name read, a name record after a name read. On the
// link multi-byte fields are little-endian; Decode* read a record's bytes
// and refuse one too short.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

// Commands the driver hands to the board (0xFF: none).
enum eUSBAudioCommand : int
{
    USB_AUDIO_CMD_FORMAT = 1,
    USB_AUDIO_CMD_REC_READ_NAME = 2,
    USB_AUDIO_CMD_ARM_RECORDING = 3,
    USB_AUDIO_CMD_START_RECORDING = 4,
    USB_AUDIO_CMD_STOP_RECORDING = 5,
    USB_AUDIO_CMD_PLAY_READ_NAME = 6,
    USB_AUDIO_CMD_CHANGE_FOLDER = 7,
    USB_AUDIO_CMD_SET_FILE = 8,
    USB_AUDIO_CMD_PLAY = 9,
    USB_AUDIO_CMD_STOP_PLAYBACK = 10,
    USB_AUDIO_CMD_PAUSE = 11,
    USB_AUDIO_CMD_SEEK = 12,
    USB_AUDIO_CMD_NONE = 0xFF
};

struct sUSBAudioStatusReply
{
    static constexpr int LENGTH = 43;
    ULONG mFormatDone = 0;
    ULONG mFormatTotal = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mFileLength = 0;
    ULONG mFileSampleRate = 0;
    ULONG mRecordingPosition = 0;
    ULONG mRecordingCapacity = 0;
    UWORD mBitDepth = 0;
    UWORD mFileExtra = 0;
    UBYTE mPlaybackFolder = 0;
    UBYTE mFormatting = 0;
    UBYTE mTrackActive = 0;
    UBYTE mRecording = 0;
    UBYTE mFull = 0;
    UBYTE mDrive = 0;      // 0 none, 1 incompatible, 2 present
    UBYTE mFileSystem = 0; // 1 invalid, 2 or 3 valid
    UBYTE mCommand = USB_AUDIO_CMD_NONE;
    UBYTE mCommandStatus = 0; // 3 finished without success, 4 with success
};

// The short name: 8 name and 3 extension characters without a dot.
constexpr int USB_AUDIO_SHORT_NAME_BYTES = 13;
// Longest name kept, without its NUL.
constexpr int USB_AUDIO_MAX_NAME_LENGTH = 254;

struct sUSBAudioRecNameReply
{
    static constexpr int LENGTH = 18;
    static constexpr ULONG NO_NAME = 0xFFFFFFFF;
    static constexpr UBYTE READ_AGAIN = 0xFF;
    static constexpr UBYTE END_OF_FOLDER = 0xFE;
    ULONG mNoName = 0;
    UBYTE mAttribute = 0;
    char mShortName[USB_AUDIO_SHORT_NAME_BYTES] = {}; // as the board sent it, maybe unterminated
};

struct sUSBAudioPlaybackNameReply : sUSBAudioRecNameReply
{
    // The long name, NUL-terminated, kept within USB_AUDIO_MAX_NAME_LENGTH.
    char mLongName[USB_AUDIO_MAX_NAME_LENGTH + 1] = {};
};

bool DecodeUSBAudioStatusReply(const std::vector<UBYTE> &bytes, sUSBAudioStatusReply &reply);
bool DecodeUSBAudioRecNameReply(const std::vector<UBYTE> &bytes, sUSBAudioRecNameReply &reply);
// The long name runs from offset 18 to its NUL or the record's end.
bool DecodeUSBAudioPlaybackNameReply(const std::vector<UBYTE> &bytes, sUSBAudioPlaybackNameReply &reply);
