// A list box whose rows can be put in time order, newest first; its owner
// keeps the rows otherwise in its own order. It can also drop its
// selection and return to the top.
#pragma once

#include "QVTQtGUIComponents/QVTListboxWidget.h"

class cAbstractListItem;

// True when `a` belongs above `b`: a stamped row above an unstamped one,
// a newer above an older one.
bool CompareMoreThan(cAbstractListItem *a, cAbstractListItem *b);

class cSortedListboxWidget : public cQVTListboxWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSortedListboxWidget(int controlFlags, QWidget *parent);

    // Clears the selection, scrolls to the first row and repaints.
    void DeSelect();

public slots:
    // Newest first, unstamped rows last; rows that compare equal keep their
    // order. Neither repaints nor moves the selected or touched index: they
    // still name positions.
    void SortList();
};
