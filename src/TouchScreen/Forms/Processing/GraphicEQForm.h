// The graphic EQ ("NEQ") page of the processing screen, for mix channels.
// Its unit has five types: four 28-band graphic EQs, shown as a response
// graph over a bank of faders with the type, in/out and fader-flip
// controls, and the 12-band mix PEQ, shown by the embedded 12-band page.
// The page follows the type through its own type driver, switches view and
// fader look, holds the GEQ library and the 12-band page's two analyser
// libraries, and links its controls once to the surface's channel selector
// lite, which always shows the selected channel.
//
// GUI thread, except NewGEQType, which the type driver calls on the
// dispatch thread and which only emits GEQTypeChanged.
#pragma once

#include "JTNet/Core/RegistrationLock.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include <array>

class cCPRHighlightWidget;
class cChannel;
class cGraphicEQFreqResponseGraph;
class cGraphicEQWidget;
class cLabeledComponent;
class cLibraryForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListenHighlightWidget;
class cNEQ12Band;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cGraphicEQForm : public cFormBase, private cRegistrationLock, public cGraphicEQTypeDriver
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    static constexpr int NUMBER_OF_BANDS = 28;
    static constexpr int NUMBER_OF_RTA_LIBRARIES = 2;

    cGraphicEQForm(const cControlData &controlData, QWidget *parent);
    ~cGraphicEQForm() override;

    // Dispatch thread.
    void NewGEQType(eGEQType type) override;

    void UpdateTFTConnectedControls();
    void UpdateDynamicSubHelpTags();

    eGEQType GetCurrentType() const { return mCurrentType; }
    cChannel *GetCurrentChannel() const { return mChannel; }
    cGraphicEQFreqResponseGraph *GetResponseGraph() const { return mResponseGraph; }
    cGraphicEQWidget *GetGEQWidget() const { return mGEQWidget; }
    cNEQ12Band *GetNEQ12Band() const { return mNEQ12Band; }
    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cStyledPanel *GetControlsPanel() const { return mControlsPanel; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper *GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cListSelectionWidget *GetTypeSelect() const { return mTypeSelect; }
    cSwitchWidget *GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget *GetFaderFlipSwitch() const { return mFaderFlipSwitch; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm *GetGEQLibrary() const { return mGEQLibrary; }
    cLibraryForm *GetRTALibrary(int rta) const;
    cPermissionBlockingWidget *GetWidgetBlocker() const { return mWidgetBlocker; }
    cPermissionBlockingWidget *GetControlsBlocker() const { return mControlsBlocker; }
    cCPRHighlightWidget *GetHighlight() const { return mHighlight; }
    cListenHighlightWidget *GetListenHighlight() const { return mListenHighlight; }

signals:
    void GEQTypeChanged(eGEQType Type);

public slots:
    void ChangeChannel(cChannel *Channel);
    void LibraryButtonPressed();
    void FillCurvesSwitchStateChanged(UBYTE State);
    void NEQTypeButtonPressed();
    void DisableLibrarySwitch(eGEQType Type, bool Ignore, bool Disable);
    void HandleRTALibraryFormShow(eGEQType Type, UBYTE RTA);
    void HandleRTASourceChangedForLibraryForm(eGEQType Type, UBYTE RTA);
    void HandleRTALibraryFormIgnoreSwitch(eGEQType Type, UBYTE RTA, bool Ignore);
    void HandleGEQTypeChanged(eGEQType Type);
    void NEQTabChanged();

private:
    void CreateLayout();
    void CreateUI();
    void CreateSwitches();
    void CreateTypeSelect();
    void CreateHighlights();
    void CreateLibraries();
    void CreatePermissionsBlocks();
    void UpdatePermissionsBlocks();
    void CreateStaticAssignments();
    void ConnectNEQ12Band();

    eGEQType mCurrentType = GEQ_CONSTANT_Q;
    cChannel *mChannel = nullptr;
    cStyledPanel *mMainPanel = nullptr;
    cStyledPanel *mControlsPanel = nullptr;
    cNEQ12Band *mNEQ12Band = nullptr;
    cGraphicEQFreqResponseGraph *mResponseGraph = nullptr;
    cGraphicEQWidget *mGEQWidget = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    cLabeledComponent *mTypeCombo = nullptr;
    cLabeledComponent *mFaderFlipComponent = nullptr;
    cLabeledComponent *mInOutComponent = nullptr;
    cSwitchWidget *mInOutSwitch = nullptr;
    cSwitchWidget *mFaderFlipSwitch = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cListSelectionWidget *mTypeSelect = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cSwitchControlDriverWrapper *mFaderFlipDriver = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cPermissionBlockingWidget *mWidgetBlocker = nullptr;
    cPermissionBlockingWidget *mControlsBlocker = nullptr;
    cCPRHighlightWidget *mHighlight = nullptr;
    cListenHighlightWidget *mListenHighlight = nullptr;
    cLibraryForm *mGEQLibrary = nullptr;
    std::array<cLibraryForm *, NUMBER_OF_RTA_LIBRARIES> mRTALibraries{};
};
