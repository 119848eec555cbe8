/*
 * Builds the holder and form for one RTA screen during construction and hands the form out by its
 * real type. The screen number picks both the holder's name and the RTA index.
 */
#include "TouchScreen/Core/RTAMenuHandler.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"

namespace RTAMenuHandlerDetail
{
const QSize MAIN_AREA(790, 600);

UBYTE CheckedScreenNumber(UBYTE screenNumber)
{
    if (screenNumber == 1 || screenNumber == 2)
        return screenNumber;
    ERR_TRACE("Unknown RTA screen %d", int(screenNumber));
    return 1;
}

const char *HolderName(UBYTE screenNumber)
{
    return screenNumber == 2 ? "RTAFormHolder 2" : "RTAFormHolder 1";
}
} // namespace RTAMenuHandlerDetail

cRTAMenuHandler::cRTAMenuHandler(cMenuHandlerParent *parent, UBYTE screenNumber)
    : cFormMenuHandler(parent,
                       RTAMenuHandlerDetail::HolderName(RTAMenuHandlerDetail::CheckedScreenNumber(screenNumber)),
                       RTAMenuHandlerDetail::MAIN_AREA, true),
      mScreenNumber(screenNumber == 2 ? 2 : 1)
{
    CreateForm();
}

cFormBase *cRTAMenuHandler::MakeForm(QWidget *parent)
{
    // Screen 1 shows RTA 0, screen 2 RTA 1.
    return new cRTAForm(*this, UBYTE(mScreenNumber - 1), true, parent);
}

void cRTAMenuHandler::ResetStateToDefault() {}

cRTAForm *cRTAMenuHandler::GetRTAForm()
{
    CreateForm();
    // The static cast relies on MakeForm building nothing but a cRTAForm.
    return static_cast<cRTAForm *>(GetFormIfMade());
}
