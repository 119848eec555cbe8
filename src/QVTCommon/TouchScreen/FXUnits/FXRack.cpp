#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

cFXRack::cFXRack(cAudioSendReceivePointManager *points, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FX Rack"));
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
        mUnits[size_t(n)] = new cFXUnit(UBYTE(n), points, this);
}

cFXRack::~cFXRack()
{
    for (cFXUnit *&unit : mUnits)
    {
        delete unit;
        unit = nullptr;
    }
}

cFXUnit *cFXRack::GetFXUnit(UBYTE n) const { return n < NUMBER_OF_FX_UNITS ? mUnits[n] : nullptr; }
