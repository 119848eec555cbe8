// The utility setup's "MIDI" page: the mix rack's MIDI base channel, with
// Apply and Cancel, and a row of machine control transport buttons.
//
// The page is also the net object "MIDI Form Driver" (touch-screen prefix),
// which stands between the channel control and the rack's "MIDI Manager":
// it keeps the channel the rack uses (applied) apart from the one being
// edited (pending), so that the rack hears a change only on Apply. The
// transport switches are linked straight to the rack's "MIDI MMC Mediator";
// the visible play/pause button toggles two hidden switches that carry the
// play and the pause state.
//
// Threads: EntrypointMessage and UpdateNewObject run on the dispatch thread
// and only change the channel fields and emit IsDirty (queued to the
// buttons); everything else runs on the GUI thread, which holds the
// dispatch lock while it touches the channel fields.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/FormBase.h"

class QWidget;
class cLabeledComponent;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;

class cMIDIForm : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 780;
    static constexpr int HEIGHT = 500;

    // GUI thread. Registers the net object and queues its links.
    cMIDIForm(const cControlData &controlData, QWidget *parent);
    // Leaves the router under the dispatch lock before the form goes.
    ~cMIDIForm() override;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Emits IsDirty with whether the pending channel differs from the
    // applied one.
    void Validate();

    // GUI thread.
    UBYTE GetAppliedChannel() const;
    UBYTE GetPendingChannel() const;
    bool IsPlaying() const { return mPlaying; }
    cStyledPanel *GetControlsPanel() const { return mMIDIControlsPanel; }
    cStyledPanel *GetChannelPanel() const { return mMIDIChannelPanel; }
    cLabeledComponent *GetChannelField() const { return mMIDIChannelTextField; }
    cValueWidget *GetChannelWidget() const { return mMIDIChannelValueWidget; }
    cUserControlDataRepresenter *GetChannelRepresenter() const { return mMIDIChannelRepresenter; }
    cSwitchWidget *GetScrubBackwardButton() const { return mScrubBackwardButton; }
    cSwitchWidget *GetScrubForwardButton() const { return mScrubForwardButton; }
    cSwitchWidget *GetStopButton() const { return mStopButton; }
    cSwitchWidget *GetPlayPauseButton() const { return mPlayPauseButton; }
    cSwitchWidget *GetRecordButton() const { return mRecordButton; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }

signals:
    void IsDirty(bool Dirty);

public slots:
    void PlayPauseButtonPressed();
    void ApplyPressed();
    void CancelPressed();

private:
    void BuildLayout();
    void CreateUI();
    void CreateAssignments();
    // Dispatch thread or under the dispatch lock.
    void NewMidiChannelNumber(UBYTE channel);
    void NewCCMidiChannelNumber(UWORD channel);
    void SendPendingChannel();
    std::string Prefixed(const char *name) const;

    cStyledPanel *mMIDIControlsPanel = nullptr;
    QWidget *mTransportRow = nullptr;
    cSwitchWidget *mScrubBackwardButton = nullptr;
    cSwitchWidget *mScrubForwardButton = nullptr;
    cSwitchWidget *mStopButton = nullptr;
    cSwitchWidget *mPlayPauseButton = nullptr;
    cSwitchWidget *mRecordButton = nullptr;
    cStyledPanel *mMIDIChannelPanel = nullptr;
    QWidget *mChannelRow = nullptr;
    cLabeledComponent *mMIDIChannelTextField = nullptr;
    QWidget *mButtonRow = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;

    cValueWidget *mMIDIChannelValueWidget = nullptr;
    cUserControlDataRepresenter *mMIDIChannelRepresenter = nullptr;
    cSwitchWidget *mPlaySwitch = nullptr;
    cSwitchWidget *mPauseSwitch = nullptr;
    cSwitchControlDriverWrapper *mBackwardSwitchDriver = nullptr;
    cSwitchControlDriverWrapper *mForwardSwitchDriver = nullptr;
    cSwitchControlDriverWrapper *mStopSwitchDriver = nullptr;
    cSwitchControlDriverWrapper *mRecordSwitchDriver = nullptr;
    cSwitchControlDriverWrapper *mPlaySwitchDriver = nullptr;
    cSwitchControlDriverWrapper *mPauseSwitchDriver = nullptr;
    cPermissionBlockingWidget *mChannelBlocker = nullptr;
    cPermissionBlockingWidget *mApplyBlocker = nullptr;
    cPermissionBlockingWidget *mCancelBlocker = nullptr;

    // Under the dispatch lock.
    UBYTE mAppliedMIDIChannel = 0;
    UBYTE mPendingMIDIChannel = 0;
    // The page's own idea of the transport; never taken from outside.
    bool mPlaying = false;
};
