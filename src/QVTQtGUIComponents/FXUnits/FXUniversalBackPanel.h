// The back panel the FX rack screen makes for every FX unit: the base's
// patching, dressed for the effect the unit runs now (its two backgrounds
// and its name and label styles). GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBackPanelBase.h"

class cFXUnit;
struct sFontStyle;

class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
    Q_OBJECT
public:
    // A child form of `parentForm`, 790 x 272 design pixels times the scaling.
    cFXUniversalBackPanel(cFormBase *parentForm, cFXUnit *unit);

    void SetFxUnitBackPaneStyle() override;
    void AssignFxUnitBackPanelImages();
    const sFontStyle *GetBackPaneReceivePointNameStyle() const;
    const sFontStyle *GetBackPanelTextLabelStyle() const;
};
