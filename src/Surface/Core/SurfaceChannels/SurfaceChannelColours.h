// "Surface Channel Colours": the surface's copy of the colour of every
// channel of the mix rack, so that strips and rotaries are lit in their
// channel's colour without asking the rack. One sync link per channel from
// the rack's name and colour managers; FX return 15's colour is linked last,
// so its first arrival ends the initial phase with one update of all
// strips. Before that, changes are stored silently; after it every change
// updates the strips at once.
//
// Parameters 0x1000 to 0x11D5: inputs, mono and stereo groups, mono and
// stereo auxes, mono and stereo FX sends, mains, mono and stereo matrices
// and FX returns, each kind from its index base.
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <functional>
#include <string>

class cSurfaceChannelColours : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Surface Channel Colours"
    static constexpr UWORD NUMBER_OF_PARAMETERS = 470;
    static constexpr UWORD LAST_PARAMETER = 0x1000 + NUMBER_OF_PARAMETERS - 1; // 0x11D5

    // One kind of rack channel: its manager, count and first index here.
    struct sColourKind
    {
        eChannelStripType mType;
        const char *mManager;
        UWORD mCount;
        UWORD mBase;
    };
    static const sColourKind KINDS[11];

    // `updateChannelColours` asks the strips to take their colours again
    // (the bank switcher manager's); may be empty. `rackPrefix` names the
    // rack's managers: empty for the local rack, "host/" for a remote one.
    cSurfaceChannelColours(std::function<void()> updateChannelColours, const std::string &rackPrefix);
    ~cSurfaceChannelColours() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // The colour of strip `number` of `type`; 0, with a trace, for a type
    // without colours or a number beyond its type's count.
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;
    bool AreAllColoursReceived() const { return mAllColoursReceived; }

private:
    void CreateAssignments(const std::string &rackPrefix);
    void StoreChannelColour(UWORD index, UBYTE colour);
    void LastColourRecieved();
    void Update();

    std::function<void()> mUpdateChannelColours;
    bool mAllColoursReceived = false;
    UBYTE mColours[NUMBER_OF_PARAMETERS] = {};
};
