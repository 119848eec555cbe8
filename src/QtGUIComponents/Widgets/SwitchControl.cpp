/*
 * Implements naming and the deletion notice for the two forms of switch control.
 */
#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchControlObject::cSwitchControlObject(QObject *parent) : QObject(parent)
{
}

// Derived parts are already gone when this signal fires, so a receiver should only drop its
// pointer; SetState has no implementation left to call.
cSwitchControlObject::~cSwitchControlObject()
{
    emit AboutToBeDeleted();
}

void cSwitchControlObject::SetName(const char *name)
{
    QObject::setObjectName(QString::fromLatin1(name));
}

void cSwitchControlObject::SignalDeletion()
{
    emit AboutToBeDeleted();
}

cSwitchControlWidget::cSwitchControlWidget(QWidget *parent) : cSingleTouchWidget(parent)
{
}

cSwitchControlWidget::~cSwitchControlWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchControlWidget::SetName(const char *name)
{
    setObjectName(QString::fromLatin1(name));
}

void cSwitchControlWidget::SignalDeletion()
{
    emit AboutToBeDeleted();
}
