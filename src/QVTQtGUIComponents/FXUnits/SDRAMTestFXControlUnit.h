// The FX memory test's panel: its passed, failed and running lamps on
// its own artwork. A program change of the same type leaves it as it is.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestLamps.h"

class cSDRAMTestFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 15;

    cSDRAMTestFXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cSDRAMTestFXControlUnit() override = default;

    const sSDRAMTestLamps &GetLamps() const { return mLamps; }

private:
    sSDRAMTestLamps mLamps;
};
