// The "PEQ" page of the processing screen, for the channel PEQ of inputs
// and mixes or for the PEQ of FX returns: a large EQ graph with the
// real-time analyser drawn over it, an output meter, and a two-tab panel.
// The "PEQ" tab holds the four bands (frequency, width and gain fields),
// the low and high band types, the PEQ in/out switch, the PEQ library and
// the RTA switch; the "RTA" tab the options of the analyser whose source is
// the page's channel and how the analyser is drawn over the graph. Its
// context menu is "PEQ Options".
//
// Every control is linked by name and parameter to the surface's channel
// selector ("Control Surface Channel Selector Lite"), which mirrors the
// selected channel's processing, or to the analysers' objects ("Surface RTA
// Control", the rack's "RTA Control Manager"); the page follows the
// selected channel itself only for its meter, its graph's channel, the
// permissions and its texts, and keeps the last channel with a PEQ.
// GUI thread; the links are made once and never removed.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/PEQBandControls.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cFormContextMenu;
class cLabeledComponent;
class cLibraryForm;
class cListenHighlightWidget;
class cPEQOptionsForm;
class cPEQWithRTAWidget;
class cPermissionBlockingWidget;
class cQtSignalSlotContinuousControllerDriver;
class cRTAButtonRotary;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cTab;
class cTabWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;
struct sTabWidgetStyle;

class cParametricForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr UBYTE NO_RTA = 255;
    enum eBand : int
    {
        BAND_LF = 0,
        BAND_LM = 1,
        BAND_HM = 2,
        BAND_HF = 3
    };

    // The controls of one band on the PEQ tab.
    struct sBand : PEQBandControls::sBandFields
    {
        cSwitchWidget *mBypass = nullptr;
        cSwitchControlDriverWrapper *mBypassDriver = nullptr;
        cCPRHighlightWidget *mGainHighlight = nullptr;
    };

    // The controls of one analyser on the RTA tab.
    struct sRTAControls
    {
        QWidget *mContainer = nullptr;
        cSwitchWidget *mMaximum = nullptr;
        cSwitchWidget *mLFDamp = nullptr;
        cSwitchWidget *mLibrary = nullptr;
        cRTAButtonRotary *mAvg = nullptr;
        cRTAButtonRotary *mPk = nullptr;
        cSwitchWidget *mFreeze = nullptr;
        cSwitchWidget *mClear = nullptr;
        cTextDisplay *mSource = nullptr;
        cSwitchControlDriverWrapper *mMaximumDriver = nullptr;
        cSwitchControlDriverWrapper *mLFDampDriver = nullptr;
        cSwitchControlDriverWrapper *mAvgButtonDriver = nullptr;
        cSwitchControlDriverWrapper *mPkButtonDriver = nullptr;
        cSwitchControlDriverWrapper *mFreezeDriver = nullptr;
        cSwitchControlDriverWrapper *mClearDriver = nullptr;
        cUserControlDriverWrapper *mAvgDriver = nullptr;
        cUserControlDriverWrapper *mPkDriver = nullptr;
        cQtSignalSlotContinuousControllerDriver *mRMSDecayDriver = nullptr;
        cPermissionBlockingWidget *mBlock = nullptr;
        cLibraryForm *mLibraryForm = nullptr;
    };

    cParametricForm(const cControlData &controlData, bool fxUnit, QWidget *parent);
    ~cParametricForm() override;

    // The permission part of ChangeChannel alone.
    void UpdatePermissionsBlocks();
    // The external-controller part of ChangeChannel alone.
    void UpdateTFTConnectedControls();
    // Which library popup follows the surface's Libraries switch.
    void UpdateForHardwareLibrarySwitch();
    // The hidden-options text for the current channel; its visibility
    // changes only when `setVisibility` is true.
    void UpdateControlsHiddenText(bool setVisibility, bool visible);
    // Releases the Avg and Pk rotaries of both analysers from the external
    // controller.
    void DisconnectRTATFTRotarys();
    void UpdateDynamicSubHelpTags();

    bool IsFXUnit() const { return mFXUnit; }
    const char *GetKind() const { return mFXUnit ? "FX Unit" : "Channel"; }
    cChannel *GetChannel() const { return mChannel; }
    const sBand &GetBand(int band) const { return mBands[size_t(band)]; }
    const sRTAControls &GetRTAControls(int rta) const { return mRTA[size_t(rta)]; }
    cPEQWithRTAWidget *GetGraph() const { return mGraph; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper *GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cSwitchWidget *GetLFTypeSwitch() const { return mTypes[0].mSwitch; }
    cSwitchWidget *GetHFTypeSwitch() const { return mTypes[1].mSwitch; }
    // Shelf, bell and pass-filter buttons of the low (0) or high (1) band.
    cSwitchWidget *GetTypeButton(int side, int type) const { return mTypes[size_t(side)].mButtons[size_t(type)]; }
    cSwitchWidget *GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget *GetPEQLibraryButton() const { return mPEQLibraryButton; }
    cSwitchWidget *GetPEQTabRTASwitch() const { return mPEQTabRTASwitch; }
    cSwitchWidget *GetRTATabRTASwitch() const { return mRTATabRTASwitch; }
    cColouredWidget *GetRTACover() const { return mRTACover; }
    cTextDisplay *GetHiddenOptionsText() const { return mHiddenOptionsText; }
    cValueWidget *GetRangeMin() const { return mRangeMin; }
    cValueWidget *GetRangeMax() const { return mRangeMax; }
    cValueWidget *GetOpacity() const { return mOpacity; }
    cSwitchWidget *GetPositionButton() const { return mPositionButton; }
    cSwitchWidget *GetRTATypeSwitch() const { return mRTATypeSwitch; }
    cEQUserControlVisibilityManager *GetVisibilityManager(int side) const
    {
        return mVisibility[size_t(side)] != nullptr ? mVisibility[size_t(side)]->GetManager() : nullptr;
    }
    cPermissionBlockingWidget *GetPEQBlock() const { return mPEQBlock; }
    cPermissionBlockingWidget *GetGraphBlock() const { return mGraphBlock; }
    cCPRHighlightWidget *GetGraphHighlight() const { return mGraphHighlight; }
    cListenHighlightWidget *GetListenHighlight() const { return mListenHighlight; }
    cLibraryForm *GetPEQLibrary() const { return mPEQLibrary; }
    cLibraryForm *GetRTALibrary(int rta) const { return mRTA[size_t(rta)].mLibraryForm; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cTab *GetPEQTab() const { return mPEQTab; }
    cTab *GetRTATab() const { return mRTATab; }
    QWidget *GetPEQPage() const { return mPEQPage; }
    QWidget *GetRTAPage() const { return mRTAPage; }
    cFormContextMenu *GetOptionsMenu() const { return mOptionsMenu; }
    cPEQOptionsForm *GetOptionsForm() const { return mOptionsForm; }
    UBYTE GetCurrentRTA() const { return mCurrentRTA; }
    // The permission area guarding the PEQ controls and the graph; -1 while
    // their blocks are off.
    int GetPEQPermission() const { return mPEQPermission; }
    // The page's help topic; its active tags are the help-linked object's.
    const QString &GetHelpTag() const { return GetHelpName(); }

signals:
    void RequestHPFGraphBandSelection();
    void RequestPEQGraphBandSelection(UBYTE Band);

public slots:
    void ChangeChannel(cChannel *Channel);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private slots:
    void PEQLibraryButtonPressed();
    void RTALibraryButtonPressed();
    void LFShelfButtonPressed();
    void LFBellButtonPressed();
    void LFHPassButtonPressed();
    void LFTypeChangedPressed(UBYTE State);
    void HFShelfButtonPressed();
    void HFBellButtonPressed();
    void HFLPassButtonPressed();
    void HFTypeChangedPressed(UBYTE State);
    void RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel);
    void TabDisconnectTFTRotarys();
    void RTAButtonStateChanged(UBYTE State);
    void RTARMSAttackChanged(int RTANumber);
    void PEQRTATypeUpdated(bool Type);
    void TabChanged();
    void UserProfileChanged();
    void RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster);

private:
    // The page (ParametricForm.cpp).
    void CreateBaseUIComponents();
    void CreateTabPanel();
    void CreatePEQPage();
    void CreateBandControls(int band);
    void CreateTypeControls();
    void CreateUI();
    void CreateBandDrivers();
    void CreateVisibilityManagers();
    void CreateLibraries();
    void CreatePermissionsBlocks();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    bool IsPEQTabActive() const;
    bool IsRTATabActive() const;
    // The RTA tab (ParametricFormRTA.cpp).
    void CreateRTAComponents();
    void CreateRTAContainer(int rta);
    void CreateVisualisationOptions();
    void CreateRTADrivers();
    void CreateRTAAssignments();
    void ConnectRTASignals();
    void DisconnectVisualisationRotarys();

    const bool mFXUnit;
    cChannel *mChannel = nullptr;
    int mPEQPermission = -1;
    UWORD mOptionsMenuWidth = 0;
    UWORD mOptionsMenuHeight = 0;

    cPEQWithRTAWidget *mGraph = nullptr;
    cStyledPanel *mTabPanel = nullptr;
    cTabWidget *mTabWidget = nullptr;
    std::unique_ptr<sTabWidgetStyle> mTabStyle;
    cTab *mPEQTab = nullptr;
    cTab *mRTATab = nullptr;
    QWidget *mPEQPage = nullptr;
    QWidget *mRTAPage = nullptr;

    std::array<sBand, NUMBER_OF_BANDS> mBands;
    // The low and high band's type controls and the managers that show
    // those bands' fields by type.
    std::array<PEQBandControls::sTypeControls, 2> mTypes;
    std::array<std::unique_ptr<PEQBandControls::cBandVisibility>, 2> mVisibility;
    cSwitchWidget *mInOutSwitch = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cSwitchWidget *mPEQLibraryButton = nullptr;
    cSwitchWidget *mPEQTabRTASwitch = nullptr;
    cSwitchControlDriverWrapper *mPEQTabRTADriver = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    cCPRHighlightWidget *mGraphHighlight = nullptr;
    cListenHighlightWidget *mListenHighlight = nullptr;
    cPermissionBlockingWidget *mPEQBlock = nullptr;
    cPermissionBlockingWidget *mGraphBlock = nullptr;
    cLibraryForm *mPEQLibrary = nullptr;
    cFormContextMenu *mOptionsMenu = nullptr;
    cPEQOptionsForm *mOptionsForm = nullptr;

    // The RTA tab.
    UBYTE mCurrentRTA = NO_RTA;
    std::array<sRTAControls, NUMBER_OF_RTAS> mRTA;
    cTextDisplay *mHiddenOptionsText = nullptr;
    cValueWidget *mRangeMin = nullptr;
    cValueWidget *mRangeMax = nullptr;
    cValueWidget *mOpacity = nullptr;
    cSwitchWidget *mPositionButton = nullptr;
    cSwitchWidget *mRTATypeSwitch = nullptr;
    cLabeledComponent *mRangeMinComponent = nullptr;
    cLabeledComponent *mRangeMaxComponent = nullptr;
    cLabeledComponent *mPositionComponent = nullptr;
    cLabeledComponent *mOpacityComponent = nullptr;
    cUserControlDriverWrapper *mRangeMinDriver = nullptr;
    cUserControlDriverWrapper *mRangeMaxDriver = nullptr;
    cUserControlDriverWrapper *mOpacityDriver = nullptr;
    cSwitchControlDriverWrapper *mRTATypeDriver = nullptr;
    cSwitchWidget *mRTATabRTASwitch = nullptr;
    cSwitchControlDriverWrapper *mRTATabRTADriver = nullptr;
    cColouredWidget *mRTACover = nullptr;
    std::array<cPermissionBlockingWidget *, 4> mVisualisationBlocks{};
    cSwitchImages *mResizeImages = nullptr;
};
