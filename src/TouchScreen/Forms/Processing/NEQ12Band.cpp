#include "TouchScreen/Forms/Processing/NEQ12Band.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormBase.h"

cNEQ12Band::cNEQ12Band(cFormBase *form, const cControlData &controlData) : QWidget(form), cControlData(controlData)
{
    setObjectName(QStringLiteral("NEQ12Band"));
}

QRect cNEQ12Band::GetReqestedStereoMeterPosition() const
{
    return QRect(QPoint(762, 10), QPoint(777, 282));
}

void cNEQ12Band::SetCurrentTabIndex(UBYTE tab)
{
    if (tab > RTA_TAB)
    {
        ERR_TRACE("NEQ12Band: no tab %d", int(tab));
        return;
    }
    if (tab == mCurrentTab)
        return;
    mCurrentTab = tab;
    emit TabChanged();
}
