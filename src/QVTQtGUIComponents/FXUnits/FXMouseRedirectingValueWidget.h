// A value box of the FX and dynamics panels that takes the presses and
// releases landing just beside it, so that a narrow box in a crowded column
// is still easy to hit. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/ValueWidget.h"

class cFXMouseRedirectingValueWidget : public cValueWidget
{
    Q_OBJECT
public:
    cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                                   const sValueWidgetImages *images, int controlFlags, QWidget *parent);
    cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags, QWidget *parent);
};
