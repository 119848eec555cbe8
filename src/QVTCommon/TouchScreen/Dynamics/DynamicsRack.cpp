#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager *points, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Dynamics Rack"));
    for (int n = 0; n < NUMBER_OF_UNITS; ++n)
        mUnits[size_t(n)] = new cDynamicsUnitClient(UBYTE(n), points, this);
}

cDynamicsRack::~cDynamicsRack()
{
    for (cDynamicsUnitClient *&unit : mUnits)
    {
        delete unit;
        unit = nullptr;
    }
}

cDynamicsUnitClient *cDynamicsRack::GetUnit(int n) const
{
    return n >= 0 && n < NUMBER_OF_UNITS ? mUnits[size_t(n)] : nullptr;
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool mono) const
{
    const int step = mono ? 1 : 2;
    for (int n = 0; n + step - 1 < NUMBER_OF_UNITS; n += step)
    {
        if (mUnits[size_t(n)]->IsInputFed())
            continue;
        if (!mono && mUnits[size_t(n + 1)]->IsInputFed())
            continue;
        return UBYTE(n);
    }
    return 0;
}
