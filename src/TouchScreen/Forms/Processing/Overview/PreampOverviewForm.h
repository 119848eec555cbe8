// The selected channel's preamp on an overview page: on the input page the
// input's own preamp (a narrow panel), on the mix page the mix's external
// input (a wide one). It shows the source feeding the channel, the 48V and
// polarity indicators, gain (moved by the pad) and trim, the virtual sound
// check notice in the gain's place, and the valve logo of the preamp
// model. The values come from the surface's channel selector lite; the
// source, title and visibility follow the channel. Read-only: a press goes
// to the page. GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cCPRHighlightWidget;
class cChannel;
class cImageWidget;
class cJTCCExponentSwitcher;
class cLabeledComponent;
class cListenHighlightWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cPreampOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // `inputPage`: the narrow panel of the input page; else the mix page's.
    cPreampOverviewForm(bool inputPage, const cControlData &controlData, QWidget *parent);
    ~cPreampOverviewForm() override;

    void Init(const QString &name);

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cTextDisplay *GetSource() const { return mSource; }
    cSwitchWidget *GetPhantom() const { return mPhantom; }
    cSwitchWidget *GetPolarity() const { return mPolarity; }
    cLabeledComponent *GetGain() const { return mGain; }
    cLabeledComponent *GetTrim() const { return mTrim; }
    cValueWidget *GetGainValue() const { return mGainValue; }
    cValueWidget *GetTrimValue() const { return mTrimValue; }
    cUserControlDriverWrapper *GetGainDriver() const { return mGainDriver; }
    cUserControlDriverWrapper *GetTrimDriver() const { return mTrimDriver; }
    cTextDisplay *GetVirtualSoundCheck() const { return mVirtualSoundCheck; }
    cImageWidget *GetDualStageLogo() const { return mDualStageLogo; }
    cImageWidget *GetSingleStageLogo() const { return mSingleStageLogo; }
    cQtSignalSlotSwitchDriver *GetVirtualSoundCheckModeDriver() const { return mVirtualSoundCheckMode; }
    cPreampModelTypeWatcher *GetModelWatcher() const { return mModelWatcher.get(); }
    cCPRHighlightWidget *GetPreampCopyPaste() const { return mPreampCopyPaste; }
    cCPRHighlightWidget *GetTrimCopyPaste() const { return mTrimCopyPaste; }
    cListenHighlightWidget *GetPreampListen() const { return mPreampListen; }
    cListenHighlightWidget *GetTrimListen() const { return mTrimListen; }
    // Whether virtual sound check plays this channel back from the recorder.
    bool IsVirtualSoundCheckInForce() const;

    QRect GetScaledGeometry(const QRect &geometry) const;

private slots:
    void ChangeChannel(cChannel *Channel);
    void ReceivePointUpdated(cChannel *Channel);
    void HasPreampChanged();
    void PreampModelModeChanged();
    void VirtualSoundCheckModeChanged();
    void UpdateTitle();
    void UpdatePreamp();

private:
    void CreateUI(const QString &name);
    void CreateStaticAssignments();
    void UpdateVisibility();
    void ConnectChannel(bool connecting);
    // Moves the description signal from the point followed to `point`.
    void Follow(QPointer<cAudioSendPoint> &followed, cAudioSendPoint *point);

    const bool mInputPage;
    bool mInitialised = false;
    cChannel *mChannel = nullptr;
    QPointer<cAudioSendPoint> mLeftSource;
    QPointer<cAudioSendPoint> mRightSource;
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mSource = nullptr;
    cSwitchWidget *mPhantom = nullptr;
    cSwitchWidget *mPolarity = nullptr;
    cValueWidget *mGainValue = nullptr;
    cValueWidget *mTrimValue = nullptr;
    cLabeledComponent *mGain = nullptr;
    cLabeledComponent *mTrim = nullptr;
    cTextDisplay *mVirtualSoundCheck = nullptr;
    cImageWidget *mDualStageLogo = nullptr;
    cImageWidget *mSingleStageLogo = nullptr;
    cCPRHighlightWidget *mPreampCopyPaste = nullptr;
    cCPRHighlightWidget *mTrimCopyPaste = nullptr;
    cListenHighlightWidget *mPreampListen = nullptr;
    cListenHighlightWidget *mTrimListen = nullptr;
    cSwitchControlDriverWrapper *mPhantomDriver = nullptr;
    cSwitchControlDriverWrapper *mPolarityDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;
    cUserControlDriverWrapper *mTrimDriver = nullptr;
    cJTCCExponentSwitcher *mPadSwitcher = nullptr;
    cQtSignalSlotSwitchDriver *mVirtualSoundCheckMode = nullptr;
    tNetObjectPtr<cPreampModelTypeWatcher> mModelWatcher;
};
