#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle,
                                                               const sFontStyle &unitsStyle,
                                                               const sValueWidgetImages *images, int controlFlags,
                                                               QWidget *parent)
    : cValueWidget(valueStyle, unitsStyle, images, controlFlags, parent)
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags,
                                                               QWidget *parent)
    : cValueWidget(style, style, controlFlags, TEXT_ONLY, parent)
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
}
