#include "TouchScreen/Forms/Setup/EventLogForm.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"

cEventLogForm::cEventLogForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("EventLogForm"));
}

void cEventLogForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cHomeScreen *home = holder != nullptr ? holder->GetHomeScreen() : nullptr)
        home->ClearErrorNotifications();
}

void cEventLogForm::ChangeFormType(eEventFormType type)
{
    mFormType = type;
    emit FormTypeChanged(type);
}
