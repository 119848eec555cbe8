// The rack's "Channel Ganging": sixteen gangs of channels of one strip kind
// (inputs, or the mixes of one mix kind) with thirteen attributes that say
// which settings move together.
//
// For the processing attributes it joins the processing units of the gang's
// leader (its first member that exists) and of every other member with
// bidirectional parameter links, queued with the system builder; for the
// fader, mute, pan and routing attributes it has the input mixer or the mix
// mixer copy the leader's settings to each member when the gang is linked,
// and afterwards answers the mixers' questions (IsInputInGang, GetGang...)
// whenever such a setting changes. Gang g is parameter 0x1000 + g in the
// 30-byte record form; the status (481 bytes) travels in scenes and shows.
//
// Records come from peers: a record shorter than 30 bytes or a status
// shorter than 481 is refused, and an input gang keeps neither the right
// half of a stereo pair nor a member past the 128 inputs; the corrected
// record goes to every listener.
//
// The base keeps the gangs; the master stores them in the rack's
// non-volatile memory. Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/ChannelGangingLink.h"

#include <initializer_list>

class cAudioCoreDM;

class cChannelGangingBase : public cNetObject, public cChannelGangingLink
{
  public:
    static constexpr int NUMBER_OF_GANGS = ChannelGangingProtocol::NUMBER_OF_GANGS;
    static constexpr UBYTE CHANNEL_GANGING_VERSION = ChannelGangingProtocol::STATUS_VERSION;
    static constexpr UBYTE LINK_CREATE = 0;
    static constexpr UBYTE LINK_REMOVE = 255;
    static constexpr int NUMBER_OF_INPUTS = 128;

    cChannelGangingBase(cAudioCoreDM *audioCore, const sMixerConfigurationSettings &configuration);

    // The kinds a gang record may carry: every strip kind up to the stereo
    // PAFL mixes, whether or not the gang can link it (one that cannot is
    // stored and links nothing). A kind past them names no strip any
    // screen can index, so it is refused on receipt and its gang emptied
    // at boot.
    static bool IsGangKind(SLONG kind);
    ~cChannelGangingBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Linking (remove LINK_CREATE or LINK_REMOVE); nothing while linking is
    // prevented.
    void LinkGangs();
    void UnlinkGangs();
    void LinkGang(UBYTE gang, UBYTE remove);
    // On: every gang unlinked, then the flag set; off: the flag cleared,
    // then every gang linked (which copies the leaders' mixer settings).
    void SetPreventGangLinking(bool prevent);
    bool GetPreventGangLinking() const { return mPreventGangLinking; }
    // Method 14 is ignored while the object is scene safe.
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    bool GetSceneSafe() const { return mSceneSafe; }

    // Replaces one gang: unlinks the old record, stores the new one (an
    // input gang without right-hand stereo members and members past the
    // inputs), links it, and informs the record when it was corrected.
    // Returns whether it was corrected.
    bool NewChannelGang(UBYTE gang, const sChannelGang &record);
    // From a parameter message 0x1000 + g; false when refused.
    bool NewChannelGang(const cJTNetMessage &message);
    // A new mixer configuration: the mix gangs linked again to the rebuilt
    // mix channels (not unlinked first: those objects are gone).
    void NewMixerConfiguration();
    // New stereo pairs: every input gang unlinked, corrected and linked.
    void NewInputStereoConfiguration();
    // Gang g's record to every listener of its parameter.
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);

    // cChannelGangingLink
    bool IsInputInGang(UBYTE input) const override;
    UBYTE GetInputGangNumber(UBYTE input) const override;
    const sChannelGang *GetGang(UBYTE gang) const override;
    void SetInputMixer(cInputMixer *mixer) override { mInputMixer = mixer; }
    bool IsMixInGang(UBYTE mix) const override;
    UBYTE GetMixGangNumber(UBYTE mix) const override;
    void SetMixMixer(cMixMixer *mixer) override { mMixMixer = mixer; }

    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    cAudioCoreDM *GetAudioCore() const { return mAudioCore; }

  protected:
    // The master's storage of the sixteen records.
    virtual const sChannelGang &StoredGang(UBYTE gang) const = 0;
    virtual void StoreGang(UBYTE gang, const sChannelGang &record) = 0;
    // The rack's current configurations (the rack identification's).
    virtual sMixerConfigurationSettings CurrentMixerConfiguration() const;
    virtual sInputConfigurationSettings CurrentInputConfiguration() const;

  private:
    // The lowest gang of that kind holding the number, or -1.
    int FindGang(eChannelStripType kind, UBYTE number) const;
    int FindMixGang(UBYTE mix) const;
    // A gang parameter long enough and of a gang kind; traces once if not.
    bool IsAcceptableRecord(const cJTNetMessage &message) const;
    void SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &request);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void SetTrackingChanges(const cJTNetMessage &message);
    // Drops right-hand stereo members and members past the inputs of an
    // input record; true when any went.
    bool DropRightHandMembers(sChannelGang &record, const sInputConfigurationSettings &pairs) const;
    void SyncMixerSettings(const sChannelGang &record, UBYTE leader, UBYTE member);

    void LinkProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member);
    void LinkInputProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member);
    void LinkMixProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member, const char *kindName,
                           const char *leaderSide, const char *memberSide = nullptr);

    // The link families: one command per parameter, in order.
    struct sLinkParameter
    {
        UWORD mParameter;
        bool mSync;
    };
    void QueueLinks(const char *source, const char *destination, UBYTE remove,
                    std::initializer_list<sLinkParameter> parameters);
    void QueueLinkRange(const char *source, const char *destination, UBYTE remove, UWORD first, UWORD last,
                        bool sync);
    void GangTrims(const char *source, const char *destination, UBYTE remove);
    void GangPolarities(const char *source, const char *destination, UBYTE remove);
    void GangHPFs(const char *source, const char *destination, UBYTE remove);
    void GangPEQs(const char *source, const char *destination, UBYTE remove, int bands);
    void GangSideChainPEQs(const char *source, const char *destination, UBYTE remove, int bands);
    void GangGates(const char *source, const char *destination, UBYTE remove);
    void GangCompressors(const char *source, const char *destination, UBYTE remove);
    void GangDelays(const char *source, const char *destination, UBYTE remove);
    void GangGEQs(const char *source, const char *destination, UBYTE remove);

    cAudioCoreDM *mAudioCore;
    sMixerConfigurationSettings mMixerConfiguration;
    cInputMixer *mInputMixer = nullptr;
    cMixMixer *mMixMixer = nullptr;
    bool mSceneSafe = false;
    bool mPreventGangLinking = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = true;
};
