// "Stereo Image Input Channel %02d - Intermediate", one per stereo input
// pair (named after its left channel): clients see 0x1001 width and 0x1002
// mode; 0x1003/0x1004 are the left unit's, 0x1005/0x1006 the right unit's.
// The left unit leads: whatever it or a client sets reaches the right unit,
// and a change made on the right unit alone is sent back to it.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"

class cStereoImageIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD P_WIDTH = StereoImageProtocol::I_P_WIDTH;
    static constexpr UWORD P_MODE = StereoImageProtocol::I_P_MODE;
    static constexpr UWORD P_LEFT_WIDTH = StereoImageProtocol::I_P_LEFT_WIDTH;
    static constexpr UWORD P_LEFT_MODE = StereoImageProtocol::I_P_LEFT_MODE;
    static constexpr UWORD P_RIGHT_WIDTH = StereoImageProtocol::I_P_RIGHT_WIDTH;
    static constexpr UWORD P_RIGHT_MODE = StereoImageProtocol::I_P_RIGHT_MODE;

    // Queues the links to both units with the system builder.
    cStereoImageIntermediate(const char *name, UBYTE leftChannel, const char *leftName, const char *rightName);
    ~cStereoImageIntermediate() override;
    cStereoImageIntermediate(const cStereoImageIntermediate &) = delete;
    cStereoImageIntermediate &operator=(const cStereoImageIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetLeftChannel() const { return mLeftChannel; }
    UWORD GetWidth() const { return mWidth; }
    UBYTE GetMode() const { return mMode; }

private:
    void SendOn(UWORD method);

    UBYTE mLeftChannel;
    UWORD mWidth = 100;
    UBYTE mMode = 0;
};
