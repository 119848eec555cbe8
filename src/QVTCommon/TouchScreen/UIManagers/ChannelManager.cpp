/*
 * Builds the user interface's channel objects once, owns them until destruction and finds them by
 * strip key against the stored mixer configuration. The full constructor fills one list per kind,
 * links neighbours as partners where the kind has pairs, and synchronises each channel. A
 * configuration change stores the new settings and synchronises the same objects in place, so
 * pointers handed out earlier stay valid. Stepping, per-type lists and filters all work from those
 * lists. Without the model, lookups go to a hash of channels handed in from elsewhere, which the
 * manager does not own.
 */
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include <algorithm>

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QMutexLocker>

cChannelManager::cChannelManager(QObject *parent) : QObject(parent) {}

cChannelManager::cChannelManager(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                                 cUINameColourManager *names, QObject *parent)
    : cChannelManager(mixer, input, names, nullptr, nullptr, parent)
{
}

cChannelManager::cChannelManager(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                                 cUINameColourManager *names, cAudioSendReceivePointManager *points,
                                 cActiveInputChannelManager *active, QObject *parent)
    : QObject(parent), mModel(true), mPoints(points), mActive(active), mMixer(mixer), mInput(input)
{
    // MakeList passes mPoints and mActive to each new channel, so both must be initialised before
    // the first list is made.
    MakeList(mInputs, cChannel::INPUT_KIND, NUMBER_OF_INPUTS, 0, names);
    PairAndSync(mInputs, 0, NUMBER_OF_INPUTS);
    MakeList(mMixes, cChannel::MIX_KIND, NUMBER_OF_MIXES, 0, names);
    PairAndSync(mMixes, 0, NUMBER_OF_MIXES);
    MakeList(mFXReturns, cChannel::FX_RETURN_KIND, NUMBER_OF_FX_RETURNS, 0, names);
    PairAndSync(mFXReturns, 0, NUMBER_OF_FX_RETURNS);
    MakeList(mDCAs, cChannel::DCA_KIND, NUMBER_OF_DCAS, 0, names);
    // DCAs have no partner, so they are synchronised directly instead of through PairAndSync. The
    // mute groups and MIDI strips below follow the same pattern.
    for (cChannel *channel : qAsConst(mDCAs))
        channel->SyncState(mMixer, mInput, true);
    // List index and channel number differ here: entry n carries FIRST_MUTE_GROUP_NUMBER + n.
    MakeList(mMuteGroups, cChannel::MUTE_GROUP_KIND, NUMBER_OF_MUTE_GROUPS, cChannel::FIRST_MUTE_GROUP_NUMBER, names);
    for (cChannel *channel : qAsConst(mMuteGroups))
        channel->SyncState(mMixer, mInput, true);
    MakeList(mMonitors, cChannel::MONITOR_KIND, NUMBER_OF_MONITORS, 0, names);
    mMonitors[0]->SyncState(mMixer, mInput, true);
    // Entry 0 is the wedge and stands alone. Pairing from 0 would join it to one half of the
    // in-ear pair and leave the other half without a partner.
    PairAndSync(mMonitors, 1, 2);
    // The in-ear pair is represented by its first half. These pointers are shared with mMonitors,
    // not extra channels.
    mVisibleMonitors = {mMonitors[0], mMonitors[1]};
    MakeList(mMIDIStrips, cChannel::MIDI_STRIP_KIND, NUMBER_OF_MIDI_STRIPS, 0, names);
    for (cChannel *channel : qAsConst(mMIDIStrips))
        channel->SyncState(mMixer, mInput, true);
}

cChannelManager::~cChannelManager()
{
    // Only the owning lists belong here. mVisibleMonitors repeats pointers from mMonitors, so
    // adding it would delete them twice, and the channels in mAdded are not this object's to
    // delete.
    for (QList<cChannel *> *list : {&mInputs, &mMixes, &mDCAs, &mMuteGroups, &mMonitors, &mFXReturns, &mMIDIStrips})
    {
        qDeleteAll(*list);
        list->clear();
    }
}

// The kind travels as an int because the header only forward-declares cChannel, whose nested enum
// cannot be named there.
void cChannelManager::MakeList(QList<cChannel *> &list, int kind, int count, int firstNumber,
                               cUINameColourManager *names)
{
    list.reserve(count);
    for (int n = 0; n < count; ++n)
        list.append(new cChannel(cChannel::eChannelKind(kind), UBYTE(firstNumber + n), names, mPoints, mActive));
}

void cChannelManager::PairAndSync(QList<cChannel *> &list, int first, int count)
{
    PairChannels(list.mid(first, count), mMixer, mInput);
}

void cChannelManager::PairChannels(const QList<cChannel *> &channels, const sMixerConfigurationSettings &mixer,
                                   const sInputConfigurationSettings &input)
{
    const int count = channels.size();
    for (int n = 0; n + 1 < count; n += 2)
    {
        // Both links are set before either half is synchronised, so SyncState already finds the
        // partner in place. With five entries the loop handles (0,1) and (2,3), and entry 4 is
        // left to the odd case below.
        channels[n]->SetPairedChannel(channels[n + 1]);
        channels[n + 1]->SetPairedChannel(channels[n]);
        channels[n]->SyncState(mixer, input, true);
        channels[n + 1]->SyncState(mixer, input, true);
    }
    if (count % 2 == 1)
        channels[count - 1]->SyncState(mixer, input, true);
}

void cChannelManager::NewMixerConfiguration(const sMixerConfigurationSettings &mixer,
                                            const sInputConfigurationSettings &input, bool /*showRestore*/)
{
    // Both settings are stored before Resync, which hands both to SyncState. Only the mixes are
    // synchronised here; the inputs follow in NewInputConfiguration.
    mMixer = mixer;
    mInput = input;
    // Each mix is validated once every mix holds its points again: a stereo
    // pair's check patches its right half after its left.
    Resync(mMixes, true);
}

void cChannelManager::NewInputConfiguration(const sInputConfigurationSettings &input)
{
    mInput = input;
    Resync(mInputs, false);
}

void cChannelManager::Resync(const QList<cChannel *> &channels, bool validate)
{
    if (mPoints == nullptr)
    {
        // Without a point manager there are no points to release, claim or validate, so no lock is
        // taken and `validate` has no effect.
        for (cChannel *channel : channels)
            channel->SyncState(mMixer, mInput, false);
        return;
    }
    // A patch from the rack validates on the dispatch thread, walking the
    // owners' point lists: it waits while they are released and claimed
    // again. The dispatch lock comes first, as everywhere.
    cSyscallPollLocker dispatch;
    QMutexLocker patch(&mPoints->GetPatchLock());
    // Release, synchronise and validate are three full passes. Merging them would let one channel
    // claim points while a later one still held its old ones.
    for (cChannel *channel : channels)
        channel->ReleaseAllParentage();
    for (cChannel *channel : channels)
        channel->SyncState(mMixer, mInput, false);
    if (validate)
        for (cChannel *channel : channels)
            mPoints->PerformInitialReceivePointValidation(channel);
}

int cChannelManager::KeyIndex(const sChannelStripKey &key)
{
    // A strip number fits in a byte, so multiplying the type by 256 keeps the keys apart: type 2,
    // number 5 gives 517.
    return int(key.mChannelStripType) * 256 + key.mChannelStripNumber;
}

bool cChannelManager::IsChannelKey(const sChannelStripKey &key)
{
    const int number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case NO_CHANNEL_STRIP:
    case INPUT_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return true;
    // FX return keys count units, not halves, so 32 halves allow numbers 0 to 15.
    case FX_RETURN_CHANNEL: return number < NUMBER_OF_FX_RETURNS / 2;
    case DCA_CHANNEL: return number < NUMBER_OF_DCAS + NUMBER_OF_MUTE_GROUPS;
    case MIDI_STRIP_CHANNEL: return number < NUMBER_OF_MIDI_STRIPS;
    default: return IsMixProcessorStripType(key.mChannelStripType) || key.mChannelStripType == MONO_FX_SEND_CHANNEL ||
                    key.mChannelStripType == STEREO_FX_SEND_CHANNEL;
    }
}

bool cChannelManager::IsShownChannelKey(const sChannelStripKey &key)
{
    return IsChannelKey(key) && cUINameColourManager::HasName(key);
}

cChannel *cChannelManager::GetChannel(const sChannelStripKey &key) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripNumber);
}

cChannel *cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    return GetChannel(type, number, mMixer);
}

cChannel *cChannelManager::GetChannel(eChannelStripType type, UBYTE number,
                                      const sMixerConfigurationSettings &mixer) const
{
    // An unknown key gives a default QPointer and a channel deleted elsewhere clears its own, so
    // both cases come back as null.
    if (!mModel)
        return mAdded.value(KeyIndex(sChannelStripKey{type, number})).data();
    switch (type)
    {
    case NO_CHANNEL_STRIP:
        return nullptr;
    case INPUT_CHANNEL:
        // An input number beyond the list gives null without a trace, which is why IsChannelKey
        // accepts any input number.
        return number < NUMBER_OF_INPUTS ? mInputs[number] : nullptr;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        // The existence test comes first, so a mix that the given configuration lacks gives null
        // quietly and its number is never looked up.
        if (!mixer.DoesMixChannelExist(type, number))
            return nullptr;
        const UBYTE mix = mixer.GetNumberOfMixChannel(type, number);
        return mix < NUMBER_OF_MIXES ? mMixes[mix] : nullptr;
    }
    case FX_RETURN_CHANNEL:
        // Two consecutive entries form one unit and the key leads to the first: number 3 gives
        // entry 6, whose partner is entry 7.
        if (number < NUMBER_OF_FX_RETURNS / 2)
            return mFXReturns[2 * number];
        break;
    case DCA_CHANNEL:
        // One key type covers two lists: 0 to 23 are DCAs and 24 to 31 mute groups, so number 26
        // gives mMuteGroups[2].
        if (number < NUMBER_OF_DCAS)
            return mDCAs[number];
        // The mute groups' own keys.
        if (number < NUMBER_OF_DCAS + NUMBER_OF_MUTE_GROUPS)
            return mMuteGroups[number - NUMBER_OF_DCAS];
        break;
    case MONO_WEDGE_CHANNEL:
        // The number is ignored for monitors. An in-ear key gives the first half of the pair; the
        // second is reached through GetChannels or as its partner.
        return mMonitors[0];
    case STEREO_IEM_CHANNEL:
        return mMonitors[1];
    case MIDI_STRIP_CHANNEL:
        if (number < NUMBER_OF_MIDI_STRIPS)
            return mMIDIStrips[number];
        break;
    default:
        break;
    }
    ERR_TRACE("Asking for unknown channel type - %d", int(type));
    return nullptr;
}

QList<cChannel *> cChannelManager::GetChannels(const QList<sChannelStripKey> &keys) const
{
    QList<cChannel *> channels;
    // Keys without a channel leave null entries, so the result keeps the length and order of
    // `keys` and callers must expect nulls.
    for (const sChannelStripKey &key : keys)
        channels.append(GetChannel(key));
    return channels;
}

QList<cChannel *> cChannelManager::GetChannels(eChannelStripType type) const
{
    QList<cChannel *> channels;
    if (!mModel)
        return channels;
    switch (type)
    {
    case INPUT_CHANNEL:
        return GetVisibleInputChannels();
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        const UBYTE count = mMixer.GetNumberOfChannels(type);
        // A count of 255 is taken as no channels at all, not as 255 lookups.
        if (count == 255)
            return channels;
        for (int n = 0; n < count; ++n)
            channels.append(GetChannel(type, UBYTE(n)));
        return channels;
    }
    case MAIN_CHANNEL:
        for (int n = 0; n < mMixer.GetNumberOfActiveMainMixChannels(); ++n)
            if (mMixer.IsMainChannelStripNumberValid(UBYTE(n)))
                channels.append(GetChannel(MAIN_CHANNEL, UBYTE(n)));
        return channels;
    case FX_RETURN_CHANNEL:
        return GetVisibleFXReturnChannels();
    case DCA_CHANNEL:
        return mDCAs;
    case MONO_WEDGE_CHANNEL:
        return {mMonitors[0]};
    case STEREO_IEM_CHANNEL:
        return {mMonitors[1], mMonitors[2]};
    case MIDI_STRIP_CHANNEL:
        return mMIDIStrips;
    default:
        ERR_TRACE("Asking for unknown channel type - %d", int(type));
        return channels;
    }
}

cChannel *cChannelManager::GetNextChannel(cChannel *channel) const
{
    if (channel == nullptr)
        return nullptr;
    const QList<cChannel *> list = GetChannels(channel->GetStripType());
    const int at = list.indexOf(channel);
    if (at >= 0 && at + 1 < list.size())
        return list[at + 1];
    // A channel missing from its list, such as an input that is now hidden, steps to the first one
    // listed.
    if (at < 0 && !list.isEmpty())
        return list.first();
    // The wedge is alone in its list, so stepping on crosses to the in-ear pair. Elsewhere the
    // last channel returns itself.
    if (channel->GetStripType() == MONO_WEDGE_CHANNEL)
        return mMonitors[1];
    return channel;
}

cChannel *cChannelManager::GetPreviousChannel(cChannel *channel) const
{
    if (channel == nullptr)
        return nullptr;
    const QList<cChannel *> list = GetChannels(channel->GetStripType());
    const int at = list.indexOf(channel);
    if (at > 0)
        return list[at - 1];
    // Mirrors GetNextChannel: the first in-ear half steps back to the wedge. A channel missing
    // from its list stays where it is instead of jumping to the first.
    if (channel->GetStripType() == STEREO_IEM_CHANNEL)
        return mMonitors[0];
    return channel;
}

QList<cChannel *> cChannelManager::GetVisibleChannels(const QList<cChannel *> &channels)
{
    QList<cChannel *> visible;
    for (cChannel *channel : channels)
        if (channel->IsVisible())
            visible.append(channel);
    return visible;
}

void cChannelManager::AddChannel(cChannel *channel)
{
    // The key is read once, at insertion. A second channel with the same key replaces the first,
    // and a later key change is not followed.
    if (channel)
        mAdded.insert(KeyIndex(channel->GetChannelStripKey()), channel);
}

QList<cChannel *> cChannelManager::GetVisibleChannels(const QList<cChannel *> &channels, UBYTE count,
                                                      eChannelStripType type)
{
    QList<cChannel *> visible;
    for (int n = 0; n < qMin(int(count), channels.size()); ++n)
    {
        cChannel *channel = channels.at(n);
        // Null entries are skipped but still use up one of the `count` positions.
        if (channel != nullptr && channel->IsVisible() && channel->GetStripType() == type)
            visible.append(channel);
    }
    return visible;
}

QList<cChannel *> cChannelManager::GetAllFXSendChannels() const
{
    return GetChannels(MONO_FX_SEND_CHANNEL) + GetChannels(STEREO_FX_SEND_CHANNEL);
}

QList<cChannel *> cChannelManager::GetVisibleFXSendChannels() const
{
    QList<cChannel *> sends;
    for (cChannel *channel : GetVisibleMixOutputChannels())
        if (channel != nullptr && (channel->GetStripType() == MONO_FX_SEND_CHANNEL ||
                                   channel->GetStripType() == STEREO_FX_SEND_CHANNEL))
            sends.append(channel);
    return sends;
}

QList<cChannel *> cChannelManager::GetVisibleMixOutputChannelsWithoutFXSends() const
{
    QList<cChannel *> mixes = GetVisibleMixOutputChannels();
    FilterChannelsByType(mixes, MONO_FX_SEND_CHANNEL);
    FilterChannelsByType(mixes, STEREO_FX_SEND_CHANNEL);
    return mixes;
}

void cChannelManager::FilterChannelsByType(QList<cChannel *> &channels, eChannelStripType type) const
{
    // Null entries are kept, and the remaining channels keep their order.
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [type](const cChannel *channel)
                                  { return channel != nullptr && channel->GetStripType() == type; }),
                   channels.end());
}
