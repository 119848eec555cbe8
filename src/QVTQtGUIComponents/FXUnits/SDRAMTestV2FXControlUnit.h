// The FX memory test V2's panel: its passed, failed and running lamps on
// its own artwork. A program change of the same type leaves it as it is.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FXUnits/SDRAMTestLamps.h"

class cSDRAMTestV2FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 16;

    cSDRAMTestV2FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    ~cSDRAMTestV2FXControlUnit() override = default;

    const sSDRAMTestLamps &GetLamps() const { return mLamps; }

private:
    sSDRAMTestLamps mLamps;
};
