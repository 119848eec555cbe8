// The model of a second-generation Dante card (type 16 or 17) in one
// I/O-port slot.
#pragma once

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

class cPortBPlusDanteOptionCard : public cOptionCard
{
    Q_OBJECT
public:
    cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port, const char *name);

    UBYTE GetPort() const { return mPort; }

private:
    const UBYTE mPort;
};
