// The driver of the surface's USB audio player and recorder on the digital
// audio board link. It keeps the player's state machine, turns requests into
// one pending board command at a time, walks the file names of the play and
// record folders when a drive is found, and hands each valid WAV name to its
// net object, "Surface USB Audio Manager", which it owns.
//
// This program serves no board: USBSetup answers false, no record arrives,
// and the state stays 0 (no drive). Whatever serves the board takes the
// pending command with TakePendingCommand and feeds each record it gets back
// to USBAudioFSM, RecFileNameReceived or PlaybackFileNameReceived.
//
// Dispatch thread; no lock of its own.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/USBAudio/USBAudioRecords.h"

#include <QString>
#include <memory>

class cUSBAudioSurfaceNetObject;

class cSurfaceUSBAudioDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 1;
    static const char *const REC_FILE_NAME_FORMAT; // "KALIX%03d.WAV"
    static constexpr int ARGUMENT_BYTES = 13;

    struct sPlaybackInfo
    {
        ULONG mPosition = 0;
        ULONG mLength = 0;
        ULONG mSampleRate = 0;
        UWORD mBitDepth = 0;
        UWORD mFileExtra = 0;
    };
    struct sRecordingInfo
    {
        ULONG mPosition = 0;
        ULONG mCapacity = 0;
        ULONG mSampleRate = 0;
        const char *mName = nullptr;
    };
    struct sFormatProgress
    {
        ULONG mDone = 0;
        ULONG mTotal = 0;
    };

    // `playbackModeFile` is where the net object keeps its playback mode;
    // empty keeps it in memory only.
    cSurfaceUSBAudioDriver(cUSBManager *link, const QString &playbackModeFile);
    ~cSurfaceUSBAudioDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // Requests: true when accepted. Each is refused with a trace while a
    // command is pending, after a permanent stop, or in a state it does not
    // apply to.
    bool Play();
    bool Pause();
    bool Stop();
    bool Seek(ULONG position);
    bool ArmRecording();
    bool Record();
    bool FormatKey();
    bool SetPlaybackFolder(int folder);
    bool SetPlaybackFile(const char *name);
    // Name reads of a scan. One that finds another command pending leaves
    // that command alone and is asked again on the next status record.
    void PlayReadName(UWORD index);
    void RecReadName(UWORD index);
    // Once only: stops playback or recording and refuses every later request.
    void ForcePermanentStop();

    // The board's transfer: hands over the pending command and its argument
    // and clears the pending flag; false when none is pending.
    bool TakePendingCommand(UBYTE &command, UBYTE (&argument)[ARGUMENT_BYTES]);

    void USBAudioFSM(const sUSBAudioStatusReply *reply);
    void RecFileNameReceived(const sUSBAudioRecNameReply *reply);
    void PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply *reply);

    // The one file name waiting for the net object.
    void AddPendingFile(const char *shortName, const char *longName, eUSBAudioPlaybackFolder folder);
    bool HasPendingFile() const { return mPendingFile; }
    // Copies the names (each buffer USB_AUDIO_MAX_NAME_LENGTH + 1 bytes)
    // and clears the pending flag.
    void GetPendingFile(char *shortName, char *longName, eUSBAudioPlaybackFolder *folder);

    eUSBAudioState GetState() const { return mState; }
    eUSBAudioPlaybackFolder GetBoardPlaybackFolder() const { return mBoardPlaybackFolder; }
    bool IsRecordFolderFull() const { return mRecordFolderFull; }
    bool IsCommandPending() const { return mCommandPending; }
    int GetCurrentCommand() const { return mCurrentCommand; }
    int GetHighestRecordingNumber() const { return mHighestRecordingNumber; }
    const UBYTE *GetCommandArgument() const { return mCommandArgument; }
    const sPlaybackInfo &GetPlaybackInfo() const { return *mPlaybackInfo; }
    const sRecordingInfo &GetRecordingInfo() const { return *mRecordingInfo; }
    const sFormatProgress &GetFormatProgress() const { return *mFormatProgress; }
    cUSBAudioSurfaceNetObject *GetNetObject() const { return mNetObject.get(); }

private:
    enum eScan : int
    {
        SCAN_IDLE = 0,
        SCAN_READING = 1,
        SCAN_DONE = 2
    };

    // True (with the trace) when a pending command or a permanent stop
    // refuses the request named by `prefix`.
    bool Refused(const char *prefix) const;
    void Request(int command);
    // A name read: asked now, or owed when another command is pending.
    void ReadName(int command, UWORD index, const char *prefix);
    // The state after a recording ends: stopped with a file loaded, else no file.
    eUSBAudioState IdleState() const;
    void FolderNameReceived(bool recording, const sUSBAudioRecNameReply *reply, const char *longName);

    bool mCommandPending = false;
    int mCurrentCommand = USB_AUDIO_CMD_NONE;
    int mCommandStatus = 0;
    eUSBAudioState mState = USB_AUDIO_NO_DRIVE;
    int mPlayNameScan = SCAN_IDLE;
    int mRecNameScan = SCAN_IDLE;
    eUSBAudioPlaybackFolder mBoardPlaybackFolder = USB_AUDIO_PLAY_FOLDER;
    int mPlayNameIndex = 0;
    int mPlayFileCount = 0;
    bool mPlaybackFileSet = false;
    int mRecNameIndex = 0;
    int mRecFileCount = 0;
    int mHighestRecordingNumber = 0;
    char mRecordingName[ARGUMENT_BYTES] = {};
    bool mRecordFolderFull = false;
    std::unique_ptr<sPlaybackInfo> mPlaybackInfo;
    std::unique_ptr<sRecordingInfo> mRecordingInfo;
    std::unique_ptr<sFormatProgress> mFormatProgress;
    bool mPendingFile = false;
    char mPendingShortName[USB_AUDIO_MAX_NAME_LENGTH + 1] = {};
    char mPendingLongName[USB_AUDIO_MAX_NAME_LENGTH + 2] = {};
    eUSBAudioPlaybackFolder mPendingFolder = USB_AUDIO_PLAY_FOLDER;
    bool mForcedPermanentStop = false;
    UBYTE mCommandArgument[ARGUMENT_BYTES] = {};
    // A name read that found another command pending: 0 none, else its command.
    int mOwedReadCommand = 0;
    UWORD mOwedReadIndex = 0;
    tNetObjectPtr<cUSBAudioSurfaceNetObject> mNetObject;
};
