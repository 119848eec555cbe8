// The touch screen's side of USB audio playback and recording. The USB audio
// page owns one and calls its button methods; it turns them into commands
// to the surface's "Surface USB Audio Manager", turns the manager's reports
// into the page's state functions and values, and keeps the page's
// controls locked between a command and the state it asked for (at most
// 100 ticks, 2 s, after the last state report).
//
// Threads: button methods and the state handling run on the GUI thread;
// commands are posted to the object itself and reach the manager through
// its links on the dispatch thread, which also handles the reports and the
// ticks; signals from there reach the page queued. The counters and the
// requested state shared by both threads are atomic. Create and delete
// under the dispatch lock (the constructor and destructor take it).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <string>

class cUSBAudioPage;

class cUSBAudioTouchScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD UNLOCK_DELAY_TICKS = 100;
    static constexpr UWORD SELECTION_DELAY_TICKS = 20;
    static constexpr UWORD NO_ITEM = 0xFFFF;

    // `page` shows the states (null: reports are traced and ignored);
    // `surfacePrefix` names the surface ("host/" or "" for this process).
    cUSBAudioTouchScreenNetObject(const char *name, const std::string &surfacePrefix, cUSBAudioPage *page,
                                  QObject *parent);
    ~cUSBAudioTouchScreenNetObject() override;

    // Queues the links to and from the manager. Dispatch lock held.
    void CreateStaticAssignments();

    // GUI thread: what the page's controls do.
    void SetPlaybackMode(eUSBAudioPlaybackMode mode);
    void FormatButtonPressed();
    void RecordButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void PlaybackSeekSliderMoved(float fraction);
    void SelectedItemChanged(UWORD index, eUSBAudioPlaybackFolder folder, bool skip);

    eUSBAudioState GetAudioState() const { return mAudioState.load(); }
    eUSBAudioState GetRequestedState() const { return mRequestedState.load(); }
    UWORD GetSelectedItem() const { return mSelectedItem.load(); }
    UWORD GetPlayListCount() const { return mPlayListCount.load(); }
    UWORD GetRecListCount() const { return mRecListCount.load(); }
    UWORD GetUnlockDelay() const { return mUnlockDelay.load(); }
    // The manager's last disk-full report.
    bool IsDiskFull() const { return mDiskFull.load(); }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

signals:
    void NewAudioState(eUSBAudioState State);
    void PlaybackModeInitSignal(eUSBAudioPlaybackMode Mode);
    void PlayListItemSignal(QString Name);
    void RecListItemSignal(QString Name);
    void TotalTrackTimeSignal(UWORD Seconds);
    void TimeElapsedSignal(UWORD Seconds);
    void TimeRemainingSignal(UWORD Seconds);
    void PlaybackPosSignal(float Fraction);
    void FormatPercentElapsedSignal(UBYTE Percent);
    void ArmedTrackTitleSignal(QString Title);
    void SampleRateAndBitDepthSignal(ULONG Rate, UWORD BitDepth);
    void DiskFullSignal(bool Full);
    void ProcessSelectedTrack();
    void UpdateCurrentFileList(eUSBAudioPlaybackFolder Folder, UWORD Index);
    void ForceUnlockControls();

public slots:
    void ProcessAudioState(eUSBAudioState State);
    void ProcessSelectedTrackSlot();
    void ForceUnlockControlsForCurrentAudioState();

private:
    void ConnectSignals();
    void SendCommand(UWORD method, const UBYTE *payload, UWORD length);
    void SendTransport(eUSBAudioTransport command);
    void SendStopMessage();
    void SendPlayMessage();
    void SetTrackInBackend(UWORD index, eUSBAudioPlaybackFolder folder);
    bool IsSelectionCurrentTrack() const;
    void ShowState(eUSBAudioState state, bool unlock);
    // Dispatch thread: the reports.
    void FileDetails(const cJTNetMessage &message);
    void PlaybackPosition(const cJTNetMessage &message);
    void RecordingPosition(const cJTNetMessage &message);
    void RecordingArmed(const cJTNetMessage &message);

    std::string mManagerName;
    cUSBAudioPage *mPage;
    std::atomic<eUSBAudioState> mAudioState{USB_AUDIO_NO_DRIVE};
    std::atomic<eUSBAudioState> mRequestedState{USB_AUDIO_NO_FILE_SET};
    std::atomic<UWORD> mSelectedItem{NO_ITEM};
    std::atomic<eUSBAudioPlaybackFolder> mSelectedFolder{USB_AUDIO_PLAY_FOLDER};
    std::atomic<UWORD> mCurrentTrack{NO_ITEM};
    std::atomic<eUSBAudioPlaybackFolder> mCurrentFolder{USB_AUDIO_PLAY_FOLDER};
    std::atomic<UWORD> mPlayListCount{0};
    std::atomic<UWORD> mRecListCount{0};
    std::atomic<ULONG> mTrackLength{0};
    std::atomic<ULONG> mPlaybackSampleRate{96000};
    std::atomic<ULONG> mRecordSampleRate{96000};
    UWORD mLastWholeSecond = 0;
    UWORD mRecordTimeAvailable = 0;
    std::atomic<eUSBAudioPlaybackMode> mPlaybackMode{PLAY_SINGLE_MODE};
    std::atomic<bool> mPlayAfterStop{false};
    std::atomic<bool> mStopPressed{false};
    std::atomic<UWORD> mSelectionDelay{0};
    std::atomic<UWORD> mUnlockDelay{0};
    std::atomic<bool> mDiskFull{false};
};
