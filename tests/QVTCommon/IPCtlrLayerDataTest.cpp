// One layer of an IP controller in a real store file: the defaults of a
// fresh layer (the LCD view key and LED), the layout of its five regions,
// what a restart reads back, damaged regions, indexes out of range, and the
// channel rules that decide whether a key's or a controller's setting can
// be used.
#include "QVTCommon/IPCtlrLayerData.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/IPCtlrStageBoxManager.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace IPCtlrLayerDataTestDetail
{
namespace IPH = IPControllerHolderProtocol;
using tBytes = std::vector<UBYTE>;
// A layer has as many LEDs as keys, so this count sizes both regions. With 12 controllers a layer
// takes 2 + 2 x 798 + 144 + 2 = 1744 bytes of the store.
constexpr UWORD KEYS = 19;
constexpr UWORD CONTROLLERS = 12;
// The last of the 19 keys, counted from 0. A layer with fewer keys has no such index.
constexpr UWORD LCD_VIEW_KEY = 18;
constexpr qint64 STORE_SIZE = 0x10000;

sChannelStripKey Key(eChannelStripType type, UBYTE number) { return sChannelStripKey{type, number}; }

// Fills the remaining fields with the same values for every caller, so settings made here differ
// just in their function and strips, the things the channel rules look at.
cIPCtlrContinuousControllerSetting Controller(eIPCtlrContinuousControllerFunction function,
                                              const sChannelStripKey &first = UNUSED_CHANNEL_KEY,
                                              const sChannelStripKey &second = UNUSED_CHANNEL_KEY)
{
    return cIPCtlrContinuousControllerSetting(function, first, second, 0x100, 0x8A00, true, 2, false);
}

// Both function and colour must match, so a view key with another LED colour does not pass as the
// default.
bool IsLCDView(const cSoftSetting &setting)
{
    return setting.GetFunction() == SOFT_FUNCTION_IP_CTLR_LCD_VIEW && setting.GetLEDColour() == RGB_LED_WHITE;
}

// The counterpart for a free key: function unused and LED off. A setting that kept its colour
// after losing its function would fail.
bool IsUnused(const cSoftSetting &setting)
{
    return setting.GetFunction() == SOFT_FUNCTION_UNUSED && setting.GetLEDColour() == RGB_LED_OFF;
}

// A store file in a temporary folder that can be closed and opened again
// (a restart), and layers of an NR5 made on it.
class IPCtlrLayerDataStore : public testing::Test
{
protected:
    // A fatal failure here, or in Open, makes gtest skip the test body, so no test starts on a
    // store that is not mapped.
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        Open();
    }
    // Acts as the restart. With clear left false the bytes in the file survive, but every layer is
    // destroyed, so references from earlier AddLayer calls must not be used afterwards.
    void Open(bool clear = false)
    {
        // The layers were built on a reference to the storage, so they have to go before it.
        mLayers.clear();
        // Closed explicitly before the next line: the assignment alone would construct the new
        // storage on the same file while the old one was still open.
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Layer SRAM"), STORE_SIZE, clear,
                                                                false);
        ASSERT_TRUE(mStorage->IsMapped());
    }
    // Each layer takes the next free part of the storage, so its place depends on the layers added
    // before it. After Open the layers must be added again in the same order and sizes to find
    // their own bytes. Without helpers, settings that need a strip are not valid.
    cIPCtlrLayerData &AddLayer(UWORD keys = KEYS, UWORD controllers = CONTROLLERS,
                               const cSoftControlAssignmentHelpers *helpers = nullptr)
    {
        // The layers are held by pointer, so a reference returned earlier stays good when the
        // vector grows. The key count is passed twice, once for the switches and once for the
        // LEDs.
        mLayers.emplace_back(
            std::make_unique<cIPCtlrLayerData>(keys, keys, controllers, *mStorage, helpers, &mFactory, LCD_VIEW_KEY));
        return *mLayers.back();
    }
    // Asked for at each use and not kept, because Open replaces the storage and with it the mapped
    // address.
    UBYTE *Store() { return mStorage->GetStartAddress(); }
    UWORD StoredWord(qint64 offset)
    {
        UWORD value = 0;
        // Copied bytewise, so the offset needs no alignment; the value is read in the byte order
        // of the host.
        std::memcpy(&value, Store() + offset, sizeof value);
        return value;
    }

    // Members are destroyed in reverse order: layers, storage, factory, then the folder. The
    // layers thus go before the storage and factory they were given, and the file is closed before
    // its folder is removed.
    QTemporaryDir mTemp;
    cIPCtlrStageBoxSoftSettingFactory mFactory;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cIPCtlrLayerData>> mLayers;
};

TEST_F(IPCtlrLayerDataStore, AFreshLayerHoldsTheLCDViewKeyAndLEDAndNothingElse)
{
    cIPCtlrLayerData &layer = AddLayer();
    for (UWORD i = 0; i < KEYS; ++i)
    {
        SCOPED_TRACE(i);
        // Comparing two bools checks both directions: index 18 must be the view key, and no other
        // index may be.
        EXPECT_EQ(IsLCDView(layer.GetSoftSwitchSetting(i)), i == LCD_VIEW_KEY);
        EXPECT_EQ(IsLCDView(layer.GetSoftLEDSetting(i)), i == LCD_VIEW_KEY);
        if (i != LCD_VIEW_KEY)
        {
            EXPECT_TRUE(IsUnused(layer.GetSoftSwitchSetting(i)));
            EXPECT_TRUE(IsUnused(layer.GetSoftLEDSetting(i)));
        }
    }
    for (UBYTE i = 0; i < CONTROLLERS; ++i)
        EXPECT_TRUE(layer.GetContinuousControllerSetting(i) == cIPCtlrContinuousControllerSetting());
}

// The layout is start word, keys, LEDs, controllers, end word. With 42 bytes for a key or LED and
// 12 for a controller, the parts start at 0, 2, 800, 1598 and 1742, and the next free offset is
// 1744. Stores already written depend on these places.
TEST_F(IPCtlrLayerDataStore, TheFiveRegionsLieInTheirOrderAndHoldTheDefaults)
{
    AddLayer();
    const qint64 keys = 2;
    const qint64 leds = keys + 42 * KEYS;
    const qint64 controllers = leds + 42 * KEYS;
    const qint64 end = controllers + 12 * CONTROLLERS;
    EXPECT_EQ(mStorage->GetNextFreeOffset(), end + 2);
    EXPECT_EQ(StoredWord(0), 0x5072);
    EXPECT_EQ(StoredWord(end), 0x6C66);
    // The LCD view records: function 20, white; the unused ones all zero.
    for (qint64 block : {keys, leds})
    {
        EXPECT_EQ(Store()[block + 42 * LCD_VIEW_KEY], 20);
        EXPECT_EQ(Store()[block + 42 * LCD_VIEW_KEY + 1], RGB_LED_WHITE);
        // The 18 records before the view key make 18 x 42 = 756 bytes, all zero.
        EXPECT_EQ(tBytes(Store() + block, Store() + block + 42 * LCD_VIEW_KEY), tBytes(42 * LCD_VIEW_KEY, 0));
    }
    // Bytes 7 and 8 are the maximum, 0xFFFF by default, and byte 9 is the off at minimum flag. A
    // default controller is therefore not an all-zero record, unlike an unused key.
    const tBytes defaultRecord{0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0};
    for (UWORD i = 0; i < CONTROLLERS; ++i)
        EXPECT_EQ(tBytes(Store() + controllers + 12 * i, Store() + controllers + 12 * (i + 1)), defaultRecord) << i;

    // A second layer starts where the first ends.
    AddLayer();
    // The second layer begins at 1744 with its own start word and ends at 3488, without a gap.
    EXPECT_EQ(StoredWord(end + 2), 0x5072);
    EXPECT_EQ(mStorage->GetNextFreeOffset(), 2 * (end + 2));
}

// The second of two layers is written, which shows both that its values survive and that its place
// in the store does not overlap the first.
TEST_F(IPCtlrLayerDataStore, WrittenSettingsAreReadBackAfterARestart)
{
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 3), RGB_LED_RED);
    const cSendLevelSoftSetting send(SOFT_FUNCTION_SEND_LEVEL_UP, Key(INPUT_CHANNEL, 1), Key(MONO_AUX_CHANNEL, 0),
                                     0x2000, 0x8000, RGB_LED_BLUE);
    const cIPCtlrContinuousControllerSetting pan =
        cIPCtlrContinuousControllerSetting(IPCTLR_CC_PAN, Key(INPUT_CHANNEL, 9), UNUSED_CHANNEL_KEY, 0, 74, false, 0,
                                           true);
    {
        AddLayer();
        cIPCtlrLayerData &second = AddLayer();
        second.NewSoftSwitchSetting(mute, 4);
        // The same index space serves switches and LEDs, but their records are separate: this sets
        // LED 0 and leaves switch 0 alone.
        second.NewSoftLEDSetting(send, 0);
        second.NewSoftSwitchSetting(mute, LCD_VIEW_KEY); // the LCD view key can be given away
        second.NewSoftContinuousControllerSetting(pan, 11);
    }
    // The references of the block above are out of scope by now, since this destroys the layers
    // they pointed to.
    Open();
    // Must be added before the second layer, although just the second was written; otherwise the
    // second would be laid over the bytes of the first.
    cIPCtlrLayerData &first = AddLayer();
    cIPCtlrLayerData &second = AddLayer();
    EXPECT_TRUE(second.GetSoftSwitchSetting(4) == mute);
    EXPECT_TRUE(second.GetSoftSwitchSetting(LCD_VIEW_KEY) == mute);
    EXPECT_TRUE(second.GetSoftLEDSetting(0) == send);
    // Giving away the view key changed the switch alone, so its LED still holds the default.
    EXPECT_TRUE(IsLCDView(second.GetSoftLEDSetting(LCD_VIEW_KEY)));
    EXPECT_TRUE(second.GetContinuousControllerSetting(11) == pan);
    EXPECT_TRUE(second.GetContinuousControllerSetting(10) == cIPCtlrContinuousControllerSetting());
    // The other layer kept its own.
    EXPECT_TRUE(IsUnused(first.GetSoftSwitchSetting(4)));
    EXPECT_TRUE(IsLCDView(first.GetSoftSwitchSetting(LCD_VIEW_KEY)));
    EXPECT_TRUE(first.GetContinuousControllerSetting(11) == cIPCtlrContinuousControllerSetting());
}

// The sentinel words decide whether the stored bytes are taken over. If one is not found where the
// layer's sizes put it, the whole layer is set to defaults, including records that were themselves
// intact.
TEST_F(IPCtlrLayerDataStore, ADamagedOrResizedLayerGoesBackToItsDefaults)
{
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 3), RGB_LED_RED);
    AddLayer().NewSoftSwitchSetting(mute, 2);
    // This is offset 1742. XOR with 0xFF changes the byte whatever it held, so the word can no
    // longer match.
    Store()[2 + 2 * 42 * KEYS + 12 * CONTROLLERS] ^= 0xFF; // the end sentinel
    Open();
    cIPCtlrLayerData &damaged = AddLayer();
    EXPECT_TRUE(IsUnused(damaged.GetSoftSwitchSetting(2)));
    EXPECT_TRUE(IsLCDView(damaged.GetSoftSwitchSetting(LCD_VIEW_KEY)));
    // Going back to defaults also writes the sentinel again, so the next start finds a good layer.
    EXPECT_EQ(StoredWord(2 + 2 * 42 * KEYS + 12 * CONTROLLERS), 0x6C66);

    // Written once more, so that the second half starts from an intact store with a setting that
    // can be lost.
    damaged.NewSoftSwitchSetting(mute, 2);
    Open();
    // With 8 controllers the end word is expected at 1598 + 96 = 1694, which is the start of the
    // old record of controller 8 and holds zeros. The key region has not moved, yet key 2 is reset
    // too.
    cIPCtlrLayerData &resized = AddLayer(KEYS, 8); // the end sentinel is elsewhere now
    EXPECT_TRUE(IsUnused(resized.GetSoftSwitchSetting(2)));
    EXPECT_TRUE(IsLCDView(resized.GetSoftSwitchSetting(LCD_VIEW_KEY)));
}

TEST_F(IPCtlrLayerDataStore, AStoredFlagAboveOneIsTracedAndReadAsSet)
{
    AddLayer();
    const qint64 controllers = 2 + 2 * 42 * KEYS;
    // Offset 1598 + 36 + 9 = 1643. The sentinels are untouched, so the layer is read and not
    // replaced by defaults.
    Store()[controllers + 12 * 3 + 9] = 2; // off at minimum of controller 3
    Open();
    // Stands between Open and AddLayer because the store is read while the layer is constructed.
    cTraceCollector traces;
    cIPCtlrLayerData &layer = AddLayer();
    EXPECT_TRUE(layer.GetContinuousControllerSetting(3).GetOffAtMinimum());
    // The neighbour with a stored 0 stays clear, and the single trace shows that the other flags
    // were read without complaint.
    EXPECT_FALSE(layer.GetContinuousControllerSetting(2).GetOffAtMinimum());
    EXPECT_EQ(traces.Count("Bad conversion to boolean"), 1);
}

// With no keys the view default has no place to go. The constructor must skip it, or it would
// write behind an empty region.
TEST_F(IPCtlrLayerDataStore, AControllerWithoutKeysHasNoLCDViewSetting)
{
    cIPCtlrLayerData &layer = AddLayer(0, 2);
    // Two empty regions leave 2 + 24 + 2 = 28 bytes.
    EXPECT_EQ(mStorage->GetNextFreeOffset(), 2 + 2 * 12 + 2);
    cTraceCollector traces;
    EXPECT_TRUE(IsUnused(layer.GetSoftSwitchSetting(0)));
    // Addresses are compared, not values: the answer has to be the invalid setting object itself.
    EXPECT_TRUE(&layer.GetSoftSwitchSetting(LCD_VIEW_KEY) == &layer.GetInvalidSoftSwitchSetting());
    EXPECT_EQ(traces.Count("Index 18 out of bounds"), 1);
    EXPECT_EQ(traces.Count("Index 0 out of bounds"), 1);
}

TEST_F(IPCtlrLayerDataStore, IndexesOutOfRangeAreTracedAndAnsweredWithTheInvalidSettings)
{
    cIPCtlrLayerData &layer = AddLayer();
    // A copy of the bytes in use, compared at the end to prove that the refused writes reached no
    // part of the store.
    const tBytes before(Store(), Store() + mStorage->GetNextFreeOffset());
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 3), RGB_LED_RED);
    cTraceCollector traces;
    EXPECT_TRUE(&layer.GetSoftSwitchSetting(KEYS) == &layer.GetInvalidSoftSwitchSetting());
    EXPECT_TRUE(&layer.GetSoftLEDSetting(0xFFFF) == &layer.GetInvalidSoftLEDSetting());
    EXPECT_TRUE(IsUnused(layer.GetInvalidSoftLEDSetting()));
    const cIPCtlrContinuousControllerSetting &beyond = layer.GetContinuousControllerSetting(CONTROLLERS);
    EXPECT_TRUE(&beyond == &layer.GetInvalidContinuousControllerSetting());
    // The invalid controller setting has the same maximum as a default one, not 0.
    EXPECT_EQ(beyond.GetMaximum(), 0xFFFF);
    EXPECT_FALSE(layer.IsSoftSwitchSettingValid(KEYS));
    EXPECT_FALSE(layer.IsSoftLEDSettingValid(KEYS));
    EXPECT_FALSE(layer.IsContinuousControllerSettingValid(CONTROLLERS));
    // Writes past the end are traced and dropped. 19 is the first index that is too high, so this
    // catches a limit that is off by one.
    layer.NewSoftSwitchSetting(mute, KEYS);
    layer.NewSoftLEDSetting(mute, KEYS);
    layer.NewSoftContinuousControllerSetting(Controller(IPCTLR_CC_GAIN), CONTROLLERS);
    // Five calls use index 19: one read, two validity questions and two writes. Controller index
    // 12 is used by one of each, hence three. A call that checked its index twice would break
    // these counts.
    EXPECT_EQ(traces.Count(QString("Index %1 out of bounds").arg(KEYS)), 5);
    EXPECT_EQ(traces.Count(QString("Index %1 out of bounds").arg(CONTROLLERS)), 3);
    EXPECT_EQ(traces.Count("Index 65535 out of bounds"), 1);
    EXPECT_EQ(tBytes(Store(), Store() + mStorage->GetNextFreeOffset()), before);
}

// The channel rules against an assignment helper of a real configuration:
// two mono auxes, two mono FX sends, inputs 4/5 a stereo pair, and the
// short FX return of unit 0 switched off, which hides that strip.
class IPCtlrLayerDataRules : public IPCtlrLayerDataStore
{
protected:
    // Builds on the store of the base fixture and adds the helper the rules ask about strips.
    void SetUp() override
    {
        IPCtlrLayerDataStore::SetUp();
        sInputConfigurationSettings inputs;
        // The index counts pairs from 0, so pair 2 covers inputs 2 x 2 = 4 and 5, also counted
        // from 0.
        inputs.mStereo[2] = 1;
        // This fixture holds the lock whenever it makes, calls or drops the helper.
        cSyscallPollLocker lock;
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
            "Test Layer Data Helpers", "", "Metering Repeater", "Surface MIDI Manager", "Surface Scene Manager",
            MakeMixerConfiguration(0, 0, 2, 0, 2, 0, 1, true, 2, 0, 1), inputs);
        mHelpers->OnFXShortReturn(0, false);
    }
    void TearDown() override
    {
        // The layers keep the helper's pointer, and as members of the base class they would be
        // destroyed after it. Clearing them first keeps them from outliving it.
        mLayers.clear();
        cSyscallPollLocker lock;
        mHelpers.reset();
    }

    cCoreRunner mCore;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
};

// Each function needs no strip, the first strip or both. The cases cross these with a strip that
// exists, one that is hidden and one that the configuration does not have.
TEST_F(IPCtlrLayerDataRules, ControllerSettingsNeedTheStripsTheirFunctionWorksOn)
{
    const sChannelStripKey input = Key(INPUT_CHANNEL, 0);
    const sChannelStripKey aux = Key(MONO_AUX_CHANNEL, 1);
    const sChannelStripKey hidden = Key(FX_RETURN_CHANNEL, 0);
    // The configuration has mono auxes 0 and 1, so number 5 does not exist.
    const sChannelStripKey missing = Key(MONO_AUX_CHANNEL, 5);
    struct sCase
    {
        const char *mName;
        cIPCtlrContinuousControllerSetting mSetting;
        bool mValid;
    };
    // Pan passes with a bad second strip because it uses just the first; the sends need both. The
    // source selector and scene functions pass even with bad strips, while an unused setting is
    // never valid, even with good ones.
    const sCase cases[] = {
        {"unused, whatever its strips", Controller(IPCTLR_CC_UNUSED, input, aux), false},
        {"input level of an input", Controller(IPCTLR_CC_INPUT_LEVEL, input), true},
        {"input level of a hidden strip", Controller(IPCTLR_CC_INPUT_LEVEL, hidden), false},
        {"gain of a missing strip", Controller(IPCTLR_CC_GAIN, missing), false},
        {"pan looks at the first strip only", Controller(IPCTLR_CC_PAN, input, missing), true},
        {"aux send with both strips", Controller(IPCTLR_CC_AUX_SEND_LEVEL, input, aux), true},
        {"aux send to a missing mix", Controller(IPCTLR_CC_AUX_SEND_LEVEL, input, missing), false},
        {"FX send pan from a hidden strip", Controller(IPCTLR_CC_FX_SEND_PAN, hidden, aux), false},
        {"matrix send pan to a hidden strip", Controller(IPCTLR_CC_MATRIX_SEND_PAN, input, hidden), false},
        {"source selector level", Controller(IPCTLR_CC_SOURCE_SELECTOR_LEVEL, missing, hidden), true},
        {"source selector source", Controller(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, missing, hidden), true},
        {"scene select", Controller(IPCTLR_CC_SCENE_SELECT, missing), true},
    };
    cIPCtlrLayerData &layer = AddLayer(KEYS, CONTROLLERS, mHelpers.get());
    // The 12 cases fill the 12 controllers exactly. A further case would need an index that wraps,
    // as in the key test below.
    UBYTE index = 0;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The rule is asked twice: on the setting directly, then through the index after it was
        // stored. Both ways must agree.
        EXPECT_EQ(layer.SoftCCSettingChannelsAreValid(c.mSetting), c.mValid);
        layer.NewSoftContinuousControllerSetting(c.mSetting, index);
        EXPECT_EQ(layer.IsContinuousControllerSettingValid(index), c.mValid);
        ++index;
    }
}

// Besides strips, keys can name plain input numbers, a DCA or an AMM, and each of these has its
// own limit to check.
TEST_F(IPCtlrLayerDataRules, KeySettingsNeedTheStripsTheirFunctionWorksOn)
{
    const sChannelStripKey input = Key(INPUT_CHANNEL, 0);
    const sChannelStripKey aux = Key(MONO_AUX_CHANNEL, 1);
    const sChannelStripKey hidden = Key(FX_RETURN_CHANNEL, 0);
    const sChannelStripKey missing = Key(MONO_AUX_CHANNEL, 5);
    struct sCase
    {
        const char *mName;
        std::shared_ptr<cSoftSetting> mSetting;
        bool mValid;
    };
    // Inputs 4 and 5 are a pair, so A-D channel 5, the right half, is refused as a channel and as
    // the end of a range, while 3 and 9 pass. An AMM setting starts with its mode: mode 1 is
    // checked by its input, where 3 passes and 200 fails, and mode 0 by its AMM, where 3 passes
    // and 9 fails.
    const sCase cases[] = {
        {"mute of an input", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, input, RGB_LED_RED), true},
        {"mute of a hidden strip", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_MUTE, hidden, RGB_LED_RED),
         false},
        {"on of a missing mix", std::make_shared<cChannelBasedSoftSetting>(SOFT_FUNCTION_ON, missing, RGB_LED_RED),
         false},
        {"send level up with both strips",
         std::make_shared<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, input, aux, 0, 0, RGB_LED_BLUE), true},
        {"send level from a hidden strip",
         std::make_shared<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_UP, hidden, aux, 0, 0, RGB_LED_BLUE), false},
        {"send level down to a missing mix",
         std::make_shared<cSendLevelSoftSetting>(SOFT_FUNCTION_SEND_LEVEL_DOWN, input, missing, 0, 0, RGB_LED_BLUE),
         false},
        {"assign with both strips",
         std::make_shared<cSendToggleSoftSetting>(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, input, aux, RGB_LED_BLUE), true},
        {"assign off to a hidden strip",
         std::make_shared<cSendToggleSoftSetting>(SOFT_FUNCTION_SEND_ASSIGN_OFF, input, hidden, RGB_LED_RED), false},
        {"A-D channel of an input", std::make_shared<cABCDSetChannelSoftSetting>(3, 1, RGB_LED_GREEN), true},
        {"A-D channel of the right half of a pair", std::make_shared<cABCDSetChannelSoftSetting>(5, 1, RGB_LED_GREEN),
         false},
        {"A-D range of two inputs", std::make_shared<cABCDSetRangeSoftSetting>(0, 9, 1, RGB_LED_GREEN), true},
        {"A-D range ending on the right half of a pair",
         std::make_shared<cABCDSetRangeSoftSetting>(0, 5, 1, RGB_LED_GREEN), false},
        {"A-D range starting past the inputs", std::make_shared<cABCDSetRangeSoftSetting>(200, 9, 1, RGB_LED_GREEN),
         false},
        {"A-D for a DCA", std::make_shared<cABCDSetForDCASoftSetting>(1, 1, RGB_LED_GREEN), true},
        {"A-D for a missing DCA", std::make_shared<cABCDSetForDCASoftSetting>(200, 1, RGB_LED_GREEN), false},
        {"processing of a hidden strip", std::make_shared<cChannelProcessingSoftSetting>(0, hidden, RGB_LED_GREEN),
         false},
        {"processing of an input", std::make_shared<cChannelProcessingSoftSetting>(0, input, RGB_LED_GREEN), true},
        {"tap tempo has no strip", std::make_shared<cTapTempoSoftSetting>(true, 0, true, RGB_LED_YELLOW), true},
        {"the LCD view key", std::make_shared<cIPCtlrLCDViewSoftSetting>(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_WHITE),
         true},
        // A peer's AMM key of an unknown mode used to be built and trace at
        // every boot; it now makes no control.
        {"AMM channel active of an input", std::make_shared<cAMMSoftSetting>(1, 0, 3, RGB_LED_GREEN), true},
        {"AMM in/out of AMM 4", std::make_shared<cAMMSoftSetting>(0, 3, 0, RGB_LED_GREEN), true},
        {"AMM of an unknown mode", std::make_shared<cAMMSoftSetting>(255, 0, 0, RGB_LED_GREEN), false},
        {"AMM channel active past the inputs", std::make_shared<cAMMSoftSetting>(1, 0, 200, RGB_LED_GREEN), false},
        {"AMM in/out past the AMMs", std::make_shared<cAMMSoftSetting>(0, 9, 0, RGB_LED_GREEN), false},
    };
    cIPCtlrLayerData &layer = AddLayer(KEYS, CONTROLLERS, mHelpers.get());
    UWORD index = 0;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(layer.SoftSettingChannelsAreValid(*c.mSetting), c.mValid);
        // The same setting goes to a key and to an LED, so both validity questions must give the
        // same answer.
        layer.NewSoftSwitchSetting(*c.mSetting, index);
        layer.NewSoftLEDSetting(*c.mSetting, index);
        EXPECT_EQ(layer.IsSoftSwitchSettingValid(index), c.mValid);
        EXPECT_EQ(layer.IsSoftLEDSettingValid(index), c.mValid);
        index = UWORD((index + 1) % KEYS); // more cases than keys: the first are set anew
    }
}

// Validity is worked out when it is asked for and not kept from the time of writing: the two
// settings are stored once, and just the helper changes afterwards.
TEST_F(IPCtlrLayerDataRules, AStripGoesAndComesBackWithItsShortFXReturn)
{
    cIPCtlrLayerData &layer = AddLayer(KEYS, CONTROLLERS, mHelpers.get());
    layer.NewSoftContinuousControllerSetting(Controller(IPCTLR_CC_INPUT_LEVEL, Key(FX_RETURN_CHANNEL, 0)), 0);
    layer.NewSoftContinuousControllerSetting(Controller(IPCTLR_CC_INPUT_LEVEL, Key(FX_RETURN_CHANNEL, 1)), 1);
    // SetUp switched off the short return of unit 0, so that strip is hidden from the start, while
    // unit 1 is still there.
    EXPECT_FALSE(layer.IsContinuousControllerSettingValid(0));
    EXPECT_TRUE(layer.IsContinuousControllerSettingValid(1));
    {
        cSyscallPollLocker lock;
        mHelpers->OnFXShortReturn(1, false);
    }
    EXPECT_FALSE(layer.IsContinuousControllerSettingValid(1));
    {
        cSyscallPollLocker lock;
        mHelpers->OnFXShortReturn(0, true);
    }
    // Valid again without being written again, so a hidden strip must not cause its setting to be
    // erased.
    EXPECT_TRUE(layer.IsContinuousControllerSettingValid(0));

    // Without a helper no strip can be checked.
    cIPCtlrLayerData &unchecked = AddLayer();
    unchecked.NewSoftContinuousControllerSetting(Controller(IPCTLR_CC_INPUT_LEVEL, Key(INPUT_CHANNEL, 0)), 0);
    EXPECT_FALSE(unchecked.IsContinuousControllerSettingValid(0));
    // The view key needs no strip, so it stays valid without a helper.
    EXPECT_TRUE(unchecked.IsSoftSwitchSettingValid(LCD_VIEW_KEY));
}

// An NR5 manager of the rack on its own store, restarted by making it again
// on the same file, and a peer that writes and reads its settings.
class IPCtlrLayerDataInManager : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        // Start takes the lock itself, so it runs before the lock is taken here.
        Start();
        cSyscallPollLocker lock;
        mPeer = std::make_unique<cListener>("Test Layer Data Peer");
    }
    void TearDown() override
    {
        // The manager is dropped here under the lock and before the storage it was built on, which
        // goes later with the fixture's members.
        cSyscallPollLocker lock;
        mPeer.reset();
        mManager.reset();
    }
    // Makes the first start and every restart. The order is fixed: old manager, old storage, new
    // storage on the same file, new manager. The peer is not touched, so it can go on asking the
    // new manager.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Audio Core SRAM"), 0x20000,
                                                                false, false);
        ASSERT_TRUE(mStorage->IsMapped());
        cSyscallPollLocker lock;
        // GetHandle must be asked again after each Start, since this is a new object; Send does so
        // on every call.
        mManager = MakeNetObject<cIPCtlrStageBoxManager>("RirizOdu NR5 Manager 01", IPCTLR_MANAGER_TYPE_0, 0,
                                                         *mStorage, IPH::NR5_MANAGER_PARAMETERS, sIPCtlrManagerParts());
    }
    bool Send(UWORD method, const tBytes &payload)
    {
        // Posted in the peer's name, so that replies come back to it.
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mPeer->GetHandle());
    }
    // The status the manager answers a request 11 with.
    tBytes Status()
    {
        // Throws away earlier messages, so the single reply demanded below can just be the one to
        // this request.
        mPeer->Take();
        if (!Send(M_ALL_GET_CURRENT_STORE, {}))
            return {};
        const std::vector<sReceived> replies = mPeer->Take();
        // Anything but one OK reply gives an empty result, which cannot equal an expected status.
        if (replies.size() != 1 || replies[0].mMethod != M_REPLY_OK)
            return {};
        return replies[0].mPayload;
    }
    UWORD StoredWord(qint64 offset)
    {
        UWORD value = 0;
        // Offsets in this region may be odd, because a single byte for the layer count lies before
        // the words.
        std::memcpy(&value, mStorage->GetStartAddress() + offset, sizeof value);
        return value;
    }

    cCoreRunner mCore;
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cIPCtlrStageBoxManager> mManager;
    std::unique_ptr<cListener> mPeer;
};

// The manager's part takes 9 bytes: start word at 0, layer count at 2, mix channel at 3,
// brightness at 5 and end word at 7. The layers follow at once.
TEST_F(IPCtlrLayerDataInManager, TheManagersRegionLiesBetweenTheBaseRegionAndTheSixLayers)
{
    const qint64 own = 2 + cIPCtlrManagerBase::TARGET_HOST_SIZE + 2;
    EXPECT_EQ(StoredWord(own), 0x56AF);
    EXPECT_EQ(mStorage->GetStartAddress()[own + 2], 1); // one layer
    EXPECT_EQ(StoredWord(own + 3), 0);                  // default mix channel (0, 0)
    EXPECT_EQ(StoredWord(own + 5), 4);                  // brightness
    EXPECT_EQ(StoredWord(own + 7), 0x6476);
    const qint64 layerSize = 2 + 2 * 42 * KEYS + 12 * CONTROLLERS + 2;
    // All six layers have their place and defaults although one is in use, so raising the number
    // later moves nothing. Layer 5 starts 5 x 1744 = 8720 bytes after layer 0.
    for (int layer = 0; layer < 6; ++layer)
    {
        const qint64 at = own + 9 + layer * layerSize;
        EXPECT_EQ(StoredWord(at), 0x5072) << layer;
        EXPECT_EQ(mStorage->GetStartAddress()[at + 2 + 42 * LCD_VIEW_KEY], SOFT_FUNCTION_IP_CTLR_LCD_VIEW) << layer;
    }
    EXPECT_EQ(mStorage->GetNextFreeOffset(), own + 9 + 6 * layerSize);
}

TEST_F(IPCtlrLayerDataInManager, APeersSecondLayerKeySettingIsReportedAgainAfterARestart)
{
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, Key(INPUT_CHANNEL, 3), RGB_LED_RED);
    const cIPCtlrContinuousControllerSetting pan(IPCTLR_CC_PAN, Key(INPUT_CHANNEL, 9), UNUSED_CHANNEL_KEY, 0, 74,
                                                 false, 0, false);
    cJTNetMessage panMessage;
    // The message form has 13 bytes and differs from the 12-byte record in the store, so the two
    // lengths must not be mixed.
    pan.SetLengthAndPackMessage(panMessage);
    ASSERT_TRUE(Send(IPH::MANAGER_P_NUMBER_OF_LAYERS, {2}));
    // The method number is the base plus layer times keys plus index: layer 1, key 4 is 19 + 4 =
    // 23. Controllers count in twelves, so layer 1, controller 11 is 12 + 11 = 23 above their own
    // base.
    ASSERT_TRUE(Send(IPH::NR5_P_SWITCH_SETTINGS + 1 * KEYS + 4, mute.GetBytes()));
    ASSERT_TRUE(Send(IPH::NR5_P_CC_SETTINGS + 1 * CONTROLLERS + 11,
                     tBytes(panMessage.GetDataBuffer(), panMessage.GetDataBuffer() + panMessage.GetLength())));

    // Version, two layers, mix (0, 0), brightness 4; then each layer's keys,
    // LEDs and controllers in their message forms.
    tBytes expected{1, 2, 0, 0, 0, 4};
    const cUnusedSoftSetting unused;
    const cIPCtlrLCDViewSoftSetting lcdView(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_WHITE);
    cJTNetMessage defaultMessage;
    cIPCtlrContinuousControllerSetting().SetLengthAndPackMessage(defaultMessage);
    const tBytes defaultBytes(defaultMessage.GetDataBuffer(), defaultMessage.GetDataBuffer() + 13);
    for (int layer = 0; layer < 2; ++layer)
    {
        // Block 0 is the keys and block 1 the LEDs. The peer set a key, so LED 4 of the same layer
        // must stay unused.
        for (int block = 0; block < 2; ++block)
            for (UWORD i = 0; i < KEYS; ++i)
            {
                // The cast gives the operands of the conditional a common base type, so the
                // reference binds to the setting itself and GetBytes runs for its real class.
                const cSoftSetting &setting = i == LCD_VIEW_KEY                           ? lcdView
                                              : (layer == 1 && block == 0 && i == 4) ? static_cast<const cSoftSetting &>(mute)
                                                                                       : unused;
                const tBytes bytes = setting.GetBytes();
                expected.insert(expected.end(), bytes.begin(), bytes.end());
            }
        for (UWORD i = 0; i < CONTROLLERS; ++i)
        {
            if (layer == 1 && i == 11)
                expected.insert(expected.end(), panMessage.GetDataBuffer(), panMessage.GetDataBuffer() + 13);
            else
                expected.insert(expected.end(), defaultBytes.begin(), defaultBytes.end());
        }
    }
    // Checked before the restart too, so a later difference can be put down to storing or loading.
    EXPECT_EQ(Status(), expected);

    // Made before Start, so errors traced while the manager reads its store are counted.
    cTraceCollector traces;
    Start();
    EXPECT_EQ(Status(), expected);
    EXPECT_EQ(traces.Count("ERROR"), 0);
}

TEST_F(IPCtlrLayerDataInManager, ANumberOfLayersOutsideTheModelIsRefused)
{
    cTraceCollector traces;
    // Send succeeds even for a refused value. The refusal shows in the trace and in the unchanged
    // status.
    ASSERT_TRUE(Send(IPH::MANAGER_P_NUMBER_OF_LAYERS, {7}));
    ASSERT_TRUE(Send(IPH::MANAGER_P_NUMBER_OF_LAYERS, {0}));
    EXPECT_EQ(traces.Count("NumberOfLayers is more than the maximum possible value"), 1);
    EXPECT_EQ(traces.Count("NumberOfLayers is less than the minimum possible value"), 1);
    const tBytes status = Status();
    // Guards the index below, since a failed request gives an empty status.
    ASSERT_GE(status.size(), 6u);
    EXPECT_EQ(status[1], 1);
    // The upper limit itself is allowed: 6 passes where 7 was refused.
    ASSERT_TRUE(Send(IPH::MANAGER_P_NUMBER_OF_LAYERS, {6}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetNumberOfLayers(), 6);
    }
    // Every layer in use then goes into the status: 6 x (38 x 4 + 12 x 13) bytes.
    EXPECT_EQ(Status().size(), 6u + 6u * (2u * KEYS * 4u + CONTROLLERS * 13u));
}
} // namespace IPCtlrLayerDataTestDetail
