/*
 * Checks how soft settings are written to and read from their two byte forms, the network message
 * and the fixed-size storage record. Settings come from constructors or from a factory, go out
 * through GetBytes, SetLengthAndPackMessage or WriteToBBSRAM, and come back through
 * FromJTNetMessage or FromBBSRAM to be compared with what went in. Exact bytes are pinned as well
 * as round trips, since a round trip alone would not notice both directions changing together.
 * Faulty input is expected to give a usable setting and a trace, which is why many tests create a
 * trace collector before the code that may complain.
 */
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettingFactory.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Support/TraceCollector.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Builds a message whose length is exactly that of the list, so a short list makes a truncated
// message and an empty one a message of length 0. The size must fit a UWORD.
cJTNetMessage MessageWith(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// Copies the packed bytes out, because the message and its buffer end with this function.
std::vector<UBYTE> Packed(const cSoftSetting &setting)
{
    cJTNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace

TEST(SoftSetting, AnUnusedKeyPacksItsBaseDataAndFamilyVersionAndCopiesAsItself)
{
    const cUnusedSoftSetting unused(3);
    // The bytes are function 0, base version 1, colour 3 and family version 1.
    EXPECT_EQ(Packed(unused), (std::vector<UBYTE>{0, 1, 3, 1}));
    std::unique_ptr<cSoftSetting> copy(unused.CreateNewCopy());
    // The type is checked apart from equality, so that a copy made as some other class is noticed.
    // ASSERT also ends the test before a null copy would be dereferenced.
    ASSERT_NE(dynamic_cast<cUnusedSoftSetting *>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == unused);
    // For an unused key the colour counts in the comparison, unlike for the PAFL keys further
    // down.
    EXPECT_TRUE(cUnusedSoftSetting(3) != cUnusedSoftSetting(4));
}

TEST(SoftSetting, TheFactoryKeepsTheReceivedBytesSoThatTheyGoOutAgainUnchanged)
{
    const cSurfaceSoftSettingFactory factory;
    // A channel-based "Mute" on input 5, red.
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    // Read in order: function 2, base version 1, colour 1, family version 1, strip type 1 and
    // strip number 4. Strip numbers count from zero, so input 5 travels as 4.
    std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(MessageWith(mute)));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetFunction(), 2);
    EXPECT_EQ(setting->GetLEDColour(), 1);
    EXPECT_EQ(Packed(*setting), mute);
    std::unique_ptr<cSoftSetting> copy(setting->CreateNewCopy());
    EXPECT_TRUE(*copy == *setting);
    // Differs from the first message only in the last byte, strip 5 instead of 4, so the
    // comparison has to reach the strip number.
    std::unique_ptr<cSoftSetting> other(factory.FromJTNetMessage(MessageWith({2, 1, 1, 1, 1, 5})));
    EXPECT_TRUE(*other != *setting);
}

TEST(SoftSetting, FaultyMessagesGiveAnUnusedSettingWithATrace)
{
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mBytes;
        UBYTE mColour;
        bool mTraced;
    };
    // Two bytes are fewer than the three of function, base version and colour. The green case is
    // the valid one for contrast: it keeps colour 2 and stays silent. With base version 2 the same
    // colour byte is not used, and the setting reports 0.
    const sCase cases[] = {
        {"empty", {}, 0, true},
        {"two bytes", {5, 1}, 0, true},
        {"unused, green", {0, 1, 2, 1}, 2, false},
        {"unused, version 2", {0, 2, 2, 1}, 0, true},
    };
    const cSoftSettingFactoryBase factory;
    for (const sCase &c : cases)
    {
        testing::internal::CaptureStdout();
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(MessageWith(c.mBytes)));
        // The capture is ended before the first ASSERT, which would otherwise leave the test with
        // stdout still captured. Googletest allows only one such capture at a time.
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(dynamic_cast<cUnusedSoftSetting *>(setting.get()), nullptr) << c.mName;
        EXPECT_EQ(setting->GetLEDColour(), c.mColour) << c.mName;
        EXPECT_EQ(!out.empty(), c.mTraced) << c.mName << ": " << out;
    }
}

// A custom MIDI string too long for the key is refused whole, never cut to
// a part of a MIDI message; a refused press string silences both.
TEST(SoftSetting, ACustomMIDIStringOfSixteenBytesIsRefusedWhole)
{
    struct sCase
    {
        const char *mName;
        size_t mPress;
        size_t mRelease;
        size_t mKeptPress;
        size_t mKeptRelease;
        const char *mTrace;
    };
    // Fifteen bytes is the longest string kept. The two directions are not alike: a press of 16
    // also drops a valid release of 3, while a release of 16 leaves the press of 3 in place.
    const sCase cases[] = {
        {"both 15", 15, 15, 15, 15, nullptr},
        {"press 16", 16, 3, 0, 0, "Press length 16 greater max allowed MIDI string length"},
        {"release 16", 3, 16, 3, 0, "Release length 16 greater max allowed MIDI string length"},
    };
    for (const sCase &c : cases)
    {
        // Has to exist before the setting, since it is the constructor that measures the strings
        // and traces.
        cTraceCollector traces;
        const cCustomMIDISoftSetting setting(std::vector<UBYTE>(c.mPress, 0x90), std::vector<UBYTE>(c.mRelease, 0x80),
                                             RGB_LED_RED);
        EXPECT_EQ(setting.GetPressString().size(), c.mKeptPress) << c.mName;
        EXPECT_EQ(setting.GetReleaseString().size(), c.mKeptRelease) << c.mName;
        if (c.mTrace != nullptr)
            EXPECT_EQ(traces.Count(c.mTrace), 1) << c.mName;
        else
            EXPECT_EQ(traces.Count("greater max allowed"), 0) << c.mName;
    }
}

namespace SoftSettingTestForms
{
// Message-form length and blank colour of every function a surface keeps
// (19 and 20 belong to IP controllers).
struct sForm
{
    int mFunction;
    UWORD mSize;
    UBYTE mColour;
};
// The sizes count the header bytes too. A bookmark (39) takes 4 header bytes, 35 of path, 2 of
// strip key and 1 apply selection, which makes 42. A blank custom MIDI key (14) is 6 long because
// both its strings are empty; it grows with them.
const sForm FORMS[] = {
    {0, 4, 0},   {1, 6, 2},   {2, 6, 1},   {3, 6, 2},   {4, 6, 2},   {5, 9, 3},   {6, 10, 3},  {7, 11, 2},
    {8, 11, 2},  {9, 14, 4},  {10, 14, 4}, {11, 6, 2},  {12, 7, 3},  {13, 6, 2},  {14, 6, 1},  {15, 6, 3},
    {16, 5, 2},  {17, 5, 3},  {18, 12, 3}, {21, 6, 2},  {22, 6, 2},  {23, 4, 5},  {24, 7, 2},  {25, 6, 1},
    {26, 6, 1},  {27, 3, 0},  {28, 4, 3},  {29, 9, 4},  {30, 4, 6},  {31, 6, 0},  {32, 4, 3},  {33, 4, 4},
    {34, 6, 3},  {35, 9, 1},  {36, 5, 2},  {37, 6, 2},  {38, 5, 3},  {39, 42, 2}, {40, 7, 2},  {41, 6, 2},
    {42, 7, 2},  {43, 5, 2},  {44, 5, 2},  {45, 4, 2},
};

cJTNetMessage Message(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), message.GetDataBuffer());
    return message;
}

// The buffer is filled with 0xAA first, so a byte that WriteToBBSRAM leaves alone shows up as 0xAA
// and cannot pass for a written zero.
std::vector<UBYTE> Record(const cSoftSetting &setting)
{
    std::vector<UBYTE> record(cSoftSetting::RECORD_SIZE, 0xAA);
    UWORD position = 0;
    setting.WriteToBBSRAM(record.data(), position, record.size());
    return record;
}
} // namespace SoftSettingTestForms

// For each function a blank setting goes through the message form, the record form and a copy. The
// bytes are compared as well as the objects, because operator== may pass over a field, as it does
// with the colour of PAFL keys.
TEST(SoftSetting, EveryFunctionsBlankSettingRoundTripsThroughBothForms)
{
    using namespace SoftSettingTestForms;
    const cSurfaceSoftSettingFactory factory;
    for (const sForm &form : FORMS)
    {
        cTraceCollector traces;
        std::unique_ptr<cSoftSetting> blank(factory.CreateBlankSoftSetting(eSoftFunction(form.mFunction)));
        EXPECT_EQ(int(blank->GetFunction()), form.mFunction);
        EXPECT_EQ(blank->GetSizeofData(), form.mSize) << form.mFunction;
        EXPECT_EQ(blank->GetLEDColour(), form.mColour) << form.mFunction;
        const std::vector<UBYTE> bytes = blank->GetBytes();
        ASSERT_EQ(bytes.size(), form.mSize) << form.mFunction;
        std::unique_ptr<cSoftSetting> fromMessage(factory.FromJTNetMessage(Message(bytes)));
        EXPECT_TRUE(*fromMessage == *blank) << form.mFunction;
        EXPECT_EQ(fromMessage->GetBytes(), bytes) << form.mFunction;
        // The record is a temporary that is gone after this statement, so the setting must have
        // taken what it needs from the bytes by then. The comparisons below would read freed
        // memory if it kept the pointer.
        std::unique_ptr<cSoftSetting> fromRecord(factory.FromBBSRAM(Record(*blank).data()));
        EXPECT_TRUE(*fromRecord == *blank) << form.mFunction;
        EXPECT_EQ(Record(*fromRecord), Record(*blank)) << form.mFunction;
        std::unique_ptr<cSoftSetting> copy(blank->CreateNewCopy());
        EXPECT_TRUE(*copy == *blank) << form.mFunction;
        // Only the factories' own fallbacks may trace; blanks never do.
        EXPECT_EQ(traces.Count(QStringLiteral("")), 0) << form.mFunction;
    }
}

TEST(SoftSetting, RecordsHoldTheFormsPeersScenesAndStoresExchange)
{
    using namespace SoftSettingTestForms;
    const cSurfaceSoftSettingFactory factory;
    std::unique_ptr<cSoftSetting> tap(factory.CreateBlankSoftSetting(SOFT_FUNCTION_TAP_TEMPO));
    const std::vector<UBYTE> tapBytes = tap->GetBytes();
    ASSERT_EQ(tapBytes.size(), 7u);
    EXPECT_EQ(std::vector<UBYTE>(tapBytes.begin(), tapBytes.begin() + 4), (std::vector<UBYTE>{0x0C, 1, 3, 1}));

    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 5}, RGB_LED_RED);
    // The whole record is compared: function 2, colour 1, strip type 1 and strip number 5, then
    // zeros up to RECORD_SIZE. Records carry no version bytes, unlike messages. As Record starts
    // from 0xAA, this also proves that the unused tail is cleared.
    std::vector<UBYTE> expected(cSoftSetting::RECORD_SIZE, 0);
    expected[0] = 2;
    expected[1] = 1;
    expected[2] = 1;
    expected[3] = 5;
    EXPECT_EQ(Record(mute), expected);

    // 9, an older code of the main strip, reads as 8 from a message.
    std::unique_ptr<cSoftSetting> main(factory.FromJTNetMessage(Message({2, 1, 1, 1, 9, 0})));
    auto *channel = dynamic_cast<cChannelBasedSoftSetting *>(main.get());
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetChannelStripKey().mChannelStripType, MAIN_CHANNEL);

    cTraceCollector traces;
    std::unique_ptr<cSoftSetting> unknown(factory.FromJTNetMessage(Message({50, 1, 2, 1})));
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting *>(unknown.get()), nullptr);
    // The object is an unused setting, yet it still reports the function number it was read with.
    EXPECT_EQ(int(unknown->GetFunction()), 50);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Softkey function: 50")), 1);

    const cCustomMIDISoftSetting midi({0x90, 0x40, 0x7F}, {}, RGB_LED_GREEN);
    // Each string is preceded by its length: 3 and the three press bytes, then 0 for the empty
    // release string.
    EXPECT_EQ(midi.GetBytes(), (std::vector<UBYTE>{0x0E, 1, 2, 1, 3, 0x90, 0x40, 0x7F, 0}));
    const std::vector<UBYTE> midiRecord = Record(midi);
    EXPECT_EQ(std::vector<UBYTE>(midiRecord.begin(), midiRecord.begin() + 8),
              (std::vector<UBYTE>{0x0E, 2, 0x0E, 3, 0x90, 0x40, 0x7F, 0}));

    // Words go big-endian in messages and little-endian in storage.
    const cLevelSoftSetting level(SOFT_FUNCTION_LEVEL_UP, {INPUT_CHANNEL, 0}, 0x1234, 0x5678, RGB_LED_GREEN);
    // The two words start at byte 7 in the message but at byte 4 in the record, which has
    // function, colour and strip key before them and no versions.
    EXPECT_EQ(level.GetBytes(), (std::vector<UBYTE>{7, 1, 2, 1, 1, 0, 1, 0x12, 0x34, 0x56, 0x78}));
    const std::vector<UBYTE> levelRecord = Record(level);
    EXPECT_EQ(std::vector<UBYTE>(levelRecord.begin(), levelRecord.begin() + 8),
              (std::vector<UBYTE>{7, 2, 1, 0, 0x34, 0x12, 0x78, 0x56}));
}

// A version byte governs the fields that follow it. With an unknown version those fields keep
// their blank values while what was read before stays: PAFL version 3 keeps strip 1 4 but loses
// bus 7 and reads as bus 0. A known older version is converted, and goes out again as the current
// one.
TEST(SoftSetting, OlderFamilyVersionsAndMismatchesReadAsTheirFamiliesSay)
{
    using namespace SoftSettingTestForms;
    const cSurfaceSoftSettingFactory factory;
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mBytes;
        std::vector<UBYTE> mReadsAs; // the message form of what was read
        const char *mTrace;          // empty: none
    };
    // A mode number can change its meaning between versions: scene control mode 1 of version 1
    // becomes 4 in version 2, whereas a 1 that arrives as version 2 stays 1. Mode 7 is unknown to
    // version 1 and falls back to 3. A field that the older version lacked is filled in: PAFL gets
    // a follow flag of 0, talkback version 1 a latch of 1.
    const sCase cases[] = {
        {"PAFL version 1 has no follow flag", {5, 1, 3, 1, 1, 4, 1, 7}, {5, 1, 3, 1, 1, 4, 2, 7, 0}, ""},
        {"PAFL version 3", {5, 1, 3, 1, 1, 4, 3, 7, 1}, {5, 1, 3, 1, 1, 4, 2, 0, 0}, "Version number mismatch, Version  = 3"},
        {"scene control version 1 previous", {17, 1, 3, 1, 1}, {17, 1, 3, 2, 4}, ""},
        {"scene control version 1 unknown mode", {17, 1, 3, 1, 7}, {17, 1, 3, 2, 3}, "Invalid Version 1 Scene control mode: 7."},
        {"scene control version 2 new", {17, 1, 3, 2, 1}, {17, 1, 3, 2, 1}, ""},
        {"send toggle version 2", {29, 1, 4, 1, 1, 0, 2, 4, 0}, {29, 1, 4, 1, 1, 0, 1, 0, 0}, "Version number mismatch, Version = 2"},
        {"unused version 2", {0, 1, 0, 2}, {0, 1, 0, 1}, "Version number mismatch, Version  = 2"},
        {"custom MIDI version 2", {14, 1, 1, 2, 0, 0}, {14, 1, 1, 1, 0, 0}, "Invalid Version: 2"},
        {"custom MIDI string too long", {14, 1, 1, 1, 16, 0}, {14, 1, 1, 1, 0, 0}, "greater max allowed MIDI string length"},
        {"talkback version 1 latches", {31, 1, 0, 1, 3}, {31, 1, 0, 2, 3, 1}, ""},
        // The base version 2 leaves the colour to be read as the family version.
        {"base version 2", {12, 2, 1, 1, 0, 1}, {12, 1, 3, 1, 1, 0, 1}, "Version number mismatch, Version  = 2"},
        {"spill mode, its own function", {23, 1, 5, 1}, {23, 1, 5, 1}, ""},
    };
    for (const sCase &c : cases)
    {
        cTraceCollector traces;
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(Message(c.mBytes)));
        EXPECT_EQ(setting->GetBytes(), c.mReadsAs) << c.mName;
        if (*c.mTrace != '\0')
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1) << c.mName;
        else
            EXPECT_EQ(traces.Count(QStringLiteral("")), 0) << c.mName;
    }
}

TEST(SoftSetting, ARecordThatEndsEarlyKeepsItsBlankFieldsAndMovesToTheEnd)
{
    using namespace SoftSettingTestForms;
    const cSurfaceSoftSettingFactory factory;
    // A send level setting cut after its first gain word, at a running
    // position behind two bytes of something else.
    const cJTNetMessage message = Message({0xEE, 0xEE, 9, 1, 4, 1, 1, 3, 1, 0x12, 0x34});
    cTraceCollector traces;
    UWORD position = 2;
    std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(message, position));
    // The position goes to the end even though reading failed, so whoever reads next from this
    // message finds nothing left and does not start in the middle of a setting.
    EXPECT_EQ(position, message.GetLength());
    EXPECT_EQ(traces.Count(QStringLiteral("ends at byte 11")), 1);
    auto *send = dynamic_cast<cSendLevelSoftSetting *>(setting.get());
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetMinimumGain(), 0x1234);
    EXPECT_EQ(send->GetMaximumGain(), 0);
    EXPECT_EQ(send->GetDestination(), (sChannelStripKey{NO_CHANNEL_STRIP, 0}));

    // Nothing at all left: an unused setting, and the position stays at the end.
    std::unique_ptr<cSoftSetting> none(factory.FromJTNetMessage(message, position));
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting *>(none.get()), nullptr);
    EXPECT_EQ(position, message.GetLength());

    // A slot smaller than the form: traced, and not a byte written past it.
    const cBookmarkSoftSetting bookmark("Setup/Audio/PAFL", {INPUT_CHANNEL, 3}, 1, RGB_LED_GREEN);
    // The slot is 24 bytes but the call below is told 20, which leaves the last four as guard
    // bytes that must still be 0xAA.
    std::vector<UBYTE> slot(24, 0xAA);
    UWORD at = 0;
    bookmark.WriteToBBSRAM(slot.data(), at, 20);
    EXPECT_EQ(traces.Count(QStringLiteral("GetSizeofData = 42,  Size = 20")), 1);
    EXPECT_EQ(std::vector<UBYTE>(slot.begin() + 20, slot.end()), std::vector<UBYTE>(4, 0xAA));
    // Too small a slot does not stop the write altogether: the function byte is still there.
    EXPECT_EQ(slot[0], 39);
}

TEST(SoftSetting, BookmarkPathsAreHeldInThirtyFiveBytesWithNothingStaleBehindTheText)
{
    using namespace SoftSettingTestForms;
    const cSurfaceSoftSettingFactory factory;
    const char *path = "Processing/Gate/";
    // Starts with a path longer than the one set next, so any of the old text left in the buffer
    // would show behind the new one.
    cBookmarkSoftSetting bookmark("A much longer page path than this, left over", {NO_CHANNEL_STRIP, 0}, 0,
                                  RGB_LED_GREEN);
    bookmark.SetConfig(path, {INPUT_CHANNEL, 2}, 1);
    const std::vector<UBYTE> bytes = bookmark.GetBytes();
    ASSERT_EQ(bytes.size(), 42u);
    // The path starts at byte 4 and is 16 characters long, so it ends before byte 20. Zeros fill
    // the rest of its 35 bytes up to byte 39, where strip type 1, strip number 2 and apply
    // selection 1 follow.
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 20), path);
    EXPECT_EQ(std::vector<UBYTE>(bytes.begin() + 20, bytes.begin() + 39), std::vector<UBYTE>(19, 0));
    EXPECT_EQ(std::vector<UBYTE>(bytes.begin() + 39, bytes.end()), (std::vector<UBYTE>{1, 2, 1}));

    // A peer's path that fills all 35 bytes is cut to 34 characters; a
    // strip type 9 reads as 8 from a message but stays 9 from storage.
    std::vector<UBYTE> full = {39, 1, 2, 1};
    full.insert(full.end(), 35, 'x');
    full.insert(full.end(), {9, 0, 0});
    std::unique_ptr<cSoftSetting> read(factory.FromJTNetMessage(Message(full)));
    auto *cut = dynamic_cast<cBookmarkSoftSetting *>(read.get());
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(std::string(cut->GetPath()), std::string(34, 'x'));
    EXPECT_EQ(cut->GetChannelStripKey().mChannelStripType, MAIN_CHANNEL);
    std::vector<UBYTE> record = Record(*cut);
    // In a record the path follows function and colour, so its 35 bytes end at 36 and the strip
    // type is byte 37.
    record[37] = 9;
    std::unique_ptr<cSoftSetting> stored(factory.FromBBSRAM(record.data()));
    EXPECT_EQ(SLONG(dynamic_cast<cBookmarkSoftSetting &>(*stored).GetChannelStripKey().mChannelStripType), 9);

    // Paths of 40 and 36 characters are both cut to the same text, so the two settings are equal.
    EXPECT_TRUE(cBookmarkSoftSetting(std::string(40, 'y').c_str(), {NO_CHANNEL_STRIP, 0}, 0, RGB_LED_GREEN) ==
                cBookmarkSoftSetting(std::string(36, 'y').c_str(), {NO_CHANNEL_STRIP, 0}, 0, RGB_LED_GREEN));
    // PAFL keys that differ only in colour are the same key.
    EXPECT_TRUE(cPAFLSoftSetting({INPUT_CHANNEL, 1}, 2, false, RGB_LED_RED) ==
                cPAFLSoftSetting({INPUT_CHANNEL, 1}, 2, false, RGB_LED_BLUE));
    EXPECT_FALSE(cSurfacePAFLNumberSoftSetting(2, RGB_LED_YELLOW) == cSurfacePAFLNumberSoftSetting(3, RGB_LED_YELLOW));
}

TEST(SoftSetting, MuteGroupKeysOutsideTheMuteGroupsAreTracedAndKept)
{
    cTraceCollector traces;
    // An input strip fails both checks in the constructor, being neither a DCA nor a mute group,
    // and so gives two traces. The key is stored as given all the same; refusing it is left to
    // SoftSettingCheck::Accept.
    const cChannelBasedSoftSetting group(SOFT_FUNCTION_MUTE_GROUP, {INPUT_CHANNEL, 3}, RGB_LED_GREEN);
    EXPECT_EQ(traces.Count(QStringLiteral("non-DCA Channel type")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("non-mute group channel")), 1);
    EXPECT_EQ(group.GetChannelStripKey(), (sChannelStripKey{INPUT_CHANNEL, 3}));
    // The surface factory knows 19 no more than the base does.
    std::unique_ptr<cSoftSetting> layer(cSurfaceSoftSettingFactory().CreateBlankSoftSetting(eSoftFunction(19)));
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting *>(layer.get()), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown Softkey function: 19")), 1);
}
