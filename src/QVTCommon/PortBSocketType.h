// What kind of input socket feeds each of the 128 input channels of one
// option-card slot: 1 a digital input, 2 and 3 an analogue input with a
// microphone preamp (3 the deluxe one), anything else none. Parameter
// 0x1000 + channel holds the type of that channel (one byte on the wire).
// The rack keeps one per slot of its own; the surface mirrors the rack's
// and keeps those of its own two slots, and its channel strips read them
// to decide which preamp controls a channel has.
//
// Create and delete under the dispatch lock. Messages on the dispatch
// thread; SetInputSocketType may be called from any thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"

#include <functional>

class cPortBSocketType : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_CHANNELS = PortBSocketTypeProtocol::NUMBER_OF_CHANNELS;
    enum eInputSocketType : UBYTE
    {
        SOCKET_NONE = PortBSocketTypeProtocol::TYPE_NONE,
        SOCKET_DIGITAL = PortBSocketTypeProtocol::TYPE_DIGITAL,
        SOCKET_ANALOGUE = PortBSocketTypeProtocol::TYPE_ANALOGUE,
        SOCKET_ANALOGUE_DELUXE = PortBSocketTypeProtocol::TYPE_ANALOGUE_DELUXE
    };
    // Told before and after a channel's type is taken (channel 0-127).
    using tChangeHook = std::function<void(UBYTE channel)>;

    explicit cPortBSocketType(const char *name);
    ~cPortBSocketType() override;
    cPortBSocketType(const cPortBSocketType &) = delete;
    cPortBSocketType &operator=(const cPortBSocketType &) = delete;

    // Both hooks may be empty. Set before the object is linked.
    void SetChangeHooks(tChangeHook changing, tChangeHook changed);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores a channel's type and tells the listeners when it differs.
    void SetInputSocketType(UBYTE channel, UBYTE type);
    UBYTE GetInputSocketType(UBYTE channel) const
    {
        return channel < NUMBER_OF_CHANNELS ? mTypes[channel] : UBYTE(SOCKET_NONE);
    }
    static bool HasPreAmp(UBYTE type) { return type == SOCKET_ANALOGUE || type == SOCKET_ANALOGUE_DELUXE; }

    // Queues links with sync from parameters 0x1000-0x107F of `source` to
    // the same parameters of this object, so it mirrors that object.
    void CreateAssignments(const char *source);

private:
    void Take(UBYTE channel, UBYTE type);

    UBYTE mTypes[NUMBER_OF_CHANNELS] = {};
    tChangeHook mChanging;
    tChangeHook mChanged;
};
