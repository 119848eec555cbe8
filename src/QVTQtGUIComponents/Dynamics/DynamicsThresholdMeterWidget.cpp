#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"

cDynamicsThresholdMeterWidget::cDynamicsThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent)
    : cMeterWidget(parent), mMinimum(minimum), mMaximum(maximum)
{
    Init(minimum, maximum, SQUARE_GREEN_METER, nullptr, 4608);
}
