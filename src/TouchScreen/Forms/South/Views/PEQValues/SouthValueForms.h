// The widget sets of the PEQ values view, its band panels and their
// read-out displays, laid out in design pixels before screen scaling. Each
// is built on a copy of its owner's control data and hands it on to the
// widgets it creates. Only the style sheet a form sets on its own top
// widget can take effect: the styled panels and switches ignore theirs.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cLabeledComponent;
class cSouthValueDisplay;
class cSouthValuePanel;
class cStyledPanel;
class cSwitchWidget;

class Ui_SouthValueView : public cControlData
{
public:
    explicit Ui_SouthValueView(const cControlData &data) : cControlData(data) {}

    // Names the view "SouthValueView" when it has no name, sizes it
    // 1024 x 163 and puts the four band panels side by side.
    void setupUi(QWidget *view);
    void retranslateUi(QWidget *view);

    QVBoxLayout *mSouthBorderFormLayout = nullptr;
    cStyledPanel *mSouthPanel = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    cSouthValuePanel *mPanelLF = nullptr;
    cSouthValuePanel *mPanelLM = nullptr;
    cSouthValuePanel *mPanelHM = nullptr;
    cSouthValuePanel *mPanelHF = nullptr;
};

class Ui_cSouthValuePanel : public cControlData
{
public:
    explicit Ui_cSouthValuePanel(const cControlData &data) : cControlData(data) {}

    // Names the panel "cSouthValuePanel" when it has no name, sizes it
    // 308 x 276: the band-type switch in the title row, the display below.
    void setupUi(QWidget *panel);

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *mTitleLayout = nullptr;
    cSwitchWidget *mBandTypeSwitch = nullptr;
    QVBoxLayout *mBodyLayout = nullptr;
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
class SouthValueView : public Ui_SouthValueView
{
public:
    using Ui_SouthValueView::Ui_SouthValueView;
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
