// The tape delay's front panel: its program's 48 parameter slots on two
// generic pages, on the model's background. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cFXParamPages;

class cTapeDelayControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 31;

    cTapeDelayControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cTapeDelayControlUnit() override;

    void ResetControlUnit() override;
    cFXParamPages *GetPages() const { return mPages; }

public slots:
    void SetParamPageVisible(UBYTE page);

private:
    cFXParamPages *mPages = nullptr;
};
