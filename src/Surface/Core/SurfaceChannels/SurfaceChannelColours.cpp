/*
 * Links to the colour byte of each rack channel and caches it in one flat array, where a kind's
 * base plus the channel number is the index. The same index plus 0x1000 is the parameter the link
 * reports to, so EntrypointMessage finds the cell by a subtraction, while GetChannelColour finds
 * it through KINDS.
 */
#include "Surface/Core/SurfaceChannels/SurfaceChannelColours.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"

const char *const cSurfaceChannelColours::OBJECT_NAME = "Surface Channel Colours";

// Each base is the sum of the counts before it, and the last, 454 + 16, gives the 470 cells of
// mColours. A changed count therefore moves all later bases and NUMBER_OF_PARAMETERS.
const cSurfaceChannelColours::sColourKind cSurfaceChannelColours::KINDS[11] = {
    {INPUT_CHANNEL, ChannelNameColourProtocol::INPUT_OBJECT, 128, 0},
    {MONO_GROUP_CHANNEL, ChannelNameColourProtocol::MONO_GROUP_OBJECT, 64, 128},
    {STEREO_GROUP_CHANNEL, ChannelNameColourProtocol::STEREO_GROUP_OBJECT, 32, 192},
    {MONO_AUX_CHANNEL, ChannelNameColourProtocol::MONO_AUX_OBJECT, 64, 224},
    {STEREO_AUX_CHANNEL, ChannelNameColourProtocol::STEREO_AUX_OBJECT, 32, 288},
    {MONO_FX_SEND_CHANNEL, ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, 16, 320},
    {STEREO_FX_SEND_CHANNEL, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT, 16, 336},
    {MAIN_CHANNEL, ChannelNameColourProtocol::MAIN_OBJECT, 6, 352},
    {MONO_MATRIX_CHANNEL, ChannelNameColourProtocol::MONO_MATRIX_OBJECT, 64, 358},
    {STEREO_MATRIX_CHANNEL, ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, 32, 422},
    {FX_RETURN_CHANNEL, ChannelNameColourProtocol::FX_RETURN_OBJECT, 16, 454},
};

cSurfaceChannelColours::cSurfaceChannelColours(std::function<void()> updateChannelColours,
                                               const std::string &rackPrefix)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mUpdateChannelColours(std::move(updateChannelColours))
{
    CreateAssignments(rackPrefix);
}

cSurfaceChannelColours::~cSurfaceChannelColours() = default;

// Links are requested in index order, which makes LAST_PARAMETER the last one. Stereo aux number
// 3, for example, reports to 0x1000 + 288 + 3 = 0x1123.
void cSurfaceChannelColours::CreateAssignments(const std::string &rackPrefix)
{
    for (const sColourKind &kind : KINDS)
    {
        const std::string manager = rackPrefix + kind.mManager;
        for (UWORD channel = 0; channel < kind.mCount; ++channel)
            RequestParameterLink(manager, ChannelNameColourProtocol::ColourParameter(kind.mCount, channel), OBJECT_NAME,
                                 UWORD(0x1000 + kind.mBase + channel), true, false);
    }
}

UBYTE cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    for (const sColourKind &kind : KINDS)
    {
        if (kind.mType != type)
            continue;
        // Without this check a number beyond the count would read the next kind's colour: main 6
        // would be index 358, the first mono matrix.
        if (number >= kind.mCount)
            break;
        return mColours[kind.mBase + number];
    }
    ERR_TRACE("Object deosn't know the colour of this type of channel! (type %d, number %d)", int(type),
              int(number));
    return 0;
}

void cSurfaceChannelColours::Update()
{
    if (mUpdateChannelColours)
        mUpdateChannelColours();
}

void cSurfaceChannelColours::StoreChannelColour(UWORD index, UBYTE colour)
{
    // A repeated colour costs no update of the strips.
    if (mColours[index] == colour)
        return;
    mColours[index] = colour;
    if (mAllColoursReceived)
        Update();
}

void cSurfaceChannelColours::LastColourRecieved()
{
    mAllColoursReceived = true;
    Update();
}

void cSurfaceChannelColours::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Other parameters belong to the base class; the two bounds also keep the index below within
    // mColours.
    if (method < 0x1000 || method > LAST_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Channel colour 0x%04X without its byte: dropped", int(method));
        return;
    }
    StoreChannelColour(UWORD(method - 0x1000), message.GetDataBufferUBYTE(0));
    // The colour is stored first, so that the update made here already includes it. This happens
    // on each arrival of the last parameter, even with an unchanged colour.
    if (method == LAST_PARAMETER)
        LastColourRecieved();
}
