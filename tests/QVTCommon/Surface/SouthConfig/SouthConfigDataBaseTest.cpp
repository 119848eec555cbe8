/*
 * Checks that a view's settings record survives its two stored forms, the bytes of a message and a
 * comma separated line of text. Both forms begin with the type number, which decides the kind of
 * record made, and the view's own fields follow. Small helpers turn a record into bytes or text
 * and back, and a shared table of cases drives the round trips. Other tests cover damaged input,
 * defaults, equality, cloning and size limits. On the message side a running position ties the
 * calls together: a successful read or write moves it past the record, so that records can follow
 * one another.
 */
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using tConfig = std::unique_ptr<cSouthConfigDataBase>;

// Gives the text form through the stream operator, both for comparing with literals and for the
// failure output of Same.
QString Text(const cSouthConfigDataBase &config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

// The length is set before FillMessage because a record that does not fit is refused. The position
// check is an EXPECT since gtest's ASSERT macros cannot be used in a function that returns a
// value.
std::vector<UBYTE> Bytes(const cSouthConfigDataBase &config)
{
    cJTNetMessage message(config.CalculateMessageLength());
    message.SetLength(config.CalculateMessageLength());
    int position = 0;
    config.FillMessage(message, position);
    EXPECT_EQ(position, config.CalculateMessageLength());
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Equal records, or both texts.
::testing::AssertionResult Same(const cSouthConfigDataBase &left, const cSouthConfigDataBase &right)
{
    if (left == right)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(left).toStdString() << " vs " << Text(right).toStdString();
}

// The length is set first, so that each byte written lies inside the message.
cJTNetMessage MessageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// Reads one record from the start of the bytes. The message ends with this call, so the record
// must hold its own data. The end position is handed out even when no record comes back, which
// lets tests check how far a failed read moved.
tConfig FromBytes(const std::vector<UBYTE> &bytes, int *end = nullptr)
{
    const cJTNetMessage message = MessageOf(bytes);
    int position = 0;
    tConfig config(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    if (end)
        *end = position;
    return config;
}

// Every record with settings away from its defaults, and what its two
// forms must be.
struct sFormCase
{
    const char *mName;
    // Returns a new record that the caller owns; the tests put it in a tConfig at once.
    std::function<cSouthConfigDataBase *()> mMake;
    // Starts with the type byte. An information record has its count and each field in two bytes
    // here, high byte first, while the text form has plain numbers.
    std::vector<UBYTE> mBytes;
    const char *mText;
};

// Built on the first call and kept, so the references that callers hold stay valid.
const std::vector<sFormCase> &FormCases()
{
    static const std::vector<sFormCase> cases = {
        {"separate graphs",
         [] {
             auto *c = new cSeparateGraphsConfigData;
             c->ShowValuesOnChannelSelect = true;
             return c;
         },
         {0, 1},
         "0,1,"},
        {"unified graph", [] { return new cUnifiedGraphsConfigData; }, {1, 0}, "1,0,"},
        {"values only", [] { return new cValuesOnlyConfigData; }, {2}, "2,"},
        {"default meters", [] { return new cSouthMeterConfigData; }, {3, 0, 5, 15}, "3,0,5,15,"},
        {"mix meters",
         [] {
             auto *c = new cSouthMeterConfigData(cSouthMeterConfigData::SouthMixMeters);
             c->InputMeterPoint = 7;
             c->MixMeterPoint = 62;
             return c;
         },
         {3, 2, 7, 62},
         "3,2,7,62,"},
        {"information, no fields", [] { return new cGeneralInfoConfigData; }, {4, 1, 0, 0}, "4,1,0,"},
        {"information, three fields",
         [] {
             // Bytes 4, 1, 0 3, 0 0, 0 6, 0 4 are the type, the fill option, the count of three
             // and the fields 0, 6 and 4. The fields are out of numeric order to show that their
             // order is kept.
             auto *c = new cGeneralInfoConfigData;
             c->chosenFields = {0, 6, 4};
             return c;
         },
         {4, 1, 0, 3, 0, 0, 0, 6, 0, 4},
         "4,1,3,0,6,4,"},
        {"analyser",
         [] {
             auto *c = new cRTAConfigData;
             c->rtaType = 1;
             c->rtaNumber = 1;
             return c;
         },
         {5, 1, 1},
         "5,1,1,"},
        {"equaliser with analyser", [] { return new cPEQWithRTAConfigData; }, {6}, "6,"},
        {"clock", [] { return new cBigClockConfigData; }, {7}, "7,"},
    };
    return cases;
}

// A new kind of record belongs in FormCases, which takes it through all the routes here: message,
// message at an offset, text line and clone.
TEST(SouthConfigData, EachRecordHasItsMessageAndTextFormAndReadsBackEqual)
{
    for (const sFormCase &c : FormCases())
    {
        SCOPED_TRACE(c.mName);
        const tConfig config(c.mMake());
        EXPECT_EQ(Bytes(*config), c.mBytes);
        EXPECT_EQ(Text(*config), QString::fromLatin1(c.mText));

        int end = 0;
        // Both the bytes and the equality are checked after reading, so a field missing from the
        // comparison would still show in the bytes.
        const tConfig fromMessage = FromBytes(c.mBytes, &end);
        ASSERT_NE(fromMessage, nullptr);
        EXPECT_EQ(end, int(c.mBytes.size()));
        EXPECT_EQ(Bytes(*fromMessage), c.mBytes);
        EXPECT_TRUE(Same(*fromMessage, *config));

        // Within a list: written after other bytes and read back from there,
        // the record takes exactly its own length, whatever follows it.
        cJTNetMessage list(UWORD(3 + config->CalculateMessageLength() + 2));
        // Three bytes stand before the record and two after it. FillMessage and the reader must
        // both work from the position they are given, not from the start of the message.
        list.SetLength(UWORD(3 + config->CalculateMessageLength() + 2));
        int position = 3;
        ASSERT_TRUE(config->FillMessage(list, position));
        EXPECT_EQ(position, 3 + config->CalculateMessageLength());
        // 7 is also the type byte of a clock record, so what follows looks like the next entry of
        // a list. A reader that ran on would end at the wrong position.
        list.SetDataBufferUBYTE(7, position);
        list.SetDataBufferUBYTE(7, position + 1);
        position = 3;
        const tConfig fromList(cSouthConfigDataBase::GetBaseConfigFromMessage(list, position));
        ASSERT_NE(fromList, nullptr);
        EXPECT_EQ(position, 3 + config->CalculateMessageLength());
        EXPECT_TRUE(Same(*fromList, *config));

        // A file line still carries its line end.
        const tConfig fromText(cSouthConfigDataBase::DeserialiseConfig(QString::fromLatin1(c.mText) + "\n"));
        ASSERT_NE(fromText, nullptr);
        EXPECT_EQ(Text(*fromText), QString::fromLatin1(c.mText));
        EXPECT_TRUE(Same(*fromText, *config));

        // The copy is made through the base class, yet must keep the derived type and its fields.
        const tConfig clone(config->Clone());
        EXPECT_EQ(Bytes(*clone), c.mBytes);
        EXPECT_TRUE(Same(*clone, *config));
    }
}

// Each number is judged by itself: bank 9 and input point 63 become 0, while mix point 20 is kept.
// The fallback is 0, not the record's defaults of 5 and 15.
TEST(SouthConfigData, MeterNumbersOutOfRangeFromTheWireFallBackToZeroButTextKeepsThem)
{
    const tConfig config = FromBytes({3, 9, 63, 20});
    ASSERT_NE(config, nullptr);
    // The cast is unchecked and relies on type byte 3 giving a meter record.
    const auto &meters = static_cast<const cSouthMeterConfigData &>(*config);
    EXPECT_EQ(meters.Bank, 0);
    EXPECT_EQ(meters.InputMeterPoint, 0);
    EXPECT_EQ(meters.MixMeterPoint, 20);

    // The same kind of numbers in text come through unchanged, so code that uses a record read
    // from a file cannot count on the ranges that a message gives.
    const tConfig line(cSouthConfigDataBase::DeserialiseConfig("3,9,70,70,"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Text(*line), "3,9,70,70,");
}

// "abc" reads as 0, which is the type number of the separate graphs, and the 1 after it becomes
// their flag. A garbled type can therefore still give a record.
TEST(SouthConfigData, TextFieldsThatAreNoNumberReadAsZero)
{
    const tConfig config(cSouthConfigDataBase::DeserialiseConfig("abc,1,"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetViewType(), cSouthConfigDataBase::SouthSeparateGraphs);
    EXPECT_TRUE(static_cast<const cGraphsConfigDataBase &>(*config).ShowValuesOnChannelSelect);
}

// Types run from 0 to 7, so 8 and -1 lie just outside on either side. The count of 40000 would
// need 4 + 2 x 40000 = 80004 bytes, more than a 16 bit length can state.
TEST(SouthConfigData, UnknownTypesAndRecordsCutShortGiveNoRecord)
{
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("8,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("-1,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("")), nullptr);
    // Short lines: their line end is not taken for a field.
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("0,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("3,1,5,\n")), nullptr);
    // The count says three but just 0 and 6 follow. Splitting at the commas leaves the line end as
    // a further part, which would pass for the third field if it were counted.
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("4,1,3,0,6,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("5,1,\n")), nullptr);
    // A count the message form could not carry.
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("4,1,40000,\n")), nullptr);

    int end = 0;
    EXPECT_EQ(FromBytes({8, 1, 2}, &end), nullptr);
    EXPECT_EQ(end, 1); // only the type byte
    EXPECT_EQ(FromBytes({}), nullptr);
    EXPECT_EQ(FromBytes({0}), nullptr);
    EXPECT_EQ(FromBytes({3, 1, 5}), nullptr);
    // The count needs two bytes and has one.
    EXPECT_EQ(FromBytes({4, 1, 0}), nullptr);
    // Two fields need four bytes and three are there; the whole record is refused, not shortened
    // to one field.
    EXPECT_EQ(FromBytes({4, 1, 0, 2, 0, 1, 0}), nullptr);
    EXPECT_EQ(FromBytes({5, 3}), nullptr);
}

// Goes through all the banks, so a new bank counts as holding inputs here unless the condition
// names it.
TEST(SouthConfigData, OnlyTheFXAndMixBanksHoldNoInputs)
{
    for (int bank = 0; bank < cSouthMeterConfigData::NUMBER_OF_BANKS; ++bank)
    {
        const cSouthMeterConfigData meters{cSouthMeterConfigData::eSouthMeterBank(bank)};
        EXPECT_EQ(meters.ContainsInputs(),
                  bank != cSouthMeterConfigData::SouthFXMeters && bank != cSouthMeterConfigData::SouthMixMeters)
            << bank;
    }
}

// Casting each number to the enum covers all types without naming them. The caller owns what the
// factory returns, and a number past the last type gives null.
TEST(SouthConfigData, TheFactoryMakesEachTypeWithItsDefaults)
{
    for (int type = 0; type < cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES; ++type)
    {
        const tConfig config(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(type)));
        ASSERT_NE(config, nullptr) << type;
        EXPECT_EQ(config->GetViewType(), type);
    }
    // The analyser's default type is 3, not 0, so a zeroed record would not equal a default one.
    const tConfig rta(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::SouthRTA));
    EXPECT_EQ(Text(*rta), "5,3,0,");
    EXPECT_EQ(tConfig(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(8))), nullptr);
}
} // namespace

namespace
{
// Each id equals its place in the list, so ids 0 to 10 have no gaps. Looking up 11, the first id
// past the end, gives an empty name.
TEST(SouthViewChoices, InformationFieldsWalkInIdOrderAndLookUpById)
{
    const auto fields = cGeneralInfoConfigChoices::GetAvailableFields();
    ASSERT_EQ(fields.size(), 11);
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].first, i);
    EXPECT_EQ(fields.first(), qMakePair(0, QString("Clock")));
    EXPECT_EQ(fields.last(), qMakePair(10, QString("Next Scene Description")));
    EXPECT_EQ(fields[1].second, "Firmware Description");
    EXPECT_EQ(fields[6].second, "Spacer");
    EXPECT_EQ(cGeneralInfoConfigChoices::GetFieldName(6), "Spacer");
    EXPECT_EQ(cGeneralInfoConfigChoices::GetFieldName(10), "Next Scene Description");
    EXPECT_TRUE(cGeneralInfoConfigChoices::GetFieldName(11).isEmpty());
}

TEST(SouthViewChoices, MeterPointsAreTheSharedPickOffPointsInTheirListOrder)
{
    auto shared = [](const sPickOffPointName *table, int size, SLONG id) {
        for (int i = 0; i < size; ++i)
            if (table[i].mId == id)
                return table[i].mName;
        return QString("<none>");
    };
    // Must have as many entries as NUMBER_OF_INPUT_SOURCE_POINTS, which bounds the loop below; the
    // same goes for mixes and its own constant.
    const SLONG inputs[] = {2, 3, 4, 5};
    for (int i = 0; i < cSouthMeterConfigChoices::NUMBER_OF_INPUT_SOURCE_POINTS; ++i)
    {
        EXPECT_EQ(cSouthMeterConfigChoices::INPUT_SOURCE_POINTS[i].mId, inputs[i]);
        EXPECT_EQ(cSouthMeterConfigChoices::INPUT_SOURCE_POINTS[i].mName,
                  shared(INPUT_METER_SOURCE_NAMES, NUMBER_OF_INPUT_METER_SOURCE_NAMES, inputs[i]));
    }
    // Not in numeric order: 16 comes second, which leaves 15, the default mix point, in last
    // place.
    const SLONG mixes[] = {10, 16, 12, 13, 14, 15};
    for (int i = 0; i < cSouthMeterConfigChoices::NUMBER_OF_MIX_SOURCE_POINTS; ++i)
    {
        EXPECT_EQ(cSouthMeterConfigChoices::MIX_SOURCE_POINTS[i].mId, mixes[i]);
        EXPECT_EQ(cSouthMeterConfigChoices::MIX_SOURCE_POINTS[i].mName,
                  shared(MIX_METER_SOURCE_NAMES, NUMBER_OF_MIX_METER_SOURCE_NAMES, mixes[i]));
    }
    // A meter view starts on the last of each list, the defaults of a record.
    EXPECT_EQ(cSouthMeterConfigChoices::INPUT_SOURCE_POINTS[3].mId, cSouthMeterConfigData::DEFAULT_INPUT_METER_POINT);
    EXPECT_EQ(cSouthMeterConfigChoices::MIX_SOURCE_POINTS[5].mId, cSouthMeterConfigData::DEFAULT_MIX_METER_POINT);
}
} // namespace

namespace
{
using tConfig = std::unique_ptr<cSouthConfigDataBase>;

// The factory and the plain constructor must agree on the defaults, or a view would start out
// differently depending on how its record was made.
TEST(SouthConfigData, ARecordMadeByTypeAloneCarriesTheDefaults)
{
    struct sCase
    {
        cSouthConfigDataBase::eSouthViewType mType;
        std::function<cSouthConfigDataBase *()> mMake;
        const char *mText;
    };
    // The texts spell the defaults out, so a change made to both ways of creation alike is still
    // noticed.
    const sCase cases[] = {
        {cSouthConfigDataBase::SouthSeparateGraphs, [] { return new cSeparateGraphsConfigData; }, "0,0,"},
        {cSouthConfigDataBase::SouthUnifiedGraph, [] { return new cUnifiedGraphsConfigData; }, "1,0,"},
        {cSouthConfigDataBase::SouthValuesOnly, [] { return new cValuesOnlyConfigData; }, "2,"},
        {cSouthConfigDataBase::SouthMeters, [] { return new cSouthMeterConfigData; }, "3,0,5,15,"},
        {cSouthConfigDataBase::SouthGeneralInfo, [] { return new cGeneralInfoConfigData; }, "4,1,0,"},
        {cSouthConfigDataBase::SouthRTA, [] { return new cRTAConfigData; }, "5,3,0,"},
        {cSouthConfigDataBase::SouthPEQWithRTA, [] { return new cPEQWithRTAConfigData; }, "6,"},
        {cSouthConfigDataBase::SouthBigClock, [] { return new cBigClockConfigData; }, "7,"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mText);
        const tConfig byType(cSouthConfigDataBase::FactoryCreateConfigData(c.mType));
        ASSERT_NE(byType, nullptr);
        const tConfig made(c.mMake());
        EXPECT_EQ(byType->GetType(), c.mType);
        EXPECT_EQ(made->GetType(), c.mType);
        EXPECT_TRUE(Same(*byType, *made));
        EXPECT_EQ(Text(*byType), QString::fromLatin1(c.mText));
    }
}

// Each unequal pair differs in one thing, so a field left out of the comparison makes exactly its
// own line fail.
TEST(SouthConfigData, EqualityTellsTypesAndEveryFieldApart)
{
    auto meters = [](int bank, int input, int mix) {
        cSouthMeterConfigData config{cSouthMeterConfigData::eSouthMeterBank(bank)};
        config.InputMeterPoint = input;
        config.MixMeterPoint = mix;
        return config;
    };
    EXPECT_TRUE(meters(2, 3, 4) == meters(2, 3, 4));
    EXPECT_TRUE(meters(2, 3, 4) != meters(1, 3, 4));
    EXPECT_TRUE(meters(2, 3, 4) != meters(2, 5, 4));
    EXPECT_TRUE(meters(2, 3, 4) != meters(2, 3, 15));

    // The two graph views hold the same field but are different views.
    EXPECT_TRUE(cSeparateGraphsConfigData() != cUnifiedGraphsConfigData());
    // Neither of these has fields in its stored forms, so the type alone must tell them apart.
    EXPECT_TRUE(cValuesOnlyConfigData() != cBigClockConfigData());
    cSeparateGraphsConfigData shown;
    shown.ShowValuesOnChannelSelect = true;
    EXPECT_TRUE(shown != cSeparateGraphsConfigData());

    // The same two fields in another order are another record, as the order is part of the
    // setting.
    cGeneralInfoConfigData info;
    info.chosenFields = {cGeneralInfoConfigData::Clock, cGeneralInfoConfigData::Spacer};
    cGeneralInfoConfigData reordered;
    reordered.chosenFields = {cGeneralInfoConfigData::Spacer, cGeneralInfoConfigData::Clock};
    EXPECT_TRUE(info != reordered);
    cGeneralInfoConfigData topToBottom(info);
    topToBottom.fillOption = cGeneralInfoConfigData::TopToBottom;
    EXPECT_TRUE(info != topToBottom);

    cRTAConfigData second;
    second.rtaNumber = 1;
    EXPECT_TRUE(second != cRTAConfigData());
    cRTAConfigData bar;
    bar.rtaType = 1;
    EXPECT_TRUE(bar != cRTAConfigData());
}

// The original is changed after cloning, in its list and in its fill option. The clone must still
// give fill option 1 and the fields 4 and 5.
TEST(SouthConfigData, ACloneIsItsOwnCopy)
{
    cGeneralInfoConfigData info;
    info.chosenFields = {4, 5};
    const tConfig clone(info.Clone());
    info.chosenFields.append(6);
    info.fillOption = cGeneralInfoConfigData::TopToBottom;
    EXPECT_EQ(Text(*clone), "4,1,2,4,5,");
}

TEST(SouthConfigData, TheConstructorsReadTheViewsOwnFields)
{
    // From the message: the position starts past the type byte and moves
    // past the fields.
    const cJTNetMessage message = MessageOf({0xAA, 2, 62, 10, 0xBB});
    int position = 1;
    const cSouthMeterConfigData meters(message, position);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(meters.Bank, cSouthMeterConfigData::SouthMixMeters);
    EXPECT_EQ(meters.InputMeterPoint, 62);
    EXPECT_EQ(meters.MixMeterPoint, 10);

    // Too short: the defaults, the position where it was.
    position = 3;
    // Just 10 and 0xBB remain from position 3, where a meter record needs three bytes. Neither is
    // taken over, not even the one that could serve as the first field.
    const cSouthMeterConfigData cut(message, position);
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(Same(cut, cSouthMeterConfigData()));
    position = 4;
    const cRTAConfigData cutRTA(message, position);
    EXPECT_EQ(position, 4);
    EXPECT_TRUE(Same(cutRTA, cRTAConfigData()));
    // Fill option 0 and a count of 2 are readable here, but the fields need four bytes and have
    // two. The default fill option of 1 must stay, which shows that nothing is stored before the
    // whole record is known to fit.
    const cJTNetMessage info = MessageOf({0, 0, 2, 0, 9});
    position = 0;
    const cGeneralInfoConfigData cutInfo(info, position);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(Same(cutInfo, cGeneralInfoConfigData()));

    // From text: the fields go from the front, the rest stays.
    QStringList parts = {"1", "2", "9", "8", "x"};
    // Takes the fill option 1, the count 2 and then two fields, 9 and 8. Removing what was read
    // lets the caller see what is left over.
    const cGeneralInfoConfigData fields(parts);
    EXPECT_EQ(fields.fillOption, 1);
    EXPECT_EQ(fields.chosenFields, (QList<int>{9, 8}));
    EXPECT_EQ(parts, QStringList{"x"});
    parts = QStringList{"0", "1", "7"};
    const cRTAConfigData rta(parts);
    EXPECT_EQ(rta.rtaType, 0);
    EXPECT_EQ(rta.rtaNumber, 1);
    EXPECT_EQ(parts, QStringList{"7"});
    parts = QStringList{"5"};
    // This view has no fields, so it must leave the list as it is.
    const cValuesOnlyConfigData values(parts);
    EXPECT_EQ(parts, QStringList{"5"});
}

// A count of -2 is read as none: the record is still made, with its fill option 0, and the 5 and 6
// that follow are ignored. This differs from a count that is too high, which gives no record.
TEST(SouthConfigData, TextCountsOfNoneOrFewerReadNoFields)
{
    const tConfig config(cSouthConfigDataBase::DeserialiseConfig("4,0,-2,5,6,\n"));
    ASSERT_NE(config, nullptr);
    cGeneralInfoConfigData expected;
    expected.fillOption = cGeneralInfoConfigData::TopToBottom;
    EXPECT_TRUE(Same(*config, expected));
}

// Any strictness here is limited to a trace. Byte 2 becomes true, and writing the record again
// gives 1, so the odd value is not passed on.
TEST(SouthConfigData, AGraphByteAboveOneIsTrueAndTraced)
{
    cTraceCollector traces;
    const tConfig config = FromBytes({1, 2});
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(static_cast<const cGraphsConfigDataBase &>(*config).ShowValuesOnChannelSelect);
    EXPECT_EQ(traces.Count("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    EXPECT_EQ(Bytes(*config), (std::vector<UBYTE>{1, 1}));
}

// The counts add up over the whole test, so each check includes the traces from the steps before
// it.
TEST(SouthConfigData, UnreadableRecordsAreTracedAndUnknownTextIsNot)
{
    cTraceCollector traces;
    int end = 0;
    EXPECT_EQ(FromBytes({8}, &end), nullptr);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(traces.Count("Unhandled type"), 1);
    // The bytes after type 200 would make valid meter fields, but the reader cannot tell their
    // length and stops after the type byte.
    EXPECT_EQ(FromBytes({200, 3, 0, 5, 15}, &end), nullptr);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(traces.Count("Unhandled type"), 2);

    EXPECT_EQ(FromBytes({4, 1, 0, 1}, &end), nullptr);
    EXPECT_EQ(end, 1); // past the type byte only
    EXPECT_EQ(traces.Count("cut short"), 1);

    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("8,1,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("abc\n")), nullptr); // a 0 with no field
    // Still 2: the unknown type 8 in text added no trace. The "abc" line did add one as a cut
    // record, since it reads as type 0 without its flag.
    EXPECT_EQ(traces.Count("Unhandled type"), 2);
    EXPECT_EQ(traces.Count("cut short"), 2);
}

TEST(SouthConfigData, AMessageTooShortForTheRecordIsLeftUnwritten)
{
    cSouthMeterConfigData meters(cSouthMeterConfigData::SouthAMMMeters);
    // Made with 8 but given length 3. The length decides whether the four bytes of a meter record
    // fit.
    cJTNetMessage message(8);
    message.SetLength(3);
    for (int i = 0; i < 3; ++i)
        message.SetDataBufferUBYTE(0xEE, i);
    int position = 0;
    cTraceCollector traces;
    EXPECT_FALSE(meters.FillMessage(message, position));
    EXPECT_EQ(position, 0);
    // The first byte is still 0xEE, so the check for room comes before the type byte is written.
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 0xEE);
    EXPECT_EQ(traces.Count("does not fit"), 1);
    // One more byte is enough, and the failed try has left the position usable for the next.
    message.SetLength(4);
    EXPECT_TRUE(meters.FillMessage(message, position));
    EXPECT_EQ(position, 4);
}

TEST(SouthConfigData, AnInformationListLongerThanAMessageCanCarryIsWrittenUpToWhatFits)
{
    cGeneralInfoConfigData info;
    // Five fields more than a message may carry. The values repeat from 0 to 10, so fields that
    // were shifted or dropped from the front would show.
    for (int i = 0; i < cGeneralInfoConfigData::MAX_CHOSEN_FIELDS + 5; ++i)
        info.chosenFields.append(i % 11);
    // One type byte, three for the fill option and the count, and two for each field that is kept.
    // The calculated length already leaves out the five extra fields.
    EXPECT_EQ(info.CalculateMessageLength(), 1 + 3 + 2 * cGeneralInfoConfigData::MAX_CHOSEN_FIELDS);

    cJTNetMessage message(info.CalculateMessageLength());
    message.SetLength(info.CalculateMessageLength());
    int position = 0;
    ASSERT_TRUE(info.FillMessage(message, position));
    position = 0;
    const tConfig read(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(position, int(info.CalculateMessageLength()));
    const auto &fields = static_cast<const cGeneralInfoConfigData &>(*read).chosenFields;
    // The first fields are kept and the last five dropped; the record in memory still has them
    // all.
    EXPECT_EQ(fields, info.chosenFields.mid(0, cGeneralInfoConfigData::MAX_CHOSEN_FIELDS));

    // The file keeps the same fields, so that it reads back.
    const tConfig line(cSouthConfigDataBase::DeserialiseConfig(Text(info)));
    // Text with the full count would be refused on reading, so the writer has to apply the same
    // limit as for a message.
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Same(*line, *read));
}
} // namespace
