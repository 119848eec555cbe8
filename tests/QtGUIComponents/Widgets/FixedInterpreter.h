// A value formatter standing in for the controller value format: it hands
// the texts it holds to whatever it is connected to.
#pragma once

#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QString>

class cFixedInterpreter : public cValueInterpreterQObject
{
public:
    void Broadcast() override
    {
        emit ValueTextChanged(mValue);
        emit UnitsTextChanged(mUnits);
        emit ValueChanged();
    }
    QString mValue = QStringLiteral("-12.5");
    QString mUnits = QStringLiteral(" dB");
};
