#include "Surface/Core/SurfaceMeteringRepeater/SurfaceMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <cstring>

namespace SurfaceMeteringRepeaterDetail
{
void StoreSentinel(void *where, UWORD value)
{
    std::memcpy(where, &value, sizeof(value));
}
} // namespace SurfaceMeteringRepeaterDetail

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                                                   tMixerConfigurationSource configuration, tStereoSource stereo)
    : cMeteringRepeaterBase(name, false, MeteringProtocol::REPEATER_PARAMETERS)
    , mConfiguration(std::move(configuration))
    , mStereo(std::move(stereo))
{
    // The order of the regions is part of the stored layout.
    void *beginning = storage.AllocateBBSRAM(sizeof(UWORD));
    void *attack = storage.AllocateBBSRAM(sizeof(UWORD));
    void *decay = storage.AllocateBBSRAM(sizeof(UWORD));
    void *hold = storage.AllocateBBSRAM(sizeof(UWORD));
    void *end = storage.AllocateBBSRAM(sizeof(UWORD));
    SetBallisticsStorage(attack, decay, hold);
    if (beginning == nullptr || end == nullptr ||
        !storage.AreSentinelsCorrect(beginning, BEGINNING_SENTINEL, end, END_SENTINEL, name))
    {
        LoadDefaults();
        if (beginning != nullptr && end != nullptr)
        {
            SurfaceMeteringRepeaterDetail::StoreSentinel(beginning, BEGINNING_SENTINEL);
            SurfaceMeteringRepeaterDetail::StoreSentinel(end, END_SENTINEL);
        }
    }
    AssignPAFLPeakMeteringIndexes();
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater() { Unregister(); }

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cJTNetMessage &message)
{
    SelectChannel(message);
}

bool cSurfaceMeteringRepeater::IsChannelStereo(eChannelStripType type, UBYTE number)
{
    if (mStereo)
        return mStereo(type, number);
    return cMeteringRepeaterBase::IsChannelStereo(type, number);
}

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE paflNumber)
{
    mPAFLNumber = paflNumber;
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    sMixerConfigurationSettings configuration;
    if (mConfiguration)
        configuration = mConfiguration();
    else if (!mConfigurationUnwiredTraced)
    {
        mConfigurationUnwiredTraced = true;
        ERR_TRACE("%s: not wired: mixer configuration", GetName());
    }
    const int meters = configuration.GetNumberOfMainMixChannels() + configuration.mNumberOfMonoGroups +
                       configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes +
                       2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoFXSends +
                            configuration.mNumberOfStereoAuxes) +
                       2 * mPAFLNumber;
    // A byte, as the rack counts it; past the mix block it reads as absent.
    mLeftPAFLPeakIndex = UBYTE(meters);
    mRightPAFLPeakIndex = UBYTE(mLeftPAFLPeakIndex + 1);
    SetPAFLPeakMeters(false, mLeftPAFLPeakIndex, mRightPAFLPeakIndex);
}
