// An IP controller manager holder of a unit (the surface's or the rack's):
// the target host name of each of its 56 controller slots, which a stored
// show asks for (method 257) and a recalled show sets again (method 256).
// It keeps the names in memory only; the controller managers that connect
// to these hosts are not part of the editor.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"

#include <QByteArray>

#include <array>

class cIPControllerManagerHolder : public cNetObject
{
public:
    cIPControllerManagerHolder(const char *name, UWORD numberOfParameters);
    ~cIPControllerManagerHolder() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // Empty for a slot outside the holder.
    QByteArray GetTargetHost(int type, int index) const;

private:
    // The slot's place in file order, or -1.
    static int SlotOf(int type, int index);

    std::array<QByteArray, IPControllerHolderProtocol::NUMBER_OF_SLOTS> mHosts;
};
