#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

#include <cmath>

cValueUnitStrings::cValueUnitStrings(const QString &valueText, const QString &unitsText)
    : QObject(nullptr), mValueText(valueText), mUnitsText(unitsText)
{
}

cValueUnitStrings::~cValueUnitStrings() = default;

double JTCCValueInterpreter::Truncate(int decimalPlaces, double value)
{
    static const double SCALES[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (decimalPlaces < 0 || decimalPlaces > 4 || !std::isfinite(value))
        return value;
    const double scale = SCALES[decimalPlaces];
    return std::trunc(value * scale) / scale;
}

cJTCCFormat::cJTCCFormat() : QObject(nullptr) {}

cJTCCFormat::cJTCCFormat(eJTCCType type, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits) : QObject(nullptr)
{
    SetJTCCType(type);
    SetDecimalPlaces(decimalPlaces);
    SetCompressUnits(compressUnits);
}

cJTCCFormat::~cJTCCFormat() = default;

std::unique_ptr<cValueUnitStrings> cJTCCFormat::InterpretValue(UWORD value, double) const
{
    return std::make_unique<cValueUnitStrings>(QString::number(value), QString());
}
