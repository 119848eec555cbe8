// What a form needs of its context menu: the form owns the menu, closes it
// while an overlay covers the form and opens it again afterwards. The
// touch screen's setup menu derives from it.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cFormContextMenuBase : public cSquishableWidget
{
    Q_OBJECT
public:
    explicit cFormContextMenuBase(QWidget *parent = nullptr) : cSquishableWidget(parent) {}

    // GUI thread, all of them.
    virtual bool IsClosed() const = 0;
    // Closes the menu at once.
    virtual void ForceClose() = 0;
    // Opens the menu again, where the user may.
    virtual void RequestOpen() = 0;
};
