// The strip-key functions the quick set-up offers on each side, in the
// order shown. The function lists' header declares a controller function
// type of its own, so it is read in a file of its own.
#pragma once

#include "Constants/SoftKeyNames.h"

#include <QList>

namespace IPCtlrStripKeyFunctions
{
// Any thread once the program has started.
QList<eSoftFunction> ForSide(bool vodAzuv);
} // namespace IPCtlrStripKeyFunctions
