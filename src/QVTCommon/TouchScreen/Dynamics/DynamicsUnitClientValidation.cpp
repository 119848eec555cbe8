// A dynamics unit is only ever patched as an insert loop: fed by a
// channel's insert send and returning into the same channel's insert
// return. A stereo channel takes a pair of units, its left leg on the even
// unit and its right leg on the odd one. Anything else is taken apart.
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include <QMutexLocker>

namespace DynamicsUnitClientValidationDetail
{
enum eLoop
{
    LOOP_MONO,  // idle, or a mono loop: valid
    LOOP_LEFT,  // the left leg of a stereo loop
    LOOP_RIGHT, // the right leg of a stereo loop
    LOOP_BROKEN
};

// The insert return a send feeds in a mono loop; INVALID_TARGET when the
// send is none of the mono insert sends.
eAudioTargetType MonoReturnOf(eAudioSourceType type)
{
    switch (type)
    {
    case SOURCE_INPUT_INSERT_SEND_1:
        return TARGET_INPUT_INSERT_RETURN_1;
    case SOURCE_INPUT_INSERT_SEND_2:
        return TARGET_INPUT_INSERT_RETURN_2;
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return TARGET_MONO_GROUP_INSERT_RETURN;
    case SOURCE_MONO_AUX_INSERT_SEND:
        return TARGET_MONO_AUX_INSERT_RETURN;
    case SOURCE_MAIN_INSERT_SEND:
        return TARGET_MAIN_INSERT_RETURN;
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return TARGET_MONO_MATRIX_INSERT_RETURN;
    default:
        return INVALID_TARGET;
    }
}

// The left return of a stereo mix's insert send, the right one following
// it; INVALID_TARGET for any other send.
eAudioTargetType StereoLeftReturnOf(eAudioSourceType type)
{
    switch (type)
    {
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return TARGET_STEREO_GROUP_INSERT_RETURN_LEFT;
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return TARGET_STEREO_AUX_INSERT_RETURN_LEFT;
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT;
    default:
        return INVALID_TARGET;
    }
}

bool IsInputInsertSend(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_SEND_1 || type == SOURCE_INPUT_INSERT_SEND_2;
}

// The main bus of a main insert send: whether it is a stereo bus, and
// whether its left half.
void MainBus(const sMixerConfigurationSettings &mixer, UWORD main, bool &stereo, bool &left)
{
    const UBYTE mix = main < 256 ? mixer.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(main))
                                 : sMixerConfigurationSettings::NO_MIX;
    stereo = mix != sMixerConfigurationSettings::NO_MIX && mixer.IsMixChannelStereo(mix);
    left = stereo && mixer.IsMixChannelStereoLHS(mix);
}

bool IsInputPairStereo(const sInputConfigurationSettings &inputs, UWORD input)
{
    const UWORD pair = input / 2;
    return pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && inputs.mStereo[pair] != 0;
}

eLoop Classify(const sAudioSource &s, const sAudioTarget &t, const cDynamicsUnitClient::sInsertConfiguration &rack)
{
    const eLoop leg = s.mSourceNumber % 2 == 0 ? LOOP_LEFT : LOOP_RIGHT;
    if (s.mSourceType == SOURCE_MUTED_CHANNEL && t.mTargetType == INVALID_TARGET)
        return LOOP_MONO;
    const eAudioTargetType mono = MonoReturnOf(s.mSourceType);
    if (mono != INVALID_TARGET)
    {
        if (t.mTargetType != mono || t.mTargetNumber != s.mSourceNumber)
            return LOOP_BROKEN;
        if (IsInputInsertSend(s.mSourceType))
            return IsInputPairStereo(rack.mInputs, s.mSourceNumber) ? leg : LOOP_MONO;
        if (s.mSourceType == SOURCE_MAIN_INSERT_SEND)
        {
            bool stereo = false;
            bool left = false;
            MainBus(rack.mMixer, s.mSourceNumber, stereo, left);
            return !stereo ? LOOP_MONO : left ? LOOP_LEFT : LOOP_RIGHT;
        }
        return LOOP_MONO;
    }
    const eAudioTargetType stereoLeft = StereoLeftReturnOf(s.mSourceType);
    if (stereoLeft != INVALID_TARGET)
    {
        const eAudioTargetType expected = eAudioTargetType(stereoLeft + (leg == LOOP_LEFT ? 0 : 1));
        if (t.mTargetType == expected && t.mTargetNumber == s.mSourceNumber / 2)
            return leg;
    }
    return LOOP_BROKEN;
}

// The return the other leg of a stereo loop must feed, given this leg's.
sAudioTarget OtherLegReturn(const sAudioTarget &t, bool left)
{
    switch (t.mTargetType)
    {
    case TARGET_INPUT_INSERT_RETURN_1:
    case TARGET_INPUT_INSERT_RETURN_2:
    case TARGET_MAIN_INSERT_RETURN:
        return {t.mTargetType, UWORD(left ? t.mTargetNumber + 1 : t.mTargetNumber - 1)};
    default:
        return {eAudioTargetType(left ? t.mTargetType + 1 : t.mTargetType - 1), t.mTargetNumber};
    }
}
} // namespace DynamicsUnitClientValidationDetail

void cDynamicsUnitClient::SetInsertConfiguration(const sInsertConfiguration &configuration)
{
    QMutexLocker lock(&mStateMutex);
    mInsertConfiguration = configuration;
}

cDynamicsUnitClient::sInsertConfiguration cDynamicsUnitClient::GetInsertConfiguration() const
{
    QMutexLocker lock(&mStateMutex);
    return mInsertConfiguration;
}

bool cDynamicsUnitClient::IsFedByStereoSource() const
{
    const sAudioSource s = GetAudioSourceForFirstAudioReceivePoint();
    switch (s.mSourceType)
    {
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
        return DynamicsUnitClientValidationDetail::IsInputPairStereo(GetInsertConfiguration().mInputs,
                                                                     s.mSourceNumber);
    case SOURCE_MAIN_INSERT_SEND:
    {
        bool stereo = false;
        bool left = false;
        DynamicsUnitClientValidationDetail::MainBus(GetInsertConfiguration().mMixer, s.mSourceNumber, stereo, left);
        return stereo;
    }
    default:
        return false;
    }
}

bool cDynamicsUnitClient::IsPairedLegOf(const sAudioSource &s, const sAudioTarget &t, bool left) const
{
    using namespace DynamicsUnitClientValidationDetail;
    if (mPaired == nullptr)
        return false;
    const sAudioSource ps = mPaired->GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget pt = mPaired->GetAudioTargetForAudioSendPoint();
    const sAudioTarget other = OtherLegReturn(t, left);
    const int number = left ? s.mSourceNumber + 1 : s.mSourceNumber - 1;
    return ps.mSourceType == s.mSourceType && int(ps.mSourceNumber) == number && pt.mTargetType == other.mTargetType &&
           pt.mTargetNumber == other.mTargetNumber;
}

void cDynamicsUnitClient::ValidateAllChanges()
{
    using namespace DynamicsUnitClientValidationDetail;
    if (mPoints == nullptr)
        return;
    const sAudioSource s = GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget t = GetAudioTargetForAudioSendPoint();
    const eLoop loop = Classify(s, t, GetInsertConfiguration());
    tTasks tasks;
    switch (loop)
    {
    case LOOP_MONO:
        // A mono unit leaves its pair no partner for a stereo channel.
        if (mPaired != nullptr && mPaired->IsFedByStereoSource())
            tasks = mPaired->CreateFullyUnassignTasks();
        break;
    case LOOP_LEFT:
    case LOOP_RIGHT:
    {
        const bool left = loop == LOOP_LEFT;
        const bool onItsSide = (mNumber % 2 == 0) == left;
        if (!onItsSide || !IsPairedLegOf(s, t, left))
            tasks = CreateFullyUnassignTasks();
        break;
    }
    case LOOP_BROKEN:
        tasks = CreateFullyUnassignTasks();
        break;
    }
    if (!tasks.isEmpty())
        mPoints->PerformTasks(tasks);
}
