// The scene-names and tap-tempo objects of the custom controller service in
// a booted rack: names reach listeners with their NUL and follow renames
// of the scenes asked for; tap times are held to the unit's program limits
// and converted to its encoding; tap meters pulse; program changes move the
// unit's tap links.
#include "RackServiceFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/CustomController/SceneNames.h"
#include "RirizOdu/Core/CustomController/TapTempoInterface.h"

namespace SceneNamesAndTapTempoTestDetail
{
using namespace RackServiceFixture;
// Link() finds the probe by this name, so it must match the name given to the constructor in
// SetUp().
constexpr const char *PROBE = "Custom Controller Objects Test Probe";
constexpr UWORD PROBE_PARAMETERS = 8;

// Runs a probe object beside the booted rack. Tests link a service parameter to the probe, post
// raw messages at the service objects and compare what the probe collected.
class cSceneNamesAndTapTempoTest : public cConfigManagerQVTTest
{
protected:
    void SetUp() override
    {
        // The rack has to be up before the probe is built, and the lock is held while the probe
        // joins the running core. TearDown() goes the other way round: probe first, then rack.
        cConfigManagerQVTTest::SetUp();
        cSyscallPollLocker lock;
        mProbe = std::make_unique<cProbe>(PROBE, PROBE_PARAMETERS);
    }
    void TearDown() override
    {
        mProbe.reset();
        cConfigManagerQVTTest::TearDown();
    }
    // With sync true the source sends its present value once the link exists; with false the probe
    // hears only what is sent later. A failed ASSERT in here ends this helper, not the calling
    // test. The inner block releases the lock before Settle() waits for the core.
    void Link(const char *source, UWORD parameter, bool sync)
    {
        {
            cSyscallPollLocker lock;
            ASSERT_TRUE(RequestParameterLink(source, parameter, PROBE, PARAMETER_BASE, sync, false));
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    UWORD SceneManager() const { return mBox->GetSceneManager()->GetHandle(); }
    UWORD SceneNames() const { return mManager->GetSceneNames()->GetHandle(); }
    UWORD TapTempo() const { return mManager->GetTapTempoInterface()->GetHandle(); }
    void Rename(UWORD scene, const std::string &name)
    {
        // The scene number goes high byte first, then the name and its NUL: scene 3 and "Verse"
        // make 00 03, five letters and 00, eight bytes in all.
        tBytes payload{UBYTE(scene >> 8), UBYTE(scene)};
        payload.insert(payload.end(), name.begin(), name.end());
        payload.push_back(0);
        ASSERT_TRUE(
            cCoreRunner::Post(SceneManager(), SceneManagerProtocol::M_SET_SCENE_NAME, payload, mProbe->GetHandle()));
    }
    void HeaderChanged(const tBytes &payload)
    {
        // Posted straight at the names object, not through the scene manager, so a test can choose
        // the size and repeat a header without a rename.
        ASSERT_TRUE(cCoreRunner::Post(SceneNames(), Protocol::SCENE_NAMES_P_HEADER_CHANGED, payload));
    }
    std::vector<tBytes> ProbeValues()
    {
        std::vector<tBytes> values;
        // Take() empties the probe, so a call returns just what arrived since the last one.
        // Messages with other methods are dropped along the way.
        for (const sReceived &r : mProbe->Take())
            if (r.mMethod == PARAMETER_BASE)
                values.push_back(r.mPayload);
        return values;
    }
    static tBytes Named(const std::string &name)
    {
        tBytes bytes(name.begin(), name.end());
        bytes.push_back(0);
        return bytes;
    }
    // High byte first: 2700 is 0x0A8C and becomes 0A 8C.
    static tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

    std::unique_ptr<cProbe> mProbe;
};

TEST_F(cSceneNamesAndTapTempoTest, BothObjectsAreRegisteredWithTheirParameters)
{
    cSyscallPollLocker lock;
    cNetObject *names = gRegistryRouter->FindObjectByName(Protocol::SCENE_NAMES_NAME);
    cNetObject *tap = gRegistryRouter->FindObjectByName(Protocol::TAP_TEMPO_NAME);
    ASSERT_NE(names, nullptr);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(names->GetNumberOfParameters(), 501);
    EXPECT_EQ(tap->GetNumberOfParameters(), 82);
    // The scene manager's header changes reach both the service and the names.
    EXPECT_GE(mBox->GetSceneManager()->GetNumberOfInformListItems(SceneManagerProtocol::P_HEADER_CHANGED), 2);
}

TEST_F(cSceneNamesAndTapTempoTest, AListenerGetsTheNameAndHearsOfRenamesOnce)
{
    Rename(3, "Verse");
    // The rename came before the link, so "Verse" can only arrive as the value sent on linking.
    Link(Protocol::SCENE_NAMES_NAME, Protocol::SceneNameParameter(3), true);
    EXPECT_EQ(ProbeValues(), std::vector<tBytes>{Named("Verse")});

    Rename(3, "Chorus");
    EXPECT_EQ(ProbeValues(), std::vector<tBytes>{Named("Chorus")});
    // A header change that keeps the name, and one of a scene nobody asked
    // for, send nothing.
    HeaderChanged(Word(3));
    Rename(4, "Bridge");
    HeaderChanged(Word(4));
    EXPECT_TRUE(ProbeValues().empty());
    // A header message of the wrong size is ignored.
    Rename(3, "Outro");
    mProbe->Take();
    HeaderChanged({0, 3, 0});
    HeaderChanged({3});
    EXPECT_TRUE(ProbeValues().empty());
}

TEST_F(cSceneNamesAndTapTempoTest, TapTimesAreHeldToTheProgramsLimits)
{
    struct sCase
    {
        UWORD mProgram;
        UWORD mMs;
        std::vector<tBytes> mOut;
    };
    // An empty list means that nothing is sent. Program 34 cuts 3000 and 3240 ms to 2700 but
    // refuses 3241; 3240 is 1.2 times 2700. Program 6 sends 0x8000 plus 16 per millisecond: 100 ms
    // gives 0x8000 + 1600 = 0x8640, while 700 ms is held to 680 and gives 0x8000 + 10880 = 0xAA80.
    const std::vector<sCase> cases{
        {34, 3000, {Word(2700)}},   {34, 3240, {Word(2700)}}, {34, 3241, {}},         {34, 4, {}},
        {35, 5, {Word(5)}},         {6, 100, {Word(0x8640)}}, {6, 700, {Word(0xAA80)}}, {6, 4, {}},
        {0, 100, {}},
    };
    Link(Protocol::TAP_TEMPO_NAME, Protocol::TAP_P_LEFT_TIME, false);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mProgram) + " " + std::to_string(c.mMs));
        ASSERT_TRUE(cCoreRunner::Post(TapTempo(), Protocol::TAP_P_PROGRAM_TYPE, Word(c.mProgram)));
        // The program must be set before the time, as it decides limits and encoding. Whatever
        // that change itself sent is discarded here.
        mProbe->Take();
        ASSERT_TRUE(cCoreRunner::Post(TapTempo(), Protocol::TAP_P_LEFT_TIME, Word(c.mMs)));
        EXPECT_EQ(ProbeValues(), c.mOut);
    }
    // Short payloads are dropped.
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), Protocol::TAP_P_LEFT_TIME, {0x0B}));
    EXPECT_TRUE(ProbeValues().empty());
}

TEST_F(cSceneNamesAndTapTempoTest, TapMetersPulseAtOrBelowTheThreshold)
{
    Link(Protocol::TAP_TEMPO_NAME, Protocol::TAP_P_GLOBAL_METER, false);
    // 0x7A00 is the highest word that still pulses; one step more sends nothing.
    for (const auto &[word, pulses] : std::vector<std::pair<UWORD, size_t>>{{0x7A00, 1}, {0x1000, 1}, {0x7A01, 0}})
    {
        ASSERT_TRUE(cCoreRunner::Post(TapTempo(), Protocol::TAP_P_GLOBAL_METER, Word(word)));
        const std::vector<tBytes> values = ProbeValues();
        // The size is asserted first because values[0] is read below.
        ASSERT_EQ(values.size(), pulses) << word;
        if (pulses)
            EXPECT_EQ(values[0], tBytes{Protocol::TAP_METER_PULSE});
    }
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), Protocol::TAP_P_GLOBAL_METER, {}));
    EXPECT_TRUE(ProbeValues().empty());
}

TEST_F(cSceneNamesAndTapTempoTest, AProgramChangeMovesTheUnitsFourTapLinks)
{
    constexpr UBYTE UNIT = 5;
    const UWORD program = UWORD(Protocol::TAP_P_PROGRAM_TYPE + UNIT);
    cNetObject *repeater = nullptr;
    {
        cSyscallPollLocker lock;
        repeater = gRegistryRouter->FindObjectByName(MeteringProtocol::RACK_METERING_REPEATER_NAME);
    }
    ASSERT_NE(repeater, nullptr);
    const UWORD leftMeter = cMeteringUtility::GetParamPoint(MeteringProtocol::METER_TYPE_FX_TAP_LEFT, UNIT);
    const UWORD rightMeter = cMeteringUtility::GetParamPoint(MeteringProtocol::METER_TYPE_FX_TAP_RIGHT, UNIT);
    // Counts the listeners of left time, right time, left meter and right meter, in that order.
    // The lock is taken anew on each call, so it is not held while the test posts.
    auto links = [&] {
        cSyscallPollLocker lock;
        cNetObject &tap = *mManager->GetTapTempoInterface();
        return std::vector<int>{tap.GetNumberOfInformListItems(UWORD(Protocol::TAP_P_LEFT_TIME + UNIT)),
                                tap.GetNumberOfInformListItems(UWORD(Protocol::TAP_P_RIGHT_TIME + UNIT)),
                                repeater->GetNumberOfInformListItems(leftMeter),
                                repeater->GetNumberOfInformListItems(rightMeter)};
    };
    // Program 1 has no tap links, which gives the baseline. Later counts are compared with it,
    // since other objects may listen to the same parameters.
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), program, Word(1)));
    const std::vector<int> without = links();
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), program, Word(34)));
    EXPECT_EQ(links(), (std::vector<int>{without[0] + 1, without[1] + 1, without[2] + 1, without[3] + 1}));
    EXPECT_TRUE(mManager->GetFXTapFlags()[UNIT]);
    EXPECT_EQ(mManager->GetTapTempoInterface()->GetProgramType(UNIT), 34u);
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), program, Word(6)));
    // Going from one tap program to another leaves one link each: the old links are replaced, not
    // added to.
    EXPECT_EQ(links(), (std::vector<int>{without[0] + 1, without[1] + 1, without[2] + 1, without[3] + 1}));
    ASSERT_TRUE(cCoreRunner::Post(TapTempo(), program, Word(1)));
    EXPECT_EQ(links(), without);
    EXPECT_FALSE(mManager->GetFXTapFlags()[UNIT]);
}
} // namespace SceneNamesAndTapTempoTestDetail
