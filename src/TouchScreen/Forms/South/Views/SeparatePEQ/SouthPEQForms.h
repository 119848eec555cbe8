// The widget sets of the separate band graphs, laid out at their design
// sizes before screen scaling: one band panel (type switch, width label
// and value over the panel's body), and the view's row of four panels.
// Both carry the view's control data to the widgets they make. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cCompactValueWidget;
class cSouthPEQPanel;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

namespace Ui
{
class cSouthPEQPanel : public cControlData
{
public:
    explicit cSouthPEQPanel(const cControlData &data) : cControlData(data) {}

    // Names the panel "cSouthPEQPanel" when it has no name and sizes it
    // 308 x 276.
    void setupUi(QWidget *panel);

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *mTitleLayout = nullptr;
    QVBoxLayout *mBodyLayout = nullptr;
    cSwitchWidget *mBandTypeSwitch = nullptr;
    cTextDisplay *mWidthLabel = nullptr;
    cCompactValueWidget *mWidthValue = nullptr;
};

class SouthPEQView : public cControlData
{
public:
    explicit SouthPEQView(const cControlData &data) : cControlData(data) {}

    // Names the view "SouthPEQView" when it has no name and sizes it
    // 1024 x 163.
    void setupUi(QWidget *view);

    QVBoxLayout *mSouthBorderFormLayout = nullptr;
    cStyledPanel *mSouthPanel = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    ::cSouthPEQPanel *mPEQPanelLF = nullptr;
    ::cSouthPEQPanel *mPEQPanelLM = nullptr;
    ::cSouthPEQPanel *mPEQPanelHM = nullptr;
    ::cSouthPEQPanel *mPEQPanelHF = nullptr;
};
} // namespace Ui
