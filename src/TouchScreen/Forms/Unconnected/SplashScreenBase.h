// The look the connection splashes share: the splash picture over the
// whole screen and two centred lines of text on it. Built with the shared
// default control data: a splash belongs to no screen's controls.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cImageWidget;
class cTextDisplay;

class cSplashScreenBase : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cSplashScreenBase(QWidget *parent);

    void SetLine1Text(const QString &text);
    void SetLine2Text(const QString &text);

    cImageWidget *GetImageWidget() const { return mImage; }
    cTextDisplay *GetLine1() const { return mLine1; }
    cTextDisplay *GetLine2() const { return mLine2; }

private:
    cImageWidget *mImage;
    cTextDisplay *mLine1;
    cTextDisplay *mLine2;
};
