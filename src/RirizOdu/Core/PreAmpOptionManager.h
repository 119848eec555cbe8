// "PreAmp Option Manager": for each of the rack's 128 input channels,
// whether the input's preamp trim is operated on the surface, kept in the
// rack's store (wire form in PreAmpOptionProtocol.h). Setting or clearing
// every flag announces only the flags it changed.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"

class cChannelMapperPreampLinks;
class cNonVolatileStorageManager;

class cPreAmpOptionManager : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = PreAmpOptionProtocol::OBJECT_NAME;
    static constexpr UWORD SENTINEL_BEGINNING = 0x54BA;
    static constexpr UWORD SENTINEL_END = 0x3C4D;
    static constexpr int NUMBER_OF_INPUTS = PreAmpOptionProtocol::NUMBER_OF_INPUTS;
    static constexpr UWORD P_FIRST_INPUT = PreAmpOptionProtocol::P_FIRST_INPUT;
    static constexpr UWORD M_SET_ALL = PreAmpOptionProtocol::M_SET_ALL;
    static constexpr UWORD M_CLEAR_ALL = PreAmpOptionProtocol::M_CLEAR_ALL;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager &storage);
    ~cPreAmpOptionManager() override;
    cPreAmpOptionManager(const cPreAmpOptionManager &) = delete;
    cPreAmpOptionManager &operator=(const cPreAmpOptionManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The channel selector whose preamp controls follow a changed flag
    // (unlinked before, linked after); null for none. Not owned.
    void SetChannelSelector(cChannelMapperPreampLinks *selector) { mChannelSelector = selector; }
    // False for inputs of 128 and above.
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;
    // Clears the flags of a stereo pair's two inputs and announces both.
    // `input` is the pair's left (even) input; any other is traced.
    void ResetStereoPair(UBYTE input);

private:
    void SetFlag(int input, bool on);
    void SetAll(bool on);
    void InformFlag(int input);

    cChannelMapperPreampLinks *mChannelSelector = nullptr;
    UWORD *mBeginSentinel = nullptr;
    UBYTE *mFlags = nullptr;
    UWORD *mEndSentinel = nullptr;
};
