// "Dynamics Manager": makes the rack's 64 dynamics units ("Dynamics Unit
// 01" to "64"), pairs unit 2k with 2k + 1, and decides which pairs run as
// stereo from the patch bay's dynamics-unit inputs whenever the patch
// ("Channel Mapper" parameter 0x1158, linked to its own 0x1000) or the
// configuration changes. Hands the scene recall filters to the units.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

#include <memory>

class cChannelMapper;
class cDynamicsUnit;
class cFPGADynProc;
class cNonVolatileStorageManager;
struct sAudioSource;


class cDynamicsManager : public cNetObject
{
public:
    static const char *const OBJECT_NAME;         // "Dynamics Manager"
    static const char *const CHANNEL_MAPPER_NAME; // "Channel Mapper"
    static constexpr int NUMBER_OF_UNITS = DynamicsUnitProtocol::NUMBER_OF_UNITS;
    static constexpr UWORD P_PATCH_CHANGED = 0x1000;
    static constexpr UWORD CHANNEL_MAPPER_DYNAMICS_PATCH = ChannelMapperProtocol::P_DYNAMICS_UNIT_PATCH;

    // `processor` and `mapper` (either may be null) outlive the manager; the
    // units take their regions of `storage` in unit order.
    cDynamicsManager(cFPGADynProc *processor, cChannelMapper *mapper, cNonVolatileStorageManager &storage);
    ~cDynamicsManager() override;
    cDynamicsManager(const cDynamicsManager &) = delete;
    cDynamicsManager &operator=(const cDynamicsManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;

    void NewInputStereoConfiguration() { ValidateStereoStatus(); }
    void NewMixerConfiguration() { ValidateStereoStatus(); }
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter &filter);
    // Decides every pair's stereo mode from the patch bay's inputs.
    void ValidateStereoStatus();
    // Whether two consecutive units' inputs make a stereo pair.
    static bool IsStereoPair(const sAudioSource &left, const sAudioSource &right);

    cDynamicsUnit *GetUnit(int unit) const;

private:
    cChannelMapper *mMapper;
    tNetObjectPtr<cDynamicsUnit> mUnits[NUMBER_OF_UNITS];
};
