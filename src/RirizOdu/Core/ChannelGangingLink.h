// What the mixers ask of the rack's channel ganging: which gang an input or
// a mix belongs to and which of its settings the gang links. The mixers
// hold it as a pointer that may be null (no gangs).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"

class cInputMixer;
class cMixMixer;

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
