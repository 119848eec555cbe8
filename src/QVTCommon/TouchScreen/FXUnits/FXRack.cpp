/*
 * Builds the sixteen FX unit models and passes each rack-wide call on to them in unit order. The
 * rack's configuration is taken in before the units are made or re-checked, since their dual-mono
 * test reads that snapshot.
 */
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

cFXRack::cFXRack(cAudioSendReceivePointManager *points, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FX Rack"));
    cFXUnit::TakeRackConfiguration();
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
        mUnits[size_t(n)] = MakeNetObject<cFXUnit>(UBYTE(n), FXUnitProtocol::UnitName(n).c_str(), points);
}

cFXRack::~cFXRack()
{
    for (auto &unit : mUnits)
        unit.reset();
}

void cFXRack::CreateAssignments(const char *prefix)
{
    for (auto &unit : mUnits)
        unit->CreateAssignments(prefix);
}

void cFXRack::ReCheckIfDualMonoInsert()
{
    // Must come before the loop: the units judge by this snapshot, not the discovery object.
    cFXUnit::TakeRackConfiguration();
    for (auto &unit : mUnits)
        unit->ReCheckIfDualMonoInsert();
}

cFXUnit *cFXRack::GetFXUnit(UBYTE n) const
{
    if (n >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("No FX unit %d", int(n));
        return nullptr;
    }
    return mUnits[n].get();
}
