// The soft rotary relay of a settings screen on a running core, linked to
// stand-ins of the surface's soft rotaries, their LEDs, the In switches,
// the peak LEDs and the soft rotaries control manager.
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The settings screen's rows, upper then lower: rotary and rotary LED
// formats, In key, In LED and peak LED.
struct sRow
{
    // A format, not a finished name: SoftRotary() fills in the rotary's number, 1 to 3, so one
    // entry covers three objects.
    const char *mRotary;
    const char *mRotaryLED;
    // Complete names without a number, since a row has one of each. SetUp() uses them as they
    // stand.
    const char *mControls[3];
};
const sRow ROWS[2] = {
    {SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY,
     SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY_LED,
     {SurfaceObjectNames::SETTINGS_SOFT_UPPER_IN_SWITCH, SurfaceObjectNames::SETTINGS_SOFT_UPPER_IN_LED,
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_PEAK_LED}},
    {SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY,
     SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED,
     {SurfaceObjectNames::SETTINGS_SOFT_LOWER_IN_SWITCH, SurfaceObjectNames::SETTINGS_SOFT_LOWER_IN_LED,
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_PEAK_LED}},
};

class TFTSoftRotaryManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        std::vector<std::string> names = {TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME};
        for (const sRow &row : ROWS)
        {
            for (int n = 1; n <= 3; ++n)
            {
                // The names are numbered from 1, while the manager's own methods count rotaries
                // from 0.
                names.push_back(SurfaceObjectNames::SoftRotary(row.mRotary, n));
                names.push_back(SurfaceObjectNames::SoftRotary(row.mRotaryLED, n));
            }
            for (const char *control : row.mControls)
                names.push_back(control);
        }
        for (const std::string &name : names)
            mSurface[name] = std::make_unique<cListener>(name.c_str(), 8);
        mManager = std::make_unique<cTFTSoftRotaryManager>(TOUCHSCREEN_SETTINGS);
        mScreen = std::make_unique<cListener>("East Strip Control", 1);
        // The first flag asks for no sync, so the screen gets no initial value. The rotary value
        // test relies on this: it counts messages on the screen without draining it first.
        RequestParameterLink(mManager->GetName(), 0x1017, mScreen->GetName(), 0x1000, false, false);
    }
    void TearDown() override
    {
        // Objects are removed under the lock while the core still runs. Leaving this to the
        // fixture's destructor would destroy them without the lock.
        cSyscallPollLocker lock;
        mScreen.reset();
        mManager.reset();
        mSurface.clear();
    }

    // An unknown name throws from at() instead of quietly adding a null entry, as operator[]
    // would.
    cListener &Surface(const std::string &name) { return *mSurface.at(name); }
    // Everything the surface objects were sent, by object.
    std::map<std::string, std::vector<sReceived>> TakeSurfaceTraffic()
    {
        // Taking empties the listeners, so each call reports only what came since the last one.
        // Silent objects are left out: empty() means nothing was sent, and size() counts objects,
        // not messages. The screen listener is not included.
        std::map<std::string, std::vector<sReceived>> traffic;
        for (auto &entry : mSurface)
        {
            std::vector<sReceived> got = entry.second->Take();
            if (!got.empty())
                traffic[entry.first] = got;
        }
        return traffic;
    }

    // Declared first and so destroyed last, after the objects that live on the core.
    cCoreRunner mCore;
    std::map<std::string, std::unique_ptr<cListener>> mSurface;
    std::unique_ptr<cTFTSoftRotaryManager> mManager;
    std::unique_ptr<cListener> mScreen;
};

TEST_F(TFTSoftRotaryManagerTest, LinksThePageAndEveryRowControlWithTheSurface)
{
    // Links are made asynchronously, so the core has to settle before their results can be read.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_STREQ(mManager->GetName(), TFTSoftRotaryProtocol::SETTINGS_MANAGER_NAME);
    const std::vector<cProbe::sSync> &pageSync =
        Surface(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME).mSyncs;
    ASSERT_EQ(pageSync.size(), 1u);
    // This is the control manager's own 0x1007, its page. On the manager under test the page is
    // 0x1003.
    EXPECT_EQ(pageSync[0].mSourceMethod, 0x1007);
    // The LEDs are linked with sync: each gets its stored colour at once.
    const auto traffic = TakeSurfaceTraffic();
    for (const sRow &row : ROWS)
        for (int n = 1; n <= 3; ++n)
        {
            const std::string led = SurfaceObjectNames::SoftRotary(row.mRotaryLED, n);
            ASSERT_EQ(traffic.count(led), 1u) << led;
            EXPECT_EQ(traffic.at(led).at(0).mPayload, std::vector<UBYTE>{0}) << led;
        }
    // Two rows of three rotary LEDs. The count also proves that the rotaries, In LEDs and peak
    // LEDs got no message on linking.
    EXPECT_EQ(traffic.size(), 6u);

    // Who listens to whom: the surface controls to the manager's row
    // parameters and the manager to its LEDs, ranges and values.
    struct sCase
    {
        std::string mObject; // empty: the manager
        UWORD mParameter;
    };
    // A sample of the links: the first upper and the last lower rotary stand for the six.
    const sCase listened[] = {
        {SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY, 1), 0x1000},
        {SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY, 1), 0x1004},
        {SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, 3), 0x1000},
        {SurfaceObjectNames::SETTINGS_SOFT_LOWER_IN_SWITCH, 0x1000},
        {TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME, 0x1007},
        {"", 0x1003},
        {"", 0x1004},
        {"", 0x1007},
        {"", 0x100D},
        {"", 0x1010},
        {"", 0x1012},
        {"", 0x1015},
        {"", 0x1018},
        {"", 0x101E},
        {"", 0x101F},
        {"", 0x1021},
    };
    cSyscallPollLocker lock;
    for (const sCase &c : listened)
    {
        // The cast gives both branches a common type; the manager and a listener would not convert
        // to each other.
        const cNetObject &object = c.mObject.empty() ? static_cast<const cNetObject &>(*mManager) : Surface(c.mObject);
        EXPECT_GT(object.GetNumberOfInformListItems(c.mParameter), 0)
            << (c.mObject.empty() ? "manager" : c.mObject) << " 0x" << std::hex << c.mParameter;
    }
    // Deltas and the In switches only come from the surface.
    for (UWORD parameter : {0x100A, 0x1019, 0x1011, 0x1020})
        EXPECT_EQ(mManager->GetNumberOfInformListItems(parameter), 0) << std::hex << parameter;
}

TEST_F(TFTSoftRotaryManagerTest, ARotaryValueReachesTheScreenControlsNotTheRotary)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeSurfaceTraffic();
    ASSERT_TRUE(cCoreRunner::Post(
        mManager->GetHandle(), 0x1017, {0x12, 0x34},
        Surface(SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, 2)).GetHandle()));
    // No Settle() comes between, so this relies on Post() returning only after the message has
    // been relayed.
    const std::vector<sReceived> screen = mScreen->Take();
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].mPayload, (std::vector<UBYTE>{0x12, 0x34}));
    // The rotary is linked to this value too, but as the sender it must not get its own value
    // back.
    EXPECT_TRUE(TakeSurfaceTraffic().empty());

    // A value set on the screen goes to the rotary.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1017, {0, 9}, mScreen->GetHandle()));
    const auto traffic = TakeSurfaceTraffic();
    ASSERT_EQ(traffic.size(), 1u);
    EXPECT_EQ(traffic.begin()->first,
              SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, 2));
}

TEST_F(TFTSoftRotaryManagerTest, APageIsSentOnlyWhenItDiffers)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeSurfaceTraffic();
    QSignalSpy page(mManager.get(), &cTFTSoftRotaryManager::SoftRotaryPage);
    // The page starts at 0, so setting 0 is no change and must send nothing.
    mManager->SetCurrentPage(0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(TakeSurfaceTraffic().empty());

    mManager->SetCurrentPage(3);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Only the control manager is drained here. A stray message to another object would stay
    // queued and fail the next empty check.
    const std::vector<sReceived> sent = Surface(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME).Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1007);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{3});
    EXPECT_EQ(mManager->GetCurrentPage(), 3);
    EXPECT_EQ(page.count(), 1);
    mManager->SetCurrentPage(3);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(TakeSurfaceTraffic().empty());

    // A page chosen on the surface is taken and not sent back.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1003, {1},
                                  Surface(TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME).GetHandle()));
    // Page 1 differs from both the initial 0 and the 3 set above, so a stale value cannot pass.
    EXPECT_EQ(mManager->GetCurrentPage(), 1);
    EXPECT_TRUE(TakeSurfaceTraffic().empty());
}

TEST_F(TFTSoftRotaryManagerTest, LEDColoursAndOffCommandsReachTheirLEDs)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeSurfaceTraffic();
    // False selects the lower row and index 2 is the rotary named 3. The repeated colour is no
    // change, so the two calls yield one message.
    mManager->SetRotaryLEDColour(false, 2, 5);
    mManager->SetRotaryLEDColour(false, 2, 5);
    // Unlike an unchanged colour, an off command is sent even though nothing has lit the LED in
    // this test.
    mManager->TurnOffInSwitchLED(true);
    mManager->TurnOffPeakLED(false);
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto traffic = TakeSurfaceTraffic();
    // One rotary LED, one In LED and one peak LED; no other object may be touched.
    ASSERT_EQ(traffic.size(), 3u);
    ASSERT_EQ(traffic.at(SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, 3)).size(),
              1u);
    EXPECT_EQ(
        traffic.at(SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, 3))[0].mPayload,
        std::vector<UBYTE>{5});
    EXPECT_EQ(traffic.at(SurfaceObjectNames::SETTINGS_SOFT_UPPER_IN_LED)[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(traffic.at(SurfaceObjectNames::SETTINGS_SOFT_LOWER_PEAK_LED)[0].mPayload, std::vector<UBYTE>{0});

    // A LED linked later gets the stored colour at once.
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late = std::make_unique<cListener>("Late Rotary LED", 1);
        // 0x101E holds the colour of the lower row's third rotary LED, the one set to 5 above. The
        // first flag requests the sync that delivers it.
        RequestParameterLink(mManager->GetName(), 0x101E, late->GetName(), 0x1000, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> got = late->Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].mPayload, std::vector<UBYTE>{5});
    cSyscallPollLocker lock;
    // Locals are destroyed in reverse order, so the lock would be released before the listener
    // went. The explicit reset keeps its removal under the lock.
    late.reset();
}

TEST_F(TFTSoftRotaryManagerTest, ShortMessagesAreDroppedWithOneTrace)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    TakeSurfaceTraffic();
    // Each payload is one byte short: page and colour take one byte, value and delta two. The
    // macro ends the test if the helper fails fatally.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                                          {{"empty page", 0x1003, {}},
                                                           {"value of 1 byte", 0x1007, {1}},
                                                           {"delta of 1 byte", 0x101A, {1}},
                                                           {"empty LED colour", 0x100D, {}}},
                                                          [&] { EXPECT_TRUE(TakeSurfaceTraffic().empty()); }));
    // The empty page message must leave the initial page in place.
    EXPECT_EQ(mManager->GetCurrentPage(), 0);
}

// The path functions, for a processing screen and a screen type the
// manager is not built for.
TEST(TFTSoftRotaryManagerPaths, NameTheSurfaceObjectsOfTheScreensRows)
{
    cCoreRunner core;
    std::unique_ptr<cTFTSoftRotaryManager> processing;
    {
        cSyscallPollLocker lock;
        // The second argument is a prefix that the path functions put before the object's name.
        processing = std::make_unique<cTFTSoftRotaryManager>(TOUCHSCREEN_PROCESSING, "surface/");
    }
    EXPECT_STREQ(processing->GetName(), TFTSoftRotaryProtocol::PROCESSING_MANAGER_NAME);
    char path[64];
    // Index 2 gives the 3 in the name. The result takes 58 characters and a terminator, so it fits
    // the 64 bytes.
    ASSERT_TRUE(processing->FillRotaryLEDPath(path, sizeof path, false, 2));
    EXPECT_STREQ(path, "surface/Control Surface Processing Soft Lower 3 Rotary LED");
    ASSERT_TRUE(processing->FillInSwitchPath(path, sizeof path, true));
    EXPECT_STREQ(path, "surface/Control Surface Processing Soft Upper In Switch");
    // A marker text shows that a refused call leaves the buffer as it was.
    std::strcpy(path, "untouched");
    // Valid indices are 0 to 2, so 3 is the first one refused.
    EXPECT_FALSE(processing->FillRotaryPath(path, sizeof path, true, 3));
    // Eight bytes cannot hold even the prefix, which has eight characters and needs a terminator.
    // The call must refuse, not truncate.
    char tiny[8] = "tiny";
    EXPECT_FALSE(processing->FillPeakLEDPath(tiny, sizeof tiny, true));
    EXPECT_STREQ(path, "untouched");
    EXPECT_STREQ(tiny, "tiny");
    {
        cSyscallPollLocker lock;
        processing.reset();
    }

    // Collecting starts before the next manager is built, because its constructor already leaves a
    // trace.
    cTraceCollector traces;
    std::unique_ptr<cTFTSoftRotaryManager> external;
    {
        cSyscallPollLocker lock;
        external = std::make_unique<cTFTSoftRotaryManager>(TOUCHSCREEN_EXTERNAL);
    }
    // The constructor traces the unknown type once but still yields a usable object; each path
    // request then adds a trace of its own.
    EXPECT_EQ(traces.Count("Unknown touchscreen type: 3"), 1);
    // The buffer is large enough here, so the refusal comes from the screen type alone.
    EXPECT_FALSE(external->FillPeakLEDPath(path, sizeof path, true));
    EXPECT_EQ(traces.Count("Unknown touchscreen type: 3"), 2);
    EXPECT_STREQ(path, "untouched");
    cSyscallPollLocker lock;
    external.reset();
}
} // namespace
