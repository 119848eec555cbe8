#include "QVTQtGUIComponents/QVTListboxWidget.h"

namespace QVTListboxWidgetDetail
{
cQVTListboxWidget::tListFontStylesGetter gListFontStylesGetter = nullptr;
}

void cQVTListboxWidget::SetListFontStylesGetter(tListFontStylesGetter getter)
{
    QVTListboxWidgetDetail::gListFontStylesGetter = getter;
}

cQVTListboxWidget::cQVTListboxWidget(int controlFlags, QWidget *parent) : cListboxWidget(controlFlags, parent)
{
    if (QVTListboxWidgetDetail::gListFontStylesGetter != nullptr)
    {
        const tListFontStyles styles = QVTListboxWidgetDetail::gListFontStylesGetter();
        SetFontStyles(styles[0], styles[1], styles[2], styles[3]);
    }
}

void cQVTListboxWidget::mousePressEvent(QMouseEvent *event)
{
    emit MousePressed();
    cListboxWidget::mousePressEvent(event);
}
