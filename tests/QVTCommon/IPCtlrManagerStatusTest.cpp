// The status of an IP controller manager as scenes and shows use it: the
// status one manager gives (11) taken by another (10) reproduces it, the
// store-tracking answer of 15, the recall filter of 14, the default mix
// checked against the mixer, statuses that are cut short, of another
// version or with a refused number of layers, which change nothing, and
// statuses that lose only the fields no boot could use.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLayerData.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/IPCtlrStageBoxManager.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace IPCtlrManagerStatusTestDetail
{
namespace IPH = IPControllerHolderProtocol;
using tBytes = std::vector<UBYTE>;
constexpr const char *REQUESTER = "IPCtlr Status Test Requester";

std::string ManagerName(const char *format, int slot)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, format, slot + 1);
    return name;
}

cIPCtlrContinuousControllerSetting InputLevel(UBYTE input)
{
    return cIPCtlrContinuousControllerSetting(IPCTLR_CC_INPUT_LEVEL, sChannelStripKey{INPUT_CHANNEL, input},
                                              UNUSED_CHANNEL_KEY, 0x4500, 0x8A00, true, 0, true);
}

// Two managers of one kind on a store of their own, the helpers that say
// which mixes exist (two mono auxes), and a requester that hears replies.
class cIPCtlrManagerStatusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Audio Core SRAM"),
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, true,
                                                                true);
        cSyscallPollLocker lock;
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
            "IPCtlr Status Test Helpers", "", "Metering Repeater", "MIDI Manager", "Scene Manager",
            MakeMixerConfiguration(0, 0, 0, 0, 2, 0, 0, true, 0, 0, 1), sInputConfigurationSettings());
        mRequester = std::make_unique<cListener>(REQUESTER, 4);
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mRequester.reset();
        mManagers.clear();
        mHelpers.reset();
    }
    cIPCtlrManager &Add(eIPControllerManagerType kind, const char *format)
    {
        cSyscallPollLocker lock;
        const int slot = int(mManagers.size());
        mManagers.push_back(MakeNetObject<cIPCtlrStageBoxManager>(ManagerName(format, slot).c_str(), kind,
                                                                   UWORD(slot), *mStorage,
                                                                   IPH::ManagerParameters(kind),
                                                                   sIPCtlrManagerParts()));
        mManagers.back()->SetLayerAssignmentHelpers(mHelpers.get());
        return *mManagers.back();
    }
    bool Send(const cIPCtlrManager &manager, UWORD method, const tBytes &payload)
    {
        return cCoreRunner::Post(manager.GetHandle(), method, payload, mRequester->GetHandle());
    }
    // The one reply to a request, or an empty record with method 0.
    sReceived Ask(const cIPCtlrManager &manager, UWORD method)
    {
        mRequester->Take();
        if (!Send(manager, method, {}))
            return sReceived();
        const std::vector<sReceived> replies = mRequester->Take();
        return replies.size() == 1 ? replies[0] : sReceived();
    }
    tBytes Status(const cIPCtlrManager &manager)
    {
        const sReceived reply = Ask(manager, M_ALL_GET_CURRENT_STORE);
        EXPECT_EQ(reply.mMethod, M_REPLY_OK);
        return reply.mPayload;
    }
    // Three layers with a key, an LED and a controller changed, and the
    // first aux as the default mix.
    void Fill(cIPCtlrManager &manager)
    {
        cSyscallPollLocker lock;
        manager.SetNumberOfLayers(3);
        manager.SetDefaultMixChannel(MONO_AUX_CHANNEL, 1);
        const UWORD keys = manager.GetCounts().mKeys;
        if (keys > 4)
        {
            manager.NewSoftSwitchSetting(
                cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 7}, RGB_LED_RED), 2, 4);
            manager.NewSoftLEDSetting(
                cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 2}, RGB_LED_BLUE), 1, 0);
        }
        manager.NewContinuousControllerSetting(InputLevel(5), 0, UWORD(manager.GetCounts().mControllers - 1));
    }

    cCoreRunner mCore;
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::vector<tNetObjectPtr<cIPCtlrStageBoxManager>> mManagers;
    std::unique_ptr<cListener> mRequester;
};

TEST_F(cIPCtlrManagerStatusTest, AStatusTakenByASecondManagerReproducesIt)
{
    cIPCtlrManager &first = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    cIPCtlrManager &second = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    Fill(first);
    const tBytes status = Status(first);
    ASSERT_GE(status.size(), 6u);
    EXPECT_EQ(status[0], cIPCtlrManager::CURRENT_VERSION);
    EXPECT_EQ(status[1], 3);
    ASSERT_NE(Status(second), status);

    ASSERT_TRUE(Send(second, M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Status(second), status);
    cSyscallPollLocker lock;
    EXPECT_EQ(second.GetNumberOfLayers(), 3);
    EXPECT_EQ(second.GetDefaultMixChannelType(), MONO_AUX_CHANNEL);
    EXPECT_EQ(second.GetDefaultMixChannelNumber(), 1);
    EXPECT_EQ(second.GetLayerData(2)->GetSoftSwitchSetting(4).GetFunction(), SOFT_FUNCTION_MUTE);
    EXPECT_EQ(second.GetLayerData(1)->GetSoftLEDSetting(0).GetLEDColour(), RGB_LED_BLUE);
    EXPECT_TRUE(second.GetLayerData(0)->GetContinuousControllerSetting(11) == InputLevel(5));
}

TEST_F(cIPCtlrManagerStatusTest, EachKindsStatusRoundTrips)
{
    struct sKind
    {
        eIPControllerManagerType mKind;
        const char *mFormat;
        size_t mSize; // 0: not looked at
    };
    // An NR2 refuses the three layers of Fill: its one layer holds two
    // controllers and no keys.
    const sKind kinds[] = {{IPCTLR_MANAGER_TYPE_1, IPH::RACK_NR9_MANAGER, 0},
                           {IPCTLR_MANAGER_TYPE_2, IPH::RACK_NR2_MANAGER, 6 + 2 * 13}};
    for (const sKind &kind : kinds)
    {
        SCOPED_TRACE(kind.mFormat);
        cIPCtlrManager &first = Add(kind.mKind, kind.mFormat);
        cIPCtlrManager &second = Add(kind.mKind, kind.mFormat);
        Fill(first);
        const tBytes status = Status(first);
        if (kind.mSize != 0)
            EXPECT_EQ(status.size(), kind.mSize);
        ASSERT_TRUE(Send(second, M_ALL_SET_CURRENT_STORE, status));
        EXPECT_EQ(Status(second), status);
    }
}

TEST_F(cIPCtlrManagerStatusTest, TrackingChangesAnswersAnUpdateOnlyAfterAChange)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    const tBytes status = Status(manager);
    // Not tracking: an update answers the status.
    sReceived reply = Ask(manager, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(reply.mPayload, status);

    ASSERT_TRUE(Send(manager, M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    reply = Ask(manager, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(reply.mPayload.empty());

    // A peer changes the number of layers: the next update has the status.
    ASSERT_TRUE(Send(manager, IPH::MANAGER_P_NUMBER_OF_LAYERS, {2}));
    reply = Ask(manager, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    ASSERT_GE(reply.mPayload.size(), 2u);
    EXPECT_EQ(reply.mPayload[1], 2);

    // Tracking again starts from nothing changed; a message without its
    // byte is refused and leaves tracking as it was.
    ASSERT_TRUE(Send(manager, M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Send(manager, M_CURRENT_STORE_TRACKING_CHANGES, {}));
    EXPECT_EQ(Ask(manager, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).mMethod, M_REPLY_FAIL);
    ASSERT_TRUE(Send(manager, M_CURRENT_STORE_TRACKING_CHANGES, {0}));
    EXPECT_EQ(Ask(manager, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).mMethod, M_REPLY_OK);
}

TEST_F(cIPCtlrManagerStatusTest, TheRecallFilterKeepsARecallOutButNotAPlainSet)
{
    cIPCtlrManager &source = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    cIPCtlrManager &target = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    Fill(source);
    const tBytes status = Status(source);
    const tBytes before = Status(target);
    {
        cSyscallPollLocker lock;
        target.SetRecallFilter(true);
    }
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
    EXPECT_EQ(Status(target), before);
    {
        cSyscallPollLocker lock;
        target.SetRecallFilter(false);
    }
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
    EXPECT_EQ(Status(target), status);
}

TEST_F(cIPCtlrManagerStatusTest, ADefaultMixTheMixerDoesNotHaveBecomesNone)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    tBytes status = Status(manager);
    status[2] = MONO_AUX_CHANNEL;
    status[3] = 5; // two auxes only
    ASSERT_TRUE(Send(manager, M_ALL_SET_CURRENT_STORE, status));
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetDefaultMixChannelType(), 0);
    EXPECT_EQ(manager.GetDefaultMixChannelNumber(), 0);
}

// Statuses that cannot be taken whole: each is traced and leaves the
// manager's status (and so its store) as it was.
TEST_F(cIPCtlrManagerStatusTest, AStatusThatCannotBeTakenWholeChangesNothing)
{
    cIPCtlrManager &source = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    cIPCtlrManager &target = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    Fill(source);
    const tBytes status = Status(source);
    const tBytes before = Status(target);
    ASSERT_GT(status.size(), 40u);

    struct sBad
    {
        const char *mWhat;
        tBytes mPayload;
    };
    std::vector<sBad> bad;
    bad.push_back({"empty", {}});
    bad.push_back({"header only in part", tBytes(status.begin(), status.begin() + 5)});
    for (size_t cut : {size_t(6), size_t(7), size_t(8), status.size() / 3, status.size() / 2, status.size() - 13,
                       status.size() - 2, status.size() - 1})
        bad.push_back({"cut short", tBytes(status.begin(), status.begin() + long(cut))});
    tBytes version = status;
    version[0] = 2;
    bad.push_back({"version 2", version});
    tBytes none = status;
    none[1] = 0;
    bad.push_back({"no layers", none});
    tBytes many = status;
    many[1] = 7;
    bad.push_back({"seven layers", many});

    for (const sBad &one : bad)
    {
        SCOPED_TRACE(one.mWhat);
        SCOPED_TRACE(one.mPayload.size());
        cTraceCollector traces;
        ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, one.mPayload));
        EXPECT_GE(traces.Count(""), 1);
        EXPECT_EQ(Status(target), before);
    }
    cTraceCollector traces;
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, version));
    EXPECT_EQ(traces.Count("Version number mismatch, Version  = 2"), 1);
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, many));
    EXPECT_EQ(traces.Count("NumberOfLayers is more than the maximum possible value"), 1);
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, none));
    EXPECT_EQ(traces.Count("NumberOfLayers is less than the minimum possible value"), 1);

    // The whole status still goes in afterwards.
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(Status(target), status);
}

// What a peer sends to a key or LED setting is taken unless no boot could
// assign it: a function no factory knows, a strip key of no strip type or a
// colour there is not is refused with one trace and neither stored nor
// passed on. Any default mix is stored as sent.
TEST_F(cIPCtlrManagerStatusTest, SettingsNoBootCouldAssignAreRefusedOnReceiptAndTheRestStored)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    const UWORD key = manager.GetParameterBlocks().mSwitchSettings;
    const UWORD led = manager.GetParameterBlocks().mLEDSettings;
    auto function = [](tBytes bytes, UBYTE value) {
        bytes[0] = value;
        return bytes;
    };
    const tBytes mute = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 3}, RGB_LED_RED).GetBytes();
    const tBytes send =
        cSendLevelSoftSetting(SOFT_FUNCTION_SEND_LEVEL_UP, {INPUT_CHANNEL, 1}, {MONO_AUX_CHANNEL, 0}, 0, 0,
                              RGB_LED_BLUE)
            .GetBytes();
    auto strip = [](tBytes bytes, size_t at, UBYTE type) {
        bytes[at] = type;
        return bytes;
    };
    const size_t keyAt = cSoftSetting::BASE_SIZE + 1; // base, the family's version, then the key
    struct sCase
    {
        const char *mName;
        UWORD mParameter;
        tBytes mPayload;
        bool mTaken;
    };
    const sCase cases[] = {
        {"a mute key", key, mute, true},
        // The surface's own functions: the rack's factory knows no such
        // setting, so its length is lost.
        {"a key of the surface's MCA channel function", key, function(mute, SOFT_FUNCTION_MCA_CHANNEL_ON), false},
        {"a key of the surface's spills function", key, function(mute, SOFT_FUNCTION_SPILLS), false},
        {"an unknown function on a key", key, function(mute, 50), false},
        {"an unknown function on an LED", led, function(mute, 0xFF), false},
        {"a key on a PAFL strip", key, strip(mute, keyAt, MONO_PAFL_CHANNEL), false},
        {"a key on strip type 16", key, strip(mute, keyAt, 16), false},
        {"a key on strip type 0xC8", led, strip(mute, keyAt, 0xC8), false},
        // The second IEM: there are two at most.
        {"a key on an IEM", key, strip(strip(mute, keyAt + 1, 1), keyAt, STEREO_IEM_CHANNEL), true},
        {"a key on a third IEM", key, strip(mute, keyAt, STEREO_IEM_CHANNEL), false},
        {"a key on group 245", key, strip(strip(mute, keyAt + 1, 245), keyAt, MONO_GROUP_CHANNEL), false},
        // The base's third byte is the light's colour: 8 is none.
        {"a key lit white", key, strip(mute, 2, RGB_LED_WHITE), true},
        {"a key lit in colour 8", key, strip(mute, 2, 8), false},
        {"a send level", key, send, true},
        {"a send level to strip type 0x40", key, strip(send, send.size() - 2, 0x40), false},
        {"the first aux as default mix", IPH::MANAGER_P_DEFAULT_MIX, {MONO_AUX_CHANNEL, 0}, true},
        {"no default mix", IPH::MANAGER_P_DEFAULT_MIX, {NO_CHANNEL_STRIP, 0}, true},
        {"a third aux as default mix, which a configuration change clears", IPH::MANAGER_P_DEFAULT_MIX,
         {MONO_AUX_CHANNEL, 2}, true},
        {"an input as default mix", IPH::MANAGER_P_DEFAULT_MIX, {INPUT_CHANNEL, 0}, true},
        {"strip type 0x63 as default mix", IPH::MANAGER_P_DEFAULT_MIX, {0x63, 1}, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const tBytes before = Status(manager);
        cTraceCollector traces;
        ASSERT_TRUE(Send(manager, c.mParameter, c.mPayload));
        const tBytes after = Status(manager);
        EXPECT_EQ(traces.Count(" refused"), c.mTaken ? 0 : 1);
        if (!c.mTaken)
        {
            EXPECT_EQ(after, before);
            continue;
        }
        cSyscallPollLocker lock;
        if (c.mParameter == IPH::MANAGER_P_DEFAULT_MIX)
        {
            EXPECT_EQ(manager.GetDefaultMixChannelType(), c.mPayload[0]);
            EXPECT_EQ(manager.GetDefaultMixChannelNumber(), c.mPayload[1]);
        }
        else
            EXPECT_EQ(manager.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes(), c.mPayload);
    }

    // A status holding such a setting is refused whole.
    tBytes status = Status(manager);
    const tBytes before = status;
    ASSERT_GT(status.size(), 6 + keyAt);
    status[6] = 50;
    cTraceCollector traces;
    ASSERT_TRUE(Send(manager, M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(traces.Count("soft setting of function 50 refused"), 1);
    EXPECT_EQ(Status(manager), before);
}

// A surface controller's key takes the surface's functions a controller's
// screen has no text for (spills, the MCA keys, the surface PAFL number,
// the USB transport), by message and in a status: the screen shows such a
// key blank, traced, and the key keeps what the user or peer set.
TEST_F(cIPCtlrManagerStatusTest, ASurfaceControllersKeyStoresTheSurfacesFunctionsItsScreenCannotName)
{
    std::vector<tNetObjectPtr<cIPCtlrSurfaceManager>> managers;
    const auto add = [&](int slot) -> cIPCtlrManager & {
        cSyscallPollLocker lock;
        managers.push_back(MakeNetObject<cIPCtlrSurfaceManager>(
            ManagerName(IPH::SURFACE_NR5_MANAGER, slot).c_str(), "", IPCTLR_MANAGER_TYPE_0, UWORD(slot), *mStorage,
            IPH::ManagerParameters(IPCTLR_MANAGER_TYPE_0), sIPCtlrManagerParts()));
        managers.back()->SetLayerAssignmentHelpers(mHelpers.get());
        return *managers.back();
    };
    cIPCtlrManager &manager = add(4);
    cIPCtlrManager &restored = add(5);
    const UWORD key = manager.GetParameterBlocks().mSwitchSettings;
    const struct
    {
        const char *mName;
        tBytes mBytes;
    } cases[] = {
        {"spills", cSpillsSoftSetting(RGB_LED_MAGENTA).GetBytes()},
        {"MCA global allow", cMCAGlobalAllowSoftSetting(RGB_LED_YELLOW).GetBytes()},
        {"MCA channel on", cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, {DCA_CHANNEL, 0}, RGB_LED_YELLOW)
                               .GetBytes()},
        {"surface PAFL number", cSurfacePAFLNumberSoftSetting(1, RGB_LED_YELLOW).GetBytes()},
        {"USB transport", cUSBMediaTransportSoftSetting(2, RGB_LED_GREEN).GetBytes()},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCollector traces;
        ASSERT_TRUE(Send(manager, key, c.mBytes));
        EXPECT_EQ(traces.Count(" refused"), 0);
        {
            cSyscallPollLocker lock;
            EXPECT_EQ(manager.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes(), c.mBytes);
        }
        // The same key in a status, set on the controller directly.
        tBytes status;
        {
            cSyscallPollLocker lock;
            cJTNetMessage record(UWORD(c.mBytes.size()));
            record.SetLength(UWORD(c.mBytes.size()));
            for (size_t i = 0; i < c.mBytes.size(); ++i)
                record.SetDataBufferUBYTE(c.mBytes[i], int(i));
            const std::unique_ptr<cSoftSetting> setting(cIPCtlrSurfaceSoftSettingFactory().FromJTNetMessage(record));
            manager.NewSoftSwitchSetting(*setting, 0, 1);
        }
        status = Status(manager);
        ASSERT_TRUE(Send(restored, M_ALL_SET_CURRENT_STORE, status));
        EXPECT_EQ(traces.Count(" refused"), 0);
        cSyscallPollLocker lock;
        EXPECT_EQ(restored.GetLayerData(0)->GetSoftSwitchSetting(1).GetBytes(), c.mBytes);
    }
    cSyscallPollLocker lock;
    managers.clear();
}

// A status with a brightness past the last, a key on a strip type there is
// not and a controller on one: those three keep what they had, and the
// rest of the status (layers, default mix, the other settings) is taken.
TEST_F(cIPCtlrManagerStatusTest, AStatusLosesOnlyTheFieldsNoBootCouldUse)
{
    cIPCtlrManager &source = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    cIPCtlrManager &target = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    Fill(source);
    const UWORD lastController = UWORD(source.GetCounts().mControllers - 1);
    tBytes keptKey;
    tBytes keptController;
    UWORD keptBrightness = 0;
    {
        cSyscallPollLocker lock;
        source.SetBrightnessLevel(2);
        source.NewSoftSwitchSetting(
            cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 3}, RGB_LED_RED), 0, 0);
        source.NewSoftSwitchSetting(
            cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, sChannelStripKey{INPUT_CHANNEL, 4}, RGB_LED_RED), 0, 1);
        keptKey = target.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes();
        keptBrightness = target.GetBrightnessLevel();
        cJTNetMessage record;
        target.GetLayerData(0)->GetContinuousControllerSetting(UBYTE(lastController)).SetLengthAndPackMessage(record);
        keptController = tBytes(record.GetDataBuffer(), record.GetDataBuffer() + record.GetLength());
    }
    ASSERT_NE(keptBrightness, 2);
    tBytes status = Status(source);
    status[5] = 9;
    const size_t keyAt = cSoftSetting::BASE_SIZE + 1; // base, the family's version, then the key
    status[6 + keyAt] = 16;
    auto pack = [](const cIPCtlrContinuousControllerSetting &setting) {
        cJTNetMessage message;
        setting.SetLengthAndPackMessage(message);
        return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    };
    const tBytes level = pack(InputLevel(5));
    const tBytes nowhere = pack(cIPCtlrContinuousControllerSetting(
        IPCTLR_CC_INPUT_LEVEL, sChannelStripKey{eChannelStripType(16), 5}, UNUSED_CHANNEL_KEY, 0x4500, 0x8A00, true, 0,
        true));
    ASSERT_EQ(level.size(), nowhere.size());
    const auto at = std::search(status.begin(), status.end(), level.begin(), level.end());
    ASSERT_NE(at, status.end());
    std::copy(nowhere.begin(), nowhere.end(), at);

    cTraceCollector traces;
    ASSERT_TRUE(Send(target, M_ALL_SET_CURRENT_STORE, status));
    EXPECT_EQ(traces.Count("status with brightness 9 refused"), 1);
    EXPECT_EQ(traces.Count("controller setting on strip 16 5 refused"), 1);
    EXPECT_EQ(traces.Count(" refused"), 3);

    cSyscallPollLocker lock;
    EXPECT_EQ(target.GetBrightnessLevel(), keptBrightness);
    EXPECT_EQ(target.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes(), keptKey);
    cJTNetMessage record;
    target.GetLayerData(0)->GetContinuousControllerSetting(UBYTE(lastController)).SetLengthAndPackMessage(record);
    EXPECT_EQ(tBytes(record.GetDataBuffer(), record.GetDataBuffer() + record.GetLength()), keptController);
    EXPECT_EQ(target.GetNumberOfLayers(), 3);
    EXPECT_EQ(target.GetDefaultMixChannelType(), MONO_AUX_CHANNEL);
    EXPECT_EQ(target.GetDefaultMixChannelNumber(), 1);
    EXPECT_EQ(target.GetLayerData(0)->GetSoftSwitchSetting(1).GetBytes(),
              source.GetLayerData(0)->GetSoftSwitchSetting(1).GetBytes());
    EXPECT_EQ(target.GetLayerData(2)->GetSoftSwitchSetting(4).GetBytes(),
              source.GetLayerData(2)->GetSoftSwitchSetting(4).GetBytes());
    EXPECT_EQ(target.GetLayerData(1)->GetSoftLEDSetting(0).GetBytes(),
              source.GetLayerData(1)->GetSoftLEDSetting(0).GetBytes());
}

// A key setting past what its key can act on (here a PAFL bus past the
// last) is refused, and the peers following the key hear the setting kept.
TEST_F(cIPCtlrManagerStatusTest, AKeySettingRefusedIsToldBackAsTheSettingKept)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    const UWORD key = manager.GetParameterBlocks().mSwitchSettings;
    {
        cSyscallPollLocker lock;
        RequestParameterLink(manager.GetName(), key, REQUESTER, PARAMETER_BASE, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const tBytes before = Status(manager);
    tBytes kept;
    {
        cSyscallPollLocker lock;
        kept = manager.GetLayerData(0)->GetSoftSwitchSetting(0).GetBytes();
    }
    mRequester->Take();
    cTraceCollector traces;
    ASSERT_TRUE(Send(manager, key, cPAFLSoftSetting({INPUT_CHANNEL, 3}, 33, false, RGB_LED_YELLOW).GetBytes()));
    EXPECT_EQ(traces.Count("refused: PAFL bus 33"), 1);
    const std::vector<sReceived> heard = mRequester->Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mMethod, PARAMETER_BASE);
    EXPECT_EQ(heard[0].mPayload, kept);
    EXPECT_EQ(Status(manager), before);
}

// A count of layers the controller cannot have is refused, and the peers
// following the count hear the count in force, not the one refused.
TEST_F(cIPCtlrManagerStatusTest, ALayerCountRefusedIsToldBackAsTheCountInForce)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    {
        cSyscallPollLocker lock;
        RequestParameterLink(manager.GetName(), IPH::MANAGER_P_NUMBER_OF_LAYERS, REQUESTER, PARAMETER_BASE, false,
                             false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Send(manager, IPH::MANAGER_P_NUMBER_OF_LAYERS, {3}));
    mRequester->Take();
    for (UBYTE refused : {UBYTE(0), UBYTE(IPH::MAXIMUM_LAYERS + 1), UBYTE(0xFF)})
    {
        SCOPED_TRACE(int(refused));
        cTraceCollector traces;
        ASSERT_TRUE(Send(manager, IPH::MANAGER_P_NUMBER_OF_LAYERS, {refused}));
        EXPECT_EQ(traces.Count("NumberOfLayers is"), 1);
        const std::vector<sReceived> heard = mRequester->Take();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].mPayload, tBytes{3});
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetNumberOfLayers(), 3);
    }
}

// A default mix is kept as sent and passed on, one the mixer lacks and a
// strip that is no mix too: the screens trace what they cannot show.
TEST_F(cIPCtlrManagerStatusTest, ADefaultMixIsKeptAsSentAndPassedOnWhateverItsStrip)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    {
        cSyscallPollLocker lock;
        RequestParameterLink(manager.GetName(), IPH::MANAGER_P_DEFAULT_MIX, REQUESTER, PARAMETER_BASE, false, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    mRequester->Take();
    ASSERT_TRUE(Send(manager, IPH::MANAGER_P_DEFAULT_MIX, {MONO_AUX_CHANNEL, 2}));
    mRequester->Take();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(manager.GetDefaultMixChannelType(), MONO_AUX_CHANNEL);
        EXPECT_EQ(manager.GetDefaultMixChannelNumber(), 2);
    }
    cTraceCollector traces;
    ASSERT_TRUE(Send(manager, IPH::MANAGER_P_DEFAULT_MIX, {INPUT_CHANNEL, 0}));
    EXPECT_EQ(traces.Count(" refused"), 0);
    EXPECT_TRUE(mRequester->Take().empty()) << "nothing snaps back to the sender";
    cSyscallPollLocker lock;
    EXPECT_EQ(manager.GetDefaultMixChannelType(), INPUT_CHANNEL);
    EXPECT_EQ(manager.GetDefaultMixChannelNumber(), 0);
}

// A rotary or fader setting no boot could use is refused on receipt: a
// function there is not, a strip no configuration has, or a send between
// kinds that can never send.
TEST_F(cIPCtlrManagerStatusTest, ControllerSettingsNoBootCouldUseAreRefusedOnReceipt)
{
    cIPCtlrManager &manager = Add(IPCTLR_MANAGER_TYPE_0, IPH::RACK_NR5_MANAGER);
    const UWORD controller = manager.GetParameterBlocks().mControllerSettings;
    auto bytes = [](const cIPCtlrContinuousControllerSetting &setting) {
        cJTNetMessage message;
        setting.SetLengthAndPackMessage(message);
        return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    };
    auto cc = [&](SLONG function, sChannelStripKey first, sChannelStripKey second) {
        return bytes(cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction(function), first, second,
                                                        0, 0xFFFF, false, 0, true));
    };
    struct sCase
    {
        const char *mName;
        tBytes mPayload;
        bool mTaken;
    };
    const sCase cases[] = {
        {"an input's send to an aux", cc(IPCTLR_CC_AUX_SEND_LEVEL, {INPUT_CHANNEL, 2}, {MONO_AUX_CHANNEL, 0}), true},
        {"a send not yet given its aux", cc(IPCTLR_CC_AUX_SEND_LEVEL, {INPUT_CHANNEL, 2}, {NO_CHANNEL_STRIP, 0}),
         true},
        {"an aux's send to an aux", cc(IPCTLR_CC_AUX_SEND_LEVEL, {MONO_AUX_CHANNEL, 1}, {MONO_AUX_CHANNEL, 0}),
         false},
        {"a pan on group 245", cc(IPCTLR_CC_PAN, {MONO_GROUP_CHANNEL, 245}, {NO_CHANNEL_STRIP, 0}), false},
        {"function 99", cc(99, {INPUT_CHANNEL, 0}, {NO_CHANNEL_STRIP, 0}), false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const tBytes before = Status(manager);
        cTraceCollector traces;
        ASSERT_TRUE(Send(manager, controller, c.mPayload));
        EXPECT_EQ(traces.Count(" refused"), c.mTaken ? 0 : 1);
        if (!c.mTaken)
        {
            EXPECT_EQ(Status(manager), before);
            continue;
        }
        cSyscallPollLocker lock;
        EXPECT_EQ(bytes(manager.GetLayerData(0)->GetContinuousControllerSetting(0)), c.mPayload);
    }
}
} // namespace IPCtlrManagerStatusTestDetail
