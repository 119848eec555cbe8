// The wire contract of the rack's "Channel Ganging": sixteen gangs, gang g
// on parameter 0x1000 + g in the 30-byte record form below, and a 481-byte
// status (version byte, then the sixteen records). Shared by the rack
// object, the mixers that ask it, and the user interface's gang drivers.
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

namespace ChannelGangingProtocol
{
inline constexpr char OBJECT_NAME[] = "Channel Ganging";
constexpr int NUMBER_OF_GANGS = 16;
constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_GANGS;
constexpr UWORD FIRST_GANG_PARAMETER = 0x1000; // gang g at 0x1000 + g
constexpr UBYTE STATUS_VERSION = 1;
// Kind, sixteen member slots, thirteen attribute bytes.
constexpr int RECORD_SIZE = 30;
constexpr int STATUS_SIZE = 1 + NUMBER_OF_GANGS * RECORD_SIZE; // 481
} // namespace ChannelGangingProtocol

// One gang: the strip kind of its members, sixteen member slots (a strip
// number within the kind, 255 empty) and which settings move together.
struct sChannelGang
{
    static constexpr int MAXIMUM_MEMBERS = 16;
    static constexpr UBYTE EMPTY_MEMBER = 0xFF;
    static constexpr int NUMBER_OF_ATTRIBUTES = 13;

    // In record order.
    struct sAttributes
    {
        bool mTrim = false;       // digital attenuator level
        bool mPolarity = false;   // digital attenuator phase
        bool mFilter = false;     // inputs: high-pass and low-pass filters
        bool mGate = false;       // inputs: gate side-chain filter and gate
        bool mPEQ = false;        // parametric EQ
        bool mCompressor = false; // compressor
        bool mGEQ = false;        // mixes: graphic EQ
        bool mAttribute7 = false; // carried, no effect
        bool mDelay = false;      // delay
        bool mFader = false;      // main gain
        bool mMute = false;       // main mute
        bool mPans = false;       // image controls, divergence, send pans
        bool mRouting = false;    // main routing, sends, DCA assignment

        // Attribute `index` (0 to 12) in record order.
        bool &At(int index)
        {
            switch (index)
            {
            case 0: return mTrim;
            case 1: return mPolarity;
            case 2: return mFilter;
            case 3: return mGate;
            case 4: return mPEQ;
            case 5: return mCompressor;
            case 6: return mGEQ;
            case 7: return mAttribute7;
            case 8: return mDelay;
            case 9: return mFader;
            case 10: return mMute;
            case 11: return mPans;
            default: return mRouting;
            }
        }
        bool At(int index) const { return const_cast<sAttributes *>(this)->At(index); }
        bool operator==(const sAttributes &other) const
        {
            for (int a = 0; a < NUMBER_OF_ATTRIBUTES; ++a)
                if (At(a) != other.At(a))
                    return false;
            return true;
        }
    };

    eChannelStripType mChannelStripType = NO_CHANNEL_STRIP;
    UBYTE mMembers[MAXIMUM_MEMBERS] = {EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER};
    sAttributes mAttributes;

    // A gang nobody has set: no kind, no members, fader and mute ganged.
    static sChannelGang Fresh()
    {
        sChannelGang gang;
        gang.mAttributes.mFader = true;
        gang.mAttributes.mMute = true;
        return gang;
    }

    bool operator==(const sChannelGang &other) const
    {
        if (mChannelStripType != other.mChannelStripType || !(mAttributes == other.mAttributes))
            return false;
        for (int m = 0; m < MAXIMUM_MEMBERS; ++m)
            if (mMembers[m] != other.mMembers[m])
                return false;
        return true;
    }
    bool operator!=(const sChannelGang &other) const { return !(*this == other); }

    // The 30-byte record at `offset` of a payload the caller has sized.
    void Pack(cJTNetMessage &message, int offset) const
    {
        message.SetDataBufferUBYTE(UBYTE(mChannelStripType), offset);
        for (int m = 0; m < MAXIMUM_MEMBERS; ++m)
            message.SetDataBufferUBYTE(mMembers[m], offset + 1 + m);
        for (int a = 0; a < NUMBER_OF_ATTRIBUTES; ++a)
            message.SetDataBufferUBYTE(mAttributes.At(a) ? 1 : 0, offset + 1 + MAXIMUM_MEMBERS + a);
    }
    // The caller checks that the payload holds the record; attribute bytes
    // read as set when not 0.
    void Unpack(const cJTNetMessage &message, int offset)
    {
        mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(offset));
        for (int m = 0; m < MAXIMUM_MEMBERS; ++m)
            mMembers[m] = message.GetDataBufferUBYTE(offset + 1 + m);
        for (int a = 0; a < NUMBER_OF_ATTRIBUTES; ++a)
            mAttributes.At(a) = message.GetDataBufferUBYTE(offset + 1 + MAXIMUM_MEMBERS + a) != 0;
    }
};
