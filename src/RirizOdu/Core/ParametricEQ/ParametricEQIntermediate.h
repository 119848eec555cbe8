// Relay between a parametric EQ unit (or the two units of a stereo pair) and
// its user-interface clients. Clients edit single band parameters here; the
// relay passes them to the first unit and splits what the unit reports
// (band records and whole-EQ data) back into single parameters, informing
// only what changed. For a pair it passes the first unit's records, with
// their computed words, to the second unit, so both halves run the same
// coefficients. The side-chain PEQ's relay is the same with its own
// numbering and the band-pass settings.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "RirizOdu/Core/EQBandMirror.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

#include <memory>

class cParametricEQIntermediate : public cNetObject
{
public:
    // secondUnit may be null. The links are queued at once.
    cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit, const char *secondUnit);
    ~cParametricEQIntermediate() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

protected:
    struct sLayout
    {
        bool mSideChain;
        UWORD mParameterCount;
        UWORD mParametricData;  // whole-EQ data parameter
        UWORD mBandBase;        // band data; fields follow every n
        UWORD mUnitBandBase;    // the same on the unit
        UWORD mFields;          // 8 with the frequency range, else 7
        UWORD mDataHeader;      // bytes before the first band record
    };
    cParametricEQIntermediate(const char *name, UBYTE bands, const char *firstUnit, const char *secondUnit,
                              const sLayout &layout);

private:

    void CreateAssignments(const char *firstUnit, const char *secondUnit);
    void SetParametric(const cJTNetMessage &message);
    void SetBandData(UBYTE band, const cJTNetMessage &message, int offset);
    bool HandleBandField(UWORD field, UBYTE band, const cJTNetMessage &message);
    // Informs one value, keeping the origin's connection and source so
    // that whoever sent it is skipped.
    void InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes);
    UWORD BandParameter(UWORD field, UBYTE band) const { return UWORD(mLayout.mBandBase + field * mBands + band); }

    sLayout mLayout;
    UBYTE mBands;
    bool mBypass = false;
    bool mBandPass = false;
    UWORD mBandPassFrequency = cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
    std::unique_ptr<sEQBandMirror[]> mBand;
};

class cSideChainPEQIntermediate : public cParametricEQIntermediate
{
public:
    cSideChainPEQIntermediate(const char *name, UBYTE bands, const char *firstUnit, const char *secondUnit);
};
