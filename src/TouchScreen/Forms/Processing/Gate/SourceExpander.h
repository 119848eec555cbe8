// The gate page's panel for a gate running as a source expander: a timing
// selector of three radio switches (SLOW, MEDIUM, FAST) over a hidden
// three-state switch bound to the lite, rotaries for the threshold and the
// depth with read-only value boxes and level markers, a side-chain output
// meter with its printed level scale and a gain-reduction meter with its
// scale; no graph. Bound once, at construction, like the dual expander
// panel. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

class cExternalControllerManagerBase;
class cGRMeterScaleWidget;
class cImageWidget;
class cLevelIndicator;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchControlDriverWrapper;
class cSwitchImages;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;
struct sAffinePotImages;
struct sMeterWidgetImages;

class cSourceExpander : public QWidget
{
    Q_OBJECT
public:
    static constexpr short GR_METER_MIN_GAIN = -15360;
    static constexpr int DESIGN_WIDTH = 480;
    static constexpr int DESIGN_HEIGHT = 370;

    cSourceExpander(QFlags<cControlData::ControlFlags> flags, cExternalControllerManagerBase *manager,
                    const std::string &prefix, QWidget *parent);
    ~cSourceExpander() override;

    const QPixmap &GetBackground() const { return mBackground; }
    cSwitchWidget *GetTimingSwitch() const { return mTimingSwitch; }

public slots:
    // A radio switch chose a timing: the hidden switch follows.
    void HandleRadioTimingButtonSelectionChanges(unsigned char index);
    // The hidden switch changed: the radio switches follow.
    void HandleExpanderTimingSelectionChanges(unsigned char state);
    // Asks for the threshold rotary to take the surface's control.
    void DisconnectThreshold();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void LoadImages();
    cSwitchWidget *MakeTimingButton(const char *name, const QString &label, const QRect &rect);
    void CreateControls();
    void CreateStaticAssignments();
    void CreateBackgroundPixmap();
    std::string Name(const char *text) const;

    QFlags<cControlData::ControlFlags> mFlags;
    cExternalControllerManagerBase *mManager;
    std::string mPrefix;

    std::unique_ptr<sAffinePotImages> mDepthImages;
    std::unique_ptr<sAffinePotImages> mThresholdImages;
    std::unique_ptr<sMeterWidgetImages> mLevelImages;
    std::unique_ptr<sMeterWidgetImages> mGainReductionImages;
    std::unique_ptr<cSwitchImages> mSwitchImages;
    QPixmap mBackground;

    cSwitchWidget *mSlowSwitch = nullptr;
    cSwitchWidget *mMediumSwitch = nullptr;
    cSwitchWidget *mFastSwitch = nullptr;
    cRadioButtonContainer *mTimingGroup = nullptr;
    cSwitchWidget *mTimingSwitch = nullptr;
    cRotaryWidget *mThresholdRotary = nullptr;
    cValueWidget *mThresholdValue = nullptr;
    cImageWidget *mThresholdUnderlay = nullptr;
    cLevelIndicator *mThresholdMarker = nullptr;
    cRotaryWidget *mDepthRotary = nullptr;
    cValueWidget *mDepthValue = nullptr;
    cImageWidget *mDepthUnderlay = nullptr;
    cLevelIndicator *mDepthMarker = nullptr;
    cMeterWidget *mSideChainMeter = nullptr;
    cMeterWidget *mGainReductionMeter = nullptr;
    cGRMeterScaleWidget *mGainReductionScale = nullptr;

    cSwitchControlDriverWrapper *mTimingDriver = nullptr;
    cUserControlDriverWrapper *mThresholdDriver = nullptr;
    cUserControlDriverWrapper *mDepthDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver *mThresholdMarkerDriver = nullptr;
    cQtSignalSlotContinuousControllerDriver *mDepthMarkerDriver = nullptr;
    cMeterWidgetDriverWrapper *mSideChainMeterDriver = nullptr;
    cMeterWidgetDriverWrapper *mGainReductionMeterDriver = nullptr;
};
