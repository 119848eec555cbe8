#include "QVTQtGUIComponents/FXUnits/FX4FigureValueWidget.h"

cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontStyle &style, const sValueWidgetImages *images,
                                             cControlData::ExternalControlFlags flags, QWidget *parent)
    : cValueWidget(style, style, images, int(flags), parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
