// The user interface's mirror of one option-card slot's input socket
// types ("TouchScreen Port B Plus Socket Type, %02d"): the surface's
// socket-type object of the slot feeds it, and the screens hear each
// type as a Qt signal on the GUI thread. A listener linked to it gets the
// type the screens hold, at the link and at every change.
//
// Created and deleted under the dispatch lock (its owner holds it in a
// tNetObjectPtr); its QObject side lives on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"

#include <QObject>

#include <array>
#include <atomic>

class cPortBSocketTypeClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Slot 0-4: the rack's I/O ports 1 to 3, then the surface's two.
    cPortBSocketTypeClient(const char *name, UBYTE slot);
    ~cPortBSocketTypeClient() override;
    cPortBSocketTypeClient(const cPortBSocketTypeClient &) = delete;
    cPortBSocketTypeClient &operator=(const cPortBSocketTypeClient &) = delete;

    UBYTE GetSlot() const { return mSlot; }
    // Any thread: the type the screens hold; 0 for a channel of 128 or more.
    UBYTE GetInputSocketType(UBYTE channel) const;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    // From the dispatch thread, to this object's own slot (queued).
    void InputSocketTypeChangedInternal(UBYTE slot, UBYTE channel, UBYTE type);
    // GUI thread, once the type is held.
    void InputSocketTypeChanged(UBYTE slot, UBYTE channel, UBYTE type);

private slots:
    void InputSocketTypeChangedInternalSlot(UBYTE slot, UBYTE channel, UBYTE type);

private:
    const UBYTE mSlot;
    std::array<std::atomic<UBYTE>, PortBSocketTypeProtocol::NUMBER_OF_CHANNELS> mTypes{};
};
