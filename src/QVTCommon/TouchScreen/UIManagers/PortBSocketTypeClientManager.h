// The user interface's input socket types of the five option-card slots:
// five clients ("TouchScreen Port B Plus Socket Type, 01" to "05") that
// mirror the surface's socket-type objects, slot 0-2 the rack's I/O ports
// 1 to 3, slot 3 and 4 the surface's own; each type a client takes is
// relayed as InputSocketTypeChanged on the GUI thread. The socket manager
// builds it and gives the types to the I/O-port sockets.
//
// GUI thread; it takes the dispatch lock itself where it needs it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"

#include <QObject>

#include <array>

class cPortBSocketTypeClient;

class cPortBSocketTypeClientManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = PortBSocketTypeProtocol::NUMBER_OF_SURFACE_SLOTS;

    explicit cPortBSocketTypeClientManager(QObject *parent = nullptr);
    ~cPortBSocketTypeClientManager() override;
    cPortBSocketTypeClientManager(const cPortBSocketTypeClientManager &) = delete;
    cPortBSocketTypeClientManager &operator=(const cPortBSocketTypeClientManager &) = delete;

    // Queues, with sync, the links from the discovered surface's five
    // socket-type objects (its name prefix, none for the local surface).
    void CreateAssignments();

    // The type the screens hold for one channel; 0 outside slot 0-4 or
    // channel 0-127.
    UBYTE GetInputSocketType(UBYTE slot, UBYTE channel) const;
    // Null outside slot 0-4.
    const cPortBSocketTypeClient *GetClient(int slot) const;

signals:
    void InputSocketTypeChanged(UBYTE slot, UBYTE channel, UBYTE type);

private:
    std::array<tNetObjectPtr<cPortBSocketTypeClient>, NUMBER_OF_SLOTS> mClients;
};
