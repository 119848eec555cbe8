// The rack's "Main PAFL Gains": the stored PAFL routing the mix mixer
// applies. Per PAFL bus, the target mix whose channels feed the bus when
// nothing else is listened to, and per channel of that mix a left and a
// right gain word. It stores, persists, reports and informs; the mix mixer
// links every parameter onto its own.
//
// Dispatch thread only (construct and destroy under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"

class cNonVolatileStorageManager;

class cMainPAFLGains : public cNetObject
{
  public:
    // Its name, parameter numbers, counts and status sizes are
    // MainPAFLGainsProtocol's.
    static constexpr int NUMBER_OF_PAFLS = MainPAFLGainsProtocol::NUMBER_OF_PAFLS;
    static constexpr int NUMBER_OF_CHANNELS = MainPAFLGainsProtocol::NUMBER_OF_CHANNELS;
    static constexpr UWORD SENTINEL_BEGINNING = 0xC7CB;
    static constexpr UWORD SENTINEL_END = 0x427E;
    static constexpr SLONG DEFAULT_TARGET_TYPE = 8; // main

    struct sTarget
    {
        SLONG mStripType;
        UBYTE mNumber;
    };

    explicit cMainPAFLGains(cNonVolatileStorageManager &storage);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Re-sends every parameter to its listeners.
    void InformObjectsOfNewSettings();

    // The strips a target may name: mixes of the mix processor (those the
    // mix mixer can listen to), numbered below the most strips of their type
    // that the 64 mixes hold (six mains). Anything else is refused on
    // receipt and put back to main 0 at boot, as the screens that name the
    // target could not name it at any boot.
    static bool IsLegalTarget(SLONG stripType, int number);

    sTarget GetTarget(int bus) const { return mTargets[bus]; }
    UWORD GetLeftGain(int channel, int bus) const { return mGains[channel * 2 * NUMBER_OF_PAFLS + bus]; }
    UWORD GetRightGain(int channel, int bus) const
    {
        return mGains[(channel * 2 + 1) * NUMBER_OF_PAFLS + bus];
    }

  private:
    void SetTargetPAFLMixChannel(const cJTNetMessage &message, int bus);
    void SetMainPAFLLeftGain(const cJTNetMessage &message, int index);
    void SetMainPAFLRightGain(const cJTNetMessage &message, int index);
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    // The parameter's value as a listener gets it; false outside the map.
    bool FillValue(UWORD parameter, cJTNetMessage &message) const;
    void SetDefaults();

    UWORD *mBeginSentinel;
    sTarget *mTargets;
    // Per channel, the ten left gains then the ten right gains.
    UWORD *mGains;
    UWORD *mEndSentinel;
};
