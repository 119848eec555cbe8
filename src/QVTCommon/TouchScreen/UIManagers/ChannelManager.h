// Every UI channel of the user interface: 128 inputs, 64 mixes, 32 FX
// return halves, 24 DCAs, 8 mute groups (strip type 13, numbers 24 to 31),
// 3 monitor channels (the wedge and the IEM pair) and 32 MIDI strips, made
// once and re-synchronised in place when a configuration changes. Lookups
// by strip key follow the current mixer configuration; keys outside the
// model give null with a trace.
//
// A manager made without configurations holds only the channels handed to
// it (AddChannel), looked up by key.
//
// GUI thread; lookups also from the dispatch thread (the lists never change
// size after construction).
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class cActiveInputChannelManager;
class cAudioSendReceivePointManager;
class cChannel;
class cUINameColourManager;

class cChannelManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr int NUMBER_OF_FX_RETURNS = 32;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_MUTE_GROUPS = 8;
    static constexpr int NUMBER_OF_MONITORS = 3;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr int NUMBER_OF_CHANNELS = 291;

    explicit cChannelManager(QObject *parent = nullptr);
    // The whole model, synchronised to the configurations; `names` (may be
    // null) keeps the names and colours.
    cChannelManager(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                    cUINameColourManager *names, QObject *parent = nullptr);
    // The same, the channels owning their audio points in `points` and
    // reading the inputs' active sources from `active` (either may be null).
    cChannelManager(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                    cUINameColourManager *names, cAudioSendReceivePointManager *points,
                    cActiveInputChannelManager *active, QObject *parent = nullptr);
    ~cChannelManager() override;

    // Re-synchronise the mixes (the inputs) in place; their audio points
    // are released and claimed again under the point manager's patch lock.
    void NewMixerConfiguration(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                               bool showRestore);
    void NewInputConfiguration(const sInputConfigurationSettings &input);

    // Null for a key without a channel.
    // True for a key a lookup can answer without a trace: no channel, an
    // input, a mix kind (a mix the configuration lacks is simply none), a
    // monitor, or an FX return, DCA, mute group or MIDI strip within its count.
    static bool IsChannelKey(const sChannelStripKey &key);
    // A key a strip may show: a channel key as above that the names hold
    // too (no channel; an input, mix, FX return or DCA within the most
    // there are of its kind; the wedge or in-ear, number 0; a MIDI strip).
    // What a peer stores to be shown at every boot is checked with it.
    static bool IsShownChannelKey(const sChannelStripKey &key);
    cChannel *GetChannel(const sChannelStripKey &key) const;
    cChannel *GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel *GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings &mixer) const;
    QList<cChannel *> GetChannels(const QList<sChannelStripKey> &keys) const;
    // The channels of a strip type that exist now.
    QList<cChannel *> GetChannels(eChannelStripType type) const;
    // Stepping within a strip type; never wraps.
    cChannel *GetNextChannel(cChannel *channel) const;
    cChannel *GetPreviousChannel(cChannel *channel) const;

    QList<cChannel *> GetVisibleInputChannels() const { return GetVisibleChannels(mInputs); }
    QList<cChannel *> GetVisibleMixOutputChannels() const { return GetVisibleChannels(mMixes); }
    QList<cChannel *> GetVisibleFXReturnChannels() const { return GetVisibleChannels(mFXReturns); }
    // The visible mono then stereo FX sends, as the mix outputs hold them.
    QList<cChannel *> GetVisibleFXSendChannels() const;
    // The visible mix outputs without the FX sends, which have pages of their own.
    QList<cChannel *> GetVisibleMixOutputChannelsWithoutFXSends() const;
    // Takes every channel of the strip type out of the list.
    void FilterChannelsByType(QList<cChannel *> &channels, eChannelStripType type) const;
    QList<cChannel *> GetVisibleMonitorChannels() const { return mVisibleMonitors; }
    const QList<cChannel *> &GetAllInputChannels() const { return mInputs; }
    const QList<cChannel *> &GetAllMixOutputChannels() const { return mMixes; }
    const QList<cChannel *> &GetAllFXReturnChannels() const { return mFXReturns; }
    const QList<cChannel *> &GetDCAChannels() const { return mDCAs; }
    const QList<cChannel *> &GetMuteGroupChannels() const { return mMuteGroups; }
    const QList<cChannel *> &GetMonitorChannels() const { return mMonitors; }
    const QList<cChannel *> &GetMIDIStripChannels() const { return mMIDIStrips; }
    // The mono FX sends that exist now, then the stereo ones.
    QList<cChannel *> GetAllFXSendChannels() const;
    static QList<cChannel *> GetVisibleChannels(const QList<cChannel *> &channels);
    // Among the first `count` entries, the visible channels of the strip type.
    static QList<cChannel *> GetVisibleChannels(const QList<cChannel *> &channels, UBYTE count,
                                                eChannelStripType type);
    static QList<cChannel *> GetAllChannels(const QList<cChannel *> &channels) { return channels; }
    // Makes every two consecutive entries each other's partner and
    // synchronises the first, then the second, for the first time; an odd
    // last entry stays alone and is synchronised too.
    static void PairChannels(const QList<cChannel *> &channels, const sMixerConfigurationSettings &mixer,
                             const sInputConfigurationSettings &input);
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixer; }
    const sInputConfigurationSettings &GetInputConfiguration() const { return mInput; }

    // A channel made elsewhere, found by its key (a manager without the model).
    void AddChannel(cChannel *channel);

private:
    static int KeyIndex(const sChannelStripKey &key);
    void MakeList(QList<cChannel *> &list, int kind, int count, int firstNumber, cUINameColourManager *names);
    // Releases and claims the channels' points again; `validate` then runs
    // each one's initial receive-point validation.
    void Resync(const QList<cChannel *> &channels, bool validate);
    void PairAndSync(QList<cChannel *> &list, int first, int count);

    bool mModel = false;
    cAudioSendReceivePointManager *mPoints = nullptr;
    cActiveInputChannelManager *mActive = nullptr;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
    QList<cChannel *> mInputs;
    QList<cChannel *> mMixes;
    QList<cChannel *> mFXReturns;
    QList<cChannel *> mDCAs;
    QList<cChannel *> mMuteGroups;
    QList<cChannel *> mVisibleMonitors;
    QList<cChannel *> mMonitors;
    QList<cChannel *> mMIDIStrips;
    QHash<int, QPointer<cChannel>> mAdded;
};
