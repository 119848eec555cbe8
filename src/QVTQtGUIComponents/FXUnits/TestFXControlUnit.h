// The generic FX panel, for the FX test programs and every effect without
// a panel of its own: the program's 48 parameter slots on two pages, with
// tap, tap LED and output meters, on the empty slot's background. Its
// effect type is its program's. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cFXParamPages;

class cTestFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cTestFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cTestFXControlUnit() override;

    void ResetControlUnit() override;
    cFXParamPages *GetPages() const { return mPages; }

public slots:
    void SetParamPageVisible(UBYTE page);

private:
    cFXParamPages *mPages = nullptr;
};
