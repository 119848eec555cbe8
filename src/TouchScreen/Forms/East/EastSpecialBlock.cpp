#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

cEastSpecialBlock::cEastSpecialBlock(UBYTE, bool, const sSoftControlBlock &, const cControlData &controlData,
                                     QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    setObjectName(QStringLiteral("EastSpecialBlock"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 101, 100).size());
}

void cEastSpecialBlock::GateStateChanged(int type, bool in)
{
    mType = type;
    mIn = in;
}

void cEastSpecialBlock::CompressorStateChanged(int type, bool in)
{
    mType = type;
    mIn = in;
}
