#include "RirizOdu/Core/AudioCorePlaceholder.h"

#include "Common/Misc/NonVolatileStorageManager.h"

#include <cstdarg>
#include <cstdio>

cAudioCorePlaceholder::cAudioCorePlaceholder(const char *name, UWORD numberOfParameters,
                                             cNonVolatileStorageManager *storage, const std::vector<qint64> &fieldSizes)
    : cAudioObject(name, numberOfParameters, false)
{
    if (storage)
        AllocateFields(*storage, fieldSizes);
}

void cAudioCorePlaceholder::AllocateFields(cNonVolatileStorageManager &storage, const std::vector<qint64> &fieldSizes)
{
    for (qint64 size : fieldSizes)
    {
        void *field = storage.AllocateBBSRAM(size);
        if (!mRegion)
            mRegion = field;
        mRegionSize += size;
    }
}

cAudioCorePlaceholder::~cAudioCorePlaceholder() = default;

void cAudioCorePlaceholder::PackageStatus() { mMessage.SetLength(0); }

void cAudioCorePlaceholder::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    // A change of one of its own parameters (a client's command) goes on to
    // its listeners as it came, unless the unit is silent; it is not held.
    if (message.mMethod >= PARAMETER_BASE && UWORD(message.mMethod - PARAMETER_BASE) < GetNumberOfParameters())
    {
        if (GetInformSwitch())
            InformOtherObjects(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

tNetObjectPtr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters,
                                                                cNonVolatileStorageManager *storage,
                                                                const std::vector<qint64> &fieldSizes)
{
    return MakeNetObject<cAudioCorePlaceholder>(name, numberOfParameters, storage, fieldSizes);
}

namespace AudioCoreStoredFields
{
// Sentinel, trim, sentinel.
const std::vector<qint64> DIRECT_OUTPUT = {2, 2, 2};
// Sentinel, switch, threshold, release, attack, ratio, make-up, soft knee,
// model, wet, dry, parallel, the four opto states, duck depth and hold,
// the Amp76 ratio, attack, release, A/B, input and output gains, the
// Bruvik detector, gain and release, the LevelAmp emphasis, limit, peak
// and gain, the bus threshold, attack, release and ratio, sentinel.
const std::vector<qint64> COMPRESSOR = {2, 1, 2, 2, 2, 2, 1, 4, 2, 2, 1, 1, 1, 1, 1, 2, 2, 1,
                                        2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2};
// Sentinel, version, type, four per-band flag sets, side-chain strip type
// and number, the 60 parameter codes, sentinel.
const std::vector<qint64> DYNAMICS_UNIT = {2, 1, 4, 4, 4, 4, 4, 4, 1, 120, 2};
// One block: sentinel, pick-off point, four flags, sentinel.
const std::vector<qint64> GLOBAL_DIRECT_OUTPUTS = {12};
// One block: sentinel, five names of 19 bytes, sentinel.
} // namespace AudioCoreStoredFields

sAudioObjectName::sAudioObjectName(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(mText, sizeof(mText), format, arguments);
    va_end(arguments);
}
