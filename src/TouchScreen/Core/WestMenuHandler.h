// The west column's handler (112 by 541 at (0, 59)): the west processing
// form on processing and unified screens, the settings scene list on
// settings and external screens, in a holder named "WestFormHolder" whose
// size is rounded from the scaled column. Made when first asked for.
#pragma once

#include "TouchScreen/Core/FormMenuHandler.h"

class cWestMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cWestMenuHandler(cMenuHandlerParent *parent);
    // Null, traced, on a screen type with no west column form.
    cFormHolder *GetCurrentForm() override;
    QSize CalculateFormSize() const override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};
