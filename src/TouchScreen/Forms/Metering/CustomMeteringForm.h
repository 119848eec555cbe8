// A custom meter page of the metering screen: strips of the user's choice
// in a two-row grid. For now the page is empty; its name is the tab's label.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

class cCustomMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread.
    cCustomMeteringForm(const cControlData &controlData, const QString &parentName, UBYTE screen, bool editor,
                        bool external, QWidget *parent);

    UBYTE GetScreen() const { return mScreen; }
    // "User", a no-break space and the screen number counted from 1.
    static QString GetName(UBYTE screen);

private:
    UBYTE mScreen;
};
