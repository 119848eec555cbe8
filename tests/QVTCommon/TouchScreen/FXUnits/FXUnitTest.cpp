// The FX rack's unit models on a running core with the real point manager
// and channel model: their links to the FX managers and the channel mapper
// (stand-ins on connection 0), the short flags, the program, the control
// targets, and what their patching says and does.
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace FXUnitTestDetail
{
namespace U = FXUnitProtocol;
namespace M = ChannelMapperProtocol;
using tTask = cAudioSendReceivePointManager::sASRPMTask;

// Units count from zero in the code and from one in names, so ManagerName(2) gives "FX Manager
// 03".
std::string ManagerName(int unit)
{
    // snprintf cuts a longer result to 31 characters and still ends it with a NUL, so the buffer
    // can't be overrun.
    char name[32];
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit + 1);
    return name;
}

// Runs the GUI thread's queued work and the core until both are quiet.
void Pump()
{
    // Each side can queue work for the other: a GUI event may post to the core, and the core's
    // answer may come back as a GUI event. Hence the alternation, bounded at four rounds. A chain
    // with more hops than that needs more rounds. The last processEvents delivers what the final
    // Settle left for the GUI thread.
    for (int i = 0; i < 4; ++i)
    {
        QCoreApplication::processEvents();
        cCoreRunner::Settle();
    }
    QCoreApplication::processEvents();
}

// A parameter change of `from` as its own listeners get it.
void Inform(cProbe *from, UWORD method, const std::vector<UBYTE> &bytes)
{
    // The lock covers both building the message and handing it to the listeners, and is released
    // on return. Callers must Pump before they look at any effect.
    cSyscallPollLocker lock;
    cJTNetMessage message = MakeCoreMessage(0xFFFF, 0, 0xFFFF, method, bytes);
    from->InformOtherObjects(message);
}
} // namespace FXUnitTestDetail

class FXUnitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace FXUnitTestDetail;
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        {
            // The recording builder is installed before the core thread starts, so link requests
            // made by objects created later end up in mLinks. The lock is dropped again before the
            // thread is started.
            cSyscallPollLocker lock;
            mBuilder = new cRecordingBuilder;
            SetSystemBuilder(mBuilder);
        }
        mThread = std::make_unique<cSyscallThread>();
        mThread->StartSyscall();
        // This second lock lasts to the end of SetUp, so all the net objects below are created
        // under it.
        cSyscallPollLocker lock;
        mPoints = MakeNetObject<cAudioSendReceivePointManager>();
        // Sized from PARAMETER_BASE up to sixteen past the first short-send flag, so that the flag
        // of the last unit still falls inside the probe's parameters.
        mMapper = MakeNetObject<cProbe>(M::OBJECT_NAME, UWORD(M::P_FIRST_FX_SHORT_SEND + 16 - PARAMETER_BASE));
        // The managers carry the names the units link to and exist before any rack does, so a test
        // can expect its links to be made by the next Pump.
        for (int n = 0; n < 16; ++n)
            mManagers[size_t(n)] = MakeNetObject<cProbe>(ManagerName(n).c_str(), FXManagerProtocol::NUMBER_OF_PARAMETERS);
        mListener = MakeNetObject<cListener>("FX Unit Listener", 8);
    }
    // Teardown runs against the order of dependence: the models first, then the probes, discovery
    // and the point manager, then the thread, and the syscall layer last.
    void TearDown() override
    {
        // The channel model and the rack were given mPoints as a raw pointer, so they have to go
        // while the point manager is still alive.
        mChannels.reset();
        mRack.reset();
        {
            cSyscallPollLocker lock;
            mListener.reset();
            for (auto &manager : mManagers)
                manager.reset();
            mMapper.reset();
        }
        // The discovery instance is shared by the whole process. Deleting it here keeps one test's
        // stereo pairs and mixer configuration from reaching the next test.
        cDiscovery::DeleteInstance();
        {
            cSyscallPollLocker lock;
            mPoints.reset();
        }
        // The core thread goes only after the net objects are gone, and before the layer it runs
        // on is shut down.
        mThread.reset();
        UninitialiseSyscall();
    }

    // An empty prefix makes a local rack; one such as "rack/" makes the units treat their managers
    // as remote and use intermediates. The link requests are recorded when this returns, but a
    // test that relies on the links working must Pump first.
    void MakeRack(const char *prefix = "")
    {
        cSyscallPollLocker lock;
        mRack = std::make_unique<cFXRack>(mPoints.get());
        mRack->CreateAssignments(prefix);
    }
    // Takes the zero-based number. The cast to UBYTE means that only 0 to 255 arrive unchanged.
    cFXUnit *Unit(int n) const { return mRack->GetFXUnit(UBYTE(n)); }
    cProbe *Manager(int n) const { return mManagers[size_t(n)].get(); }

    // The rack's discovery object with these input pairs stereo and,
    // optionally, the default mixer configuration (stereo mains).
    void ConfigureRack(std::initializer_list<int> stereoPairs, bool mixer)
    {
        // Connect comes first because the stage box discovery object is fetched from the instance
        // straight afterwards.
        cDiscovery::Instance()->Connect("", nullptr, false);
        UWORD handle;
        {
            // The lock is held just long enough to read the handle; the posts below run without
            // it.
            cSyscallPollLocker lock;
            handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
        }
        // One byte for each pair of inputs: pair p covers inputs 2p and 2p + 1, so pair 1 is
        // inputs 2 and 3, and pair 63 is inputs 126 and 127.
        std::vector<UBYTE> pairs(64, 0);
        for (int pair : stereoPairs)
            pairs[size_t(pair)] = 1;
        // ASSERT_TRUE leaves the enclosing function with a plain return, which is why this helper
        // has to return void.
        ASSERT_TRUE(cCoreRunner::Post(handle, cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION, pairs));
        if (mixer)
        {
            // The message is one byte longer than the packed settings, to make room for the zero
            // written after them.
            cJTNetMessage packed(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
            packed.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
            // PackJTNetMessage returns the index just past what it wrote, and the extra zero byte
            // goes there.
            const UWORD end = sMixerConfigurationSettings::Default().PackJTNetMessage(packed, 0);
            packed.SetDataBufferUBYTE(0, end);
            std::vector<UBYTE> bytes(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
            ASSERT_TRUE(cCoreRunner::Post(handle, cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION, bytes));
        }
    }
    // The channel model, with these input pairs stereo.
    void MakeChannels(std::initializer_list<int> stereoPairs)
    {
        // Here the pairs go straight into the channel model's settings, without a discovery
        // object. Tests that ask about channels use this route, and tests of the rack's own stereo
        // tables use ConfigureRack.
        sInputConfigurationSettings input;
        for (int pair : stereoPairs)
            input.mStereo[pair] = true;
        mChannels = std::make_unique<cChannelManager>(sMixerConfigurationSettings::Default(), input, nullptr,
                                                      mPoints.get(), nullptr);
        FXUnitTestDetail::Pump();
    }
    // Zero-based, like Unit. MakeChannels must have run, since mChannels is empty until then.
    cChannel *Input(int n) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(n)); }

    // Patches one source to one target and pumps, so that on return the units have also reacted to
    // the change. That reaction may patch further points.
    void Feed(cAudioReceivePoint *target, cAudioSendPoint *source)
    {
        mPoints->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source}});
        FXUnitTestDetail::Pump();
    }
    void FeedInputs(cFXUnit *unit, const sAudioSource &first, const sAudioSource &second)
    {
        // Both inputs go into one batch. Two calls of Feed would pump in between, and the unit
        // would then act on a half-finished patch.
        mPoints->PerformTasks(
            {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, unit->GetAudioReceivePoint(0),
              mPoints->GetSendPoint(first)},
             {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, unit->GetAudioReceivePoint(1),
              mPoints->GetSendPoint(second)}});
        FXUnitTestDetail::Pump();
    }
    std::vector<sRecordedLink> LinksTo(const std::string &destination) const
    {
        // Copies the matching links under the lock, so the caller can read them after it is
        // released while the core goes on. The order of recording is kept, and tests index into
        // the result on that basis.
        std::vector<sRecordedLink> links;
        cSyscallPollLocker lock;
        for (const sRecordedLink &link : mBuilder->mLinks)
            if (link.mDestination == destination)
                links.push_back(link);
        return links;
    }

    cTwoUnitTable mTable; // nothing leaves this process
    // A plain pointer used for reading mLinks. The builder is handed to SetSystemBuilder, and the
    // fixture never deletes it.
    cRecordingBuilder *mBuilder = nullptr;
    std::unique_ptr<cSyscallThread> mThread;
    // Must outlive mRack and mChannels, which both keep working with its points.
    tNetObjectPtr<cAudioSendReceivePointManager> mPoints;
    tNetObjectPtr<cProbe> mMapper;
    std::array<tNetObjectPtr<cProbe>, 16> mManagers;
    tNetObjectPtr<cListener> mListener;
    // Empty until a test makes the rack, so Unit may only be called after that.
    std::unique_ptr<cFXRack> mRack;
    std::unique_ptr<cChannelManager> mChannels;
};

// Checks what a unit reports before any manager has told it anything, and how lookups outside the
// range end: in a null pointer rather than a neighbour's point.
TEST_F(FXUnitTest, TheRackHasSixteenUnitsNamedFromOne)
{
    MakeRack();
    for (int k = 0; k < 16; ++k)
    {
        ASSERT_NE(Unit(k), nullptr);
        EXPECT_EQ(std::string(Unit(k)->GetName()), FXUnitProtocol::UnitName(k));
        EXPECT_EQ(Unit(k)->GetNumber(), k);
        EXPECT_EQ(Unit(k)->GetNumberOfParameters(), 5);
        EXPECT_EQ(Unit(k)->GetProgramName(), "NoProgLoaded");
        EXPECT_EQ(Unit(k)->GetIFXDSPProgType(), IFX_EMPTY_RACK);
    }
    // Collecting starts after the rack is built, so the counts below cover only the two point
    // lookups that are out of range.
    cTraceCollector traces;
    EXPECT_EQ(mRack->GetFXUnit(16), nullptr);
    EXPECT_EQ(Unit(3)->GetAudioReceivePoint(2), nullptr);
    EXPECT_EQ(Unit(3)->GetAudioSendPoint(2), nullptr);
    EXPECT_EQ(traces.Count("GetAudioReceivePoint(FXInputNumber:2) out of range"), 1);
    EXPECT_EQ(traces.Count("GecAudioSendPoint(FXOutputNumber:2) out of range"), 1);
    // Inputs and outputs 2n and 2n + 1; the unit's own returns are fed by it.
    EXPECT_EQ(Unit(3)->GetAudioReceivePoint(1)->GetTarget(), (sAudioTarget{TARGET_FX_UNIT_INPUT, 7}));
    EXPECT_EQ(Unit(3)->GetAudioSendPoint(0)->GetSourceType(), SOURCE_FX_RETURN);
    EXPECT_EQ(Unit(3)->GetDefaultReturnRight()->GetSendPoint(), Unit(3)->GetAudioSendPoint(1));
}

// The order matters as well as the content, because the links are compared by index with the table
// below.
TEST_F(FXUnitTest, EachUnitQueuesItsFourLinksWithSyncInOrder)
{
    MakeRack();
    for (int n = 0; n < 16; ++n)
    {
        SCOPED_TRACE(n);
        // Read before any Pump: the requests are recorded by CreateAssignments itself, not by
        // later work on the core.
        const std::vector<sRecordedLink> links = LinksTo(FXUnitProtocol::UnitName(n));
        ASSERT_EQ(links.size(), 4u);
        const std::string manager = FXUnitTestDetail::ManagerName(n);
        // The mapper keeps two blocks of sixteen flags, one flag per unit: 0x1136 + 16 = 0x1146.
        // Unit 3 therefore listens to 0x1139 and 0x1149, while the destination parameters are the
        // same for every unit.
        const struct
        {
            std::string source;
            UWORD from, to;
            bool both;
        } expected[] = {{manager, 0x1000, 0x1000, false},
                        {manager, 0x1001, 0x1001, true},
                        {"Channel Mapper", UWORD(0x1136 + n), 0x1002, false},
                        {"Channel Mapper", UWORD(0x1146 + n), 0x1003, true}};
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(links[i].mSource, expected[i].source) << i;
            EXPECT_EQ(links[i].mSourceParameter, expected[i].from) << i;
            EXPECT_EQ(links[i].mDestinationParameter, expected[i].to) << i;
            EXPECT_EQ(links[i].mBidirectional, expected[i].both) << i;
            EXPECT_EQ(links[i].mSync, 1) << i;
        }
    }
    FXUnitTestDetail::Pump();
    // Made for real: the FX manager of unit 3 syncs both of its parameters.
    int syncs = 0;
    // Syncs are picked out by the handle of the asking unit. The two links of the table that start
    // at the manager should give one sync each.
    for (const auto &sync : Manager(2)->mSyncs)
        syncs += sync.mHandle == Unit(2)->GetHandle() ? 1 : 0;
    EXPECT_EQ(syncs, 2);
}

// A refusal is all or nothing: no link is requested, the stored prefix stays empty, and the unit
// goes on treating its manager as local.
TEST_F(FXUnitTest, APrefixLongerThanAnyUnitsIsRefusedAndLinksNothing)
{
    {
        // The rack is built by hand because MakeRack would already have created the assignments.
        cSyscallPollLocker lock;
        mRack = std::make_unique<cFXRack>(mPoints.get());
    }
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // Called on one unit rather than on the rack, so that exactly one refusal is traced.
        Unit(0)->CreateAssignments("an-eighteen-chars/"); // one over 17
    }
    EXPECT_TRUE(LinksTo(Unit(0)->GetName()).empty());
    EXPECT_EQ(traces.Count("refused"), 1);
    EXPECT_FALSE(Unit(0)->UsesIntermediates());
    EXPECT_EQ(std::string(Unit(0)->GetNamePrefix()), "");
}

TEST_F(FXUnitTest, ShortFlagsReachTheScreensOncePerChangeAndTheUnitsListeners)
{
    using namespace FXUnitTestDetail;
    MakeRack();
    Pump();
    {
        cSyscallPollLocker lock;
        // These links let the listener stand for another object that follows the unit's own copies
        // of the flags, not those of the mapper.
        RequestParameterLink(Unit(2)->GetName(), U::P_RETURN_IS_SHORT, "FX Unit Listener", 0x1000, true, false);
        RequestParameterLink(Unit(2)->GetName(), U::P_SEND_IS_SHORT, "FX Unit Listener", 0x1001, true, false);
    }
    Pump();
    // A new listener hears the flags at once.
    ASSERT_EQ(mListener->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1000)[0].mPayload, std::vector<UBYTE>{0});
    // The spies are set up after the first exchange has settled, so the initial values aren't
    // counted as changes.
    QSignalSpy returns(Unit(2), &cFXUnit::FXReturnIsShort);
    QSignalSpy sends(Unit(2), &cFXUnit::FXSendIsShort);
    Inform(mMapper.get(), UWORD(M::P_FIRST_FX_SHORT_RETURN + 2), {1});
    Pump();
    // Sends the same return flag a second time. The screens' signal must stay at one, but the unit
    // still passes the message on to its listeners.
    Inform(mMapper.get(), UWORD(M::P_FIRST_FX_SHORT_RETURN + 2), {1});
    Inform(mMapper.get(), UWORD(M::P_FIRST_FX_SHORT_SEND + 2), {1});
    Pump();
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(sends.count(), 1);
    EXPECT_TRUE(Unit(2)->IsFXReturnShort());
    EXPECT_TRUE(Unit(2)->IsFXSendShort());
    EXPECT_FALSE(Unit(3)->IsFXReturnShort());
    const auto passedOn = mListener->ReceivedWithMethod(0x1000);
    // Three messages for the return flag: the 0 on linking, then a 1 for each of the two informs.
    // The send flag was informed once, which makes two.
    ASSERT_EQ(passedOn.size(), 3u);
    EXPECT_EQ(passedOn[1].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1001).size(), 2u);
    // An empty flag is traced and changes nothing.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Unit(2)->GetHandle(), {{"empty return", U::P_RETURN_IS_SHORT, {}}, {"empty send", U::P_SEND_IS_SHORT, {}}},
        [] { Pump(); }));
    EXPECT_TRUE(Unit(2)->IsFXReturnShort());
    EXPECT_EQ(returns.count(), 1);
}

// Two levels of change are kept apart: a new program raises one signal, and a new unit type raises
// another as well. Classic and hall reverb both belong to the type named "QRV", so only the first
// of them changes the type.
TEST_F(FXUnitTest, AProgramOfTheSameUnitTypeChangesOnlyTheProgram)
{
    using namespace FXUnitTestDetail;
    MakeRack();
    Pump();
    cFXUnit *unit = Unit(4);
    QSignalSpy types(unit, &cFXUnit::EFXUnitTypeChanged);
    QSignalSpy programs(unit, &cFXUnit::IFXDSPProgTypeChanged);
    Manager(4)->Change(FXManagerProtocol::P_PROGRAM_TYPE, IFX_CLASSIC_REVERB);
    Pump();
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(programs.count(), 1);
    Manager(4)->Change(FXManagerProtocol::P_PROGRAM_TYPE, IFX_HALL_REVERB);
    Pump();
    // Repeating the current program raises nothing, so the program count stays at two: one for
    // classic, one for hall.
    Manager(4)->Change(FXManagerProtocol::P_PROGRAM_TYPE, IFX_HALL_REVERB);
    Pump();
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(programs.count(), 2);
    EXPECT_EQ(unit->GetSFXUnitType().mName, "QRV");
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_HALL_REVERB);
    // A payload too short to hold a program type is traced and dropped, and the hall reverb set
    // above stays.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        unit->GetHandle(), {{"one-byte program", U::P_PROGRAM_TYPE, {7}}, {"no program", U::P_PROGRAM_TYPE, {}}}));
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_HALL_REVERB);
    EXPECT_EQ(programs.count(), 2);
}

TEST_F(FXUnitTest, NamesAreTrimmedKeptToNineteenCharactersAndSentZeroed)
{
    using namespace FXUnitTestDetail;
    MakeRack();
    Pump();
    cFXUnit *unit = Unit(1);
    QSignalSpy names(unit, &cFXUnit::ProgramNameChanged);
    const std::string hall = "  Hall  ";
    Inform(Manager(1), FXManagerProtocol::P_PROGRAM_NAME, std::vector<UBYTE>(hall.begin(), hall.end() + 1));
    Pump();
    EXPECT_EQ(unit->GetProgramName(), "Hall");
    // The same characters without a terminator trim to the same "Hall", so there is no second
    // signal.
    Inform(Manager(1), FXManagerProtocol::P_PROGRAM_NAME, std::vector<UBYTE>(hall.begin(), hall.end()));
    Pump();
    EXPECT_EQ(names.count(), 1);
    // No NUL and longer than the field: the first 19 characters.
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The field has 20 bytes, one of them for the terminator. Of 26 letters the first 19 are kept,
    // A to S.
    Inform(Manager(1), FXManagerProtocol::P_PROGRAM_NAME, std::vector<UBYTE>(longName.begin(), longName.end()));
    Pump();
    EXPECT_EQ(unit->GetProgramName(), "ABCDEFGHIJKLMNOPQRS");
    // Forgets what the manager has received so far, so the single message expected below can only
    // be the name sent next.
    Manager(1)->Clear();
    unit->SendProgramName(QStringLiteral("Plate"));
    Pump();
    const auto sent = Manager(1)->ReceivedWithMethod(FXManagerProtocol::P_PROGRAM_NAME);
    ASSERT_EQ(sent.size(), 1u);
    // The whole field is compared: five letters and fifteen zeros. Remains of the longer name set
    // before would show up after "Plate".
    std::vector<UBYTE> field(20, 0);
    std::memcpy(field.data(), "Plate", 5);
    EXPECT_EQ(sent[0].mPayload, field);
    // The unit shows the new name itself as well as sending it to the manager.
    EXPECT_EQ(unit->GetProgramName(), "Plate");
}

// With no prefix the screens' controls talk to the manager directly, so control 5 has its own
// value and range parameter there, 0x30 apart, and no intermediate exists for it.
TEST_F(FXUnitTest, ControlsLinkStraightToTheLocalFXManager)
{
    MakeRack();
    cFXUnit *unit = Unit(2);
    EXPECT_EQ(unit->GetFXCCNameToLinkTo(5), "FX Manager 03");
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(5), 0x1007);
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(5), 0x1037);
    EXPECT_EQ(unit->GetCCIntermediate(5), nullptr);
    char name[64];
    unit->SetFXCCName(name, sizeof name);
    EXPECT_STREQ(name, "FX Manager 03");
}

// A remote control goes through a local object instead. Each intermediate serves one control, so
// its value and range have the fixed parameters 0x1000 and 0x1002, whatever the control's number.
TEST_F(FXUnitTest, ControlsOfARemoteRackLinkThroughOneIntermediatePerParameter)
{
    MakeRack("rack/");
    cFXUnit *unit = Unit(2);
    ASSERT_TRUE(unit->UsesIntermediates());
    EXPECT_EQ(LinksTo(unit->GetName())[0].mSource, "rack/FX Manager 03");
    // Both numbers in the name count from one: unit 2 becomes 03 and control 5 becomes 06.
    const std::string name = "FX 03 Continuous Control Intermediate 06";
    EXPECT_EQ(unit->GetFXCCNameToLinkTo(5), name);
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(5), 0x1000);
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(5), 0x1002);
    cFXUnit::cFXCCIntermediate *intermediate = unit->GetCCIntermediate(5);
    ASSERT_NE(intermediate, nullptr);
    // Asking again must return the same name and the same object. A second intermediate would mean
    // two objects registered under one name.
    EXPECT_EQ(unit->GetFXCCNameToLinkTo(5), name);
    EXPECT_EQ(unit->GetCCIntermediate(5), intermediate);
    {
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr);
    }
    // The intermediate takes over the manager parameters that a local control would use, 0x1037
    // and 0x1007. The range is linked first and one way only; the value follows and runs both
    // ways, so that moving a control reaches the remote manager.
    const std::vector<sRecordedLink> links = LinksTo(name);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSource, "rack/FX Manager 03");
    EXPECT_EQ(links[0].mSourceParameter, 0x1037);
    EXPECT_EQ(links[0].mDestinationParameter, 0x1002);
    EXPECT_FALSE(links[0].mBidirectional);
    EXPECT_EQ(links[1].mSourceParameter, 0x1007);
    EXPECT_EQ(links[1].mDestinationParameter, 0x1000);
    EXPECT_TRUE(links[1].mBidirectional);
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[1].mSync, 1);
}

TEST_F(FXUnitTest, AGroupInsertSendInsertsTheUnitAndAMixOutputDoesNot)
{
    using namespace FXUnitTestDetail;
    MakeRack();
    Pump();
    {
        cSyscallPollLocker lock;
        RequestParameterLink(Unit(6)->GetName(), U::P_INSERTED, "FX Unit Listener", 0x1002, true, false);
    }
    Pump();
    // Being inserted depends on the type of source feeding the unit, here an insert send. The
    // plain output of the same group, patched next, is an ordinary send and clears the flag.
    Feed(Unit(6)->GetAudioReceivePoint(0), mPoints->GetSendPoint(SOURCE_MONO_GROUP_INSERT_SEND, 1));
    EXPECT_TRUE(Unit(6)->IsInserted());
    Feed(Unit(6)->GetAudioReceivePoint(0), mPoints->GetSendPoint(SOURCE_MONO_GROUP, 1));
    EXPECT_FALSE(Unit(6)->IsInserted());
    std::vector<std::vector<UBYTE>> flags;
    for (const sReceived &r : mListener->ReceivedWithMethod(0x1002))
        flags.push_back(r.mPayload);
    // The first 0 is the value on linking; the 1 and the last 0 come from the two patches, with no
    // repeats between them.
    EXPECT_EQ(flags, (std::vector<std::vector<UBYTE>>{{0}, {1}, {0}}));
}

// Follows the primary destination through three states: nothing else fed, a matrix input fed, and
// the return switched to short while that matrix input is still patched.
TEST_F(FXUnitTest, ThePrimaryDestinationIsTheOwnReturnWhenShortOrFeedingNothingElse)
{
    using namespace FXUnitTestDetail;
    MakeRack();
    Pump();
    cFXUnit *unit = Unit(3);
    EXPECT_EQ(unit->GetPrimaryReceivePointForFirstAudioSendPoint(), unit->GetDefaultReturnLeft());
    QSignalSpy primaries(unit, &cFXUnit::PrimaryReceivePointForFirstAudioSendPointUpdated);
    cAudioReceivePoint *matrix = mPoints->GetReceivePoint(TARGET_MONO_MATRIX_EXTERNAL_INPUT, 0);
    Feed(matrix, unit->GetAudioSendPoint(0));
    EXPECT_EQ(unit->GetPrimaryReceivePointForFirstAudioSendPoint(), matrix);
    EXPECT_EQ(unit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint().mTargetType,
              TARGET_MONO_MATRIX_EXTERNAL_INPUT);
    // The short flag outranks the patch: the matrix input keeps its source, yet the primary goes
    // back to the left return.
    Inform(mMapper.get(), UWORD(M::P_FIRST_FX_SHORT_RETURN + 3), {1});
    Pump();
    EXPECT_EQ(unit->GetPrimaryReceivePointForFirstAudioSendPoint(), unit->GetDefaultReturnLeft());
    // One update for the matrix patch and one for the short flag.
    EXPECT_EQ(primaries.count(), 2);
    // The unit's own return doesn't count as another target. It takes a second matrix input to
    // make the answer true.
    EXPECT_FALSE(unit->CheckIfMultipleTargets());
    Feed(mPoints->GetReceivePoint(TARGET_MONO_MATRIX_EXTERNAL_INPUT, 1), unit->GetAudioSendPoint(0));
    EXPECT_TRUE(unit->CheckIfMultipleTargets());
}

// Four things must hold together: both sources are insert sends, of the same type, from different
// channels, and neither channel is stereo. Each row that expects false breaks one of these.
TEST_F(FXUnitTest, DualMonoIsTheSameInsertOfTwoDifferentMonoChannels)
{
    ConfigureRack({1}, true); // inputs 2 and 3 are a pair; the mains stereo
    MakeRack();
    FXUnitTestDetail::Pump();
    struct sRow
    {
        const char *name;
        sAudioSource first, second;
        bool dualMono;
    };
    // The pair given to ConfigureRack makes inputs 2 and 3 stereo, so those two fail where 4 and 5
    // pass, though both rows use insert A on two different inputs.
    const sRow rows[] = {
        {"inputs 4 and 5, insert A", {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, {SOURCE_INPUT_INSERT_SEND_1, 5, 0}, true},
        {"input 4 twice", {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, false},
        {"a stereo pair", {SOURCE_INPUT_INSERT_SEND_1, 2, 0}, {SOURCE_INPUT_INSERT_SEND_1, 3, 0}, false},
        {"A and B", {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, {SOURCE_INPUT_INSERT_SEND_2, 5, 0}, false},
        {"a stereo main", {SOURCE_MAIN_INSERT_SEND, 0, 0}, {SOURCE_MAIN_INSERT_SEND, 1, 0}, false},
        {"mono group 2 twice", {SOURCE_MONO_GROUP_INSERT_SEND, 2, 0}, {SOURCE_MONO_GROUP_INSERT_SEND, 2, 0}, false},
        {"mono groups 2 and 3", {SOURCE_MONO_GROUP_INSERT_SEND, 2, 0}, {SOURCE_MONO_GROUP_INSERT_SEND, 3, 0}, true},
        {"stereo groups", {SOURCE_STEREO_GROUP_INSERT_SEND, 0, 0}, {SOURCE_STEREO_GROUP_INSERT_SEND, 1, 0}, false},
    };
    for (const sRow &row : rows)
    {
        // The rows share one unit, and each batch replaces the patch of the row before. Rows that
        // expect true and false are mixed, so a flag that got stuck would be noticed.
        FeedInputs(Unit(5), row.first, row.second);
        // The first check works the answer out on the spot; the second reads the state the unit
        // keeps. They have to agree once the patch has settled.
        EXPECT_EQ(Unit(5)->CheckIfFXIsDualMonoInsert(), row.dualMono) << row.name;
        EXPECT_EQ(Unit(5)->IsDualMonoInsert(), row.dualMono) << row.name;
    }
}

TEST_F(FXUnitTest, StereoLookupsPastTheTablesAreMono)
{
    ConfigureRack({1, 63}, true);
    // The stereo lookups are static and no rack is made in this test, so the configuration is
    // taken over explicitly.
    cFXUnit::TakeRackConfiguration();
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo({SOURCE_INPUT_INSERT_SEND_1, 3, 0}));
    // Pair 63 covers inputs 126 and 127, so 127 is the last input with an entry. Input 128 would
    // need pair 64, one past the table, and has to come out as mono without a read there.
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo({SOURCE_INPUT_DIRECT_OUT, 127, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo({SOURCE_INPUT_DIRECT_OUT, 128, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo({SOURCE_INPUT_DIRECT_OUT, 255, 0}));
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo({SOURCE_MAIN, 0, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo({SOURCE_MAIN, 200, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo({SOURCE_FX_SEND, 0, 0})); // no FX sends in the default
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo({SOURCE_FX_RETURN, 0, 0}));
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo({SOURCE_IEM, 0, 0}));
    // Targets use the same pairs as sources: input 2 is in the stereo pair 1, input 4 in the mono
    // pair 2.
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({TARGET_INPUT_INSERT_RETURN_2, 2}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({TARGET_INPUT_INSERT_RETURN_2, 4}));
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({TARGET_MAIN_INSERT_RETURN, 0}));
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo({TARGET_FX_UNIT_INPUT, 0}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({TARGET_MONO_GROUP_INSERT_RETURN, 0}));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo({eAudioTargetType(41), 0}));
    EXPECT_TRUE(cFXUnit::IsAudioSourceStereoMixSend({SOURCE_MAIN_INSERT_SEND, 0, 0}));
    EXPECT_FALSE(cFXUnit::IsAudioSourceStereoMixSend({SOURCE_FX_RETURN, 0, 0}));
}

TEST_F(FXUnitTest, AMonoChannelFeedsBothInputsAndTakesOutputOneBack)
{
    MakeChannels({});
    MakeRack();
    FXUnitTestDetail::Pump();
    cFXUnit *unit = Unit(8);
    // Creating tasks patches nothing. The list only describes the changes, and PerformTasks
    // carries them out.
    const cFXUnit::tTasks tasks = unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_A);
    ASSERT_FALSE(tasks.isEmpty());
    mPoints->PerformTasks(tasks);
    FXUnitTestDetail::Pump();
    cAudioSendPoint *send = Input(3)->GetInsertSendPoint(cChannel::INSERT_A);
    // A mono channel has one send, so it feeds both inputs of the unit, while only output 1 goes
    // back to the channel.
    EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetSendPoint(), send);
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), send);
    EXPECT_EQ(Input(3)->GetInsertReturnPoint(cChannel::INSERT_A)->GetSendPoint(), unit->GetAudioSendPoint(0));
    EXPECT_TRUE(unit->IsInserted());
    // Both inputs carry the same channel, so this isn't dual mono although both are insert sends.
    EXPECT_FALSE(unit->IsDualMonoInsert());
    // The user unpatches input 2: the insert is completed again.
    mPoints->PerformTaskUnassignReceivePoint(TARGET_FX_UNIT_INPUT, 17);
    FXUnitTestDetail::Pump();
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), send);
}

TEST_F(FXUnitTest, TwoMonoChannelsShareAUnitAsADualMonoInsert)
{
    MakeChannels({});
    MakeRack();
    cFXUnit *unit = Unit(10);
    QSignalSpy dualMono(unit, &cFXUnit::FXIsDualMonoInsert);
    // Each channel gets one side of the unit: input 4 uses the first input and output, input 5 the
    // second.
    mPoints->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(4), Input(5), cChannel::INSERT_A));
    FXUnitTestDetail::Pump();
    EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetSendPoint(), Input(4)->GetInsertSendPoint(cChannel::INSERT_A));
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), Input(5)->GetInsertSendPoint(cChannel::INSERT_A));
    EXPECT_EQ(Input(5)->GetInsertReturnPoint(cChannel::INSERT_A)->GetSendPoint(), unit->GetAudioSendPoint(1));
    EXPECT_TRUE(unit->IsDualMonoInsert());
    // The whole batch gives one signal; the steps in between don't show.
    ASSERT_EQ(dualMono.count(), 1);
    // The same channel twice is the standard insert.
    const auto same = unit->CreateDualMonoChannelInsertTasks(Input(4), Input(4), cChannel::INSERT_A);
    const auto standard = unit->CreateStandardChannelInsertTasks(Input(4), cChannel::INSERT_A);
    ASSERT_EQ(same.size(), standard.size());
    EXPECT_EQ(same.last().mReceivePoint, standard.last().mReceivePoint);
}

// Output 2 alone returning into a channel's insert: validation makes it
// the channel's standard insert.
TEST_F(FXUnitTest, AReturnFromOutputTwoAloneBecomesTheChannelsInsert)
{
    MakeChannels({});
    MakeRack();
    cFXUnit *unit = Unit(9);
    // Only the return is patched here. The insert send and the other connections checked below
    // come from the unit itself during the Pump.
    Feed(Input(6)->GetInsertReturnPoint(cChannel::INSERT_B), unit->GetAudioSendPoint(1));
    cAudioSendPoint *send = Input(6)->GetInsertSendPoint(cChannel::INSERT_B);
    EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetSendPoint(), send);
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), send);
    // The return has moved from output 2 to output 1, as in a mono insert patched the normal way.
    EXPECT_EQ(Input(6)->GetInsertReturnPoint(cChannel::INSERT_B)->GetSendPoint(), unit->GetAudioSendPoint(0));
    EXPECT_TRUE(unit->IsInserted());
}

TEST_F(FXUnitTest, AStereoPairsRightChannelInsertsAsItsLeft)
{
    MakeChannels({1});
    MakeRack();
    cFXUnit *unit = Unit(0);
    const auto left = unit->CreateStandardChannelInsertTasks(Input(2), cChannel::INSERT_B);
    // Input 3 is the right half of pair 1. The task list has to match that of input 2 step by
    // step, so it doesn't matter which half the user picked.
    const auto right = unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_B);
    ASSERT_EQ(left.size(), right.size());
    for (int i = 0; i < left.size(); ++i)
    {
        EXPECT_EQ(left[i].mTask, right[i].mTask) << i;
        EXPECT_EQ(left[i].mReceivePoint, right[i].mReceivePoint) << i;
        EXPECT_EQ(left[i].mSendPoint, right[i].mSendPoint) << i;
    }
    // The dual-mono insert of a paired channel is the standard one.
    const auto dual = unit->CreateDualMonoChannelInsertTasks(Input(2), Input(5), cChannel::INSERT_B);
    ASSERT_EQ(dual.size(), left.size());
    EXPECT_EQ(dual.last().mReceivePoint, left.last().mReceivePoint);
    mPoints->PerformTasks(right);
    FXUnitTestDetail::Pump();
    // A stereo insert keeps the sides apart: the right channel's own send feeds the second input,
    // and the second output returns to it.
    EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetSendPoint(), Input(3)->GetInsertSendPoint(cChannel::INSERT_B));
    EXPECT_EQ(Input(3)->GetInsertReturnPoint(cChannel::INSERT_B)->GetSendPoint(), unit->GetAudioSendPoint(1));
}

TEST_F(FXUnitTest, UnassigningInsertReturnsLeavesOtherDestinations)
{
    MakeChannels({});
    MakeRack();
    cFXUnit *unit = Unit(1);
    cAudioReceivePoint *insertReturn = Input(5)->GetInsertReturnPoint(cChannel::INSERT_A);
    cAudioReceivePoint *aux = mPoints->GetReceivePoint(TARGET_MONO_AUX_EXTERNAL_INPUT, 0);
    // One output now feeds two destinations, an insert return and an aux input, so the test can
    // tell them apart by type alone.
    mPoints->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, insertReturn,
                            unit->GetAudioSendPoint(0)},
                           {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, aux,
                            unit->GetAudioSendPoint(0)}});
    FXUnitTestDetail::Pump();
    const cFXUnit::tTasks tasks = unit->CreateUnassignInsertReturnTasks();
    // Only the insert return gets a task. The full unassign below gives four, so it covers more
    // than the two destinations patched here.
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTask, cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(tasks[0].mReceivePoint, insertReturn);
    EXPECT_EQ(unit->CreateFullyUnassignTasks().size(), 4);
}

TEST_F(FXUnitTest, ARecheckAfterAPairBecomesStereoTellsOnlyThatUnit)
{
    ConfigureRack({}, false);
    MakeRack();
    FeedInputs(Unit(3), {SOURCE_INPUT_INSERT_SEND_1, 4, 0}, {SOURCE_INPUT_INSERT_SEND_1, 5, 0});
    ASSERT_TRUE(Unit(3)->IsDualMonoInsert());
    QSignalSpy three(Unit(3), &cFXUnit::FXIsDualMonoInsert);
    QSignalSpy four(Unit(4), &cFXUnit::FXIsDualMonoInsert);
    // Pair 2 is inputs 4 and 5, the two that feed unit 3. The patch stays as it is; only the
    // channels' stereo state changes.
    ConfigureRack({2}, false);
    mRack->ReCheckIfDualMonoInsert();
    // The second recheck finds nothing new and must not signal again. Unit 4 has no inputs patched
    // here, so its answer never changes.
    mRack->ReCheckIfDualMonoInsert();
    ASSERT_EQ(three.count(), 1);
    EXPECT_FALSE(three[0][0].toBool());
    EXPECT_EQ(four.count(), 0);
}

TEST_F(FXUnitTest, LibraryDataNamesTheUnitTypeAndItsClass)
{
    // Only the name matters here, since it turns up in the traces below; location and type are
    // those of a default key.
    const sLibraryKey key(QStringLiteral("Slap"), sLibraryKey().mLocation, sLibraryKey().mType);
    EXPECT_EQ(cFXUnit::GetFXUnitTypeFromLibrary(key, {{1, 2, 6, 9}}).mName, "Digital Delay");
    EXPECT_EQ(cFXUnit::GetFXClassTypeIndex(key, {{1, 2, 6, 9}}), 19);
    EXPECT_EQ(cFXUnit::GetFXClassTypeIndex(key, {{1, 2, 2}}), 0);
    cTraceCollector traces;
    // Empty data and data that is too short both give "Empty Rack", but they are traced with
    // different words, so the log tells which of the two it was.
    EXPECT_EQ(cFXUnit::GetFXUnitTypeFromLibrary(key, {}).mName, "Empty Rack");
    EXPECT_EQ(cFXUnit::GetFXUnitTypeFromLibrary(key, {{1, 2}}).mName, "Empty Rack");
    EXPECT_EQ(traces.Count("LibraryData missing: Slap"), 1);
    EXPECT_EQ(traces.Count("LibraryData invalid: Slap"), 1);
}
