// The drop-down selector of the AMM screens: a white field with the AMM
// artwork's arrow in its button. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ListSelectionWidget.h"

class cAMMListSelectionWidget : public cListSelectionWidget
{
    Q_OBJECT
    // GUI automation chooses an entry as a user would (the squish signal
    // follows), where CurrentIndex only shows one.
    Q_PROPERTY(int AutomationIndex READ CurrentIndex WRITE SetCurrentIndexSquish)
public:
    cAMMListSelectionWidget(const cControlData &controlData, QWidget *parent);

    void CreatePixmaps() override;
};
