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

cAudioCorePlaceholder::~cAudioCorePlaceholder() { Unregister(); }

void cAudioCorePlaceholder::PackageStatus() { mMessage.SetLength(0); }

std::unique_ptr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters,
                                                                cNonVolatileStorageManager *storage,
                                                                const std::vector<qint64> &fieldSizes)
{
    return std::make_unique<cAudioCorePlaceholder>(name, numberOfParameters, storage, fieldSizes);
}

namespace AudioCoreStoredFields
{
// Sentinel, attenuation, polarity, mute, follow compensation, sentinel.
const std::vector<qint64> DIGITAL_ATTENUATOR = {2, 2, 1, 1, 1, 2};
// Sentinel, delay in samples, bypass, sentinel.
const std::vector<qint64> DELAY = {2, 2, 1, 2};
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
// Sentinel, input units and mute, mix units and mute, PFL units and mute,
// temperature, sentinel.
const std::vector<qint64> DELAY_SETTINGS = {2, 4, 1, 4, 1, 4, 1, 2, 2};
// One block: sentinel, pick-off point, four flags, sentinel.
const std::vector<qint64> GLOBAL_DIRECT_OUTPUTS = {12};
// One block: sentinel, five names of 19 bytes, sentinel.
const std::vector<qint64> IO_CUSTOM_NAMES = {96};
// Sentinel; the active input sources; sources A to D, the virtual inputs
// and both insert returns of the 128 inputs; the external inputs and then
// the insert returns of mono and stereo groups, mono and stereo auxes,
// mains, mono and stereo matrices; local outputs; talkback; FX rack inputs;
// external talk to PAFL; the three I/O-module slots; the surface link;
// both remote I/O links; the personal mixers; talkback group assigns and
// active flags; signal generator assigns; virtual outputs; virtual
// sound-check port, input and output switches, range and mode; dynamics
// unit inputs; iMX6 inputs; additive talkback; sentinel.
const std::vector<qint64> CHANNEL_MAPPER = {2,   512,  1024, 1024, 1024, 1024, 1024, 1024, 1024, 512, 256, 512,
                                            256, 48,   512,  256,  512,  256,  512,  256,  48,   512, 256, 256,
                                            8,   256,  128,  1024, 1024, 1024, 4096, 256,  256,  320, 768, 12,
                                            64,  1024, 1,    128,  128,  1,    1,    4,    512,  32,  1,   2};
// Twelve names of 19 bytes, twelve colours.
const std::vector<qint64> CHANNEL_MAPPER_TALKBACK_GROUPS = {12 * 19, 12};
// Sentinel, local outputs, remote I/O links 1 and 2, the three I/O-module
// slots, sentinel.
const std::vector<qint64> OUTPUT_POLARITY = {2, 32, 32, 32, 128, 128, 128, 2};
} // namespace AudioCoreStoredFields

sAudioObjectName::sAudioObjectName(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(mText, sizeof(mText), format, arguments);
    va_end(arguments);
}
