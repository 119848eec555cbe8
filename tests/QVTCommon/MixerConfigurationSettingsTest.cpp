/*
 * Checks how a mixer configuration numbers its buses: which channel strip and side a mix number
 * belongs to, and which number a strip starts at. The strip counts and the main mode fix the
 * numbering, so each test builds a configuration and compares both directions of the mapping with
 * values worked out by hand. Further tests cover the validity limits, equality, and the message
 * and stream forms, including damaged streams. Rejected requests are recognised by their fallback
 * value together with the trace printed to stdout, which is why many calls run inside Captured().
 */
#include "QVTCommon/MixerConfigurationSettings.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/MixerConfigurations.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The mixed configuration whose numbering the tests below spell out.
sMixerConfigurationSettings Mixed()
{
    // The buses add up to 24: 2 mono groups, 1 stereo group (2 buses), 2 mono FX, 4 mono auxes, 1
    // stereo FX (2), 2 stereo auxes (4), stereo mains (2), 1 PAFL (2), 2 mono matrices and 1
    // stereo matrix (2). Changing an argument shifts every block behind it, and the tables below
    // with it.
    return MakeMixerConfiguration(2, 1, 2, 1, 4, 2, MAIN_MIX_MODE_LR, true, 2, 1, 1);
}

// Returns what the action prints to stdout. GoogleTest allows one stdout capture at a time, so an
// action must not start its own. An EXPECT failing inside the action still fails the test, but its
// message goes into the returned text instead of the console.
std::string Captured(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The record is written straight to the device, without a QDataStream, so the result holds just
// the bytes the operator wrote. The array is returned by value and stays valid after the buffer is
// gone.
QByteArray Stream(const sMixerConfigurationSettings &settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << settings;
    return buffer.data();
}
} // namespace

// Ten mono groups, ten mono auxes, a stereo main pair and one PAFL pair make 10 + 10 + 2 + 2 = 24.
// Mixes 20 and 21 share main strip 0 and differ only in their side. For 22 and 23 only the IncPAFL
// lookup names a type.
TEST(MixerConfigurationSettings, BlankStoreDefaultNumbersTwentyFourMixes)
{
    const sMixerConfigurationSettings c = sMixerConfigurationSettings::Default();
    EXPECT_EQ(c.GetNumberOfMixes(), 24);
    EXPECT_TRUE(c.IsValid());
    for (UBYTE mix = 0; mix < 10; ++mix)
        EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(mix), (sChannelStripKey{MONO_GROUP_CHANNEL, mix}));
    for (UBYTE mix = 10; mix < 20; ++mix)
        EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(mix), (sChannelStripKey{MONO_AUX_CHANNEL, UBYTE(mix - 10)}));
    EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(20), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(21), (sChannelStripKey{MAIN_CHANNEL, 0}));
    EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(20), "Left");
    EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(21), "Right");
    EXPECT_EQ(c.GetChannelStripTypeIncPAFLFromMixNumber(22), STEREO_PAFL_CHANNEL);
    EXPECT_EQ(c.GetChannelStripTypeIncPAFLFromMixNumber(23), STEREO_PAFL_CHANNEL);
    EXPECT_EQ(c.GetChannelStripTypeFromMixNumber(22), NO_CHANNEL_STRIP);
}

TEST(MixerConfigurationSettings, EveryBlockInOrder)
{
    const sMixerConfigurationSettings c = Mixed();
    // mSide is empty for a mono strip. The stereo checks and the expected inverse are worked out
    // from it, so a row needs no separate flag for them.
    struct sRow
    {
        UBYTE mMix;
        eChannelStripType mType;
        UBYTE mNumber;
        const char *mTypeName;
        const char *mSide;
    };
    // Long blocks are sampled at their first and last bus. The order is groups, mono FX, mono
    // auxes, stereo FX, stereo auxes, mains, matrices, so the mono auxes stand between the two
    // kinds of FX send. Mixes 18 and 19 are the PAFL pair, which owns no strip and is covered by
    // the next test.
    const sRow rows[] = {
        {0, MONO_GROUP_CHANNEL, 0, "Mono Group", ""},
        {1, MONO_GROUP_CHANNEL, 1, "Mono Group", ""},
        {2, STEREO_GROUP_CHANNEL, 0, "Stereo Group", "Left"},
        {3, STEREO_GROUP_CHANNEL, 0, "Stereo Group", "Right"},
        {4, MONO_FX_SEND_CHANNEL, 0, "Mono FX", ""},
        {5, MONO_FX_SEND_CHANNEL, 1, "Mono FX", ""},
        {6, MONO_AUX_CHANNEL, 0, "Mono Aux", ""},
        {9, MONO_AUX_CHANNEL, 3, "Mono Aux", ""},
        {10, STEREO_FX_SEND_CHANNEL, 0, "Stereo FX", "Left"},
        {11, STEREO_FX_SEND_CHANNEL, 0, "Stereo FX", "Right"},
        {12, STEREO_AUX_CHANNEL, 0, "Stereo Aux", "Left"},
        {15, STEREO_AUX_CHANNEL, 1, "Stereo Aux", "Right"},
        {16, MAIN_CHANNEL, 0, "Main", "Left"},
        {17, MAIN_CHANNEL, 0, "Main", "Right"},
        {20, MONO_MATRIX_CHANNEL, 0, "Mono Matrix", ""},
        {21, MONO_MATRIX_CHANNEL, 1, "Mono Matrix", ""},
        {22, STEREO_MATRIX_CHANNEL, 0, "Stereo Matrix", "Left"},
        {23, STEREO_MATRIX_CHANNEL, 0, "Stereo Matrix", "Right"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(int(row.mMix));
        EXPECT_EQ(c.GetChannelStripTypeFromMixNumber(row.mMix), row.mType);
        EXPECT_EQ(c.GetChannelStripTypeNumberFromMixNumber(row.mMix), row.mNumber);
        EXPECT_STREQ(c.GetChannelStripTypeNameFromMixNumber(row.mMix), row.mTypeName);
        EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(row.mMix), row.mSide);
        EXPECT_EQ(c.IsMixChannelStereo(row.mMix), std::string(row.mSide) != "");
        EXPECT_EQ(c.IsMixChannelStereoLHS(row.mMix), std::string(row.mSide) == "Left");
        // The inverse gives the left bus of a stereo strip.
        const UBYTE left = std::string(row.mSide) == "Right" ? UBYTE(row.mMix - 1) : row.mMix;
        // Two mixes map to one stereo strip, so the way back cannot return both: mix 3 is the
        // right side of stereo group 0, and asking for that group gives 2. For a strip that exists
        // both lookups agree; they differ only in their answer for one that does not.
        EXPECT_EQ(c.GetNumberOfMixChannel(row.mType, row.mNumber), left);
        EXPECT_EQ(c.GetBusNumberForMix(row.mType, row.mNumber), left);
        EXPECT_TRUE(c.DoesMixChannelExist(row.mType, row.mNumber));
    }
    EXPECT_EQ(c.GetNumberOfMixes(), 24);
    // The PAFL pair follows the mains at 16 and 17, so it starts at 18.
    EXPECT_EQ(c.GetNumberOfMixChannel(STEREO_PAFL_CHANNEL, 0), 18);
}

// Mix 19 is the second PAFL bus and 24 is the first number past the end. The plain lookup gives
// NO_CHANNEL_STRIP for both, and only the IncPAFL variant tells them apart.
TEST(MixerConfigurationSettings, PAFLBusesAndTheEndOwnNoStrip)
{
    const sMixerConfigurationSettings c = Mixed();
    EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(19), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(c.GetChannelStripTypeIncPAFLFromMixNumber(19), STEREO_PAFL_CHANNEL);
    EXPECT_EQ(c.GetChannelStripTypeNumberIncPAFLFromMixNumber(19), 0);
    EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(24), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(c.GetChannelStripTypeIncPAFLFromMixNumber(24), NO_CHANNEL_STRIP);
    EXPECT_FALSE(c.IsMixChannelStereo(19));
    // A null side name means that no strip owns the bus, while a mono strip has an empty one. Code
    // that prints the name has to allow for both.
    EXPECT_EQ(c.GetChannelStripStereoSideNameFromMixNumber(19), nullptr);
    const std::string trace = Captured([&] { EXPECT_EQ(c.GetChannelStripTypeNameFromMixNumber(24), nullptr); });
    EXPECT_NE(trace.find("MixChannel = 24 Not found!"), std::string::npos);
}

// A strip number past its count gives 255, as does a type with no mix of its own.
// GetBusNumberForMix answers 0 instead, which is also the number of the first bus, so the trace or
// DoesMixChannelExist has to tell the two apart.
TEST(MixerConfigurationSettings, MissingStripsAndUnhandledTypes)
{
    const sMixerConfigurationSettings c = Mixed();
    EXPECT_EQ(c.GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 2), 255);
    EXPECT_EQ(c.GetNumberOfMixChannel(MONO_WEDGE_CHANNEL, 0), 255);
    EXPECT_FALSE(c.DoesMixChannelExist(NO_CHANNEL_STRIP, 0));
    EXPECT_EQ(c.GetNumberOfChannels(STEREO_IEM_CHANNEL), 255);
    struct sRow
    {
        std::function<void()> mCall;
        const char *mTrace;
    };
    // Each call carries its own EXPECT for the fallback value and runs later inside Captured(),
    // which supplies the trace to search. The traces end in type and number, so "1:3" is
    // INPUT_CHANNEL, strip 3.
    const sRow rows[] = {
        {[&] { EXPECT_EQ(c.GetNumberOfMixChannel(MONO_PAFL_CHANNEL, 0), 255); },
         "MONO_PAFL_CHANNEL - doesn't currently exist"},
        {[&] { EXPECT_EQ(c.GetNumberOfMixChannel(INPUT_CHANNEL, 3), 255); },
         "Not Valid Function for this type of channel: 1:3"},
        {[&] { EXPECT_EQ(c.GetNumberOfChannels(DCA_CHANNEL), 255); },
         "Not Valid Function for this type of channel: 13"},
        {[&] { EXPECT_FALSE(c.DoesMixChannelExist(FX_RETURN_CHANNEL, 1)); },
         "Checking Mix exists for unhandled type 12:1"},
        {[&] { EXPECT_EQ(c.GetBusNumberForMix(MONO_AUX_CHANNEL, 4), 0); },
         "Asking for the Bus for a channel that doesn't exist. ChannelStripType: 4 ChannelStripTypeNumber: 4"},
        {[&] {
             EXPECT_EQ(c.GetFXNumberFromChannelStripKey({MONO_AUX_CHANNEL, 1}), 0);
         },
         "Asking for FX Number for a channel that isn't FX Send: 4:1"},
    };
    for (const sRow &row : rows)
    {
        const std::string trace = Captured(row.mCall);
        EXPECT_NE(trace.find(row.mTrace), std::string::npos) << row.mTrace << " in " << trace;
    }
}

TEST(MixerConfigurationSettings, MainsPerModeWithStereoMains)
{
    // All the other counts stay at zero here, so the mains start at mix 0 and a bus number equals
    // its position within the mains.
    sMixerConfigurationSettings c;
    c.mMainLRStereo = true;
    const UBYTE buses[] = {0, 2, 4, 4, 4, 6, 4};
    const UBYTE active[] = {0, 2, 3, 3, 3, 6, 3};
    // Some modes reserve four buses but use three. The bus count decides where the following
    // blocks start, while GetNumberOfChannels reports the active ones.
    for (int mode = 0; mode <= 6; ++mode)
    {
        c.mMainMixMode = eMainMixMode(mode);
        EXPECT_EQ(c.GetNumberOfMainMixChannels(), buses[mode]) << mode;
        EXPECT_EQ(c.GetNumberOfActiveMainMixChannels(), active[mode]) << mode;
        EXPECT_EQ(c.GetNumberOfChannels(MAIN_CHANNEL), active[mode]) << mode;
    }

    // A main strip is numbered by its left bus. With stereo mains, buses 0 and 1 form strip 0,
    // buses 2 and 3 are mono strips, and buses 4 and 5 form strip 4, so 1 and 5 are not strip
    // numbers.
    c.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    EXPECT_TRUE(c.IsMainChannelStripNumberValid(0));
    EXPECT_FALSE(c.IsMainChannelStripNumberValid(1));
    EXPECT_TRUE(c.IsMainChannelStripNumberValid(2));
    EXPECT_TRUE(c.IsMainChannelStripNumberValid(3));
    EXPECT_TRUE(c.IsMainChannelStripNumberValid(4));
    EXPECT_FALSE(c.IsMainChannelStripNumberValid(5));
    EXPECT_EQ(c.GetChannelStripTypeNumberFromMixNumber(1), 0);
    EXPECT_EQ(c.GetChannelStripTypeNumberFromMixNumber(5), 4);
    EXPECT_TRUE(c.IsMixChannelStereo(5));
    EXPECT_FALSE(c.IsMixChannelStereoLHS(5));
    EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(5), "Right");
    EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(4), "Left");
    EXPECT_STREQ(c.GetChannelStripStereoSideNameFromMixNumber(2), "");

    // LCR reserves four buses and uses three. The fourth still maps to main strip 3 and back,
    // though DoesMixChannelExist denies that strip.
    c.mMainMixMode = MAIN_MIX_MODE_LCR;
    EXPECT_EQ(c.GetNumberOfMixChannel(MAIN_CHANNEL, 3), 3);
    EXPECT_FALSE(c.DoesMixChannelExist(MAIN_CHANNEL, 3));
    EXPECT_EQ(c.GetChannelStripKeyFromMixNumber(3), (sChannelStripKey{MAIN_CHANNEL, 3}));

    c.mMainMixMode = MAIN_MIX_MODE_NONE;
    const std::string trace = Captured([&] { EXPECT_EQ(c.GetBusNumberForMix(MAIN_CHANNEL, 0), 0); });
    EXPECT_NE(trace.find("Asking for the Bus for a channel that doesn't exist"), std::string::npos);
    EXPECT_EQ(c.GetNumberOfMixChannel(MAIN_CHANNEL, 0), 255);
}

TEST(MixerConfigurationSettings, UnknownMainModeCountsNoMains)
{
    sMixerConfigurationSettings c;
    c.mMainMixMode = eMainMixMode(9);
    c.mNumberOfMonoGroups = 2;
    std::string trace = Captured([&] { EXPECT_EQ(c.GetNumberOfMixes(), 2); });
    EXPECT_NE(trace.find("Unknown Main Mix Mode: 9"), std::string::npos);
    // Captured only to keep the mode's trace out of the test output; the text is not examined.
    trace = Captured([&] { EXPECT_TRUE(c.IsValid()); });
}

TEST(MixerConfigurationSettings, Validity)
{
    // Two limits are tested on either side. Mono and stereo FX sends together may reach 16, so 8 +
    // 8 passes and 9 + 8 fails with far fewer than 64 buses in use. A PAFL takes two buses: 60
    // groups + 2 mains + 2 = 64 passes, and 61 groups make 65.
    struct sRow
    {
        const char *mName;
        UBYTE mMonoFX, mStereoFX, mMonoGroups, mPAFLs;
        bool mValid;
    };
    // Mode LR (2 mains) throughout; PAFL buses count towards the 64.
    const sRow rows[] = {
        {"8 + 8 FX sends", 8, 8, 0, 0, true},
        {"9 + 8 FX sends", 9, 8, 0, 0, false},
        {"64 buses", 0, 0, 60, 1, true},
        {"65 buses", 0, 0, 61, 1, false},
    };
    for (const sRow &row : rows)
    {
        sMixerConfigurationSettings c;
        c.mMainMixMode = MAIN_MIX_MODE_LR;
        c.mNumberOfMonoFXSends = row.mMonoFX;
        c.mNumberOfStereoFXSends = row.mStereoFX;
        c.mNumberOfMonoGroups = row.mMonoGroups;
        c.mNumberOfPAFLs = row.mPAFLs;
        EXPECT_EQ(c.IsValid(), row.mValid) << row.mName;
    }
}

// A stereo send takes one FX number, although it takes two mixes. With 3 mono and 2 stereo sends
// the numbers run 0 to 2 and 3 to 4, so stereo send 1 is 3 + 1 = 4 and 5 is past the end.
TEST(MixerConfigurationSettings, FXNumbersMonoSendsFirst)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoFXSends = 3;
    c.mNumberOfStereoFXSends = 2;
    EXPECT_EQ(c.GetChannelStripKeyFromFXNumber(2), (sChannelStripKey{MONO_FX_SEND_CHANNEL, 2}));
    EXPECT_EQ(c.GetChannelStripKeyFromFXNumber(3), (sChannelStripKey{STEREO_FX_SEND_CHANNEL, 0}));
    EXPECT_EQ(c.GetChannelStripKeyFromFXNumber(5), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(c.GetFXNumberFromChannelStripKey({STEREO_FX_SEND_CHANNEL, 1}), 4);
    EXPECT_EQ(c.GetFXNumberFromChannelStripKey({MONO_FX_SEND_CHANNEL, 1}), 1);
}

TEST(MixerConfigurationSettings, EqualityComparesEveryField)
{
    const sMixerConfigurationSettings base = Mixed();
    EXPECT_EQ(base, Mixed());
    for (size_t i = 0; i < sizeof(sMixerConfigurationSettings); ++i)
    {
        sMixerConfigurationSettings other = base;
        // Flipping the lowest bit keeps a bool at 0 or 1. A field left out of the comparison fails
        // here with its byte offset, and so would a padding byte, so the record must have none.
        reinterpret_cast<UBYTE *>(&other)[i] ^= 1;
        EXPECT_NE(base, other) << "byte " << i;
    }
}

TEST(MixerConfigurationSettings, MessageFormAtAnyOffset)
{
    const sMixerConfigurationSettings c = Mixed();
    for (UWORD offset : {UWORD(0), UWORD(5)})
    {
        cJTNetMessage message(UWORD(offset + 11));
        // Packing and unpacking both return the offset just past the 11 bytes, which lets a caller
        // chain further data. From offset 5 the form fills bytes 5 to 15 and 16 is returned.
        EXPECT_EQ(c.PackJTNetMessage(message, offset), offset + 11);
        // Wire order: MG, SG, MFX, SFX, MA, SA, MM, SM, mode, LR stereo, PAFLs.
        const std::vector<UBYTE> expected = {2, 1, 2, 1, 4, 2, 2, 1, 1, 1, 1};
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(message.GetDataBufferUBYTE(offset + i), expected[size_t(i)]) << i;
        sMixerConfigurationSettings back;
        EXPECT_EQ(back.UnpackJTNetMessage(message, offset), offset + 11);
        EXPECT_EQ(back, c);
    }
}

TEST(MixerConfigurationSettings, StreamFormOfTheDefault)
{
    const QByteArray bytes = Stream(sMixerConfigurationSettings::Default());
    EXPECT_EQ(bytes, QByteArray::fromHex("010a0000000a00010100000117"));
    QBuffer buffer;
    buffer.setData(Stream(Mixed()));
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings back;
    buffer >> back;
    EXPECT_EQ(back, Mixed());
    // Reading must consume the whole record, the closing sentinel included, or whatever follows it
    // in a store would be read from the wrong place.
    EXPECT_TRUE(buffer.atEnd());
}

TEST(MixerConfigurationSettings, BadStreamsLeaveOrMarkTheRecord)
{
    struct sRow
    {
        const char *mName;
        QByteArray mBytes;
        bool mChanged;
        const char *mTrace;
    };
    // The record is 13 bytes long, with the version at index 0 and the sentinel at index 12.
    QByteArray wrongSentinel = Stream(Mixed());
    wrongSentinel[12] = 9;
    QByteArray wrongVersion = Stream(Mixed());
    wrongVersion[0] = 2;
    const sRow rows[] = {
        {"version 2", wrongVersion, false, "Invalid Mixer Configuration Settings Version: 2"},
        {"cut short", Stream(Mixed()).left(7), false, "cut short"},
        {"empty", QByteArray(), false, "missing"},
        {"wrong sentinel", wrongSentinel, true, "Unexpected Mixer Configuration Data sentinel: 9"},
    };
    for (const sRow &row : rows)
    {
        QBuffer buffer;
        buffer.setData(row.mBytes);
        buffer.open(QIODevice::ReadOnly);
        // Starting from the default, which differs from Mixed(), shows whether the stream reached
        // the record. A bad version or a short stream must leave it whole, not half filled. The
        // sentinel comes last, so when it is wrong the fields have been taken already and only the
        // trace reports it.
        sMixerConfigurationSettings record = sMixerConfigurationSettings::Default();
        const std::string trace = Captured([&] { buffer >> record; });
        EXPECT_NE(trace.find(row.mTrace), std::string::npos) << row.mName << ": " << trace;
        EXPECT_EQ(record == Mixed(), row.mChanged) << row.mName;
        if (!row.mChanged)
        {
            EXPECT_EQ(record, sMixerConfigurationSettings::Default()) << row.mName;
        }
    }
}
