/*
 * Turns an FX unit and an output index into the labels, colour and source number of a patching
 * row. The values are worked out from the unit on each call rather than cached, and one connection
 * turns a change of the unit's type into UnitNameChanged.
 */
#include "TouchScreen/Forms/IO/FXUnitIORow.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

cFXUnitIORow::cFXUnitIORow(cFXUnit *unit, int output, QObject *parent) : cIORow(unit, output, parent)
{
    connect(unit, &cFXUnit::EFXUnitTypeChanged, this, &cFXUnitIORow::FXUnitTypeChanged);
}

cFXUnit *cFXUnitIORow::GetUnit() const
{
    return static_cast<cFXUnit *>(mObject);
}

int cFXUnitIORow::UnitNumber() const
{
    return GetUnit()->GetNumber();
}

cAudioSendPoint *cFXUnitIORow::GetSendPoint() const
{
    return GetUnit()->GetAudioSendPoint(UBYTE(GetOutput()));
}

QString cFXUnitIORow::UnitName() const
{
    return QStringLiteral("%1: %2").arg(UnitNumber() + 1).arg(GetUnit()->GetSFXUnitType().mName);
}

QString cFXUnitIORow::OutputName() const
{
    return QStringLiteral("OP%1").arg(GetOutput() + 1);
}

QString cFXUnitIORow::Name() const
{
    return QStringLiteral("Unit%1 OP%2").arg(UnitNumber() + 1).arg(GetOutput() + 1);
}

QString cFXUnitIORow::ShortName() const
{
    return QStringLiteral("%1:%2").arg(UnitNumber() + 1).arg(GetOutput() + 1);
}

// Neighbouring units get well separated hues: units 0, 1, 2 and 3 give 0, 111, 223 and 79 (334
// less 255).
QColor cFXUnitIORow::Colour() const
{
    // The hue wraps at 255, not 360: the units' colours are spread that way.
    const int hue = ((UnitNumber() * 1785) / 16) % 255;
    return QColor::fromHsv(hue, 180, 180, 255);
}

UBYTE cFXUnitIORow::SourceNumber() const
{
    // Numbers run through the outputs unit by unit: unit 2, output 1 gives 2 * 2 + 1 = 5.
    return UBYTE(UnitNumber() * NUMBER_OF_FX_OUTS + GetOutput());
}

void cFXUnitIORow::FXUnitTypeChanged()
{
    emit UnitNameChanged(UnitName());
}
