#include "TouchScreen/Forms/Home/GainShareNotification.h"

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QWidget>

cGainShareNotification::cGainShareNotification(const cControlData &data, cLayeredWidgetLayout *layout,
                                               QWidget *parent)
    : QObject(parent), cControlData(data), mLayout(layout)
{
}

cGainShareNotification::~cGainShareNotification() = default;

void cGainShareNotification::Suspend()
{
    mSuspended = true;
}

void cGainShareNotification::Resume()
{
    mSuspended = false;
}
