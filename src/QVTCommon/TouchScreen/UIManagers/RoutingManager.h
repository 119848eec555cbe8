// Where the send between two channels lives on the rack: for every pair of
// channel kinds a record names the parameter bases of the send's switch (or
// assign), level, pre/post and pan on one mixer object, and the rule that
// turns the two channels' numbers into the offset added to each base. The
// manager also answers which channel kinds feed, are fed by, or can be
// assigned to a kind. GUI thread; the table is fixed once built, except for
// the mixer configuration that RefreshMixConfig hands it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cSwitchBaseDriver;

#include <memory>
#include <string>
#include <vector>

class cChannel;

struct sRoutingParams
{
    // The kinds of channel a send runs between.
    enum eChannelType
    {
        INPUT = 0,
        FX_RETURN = 1,
        GROUP = 2,
        AUX = 3,
        FX_SEND = 4,
        MAIN = 5,
        MATRIX = 6,
        DCA = 7,
        WEDGE_IEM = 8,
        NONE = 9,
        ANY_MIX = 10 // only as a source kind: a group, aux, main or matrix
    };

    sRoutingParams() = default;
    sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType mixType, eChannelType sourceType,
                   int offsetMode = 0);
    // Copies leave the alternative behind.
    sRoutingParams(const sRoutingParams &other);
    sRoutingParams &operator=(const sRoutingParams &other);

    static eChannelType Translate(eChannelStripType type);
    // The strip types of a kind (IEM before wedge); empty for none.
    static std::vector<eChannelStripType> ChannelTypeToStripType(eChannelType type);

    // The offset to add to each base for the send between the two channels
    // (null `second`: the main), and in `objectName`, when given, the name
    // of the rack object that holds the send.
    int GetParamOffset(const cChannel *first, const cChannel *second, std::string *objectName = nullptr) const;

    UWORD mSendSwitchBlock = 0; // on or assign; 0: the pair has none
    UWORD mSendLevelBlock = 0;
    UWORD mPrePostBlock = 0;
    UWORD mPanBlock = 0;
    eChannelType mMixType = NONE;    // the kind that receives the send
    eChannelType mSourceType = NONE; // the kind that sends
    int mOffsetMode = 0;             // 0 to 7
    std::unique_ptr<sRoutingParams> mAlternative; // for the mono main

    // What a record handed out by the manager was looked up under.
    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    std::string mRackPrefix;
};

class cRoutingManager
{
public:
    static constexpr int NUMBER_OF_RECORDS = 81;
    static constexpr int NUMBER_OF_KINDS = 9;

    explicit cRoutingManager(const std::string &rackPrefix = "");
    virtual ~cRoutingManager();

    // The record of the pair (null `other`: the main), without its
    // alternative; the default record when either strip type has no kind.
    sRoutingParams GetRoutingInfo(const cChannel *channel, const cChannel *other) const;
    // Links (or unlinks) the switch both ways, synced, to the rack's switch
    // of the channel's send to the other; false for a pair without one,
    // whose switch stays unlinked.
    bool LinkSendSwitch(cSwitchBaseDriver &driver, const cChannel *channel, const cChannel *other, bool remove) const;
    // The record numbers of the kind's row of the pair table (zeros when
    // the strip type has no kind).
    std::vector<int> GetRelevantChannels(eChannelStripType type) const;
    // The strip types that feed the type's kind, that it feeds (nearest the
    // outputs first), and that can be assigned to it.
    std::vector<eChannelStripType> GetRelevantChannelTypesIn(eChannelStripType type) const;
    std::vector<eChannelStripType> GetRelevantChannelTypesOut(eChannelStripType type) const;
    std::vector<eChannelStripType> GetRelevantChannelTypesDCA(eChannelStripType type) const;

    // The connected rack's mixer configuration: the main mix mode and the
    // mix numbers the offsets are made of.
    void RefreshMixConfig(const sMixerConfigurationSettings &configuration);
    eMainMixMode GetMainMixMode() const { return mConfiguration.mMainMixMode; }

private:
    bool IsMonoMain(const cChannel *channel) const;
    std::vector<eChannelStripType> RelevantTypes(eChannelStripType type, int mark, bool descending) const;

    sRoutingParams mRecords[NUMBER_OF_RECORDS];
    sMixerConfigurationSettings mConfiguration = sMixerConfigurationSettings::Default();
    std::string mRackPrefix;
};
