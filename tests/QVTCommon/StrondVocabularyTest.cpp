// The link's vocabulary as everyone asks it: the device table and what each
// product type carries, the names of commands, cards and drop reasons with
// their out-of-range texts, the names bounded by the caller's buffer, and
// what each kind of box does on the link.
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace StrondVocabularyTestDetail
{
std::string Command(int command)
{
    char text[32];
    cStrondDeviceManager::GetCommandString(UBYTE(command), text, sizeof text);
    return text;
}
std::string Card(int id)
{
    char text[32];
    cStrondDeviceManager::GetCardDescriptionString(UBYTE(id), text, sizeof text);
    return text;
}
std::string Reason(int reason)
{
    char text[64];
    cStrondDeviceManager::GetDisconnectReasonString(cStrondDeviceManager::eDisconnectReason(reason), text,
                                                    sizeof text);
    return text;
}
} // namespace StrondVocabularyTestDetail

using namespace StrondVocabularyTestDetail;

TEST(StrondVocabulary, EachProductTypeHasItsRowAndCounts)
{
    struct sCase
    {
        ULONG mType;
        const char *mName; // of the representative row
        int mBoardId;
        int mCards, mInputsPerCard, mOutputsPerCard;
        bool mLocalIO;
    } const cases[] = {
        {0, "PX-40 Proto", 0, 4, 8, 8, true},   {1, "PX-2440", 4, 2, 8, 4, true},
        {2, "PX-2660W", 12, 2, 8, 2, true},     {3, "PX Hub Proto", 8, 0, 0, 0, false},
        {4, "WK-3612", 48, 4, 12, 4, true},     {5, "PX-036", 40, 1, 0, 16, true},
        {6, "Y-2440", 16, 2, 8, 4, true},       {7, "Y-2660W", 20, 2, 8, 2, true},
        {8, "YKrel", 29, 0, 0, 0, false},       {9, "ZPX-66", 84, 2, 8, 8, true},
    };
    cTraceCollector traces;
    for (const sCase &c : cases)
    {
        const sAudioRackDevice *row = cStrondStatusManager::GetAudioRackDevice(c.mType);
        ASSERT_NE(row, nullptr) << c.mType;
        EXPECT_STREQ(row->mName, c.mName) << c.mType;
        EXPECT_EQ(row->mBoardId, c.mBoardId) << c.mType;
        EXPECT_EQ(row->mProductType, c.mType);
        EXPECT_EQ(cStrondStatusManager::GetNumberOfCards(c.mType), c.mCards) << c.mType;
        EXPECT_EQ(cStrondStatusManager::GetNumberOfInputsPerCard(c.mType), c.mInputsPerCard) << c.mType;
        EXPECT_EQ(cStrondStatusManager::GetNumberOfOutputsPerCard(c.mType), c.mOutputsPerCard) << c.mType;
        EXPECT_EQ(cStrondStatusManager::HasLocalIO(c.mType), c.mLocalIO) << c.mType;
    }
    // The hubs span every port without cards of their own.
    EXPECT_EQ(cStrondStatusManager::GetNumberOfInputs(3), 128);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfOutputs(8), 128);
    EXPECT_EQ(traces.Count("Unhandled eAudioRackProductType"), 0);
}

TEST(StrondVocabulary, NoBoxIsSilentAndAnUnknownTypeIsTraced)
{
    cTraceCollector traces;
    EXPECT_EQ(cStrondStatusManager::GetAudioRackDevice(10), nullptr);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfCards(10), 0);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfInputsPerCard(10), 0);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfOutputsPerCard(10), 0);
    EXPECT_EQ(traces.Count("Unhandled eAudioRackProductType"), 0);
    EXPECT_EQ(cStrondStatusManager::GetAudioRackDevice(11), nullptr);
    EXPECT_EQ(cStrondStatusManager::GetNumberOfOutputsPerCard(11), 0);
    EXPECT_EQ(traces.Count("Unhandled eAudioRackProductType 11"), 2);
}

TEST(StrondVocabulary, TheDeviceTableFindsBoxesByBoardIdAndRefusesOthers)
{
    ASSERT_EQ(StrondVocabulary::NUMBER_OF_DEVICE_ROWS, 19);
    struct sCase
    {
        int mBoardId;
        const char *mName;
        ULONG mType;
    } const cases[] = {{1, "PX-40", 0},          {2, "PX-40 sch 1.1", 0}, {44, "PX-2440LE", 1}, {9, "PX Hub", 3},
                       {36, "PX-2660WLCD", 2},  {32, "Y-2660WLCD", 7},   {33, "Y-2660WLCD", 7}, {24, "Y-2660FLCD", 7},
                       {48, "WK-3612", 4},      {49, "WK-3612", 4}};
    for (const sCase &c : cases)
    {
        const sAudioRackDevice *row = StrondVocabulary::DeviceRowForBoardId(UBYTE(c.mBoardId));
        ASSERT_NE(row, nullptr) << c.mBoardId;
        EXPECT_STREQ(row->mName, c.mName) << c.mBoardId;
        EXPECT_EQ(row->mProductType, c.mType) << c.mBoardId;
    }
    for (int unknown : {3, 5, 50, 255})
        EXPECT_EQ(StrondVocabulary::DeviceRowForBoardId(UBYTE(unknown)), nullptr) << unknown;
    EXPECT_EQ(StrondVocabulary::DeviceRow(19), nullptr);
}

TEST(StrondVocabulary, NamesRunToTheEndOfTheirTablesThenSayInvalid)
{
    EXPECT_EQ(Command(0), "Reserved, No Command");
    EXPECT_EQ(Command(14), "Confirmation Message");
    EXPECT_EQ(Command(23), "Deluxe Mic Pre Settings");
    EXPECT_EQ(Command(38), "Set IO Card type");
    EXPECT_EQ(Command(39), "Invalid command");
    EXPECT_EQ(Command(40), "Invalid Command");
    EXPECT_EQ(Command(255), "Invalid Command");
    EXPECT_EQ(Card(0), "Not Fitted");
    EXPECT_EQ(Card(5), "Mic In DLX -Old");
    EXPECT_EQ(Card(20), "PX66 Mic/Line");
    EXPECT_EQ(Card(21), "Invalid");
    EXPECT_EQ(Card(22), "Invalid Card ID");
    EXPECT_EQ(Reason(0), "Lost link");
    EXPECT_EQ(Reason(11), "Assign ID message timed out");
    EXPECT_EQ(Reason(12), "Discovery reply from same MAC address");
    EXPECT_EQ(Reason(13), "Unknown reason");
}

TEST(StrondVocabulary, ANameNeverRunsPastTheCallersBuffer)
{
    char text[8];
    std::memset(text, 'x', sizeof text);
    cStrondDeviceManager::GetDisconnectReasonString(cStrondDeviceManager::REASON_SAME_MAC_ADDRESS, text, 5);
    EXPECT_STREQ(text, "Disc");
    EXPECT_EQ(text[5], 'x');
    cStrondDeviceManager::GetCommandString(2, text, 0); // nothing written
    EXPECT_STREQ(text, "Disc");
}

TEST(StrondVocabulary, EachKindOfBoxHasItsPlaceOnTheLink)
{
    struct sCase
    {
        ULONG mType;
        bool mHub, mCascadable, mLinkMessages, mWKMessages, mLCDs, mOtherMaker;
    } const cases[] = {
        {0, false, false, true, false, false, false}, {1, false, true, true, false, false, false},
        {2, false, true, true, false, false, false},  {3, true, false, true, false, false, false},
        {4, true, false, false, true, false, false},  {5, false, true, true, false, false, false},
        {6, false, false, true, false, false, true},  {7, false, false, true, false, true, true},
        {8, false, false, false, false, false, true}, {9, false, true, true, false, false, false},
        {10, false, false, false, false, false, false},
    };
    for (const sCase &c : cases)
    {
        EXPECT_EQ(cStrondDeviceManager::IsHubDevice(c.mType), c.mHub) << c.mType;
        EXPECT_EQ(cStrondDeviceManager::IsCascadableDevice(c.mType), c.mCascadable) << c.mType;
        EXPECT_EQ(cStrondDeviceManager::IsStrondMessageDevice(c.mType), c.mLinkMessages) << c.mType;
        EXPECT_EQ(cStrondDeviceManager::IsWKMessageDevice(c.mType), c.mWKMessages) << c.mType;
        EXPECT_EQ(cStrondDeviceManager::HasLCDs(c.mType), c.mLCDs) << c.mType;
        EXPECT_EQ(cStrondDeviceManager::IsOtherMakerDevice(c.mType), c.mOtherMaker) << c.mType;
    }
}

TEST(StrondVocabulary, CardIdsSayWhichInputsCarryAPreampAndWhichAreAssisted)
{
    for (int id = 0; id <= 22; ++id)
    {
        const bool analogue = id == 1 || id == 7 || id == 9 || id == 10 || id == 11 || id == 13 || id == 16 ||
                              id == 17 || id == 18 || id == 20;
        const bool assisted = id == 1 || id == 9 || id == 11 || id == 13 || id == 16 || id == 18 || id == 20;
        EXPECT_EQ(cStrondStatusManager::IsAnalogueInputCard(UBYTE(id)), analogue) << id;
        EXPECT_EQ(cStrondStatusManager::CardHasDigitalAssistance(UBYTE(id)), assisted) << id;
        EXPECT_EQ(cStrondStatusManager::IsDigitalInputCard(UBYTE(id)), id == 3) << id;
    }
}
