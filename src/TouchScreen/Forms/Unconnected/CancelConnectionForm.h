// The splash shown while the surface tries to reach its mix rack, with the
// button that gives the attempt up. The surface is told once per page: a
// second press would only queue a second cancel behind the first.
#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cSwitchWidget;

class cCancelConnectionForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cCancelConnectionForm(QWidget *parent);

    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    bool IsCancelRequested() const { return mCancelRequested; }

public slots:
    void CancelPressed();

private:
    cSwitchWidget *mCancelButton;
    bool mCancelRequested = false;
};
