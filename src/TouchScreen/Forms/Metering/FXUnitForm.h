// The "FX Unit" page of the processing screen for FX sends and returns: the
// FX unit the channel feeds or returns.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cTabWidget;

class cFXUnitForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The tab widget is the one that shows the page.
    cFXUnitForm(const cControlData &controlData, cTabWidget *tabWidget);

    cTabWidget *GetTabWidget() const { return mTabWidget; }

private:
    cTabWidget *mTabWidget;
};
