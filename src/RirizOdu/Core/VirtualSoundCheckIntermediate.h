// "Virtual Sound Check Input Channel %02d - Intermediate": relays an input
// channel's virtual-input state between "Channel Mapper" (0x100A + n) and
// the channel's clients. For a stereo pair it sits on the left channel and
// also holds the right channel (0x100B + n) to the left's state.
//
// Parameters: 0x1000 the channel's state, 0x1001 the right-hand channel's
// (one byte each, 1 or 0).
//
// Message-dispatch thread only (construct and destroy under the dispatch
// lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/VirtualSoundCheckProtocol.h"

class cVirtualSoundCheckIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = VirtualSoundCheckProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_STATE = VirtualSoundCheckProtocol::P_STATE;
    static constexpr UWORD PARAM_RIGHT_STATE = VirtualSoundCheckProtocol::P_RIGHT_STATE;

    cVirtualSoundCheckIntermediate(const char *name, UBYTE channel, bool stereo);
    ~cVirtualSoundCheckIntermediate() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments();
    bool IsActive() const { return mActive; }

private:
    void SendState(UWORD parameter, const cJTNetMessage *origin);

    UBYTE mChannel;
    bool mActive = false;
    bool mStereo;
};
