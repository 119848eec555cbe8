#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

cJTCCFormat::cJTCCFormat() : QObject(nullptr) {}

cJTCCFormat::cJTCCFormat(eJTCCType type, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits) : QObject(nullptr)
{
    SetJTCCType(type);
    SetDecimalPlaces(decimalPlaces);
    SetCompressUnits(compressUnits);
}

cJTCCFormat::~cJTCCFormat() = default;
