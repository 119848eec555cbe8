// The net object of the 12-band mix PEQ graph: the plain PEQ graph driver's
// bands, bypass and band-pass, with the two pass-filter slopes before the
// band blocks. Layout of the 7 n + 5 parameters: PEQGraphWidgetProtocol.
//
// Threads: made, re-sent and destroyed under the dispatch lock; tick and
// messages on the dispatch thread.
#pragma once

#include "QVTQtGUIComponents/ParametricWidgetDriver.h"

class cParametricWithFiltSlopeSelectWidgetDriverInterface;

class cParametricWithFiltSlopeSelectWidgetDriver : public cParametricWidgetDriver
{
public:
    cParametricWithFiltSlopeSelectWidgetDriver(const char *name, UBYTE bands,
                                               cParametricWithFiltSlopeSelectWidgetDriverInterface *widget);

    void EntrypointMessage(cJTNetMessage &message) override;

private:
    cParametricWithFiltSlopeSelectWidgetDriverInterface *mSlopes;
};
