#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

cLibraryManagerForm::cLibraryManagerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("LibraryManagerForm"));
    SetHelpName(QStringLiteral("LibraryManagerClient"));
}
