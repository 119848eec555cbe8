// The high- and low-pass filter page of the processing screen, for input
// channels: a graph of both preamp filters over an "HPF" and an "LPF"
// panel (frequency box, in/out switch, and the high-pass slope). It does
// not follow channels itself: every control and both graph drivers are
// linked once to the surface's channel selector lite, which always shows
// the selected channel. The graph's selected filter and the frequency box
// under the hardware rotary follow each other.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cCPRHighlightWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListenHighlightWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cFiltersForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;
    // Frequency words: 20 Hz to 2 kHz and 20 Hz to 20 kHz.
    static constexpr UWORD HPF_MIN = 10699;
    static constexpr UWORD HPF_MAX = 41314;
    static constexpr UWORD LPF_MIN = 10699;
    static constexpr UWORD LPF_MAX = 56622;

    // GUI thread, all of it.
    cFiltersForm(const cControlData &controlData, QWidget *parent);
    ~cFiltersForm() override;

    // Offers the low-pass (true) or high-pass (false) frequency box to the
    // touch screen's hardware rotary while the page is on screen or about
    // to be.
    void TryToTFTConnectFilter(bool lpf);

    // How many offers were taken, and the last one's filter (true for the
    // low-pass filter).
    int GetTFTConnectRequests() const { return mTFTConnectRequests; }
    bool GetLastTFTConnectLowPass() const { return mLastTFTConnectLowPass; }

    cParametricWidget *GetGraph() const { return mGraph; }
    cStyledPanel *GetHPFPanel() const { return mHPFPanel; }
    cStyledPanel *GetLPFPanel() const { return mLPFPanel; }
    cValueWidget *GetHPFValue() const { return mHPFValue; }
    cValueWidget *GetLPFValue() const { return mLPFValue; }
    cSwitchWidget *GetHPFInSwitch() const { return mHPFInSwitch; }
    cSwitchWidget *GetLPFInSwitch() const { return mLPFInSwitch; }
    cListSelectionWidget *GetHPFTypeSelect() const { return mHPFTypeSelect; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mBlocker; }
    cCPRHighlightWidget *GetHPFHighlight() const { return mHPFHighlight; }
    cCPRHighlightWidget *GetLPFHighlight() const { return mLPFHighlight; }
    cListenHighlightWidget *GetHPFListen() const { return mHPFListen; }
    cListenHighlightWidget *GetLPFListen() const { return mLPFListen; }

signals:
    void RequestHPFGraphBandSelection();
    void RequestLPFGraphBandSelection();

public slots:
    void HPFGraphBandSelected();
    void LPFGraphBandSelected();
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void SetupUi();
    void CreateUI();
    void CreateGraph();
    void CreateDrivers();
    void CreateHighlights();
    void CreateStaticAssignments(bool remove);

    cStyledPanel *mHPFPanel = nullptr;
    cStyledPanel *mLPFPanel = nullptr;
    cValueWidget *mHPFValue = nullptr;
    cValueWidget *mLPFValue = nullptr;
    cSwitchWidget *mHPFInSwitch = nullptr;
    cSwitchWidget *mLPFInSwitch = nullptr;
    cLabeledComponent *mHPFTypeCombo = nullptr;
    cListSelectionWidget *mHPFTypeSelect = nullptr;
    cParametricWidget *mGraph = nullptr;
    cSwitchControlDriverWrapper *mHPFInDriver = nullptr;
    cSwitchControlDriverWrapper *mLPFInDriver = nullptr;
    cUserControlDriverWrapper *mHPFFrequencyDriver = nullptr;
    cUserControlDriverWrapper *mLPFFrequencyDriver = nullptr;
    cListboxControlDriverWrapper *mHPFTypeDriver = nullptr;
    cCPRHighlightWidget *mHPFHighlight = nullptr;
    cCPRHighlightWidget *mLPFHighlight = nullptr;
    cListenHighlightWidget *mHPFListen = nullptr;
    cListenHighlightWidget *mLPFListen = nullptr;
    cPermissionBlockingWidget *mBlocker = nullptr;
    int mTFTConnectRequests = 0;
    bool mLastTFTConnectLowPass = false;
};
