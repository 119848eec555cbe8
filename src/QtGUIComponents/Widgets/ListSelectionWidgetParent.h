// The owner of list selection widgets: it shows their popups on its layers,
// centres them over its area and keeps a register of them, so that it can
// close their lists when it goes away.
#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QList>

class cListSelectionWidget;

class cListSelectionWidgetParent : public cLayeredParent
{
public:
    ~cListSelectionWidgetParent() override = default;

    // The area over which popups are centred.
    virtual int ListSelectionWidgetParentWidth() const = 0;
    virtual int ListSelectionWidgetParentHeight() const = 0;

    // GUI thread. A widget is registered at most once.
    void AddListSelectionWidget(cListSelectionWidget *widget)
    {
        if (!mListSelectionWidgets.contains(widget))
            mListSelectionWidgets.append(widget);
    }
    void RemoveListSelectionWidget(cListSelectionWidget *widget) { mListSelectionWidgets.removeOne(widget); }
    const QList<cListSelectionWidget *> &ListSelectionWidgets() const { return mListSelectionWidgets; }

private:
    QList<cListSelectionWidget *> mListSelectionWidgets;
};
