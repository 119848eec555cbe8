#include "RirizOdu/Core/MixChannel.h"

#include "RirizOdu/Core/AudioCorePlaceholder.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQProtocol.h"

#include <cstring>

namespace MixChannelDetail
{
struct sMixUnitKind
{
    const char *mFormat;
    UWORD mParameters;
    const std::vector<qint64> *mStoredFields;
};
const sMixUnitKind MIX_UNIT_KINDS[cMixChannel::NUMBER_OF_UNITS] = {
    {"Digital Attenuator, %s Channel %02d %s", 4, &AudioCoreStoredFields::DIGITAL_ATTENUATOR},
    {"Parametric EQ, %s Channel %02d %s", ParametricEQProtocol::UnitParameterCount(4), nullptr},
    {"Graphic EQ, %s Channel %02d %s", GraphicEQProtocol::UNIT_PARAMETERS, nullptr},
    {"Compressor, %s Channel %02d %s", 53, &AudioCoreStoredFields::COMPRESSOR},
    {"Compressor side chain source, %s Channel %02d %s", 0, nullptr},
    {"Insert, %s Channel %02d %s", 1, nullptr},
    {"Mix Delay, %s Channel %02d %s", 3, &AudioCoreStoredFields::DELAY},
};

void CopyMixText(char *target, size_t size, const char *text)
{
    strncpy(target, text ? text : "", size - 1);
    target[size - 1] = '\0';
}
} // namespace MixChannelDetail

const char *cMixChannel::UnitNameFormat(eUnit unit)
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? MixChannelDetail::MIX_UNIT_KINDS[unit].mFormat : "";
}

UWORD cMixChannel::UnitParameterCount(eUnit unit)
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? MixChannelDetail::MIX_UNIT_KINDS[unit].mParameters : 0;
}

cMixChannel::cMixChannel(UBYTE mixNumber, cNetObject *nameColourManager, cNonVolatileStorageManager &storage,
                         UBYTE numberInType, const char *typeName, cFPGAMixProc *, cFPGADelayUnit *, cChannelMapper *,
                         UBYTE firstResetMix, const char *sideText)
    : mMixNumber(mixNumber), mNumberInType(numberInType), mNameColourManager(nameColourManager),
      mReset(mixNumber >= firstResetMix)
{
    MixChannelDetail::CopyMixText(mTypeName, sizeof(mTypeName), typeName);
    MixChannelDetail::CopyMixText(mSideText, sizeof(mSideText), sideText);
    for (int u = 0; u < NUMBER_OF_UNITS; ++u)
    {
        const eUnit unit = eUnit(u);
        const sAudioObjectName name(UnitNameFormat(unit), mTypeName, int(numberInType) + 1, mSideText);
        const std::vector<qint64> *fields = MixChannelDetail::MIX_UNIT_KINDS[u].mStoredFields;
        mUnits[u] = fields ? MakeAudioCorePlaceholder(name.c_str(), UnitParameterCount(unit), &storage, *fields)
                           : MakeAudioCorePlaceholder(name.c_str(), UnitParameterCount(unit));
    }
}

cMixChannel::~cMixChannel()
{
    for (int u = NUMBER_OF_UNITS - 1; u >= 0; --u)
        mUnits[u].reset();
}

cAudioObject *cMixChannel::GetUnit(eUnit unit) const
{
    return unit >= 0 && unit < NUMBER_OF_UNITS ? mUnits[unit].get() : nullptr;
}

const char *cMixChannel::GetUnitName(eUnit unit) const
{
    cAudioObject *object = GetUnit(unit);
    return object ? object->GetName() : "";
}
