#include "Surface/Core/BankSwitcher/SpillManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "Surface/Core/BankSwitcher/BankSwitcher.h"
#include "Surface/Core/SurfaceChannels/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <algorithm>

namespace SpillManagerDetail
{
constexpr int NO_BANK = 3;
} // namespace SpillManagerDetail

cSpillManager::cSpillManager(const sSettings &settings, const sParticipants &participants)
    : mSettings(settings), mParticipants(participants)
{
}

// ---- Settings ------------------------------------------------------------------------

bool cSpillManager::ReadByte(const cJTNetMessage &message, UBYTE &value) const
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Message length problem");
        return false;
    }
    value = message.GetDataBufferUBYTE(0);
    return true;
}

bool cSpillManager::StoreFlag(const cJTNetMessage &message, UBYTE &slot, bool &changed) const
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return false;
    const UBYTE flag = value != 0 ? 1 : 0;
    changed = slot != flag;
    slot = flag;
    return true;
}

bool cSpillManager::StoreFlagAndUpdate(const cJTNetMessage &message, UBYTE &slot)
{
    bool changed = false;
    if (!StoreFlag(message, slot, changed))
        return false;
    if (changed)
        UpdateCurrentSpill(false);
    return true;
}

bool cSpillManager::StoreChoice(const cJTNetMessage &message, SLONG &slot, SLONG count, const char *what)
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return false;
    if (value >= count)
    {
        ERR_TRACE("Unknown spill %s", what);
        return false;
    }
    if (slot != value)
    {
        slot = value;
        UpdateCurrentSpill(false);
    }
    return true;
}

bool cSpillManager::SetSpillModeActive(const cJTNetMessage &message)
{
    bool changed = false;
    if (!StoreFlag(message, *mSettings.mModeActive, changed))
        return false;
    if (!changed)
        return true;
    cSpillManagerOwner *owner = mParticipants.mOwner;
    if (*mSettings.mModeActive != 0 && owner != nullptr && owner->GetSelectedMixType() == DCA_CHANNEL)
    {
        owner->SelectDefaultMixChannel();
        if (mPrevious.mType == DCA_CHANNEL)
        {
            mSource = mPrevious;
            SetMixFlashing(true);
            UpdateCurrentSpill(true);
            SendSpillChannel();
            SendSpillChannel();
        }
        else
            ERR_TRACE("Unexpected channel type");
    }
    SetMixFlashing(mSource.mType != 0 && *mSettings.mModeActive != 0);
    UpdateCurrentSpill(false);
    return true;
}

bool cSpillManager::SetSpillOrder(const cJTNetMessage &message)
{
    return StoreChoice(message, *mSettings.mOrder, NUMBER_OF_ORDERS, "order");
}

bool cSpillManager::SetSpillLayout(const cJTNetMessage &message)
{
    return StoreChoice(message, *mSettings.mLayout, NUMBER_OF_LAYOUTS, "layout");
}

bool cSpillManager::SetSpillBank(const cJTNetMessage &message, UWORD firstBankMethod)
{
    const int bank = int(message.mMethod) - int(firstBankMethod);
    if (bank < 0 || bank >= NUMBER_OF_BANKS)
    {
        ERR_TRACE("Bank out of range");
        return false;
    }
    return StoreFlagAndUpdate(message, mSettings.mBanks[bank]);
}

bool cSpillManager::SetSpillDirection(const cJTNetMessage &message)
{
    return StoreFlagAndUpdate(message, *mSettings.mDirection);
}

bool cSpillManager::SetSpillKeepFrozenChannels(const cJTNetMessage &message)
{
    return StoreFlagAndUpdate(message, *mSettings.mKeepFrozen);
}

bool cSpillManager::SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cJTNetMessage &message)
{
    return StoreFlagAndUpdate(message, *mSettings.mPlaceSoftkeyDCA);
}

// ---- Sources -----------------------------------------------------------------------------

void cSpillManager::SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number)
{
    mPrevious = sSource{bank, layer, strip, type, number};
}

void cSpillManager::ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number)
{
    if (type == mSource.mType && number == mSource.mNumber)
    {
        SetMixFlashing(false);
        mSource = sSource();
        UpdateCurrentSpill(false);
    }
    else
    {
        SetMixFlashing(false);
        mSource = sSource{bank, layer, strip, type, number};
        SetMixFlashing(true);
        UpdateCurrentSpill(true);
    }
    SendSpillChannel();
}

void cSpillManager::Unspill()
{
    SetMixFlashing(false);
    mSource = sSource();
    UpdateCurrentSpill(false);
    SendSpillChannel();
}

void cSpillManager::SendSpillChannel()
{
    if (mParticipants.mOwner != nullptr)
        mParticipants.mOwner->SendSpillChannelMessage();
}

bool cSpillManager::CurrentlySpilling() const { return mSource.mType != 0 && *mSettings.mModeActive != 0; }

cChannelStripControl *cSpillManager::GetSpillSourceChannelStripControl() const
{
    if (mParticipants.mChannels == nullptr || mSource.mType == 0)
        return nullptr;
    return mParticipants.mChannels->GetChannel(eChannelStripType(mSource.mType), mSource.mNumber);
}

void cSpillManager::InformDCAAssign(UBYTE dca)
{
    if (mSource.mType == DCA_CHANNEL && mSource.mNumber == dca)
        UpdateCurrentSpill(false);
}

void cSpillManager::VisibleChannelStripSettingsUpdated()
{
    if (*mSettings.mOrder == 1)
        UpdateCurrentSpill(false);
}

// ---- Banks and configurations ----------------------------------------------------------

int cSpillManager::StripsOf(int bank) const
{
    const cBankSwitcherSpillInterface *switcher = mParticipants.mBanks[bank];
    return switcher != nullptr ? switcher->GetNumberOfStrips() : 0;
}

void cSpillManager::UpdateCurrentSpillBanks()
{
    for (bool &current : mCurrentBanks)
        current = false;
    if (mSource.mType == 0 || *mSettings.mModeActive == 0)
        return;
    int empty = 0;
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (StripsOf(b) == 0)
            ++empty;
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
    {
        if (*mSettings.mLayout == 0)
            mCurrentBanks[b] = b != int(mSource.mBank) || empty >= 2;
        else if (*mSettings.mLayout == 1)
            mCurrentBanks[b] = mSettings.mBanks[b] != 0;
    }
}

void cSpillManager::UpdateCurrentSpill(bool resetLayers)
{
    if (mSource.mType != 0 && mSource.mType != DCA_CHANNEL)
    {
        ERR_TRACE("Currently only DCA spills are supported %d", int(mSource.mType));
        return;
    }
    if (mSource.mType == DCA_CHANNEL && *mSettings.mModeActive != 0)
    {
        bool old[NUMBER_OF_BANKS];
        std::copy(std::begin(mCurrentBanks), std::end(mCurrentBanks), old);
        UpdateCurrentSpillBanks();
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            if (old[b] && !mCurrentBanks[b] && mParticipants.mBanks[b] != nullptr)
                mParticipants.mBanks[b]->RemoveSpillConfig();
        std::vector<sStripConfig> members;
        if (*mSettings.mOrder == 0)
            members = GetSpillStripsNumericalOrder();
        else if (*mSettings.mOrder == 1)
            members = GetSpillStripsStripOrder();
        std::vector<sStripConfig> configs[NUMBER_OF_BANKS];
        FillSpillStripConfigs(configs, members);
        bool joined = false;
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            if (mCurrentBanks[b] && mParticipants.mBanks[b] != nullptr)
            {
                mParticipants.mBanks[b]->UseSpillConfig(configs[b]);
                joined = joined || !old[b];
            }
        if (resetLayers || joined)
            for (int b = 0; b < NUMBER_OF_BANKS; ++b)
                if (mCurrentBanks[b] && mParticipants.mBanks[b] != nullptr)
                    mParticipants.mBanks[b]->SetCurrentLayer(0);
        return;
    }
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (mCurrentBanks[b] && mParticipants.mBanks[b] != nullptr)
            mParticipants.mBanks[b]->RemoveSpillConfig();
    UpdateCurrentSpillBanks();
}

std::vector<sStripConfig> cSpillManager::GetSpillStripsNumericalOrder() const
{
    std::vector<sStripConfig> members;
    if (mSource.mType != DCA_CHANNEL)
    {
        ERR_TRACE("Only DCA spills supported at present");
        return members;
    }
    if (mParticipants.mChannels == nullptr)
        return members;
    for (const cChannelStripControl *strip : mParticipants.mChannels->GetAllChannelStrips())
        if (strip->GetDCAAssign(mSource.mNumber))
            members.push_back(strip->GetConfig());
    return members;
}

// Each member where it first occurs on the surface: layer 0 of the left,
// middle and right banks, then layer 1, and so on; those never shown last.
std::vector<sStripConfig> cSpillManager::GetSpillStripsStripOrder() const
{
    std::vector<sStripConfig> numerical = GetSpillStripsNumericalOrder();
    std::vector<sStripConfig> stored[NUMBER_OF_BANKS];
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        if (mParticipants.mBanks[b] != nullptr)
            stored[b] = mParticipants.mBanks[b]->GetStripConfigs();
    std::vector<sStripConfig> ordered;
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        {
            const size_t strips = size_t(StripsOf(b));
            for (size_t s = 0; s < strips; ++s)
            {
                const size_t index = size_t(layer) * strips + s;
                if (index >= stored[b].size())
                    break;
                const auto found = std::find(numerical.begin(), numerical.end(), stored[b][index]);
                if (found == numerical.end())
                    continue;
                ordered.push_back(*found);
                numerical.erase(found);
            }
        }
    ordered.insert(ordered.end(), numerical.begin(), numerical.end());
    return ordered;
}

int cSpillManager::ReservedStrip(int bank, int placeBank) const
{
    if (int(mSource.mBank) == bank)
        return mSource.mStrip;
    if (int(mSource.mBank) == SpillManagerDetail::NO_BANK && *mSettings.mPlaceSoftkeyDCA != 0 && bank == placeBank)
        return StripsOf(bank) - 1;
    return -1;
}

void cSpillManager::FillSpillStripConfigs(std::vector<sStripConfig> (&configs)[NUMBER_OF_BANKS],
                                          const std::vector<sStripConfig> &members) const
{
    int placeBank = BANK_LEFT;
    if (int(mSource.mBank) == SpillManagerDetail::NO_BANK)
    {
        if (mCurrentBanks[BANK_RIGHT] && StripsOf(BANK_RIGHT) > 0)
            placeBank = BANK_RIGHT;
        else if (mCurrentBanks[BANK_MIDDLE] && StripsOf(BANK_MIDDLE) > 0)
            placeBank = BANK_MIDDLE;
    }
    const bool keepFrozen = *mSettings.mKeepFrozen != 0;
    const bool direction = *mSettings.mDirection != 0;
    int reserved[NUMBER_OF_BANKS];
    int frozen[NUMBER_OF_BANKS] = {};
    std::vector<sStripConfig> stored[NUMBER_OF_BANKS];
    for (int b = 0; b < NUMBER_OF_BANKS; ++b)
    {
        configs[b].clear();
        reserved[b] = ReservedStrip(b, placeBank);
        if (!mCurrentBanks[b] || mParticipants.mBanks[b] == nullptr)
            continue;
        stored[b] = mParticipants.mBanks[b]->GetStripConfigs();
        if (keepFrozen)
            for (int s = 0; s < StripsOf(b); ++s)
                if (s != reserved[b] && mParticipants.mBanks[b]->GetChannelStripFreezeLayer(UBYTE(s)) != NOT_FROZEN)
                    ++frozen[b];
    }
    size_t next = 0;
    for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
    {
        int blanks = 0;
        if (direction)
        {
            int remaining = int(members.size() - std::min(next, members.size()));
            for (int b = 0; b < NUMBER_OF_BANKS; ++b)
            {
                if (!mCurrentBanks[b] || mParticipants.mBanks[b] == nullptr)
                    continue;
                const int capacity =
                    std::max(0, StripsOf(b) - (reserved[b] >= 0 && reserved[b] < StripsOf(b) ? 1 : 0) - frozen[b]);
                if (remaining < capacity)
                {
                    blanks += capacity - remaining;
                    remaining = 0;
                }
                else
                    remaining -= capacity;
            }
        }
        for (int b = 0; b < NUMBER_OF_BANKS; ++b)
        {
            if (!mCurrentBanks[b] || mParticipants.mBanks[b] == nullptr)
                continue;
            const int strips = StripsOf(b);
            for (int s = 0; s < strips; ++s)
            {
                if (s == reserved[b])
                {
                    configs[b].push_back(sStripConfig{DCA_CHANNEL, mSource.mNumber});
                    continue;
                }
                const UBYTE freeze = keepFrozen ? mParticipants.mBanks[b]->GetChannelStripFreezeLayer(UBYTE(s))
                                                : NOT_FROZEN;
                if (freeze != NOT_FROZEN)
                {
                    const size_t index = size_t(freeze) * size_t(strips) + size_t(s);
                    configs[b].push_back(index < stored[b].size() ? stored[b][index] : sStripConfig{});
                }
                else if (direction && blanks > 0)
                {
                    configs[b].push_back(sStripConfig{});
                    --blanks;
                }
                else if (next < members.size())
                    configs[b].push_back(members[next++]);
                else
                    configs[b].push_back(sStripConfig{});
            }
        }
    }
}

// ---- Flashing ---------------------------------------------------------------------------

void cSpillManager::SetMixFlashing(bool on)
{
    if (mSource.mType != DCA_CHANNEL)
        return;
    mFlashRequested = on;
    cStripDCAChannel *strip =
        mParticipants.mChannels != nullptr ? mParticipants.mChannels->GetDCAStrip(mSource.mNumber) : nullptr;
    if (strip != nullptr && mFlashInhibits == 0)
        strip->SetMixFlashing(on);
}

void cSpillManager::InhibitDCAMixFlash(bool on)
{
    cStripDCAChannel *strip = mParticipants.mChannels != nullptr && mSource.mType == DCA_CHANNEL
                                  ? mParticipants.mChannels->GetDCAStrip(mSource.mNumber)
                                  : nullptr;
    if (on)
    {
        if (mFlashInhibits++ == 0 && strip != nullptr)
            strip->SetMixFlashing(false);
        return;
    }
    if (mFlashInhibits == 0)
        return;
    if (--mFlashInhibits == 0 && strip != nullptr)
        strip->SetMixFlashing(mFlashRequested);
}
