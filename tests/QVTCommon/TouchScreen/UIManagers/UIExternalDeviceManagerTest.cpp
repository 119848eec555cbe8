// The external wireless devices against a running core: stand-ins for the
// rack's "External Device Manager" and a few "External Device %03d"
// objects, joined to the user interface's manager and device models by the
// real links.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
namespace DevP = ExternalDeviceProtocol;
using Dev = cUIExternalDevice;

// Runs the Qt events before each check, because the device models change and emit through them.
// The result is false when WaitFor gives up, so callers wrap it in an assertion.
bool DevicesEventually(const std::function<bool()> &condition)
{
    return WaitFor([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// Publishes one raw payload as if the rack object had reported it, then waits until the core has
// delivered it. Signals may still be waiting in the Qt queue afterwards, so callers go on with
// DevicesEventually or processEvents.
void PublishFrom(cNetObject *unit, UWORD parameter, const std::vector<UBYTE> &payload)
{
    {
        // The lock covers building and publishing only; the inner block releases it before Settle
        // waits for the core.
        cSyscallPollLocker lock;
        // The buffer is one byte larger than the payload, so an empty payload still gets a buffer.
        // SetLength then gives the true size: for no bytes, a buffer of 1 and a length of 0.
        cJTNetMessage message(UWORD(payload.size() + 1));
        message.SetLength(UWORD(payload.size()));
        for (size_t n = 0; n < payload.size(); ++n)
            message.SetDataBufferUBYTE(payload[n], int(n));
        unit->Publish(parameter, message);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
}

// Appends the ending zero, so an empty text becomes a payload of one zero byte. That is a valid
// empty name, unlike a payload with no bytes at all.
std::vector<UBYTE> NulText(const char *text)
{
    std::vector<UBYTE> bytes(text, text + strlen(text));
    bytes.push_back(0);
    return bytes;
}

// Only slots 1 and 3 have a rack object; the other slots stay empty throughout. Object names count
// from 1 and indexes from 0, so Device(2) mirrors "External Device 003".
class UIExternalDeviceManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mRackManager.reset(new cListener(DevP::MANAGER_NAME, DevP::MANAGER_PARAMETERS));
        mDevice1.reset(new cListener("External Device 001", 0x48));
        mDevice3.reset(new cListener("External Device 003", 0x48));
        mManager.reset(new cUIExternalDeviceManager);
    }
    void TearDown() override
    {
        {
            // The user interface's manager goes first, while the rack objects it is linked to
            // still exist.
            cSyscallPollLocker lock;
            mManager.reset();
            mDevice1.reset();
            mDevice3.reset();
            mRackManager.reset();
        }
        // The core goes last, after the block above has released the lock and the objects are
        // gone.
        mCore.reset();
    }
    Dev *Device(UBYTE index) { return mManager->GetExternalDevice(index); }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRackManager;
    std::unique_ptr<cListener> mDevice1;
    std::unique_ptr<cListener> mDevice3;
    tNetObjectPtr<cUIExternalDeviceManager> mManager;
};
} // namespace

TEST_F(UIExternalDeviceManager, MakesFiftyNamedDevicesAndLinksTheRackManager)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName("UI External Device 1"), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName("UI External Device 50"), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("UI External Device 51"), nullptr);
    }
    // Index 49 is the fiftieth and last device, named with its number from 1.
    EXPECT_EQ(Device(49)->objectName(), "UI External Device 50");
    // The rack manager's three flags are asked for with sync.
    std::vector<UWORD> synced;
    for (const auto &sync : mRackManager->mSyncs)
        synced.push_back(sync.mSourceMethod);
    EXPECT_EQ(synced, (std::vector<UWORD>{0x1005, 0x1006, 0x1007}));
    // The rack's device objects are asked for every mirrored value, locate
    // included; a slot without an object holds nothing up.
    EXPECT_EQ(mDevice1->mSyncs.size(), 6u + 14 * 4 + 1);

    cTraceCollector traces;
    // The valid indexes are 0 to 49, so 50 is the first one refused, with a null pointer and one
    // trace.
    EXPECT_EQ(mManager->GetExternalDevice(50), nullptr);
    EXPECT_EQ(traces.Count("Unknown External Device index: 50"), 1);
}

TEST_F(UIExternalDeviceManager, CommandsArePostedToItselfAndForwardedToTheRack)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Discards what the linking brought, so that the five commands are the only messages counted.
    mRackManager->Take();
    mManager->PostUnassignAllSources();
    mManager->PostUnassignAllUnconnectedDevices();
    mManager->PostClearAllOfflineAndUnconnectedDevices();
    mManager->PostSetSystemActive(true);
    // Nine bytes of UTF-8 with a two-byte character across the limit: cut
    // before it, not through it.
    mManager->PostAudioSource(QString::fromUtf8("RX-1234\xC3\xA9Z"), 2, {eAudioSourceType(7), 0x0102, 0});
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = mRackManager->Take();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].mMethod, DevP::M_UNASSIGN_ALL_SOURCES);
    EXPECT_TRUE(received[0].mPayload.empty());
    EXPECT_EQ(received[1].mMethod, DevP::M_UNASSIGN_UNCONNECTED_DEVICES);
    EXPECT_EQ(received[2].mMethod, DevP::M_CLEAR_OFFLINE_AND_UNCONNECTED);
    EXPECT_EQ(received[3].mMethod, DevP::M_SET_SYSTEM_ACTIVE);
    EXPECT_EQ(received[3].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(received[4].mMethod, DevP::M_ASSIGN_AUDIO_SOURCE);
    // The source is the manager's own handle: it posts the command to itself, and the link carries
    // it on to the rack.
    EXPECT_EQ(received[4].mSource, mManager->GetHandle());
    // The seven remaining characters are followed by two zeros, then the 2 from the call, the
    // source type 7 and the source number 0x0102 with its high byte first.
    EXPECT_EQ(received[4].mPayload,
              (std::vector<UBYTE>{'R', 'X', '-', '1', '2', '3', '4', 0, 0, 2, 7, 0x01, 0x02}));
}

TEST_F(UIExternalDeviceManager, SystemFlagsFollowTheWirelessSystemSwitch)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy registered(mManager.get(), &cUIExternalDeviceManager::DevicesRegisteredUpdated);
    PublishFrom(mRackManager.get(), DevP::M_DEVICES_REGISTERED, {1});
    ASSERT_TRUE(DevicesEventually([&] { return registered.count() == 1; }));
    EXPECT_FALSE(registered.at(0).at(0).toBool()) << "the system is not active";
    // The getter and the signal give the stored flag only while the system is active, so a stored
    // 1 still reads as false here.
    EXPECT_FALSE(mManager->GetDevicesRegistered());
    PublishFrom(mRackManager.get(), DevP::M_DEVICES_REGISTERED, {1});
    // Lets a wrongly emitted second signal arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(registered.count(), 1) << "an identical flag emits nothing";

    PublishFrom(mRackManager.get(), DevP::M_SYSTEM_ACTIVE, {1});
    ASSERT_TRUE(DevicesEventually([&] { return mManager->GetShureSystemActive(); }));
    EXPECT_TRUE(mManager->GetDevicesRegistered());
    // Two signals in all: false when the flag came in, and true when the system became active,
    // without the rack sending the flag again.
    ASSERT_EQ(registered.count(), 2);
    EXPECT_TRUE(registered.at(1).at(0).toBool()) << "switching on re-emits the stored flag";
    EXPECT_FALSE(mManager->GetDeviceCapacityExceeded());

    cTraceCollector traces;
    // A payload without any byte is traced and not read as a zero.
    PublishFrom(mRackManager.get(), DevP::M_SYSTEM_ACTIVE, {});
    EXPECT_EQ(traces.Count("without its byte"), 1);
}

TEST_F(UIExternalDeviceManager, DevicesMirrorTheRackObjectOfTheirSlot)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    Dev *device = Device(2);
    QSignalSpy names(device, &Dev::DeviceNameChanged);
    QSignalSpy bars(device, &Dev::BatteryBarsChanged);
    QSignalSpy sources(mManager.get(), &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged);

    // These are the values before the rack has reported anything. Channels run from 0 to 3, so the
    // reads with 4 below are out of range and get the same kind of fallback instead of reading
    // past the end.
    EXPECT_EQ(device->RFLevel(0), -120);
    EXPECT_EQ(device->Gain(0), -18);
    EXPECT_EQ(device->Freq(4), 0xFFFFFFFFu);
    EXPECT_EQ(device->RFLevel(4), -120);
    EXPECT_EQ(device->AudioSource(1).mSourceType, SOURCE_MUTED_CHANNEL);

    // While the device has no name of its own, the text of its category stands in, so setting the
    // category already counts as a name change.
    PublishFrom(mDevice3.get(), DevP::D_CATEGORY, {3});
    ASSERT_TRUE(DevicesEventually([&] { return device->DeviceName() == "ULXD"; }));
    PublishFrom(mDevice3.get(), DevP::D_DEVICE_NAME, NulText("Lead Vox"));
    ASSERT_TRUE(DevicesEventually([&] { return device->DeviceName() == "Lead Vox"; }));
    PublishFrom(mDevice3.get(), DevP::D_DEVICE_NAME, NulText(""));
    ASSERT_TRUE(DevicesEventually([&] { return device->DeviceName() == "ULXD"; }));
    // The category text, the reported name and the category text again make three changes.
    EXPECT_EQ(names.count(), 3);

    // A channel's name starts empty: an empty name changes nothing.
    QSignalSpy channelNames(device, &Dev::ChannelNameChanged);
    // Each channel value has one parameter per channel, at the base number plus the channel, so +
    // 1 is channel 1.
    PublishFrom(mDevice3.get(), DevP::D_CHANNEL_NAME + 1, NulText(""));
    PublishFrom(mDevice3.get(), DevP::D_CHANNEL_NAME + 1, NulText("Vox"));
    ASSERT_TRUE(DevicesEventually([&] { return device->ChannelName(1) == "Vox"; }));
    ASSERT_EQ(channelNames.count(), 1);
    EXPECT_EQ(channelNames.at(0).at(1).toString(), QStringLiteral("Vox"));

    PublishFrom(mDevice3.get(), DevP::D_BATTERY_BARS + 1, {4});
    PublishFrom(mDevice3.get(), DevP::D_BATTERY_BARS + 1, {4});
    // Sixteen bits, signed, high byte first: 0xFFB0 is -80.
    PublishFrom(mDevice3.get(), DevP::D_RF_LEVEL + 2, {0xFF, 0xB0});
    // Thirty-two bits, high byte first: 0x1DCD6500 is 500000000.
    PublishFrom(mDevice3.get(), DevP::D_FREQUENCY + 3, {0x1D, 0xCD, 0x65, 0x00});
    PublishFrom(mDevice3.get(), DevP::D_AUDIO_SOURCE + 1, {7, 0x00, 0x21});
    // The audio source was published last, so once its signal is here the values published before
    // it can be checked too.
    ASSERT_TRUE(DevicesEventually([&] { return sources.count() == 1; }));
    EXPECT_EQ(bars.count(), 1) << "the same value twice emits once";
    EXPECT_EQ(device->BatteryBars(1), 4);
    EXPECT_EQ(device->RFLevel(2), -80);
    EXPECT_EQ(device->Freq(3), 500000000u);
    // The signal carries the device index, then the channel, both counted from 0.
    EXPECT_EQ(sources.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(sources.at(0).at(1).value<UBYTE>(), 1);

    // Short payloads are refused with a trace.
    cTraceCollector traces;
    // The level needs two bytes, the frequency four and the source three; each payload here is too
    // short and leaves the old value in place.
    PublishFrom(mDevice3.get(), DevP::D_RF_LEVEL + 2, {0x00});
    PublishFrom(mDevice3.get(), DevP::D_FREQUENCY + 3, {0x00, 0x00});
    PublishFrom(mDevice3.get(), DevP::D_AUDIO_SOURCE + 1, {7});
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count("refused"), 3);
    EXPECT_EQ(device->RFLevel(2), -80);

    // The search answers the lower device, then the lower channel.
    PublishFrom(mDevice1.get(), DevP::D_AUDIO_SOURCE + 3, {7, 0x00, 0x21});
    ASSERT_TRUE(DevicesEventually([&] { return sources.count() == 2; }));
    cUIExternalDevice *found = nullptr;
    UBYTE index = 0;
    UBYTE channel = 0;
    ASSERT_TRUE(mManager->FindExternalDevice({eAudioSourceType(7), 0x21, 0}, found, index, channel));
    EXPECT_EQ(found, Device(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(channel, 3);
    // Idle channels carry the muted type, yet a search for it finds nothing. On failure the
    // outputs are overwritten with null and channel 255, so results of an earlier search do not
    // linger.
    EXPECT_FALSE(mManager->FindExternalDevice({SOURCE_MUTED_CHANNEL, 0, 0}, found, index, channel));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(channel, 255);
}

TEST_F(UIExternalDeviceManager, GainStepsStayInTheCategoryRangeAndReachTheRack)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    Dev *device = Device(0);
    struct sRow
    {
        const char *mName;
        UBYTE mCategory;
        SBYTE mGain;
        Dev::eGainDelta mDelta;
        // -1000 lies outside the range of SBYTE, so it cannot be mistaken for a real gain.
        int mSent; // -1000 for nothing
    };
    // The rows try both ends of each range: -30 to 0 for category 1 and -18 to 42 for category 3.
    // A step of 1 that would leave the range is not sent, while -29 down still reaches -30.
    const sRow rows[] = {{"category 1 up at 0", 1, 0, Dev::GAIN_DELTA_UP, -1000},
                         {"category 1 down at -30", 1, -30, Dev::GAIN_DELTA_DOWN, -1000},
                         {"category 1 down at -29", 1, -29, Dev::GAIN_DELTA_DOWN, -30},
                         {"category 3 up at 42", 3, 42, Dev::GAIN_DELTA_UP, -1000},
                         {"category 3 down at -18", 3, -18, Dev::GAIN_DELTA_DOWN, -1000},
                         {"category 3 up at 10", 3, 10, Dev::GAIN_DELTA_UP, 11},
                         {"no delta", 3, 10, Dev::GAIN_DELTA_NONE, -1000}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        PublishFrom(mDevice1.get(), DevP::D_CATEGORY, {row.mCategory});
        // Gains travel as one signed byte, so -30 goes out as 0xE2.
        PublishFrom(mDevice1.get(), DevP::D_GAIN, {UBYTE(row.mGain)});
        // Both values must have arrived, because the step starts from the mirrored gain and is
        // limited by the mirrored category.
        ASSERT_TRUE(DevicesEventually([&] { return device->Gain(0) == row.mGain && device->DeviceCategory() == row.mCategory; }));
        // Empties the record, so a row that should send nothing is not failed by older messages.
        mDevice1->Take();
        device->PostGainDelta(0, row.mDelta);
        ASSERT_TRUE(cCoreRunner::Settle());
        const std::vector<sReceived> received = mDevice1->Take();
        if (row.mSent == -1000)
        {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mMethod, DevP::D_SET_GAIN);
        EXPECT_EQ(SBYTE(received[0].mPayload.at(0)), row.mSent);
        EXPECT_EQ(device->Gain(0), row.mGain) << "stored only when the rack reports it";
    }

    device->PostMute(2, 1);
    device->PostLocateOn(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = mDevice1->Take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, DevP::D_SET_MUTE + 2);
    EXPECT_EQ(received[1].mMethod, DevP::D_LOCATE);
    EXPECT_EQ(received[1].mPayload, std::vector<UBYTE>{1});
    // Locate reads as on after the post alone, with no report published from the rack in this
    // test; the gain above kept its old value until reported.
    EXPECT_TRUE(DevicesEventually([&] { return device->LocateOn(); }));

    cTraceCollector traces;
    device->PostMute(4, 1);
    EXPECT_EQ(device->Mute(4), 0);
    // One trace from PostMute and one from Mute, which answers 0. AudioSource below answers a
    // muted source and has its own trace text.
    EXPECT_EQ(traces.Count("Invalid External Device Channel index: 4"), 2);
    EXPECT_EQ(device->AudioSource(4).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(traces.Count("Invalid channel index"), 1);
}
