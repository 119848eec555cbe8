/*
 * Checks the objects behind the south views one by one: the config entries with their dirty flag
 * and signal, the reading and cloning that pick an entry's class by its type, the setters that
 * accept or refuse values, the views' own copy of their record, and the change record. One table
 * of types and message bytes drives the round trip from message to entry and back to bytes.
 * Refusals are checked through the text traced to standard output, which the tests capture around
 * the calls.
 */
#include "TouchScreen/Forms/FormTestControlData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using eType = cSouthConfigDataBase::eSouthViewType;

// Used to count refusals, as each one traces a single line.
size_t CountLines(const std::string &text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

// The message's length is exactly the number of bytes given, so a short list makes a message that
// ends in the middle of a record.
cJTNetMessage MessageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message{UWORD(bytes.size())};
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// A record of a type no view has, as a peer's bad byte would make one.
class cStrayRecord : public cSouthConfigDataBase
{
public:
    cStrayRecord() : cSouthConfigDataBase(eSouthViewType(8)) {}
    cSouthConfigDataBase *Clone() const override { return new cStrayRecord; }
};

// A view that counts how often it was rebuilt.
class cCountingView : public cSouthConfigurable
{
public:
    using cSouthConfigurable::cSouthConfigurable;
    bool FollowsSelectedChannel() const override { return false; }
    // Counts the call and builds nothing, so a test can tell one rebuild from none or two.
    void Reconfigure() override { ++mReconfigured; }
    int mReconfigured = 0;
};

// Ties a type to the class its entry must have and to a complete record in message form.
struct sTypeCase
{
    eType mType;
    const char *mClass;
    std::vector<UBYTE> mRecord; // type byte and fields
};

// One row for each type from 0 to 7, where the first byte repeats the type. The records run from
// one byte to eight, so a reader that assumed a common length would stop at the wrong place.
const std::vector<sTypeCase> TYPE_CASES = {
    {cSouthConfigDataBase::SouthSeparateGraphs, "cSeparateGraphsConfig", {0, 1}},
    {cSouthConfigDataBase::SouthUnifiedGraph, "cUnifiedGraphsConfig", {1, 1}},
    {cSouthConfigDataBase::SouthValuesOnly, "cValuesOnlyConfig", {2}},
    {cSouthConfigDataBase::SouthMeters, "cSouthMeterConfig", {3, 2, 3, 14}},
    {cSouthConfigDataBase::SouthGeneralInfo, "cGeneralInfoConfig", {4, 0, 0, 2, 0, 6, 0, 4}},
    {cSouthConfigDataBase::SouthRTA, "cRTAConfig", {5, 1, 1}},
    {cSouthConfigDataBase::SouthPEQWithRTA, "cPEQWithRTAConfig", {6}},
    {cSouthConfigDataBase::SouthBigClock, "cBigClockConfig", {7}},
};

// Writes a record into a message of exactly the length the record works out for itself and returns
// the bytes. A length that disagrees with the fields written shows up as a difference from the
// expected bytes. The check inside is an EXPECT because ASSERT can't be used in a function that
// returns a value.
std::vector<UBYTE> Written(const cSouthConfigDataBase &record)
{
    cJTNetMessage message{record.CalculateMessageLength()};
    message.SetLength(record.CalculateMessageLength());
    int position = 0;
    EXPECT_TRUE(record.FillMessage(message, position));
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

TEST(SouthConfigBase, ANewEntryIsDirtyAndOnlyAChangeOfTheFlagIsTold)
{
    cSouthConfigBase entry(cSouthConfigDataBase::SouthRTA, FormTestControlData());
    QSignalSpy changed(&entry, &cSouthConfigBase::ConfigChanged);
    EXPECT_TRUE(entry.IsDirty());
    EXPECT_TRUE(entry.property("Dirty").toBool());
    EXPECT_EQ(entry.property("Type").toInt(), int(cSouthConfigDataBase::SouthRTA));
    EXPECT_EQ(entry.type(), cSouthConfigDataBase::SouthRTA);

    // The entry is dirty from the start, so this sets the value it already has and must stay
    // silent.
    entry.SetDirty(true);
    EXPECT_EQ(changed.count(), 0);
    entry.SetDirty(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    entry.SetDirty(false);
    EXPECT_EQ(changed.count(), 1);

    // A setting change tells each time, dirty or not.
    entry.ConfigChangedSlot();
    entry.ConfigChangedSlot();
    // One signal came from clearing the flag and two from the slot, so entries 1 and 2 of the spy
    // are the slot's.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_TRUE(changed.at(1).at(0).toBool());
    EXPECT_TRUE(changed.at(2).at(0).toBool());
    EXPECT_TRUE(entry.IsDirty());
}

TEST(SouthConfigBase, EachTypeReadFromAMessageOrClonedGetsItsOwnClass)
{
    for (const sTypeCase &c : TYPE_CASES)
    {
        SCOPED_TRACE(c.mClass);
        std::vector<UBYTE> bytes = c.mRecord;
        // Reading must not touch this byte: for the meters' record of four bytes the position has
        // to stop at 4.
        bytes.push_back(0xEE); // the next record's first byte
        const cJTNetMessage message = MessageOf(bytes);
        int position = 0;
        std::unique_ptr<cSouthConfigBase> read(
            cSouthConfigBase::GetBaseConfigFromMessage(message, position, FormTestControlData()));
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read->metaObject()->className(), c.mClass);
        EXPECT_EQ(read->type(), c.mType);
        EXPECT_EQ(position, int(c.mRecord.size()));
        // Writing the record again must give the bytes that were read, which shows that no field
        // was lost or changed on the way in.
        EXPECT_EQ(Written(*read->GetConfigData()), c.mRecord);

        // CloneConfig is handed a fresh record that the test doesn't keep or delete; the entry
        // made from it has to take it over.
        std::unique_ptr<cSouthConfigBase> clone(
            cSouthConfigBase::CloneConfig(read->GetConfigData()->Clone(), FormTestControlData()));
        ASSERT_NE(clone, nullptr);
        EXPECT_STREQ(clone->metaObject()->className(), c.mClass);
        EXPECT_EQ(*clone->GetConfigData(), *read->GetConfigData());
        // Equal in value but at another address: the two entries must not share a record, as each
        // can be edited by itself.
        EXPECT_NE(clone->GetConfigData(), read->GetConfigData());
    }
}

TEST(SouthConfigBase, AnUnknownTypeGivesNoEntryAndATrace)
{
    const cJTNetMessage message = MessageOf({8, 1, 2});
    int position = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(cSouthConfigBase::GetBaseConfigFromMessage(message, position, FormTestControlData()), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled south view type"), std::string::npos) << out;
    // Just the type byte has been consumed. The two bytes behind it stay unread, since the length
    // of an unknown record can't be known.
    EXPECT_EQ(position, 1);

    testing::internal::CaptureStdout();
    EXPECT_EQ(cSouthConfigBase::CloneConfig(new cStrayRecord, FormTestControlData()), nullptr);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unhandled south view type"), std::string::npos) << out;

    // A record the message cuts short: nothing, and the list reader stops.
    const cJTNetMessage cut = MessageOf({3, 1});
    // The shared position stands at 1 after the first read and has to go back to the start for the
    // new message. A meters' record takes four bytes and this message has two.
    position = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(cSouthConfigBase::GetBaseConfigFromMessage(cut, position, FormTestControlData()), nullptr);
    // Ends the capture and drops the text; no wording is required for a record that is cut short.
    testing::internal::GetCapturedStdout();
}

TEST(SouthConfigBase, AViewClassHandedAnotherTypesRecordKeepsItsOwnType)
{
    testing::internal::CaptureStdout();
    // The record handed in is of the analyser type, so the meters entry can't use it and falls
    // back to a default record of its own.
    cSouthMeterConfig meters(new cRTAConfigData, FormTestControlData());
    // A null record gets the same treatment as one of the wrong type: a trace and a default
    // record.
    cRTAConfig rta(static_cast<cSouthConfigDataBase *>(nullptr), FormTestControlData());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(meters.type(), cSouthConfigDataBase::SouthMeters);
    EXPECT_EQ(*meters.GetConfigData(), cSouthMeterConfigData());
    EXPECT_EQ(rta.type(), cSouthConfigDataBase::SouthRTA);
    EXPECT_EQ(CountLines(out), 2u) << out;
}

TEST(SouthConfigBase, DestroyedSlotTracesAnError)
{
    auto *entry = new cValuesOnlyConfig(FormTestControlData());
    testing::internal::CaptureStdout();
    // The slot is called directly while the entry is alive. It may only trace, since the entry is
    // deleted by the test afterwards.
    entry->DestroyedSlot();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR"), std::string::npos) << out;
    EXPECT_NE(out.find("cSouthConfigBase destroyed"), std::string::npos) << out;
    delete entry;
}

TEST(SouthViewConfigs, ASettingChangeMarksTheEntryChangedAndAnEqualValueDoesNot)
{
    struct sSetting
    {
        const char *mName;
        eType mType;
        const char *mProperty;
        QVariant mValue;
    };
    // Settings are reached by property name, as the setup screen's bindings would need them. Each
    // value must differ from the type's default, or the first set would be no change and send no
    // signal.
    const std::vector<sSetting> settings = {
        {"separate graphs", cSouthConfigDataBase::SouthSeparateGraphs, "ShowValuesOnChannelSelect", true},
        {"unified graph", cSouthConfigDataBase::SouthUnifiedGraph, "ShowValuesOnChannelSelect", true},
        {"meter bank", cSouthConfigDataBase::SouthMeters, "Bank", 7},
        {"input meter point", cSouthConfigDataBase::SouthMeters, "InputMeterPoint", 2},
        {"mix meter point", cSouthConfigDataBase::SouthMeters, "MixMeterPoint", 10},
        {"fill option", cSouthConfigDataBase::SouthGeneralInfo, "FillOption", 0},
        {"chosen fields", cSouthConfigDataBase::SouthGeneralInfo, "ChosenFields",
         QVariant::fromValue(QList<int>{0, 6})},
        {"analyser display", cSouthConfigDataBase::SouthRTA, "RtaType", 1},
        {"analyser", cSouthConfigDataBase::SouthRTA, "RtaNumber", 1},
    };
    for (const sSetting &s : settings)
    {
        SCOPED_TRACE(s.mName);
        // The entry is built from a default record of the type, so one loop can cover entries of
        // different classes.
        std::unique_ptr<cSouthConfigBase> entry(cSouthConfigBase::CloneConfig(
            cSouthConfigDataBase::FactoryCreateConfigData(s.mType), FormTestControlData()));
        ASSERT_NE(entry, nullptr);
        // A new entry is dirty; clearing the flag before the spy exists lets the test see the
        // setting raise it and keeps this signal out of the count.
        entry->SetDirty(false);
        // A separate copy, because the setter alters the entry's own record and there would be
        // nothing left to compare with.
        const std::unique_ptr<cSouthConfigDataBase> before(entry->GetConfigData()->Clone());
        QSignalSpy changed(entry.get(), &cSouthConfigBase::ConfigChanged);
        // setProperty returns true just for a declared property with a value that converts, so a
        // misspelt name fails here instead of adding a dynamic property.
        ASSERT_TRUE(entry->setProperty(s.mProperty, s.mValue));
        ASSERT_EQ(changed.count(), 1);
        EXPECT_TRUE(changed.at(0).at(0).toBool());
        EXPECT_TRUE(entry->IsDirty());
        EXPECT_EQ(entry->property(s.mProperty), s.mValue);
        EXPECT_NE(*entry->GetConfigData(), *before);
        // This returns true even though the setter ignores an equal value; the unchanged signal
        // count is what proves it.
        ASSERT_TRUE(entry->setProperty(s.mProperty, s.mValue));
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(SouthViewConfigs, PointsOfTheOtherKindAndValuesPastTheirByteAreRefused)
{
    cSouthMeterConfig meters(FormTestControlData());
    cRTAConfig rta(FormTestControlData());
    cGeneralInfoConfig info(FormTestControlData());
    QSignalSpy meterChanges(&meters, &cSouthConfigBase::ConfigChanged);
    QSignalSpy rtaChanges(&rta, &cSouthConfigBase::ConfigChanged);
    QSignalSpy infoChanges(&info, &cSouthConfigBase::ConfigChanged);
    testing::internal::CaptureStdout();
    // 0x100 is 256, and stored in a byte it would turn into 0, a different value, without notice.
    meters.SetBank(0x100);          // more than the record's byte holds
    meters.SetInputMeterPoint(15); // a mix point
    meters.SetMixMeterPoint(5);    // an input point
    rta.SetRtaType(-1);
    rta.SetRtaNumber(0x100);
    info.SetFillOption(0x100);
    const std::string out = testing::internal::GetCapturedStdout();
    // Six calls, six refusals, one traced line each.
    EXPECT_EQ(CountLines(out), 6u) << out;
    EXPECT_EQ(meterChanges.count() + rtaChanges.count() + infoChanges.count(), 0);
    // A refused value must leave the record as it was, here still at its defaults.
    EXPECT_EQ(*meters.GetConfigData(), cSouthMeterConfigData());
    EXPECT_EQ(*rta.GetConfigData(), cRTAConfigData());
    // The choice tables come with the view classes.
    EXPECT_EQ(cGeneralInfoConfig::GetFieldName(6), "Spacer");
    EXPECT_EQ(cSouthMeterConfig::NUMBER_OF_MIX_SOURCE_POINTS, 6);
}

// An analyser type or number or a fill option that none of its list's
// entries stands for is kept as sent: the views show the analyser as set
// elsewhere, the first analyser, or fill left to right.
TEST(SouthViewConfigs, AnalyserAndFillSettingsPastTheirListsAreKeptAsSent)
{
    cRTAConfig rta(FormTestControlData());
    cGeneralInfoConfig info(FormTestControlData());
    QSignalSpy rtaChanges(&rta, &cSouthConfigBase::ConfigChanged);
    QSignalSpy infoChanges(&info, &cSouthConfigBase::ConfigChanged);
    rta.SetRtaType(4);
    rta.SetRtaNumber(2);
    info.SetFillOption(2);
    EXPECT_EQ(rta.GetRtaType(), 4);
    EXPECT_EQ(rta.GetRtaNumber(), 2);
    EXPECT_EQ(info.GetFillOption(), 2);
    // Each value counts as an ordinary change. The setters draw the line at what a byte can hold,
    // not at the end of the choice list.
    EXPECT_EQ(rtaChanges.count(), 2);
    EXPECT_EQ(infoChanges.count(), 1);
}

TEST(SouthConfigurable, SetConfigReplacesTheViewsOwnCopyAndRebuildsOnce)
{
    cRTAConfigData first;
    // The view copies the record it is given, so the caller's may change or go afterwards.
    cCountingView view(&first);
    ASSERT_NE(view.GetConfig(), nullptr);
    EXPECT_NE(view.GetConfig(), &first);
    // Construction alone doesn't rebuild; that starts with SetConfig.
    EXPECT_EQ(view.mReconfigured, 0);

    cRTAConfigData second;
    second.rtaNumber = 1;
    view.SetConfig(&second);
    EXPECT_EQ(view.mReconfigured, 1);
    EXPECT_NE(view.GetConfig(), &second);
    EXPECT_EQ(*view.GetConfig(), second);
    second.rtaType = 0; // the view's copy is its own
    // 3 is the type the second record had when it was handed over; the 0 written since must not
    // show through.
    EXPECT_EQ(static_cast<const cRTAConfigData *>(view.GetConfig())->rtaType, 3);

    testing::internal::CaptureStdout();
    view.SetConfig(nullptr);
    testing::internal::GetCapturedStdout();
    // A null record is turned down before the rebuild, so the count stays at 1 and the earlier
    // copy remains.
    EXPECT_EQ(view.mReconfigured, 1);
    EXPECT_NE(view.GetConfig(), nullptr);
}

TEST(SouthConfigChange, ACopyKeepsItsOwnRecord)
{
    cSouthMeterConfigData record(cSouthMeterConfigData::SouthAMMMeters);
    // Held by pointer so that it can be destroyed before the copies are checked.
    auto original = std::make_unique<cSouthConfigChange>(cSouthConfigChange::TASK_CHANGE, &record, 2);
    cSouthConfigChange copy(*original);
    // Starts without a record, so the assignment also covers the step from none to one.
    cSouthConfigChange assigned(cSouthConfigChange::TASK_ADD, nullptr, 0);
    assigned = *original;
    EXPECT_NE(copy.GetConfigData(), original->GetConfigData());
    // From here on a copy that merely shared the original's record would point at freed memory.
    original.reset();
    for (const cSouthConfigChange *change : {&copy, &assigned})
    {
        ASSERT_NE(change->GetConfigData(), nullptr);
        EXPECT_EQ(*change->GetConfigData(), record);
        EXPECT_EQ(change->GetTask(), cSouthConfigChange::TASK_CHANGE);
        EXPECT_EQ(change->GetPosition(), 2);
        // -1 stands for no destination; a change of settings has a position alone.
        EXPECT_EQ(change->GetDestination(), -1);
    }
    const cSouthConfigChange &itself = assigned;
    // Assigns the object to itself. An assignment that freed its old record before cloning the
    // source's would lose it here.
    assigned = itself;
    ASSERT_NE(assigned.GetConfigData(), nullptr);
    EXPECT_EQ(*assigned.GetConfigData(), record);
}
} // namespace
