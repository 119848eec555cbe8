// The west column of processing and unified screens: preamp gain, trim, the
// high-pass and the low-pass filter of the selected channel, top to bottom.
// Every control is linked once to the surface's channel selector lite, which
// follows the selected channel, so a channel change only decides which
// sections show, moves the meters and relinks the preamp-on-surface flag.
// Releasing a touch on a section opens its processing tab.
//
// GUI thread, all of it. The drivers it owns take messages on the dispatch
// thread and reach the form through queued signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <memory>

class cAudioDriver;
class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cImageWidget;
class cJTCCExponentSwitcher;
class cLabeledComponent;
class cListenHighlightWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cRotaryWidget;
class cSocket;
class cSocketProxy;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserInterfaceDialog;
class cValueWidget;

class cWestProcessingForm : public cPlainForm
{
    Q_OBJECT
public:
    // The sections, top to bottom.
    enum eSection
    {
        SECTION_GAIN = 0,
        SECTION_TRIM = 1,
        SECTION_HPF = 2,
        SECTION_LPF = 3,
        NUMBER_OF_SECTIONS = 4
    };

    cWestProcessingForm(const cControlData &controlData, QWidget *parent);
    ~cWestProcessingForm() override;

    // Builds the controls and links, then shows the selected channel. Once.
    void Init();
    bool IsInitialised() const { return mInitialised; }

    // What tests and the screen look at.
    cChannel *GetChannel() const;
    cSocketProxy *GetPreampProxy() const;
    cSocket *GetVirtualSocket() const;
    bool IsSectionShown(eSection section) const { return mSectionShown[section]; }
    cColouredWidget *GetSectionArea(eSection section) const { return mAreas[section]; }
    cRotaryWidget *GetGainRotary() const { return mGainRotary; }
    cRotaryWidget *GetTrimRotary() const { return mTrimRotary; }
    cValueWidget *GetGainValue() const { return mGainValue; }
    cValueWidget *GetTrimValue() const { return mTrimValue; }
    cValueWidget *GetHPFValue() const { return mHPFValue; }
    cValueWidget *GetLPFValue() const { return mLPFValue; }
    cTextDisplay *GetActiveInputDisplay() const { return mActiveInput; }
    cStereoReadyMeterContainer *GetTrimMeter() const { return mTrimMeter; }
    cStereoReadyMeterContainer *GetPreampModelMeter() const { return mPreampModelMeter; }
    cStereoReadyMeterDriverWrapper *GetTrimMeterDriver() const { return mTrimMeterDriver.get(); }
    cStereoReadyMeterDriverWrapper *GetPreampModelMeterDriver() const { return mModelMeterDriver.get(); }
    QWidget *GetPreampModelLogo() const { return mPreampModelLogo; }
    cImageWidget *GetDualStageLogo() const { return mDualStageLogo; }
    cImageWidget *GetSingleStageLogo() const { return mSingleStageLogo; }
    cParametricWidget *GetHPFGraph() const { return mHPFGraph; }
    cParametricWidget *GetLPFGraph() const { return mLPFGraph; }
    cPreampModelTypeWatcher *GetModelTypeWatcher() const { return mModelWatcher.get(); }
    cQtSignalSlotSwitchDriver *GetVirtualSoundCheckModeDriver() const { return mModeDriver.get(); }
    cCPRHighlightWidget *GetCPRHighlight(eSection section) const { return mCPRHighlights[section]; }
    cListenHighlightWidget *GetListenHighlight(eSection section) const { return mListenHighlights[section]; }
    // The "PreAmp Option Manager" parameter the on-surface flag is linked
    // to now; 0 while it is linked to none.
    UWORD GetOnSurfaceParameter() const { return mOnSurfaceParameter; }
    // The mode of the last read of "Channel Mapper" 0x108A, and its name.
    int GetVirtualSoundCheckMode() const;
    static QString VirtualSoundCheckModeName(int mode);

public slots:
    void ChangeChannel(cChannel *Channel);
    void Link();
    void ShowWidgets();
    void PreampModelModeChanged();
    void SetActiveInputText(UBYTE Source);
    void InputABCDUpdate(UBYTE InputChannel, bool Enabled);
    void ReceivePointUpdated(cChannel *Channel);
    void SocketStatusUpdated();
    void VirtualSoundCheckActiveChanged();
    void PreampOnSurfaceChanged(UBYTE Value);
    void GainSelPressed(QPoint Position);
    void TrimSelPressed(QPoint Position);
    void HPFSelPressed(QPoint Position);
    void LPFSelPressed(QPoint Position);
    void GainSelReleased(QPoint Position);
    void TrimSelReleased(QPoint Position);
    void HPFSelReleased(QPoint Position);
    void LPFSelReleased(QPoint Position);
    // 0 links the on-surface flag of the shown input, 1 removes the link.
    void CreateDynamicChannelAssignments(UBYTE Remove);

private:
    // Drivers that are not net objects themselves leave the router under
    // the dispatch lock, like the net objects.
    struct sDriverDeleter
    {
        void operator()(cAudioDriver *driver) const;
    };
    template <class T>
    using tDriverPtr = std::unique_ptr<T, sDriverDeleter>;

    void CreateLayout();
    cColouredWidget *MakeArea(eSection section, const char *name, const QRect &rect);
    cLabeledComponent *MakeFrame(QWidget *parent, const char *name, const QRect &rect, const char *style);
    cValueWidget *MakeValue(QWidget *parent, const char *name, const QRect &rect, const QSize &minimum);
    cRotaryWidget *MakeRotary(cLabeledComponent *frame, bool red, const QString &label);
    cParametricWidget *MakeGraph(cLabeledComponent *frame, bool highPass, const QString &label);
    void CreateSectionDrivers();
    void CreateHighlights();
    void ConnectSignals();
    void ApplyVisibility(bool gain, bool trim, bool hpf, bool lpf);
    cUserInterfaceDialog *Dialog() const;
    void OpenTab(int tab);
    void TryToConnectFilter(bool lowPass);

    bool mInitialised = false;
    QPointer<cChannel> mChannel;
    QPointer<cSocketProxy> mPreampProxy;
    QPointer<cSocket> mVirtualSocket;
    QMetaObject::Connection mProxyConnection;
    QMetaObject::Connection mVirtualSocketConnection;
    std::array<bool, NUMBER_OF_SECTIONS> mSectionShown{};
    UWORD mOnSurfaceParameter = 0;

    cStyledPanel *mWestPanel = nullptr;
    std::array<cColouredWidget *, NUMBER_OF_SECTIONS> mAreas{};
    cLabeledComponent *mGainFrame = nullptr;
    cLabeledComponent *mTrimFrame = nullptr;
    cLabeledComponent *mHPFFrame = nullptr;
    cLabeledComponent *mLPFFrame = nullptr;
    cRotaryWidget *mGainRotary = nullptr;
    cRotaryWidget *mTrimRotary = nullptr;
    cValueWidget *mGainValue = nullptr;
    cValueWidget *mTrimValue = nullptr;
    cValueWidget *mHPFValue = nullptr;
    cValueWidget *mLPFValue = nullptr;
    cTextDisplay *mActiveInput = nullptr;
    cStereoReadyMeterContainer *mTrimMeter = nullptr;
    cStereoReadyMeterContainer *mPreampModelMeter = nullptr;
    QWidget *mPreampModelLogo = nullptr;
    cImageWidget *mDualStageLogo = nullptr;
    cImageWidget *mSingleStageLogo = nullptr;
    cParametricWidget *mHPFGraph = nullptr;
    cParametricWidget *mLPFGraph = nullptr;
    std::array<cSwitchWidget *, NUMBER_OF_SECTIONS> mSelSwitches{};
    std::array<cCPRHighlightWidget *, NUMBER_OF_SECTIONS> mCPRHighlights{};
    std::array<cListenHighlightWidget *, NUMBER_OF_SECTIONS> mListenHighlights{};

    std::unique_ptr<cUserControlDriverWrapper> mGainRotaryDriver;
    std::unique_ptr<cUserControlDriverWrapper> mGainValueDriver;
    std::unique_ptr<cUserControlDriverWrapper> mTrimRotaryDriver;
    std::unique_ptr<cUserControlDriverWrapper> mTrimValueDriver;
    std::unique_ptr<cUserControlDriverWrapper> mHPFValueDriver;
    std::unique_ptr<cUserControlDriverWrapper> mLPFValueDriver;
    std::array<std::unique_ptr<cSwitchControlDriverWrapper>, NUMBER_OF_SECTIONS> mSelDrivers;
    std::unique_ptr<cStereoReadyMeterDriverWrapper> mTrimMeterDriver;
    std::unique_ptr<cStereoReadyMeterDriverWrapper> mModelMeterDriver;
    tNetObjectPtr<cJTCCExponentSwitcher> mPadSwitcher;
    tNetObjectPtr<cPreampModelTypeWatcher> mModelWatcher;
    tDriverPtr<cSwitchWidgetDriver> mOnSurfaceDriver;
    tDriverPtr<cQtSignalSlotSwitchDriver> mModeDriver;
};
