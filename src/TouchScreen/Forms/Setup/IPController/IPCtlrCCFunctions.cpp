/*
 * Copies each of three constant function lists into a new list of plain ints through one shared
 * helper, element by element and in the same order, so a caller can change its copy without
 * touching the constants.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCCFunctions.h"

#include "Constants/SetupFunctionLists.h"

namespace IPCtlrCCFunctionsDetail
{
QList<int> Numbers(const QList<eIPCtlrContinuousControllerFunction> &functions)
{
    QList<int> numbers;
    for (eIPCtlrContinuousControllerFunction function : functions)
        numbers.append(int(function));
    return numbers;
}
} // namespace IPCtlrCCFunctionsDetail

QList<int> IPCtlrCCFunctions::Faders()
{
    return IPCtlrCCFunctionsDetail::Numbers(IP_CTLR_FADER_FUNCTIONS);
}

QList<int> IPCtlrCCFunctions::Rotaries()
{
    return IPCtlrCCFunctionsDetail::Numbers(IP_CTLR_ROTARY_FUNCTIONS);
}

QList<int> IPCtlrCCFunctions::ShiftedRotaries()
{
    return IPCtlrCCFunctionsDetail::Numbers(IP_CTLR_ROTARY_SHIFT_FUNCTIONS);
}
