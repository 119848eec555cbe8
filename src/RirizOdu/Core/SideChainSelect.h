// Which channel keys one gate or compressor: "Gate side chain source, Input
// Channel %02d", "Compressor side chain source, Input Channel %02d" and
// "Compressor side chain source, %s Channel %02d %s". The unit keeps the
// source strip (type and 0-based number) in the rack's store, decides
// whether the processor is keyed by its own signal, has the patch bay route
// any other source, and its driver sets the channel's two flags: self-key
// and own-stereo.
//
// Parameter 0x1000: {strip type, number}. Status: version 1, 3 bytes
// {version, strip type, number}. A source that the mixer configuration
// removes keys nothing but stays stored, and comes back with the mix.
//
// Message-dispatch thread only; the patch bay takes its own lock.
#pragma once

#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "JTNet/Core/AudioDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "RirizOdu/Core/AudioChannelType.h"
#include "RirizOdu/Core/AudioObject.h"

class cChannelMapper;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainSelectDriver;

class cSideChainSelect : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 275;
    static constexpr UWORD SENTINEL_END = 5168;
    static constexpr UBYTE SIDE_CHAIN_SELECT_VERSION = 1;
    static constexpr int STATUS_LENGTH = 3;
    static constexpr UWORD P_SOURCE = SideChainSelectProtocol::P_SOURCE;

    // `mapper` may be null: nothing is routed and the processor stays
    // keyed by its own signal.
    cSideChainSelect(const char *name, cChannelMapper *mapper, eAudioChannelType ownType, UBYTE ownNumber,
                     bool compressor, cNonVolatileStorageManager &storage, cSideChainSelectDriver &driver,
                     bool forceDefaults);
    ~cSideChainSelect() override;
    cSideChainSelect(const cSideChainSelect &) = delete;
    cSideChainSelect &operator=(const cSideChainSelect &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The own key and stereo state from the configurations.
    void IdentifySelf();
    // Routes the stored source (or keys the processor by itself) and
    // writes the two flags.
    void RefreshSource();
    void IdentifyAndRefresh();
    // Stores and applies a source; tells nobody.
    void SetSource(eChannelStripType type, UBYTE number);
    // Source := own key, applied and told to every listener.
    void LoadDefaults();
    void Reset();

    // Any source but an input past the rack's 128: the patch bay refuses that
    // number, so the self-key flag would drop with no key routed. A strip
    // type the refresh cannot route is kept, and the processor stays
    // self-keyed. Another is refused on receipt, and put back to the own key
    // when found stored.
    static bool IsSource(SLONG type, UBYTE number);

    sChannelStripKey GetSource() const;
    sChannelStripKey GetOwnKey() const { return mOwnKey; }
    bool IsOwnStereo() const { return mOwnStereo; }
    bool IsLeftOrMono() const { return mLeftOrMono; }
    // What the last refresh decided.
    bool IsSelfKeyed() const { return mSelfKeyed; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    bool DecideSelfKeyed(const sChannelStripKey &source) const;
    // Routes a source that is neither the own key nor gone; false when the
    // type cannot key anything.
    bool SetChannelMapperForSource();
    void InformSource();

    cSideChainSelectDriver &mDriver;
    cChannelMapper *mMapper;
    eAudioChannelType mOwnType;
    UBYTE mOwnNumber;
    bool mCompressor;
    sChannelStripKey mOwnKey = UNUSED_CHANNEL_KEY;
    bool mOwnStereo = false;
    bool mLeftOrMono = true;
    bool mSelfKeyed = true;

    UWORD *mBeginSentinel = nullptr;
    SLONG *mSourceType = nullptr;
    UBYTE *mSourceNumber = nullptr;
    UWORD *mEndSentinel = nullptr;
};

class cSideChainSelectDriver : public cAudioDriver
{
public:
    // `processor` (the channel's input or mix processor) may be null: no
    // flag is written. The flag addresses are bit numbers of the channel's
    // flag word.
    cSideChainSelectDriver(const char *name, cChannelMapper *mapper, eAudioChannelType ownType, UBYTE channel,
                           bool compressor, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                           unsigned int stereoFlag, unsigned int selfKeyFlag, bool forceDefaults);
    ~cSideChainSelectDriver() override;

    cSideChainSelect *GetUnit() const;
    void Reset();
    void IdentifyAndRefresh();
    void RefreshSource();
    void SetRecallFilter(bool safe);
    // Writes the self-key flag (`selfKey`), then the stereo flag.
    void SetSource(bool stereo, bool selfKey);
    bool HasProcessor() const { return mProcessor != nullptr; }

private:
    cFPGAAudioProc *mProcessor;
    UBYTE mChannel;
    unsigned int mStereoFlag;
    unsigned int mSelfKeyFlag;
};
