// A surface's metering repeater: its attack, decay and hold live in the
// surface's battery-backed storage, and it knows which two mix post-fader
// meters are the peaks of the PAFL bus the surface listens to. A surface
// that has one calls NewMixerConfiguration on every configuration change
// and deletes it with itself; this program's surface makes none.
//
// A net object of the dispatch thread; create and delete under the
// dispatch lock.
#pragma once

#include "QVTCommon/MeteringRepeaterBase.h"
#include "QVTCommon/MixerConfigurationSettings.h"

#include <functional>

class cNonVolatileStorageManager;

class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD BEGINNING_SENTINEL = 0xB153;
    static constexpr UWORD END_SENTINEL = 0x16C1;

    // The rack's mixer configuration, as its discovery object holds it.
    using tMixerConfigurationSource = std::function<sMixerConfigurationSettings()>;

    cSurfaceMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                             tMixerConfigurationSource configuration, tStereoSource stereo);
    ~cSurfaceMeteringRepeater() override;

    void SetPAFLNumber(UBYTE paflNumber) override;
    void NewMixerConfiguration();
    void AssignPAFLPeakMeteringIndexes();

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    UBYTE GetLeftPAFLPeakIndex() const { return mLeftPAFLPeakIndex; }
    UBYTE GetRightPAFLPeakIndex() const { return mRightPAFLPeakIndex; }

protected:
    void ChannelSelectSwitchPressed(cJTNetMessage &message) override;

private:
    tMixerConfigurationSource mConfiguration;
    bool mConfigurationUnwiredTraced = false;
    UBYTE mPAFLNumber = 0;
    UBYTE mLeftPAFLPeakIndex = 0;
    UBYTE mRightPAFLPeakIndex = 1;
};
