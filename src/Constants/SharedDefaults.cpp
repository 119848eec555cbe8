#include "Constants/SharedDefaults.h"

#include "QVTCommon/UserProfile/Encryption.h"
#include "QVTQtGUIComponents/ControlData.h"

const cControlData &DEFAULT_CONTROL_DATA =
    *new cControlData(new cControlData::cControlDataInternal{nullptr, 1, 4, nullptr});

const ULONG EMPTY_PASSWORD_HASH = cEncryption::EncryptPassword("                ");

const SLONG DEFAULT_BIQUAD_COEFFICIENTS[BIQUAD_COEFFICIENT_COUNT] = {0x10000000, 0, 0, 0, 0};
