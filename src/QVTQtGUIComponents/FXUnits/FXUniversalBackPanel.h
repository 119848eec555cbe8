// The back panel of an FX unit: where its inputs and outputs are patched.
// For now an empty panel of the FX panel size bound to its unit; the
// patching controls are built on it. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cFXUnit;

class cFXUniversalBackPanel : public cFormBase
{
    Q_OBJECT
public:
    // A child form of `parentForm`, 790 x 272 design pixels times the scaling.
    cFXUniversalBackPanel(cFormBase *parentForm, cFXUnit *unit);

    cFXUnit *GetFXUnit() const { return mUnit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    cFXUnit *mUnit;
};
