/*
 * Announces the meter widget's end through AboutToBeDeleted, from the destructor or earlier
 * through SignalDeletion, and stores a null name as empty.
 */
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

cMeterWidgetBase::cMeterWidgetBase(QWidget *parent) : cSquishableWidget(parent)
{
}

cMeterWidgetBase::~cMeterWidgetBase()
{
    emit AboutToBeDeleted();
}

void cMeterWidgetBase::SetName(const char *name)
{
    setObjectName(QString::fromUtf8(name != nullptr ? name : ""));
}

void cMeterWidgetBase::SignalDeletion()
{
    emit AboutToBeDeleted();
}
