#include "TouchScreen/Forms/DelayUnitsForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"

cDelayUnitsForm::cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mType(type)
{
    setObjectName(QStringLiteral("DelayUnitsForm"));
    resize(300, 300);
    cQVTScreenScaling::ScaleWidget(this);
}

void cDelayUnitsForm::DelayUnitsComboChanged(int Index)
{
    if (Index < 0 || Index > 3)
    {
        ERR_TRACE("Unknown delay units %d", Index);
        return;
    }
    mUnits = Index;
    emit DelayUnitsChanged(UBYTE(Index));
}

void cDelayUnitsForm::SetTemperatureWord(UWORD word)
{
    mTemperatureWord = word;
    TemperatureFieldChanged();
}

void cDelayUnitsForm::TemperatureFieldChanged()
{
    emit TemperatureChanged(float(int(mTemperatureWord) - TEMPERATURE_ZERO) / 256.0f);
}
