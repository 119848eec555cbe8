#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include <QCoreApplication>

cFXPEQObject::cFXPEQObject(cFormBase *parentForm, const char *name) : cFXPanelForm(parentForm)
{
    setObjectName(QStringLiteral("%1 FX PEQ").arg(QLatin1String(name != nullptr ? name : "")));
    SetPanelTitle(QCoreApplication::translate("cFXPEQObject", "FX Return PEQ"));
    hide();
}
