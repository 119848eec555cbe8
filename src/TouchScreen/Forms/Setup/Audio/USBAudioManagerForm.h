// The surface setup screen's USB audio page: the USB drive's status, its
// play and record folders, the transport, the playback mode, the current
// file's times and rate, formatting after a question, and the Play and Rec
// panels that show what USB playback feeds and what feeds the recording,
// with the record meters. The page is a view: it owns the touch screen's
// USB audio object, which carries every request to the surface's "Surface
// USB Audio Manager" and calls the page back with the surface's state.
// Transport presses lock the page; the controls come back with the state
// asked for, or 100 ticks after the last state report. GUI thread, all of
// it; the USB audio object is made and deleted under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/USBAudioPage.h"

#include <QString>

#include <array>
#include <memory>

class QTimer;
class cAudioReceivePoint;
class cChannelStripWidget;
class cListboxControlDriverWrapper;
class cMeterWidgetDriverWrapper;
class cPopupMessage;
class cQVTListboxWidget;
class cStyledPanel;
class cTabGroup;
class cUSBAudioTouchScreenNetObject;
class Ui_cUSBAudioManagerForm;
struct sChannelStripWidgetStyle;
struct sMeterPoint;

class cUSBAudioManagerForm : public cFormBase, public cUSBAudioPage
{
    Q_OBJECT
    // The status the main panel's title shows.
    Q_PROPERTY(QString StatusText READ GetStatusText)
public:
    static constexpr int BLINK_MS = 750;
    static constexpr int ELIDE_MARGIN = 25;

    // The patch panels' four strips, in the order a mixer-configuration
    // change rebuilds them.
    enum eStrip : int
    {
        STRIP_PLAYBACK_LEFT = 0,
        STRIP_PLAYBACK_RIGHT,
        STRIP_RECORD_LEFT,
        STRIP_RECORD_RIGHT,
        NUMBER_OF_STRIPS
    };

    cUSBAudioManagerForm(const cControlData &controlData, cFormBase *parent);
    ~cUSBAudioManagerForm() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // The states (cUSBAudioPage).
    void NoKeyState() override;
    void KeyIncompatibleState() override;
    void CheckingFileSystemState() override;
    void InvalidFileSystemState() override;
    void BuildingRecFolderState() override;
    void BuildingPlayFolderState() override;
    void ChangingFolderState() override;
    void NoPlaybackFileSetState(bool unlock) override;
    void InvalidFileState() override;
    void StoppedState(bool unlock) override;
    void PausedState(bool unlock) override;
    void PlayingState(bool unlock) override;
    void RecordArmingState() override;
    void RecordingArmedState(bool unlock) override;
    void RecordingState(bool unlock) override;
    void FormattingState() override;
    void ResettingState() override;

    void SetTimeRemainingLabelVisible(bool visible) override;
    void SetPausedLabelVisible(bool visible) override;
    void SetArmedLabelVisible(bool visible) override;
    void SetFormatLabelsVisible(bool visible) override;

    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) override;
    void AddFileToPlayList(QString name) override;
    void AddFileToRecList(QString name) override;
    void TotalTrackTimeSlot(UWORD seconds) override;
    void TimeElapsedSlot(UWORD seconds) override;
    void TimeRemainingSlot(UWORD seconds) override;
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bitDepth) override;
    // The reported playback position, a fraction of the file, shown on the
    // seek slider unless a finger holds it.
    void PlaybackSeekPosUpdate(float fraction) override;
    void SetTrackTitleText(QString title) override;
    void SetFormatPercentElapsed(UBYTE percent) override;
    void DiskFull(bool full) override;
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) override;

    // "hh:mm:ss" of a count of seconds.
    static QString TimeText(UWORD seconds);
    // "24bit / 48 kHz"; empty for a rate of 0.
    static QString RateText(ULONG rate, UWORD bitDepth);
    // The strips' shared style, made on first use and kept for the program.
    static const sChannelStripWidgetStyle &StripStyle();

    QString GetStatusText() const;
    const Ui_cUSBAudioManagerForm *GetUi() const { return mUi.get(); }
    cUSBAudioTouchScreenNetObject *GetNetObject() const { return mNetObject.get(); }
    cQVTListboxWidget *GetCurrentList() const { return mCurrentList; }
    cPopupMessage *GetFormatPopup() const { return mFormatPopup; }
    cTabGroup *GetFolderTabs() const { return mFolderTabs; }
    cChannelStripWidget *GetStrip(eStrip strip) const { return mStrips[size_t(strip)]; }
    cListboxControlDriverWrapper *GetPlayListDriver() const { return mPlayListDriver; }
    cListboxControlDriverWrapper *GetRecListDriver() const { return mRecListDriver; }
    cListboxControlDriverWrapper *GetPlaybackModeDriver() const { return mPlaybackModeDriver; }
    cMeterWidgetDriverWrapper *GetLeftMeterDriver() const { return mLeftMeterDriver; }
    cMeterWidgetDriverWrapper *GetRightMeterDriver() const { return mRightMeterDriver; }
    const QTimer *GetPausedTimer() const { return mPausedTimer; }
    const QTimer *GetArmedTimer() const { return mArmedTimer; }
    const QTimer *GetFormatTimer() const { return mFormatTimer; }
    const QString &GetCurrentFileName() const { return mCurrentFileName; }

public slots:
    void BackButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void ForwardButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SelectedPlayFileChanged();
    void SelectedRecFileChanged();
    void PlaybackModeComboChanged();
    // The seek slider dragged to, or let go at, a new place: a seek there.
    void SeekSliderMoved();
    void TabChanged(UBYTE tab);
    void PausedLabelTimerTimeout();
    void ArmedLabelTimerTimeout();
    void FormatLabelTimerTimeout();

    // The patch panels.
    void PlaybackLeftSocketAssignmentChanged();
    void PlaybackRightSocketAssignmentChanged();
    void RecordLeftSocketAssignmentChanged();
    void RecordRightSocketAssignmentChanged();
    void MixerConfigurationChanged();
    void LeftSendPointHasChanged(cAudioReceivePoint *point);
    void RightSendPointHasChanged(cAudioReceivePoint *point);
    void PlaybackAssignPressed();
    void RecordAssignPressed();

private:
    void BuildWidgets();
    void ConnectSignals();
    void CreateFormatPopup();
    void SetupPlaybackDestinationPanel();
    void SetupRecordSourcePanel();
    void ConnectMixerConfiguration();

    void SetStatus(const QString &text);
    void SetTransportControlsEnabled(bool play, bool record, bool stop, bool navigation);
    void LightTransport(bool stop, bool play, bool record);
    void Lock();
    void SetListsEnabled(bool enabled);
    void ReleaseListsFromExternalControl();
    void EmptyLists();
    void ClearTexts();
    void UpdateNavigationButtons();
    void SelectedFileChanged(cQVTListboxWidget *list, cQVTListboxWidget *other, eUSBAudioPlaybackFolder folder);
    void AddFile(cQVTListboxWidget *list, const QString &name);
    void StepSelection(int step);
    void ShowBlinking(QWidget *label, QTimer *timer, bool visible);
    // The four socket slots: the strip of one side of one panel.
    void ReplaceStrip(eStrip strip);
    void LinkRecordMeter(cMeterWidgetDriverWrapper *driver, QWidget *meter, const cAudioReceivePoint *point);
    void GoToIOScreen(int screenState);

    std::unique_ptr<Ui_cUSBAudioManagerForm> mUi;
    tNetObjectPtr<cUSBAudioTouchScreenNetObject> mNetObject;
    cQVTListboxWidget *mCurrentList = nullptr;
    cListboxControlDriverWrapper *mPlayListDriver = nullptr;
    cListboxControlDriverWrapper *mRecListDriver = nullptr;
    cListboxControlDriverWrapper *mPlaybackModeDriver = nullptr;
    QString mCurrentFileName;
    QString mTotalTimeText;
    bool mNavigation = false;
    bool mReportSelection = true;
    cPopupMessage *mFormatPopup = nullptr;
    cTabGroup *mFolderTabs = nullptr;
    QTimer *mPausedTimer = nullptr;
    QTimer *mArmedTimer = nullptr;
    QTimer *mFormatTimer = nullptr;
    std::array<cChannelStripWidget *, NUMBER_OF_STRIPS> mStrips{};
    cMeterWidgetDriverWrapper *mLeftMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mRightMeterDriver = nullptr;
};
