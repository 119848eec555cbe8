// The widget sets of the PEQ values view, its band panels and their
// read-out displays, laid out in design pixels before screen scaling. Each
// is built on a copy of its owner's control data and hands it on to the
// widgets it creates. Only the style sheet a form sets on its own top
// widget can take effect: the styled panels and switches ignore theirs.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthBandForms.h"

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cLabeledComponent;
class cSouthValueDisplay;
class cSouthValuePanel;
class cStyledPanel;
class cSwitchWidget;

class Ui_cSouthValuePanel : public cControlData
{
public:
    explicit Ui_cSouthValuePanel(const cControlData &data) : cControlData(data) {}

    // Names the panel "cSouthValuePanel" when it has no name: the
    // band-type switch in the title row, the display below.
    void setupUi(QWidget *panel);

    cSwitchWidget *mBandTypeSwitch = nullptr;
    cSouthValueDisplay *mValueDisplay = nullptr;
};

class Ui_cSouthValueDisplay : public cControlData
{
public:
    explicit Ui_cSouthValueDisplay(const cControlData &data) : cControlData(data) {}

    // Names the display "cSouthValueDisplay" when it has no name, sizes it
    // 248 x 139 and places the three empty labelled components on its
    // base panel.
    void setupUi(QWidget *display);

    QHBoxLayout *horizontalLayout = nullptr;
    cStyledPanel *mBasePanel = nullptr;
    cLabeledComponent *mWidthLabel = nullptr;
    cLabeledComponent *mGainLabel = nullptr;
    cLabeledComponent *mFreqLabel = nullptr;
};

namespace Ui
{
// Names the view "SouthValueView" when it has no name; the panels are
// "mPanelLF" to "mPanelHF".
class SouthValueView : public SouthBandForms::tBandRowUi<::cSouthValuePanel>
{
public:
    explicit SouthValueView(const cControlData &data) : tBandRowUi(data, "SouthValueView", "mPanel") {}
};
class cSouthValuePanel : public Ui_cSouthValuePanel
{
public:
    using Ui_cSouthValuePanel::Ui_cSouthValuePanel;
};
class cSouthValueDisplay : public Ui_cSouthValueDisplay
{
public:
    using Ui_cSouthValueDisplay::Ui_cSouthValueDisplay;
};
} // namespace Ui
