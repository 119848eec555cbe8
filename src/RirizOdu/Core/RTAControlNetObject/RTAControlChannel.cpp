// What each analyser measures, and its patching to the analyser inputs.
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

namespace RTAControlChannelDetail
{
// Beyond this an input number lies outside the 64 stereo pairs.
constexpr int NUMBER_OF_INPUTS = 2 * sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS;
} // namespace RTAControlChannelDetail

// Asks for the configuration on each call and keeps no copy, so a change counts from the next
// query on.
sMixerConfigurationSettings cRTAControlNetObject::Mixers() const
{
    return mMixerConfiguration ? mMixerConfiguration() : sMixerConfigurationSettings::Default();
}

bool cRTAControlNetObject::IsInputPairStereo(int pair) const
{
    if (pair < 0 || pair >= sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS || !mInputConfiguration)
        return false;
    return mInputConfiguration().mStereo[pair] != 0;
}

// Tells whether a key can be measured as it stands under the present configuration. The right half
// of a stereo pair fails: with pair 2 stereo, input 4 passes and input 5 does not, which is what
// lets CalculateCurrentChannel move the key to the left half.
bool cRTAControlNetObject::CheckChannelValidity(const sChannelStripKey &key) const
{
    const int number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return number < RTAControlChannelDetail::NUMBER_OF_INPUTS &&
               (number % 2 == 0 || !IsInputPairStereo(number / 2));
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return Mixers().DoesMixChannelExist(key);
    case MAIN_CHANNEL: return Mixers().IsMainChannelStripNumberValid(key.mChannelStripNumber);
    case FX_RETURN_CHANNEL: return true;
    case STEREO_PAFL_CHANNEL: return number < Mixers().mNumberOfPAFLs;
    default: return false;
    }
}

bool cRTAControlNetObject::CalculateCurrentChannel(UBYTE rta, bool force)
{
    namespace P = RTAControlProtocol;
    if (mEditorSuppression || !Valid(rta))
        return false;
    const sRTASourceData &source = mSource[rta];
    // Sources rank lock first, then an active PAFL bus the analyser is set to follow, then the
    // last selection. Only this local copy is changed below, so the stored lock and selection
    // outlive a spell in which they cannot be measured.
    sChannelStripKey candidate = mLastSelected[rta];
    if (source.mChannelLocked)
        candidate = source.mLockedChannel;
    else if (source.mPAFLOverride && source.mPAFLNumber < NUMBER_OF_PAFL_BUSES && mPAFLActive[source.mPAFLNumber] &&
             source.mPAFLNumber < Mixers().mNumberOfPAFLs)
        candidate = {STEREO_PAFL_CHANNEL, source.mPAFLNumber};
    if (!CheckChannelValidity(candidate))
    {
        // The right half of a stereo input pair measures as the pair.
        const int number = candidate.mChannelStripNumber;
        // A locked input 5 whose pair 2 has since become stereo is measured as input 4. Any other
        // invalid key becomes the unused one.
        if (candidate.mChannelStripType == INPUT_CHANNEL && number % 2 == 1 &&
            number < RTAControlChannelDetail::NUMBER_OF_INPUTS && IsInputPairStereo(number / 2))
            candidate = {INPUT_CHANNEL, UBYTE(number - 1)};
        else
            candidate = UNUSED_CHANNEL_KEY;
    }
    // Force matters when the key stays the same but what lies behind it changed, as after a new
    // configuration: the patch must then be made again.
    if (candidate == mActiveChannel[rta] && !force)
        return false;
    // Set before the mapper runs, since UpdateChannelMapper reads the key from here.
    mActiveChannel[rta] = candidate;
    UpdateChannelMapper(rta);
    AnnounceKey(UWORD(P::P_CURRENT_CHANNEL_SOURCE + rta), candidate);
    // The new source settles before its levels are shown.
    mFlags[rta].mChannelChangePending = true;
    mFlags[rta].mFramesToGo = METER_FRAME_RESET_COUNT;
    mMeterData.SetChannelStripKey(candidate, rta);
    return true;
}

// Turns the active key into a left and a right source. Mono strips feed both sides from one
// number; a strip n of a stereo type uses 2n and 2n + 1, so stereo aux 3 gives 6 and 7. A type
// without a case leaves both sides at no source.
void cRTAControlNetObject::UpdateChannelMapper(UBYTE rta)
{
    const sChannelStripKey key = mActiveChannel[rta];
    const UWORD number = key.mChannelStripNumber;
    sAudioSource left = NO_AUDIO_SOURCE;
    sAudioSource right = NO_AUDIO_SOURCE;
    const auto both = [&](eAudioSourceType kind, UWORD l, UWORD r) {
        left = {kind, l, 0};
        right = {kind, r, 0};
    };
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        both(SOURCE_INPUT_MIX_POINT_3, number,
             number % 2 == 0 && IsInputPairStereo(number / 2) ? UWORD(number + 1) : number);
        break;
    case MONO_GROUP_CHANNEL: both(SOURCE_MONO_GROUP, number, number); break;
    case STEREO_GROUP_CHANNEL: both(SOURCE_STEREO_GROUP, UWORD(2 * number), UWORD(2 * number + 1)); break;
    case MONO_AUX_CHANNEL: both(SOURCE_MONO_AUX, number, number); break;
    case STEREO_AUX_CHANNEL: both(SOURCE_STEREO_AUX, UWORD(2 * number), UWORD(2 * number + 1)); break;
    case MAIN_CHANNEL:
    {
        const sMixerConfigurationSettings mixers = Mixers();
        if (mixers.IsMixChannelStereo(mixers.GetNumberOfMixChannel(key)))
        {
            // Both numbers of a stereo main lead to the same pair: 0 and 1 each give 0 and 1.
            const UWORD even = UWORD(number - number % 2);
            both(SOURCE_MAIN, even, UWORD(even + 1));
        }
        else
            both(SOURCE_MAIN, number, number);
        break;
    }
    case MONO_MATRIX_CHANNEL: both(SOURCE_MONO_MATRIX, number, number); break;
    case STEREO_MATRIX_CHANNEL: both(SOURCE_STEREO_MATRIX, UWORD(2 * number), UWORD(2 * number + 1)); break;
    case FX_RETURN_CHANNEL: both(SOURCE_FX_RETURN, UWORD(2 * number), UWORD(2 * number + 1)); break;
    case STEREO_PAFL_CHANNEL: both(SOURCE_PAFL, UWORD(2 * number), UWORD(2 * number + 1)); break;
    default: break;
    }
    // The static flag is shared by both analysers, so a missing patch function is traced once per
    // run, not at each change of source.
    if (!mPatch)
    {
        static bool traced = false;
        if (!traced)
            ERR_TRACE("not wired: %s analyser patching", GetName());
        traced = true;
        return;
    }
    mPatch(RTAControlProtocol::FirstAnalyserInput(rta), left, right);
}
