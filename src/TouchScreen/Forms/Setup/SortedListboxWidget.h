// A list box whose owner keeps its rows in its own order; it can drop its
// selection and return to the top.
#pragma once

#include "QVTQtGUIComponents/QVTListboxWidget.h"

class cSortedListboxWidget : public cQVTListboxWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSortedListboxWidget(int controlFlags, QWidget *parent);

    // Clears the selection, scrolls to the first row and repaints.
    void DeSelect();
};
