// Turns a compressor's output levels into the peak light of one soft-rotary
// row: a level of -3 dB or more lights it at once, and it goes out only
// after a run of quieter levels. On a stereo channel each level is taken
// together with the other side's last. A peak state computed elsewhere is
// passed on as it is.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cEastPeakIntermediate : public cNetObject
{
public:
    explicit cEastPeakIntermediate(const char *name);
    ~cEastPeakIntermediate() override;

    void SetStereo(bool stereo) { mStereo = stereo; }
    void ProcessPeak(SWORD level);
    bool GetPeak() const { return mPeak; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceParameter) override;

private:
    void InformPeak();

    bool mPeak = false;
    UBYTE mHoldCount = 0;
    SWORD mOtherLevel = -32767;
    bool mStereo = false;
};
