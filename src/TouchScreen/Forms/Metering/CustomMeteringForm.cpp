#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

cCustomMeteringForm::cCustomMeteringForm(const cControlData &controlData, const QString &parentName, UBYTE screen,
                                         bool, bool, QWidget *parent)
    : cFormBase(controlData, parent), mScreen(screen)
{
    setObjectName(QStringLiteral("CustomMeteringForm%1").arg(int(screen)));
    SetHelpName(parentName);
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 557));
}

QString cCustomMeteringForm::GetName(UBYTE screen)
{
    return tr("User%1%2").arg(QChar(0x00A0)).arg(int(screen) + 1);
}
