#include "QVTQtGUIComponents/ControlData.h"

const cControlData &DEFAULT_CONTROL_DATA =
    *new cControlData(new cControlData::cControlDataInternal{nullptr, 1, 4, nullptr});
