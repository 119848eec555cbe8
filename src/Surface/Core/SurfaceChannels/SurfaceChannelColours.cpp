#include "Surface/Core/SurfaceChannels/SurfaceChannelColours.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"

const char *const cSurfaceChannelColours::OBJECT_NAME = "Surface Channel Colours";

const cSurfaceChannelColours::sColourKind cSurfaceChannelColours::KINDS[11] = {
    {INPUT_CHANNEL, "Input Channel Name Colour Manager", 128, 0},
    {MONO_GROUP_CHANNEL, "Mono Group Channel Name Colour Manager", 64, 128},
    {STEREO_GROUP_CHANNEL, "Stereo Group Channel Name Colour Manager", 32, 192},
    {MONO_AUX_CHANNEL, "Mono Aux Channel Name Colour Manager", 64, 224},
    {STEREO_AUX_CHANNEL, "Stereo Aux Channel Name Colour Manager", 32, 288},
    {MONO_FX_SEND_CHANNEL, "Mono FX Send Channel Name Colour Manager", 16, 320},
    {STEREO_FX_SEND_CHANNEL, "Stereo FX Send Channel Name Colour Manager", 16, 336},
    {MAIN_CHANNEL, "Main Channel Name Colour Manager", 6, 352},
    {MONO_MATRIX_CHANNEL, "Mono Matrix Channel Name Colour Manager", 64, 358},
    {STEREO_MATRIX_CHANNEL, "Stereo Matrix Channel Name Colour Manager", 32, 422},
    {FX_RETURN_CHANNEL, "FX Return Channel Name Colour Manager", 16, 454},
};

cSurfaceChannelColours::cSurfaceChannelColours(std::function<void()> updateChannelColours,
                                               const std::string &rackPrefix)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mUpdateChannelColours(std::move(updateChannelColours))
{
    CreateAssignments(rackPrefix);
}

cSurfaceChannelColours::~cSurfaceChannelColours() = default;

void cSurfaceChannelColours::CreateAssignments(const std::string &rackPrefix)
{
    // Each manager publishes channel c's colour at 0x1000 + its count + c.
    for (const sColourKind &kind : KINDS)
    {
        const std::string manager = rackPrefix + kind.mManager;
        for (UWORD channel = 0; channel < kind.mCount; ++channel)
            RequestParameterLink(manager, UWORD(0x1000 + kind.mCount + channel), OBJECT_NAME,
                                 UWORD(0x1000 + kind.mBase + channel), true, false);
    }
}

UBYTE cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    for (const sColourKind &kind : KINDS)
    {
        if (kind.mType != type)
            continue;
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
    if (method == LAST_PARAMETER)
        LastColourRecieved();
}
