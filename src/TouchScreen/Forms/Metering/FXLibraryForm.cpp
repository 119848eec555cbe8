#include "TouchScreen/Forms/Metering/FXLibraryForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include <QCoreApplication>

cFXLibraryForm::cFXLibraryForm(const char *name, int width, int height, const cControlData &controlData,
                               QWidget *parent)
    : cFXPanelForm(controlData, parent)
{
    setObjectName(QStringLiteral("%1 FX Library").arg(QLatin1String(name != nullptr ? name : "")));
    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, width, height).size());
    SetPanelTitle(QCoreApplication::translate("cFXLibraryForm", "Library"));
}

void cFXLibraryForm::SetFXUnit(UBYTE unit) { mUnit = unit; }
