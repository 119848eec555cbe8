/*
 * Sets up a metering repeater whose ballistics live in battery-backed storage and works out which
 * two mix meters are the peaks of its PAFL bus. The constructor takes the storage, judges it by
 * two sentinels and computes the indexes. They are computed again whenever the PAFL number or the
 * mixer configuration changes, because both go into the sum.
 */
#include "Surface/Core/SurfaceMeteringRepeater/SurfaceMeteringRepeater.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"


cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char *name, cNonVolatileStorageManager &storage,
                                                   tMixerConfigurationSource configuration, tStereoSource stereo)
    : cMeteringRepeaterBase(name, false, MeteringProtocol::REPEATER_PARAMETERS)
    , mConfiguration(std::move(configuration))
{
    SetStereoSource(std::move(stereo));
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
            // The sentinels go in after LoadDefaults has run, so a first start cut short before
            // this point finds them wrong next time and loads the defaults again.
            StoreStoredWord(beginning, SWORD(BEGINNING_SENTINEL));
            StoreStoredWord(end, SWORD(END_SENTINEL));
        }
    }
    AssignPAFLPeakMeteringIndexes();
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater() { Unregister(); }

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cJTNetMessage &message)
{
    SelectChannel(message);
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
    // Without a source the default-constructed settings are counted, and the trace comes once
    // instead of on each recalculation.
    if (mConfiguration)
        configuration = mConfiguration();
    else if (!mConfigurationUnwiredTraced)
    {
        mConfigurationUnwiredTraced = true;
        ERR_TRACE("%s: not wired: mixer configuration", GetName());
    }
    // A mono bus has one meter, a stereo bus two, and each PAFL bus before ours two. With 2 main
    // channels, 4 mono groups, 2 stereo groups and PAFL number 1, that is 2 + 4 + 4 + 2 = 12, so
    // left is 12 and right 13.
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
