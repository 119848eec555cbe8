#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "JTNet/Core/Trace.h"

cUISceneSafeManager::cUISceneSafeManager(QObject *parent) : QObject(parent) {}

cUISceneSafeManager::~cUISceneSafeManager() = default;

namespace UISceneSafeManagerDetail
{
quint32 Spread(quint32 key)
{
    key ^= key >> 16;
    key *= 0x7feb352du;
    key ^= key >> 15;
    return key;
}
} // namespace UISceneSafeManagerDetail

void cUISceneSafeManager::cFlatIndex::Build(const std::vector<std::pair<quint32, cSceneSafeCell *>> &cells)
{
    // At most half full, so a probe mostly ends at its first slot.
    quint32 size = 16;
    while (size < 2 * cells.size())
        size *= 2;
    mMask = size - 1;
    mKeys.assign(size, EMPTY);
    mCells.assign(size, nullptr);
    for (const auto &cell : cells)
    {
        quint32 slot = UISceneSafeManagerDetail::Spread(cell.first) & mMask;
        while (mKeys[slot] != EMPTY && mKeys[slot] != cell.first)
            slot = (slot + 1) & mMask;
        mKeys[slot] = cell.first;
        mCells[slot] = cell.second;
    }
}

cSceneSafeCell *cUISceneSafeManager::cFlatIndex::Find(quint32 key) const
{
    if (mKeys.empty())
        return nullptr;
    for (quint32 slot = UISceneSafeManagerDetail::Spread(key) & mMask;; slot = (slot + 1) & mMask)
    {
        if (mKeys[slot] == key)
            return mCells[slot];
        if (mKeys[slot] == EMPTY)
            return nullptr;
    }
}

namespace UISceneSafeManagerDetail
{
// What the areas do not do yet is named once, as a note: the cells are
// there, only these settings of them are not made.
void NotBuiltYet(bool &traced, const char *what)
{
    if (traced)
        return;
    traced = true;
    TRACE("Not built yet, left out of the safes areas: %s", what);
}
} // namespace UISceneSafeManagerDetail

void cUISceneSafeManager::SetStaticTwins()
{
    static bool traced = false;
    UISceneSafeManagerDetail::NotBuiltYet(traced, "static twins");
}

void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager &, const cSocketProxyManager &)
{
    static bool traced = false;
    UISceneSafeManagerDetail::NotBuiltYet(traced, "preamp twins");
}

void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager &, const sMixerConfigurationSettings &)
{
    static bool traced = false;
    UISceneSafeManagerDetail::NotBuiltYet(traced, "main pans");
}

void cUISceneSafeManager::HideExtraGPIOs()
{
    static bool traced = false;
    UISceneSafeManagerDetail::NotBuiltYet(traced, "extra GPIO cells");
}

void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings &configuration)
{
    mMixerConfiguration = configuration;
}

eMixSafeRowType cUISceneSafeManager::GetMixTypeAndOffset(UBYTE mix, UBYTE &number,
                                                         const sMixerConfigurationSettings &configuration)
{
    if (configuration.IsMixChannelStereo(mix) && !configuration.IsMixChannelStereoLHS(mix))
        return MIX_ROW_NONE;
    number = configuration.GetChannelStripTypeNumberFromMixNumber(mix);
    switch (configuration.GetChannelStripTypeFromMixNumber(mix))
    {
    case MONO_GROUP_CHANNEL:
        return MIX_ROW_GROUP;
    case STEREO_GROUP_CHANNEL:
        return MIX_ROW_STEREO_GROUP;
    case MONO_AUX_CHANNEL:
        return MIX_ROW_AUX;
    case STEREO_AUX_CHANNEL:
        return MIX_ROW_STEREO_AUX;
    case MONO_MATRIX_CHANNEL:
        return MIX_ROW_MATRIX;
    case STEREO_MATRIX_CHANNEL:
        return MIX_ROW_STEREO_MATRIX;
    case MAIN_CHANNEL:
        return MIX_ROW_MAIN;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case NO_CHANNEL_STRIP:
        return MIX_ROW_NONE;
    default:
        ERR_TRACE("Not a valid mix type");
        return MIX_ROW_NONE;
    }
}

bool OnToBool(cSceneSafeNode::eSceneSafeOn on)
{
    switch (on)
    {
    case cSceneSafeNode::On:
        return true;
    case cSceneSafeNode::Off:
        return false;
    case cSceneSafeNode::Partial:
        ERR_TRACE("Bad conversion from eSceneSafeOn::Partial to Bool");
        return true;
    }
    ERR_TRACE("Bad conversion from eSceneSafeOn to Bool");
    return true;
}

cSceneSafeNode::eSceneSafeOn BoolToOn(bool on)
{
    return on ? cSceneSafeNode::On : cSceneSafeNode::Off;
}
