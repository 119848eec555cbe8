#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

cUtilitySetupForm::cUtilitySetupForm(const cControlData &controlData, cEventLogForm *eventLog, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600), mEventLog(eventLog)
{
    setObjectName(QStringLiteral("UtilitySetupForm"));
}

QString cUtilitySetupForm::GetCurrentFormPath() const
{
    return mShowManager != nullptr ? QString::fromLatin1(SHOW_MANAGER_PATH) : mBookmarkPath;
}

void cUtilitySetupForm::AboutToShowForm()
{
    if (mShowManager == nullptr)
    {
        mShowManager = new cShowManagerForm(*this, this);
        AddChildForm(mShowManager);
        mShowManager->show();
    }
    cPlainForm::AboutToShowForm();
}
