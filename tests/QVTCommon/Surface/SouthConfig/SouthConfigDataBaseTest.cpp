#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using tConfig = std::unique_ptr<cSouthConfigDataBase>;

QString Text(const cSouthConfigDataBase &config)
{
    QString text;
    QTextStream stream(&text);
    stream << config;
    stream.flush();
    return text;
}

std::vector<UBYTE> Bytes(const cSouthConfigDataBase &config)
{
    cJTNetMessage message(config.CalculateMessageLength());
    message.SetLength(config.CalculateMessageLength());
    int position = 0;
    config.FillMessage(message, position);
    EXPECT_EQ(position, config.CalculateMessageLength());
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

cJTNetMessage MessageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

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
    std::function<cSouthConfigDataBase *()> mMake;
    std::vector<UBYTE> mBytes;
    const char *mText;
};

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

TEST(SouthConfigData, EachRecordHasItsMessageAndTextFormAndReadsBackEqual)
{
    for (const sFormCase &c : FormCases())
    {
        SCOPED_TRACE(c.mName);
        const tConfig config(c.mMake());
        EXPECT_EQ(Bytes(*config), c.mBytes);
        EXPECT_EQ(Text(*config), QString::fromLatin1(c.mText));

        int end = 0;
        const tConfig fromMessage = FromBytes(c.mBytes, &end);
        ASSERT_NE(fromMessage, nullptr);
        EXPECT_EQ(end, int(c.mBytes.size()));
        EXPECT_EQ(Bytes(*fromMessage), c.mBytes);

        // A file line still carries its line end.
        const tConfig fromText(cSouthConfigDataBase::DeserialiseConfig(QString::fromLatin1(c.mText) + "\n"));
        ASSERT_NE(fromText, nullptr);
        EXPECT_EQ(Text(*fromText), QString::fromLatin1(c.mText));

        const tConfig clone(config->Clone());
        EXPECT_EQ(Bytes(*clone), c.mBytes);
    }
}

TEST(SouthConfigData, MeterNumbersOutOfRangeFromTheWireFallBackToZeroButTextKeepsThem)
{
    const tConfig config = FromBytes({3, 9, 63, 20});
    ASSERT_NE(config, nullptr);
    const auto &meters = static_cast<const cSouthMeterConfigData &>(*config);
    EXPECT_EQ(meters.Bank, 0);
    EXPECT_EQ(meters.InputMeterPoint, 0);
    EXPECT_EQ(meters.MixMeterPoint, 20);

    const tConfig line(cSouthConfigDataBase::DeserialiseConfig("3,9,70,70,"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Text(*line), "3,9,70,70,");
}

TEST(SouthConfigData, TextFieldsThatAreNoNumberReadAsZero)
{
    const tConfig config(cSouthConfigDataBase::DeserialiseConfig("abc,1,"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetViewType(), cSouthConfigDataBase::SouthSeparateGraphs);
    EXPECT_TRUE(static_cast<const cGraphsConfigDataBase &>(*config).ShowValuesOnChannelSelect);
}

TEST(SouthConfigData, UnknownTypesAndRecordsCutShortGiveNoRecord)
{
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("8,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("-1,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("")), nullptr);
    // Short lines: their line end is not taken for a field.
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("0,\n")), nullptr);
    EXPECT_EQ(tConfig(cSouthConfigDataBase::DeserialiseConfig("3,1,5,\n")), nullptr);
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
    EXPECT_EQ(FromBytes({4, 1, 0}), nullptr);
    EXPECT_EQ(FromBytes({4, 1, 0, 2, 0, 1, 0}), nullptr);
    EXPECT_EQ(FromBytes({5, 3}), nullptr);
}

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

TEST(SouthConfigData, TheFactoryMakesEachTypeWithItsDefaults)
{
    for (int type = 0; type < cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES; ++type)
    {
        const tConfig config(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(type)));
        ASSERT_NE(config, nullptr) << type;
        EXPECT_EQ(config->GetViewType(), type);
    }
    const tConfig rta(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::SouthRTA));
    EXPECT_EQ(Text(*rta), "5,3,0,");
    EXPECT_EQ(tConfig(cSouthConfigDataBase::FactoryCreateConfigData(cSouthConfigDataBase::eSouthViewType(8))), nullptr);
}
} // namespace

namespace
{
TEST(SouthViewChoices, InformationFieldsWalkInNameOrderAndLookUpById)
{
    const auto fields = cGeneralInfoConfig::GetAvailableFields();
    ASSERT_EQ(fields.size(), 11);
    EXPECT_EQ(fields.first(), qMakePair(0, QString("Clock")));
    EXPECT_EQ(fields.last(), qMakePair(6, QString("Spacer")));
    EXPECT_EQ(fields[2].second, "Firmware Description");
    EXPECT_EQ(cGeneralInfoConfig::GetFieldName(6), "Spacer");
    EXPECT_EQ(cGeneralInfoConfig::GetFieldName(10), "Next Scene Description");
    EXPECT_TRUE(cGeneralInfoConfig::GetFieldName(11).isEmpty());
}

TEST(SouthViewChoices, MeterPointsAreTheSharedPickOffPointsInTheirListOrder)
{
    auto shared = [](const sPickOffPointName *table, int size, SLONG id) {
        for (int i = 0; i < size; ++i)
            if (table[i].mId == id)
                return table[i].mName;
        return QString("<none>");
    };
    const SLONG inputs[] = {2, 3, 4, 5};
    for (int i = 0; i < cSouthMeterConfig::NUMBER_OF_INPUT_SOURCE_POINTS; ++i)
    {
        EXPECT_EQ(cSouthMeterConfig::INPUT_SOURCE_POINTS[i].mId, inputs[i]);
        EXPECT_EQ(cSouthMeterConfig::INPUT_SOURCE_POINTS[i].mName,
                  shared(INPUT_METER_SOURCE_NAMES, NUMBER_OF_INPUT_METER_SOURCE_NAMES, inputs[i]));
    }
    const SLONG mixes[] = {10, 16, 12, 13, 14, 15};
    for (int i = 0; i < cSouthMeterConfig::NUMBER_OF_MIX_SOURCE_POINTS; ++i)
    {
        EXPECT_EQ(cSouthMeterConfig::MIX_SOURCE_POINTS[i].mId, mixes[i]);
        EXPECT_EQ(cSouthMeterConfig::MIX_SOURCE_POINTS[i].mName,
                  shared(MIX_METER_SOURCE_NAMES, NUMBER_OF_MIX_METER_SOURCE_NAMES, mixes[i]));
    }
    // A meter view starts on the last of each list, the defaults of a record.
    EXPECT_EQ(cSouthMeterConfig::INPUT_SOURCE_POINTS[3].mId, cSouthMeterConfigData::DEFAULT_INPUT_METER_POINT);
    EXPECT_EQ(cSouthMeterConfig::MIX_SOURCE_POINTS[5].mId, cSouthMeterConfigData::DEFAULT_MIX_METER_POINT);
}
} // namespace
