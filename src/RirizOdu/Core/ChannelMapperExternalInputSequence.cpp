// The timed switch of a mix's external input between its own source, the
// signal generator and talkback: muted on the first tick, switched on the
// fourth and unmuted on the fifth, so the change is never heard as a click.
#include "RirizOdu/Core/ChannelMapper.h"

#include "RirizOdu/Core/AudioCoreDM.h"

namespace ChannelMapperExternalInputSequenceDetail
{
constexpr UBYTE SEQUENCE_IDLE = 0;
constexpr UBYTE SEQUENCE_MUTING = 1;
constexpr UBYTE SEQUENCE_SWITCHED = 2;
constexpr UBYTE SEQUENCE_TICKS = 4;
constexpr SWORD EXTERNAL_INPUT_MUTE_GAIN = -16384;
constexpr UWORD MIX_EXTERNAL_INPUT_OFFSET = 64;
} // namespace ChannelMapperExternalInputSequenceDetail

void cChannelMapper::StartExternalInputChange(UBYTE bus)
{
    if (bus >= NUMBER_OF_MONO_MIXES)
        return;
    mTalkbackMixState[bus] = ChannelMapperExternalInputSequenceDetail::SEQUENCE_MUTING;
    mTalkbackMixCount[bus] = ChannelMapperExternalInputSequenceDetail::SEQUENCE_TICKS;
    mTalkbackChanged = true;
}

void cChannelMapper::ChangeExternalInputSource(UBYTE bus)
{
    if (bus >= NUMBER_OF_MONO_MIXES)
        return;
    sAudioSource source = NO_AUDIO_SOURCE;
    UBYTE offset = 0;
    if (mTalk && GetTalkbackAssignedAnyActiveGroup(bus))
        source = {SOURCE_TALKBACK, 0, 0};
    else if (mSignalGeneratorMixAssigns[bus])
        source = {SOURCE_SIGNAL_GENERATOR, 0, 0};
    else
    {
        source = GetExternalAudioSourceFromMixNumber(bus);
        // The right bus of a stereo mix takes the next source number, unless
        // a mono mix feeds both sides or the mix is a (stereo) PAFL bus.
        const bool pafl = mMixerConfiguration.GetChannelStripTypeIncPAFLFromMixNumber(bus) == STEREO_PAFL_CHANNEL;
        if (bus % 2 == 1 && mMixerConfiguration.IsMixChannelStereo(bus) && !pafl && !IsMonoMixSource(source))
            offset = 1;
    }
    ConfigurePatchBay(source,
                      PortIndex(PORT_MIX_PROCESSOR,
                                UWORD(ChannelMapperExternalInputSequenceDetail::MIX_EXTERNAL_INPUT_OFFSET + bus)),
                      offset, false);
}

void cChannelMapper::ActionTick()
{
    using namespace ChannelMapperExternalInputSequenceDetail;
    if (!mTalkbackChanged)
        return;
    mTalkbackChanged = false;
    for (int m = 0; m < NUMBER_OF_MONO_MIXES; ++m)
    {
        const UBYTE bus = UBYTE(m);
        if (mTalkbackMixState[m] == SEQUENCE_MUTING)
        {
            if (mTalkbackMixCount[m] == SEQUENCE_TICKS && mAudioCoreDM)
                mAudioCoreDM->MuteExternalInput(bus, EXTERNAL_INPUT_MUTE_GAIN);
            if (--mTalkbackMixCount[m] == 0)
            {
                mTalkbackMixCount[m] = SEQUENCE_TICKS;
                mTalkbackMixState[m] = SEQUENCE_SWITCHED;
                ChangeExternalInputSource(bus);
            }
        }
        else if (mTalkbackMixState[m] == SEQUENCE_SWITCHED)
        {
            if (--mTalkbackMixCount[m] != 0)
            {
                mTalkbackMixState[m] = SEQUENCE_IDLE;
                if (mAudioCoreDM)
                    mAudioCoreDM->UnMuteExternalInput(bus);
            }
        }
        if (mTalkbackMixState[m] == SEQUENCE_MUTING || mTalkbackMixState[m] == SEQUENCE_SWITCHED)
            mTalkbackChanged = true;
    }
}
