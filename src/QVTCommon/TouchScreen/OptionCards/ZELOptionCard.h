// The model of a ZEL network card (always type 2) in one I/O-port slot.
#pragma once

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

class cZELOptionCard : public cOptionCard
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;

    cZELOptionCard(UBYTE cardId, UBYTE port, const char *name);

    UBYTE GetPort() const { return mPort; }

private:
    const UBYTE mPort;
};
