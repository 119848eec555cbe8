// The functions the IP controller set-up offers on each side, in the order
// shown: the quick set-up's strip keys, and the advanced page's keys, GPI
// inputs and GPO outputs with the scene-control modes its keys may take.
// The function lists' header declares a controller function type and a
// scene-control mode type of its own, so it is read in a file of its own.
#pragma once

#include "Constants/SoftKeyNames.h"

#include <QList>

namespace IPCtlrStripKeyFunctions
{
// Any thread once the program has started.
QList<eSoftFunction> ForSide(bool vodAzuv);
const QList<eSoftFunction> &KeysForSide(bool vodAzuv);
const QList<eSoftFunction> &GPIsForSide(bool vodAzuv);
const QList<eSoftFunction> &GPOsForSide(bool vodAzuv);
// The scene-control sub-form's modes, as numbers.
QList<int> SceneControlModesForSide(bool vodAzuv);
} // namespace IPCtlrStripKeyFunctions
