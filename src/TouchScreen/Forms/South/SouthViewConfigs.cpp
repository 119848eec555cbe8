/*
 * Wraps the settings record of each south view type in an object that QML and other code can read
 * and change. The meter, general information and analyser classes also mirror their record in list
 * boxes, and a user's choice comes back through the list's valueChanged. A setter writes the
 * record first, then moves the list and signals the change; equality checks and "showing" flags
 * stop the list's own report from counting as a new choice. Lists are named by a per-class running
 * number and made in Init, or on first request if the router did not exist then.
 */
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/Protocol/SouthInfoViewsProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QCoreApplication>

// The three constructors of a view's configuration class of view `type`.
#define SOUTH_VIEW_CONFIG_DEFINITIONS(tClass, tBase, type)                                                          \
    tClass::tClass(const cControlData &controlData, QObject *parent)                                                \
        : tBase(cSouthConfigDataBase::type, controlData, parent)                                                    \
    {                                                                                                               \
    }                                                                                                               \
    tClass::tClass(const cJTNetMessage &message, int &position, const cControlData &controlData, QObject *parent)   \
        : tBase(message, position, cSouthConfigDataBase::type, controlData, parent)                                 \
    {                                                                                                               \
    }                                                                                                               \
    tClass::tClass(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent)                  \
        : tBase(OfType(record, cSouthConfigDataBase::type), controlData, parent)                                    \
    {                                                                                                               \
    }

// These classes have nothing to set up beyond their base, so the macro can write all three
// constructors: defaults, read from a message, or around an existing record. Classes that need an
// Init write theirs out below.
SOUTH_VIEW_CONFIG_DEFINITIONS(cSeparateGraphsConfig, cGraphsConfigBase, SouthSeparateGraphs)
SOUTH_VIEW_CONFIG_DEFINITIONS(cUnifiedGraphsConfig, cGraphsConfigBase, SouthUnifiedGraph)
SOUTH_VIEW_CONFIG_DEFINITIONS(cValuesOnlyConfig, cSouthConfigBase, SouthValuesOnly)
SOUTH_VIEW_CONFIG_DEFINITIONS(cPEQWithRTAConfig, cSouthConfigBase, SouthPEQWithRTA)
SOUTH_VIEW_CONFIG_DEFINITIONS(cBigClockConfig, cSouthConfigBase, SouthBigClock)

#undef SOUTH_VIEW_CONFIG_DEFINITIONS

namespace SouthViewConfigsDetail
{
// The upper bound is excluded. With a count of 0x100 this becomes the test for what fits the
// record's byte: 255 passes, 256 and -1 do not.
bool InRange(int value, int count) { return value >= 0 && value < count; }
} // namespace SouthViewConfigsDetail

bool cGraphsConfigBase::GetShowValuesOnChannelSelect() const
{
    return Record<cGraphsConfigDataBase>().ShowValuesOnChannelSelect;
}

void cGraphsConfigBase::setShowValuesOnChannelSelect(bool arg)
{
    // ChangeSetting marks the entry changed itself.
    if (ChangeSetting(Record<cGraphsConfigDataBase>().ShowValuesOnChannelSelect, arg))
        emit ShowValuesOnChannelSelectChanged(arg);
}

namespace SouthMeterConfigDetail
{
// The index of the choice that stands for `point`, or -1.
template <int tCount> int IndexOf(const sPickOffPointName (&choices)[tCount], int point)
{
    // The position in the array is also the position in the list box, since Entries fills the list
    // in the same order. The result can therefore go straight to Show, -1 included.
    for (int i = 0; i < tCount; ++i)
        if (int(choices[i].mId) == point)
            return i;
    return -1;
}

// A list's entries: the choices' names, as the metering source menu shows
// them, and their meter types.
template <int tCount>
void Entries(const sPickOffPointName (&choices)[tCount], QStringList &labels, QList<UBYTE> &values)
{
    // Labels and values grow in step, so entry i of one belongs to entry i of the other. The names
    // are translated here, once, when the list is made.
    for (const sPickOffPointName &choice : choices)
    {
        labels << QCoreApplication::translate(METERING_SOURCE_POINTS_CONTEXT, choice.mName.toLocal8Bit().constData());
        values << UBYTE(choice.mId);
    }
}

// Puts a list on the entry at `index`, or on none for -1 (a record's value
// no entry stands for). Only a list that does not report its choices yet is
// put on none: a setting refuses the byte that stands for none.
void Show(cQMLListBoxBackend *list, int index)
{
    // Setters may run before any list exists. Nothing is lost then, because the record already
    // holds the value and the list shows it when it is made.
    if (list == nullptr)
        return;
    if (index >= 0)
        list->setCurrentIndex(index);
    else if (cQtSignalSlotListBoxDriver *driver = list->GetDriver())
    {
        // A value byte no entry stands for: the list has no current entry.
        cSyscallPollLocker lock;
        driver->WriteSwitch(0xFF);
    }
}
} // namespace SouthMeterConfigDetail

// One counter for all meter configurations. It only goes up, so the number of a deleted object is
// not given out again and list names do not collide.
unsigned int cSouthMeterConfig::mUId = 0;

cSouthMeterConfig::cSouthMeterConfig(const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(cSouthConfigDataBase::SouthMeters, controlData, parent)
{
    Init();
}

// Starts on the given bank; the other settings are whatever a new meter record holds.
cSouthMeterConfig::cSouthMeterConfig(eSouthMeterBank bank, const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(new cSouthMeterConfigData(bank), controlData, parent)
{
    Init();
}

cSouthMeterConfig::cSouthMeterConfig(const cJTNetMessage &message, int &position, const cControlData &controlData,
                                     QObject *parent)
    : cSouthConfigBase(message, position, cSouthConfigDataBase::SouthMeters, controlData, parent)
{
    Init();
}

// The record passes through MeterRecord first, so the base is handed a meter record even when the
// caller gave null or another type.
cSouthMeterConfig::cSouthMeterConfig(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(MeterRecord(record), controlData, parent)
{
    Init();
}

// The lists are deleted here so that it happens under the poll lock, as their creation did.
// Deleting null does nothing, which covers an object whose lists were never made.
cSouthMeterConfig::~cSouthMeterConfig()
{
    cSyscallPollLocker lock;
    delete mBankList;
    delete mInputPointList;
    delete mMixPointList;
}

// Takes over the record it is given: a meter record is passed on, any other is deleted and
// replaced by a new one with defaults. Null is allowed and traced as type -1. The trace must stay
// ahead of the delete because it reads the record's type.
cSouthConfigDataBase *cSouthMeterConfig::MeterRecord(cSouthConfigDataBase *record)
{
    if (record != nullptr && record->GetViewType() == cSouthConfigDataBase::SouthMeters)
        return record;
    ERR_TRACE("Unexpected data type %d for the settings of a meter view; the defaults are used",
              record != nullptr ? int(record->GetViewType()) : -1);
    delete record;
    return new cSouthMeterConfigData;
}

void cSouthMeterConfig::Init()
{
    // Counted up before it is taken, so the first object gets number 1. The number must be set
    // before MakeLists, which builds the list names from it.
    ++mUId;
    mNumber = mUId;
    // Every setting change marks the entry changed.
    connect(this, &cSouthMeterConfig::BankChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    // The point setters emit these signals after storing, so the entry is marked changed when the
    // record already holds the new value.
    connect(this, &cSouthMeterConfig::InputMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    connect(this, &cSouthMeterConfig::MixMeterPointChanged, this, &cSouthConfigBase::ConfigChangedSlot);
    // The list drivers are there with the object, so a peer finds them; only
    // an object made before the router exists makes them when first asked.
    if (gRegistryRouter != nullptr)
        MakeLists();
}

// Makes the three lists once, puts them on the record's values and only then connects them. Init
// and every list getter call it, so it has to be harmless when repeated.
void cSouthMeterConfig::MakeLists()
{
    using namespace SouthMeterConfigDetail;
    namespace P = SouthMeterViewsProtocol;
    // The three lists are made together, so the first one stands for all.
    if (mBankList != nullptr)
        return;
    QStringList bankLabels;
    QList<UBYTE> bankValues;
    for (int bank = 0; bank < cSouthMeterConfigData::NUMBER_OF_BANKS; ++bank)
    {
        // A bank's list position and its value byte are the same number, unlike the meter points,
        // whose positions have to be looked up with IndexOf.
        bankLabels << BankNameFromBank(bank);
        bankValues << UBYTE(bank);
    }
    QStringList inputLabels;
    QList<UBYTE> inputValues;
    Entries(INPUT_SOURCE_POINTS, inputLabels, inputValues);
    QStringList mixLabels;
    QList<UBYTE> mixValues;
    Entries(MIX_SOURCE_POINTS, mixLabels, mixValues);
    const int number = int(mNumber);
    {
        // The lock covers only the creation and ends with this block. Show, called below, takes a
        // lock of its own when it has to put a list on no entry.
        cSyscallPollLocker lock;
        mBankList = new cQMLListBoxBackend(P::Name(P::BANK_LIST_NAME_FORMAT, number).c_str(), bankLabels,
                                           bankValues, *this, this);
        mInputPointList = new cQMLListBoxBackend(P::Name(P::INPUT_POINT_LIST_NAME_FORMAT, number).c_str(),
                                                 inputLabels, inputValues, *this, this);
        mMixPointList = new cQMLListBoxBackend(P::Name(P::MIX_POINT_LIST_NAME_FORMAT, number).c_str(), mixLabels,
                                               mixValues, *this, this);
    }
    // The lists show the record before they report choices, so that
    // showing it changes nothing.
    const int bank = GetBank();
    // A record read from a message may hold a bank past the list; the list then has no current
    // entry and the record keeps its value.
    Show(mBankList, SouthViewConfigsDetail::InRange(bank, cSouthMeterConfigData::NUMBER_OF_BANKS) ? bank : -1);
    Show(mInputPointList, IndexOf(INPUT_SOURCE_POINTS, GetInputMeterPoint()));
    Show(mMixPointList, IndexOf(MIX_SOURCE_POINTS, GetMixMeterPoint()));
    connect(mBankList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setBank);
    connect(mInputPointList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setInputMeterPoint);
    connect(mMixPointList, &cQMLListBoxBackend::valueChanged, this, &cSouthMeterConfig::setMixMeterPoint);
}

// Names are looked up by bank number, so the table must keep the enum's order. A bank past the
// list has an empty name.
QString cSouthMeterConfig::BankNameFromBank(int bank)
{
    static const char *const NAMES[cSouthMeterConfigData::NUMBER_OF_BANKS] = {
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "Inputs"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "FX"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "Mixes"),  QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 1"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 2"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 3"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 4"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "AMM")};
    return SouthViewConfigsDetail::InRange(bank, cSouthMeterConfigData::NUMBER_OF_BANKS) ? tr(NAMES[bank]) : QString();
}

// Defined by exclusion: every bank but the FX and mix banks counts as containing inputs. That
// includes the user banks and also a bank past the list.
bool cSouthMeterConfig::BankContainsInputs(int bank)
{
    return bank != cSouthMeterConfigData::SouthFXMeters && bank != cSouthMeterConfigData::SouthMixMeters;
}

// The user banks can hold both kinds, so they answer true here and in BankContainsInputs. A bank
// past the list does so as well, while the input and AMM banks answer false here.
bool cSouthMeterConfig::BankContainsMixes(int bank)
{
    return bank == cSouthMeterConfigData::SouthMixMeters ||
           (bank >= cSouthMeterConfigData::SouthUser1Meters && bank <= cSouthMeterConfigData::SouthUser4Meters) ||
           bank >= cSouthMeterConfigData::NUMBER_OF_BANKS;
}

// The getters read the record each time; the object keeps no copy that could differ from it.
int cSouthMeterConfig::GetBank() const { return Record<cSouthMeterConfigData>().Bank; }
int cSouthMeterConfig::GetInputMeterPoint() const { return Record<cSouthMeterConfigData>().InputMeterPoint; }
int cSouthMeterConfig::GetMixMeterPoint() const { return Record<cSouthMeterConfigData>().MixMeterPoint; }

// Stores any bank that fits a byte, moves the list and signals. Bank 300 is refused with a trace;
// bank 200 is stored, leaves the list without a current entry and has an empty name.
void cSouthMeterConfig::SetBank(int bank)
{
    // What the bank list reports while it is moved to the stored bank is no
    // choice: for a bank past the list it reports no entry.
    if (mShowingBank)
        return;
    // A bank past the list is kept as sent: the view shows no strips for
    // it. Only what the record's byte cannot carry is refused.
    if (!SouthViewConfigsDetail::InRange(bank, 0x100))
    {
        ERR_TRACE("Not a south meter bank: %d", bank);
        return;
    }
    int &stored = Record<cSouthMeterConfigData>().Bank;
    // Setting the stored bank again ends here, with no signal and no changed mark.
    if (stored == bank)
        return;
    stored = bank;
    // Needed for banks past the list. For bank 200 the list is put on none by writing 0xFF; if
    // that came back as bank 255 it would pass the byte test and replace the 200.
    mShowingBank = true;
    SouthMeterConfigDetail::Show(
        mBankList, SouthViewConfigsDetail::InRange(bank, cSouthMeterConfigData::NUMBER_OF_BANKS) ? bank : -1);
    mShowingBank = false;
    // BankChanged also marks the entry changed. The three signals after it announce properties
    // worked out from the bank, so they must follow the store too.
    emit BankChanged(eSouthMeterBank(bank));
    emit BankNameChanged(GetBankName());
    emit ContainsInputsChanged(GetContainsInputs());
    emit ContainsMixesChanged(GetContainsMixes());
}

// Stricter than SetBank: only a point with an entry in the list is accepted. A point without one
// can still be in a record that came from a message, and the list then shows no entry.
void cSouthMeterConfig::SetInputMeterPoint(int point)
{
    const int index = SouthMeterConfigDetail::IndexOf(INPUT_SOURCE_POINTS, point);
    if (index < 0)
    {
        ERR_TRACE("Not an input meter point of the south meters: %d", point);
        return;
    }
    int &stored = Record<cSouthMeterConfigData>().InputMeterPoint;
    if (stored == point)
        return;
    // Stored before the list is moved. When the list reports the same point back, the setter finds
    // it already stored and returns, so no flag is needed here.
    stored = point;
    SouthMeterConfigDetail::Show(mInputPointList, index);
    emit InputMeterPointChanged(point);
}

// Works like the input point setter, but against the mix points, so a point valid for inputs may
// be refused here.
void cSouthMeterConfig::SetMixMeterPoint(int point)
{
    const int index = SouthMeterConfigDetail::IndexOf(MIX_SOURCE_POINTS, point);
    if (index < 0)
    {
        ERR_TRACE("Not a mix meter point of the south meters: %d", point);
        return;
    }
    int &stored = Record<cSouthMeterConfigData>().MixMeterPoint;
    if (stored == point)
        return;
    stored = point;
    SouthMeterConfigDetail::Show(mMixPointList, index);
    emit MixMeterPointChanged(point);
}

// The lists report bytes, and these slots widen them for the setters. A byte always passes
// SetBank's range test, so its refusal concerns callers of the int version only.
void cSouthMeterConfig::setBank(UBYTE Bank) { SetBank(int(Bank)); }
void cSouthMeterConfig::setInputMeterPoint(UBYTE MeterType) { SetInputMeterPoint(int(MeterType)); }
void cSouthMeterConfig::setMixMeterPoint(UBYTE MeterType) { SetMixMeterPoint(int(MeterType)); }

QObject *cSouthMeterConfig::GetMeterTypeList() const { return GetMeterTypeBackend(); }
QObject *cSouthMeterConfig::GetInputMeterPointList() const { return GetInputMeterPointBackend(); }
QObject *cSouthMeterConfig::GetMixMeterPointList() const { return GetMixMeterPointBackend(); }

// Getters are const so that properties can read them, yet they may have to make the lists first;
// hence the cast. The lists stay owned by this object, and callers must not delete them.
cQMLListBoxBackend *cSouthMeterConfig::GetMeterTypeBackend() const
{
    const_cast<cSouthMeterConfig *>(this)->MakeLists();
    return mBankList;
}

cQMLListBoxBackend *cSouthMeterConfig::GetInputMeterPointBackend() const
{
    const_cast<cSouthMeterConfig *>(this)->MakeLists();
    return mInputPointList;
}

cQMLListBoxBackend *cSouthMeterConfig::GetMixMeterPointBackend() const
{
    const_cast<cSouthMeterConfig *>(this)->MakeLists();
    return mMixPointList;
}

// Text of the extra row that closes the chosen fields' model. Code recognises that row by its id,
// not by this text.
const QString cGeneralInfoField::PLACEHOLDER_TEXT = QStringLiteral("Dummy");

unsigned int cGeneralInfoConfig::mUId = 0;

cGeneralInfoConfig::cGeneralInfoConfig(const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(cSouthConfigDataBase::SouthGeneralInfo, controlData, parent)
{
    Init();
}

cGeneralInfoConfig::cGeneralInfoConfig(const cJTNetMessage &message, int &position, const cControlData &controlData,
                                       QObject *parent)
    : cSouthConfigBase(message, position, cSouthConfigDataBase::SouthGeneralInfo, controlData, parent)
{
    Init();
}

cGeneralInfoConfig::cGeneralInfoConfig(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(OfType(record, cSouthConfigDataBase::SouthGeneralInfo), controlData, parent)
{
    Init();
}

// Only the list needs the lock. The two field models were made with this object as parent and go
// with it.
cGeneralInfoConfig::~cGeneralInfoConfig()
{
    cSyscallPollLocker lock;
    delete mFillOptionList;
    mFillOptionList = nullptr;
}

// Sets up the number, the fill option list and the two models. No signal is connected to
// ConfigChangedSlot here, so the methods that write the record directly must call it themselves.
void cGeneralInfoConfig::Init()
{
    ++mUId;
    mNumber = mUId;
    // The list driver is there with the object, so a peer finds it; only
    // an object made before the router exists makes it when first asked.
    if (gRegistryRouter != nullptr)
        MakeFillOptionList();
    mAvailableFields = new tFieldModel(this);
    // Listed in id order, from the clock down.
    for (const QPair<int, QString> &field : GetAvailableFields())
        mAvailableFields->append(new cGeneralInfoField(field.first, field.second));
    mChosenFields = new tFieldModel(this);
    FillChosenModel();
}

void cGeneralInfoConfig::MakeFillOptionList()
{
    if (mFillOptionList != nullptr)
        return;
    const QStringList labels{tr("Top to Bottom"), tr("Left to Right")};
    const QList<UBYTE> values{UBYTE(cGeneralInfoConfigData::TopToBottom), UBYTE(cGeneralInfoConfigData::LeftToRight)};
    {
        cSyscallPollLocker lock;
        mFillOptionList = new cQMLListBoxBackend(
            SouthInfoViewsProtocol::Numbered(SouthInfoViewsProtocol::FILL_OPTION_LIST_FORMAT, mNumber).c_str(), labels,
            values, *this, this);
    }
    // Connected before the record is shown, the other way round from the meter lists.
    // FillOptionChanged therefore relies on mShowingRecord to ignore what ShowFillOption sets off.
    connect(mFillOptionList, &cQMLListBoxBackend::valueChanged, this, &cGeneralInfoConfig::FillOptionChanged);
    ShowFillOption();
}

cQMLListBoxBackend *cGeneralInfoConfig::GetFillOptionBackend() const
{
    const_cast<cGeneralInfoConfig *>(this)->MakeFillOptionList();
    return mFillOptionList;
}

// Rebuilds the model from the record and closes it with the placeholder row. Two chosen fields
// give three rows, with the placeholder at index 2; with none chosen it is the only row. The index
// checks of the edit methods depend on that last row being there.
void cGeneralInfoConfig::FillChosenModel()
{
    // The model owns its rows and deletes them as it lets them go.
    mChosenFields->clear();
    QList<cGeneralInfoField *> rows;
    for (int id : qAsConst(Record<cGeneralInfoConfigData>().chosenFields))
        rows.append(new cGeneralInfoField(id, GetFieldName(id)));
    rows.append(new cGeneralInfoField(cGeneralInfoField::PLACEHOLDER_ID, cGeneralInfoField::PLACEHOLDER_TEXT));
    mChosenFields->append(rows);
}

// Moves the list to the record's option, or to no entry for an option the list does not offer. The
// record itself is not touched.
void cGeneralInfoConfig::ShowFillOption()
{
    if (mFillOptionList == nullptr)
        return;
    const int option = GetFillOption();
    const bool listed = option == cGeneralInfoConfigData::TopToBottom || option == cGeneralInfoConfigData::LeftToRight;
    // What the list reports while it is moved to the record is no choice.
    mShowingRecord = true;
    SouthMeterConfigDetail::Show(mFillOptionList, listed ? option : -1);
    mShowingRecord = false;
}

int cGeneralInfoConfig::GetFillOption() const { return Record<cGeneralInfoConfigData>().fillOption; }
QList<int> cGeneralInfoConfig::GetChosenFields() const { return Record<cGeneralInfoConfigData>().chosenFields; }

void cGeneralInfoConfig::SetFillOption(int option)
{
    // An option past the list is kept as sent: the view fills left to right
    // for anything but top to bottom.
    if (ChangeCheckedSetting(Record<cGeneralInfoConfigData>().fillOption, option,
                             SouthViewConfigsDetail::InRange(option, 0x100),
                             "a fill option of the general information"))
        ShowFillOption();
}

// Goes from record to model, while the row edits below go from model to record. A list that is too
// long is cut at the end, so the first fields survive, and the model is rebuilt only if the record
// changed.
void cGeneralInfoConfig::SetChosenFields(const QList<int> &fields)
{
    QList<int> kept = fields;
    if (kept.size() > cGeneralInfoConfigData::MAX_CHOSEN_FIELDS)
    {
        ERR_TRACE("%d information fields, %d kept", int(kept.size()), cGeneralInfoConfigData::MAX_CHOSEN_FIELDS);
        kept = kept.mid(0, cGeneralInfoConfigData::MAX_CHOSEN_FIELDS);
    }
    if (ChangeSetting(Record<cGeneralInfoConfigData>().chosenFields, kept))
        FillChosenModel();
}

// Reads the rows of the model, leaving out the placeholder, whereas GetChosenFields reads the
// record. The two agree again once StoreChosenList has run.
QList<int> cGeneralInfoConfig::GetChosenFieldList() const
{
    QList<int> ids;
    for (const cGeneralInfoField *row : mChosenFields->toList())
        if (row->GetFieldId() != cGeneralInfoField::PLACEHOLDER_ID)
            ids.append(row->GetFieldId());
    return ids;
}

// Since the placeholder is the last row, its index is also the number of chosen fields. The
// methods below use it in both senses.
int cGeneralInfoConfig::PlaceholderIndex() const { return mChosenFields->count() - 1; }

// Every row edit has to end here, or the record would keep the old order. It writes the record
// without ChangeSetting, so it signals and marks the change itself.
void cGeneralInfoConfig::StoreChosenList()
{
    Record<cGeneralInfoConfigData>().chosenFields = GetChosenFieldList();
    emit SettingsChanged();
    ConfigChangedSlot();
}

// Inserts before the given row. The placeholder's own index is allowed and adds the field at the
// end; anything beyond would put a field after the placeholder.
void cGeneralInfoConfig::insertField(int InsertionIndex, int FieldId)
{
    if (InsertionIndex < 0 || InsertionIndex > PlaceholderIndex())
    {
        ERR_TRACE("No information field to insert before at %d of %d", InsertionIndex, PlaceholderIndex());
        return;
    }
    // Here the placeholder's index serves as the count of chosen fields, so a full list takes no
    // more.
    if (PlaceholderIndex() >= cGeneralInfoConfigData::MAX_CHOSEN_FIELDS)
    {
        ERR_TRACE("Already %d information fields: none inserted", PlaceholderIndex());
        return;
    }
    mChosenFields->insert(InsertionIndex, new cGeneralInfoField(FieldId, GetFieldName(FieldId)));
    StoreChosenList();
}

// ToIndex names the row to insert before, counted while the moved row is still in place. The
// placeholder itself cannot be moved, but a field may be moved to just before it.
void cGeneralInfoConfig::moveField(int FromIndex, int ToIndex)
{
    const int placeholder = PlaceholderIndex();
    if (FromIndex < 0 || FromIndex >= placeholder || ToIndex < 0 || ToIndex > placeholder)
    {
        ERR_TRACE("No information field to move from %d to %d of %d", FromIndex, ToIndex, placeholder);
        return;
    }
    cGeneralInfoField *row = mChosenFields->at(FromIndex);
    mChosenFields->remove(row);
    // Taking the row out shifts all later rows up by one, so a move down has to aim one lower.
    // With A B C D, moving 0 to 3 leaves B C D and inserts at 2, giving B C A D; moving 3 to 1
    // needs no correction and gives A D B C.
    mChosenFields->insert(FromIndex < ToIndex ? ToIndex - 1 : ToIndex, row);
    StoreChosenList();
}

void cGeneralInfoConfig::removeField(int RemoveIndex)
{
    // The placeholder's index is refused, so that row stays. With no field chosen it is at 0 and
    // every index is refused.
    if (RemoveIndex < 0 || RemoveIndex >= PlaceholderIndex())
    {
        ERR_TRACE("No information field to remove at %d of %d", RemoveIndex, PlaceholderIndex());
        return;
    }
    cGeneralInfoField *row = mChosenFields->at(RemoveIndex);
    mChosenFields->remove(row);
    delete row;
    StoreChosenList();
}

// Handles a choice made in the list. The list already stands on the option, so only the record is
// written and the change announced; ShowFillOption is not needed.
void cGeneralInfoConfig::FillOptionChanged(UBYTE Option)
{
    cGeneralInfoConfigData &record = Record<cGeneralInfoConfigData>();
    if (mShowingRecord || int(Option) == record.fillOption)
        return;
    record.fillOption = int(Option);
    emit SettingsChanged();
    ConfigChangedSlot();
}

QObject *cGeneralInfoConfig::GetFillOptionList() const { return GetFillOptionBackend(); }
QObject *cGeneralInfoConfig::GetAvailableFieldsList() const { return mAvailableFields; }
QObject *cGeneralInfoConfig::GetChosenFieldsList() const { return mChosenFields; }

int cRTAConfig::GetRtaType() const { return Record<cRTAConfigData>().rtaType; }
int cRTAConfig::GetRtaNumber() const { return Record<cRTAConfigData>().rtaNumber; }

// A type or number past its list is kept as sent: the view then shows the
// analyser as it is set elsewhere, or the first analyser. Only what the
// record's byte cannot carry is refused.
void cRTAConfig::SetRtaType(int type)
{
    // The lists are moved only after a real change. A choice from the list takes this path too,
    // and ShowRecordInLists then raises its flag so that the list's report is not taken for
    // another choice.
    if (ChangeCheckedSetting(Record<cRTAConfigData>().rtaType, type, SouthViewConfigsDetail::InRange(type, 0x100),
                             "an analyser display"))
        ShowRecordInLists();
}

void cRTAConfig::SetRtaNumber(int number)
{
    if (ChangeCheckedSetting(Record<cRTAConfigData>().rtaNumber, number,
                             SouthViewConfigsDetail::InRange(number, 0x100), "an analyser"))
        ShowRecordInLists();
}

namespace SouthRTAConfigDetail
{
// The type list's entries in list order, with the record's value of each.
const char *const TYPE_LABELS[cRTAConfig::NUMBER_OF_RTA_TYPES] = {
    QT_TRANSLATE_NOOP("cRTAConfig", "Follow Main Setting"), QT_TRANSLATE_NOOP("cRTAConfig", "Bar"),
    QT_TRANSLATE_NOOP("cRTAConfig", "Line"), QT_TRANSLATE_NOOP("cRTAConfig", "Sonogram")};
// List order and record values differ: "Follow Main Setting" comes first but is stored as 3, and
// "Bar", second, is stored as 0. Labels and values must be reordered together.
const UBYTE TYPE_VALUES[cRTAConfig::NUMBER_OF_RTA_TYPES] = {3, 0, 1, 2};
// Two blanks either side, as the list box shows them.
const char *const NUMBER_LABELS[cRTAConfig::NUMBER_OF_RTAS] = {"  1  ", "  2  "};
// Stored numbers start at 0 while the labels start at 1, so analyser "2" is stored as 1. Position
// and value are equal here, which is why no lookup like TypeIndexOf is needed.
const UBYTE NUMBER_VALUES[cRTAConfig::NUMBER_OF_RTAS] = {0, 1};

// Turns a record value into a list position: 3 gives 0 and 2 gives 3, the "Sonogram" entry. A
// value not in the table gives -1, which Show takes as no entry.
int TypeIndexOf(int type)
{
    for (int i = 0; i < cRTAConfig::NUMBER_OF_RTA_TYPES; ++i)
        if (int(TYPE_VALUES[i]) == type)
            return i;
    return -1;
}
} // namespace SouthRTAConfigDetail

unsigned int cRTAConfig::mUId = 0;

cRTAConfig::cRTAConfig(const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(cSouthConfigDataBase::SouthRTA, controlData, parent)
{
    Init();
}

cRTAConfig::cRTAConfig(const cJTNetMessage &message, int &position, const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(message, position, cSouthConfigDataBase::SouthRTA, controlData, parent)
{
    Init();
}

cRTAConfig::cRTAConfig(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent)
    : cSouthConfigBase(OfType(record, cSouthConfigDataBase::SouthRTA), controlData, parent)
{
    Init();
}

cRTAConfig::~cRTAConfig()
{
    cSyscallPollLocker lock;
    delete mTypeList;
    delete mNumberList;
}

void cRTAConfig::Init()
{
    // The analyser configurations count on their own, apart from the meter and general information
    // ones. The number has to be set before the list names are built from it.
    ++mUId;
    mNumber = mUId;
    // The list drivers are there with the object, so a peer finds them; only
    // an object made before the router exists makes them when first asked.
    if (gRegistryRouter != nullptr)
        MakeLists();
}

void cRTAConfig::MakeLists()
{
    using namespace SouthRTAConfigDetail;
    namespace P = SouthAnalyserViewsProtocol;
    // Both lists are made in one go, so testing the first is enough.
    if (mTypeList != nullptr)
        return;
    QStringList typeLabels;
    QList<UBYTE> typeValues;
    for (int i = 0; i < NUMBER_OF_RTA_TYPES; ++i)
    {
        typeLabels << tr(TYPE_LABELS[i]);
        typeValues << TYPE_VALUES[i];
    }
    QStringList numberLabels;
    QList<UBYTE> numberValues;
    for (int i = 0; i < NUMBER_OF_RTAS; ++i)
    {
        numberLabels << QString::fromLatin1(NUMBER_LABELS[i]);
        numberValues << NUMBER_VALUES[i];
    }
    {
        cSyscallPollLocker lock;
        mTypeList = new cQMLListBoxBackend(P::Numbered(P::RTA_TYPE_LIST_FORMAT, mNumber).c_str(), typeLabels,
                                           typeValues, *this, this);
        mNumberList = new cQMLListBoxBackend(P::Numbered(P::RTA_NUMBER_LIST_FORMAT, mNumber).c_str(), numberLabels,
                                             numberValues, *this, this);
    }
    // The lists show the record before they report choices, so that
    // showing it changes nothing.
    ShowRecordInLists();
    connect(mTypeList, &cQMLListBoxBackend::valueChanged, this, &cRTAConfig::RTATypeChanged);
    connect(mNumberList, &cQMLListBoxBackend::valueChanged, this, &cRTAConfig::RTANumberChanged);
}

// Moves both lists to the record, whichever setting changed. Called before the lists exist it does
// nothing, and MakeLists catches up later.
void cRTAConfig::ShowRecordInLists()
{
    using namespace SouthRTAConfigDetail;
    if (mTypeList == nullptr || mNumberList == nullptr)
        return;
    // What the lists report while they are moved to the record is no
    // choice.
    mShowingRecord = true;
    SouthMeterConfigDetail::Show(mTypeList, TypeIndexOf(GetRtaType()));
    const int number = GetRtaNumber();
    // Number 1 selects the second entry; number 5 has none, so the list shows no current entry
    // while the record keeps the 5.
    SouthMeterConfigDetail::Show(mNumberList, SouthViewConfigsDetail::InRange(number, NUMBER_OF_RTAS) ? number : -1);
    mShowingRecord = false;
}

QObject *cRTAConfig::GetRtaTypeList() const { return GetRtaTypeBackend(); }
QObject *cRTAConfig::GetRtaNumberList() const { return GetRtaNumberBackend(); }

cQMLListBoxBackend *cRTAConfig::GetRtaTypeBackend() const
{
    const_cast<cRTAConfig *>(this)->MakeLists();
    return mTypeList;
}

cQMLListBoxBackend *cRTAConfig::GetRtaNumberBackend() const
{
    const_cast<cRTAConfig *>(this)->MakeLists();
    return mNumberList;
}

// The flag matters for values past the list: putting the list on none writes 0xFF, and 255 would
// pass SetRtaType's byte test and overwrite the stored type.
void cRTAConfig::RTATypeChanged(UBYTE Option)
{
    if (!mShowingRecord && int(Option) != GetRtaType())
        SetRtaType(int(Option));
}

// The same guard as for the type, so a stored analyser number past the list survives being shown.
void cRTAConfig::RTANumberChanged(UBYTE Option)
{
    if (!mShowingRecord && int(Option) != GetRtaNumber())
        SetRtaNumber(int(Option));
}
