// Spills over the real bank switcher manager, banks and surface channels:
// which banks take part, the members' order and placement, frozen strips,
// the reserved source strip, flashing and the published source.
#include "Support/BankSwitcherManagerFixture.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/BankSwitcher/SpillManager.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <memory>
#include <vector>

namespace SpillManagerTest
{
constexpr const char *PANEL = "Spill Test Panel";
using tPairs = std::vector<std::pair<int, int>>;

class Spills : public cBankSwitcherManagerFixture
{
protected:
    Spills() : cBankSwitcherManagerFixture(PANEL) {}
    void Setting(UWORD parameter, UBYTE value) { Send(mManager.get(), parameter, {value}); }
    // Inputs `inputs` join DCA `dca`, as the rack tells their strips.
    void Members(UBYTE dca, const std::vector<UBYTE> &inputs)
    {
        for (UBYTE input : inputs)
        {
            cChannelStripControl *strip = nullptr;
            {
                cSyscallPollLocker lock;
                strip = mChannels->GetChannel(INPUT_CHANNEL, input);
            }
            Send(strip, UWORD(cChannelStripControl::P_DCA_ASSIGN + dca), {1});
        }
    }
    void Press(eBank bank, UBYTE strip, UBYTE dca)
    {
        {
            cSyscallPollLocker lock;
            mManager->SelectMixChannel(DCA_CHANNEL, dca, dca, bank, 0, strip);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // What the bank shows on strips `first` to `first + count - 1`.
    tPairs Shown(eBank bank, UBYTE first, UBYTE count)
    {
        cSyscallPollLocker lock;
        tPairs shown;
        for (UBYTE s = first; s < first + count; ++s)
        {
            const cChannelStripControl *control = Bank(bank)->GetShownControl(s);
            shown.emplace_back(control != nullptr ? int(control->GetConfig().mType) : -1,
                               control != nullptr ? control->GetConfig().mNumber : -1);
        }
        return shown;
    }
    void Layer(eBank bank, UBYTE layer)
    {
        cSyscallPollLocker lock;
        Bank(bank)->SetCurrentLayer(layer);
    }
    const cSpillManager *Spill() const { return mManager->GetSpillManager(); }
    static tPairs Inputs(std::vector<int> numbers)
    {
        tPairs pairs;
        for (int n : numbers)
            pairs.emplace_back(n < 0 ? 0 : 1, n < 0 ? 0 : n);
        return pairs;
    }
};

// A new input or mixer configuration rebuilds every strip, so the spill of
// the strips that were there ends first: the banks go back to their own
// layouts and the surface hears that nothing is spilled.
class SpillEndsOnNewConfiguration : public Spills, public testing::WithParamInterface<bool>
{
};
TEST_P(SpillEndsOnNewConfiguration, BeforeTheStripsAreRebuilt)
{
    Open(UNIT_TYPE_V6200);
    Members(2, {3, 1, 40});
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    Press(BANK_MIDDLE, 3, 2);
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(Spill()->CurrentlySpilling());
        RequestParameterLink(cBankSwitcherManager::OBJECT_NAME, cBankSwitcherManager::P_SPILL_CHANNEL, PANEL,
                             cBankSwitcherManager::P_SPILL_CHANNEL, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    mPanel->Clear();
    {
        cSyscallPollLocker lock;
        if (GetParam())
        {
            // As a show recall runs it: the manager hears only of the change.
            mManager->MixerConfigurationChanging();
            mChannels->NewMixerConfiguration(true);
        }
        else
            mManager->NewInputConfiguration();
        EXPECT_FALSE(Spill()->CurrentlySpilling());
        EXPECT_EQ(Spill()->GetSpillSourceType(), 0);
        EXPECT_FALSE(Spill()->BankIsCurrentSpillBank(BANK_LEFT));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto told = mPanel->ReceivedWithMethod(cBankSwitcherManager::P_SPILL_CHANNEL);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().mPayload, (std::vector<UBYTE>{0, 0}));
}
INSTANTIATE_TEST_SUITE_P(InputOrMixer, SpillEndsOnNewConfiguration, testing::Bool());

TEST_F(Spills, TheBanksOfASpillPageThroughItsLayersTogether)
{
    Open(UNIT_TYPE_V6200); // 12 left, 8 middle, 8 right
    Members(2, {3, 1, 40});
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    Layer(BANK_MIDDLE, 1);
    Press(BANK_MIDDLE, 3, 2);
    // No bank has its layers linked; the spill alone joins left and right.
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, {0});
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_RIGHT)->GetCurrentLayer(), 1);
        EXPECT_EQ(Bank(BANK_MIDDLE)->GetCurrentLayer(), 1);
    }
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, {0});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 0);
        EXPECT_EQ(Bank(BANK_MIDDLE)->GetCurrentLayer(), 1);
    }
    EXPECT_EQ(Shown(BANK_LEFT, 0, 4), Inputs({1, 3, 40, -1}));
    // The middle bank, not in the spill, moves alone.
    Send(Bank(BANK_MIDDLE), cBankSwitcher::P_LAYER, {4});
    cSyscallPollLocker lock;
    EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 0);
    EXPECT_EQ(Bank(BANK_RIGHT)->GetCurrentLayer(), 0);
}

TEST_F(Spills, ADCAPressedInTheMiddleSpillsOntoTheOtherBanksAndAgainEndsIt)
{
    Open(UNIT_TYPE_V6200); // 12 left, 8 middle, 8 right
    Members(2, {3, 1, 40});
    {
        cSyscallPollLocker lock;
        RequestParameterLink(cBankSwitcherManager::OBJECT_NAME, cBankSwitcherManager::P_SPILL_CHANNEL, PANEL,
                             cBankSwitcherManager::P_SPILL_CHANNEL, false, false);
    }
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    const tPairs left = Shown(BANK_LEFT, 0, 12);
    const tPairs middle = Shown(BANK_MIDDLE, 0, 8);
    const tPairs right = Shown(BANK_RIGHT, 0, 8);
    Layer(BANK_LEFT, 2);
    Layer(BANK_MIDDLE, 1);
    const tPairs middleLayer1 = Shown(BANK_MIDDLE, 0, 8);
    Press(BANK_MIDDLE, 3, 2);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Spill()->CurrentlySpilling());
        EXPECT_TRUE(Spill()->BankIsCurrentSpillBank(BANK_LEFT));
        EXPECT_FALSE(Spill()->BankIsCurrentSpillBank(BANK_MIDDLE));
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 0);
        EXPECT_TRUE(mChannels->GetDCAStrip(2)->IsMixFlashing());
    }
    // Numerical order: the inputs in the channels' order; then empty strips.
    EXPECT_EQ(Shown(BANK_LEFT, 0, 4), Inputs({1, 3, 40, -1}));
    EXPECT_EQ(Shown(BANK_RIGHT, 0, 1), Inputs({-1}));
    EXPECT_EQ(Shown(BANK_MIDDLE, 0, 8), middleLayer1);
    const auto told = mPanel->ReceivedWithMethod(cBankSwitcherManager::P_SPILL_CHANNEL);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().mPayload, (std::vector<UBYTE>{DCA_CHANNEL, 2}));

    Press(BANK_MIDDLE, 3, 2);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(Spill()->CurrentlySpilling());
        EXPECT_FALSE(mChannels->GetDCAStrip(2)->IsMixFlashing());
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 2);
    }
    Layer(BANK_LEFT, 0);
    EXPECT_EQ(Shown(BANK_LEFT, 0, 12), left);
    EXPECT_EQ(Shown(BANK_RIGHT, 0, 8), right);
    EXPECT_EQ(mPanel->ReceivedWithMethod(cBankSwitcherManager::P_SPILL_CHANNEL).back().mPayload,
              (std::vector<UBYTE>{0, 0}));
    (void)middle;
}

TEST_F(Spills, ChosenBanksWithTheDirectionOptionPutTheBlanksFirst)
{
    Open(UNIT_TYPE_V4200); // 12 left, 8 right
    Members(0, {0, 2, 4, 6, 8});
    Setting(cBankSwitcherManager::P_SPILL_LAYOUT, 1);
    Setting(cBankSwitcherManager::P_SPILL_BANK + 0, 1);
    Setting(cBankSwitcherManager::P_SPILL_BANK + 1, 0);
    Setting(cBankSwitcherManager::P_SPILL_BANK + 2, 0);
    Setting(cBankSwitcherManager::P_SPILL_DIRECTION, 1);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    const tPairs right = Shown(BANK_RIGHT, 0, 8);
    Press(BANK_RIGHT, 5, 0);
    EXPECT_EQ(Shown(BANK_LEFT, 0, 12), Inputs({-1, -1, -1, -1, -1, -1, -1, 0, 2, 4, 6, 8}));
    EXPECT_EQ(Shown(BANK_RIGHT, 0, 8), right);
    for (UBYTE layer = 1; layer < 6; ++layer)
    {
        Layer(BANK_LEFT, layer);
        EXPECT_EQ(Shown(BANK_LEFT, 0, 12), Inputs(std::vector<int>(12, -1))) << int(layer);
    }
}

TEST_F(Spills, AFrozenStripKeepsItsChannelOnEveryLayerAndTheMembersSkipIt)
{
    Open(UNIT_TYPE_L1800); // the left bank only
    Members(1, {20, 21});
    Send(Bank(BANK_LEFT), UWORD(cBankSwitcher::P_FREEZE_STRIP + 0), {1});
    const tPairs frozen = Shown(BANK_LEFT, 0, 1);
    Setting(cBankSwitcherManager::P_SPILL_KEEP_FROZEN, 1);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    // With only one bank it takes part though the DCA sits there.
    Press(BANK_LEFT, 11, 1);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Spill()->BankIsCurrentSpillBank(BANK_LEFT));
    }
    tPairs expected = frozen;
    for (int n : {20, 21})
        expected.emplace_back(1, n);
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), expected);
    EXPECT_EQ(Shown(BANK_LEFT, 11, 1), (tPairs{{DCA_CHANNEL, 1}}));
    for (UBYTE layer = 1; layer < 6; ++layer)
    {
        Layer(BANK_LEFT, layer);
        EXPECT_EQ(Shown(BANK_LEFT, 0, 1), frozen) << int(layer);
        EXPECT_EQ(Shown(BANK_LEFT, 11, 1), (tPairs{{DCA_CHANNEL, 1}})) << int(layer);
    }
}

TEST_F(Spills, ASoftkeySpillPlacesTheDCAOnTheLastStripOfTheRightBank)
{
    Open(UNIT_TYPE_V8200);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    {
        cSyscallPollLocker lock;
        mManager->GetSpillManager()->ToggleSpill(eBank(3), 0, 0, DCA_CHANNEL, 7);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // A DCA without members: empty strips and the DCA itself.
    EXPECT_EQ(Shown(BANK_RIGHT, 11, 1), (tPairs{{DCA_CHANNEL, 7}}));
    EXPECT_EQ(Shown(BANK_RIGHT, 0, 1), Inputs({-1}));
    EXPECT_EQ(Shown(BANK_LEFT, 11, 1), Inputs({-1}));
}

TEST_F(Spills, StripOrderPlacesMembersWhereTheyFirstAppearOnTheSurface)
{
    Open(UNIT_TYPE_V4200);
    // The default layer 0 of the left bank shows inputs 0 to 11.
    Members(3, {30, 5, 2});
    Setting(cBankSwitcherManager::P_SPILL_ORDER, 1);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    cSyscallPollLocker lock;
    mManager->GetSpillManager()->ToggleSpill(BANK_RIGHT, 0, 0, DCA_CHANNEL, 3);
    const std::vector<sStripConfig> ordered = Spill()->GetSpillStripsStripOrder();
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].mNumber, 2);
    EXPECT_EQ(ordered[1].mNumber, 5);
    EXPECT_EQ(ordered[2].mNumber, 30);
}

// The spilled DCA's members change, from the rack or from the surface's
// own mix-assign keys: the spill shows the members at once.
TEST_F(Spills, AMemberJoiningOrLeavingTheSpilledDCAIsShownAtOnce)
{
    Open(UNIT_TYPE_V4200);
    Members(2, {7});
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    Press(BANK_RIGHT, 0, 2);
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({7, -1, -1}));
    Members(2, {3}); // as the rack tells it
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({3, 7, -1}));
    {
        cSyscallPollLocker lock;
        mChannels->GetChannel(INPUT_CHANNEL, 7)->SetDCAAssign(false, 2);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({3, -1, -1}));
    // Another DCA's members leave the spill as it is.
    Members(5, {1});
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({3, -1, -1}));
}

// A bank's layout changed while a DCA is spilled in strip order, by each
// way a layout reaches a bank: the spill is rebuilt with the members where
// they now first stand, and the spilled bank keeps its layer.
struct sLayoutChange
{
    const char *mName;
    eBank mBank;
    bool mSceneRecall; // the bank's status (method 10), else its 0x1001
};

class SpillLayoutChanges : public Spills, public testing::WithParamInterface<sLayoutChange>
{
};

TEST_P(SpillLayoutChanges, RebuildAStripOrderSpill)
{
    const sLayoutChange &change = GetParam();
    Open(UNIT_TYPE_V4200); // 12 left, 8 right
    // Inputs 80 and 100 stand on no layer of the default layouts, so they
    // start in numerical order.
    Members(0, {100, 80});
    Setting(cBankSwitcherManager::P_SPILL_ORDER, 1);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    Press(BANK_RIGHT, 5, 0); // layout 0: the left bank takes the spill
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({80, 100, -1}));
    Layer(BANK_LEFT, 1);

    // Input 100 now stands on the first strip of the bank's layer 0.
    const UBYTE strips = Bank(change.mBank)->GetNumberOfStrips();
    std::vector<UBYTE> pairs(size_t(2) * cBankSwitcher::NUMBER_OF_LAYERS * strips, 0);
    pairs[0] = INPUT_CHANNEL;
    pairs[1] = 100;
    if (change.mSceneRecall)
    {
        pairs.insert(pairs.begin(), {cBankSwitcher::VERSION, strips});
        Send(Bank(change.mBank), M_ALL_SET_CURRENT_STORE, pairs);
    }
    else
        Send(Bank(change.mBank), cBankSwitcher::P_STRIP_SETTINGS, pairs);

    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(Spill()->CurrentlySpilling());
        EXPECT_EQ(Bank(BANK_LEFT)->GetCurrentLayer(), 1);
    }
    Layer(BANK_LEFT, 0);
    EXPECT_EQ(Shown(BANK_LEFT, 0, 3), Inputs({100, 80, -1}));
}

INSTANTIATE_TEST_SUITE_P(Rows, SpillLayoutChanges,
                         testing::Values(sLayoutChange{"TheSourceBanksStripSettings", BANK_RIGHT, false},
                                         sLayoutChange{"TheSpilledBanksStripSettings", BANK_LEFT, false},
                                         sLayoutChange{"ASceneRecallOfTheSourceBank", BANK_RIGHT, true}),
                         [](const testing::TestParamInfo<sLayoutChange> &info) { return std::string(info.param.mName); });

TEST_F(Spills, FreezeOrSceneSafeAssignStopsTheSourceFlashingUntilBothEnd)
{
    Open(UNIT_TYPE_V4200);
    Setting(cBankSwitcherManager::P_SPILL_MODE, 1);
    Press(BANK_RIGHT, 0, 4);
    cStripDCAChannel *dca = nullptr;
    {
        cSyscallPollLocker lock;
        dca = mChannels->GetDCAStrip(4);
        EXPECT_TRUE(dca->IsMixFlashing());
        mManager->InhibitDCAMixFlash(true);
        mManager->InhibitDCAMixFlash(true);
        EXPECT_FALSE(dca->IsMixFlashing());
        mManager->InhibitDCAMixFlash(false);
        EXPECT_FALSE(dca->IsMixFlashing());
        mManager->InhibitDCAMixFlash(false);
        EXPECT_TRUE(dca->IsMixFlashing());
    }
    // Spill mode off stops it.
    Setting(cBankSwitcherManager::P_SPILL_MODE, 0);
    cSyscallPollLocker lock;
    EXPECT_FALSE(dca->IsMixFlashing());
    EXPECT_FALSE(Spill()->CurrentlySpilling());
}
} // namespace SpillManagerTest
