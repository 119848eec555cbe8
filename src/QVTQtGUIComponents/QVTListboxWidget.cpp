/*
 * Gives new list boxes the four list fonts supplied by one process-wide getter and reports
 * presses; a box built before the getter is installed keeps the fonts its base class gave it.
 */
#include "QVTQtGUIComponents/QVTListboxWidget.h"

namespace QVTListboxWidgetDetail
{
cQVTListboxWidget::tListFontStylesGetter gListFontStylesGetter = nullptr;
}

void cQVTListboxWidget::SetListFontStylesGetter(tListFontStylesGetter getter)
{
    QVTListboxWidgetDetail::gListFontStylesGetter = getter;
}

bool cQVTListboxWidget::GetListFontStyles(tListFontStyles &styles)
{
    if (QVTListboxWidgetDetail::gListFontStylesGetter == nullptr)
        return false;
    styles = QVTListboxWidgetDetail::gListFontStylesGetter();
    return true;
}

cQVTListboxWidget::cQVTListboxWidget(int controlFlags, QWidget *parent) : cListboxWidget(controlFlags, parent)
{
    tListFontStyles styles;
    if (GetListFontStyles(styles))
        SetFontStyles(styles[0], styles[1], styles[2], styles[3]);
}

void cQVTListboxWidget::mousePressEvent(QMouseEvent *event)
{
    // Emitted first, so directly connected slots run before the base class acts on the press.
    emit MousePressed();
    cListboxWidget::mousePressEvent(event);
}
