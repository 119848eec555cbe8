// The page of a mix channel's graphic EQ while it runs as the 12-band mix
// PEQ: held hidden by the graphic EQ page, which shows it for that type,
// places the output meter where it asks and relays its requests (the type
// list, the libraries, the analyser libraries) to its own popups.
//
// It shows the 12-band graph over the analyser, four bands to a page, and
// below it a tab widget: three band pages (each band's frequency, width and
// gain boxes and in/out switch, the EQ's in/out switch, the library and
// type buttons, the outer bands' type selectors) and the analyser's page
// (NEQ12BandRTA.cpp). Every control is linked to the surface's channel
// selector lite, which follows the selected channel, or to the analysers'
// objects; the page holds no EQ values itself and keeps the last channel
// that had a graphic EQ. GUI thread; the links are made once.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cEQUserControlVisibilityManager;
class cFormBase;
class cLabeledComponent;
class cListenHighlightWidget;
class cNEQEQSelectWidget;
class cPEQFiltSlopeSelectWithRTAWidget;
class cPermissionBlockingWidget;
class cQtSignalSlotContinuousControllerDriver;
class cRTAButtonRotary;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTabLinkedWidget;
class cTabWidget;
class cTextDisplay;
class cUserControl;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;
struct sTabWidgetStyle;

class cNEQ12Band : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int NUM_OF_PEQ_BAND_PAGES = 3;
    static constexpr int NUM_OF_BANDS_PER_PAGE = 4;
    static constexpr int NUM_OF_PEQ_BANDS = 12;
    static constexpr int PANEL_WIDTH = 770;
    static constexpr int CONTROL_PANEL_HEIGHT = 262;
    static constexpr int GRAPH_WIDTH = 748;
    static constexpr int GRAPH_HEIGHT = 273;
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr UBYTE NO_RTA = 255;
    // Tabs 0 to 2 hold four bands each; the last is the analyser's.
    static constexpr UBYTE NUMBER_OF_BAND_TABS = NUM_OF_PEQ_BAND_PAGES;
    static constexpr UBYTE RTA_TAB = 3;
    // The graphic EQ type the page stands for in its requests.
    static const eGEQType mNEQType;

    // One band's controls.
    struct sBand
    {
        cValueWidget *mFrequency = nullptr;
        cValueWidget *mWidth = nullptr;
        cValueWidget *mGain = nullptr;
        cSwitchWidget *mBypass = nullptr;
        cCPRHighlightWidget *mGainHighlight = nullptr;
        cUserControlDriverWrapper *mFrequencyDriver = nullptr;
        cUserControlDataRepresenter *mWidthDriver = nullptr;
        cUserControlDriverWrapper *mGainDriver = nullptr;
        cSwitchControlDriverWrapper *mBypassDriver = nullptr;
    };
    // What every band page has besides its four bands.
    struct sBandPage
    {
        cTabLinkedWidget *mTabPage = nullptr;
        QWidget *mContents = nullptr;
        cTab *mTab = nullptr;
        cSwitchWidget *mInOut = nullptr;
        cSwitchControlDriverWrapper *mInOutDriver = nullptr;
        cSwitchWidget *mLibrary = nullptr;
        cSwitchWidget *mType = nullptr;
        cPermissionBlockingWidget *mBlock = nullptr;
    };
    // One analyser's controls on the analyser's page.
    struct sRTAControls
    {
        QWidget *mPanel = nullptr;
        cSwitchWidget *mFreeze = nullptr;
        cSwitchWidget *mClear = nullptr;
        cTextDisplay *mMaster = nullptr;
        cSwitchWidget *mLibrary = nullptr;
        cSwitchWidget *mLFDamp = nullptr;
        cRTAButtonRotary *mAvg = nullptr;
        cRTAButtonRotary *mPk = nullptr;
        cSwitchWidget *mMaximum = nullptr;
        cSwitchControlDriverWrapper *mAvgButtonDriver = nullptr;
        cSwitchControlDriverWrapper *mPkButtonDriver = nullptr;
        cSwitchControlDriverWrapper *mMaximumDriver = nullptr;
        cSwitchControlDriverWrapper *mLFDampDriver = nullptr;
        cUserControlDriverWrapper *mAvgDriver = nullptr;
        cQtSignalSlotContinuousControllerDriver *mRMSDecayDriver = nullptr;
        cUserControlDriverWrapper *mPkDriver = nullptr;
        cSwitchControlDriverWrapper *mClearDriver = nullptr;
        cSwitchControlDriverWrapper *mFreezeDriver = nullptr;
        cPermissionBlockingWidget *mBlock = nullptr;
    };

    cNEQ12Band(cFormBase *form, const cControlData &controlData);
    ~cNEQ12Band() override;

    // Where the page wants the graphic EQ page's output meter, unscaled.
    QRect GetReqestedStereoMeterPosition() const;
    // The tab bar's active tab: 0 to 2 the band pages, 3 the analyser's.
    UBYTE GetCurrentTabIndex() const;
    // Asks the tab widget for a tab; a tab past the analyser's is refused.
    void SetCurrentTabIndex(UBYTE tab);

    cPEQFiltSlopeSelectWithRTAWidget *GetGraph() const { return mGraph; }
    cNEQEQSelectWidget *GetLowSideSelect() const { return mLowSide; }
    cNEQEQSelectWidget *GetHighSideSelect() const { return mHighSide; }
    const sBand &GetBand(int band) const { return mBands[size_t(band)]; }
    const sBandPage &GetBandPage(int page) const { return mPages[size_t(page)]; }
    const sRTAControls &GetRTAControls(int rta) const { return mRTA[size_t(rta)]; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cTabBar *GetTabBar() const { return mTabBar; }
    cTab *GetRTATab() const { return mRTATab; }
    QWidget *GetRTAPage() const { return mRTAPage; }
    cPermissionBlockingWidget *GetGraphBlock() const { return mGraphBlock; }
    cEQUserControlVisibilityManager *GetVisibilityManager(int side) const { return mVisibilityManagers[size_t(side)]; }
    cUserControlVisibilityDriver *GetVisibilityDriver(int side) const { return mVisibilityDrivers[size_t(side)]; }
    cCPRHighlightWidget *GetGraphHighlight() const { return mGraphHighlight; }
    cListenHighlightWidget *GetListenHighlight() const { return mListenHighlight; }
    cChannel *GetChannel() const { return mChannel; }
    UBYTE GetCurrentRTA() const { return mCurrentRTA; }
    cTextDisplay *GetHiddenControlsText() const { return mHiddenControlsText; }
    cValueWidget *GetRangeMin() const { return mRangeMin; }
    cValueWidget *GetRangeMax() const { return mRangeMax; }
    cValueWidget *GetOpacity() const { return mOpacity; }
    cSwitchWidget *GetPositionSwitch() const { return mPositionSwitch; }
    cSwitchWidget *GetRTATypeSwitch() const { return mRTATypeSwitch; }
    cSwitchWidget *GetRTASwitch() const { return mRTASwitch; }
    cColouredWidget *GetRTACover() const { return mRTACover; }
    const std::array<cPermissionBlockingWidget *, 4> &GetVisualisationBlocks() const { return mVisualisationBlocks; }
    // The hidden-controls text for the current channel; shown or hidden by
    // `visible` only when `apply` is set.
    void UpdateControlsHiddenText(bool apply, bool visible);
    // Releases the four analyser rotaries from the external controller.
    void DisconnectRTATFTRotarys();

signals:
    void RequestNEQLibraryForm();
    void RequestNEQTypeSelect();
    void RequestPEQGraphBandSelection(UBYTE Band);
    void RequestNEQLibrarySwitchDisable(eGEQType SenderType, bool IgnoreLibrarySwitch, bool DisableSwitchAction);
    void RequestNEQFormRTASourceChange(eGEQType NEQType, UBYTE RTANumber);
    void RequestRTALibraryFormShow(eGEQType NEQType, UBYTE RTANumber);
    void RequestRTALibraryFormIgnoreSwitch(eGEQType NEQType, UBYTE RTANumber, bool Ignore);
    void TabChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void RTALibraryButtonPressed();
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster);
    void RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel);
    void TabDisconnectTFTRotarys();
    void RTAButtonStateChanged(UBYTE State);
    void RTARMSAttackChanged(int RTANumber);
    void PEQRTATypeUpdated(bool Type);
    void ChangeChannel(cChannel *Channel);
    void UserProfileChanged();
    void UpdateForHardwareLibrarySwitch();

private:
    // The page (NEQ12Band.cpp).
    void CreateUI();
    void CreateGraph();
    void CreateControlsPanel();
    void CreateBandPage(int page);
    void CreateRTAPage();
    QWidget *MakeTabPage(const QString &name, cTabLinkedWidget *&page);
    void CreateBand(int band);
    void CreateVisibilityManagers();
    void CreatePermissionsBlocks();
    void UpdatePermissionsBlocks();
    void CreateStaticAssignments();
    void ConnectPage();
    // The analyser's page (NEQ12BandRTA.cpp).
    void CreateRTAComponents();
    void CreateRTAPanel(int rta);
    void CreateVisualisationOptions();
    void CreateRTADrivers();
    void CreateRTAAnalyserControls(int rta);
    void CreateRTAPermissionsBlocks();
    void CreateRTAAssignments();
    void ConnectRTAManager();
    // The analyser manager's current type, links and master.
    void StartRTAManagerState();
    void DisconnectVisualisationRotarys();

    cFormBase *mForm;
    cChannel *mChannel = nullptr;
    bool mShown = false;

    cPEQFiltSlopeSelectWithRTAWidget *mGraph = nullptr;
    cCPRHighlightWidget *mGraphHighlight = nullptr;
    cListenHighlightWidget *mListenHighlight = nullptr;
    cStyledPanel *mControlsPanel = nullptr;
    cTabBar *mTabBar = nullptr;
    cTabWidget *mTabWidget = nullptr;
    std::unique_ptr<sTabWidgetStyle> mTabStyle;
    std::array<sBandPage, NUM_OF_PEQ_BAND_PAGES> mPages;
    std::array<sBand, NUM_OF_PEQ_BANDS> mBands;
    cNEQEQSelectWidget *mLowSide = nullptr;
    cNEQEQSelectWidget *mHighSide = nullptr;
    std::array<cEQUserControlVisibilityManager *, 2> mVisibilityManagers{};
    std::array<cUserControlVisibilityDriver *, 2> mVisibilityDrivers{};
    cPermissionBlockingWidget *mGraphBlock = nullptr;

    // The analyser's page.
    cTab *mRTATab = nullptr;
    QWidget *mRTAPage = nullptr;
    UBYTE mCurrentRTA = NO_RTA;
    std::array<sRTAControls, NUMBER_OF_RTAS> mRTA;
    cTextDisplay *mHiddenControlsText = nullptr;
    cValueWidget *mRangeMin = nullptr;
    cValueWidget *mRangeMax = nullptr;
    cValueWidget *mOpacity = nullptr;
    cSwitchWidget *mPositionSwitch = nullptr;
    cSwitchWidget *mRTATypeSwitch = nullptr;
    cSwitchWidget *mRTASwitch = nullptr;
    cColouredWidget *mRTACover = nullptr;
    std::array<cLabeledComponent *, 4> mGuardedComponents{};
    std::array<cPermissionBlockingWidget *, 4> mVisualisationBlocks{};
    cUserControlDriverWrapper *mRangeMinDriver = nullptr;
    cUserControlDriverWrapper *mRangeMaxDriver = nullptr;
    cUserControlDriverWrapper *mOpacityDriver = nullptr;
    cSwitchControlDriverWrapper *mRTATypeDriver = nullptr;
    cSwitchControlDriverWrapper *mRTASwitchDriver = nullptr;
    std::unique_ptr<cSwitchImages> mPositionImages;
};
