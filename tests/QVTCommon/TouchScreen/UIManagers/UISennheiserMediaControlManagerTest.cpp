// The receiver mirrors on a running core, linked by name to stand-ins for
// the rack's manager and for its first and last device slots: what the
// rack publishes reaches the mirrors' values and signals on the GUI thread,
// short payloads are traced and dropped, and every request the screens
// post arrives at the rack object with its exact bytes.
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UISennheiserMediaControlManagerTestDetail
{
namespace S = SennheiserMediaControlProtocol;

// Slots count from one here, as in the rack's object names, while the mirrors are indexed from
// zero.
std::string RackDeviceName(int slot)
{
    char name[48];
    std::snprintf(name, sizeof name, S::DEVICE_NAME_FORMAT, slot);
    return name;
}

// The name under which the UI registers its mirror of a slot. It takes the same one-based number
// as RackDeviceName, so both names of a pair are built from one value.
std::string MirrorName(int slot)
{
    char name[48];
    std::snprintf(name, sizeof name, S::UI_DEVICE_NAME_FORMAT, slot);
    return name;
}

// A string payload as the rack publishes it, closed by a NUL. An empty text gives the single byte
// 0, which is a valid empty string and not a short payload.
std::vector<UBYTE> Text(const std::string &text)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// An id field of a request: the text, NUL, zeros up to `length`.
std::vector<UBYTE> Field(const std::string &text, size_t length)
{
    // The buffer starts as zeros, which supplies both the NUL and the padding. The text must not
    // be longer than `length`, because the copy below is bounded by the text alone.
    std::vector<UBYTE> bytes(length, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

// A rack object's change of a parameter, with any payload.
void Publish(cListener &rack, UWORD method, const std::vector<UBYTE> &payload)
{
    cJTNetMessage change;
    change.mConnectionId = 0xFFFF;
    change.mSource = 0xFFFF;
    change.mMethod = method;
    // The length is set before the bytes are written into the buffer. An empty payload leaves it
    // at 0, which is how the short-payload test sends a change without data.
    change.SetLength(UWORD(payload.size()));
    for (size_t n = 0; n < payload.size(); ++n)
        change.SetDataBufferUBYTE(payload[n], int(n));
    // Taken once the message is complete and held while the linked objects are informed, since the
    // core is running at the same time.
    cSyscallPollLocker lock;
    rack.InformOtherObjects(change);
}
} // namespace UISennheiserMediaControlManagerTestDetail

// Runs the manager and its mirrors against a live core. The test body acts as the GUI thread, so a
// change from the rack becomes visible in two stages: the core handles the message, then
// processEvents delivers what was queued for the mirrors. Eventually and Flush both cover the two
// stages.
class UISennheiserMirrors : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace UISennheiserMediaControlManagerTestDetail;
        cSyscallPollLocker lock;
        mRack = std::make_unique<cListener>(S::MANAGER_NAME, S::MANAGER_PARAMETERS);
        mFirst = std::make_unique<cListener>(RackDeviceName(1).c_str(), S::DEVICE_PARAMETERS);
        mLast = std::make_unique<cListener>(RackDeviceName(50).c_str(), S::DEVICE_PARAMETERS);
        mManager = MakeNetObject<cUISennheiserMediaControlManager>();
    }
    void TearDown() override
    {
        // Delivers what is still queued while the mirrors it is meant for exist.
        QCoreApplication::processEvents();
        {
            cSyscallPollLocker lock;
            // The manager goes before the rack objects it is linked to, all under the lock. The
            // core is reset last, after the lock is released, because these objects live on it.
            mManager.reset();
            mRack.reset();
            mFirst.reset();
            mLast.reset();
        }
        mCore.reset();
    }
    // Waits until the GUI thread has handled what the core queued.
    static bool Eventually(const std::function<bool()> &condition)
    {
        // Events are processed on each poll. Without that, the queued changes would never reach
        // the mirrors and the condition would stay false until the wait gives up.
        return cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // For checks that something did not happen, where there is no condition to wait for: the core
    // settles first, then its queued events are delivered. The function returns void because
    // ASSERT_TRUE needs that.
    static void Flush()
    {
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    // Takes the zero-based index, so Mirror(49) follows rack slot 50. The index must be below 50,
    // since GetExternalDevice gives null beyond that and the result is dereferenced here.
    cUISennheiserMediaControlDevice &Mirror(int index) { return *mManager->GetExternalDevice(UBYTE(index)); }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<cListener> mFirst;
    std::unique_ptr<cListener> mLast;
    tNetObjectPtr<cUISennheiserMediaControlManager> mManager;
};

TEST_F(UISennheiserMirrors, TheMirrorsAreNamedFromOneAndFollowTheRackSlotOfTheSameNumber)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(S::UI_MANAGER_NAME), nullptr);
        // Index 0 carries the name with number 1 and index 49 the name with number 50. An offset
        // error in the naming would link a mirror to its neighbour's slot.
        EXPECT_EQ(gRegistryRouter->FindObjectByName(MirrorName(1).c_str()), &Mirror(0));
        EXPECT_EQ(gRegistryRouter->FindObjectByName(MirrorName(50).c_str()), &Mirror(49));
    }
    EXPECT_EQ(Mirror(49).objectName().toStdString(), MirrorName(50));
    EXPECT_EQ(Mirror(49).GetIndex(), 49);

    QSignalSpy added(mManager.get(), &cUISennheiserMediaControlManager::DeviceAdded);
    QSignalSpy node(&Mirror(49), &cUISennheiserMediaControlDevice::NodeNameChanged);
    // The last slot is published first, so the order of the two DeviceAdded signals shows which
    // slot each belongs to. The id has three parts split by commas, and the middle one becomes the
    // node name.
    Publish(*mLast, S::D_INIT_ID, Text("EM Mic Receiver,127.0.0.2,53212"));
    Publish(*mFirst, S::D_INIT_ID, Text("SR1"));
    ASSERT_TRUE(Eventually([&] { return added.count() == 2; }));
    EXPECT_EQ(added[0][0].value<UBYTE>(), 49);
    EXPECT_EQ(added[0][1].toString(), "EM Mic Receiver,127.0.0.2,53212");
    EXPECT_EQ(Mirror(49).NodeName(), "127.0.0.2") << "the address part of the init id";
    EXPECT_EQ(Mirror(0).NodeName(), "SR1") << "without commas, the whole id";
    EXPECT_EQ(node.count(), 1);
    EXPECT_TRUE(Mirror(1).GetInitId().isEmpty()) << "a slot with no rack object keeps its start value";

    // Cleared again: the id changes, but nothing is added.
    Publish(*mLast, S::D_INIT_ID, {0});
    // Waits for the id itself, because no further DeviceAdded is expected and its count could not
    // show that the change had arrived.
    ASSERT_TRUE(Eventually([&] { return Mirror(49).GetInitId().isEmpty(); }));
    EXPECT_EQ(added.count(), 2);
}

TEST_F(UISennheiserMirrors, WhatTheRackDevicePublishesReachesTheMirrorsValues)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    cUISennheiserMediaControlDevice &mirror = Mirror(49);
    // Start values, read before the rack has published anything. Each differs from the value sent
    // below, so a change that was lost would show.
    EXPECT_EQ(mirror.GetGain(), -24);
    EXPECT_EQ(mirror.GetBatteryPercentage(), 255);
    EXPECT_EQ(mirror.GetFreq(), 0xFFFFFFFFu);
    EXPECT_EQ(mirror.GetRFLevel(), -120);
    QSignalSpy rf(&mirror, &cUISennheiserMediaControlDevice::RFLevelChanged);
    QSignalSpy peak(&mirror, &cUISennheiserMediaControlDevice::AudioSourcePeakChanged);
    QSignalSpy source(mManager.get(), &cUISennheiserMediaControlManager::AudioSourceChangedSignal);
    QSignalSpy targets(mManager.get(), &cUISennheiserMediaControlManager::AudioTargetChangedSignal);

    Publish(*mLast, S::D_DEVICE_TYPE, {0, 2});
    Publish(*mLast, S::D_CONNECTED, {1});
    // Four bytes, highest first: 0x0007E858 is 518232.
    Publish(*mLast, S::D_FREQUENCY, {0, 0x07, 0xE8, 0x58});
    Publish(*mLast, S::D_MUTE, {1});
    // The gain is a signed byte, so 0xFA is -6.
    Publish(*mLast, S::D_GAIN, {0xFA});
    Publish(*mLast, S::D_BATTERY, {70});
    Publish(*mLast, S::D_RF_LEVEL, {0});
    Publish(*mLast, S::D_STEREO_MODE, {1});
    // A meter payload is peak, peak hold and clip. The values expected below fit (byte - 100) *
    // 127.5: 100 gives 0, 120 gives 2550, 0 gives -12750 and 98 gives -255.
    Publish(*mLast, S::D_SOURCE_METER, {100, 120, 1});
    Publish(*mLast, S::D_TARGET_LEFT_METER, {0, 2, 0});
    Publish(*mLast, S::D_TARGET_RIGHT_METER, {98, 99, 1});
    // Routes are a kind byte followed by a 16-bit number, high byte first, so {0, 5} is number 5.
    Publish(*mLast, S::D_AUDIO_SOURCE, {UBYTE(SOURCE_STAGEBOX_INPUT), 0, 5});
    Publish(*mLast, S::D_AUDIO_TARGET_LEFT, {3, 0, 7});
    Publish(*mLast, S::D_AUDIO_TARGET_RIGHT, {3, 0, 8});
    // Published last, because the channel labels are built when the name is set and take up the
    // device type and stereo mode held at that moment. The spaces around the name are trimmed.
    Publish(*mLast, S::D_DEVICE_NAME, Text("  Band "));
    ASSERT_TRUE(Eventually([&] { return targets.count() == 2 && mirror.DeviceName() == "Band"; }));

    EXPECT_FALSE(mirror.IsReceiver()) << "type 2 is a transmitter";
    EXPECT_TRUE(mirror.GetConnected());
    EXPECT_EQ(mirror.GetFreq(), 518232u);
    EXPECT_EQ(mirror.GetMute(), 1);
    EXPECT_EQ(mirror.GetGain(), -6);
    EXPECT_EQ(mirror.GetBatteryPercentage(), 70);
    ASSERT_EQ(rf.count(), 1) << "the first level differs from -120 whatever it is";
    EXPECT_EQ(rf[0][0].value<short>(), 0);
    EXPECT_EQ(mirror.GetStereoMode(), 1);
    ASSERT_EQ(peak.count(), 1);
    EXPECT_EQ(peak[0][0].toInt(), 0);
    EXPECT_EQ(mirror.GetAudioSourcePeakhold(), 2550);
    EXPECT_EQ(mirror.GetAudioSourceClip(), 1);
    EXPECT_EQ(mirror.GetAudioTargetLeftPeak(), -12750);
    EXPECT_EQ(mirror.GetAudioTargetLeftPeakhold(), -12495);
    EXPECT_EQ(mirror.GetAudioTargetRightPeak(), -255);
    EXPECT_EQ(mirror.GetAudioTargetRightClip(), 1);
    EXPECT_EQ(mirror.SourceChannelName(), "1");
    // A transmitter in stereo puts the device name on its two target labels, with L and R in
    // front, while its source label stays a bare number.
    EXPECT_EQ(mirror.TargetChannelName(0), "L:Band");
    EXPECT_EQ(mirror.TargetChannelName(1), "R:Band");
    // There are two target channels, 0 and 1; another index gives an empty label.
    EXPECT_EQ(mirror.TargetChannelName(2), "");
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(source[0][0].value<UBYTE>(), 49);
    EXPECT_EQ(mirror.GetAudioSource().mSourceNumber, 5);
    EXPECT_EQ(targets[0][1].value<UBYTE>(), 0) << "left first";
    EXPECT_EQ(targets[1][1].value<UBYTE>(), 1);
    EXPECT_EQ(mirror.GetAudioTargetRight().mTargetNumber, 8);

    cUISennheiserMediaControlDevice *found = nullptr;
    UBYTE index = 0;
    // Starts as true so that the lookup has to write it: number 8 is the right target, which must
    // turn it to false.
    bool left = true;
    EXPECT_TRUE(mManager->FindExternalDevice(sAudioTarget{eAudioTargetType(3), 8}, found, index, left));
    EXPECT_EQ(found, &mirror);
    EXPECT_EQ(index, 49);
    EXPECT_FALSE(left);
    EXPECT_TRUE(mManager->FindExternalDevice(sAudioSource{SOURCE_STAGEBOX_INPUT, 5, 0}, found, index));
    EXPECT_EQ(index, 49);
    // Every idle mirror holds the none source and target: they find nothing.
    EXPECT_FALSE(mManager->FindExternalDevice(NO_AUDIO_SOURCE, found, index));
    // A failed lookup also resets the pointer, which still held the mirror found before.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(mManager->FindExternalDevice(sAudioTarget{INVALID_TARGET, 0}, found, index, left));
}

// Each payload here is shorter than its parameter needs, for example one byte of two for the type
// or three of four for the frequency. Nothing of it may be applied, not even the bytes that did
// arrive.
TEST_F(UISennheiserMirrors, AShortPayloadIsTracedAndDropped)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const sCase cases[] = {{S::D_DEVICE_TYPE, {1}},        {S::D_FREQUENCY, {1, 2, 3}}, {S::D_SOURCE_METER, {100, 100}},
                           {S::D_AUDIO_SOURCE, {1, 0}},    {S::D_AUDIO_TARGET_LEFT, {}}, {S::D_CONNECTED, {}},
                           {S::D_GAIN, {}},                {S::D_RF_LEVEL, {}}};
    // Created before the publishing, so that it sees the trace of each refused payload.
    cTraceCollector traces;
    QSignalSpy changes(&Mirror(49), &cUISennheiserMediaControlDevice::DeviceTypeChanged);
    for (const sCase &c : cases)
        Publish(*mLast, c.mMethod, c.mPayload);
    Publish(*mRack, S::M_SYSTEM_ENABLED, {});
    // Nothing is going to change, so the test flushes both stages instead of waiting for a value.
    Flush();
    for (const sCase &c : cases)
    {
        char line[96];
        // The trace names the device by its one-based slot, 50 for Mirror(49), and gives the
        // parameter in hexadecimal with the length received.
        std::snprintf(line, sizeof line, "Sennheiser device 50 parameter 0x%X of %d bytes refused", c.mMethod,
                      int(c.mPayload.size()));
        EXPECT_EQ(traces.Count(line), 1) << line;
    }
    EXPECT_EQ(traces.Count("Sennheiser manager flag 0x100D without its byte"), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(Mirror(49).GetConnected());
    EXPECT_EQ(Mirror(49).GetRFLevel(), -120);
    EXPECT_FALSE(Mirror(49).HasAudioSource());
    EXPECT_FALSE(mManager->IsSystemEnabled());
}

// A flag byte is 0 or 1: a byte above 1 is taken as on and named in the
// log, 0 and 1 are taken quietly.
TEST_F(UISennheiserMirrors, AFlagByteAboveOneIsTakenAsOnAndTraced)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy connected(mManager.get(), &cUISennheiserMediaControlManager::PrivateManagerInitStateUpdated);
    // The manager's other flags count only while the system is enabled.
    Publish(*mRack, S::M_SYSTEM_ENABLED, {1});
    Flush();
    ASSERT_TRUE(mManager->IsSystemEnabled());
    struct sCase
    {
        const char *mName;
        cListener *mFrom;
        UWORD mMethod;
        std::function<bool()> mRead;
    };
    // Each case pairs a rack object and parameter with a way to read the mirrored flag. The
    // interface flag is read from the last signal emitted, the others through getters.
    const sCase cases[] = {
        {"interface connected", mRack.get(), S::M_INTERFACE_CONNECTED,
         [&] { return !connected.isEmpty() && connected.last().at(0).toBool(); }},
        {"devices registered", mRack.get(), S::M_DEVICES_REGISTERED, [&] { return mManager->GetDevicesRegistered(); }},
        {"capacity full", mRack.get(), S::M_CAPACITY_FULL, [&] { return mManager->GetDeviceCapacityExceeded(); }},
        {"system enabled", mRack.get(), S::M_SYSTEM_ENABLED, [&] { return mManager->IsSystemEnabled(); }},
        {"device connected", mFirst.get(), S::D_CONNECTED, [&] { return Mirror(0).GetConnected(); }},
        {"device type valid", mFirst.get(), S::D_DEVICE_TYPE_VALID, [&] { return Mirror(0).GetDeviceTypeValid(); }},
    };
    // The values run 2, 0, 1, so the flag is seen going on, off and on again. Ending on 1 matters
    // for the system flag, because the manager's other flags read as false while the system is
    // disabled.
    for (const sCase &c : cases)
        for (const UBYTE value : {UBYTE(2), UBYTE(0), UBYTE(1)})
        {
            SCOPED_TRACE(std::string(c.mName) + " " + std::to_string(value));
            // A new collector for each value, so the count covers this one publish: one trace for
            // 2, none for 0 or 1.
            cTraceCollector traces;
            Publish(*c.mFrom, c.mMethod, {value});
            Flush();
            EXPECT_EQ(c.mRead(), value != 0);
            EXPECT_EQ(traces.Count("Bad conversion to boolean for UBYTE with value 0x2"), value == 2 ? 1 : 0);
        }
}

TEST_F(UISennheiserMirrors, TheFlagsCountOnlyWhileTheSystemIsEnabledAndComeBackWithIt)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy registered(mManager.get(), &cUISennheiserMediaControlManager::DevicesRegisteredUpdated);
    QSignalSpy capacity(mManager.get(), &cUISennheiserMediaControlManager::DeviceCapacityUpdated);
    QSignalSpy available(mManager.get(), &cUISennheiserMediaControlManager::AvailableDevicesUpdatedSignal);
    // Sent while the system is still disabled. The manager stores both flags but reports false, in
    // the getters as well as in the signal.
    Publish(*mRack, S::M_DEVICES_REGISTERED, {1});
    Publish(*mRack, S::M_CAPACITY_FULL, {1});
    Flush();
    EXPECT_FALSE(mManager->GetDevicesRegistered()) << "disabled";
    EXPECT_FALSE(mManager->GetDeviceCapacityExceeded());
    ASSERT_EQ(registered.count(), 1);
    EXPECT_FALSE(registered[0][0].toBool());

    Publish(*mRack, S::M_SYSTEM_ENABLED, {1});
    // The trailing comma is deliberate: it yields a third, empty entry in the list.
    Publish(*mRack, S::M_DEVICE_TYPES, Text("EM Mic Receiver,SR IEM Transmitter,"));
    ASSERT_TRUE(Eventually([&] { return mManager->IsSystemEnabled() && available.count() == 1; }));
    EXPECT_TRUE(mManager->GetDevicesRegistered());
    EXPECT_TRUE(mManager->GetDeviceCapacityExceeded());
    ASSERT_EQ(registered.count(), 2);
    EXPECT_TRUE(registered[1][0].toBool()) << "enabling re-emits the stored flag";
    EXPECT_TRUE(capacity.last()[0].toBool());
    EXPECT_EQ(available[0][0].toStringList(),
              (QStringList{"EM Mic Receiver", "SR IEM Transmitter", ""}))
        << "split at every comma, empty parts kept";

    // Disabling hides the stored flags again and signals false for both, though the rack has not
    // changed either of them.
    Publish(*mRack, S::M_SYSTEM_ENABLED, {0});
    ASSERT_TRUE(Eventually([&] { return !mManager->IsSystemEnabled(); }));
    EXPECT_FALSE(registered.last()[0].toBool());
    EXPECT_FALSE(capacity.last()[0].toBool());
}

TEST_F(UISennheiserMirrors, EveryManagerRequestReachesTheRackManagerWithItsExactBytes)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    // Longer than the 64 characters an id field carries, so requests made with it show the cut.
    const std::string longId(70, 'x');
    // Layout of a route request: the id padded with zeros, then the kind byte and the 16-bit
    // number at their fixed offsets. The number 0x0105 has two different bytes, so a swapped order
    // would fail the comparison.
    std::vector<UBYTE> route = Field("EM Mic Receiver,127.0.0.2,53212", S::SET_SOURCE_LENGTH);
    route[S::SET_SOURCE_KIND_OFFSET] = UBYTE(SOURCE_STAGEBOX_INPUT);
    route[S::SET_SOURCE_NUMBER_OFFSET] = 0x01;
    route[S::SET_SOURCE_NUMBER_OFFSET + 1] = 0x05;
    // The id fills its 64 characters, and the kind and number must still land at their own offsets
    // behind it. Number 9 needs just the low byte; the high byte stays 0 from the padding.
    std::vector<UBYTE> cutRoute = Field(std::string(64, 'x'), S::SET_SOURCE_LENGTH);
    cutRoute[S::SET_SOURCE_KIND_OFFSET] = 3;
    cutRoute[S::SET_SOURCE_NUMBER_OFFSET + 1] = 9;
    // One request of the manager: the call that posts it, then the parameter and the payload the
    // rack must receive.
    struct sCase
    {
        const char *mWhat;
        std::function<void(cUISennheiserMediaControlManager &)> mPost;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const QString id = QStringLiteral("EM Mic Receiver,127.0.0.2,53212");
    const sCase cases[] = {
        {"enable", [](cUISennheiserMediaControlManager &m) { m.PostSetSystemActive(true); }, S::M_SET_SYSTEM_ENABLED, {1}},
        {"disable", [](cUISennheiserMediaControlManager &m) { m.PostSetSystemActive(false); }, S::M_SET_SYSTEM_ENABLED, {0}},
        {"unassign all", [](cUISennheiserMediaControlManager &m) { m.PostUnassignAllSources(); }, S::M_UNASSIGN_ALL, {}},
        {"unassign unconnected", [](cUISennheiserMediaControlManager &m) { m.PostUnassignAllUnconnectedDevices(); },
         S::M_UNASSIGN_UNCONNECTED, {}},
        {"clear", [](cUISennheiserMediaControlManager &m) { m.PostClearAllOfflineAndUnconnectedDevices(); }, S::M_CLEAR_UNCONNECTED, {}},
        {"source",
         [id](cUISennheiserMediaControlManager &m) { m.PostAudioSource(id, sAudioSource{SOURCE_STAGEBOX_INPUT, 0x0105, 0}); },
         S::M_SET_AUDIO_SOURCE, route},
        {"left, id cut to 64",
         [longId](cUISennheiserMediaControlManager &m) {
             m.PostAudioTargetLeft(QString::fromStdString(longId), sAudioTarget{eAudioTargetType(3), 9});
         },
         S::M_SET_AUDIO_TARGET_LEFT, cutRoute},
        {"right", [longId](cUISennheiserMediaControlManager &m) {
             m.PostAudioTargetRight(QString::fromStdString(longId), sAudioTarget{eAudioTargetType(3), 9});
         },
         S::M_SET_AUDIO_TARGET_RIGHT, cutRoute},
        {"add", [id](cUISennheiserMediaControlManager &m) { m.PostAddNewProtocolDevice(id); }, S::M_ADD_DEVICE,
         Field(id.toStdString(), S::ID_REQUEST_LENGTH)},
        {"remove, cut to 64", [longId](cUISennheiserMediaControlManager &m) { m.PostRemoveProtocolDevice(QString::fromStdString(longId)); },
         S::M_REMOVE_DEVICE, Field(std::string(64, 'x'), S::ID_REQUEST_LENGTH)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Drops the previous case's request, so that the size check below counts this one alone.
        mRack->Clear();
        c.mPost(*mManager);
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRack->Received().empty(); }));
        // The first message may have a second behind it. Settling before the list is copied makes
        // a duplicate request show up in the count.
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> received = mRack->Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mMethod, c.mMethod);
        EXPECT_EQ(received[0].mPayload, c.mPayload);
    }
}

TEST_F(UISennheiserMirrors, TheDeviceRequestsReachTheRackDeviceAndAStepOfNoneSendsNothing)
{
    using namespace UISennheiserMediaControlManagerTestDetail;
    ASSERT_TRUE(cCoreRunner::Settle());
    cUISennheiserMediaControlDevice &mirror = Mirror(0);
    // Removes whatever arrived while the links were being set up, since the counts below are
    // exact.
    mFirst->Clear();
    mirror.PostGainDelta(cUISennheiserMediaControlDevice::GAIN_DELTA_NONE);
    // A step travels as one signed byte, so up is 1 and down is 0xFF, which is -1. The step of
    // none posted above accounts for no message, which leaves two.
    mirror.PostGainDelta(cUISennheiserMediaControlDevice::GAIN_DELTA_UP);
    mirror.PostGainDelta(cUISennheiserMediaControlDevice::GAIN_DELTA_DOWN);
    mirror.PostMute(1);
    mirror.PostRequestState();
    // Coming online asks for the device's state.
    Publish(*mFirst, S::D_CONNECTED, {1});
    ASSERT_TRUE(Eventually([&] { return mirror.GetConnected(); }));
    // Two requests are due: one from PostRequestState and one that the mirror sends by itself when
    // it becomes connected.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mFirst->ReceivedWithMethod(S::D_REQUEST_STATE).size() == 2; }));
    const std::vector<sReceived> steps = mFirst->ReceivedWithMethod(S::D_GAIN_STEP);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(steps[1].mPayload, std::vector<UBYTE>{0xFF});
    ASSERT_EQ(mFirst->ReceivedWithMethod(S::D_SET_MUTE).size(), 1u);
    EXPECT_EQ(mFirst->ReceivedWithMethod(S::D_SET_MUTE)[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(mFirst->ReceivedWithMethod(S::D_REQUEST_STATE)[0].mPayload.empty());
    EXPECT_TRUE(mLast->ReceivedWithMethod(S::D_GAIN_STEP).empty()) << "only the mirror's own slot";
}

TEST_F(UISennheiserMirrors, AnUnknownSlotIsTracedAndGivesNoMirror)
{
    cTraceCollector traces;
    // The number of devices is 50, so this is the first index past the end. 255 is the largest a
    // UBYTE can hold. Both give null and a trace naming the index.
    EXPECT_EQ(mManager->GetExternalDevice(cUISennheiserMediaControlManager::NUMBER_OF_DEVICES), nullptr);
    EXPECT_EQ(mManager->GetExternalDevice(255), nullptr);
    EXPECT_EQ(traces.Count("Unknown External Device index: 50"), 1);
    EXPECT_EQ(traces.Count("Unknown External Device index: 255"), 1);
}

// The channel labels, set on the GUI thread from the held name and kind.
TEST_F(UISennheiserMirrors, TheChannelLabelsFollowTheKindTheStereoModeAndTheTrimmedName)
{
    cUISennheiserMediaControlDevice &mirror = Mirror(3);
    QSignalSpy names(&mirror, &cUISennheiserMediaControlDevice::DeviceNameChanged);
    QSignalSpy sources(&mirror, &cUISennheiserMediaControlDevice::SourceChannelNameChanged);
    mirror.SetDeviceType(1);
    mirror.SetDeviceName(QStringLiteral(" Vox 1 "));
    EXPECT_TRUE(mirror.IsReceiver());
    EXPECT_EQ(mirror.DeviceName(), "Vox 1");
    // A receiver puts the name on its source label, while its two targets stay bare numbers. For a
    // transmitter it is the other way round.
    EXPECT_EQ(mirror.SourceChannelName(), "1:Vox 1");
    EXPECT_EQ(mirror.TargetChannelName(0), "1");
    EXPECT_EQ(mirror.TargetChannelName(1), "2");

    // A transmitter in mono; the same name again relabels without a name
    // change.
    mirror.SetDeviceType(2);
    // After trimming, this equals the name already held, so DeviceNameChanged stays at one
    // emission. The labels are still rebuilt and now follow the new type.
    mirror.SetDeviceName(QStringLiteral("Vox 1"));
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(mirror.SourceChannelName(), "1");
    EXPECT_EQ(mirror.TargetChannelName(0), "1:Vox 1");
    EXPECT_EQ(mirror.TargetChannelName(1), "2:Vox 1");
    // Stereo alone does not relabel; the next name does.
    mirror.SetStereoMode(1);
    EXPECT_EQ(mirror.TargetChannelName(0), "1:Vox 1");
    mirror.SetDeviceName(QStringLiteral("Vox 1"));
    // Setting the same name a third time picks up the stereo mode, and the numbers 1 and 2 give
    // way to L and R.
    EXPECT_EQ(mirror.TargetChannelName(0), "L:Vox 1");
    EXPECT_EQ(mirror.TargetChannelName(1), "R:Vox 1");
    // The source label changed twice, to "1:Vox 1" and then to "1". The third naming left it at
    // "1" and emitted nothing.
    ASSERT_EQ(sources.count(), 2);
    EXPECT_EQ(sources[1][1].toString(), "1");
    // A type above 2 leaves the kind as it was.
    mirror.SetDeviceType(7);
    // Still a transmitter, as set by type 2.
    EXPECT_FALSE(mirror.IsReceiver());
}
