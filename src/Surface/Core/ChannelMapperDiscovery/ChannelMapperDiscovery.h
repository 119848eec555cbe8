// The surface's mirror of the rack's patch bay, "Channel Mapper Discovery".
// Its source tables fill parameter by parameter from the rack's "Channel
// Mapper" over links made at construction (sync, both ways), so surface
// code can ask which source feeds a channel and whether that source has a
// mic preamp, a digital trim or a sample-rate-converter bypass. A derived
// class is told, source by source, when a patch is about to change and
// when it has changed. The object also publishes, on 0x10A1, what the
// surface's high-capacity link reaches at its far end.
//
// Every message on 0x1000-0x10A0 is passed on to the other listeners after
// handling. Source lists are read only within their payload.
//
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <string>
#include <vector>

class cChannelMapperDiscoverySockets;

class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = ChannelMapperDiscoveryProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_ZORVANE_CONNECTION = ChannelMapperDiscoveryProtocol::P_ZORVANE_CONNECTION;
    // Channel types of the queries.
    static constexpr UBYTE CHANNEL_INPUT = 0;
    static constexpr UBYTE CHANNEL_MIX = 2;

    // Which table a patch event is about.
    enum ePatchEvent : int
    {
        PATCH_INPUT_SOURCE_A = 0,
        PATCH_INPUT_SOURCE_B,
        PATCH_INPUT_SOURCE_C,
        PATCH_INPUT_SOURCE_D,
        PATCH_VIRTUAL_SOUND_CHECK,
        PATCH_INSERT_RETURN_1,
        PATCH_INSERT_RETURN_2,
        PATCH_LOCAL_OUTPUT,
        PATCH_MIX_INSERT_RETURN,
        PATCH_MIX_EXTERNAL_INPUT,
        PATCH_ZORVANE_OUTPUT,
        PATCH_STROND_1_OUTPUT,
        PATCH_STROND_2_OUTPUT,
        PATCH_VJ_OUTPUT,
        NUMBER_OF_PATCH_EVENTS
    };

    // `rackPrefix` goes before "Channel Mapper"; `sockets` may be null.
    // Queues the links with the system builder.
    cChannelMapperDiscovery(const char *name, const std::string &rackPrefix,
                            const sMixerConfigurationSettings &mixer, const sIPStereoConfigurationData &stereo,
                            const cChannelMapperDiscoverySockets *sockets);
    ~cChannelMapperDiscovery() override;
    cChannelMapperDiscovery(const cChannelMapperDiscovery &) = delete;
    cChannelMapperDiscovery &operator=(const cChannelMapperDiscovery &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores and publishes the far-end connection.
    virtual void FarEndZorvaneIdChanged(int connection);
    int GetFarEndZorvaneId() const { return mFarEnd; }
    void SetMixerConfiguration(const sMixerConfigurationSettings &mixer) { mMixerConfiguration = mixer; }
    void SetInputStereoConfiguration(const sIPStereoConfigurationData &stereo) { mIPStereoConfiguration = stereo; }

    bool HasChannelGotMicPre(UBYTE channelType, UBYTE number) const;
    bool HasAudioSourceGotMicPre(const sAudioSource &source) const;
    bool HasGotSurfaceMicPre(const sAudioSource &source) const;
    // Whether socket `socket` of the rack's option slot `slot` (1 to 3) is
    // an input with a preamp by the slot's own socket types, also while this
    // surface is the far end of that slot.
    bool HasRackSlotSocketGotMicPre(int slot, int socket) const;
    bool HasChannelGotTrim(UBYTE channelType, UBYTE number) const;
    static bool HasAudioSourceGotTrim(const sAudioSource &source);
    bool HasChannelGotSRCBypass(UBYTE channelType, UBYTE number) const;
    bool HasAudioSourceGotSRCBypass(const sAudioSource &source) const;

    SLONG GetActiveInputSource(UBYTE channel) const
    {
        return channel < NUMBER_OF_INPUT_CHANNELS ? mActiveInputChannelSources[channel] : 0;
    }
    UBYTE GetVirtualSoundCheckRangeStart() const { return *mVirtualSoundCheckRangeStart; }
    UBYTE GetVirtualSoundCheckRangeEnd() const { return *mVirtualSoundCheckRangeEnd; }
    const sAudioSource &GetInsertReturn1(UBYTE channel) const { return mInsertReturn1Sources[channel & 0x7F]; }
    // The output patch tables, for the socket texts of the mix strips: the
    // rack's local outputs, the two remote I/O links, the surface link's
    // outputs and the fifth (VJ) output table.
    enum eOutputTable : int
    {
        OUTPUT_LOCAL,
        OUTPUT_STROND_1,
        OUTPUT_STROND_2,
        OUTPUT_ZORVANE,
        OUTPUT_VJ
    };
    const sAudioSource *GetOutputTable(eOutputTable table, int &entries) const;

protected:
    // Told before and after a source of a table changes; the strip type is
    // that of a mix table, else NO_CHANNEL_STRIP.
    virtual void AboutToChangeSource(ePatchEvent, sAudioSource *, UWORD, eChannelStripType) {}
    virtual void HaveChangedSource(ePatchEvent, sAudioSource *, UWORD, eChannelStripType) {}
    virtual void VirtualSoundCheckUpdated() {}
    virtual void VirtualSoundCheckUpdated(UBYTE) {}
    // The rack's tables arrived: the derived class may follow them up.
    virtual void NewIPChannelPatch(int) {}
    virtual void NewActiveInputChannelSources(bool) {}
    virtual void NewIOModulePatch(int) {}
    virtual void NewOutputPatch(ePatchEvent) {}

    // True when any channel's actual source changed.
    bool HandleActiveInputSources(const cJTNetMessage &message);

private:
    struct sTable
    {
        UWORD mParameter;
        UWORD mRackParameter;
        sAudioSource *mTable;
        int mEntries;
        int mEvent; // -1: stored without events
        eChannelStripType mStripType;
    };
    void BuildTables();
    void CreateAssignments(const std::string &rackPrefix);
    const sTable *FindTable(UWORD parameter) const;
    void HandleSourceList(const sTable &table, const cJTNetMessage &message);

    const cChannelMapperDiscoverySockets *mSockets;
    int mFarEnd = 0;
    std::vector<sAudioSource> mSources;
    std::vector<SLONG> mActive;
    std::vector<UBYTE> mBytes;
    SLONG mMode = 0;
    std::vector<sTable> mTables;
};
