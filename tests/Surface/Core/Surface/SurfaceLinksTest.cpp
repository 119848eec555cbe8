// The links the surface object asks for itself, in order and with their
// flags, per model and main mix mode, and the mono meter's relink on a
// mixer configuration change; the surface lock reaching the fader boards,
// and the recall filter handed to its receivers.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "Support/CoreHarness.h"
#include "Support/TemporaryServicePaths.h"
#include "Support/TraceCollector.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Surface/Core/BankSwitcher/BankSwitcher.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteReset/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include "Constants/SettingsKeys.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <thread>

namespace SurfaceLinksTestDetail
{
// One recorded link, reduced to what the tests compare. The expected values are written as brace
// lists, so the order of the members is part of how the tests are read and must not change.
struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    UBYTE mSync;
    bool mBidirectional;
    // Zero for a link that is made. A link taken away is recorded as a further entry with a
    // nonzero value here, 255 in the mono meter's case.
    UBYTE mRemove;
    // Every field counts, so two links that differ only in sync value or direction are different
    // links.
    bool operator==(const sLink &o) const
    {
        return mSource == o.mSource && mSourceParameter == o.mSourceParameter && mDestination == o.mDestination &&
               mDestinationParameter == o.mDestinationParameter && mSync == o.mSync &&
               mBidirectional == o.mBidirectional && mRemove == o.mRemove;
    }
};
// GoogleTest finds this by the namespace of its argument, so it has to stay beside sLink. The byte
// fields are cast to int because a stream would otherwise print them as characters.
void PrintTo(const sLink &l, std::ostream *os)
{
    *os << l.mSource << " 0x" << std::hex << l.mSourceParameter << " -> " << l.mDestination << " 0x"
        << l.mDestinationParameter << std::dec << " sync " << int(l.mSync) << " both " << l.mBidirectional
        << " remove " << int(l.mRemove);
}
constexpr const char *SELECTOR = ChannelSelectorProtocol::LITE_OBJECT_NAME;
} // namespace SurfaceLinksTestDetail

using namespace SurfaceLinksTestDetail;

// Each test adjusts mSetup and mRack, calls Build, and then reads the links that the recording
// builder collected. The dispatch lock is held around direct calls into the surface and released
// before each Drain.
class SurfaceLinks : public cCoreTest
{
protected:
    // SetUp installs the recording builder itself, so the harness is told to go without one.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(mDataFolder.IsValid());
        {
            cSyscallPollLocker lock;
            mBuilder = new cRecordingBuilder();
            SetSystemBuilder(mBuilder);
        }
        // These settings are process-wide and send each default-constructed QSettings to an INI
        // file in the test's own directory. QSettings::setPath does not affect objects that
        // already exist, so it has to come before Build.
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikSurfaceLinksTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        mSetup.mStorageFile = mDir.filePath("SRAM/Surface SRAM");
        mSetup.mPreferencesFile = mDir.filePath("Preferences.txt");
        mSetup.mIdentificationFiles.mUnitNameFile = mDir.filePath("VantorUnitName.dat");
        mSetup.mIdentificationFiles.mStageBoxHostNameFile = mDir.filePath("VantorStageBoxHostName.dat");
        mSetup.mIdentificationFiles.mStageBoxOfflineModeFile = mDir.filePath("VantorStageBoxOfflineMode.dat");
        mSetup.mIdentificationFiles.mNetworkInterfacesFile = mDir.filePath("interfaces");
        // Hands out mRack as it is at the moment of the call. A test therefore changes mRack first
        // and tells the surface afterwards; the other way round the surface would read the old
        // configuration.
        mSetup.mRackMixerConfiguration = [this] { return mRack; };
        mRack = sMixerConfigurationSettings::Default();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            // The surface goes while the harness is still up and under the lock. The drain after
            // it handles what its destruction left queued, before the harness itself is taken
            // down.
            mSurface.reset();
        }
        Drain();
        testing::internal::GetCapturedStdout();
        QSettings().remove(SETTINGS_CONSOLE_ID);
        cCoreTest::TearDown();
    }
    void Build(int consoleId, const std::string &prefix = std::string())
    {
        // The model is not an argument of the surface but a setting, so it has to be stored before
        // the surface is constructed.
        QSettings().setValue(SETTINGS_CONSOLE_ID, consoleId);
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cSurface>(mSetup);
            // The links made here are recorded by the time Build returns, which lets several tests
            // read them without a drain. The prefix goes in front of rack object names: "rack/"
            // turns "MIDI Manager" into "rack/MIDI Manager".
            mSurface->InitialEnquiryComplete(prefix);
        }
        testing::internal::GetCapturedStdout();
    }
    // `from` is a size of mLinks taken earlier, and the result holds what was recorded since then.
    // The recorder's list is only read here, so marks stay valid through a test, and the order is
    // that of the requests.
    std::vector<sLink> Links(size_t from = 0) const
    {
        std::vector<sLink> links;
        for (size_t i = from; i < mBuilder->mLinks.size(); ++i)
        {
            const sRecordedLink &r = mBuilder->mLinks[i];
            links.push_back({r.mSource, r.mSourceParameter, r.mDestination, r.mDestinationParameter, r.mSync,
                             r.mBidirectional, r.mRemove});
        }
        return links;
    }
    // The rack's patch bay sends the patch-bay mirror input `input`'s first
    // source (`kind`, `socket`), every other input muted.
    void PatchInput(UBYTE input, UBYTE kind, UWORD socket)
    {
        // Three bytes for each of the 128 inputs: the kind, then the socket's high byte and low
        // byte. Socket 172 is sent as 0 and 172; input 9 fills bytes 27 to 29.
        std::vector<UBYTE> sources(128 * 3, 0);
        for (size_t n = 0; n < 128; ++n)
            sources[n * 3] = 20;
        sources[size_t(input) * 3] = kind;
        sources[size_t(input) * 3 + 1] = UBYTE(socket >> 8);
        sources[size_t(input) * 3 + 2] = UBYTE(socket);
        // Only the handle leaves the locked block. The message is posted and drained after the
        // lock is released.
        UWORD mirror = INVALID_HANDLE;
        {
            cSyscallPollLocker lock;
            mirror = gRegistryRouter->FindObjectByName(ChannelMapperDiscoveryProtocol::OBJECT_NAME)->GetHandle();
        }
        // The message carries the whole block, so a second call would also mute the input that the
        // first one patched.
        Post(0, mirror, 0, 0x1000, sources);
        testing::internal::CaptureStdout();
        Drain();
        testing::internal::GetCapturedStdout();
    }
    // The rack's patch bay sends the patch-bay mirror the first mono aux's
    // external input (`kind`, `socket`), every other aux muted.
    void PatchFirstMonoAux(UBYTE kind, UWORD socket)
    {
        // The same three-byte layout as for the inputs, for 64 auxes. Only the first entry is
        // filled in, in bytes 0 to 2.
        std::vector<UBYTE> auxes(64 * 3, 0);
        for (size_t n = 0; n < 64; ++n)
            auxes[n * 3] = SOURCE_MUTED_CHANNEL;
        auxes[0] = kind;
        auxes[1] = UBYTE(socket >> 8);
        auxes[2] = UBYTE(socket);
        UWORD mirror = INVALID_HANDLE;
        {
            cSyscallPollLocker lock;
            mirror = gRegistryRouter->FindObjectByName(ChannelMapperDiscoveryProtocol::OBJECT_NAME)->GetHandle();
        }
        Post(0, mirror, 0, 0x109A + 2, auxes);
        testing::internal::CaptureStdout();
        Drain();
        testing::internal::GetCapturedStdout();
    }
    // The rack adds two mono groups, which moves every aux to another mix
    // number, and tells the surface.
    void AddTwoMonoGroups()
    {
        sMixerConfigurationSettings more = mRack;
        more.mNumberOfMonoGroups = UBYTE(more.mNumberOfMonoGroups + 2);
        // An assertion in a helper returns from the helper alone. An invalid configuration leaves
        // mRack as it was, and the calling test goes on to its own checks.
        ASSERT_TRUE(more.IsValid());
        mRack = more;
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            // The call does not carry the configuration. The surface fetches it through
            // mRackMixerConfiguration, which is why mRack is assigned above.
            mSurface->NewMixerConfiguration(false, true);
        }
        Drain();
        testing::internal::GetCapturedStdout();
    }
    // The links whose source or destination is named `name`.
    std::vector<sLink> With(const std::string &name) const
    {
        // The recorded order is kept, and a link with the name at both ends is found once.
        // Removals are included as well as links made.
        std::vector<sLink> found;
        for (const sLink &l : Links())
            if (l.mSource == name || l.mDestination == name)
                found.push_back(l);
        return found;
    }
    // `links` without those whose source or destination is `name`.
    static std::vector<sLink> Without(const std::vector<sLink> &links, const std::string &name)
    {
        std::vector<sLink> kept;
        for (const sLink &l : links)
            if (l.mSource != name && l.mDestination != name)
                kept.push_back(l);
        return kept;
    }
    // Looks for an exact match anywhere in the list, so it proves that a link was requested but
    // says nothing about its position or how often it occurs.
    bool Has(const sLink &link) const
    {
        const std::vector<sLink> all = Links();
        return std::find(all.begin(), all.end(), link) != all.end();
    }

    // The services' data files (libraries, meters, quick names, screen settings) go here, never into
    // the user's data folder that other suites use at the same time.
    cTemporaryServicePaths mDataFolder;
    QTemporaryDir mDir;
    sSurfaceSetup mSetup;
    sMixerConfigurationSettings mRack;
    // Set in SetUp and passed to SetSystemBuilder. The fixture reads the recorded links through it
    // and does not delete it.
    cRecordingBuilder *mBuilder = nullptr;
    // Declared last, so it would be destroyed before the setup and the rack configuration that its
    // callbacks read. TearDown normally resets it earlier, under the lock.
    std::unique_ptr<cSurface> mSurface;
};

TEST_F(SurfaceLinks, TheSceneAndMIDIRowsAlternateWithTheirFlagsAndCarryTheRackPrefix)
{
    Build(9, "rack/");
    // The scene manager intermediate's proxy of the rack manager links to it
    // as well; the rows here are the two managers' own.
    const std::vector<sLink> all = With("rack/RirizOdu Scene Manager");
    const std::vector<sLink> scene = Without(all, SceneManagerIntermediateDataProtocol::RACK_OBJECT_NAME);
    // Shows that the filter did drop something; otherwise the count of 15 below could hold without
    // the proxy's links having been requested at all.
    EXPECT_GT(all.size(), scene.size());
    ASSERT_EQ(scene.size(), 15u);
    // Five pairs, each a two-way link followed by a one-way link six parameters higher. For k = 2,
    // scene[4] links 0x1002 both ways and scene[5] links 0x1008 one way. With the five that follow
    // from index 10, this makes 15.
    for (UWORD k = 0; k < 5; ++k)
    {
        EXPECT_EQ(scene[2 * k], (sLink{"rack/RirizOdu Scene Manager", UWORD(0x1000 + k),
                                       SurfaceObjectNames::SCENE_MANAGER, UWORD(0x1000 + k), 0, true, 0}));
        EXPECT_EQ(scene[2 * k + 1], (sLink{"rack/RirizOdu Scene Manager", UWORD(0x1006 + k),
                                           SurfaceObjectNames::SCENE_MANAGER, UWORD(0x1006 + k), 0, false, 0}));
    }
    // Then the scene manager's own: the undo backups of each role, both ways.
    for (UWORD k = 0; k < 5; ++k)
        EXPECT_EQ(scene[10 + k], (sLink{SurfaceObjectNames::SCENE_MANAGER, UWORD(0x1022 + k),
                                        "rack/RirizOdu Scene Manager", UWORD(0x1022 + k), 0, true, 0}));
    // The surface's safes follow the rack's other-settings safes.
    EXPECT_TRUE(
        Has({"rack/Scene safe manager", 0x1007, IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x1149, 1, false, 0}));
    // The rack's two links, beside each MIDI strip's output.
    std::vector<sLink> midi;
    int strips = 0;
    for (const sLink &l : With("Surface MIDI Manager"))
    {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        if (l.mSource.rfind("Surface Strip, MIDI ", 0) == 0)
            ++strips;
        else
            midi.push_back(l);
    }
    EXPECT_EQ(strips, 32);
    ASSERT_EQ(midi.size(), 2u);
    // Of the two links that belong to no strip, the first is only counted and the second is
    // compared in full.
    EXPECT_EQ(midi[1], (sLink{"rack/MIDI Manager", 0x1002, "Surface MIDI Manager", 0x1002, 0, true, 0}));
    EXPECT_TRUE(Has({"rack/Channel Mapper", 0x10F2, SurfaceObjectNames::TALK_SWITCH, 0x1000, 255, true, 0}));
    EXPECT_TRUE(Has({SurfaceObjectNames::PROCESSING_TFT_ROTARY, 0x1005, SurfaceObjectNames::PROCESSING_TFT_LED, 0x1000,
                     0, false, 0}));
    EXPECT_TRUE(Has({SELECTOR, 0x10D6, BankSwitcherProtocol::OBJECT_NAME, 0x1005, 1, true, 0}));
    EXPECT_TRUE(Has({BankSwitcherProtocol::OBJECT_NAME, 0x1005, RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDA, 255,
                     false, 0}));
}

TEST_F(SurfaceLinks, ThePreampRowsOnlyOnFullSizeModelsAndThePEQBandsInOrder)
{
    Build(9);
    EXPECT_TRUE(Has({SELECTOR, 0x100C, SurfaceObjectNames::POLARITY_SWITCH, 0x1000, 1, true, 0}));
    EXPECT_EQ(With(SurfaceObjectNames::SWITCH_48V).size(), 1u);
    const std::vector<sLink> hm = With(SurfaceObjectNames::PEQFrequencyRotary(2));
    // The size is asserted first because the two entries are then read by index.
    ASSERT_EQ(hm.size(), 2u);
    // For index 2 the parameters are 0x1041 and 0x103F. The order is part of the check: the
    // one-way link with the higher parameter is requested before the two-way link.
    EXPECT_EQ(hm[0], (sLink{SELECTOR, 0x1037 + 10, SurfaceObjectNames::PEQFrequencyRotary(2), 0x1002, 1, false, 0}));
    EXPECT_EQ(hm[1], (sLink{SELECTOR, 0x1035 + 10, SurfaceObjectNames::PEQFrequencyRotary(2), 0x1000, 1, true, 0}));
    EXPECT_TRUE(Has({SELECTOR, 0x1048, SurfaceObjectNames::PEQ_IN_SWITCH, 0x1000, 1, true, 0}));
}

TEST_F(SurfaceLinks, ACompactModelRequestsNoPreampRow)
{
    Build(12);
    // With looks at both ends of each link, so an empty result means that the control is neither a
    // source nor a destination.
    for (const char *name : {SurfaceObjectNames::SWITCH_48V, SurfaceObjectNames::PAD_SWITCH,
                             SurfaceObjectNames::PREAMP_GAIN_ROTARY, SurfaceObjectNames::POLARITY_SWITCH})
        EXPECT_TRUE(With(name).empty()) << name;
    // The scene links and the PEQ switch are still there, which shows that the empty results above
    // come from the model and not from a surface that made no links.
    EXPECT_EQ(
        Without(With(SceneManagerProtocol::RACK_OBJECT_NAME), SceneManagerIntermediateDataProtocol::RACK_OBJECT_NAME)
            .size(),
        15u);
    EXPECT_EQ(With(SurfaceObjectNames::PEQ_IN_SWITCH).size(), 1u);
}

TEST_F(SurfaceLinks, TheMonoMeterFollowsTheMainMixModeAndIsRelinkedOnAChange)
{
    // Has to be set before Build, since the first choice of meter source is made from the
    // configuration the surface finds then.
    mRack.mMainMixMode = eMainMixMode(1);
    Build(9);
    EXPECT_TRUE(Has({RTAControlProtocol::METERING_REPEATER_NAME, 0x1DC1, SurfaceObjectNames::MAIN_METER_MONO, 0x1001, 0,
                     false, 0}));
    EXPECT_TRUE(Has({RTAControlProtocol::METERING_REPEATER_NAME, 0x1DC2, SurfaceObjectNames::PAFL_MONO_PEAK_LED, 0x1000,
                     0, false, 0}));
    // Zero while the meter uses the fixed parameters 0x1DC1 and 0x1DC2. A parameter that depends
    // on the mix number is reported only after the change below.
    EXPECT_EQ(mSurface->GetMonoMeterParamPoint(), 0);

    sMixerConfigurationSettings lcr = mRack;
    lcr.mMainMixMode = eMainMixMode(5);
    ASSERT_TRUE(lcr.IsValid());
    // The mix number of the main at index 2, the third, in the new mode. A result of 255 means
    // that there is no such mix, and the parameters computed from it below would be meaningless.
    const UBYTE m = lcr.GetNumberOfMixChannel(MAIN_CHANNEL, 2);
    ASSERT_NE(m, 255);
    mRack = lcr;
    // Marks the end of Build's links, so the comparison below sees only what the change requested.
    const size_t before = mBuilder->mLinks.size();
    {
        cSyscallPollLocker lock;
        mSurface->NewMixerConfiguration(false, true);
    }
    // The order matters: both old links are taken away, with the same parameters they were made
    // with, before the two new ones are made. With m = 8 the new source parameters would be 0x15D1
    // and 0x1D63.
    const std::vector<sLink> expected = {
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1DC1, SurfaceObjectNames::MAIN_METER_MONO, 0x1001, 0, false,
         255},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1DC2, SurfaceObjectNames::PAFL_MONO_PEAK_LED, 0x1000, 0, false,
         255},
        {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(0x15C9 + m), SurfaceObjectNames::MAIN_METER_MONO, 0x1001, 0,
         false, 0},
        {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(0x1D5B + m), SurfaceObjectNames::PAFL_MONO_PEAK_LED, 0x1000,
         0, false, 0},
    };
    // The mono meter's links; the PAFL meters are made again beside them.
    std::vector<sLink> mono;
    int paflMeters = 0;
    for (const sLink &l : Links(before))
    {
        if (l.mDestination == SurfaceObjectNames::MAIN_METER_MONO ||
            l.mDestination == SurfaceObjectNames::PAFL_MONO_PEAK_LED)
            mono.push_back(l);
        // Adds one for each link to the left meter, whether made or removed, so one removal and
        // one new link give 2.
        paflMeters += l.mDestination == SurfaceObjectNames::MAIN_METER_LEFT;
    }
    EXPECT_EQ(mono, expected);
    EXPECT_EQ(paflMeters, 2) << "removed and made again";
    EXPECT_EQ(mSurface->GetMonoMeterParamPoint(), 0x15C9 + m);
    EXPECT_EQ(mSurface->GetMonoMeterPeakParamPoint(), 0x1D5B + m);

    // Unchanged: no link.
    const size_t after = mBuilder->mLinks.size();
    {
        cSyscallPollLocker lock;
        // mRack has not changed since the previous call, so the surface has to notice by
        // comparison that there is nothing to relink.
        mSurface->NewMixerConfiguration(true, false);
    }
    EXPECT_EQ(mBuilder->mLinks.size(), after);
}

TEST_F(SurfaceLinks, EveryLinkedControlExistsSoEveryLocalLinkIsMade)
{
    Build(11);
    // Created after Build, so it counts the traces of the draining, when the recorded links are
    // worked through.
    cTraceCollector traces;
    testing::internal::CaptureStdout();
    Drain();
    // The limit ends the loop even if the builder never becomes idle, so a stuck builder cannot
    // hang the test.
    for (int i = 0; i < 2000 && mBuilder->IsBusy(); ++i)
        Drain();
    testing::internal::GetCapturedStdout();
    // Every parameter a link names lies within its object.
    EXPECT_EQ(traces.Count("Add Parameter out of range"), 0);
    cSyscallPollLocker lock;
    // Looks up local objects only. A link is skipped if its source has a path separator or does
    // not begin with "Control Surface", and a destination is looked up only if it begins that way
    // too.
    for (const sLink &l : Links())
    {
        // The rack's channel selector is named without the rack's prefix.
        if (l.mSource.find('/') != std::string::npos || l.mSource.rfind("Control Surface", 0) != 0 ||
            l.mSource.rfind("Control Surface Channel Selector 0", 0) == 0)
            continue;
        EXPECT_NE(gRegistryRouter->FindObjectByName(l.mSource.c_str()), nullptr) << l.mSource;
        if (l.mDestination.rfind("Control Surface", 0) == 0)
        {
            EXPECT_NE(gRegistryRouter->FindObjectByName(l.mDestination.c_str()), nullptr) << l.mDestination;
        }
    }
}

TEST_F(SurfaceLinks, UnlockingMovesEveryFaderOfEveryBoard)
{
    Build(10);
    cSyscallPollLocker lock;
    // Locking first gives the unlock something to undo: every driver has to be disabled before the
    // test checks that it is enabled again.
    mSurface->SetSurfaceLock(true);
    const std::vector<cMotorFaderUSBDriver *> drivers = mSurface->GetMotorFaderUSBDrivers();
    // Without this size check an empty list would let all the loops below pass.
    ASSERT_EQ(drivers.size(), 3u);
    for (cMotorFaderUSBDriver *driver : drivers)
        EXPECT_TRUE(driver->IsDisabled());
    mSurface->SetSurfaceLock(false);
    for (cMotorFaderUSBDriver *driver : drivers)
    {
        EXPECT_FALSE(driver->IsDisabled());
        // The flag is expected on each fader without any of them having been moved in the test, so
        // unlocking must set it unconditionally.
        for (UBYTE fader = 0; fader < driver->GetNumberOfFaders(); ++fader)
            EXPECT_TRUE(driver->GetMotorFaderMoveFlag(fader));
    }
}

TEST_F(SurfaceLinks, TheRecallFilterJoinsSafesSceneAndAHeldRoleOnly)
{
    // One byte for each filtered item. MIDI strip n is at 34 + 2n and its name and colour at 35 +
    // 2n, so strip 5 has byte 44 and the name of channel 31 has byte 97.
    std::vector<UBYTE> safes(cSurface::RECALL_FILTER_SIZE, 0);
    safes[35] = 1; // MIDI name and colour channel 0
    mSetup.mSceneSafesFilter = [&] { return safes; };
    // Returning false stands for a role that is not held, and leaves the filter as it was passed
    // in. For role 2 the callback gives the vector its full size before it sets a byte.
    mSetup.mRoleRecallFilter = [](UBYTE role, std::vector<UBYTE> &filter) {
        if (role != 2)
            return false;
        filter.assign(cSurface::RECALL_FILTER_SIZE, 0);
        filter[34 + 2 * 5] = 1; // MIDI strip 5
        return true;
    };
    Build(9);
    std::vector<UBYTE> scene(cSurface::RECALL_FILTER_SIZE, 0);
    scene[35 + 2 * 31] = 1;
    cSyscallPollLocker lock;
    // Role 0 is not held, so the result is the safes joined with the scene: channels 0 and 31 are
    // filtered, channel 1 is not, and strip 5 stays free.
    mSurface->SetRecallFiltersAndRoleID(scene, 0, false);
    auto *names = static_cast<cNameColourManager *>(mSurface->GetObject(cSurface::OBJ_MIDI_STRIP_NAME_COLOUR));
    EXPECT_TRUE(names->GetChannelNameFilter(0, 0));
    EXPECT_TRUE(names->GetChannelColourFilter(0, 31));
    EXPECT_FALSE(names->GetChannelNameFilter(0, 1));
    cSurfaceChannels *channels = mSurface->GetSurfaceChannels();
    EXPECT_FALSE(channels->GetChannel(MIDI_STRIP_CHANNEL, 5)->IsRecallFiltered());
    EXPECT_FALSE(mSurface->GetRTARecallFlag());

    // Same scene filter, now with the held role, which adds byte 44. The last argument comes back
    // as the RTA recall flag.
    mSurface->SetRecallFiltersAndRoleID(scene, 2, true);
    EXPECT_TRUE(channels->GetChannel(MIDI_STRIP_CHANNEL, 5)->IsRecallFiltered());
    EXPECT_EQ(mSurface->GetRecallFilter()[44], 1);
    EXPECT_TRUE(mSurface->GetRTARecallFlag());
    {
        // A role the role manager does not hold adds nothing.
        cTraceCollector traces;
        // The joined filter is made afresh on each call. The byte that role 2 added is gone again,
        // while the one from the safes remains.
        mSurface->SetRecallFiltersAndRoleID(scene, 7, false);
        EXPECT_EQ(traces.Count("No recall filter for role 7"), 1);
    }
    EXPECT_FALSE(channels->GetChannel(MIDI_STRIP_CHANNEL, 5)->IsRecallFiltered());
    EXPECT_TRUE(names->GetChannelNameFilter(0, 0));

    channels->GetChannel(DCA_CHANNEL, 2)->SetMCAValue(0x1000);
    // Recalling a scene puts the strip's MCA value back to 0x8000, whatever it was before.
    mSurface->SceneRecalled();
    EXPECT_EQ(channels->GetChannel(DCA_CHANNEL, 2)->GetMCAValue(), 0x8000);
}

TEST_F(SurfaceLinks, ThePatchBayMirrorMovesAnInputStripsPreampAndSocketText)
{
    Build(11);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    // Taken after the drain, so links that were still being requested at start-up are not mistaken
    // for results of the patch.
    const size_t mark = mBuilder->mLinks.size();
    // The rack patches input 10 to its analogue socket 4.
    PatchInput(9, 0, 3);
    const std::string strip = "Surface Strip, Input Channel 10";
    // Numbers in the message count from 0 and those in names from 1: input 9 and socket 3 become
    // "Input Channel 10" and "Number 04", and the socket text becomes "R-4".
    const sLink trim{"RirizOdu Analogue Input, Number 04", 0x1001, strip, 0x1030, 1, true, 0};
    const std::vector<sLink> links = Links(mark);
    EXPECT_NE(std::find(links.begin(), links.end(), trim), links.end());
    cSyscallPollLocker lock;
    EXPECT_STREQ(mSurface->GetSurfaceChannels()->GetChannel(INPUT_CHANNEL, 9)->GetSocketIDText(), "R-4");
}

// An input fed from the surface's second option port, which holds a
// three-pair AES card, has its sample-rate converter on the processing
// section: the small selector links the card's first pair to the rack
// selector, for it knows the surface's option-port cards.
TEST_F(SurfaceLinks, AnInputFedFromAnAESCardInAnOptionPortLinksTheCardsPair)
{
    // The setting only has to exist while the surface is built. It is removed straight after
    // Build, so the later patch has to work from what the surface took in then.
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{"1F", "1F"});
    Build(9);
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    const size_t mark = mBuilder->mLinks.size();
    // The rack patches input 1 to the surface's socket 172, the second
    // port's first AES pair.
    PatchInput(0, 1, 172);
    char card[OBJECT_PATH_SIZE];
    std::snprintf(card, sizeof card, IOObjectNames::AES_OPTION_CARD, 5);
    const std::string rackSelector = ChannelSelectorProtocol::SelectorName(1);
    // The link runs both ways between the card's first pair, index 0, and the first parameter of
    // the selector's block, because the patched input is input 0.
    const sLink pair{card, DigitalIOProtocol::AESCardInputPair(0), rackSelector, UWORD(ChannelSelectorProtocol::INPUT_SRC_BYPASS_BLOCK), 0xFF, true, 0};
    const std::vector<sLink> links = Links(mark);
    EXPECT_NE(std::find(links.begin(), links.end(), pair), links.end());
}

TEST_F(SurfaceLinks, TheSmallChannelSelectorFollowsTheSelectorTheRackGave)
{
    // The callback's 3 becomes "04" in the object name, and the rack prefix is put in front of it.
    mSetup.mChannelSelectorNumber = [] { return UBYTE(3); };
    Build(9, "rack/");
    ASSERT_NE(mSurface->GetChannelSelectorLite(), nullptr);
    const std::vector<sLink> links = With("rack/Control Surface Channel Selector 04");
    // The first link has parameter 0x1000 and the last 0x10DA. That span holds 0xDA + 1 = 219
    // parameters, the number of links expected.
    ASSERT_EQ(links.size(), 219u);
    EXPECT_EQ(links.front().mDestination, SELECTOR);
    EXPECT_EQ(links.front().mSourceParameter, 0x1000);
    EXPECT_EQ(links.back().mSourceParameter, 0x10DA);
}

// The patch-bay mirror maps mix numbers and stereo pairs by the rack's
// current configuration, so copy, paste and reset find the source of a
// main strip that only the new main mix mode has.
TEST_F(SurfaceLinks, ThePatchBayMirrorAndTheCopyPasteLookupsFollowTheRacksConfigurations)
{
    // The callback reads this array by reference, so setting an entry later changes what the
    // surface gets at its next enquiry.
    std::array<bool, 64> pairs{};
    mSetup.mRackStereoInputPairs = [&pairs] { return pairs; };
    mRack.mMainMixMode = eMainMixMode(1);
    Build(11);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    cChannelMapperDiscovery *mirror = nullptr;
    {
        cSyscallPollLocker lock;
        mirror = dynamic_cast<cChannelMapperDiscovery *>(
            gRegistryRouter->FindObjectByName(ChannelMapperDiscoveryProtocol::OBJECT_NAME));
    }
    ASSERT_NE(mirror, nullptr);
    // The rack patches the third main's external input to its socket 8.
    std::vector<UBYTE> mains(6 * 3, 0);
    // Six mains of three bytes each, all muted except the one at index 2, whose entry takes bytes
    // 6 to 8: the kind, 0 and 7.
    for (size_t n = 0; n < 6; ++n)
        mains[n * 3] = SOURCE_MUTED_CHANNEL;
    mains[2 * 3] = SOURCE_STAGEBOX_INPUT;
    mains[2 * 3 + 2] = 7;
    Post(0, mirror->GetHandle(), 0, 0x109A + 4, mains);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();

    sMixerConfigurationSettings lcr = mRack;
    lcr.mMainMixMode = eMainMixMode(5);
    ASSERT_TRUE(lcr.IsValid());
    // The patch was sent while the old mode was in force and is not sent again. The mirror
    // therefore has to keep the entry for the third main and find it once the new configuration
    // makes that strip exist.
    mRack = lcr;
    pairs[3] = true;
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // Both notifications are needed: the first brings the main mix mode to the mirror, the
        // second the stereo pairs.
        mSurface->NewMixerConfiguration(false, true);
        mSurface->NewInputConfiguration();
    }
    testing::internal::GetCapturedStdout();
    cSyscallPollLocker lock;
    EXPECT_EQ(mirror->GetMixerConfiguration().mMainMixMode, eMainMixMode(5));
    EXPECT_TRUE(mirror->IsInputPairStereo(3));
    // Goes through the shared helper instance instead of asking the mirror directly, so it also
    // covers the path that copy, paste and reset use.
    const sAudioSource centre = cCopyPasteResetHelpers::Instance()->GetChannelAudioSource({MAIN_CHANNEL, 2});
    EXPECT_EQ(centre.mSourceType, SOURCE_STAGEBOX_INPUT);
    EXPECT_EQ(centre.mSourceNumber, 7);
}

TEST_F(SurfaceLinks, MixStripsRebuiltForANewMixerConfigurationFindTheirExternalInputsByIt)
{
    Build(11);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    const std::string socket = "RirizOdu Analogue Input, Number 05";
    // The strips whose preamp links the socket makes.
    auto linkedToSocket = [&](size_t from) {
        // A set, because one strip may get several links from the socket. Removals are left out,
        // since only strips that end up linked are of interest.
        std::set<std::string> strips;
        for (const sLink &l : Links(from))
            if (l.mSource == socket && l.mRemove == 0)
                strips.insert(l.mDestination);
        return strips;
    };
    // Compared as a whole set, so a link from the socket to any other strip fails the test too.
    const std::set<std::string> aux = {"Surface Strip, Mix Channel Mono Aux 01"};
    size_t mark = mBuilder->mLinks.size();
    // The rack patches the first mono aux's external input to its socket 5.
    PatchFirstMonoAux(SOURCE_STAGEBOX_INPUT, 4);
    ASSERT_EQ(linkedToSocket(mark), aux);

    // The aux's new strip must still find the socket.
    mark = mBuilder->mLinks.size();
    // The patch is not repeated. The rebuilt strip must find its socket from the entry already
    // received, looked up by the new mix number.
    AddTwoMonoGroups();
    EXPECT_EQ(linkedToSocket(mark), aux);
}

// The small channel selector's gain, 48 V and pad of a mix external input
// follow the mix to its new number, so the processing section turns the
// preamp of the mix's own socket.
TEST_F(SurfaceLinks, TheSmallSelectorRelinksAMixsExternalInputByTheNewConfiguration)
{
    namespace P = ChannelSelectorProtocol;
    Build(9);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(mSurface->GetChannelSelectorLite(), nullptr);
    const std::string socket = "Surface Analogue Input, Number 04";
    const std::string rackSelector = P::SelectorName(1);
    // The mixes of the rack selector whose preamp gain the small selector
    // links to (or unlinks from) the socket.
    auto gains = [&](size_t from, bool removed) {
        // Collects mix numbers: a destination parameter inside the 64 of the gain block, less the
        // start of the block, is the mix. `removed` chooses between links taken away and links
        // made.
        std::set<int> mixes;
        for (const sLink &l : Links(from))
            if (l.mSource == socket && l.mDestination == rackSelector && (l.mRemove != 0) == removed &&
                l.mDestinationParameter >= P::MIX_PREAMP_GAIN_BLOCK &&
                l.mDestinationParameter < P::MIX_PREAMP_GAIN_BLOCK + 64)
                mixes.insert(l.mDestinationParameter - P::MIX_PREAMP_GAIN_BLOCK);
        return mixes;
    };
    // Taken from mRack before the change; the same question is asked again afterwards, when the
    // added groups have moved the aux.
    const int before = mRack.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    size_t mark = mBuilder->mLinks.size();
    // The rack patches the first mono aux's external input to the surface's
    // own socket 4.
    PatchFirstMonoAux(SOURCE_ZORVANE_INPUT, 3);
    ASSERT_EQ(gains(mark, false), std::set<int>{before});

    mark = mBuilder->mLinks.size();
    AddTwoMonoGroups();
    const int after = mRack.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    // If the mix number stayed the same, the two checks below could not tell a proper relink from
    // a link made again in the old place.
    ASSERT_NE(after, before);
    EXPECT_EQ(gains(mark, true), std::set<int>{before}) << "taken away from the mix it was made for";
    EXPECT_EQ(gains(mark, false), std::set<int>{after}) << "made again for the aux's new mix";
}

TEST_F(SurfaceLinks, ANewInputConfigurationRebuildsTheStripsAndReachesTheMixAssignments)
{
    std::array<bool, 64> pairs{};
    mSetup.mRackStereoInputPairs = [&] { return pairs; };
    Build(9);
    // Pair n stands for inputs 2n and 2n + 1, so the two entries make inputs 0 and 1 one stereo
    // input and inputs 2 and 3 another.
    pairs[0] = true;
    pairs[1] = true;
    cSyscallPollLocker lock;
    mSurface->NewInputConfiguration();
    cSurfaceChannels *channels = mSurface->GetSurfaceChannels();
    EXPECT_NE(channels->GetChannel(INPUT_CHANNEL, 0), nullptr);
    // A stereo pair has a strip only under its first input; asking for the second gives null,
    // which callers have to expect.
    EXPECT_EQ(channels->GetChannel(INPUT_CHANNEL, 1), nullptr);
    EXPECT_NE(channels->GetChannel(INPUT_CHANNEL, 2), nullptr);
    EXPECT_EQ(channels->GetChannel(INPUT_CHANNEL, 3), nullptr);
    EXPECT_NE(channels->GetChannel(INPUT_CHANNEL, 4), nullptr);
    auto *mixAssignments = static_cast<cMixAssignmentsCopyPasteResetManager *>(
        mSurface->GetObject(cSurface::OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET));
    ASSERT_NE(mixAssignments, nullptr);
    // 128 inputs, less one for each of the two pairs, leave 126 units.
    EXPECT_EQ(mixAssignments->GetNumberOfInputUnits(), 126);
    // The first input of each unit. Units 0 and 1 are the pairs and begin at inputs 0 and 2; from
    // unit 2 on each unit is a single input, beginning at 4.
    const std::vector<int> expected = {0, 2, 4, 5, 6};
    for (int unit = 0; unit < 5; ++unit)
        EXPECT_EQ(mixAssignments->GetInputUnitChannel(unit), expected[size_t(unit)]) << unit;
}

// A paste or reset of mix assignments changes what the strips show, so the
// surface's bank switchers draw their strips again.
TEST_F(SurfaceLinks, AMixAssignmentsResetRedrawsTheBankSwitchersStrips)
{
    Build(9);
    Drain();
    cChannelListener *listener = nullptr;
    cChannelStripControl *shown = nullptr;
    {
        cSyscallPollLocker lock;
        cBankSwitcherManager *banks = mSurface->GetBankSwitcherManager();
        ASSERT_NE(banks, nullptr);
        // Stops at the first bank whose first strip shows a control. Banks without a switcher are
        // passed over.
        for (int b = 0; b < cBankSwitcherManager::NUMBER_OF_BANKS && shown == nullptr; ++b)
            if (cBankSwitcher *bank = banks->GetBankSwitcher(eBank(b)))
                if ((shown = bank->GetShownControl(0)) != nullptr)
                    listener = bank->GetListener(0);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(listener, nullptr);
        // Cutting the connection by hand makes the redraw visible. Had the listener stayed
        // connected, it would show the same control before and after, and the last check would
        // prove nothing.
        listener->Disconnect();
        ASSERT_EQ(listener->GetConnectedControl(), nullptr);
    }
    const cNetObject *mixAssignments = mSurface->GetObject(cSurface::OBJ_MIX_ASSIGNMENTS_COPY_PASTE_RESET);
    ASSERT_NE(mixAssignments, nullptr);
    // Sent as a message from the local connection, so the reset takes the ordinary route through
    // the object's message handling. The payload names the channel type and channel 0.
    Post(LOCAL_CONNECTION_ID, mixAssignments->GetHandle(), 0, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
         {UBYTE(INPUT_CHANNEL), 0});
    Drain();
    cSyscallPollLocker lock;
    EXPECT_EQ(listener->GetConnectedControl(), shown);
}

TEST_F(SurfaceLinks, AMixerConfigurationChangeRebuildsTheStripsUnlessAShowIsRecalled)
{
    Build(9);
    cSurfaceChannels *channels = mSurface->GetSurfaceChannels();
    sMixerConfigurationSettings more = mRack;
    more.mNumberOfMonoAuxes = UBYTE(mRack.mNumberOfMonoAuxes + 2);
    ASSERT_TRUE(more.IsValid());
    mRack = more;
    // Index of the last of the added auxes. It has no strip until the surface is told, which the
    // first check inside the block confirms.
    const UBYTE last = UBYTE(more.mNumberOfMonoAuxes - 1);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(channels->GetChannel(MONO_AUX_CHANNEL, last), nullptr);
        // Without a show recall the strips are rebuilt within the call, so they can be checked
        // while the same lock is held.
        mSurface->NewMixerConfiguration(false, true);
        EXPECT_NE(channels->GetChannel(MONO_AUX_CHANNEL, last), nullptr);
    }
    // A show recall leaves only the MIDI and unused strips until the input
    // configuration follows.
    more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes - 1);
    mRack = more;
    cSyscallPollLocker lock;
    // The soft keys' lookups wait for the input configuration as well.
    auto *helpers = dynamic_cast<cSoftControlAssignmentHelpers *>(
        gRegistryRouter->FindObjectByName(SurfaceSoftControlsProtocol::ASSIGNMENT_HELPER_NAME));
    ASSERT_NE(helpers, nullptr);
    // The first argument marks a show recall. Mixer and input configuration then arrive one after
    // the other, and the strips are built only at the second.
    mSurface->NewMixerConfiguration(true, true);
    EXPECT_TRUE(channels->GetAllChannelStrips().empty());
    EXPECT_NE(channels->GetChannel(MIDI_STRIP_CHANNEL, 31), nullptr);
    EXPECT_NE(channels->GetUnusedChannel(), nullptr);
    // The helpers still report the earlier count, one more than the new one, until
    // NewInputConfiguration below.
    EXPECT_EQ(helpers->GetMixerConfiguration().mNumberOfMonoAuxes, UBYTE(more.mNumberOfMonoAuxes + 1));
    mSurface->NewInputConfiguration();
    EXPECT_EQ(helpers->GetMixerConfiguration().mNumberOfMonoAuxes, more.mNumberOfMonoAuxes);
    EXPECT_NE(channels->GetChannel(MONO_AUX_CHANNEL, UBYTE(last - 1)), nullptr);
    EXPECT_EQ(channels->GetChannel(MONO_AUX_CHANNEL, last), nullptr);
}

TEST_F(SurfaceLinks, AStatusChangeOfTheSurfacesRemoteIOMovesTheStripsFedFromIt)
{
    Build(11);
    Drain();
    // The link card reaches a surface remote I/O box, and input 10 is fed
    // from its first socket; input 11 from a rack socket.
    UWORD mirror = INVALID_HANDLE;
    {
        cSyscallPollLocker lock;
        mSurface->FarEndZorvaneIdChanged(0, 1);
        mirror = gRegistryRouter->FindObjectByName(ChannelMapperDiscoveryProtocol::OBJECT_NAME)->GetHandle();
    }
    std::vector<UBYTE> sources(128 * 3, 0);
    for (size_t n = 0; n < 128; ++n)
        sources[n * 3] = 20;
    // Input 10 takes bytes 27 to 29 with kind 1 and socket 12, input 11 bytes 30 to 32 with kind 0
    // and socket 3.
    sources[9 * 3] = 1;
    sources[9 * 3 + 2] = 12;
    sources[10 * 3] = 0;
    sources[10 * 3 + 2] = 3;
    Post(0, mirror, 0, 0x1000, sources);
    testing::internal::CaptureStdout();
    Drain();
    testing::internal::GetCapturedStdout();
    const std::string input10 = "Surface Strip, Input Channel 10";
    const std::string input11 = "Surface Strip, Input Channel 11";
    auto during = [&](const std::string &strip, const std::function<void()> &step) {
        // Returns the strip's links recorded while the step runs. There is no drain, so the
        // surface has to request or remove them within the call itself.
        const size_t mark = mBuilder->mLinks.size();
        {
            cSyscallPollLocker lock;
            step();
        }
        std::vector<sLink> links;
        for (const sLink &l : Links(mark))
            if (l.mSource == strip || l.mDestination == strip)
                links.push_back(l);
        return links;
    };
    const std::vector<sLink> dropped = during(input10, [&] { mSurface->StrondDeviceStatusChanging(4); });
    // With an empty list the loop below and the later comparison of sizes would pass without a
    // single link having moved.
    ASSERT_FALSE(dropped.empty());
    for (const sLink &l : dropped)
        EXPECT_NE(l.mRemove, 0) << l.mSource;
    // The change comes in two calls: the first takes the links away while the old status still
    // holds, the second makes the same number again under the new one.
    const std::vector<sLink> made = during(input10, [&] { mSurface->StrondDeviceStatusChanged(4, sStrondTrimReset()); });
    ASSERT_EQ(made.size(), dropped.size());
    for (const sLink &l : made)
        EXPECT_EQ(l.mRemove, 0) << l.mSource;
    // The rack's remote I/O feeds neither strip; the rack socket moves with nothing.
    EXPECT_TRUE(during(input10, [&] { mSurface->StrondDeviceStatusChanged(0, sStrondTrimReset()); }).empty());
    EXPECT_TRUE(during(input11, [&] { mSurface->StrondDeviceStatusChanging(4); }).empty());
    // Socket 12 of the surface link is no option port's socket.
    EXPECT_TRUE(during(input10, [&] { mSurface->PortBInputSocketTypeChanging(3, 12); }).empty());
}

TEST_F(SurfaceLinks, ARemoteIOBoxWithoutDigitalGainGetsItsTrimsOnTheSurfaceBackToUnity)
{
    Build(1);
    Drain();
    cSurfaceChannelMapper *mapper = mSurface->GetSurfaceChannelMapper();
    ASSERT_NE(mapper, nullptr);
    cSyscallPollLocker lock;
    // Held by reference, so the checks at the end see what the status change wrote into the
    // mapper's own image.
    auto &image = mapper->GetRouterImage();
    // Input 3 of the surface's first I/O port and input 3 of its own link.
    const int port = cSurfaceChannelMapper::START_OF_PORT_B_STROND_COEFFS + 2 * 3;
    const int link = cSurfaceChannelMapper::START_OF_STROND_COEFFS + 2 * 3;
    // Both trims start from the same value, so a difference at the end can come only from which
    // location the box is at.
    image.WriteTrim(port, 0x01000000, true);
    image.WriteTrim(link, 0x01000000, true);
    sStrondTrimReset box;
    // One card of eight inputs covers inputs 0 to 7, and so input 3.
    box.mLocation = 5;
    box.mInputsPerCard = 8;
    box.mNumberOfCards = 1;
    mSurface->StrondDeviceStatusChanged(5, box);
    EXPECT_EQ(image.GetCoefficient(port).mValue, cSurfaceChannelMapper::UNITY_COEFF);
    // The trim on the surface's own link is outside location 5 and has to keep its value, so the
    // reset must not run over all the coefficients.
    EXPECT_EQ(image.GetCoefficient(link).mValue, 0x01000000);
}

TEST_F(SurfaceLinks, TheEditorsLocalLinksAreSuppressedFromAnotherThread)
{
    Build(9);
    EXPECT_FALSE(mSurface->IsSuppressingEditorLocalDependencies());
    // The remote connection asks from the GUI thread, without the dispatch lock.
    std::thread gui([this] { mSurface->SetSuppressEditorLocalDependencies(true); });
    // Joining makes the other thread's write visible to the check that follows. The setter itself
    // must not need the dispatch lock, because its caller does not hold it.
    gui.join();
    EXPECT_TRUE(mSurface->IsSuppressingEditorLocalDependencies());
    mSurface->SetSuppressEditorLocalDependencies(false);
    EXPECT_FALSE(mSurface->IsSuppressingEditorLocalDependencies());
}
