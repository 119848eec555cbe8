// The net object through which a graphic EQ page hears its channel's GEQ
// type, and the fader look of each type in the page's three views. The
// page decides what a new type changes, on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QMetaType>
#include <QString>

enum eGEQType : UBYTE
{
    GEQ_CONSTANT_Q = 0,
    GEQ_PROPORTIONAL_Q = 1,
    GEQ_RUVO_DEZ = 2,
    GEQ_HYBRID = 3,
    GEQ_TWELVE_BAND_PEQ = 4,
};

// The pages carry a type from the dispatch thread to the GUI thread.
Q_DECLARE_METATYPE(eGEQType)

class cGraphicEQTypeDriver : public cNetObject
{
public:
    explicit cGraphicEQTypeDriver(const char *name);

    void EntrypointMessage(cJTNetMessage &message) override;
    virtual void NewGEQType(eGEQType type) = 0;

    // A type the table does not know takes the first look, with a trace.
    static QString GetFaderStyleFromGEQType(eGEQType type);
    static QString GetEditorFaderStyleFromGEQType(eGEQType type);
    static QString GetOverviewFaderStyleFromGEQType(eGEQType type);
};
