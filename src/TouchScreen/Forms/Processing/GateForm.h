// The gate page of the processing screen, for input channels: the
// side-chain filter panel, the gate's attack, hold, release, threshold and
// depth boxes with its transfer graph, side-chain and gain-reduction
// meters, and the bottom strip with the gain-reduction histogram, the gate
// in/out switch and the library. The ducker moves the controls; the dual
// and source expander types show their own panels in the gate panel's
// place.
//
// Every control is bound once, at construction, to the surface's channel
// selector lite, which relays the selected channel's gate, and the meters
// to the local metering repeater; a channel change moves only the
// histogram, the side-chain popup and the permission block. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/GateGraph.h"

#include <array>
#include <string>

class cChannel;
class cCPRHighlightWidget;
class cDualExpander;
class cGateGraphWidget;
class cGateTypeWatcher;
class cHistogramWidget;
class cImageWidget;
class cLabeledComponent;
class cLibraryForm;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cSideChainFilterPanel;
class cSourceExpander;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cGateForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 560;

    // GUI thread, all of it.
    cGateForm(const cControlData &controlData, QWidget *parent);
    ~cGateForm() override;

    void AboutToShowForm() override;
    void UpdatePermissionsBlocks();

    cDualExpander *GetDualExpander() const { return mDualExpander; }
    cSourceExpander *GetSourceExpander() const { return mSourceExpander; }
    int GetCurrentType() const { return mCurrentType; }
    cChannel *GetChannel() const { return mChannel; }
    cSideChainFilterPanel *GetSideChainPanel() const { return mSideChain; }
    cStyledPanel *GetGatePanel() const { return mGatePanel; }
    cStyledPanel *GetBottomPanel() const { return mBottomPanel; }
    cGateGraphWidget *GetGraph() const { return mGraph; }
    cGateTypeWatcher *GetTypeWatcher() const { return mTypeWatcher.get(); }
    cValueWidget *GetAttackBox() const { return mAttack; }
    cValueWidget *GetHoldBox() const { return mHold; }
    cValueWidget *GetReleaseBox() const { return mRelease; }
    cValueWidget *GetThresholdBox() const { return mThreshold; }
    cValueWidget *GetDepthBox() const { return mDepth; }
    cLabeledComponent *GetThresholdComponent() const { return mThresholdComponent; }
    cLabeledComponent *GetDepthComponent() const { return mDepthComponent; }
    cMeterWidget *GetSideChainMeter() const { return mSideChainMeter; }
    cMeterWidget *GetGainReductionMeter() const { return mGainReductionMeter; }
    cHistogramWidget *GetHistogram() const { return mHistogram; }
    cImageWidget *GetDuckerLogo() const { return mDuckerLogo; }
    cSwitchWidget *GetInOutSwitch() const { return mInOut; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm *GetLibrary() const { return mLibrary; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mBlock; }
    QString GetInOutCaption() const;

signals:
    void RequestGraphDragPointSelection(cGateGraph::eGateDragPoint DragPoint);

public slots:
    void ChangeChannel(cChannel *Channel);
    void GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void GateTypeChanged();

private:
    void CreateUI();
    void CreateGateControls();
    void CreateBottomPanel();
    void CreateOverlays();
    void CreateGateGraphPanel();
    void CreateStaticAssignments();
    void SetToGateType();
    std::string Prefixed(const char *name) const;

    cChannel *mChannel = nullptr;
    int mCurrentType = 0;

    cSideChainFilterPanel *mSideChain = nullptr;
    cStyledPanel *mGatePanel = nullptr;
    cStyledPanel *mBottomPanel = nullptr;
    cImageWidget *mDuckerLogo = nullptr;
    cValueWidget *mAttack = nullptr;
    cValueWidget *mHold = nullptr;
    cValueWidget *mRelease = nullptr;
    cValueWidget *mThreshold = nullptr;
    cValueWidget *mDepth = nullptr;
    cLabeledComponent *mAttackComponent = nullptr;
    cLabeledComponent *mHoldComponent = nullptr;
    cLabeledComponent *mReleaseComponent = nullptr;
    cLabeledComponent *mThresholdComponent = nullptr;
    cLabeledComponent *mDepthComponent = nullptr;
    cMeterWidget *mSideChainMeter = nullptr;
    cGateGraphWidget *mGraph = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cHistogramWidget *mHistogram = nullptr;
    cSwitchWidget *mInOut = nullptr;
    cLabeledComponent *mInOutComponent = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cLibraryForm *mLibrary = nullptr;
    cDualExpander *mDualExpander = nullptr;
    cSourceExpander *mSourceExpander = nullptr;

    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cUserControlDriverWrapper *mAttackDriver = nullptr;
    cUserControlDriverWrapper *mReleaseDriver = nullptr;
    cUserControlDriverWrapper *mHoldDriver = nullptr;
    cUserControlDriverWrapper *mThresholdDriver = nullptr;
    cUserControlDriverWrapper *mDepthDriver = nullptr;
    cMeterWidgetDriverWrapper *mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionMeterDriver = nullptr;
    tNetObjectPtr<cGateTypeWatcher> mTypeWatcher;

    std::array<cCPRHighlightWidget *, 2> mCPRHighlights{};
    std::array<cListenHighlightWidget *, 2> mListenHighlights{};
    cPermissionBlockingWidget *mBlock = nullptr;
};
