// Library keys and records: the type tables, the message form with its size
// limit and checks, the text form and the version-1 reader.
#include "QVTCommon/Surface/LibraryData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTextStream>

namespace LibraryDataTest
{
using Blocks = QList<QList<UBYTE>>;

// Catches what the action prints, so that a test can look for a trace. GoogleTest allows one
// stdout capture at a time, so calls must not be nested.
std::string Traced(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

QString Written(const cLibraryData &library)
{
    QString text;
    QTextStream stream(&text);
    stream << library;
    // The stream may still hold text in its buffer; without the flush the string could be returned
    // incomplete.
    stream.flush();
    return text;
}

TEST(LibraryKey, ValidityEqualityAndOrdering)
{
    EXPECT_FALSE(sLibraryKey().IsValid());
    EXPECT_FALSE(sLibraryKey(QStringLiteral("InvalidLibrary"), LIBRARY_LOCATION_INVALID, LIBRARY_INVALID_TYPE).IsValid());
    // One usable part, the location here or the type in the next line, is enough to make the key
    // valid, whatever the name.
    EXPECT_TRUE(sLibraryKey(QStringLiteral("InvalidLibrary"), LIBRARY_LOCATION_USER, LIBRARY_INVALID_TYPE).IsValid());
    EXPECT_TRUE(sLibraryKey(QStringLiteral("InvalidLibrary"), LIBRARY_LOCATION_INVALID, LIBRARY_TYPE_INPUT).IsValid());
    const sLibraryKey vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    EXPECT_EQ(vox, sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_NE(vox, sLibraryKey(QStringLiteral("vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_NE(vox, sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    const sLibraryKey abc(QStringLiteral("abc"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    const sLibraryKey abd(QStringLiteral("ABD"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // Ignoring case, "abc" comes before "ABD"; by character codes it would come after, since 'A'
    // is 65 and 'a' is 97.
    EXPECT_TRUE(sLibraryKey::CaseInsensitiveLibraryCompare(abc, abd));
    const sLibraryKey mixed(QStringLiteral("aBC"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // Neither comes before the other, so a container sorted with this comparison takes "abc" and
    // "aBC" for the same key, while == tells case apart.
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(abc, mixed));
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(mixed, abc));
    EXPECT_EQ(vox.Description(), QStringLiteral("User: Lib:\"Vox\" -- T:\"Gate\""));
}

TEST(LibraryKey, TypeTable)
{
    // What the key functions must give for one type: its long alias, its number of objects and its
    // word in version-1 files, empty if it has none.
    struct sRow
    {
        eLibraryType mType;
        const char *mAlias;
        int mObjects;
        const char *mLegacy;
    };
    const sRow rows[] = {{LIBRARY_INVALID_TYPE, "Invalid", 0, ""},  {LIBRARY_TYPE_GATE, "Gate", 2, "GATE"},
                         {LIBRARY_TYPE_COMP, "Comp", 1, "COMP"},    {LIBRARY_TYPE_PEQ, "PEQ", 1, "ChannelPEQ"},
                         {LIBRARY_TYPE_NEQ, "NEQ", 1, "GEQ"},       {LIBRARY_TYPE_FX, "FX", 1, "FX"},
                         {LIBRARY_TYPE_FX_PEQ, "FX PEQ", 1, "FXUnitPEQ"}, {LIBRARY_TYPE_INPUT, "Input", 11, "Input"},
                         {LIBRARY_TYPE_MIX, "Mix", 6, "Mix"},       {LIBRARY_TYPE_PREAMP_MODEL, "Preamp Model", 1, ""},
                         {LIBRARY_TYPE_BALLISTICS, "Ballistics", 1, ""}, {LIBRARY_TYPE_KIV6, "Kiv6", 1, ""},
                         {LIBRARY_TYPE_IO, "I/O", 1, ""},           {LIBRARY_TYPE_RTA, "RTA", 2, ""}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mAlias);
        EXPECT_EQ(sLibraryKey::GetTypeAlias(row.mType, false), QString::fromLatin1(row.mAlias));
        EXPECT_EQ(sLibraryKey::GetLibraryObjects(row.mType).size(), row.mObjects);
        EXPECT_EQ(sLibraryKey::GetLegacyWord(row.mType), QString::fromLatin1(row.mLegacy));
        // Several types share the empty word, so it cannot lead back to one of them.
        if (row.mLegacy[0] != 0)
        {
            EXPECT_EQ(sLibraryKey::TypeFromLegacyWord(QString::fromLatin1(row.mLegacy)), row.mType);
        }
    }
    // The true asks for the short alias, which differs for the preamp model but not for the input.
    EXPECT_EQ(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_PREAMP_MODEL, true), QStringLiteral("PreModel"));
    EXPECT_EQ(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_INPUT, true), QStringLiteral("Input"));
    // The order counts as well as the content: an object's place in this list is the index of its
    // data block in cLibraryData.
    EXPECT_EQ(sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_MIX),
              QList<eLibraryObject>({LIBRARY_OBJECT_TRIM, LIBRARY_OBJECT_CHANNEL_PEQ, LIBRARY_OBJECT_COMPRESSOR,
                                     LIBRARY_OBJECT_NEQ, LIBRARY_OBJECT_DELAY, LIBRARY_OBJECT_PREAMP}));
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(LIBRARY_OBJECT_GATE_SIDECHAIN),
              QStringLiteral("Library Object Gate Sidechain"));
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(LIBRARY_OBJECT_STAGEBOX_RTA),
              QStringLiteral("Library Object Stagebox RTA"));
    // Numbers outside the enums, and an object the type does not have, give a fallback value and a
    // trace. The 255 stands for "not found" and is larger than any block index.
    const std::string out = Traced([] {
        EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(20), false), QStringLiteral("Invalid"));
        EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObject(19)), QStringLiteral("InvalidObject"));
        EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(LIBRARY_TYPE_GATE, LIBRARY_OBJECT_COMPRESSOR), 255);
    });
    EXPECT_NE(out.find("Unhandled LibraryType: 20"), std::string::npos) << out;
    EXPECT_NE(out.find("Unhandled LibraryObject: 19"), std::string::npos) << out;
    EXPECT_NE(out.find("eLibraryObject 6 not found for eLibraryType 1"), std::string::npos) << out;
    // The match is case-sensitive: the version-1 word is "GATE", while "Gate" is only the alias.
    EXPECT_EQ(sLibraryKey::TypeFromLegacyWord(QStringLiteral("Gate")), LIBRARY_INVALID_TYPE);
}

TEST(LibraryData, BlocksFollowTheType)
{
    cLibraryData input(QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    // The type alone fixes the number of blocks. They exist from the start but are empty, and the
    // data counts as set only once bytes have been added.
    EXPECT_EQ(input.GetDataSize(), 11);
    EXPECT_FALSE(input.IsDataSet());
    input.AddLibraryData({1, 2, 3}, LIBRARY_OBJECT_DELAY);
    EXPECT_TRUE(input.IsDataSet());
    // The delay is eighth in the input type's object list, hence index 7.
    EXPECT_EQ(input.GetAllLibraryData()[7], QList<UBYTE>({1, 2, 3}));
    // Resetting empties the blocks but keeps all 11 of them, so the library can be filled again.
    input.ResetData();
    EXPECT_FALSE(input.IsDataSet());
    EXPECT_EQ(input.GetDataSize(), 11);

    // The capture only keeps the expected traces out of the test's output. The checks inside the
    // lambda count as usual.
    Traced([] {
        EXPECT_EQ(cLibraryData(QStringLiteral("x"), LIBRARY_LOCATION_USER, LIBRARY_INVALID_TYPE).GetDataSize(), 0);
        EXPECT_EQ(cLibraryData(QStringLiteral("x"), LIBRARY_LOCATION_USER, eLibraryType(20)).GetDataSize(), 0);
    });

    cLibraryData gate(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // The compressor has no place in a gate library, so its index is 255. That is beyond the two
    // blocks, and the data is dropped.
    const std::string wrongObject = Traced([&] { gate.AddLibraryData({9}, LIBRARY_OBJECT_COMPRESSOR); });
    EXPECT_NE(wrongObject.find("Library data not set! DataIndex 255 >= mDataSize 2"), std::string::npos)
        << wrongObject;
    EXPECT_FALSE(gate.IsDataSet());

    cLibraryData mix(QStringLiteral("Bus"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_MIX);
    // Five blocks for the six objects of a mix: the whole set is refused and none of it is stored.
    const std::string wrongCount = Traced([&] { mix.AddAllLibraryData(Blocks({{1}, {2}, {3}, {4}, {5}})); });
    EXPECT_NE(wrongCount.find("Unexpected data sizes, 5 != 6"), std::string::npos) << wrongCount;
    EXPECT_FALSE(mix.IsDataSet());

    cLibraryData copy;
    copy = input;
    EXPECT_EQ(copy, input);
    // Changes the name and location only. The type stays as it was, and so the blocks still fit
    // it.
    copy.UpdateKey(QStringLiteral("Snare"), LIBRARY_LOCATION_USB);
    EXPECT_EQ(copy.GetKey(), sLibraryKey(QStringLiteral("Snare"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_INPUT));
    EXPECT_EQ(copy.GetDataSize(), 11);
}

TEST(LibraryData, TheTextFormOfAGateLibraryReadsBackEqual)
{
    cLibraryData vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    // The empty second block checks that a block without bytes is written as an empty line and
    // read back as empty.
    vox.AddAllLibraryData(Blocks({{1, 2, 255}, {}}));
    const QString text = Written(vox);
    // Five header lines come first: label, version, type alias, name and type number. Then each
    // object takes three: label, number and data. Bytes are in hexadecimal, each followed by a
    // comma, so 255 is "ff,". The last entry is only what follows the final line break.
    EXPECT_EQ(text.split(QLatin1Char('\n')),
              QStringList({"[Library Data Version]", "2", "[Gate]", "Vox", "1", "[Library Object Gate]", "3",
                           "1,2,ff,", "[Library Object Gate Sidechain]", "4", "", ""}));
    QString input = text;
    QTextStream stream(&input);
    // The text holds no location, so the reading library must start with the same one for the two
    // to be equal.
    cLibraryData read(QStringLiteral("NoNameSetYet"), LIBRARY_LOCATION_USER, LIBRARY_INVALID_TYPE);
    stream >> read;
    EXPECT_EQ(read, vox);
}

TEST(LibraryData, TypeAndObjectNumbersAreWrittenInHexadecimal)
{
    const QStringList rta = Written(cLibraryData(QStringLiteral("r"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA))
                                .split(QLatin1Char('\n'));
    EXPECT_EQ(rta[4], QStringLiteral("d"));
    EXPECT_EQ(rta[6], QStringLiteral("11"));
    EXPECT_EQ(rta[9], QStringLiteral("12"));
    const QStringList kiv = Written(cLibraryData(QStringLiteral("k"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6))
                                .split(QLatin1Char('\n'));
    EXPECT_EQ(kiv[4], QStringLiteral("b"));
    EXPECT_EQ(kiv[6], QStringLiteral("f"));
}

// Starts with a placeholder name and an invalid type, so a test can see whether the reader
// replaced the key. The location USB survives a read because neither text form contains one. The
// text is taken by value as the stream needs a string it may change.
cLibraryData Read(QString text, bool legacy = false)
{
    QTextStream stream(&text);
    cLibraryData library(QStringLiteral("NoNameSetYet"), LIBRARY_LOCATION_USB, LIBRARY_INVALID_TYPE);
    if (legacy)
        library.ConvertLegacyV1Library(stream);
    else
        stream >> library;
    return library;
}

TEST(LibraryData, ReadingTheTextForm)
{
    // A data line without its final comma loses its last part.
    const cLibraryData comp = Read("[Library Data Version]\n2\n[Comp]\nBass\n2\n[Library Object Compressor]\n6\n1,2,ff\n");
    // The type comes from the text and the location from the library that reads it.
    EXPECT_EQ(comp.GetKey(), sLibraryKey(QStringLiteral("Bass"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_COMP));
    EXPECT_EQ(comp.GetAllLibraryData(), Blocks({{1, 2}}));

    // Version 1 had no preamp model section: it stays empty.
    QString v1 = "[Library Data Version]\n1\n[Input]\nKick\n7\n";
    // The first ten of the eleven input objects make up the version-1 text. Its section labels are
    // all "[x]", so the reader has to go by the object numbers. Numbers and bytes are in
    // hexadecimal: the tenth data line is "a,".
    const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT);
    for (int i = 0; i < 10; ++i)
        v1 += QStringLiteral("[x]\n%1\n%2,\n").arg(int(objects[i]), 0, 16).arg(i + 1, 0, 16);
    const cLibraryData kick = Read(v1);
    ASSERT_EQ(kick.GetDataSize(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kick.GetAllLibraryData()[i], QList<UBYTE>({UBYTE(i + 1)})) << i;
    EXPECT_TRUE(kick.GetAllLibraryData()[10].isEmpty());

    cLibraryData future;
    // A version above the known one is refused before the key is touched, so the placeholder name
    // remains.
    const std::string out = Traced([&] { future = Read("[Library Data Version]\n3\n[Comp]\nBass\n2\n"); });
    EXPECT_NE(out.find("Invalid Version! 3, expected 2"), std::string::npos) << out;
    EXPECT_EQ(future.GetKey().mName, QStringLiteral("NoNameSetYet"));
    const std::string unlabelled = Traced([] { Read("2\n[Comp]\n"); });
    EXPECT_NE(unlabelled.find("No Library Data Version label found!"), std::string::npos) << unlabelled;
}

TEST(LibraryData, TheVersionOneReader)
{
    // This form has no label or version: a name, the old type word, then one line of hexadecimal
    // bytes for each block until an empty line.
    const cLibraryData gate = Read("Vox\nGATE\n1,2,\nff,\n\n", true);
    EXPECT_EQ(gate.GetKey(), sLibraryKey(QStringLiteral("Vox"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    EXPECT_EQ(gate.GetAllLibraryData(), Blocks({{1, 2}, {255}}));
    EXPECT_EQ(Read("Vox\nGATE\n1,2,\nff,", true).GetAllLibraryData(), Blocks({{1, 2}, {255}}))
        << "the last line of the input ends it too";
    cLibraryData wrong;
    // "Gate" is not a version-1 word, so the reader gives up and keeps the placeholder name.
    const std::string out = Traced([&] { wrong = Read("Vox\nGate\n1,\n\n", true); });
    EXPECT_NE(out.find("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: Gate"), std::string::npos)
        << out;
    EXPECT_EQ(wrong.GetKey().mName, QStringLiteral("NoNameSetYet"));
}

TEST(LibraryData, TheMessageFormAndItsSizeLimit)
{
    cLibraryData vox(QStringLiteral("A name of twenty-five b."), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    vox.AddAllLibraryData(Blocks({{1, 2, 255}, {}}));
    cJTNetMessage message(0);
    ASSERT_TRUE(vox.PutLibraryInMessage(message, 4098));
    EXPECT_EQ(message.mMethod, 4098);
    // The key and the block count take 22 bytes. Each block then adds a 2-byte length and its
    // bytes, so the empty second block still costs 2.
    ASSERT_EQ(message.GetLength(), 22 + 2 + 3 + 2);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0) << "18 name bytes and a NUL";
    // Byte 21 holds the number of blocks, and the first block's length follows at byte 22.
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 2);
    sLibraryKey key;
    Blocks blocks;
    ASSERT_TRUE(cLibraryData::GetLibraryFromMessage(message, key, blocks));
    // Only 18 characters of the name travel, so the key read back differs from the one sent. Two
    // long names that begin alike would arrive as the same key.
    EXPECT_EQ(key, sLibraryKey(QStringLiteral("A name of twenty-f"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_EQ(blocks, Blocks({{1, 2, 255}, {}}));

    // 22 + 2 + n + 2 bytes: n = 39974 fills exactly 40000.
    cLibraryData big(QStringLiteral("Big"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    Blocks sized = {QList<UBYTE>(), QList<UBYTE>()};
    // The byte values wrap after 255; only the length matters here.
    for (int i = 0; i < 39974; ++i)
        sized[0].append(UBYTE(i));
    big.AddAllLibraryData(sized);
    EXPECT_TRUE(big.PutLibraryInMessage(message, 4098));
    EXPECT_EQ(message.GetLength(), 40000);
    // One byte more makes 40001, just over the limit.
    sized[1].append(7);
    big.AddAllLibraryData(sized);
    // The successful call has left 4098 here, so another value is needed to show that the refused
    // call writes nothing.
    message.mMethod = 1;
    EXPECT_FALSE(big.PutLibraryInMessage(message, 4098));
    EXPECT_EQ(message.mMethod, 1) << "the message is left untouched";
}

TEST(LibraryData, MalformedMessagesAreRefused)
{
    cLibraryData vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
    vox.AddAllLibraryData(Blocks({{1, 2, 255}, {4}}));
    cJTNetMessage good(0);
    ASSERT_TRUE(vox.PutLibraryInMessage(good, 4098));
    struct sCase
    {
        const char *mName;
        std::function<void(cJTNetMessage &)> mBreak;
    };
    // The good message is 30 bytes: 22 of key and count, 2 + 3 for the first block and 2 + 1 for
    // the second. Cut to 29, it lacks the byte the second block claims. A length of 0x4000 at byte
    // 22 asks for 16384 bytes, a count of 3 at byte 21 for a block that is not there. The x's fill
    // bytes 0 to 18, all the room for the name.
    const sCase cases[] = {
        {"cut inside the second block", [](cJTNetMessage &m) { m.SetLength(UWORD(m.GetLength() - 1)); }},
        {"a block length beyond the payload", [](cJTNetMessage &m) { m.SetDataBufferUWORD(0x4000, 22); }},
        {"more blocks than the payload holds", [](cJTNetMessage &m) { m.SetDataBufferUBYTE(3, 21); }},
        {"no room for the key", [](cJTNetMessage &m) { m.SetLength(20); }},
        {"a name without its NUL",
         [](cJTNetMessage &m) {
             for (int i = 0; i < 19; ++i)
                 m.SetDataBufferUBYTE('x', i);
         }},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cJTNetMessage broken(0);
        // Each case spoils its own copy, so the damage does not add up. The length is set before
        // the copy so that the buffer has room for the bytes.
        broken.SetLength(good.GetLength());
        memcpy(broken.GetDataBuffer(), good.GetDataBuffer(), good.GetLength());
        c.mBreak(broken);
        sLibraryKey key;
        Blocks blocks;
        // Starts as true, so that only the reader's own result can turn it to false.
        bool read = true;
        const std::string out = Traced([&] { read = cLibraryData::GetLibraryFromMessage(broken, key, blocks); });
        EXPECT_FALSE(read);
        EXPECT_FALSE(out.empty());
        // The key must still be invalid after a refusal, so that a caller cannot take up one that
        // was half read.
        EXPECT_FALSE(key.IsValid());
    }
}
} // namespace LibraryDataTest
