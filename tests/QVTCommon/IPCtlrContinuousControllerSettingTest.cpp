// A rotary's or fader's setting in its two forms: the message form of every
// version as peers and the user interface send it (read within the payload,
// at running positions), and the 12-byte storage record.
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace IPCtlrCCSettingTestDetail
{
using tBytes = std::vector<UBYTE>;
using tSetting = std::unique_ptr<cIPCtlrContinuousControllerSetting>;

cJTNetMessage Message(const tBytes &bytes)
{
    cJTNetMessage message;
    message.SetLength(UWORD(bytes.size()));
    // data() of an empty vector may be null, and memcpy must not be given a null pointer even for
    // zero bytes, so an empty payload skips the copy.
    if (!bytes.empty())
        std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
    return message;
}

// Copies exactly GetLength() bytes, so comparing the result with a byte list checks the message's
// length together with its contents.
tBytes Payload(const cJTNetMessage &message)
{
    return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

sChannelStripKey Key(eChannelStripType type, UBYTE number) { return sChannelStripKey{type, number}; }

// Every field away from its default.
cIPCtlrContinuousControllerSetting Busy()
{
    // The two bytes of 0x1234 and of 0xABCD differ, so a swapped byte order shows, and the two
    // keys differ in both type and number, so exchanged keys show too.
    return cIPCtlrContinuousControllerSetting(IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2),
                                              0x1234, 0xABCD, true, 5, true);
}

TEST(IPCtlrCCSetting, TheDefaultPacksAndStoresAsItsTwoForms)
{
    const cIPCtlrContinuousControllerSetting setting;
    cJTNetMessage message;
    setting.SetLengthAndPackMessage(message);
    // Version 4, the function, two keys of type and number, the minimum, the maximum, then off at
    // minimum, source selector and audio taper: 13 bytes. Only the maximum has a default other
    // than zero.
    EXPECT_EQ(Payload(message), (tBytes{4, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0}));

    // Filled with 0xAA so that a byte the writer skips cannot pass for a stored zero.
    tBytes record(12, 0xAA);
    UWORD position = 0;
    setting.WriteToBBSRAM(record.data(), position, 12);
    // The record is the message form without its leading version byte, hence 12 bytes instead of
    // 13.
    EXPECT_EQ(record, (tBytes{0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0}));
    EXPECT_EQ(position, 12);
}

TEST(IPCtlrCCSetting, BothFormsCarryEveryFieldInTheirOwnByteOrder)
{
    const cIPCtlrContinuousControllerSetting setting = Busy();
    cJTNetMessage message;
    setting.SetLengthAndPackMessage(message);
    EXPECT_EQ(Payload(message), (tBytes{4, 8, 1, 7, 5, 2, 0x12, 0x34, 0xAB, 0xCD, 1, 5, 1}));
    UWORD position = 0;
    // FromJTNetMessage hands over a new object that the caller owns; tSetting deletes it. The
    // position is advanced past what was read.
    const tSetting read(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
    EXPECT_TRUE(*read == setting);
    EXPECT_EQ(position, 13);

    UBYTE record[12] = {};
    position = 0;
    setting.WriteToBBSRAM(record, position, 12);
    // Here the 16-bit fields go low byte first, 0x1234 as 0x34, 0x12, while the message above has
    // the high byte first. The order of the fields is the same.
    EXPECT_EQ(tBytes(record, record + 12), (tBytes{8, 1, 7, 5, 2, 0x34, 0x12, 0xCD, 0xAB, 1, 5, 1}));
    const tSetting stored(cIPCtlrCCSettingUtility::FromBBSRAM(record));
    EXPECT_TRUE(*stored == setting);
}

TEST(IPCtlrCCSetting, EachVersionReadsItsOwnFieldsAndLeavesTheNextBytes)
{
    // Function 3, keys 1/2 and 3/4, range 0x0102 to 0x0304, then bytes that
    // belong to the next field of the payload unless the version reads them.
    struct sCase
    {
        UBYTE mVersion;
        UWORD mAdvance;
        bool mOffAtMinimum;
        UBYTE mSourceSelector;
        bool mAudioTaper;
    };
    // Ten bytes are common to the versions: version, function, two keys and the range. Version 2
    // adds off at minimum (11), version 3 the source selector (12) and version 4 the audio taper
    // (13).
    const sCase cases[] = {
        {1, 10, true, 0, false},  // off at minimum implied by the level
        {0, 11, false, 0, false}, // as version 2
        {2, 11, false, 0, false},
        {3, 12, false, 9, false},
        {4, 13, false, 9, true},
        {7, 13, false, 9, true}, // newer versions: the fields known here
    };
    for (const sCase &c : cases)
    {
        // The cast makes the trace print a number; a UBYTE would be streamed as a character.
        SCOPED_TRACE(int(c.mVersion));
        // The 0 at offset 10 is off at minimum, the 9 at offset 11 the source selector and the 1
        // at offset 12 the taper. A version that ends earlier must report false or 0 for them and
        // leave its position before them.
        const cJTNetMessage message = Message({c.mVersion, 3, 1, 2, 3, 4, 1, 2, 3, 4, 0, 9, 1, 0xEE, 0xEE});
        UWORD position = 0;
        cTraceCollector traces;
        const tSetting read(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
        EXPECT_EQ(position, c.mAdvance);
        EXPECT_EQ(read->GetFunction(), IPCTLR_CC_DCA_LEVEL);
        EXPECT_TRUE(read->GetFirstKey() == Key(INPUT_CHANNEL, 2));
        EXPECT_TRUE(read->GetSecondKey() == Key(STEREO_GROUP_CHANNEL, 4));
        EXPECT_EQ(read->GetMinimum(), 0x0102);
        EXPECT_EQ(read->GetMaximum(), 0x0304);
        EXPECT_EQ(read->GetOffAtMinimum(), c.mOffAtMinimum);
        EXPECT_EQ(read->GetSourceSelectorNumber(), c.mSourceSelector);
        EXPECT_EQ(read->GetAudioTaper(), c.mAudioTaper);
        EXPECT_EQ(traces.Count("ends at byte"), 0);
    }
}

TEST(IPCtlrCCSetting, VersionOneImpliesOffAtMinimumForTheLevelsOnly)
{
    for (int function = 0; function <= 20; ++function)
    {
        SCOPED_TRACE(function);
        // The level functions are 1 to 6 and 12. With version 1 there is no byte for off at
        // minimum, so the function alone decides it.
        const bool level = (function >= 1 && function <= 6) || function == 12;
        const cJTNetMessage message = Message({1, UBYTE(function), 0, 0, 0, 0, 0, 0, 0xFF, 0xFF});
        UWORD position = 0;
        cTraceCollector traces;
        const tSetting read(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
        EXPECT_EQ(read->GetOffAtMinimum(), level);
        EXPECT_EQ(int(read->GetFunction()), function); // kept, known or not
        // Functions 0 to 14 are known. From 15 on the number is traced once, yet it stays in the
        // setting as read.
        EXPECT_EQ(traces.Count(QString("Unknown CC function: %1").arg(function)), function > 14 ? 1 : 0);
        EXPECT_EQ(position, 10);
    }
}

TEST(IPCtlrCCSetting, SettingsAreReadOneAfterAnotherAtRunningPositions)
{
    cJTNetMessage message;
    message.SetLength(2 + 13 + 10);
    message.SetDataBufferUWORD(0xBEEF, 0);
    UWORD position = 2;
    // PackMessage writes at the given position and leaves the length alone, so the room for both
    // settings had to be set beforehand: 2 + 13 + 10 = 25 bytes.
    Busy().PackMessage(message, position);
    ASSERT_EQ(position, 15);
    // Version 1, function 2, first key 8/3, second key 0/0, range 0x0010 to 0x8A00. Function 2 is
    // a level, so off at minimum is implied.
    const tBytes versionOne{1, 2, 8, 3, 0, 0, 0, 0x10, 0x8A, 0};
    std::memcpy(message.GetDataBuffer() + 15, versionOne.data(), versionOne.size());

    // One position runs through both reads: 2 to 15 for the version 4 form, then 15 to 25 for the
    // version 1 form.
    position = 2;
    const tSetting first(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
    const tSetting second(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
    EXPECT_TRUE(*first == Busy());
    EXPECT_EQ(second->GetFunction(), IPCTLR_CC_MIX_LEVEL);
    EXPECT_TRUE(second->GetFirstKey() == Key(MAIN_CHANNEL, 3));
    EXPECT_EQ(second->GetMaximum(), 0x8A00);
    EXPECT_TRUE(second->GetOffAtMinimum());
    EXPECT_EQ(position, 25);
}

TEST(IPCtlrCCSetting, AFormThatEndsEarlyTakesZeroForWhatIsMissingAndStopsAtTheEnd)
{
    struct sCase
    {
        const char *mName;
        tBytes mBytes;
        UWORD mStart;
        UWORD mMaximum;
        bool mOffAtMinimum;
        UBYTE mSourceSelector;
    };
    // A 16-bit field with only one byte left counts as missing as a whole: the maximum cut after
    // 0x7F reads 0, not 0x7F00. With nothing left, the version itself reads 0, so no off at
    // minimum is implied, whereas the cut version 1 form still implies it for function 1.
    const sCase cases[] = {
        {"version 4 without its last byte", {4, 1, 1, 0, 0, 0, 0, 5, 0, 6, 1, 3}, 0, 6, true, 3},
        {"version 3 cut inside the maximum", {3, 1, 1, 0, 0, 0, 0, 5, 0x7F}, 0, 0, false, 0},
        {"version 2 without off at minimum", {2, 1, 1, 0, 0, 0, 0, 5, 0, 6}, 0, 6, false, 0},
        {"version 1 cut after the keys", {1, 1, 1, 0, 0, 0}, 0, 0, true, 0},
        {"nothing left after the position", {4, 1, 1}, 3, 0, false, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const cJTNetMessage message = Message(c.mBytes);
        UWORD position = c.mStart;
        cTraceCollector traces;
        const tSetting read(cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
        ASSERT_NE(read, nullptr);
        // The position stops at the payload's end and never beyond it, so a following read starts
        // within bounds.
        EXPECT_EQ(position, c.mBytes.size());
        EXPECT_EQ(read->GetMaximum(), c.mMaximum);
        EXPECT_EQ(read->GetOffAtMinimum(), c.mOffAtMinimum);
        EXPECT_EQ(read->GetSourceSelectorNumber(), c.mSourceSelector);
        EXPECT_FALSE(read->GetAudioTaper());
        // One trace for the whole form, however many of its fields are missing.
        EXPECT_EQ(traces.Count("ends at byte"), 1);
    }
}

TEST(IPCtlrCCSetting, AStoredFlagAboveOneIsTracedAndReadAsSet)
{
    // Offsets 9 and 11 are the flags, here 2 and 0x80, and both read as true. Offset 10 is a plain
    // number, so 200 is kept as it is.
    const UBYTE record[12] = {7, 1, 4, 0, 0, 0, 0, 0xFF, 0xFF, 2, 200, 0x80};
    cTraceCollector traces;
    const tSetting read(cIPCtlrCCSettingUtility::FromBBSRAM(record));
    EXPECT_TRUE(read->GetOffAtMinimum());
    EXPECT_TRUE(read->GetAudioTaper());
    EXPECT_EQ(read->GetSourceSelectorNumber(), 200);
    EXPECT_EQ(read->GetFunction(), IPCTLR_CC_PAN);
    EXPECT_GE(traces.Count("onversion"), 2);
}

TEST(IPCtlrCCSetting, TheRecordClearsItsWholeSlotAndNothingAround)
{
    // Four guard bytes, a slot of 16 and four more guard bytes. The last argument of WriteToBBSRAM
    // is the slot's size, not an end offset.
    tBytes bytes(24, 0xAA);
    UWORD position = 4;
    Busy().WriteToBBSRAM(bytes.data(), position, 16);
    // The position moves by the 12 record bytes, 4 to 16, and not to the slot's end at 20,
    // although bytes 16 to 19 are cleared as well.
    EXPECT_EQ(position, 16);
    const tBytes expected{0xAA, 0xAA, 0xAA, 0xAA, 8, 1, 7, 5, 2, 0x34, 0x12, 0xCD, 0xAB, 1, 5, 1,
                          0,    0,    0,    0,    0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_EQ(bytes, expected);

    // A slot too small for the record is left alone.
    tBytes small(8, 0xAA);
    position = 0;
    cTraceCollector traces;
    Busy().WriteToBBSRAM(small.data(), position, 8);
    EXPECT_EQ(small, tBytes(8, 0xAA));
    EXPECT_EQ(traces.Count("too short"), 1);
}

TEST(IPCtlrCCSetting, PackingIntoAShortMessageWritesNothingPastItsLength)
{
    cJTNetMessage message;
    message.SetLength(20);
    std::memset(message.GetDataBuffer(), 0xAA, 20);
    // The buffer has been filled at length 20 before the length drops to 8, so the twelve bytes
    // behind the end hold a known pattern.
    message.SetLength(8);
    UWORD position = 0;
    cTraceCollector traces;
    Busy().PackMessage(message, position);
    // Eight bytes take the version, the function, both keys and the minimum. The maximum no longer
    // fits, and the fields after it are dropped under the same single trace.
    EXPECT_EQ(position, 8);
    EXPECT_EQ(traces.Count("ends at byte"), 1);
    // Lengthening the message again brings the bytes behind the old end into view; a write past
    // length 8 would have replaced some of the 0xAA.
    message.SetLength(20);
    EXPECT_EQ(Payload(message), (tBytes{4, 8, 1, 7, 5, 2, 0x12, 0x34, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                                       0xAA, 0xAA, 0xAA, 0xAA}));
}

TEST(IPCtlrCCSetting, SettingsDifferingInAnyOneFieldAreNotEqual)
{
    const cIPCtlrContinuousControllerSetting base = Busy();
    // Each entry changes one constructor argument, or one half of a key, against Busy(), in the
    // order of the arguments. A new field needs an entry here, or a comparison that forgets it
    // goes unnoticed.
    const cIPCtlrContinuousControllerSetting others[] = {
        {IPCTLR_CC_FX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(MONO_GROUP_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 6), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(MONO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 3), 0x1234, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1235, 0xABCD, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCE, true, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, false, 5, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 6, true},
        {IPCTLR_CC_AUX_SEND_PAN, Key(INPUT_CHANNEL, 7), Key(STEREO_AUX_CHANNEL, 2), 0x1234, 0xABCD, true, 5, false},
    };
    for (const auto &other : others)
    {
        // Both operators are checked, since one could be right while the other misses a field.
        EXPECT_TRUE(base != other);
        EXPECT_FALSE(base == other);
    }
    const tSetting copy(base.CreateNewCopy());
    EXPECT_TRUE(*copy == base);
    EXPECT_FALSE(*copy != base);
}
} // namespace IPCtlrCCSettingTestDetail
