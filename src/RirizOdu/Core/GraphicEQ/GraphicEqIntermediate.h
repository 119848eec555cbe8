// The one object the clients of a mix channel's graphic EQ talk to. It
// caches what they show, splits the unit's full settings and parametric
// band data into single parameters, turns coefficient updates into graph
// invalidations, passes client changes to the unit, and makes the right
// side of a stereo mix follow the left one (faders and words copied, with
// no compensation of its own).
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "RirizOdu/Core/EQBandMirror.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"

class cGraphicEqIntermediate : public cNetObject
{
public:
    // partnerName may be null (a mono mix). The links are queued at once.
    cGraphicEqIntermediate(const char *name, const char *unitName, const char *partnerName);
    ~cGraphicEqIntermediate() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    static constexpr int BANDS = GraphicEQProtocol::NUMBER_OF_BANDS;
    static constexpr int PEQ_BANDS = GraphicEQProtocol::NUMBER_OF_PEQ_BANDS;


    void CreateAssignments(const char *unitName, const char *partnerName);
    void GraphicSet(const cJTNetMessage &message);
    void NewBandCoeffData(const cJTNetMessage &message);
    void InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes);
    void InformBandWords(const cJTNetMessage &origin, UBYTE band);
    void InformGraphInvalidate(const cJTNetMessage &origin);

    UBYTE mBypass = 0;
    UBYTE mType = 0;
    UWORD mFaders[BANDS];
    SLONG mWords[BANDS][5];
    sEQBandMirror mPEQ[PEQ_BANDS];
    UBYTE mLPFType = 0;
    UBYTE mHPFType = 0;
};
