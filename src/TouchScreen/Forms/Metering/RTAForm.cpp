#include "TouchScreen/Forms/Metering/RTAForm.h"

cRTAForm::cRTAForm(const cControlData &controlData, UBYTE rtaNumber, bool external, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600), mRTANumber(rtaNumber), mExternal(external)
{
    QString name = QStringLiteral("RTAForm:%1").arg(int(rtaNumber));
    if (external)
        name += QStringLiteral(" External");
    setObjectName(name);
    SetHelpTag(QStringLiteral("RTA"));
}
