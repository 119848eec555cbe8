// A top form of one touch screen that shows the screens' dark background
// and no controls: the form a screen area shows until its own controls are
// built on it.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cPlainForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread. The form takes the given unscaled size times the screen
    // scaling factor.
    cPlainForm(const cControlData &controlData, QWidget *parent, int width, int height);

    // The colour the form fills itself with.
    static QColor BackgroundColour();

protected:
    void paintEvent(QPaintEvent *event) override;
};
