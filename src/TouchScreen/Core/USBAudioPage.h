// What the USB audio object needs of the USB audio setup page that owns it:
// one function per USB audio state (those taking a bool unlock the page's
// transport and file controls), the labels it shows or hides, and the
// slots that show the reported values. The page implements it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"

#include <QString>

class cUSBAudioPage
{
public:
    virtual ~cUSBAudioPage() = default;

    virtual void NoKeyState() = 0;
    virtual void KeyIncompatibleState() = 0;
    virtual void CheckingFileSystemState() = 0;
    virtual void InvalidFileSystemState() = 0;
    virtual void BuildingRecFolderState() = 0;
    virtual void BuildingPlayFolderState() = 0;
    virtual void ChangingFolderState() = 0;
    virtual void NoPlaybackFileSetState(bool unlock) = 0;
    virtual void InvalidFileState() = 0;
    virtual void StoppedState(bool unlock) = 0;
    virtual void PausedState(bool unlock) = 0;
    virtual void PlayingState(bool unlock) = 0;
    virtual void RecordArmingState() = 0;
    virtual void RecordingArmedState(bool unlock) = 0;
    virtual void RecordingState(bool unlock) = 0;
    virtual void FormattingState() = 0;
    virtual void ResettingState() = 0;

    virtual void SetTimeRemainingLabelVisible(bool visible) = 0;
    virtual void SetPausedLabelVisible(bool visible) = 0;
    virtual void SetArmedLabelVisible(bool visible) = 0;
    virtual void SetFormatLabelsVisible(bool visible) = 0;

    virtual void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) = 0;
    virtual void AddFileToPlayList(QString name) = 0;
    virtual void AddFileToRecList(QString name) = 0;
    virtual void TotalTrackTimeSlot(UWORD seconds) = 0;
    virtual void TimeElapsedSlot(UWORD seconds) = 0;
    virtual void TimeRemainingSlot(UWORD seconds) = 0;
    virtual void SampleRateAndBitDepthSlot(ULONG rate, UWORD bitDepth) = 0;
    virtual void PlaybackSeekPosUpdate(float fraction) = 0;
    virtual void SetTrackTitleText(QString title) = 0;
    virtual void SetFormatPercentElapsed(UBYTE percent) = 0;
    virtual void DiskFull(bool full) = 0;
    virtual void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) = 0;
};
