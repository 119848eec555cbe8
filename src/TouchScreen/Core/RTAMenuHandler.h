// The area of one RTA screen (screen 1 or 2, showing RTA 0 or 1): owns the
// external variant of the RTA form in a 790 by 600 holder named
// "RTAFormHolder <screen>", made at once. The screen offers no bookmarks
// of its own and keeps its state when the area is left.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Core/FormMenuHandler.h"

class cRTAForm;

class cRTAMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    // GUI thread, all of it. A screen number other than 1 or 2 is traced
    // and taken as 1.
    cRTAMenuHandler(cMenuHandlerParent *parent, UBYTE screenNumber);

    UBYTE GetScreenNumber() const { return mScreenNumber; }
    cRTAForm *GetRTAForm();
    // The screen keeps its state when left: nothing to reset.
    void ResetStateToDefault() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;

private:
    UBYTE mScreenNumber;
};
