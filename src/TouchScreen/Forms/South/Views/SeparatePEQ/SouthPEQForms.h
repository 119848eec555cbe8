// The widget sets of the separate band graphs, laid out at their design
// sizes before screen scaling: one band panel (type switch, width label
// and value over the panel's body), and the view's row of four panels.
// Both carry the view's control data to the widgets they make. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthBandForms.h"

class QVBoxLayout;
class QWidget;
class cCompactValueWidget;
class cSouthPEQPanel;
class cSwitchWidget;
class cTextDisplay;

namespace Ui
{
class cSouthPEQPanel : public cControlData
{
public:
    explicit cSouthPEQPanel(const cControlData &data) : cControlData(data) {}

    // Names the panel "cSouthPEQPanel" when it has no name; the width label
    // and value follow the band-type switch in the title row.
    void setupUi(QWidget *panel);

    QVBoxLayout *mBodyLayout = nullptr;
    cSwitchWidget *mBandTypeSwitch = nullptr;
    cTextDisplay *mWidthLabel = nullptr;
    cCompactValueWidget *mWidthValue = nullptr;
};

// Names the view "SouthPEQView" when it has no name; the panels are
// "mPEQPanelLF" to "mPEQPanelHF".
class SouthPEQView : public SouthBandForms::tBandRowUi<::cSouthPEQPanel>
{
public:
    explicit SouthPEQView(const cControlData &data) : tBandRowUi(data, "SouthPEQView", "mPEQPanel") {}
};
} // namespace Ui
