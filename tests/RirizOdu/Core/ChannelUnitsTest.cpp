/*
 * Checks how input and mix channels build their chains of processing units and pass trims, delays,
 * recall filters, stereo state and resets on to them. Channels are created under the syscall lock
 * and handed to the fixture, then driven with posted messages. What reaches the processors is read
 * back as address and word pairs from the fixture's command record, while names, flags and values
 * are read from the units themselves. One test swaps the fixture's driver for a link of its own in
 * order to count services, and another works on the unit table alone, with a stand-alone spare
 * unit. A channel refers to the storage and processors it was given, so it has to be destroyed
 * before them.
 */
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "RirizOdu/Core/ChannelUnits.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DirectOutput.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/FPGADelayUnit.h"
#include "RirizOdu/Core/InputChannel.h"
#include "RirizOdu/Core/Gate.h"
#include "RirizOdu/Core/MixChannel.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/USBManager.h"
#include "Support/SimulatedBoard.h"
#include "Support/TraceCollector.h"

#include <algorithm>

using namespace ProcessingFixture;

namespace ChannelUnitsTestDetail
{
// A unit of no kind of its own, for the table's bookkeeping.
class cSpareUnit : public cAudioObject
{
public:
    // The parameter count comes from the caller, so the test can show that the count in a kind's
    // row arrives in the unit.
    cSpareUnit(const char *name, UWORD parameters) : cAudioObject(name, parameters, false) {}

protected:
    void SetStatus(const cJTNetMessage &) override {}
    void PackageStatus() override { mMessage.SetLength(0); }
    void CopyDefaultToCurrentStore() override {}
};

// Another driver on the processors' board link: it counts each service the
// link gives its drivers.
class cServiceCounter : public cUSBDriverBase
{
public:
    // Joins the link here and leaves it in the destructor, so a counter has to be destroyed before
    // its link. Declaring it after the link in the same scope ensures that.
    explicit cServiceCounter(cUSBManager *link) : cUSBDriverBase(link) { AddDriver(1, 0); }
    ~cServiceCounter() override { RemoveDriver(); }
    bool USBSetup() override
    {
        // The count goes up on every call and the result is always false, so tests compare the
        // count before and after a step.
        ++mServices;
        return false;
    }
    int mServices = 0;
};
} // namespace ChannelUnitsTestDetail

// The channels' attenuators and delays, as the channels create and drive them.
class ChannelUnits : public cProcessingTest
{
protected:
    // Built on the fixture's own driver, so delay writes turn up in the same command record as the
    // writes of the input and mix processors.
    cFPGADelayUnit mDelayUnit{&mFDSP};
};

// Follows one input channel from creation through a trim, a delay, recall flags and a reset. The
// trim is looked up at an address inside the channel's block of 128, the delay at the plain
// channel number.
TEST_F(ChannelUnits, AnInputChannelTrimsAtItsBlockAndDelaysOnItsChannel)
{
    cInputChannel *channel = nullptr;
    {
        cSyscallPollLocker lock;
        // Channels count from 0 here but from 1 in unit names, so channel 5 appears as \"06\"
        // below.
        channel = Own(new cInputChannel(5, *mStorage, &mInput, &mDelayUnit, nullptr));
    }
    auto *attenuator = static_cast<cDigitalAttenuator *>(channel->GetUnit(cInputChannel::UNIT_DIGITAL_ATTENUATOR));
    auto *delay = static_cast<cDelay *>(channel->GetUnit(cInputChannel::UNIT_DELAY));
    ASSERT_NE(attenuator, nullptr);
    ASSERT_NE(delay, nullptr);
    EXPECT_STREQ(attenuator->GetName(), "Digital Attenuator Input Channel 06");
    EXPECT_STREQ(delay->GetName(), "Delay, Input Channel 06");
    // The trim's address is the channel's block plus 3: 5 * 128 + 3 = 643. Exactly one write is
    // expected there after creation, and the same count is expected after the trim message.
    EXPECT_EQ(At(Commands(), 5 * 128 + 3).size(), 1u);

    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-512)));
    EXPECT_EQ(At(Commands(), 5 * 128 + 3).size(), 1u);
    Send(delay, cDelay::P_DELAY, cBytes().U16(96));
    // The delay is looked up only after two ticks, and the last write is the one compared, so
    // earlier writes to address 5 do not disturb the check.
    Tick();
    Tick();
    const auto delays = At(Commands(), 5);
    ASSERT_FALSE(delays.empty());
    // The 96 sent in the message arrives unchanged as a single word at address 5, the channel's
    // own number.
    EXPECT_EQ(delays.back(), std::vector<ULONG>{96});

    // Recall-safe flags reach the two units; a reset returns both to defaults.
    sInputSceneSafeRecallFilter filter;
    filter.mTrim = true;
    channel->RecallFilterChanged(filter);
    EXPECT_TRUE(attenuator->GetRecallFilter());
    EXPECT_FALSE(delay->GetRecallFilter());
    // Clearing the trim flag while setting the delay flag shows that a new filter replaces the old
    // one: the attenuator must lose its safe state and not just keep what it was given before.
    filter.mTrim = false;
    filter.mDelay = true;
    channel->RecallFilterChanged(filter);
    EXPECT_FALSE(attenuator->GetRecallFilter());
    EXPECT_TRUE(delay->GetRecallFilter());
    {
        cSyscallPollLocker lock;
        channel->Reset();
    }
    // Reset runs under the lock, and the queue is drained after the lock is released, before the
    // values are read. The trim stood at -512 and the delay at 96, so the zeros below can only
    // come from the reset.
    Drain();
    EXPECT_EQ(attenuator->GetAttenuation(), 0);
    EXPECT_EQ(delay->GetDelay(), 0);

    // The right half of a stereo pair falls silent.
    channel->SetAudioObjectsAllowInformOtherObjects(false);
    EXPECT_FALSE(attenuator->GetInformSwitch());
    EXPECT_FALSE(delay->GetInformSwitch());
}

// The attenuator's own trim is the reference for all overrides: mute and 0 dB change what is
// written to the processor, and unmuting has to bring back exactly the word the trim gave.
TEST_F(ChannelUnits, AMixMutesAndRestoresItsExternalInputThroughItsAttenuator)
{
    cMixChannel *channel = nullptr;
    {
        cSyscallPollLocker lock;
        // The strip is number 3 but its name says \"01\", so the name does not count by the strip
        // number. The empty last argument leaves the trailing space that the expected names carry;
        // \"Left\" would follow that space.
        channel = Own(new cMixChannel(3, nullptr, *mStorage, 0, "Aux", &mMix, &mDelayUnit, nullptr, 0, ""));
    }
    auto *attenuator = static_cast<cDigitalAttenuator *>(channel->GetUnit(cMixChannel::UNIT_DIGITAL_ATTENUATOR));
    ASSERT_NE(attenuator, nullptr);
    EXPECT_STREQ(attenuator->GetName(), "Digital Attenuator, Aux Channel 01 ");
    EXPECT_STREQ(channel->GetUnitName(cMixChannel::UNIT_DELAY), "Mix Delay, Aux Channel 01 ");
    // A mix's trim is written at the first address of its block, so the base address is all that
    // the lookups below need.
    const UWORD trim = mMix.GetChannelBaseAddress(3);
    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-1024)));
    // Keeps the word that a trim of -1024 produces, to compare the overrides with.
    const ULONG own = At(Commands(), trim).back()[0];

    channel->MuteExternalInput(-16384);
    const ULONG muted = At(Commands(), trim).back()[0];
    // The division is between integers and the words are unsigned, so passing also proves that own
    // is at least 100: with a smaller value the right side would be 0 and nothing could be below
    // it.
    EXPECT_LT(muted, own / 100);
    channel->TemporarilySetToZerodBExternalInput();
    // The trim is negative, so the word for 0 dB has to be larger than the word for the trim.
    EXPECT_GT(At(Commands(), trim).back()[0], own);
    channel->UnMuteExternalInput();
    // Equality after both a mute and a 0 dB override shows that neither of them replaced the
    // attenuator's own setting.
    EXPECT_EQ(At(Commands(), trim).back()[0], own);

    sMixSceneSafeRecallFilter filter;
    // Flag 426 makes the delay safe and nothing else, so the attenuator has to stay unprotected.
    filter.Set(426);
    channel->RecallFilterChanged(filter);
    EXPECT_TRUE(channel->GetUnit(cMixChannel::UNIT_DELAY)->GetRecallFilter());
    EXPECT_FALSE(attenuator->GetRecallFilter());

    // Mixes reset on creation start from defaults whatever they stored.
    Send(attenuator, cDigitalAttenuator::P_ATTENUATION, cBytes().U16(GainToUWORD(-1024)));
    // The channel was built on the storage, so it is deleted before the storage is replaced. The
    // old storage is then released before the new one is opened.
    Delete(channel);
    {
        cSyscallPollLocker lock;
        mStorage.reset();
        mStorage = NewStorage();
        // The same strip as before except for the next to last argument, 3 in place of 0. With it
        // the attenuator has to read 0 although -1024 was set last.
        channel = Own(new cMixChannel(3, nullptr, *mStorage, 0, "Aux", &mMix, &mDelayUnit, nullptr, 3, ""));
    }
    EXPECT_EQ(static_cast<cDigitalAttenuator *>(channel->GetUnit(cMixChannel::UNIT_DIGITAL_ATTENUATOR))
                  ->GetAttenuation(),
              0);
}

// A channel starts its processor's link once its units are made, so that
// what they queued goes out then.
TEST_F(ChannelUnits, AChannelStartsItsProcessorsLinkOnceItsUnitsAreMade)
{
    // The simulated board has to be in place before the link is constructed, since the link looks
    // for its device by this path and version.
    cSimulatedBoards boards;
    boards.Add("/dev/jt_mix_rack", "Version 3.4");
    cUSBManager link("/dev/jt_mix_rack", "Version 3.4");
    ASSERT_TRUE(link.HasDevice());
    // The processors get a driver on this link instead of the fixture's, so that starting them
    // also services the counter.
    cUSBDriverFDSP fdsp(&link);
    cFPGAInputProc input(&fdsp);
    cFPGAMixProc mix(&fdsp);
    cFPGADelayUnit delay(&fdsp);
    ChannelUnitsTestDetail::cServiceCounter counter(&link);
    // Taken after everything has joined the link, so services during the setup do not count
    // towards the input channel.
    const int before = counter.mServices;
    {
        cSyscallPollLocker lock;
        Own(new cInputChannel(7, *mStorage, &input, &delay, nullptr));
    }
    // Only growth is required, not an exact number, because how many services a start leads to is
    // not part of the rule. Each count then serves as the baseline for the next step.
    EXPECT_GT(counter.mServices, before) << "the input channel";
    const int afterInput = counter.mServices;
    {
        cSyscallPollLocker lock;
        Own(new cMixChannel(4, nullptr, *mStorage, 0, "Aux", &mix, &delay, nullptr, 0, ""));
    }
    EXPECT_GT(counter.mServices, afterInput) << "the mix channel";
    const int afterMix = counter.mServices;
    // Starts the link through the delay unit directly, with no channel involved.
    delay.USBStart();
    EXPECT_GT(counter.mServices, afterMix) << "the delay unit";
    // The channels go before the processors they write to.
    cSyscallPollLocker lock;
    // mOwned belongs to the fixture and outlives the local processors, so the channels have to be
    // released here, by hand and under the lock, while input, mix and delay still exist.
    mOwned.clear();
}

// Channels 9 and 127 are chosen for the width of their numbers: they print as 10 and 128, so a
// name that is cut short or padded to a fixed two digits would show up in the second column.
TEST_F(ChannelUnits, AnInputChannelCreatesItsSixteenUnitsUnderTheirNames)
{
    cInputChannel *first = nullptr;
    cInputChannel *last = nullptr;
    {
        cSyscallPollLocker lock;
        first = Own(new cInputChannel(9, *mStorage, &mInput, &mDelayUnit, nullptr));
        last = Own(new cInputChannel(127, *mStorage, &mInput, &mDelayUnit, nullptr));
    }
    const struct
    {
        cInputChannel::eUnit mUnit;
        const char *mTen;
        const char *mLast;
    } cases[] = {
        {cInputChannel::UNIT_PREAMP_MODEL, "Preamp Model Input Channel 10", "Preamp Model Input Channel 128"},
        {cInputChannel::UNIT_STEREO_IMAGE, "Stereo Image Input Channel 10", "Stereo Image Input Channel 128"},
        {cInputChannel::UNIT_DIGITAL_ATTENUATOR, "Digital Attenuator Input Channel 10",
         "Digital Attenuator Input Channel 128"},
        {cInputChannel::UNIT_HIGHPASS_FILTER, "Highpass Filter Input Channel 10", "Highpass Filter Input Channel 128"},
        {cInputChannel::UNIT_LOWPASS_FILTER, "Lowpass Filter Input Channel 10", "Lowpass Filter Input Channel 128"},
        {cInputChannel::UNIT_GATE_SIDE_CHAIN_FILTER, "SCF Gate, Input Channel 10", "SCF Gate, Input Channel 128"},
        {cInputChannel::UNIT_GATE, "Gate, Input Channel 10", "Gate, Input Channel 128"},
        {cInputChannel::UNIT_PARAMETRIC_EQ, "Parametric EQ, Input Channel 10", "Parametric EQ, Input Channel 128"},
        {cInputChannel::UNIT_COMPRESSOR, "Compressor, Input Channel 10", "Compressor, Input Channel 128"},
        {cInputChannel::UNIT_DIRECT_OUTPUT, "Direct Output, Input Channel 10", "Direct Output, Input Channel 128"},
        {cInputChannel::UNIT_INSERT_1, "Insert 1, Input Channel 10", "Insert 1, Input Channel 128"},
        {cInputChannel::UNIT_INSERT_2, "Insert 2, Input Channel 10", "Insert 2, Input Channel 128"},
        {cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE, "Gate side chain source, Input Channel 10",
         "Gate side chain source, Input Channel 128"},
        {cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE, "Compressor side chain source, Input Channel 10",
         "Compressor side chain source, Input Channel 128"},
        {cInputChannel::UNIT_PROCESSING_ORDERING_SELECT, "Processing Ordering Select, Input Channel 10",
         "Processing Ordering Select, Input Channel 128"},
        {cInputChannel::UNIT_DELAY, "Delay, Input Channel 10", "Delay, Input Channel 128"},
    };
    for (const auto &c : cases)
    {
        EXPECT_STREQ(first->GetUnitName(c.mUnit), c.mTen);
        EXPECT_STREQ(last->GetUnitName(c.mUnit), c.mLast);
    }
    EXPECT_NE(first->GetHPFUnit(), nullptr);
    // The typed getter and the numbered lookup have to give the same object. The cast brings both
    // pointers to the same base type before they are compared.
    EXPECT_EQ(static_cast<cAudioObject *>(first->GetParametricEQUnit()),
              first->GetUnit(cInputChannel::UNIT_PARAMETRIC_EQ));
}

// Sets one processing flag at a time and checks all units of the channel, so a flag that reaches
// too many units fails just like one that reaches too few.
TEST_F(ChannelUnits, AnInputChannelsSafeFlagsReachTheirUnits)
{
    cInputChannel *channel = nullptr;
    {
        cSyscallPollLocker lock;
        channel = Own(new cInputChannel(0, *mStorage, &mInput, &mDelayUnit, nullptr));
    }
    using U = cInputChannel;
    // Flag 486 + n and the units it makes safe.
    const std::vector<std::vector<U::eUnit>> cases = {
        {U::UNIT_DIGITAL_ATTENUATOR},
        {U::UNIT_STEREO_IMAGE},
        {U::UNIT_PREAMP_MODEL},
        {U::UNIT_HIGHPASS_FILTER, U::UNIT_LOWPASS_FILTER},
        {U::UNIT_INSERT_1, U::UNIT_INSERT_2},
        {U::UNIT_PARAMETRIC_EQ},
        {U::UNIT_GATE_SIDE_CHAIN_FILTER, U::UNIT_GATE, U::UNIT_GATE_SIDE_CHAIN_SOURCE},
        {U::UNIT_COMPRESSOR, U::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE},
        {U::UNIT_DELAY},
        {U::UNIT_DIRECT_OUTPUT},
    };
    for (size_t flag = 0; flag < cases.size(); ++flag)
    {
        // A fresh filter for each flag. The units made safe in the previous round therefore have
        // to become unprotected again, or this round fails.
        sInputSceneSafeRecallFilter filter;
        // The processing flags follow the 486 mixing flags, trim first.
        SceneSafeFlagBytes::Set(filter, sInputSceneSafeRecallFilterBase::NUMBER_OF_FLAGS + int(flag), true);
        channel->RecallFilterChanged(filter);
        for (int u = 0; u < U::NUMBER_OF_UNITS; ++u)
        {
            // With flag 489, which is 486 + 3, the row holds the highpass and lowpass filters:
            // those two are expected to be safe and every other unit is not.
            const bool expected =
                std::find(cases[flag].begin(), cases[flag].end(), U::eUnit(u)) != cases[flag].end();
            ASSERT_NE(channel->GetUnit(U::eUnit(u)), nullptr);
            EXPECT_EQ(channel->GetUnit(U::eUnit(u))->GetRecallFilter(), expected)
                << "flag " << 486 + flag << ", " << channel->GetUnitName(U::eUnit(u));
        }
    }
}

// Covers a pair in the order it is set up: silencing the right half, pairing the gates, switching
// to stereo, and a reset that has to leave the right gate's side alone.
TEST_F(ChannelUnits, TheRightHalfOfAStereoPairFallsSilentAndFollowsTheLeftGate)
{
    cInputChannel *left = nullptr;
    cInputChannel *right = nullptr;
    {
        cSyscallPollLocker lock;
        left = Own(new cInputChannel(4, *mStorage, &mInput, &mDelayUnit, nullptr));
        right = Own(new cInputChannel(5, *mStorage, &mInput, &mDelayUnit, nullptr));
    }
    using U = cInputChannel;
    right->SetAudioObjectsAllowInformOtherObjects(false);
    for (U::eUnit unit : {U::UNIT_DIGITAL_ATTENUATOR, U::UNIT_HIGHPASS_FILTER, U::UNIT_LOWPASS_FILTER,
                          U::UNIT_GATE_SIDE_CHAIN_FILTER, U::UNIT_GATE, U::UNIT_PARAMETRIC_EQ, U::UNIT_COMPRESSOR,
                          U::UNIT_DELAY})
        EXPECT_FALSE(right->GetUnit(unit)->GetInformSwitch()) << right->GetUnitName(unit);
    // Silencing is not meant for the whole chain: both inserts and the ordering select go on
    // informing others.
    for (U::eUnit unit : {U::UNIT_INSERT_1, U::UNIT_INSERT_2, U::UNIT_PROCESSING_ORDERING_SELECT})
        EXPECT_TRUE(right->GetUnit(unit)->GetInformSwitch()) << right->GetUnitName(unit);

    // Created just before the pairing calls, so that it gathers the traces they cause.
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // Three calls for one pair, the last offering the left channel to itself. Together they
        // may trace the refusal for the right gate only once, and the right gate has to stay
        // paired with the left one.
        left->SetPairedInputChannel(right);
        right->SetPairedInputChannel(left);
        left->SetPairedInputChannel(left);
    }
    EXPECT_EQ(traces.Count("Paired Unit already set! Gate, Input Channel 06"), 1);
    auto *rightGate = static_cast<cGate *>(right->GetUnit(U::UNIT_GATE));
    EXPECT_EQ(rightGate->GetPairedUnit(), left->GetUnit(U::UNIT_GATE));

    {
        cSyscallPollLocker lock;
        // Both halves get the same arguments, so neither is told here which side it is; the checks
        // below expect the channels to know it.
        left->SetStereoMode(true, false);
        right->SetStereoMode(true, false);
    }
    EXPECT_TRUE(right->IsStereo());
    EXPECT_TRUE(left->IsStereoLeft());
    EXPECT_FALSE(right->IsStereoLeft());
    EXPECT_TRUE(rightGate->IsRightHand());
    {
        cSyscallPollLocker lock;
        // The right gate has to keep its side through the reset. The mode set afterwards is the
        // one already held, so it would not repair a side that was lost.
        right->Reset();
        // Setting the same mode again tells the gate nothing.
        right->SetStereoMode(true, true);
    }
    EXPECT_TRUE(rightGate->IsRightHand());
}

// Builds a stereo aux pair in which only the left half is given a name manager, then checks the
// names, the recall flags and the flag that belongs to the name instead of a unit.
TEST_F(ChannelUnits, AMixCreatesItsSevenUnitsAndHandsTheNameFlagToItsManager)
{
    cMixChannel *left = nullptr;
    cMixChannel *right = nullptr;
    cNameColourManager *names = nullptr;
    {
        cSyscallPollLocker lock;
        // Created before the mixes because the left one takes its pointer in the constructor.
        names = Own(new cNameColourManager(ChannelNameColourProtocol::STEREO_AUX_OBJECT, 32, LCD_BACKLIGHT_CYAN, "",
                                           *mStorage, STEREO_AUX_CHANNEL, 1));
        left = Own(new cMixChannel(6, names, *mStorage, 0, "Stereo Aux", &mMix, &mDelayUnit, nullptr, 64, "Left"));
        right =
            Own(new cMixChannel(7, nullptr, *mStorage, 0, "Stereo Aux", &mMix, &mDelayUnit, nullptr, 64, "Right"));
    }
    using U = cMixChannel;
    // Indexed by unit number, so the order has to match the enum. A unit added to the enum without
    // a name here leaves a null entry, and the comparison for it fails.
    const char *const expected[U::NUMBER_OF_UNITS] = {
        "Digital Attenuator, Stereo Aux Channel 01 Left", "Parametric EQ, Stereo Aux Channel 01 Left",
        "Graphic EQ, Stereo Aux Channel 01 Left",         "Compressor, Stereo Aux Channel 01 Left",
        "Compressor side chain source, Stereo Aux Channel 01 Left",
        "Insert, Stereo Aux Channel 01 Left",             "Mix Delay, Stereo Aux Channel 01 Left"};
    for (int u = 0; u < U::NUMBER_OF_UNITS; ++u)
        EXPECT_STREQ(left->GetUnitName(U::eUnit(u)), expected[u]);
    EXPECT_STREQ(right->GetUnitName(U::UNIT_GRAPHIC_EQ), "Graphic EQ, Stereo Aux Channel 01 Right");

    // Flag n and the units it makes safe.
    const struct
    {
        int mFlag;
        std::vector<U::eUnit> mUnits;
    } cases[] = {
        {0, {U::UNIT_DIGITAL_ATTENUATOR}},
        {1, {U::UNIT_INSERT}},
        {2, {U::UNIT_PARAMETRIC_EQ}},
        {3, {U::UNIT_COMPRESSOR, U::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE}},
        {4, {U::UNIT_GRAPHIC_EQ}},
        {426, {U::UNIT_DELAY}},
        {427, {}},
    };
    for (const auto &c : cases)
    {
        sMixSceneSafeRecallFilter filter;
        filter.Set(c.mFlag);
        left->RecallFilterChanged(filter);
        // The right half has no name manager, so flag 427 also runs the path where there is nobody
        // to hand the name flag to. Only the left half's units are compared.
        right->RecallFilterChanged(filter);
        for (int u = 0; u < U::NUMBER_OF_UNITS; ++u)
        {
            const bool safe = std::find(c.mUnits.begin(), c.mUnits.end(), U::eUnit(u)) != c.mUnits.end();
            EXPECT_EQ(left->GetUnit(U::eUnit(u))->GetRecallFilter(), safe) << "flag " << c.mFlag << " unit " << u;
        }
        // The manager's flag has to be false for every row but the last. This shows that unit
        // flags do not leak into the name filter.
        EXPECT_EQ(names->GetChannelNameFilter(0, 0), c.mFlag == 427) << "flag " << c.mFlag;
    }
}

// The table the channels keep their units in: every unit is found and named
// by number through whatever owns it, and a released or unknown number finds
// nothing.
TEST_F(ChannelUnits, TheUnitTableFindsUnitsByNumberAndForgetsReleasedOnes)
{
    using ChannelUnitsTestDetail::cSpareUnit;
    // Each row pairs a name pattern with a parameter count. The test writes out the finished name
    // itself and takes only the count from the row.
    const sChannelUnitKind kinds[] = {{"Spare Unit %02d", 3}, {"Other Unit %02d", 0}};
    // Compares addresses: the lookup has to return the row itself. Numbers 2 and -1 lie just
    // outside the two rows on either side and have to give null.
    EXPECT_EQ(cChannelUnits::KindOf(kinds, 1), &kinds[1]);
    EXPECT_EQ(cChannelUnits::KindOf(kinds, 2), nullptr);
    EXPECT_EQ(cChannelUnits::KindOf(kinds, -1), nullptr);
    // Held to the end of the test. The table is declared after the lock, so it is destroyed under
    // the lock even when an assertion leaves the test early.
    cSyscallPollLocker lock;
    auto units = std::make_unique<cChannelUnits>(2);
    // The table keeps the object, and the function passed with it tells how to reach the audio
    // object from whatever is kept. Here the kept object is the unit itself, so its own address is
    // returned.
    units->Own(0, MakeNetObject<cSpareUnit>("Spare Unit 04", kinds[0].mParameters),
               [](cSpareUnit &unit) { return &unit; });
    ASSERT_NE(units->Get(0), nullptr);
    EXPECT_STREQ(units->GetName(0), "Spare Unit 04");
    EXPECT_EQ(units->Get(0)->GetNumberOfParameters(), 3);
    EXPECT_EQ(units->Get(1), nullptr);
    // An empty slot has an empty name, not a null one, so callers can print the result without a
    // check.
    EXPECT_STREQ(units->GetName(1), "");
    EXPECT_EQ(units->Get(2), nullptr);
    EXPECT_EQ(units->Get(-1), nullptr);
    units->Release(0);
    EXPECT_EQ(units->Get(0), nullptr);
    EXPECT_STREQ(units->GetName(0), "");
    // The table has two slots, so 7 is out of range; releasing it has to pass without effect.
    units->Release(7);
    units.reset();
}

// A reset returns every unit of the chain to its defaults, the side-chain
// sources and the direct output among them.
TEST_F(ChannelUnits, AResetReturnsTheSideChainSourcesAndTheDirectOutputToTheirDefaults)
{
    cInputChannel *input = nullptr;
    cMixChannel *mix = nullptr;
    {
        cSyscallPollLocker lock;
        input = Own(new cInputChannel(4, *mStorage, &mInput, &mDelayUnit, nullptr));
        mix = Own(new cMixChannel(3, nullptr, *mStorage, 0, "Aux", &mMix, &mDelayUnit, nullptr, 64, ""));
    }
    // The cast is unchecked, so it is valid only for the side-chain source slots it is used on
    // below.
    auto select = [](cAudioObject *unit) { return static_cast<cSideChainSelect *>(unit); };
    cSideChainSelect *mixSource = select(mix->GetUnit(cMixChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE));
    cSideChainSelect *gateSource = select(input->GetUnit(cInputChannel::UNIT_GATE_SIDE_CHAIN_SOURCE));
    cSideChainSelect *compressorSource = select(input->GetUnit(cInputChannel::UNIT_COMPRESSOR_SIDE_CHAIN_SOURCE));
    auto *direct = static_cast<cDirectOutput *>(input->GetUnit(cInputChannel::UNIT_DIRECT_OUTPUT));
    ASSERT_NE(mixSource, nullptr);
    ASSERT_NE(gateSource, nullptr);
    ASSERT_NE(compressorSource, nullptr);
    ASSERT_NE(direct, nullptr);
    // Input strip 9 is none of the channels built here, so this key differs from the own key of
    // all three sources.
    const sChannelStripKey other{INPUT_CHANNEL, 9};
    // Sends to all three sources first, drains once, then checks them. An assertion that fails in
    // here leaves only the lambda, and the test carries on with the failure recorded.
    auto keyAll = [&] {
        for (cSideChainSelect *source : {mixSource, gateSource, compressorSource})
            Send(source, cSideChainSelect::P_SOURCE, cBytes().U8(other.mChannelStripType).U8(other.mChannelStripNumber));
        Drain();
        for (cSideChainSelect *source : {mixSource, gateSource, compressorSource})
            ASSERT_EQ(source->GetSource(), other);
    };
    keyAll();
    Send(direct, cDirectOutput::P_TRIM, cBytes().U16(GainToUWORD(-768)));
    Drain();
    ASSERT_EQ(direct->GetTrim(), -768);

    {
        cSyscallPollLocker lock;
        mix->Reset();
        input->Reset();
    }
    Drain();
    EXPECT_EQ(mixSource->GetSource(), mixSource->GetOwnKey());
    EXPECT_EQ(direct->GetTrim(), 0);

    // A pair whose stereo state stayed keeps its sources; one that changed
    // keys both processors by the channel itself.
    keyAll();
    {
        cSyscallPollLocker lock;
        input->UpdateSidecChainSources(false);
    }
    EXPECT_EQ(gateSource->GetSource(), other);
    EXPECT_EQ(compressorSource->GetSource(), other);
    {
        cSyscallPollLocker lock;
        input->UpdateSidecChainSources(true);
    }
    EXPECT_EQ(gateSource->GetSource(), gateSource->GetOwnKey());
    EXPECT_EQ(compressorSource->GetSource(), compressorSource->GetOwnKey());
    // Without this the two checks above could pass with the sources unmoved, if the own key
    // happened to equal the key set before.
    EXPECT_NE(gateSource->GetOwnKey(), other);
}
