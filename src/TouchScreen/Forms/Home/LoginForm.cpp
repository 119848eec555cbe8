#include "TouchScreen/Forms/Home/LoginForm.h"

cLoginForm::cLoginForm(bool mainLogin, bool cancellable, const QString &name, const cControlData &controlData,
                       QWidget *parent)
    : cPlainForm(controlData, parent, 1024, 768), mMainLogin(mainLogin), mCancellable(cancellable)
{
    setObjectName(name);
}
