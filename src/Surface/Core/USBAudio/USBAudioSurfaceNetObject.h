// "Surface USB Audio Manager": the network face of the surface's USB audio
// player and recorder. It keeps the play and record lists the driver finds
// on the drive, the chosen file and track and the playback mode (kept in a
// small file of the data folder), announces the player's state, file
// details, positions, format progress and a full drive to its listeners,
// turns their requests into driver requests, and runs the playback modes.
//
// Dispatch thread (messages and ticks); it reads the driver's fields
// directly on the same thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "Surface/Core/USBAudio/USBAudioRecords.h"

#include <QString>

class cSurfaceUSBAudioDriver;

class cUSBAudioSurfaceNetObject : public cNetObject
{
public:
    cUSBAudioSurfaceNetObject(const char *name, cSurfaceUSBAudioDriver *driver, const QString &playbackModeFile);
    ~cUSBAudioSurfaceNetObject() override;

    void ReadPlaybackModeFromFile();
    void WritePlaybackModeToFile();
    void PlaybackModeChanged(eUSBAudioPlaybackMode mode);
    void ClearLocalFileData();
    void UpdateStatus(eUSBAudioState state);
    void PlaybackFileSet(ULONG length, ULONG sampleRate, UWORD bitDepth, UWORD fileExtra);
    void SendDiskFullMessage();
    void PlaybackFolderSet(eUSBAudioPlaybackFolder folder) { mCurrentFolder = folder; }
    void PlaybackSetFile(const char *name);
    void AutoSetNextTrack();
    void PlaybackUpdate(ULONG position);
    void RecordingArmed(ULONG capacity, ULONG sampleRate, const char *name);
    void SendCurrentAudioState();
    void RecordingUpdate(ULONG position);
    void KeyFormatUpdate(ULONG done, ULONG total);
    void CheckDiskFull();
    void AddFileToList(const char *shortName, const char *longName, int folder);

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    eUSBAudioState GetAudioState() const { return mAudioState; }
    eUSBAudioPlaybackMode GetPlaybackMode() const { return mPlaybackMode; }
    bool IsAutoPlay() const { return mAutoPlay; }
    int GetPlayFileCount() const { return mPlayFileCount; }
    int GetRecFileCount() const { return mRecFileCount; }
    UWORD GetCurrentTrackIndex() const { return mCurrentTrackIndex; }
    const char *GetCurrentFileName() const { return mCurrentFileName; }
    eUSBAudioPlaybackFolder GetCurrentFolder() const { return mCurrentFolder; }

    // done x 100 / total in 64 bits, truncated; 0 while the total is unknown.
    static UBYTE FormatPercent(ULONG done, ULONG total);

private:
    struct sFileEntry
    {
        char mShortName[USB_AUDIO_MAX_NAME_LENGTH + 1];
        char mLongName[USB_AUDIO_MAX_NAME_LENGTH + 1];
    };

    void PackFileDetails(cJTNetMessage &message) const;
    void PackArmed(cJTNetMessage &message) const;
    void PackName(cJTNetMessage &message, const char *name) const;
    void PublishByte(UWORD parameter, UBYTE value);
    void PublishLong(UWORD parameter, ULONG value);
    void ChooseTrack(int folder, UWORD index);
    // Takes every state the driver moved to since it was last looked at.
    void FollowDriverState();
    // Sends mMessage to one new listener.
    void SendTo(UWORD connectionId, UWORD handle, UWORD method);

    cSurfaceUSBAudioDriver *mDriver;
    QString mPlaybackModeFile;
    eUSBAudioState mAudioState = USB_AUDIO_NO_DRIVE;
    eUSBAudioState mPreviousAudioState = USB_AUDIO_NO_DRIVE;
    eUSBAudioPlaybackMode mPlaybackMode = PLAY_SINGLE_MODE;
    bool mAutoPlay = false;
    UWORD mPlayFileCount = 0;
    UWORD mRecFileCount = 0;
    sFileEntry mPlayList[USBAudioProtocol::MAX_FILES];
    sFileEntry mRecList[USBAudioProtocol::MAX_FILES];
    bool mDiskFull = false;
    eUSBAudioPlaybackFolder mCurrentFolder = USB_AUDIO_PLAY_FOLDER;
    char mCurrentFileName[USB_AUDIO_MAX_NAME_LENGTH + 1] = {};
    UWORD mCurrentTrackIndex = USBAudioProtocol::NO_TRACK;
    char mArmedName[13] = {};
    ULONG mRecordingCapacity = 0;
    ULONG mRecordingSampleRate = USBAudioProtocol::POSITION_SAMPLE_RATE;
    ULONG mFileSampleRate = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mTrackLength = 0;
    UWORD mBitDepth = 24;
    UWORD mFileExtra = 0;
};
