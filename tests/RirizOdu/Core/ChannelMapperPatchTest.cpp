// The patch bay's default patch and router image, the translation of
// sources into router entries, the input-patch messages, what listeners
// are told, and the trims.
#include "RirizOdu/Core/ChannelMapperFixture.h"

#include <algorithm>
#include <string>

namespace ChannelMapperFixture
{
namespace ChannelMapperPatchTest
{
// --- Default patch and router image -----------------------------------------

TEST_F(cChannelMapperTest, FreshStoreGetsTheDefaultPatchAndTheDriverRegisters)
{
    Start();
    // Held to the end of the test: from here on the mapper is only read directly and no message is
    // sent.
    cSyscallPollLocker lock;
    EXPECT_STREQ(mMapper->GetName(), ChannelMapperProtocol::OBJECT_NAME);
    EXPECT_EQ(mMapper->GetNumberOfParameters(), 390);
    ASSERT_EQ(mUSB.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mUSB.GetDriver(0), mDriver.get());
    EXPECT_EQ(mUSB.GetDriverOrder(0), 32);
    EXPECT_TRUE(mDriver->IsFirstSetup());

    // There are 64 local inputs for 128 channels, so the patch wraps around. An input has two
    // coefficients, plain and inverted, after the two fixed ones at 0 and 1. Channel 70 thus reads
    // input 6 with coefficient 2 + 2 * 6 = 14, port 5, address 6.
    for (int i = 0; i < 128; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, UBYTE(i)).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, UWORD(i % 64))));
        for (int table = 1; table < 4; ++table)
            EXPECT_TRUE(mMapper->GetInputChannelSource(table, UBYTE(i)).IsSameSource(NO_AUDIO_SOURCE));
        // 0 means that the A to D choice is off. The channel then plays table A, as the route
        // checked next shows.
        EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), 0);
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(INPUT_BASE + i)), UWORD(2 + 2 * (i % 64)), 0, 0, 5,
                              UWORD(i % 64)));
    }
    // The blank configuration: 10 mono groups, 10 mono auxes, LR mains, one PAFL bus.
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
    // The outputs are filled in bus order: 0 to 9 with the groups, 10 to 19 with the auxes, 20 and
    // 21 with the mains. The remaining ten get no source.
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(9).IsSameSource(Source(SOURCE_MONO_GROUP, 9)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(10).IsSameSource(Source(SOURCE_MONO_AUX, 0)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(20).IsSameSource(Source(SOURCE_MAIN, 0)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(21).IsSameSource(Source(SOURCE_MAIN, 1)));
    for (int k = 22; k < 32; ++k)
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(k).IsSameSource(NO_AUDIO_SOURCE)) << k;
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(0), 0, 0, 0, 2, 768 + 0));   // mono group 1
    // Buses are numbered through, not per kind: the first aux comes after the ten groups and so
    // sits at 768 + 10.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(10), 0, 0, 0, 2, 768 + 10)); // mono aux 1
    // Both inputs of an FX unit name the same send: inputs 6 and 7 have FX send 3.
    for (int k = 0; k < 32; ++k)
        EXPECT_TRUE(mMapper->GetFXRackInputSource(k).IsSameSource(Source(SOURCE_FX_SEND, UWORD(k / 2)))) << k;
    // No FX sends in this configuration: every FX unit input is silent.
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(mMapper->GetChannelMap(UWORD(3400 + k)).mMute, 1) << k;
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 0)));
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(15).IsSameSource(Source(SOURCE_PAFL, 1)));
    // The two sides of a PAFL bus lie 8 apart, the left at 16 and the right at 24.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 14), 0, 0, 0, 10, 16));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 15), 0, 0, 0, 10, 24));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(32), 0, 0, 0, 10, 16)); // headphones on PAFL 1
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(33), 0, 0, 0, 10, 24));
    // The serial-I/O table names local inputs 1..4, its destinations stay muted.
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_TRUE(mMapper->GetiMX6InputSource(j).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, UWORD(j))));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(34 + j)), 0, 1, 0, 0, 0));
    }
    // Fixed routing: mixer input 4i + k reads input channel i at mix point k;
    // every mix processor reads its bus; the delays loop through the delay unit.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1062 + 4 * 5 + 2), 0, 0, 0, 1, 1280 + 5));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1878 + 128 + 7), 0, 0, 0, 0, 7));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2262 + 3), 0, 0, 0, 1, 256 + 3));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1878 + 40), 0, 0, 0, 3, 200));
    for (int group = 0; group < 12; ++group)
    {
        EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(group)), "Talkback Group " + std::to_string(group + 1));
        EXPECT_EQ(mMapper->GetTalkbackGroupColour(group), 2);
    }
    // Laying down the default patch must not look like a user's edit, so no dirty flag is set.
    EXPECT_EQ(mMapper->CountDirty(), 0);
    EXPECT_FALSE(mMapper->IsTrackingChanges());
}

// A sequence word is 0x8000, a number shifted left by 11 and an address in the bits below. For FX
// entry m = 3 that is 0x8000 | 0x6800 | 9 = 0xE809.
TEST_F(cChannelMapperTest, RouterImageHasItsSequenceRAMIndicesAndCoefficients)
{
    Start();
    cSyscallPollLocker lock;
    // Row 17, the FX inputs: the pairs 8k, 8k + 1.
    for (int m = 0; m < 32; ++m)
        EXPECT_EQ(mMapper->GetSequenceRAMWord(UWORD(3400 + m)), 0x8000 | (13 << 11) | (8 * (m / 2) + m % 2)) << m;
    EXPECT_EQ(mMapper->GetSequenceRAMWord(1574 + 1), 0x8000 | (0 << 11) | 516); // row 4, step 4
    EXPECT_EQ(mMapper->GetSequenceRAMWord(3687), 0x8000 | (10 << 11) | 63);
    // The entries past the last used one are wholly 0, without even the 0x8000 bit.
    for (int k = 3688; k < 3730; ++k)
        EXPECT_EQ(mMapper->GetSequenceRAMWord(UWORD(k)), 0) << k;

    const std::pair<cChannelMapper::eChannelMapperPorts, int> indices[] = {
        {cChannelMapper::PORT_MIXER, 1062},       {cChannelMapper::PORT_FX, 3400},
        {cChannelMapper::PORT_STROND, 3432},      {cChannelMapper::PORT_MONITOR_PROCESSOR, 3624},
        {cChannelMapper::PORT_STAGEBOX, 0},       {cChannelMapper::PORT_INPUT_PROCESSOR, 38}};
    for (const auto &row : indices)
        EXPECT_EQ(mMapper->GetChannelMapIndex(row.first), row.second) << int(row.first);
    // An unplaced port still gets an index, the first of the zero entries above, and a line in the
    // trace tells of it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(mMapper->GetChannelMapIndex(cChannelMapper::PORT_UNUSED), 3688);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ChannelMapperPort- 11, Not found!"), std::string::npos);

    // The values have 27 fractional bits, so 0x08000000 is 1.0 and its negative, 0xF8000000, is
    // the inverted one. The cast is there because mValue is signed.
    EXPECT_EQ(mMapper->GetCoefficient(0).mValue, 0x08000000);
    EXPECT_EQ(ULONG(mMapper->GetCoefficient(1).mValue), 0xF8000000u);
    EXPECT_EQ(mMapper->GetCoefficient(1025).mValue, 0x08000000);
}

TEST_F(cChannelMapperTest, TablesSurviveARestartAndADamagedStoreGetsTheDefaultPatch)
{
    Start();
    tBytes table = DefaultTableA();
    // Changes the type and the low number byte of channel 7's record, the rest of the table
    // staying at its default.
    table[3 * 7] = SOURCE_ZORVANE_INPUT;
    table[3 * 7 + 2] = 33;
    Send(P_INPUT_SOURCE_A, table);
    // Builds the store anew from the same file, so what is read next has been through the file and
    // not just memory.
    Start();
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, 7).IsSameSource(Source(SOURCE_ZORVANE_INPUT, 33)));
        // Coefficient 0 is the fixed 1.0: a source of this kind has no trim of its own.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 7), 0, 0, 0, 9, 33));
        EXPECT_EQ(mMapper->CountDirty(), 0);
    }
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mIdentification.reset();
    }
    // Damage the mapper's beginning sentinel (the first byte after the
    // identification's region that holds 0x3261).
    {
        // The file object lives in this block only, so it is closed, and its data written out,
        // before Start() opens the store again.
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The sentinel 0x3261 lies in the file with its low byte first, hence 61 32. The explicit
        // length of 2 matters for the write below, whose text consists of NULs and would otherwise
        // count as empty.
        const int at = bytes.indexOf(QByteArray("\x61\x32", 2));
        ASSERT_GE(at, 0);
        file.seek(at);
        file.write("\0\0", 2);
    }
    Start();
    cSyscallPollLocker lock;
    // The stored patch of channel 7 to input 33 is given up along with the sentinel, and the
    // channel is back on its default.
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 7).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 7)));
}

// --- Translation of sources --------------------------------------------------

struct sPatchCase
{
    const char *mName;
    sAudioSource mSource;
    // Which half of a stereo destination is patched: 0 for left or mono, 1 for right. It is added
    // to the source's position, so local input 63 with offset 1 would be input 64, which does not
    // exist.
    UBYTE mOffset;
    bool mPolarity;
    bool mWritten;           // false: the entry keeps what it had
    // In the order coefficient, mute, polarity, port, address, changed. The last is not compared.
    // Silence is written as 0, 1, 0, 16, 0.
    sChannelMap mExpected;   // when written
    const char *mTrace;      // expected in the trace, or null for none
};

// Covers three outcomes: a source that exists gets its route, one that the configuration or the
// mapper does not provide gets silence, and a number out of range leaves a left or mono
// destination as it was but silences a right one.
TEST_F(cChannelMapperTest, SourcesTranslateIntoRouterEntries)
{
    Start([](cZKIdentification &identification) {
        // With these sends the buses are mono groups 0 to 9, mono FX sends 10 and 11, mono auxes
        // 12 to 21 and the stereo FX send 22 and 23. Hence mono aux 2 is at 768 + 14, and the
        // right half of FX send 2 is bus 23.
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoFXSends = 2;
        configuration.mNumberOfStereoFXSends = 1;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    // Worked coefficients: local input 63 inverted is 2 + 2 * 63 + 1 = 129. Input 4 of remote link
    // 2 comes after the 32 of link 1, so it is 130 + 2 * 36 = 202. Input 1 of I/O module 3 is 770
    // + 2 = 772. PAFL 3 is bus 1, right side: address 16 + 8 + 1 = 25.
    const sPatchCase cases[] = {
        {"local input with inverted polarity", Source(SOURCE_STAGEBOX_INPUT, 63), 0, true, true, {129, 0, 1, 5, 63, false}, nullptr},
        {"muted with a number", Source(SOURCE_MUTED_CHANNEL, 5), 0, false, true, {0, 1, 0, 16, 0, false}, "Forcing Muted audio source to 0 from 5"},
        {"IEM left", Source(SOURCE_IEM, 0), 0, false, true, {0, 0, 0, 10, 40, false}, nullptr},
        {"IEM right 1", Source(SOURCE_IEM, 1), 0, false, true, {0, 0, 0, 10, 48, false}, nullptr},
        {"IEM right 2", Source(SOURCE_IEM, 2), 0, false, true, {0, 0, 0, 10, 49, false}, nullptr},
        {"monitor 9 is the signal generator", Source(SOURCE_MONITOR, 9), 0, false, true, {0, 0, 0, 10, 0, false}, nullptr},
        {"monitor 4 is out of range", Source(SOURCE_MONITOR, 4), 0, false, false, {}, "Source number out of range"},
        {"monitor 2 is not valid", Source(SOURCE_MONITOR, 2), 0, false, true, {0, 1, 0, 16, 0, false}, "Monitor output sources not valid"},
        {"PAFL 3 is bus 1 right", Source(SOURCE_PAFL, 3), 0, false, true, {0, 0, 0, 10, 25, false}, nullptr},
        {"FX return 3", Source(SOURCE_FX_RETURN, 3), 0, false, true, {0, 0, 0, 13, 11, false}, nullptr},
        {"remote I/O link 2 input 4", Source(SOURCE_STROND_2_INPUT, 4), 0, false, true, {202, 0, 0, 14, 68, false}, nullptr},
        {"I/O module 3 input 1", Source(SOURCE_IO_MODULE_3_INPUT, 1), 0, false, true, {772, 0, 0, 8, 1, false}, nullptr},
        {"mono aux 2", Source(SOURCE_MONO_AUX, 2), 0, false, true, {0, 0, 0, 2, 768 + 14, false}, nullptr},
        {"mono group insert send 1", Source(SOURCE_MONO_GROUP_INSERT_SEND, 1), 0, false, true, {0, 0, 0, 2, 129, false}, nullptr},
        {"mono group 10 does not exist", Source(SOURCE_MONO_GROUP, 10), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"stereo FX send right half", Source(SOURCE_FX_SEND, 2), 1, false, true, {0, 0, 0, 0, 23, false}, nullptr},
        {"FX send beyond the configured ones", Source(SOURCE_FX_SEND, 3), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"not implemented", Source(SOURCE_NOT_IMPLEMENTED, 0), 0, false, true, {0, 1, 0, 16, 0, false}, "Audio Source Type NYI - 11"},
        {"unknown kind", Source(eAudioSourceType(77), 0), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"left half out of range", Source(SOURCE_STAGEBOX_INPUT, 64), 0, false, false, {}, "Source number out of range"},
        // The right half of a stereo destination whose source has none is
        // silenced, not left on the source it played before.
        {"right half out of range", Source(SOURCE_STAGEBOX_INPUT, 63), 1, false, true, {0, 1, 0, 16, 0, false}, "Source number out of range"},
    };
    const UWORD index = 2518; // I/O module 1 output 0
    for (const sPatchCase &patch : cases)
    {
        SCOPED_TRACE(patch.mName);
        cSyscallPollLocker lock;
        // Puts the entry on a route that none of the cases expects. An entry that was not written
        // can then be told from one that was, and no case depends on the one before it.
        mMapper->ConfigurePatchBay(Source(SOURCE_DELAY_UNIT, 200), index, 0, false);
        const sChannelMap before = mMapper->GetChannelMap(index);
        // The capture begins after the preparing patch, so the trace belongs to the case alone.
        testing::internal::CaptureStdout();
        mMapper->ConfigurePatchBay(patch.mSource, index, patch.mOffset, patch.mPolarity);
        const std::string trace = testing::internal::GetCapturedStdout();
        const sChannelMap after = mMapper->GetChannelMap(index);
        if (patch.mWritten)
        {
            // The byte members are printed as int, since the stream would write them as
            // characters.
            EXPECT_TRUE(SameRoute(after, patch.mExpected.mCoefficientIndex, patch.mExpected.mMute,
                                  patch.mExpected.mPolarity, patch.mExpected.mPortNumber, patch.mExpected.mAddress))
                << after.mCoefficientIndex << " " << int(after.mMute) << " " << int(after.mPortNumber) << " "
                << after.mAddress;
        }
        else
        {
            EXPECT_TRUE(after.SameRoute(before));
        }
        if (patch.mTrace)
        {
            EXPECT_NE(trace.find(patch.mTrace), std::string::npos) << trace;
        }
        else
        {
            // A case without an expected trace must cause none at all.
            EXPECT_EQ(trace, "");
        }
    }
}

// Guards the rule that a write is compared with the entry first. Only a different route marks the
// entry and the map as changed, and the set-up pass clears both marks.
TEST_F(cChannelMapperTest, AnIdenticalWriteMarksNothingAndTheSetUpPassTakesEveryChange)
{
    Start();
    TakeChanges();
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_FALSE(mDriver->IsFirstSetup());
    mMapper->ConfigurePatchBay(Source(SOURCE_STAGEBOX_INPUT, 3), INPUT_BASE + 3, 0, false); // as it is
    // Writes an entry back as it was read, the lower of the two ways into the map, which must
    // compare as well.
    mMapper->SetChannelMap(5, mMapper->GetChannelMap(5));
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);
    mMapper->ConfigurePatchBay(Source(SOURCE_STAGEBOX_INPUT, 4), INPUT_BASE + 3, 0, false);
    EXPECT_TRUE(mMapper->IsChannelMapChanged());
    EXPECT_TRUE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);
    // TakeChanges() would take the lock, which is already held here, so the pass is called
    // directly.
    mDriver->USBSetup();
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);

    // These functions add to the length they are given and do not set it. The end part adds 0 for
    // 1 and 3 for 7, and the start and middle parts add 510 together.
    UWORD length = 0;
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(1, length);
    EXPECT_EQ(length, 0);
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(7, length);
    EXPECT_EQ(length, 3);
    cChannelMapperUSBDriver::UpdateSequenceRAMStart(length);
    cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(length);
    EXPECT_EQ(length, 3 + 254 + 256);
}

// A unit has two inputs, both fed by the send of its own number, so entries 3400 and 3402 belong
// to units 0 and 1. With two sends configured, unit 2 at 3404 finds none and is muted.
TEST_F(cChannelMapperTest, FXUnitsFollowTheConfiguredFXSends)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoFXSends = 2; // buses 10, 11 after the 10 mono groups
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    cSyscallPollLocker lock;
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 0), 0, 0, 0, 0, 10));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 2), 0, 0, 0, 0, 11));
    EXPECT_EQ(mMapper->GetChannelMap(3400 + 4).mMute, 1); // FX unit 2 has no FX send
    EXPECT_TRUE(mMapper->IsFXShortSend(0));
    EXPECT_TRUE(mMapper->IsFXShortReturn(0));
    EXPECT_FALSE(mMapper->IsFXInserted(0));
}

// A side chain takes the chosen channel on the left and the one after it on the right.
TEST_F(cChannelMapperTest, SideChainOnTheLastChannelRefusesAndSilencesItsRightSide)
{
    Start();
    cSyscallPollLocker lock;
    const UWORD left = 3208 + 64 + 5;
    const UWORD right = 3208 + 128 + 5;
    // Gives both sides an audible route first. Channel 10 puts 1546 on the left and 1547 on the
    // right, so the later silence cannot be a leftover.
    mMapper->SetDynamicsSideChainSelect(5, true, cChannelMapper::SIDE_CHAIN_INPUT_CHANNEL, 10);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(left), 0, 0, 0, 1, 1536 + 10));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(right), 0, 0, 0, 1, 1536 + 11));
    testing::internal::CaptureStdout();
    mMapper->SetDynamicsSideChainSelect(5, true, cChannelMapper::SIDE_CHAIN_INPUT_CHANNEL, 127);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("TargetChannelNumber = 128"), std::string::npos);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(left), 0, 0, 0, 1, 1536 + 127));
    // Channel 127 has no neighbour. The left side still gets its channel, while the right is muted
    // and does not stay on channel 11.
    EXPECT_EQ(mMapper->GetChannelMap(right).mMute, 1);
}

// --- Input patching over the wire ---------------------------------------------

TEST_F(cChannelMapperTest, NewListenersGetTheTablesTheyLinkTo)
{
    Start();
    struct sSync
    {
        UWORD mParameter;
        tBytes mExpected;
    };
    // Two-byte numbers travel with the high byte first, so range end 128 is 0, 128. The serial-I/O
    // patch is four three-byte records, naming local inputs 0 to 3.
    const sSync syncs[] = {
        {P_INPUT_SOURCE_A, DefaultTableA()},
        {P_ACTIVE_INPUT_SOURCES, tBytes(128, 0)},
        {P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 1}},
        {P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 128}},
        {P_VIRTUAL_SOUND_CHECK_START_LIMITS, {0, 1, 0, 128, 0}},
        {P_VIRTUAL_SOUND_CHECK_END_LIMITS, {0, 1, 0, 128, 0}},
        {P_VIRTUAL_SOUND_CHECK_PORT, {3}},
        {P_IMX6_PATCH, {0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3}},
        {P_TALKBACK_PATCH, {20, 0, 0}},
        {P_FIRST_FX_SHORT_RETURN, {1}},
        {P_FIRST_TALKBACK_GROUP_COLOUR + 11, {2}},
        {P_ACTIVE_TALKBACK_GROUPS, {0}},
    };
    for (const sSync &sync : syncs)
    {
        SCOPED_TRACE(sync.mParameter);
        // Linking with sync must bring one message with the whole current value, neither none nor
        // two.
        const std::vector<tBytes> got = Link(sync.mParameter);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], sync.mExpected);
    }
    const std::vector<tBytes> name = Link(P_FIRST_TALKBACK_GROUP_NAME + 2);
    ASSERT_EQ(name.size(), 1u);
    // A name goes out at its fixed size, 18 characters and a NUL, however short the text is.
    ASSERT_EQ(name[0].size(), 19u);
    EXPECT_STREQ(reinterpret_cast<const char *>(name[0].data()), "Talkback Group 3");
    EXPECT_EQ(Link(P_ZORVANE_OUTPUT_PATCH).at(0).size(), 1536u);
    // 256 records of three bytes: the virtual ports and the virtual channels, 128 each.
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_PATCH).at(0).size(), 768u);
    EXPECT_EQ(Link(P_MAIN_INSERT_RETURNS).at(0).size(), 18u);
}

// The message always carries 128 records, yet only the one that differs may have an effect.
TEST_F(cChannelMapperTest, SourceTableMessageRepatchesTheActiveTableOnlyAndIsPassedOn)
{
    Start();
    Link(P_INPUT_SOURCE_A);
    Link(P_INPUT_SOURCE_B);
    TakeChanges();
    tBytes table = DefaultTableA();
    // Channel 4 goes to input 9 of the first remote link, which gives coefficient 130 + 2 * 9 =
    // 148.
    table[3 * 4] = SOURCE_STROND_1_INPUT;
    table[3 * 4 + 2] = 9;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 4), 130 + 18, 0, 0, 14, 9));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_SOURCE_A + 4));
        EXPECT_EQ(mMapper->CountDirty(), 1);
        // The preamp link of the old source is removed before the new one is made. With the order
        // turned round, the remove would undo the new link.
        EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{4, true}, {4, false}}));
    }
    EXPECT_EQ(Payloads(*mWatcher, P_INPUT_SOURCE_A), std::vector<tBytes>{table});

    // The same message again changes nothing.
    mLinks.mCalls.clear();
    // Takes the changes of the first message away, so that a mark seen below can come only from
    // the second.
    TakeChanges();
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsChannelMapChanged());
        EXPECT_TRUE(mLinks.mCalls.empty());
    }

    // Table B is not active: stored and flagged, not patched.
    tBytes tableB = SourceTable(std::vector<sAudioSource>(128, NO_AUDIO_SOURCE));
    tableB[3 * 6] = SOURCE_STAGEBOX_INPUT;
    tableB[3 * 6 + 2] = 40;
    // The channels still play table A, so this table is kept for later: the dirty flag is set, but
    // no route and no preamp link moves.
    Send(P_INPUT_SOURCE_B, tableB);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(1, 6).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 40)));
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_SOURCE_B + 6));
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_TRUE(mLinks.mCalls.empty());
}

// The choice of source and the route are separate. When two tables name the same source, only the
// choice changes.
TEST_F(cChannelMapperTest, SwitchingToAnEqualSourceStoresTheChoiceWithoutRepatching)
{
    Start();
    tBytes tableB = SourceTable(std::vector<sAudioSource>(128, NO_AUDIO_SOURCE));
    // Only the number is filled in so far. The type byte is still that of no source and is set
    // before the second message.
    tableB[3 * 2 + 2] = 2; // B of channel 2: local input 3, as its A
    tableB[3 * 3] = SOURCE_STAGEBOX_INPUT;
    tableB[3 * 3 + 2] = 50;
    Send(P_INPUT_SOURCE_B, tableB);
    tableB[3 * 2] = SOURCE_STAGEBOX_INPUT;
    Send(P_INPUT_SOURCE_B, tableB);
    Link(P_ACTIVE_INPUT_SOURCES);
    TakeChanges();
    mLinks.mCalls.clear();

    // A and B of channel 2 both name local input number 2, so the route would come out the same.
    // The choice is still stored, flagged and told to the listeners.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {2, ACTIVE_INPUT_SOURCE_B});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetActiveInputSourceValue(2), ACTIVE_INPUT_SOURCE_B);
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ACTIVE_INPUT_SOURCE + 2));
        EXPECT_FALSE(mMapper->IsChannelMapChanged());
        EXPECT_TRUE(mLinks.mCalls.empty());
    }
    const std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][2], ACTIVE_INPUT_SOURCE_B);

    // The counterpart: channel 3 goes from input 3 to input 50, coefficient 2 + 2 * 50 = 102, and
    // is relinked.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {3, ACTIVE_INPUT_SOURCE_B});
    cSyscallPollLocker lock;
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 3), 102, 0, 0, 5, 50));
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{3, true}, {3, false}}));
}

TEST_F(cChannelMapperTest, StereoPairsFollowTheirLeftChannel)
{
    Start([](cZKIdentification &identification) {
        // Makes pair 2, which is channels 4 and 5, stereo: one flag for each of the 64 pairs and a
        // closing byte. It is handed straight to the identification before the mapper exists, so
        // the mapper starts with the pair in place.
        cJTNetMessage request(65);
        request.SetLength(65);
        for (int pair = 0; pair < 64; ++pair)
            request.SetDataBufferUBYTE(pair == 2 ? 1 : 0, pair);
        request.SetDataBufferUBYTE(0, 64);
        request.mMethod = 0x1003;
        request.mConnectionId = 0;
        request.mSource = INVALID_HANDLE;
        identification.EntrypointMessage(request);
    });
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(mMapper->IsInputPairStereo(2));
    }
    Link(P_ACTIVE_INPUT_SOURCES);
    mLinks.mCalls.clear();

    // The right channel asked for another source than its left: corrected.
    tBytes request(128, 0);
    // Channel 4 asks for C and channel 5 for B. The left one decides, and the listeners must hear
    // the corrected table and not the one that was sent.
    request[4] = ACTIVE_INPUT_SOURCE_C;
    request[5] = ACTIVE_INPUT_SOURCE_B;
    Send(P_ACTIVE_INPUT_SOURCES, request);
    std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][4], ACTIVE_INPUT_SOURCE_C);
    EXPECT_EQ(informed[0][5], ACTIVE_INPUT_SOURCE_C);

    // A message that needs no correction goes on as it came.
    request[5] = ACTIVE_INPUT_SOURCE_C;
    // Channel 9 differs from channel 8, but pair 4 is not stereo, so there is nothing to correct.
    request[9] = ACTIVE_INPUT_SOURCE_D;
    Send(P_ACTIVE_INPUT_SOURCES, request);
    informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0], request);

    // A value no channel can take is stored as 0, and the listeners hear 0.
    request[20] = 9;
    EXPECT_NE(Send(P_ACTIVE_INPUT_SOURCES, request).find("Unhandled ACTIVE_INPUT_SOURCE: 9"), std::string::npos);
    informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][20], 0);

    // A single request to the right channel changes left, then right.
    mLinks.mCalls.clear();
    // Channel 5 is a right side, so the request is carried out for 4 as well. The left is fully
    // relinked before the right is touched.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, ACTIVE_INPUT_SOURCE_A});
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(4), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(5), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{4, true}, {4, false}, {5, true}, {5, false}}));
}

TEST_F(cChannelMapperTest, AllRangeAndArrayRequests)
{
    Start();
    Link(P_ACTIVE_INPUT_SOURCES);
    // Both ends belong to the range, so the eleven channels 10 to 20 now have a choice and the
    // rest are off.
    Send(P_SET_RANGE_ACTIVE_INPUT_SOURCE, {10, 20, ACTIVE_INPUT_SOURCE_A});
    // Empties the watcher, so the count further down includes only what the request to all causes.
    Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);

    // All to C: channels whose ABCD is off stay off.
    Send(P_SET_ALL_ACTIVE_INPUT_SOURCE, {ACTIVE_INPUT_SOURCE_C});
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < 128; ++i)
            EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), i >= 10 && i <= 20 ? 3 : 0) << i;
        // C is muted: the channels now read silence.
        EXPECT_EQ(mMapper->GetChannelMap(INPUT_BASE + 15).mMute, 1);
    }
    // The request is passed on first, then the table.
    std::vector<sReceived> got = mWatcher->Take();
    ASSERT_EQ(got.size(), 1u); // the watcher listens to 0x1004 only
    EXPECT_EQ(got[0].mPayload.size(), 128u);

    struct sRequest
    {
        const char *mName;
        UWORD mParameter;
        tBytes mPayload;
        std::vector<int> mChanged; // channels now on D
        bool mInformed;
        const char *mTrace;
    };
    std::vector<int> everyChannel(128);
    for (int i = 0; i < 128; ++i)
        everyChannel[size_t(i)] = i;
    // The value comes first, then a flag for each of the 128 channels, so channel n is at byte 1 +
    // n. Here channels 100 and 101 are to go to D.
    tBytes array(129, 0);
    array[0] = ACTIVE_INPUT_SOURCE_D;
    array[1 + 100] = 1;
    array[1 + 101] = 1;
    // A range is cut to the last channel, while a single channel past it is ignored with a trace.
    // A message of the wrong length changes nothing. The cases run on one mapper without a
    // restart, so the last one, which sets the whole rack, has to stay last.
    const sRequest requests[] = {
        {"range first above last", P_SET_RANGE_ACTIVE_INPUT_SOURCE, {30, 29, 4}, {}, false, nullptr},
        {"range clamped to the last channel", P_SET_RANGE_ACTIVE_INPUT_SOURCE, {126, 200, 4}, {126, 127}, true, nullptr},
        {"single channel past the end", P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {128, 4}, {}, false, "ignored"},
        {"array of the wrong length", P_SET_ARRAY_ACTIVE_INPUT_SOURCE, tBytes(128, 1), {}, false, nullptr},
        {"array", P_SET_ARRAY_ACTIVE_INPUT_SOURCE, array, {100, 101}, true, nullptr},
        {"short single request", P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {7}, {}, false, "needs 2"},
        {"short table", P_INPUT_SOURCE_A, tBytes(383, 0), {}, false, "needs 384"},
        // As an A-D key of a channel or range beyond the rack's sends them.
        {"single channel 200", P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {200, 4}, {}, false, "ignored"},
        {"range 0 to 250", P_SET_RANGE_ACTIVE_INPUT_SOURCE, {0, 250, 4}, everyChannel, true, nullptr},
    };
    for (const sRequest &request : requests)
    {
        SCOPED_TRACE(request.mName);
        // The choices made by earlier cases remain, so what must not change is measured against
        // this snapshot and not against 0.
        std::vector<SLONG> before(128);
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < 128; ++i)
                before[size_t(i)] = mMapper->GetActiveInputSourceValue(UBYTE(i));
        }
        const std::string trace = Send(request.mParameter, request.mPayload);
        // Unlike in the translation test, a null trace here means that the trace is not checked.
        if (request.mTrace)
        {
            EXPECT_NE(trace.find(request.mTrace), std::string::npos) << trace;
        }
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < 128; ++i)
            {
                const bool changed =
                    std::find(request.mChanged.begin(), request.mChanged.end(), i) != request.mChanged.end();
                EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), changed ? 4 : before[size_t(i)]) << i;
            }
        }
        const std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
        // Listeners are told once for a request that took effect, however many channels it moved,
        // and not at all otherwise.
        EXPECT_EQ(informed.size(), request.mInformed ? 1u : 0u);
    }
}

TEST_F(cChannelMapperTest, TrackingClearsTheFlagsAndRelativeUpdatesFail)
{
    Start();
    tBytes table = DefaultTableA();
    table[2] = 9;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->CountDirty(), 1);
    }
    // Switching tracking on starts a fresh account: the flag set by the table message above is
    // gone, though the patch stays.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTrackingChanges());
        EXPECT_EQ(mMapper->CountDirty(), 0);
    }
    // Empties the peer first, so that the reply counted below can only be the one to the next
    // message.
    mPeer->Take();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {});
    const std::vector<sReceived> replies = mPeer->Take();
    ASSERT_EQ(replies.size(), 1u);
    // The refusal goes to the sender, with no payload.
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());
}

TEST_F(cChannelMapperTest, TalkbackGroupNamesAreCutAndAlwaysFlagged)
{
    Start();
    const std::string longName = "A name of thirty characters!!!";
    // The iterators copy the 30 characters without a NUL, so the mapper has to bound the text
    // itself. It keeps 18, which leaves room for the NUL in its 19 bytes.
    Send(P_FIRST_TALKBACK_GROUP_NAME + 4, tBytes(longName.begin(), longName.end())); // no NUL either
    cSyscallPollLocker lock;
    EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(4)), longName.substr(0, 18));
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS + 4));
}

TEST_F(cChannelMapperTest, ATalkbackGroupNameWithoutItsNulIsKeptCutTracedAndToldAsKept)
{
    Start();
    const UWORD parameter = UWORD(P_FIRST_TALKBACK_GROUP_NAME + 6);
    // The watcher must be linked before the first case, or it would hear nothing of the changes.
    ASSERT_EQ(Link(parameter).size(), 1u);
    const auto bytes = [](const std::string &text) { return tBytes(text.begin(), text.end()); };
    // The 19 bytes of a kept name: its text, then NULs.
    const auto kept = [](const std::string &text) {
        // Filled with NULs first, so the text may be at most 18 characters for its own NUL to
        // remain.
        tBytes name(TALKBACK_GROUP_NAME_LENGTH, 0);
        std::copy(text.begin(), text.end(), name.begin());
        return name;
    };
    // What is sent, kept and heard can all differ. With a NUL the message goes on untouched, even
    // when the kept text is cut. Without one, the listeners get the kept name at its full 19
    // bytes.
    struct sCase
    {
        const char *mName;
        tBytes mSent;
        std::string mKept;
        tBytes mHeard;
        bool mTraced;
    };
    const std::string thirty = "A name of thirty characters!!!";
    const sCase cases[] = {
        {"a name with its NUL goes on as it came", bytes(std::string("Stage", 6)), "Stage", bytes(std::string("Stage", 6)),
         false},
        {"a long name with its NUL is cut and goes on as it came", bytes(thirty + '\0'), thirty.substr(0, 18),
         bytes(thirty + '\0'), false},
        {"thirty characters without a NUL", bytes(thirty), thirty.substr(0, 18), kept(thirty.substr(0, 18)), true},
        {"a short name without a NUL", bytes("Drums"), "Drums", kept("Drums"), true},
        {"an empty payload", {}, "", kept(""), true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPeer->Take();
        const std::string trace = Send(parameter, c.mSent);
        // The trace names the length received, such as "name of 30 bytes without its NUL".
        // Comparing with mTraced also checks that the other cases do not trace it.
        EXPECT_EQ(trace.find("name of " + std::to_string(c.mSent.size()) + " bytes without its NUL") !=
                      std::string::npos,
                  c.mTraced)
            << trace;
        EXPECT_EQ(Payloads(*mWatcher, parameter), (std::vector<tBytes>{c.mHeard}));
        // The peer is the sender and did not link, so the change must not come back to it.
        EXPECT_TRUE(Payloads(*mPeer, parameter).empty()) << "the sender is told its own change";
        cSyscallPollLocker lock;
        EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(6)), c.mKept);
    }
}

// --- Trims ---------------------------------------------------------------------

TEST_F(cChannelMapperTest, TrimsAreBoundedAndMarkedOnlyWhenTheyChange)
{
    Start();
    TakeChanges();
    cSyscallPollLocker lock;
    // Input 3 has coefficients 2 + 2 * 3 = 8 and 9. A trim sets both, the second to the negative
    // of the first, so that inverted polarity has the same gain.
    mMapper->SetStageBoxInputGain(3, 6 * 256);
    EXPECT_EQ(mMapper->GetCoefficient(8).mValue, COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
    EXPECT_EQ(mMapper->GetCoefficient(9).mValue, -COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
    EXPECT_TRUE(mMapper->AreCoefficientsChanged());
    mDriver->USBSetup();
    // The same gain again, after the marks were cleared: the value is compared before it is
    // marked.
    mMapper->SetStageBoxInputGain(3, 6 * 256);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_FALSE(mMapper->GetCoefficient(8).mChanged);

    // The flag picks the table. Without it, input 5 is at 130 + 2 * 5 = 140. With it, the 128
    // inputs of a slot run on from 258, so input 130 is at 258 + 260 = 518, which is slot 2's
    // entry 4.
    mMapper->SetStrondInputGain(5, cCoeffLookup::OFF, false);
    EXPECT_EQ(mMapper->GetCoefficient(140).mValue, 0);
    EXPECT_EQ(mMapper->GetCoefficient(141).mValue, 0);
    mMapper->SetStrondInputGain(128 + 2, cCoeffLookup::OFF, true); // slot 2 input 2
    EXPECT_EQ(mMapper->GetCoefficient(514 + 4).mValue, 0);

    // Inputs without a trim change nothing.
    mDriver->USBSetup();
    testing::internal::CaptureStdout();
    // These are the first numbers past the end: 64 local inputs, 64 on the remote links and 3 *
    // 128 on the slots. They leave one trace line each.
    mMapper->SetStageBoxInputGain(64, 0);
    mMapper->SetStrondInputGain(64, 0, false);
    mMapper->SetStrondInputGain(384, 0, true);
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 3u);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
}

TEST_F(cChannelMapperTest, RemoteIOStatusResetsOnlyItsOwnLocationsTrims)
{
    Start();
    cSyscallPollLocker lock;
    // The two inputs lie on either side of the border between slots 1 and 2, at 512 and 514, so a
    // reset that begins too early would be noticed.
    mMapper->SetStrondInputGain(127, -20 * 256, true); // slot 1's last input (258 + 254)
    mMapper->SetStrondInputGain(128, -20 * 256, true); // slot 2's first input (514)
    mDriver->USBSetup();

    sStrondTrimReset status;
    status.mLocation = 2;
    status.mInputsPerCard = 16;
    // 2 cards of 16 inputs are 32 inputs, or 64 coefficients: 514 to 577 are reset and 578 is the
    // first left alone.
    status.mNumberOfCards = 2;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_EQ(mMapper->GetCoefficient(514).mValue, 0x08000000);
    EXPECT_TRUE(mMapper->GetCoefficient(514 + 63).mChanged); // 2 cards x 16 inputs
    EXPECT_FALSE(mMapper->GetCoefficient(514 + 64).mChanged);
    EXPECT_NE(mMapper->GetCoefficient(512).mValue, 0x08000000); // slot 1 untouched

    // An offset that runs past the location's 128 inputs stops at its last
    // trim: neither the next slot's trims nor past the table.
    struct sBound
    {
        UBYTE mLocation;
        int mFirst;
        int mNextLocation; // first entry that must stay untouched
    };
    // Two coefficients per input give slot 1 the entries 258 to 513, slot 3 770 to 1025 and the
    // links 130 to 257.
    const sBound bounds[] = {{1, 258, 514}, {3, 770, 1026}, {0, 130, 258}};
    for (const sBound &bound : bounds)
    {
        SCOPED_TRACE(int(bound.mLocation));
        // Moves the first trims of slots 2 and 1 off their reset value. The set-up pass then
        // clears the marks, so a reset running over from location 1 or 0 would mark them again.
        mMapper->SetStrondInputGain(128, -20 * 256, true);
        mMapper->SetStrondInputGain(0, -20 * 256, true);
        mDriver->USBSetup();
        status.mLocation = bound.mLocation;
        status.mNumberOfCards = 1;
        status.mInputsPerCard = 16;
        // 16 inputs from 120 would end at 136 of 128, and from 56 at 72 of 64.
        status.mFirstInputOffset = UBYTE(bound.mLocation == 0 ? 56 : 120); // 8 inputs past the end
        mMapper->StrondDeviceStatusChanged(status);
        const int inputs = bound.mLocation == 0 ? 64 : 128;
        // The last trim itself must still be reset: for location 1 that is 258 + 2 * 127 + 1 =
        // 513.
        EXPECT_TRUE(mMapper->GetCoefficient(UWORD(bound.mFirst + 2 * (inputs - 1) + 1)).mChanged);
        // The table ends at 1025, so after location 3 there is no entry to look at.
        if (bound.mNextLocation < 1026)
        {
            EXPECT_FALSE(mMapper->GetCoefficient(UWORD(bound.mNextLocation)).mChanged);
        }
    }

    // A card with digital assistance keeps its trims; an unknown location traces.
    mDriver->USBSetup();
    status.mLocation = 0;
    status.mFirstInputOffset = 0;
    status.mDigitalAssistance[0] = true;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    // The assistance flag is cleared again along with this, so it is the location alone that keeps
    // the trims from being reset.
    status.mLocation = 4;
    status.mDigitalAssistance[0] = false;
    testing::internal::CaptureStdout();
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled StrondLocation 4"), std::string::npos);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
}

// --- Muted and not-implemented records over the wire ---------------------------

// A record of either kind is silence: the destination stops playing, the
// table keeps muted number 0 and every listener hears that, and the next
// boot has nothing to say about it.
struct sSilencingCase
{
    const char *mName;
    UWORD mParameter;
    tBytes (*mTable)();     // the table as it stands, entry 2 playing input 3
    // 0, or 128 for the virtual patch, whose outputs come after its ports. Entry 2 is then record
    // 130, at byte 390.
    int mFirstEntry;        // of the records below in the table
    UWORD mDestination;     // the channel-map index entry 2 feeds
    bool mRecording;        // record send on I/O module 1 first
    sAudioSource mRecord;
    const char *mTrace;
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const sSilencingCase &c, std::ostream *os)
{
    *os << c.mName;
}

// Muted but for entry 2, so a single route shows whether the table took effect.
tBytes IOModuleTable()
{
    std::vector<sAudioSource> sources = Muted(128);
    sources[2] = Source(SOURCE_STAGEBOX_INPUT, 2);
    return SourceTable(sources);
}

// The first 128 records are the ports and the next 128 the channels, both patched one to one.
// Record 130 thus brings channel 2, which plays local input number 2, to output 2.
tBytes VirtualPatchTable()
{
    std::vector<sAudioSource> sources;
    for (int k = 0; k < 128; ++k)
        sources.push_back(Source(SOURCE_VIRTUAL_SOUND_CHECK_PORT, UWORD(k)));
    for (int k = 0; k < 128; ++k)
        sources.push_back(Source(SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL, UWORD(k)));
    return SourceTable(sources);
}

// Adds the parameter to the common fixture, so Start(), Send() and Link() work here as in the
// plain tests.
class cChannelMapperSilencingTest : public cChannelMapperTest, public testing::WithParamInterface<sSilencingCase>
{
};

TEST_P(cChannelMapperSilencingTest, IsStoredAsMutedAndSilencesItsDestinationThroughARestart)
{
    const sSilencingCase &c = GetParam();
    Start();
    if (c.mRecording)
    {
        // The virtual patch's outputs reach the I/O module only after these two messages. Without
        // them, the check that input 3 plays would fail.
        Send(P_VIRTUAL_SOUND_CHECK_PORT, {0});
        Send(P_VIRTUAL_SOUND_CHECK_MODE, {1});
    }
    const tBytes before = c.mTable();
    Send(c.mParameter, before);
    // Shows that the destination is audible, coefficient 2 + 2 * 2 = 6, before the record is sent.
    // Otherwise the silence below would prove nothing.
    ASSERT_TRUE(SameRoute(Entry(c.mDestination), 6, 0, 0, 5, 2)) << "input 3 plays";
    EXPECT_EQ(Link(c.mParameter), std::vector<tBytes>{before});

    // Entries 2 and 5 carry the record; one trace tells of both.
    tBytes sent = before;
    tBytes kept = before;
    // Builds two tables from the same start: the one sent, with the record in it, and the one
    // expected back, with muted number 0 in its place.
    for (int entry : {2, 5})
    {
        const size_t at = size_t(3 * (c.mFirstEntry + entry));
        const tBytes record = SourceTable({c.mRecord});
        std::copy(record.begin(), record.end(), sent.begin() + long(at));
        const tBytes muted = SourceTable({Source(SOURCE_MUTED_CHANNEL, 0)});
        std::copy(muted.begin(), muted.end(), kept.begin() + long(at));
    }
    const std::string trace = Send(c.mParameter, sent);
    size_t traces = 0;
    // Counts the places where the text occurs. Two records of the kind must give one trace, so a
    // long table cannot flood it.
    for (size_t at = trace.find(c.mTrace); at != std::string::npos; at = trace.find(c.mTrace, at + 1))
        ++traces;
    EXPECT_EQ(traces, 1u) << trace;
    EXPECT_EQ(trace.find("refused"), std::string::npos) << trace;
    EXPECT_TRUE(SameRoute(Entry(c.mDestination), 0, 1, 0, 16, 0)) << "silence";
    // The listener must get the table as kept, not as sent, or it would show a source that the
    // mapper does not hold.
    EXPECT_EQ(Payloads(*mWatcher, c.mParameter), std::vector<tBytes>{kept});

    testing::internal::CaptureStdout();
    // Start() does not capture by itself as Send() does, so the boot's trace is caught around it.
    Start();
    const std::string boot = testing::internal::GetCapturedStdout();
    EXPECT_EQ(boot.find("ERROR"), std::string::npos) << boot;
    EXPECT_TRUE(SameRoute(Entry(c.mDestination), 0, 1, 0, 16, 0)) << "still silence";
    // The link is requested anew, and the sync brings the table as it was read back from the
    // store.
    EXPECT_EQ(Link(c.mParameter), std::vector<tBytes>{kept});
}

// The 5 is the number in the muted records below, so the two must be changed together.
constexpr const char *FORCED = "Forcing Muted audio source to 0 from 5";
constexpr const char *NYI = "Audio Source Type NYI - 11";
// I/O module 1's outputs begin at channel-map index 2518, and entry 2 of its table feeds output 2.
const UWORD IO_MODULE_1_OUTPUT_2 = 2518 + 2;

// Both kinds of record on three tables. The last argument turns mName into the test's name, so the
// names must be unique and keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    MutedAndNotImplemented, cChannelMapperSilencingTest,
    testing::Values(
        sSilencingCase{"MutedOnAnIOModuleOutput", P_FIRST_IO_MODULE_OUTPUT_PATCH, IOModuleTable, 0,
                       IO_MODULE_1_OUTPUT_2, false, Source(SOURCE_MUTED_CHANNEL, 5), FORCED},
        sSilencingCase{"NotImplementedOnAnIOModuleOutput", P_FIRST_IO_MODULE_OUTPUT_PATCH, IOModuleTable, 0,
                       IO_MODULE_1_OUTPUT_2, false, Source(SOURCE_NOT_IMPLEMENTED, 0), NYI},
        sSilencingCase{"MutedOnAnInputsSourceA", P_INPUT_SOURCE_A, DefaultSourceATable, 0, UWORD(INPUT_BASE + 2), false,
                       Source(SOURCE_MUTED_CHANNEL, 5), FORCED},
        sSilencingCase{"NotImplementedOnAnInputsSourceA", P_INPUT_SOURCE_A, DefaultSourceATable, 0, UWORD(INPUT_BASE + 2),
                       false, Source(SOURCE_NOT_IMPLEMENTED, 0), NYI},
        sSilencingCase{"MutedOnAVirtualOutput", P_VIRTUAL_SOUND_CHECK_PATCH, VirtualPatchTable, 128,
                       IO_MODULE_1_OUTPUT_2, true, Source(SOURCE_MUTED_CHANNEL, 5), FORCED},
        sSilencingCase{"NotImplementedOnAVirtualOutput", P_VIRTUAL_SOUND_CHECK_PATCH, VirtualPatchTable, 128,
                       IO_MODULE_1_OUTPUT_2, true, Source(SOURCE_NOT_IMPLEMENTED, 0), NYI}),
    [](const testing::TestParamInfo<sSilencingCase> &info) { return std::string(info.param.mName); });

} // namespace ChannelMapperPatchTest
} // namespace ChannelMapperFixture
