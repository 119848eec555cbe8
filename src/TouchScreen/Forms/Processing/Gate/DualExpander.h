// The gate page's panel for a gate running as a dual-threshold expander:
// rotaries for the upper and lower thresholds and the depth, each with a
// read-only value box and a level marker; the expander graph; attack and
// release boxes; the linear/exponential release switch; a side-chain
// output meter with its printed level scale and a gain-reduction meter
// with its scale. Every control is bound once, at construction, to the
// surface's channel selector lite, which follows the selected channel, and
// the meters to the metering repeater; the panel never relinks. The graph
// and the rotaries select each other: touching a graph point asks for the
// matching rotary to take the surface's control, and a rotary that takes
// it highlights its point. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

class cExternalControllerManagerBase;
class cGateExpanderValueWidget;
class cGRMeterScaleWidget;
class cImageWidget;
class cLevelIndicator;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cRotaryWidget;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;
struct sAffinePotImages;
struct sMeterWidgetImages;

class cDualExpander : public QWidget
{
    Q_OBJECT
public:
    static constexpr short GR_METER_MIN_GAIN = -15360;
    // The panel's design size.
    static constexpr int DESIGN_WIDTH = 480;
    static constexpr int DESIGN_HEIGHT = 370;

    cDualExpander(QFlags<cControlData::ControlFlags> flags, cExternalControllerManagerBase *manager,
                  const std::string &prefix, QWidget *parent);
    ~cDualExpander() override;

    cExpanderGraphWidget *GetGraph() const { return mGraph; }
    const QPixmap &GetBackground() const { return mBackground; }

signals:
    void RequestGraphDragPointSelection(cExpanderGraphWidget::eExpanderDragPoint DragPoint);

public slots:
    void GraphDragPointSelected(cExpanderGraphWidget::eExpanderDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool Connected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LoadImages();
    void CreateControls();
    void CreateMeters();
    void CreateStaticAssignments();
    void CreateBackgroundPixmap();
    std::string Name(const char *text) const;

    QFlags<cControlData::ControlFlags> mFlags;
    cExternalControllerManagerBase *mManager;
    std::string mPrefix;

    std::unique_ptr<sAffinePotImages> mUpperImages;
    std::unique_ptr<sAffinePotImages> mLowerImages;
    std::unique_ptr<sAffinePotImages> mDepthImages;
    std::unique_ptr<sMeterWidgetImages> mLevelImages;
    std::unique_ptr<sMeterWidgetImages> mGainReductionImages;
    std::unique_ptr<cSwitchImages> mSwitchImages;
    QPixmap mBackground;

    cRotaryWidget *mUpperRotary = nullptr;
    cValueWidget *mUpperValue = nullptr;
    cImageWidget *mThresholdUnderlay = nullptr;
    cLevelIndicator *mUpperMarker = nullptr;
    cRotaryWidget *mLowerRotary = nullptr;
    cValueWidget *mLowerValue = nullptr;
    cLevelIndicator *mLowerMarker = nullptr;
    cSwitchWidget *mReleaseRateSwitch = nullptr;
    cExpanderGraphWidget *mGraph = nullptr;
    cGateExpanderValueWidget *mAttack = nullptr;
    cGateExpanderValueWidget *mRelease = nullptr;
    cRotaryWidget *mDepthRotary = nullptr;
    cValueWidget *mDepthValue = nullptr;
    cImageWidget *mDepthUnderlay = nullptr;
    cLevelIndicator *mDepthMarker = nullptr;
    cMeterWidget *mSideChainMeter = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cGRMeterScaleWidget *mGainReductionScale = nullptr;

    cUserControlDriverWrapper *mUpperDriver = nullptr;
    cUserControlDriverWrapper *mLowerDriver = nullptr;
    cUserControlDriverWrapper *mDepthDriver = nullptr;
    cUserControlDriverWrapper *mAttackDriver = nullptr;
    cUserControlDriverWrapper *mReleaseDriver = nullptr;
    cSwitchControlDriverWrapper *mReleaseRateDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver *mUpperMarkerDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver *mLowerMarkerDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver *mDepthMarkerDriver = nullptr;
    cMeterWidgetDriverWrapper *mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionMeterDriver = nullptr;
};
