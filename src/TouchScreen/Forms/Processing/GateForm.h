// The gate and expander page of the processing screen, for input channels.
// It makes the dual-expander and source-expander panels once and shows the
// one that fits the selected channel's gate type (the surface's channel
// selector lite follows the selected channel), neither for a gate or a
// ducker.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <memory>

class cDualExpander;
class cQtSignalSlotSwitchDriver;
class cSourceExpander;

class cGateForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cGateForm(const cControlData &controlData, QWidget *parent);
    ~cGateForm() override;

    cDualExpander *GetDualExpander() const { return mDualExpander; }
    cSourceExpander *GetSourceExpander() const { return mSourceExpander; }

public slots:
    // The selected channel's gate type (eGateType).
    void GateTypeChanged(int Type);

private:
    cDualExpander *mDualExpander = nullptr;
    cSourceExpander *mSourceExpander = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mGateType;
};
