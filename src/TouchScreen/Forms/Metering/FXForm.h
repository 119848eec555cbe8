// The FX rack screen: a title row with the global tap tempo and the front
// and back panel keys, a flickable row of the sixteen FX unit buttons, the
// selected unit's front or back panel, and a bottom strip with the FX
// library and either the unit's routing panels (where its input comes from
// and its output goes, with faders, PAFL, mute and meters bound to the
// rack's mixers) or its insert panel when the unit is a channel insert.
// GUI thread, all of it; the four switch drivers report from the dispatch
// thread through queued signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitParent.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Metering/FXRackLinks.h"

#include <QPointer>

#include <array>

class cChannel;
class cFXInsertControlForm;
class cFXLibraryForm;
class cFXPEQObject;
class cFXPanelRebuildQueue;
class cFXRack;
class cFXUniversalBackPanel;
class cFXUnit;
class cFXUnitButton;
class cFlickableScrollArea;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cCPRHighlightWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cSwitchableColouredPanel;
class cTextDisplay;
class cTitleToolbar;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidgetWithValue;
class QTimer;

class cFXForm : public cFormBase, public cFXUnitParent
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    // The global tap tempo's value box and the place of its labelled
    // component, in unscaled pixels. The box writes its figures in the small
    // label font, in which "  500 ms  " and "  120 BPM  " share its one line.
    static constexpr int TAP_BOX_WIDTH = 120;
    static constexpr int TAP_BOX_HEIGHT = 20;
    static constexpr int TAP_COMPONENT_X = 255;
    static constexpr int TAP_COMPONENT_Y = 2;

    // The widgets and drivers of one unit's bottom strip.
    struct sUnitStrip
    {
        cStyledPanel *mSendPanel = nullptr;
        cStyledPanel *mUnitPanel = nullptr;
        cStyledPanel *mReturnPanel = nullptr;
        cStyledPanel *mCurrentMixPanel = nullptr;
        cFXInsertControlForm *mInsertPanel = nullptr;
        cTextDisplay *mSendTitle = nullptr;
        cLabeledComponent *mSendPAFL = nullptr;
        cStereoReadyMeterContainer *mSendMeter = nullptr;
        cLabeledComponent *mSendMute = nullptr;
        cLabeledComponent *mSendFader = nullptr;
        cTextDisplay *mSendFaderLabel = nullptr;
        std::array<cTextDisplay *, 3> mDirectOutLines{};
        cSwitchableColouredPanel *mPEQIndicator = nullptr;
        cSwitchWidget *mPEQButton = nullptr;
        cFXPEQObject *mPEQPopup = nullptr;
        cTextDisplay *mReturnTitle = nullptr;
        cTextDisplay *mReturnSuffix = nullptr;
        cLabeledComponent *mReturnPAFL = nullptr;
        cStereoReadyMeterContainer *mReturnMeter = nullptr;
        cLabeledComponent *mReturnMute = nullptr;
        cWidgetWithValue *mReturnFader = nullptr;
        cTextDisplay *mCurrentMixCaption = nullptr;
        std::array<cTextDisplay *, 2> mCurrentMixLines{};
        cLabeledComponent *mSendLevel = nullptr;
        cRotaryWidget *mSendLevelRotary = nullptr;
        cSwitchControlDriverWrapper *mSendPAFLDriver = nullptr;
        cSwitchControlDriverWrapper *mSendMuteDriver = nullptr;
        cStereoReadyMeterDriverWrapper *mSendMeterDriver = nullptr;
        cUserControlDriverWrapper *mSendFaderDriver = nullptr;
        cSwitchControlDriverWrapper *mPEQInDriver = nullptr;
        cCPRHighlightWidget *mPEQHighlight = nullptr;
        cSwitchControlDriverWrapper *mReturnPAFLDriver = nullptr;
        cSwitchControlDriverWrapper *mReturnMuteDriver = nullptr;
        cStereoReadyMeterDriverWrapper *mReturnMeterDriver = nullptr;
        cUserControlDriverWrapper *mReturnFaderDriver = nullptr;
        cUserControlDriverWrapper *mSendLevelDriver = nullptr;
        cFormBase *mFrontPanel = nullptr;
        cFXUniversalBackPanel *mBackPanel = nullptr;
        // The links last queued per purpose.
        cFXRackLinks::tCommands mSendLinks;
        cFXRackLinks::tCommands mReturnLinks;
        cFXRackLinks::tCommands mCurrentMixLinks;
        cFXRackLinks::tCommands mInsertInLinks;
    };

    cFXForm(const cControlData &controlData, QWidget *parent);
    ~cFXForm() override;

    // The front panel of the unit's current type, its net objects named
    // after `name`, a child of `parentForm`; the caller owns it.
    static cFXControlUnitBase *CreateFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);

    void FXUnitSelected(unsigned char unit, bool detachExternalController) override;
    UBYTE GetSelectedFXUnit() const { return mSelectedUnit; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }
    void SetShowingBackPanel(bool back);
    void CreateFXFrontPanel(cFXUnit *unit);
    void CreateFXBackPanel(cFXUnit *unit);
    void ResetBottomPanels();
    void SetCurentMixComponentsVisible();
    void ClosePEQPopup(unsigned char unit);
    // One press of the tap tempo box at `timeStamp` milliseconds.
    void GlobalTapPressed(long timeStamp);

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage *, eMessageResult) override {}

    BookmarkCandidateList GetBookmarkCandidates() const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    // For the tests and the menu handler.
    const sUnitStrip &GetUnitStrip(int unit) const { return mStrips[size_t(unit)]; }
    cFXLibraryForm *GetLibraryForm() const { return mLibraryForm; }
    cFlickableScrollArea *GetButtonArea() const { return mButtonArea; }
    cFXUnitButton *GetUnitButton(int unit) const { return mButtons[size_t(unit)]; }
    cValueWidget *GetTapTempo() const { return mTapTempo; }
    cUserControlDriverWrapper *GetTapTempoDriver() const { return mTapDriver; }
    cSwitchWidget *GetFrontPanelButton() const { return mFrontButton; }
    cSwitchWidget *GetBackPanelButton() const { return mBackButton; }
    UBYTE GetPAFLBus() const { return mPAFLBus; }
    cChannel *GetCurrentMixChannel() const { return mCurrentMix; }
    // Whether a front panel replacement still waits for the builder.
    bool IsRebuildPending() const;

public slots:
    void FrontPanelButton();
    void BackPanelButton();
    void PEQButtonPressedRequested(int FXNumber);
    void DirectOutSource(UBYTE value);
    void DirectOutFollowFader(UBYTE value);
    void DirectOutFollowMute(UBYTE value);
    void MixChannelChanged(cChannel *channel);
    void CurrentMixChannelNameChanged();
    void ReceivePointUpdated(cFXUnit *unit);
    void SendPointUpdated(cFXUnit *unit);
    void ExpandedIOTypeChanged(cFXUnit *unit);
    void IFXDSPProgTypeChanged(cFXUnit *unit);
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void SurfacePAFLChanged(UBYTE value);
    void UpdateFXPanel();

private:
    // On the settings and unified screens the help viewer goes with a
    // change of side.
    void HideHelpOnFullScreens() const;
    void Init();
    void InitTitle();
    void InitButtonPanel();
    void InitBottomPanels();
    void CreateBottomPanelComponents();
    void CreateUnitStrip(int unit);
    void ConnectSignals();
    void Resize();
    void ShowPanel(cFormBase *panel);
    void ReplaceFrontPanel(cFXUnit *unit);
    bool IsCurrentMixChannelTypeRelivantForFXSendLevel() const;

    // Links (one unit or all).
    cFXRackLinks::sContext LinkContext() const;
    void CreateStaticAssignments();
    void CreateDynamicSendAssignments(cFXUnit *unit);
    void CreateDynamicReturnAssignments(cFXUnit *unit);
    void CreateCurrentMixSendAssignments(cFXUnit *unit);
    void CreateInsertInAssignments(cFXUnit *unit);
    void ResetSendPointMeters(cFXUnit *unit);
    void ResetReceivePointMeters(cFXUnit *unit);
    cFXUnit *Unit(int n) const;

    cFXRack *mRack = nullptr;
    UBYTE mSelectedUnit = 0;
    bool mShowingBackPanel = false;
    UBYTE mPAFLBus = 0;
    QPointer<cChannel> mCurrentMix;
    std::array<sUnitStrip, NUMBER_OF_FX_UNITS> mStrips;
    std::array<cFXUnitButton *, NUMBER_OF_FX_UNITS> mButtons{};
    cFXLibraryForm *mLibraryForm = nullptr;
    cFlickableScrollArea *mButtonArea = nullptr;
    QWidget *mButtonContainer = nullptr;
    cStyledPanel *mButtonPanel = nullptr;
    cTitleToolbar *mTitle = nullptr;
    cValueWidget *mTapTempo = nullptr;
    cLabeledComponent *mTapComponent = nullptr;
    cUserControlDriverWrapper *mTapDriver = nullptr;
    cSwitchWidget *mFrontButton = nullptr;
    cSwitchWidget *mBackButton = nullptr;
    cSwitchWidgetDriver *mDirectOutSourceDriver = nullptr;
    cSwitchWidgetDriver *mDirectOutFollowFaderDriver = nullptr;
    cSwitchWidgetDriver *mDirectOutFollowMuteDriver = nullptr;
    cSwitchWidgetDriver *mPAFLDriver = nullptr;
    bool mTapArmed = false;
    long mLastTap = 0;
    // Units whose front panel waits for the builder to be idle.
    cFXPanelRebuildQueue *mRebuilds = nullptr;
};
