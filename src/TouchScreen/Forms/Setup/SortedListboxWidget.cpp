#include "TouchScreen/Forms/Setup/SortedListboxWidget.h"

#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <algorithm>

bool CompareMoreThan(cAbstractListItem *a, cAbstractListItem *b)
{
    const QDateTime first = a->GetTimeStamp();
    if (!first.isValid())
        return false;
    const QDateTime second = b->GetTimeStamp();
    if (!second.isValid())
        return true;
    return second < first;
}

cSortedListboxWidget::cSortedListboxWidget(int controlFlags, QWidget *parent) : cQVTListboxWidget(controlFlags, parent)
{
}

void cSortedListboxWidget::DeSelect()
{
    SetNoSelectedItem();
    EnsureIndexIsVisible(0);
    update();
}

void cSortedListboxWidget::SortList()
{
    QList<cAbstractListItem *> &items = ItemList();
    items.detach();
    std::stable_sort(items.begin(), items.end(), CompareMoreThan);
}
