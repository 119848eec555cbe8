// What a processing touch screen shows in its main area while no channel is
// selected: a picture of an empty strip and the words "No Channel Selected".
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

class cImageWidget;
class cTextDisplay;

class cNoSelectionSplash : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it; the touch-screen fonts must exist.
    cNoSelectionSplash(const cControlData &controlData, QWidget *parent);

private:
    cImageWidget *mSplashImage = nullptr;
    cTextDisplay *mNoSelectionText = nullptr;
};
