// The owner of list selection widgets: it shows their popups on its layers,
// centres them over its area and keeps a register of them, so that it can
// close their lists when it goes away.
#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QList>

#include <memory>

class cListSelectionWidget;

class cListSelectionWidgetParent : public cLayeredParent
{
public:
    // Selectors may outlive their owner's register (a form's child widgets
    // go after its interfaces): the token tells them it is gone.
    ~cListSelectionWidgetParent() override { *mAlive = false; }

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
    // True while the register exists.
    std::shared_ptr<const bool> GetAliveToken() const { return mAlive; }

private:
    QList<cListSelectionWidget *> mListSelectionWidgets;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
