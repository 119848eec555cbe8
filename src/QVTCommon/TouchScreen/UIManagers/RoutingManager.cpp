#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"

#include "JTNet/Core/SwitchBaseDriver.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

namespace RoutingManagerDetail
{
using eType = sRoutingParams::eChannelType;

// Strip types 1 to 15 to their kinds.
constexpr eType STRIP_TO_KIND[15] = {
    sRoutingParams::INPUT,   sRoutingParams::GROUP,   sRoutingParams::GROUP,     sRoutingParams::AUX,
    sRoutingParams::AUX,     sRoutingParams::FX_SEND, sRoutingParams::FX_SEND,   sRoutingParams::MAIN,
    sRoutingParams::NONE,    sRoutingParams::MATRIX,  sRoutingParams::MATRIX,    sRoutingParams::FX_RETURN,
    sRoutingParams::DCA,     sRoutingParams::WEDGE_IEM, sRoutingParams::WEDGE_IEM};

constexpr int K = cRoutingManager::NUMBER_OF_KINDS;

// The record of each pair of kinds, rows and columns in kind order.
constexpr int PAIR_RECORDS[K][K] = {
    {0, 0, 1, 2, 3, 22, 16, 18, 25},     {0, 0, 4, 5, 6, 23, 17, 19, 26},
    {1, 4, 0, 9, 9, 24, 13, 20, 27},     {2, 5, 9, 0, 0, 0, 14, 20, 27},
    {3, 6, 9, 0, 0, 0, 0, 21, 28},       {22, 23, 24, 0, 0, 0, 15, 20, 27},
    {16, 17, 13, 14, 0, 15, 0, 20, 27},  {18, 19, 20, 20, 21, 20, 20, 0, 0},
    {25, 26, 27, 27, 28, 27, 27, 0, 0}};

// Row: the kind asked about. 1: the column feeds it; -1: it feeds the
// column; 2: the column can be assigned to it; -2: it can be assigned to the
// column.
constexpr int RELEVANCE[K][K] = {
    {0, 0, -1, -1, -1, -1, -1, -2, -2}, {0, 0, -1, -1, -1, -1, -1, -2, -2}, {1, 1, 0, -1, -1, -1, -1, -2, -2},
    {1, 1, 1, 0, 0, 0, -1, -2, -2},     {1, 1, 1, 0, 0, 0, 0, -2, -2},      {1, 1, 1, 0, 0, 0, -1, -2, -2},
    {1, 1, 1, 1, 0, 1, 0, -2, -2},      {2, 2, 2, 2, 2, 2, 2, 0, 0},        {2, 2, 2, 2, 2, 2, 2, 0, 0}};

// The rack objects that hold a source channel's sends.
const char *MixerObjectName(eChannelStripType type)
{
    switch (sRoutingParams::Translate(type))
    {
    case sRoutingParams::INPUT:
        return InputMixerProtocol::OBJECT_NAME;
    case sRoutingParams::FX_RETURN:
        return FXReturnMixerProtocol::OBJECT_NAME;
    case sRoutingParams::FX_SEND:
        return FXSendMixerProtocol::OBJECT_NAME;
    case sRoutingParams::GROUP:
    case sRoutingParams::AUX:
    case sRoutingParams::MAIN:
    case sRoutingParams::MATRIX:
        return MixMixerProtocol::OBJECT_NAME;
    case sRoutingParams::DCA:
        return DCALevelsAndMutesProtocol::OBJECT_NAME;
    case sRoutingParams::WEDGE_IEM:
        return RackObjectNames::MONITOR_MIXER;
    default:
        return "";
    }
}

// What the offset rules read of one channel.
struct sChannelNumbers
{
    int mNumber = 0; // within its strip type
    int mMix = 0;    // its mix number, which is also its bus number
    int mIEM = 0;    // 1 for an IEM, 0 for a wedge
    int mFXSendIndex = 0;
};

sChannelNumbers Numbers(const cChannel *channel, const sMixerConfigurationSettings &configuration)
{
    sChannelNumbers numbers;
    if (!channel)
    {
        // No channel stands for the main.
        const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, 0);
        numbers.mMix = mix == 255 ? 0 : mix;
        return numbers;
    }
    const sChannelStripKey &key = channel->GetChannelStripKey();
    numbers.mNumber = key.mChannelStripNumber;
    numbers.mIEM = key.mChannelStripType == STEREO_IEM_CHANNEL ? 1 : 0;
    const eType kind = sRoutingParams::Translate(key.mChannelStripType);
    if (kind == sRoutingParams::GROUP || kind == sRoutingParams::AUX || kind == sRoutingParams::FX_SEND ||
        kind == sRoutingParams::MAIN || kind == sRoutingParams::MATRIX)
    {
        const UBYTE mix = configuration.GetNumberOfMixChannel(key);
        numbers.mMix = mix == 255 ? 0 : mix;
    }
    if (key.mChannelStripType == STEREO_FX_SEND_CHANNEL)
        numbers.mFXSendIndex = (numbers.mMix - configuration.GetNumberOfMixChannel(STEREO_FX_SEND_CHANNEL, 0)) / 2 +
                               configuration.GetNumberOfChannels(MONO_FX_SEND_CHANNEL);
    else if (key.mChannelStripType == MONO_FX_SEND_CHANNEL)
        numbers.mFXSendIndex = numbers.mMix - configuration.GetNumberOfMixChannel(MONO_FX_SEND_CHANNEL, 0);
    return numbers;
}
} // namespace RoutingManagerDetail

sRoutingParams::sRoutingParams(UWORD on, UWORD level, UWORD prePost, UWORD pan, eChannelType mixType,
                               eChannelType sourceType, int offsetMode)
    : mSendSwitchBlock(on), mSendLevelBlock(level), mPrePostBlock(prePost), mPanBlock(pan), mMixType(mixType),
      mSourceType(sourceType), mOffsetMode(offsetMode)
{
}

sRoutingParams::sRoutingParams(const sRoutingParams &other) { *this = other; }

sRoutingParams &sRoutingParams::operator=(const sRoutingParams &other)
{
    if (this == &other)
        return *this;
    mSendSwitchBlock = other.mSendSwitchBlock;
    mSendLevelBlock = other.mSendLevelBlock;
    mPrePostBlock = other.mPrePostBlock;
    mPanBlock = other.mPanBlock;
    mMixType = other.mMixType;
    mSourceType = other.mSourceType;
    mOffsetMode = other.mOffsetMode;
    mAlternative.reset();
    mConfiguration = other.mConfiguration;
    mRackPrefix = other.mRackPrefix;
    return *this;
}

sRoutingParams::eChannelType sRoutingParams::Translate(eChannelStripType type)
{
    return type >= INPUT_CHANNEL && type <= STEREO_IEM_CHANNEL ? RoutingManagerDetail::STRIP_TO_KIND[type - 1] : NONE;
}

std::vector<eChannelStripType> sRoutingParams::ChannelTypeToStripType(eChannelType type)
{
    switch (type)
    {
    case INPUT:
        return {INPUT_CHANNEL};
    case FX_RETURN:
        return {FX_RETURN_CHANNEL};
    case GROUP:
        return {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL};
    case AUX:
        return {MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL};
    case FX_SEND:
        return {MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL};
    case MAIN:
        return {MAIN_CHANNEL};
    case MATRIX:
        return {MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
    case DCA:
        return {DCA_CHANNEL};
    case WEDGE_IEM:
        return {STEREO_IEM_CHANNEL, MONO_WEDGE_CHANNEL};
    default:
        return {};
    }
}

int sRoutingParams::GetParamOffset(const cChannel *first, const cChannel *second, std::string *objectName) const
{
    using namespace RoutingManagerDetail;
    // The channel that receives the send; no second channel is the main.
    const eType firstKind = first ? Translate(first->GetStripType()) : MAIN;
    const eType secondKind = second ? Translate(second->GetStripType()) : MAIN;
    bool secondIsMix = secondKind == mMixType;
    // A pair that shares its record with another (a group and an FX send
    // use the group-to-aux record) is told apart by the source's kind.
    if (!secondIsMix && firstKind != mMixType && firstKind == mSourceType)
        secondIsMix = true;
    const cChannel *mix = secondIsMix ? second : first;
    const cChannel *source = secondIsMix ? first : second;
    const sChannelNumbers m = Numbers(mix, mConfiguration);
    const sChannelNumbers s = Numbers(source, mConfiguration);

    if (objectName)
    {
        const eChannelStripType sourceType = source ? source->GetStripType() : MAIN_CHANNEL;
        if (source && source->GetChannelKind() == cChannel::INPUT_KIND && mMixType == MATRIX)
            *objectName = mRackPrefix + InputToMatrixProxyProtocol::OBJECT_NAME;
        else
            *objectName = mRackPrefix + MixerObjectName(sourceType);
    }

    int c = 0;
    int b = 0;
    switch (mMixType)
    {
    case INPUT:
        c = m.mNumber, b = 128;
        break;
    case FX_RETURN:
    case DCA:
        c = m.mNumber, b = 32;
        break;
    case AUX:
    case FX_SEND:
        c = m.mMix, b = 64;
        break;
    case MAIN:
        c = 0, b = 1;
        break;
    case WEDGE_IEM:
        c = m.mIEM, b = 1;
        break;
    case NONE:
        break;
    case GROUP:
    case MATRIX:
    case ANY_MIX:
        c = m.mMix, b = 64;
        break;
    default:
        ERR_TRACE("Invalid ChannelType: %d", int(mMixType));
    }
    int f = 0;
    int e = 0;
    switch (mSourceType)
    {
    case INPUT:
        f = s.mNumber, e = 128;
        break;
    case FX_RETURN:
    case DCA:
        f = s.mNumber, e = 32;
        break;
    case AUX:
        f = s.mMix, e = 64;
        break;
    case FX_SEND:
        f = s.mFXSendIndex, e = 16;
        break;
    case WEDGE_IEM:
        f = s.mIEM, e = 1;
        break;
    case NONE:
        break;
    case GROUP:
    case MAIN:
    case MATRIX:
    case ANY_MIX:
        f = s.mMix, e = 64;
        break;
    default:
        ERR_TRACE("Invalid MixChannelType: %d", int(mSourceType));
    }

    switch (mOffsetMode)
    {
    case 0:
        return c + b * f;
    case 1:
    case 6:
        return f + e * c;
    case 2:
    case 4:
        return f * 64 + c;
    case 3:
        return c * 32 + f;
    case 5:
        return f + c * 64;
    case 7:
        return c * 16 + f;
    default:
        return 0;
    }
}

cRoutingManager::cRoutingManager(const std::string &rackPrefix) : mRackPrefix(rackPrefix)
{
    using P = sRoutingParams;
    namespace In = InputMixerProtocol;
    namespace InMatrix = InputToMatrixProxyProtocol;
    namespace Fx = FXReturnMixerProtocol;
    namespace Mix = MixMixerProtocol;
    auto set = [this](int record, UWORD on, UWORD level, UWORD prePost, UWORD pan, P::eChannelType mix,
                      P::eChannelType source, int mode) {
        mRecords[record] = P(on, level, prePost, pan, mix, source, mode);
    };
    set(1, In::GROUP_ON, 0, 0, 0, P::GROUP, P::INPUT, 0);
    set(2, In::SEND_ON, In::SEND_GAIN, In::SEND_PRE, In::SEND_PAN, P::AUX, P::INPUT, 0);
    set(3, In::SEND_ON, In::SEND_GAIN, In::SEND_PRE, In::SEND_PAN, P::FX_SEND, P::INPUT, 0);
    set(4, Fx::GROUP_ON, 0, 0, 0, P::GROUP, P::FX_RETURN, 0);
    set(5, Fx::SEND_ON, Fx::SEND_GAIN, Fx::SEND_PRE, Fx::SEND_PAN, P::AUX, P::FX_RETURN, 0);
    set(6, Fx::SEND_ON, Fx::SEND_GAIN, Fx::SEND_PRE, Fx::SEND_PAN, P::FX_SEND, P::FX_RETURN, 0);
    set(9, Mix::SEND_ON, Mix::SEND_GAIN, Mix::SEND_PRE, Mix::SEND_PAN, P::AUX, P::GROUP, 2);
    set(13, Mix::MATRIX_ON, Mix::MATRIX_GAIN, Mix::MATRIX_PRE, Mix::MATRIX_PAN, P::MATRIX, P::GROUP, 4);
    set(14, Mix::MATRIX_ON, Mix::MATRIX_GAIN, Mix::MATRIX_PRE, Mix::MATRIX_PAN, P::MATRIX, P::AUX, 4);
    set(15, Mix::MATRIX_ON, Mix::MATRIX_GAIN, Mix::MATRIX_PRE, Mix::MATRIX_PAN, P::MATRIX, P::MAIN, 4);
    set(16, InMatrix::MATRIX_ON, InMatrix::MATRIX_GAIN, InMatrix::MATRIX_PRE, InMatrix::MATRIX_PAN, P::MATRIX, P::INPUT,
        4);
    set(17, Fx::MATRIX_ON, Fx::MATRIX_GAIN, Fx::MATRIX_PRE, Fx::MATRIX_PAN, P::MATRIX, P::FX_RETURN, 4);
    set(18, In::IN_DCA_GROUP, 0, 0, 0, P::DCA, P::INPUT, 0);
    set(19, Fx::IN_DCA_GROUP, 0, 0, 0, P::DCA, P::FX_RETURN, 0);
    set(20, Mix::IN_DCA_GROUP, 0, 0, 0, P::DCA, P::ANY_MIX, 5);
    set(21, FXSendMixerProtocol::IN_DCA_GROUP, 0, 0, 0, P::DCA, P::FX_SEND, 6);
    set(22, In::MAIN_ON, In::MAIN_GAIN, 0, In::IMAGE_CONTROL_1, P::MAIN, P::INPUT, 0);
    set(23, Fx::MAIN_ON, Fx::MAIN_GAIN, 0, Fx::IMAGE_CONTROL_1, P::MAIN, P::FX_RETURN, 0);
    set(24, Mix::MAIN_ON, Mix::MIX_GAIN, 0, Mix::IMAGE_CONTROL_1, P::MAIN, P::GROUP, 0);
    set(25, In::WEDGE, 0, 0, 0, P::WEDGE_IEM, P::INPUT, 1);
    set(26, Fx::WEDGE, 0, 0, 0, P::WEDGE_IEM, P::FX_RETURN, 1);
    set(27, Mix::WEDGE, 0, 0, 0, P::WEDGE_IEM, P::ANY_MIX, 1);
    set(28, FXSendMixerProtocol::WEDGE, 0, 0, 0, P::WEDGE_IEM, P::FX_SEND, 7);
    // The mono main's own sends.
    mRecords[22].mAlternative.reset(new P(In::MAIN_MONO_ON, In::MAIN_GAIN, 0, In::IMAGE_CONTROL_1, P::MAIN, P::INPUT));
    mRecords[23].mAlternative.reset(
        new P(Fx::MAIN_MONO_ON, Fx::MAIN_GAIN, 0, Fx::IMAGE_CONTROL_1, P::MAIN, P::FX_RETURN));
    mRecords[24].mAlternative.reset(new P(Mix::MAIN_MONO_ON, 0, 0, Mix::IMAGE_CONTROL_1, P::MAIN, P::GROUP));
}

cRoutingManager::~cRoutingManager() = default;

void cRoutingManager::RefreshMixConfig(const sMixerConfigurationSettings &configuration)
{
    mConfiguration = configuration;
}

bool cRoutingManager::IsMonoMain(const cChannel *channel) const
{
    if (!channel || !channel->IsMain())
        return false;
    if (mConfiguration.mMainLRStereo)
    {
        const UBYTE mix = mConfiguration.GetNumberOfMixChannel(channel->GetChannelStripKey());
        return mix != 255 && !mConfiguration.IsMixChannelStereo(mix);
    }
    return channel->GetChannelStripKey().mChannelStripNumber == 2;
}

sRoutingParams cRoutingManager::GetRoutingInfo(const cChannel *channel, const cChannel *other) const
{
    if (!channel)
        return sRoutingParams();
    const sRoutingParams::eChannelType a = sRoutingParams::Translate(channel->GetStripType());
    const sRoutingParams::eChannelType b = other ? sRoutingParams::Translate(other->GetStripType())
                                                 : sRoutingParams::MAIN;
    if (a == sRoutingParams::NONE || b == sRoutingParams::NONE)
        return sRoutingParams();
    const sRoutingParams &record = mRecords[RoutingManagerDetail::PAIR_RECORDS[a][b]];
    const bool monoMain = GetMainMixMode() == MAIN_MIX_MODE_LR_M && (IsMonoMain(channel) || IsMonoMain(other));
    sRoutingParams result(monoMain && record.mAlternative ? *record.mAlternative : record);
    result.mConfiguration = mConfiguration;
    result.mRackPrefix = mRackPrefix;
    return result;
}

std::vector<int> cRoutingManager::GetRelevantChannels(eChannelStripType type) const
{
    const sRoutingParams::eChannelType kind = sRoutingParams::Translate(type);
    if (kind == sRoutingParams::NONE)
        return std::vector<int>(NUMBER_OF_KINDS, 0);
    return std::vector<int>(RoutingManagerDetail::PAIR_RECORDS[kind],
                            RoutingManagerDetail::PAIR_RECORDS[kind] + NUMBER_OF_KINDS);
}

std::vector<eChannelStripType> cRoutingManager::RelevantTypes(eChannelStripType type, int mark, bool descending) const
{
    std::vector<eChannelStripType> types;
    const sRoutingParams::eChannelType kind = sRoutingParams::Translate(type);
    if (kind == sRoutingParams::NONE)
        return types;
    for (int n = 0; n < NUMBER_OF_KINDS; ++n)
    {
        const int column = descending ? NUMBER_OF_KINDS - 1 - n : n;
        if (RoutingManagerDetail::RELEVANCE[kind][column] != mark)
            continue;
        for (eChannelStripType stripType :
             sRoutingParams::ChannelTypeToStripType(static_cast<sRoutingParams::eChannelType>(column)))
            types.push_back(stripType);
    }
    return types;
}

std::vector<eChannelStripType> cRoutingManager::GetRelevantChannelTypesIn(eChannelStripType type) const
{
    return RelevantTypes(type, 1, false);
}

std::vector<eChannelStripType> cRoutingManager::GetRelevantChannelTypesOut(eChannelStripType type) const
{
    return RelevantTypes(type, -1, true);
}

std::vector<eChannelStripType> cRoutingManager::GetRelevantChannelTypesDCA(eChannelStripType type) const
{
    return RelevantTypes(type, 2, false);
}

bool cRoutingManager::LinkSendSwitch(cSwitchBaseDriver &driver, const cChannel *channel, const cChannel *other,
                                     bool remove) const
{
    const sRoutingParams routes = GetRoutingInfo(channel, other);
    if (routes.mSendSwitchBlock == 0)
        return false;
    std::string object;
    const int offset = routes.GetParamOffset(channel, other, &object);
    driver.Link(object.c_str(), UWORD(routes.mSendSwitchBlock + offset), remove, true, true);
    return true;
}
