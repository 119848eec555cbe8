// The screen of one of the rack's two real-time analysers (RTA numbers 0
// and 1). The metering screen shows one per RTA tab; the RTA areas of the
// settings and external screens show the external variant, which names
// itself with " External".
//
// The analyser's state lives outside the form: its source and view modes in
// the UI RTA control manager, its display controls in the surface's and the
// rack's RTA control objects, which the form's drivers are linked to by
// name. Source edits are gathered for two seconds and sent once.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "Constants/PopupButtons.h"
#include "QVTCommon/RTASourceData.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QPointer>

#include <memory>

class cColouredWidget;
class cImageWidget;
class cLabeledComponent;
class cLibraryForm;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotSwitchDriver;
class cRTAButtonRotary;
class cRTAFormDrawing;
class cRTAListSelectionWidget;
class cRTAWidget;
class cSigGenSettingsForm;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class QTimer;

class cRTAForm : public cFormBase
{
    Q_OBJECT
public:
    // The source edits are sent this long after the last one.
    static constexpr int SEND_DELAY_MS = 2000;
    // Source mode list entries.
    static constexpr int SOURCE_FOLLOW_SEL = 0;
    static constexpr int SOURCE_EXTERNAL = 1;
    static constexpr int SOURCE_LOCKED = 2;
    static constexpr int NUMBER_OF_CHANNEL_TYPES = 9;

    // GUI thread, all of it. Named "RTAForm:<number>", with " External"
    // for the external variant.
    cRTAForm(const cControlData &controlData, UBYTE rtaNumber, bool external, QWidget *parent);
    ~cRTAForm() override;

    UBYTE GetRTANumber() const { return mRTANumber; }
    bool IsExternal() const { return mExternal; }
    // The analyser display, owned by the form.
    cRTAWidget *GetRTAWidget() const { return mRTAWidget; }
    // The plates, tabs and titles the form paints under its controls.
    const cRTAFormDrawing *GetDrawing() const { return mDrawing.get(); }
    // The text styles of the screen's switches: their off (and disabled)
    // labels, and their on labels. The painted tab labels take the on font
    // and the raised tab's title the off font, so they read as the switches.
    static const sFontStyle &SwitchOffStyle();
    static const sFontStyle &SwitchOnStyle();
    bool IsCollapsed() const { return mCollapsed; }
    // What the Source page shows now, as it would be sent.
    sRTASourceData CreateNewData() const;
    // The channel's name as the source texts show it; empty for a type
    // without one.
    QString GetChannelText(const sChannelStripKey &key) const;
    bool IsSendPending() const;

    // Index in the channel type list of a strip type, 0 for any type the
    // list does not hold; and back, NO_CHANNEL_STRIP for an index outside it.
    static int GetChannelLockedListIndexfromChannelType(eChannelStripType type);
    static eChannelStripType ChannelTypeOfListIndex(int index);

public slots:
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void RTADataChanged(UBYTE RTANumber);
    void RTASourceChanged(UBYTE RTANumber);
    void RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster);
    void RTALinkedPressed();
    void SurfacePAFLChanged(UBYTE Value);
    void ConfigurationChanged();
    void SetPAFLOverrideToSurface();
    void ChannelLockedListChanged(int ListIndex, int NewChannelNumber);
    void ChannelLockedChannelNumberChanged(UWORD ChannelNumber);
    void PAFLOverrideNumberChanged();
    void PostLine();
    void PostBar();
    void PostSono();
    void RTAVisualisationModeUpdated(UBYTE RTANumber, eRTAVisualisationMode Mode);
    void UpdateControlModeList(bool EnableFollowSelFromDevice);
    void TabDisconnectTFTRotarys();
    void ShowHideControls();
    void UpdateDualLinkVisuals();
    void RTADataUIChanged();
    void ExitRTADataUpdate();
    void ClosePressed();
    void ViewPressed();
    void SetupPressed();
    void SigGenPressed();
    void RMSAttackChanged();
    void PostSonogramMode();
    void RTASonogramModeUpdated(UBYTE RTANumber, eRTASonogramMode Mode);
    void SonoScalePositionButtonStateChanged(UBYTE State);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Deletes a driver that owns a net object under the dispatch lock.
    struct sLockedDelete
    {
        void operator()(QObject *driver) const;
    };
    template <class T> using tLockedPtr = std::unique_ptr<T, sLockedDelete>;

    void CreateBasePanels();
    void CreateControlWidgets();
    void CreateSourceControls();
    void CreateViewControls();
    void CreateTopRow();
    void CreateWrappers();
    void CreateCropImages();
    void CreateSetupMenuPopup();
    void CreateLibraryPopup();
    void CreateDrivers();
    void ConnectSignals();
    void CreateStaticAssignments();
    void CreatePermissionGuards();
    void UpdateDynamicHelpTags();
    void ShowPage(QWidget *page);
    void ApplyPanelGeometry();
    // The wrapper name of the pattern, filled with the RTA number and the
    // form's name and prefixed for the screen.
    QByteArray WrapperName(const char *pattern) const;
    void ShowChannelNumberText(UWORD datum);
    void SetSonogramSwitchFromManager();
    void PlaceExternal();

    UBYTE mRTANumber;
    bool mExternal;
    UBYTE mSurfacePAFLNumber = 0;
    bool mUpdating = true;
    sRTASourceData mCurrentSourceData;
    eChannelStripType mEditedChannelType = MAIN_CHANNEL;
    UBYTE mEditedChannelNumber = 0;
    UBYTE mEditedPAFLNumber = 0;
    QTimer *mSendTimer = nullptr;
    cUIRTAControlManager *mManager = nullptr;
    bool mCollapsed = false;
    bool mPlaced = false;
    QPointer<cPopupMessage> mDualLinkPopup;

    QWidget *mRTAPanel = nullptr;
    QWidget *mControlsPanel = nullptr;
    QWidget *mSourcePage = nullptr;
    QWidget *mControlPage = nullptr;
    QWidget *mSigGenPage = nullptr;
    QWidget *mSourcePanel = nullptr;
    QWidget *mViewPanel = nullptr;
    QWidget *mSonogramPanel = nullptr;
    cSigGenSettingsForm *mSigGen = nullptr;
    cSwitchWidget *mControlTab = nullptr;
    cSwitchWidget *mSourceTab = nullptr;
    cSwitchWidget *mSigGenTab = nullptr;

    cLabeledComponent *mSourceModeComponent = nullptr;
    cRTAListSelectionWidget *mSourceModeList = nullptr;
    cLabeledComponent *mPAFLOverrideComponent = nullptr;
    cSwitchWidget *mPAFLOverrideSwitch = nullptr;
    cLabeledComponent *mPAFLNumberComponent = nullptr;
    cValueWidget *mPAFLNumber = nullptr;
    cImageWidget *mPAFLNumberCross = nullptr;
    cSwitchWidget *mSetToSurfacePAFL = nullptr;
    cLabeledComponent *mChannelTypeComponent = nullptr;
    cRTAListSelectionWidget *mChannelTypeList = nullptr;
    cLabeledComponent *mChannelNumberComponent = nullptr;
    cValueWidget *mChannelNumber = nullptr;
    cImageWidget *mChannelNumberCross = nullptr;

    cSwitchWidget *mLine = nullptr;
    cSwitchWidget *mBar = nullptr;
    cSwitchWidget *mSono = nullptr;
    cRTAWidget *mRTAWidget = nullptr;
    cSwitchWidget *mMaximum = nullptr;
    cSwitchWidget *mLFDamp = nullptr;
    cRTAButtonRotary *mAvg = nullptr;
    cRTAButtonRotary *mPk = nullptr;
    cColouredWidget *mSubtractBacking = nullptr;
    cSwitchWidget *mSubtract = nullptr;
    std::unique_ptr<cSwitchImages> mRangeImages;
    cSwitchWidget *mRange = nullptr;
    cTextDisplay *mRangeText = nullptr;
    cSwitchWidget *mCollapse = nullptr;
    cSwitchWidget *mDualView = nullptr;
    cTextDisplay *mMasterText = nullptr;
    cSwitchWidget *mFreeze = nullptr;
    cSwitchWidget *mClear = nullptr;
    cSwitchWidget *mFreezeAll = nullptr;
    cSwitchWidget *mClearAll = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cTextDisplay *mOwnSourceText = nullptr;
    cTextDisplay *mRTA1SourceText = nullptr;
    cTextDisplay *mRTA2SourceText = nullptr;
    cSwitchWidget *mPeakBandSwitch = nullptr;
    cLibraryForm *mLibrary = nullptr;

    cListboxControlDriverWrapper *mSourceModeWrapper = nullptr;
    cUserControlDriverWrapper *mPAFLNumberWrapper = nullptr;
    cListboxControlDriverWrapper *mChannelTypeWrapper = nullptr;
    cUserControlDataRepresenter *mChannelNumberRepresenter = nullptr;
    tLockedPtr<cQtSignalSlotSwitchDriver> mFollowDriver;
    cSwitchControlDriverWrapper *mAvgSwitchWrapper = nullptr;
    cSwitchControlDriverWrapper *mPkSwitchWrapper = nullptr;
    cSwitchControlDriverWrapper *mMaximumWrapper = nullptr;
    cSwitchControlDriverWrapper *mLFDampWrapper = nullptr;
    cUserControlDriverWrapper *mAttackWrapper = nullptr;
    tLockedPtr<cQtSignalSlotContinuousControllerDriver> mDecayDriver;
    cUserControlDriverWrapper *mPeakWrapper = nullptr;
    cSwitchControlDriverWrapper *mClearWrapper = nullptr;
    cSwitchControlDriverWrapper *mFreezeWrapper = nullptr;
    cSwitchControlDriverWrapper *mClearAllWrapper = nullptr;
    cSwitchControlDriverWrapper *mFreezeAllWrapper = nullptr;
    cSwitchControlDriverWrapper *mPeakBandWrapper = nullptr;
    tLockedPtr<cSwitchWidgetDriver> mSurfacePAFLDriver;

    std::unique_ptr<cRTAFormDrawing> mDrawing;
};
