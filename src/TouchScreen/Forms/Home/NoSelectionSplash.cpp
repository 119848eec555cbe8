#include "TouchScreen/Forms/Home/NoSelectionSplash.h"

cNoSelectionSplash::cNoSelectionSplash(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("NoSelectionSplash"));
}
