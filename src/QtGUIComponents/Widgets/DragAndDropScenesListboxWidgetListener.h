// Told of an item dropped on a scenes list box or on a drop target that
// stands for one. A position of (-1, -1) means the drop landed beside the
// list, not on a row. The listener checks the dragged index it reads from
// the event's data.
#pragma once

class QDropEvent;
class QWidget;

class cDragAndDropScenesListboxWidgetListener
{
public:
    virtual ~cDragAndDropScenesListboxWidgetListener() = default;
    // GUI thread.
    virtual void ItemDropped(QWidget *listbox, QDropEvent *event) = 0;
};
