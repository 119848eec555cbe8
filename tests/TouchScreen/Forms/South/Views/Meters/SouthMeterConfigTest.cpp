// A meter view's settings object and its settings page offscreen, on a
// running core: the three lists (entries, values, the record they show,
// their drivers' names and count), what a choice stores and signals, and the
// page on the program's engine at screen factors 1 and 1.25, hosted by the
// real set-up form, which shows which selectors each bank offers.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace SouthMeterConfigTest
{
using tBank = cSouthMeterConfigData::eSouthMeterBank;

// A null list gives an empty string, so a comparison with an expected name fails as an ordinary
// check instead of the test reading through a null pointer.
std::string NetName(const cQMLListBoxBackend *list)
{
    return list != nullptr ? list->GetNetObjectName().toStdString() : std::string();
}

// Reads the texts from the list's model in index order, so a comparison with an expected vector
// checks the order of the entries as well as their wording. Unlike NetName it needs a list that is
// there, because the model is asked for without a null check.
std::vector<QString> Labels(const cQMLListBoxBackend *list)
{
    std::vector<QString> labels;
    QQmlVariantListModel *model = list->GetDescriptionsModel();
    for (int i = 0; i < model->count(); ++i)
        labels.push_back(model->get(i).toString());
    return labels;
}

// Makes the kind of message the reading constructor of the settings object takes, with the given
// bytes at indexes 0, 1, 2 and so on. The length is set apart from the size handed to the
// constructor, and both come from the same vector.
cJTNetMessage MessageOf(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message{UWORD(bytes.size())};
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// What the object told of its settings, in order, as "Signal(value)".
class cTold
{
public:
    // The six signals all write to one list, which is what lets a test check their order across
    // signals; a separate QSignalSpy for each would only give counts and values. The lambdas hold
    // `this`, so the recorder has to stay where it was made. Values told before it was made are
    // not in the list.
    explicit cTold(cSouthMeterConfig &config)
    {
        QObject::connect(&config, &cSouthMeterConfig::BankChanged, &mContext,
                         [this](tBank bank) { Add("BankChanged", QString::number(int(bank))); });
        QObject::connect(&config, &cSouthMeterConfig::BankNameChanged, &mContext,
                         [this](const QString &name) { Add("BankNameChanged", name); });
        QObject::connect(&config, &cSouthMeterConfig::ContainsInputsChanged, &mContext,
                         [this](bool contains) { Add("ContainsInputsChanged", contains ? "true" : "false"); });
        QObject::connect(&config, &cSouthMeterConfig::ContainsMixesChanged, &mContext,
                         [this](bool contains) { Add("ContainsMixesChanged", contains ? "true" : "false"); });
        QObject::connect(&config, &cSouthMeterConfig::InputMeterPointChanged, &mContext,
                         [this](int point) { Add("InputMeterPointChanged", QString::number(point)); });
        QObject::connect(&config, &cSouthMeterConfig::MixMeterPointChanged, &mContext,
                         [this](int point) { Add("MixMeterPointChanged", QString::number(point)); });
    }
    // Hands over what was told since the last call and starts again from nothing. Tests also call
    // it and drop the result, to clear away signals of earlier steps before the ones they want to
    // compare.
    std::vector<QString> Take()
    {
        std::vector<QString> told;
        told.swap(mTold);
        return told;
    }

private:
    // Joins name and value as one text, so a failed comparison prints something readable. Bank 2
    // becomes "BankChanged(2)", and an empty bank name becomes "BankNameChanged()".
    void Add(const char *signal, const QString &value)
    {
        mTold.push_back(QString::fromLatin1(signal) + "(" + value + ")");
    }
    // Stands before the context object because members are destroyed in reverse order: the
    // connections are cut first, and no lambda can then write to a list that is already gone.
    std::vector<QString> mTold;
    // The connections go with the recorder.
    QObject mContext;
};

// Looks through the QObject children at any depth, but not at `root` itself. A missing name is
// reported and null returned while the test runs on, so callers that use the item's properties
// assert on the pointer first.
QQuickItem *Item(QObject *root, const char *name)
{
    auto *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
}

// A selector's popup list, once it is made.
QObject *Popup(QQuickItem *selector)
{
    // A QML property can reach C++ as a QJSValue that wraps the object or as the plain object
    // pointer, so both forms are unpacked. The result is null as long as the selector has not made
    // its list, and the tests wait on that.
    const QVariant popup = selector->property("popup");
    if (popup.canConvert<QJSValue>())
        return popup.value<QJSValue>().toQObject();
    return popup.value<QObject *>();
}

// One row serves two tests: the object test reads the name and the two "contains" flags, and the
// page test reads the name and the two selector flags.
struct sBankCase
{
    tBank mBank;
    const char *mName;
    bool mInputs; // the object's ContainsInputs
    bool mMixes;
    // Kept apart from the two flags above because they do not agree for each bank. AMM counts as
    // holding inputs on the object, yet the page offers no input point selector for it.
    bool mInputSelector; // the page's selectors
    bool mMixSelector;
};

// The rows stand in the order of the bank list's entries, where index and bank value are the same
// number, 0 for "Inputs" up to 7 for "AMM". A new bank needs a row here and an entry in the label
// and value lists of the object tests.
const std::vector<sBankCase> BANK_CASES = {
    {cSouthMeterConfigData::SouthInputMeters, "Inputs", true, false, true, false},
    {cSouthMeterConfigData::SouthFXMeters, "FX", false, false, false, false},
    {cSouthMeterConfigData::SouthMixMeters, "Mixes", false, true, false, true},
    {cSouthMeterConfigData::SouthUser1Meters, "User 1", true, true, true, true},
    {cSouthMeterConfigData::SouthUser2Meters, "User 2", true, true, true, true},
    {cSouthMeterConfigData::SouthUser3Meters, "User 3", true, true, true, true},
    {cSouthMeterConfigData::SouthUser4Meters, "User 4", true, true, true, true},
    {cSouthMeterConfigData::SouthAMMMeters, "AMM", true, false, false, false},
};
} // namespace SouthMeterConfigTest

class SouthMeterConfigObject : public testing::Test
{
protected:
    // As a fixture member the model is made before the test body runs and goes after it, so each
    // settings object and its lists' drivers live inside the lifetime of the core.
    cTouchScreenModel mModel;
};

// The same state is read in three ways that have to agree: the record itself, the Qt properties
// that QML can bind to, and the entry each list shows as chosen.
TEST_F(SouthMeterConfigObject, ANewRecordShowsInputsPostDelayAndPostFader)
{
    cSouthMeterConfig config(FormTestControlData());
    EXPECT_EQ(config.type(), cSouthConfigDataBase::SouthMeters);
    EXPECT_EQ(*config.GetConfigData(), cSouthMeterConfigData());
    EXPECT_EQ(config.property("Bank").toInt(), int(cSouthMeterConfigData::SouthInputMeters));
    EXPECT_EQ(config.property("Bank").value<cSouthMeterConfig::eSouthMeterBankClone>(),
              cSouthMeterConfig::SouthInputMeters);
    EXPECT_EQ(config.property("BankName").toString(), QStringLiteral("Inputs"));
    EXPECT_TRUE(config.property("ContainsInputs").toBool());
    EXPECT_FALSE(config.property("ContainsMixes").toBool());
    // These are meter type values, not list indexes. In the value tables of the next test, 5 is
    // the input list's fourth entry, "Post Delay", and 15 is the mix list's sixth, "Post Fader".
    EXPECT_EQ(config.property("InputMeterPoint").toInt(), 5);
    EXPECT_EQ(config.property("MixMeterPoint").toInt(), 15);

    cQMLListBoxBackend *banks = config.GetMeterTypeBackend();
    cQMLListBoxBackend *inputs = config.GetInputMeterPointBackend();
    cQMLListBoxBackend *mixes = config.GetMixMeterPointBackend();
    ASSERT_NE(banks, nullptr);
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(mixes, nullptr);
    // QML reaches the lists through the properties and C++ through the getters. Were they
    // different objects, a choice made on the page would not show in the list that the rest of the
    // code reads.
    EXPECT_EQ(config.property("MeterTypeBackend").value<QObject *>(), banks);
    EXPECT_EQ(config.property("InputMeterPointBackend").value<QObject *>(), inputs);
    EXPECT_EQ(config.property("MixMeterPointBackend").value<QObject *>(), mixes);
    // Qt deletes a child with its parent, so the lists last just as long as the settings object. A
    // page that holds them as drivers has to go before the object does.
    for (cQMLListBoxBackend *list : {banks, inputs, mixes})
        EXPECT_EQ(list->parent(), &config);
    EXPECT_EQ(banks->GetCurrentDescription(), QStringLiteral("Inputs"));
    EXPECT_EQ(inputs->GetCurrentDescription(), QStringLiteral("Post Delay"));
    EXPECT_EQ(mixes->GetCurrentDescription(), QStringLiteral("Post Fader"));
    // Showing the record is no change.
    EXPECT_EQ(*config.GetConfigData(), cSouthMeterConfigData());
}

TEST_F(SouthMeterConfigObject, EachListOffersItsEntriesAndAChoiceStoresTheMeterTypeItStandsFor)
{
    using namespace SouthMeterConfigTest;
    cSouthMeterConfig config(FormTestControlData());
    // The number this object took when it was made. It ends each of its list names, which keeps
    // the names of several settings objects apart in the registry.
    const unsigned int n = config.GetUId();
    cQMLListBoxBackend *banks = config.GetMeterTypeBackend();
    cQMLListBoxBackend *inputs = config.GetInputMeterPointBackend();
    cQMLListBoxBackend *mixes = config.GetMixMeterPointBackend();
    EXPECT_EQ(NetName(banks), "South Meter Config Bank List " + std::to_string(n));
    EXPECT_EQ(NetName(inputs), "South Meter Config Input Meter Point List " + std::to_string(n));
    EXPECT_EQ(NetName(mixes), "South Meter Config Mix Meter Point List " + std::to_string(n));
    EXPECT_EQ(Labels(banks),
              (std::vector<QString>{"Inputs", "FX", "Mixes", "User 1", "User 2", "User 3", "User 4", "AMM"}));
    EXPECT_EQ(Labels(inputs),
              (std::vector<QString>{"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"}));
    // Type 16 second, type 11 ("Post Mix Matrix") left out.
    EXPECT_EQ(Labels(mixes), (std::vector<QString>{"Post Preamp", "Post Insert Return", "Post PEQ", "Post NEQ",
                                                   "Post Compressor", "Post Fader"}));

    // Describes a list by its entries' values and the getter that reads the stored one, so a
    // single loop can check the three lists alike.
    struct sList
    {
        const char *mName;
        cQMLListBoxBackend *mList;
        std::vector<int> mValues;
        int (cSouthMeterConfig::*mStored)() const;
    };
    // Position in a vector is the list index, and the number there is what choosing that index
    // must store. The mix list shows why a table is needed: index 1 stands for 16 while index 2
    // stands for 12, so no fixed offset leads from index to value.
    const std::vector<sList> lists = {
        {"banks", banks, {0, 1, 2, 3, 4, 5, 6, 7}, &cSouthMeterConfig::GetBank},
        {"inputs", inputs, {2, 3, 4, 5}, &cSouthMeterConfig::GetInputMeterPoint},
        {"mixes", mixes, {10, 16, 12, 13, 14, 15}, &cSouthMeterConfig::GetMixMeterPoint},
    };
    for (const sList &list : lists)
        for (int index = 0; index < int(list.mValues.size()); ++index)
        {
            SCOPED_TRACE(testing::Message() << list.mName << " " << index);
            const int value = list.mValues[size_t(index)];
            // Has to be read before the choice, since the choice overwrites the stored value. A
            // new object is at bank 0, so "banks 0" is the one step that expects a clean object.
            // The input list starts from 5 and goes 2, 3, 4, 5, and the mix list starts from 15
            // and goes 10, 16, 12, 13, 14, 15, so each of those steps is a change.
            const bool isNew = (config.*list.mStored)() != value;
            // The flag stays set after a change, so without this reset one real change would make
            // each later step look dirty.
            config.SetDirty(false);
            list.mList->setCurrentIndex(index);
            EXPECT_EQ(list.mList->GetValue(), value);
            EXPECT_EQ((config.*list.mStored)(), value);
            // The entry already chosen (the record's bank and points) leaves
            // the object clean.
            EXPECT_EQ(config.IsDirty(), isNew);
        }
}

TEST_F(SouthMeterConfigObject, ChoosingABankTellsTheBankItsNameAndWhatItHoldsInThatOrder)
{
    using namespace SouthMeterConfigTest;
    cSouthMeterConfig config(FormTestControlData());
    // Cleared before the choice, so that the dirty flag checked below can only come from the
    // choice itself.
    config.SetDirty(false);
    cTold told(config);
    // ConfigChanged is counted apart from the four detailed signals: one bank choice tells four of
    // those, but the general signal comes just once, with `true` as its argument.
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);
    config.GetMeterTypeBackend()->setCurrentIndex(2); // "Mixes"
    EXPECT_EQ(told.Take(), (std::vector<QString>{"BankChanged(2)", "BankNameChanged(Mixes)",
                                                 "ContainsInputsChanged(false)", "ContainsMixesChanged(true)"}));
    EXPECT_TRUE(config.IsDirty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_EQ(config.GetBank(), int(cSouthMeterConfigData::SouthMixMeters));

    // The bank already chosen: nothing, and the object stays clean.
    config.SetDirty(false);
    told.Take();
    // The same bank is set in three ways, through the list, through the setter and through the Qt
    // property. Each has to notice that the value is the stored one; otherwise a page that writes
    // back what it was just told would mark the settings as changed.
    config.GetMeterTypeBackend()->setCurrentIndex(2);
    config.setBank(2);
    changed.clear();
    config.setProperty("Bank", int(cSouthMeterConfigData::SouthMixMeters));
    EXPECT_TRUE(told.Take().empty());
    EXPECT_FALSE(config.IsDirty());
    EXPECT_EQ(changed.count(), 0);

    // What a bank holds is told even when it stays the same.
    config.setBank(cSouthMeterConfigData::SouthUser1Meters);
    // User 1 and User 2 both hold inputs and mixes, so this step leaves both flags at true, and
    // they are still told. Code that listens to these two signals must therefore not take one as
    // proof that the flag has changed.
    config.setBank(cSouthMeterConfigData::SouthUser2Meters);
    EXPECT_EQ(told.Take(), (std::vector<QString>{"BankChanged(3)", "BankNameChanged(User 1)",
                                                 "ContainsInputsChanged(true)", "ContainsMixesChanged(true)",
                                                 "BankChanged(4)", "BankNameChanged(User 2)",
                                                 "ContainsInputsChanged(true)", "ContainsMixesChanged(true)"}));

    // Checks the stored bank, the name from the object and from the static look-up, the two flags
    // and the list for each bank. It ends on AMM, bank 7, so the bank 9 set further down is a new
    // value again.
    for (const sBankCase &c : BANK_CASES)
    {
        SCOPED_TRACE(c.mName);
        config.setBank(UBYTE(c.mBank));
        EXPECT_EQ(config.GetBank(), int(c.mBank));
        EXPECT_EQ(config.GetBankName(), QString::fromLatin1(c.mName));
        EXPECT_EQ(cSouthMeterConfig::BankNameFromBank(c.mBank), QString::fromLatin1(c.mName));
        EXPECT_EQ(config.GetContainsInputs(), c.mInputs);
        EXPECT_EQ(config.GetContainsMixes(), c.mMixes);
        // A bank set on the object moves its list.
        EXPECT_EQ(config.GetMeterTypeBackend()->GetCurrentDescription(), QString::fromLatin1(c.mName));
    }
    // Banks past the list have no name and count as holding both.
    EXPECT_EQ(cSouthMeterConfig::BankNameFromBank(8), QString());
    // The static look-ups answer for any number, without an object. 8 is the first number past the
    // eight banks, 0 to 7, and has an empty name; 9 stands for any further one.
    EXPECT_TRUE(cSouthMeterConfig::BankContainsInputs(9));
    EXPECT_TRUE(cSouthMeterConfig::BankContainsMixes(9));
    // Such a bank is kept as sent and told like any other.
    told.Take();
    // The setter does not hold the number to the range of the list: 9 is stored as it is, and its
    // empty name goes out as "BankNameChanged()". Code that reads the bank has to cope with a
    // number that has no entry.
    config.setBank(9);
    EXPECT_EQ(config.GetBank(), 9);
    EXPECT_EQ(told.Take(), (std::vector<QString>{"BankChanged(9)", "BankNameChanged()", "ContainsInputsChanged(true)",
                                                 "ContainsMixesChanged(true)"}));
    // The list then shows no entry, and a choice on it still takes.
    EXPECT_EQ(config.GetMeterTypeBackend()->GetCurrentDescription(), QString());
    // Starts from a list with no current entry, where index 1 is new for the list and bank 1 is
    // new for the record, so the choice has to be stored in the normal way.
    config.GetMeterTypeBackend()->setCurrentIndex(1); // "FX"
    EXPECT_EQ(config.GetBank(), int(cSouthMeterConfigData::SouthFXMeters));
}

// The two points share one pattern: a new value is stored, told by a single signal of its own and
// marks the object dirty, a repeated value does nothing, and a value outside the list is traced
// and dropped.
TEST_F(SouthMeterConfigObject, ChoosingAMeterPointTellsItOnceAndOnlyWhenItIsNew)
{
    using namespace SouthMeterConfigTest;
    cSouthMeterConfig config(FormTestControlData());
    cQMLListBoxBackend *inputs = config.GetInputMeterPointBackend();
    cQMLListBoxBackend *mixes = config.GetMixMeterPointBackend();
    config.SetDirty(false);
    cTold told(config);
    QSignalSpy changed(&config, &cSouthConfigBase::ConfigChanged);

    inputs->setCurrentIndex(2); // "Post Compressor"
    // Index 2 of the input values 2, 3, 4, 5 is 4. The signal carries that value and not the
    // index, and neither a bank signal nor a mix point signal comes with it.
    EXPECT_EQ(told.Take(), (std::vector<QString>{"InputMeterPointChanged(4)"}));
    EXPECT_EQ(config.GetInputMeterPoint(), 4);
    EXPECT_TRUE(config.IsDirty());
    EXPECT_EQ(changed.count(), 1);
    config.SetDirty(false);
    mixes->setCurrentIndex(1); // "Post Insert Return"
    // Index 1 of the mix list is the entry out of numeric order, so the signal has to say 16. A
    // result of 11 would mean that the value was worked out from the index.
    EXPECT_EQ(told.Take(), (std::vector<QString>{"MixMeterPointChanged(16)"}));
    EXPECT_EQ(config.GetMixMeterPoint(), 16);
    EXPECT_EQ(config.GetBank(), int(cSouthMeterConfigData::SouthInputMeters));
    EXPECT_TRUE(config.IsDirty());

    config.SetDirty(false);
    told.Take();
    changed.clear();
    // Repeats both choices through the lists and then through the setters with the values those
    // indexes stand for, 4 and 16, so both paths have to recognise a value that is already stored.
    inputs->setCurrentIndex(2);
    mixes->setCurrentIndex(1);
    config.setInputMeterPoint(4);
    config.setMixMeterPoint(16);
    EXPECT_TRUE(told.Take().empty());
    EXPECT_FALSE(config.IsDirty());
    EXPECT_EQ(changed.count(), 0);

    // Set on the object, the point moves its list.
    config.setInputMeterPoint(2);
    // The other direction from a choice: the value is looked up among the entries and the list
    // moves to it. Value 2 is input index 0, "Post Preamp", and 13 is mix index 3, "Post NEQ". The
    // lists moving must not tell a second time, so just one signal each is expected.
    config.setMixMeterPoint(13);
    EXPECT_EQ(inputs->GetCurrentDescription(), QStringLiteral("Post Preamp"));
    EXPECT_EQ(mixes->GetCurrentDescription(), QStringLiteral("Post NEQ"));
    EXPECT_EQ(told.Take(), (std::vector<QString>{"InputMeterPointChanged(2)", "MixMeterPointChanged(13)"}));

    // Points of the other list: traced, refused.
    cTraceCollector traces;
    // 15 is a good mix point but no input point, so the check has to be made against the list it
    // is meant for. Points differ here from banks, where a number past the list is kept.
    config.setInputMeterPoint(15);
    config.setMixMeterPoint(11); // "Post Mix Matrix" is no choice here
    EXPECT_TRUE(told.Take().empty());
    EXPECT_EQ(traces.Count(QStringLiteral("Not an input meter point")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Not a mix meter point")), 1);
}

// Each way of making the object must bring the lists in line with the record it ends up with,
// since the lists are read straight afterwards without a signal or a choice in between.
TEST_F(SouthMeterConfigObject, EveryConstructorShowsItsRecordInTheLists)
{
    // A record with a bank of its own and default points.
    cSouthMeterConfig user(cSouthMeterConfigData::SouthUser3Meters, FormTestControlData());
    EXPECT_EQ(*user.GetConfigData(), cSouthMeterConfigData(cSouthMeterConfigData::SouthUser3Meters));
    EXPECT_EQ(user.GetMeterTypeBackend()->GetCurrentDescription(), QStringLiteral("User 3"));
    EXPECT_EQ(user.GetInputMeterPointBackend()->GetCurrentDescription(), QStringLiteral("Post Delay"));

    // Read from a message: mixes at "Post Gate/PEQ" and "Post Compressor".
    const cJTNetMessage message = SouthMeterConfigTest::MessageOf({2, 3, 14, 0xEE});
    // The reading constructor moves this cursor on. The record takes three bytes, bank 2, input
    // point 3 and mix point 14, so the cursor must end at 3, on the extra byte 0xEE that belongs
    // to whatever follows. A wrong end position would shift each later field of a longer message.
    int position = 0;
    cSouthMeterConfig read(message, position, FormTestControlData());
    EXPECT_EQ(position, 3);
    EXPECT_EQ(read.GetBank(), int(cSouthMeterConfigData::SouthMixMeters));
    EXPECT_EQ(read.GetMeterTypeBackend()->GetCurrentDescription(), QStringLiteral("Mixes"));
    EXPECT_EQ(read.GetInputMeterPointBackend()->GetCurrentDescription(), QStringLiteral("Post Gate/PEQ"));
    EXPECT_EQ(read.GetMixMeterPointBackend()->GetCurrentDescription(), QStringLiteral("Post Compressor"));

    // A record whose points no entry stands for leaves those lists without
    // one, and showing it changes nothing.
    auto *odd = new cSouthMeterConfigData(cSouthMeterConfigData::SouthFXMeters);
    // 1 and 11 are in neither value table, so the record holds points that no entry can show. They
    // are written to the fields directly, because the object's own setters refuse such values.
    odd->InputMeterPoint = 1;
    odd->MixMeterPoint = 11;
    // The object is about to take the record itself, so comparing with `odd` later would compare
    // the record with itself. This separate copy is what shows that filling the lists left the
    // values alone.
    const cSouthMeterConfigData copy = *odd;
    cSouthMeterConfig adopted(odd, FormTestControlData());
    // The same pointer comes back, so the record was adopted and not copied. From here on the
    // settings object owns it, which is why the test does not delete it.
    EXPECT_EQ(adopted.GetConfigData(), odd);
    // -1 is the "no entry" index. The record still says 1 and 11 at this point: a list without a
    // matching entry must not push its first entry into the record.
    EXPECT_EQ(adopted.GetInputMeterPointBackend()->GetCurrentIndex(), -1);
    EXPECT_EQ(adopted.GetMixMeterPointBackend()->GetCurrentIndex(), -1);
    EXPECT_EQ(adopted.GetMeterTypeBackend()->GetCurrentDescription(), QStringLiteral("FX"));
    EXPECT_EQ(*adopted.GetConfigData(), copy);
    // A choice from such a list is stored as usual.
    adopted.GetMixMeterPointBackend()->setCurrentIndex(0);
    EXPECT_EQ(adopted.GetMixMeterPoint(), 10);
}

TEST_F(SouthMeterConfigObject, ARecordOfAnotherTypeIsTracedAndTheDefaultsTakeItsPlace)
{
    // Set up before the object is made, because the trace comes from the constructor.
    cTraceCollector traces;
    cSouthMeterConfig config(new cRTAConfigData, FormTestControlData());
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected data type")), 1);
    EXPECT_EQ(config.type(), cSouthConfigDataBase::SouthMeters);
    EXPECT_EQ(*config.GetConfigData(), cSouthMeterConfigData());
    EXPECT_EQ(config.GetMeterTypeBackend()->GetCurrentDescription(), QStringLiteral("Inputs"));
}

TEST_F(SouthMeterConfigObject, ObjectsMadeOneAfterTheOtherNameTheirListsWithNumbersThatNeverComeRound)
{
    using SouthMeterConfigTest::NetName;
    // Stays alive to the end of the test, so that its names are in use the whole time and any
    // later object that got the same number would clash with it.
    cSouthMeterConfig first(FormTestControlData());
    // The static getter gives the number last handed out, which at this point is the one that
    // `first` took. The later numbers are worked out from it, so the test does not depend on how
    // many objects were made earlier in the same program run.
    const unsigned int n = cSouthMeterConfig::GetLastUId();
    EXPECT_EQ(first.GetUId(), n);
    {
        cSouthMeterConfig second(FormTestControlData());
        EXPECT_EQ(second.GetUId(), n + 1);
        EXPECT_EQ(NetName(second.GetMeterTypeBackend()), "South Meter Config Bank List " + std::to_string(n + 1));
        EXPECT_NE(NetName(second.GetMixMeterPointBackend()), NetName(first.GetMixMeterPointBackend()));
    }
    // 256 objects later the first one's names are still its own.
    for (int i = 0; i < 256; ++i)
    {
        cSouthMeterConfig passing(FormTestControlData());
        ASSERT_FALSE(NetName(passing.GetInputMeterPointBackend()).empty());
    }
    cSouthMeterConfig later(FormTestControlData());
    // `first` has n, `second` had n + 1, and the 256 passing objects took n + 2 to n + 257, which
    // leaves n + 258 for this one. Numbers of objects that are gone are not handed out again.
    EXPECT_EQ(later.GetUId(), n + 258);
    EXPECT_EQ(NetName(later.GetInputMeterPointBackend()),
              "South Meter Config Input Meter Point List " + std::to_string(n + 258));
    // The number is taken when the object is made, whenever its lists are.
    cSouthMeterConfig made(FormTestControlData());
    cSouthMeterConfig next(FormTestControlData());
    // `made` took n + 259 and `next` took n + 260. The list of `next` is asked for first; if
    // numbers were taken on that first request, the two would be the other way round.
    EXPECT_EQ(NetName(next.GetMixMeterPointBackend()), "South Meter Config Mix Meter Point List " + std::to_string(n + 260));
    EXPECT_EQ(NetName(made.GetMixMeterPointBackend()), "South Meter Config Mix Meter Point List " + std::to_string(n + 259));
    // The registry is looked up under this lock throughout these tests. It is the last local made
    // and so the first to go, which releases it before the settings objects above are destroyed.
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(NetName(first.GetMeterTypeBackend()).c_str()),
              first.GetMeterTypeBackend()->GetDriver()->GetSwitchObject());
}

TEST_F(SouthMeterConfigObject, TheListsDriversAreThereWithTheObjectAndGoWithIt)
{
    // Declared outside the inner block because the name is looked up once more after the object
    // has gone.
    std::string bankList;
    {
        cSouthMeterConfig config(FormTestControlData());
        namespace P = SouthMeterViewsProtocol;
        const int number = int(config.GetUId());
        // The name is built from the protocol's format and the object's number, the way another
        // unit would form it, and not read back from the list. The two sides can only meet if both
        // come to the same text.
        bankList = P::Name(P::BANK_LIST_NAME_FORMAT, number);
        // Before any page asks for them: a peer finds them from the start.
        {
            cSyscallPollLocker lock;
            for (const std::string &name : {bankList, P::Name(P::INPUT_POINT_LIST_NAME_FORMAT, number),
                                            P::Name(P::MIX_POINT_LIST_NAME_FORMAT, number)})
                EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
        }
        // The page is handed the driver that was registered.
        ASSERT_NE(config.property("MeterTypeBackend").value<QObject *>(), nullptr);
        // Taken after the object was made and so released before the object is destroyed at the
        // end of this block, when its drivers leave the registry.
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(bankList.c_str()),
                  config.GetMeterTypeBackend()->GetDriver()->GetSwitchObject());
    }
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(bankList.c_str()), nullptr);
}

class SouthMetersConfigPage : public testing::TestWithParam<double>
{
protected:
    // The screen factor is handed to the model first; SetUp then has the engine read the scaling
    // again before any QML is loaded.
    SouthMetersConfigPage() : mModel(GetParam()) {}

    // The page as the set-up popup loads it: in the set-up form's context,
    // in `host`, around `config`, its popups over `host`.
    std::unique_ptr<QObject> MakePage(cSouthMeterConfig &config, QQuickItem &host)
    {
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthMetersConfig.qml")));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        // Creation is split in two so that the parent, the settings object and the popup parent
        // are in place when completeCreate finishes the page. With a one-step create the page
        // would complete without a `config`.
        std::unique_ptr<QObject> page(component.isReady() ? component.beginCreate(mForm->GetContext()) : nullptr);
        auto *item = qobject_cast<QQuickItem *>(page.get());
        // Reported by hand because a function that returns a value cannot use the ASSERT macros.
        // The caller gets null and asserts on it.
        if (item == nullptr)
        {
            ADD_FAILURE() << "the page made no item";
            return nullptr;
        }
        // Sets the visual parent only, so the page is drawn and laid out inside `host`. Ownership
        // stays with the unique_ptr that is returned.
        item->setParentItem(&host);
        item->setProperty("config", QVariant::fromValue<QObject *>(&config));
        item->setProperty("popupParent", QVariant::fromValue(&host));
        component.completeCreate();
        return page;
    }

    // `host` shown in a window, so that the page's columns and rows are laid
    // out as on the screen.
    void Show(QQuickItem &host)
    {
        mWindow.resize(int(host.width()), int(host.height()));
        host.setParentItem(mWindow.contentItem());
        mWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }

    // The order counts: the QML types have to be known and the scaling up to date before the form
    // is made, and the form has to be there before MakePage, which loads the page in its context.
    void SetUp() override
    {
        RegisterSouthConfigQmlTypes();
        cQMLEngineManager::Instance()->ReloadScreenScaling();
        mForm = std::make_unique<cSouthSetupForm>(FormTestControlData(), "Pr", nullptr);
    }
    // The window and the form go here, while the model they run on is still there; fixture members
    // are only destroyed after this.
    void TearDown() override
    {
        mWindow.close();
        mForm.reset();
    }

    cTouchScreenModel mModel;
    std::unique_ptr<cSouthSetupForm> mForm;
    QQuickWindow mWindow;
};

INSTANTIATE_TEST_SUITE_P(Factors, SouthMetersConfigPage, testing::Values(1.0, 1.25));

TEST_P(SouthMetersConfigPage, ThePageOffersTheSelectorsOfTheChosenBank)
{
    using namespace SouthMeterConfigTest;
    const double s = GetParam();
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    cSouthMeterConfig config(FormTestControlData());
    QQuickItem host;
    // The host grows with the factor, from 1000 by 200 to 1250 by 250, so the distances checked
    // below scale by `s` as well.
    host.setSize(QSizeF(1000 * s, 200 * s));
    Show(host);
    std::unique_ptr<QObject> page = MakePage(config, host);
    ASSERT_NE(page, nullptr);
    auto *item = qobject_cast<QQuickItem *>(page.get());
    EXPECT_EQ(item->objectName(), QStringLiteral("metersConfig"));
    EXPECT_EQ(item->size(), host.size());

    struct sTitle
    {
        const char *mName;
        const char *mText;
    };
    for (const sTitle &t : {sTitle{"bankTitle", "Meter Selection"}, sTitle{"inputPointTitle", "Input meter point"},
                            sTitle{"mixPointTitle", "Mix meter point"}})
    {
        SCOPED_TRACE(t.mName);
        QQuickItem *title = Item(item, t.mName);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->property("text").toString(), QString::fromLatin1(t.mText));
        const QFont font = title->property("font").value<QFont>();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        // The cast cuts off any fraction, as a pixel size is a whole number. The factor is read
        // from the engine's root context and not taken from `s`, so the check follows whatever
        // font scaling the engine was given.
        EXPECT_EQ(font.pixelSize(), int(12 * engine->rootContext()->contextProperty("_fontScalingFactor").toReal()));
        EXPECT_EQ(title->property("color").value<QColor>(), QColor("#d1d3d4"));
    }

    QQuickItem *banks = Item(item, "bankSelect");
    QQuickItem *inputs = Item(item, "inputPointSelect");
    QQuickItem *mixes = Item(item, "mixPointSelect");
    ASSERT_TRUE(banks != nullptr && inputs != nullptr && mixes != nullptr);
    EXPECT_EQ(banks->property("driver").value<QObject *>(), config.GetMeterTypeBackend());
    EXPECT_EQ(inputs->property("driver").value<QObject *>(), config.GetInputMeterPointBackend());
    EXPECT_EQ(mixes->property("driver").value<QObject *>(), config.GetMixMeterPointBackend());
    for (QQuickItem *selector : {banks, inputs, mixes})
    {
        EXPECT_EQ(selector->property("popupParent").value<QQuickItem *>(), &host);
        EXPECT_NEAR(selector->property("scaleFactor").toReal(), s, 1e-6);
    }
    // The selectors sit inside columns, so their own x would be relative to the column. Mapping to
    // the page gives positions that can be compared with each other.
    const auto x = [item](QQuickItem *selector) { return selector->mapToItem(item, QPointF(0, 0)).x(); };
    // Qt Quick lays out positioned items some time after they are made, so the position is waited
    // for. The margin is 160 at factor 1 and 200 at 1.25.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return std::abs(x(banks) - 160 * s) < 0.5; }))
        << "the bank selector's left margin: " << x(banks);
    EXPECT_EQ(Item(banks, "listSelectionText")->property("text").toString(), QStringLiteral("Inputs"));
    EXPECT_EQ(Item(inputs, "listSelectionText")->property("text").toString(), QStringLiteral("Post Delay"));
    EXPECT_EQ(Item(mixes, "listSelectionText")->property("text").toString(), QStringLiteral("Post Fader"));

    QQuickItem *inputColumn = Item(item, "inputPointColumn");
    QQuickItem *mixColumn = Item(item, "mixPointColumn");
    ASSERT_TRUE(inputColumn != nullptr && mixColumn != nullptr);
    for (const sBankCase &c : BANK_CASES)
    {
        SCOPED_TRACE(c.mName);
        // Set on the object and not through a tap on the list, so the text and the visible columns
        // can only follow by way of the object's signals. Both are checked at once, while
        // positions further down are waited for.
        config.SetBank(c.mBank);
        EXPECT_EQ(Item(banks, "listSelectionText")->property("text").toString(), QString::fromLatin1(c.mName));
        EXPECT_TRUE(banks->isVisible());
        EXPECT_EQ(inputColumn->isVisible(), c.mInputSelector);
        // isVisible is false as soon as a parent is hidden, so this also fails if the selector
        // itself was hidden inside a column that is shown.
        EXPECT_EQ(inputs->isVisible(), c.mInputSelector);
        EXPECT_EQ(mixColumn->isVisible(), c.mMixSelector);
        EXPECT_EQ(mixes->isVisible(), c.mMixSelector);
        // The selectors offered stand side by side, left to right, none
        // over another.
        std::vector<QQuickItem *> shown{banks};
        if (c.mInputSelector)
            shown.push_back(inputs);
        if (c.mMixSelector)
            shown.push_back(mixes);
        EXPECT_TRUE(cTouchScreenModel::Until(
            [&]
            {
                // Each selector has to begin at least 10 units, scaled, to the right of where the
                // one before it ends. With the bank selector alone, as for FX and AMM, there is no
                // pair to compare and the check holds at once.
                for (size_t i = 1; i < shown.size(); ++i)
                    if (x(shown[i]) < x(shown[i - 1]) + shown[i - 1]->width() + 10 * s)
                        return false;
                return true;
            }))
            << x(banks) << " " << x(inputs) << " " << x(mixes);
    }
    // The page has to go first. It is a child item of `host`, so deleting the children while the
    // unique_ptr still held the page would delete it twice. What is left under `host` after that
    // is cleared by the next line.
    page.reset();
    qDeleteAll(host.childItems());
}

TEST_P(SouthMetersConfigPage, TheSetUpFormClosingClosesTheOpenLists)
{
    using namespace SouthMeterConfigTest;
    // A user bank holds inputs and mixes, so the three selectors are all on show and their lists
    // can be open together.
    cSouthMeterConfig config(cSouthMeterConfigData::SouthUser1Meters, FormTestControlData());
    QQuickItem host;
    host.setSize(QSizeF(1000, 200));
    Show(host);
    std::unique_ptr<QObject> page = MakePage(config, host);
    ASSERT_NE(page, nullptr);
    std::vector<QQuickItem *> selectors;
    for (const char *name : {"bankSelect", "inputPointSelect", "mixPointSelect"})
        selectors.push_back(Item(page.get(), name));
    // The lists are made some time after the page, and both helpers below use them without a null
    // check, so the test must not go on before all three are there.
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&]
        {
            for (QQuickItem *selector : selectors)
                if (selector == nullptr || Popup(selector) == nullptr)
                    return false;
            return true;
        }))
        << "the selectors' lists were never made";
    const auto openAll = [&]
    {
        for (QQuickItem *selector : selectors)
            Popup(selector)->setProperty("visible", true);
    };
    const auto anyOpen = [&]
    {
        for (QQuickItem *selector : selectors)
            if (Popup(selector)->property("visible").toBool())
                return true;
        return false;
    };

    openAll();
    ASSERT_TRUE(anyOpen());
    emit mForm->formAboutToClose();
    EXPECT_FALSE(anyOpen());
    // The lists are opened again so that the second signal has something to close. Each of the two
    // signals has to be enough on its own.
    openAll();
    emit mForm->formClosed();
    EXPECT_FALSE(anyOpen());

    // A selector the bank hides closes its list too.
    Popup(selectors[2])->setProperty("visible", true);
    // The mix point selector is the third one, and the Inputs bank does not offer it. An open list
    // would otherwise stay on the screen without the selector it belongs to.
    config.SetBank(cSouthMeterConfigData::SouthInputMeters);
    EXPECT_FALSE(Popup(selectors[2])->property("visible").toBool());
    page.reset();
    qDeleteAll(host.childItems());
}
