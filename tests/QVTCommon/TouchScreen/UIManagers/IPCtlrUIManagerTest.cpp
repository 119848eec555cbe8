// The user interface's mirror of the IP controller being edited, against
// the real rack holder and its managers on a running core ticked by hand:
// the first idle tick links the first NR5 and the sync fills the layers, a
// new selection is linked ten idle ticks after its links were removed,
// edits go both ways, a dropped channel builds its strip, and the layer
// keys follow the number of layers.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/GPIOUnitManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLayerData.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUIManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TemporaryServicePaths.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace IPCtlrUIManagerTestDetail
{
namespace IPH = IPControllerHolderProtocol;
namespace P = IPCtlrUIManagerProtocol;
constexpr sChannelStripKey NONE{eChannelStripType(0), 0};
constexpr sChannelStripKey INPUT_3{INPUT_CHANNEL, 2};
constexpr sChannelStripKey MONO_AUX{MONO_AUX_CHANNEL, 0};
constexpr sChannelStripKey STEREO_AUX{STEREO_AUX_CHANNEL, 0};

cIPCtlrContinuousControllerSetting Setting(int function, const sChannelStripKey &channel, const sChannelStripKey &mix,
                                           UWORD minimum, UWORD maximum, bool flags)
{
    return cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction(function), channel, mix, minimum,
                                              maximum, flags, 0, flags);
}

// What the mirror signalled, on whichever thread.
struct sSignals
{
    QMutex mMutex;
    std::vector<std::string> mHeard;
    void Add(const std::string &text)
    {
        QMutexLocker lock(&mMutex);
        mHeard.push_back(text);
    }
    std::vector<std::string> Take()
    {
        QMutexLocker lock(&mMutex);
        std::vector<std::string> taken;
        taken.swap(mHeard);
        return taken;
    }
    int Count(const std::string &text)
    {
        QMutexLocker lock(&mMutex);
        int count = 0;
        for (const std::string &heard : mHeard)
            count += heard == text;
        return count;
    }
};

// A rack holder with its 56 managers on a store of its own, a mono and a
// stereo aux in the configuration, and the rack's mirror.
class cIPCtlrUIManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        ASSERT_TRUE(mDataFolder.IsValid());
        mMixer = MakeMixerConfiguration(0, 0, 0, 0, 1, 1, MAIN_MIX_MODE_LR, true, 0, 0, 1);
        mChannels = std::make_unique<cChannelManager>(mMixer, sInputConfigurationSettings(), nullptr);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Audio Core SRAM"),
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, true,
                                                                true);
        sIPCtlrHolderConfiguration configuration;
        configuration.mMixer = [this] { return mMixer; };
        cSyscallPollLocker lock;
        mHolder = MakeNetObject<cIPCtlrStageBoxManagerHolder>(IPH::RACK_HOLDER_NAME, mFilter, mFilter, configuration);
        mHolder->CreateManagers(*mStorage);
        mPeer = std::make_unique<cListener>("IPCtlr UI Test Peer", 4);
    }
    void MakeIdle() { ASSERT_TRUE(cCoreRunner::Settle()); }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mMirror.reset();
        mPeer.reset();
        mHolder.reset();
    }
    void MakeMirror()
    {
        sIPCtlrUIManagerParts parts;
        parts.mConfiguration = [this] {
            sIPCtlrUIConfiguration configuration;
            configuration.mMixer = mMixer;
            configuration.mChannels = mChannels.get();
            return configuration;
        };
        // The holder's own links first: ticks while they are made do not count.
        MakeIdle();
        cSyscallPollLocker lock;
        mMirror = MakeNetObject<cIPCtlrUIManager>(P::RACK_OBJECT_NAME, true, parts);
        cIPCtlrUIManager *mirror = mMirror.get();
        const auto direct = Qt::DirectConnection;
        QObject::connect(mirror, &cIPCtlrUIManager::SelectedUnitChanged, mirror, [this] { mSignals.Add("unit"); },
                         direct);
        QObject::connect(mirror, &cIPCtlrUIManager::MixChannelChanged, mirror,
                         [this](sChannelStripKey key) {
                             mSignals.Add("mix " + std::to_string(int(key.mChannelStripType)) + "/" +
                                          std::to_string(int(key.mChannelStripNumber)));
                         },
                         direct);
        QObject::connect(mirror, &cIPCtlrUIManager::NumberOfLayersUpdated, mirror,
                         [this](UBYTE layers) { mSignals.Add("layers " + std::to_string(layers)); }, direct);
        QObject::connect(mirror, &cIPCtlrUIManager::SwitchSettingChanged, mirror,
                         [this](UBYTE layer, UWORD index) {
                             mSignals.Add("key " + std::to_string(layer) + "/" + std::to_string(index));
                         },
                         direct);
        QObject::connect(mirror, &cIPCtlrUIManager::CCSettingChanged, mirror,
                         [this](UBYTE layer, UWORD index) {
                             mSignals.Add("cc " + std::to_string(layer) + "/" + std::to_string(index));
                         },
                         direct);
    }
    cIPCtlrManager &Manager(int kind, int slot)
    {
        cSyscallPollLocker lock;
        return *dynamic_cast<cIPCtlrManager *>(mHolder->GetIPCtlrManager(kind, slot));
    }
    static bool Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!cCoreRunner::Tick())
                return false;
        return true;
    }
    // Selects a controller and waits out its relinking.
    bool SelectAndLink(int kind, UWORD slot)
    {
        mMirror->SelectedSlotChanged(kind, slot);
        return Ticks(1 + P::RELINK_TICKS);
    }
    std::unique_ptr<cSoftSetting> Key(UBYTE layer, UWORD index) const
    {
        return std::unique_ptr<cSoftSetting>(mMirror->GetSoftSwitchSettingCopy(layer, index));
    }
    std::unique_ptr<cSoftSetting> LED(UBYTE layer, UWORD index) const
    {
        return std::unique_ptr<cSoftSetting>(mMirror->GetSoftLEDSettingCopy(layer, index));
    }
    std::unique_ptr<cIPCtlrContinuousControllerSetting> CC(UBYTE layer, UWORD index) const
    {
        return std::unique_ptr<cIPCtlrContinuousControllerSetting>(
            mMirror->GetSoftContinuousControllerSettingCopy(layer, index));
    }
    // A peer elsewhere changes a setting of the manager.
    bool PeerSets(const cIPCtlrManager &manager, UWORD parameter, const cSoftSetting &setting)
    {
        return cCoreRunner::Post(manager.GetHandle(), parameter, setting.GetBytes(), mPeer->GetHandle());
    }

    // The mirror's default function files go here, never into the user's
    // data folder that other suites use at the same time.
    cTemporaryServicePaths mDataFolder;
    cCoreRunner mCore;
    QTemporaryDir mTemp;
    sMixerConfigurationSettings mMixer;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    tNetObjectPtr<cIPCtlrStageBoxManagerHolder> mHolder;
    std::unique_ptr<cListener> mPeer;
    tNetObjectPtr<cIPCtlrUIManager> mMirror;
    sSignals mSignals;
};
} // namespace IPCtlrUIManagerTestDetail

namespace
{
using namespace IPCtlrUIManagerTestDetail;

TEST_F(cIPCtlrUIManagerTest, TheFirstIdleTickLinksTheFirstNR5AndTheSyncBringsEverySetting)
{
    cIPCtlrManager &nr5 = Manager(0, 0);
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 7}, RGB_LED_RED);
    const cIPCtlrContinuousControllerSetting level = Setting(1, sChannelStripKey{INPUT_CHANNEL, 5}, NONE, 0x4500, 0x8A00, true);
    {
        cSyscallPollLocker lock;
        nr5.SetNumberOfLayers(3);
        nr5.SetDefaultMixChannel(MONO_AUX_CHANNEL, 0);
        nr5.NewSoftSwitchSetting(mute, 5, 4);
        nr5.NewSoftLEDSetting(mute, 5, 18);
        nr5.NewContinuousControllerSetting(level, 5, 11);
    }
    MakeMirror();
    EXPECT_EQ(mMirror->GetState().mKeys, 0);
    EXPECT_EQ(Key(0, 0), nullptr);

    ASSERT_TRUE(cCoreRunner::Tick());
    const cIPCtlrUIManager::sState state = mMirror->GetState();
    EXPECT_TRUE(state.mLinked);
    EXPECT_EQ(state.mKeys, IPH::NR5_KEYS);
    EXPECT_EQ(state.mControllers, IPH::NR5_CONTROLLERS);
    EXPECT_EQ(state.mLEDFirst, P::P_NR5_LED_SETTINGS);
    EXPECT_EQ(state.mCCFirst, P::P_NR5_CC_SETTINGS);
    EXPECT_EQ(mSignals.Count("unit"), 1);
    EXPECT_EQ(mMirror->GetNumberOfLayers(), 3);
    EXPECT_EQ(mMirror->GetMixChannelKey(), MONO_AUX);
    ASSERT_NE(Key(5, 4), nullptr);
    EXPECT_TRUE(*Key(5, 4) == mute);
    EXPECT_TRUE(*LED(5, 18) == mute);
    ASSERT_NE(CC(5, 11), nullptr);
    EXPECT_TRUE(*CC(5, 11) == level);
    EXPECT_EQ(Key(0, 4)->GetFunction(), SOFT_FUNCTION_UNUSED);
}

TEST_F(cIPCtlrUIManagerTest, AnEditHereReachesTheManagerAndOneThereReachesTheScreens)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    cIPCtlrManager &nr5 = Manager(0, 0);
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 5}, RGB_LED_RED);
    mSignals.Take();
    mMirror->SetSoftSwitchSetting(1, 3, &mute);
    const cIPCtlrContinuousControllerSetting level = Setting(1, INPUT_3, NONE, 0x4500, 0x8A00, true);
    mMirror->SetContinuousControllerSetting(2, 4, &level);
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(nr5.GetLayerData(1)->GetSoftSwitchSetting(3) == mute);
        EXPECT_TRUE(nr5.GetLayerData(2)->GetContinuousControllerSetting(4) == level);
    }
    // The key is signalled at once and when its message comes back; the
    // controller only by its message.
    EXPECT_EQ(mSignals.Count("key 1/3"), 2);
    EXPECT_EQ(mSignals.Count("cc 2/4"), 1);

    // The same setting again sends nothing: no message comes back.
    mSignals.Take();
    mMirror->SetContinuousControllerSetting(2, 4, &level);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mSignals.Count("cc 2/4"), 0);

    const cPAFLSoftSetting pafl(INPUT_3, 1, false, RGB_LED_YELLOW);
    ASSERT_TRUE(PeerSets(nr5, UWORD(IPH::NR5_P_SWITCH_SETTINGS + 2 * IPH::NR5_KEYS + 6), pafl));
    EXPECT_EQ(mSignals.Count("key 2/6"), 1);
    ASSERT_NE(Key(2, 6), nullptr);
    EXPECT_TRUE(*Key(2, 6) == pafl);
}

TEST_F(cIPCtlrUIManagerTest, ANewSelectionIsLinkedTenIdleTicksAfterItsOldLinksWentAndBusyTicksDoNotCount)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    cIPCtlrManager &nr9 = Manager(1, 3);
    const cChannelBasedSoftSetting sel(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 1}, RGB_LED_GREEN);
    {
        cSyscallPollLocker lock;
        EXPECT_STREQ(nr9.GetName(), "RirizOdu NR9 Manager 04");
        nr9.NewSoftSwitchSetting(sel, 0, 5);
    }
    mMirror->SelectedSlotChanged(1, 3);
    ASSERT_TRUE(cCoreRunner::Tick());
    cIPCtlrUIManager::sState state = mMirror->GetState();
    EXPECT_FALSE(state.mLinked);
    EXPECT_EQ(state.mCurrentKind, IPCTLR_MANAGER_TYPE_1);
    EXPECT_EQ(state.mCurrentSlot, 3);
    EXPECT_EQ(state.mKeys, IPH::NR5_KEYS);

    // The first NR5 is no longer heard.
    mSignals.Take();
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED);
    ASSERT_TRUE(PeerSets(Manager(0, 0), IPH::NR5_P_SWITCH_SETTINGS, mute));
    EXPECT_TRUE(mSignals.Take().empty());

    // Ticks while the builder is busy do not count: twice the ten pass.
    gSystemBuilder->EnterBusy();
    for (int i = 0; i < 2 * P::RELINK_TICKS; ++i)
    {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
        ASSERT_TRUE(cCoreRunner::WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
    }
    gSystemBuilder->ExitBusy();
    EXPECT_FALSE(mMirror->GetState().mLinked);
    // Nine idle ticks are not enough; the tenth idle one links (a tick on
    // which another object's links keep the builder busy is not idle).
    ASSERT_TRUE(Ticks(P::RELINK_TICKS - 1));
    EXPECT_EQ(mMirror->GetState().mKeys, IPH::NR5_KEYS);
    EXPECT_EQ(mSignals.Count("unit"), 0);
    for (int i = 0; i < 3 && !mMirror->GetState().mLinked; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    state = mMirror->GetState();
    EXPECT_TRUE(state.mLinked);
    EXPECT_EQ(state.mKeys, IPH::NR9_KEYS);
    EXPECT_EQ(state.mLEDFirst, P::P_NR9_LED_SETTINGS);
    EXPECT_EQ(mSignals.Count("unit"), 1);
    ASSERT_NE(Key(0, 5), nullptr);
    EXPECT_TRUE(*Key(0, 5) == sel);
}

TEST_F(cIPCtlrUIManagerTest, Input3DroppedOnNR5Strip2BuildsItsRotariesAndKeys)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    mMirror->SetPAFLNumber(4);
    mMirror->ChannelStripAssigned(0, 2, INPUT_3, NONE);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mMirror->GetAssignment(0, 2).mChannel, INPUT_3);

    EXPECT_TRUE(*CC(0, 2) == Setting(1, INPUT_3, NONE, 0x4500, 0x8A00, true));
    EXPECT_TRUE(*CC(0, 8) == Setting(7, INPUT_3, NONE, 0, 74, false));
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED);
    const cPAFLSoftSetting pafl(INPUT_3, 4, false, RGB_LED_YELLOW);
    EXPECT_TRUE(*Key(0, 2) == mute);
    EXPECT_TRUE(*LED(0, 2) == mute);
    EXPECT_TRUE(*Key(0, 8) == pafl);
    EXPECT_TRUE(*LED(0, 8) == pafl);
    {
        cIPCtlrManager &nr5 = Manager(0, 0);
        cSyscallPollLocker lock;
        EXPECT_TRUE(nr5.GetLayerData(0)->GetSoftSwitchSetting(8) == pafl);
        EXPECT_TRUE(nr5.GetLayerData(0)->GetContinuousControllerSetting(8) == Setting(7, INPUT_3, NONE, 0, 74, false));
    }

    // A mono aux has no send pan: the shift rotary gets the default; a
    // stereo aux's does.
    mMirror->ChannelStripAssigned(0, 3, INPUT_3, MONO_AUX);
    mMirror->ChannelStripAssigned(0, 4, INPUT_3, STEREO_AUX);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(*CC(0, 3) == Setting(4, INPUT_3, MONO_AUX, 0x4500, 0x8A00, true));
    EXPECT_TRUE(*CC(0, 9) == cIPCtlrContinuousControllerSetting());
    EXPECT_TRUE(*CC(0, 10) == Setting(8, INPUT_3, STEREO_AUX, 0, 74, false));

    // Two strips swapped: rotaries, shift rotaries, keys and LEDs.
    mMirror->ChannelStripsSwapped(0, 2, 4);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(*CC(0, 4) == Setting(1, INPUT_3, NONE, 0x4500, 0x8A00, true));
    EXPECT_TRUE(*CC(0, 8) == Setting(8, INPUT_3, STEREO_AUX, 0, 74, false));
    EXPECT_TRUE(*Key(0, 10) == pafl);
    EXPECT_EQ(mMirror->GetAssignment(0, 4).mMix, NONE);
}

TEST_F(cIPCtlrUIManagerTest, TheLayerKeysFollowTheNumberOfLayers)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(SelectAndLink(1, 0));
    ASSERT_EQ(mMirror->GetState().mKeys, IPH::NR9_KEYS);
    const cIPCtlrLayerSoftSetting old(SOFT_FUNCTION_IP_CTLR_LAYER, 1, RGB_LED_BLUE);
    mMirror->SetSoftSwitchSetting(4, 17, &old);
    mMirror->SetSoftSwitchSetting(0, 21, &old);
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED);
    mMirror->SetSoftSwitchSetting(1, 19, &mute);

    mMirror->SetNumberOfLayers(3);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE layer = 0; layer < 3; ++layer)
        for (UBYTE target = 0; target < 3; ++target)
        {
            SCOPED_TRACE(testing::Message() << "layer " << int(layer) << " key " << 16 + target);
            const cIPCtlrLayerSoftSetting select(SOFT_FUNCTION_IP_CTLR_LAYER, target, RGB_LED_GREEN);
            EXPECT_TRUE(*Key(layer, UWORD(16 + target)) == select);
            EXPECT_TRUE(*LED(layer, UWORD(16 + target)) == select);
        }
    EXPECT_EQ(Key(4, 17)->GetFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_EQ(Key(0, 21)->GetFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_TRUE(*Key(1, 19) == mute);
    EXPECT_EQ(Key(3, 16)->GetFunction(), SOFT_FUNCTION_UNUSED);
    {
        cIPCtlrManager &nr9 = Manager(1, 0);
        cSyscallPollLocker lock;
        EXPECT_EQ(nr9.GetNumberOfLayers(), 3);
        EXPECT_EQ(nr9.GetLayerData(2)->GetSoftSwitchSetting(17).GetFunction(), SOFT_FUNCTION_IP_CTLR_LAYER);
    }

    mMirror->SetNumberOfLayers(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE layer = 0; layer < 3; ++layer)
        for (UWORD key = 16; key < 19; ++key)
            EXPECT_EQ(Key(layer, key)->GetFunction(), SOFT_FUNCTION_UNUSED) << int(layer) << "/" << key;
    EXPECT_TRUE(*Key(1, 19) == mute);
}

TEST_F(cIPCtlrUIManagerTest, RefusedRequestsAndTheEdgesOfTheBlocks)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED);
    {
        cTraceCollector traces;
        mMirror->SetSoftSwitchSetting(0, IPH::NR5_KEYS, &mute);
        mMirror->SetPAFLNumber(10);
        EXPECT_EQ(traces.Count(QStringLiteral("Soft switch index 19 greater than total number of soft switches 19")), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("PAFLNumber 10 out of range")), 1);
    }
    EXPECT_EQ(mMirror->GetState().mPAFLNumber, 0);

    // The current mix arriving again is not signalled but still passed on.
    mSignals.Take();
    cIPCtlrManager &nr5 = Manager(0, 0);
    ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), P::P_MIX_CHANNEL, {4, 0}, mPeer->GetHandle()));
    EXPECT_EQ(mSignals.Count("mix 4/0"), 1);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(nr5.GetDefaultMixChannelType(), MONO_AUX_CHANNEL);
        nr5.SetDefaultMixChannel(STEREO_AUX_CHANNEL, 0);
    }
    ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), P::P_MIX_CHANNEL, {4, 0}, mPeer->GetHandle()));
    EXPECT_EQ(mSignals.Count("mix 4/0"), 1);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(nr5.GetDefaultMixChannelType(), MONO_AUX_CHANNEL);
    }

    // Layers past the kind's are never linked: no data, no copy.
    ASSERT_TRUE(SelectAndLink(2, 0));
    EXPECT_EQ(mMirror->GetMaxNumOfLayers(), 1);
    EXPECT_NE(CC(0, 1), nullptr);
    // Layer 1 still holds the NR5's data: the NR2 asks the invalid setting.
    ASSERT_NE(CC(1, 1), nullptr);
    EXPECT_TRUE(*CC(1, 1) == cIPCtlrContinuousControllerSetting());
    {
        cTraceCollector traces;
        mMirror->ChannelStripAssigned(1, 0, INPUT_3, NONE);
        EXPECT_EQ(traces.Count(QStringLiteral("LayerIndex: 1 >= mMaxNumOfLayers: 1")), 1);
    }

    // A GPIO unit swaps and takes no drops.
    ASSERT_TRUE(SelectAndLink(3, 0));
    EXPECT_EQ(mMirror->GetState().mKeys, 8);
    EXPECT_EQ(CC(0, 0), nullptr);
    mSignals.Take();
    mMirror->ChannelStripAssigned(0, 0, INPUT_3, NONE);
    mMirror->ChannelStripsSwapped(0, 0, 1);
    mMirror->SwapCCSettings(0, 0, 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mSignals.Take().empty());
    EXPECT_EQ(Key(0, 0)->GetFunction(), SOFT_FUNCTION_UNUSED);
}

TEST(IPCtlrUIManagerStandInTest, AStandInHoldsItsLayersAtOnceAndLinksNothing)
{
    cCoreRunner core;
    std::unique_ptr<cIPCtlrUIManager> standIn;
    {
        cSyscallPollLocker lock;
        standIn = std::make_unique<cIPCtlrUIManager>(2, 8, nullptr, "IPCtlr UI Test Stand-in");
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(standIn->GetState().mLinked);
    EXPECT_EQ(standIn->GetState().mKeys, IPH::NR5_KEYS);
    standIn->SelectUnit(2, IPCTLR_MANAGER_TYPE_GPIO);
    EXPECT_EQ(standIn->GetManagerType(), IPCTLR_MANAGER_TYPE_GPIO);
    EXPECT_EQ(standIn->GetSelectedUnit(), 2);
    standIn->SelectUnit(-1, IPCTLR_MANAGER_TYPE_0);
    EXPECT_EQ(standIn->GetSelectedUnit(), -1);
    standIn->ChannelStripAssigned(1, 7, INPUT_3, MONO_AUX);
    EXPECT_EQ(standIn->GetAssignment(1, 7).mMix, MONO_AUX);
    EXPECT_EQ(standIn->GetAssignment(2, 0).mChannel, NONE);
    standIn.reset();
}
} // namespace

// A mix chosen again before the first choice has passed through the
// manager stays chosen: the first choice's own message only passes it on.
TEST_F(cIPCtlrUIManagerTest, AMixChosenAgainBeforeTheFirstChoiceIsPassedOnStaysChosen)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    const sChannelStripKey aux{eChannelStripType(4), 1};
    const sChannelStripKey matrix{eChannelStripType(10), 0};
    QMutex toldMutex;
    std::vector<sChannelStripKey> told;
    QObject::connect(
        mMirror.get(), &cIPCtlrUIManager::MixChannelChanged, mMirror.get(),
        [&](const sChannelStripKey &key) {
            QMutexLocker lock(&toldMutex);
            told.push_back(key);
        },
        Qt::DirectConnection);
    mMirror->SetMixChannelKey(aux);
    mMirror->SetMixChannelKey(matrix);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mMirror->GetMixChannelKey(), matrix);
    QMutexLocker lock(&toldMutex);
    // Each choice told once; never the first again after the second.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], aux);
    EXPECT_EQ(told[1], matrix);
}

// What the mirror shows comes from the manager it mirrors, but a peer may
// send it anything. A default mix is the manager's to keep, and it keeps any
// pair: the mirror takes every pair too, a strip that is no mix among them,
// and passes it on. A key setting of a function no factory knows or on a
// strip type there is not is neither kept nor passed on, with an error line;
// a key the controller's screen has no text for is a key like any other.
TEST_F(cIPCtlrUIManagerTest, AnyDefaultMixIsTakenButAKeySettingNoBootCouldUseIsRefused)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<UBYTE> mute =
        cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 2}, RGB_LED_RED).GetBytes();
    auto with = [](std::vector<UBYTE> bytes, size_t at, UBYTE value) {
        bytes[at] = value;
        return bytes;
    };
    const UWORD key = mMirror->GetState().mKeyFirst;
    const struct
    {
        const char *mName;
        UWORD mParameter;
        std::vector<UBYTE> mPayload;
        bool mTaken;
    } cases[] = {
        {"a stereo aux", P::P_MIX_CHANNEL, {STEREO_AUX_CHANNEL, 0}, true},
        {"an input", P::P_MIX_CHANNEL, {INPUT_CHANNEL, 0}, true},
        {"strip type 0x63", P::P_MIX_CHANNEL, {0x63, 0}, true},
        {"no channel", P::P_MIX_CHANNEL, {NO_CHANNEL_STRIP, 0}, true},
        {"a mute key", key, mute, true},
        // A function the controller's screen has no text for.
        {"an AMM key", key, cAMMSoftSetting(1, 2, 5, RGB_LED_GREEN).GetBytes(), true},
        {"function 50", key, with(mute, 0, 50), false},
        {"a MIDI strip", key, with(mute, cSoftSetting::BASE_SIZE + 1, MIDI_STRIP_CHANNEL), false},
    };
    cIPCtlrManager &nr5 = Manager(0, 0);
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sChannelStripKey mixBefore = mMirror->GetMixChannelKey();
        const std::unique_ptr<cSoftSetting> keyBefore = Key(0, 0);
        cTraceCollector traces;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), c.mParameter, c.mPayload, mPeer->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(traces.Count(QStringLiteral(" refused")), c.mTaken ? 0 : 1);
        EXPECT_EQ(out.find("ERROR") != std::string::npos, !c.mTaken) << out;
        if (c.mParameter == P::P_MIX_CHANNEL)
        {
            const sChannelStripKey sent = {eChannelStripType(c.mPayload[0]), c.mPayload[1]};
            EXPECT_EQ(mMirror->GetMixChannelKey(), c.mTaken ? sent : mixBefore);
            cSyscallPollLocker lock;
            EXPECT_EQ(nr5.GetDefaultMixChannelType(), c.mPayload[0]) << "passed on";
            EXPECT_EQ(nr5.GetDefaultMixChannelNumber(), c.mPayload[1]);
        }
        else
        {
            const std::unique_ptr<cSoftSetting> now = Key(0, 0);
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->GetBytes(), c.mTaken ? c.mPayload : keyBefore->GetBytes());
            cSyscallPollLocker lock;
            EXPECT_EQ(nr5.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes(),
                      c.mTaken ? c.mPayload : keyBefore->GetBytes());
        }
    }
}

// A setting's own message can reach the mirror after a later setting of the
// same entry, as when the layer keys are rewritten while the key's earlier
// setting is still on its way: it passes the entry on and does not bring the
// older value back.
TEST_F(cIPCtlrUIManagerTest, AnOlderSettingsOwnMessageArrivingLateLeavesTheLaterSetting)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, INPUT_3, RGB_LED_RED);
    const cUnusedSoftSetting unused(RGB_LED_OFF);
    const cIPCtlrContinuousControllerSetting level = Setting(1, INPUT_3, NONE, 0x4500, 0x8A00, true);
    const cIPCtlrContinuousControllerSetting pan = Setting(2, INPUT_3, NONE, 0, 0xFF00, false);
    mMirror->SetSoftSwitchSetting(1, 3, &mute);
    mMirror->SetSoftLEDSetting(1, 3, &mute);
    mMirror->SetContinuousControllerSetting(2, 4, &level);
    ASSERT_TRUE(cCoreRunner::Settle());
    const cIPCtlrUIManager::sState state = mMirror->GetState();
    cJTNetMessage packed;
    pan.SetLengthAndPackMessage(packed);
    std::vector<UBYTE> panBytes;
    for (UWORD i = 0; i < packed.GetLength(); ++i)
        panBytes.push_back(packed.GetDataBufferUBYTE(i));
    const UWORD self = mMirror->GetHandle();
    ASSERT_TRUE(cCoreRunner::Post(self, UWORD(state.mKeyFirst + state.mKeys + 3), unused.GetBytes(), self));
    ASSERT_TRUE(cCoreRunner::Post(self, UWORD(state.mLEDFirst + state.mLEDs + 3), unused.GetBytes(), self));
    ASSERT_TRUE(cCoreRunner::Post(self, UWORD(state.mCCFirst + 2 * state.mControllers + 4), panBytes, self));
    EXPECT_TRUE(*Key(1, 3) == mute);
    EXPECT_TRUE(*LED(1, 3) == mute);
    EXPECT_TRUE(*CC(2, 4) == level);
}

// A count of layers chosen again before the first choice has passed through
// the mirror stays chosen, and a count no controller can have is refused.
TEST_F(cIPCtlrUIManagerTest, ALayerCountChosenAgainStaysChosenAndOneNoControllerHasIsRefused)
{
    MakeMirror();
    ASSERT_TRUE(cCoreRunner::Tick());
    QMutex toldMutex;
    std::vector<int> told;
    QObject::connect(
        mMirror.get(), &cIPCtlrUIManager::NumberOfLayersUpdated, mMirror.get(),
        [&](UBYTE layers) {
            QMutexLocker lock(&toldMutex);
            told.push_back(layers);
        },
        Qt::DirectConnection);
    mMirror->SetNumberOfLayers(2);
    mMirror->SetNumberOfLayers(4);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mMirror->GetNumberOfLayers(), 4);
    {
        QMutexLocker lock(&toldMutex);
        EXPECT_EQ(told, (std::vector<int>{2, 4}));
        told.clear();
    }
    for (UBYTE refused : {UBYTE(0), UBYTE(P::MAXIMUM_LAYERS + 1)})
    {
        SCOPED_TRACE(int(refused));
        cTraceCollector traces;
        ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), P::P_NUMBER_OF_LAYERS, {refused}, mPeer->GetHandle()));
        EXPECT_EQ(traces.Count(QStringLiteral("number of layers %1 refused").arg(int(refused))), 1);
        EXPECT_EQ(mMirror->GetNumberOfLayers(), 4);
    }
    // A peer's count in range is taken.
    ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), P::P_NUMBER_OF_LAYERS, {3}, mPeer->GetHandle()));
    EXPECT_EQ(mMirror->GetNumberOfLayers(), 3);
    QMutexLocker lock(&toldMutex);
    EXPECT_EQ(told, (std::vector<int>{3}));
}

namespace
{
using namespace IPCtlrUIManagerTestDetail;

// A key of a function that only the surface runs, which no controller
// screen can name, is kept by the manager, of an NR5 as of a GPIO unit (which
// has no screen at all): the surface's mirror keeps it too, with no error
// line, so the set-up screens show what the unit holds instead of what it
// held before.
TEST_F(cIPCtlrUIManagerTest, AKeyNoControllerScreenCanNameIsKeptHereAsItsManagerKeepsIt)
{
    MakeIdle();
    cSurfaceSceneSafesOrRecallFilter filter;
    cNonVolatileStorageManager storage(mTemp.filePath("SRAM/Surface SRAM"),
                                       cNonVolatileStorageManager::SURFACE_STORE_SIZE, true, true);
    tNetObjectPtr<cIPCtlrSurfaceManagerHolder> holder;
    tNetObjectPtr<cIPCtlrUIManager> mirror;
    cGPIOUnitManager *gpio = nullptr;
    {
        cSyscallPollLocker lock;
        holder = MakeNetObject<cIPCtlrSurfaceManagerHolder>(IPH::SURFACE_HOLDER_NAME, storage, filter, filter,
                                                            std::string(), sIPCtlrHolderConfiguration());
        gpio = dynamic_cast<cGPIOUnitManager *>(holder->GetIPCtlrManager(IPCTLR_MANAGER_TYPE_GPIO, 1));
    }
    ASSERT_NE(gpio, nullptr);
    MakeIdle();
    {
        cSyscallPollLocker lock;
        mirror = MakeNetObject<cIPCtlrUIManager>(P::SURFACE_OBJECT_NAME, false, sIPCtlrUIManagerParts());
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(mirror->GetState().mLinked);

    // On the first NR5, keys its screen has no text for (functions only the
    // surface runs), sent to the mirror by a peer, are taken with no error
    // line and passed on to the manager, which keeps them too.
    cIPCtlrManager *nr5 = nullptr;
    {
        cSyscallPollLocker lock;
        nr5 = dynamic_cast<cIPCtlrManager *>(holder->GetIPCtlrManager(IPCTLR_MANAGER_TYPE_0, 0));
    }
    ASSERT_NE(nr5, nullptr);
    const cSpillsSoftSetting spills(RGB_LED_MAGENTA);
    const cMCAGlobalAllowSoftSetting mca(RGB_LED_YELLOW);
    const cSoftSetting *const sent[] = {&spills, &mca};
    for (UWORD index = 0; index < 2; ++index)
    {
        const cSoftSetting &setting = *sent[index];
        SCOPED_TRACE(int(setting.GetFunction()));
        testing::internal::CaptureStdout();
        ASSERT_TRUE(cCoreRunner::Post(mirror->GetHandle(), UWORD(mirror->GetState().mKeyFirst + index),
                                      setting.GetBytes(), mPeer->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
        const std::unique_ptr<cSoftSetting> mirrored(mirror->GetSoftSwitchSettingCopy(0, index));
        ASSERT_NE(mirrored, nullptr);
        EXPECT_EQ(mirrored->GetBytes(), setting.GetBytes());
        cSyscallPollLocker lock;
        EXPECT_EQ(nr5->GetLayerData(0)->GetSoftSwitchSetting(index).GetBytes(), setting.GetBytes());
    }

    mirror->SelectedSlotChanged(IPCTLR_MANAGER_TYPE_GPIO, 1);
    ASSERT_TRUE(Ticks(1 + P::RELINK_TICKS));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(mirror->GetState().mLinked);

    for (UWORD input = 0; input < 2; ++input)
    {
        SCOPED_TRACE(int(sent[input]->GetFunction()));
        testing::internal::CaptureStdout();
        ASSERT_TRUE(cCoreRunner::Post(gpio->GetHandle(), UWORD(IPH::GPIO_P_KEY_SETTINGS + input),
                                      sent[input]->GetBytes(), mPeer->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(gpio->GetSetting(input).GetBytes(), sent[input]->GetBytes());
        const std::unique_ptr<cSoftSetting> mirrored(mirror->GetSoftSwitchSettingCopy(0, input));
        ASSERT_NE(mirrored, nullptr);
        EXPECT_EQ(mirrored->GetBytes(), sent[input]->GetBytes());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    }
    cSyscallPollLocker lock;
    mirror.reset();
    holder.reset();
}
} // namespace
