// A widget that a tab controller may ask before it leaves the widget's tab.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cTabLinkedObject
{
public:
    virtual ~cTabLinkedObject() = default;
    // False holds the tab change back until the widget resumes it.
    virtual bool TabCanClose() { return true; }
};

class cTabLinkedSquishableWidget : public cSquishableWidget, public cTabLinkedObject
{
    Q_OBJECT
public:
    explicit cTabLinkedSquishableWidget(QWidget *parent = nullptr) : cSquishableWidget(parent) {}
};
