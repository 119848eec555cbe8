#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQWidget.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"

cDynamicsDynEQWidget::cDynamicsDynEQWidget(QWidget *parent, const char *meterObjectName,
                                           iDynamicsDynEQGraphDriver *driver)
    : cPravelGraphBase(parent, MakeNetObject<cDynamicsDynEQMeterNetObject>(meterObjectName)), mDriver(driver)
{
    setObjectName(QStringLiteral("DynEQ Graph"));
}

void cDynamicsDynEQWidget::SelectBand(int band)
{
    mSelectedBand = band >= 0 && band < BANDS ? band : NO_BAND;
    if (mSelectedBand != NO_BAND)
        mLastSelectedBand = mSelectedBand;
    update();
}
