// Which view of the routing screen a send entry belongs to: the routes out
// of an input or FX return, the sources of a group, main, mix (aux or FX
// send) or matrix, the members of a DCA or of a monitor mix.
#pragma once

#include <QObject>

class cRoutingType
{
    Q_GADGET
public:
    enum eRoutingType
    {
        None = 0,
        Input = 1,
        Group = 2,
        Main = 3,
        Mix = 4,
        Matrix = 5,
        DCA = 6,
        Monitor = 7
    };
    Q_ENUM(eRoutingType)
};

Q_DECLARE_METATYPE(cRoutingType::eRoutingType)
