// The full-screen login form of a settings or unified touch screen.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QString>

class cLoginForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread. The name is the form's object name; the flags say
    // whether the form is the screen's main login (not a popup) and
    // whether it may be cancelled.
    cLoginForm(bool mainLogin, bool cancellable, const QString &name, const cControlData &controlData,
               QWidget *parent);

    bool IsMainLogin() const { return mMainLogin; }
    bool IsCancellable() const { return mCancellable; }

private:
    bool mMainLogin;
    bool mCancellable;
};
