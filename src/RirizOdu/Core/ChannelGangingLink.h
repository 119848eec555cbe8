// What the input mixer asks of the rack's channel ganging: which gang an
// input belongs to and which of its settings the gang links. The input
// mixer holds it as a pointer that may be null (no gangs).
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cInputMixer;
class cMixMixer;

struct sChannelGang
{
    static constexpr int MAXIMUM_MEMBERS = 16;
    static constexpr UBYTE EMPTY_MEMBER = 0xFF;

    // The attributes that govern the input mixer's settings.
    struct sAttributes
    {
        bool mFader = false;   // main gain
        bool mMute = false;    // main mute
        bool mPans = false;    // image controls, divergence, send pans
        bool mRouting = false; // main and mono on, LFE, sends, DCA assignment
    };

    UBYTE mStripType = 0;
    UBYTE mMembers[MAXIMUM_MEMBERS] = {EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER,
                                       EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER, EMPTY_MEMBER};
    sAttributes mAttributes;
};

class cChannelGangingLink
{
  public:
    virtual ~cChannelGangingLink() = default;
    // Dispatch thread only. GetInputGangNumber is asked only after
    // IsInputInGang said yes; GetGang may answer null for an unknown number.
    virtual bool IsInputInGang(UBYTE input) const = 0;
    virtual UBYTE GetInputGangNumber(UBYTE input) const = 0;
    virtual const sChannelGang *GetGang(UBYTE gang) const = 0;
    // The input mixer registers itself (null when it goes).
    virtual void SetInputMixer(cInputMixer *) {}
    // The same for mixes: GetMixGangNumber only after IsMixInGang said yes.
    // Members of a mix gang are strip numbers of the gang's strip type.
    virtual bool IsMixInGang(UBYTE /*mix*/) const { return false; }
    virtual UBYTE GetMixGangNumber(UBYTE /*mix*/) const { return 0; }
    virtual void SetMixMixer(cMixMixer *) {}
};
