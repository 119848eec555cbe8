#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"

cSortedListboxWidget::cSortedListboxWidget(int controlFlags, QWidget *parent) : cQVTListboxWidget(controlFlags, parent)
{
}

void cSortedListboxWidget::DeSelect()
{
    SetNoSelectedItem();
    EnsureIndexIsVisible(0);
    update();
}
