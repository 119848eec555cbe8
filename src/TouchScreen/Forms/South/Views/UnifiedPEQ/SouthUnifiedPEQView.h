// The south area's multiband PEQ graph (view type 1): the selected
// channel's four PEQ bands in one labelled graph over the full audio range,
// over four small band panels with the outer bands' type indicators. A
// channel without a PEQ leaves the view empty. All links are made once,
// here; channel changes only show and hide. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <memory>

class QHBoxLayout;
class QVBoxLayout;
class cChannel;
class cEQTypeSwitchDriverWrapper;
class cLabelledPEQWidget;
class cSouthConfigDataBase;
class cStyledPanel;
class cSwitchWidget;

namespace Ui
{
// The widget set at its design size, 1024 x 164, before screen scaling.
class SouthUnifiedPEQView
{
public:
    static constexpr int NUMBER_OF_BANDS = 4;

    // Names the view "SouthUnifiedPEQView" when it has no name.
    void setupUi(QWidget *view);

    QVBoxLayout *verticalLayout_2 = nullptr;
    cStyledPanel *mSouthPanel = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    cLabelledPEQWidget *mFullRangePEQ = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    // LF, LM, HM, HF.
    cStyledPanel *mPEQPanels[NUMBER_OF_BANDS] = {};
    cSwitchWidget *mBandTypeSwitches[NUMBER_OF_BANDS] = {};
};
} // namespace Ui

class cSouthUnifiedPEQView : public cSquishableWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = Ui::SouthUnifiedPEQView::NUMBER_OF_BANDS;

    cSouthUnifiedPEQView(int ViewIndex, const cSouthConfigDataBase *Config, QWidget *Parent = nullptr);
    ~cSouthUnifiedPEQView() override;
    cSouthUnifiedPEQView(const cSouthUnifiedPEQView &) = delete;
    cSouthUnifiedPEQView &operator=(const cSouthUnifiedPEQView &) = delete;

    bool FollowsSelectedChannel() const override { return true; }
    // Takes the record's show-values setting for the graph.
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    bool GetShowValuesOnChannelSelect() const { return mShowValues; }
    cLabelledPEQWidget *GetGraph() const { return mUi->mFullRangePEQ; }
    // LF, LM, HM, HF for 0 to 3; null otherwise.
    cStyledPanel *GetBandPanel(int band) const;
    cSwitchWidget *GetBandTypeSwitch(int band) const;
    // The LF and HF switches' wrappers (null for the middle bands).
    cEQTypeSwitchDriverWrapper *GetBandTypeSwitchDriver(int band) const;

private slots:
    void ChangeChannel(cChannel *Channel);

private:
    void CreateUI();
    void CreateMultiBandAssignments(UBYTE Band, const char *Source, const char *Graph, UBYTE Remove);

    std::unique_ptr<Ui::SouthUnifiedPEQView> mUi;
    int mViewIndex;
    // Qt children of the LF and HF switches, deleted by the view first.
    cEQTypeSwitchDriverWrapper *mLowTypeDriver = nullptr;
    cEQTypeSwitchDriverWrapper *mHighTypeDriver = nullptr;
    bool mShowValues = false;
};
