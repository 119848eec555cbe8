// The functions a fader or rotary of an IP controller may take, in the order
// the continuous-controller editor offers them, as numbers of the
// controller setting's function. The function lists' header declares a
// controller function type of its own, so it is read in a file of its own.
#pragma once

#include <QList>

namespace IPCtlrCCFunctions
{
// Any thread once the program has started.
QList<int> Faders();
QList<int> Rotaries();
QList<int> ShiftedRotaries();
} // namespace IPCtlrCCFunctions
