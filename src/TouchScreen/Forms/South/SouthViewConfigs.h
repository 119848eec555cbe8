// The set-up screen's configuration object of each south view type. Each
// has three constructors: defaults (control data, parent), read from a
// message at a position, and around a record it takes over (a record of
// another type is traced and replaced by the defaults); the meter view's
// has a fourth, for a bank. Every setting change marks the object changed
// (ConfigChangedSlot); setting a value it already has does not. GUI thread.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QList>

class cQMLListBoxBackend;
template <class T> class QQmlObjectListModel;

// Declares the three constructors of a view's configuration class.
#define SOUTH_VIEW_CONFIG_CONSTRUCTORS(tClass)                                                                       \
    tClass(const cControlData &controlData, QObject *parent = nullptr);                                              \
    tClass(const cJTNetMessage &message, int &position, const cControlData &controlData, QObject *parent = nullptr); \
    tClass(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent = nullptr)

// The setting the two graph views share: whether their graphs show the
// band values each time the selected channel changes (off in a new record).
class cGraphsConfigBase : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ GetShowValuesOnChannelSelect WRITE setShowValuesOnChannelSelect
                   NOTIFY ShowValuesOnChannelSelectChanged)
public:
    bool GetShowValuesOnChannelSelect() const;
    void SetShowValuesOnChannelSelect(bool show) { setShowValuesOnChannelSelect(show); }

signals:
    void ShowValuesOnChannelSelectChanged(bool arg);

public slots:
    // A new value marks the entry changed and is announced; the value it
    // already has changes nothing and says nothing.
    void setShowValuesOnChannelSelect(bool arg);

protected:
    using cSouthConfigBase::cSouthConfigBase;
};

class cSeparateGraphsConfig : public cGraphsConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cSeparateGraphsConfig);
};

class cUnifiedGraphsConfig : public cGraphsConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cUnifiedGraphsConfig);
};

class cValuesOnlyConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cValuesOnlyConfig);
};

// The PEQ-over-analyser view has no settings of its own.
class cPEQWithRTAConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cPEQWithRTAConfig);

    // The record as its own class; null for a record of another class.
    const cPEQWithRTAConfigData *GetPEQWithRTAConfigData() const
    {
        return dynamic_cast<const cPEQWithRTAConfigData *>(GetConfigData());
    }
};

// The clock view has no settings of its own.
class cBigClockConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cBigClockConfig);

    // The record as its own class; null for a record of another class.
    const cBigClockConfigData *GetBigClockConfigData() const
    {
        return dynamic_cast<const cBigClockConfigData *>(GetConfigData());
    }
    // Nothing to set up.
    void Init() {}
};

// A meter view's settings: the bank it shows and the points its input and
// mix strips meter at, also as the three list drivers its settings page
// shows ("South Meter Config Bank List %d", "... Input Meter Point List %d"
// and "... Mix Meter Point List %d", numbered by one count of the objects
// made, taken when the object is made, and made with it while a registry
// router runs, so that a peer finds them from the start; an object made
// before the router makes them when first asked for). A choice made in a
// list is stored as the value its entry stands for, and a setting changed
// here moves its list. A record of another type is traced ("Unexpected data
// type") and replaced by the defaults.
class cSouthMeterConfig : public cSouthConfigBase, public cSouthMeterConfigChoices
{
    Q_OBJECT
public:
    using eSouthMeterBank = cSouthMeterConfigData::eSouthMeterBank;
    // The banks as QML sees them; the codes of eSouthMeterBank.
    enum eSouthMeterBankClone
    {
        SouthInputMeters = cSouthMeterConfigData::SouthInputMeters,
        SouthFXMeters = cSouthMeterConfigData::SouthFXMeters,
        SouthMixMeters = cSouthMeterConfigData::SouthMixMeters,
        SouthUser1Meters = cSouthMeterConfigData::SouthUser1Meters,
        SouthUser2Meters = cSouthMeterConfigData::SouthUser2Meters,
        SouthUser3Meters = cSouthMeterConfigData::SouthUser3Meters,
        SouthUser4Meters = cSouthMeterConfigData::SouthUser4Meters,
        SouthAMMMeters = cSouthMeterConfigData::SouthAMMMeters,
    };
    Q_ENUM(eSouthMeterBankClone)

    Q_PROPERTY(eSouthMeterBankClone Bank READ GetBankClone WRITE SetBankClone NOTIFY BankChanged)
    Q_PROPERTY(int InputMeterPoint READ GetInputMeterPoint WRITE SetInputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(int MixMeterPoint READ GetMixMeterPoint WRITE SetMixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(QString BankName READ GetBankName NOTIFY BankNameChanged)
    Q_PROPERTY(bool ContainsInputs READ GetContainsInputs NOTIFY ContainsInputsChanged)
    Q_PROPERTY(bool ContainsMixes READ GetContainsMixes NOTIFY ContainsMixesChanged)
    Q_PROPERTY(QObject *MeterTypeBackend READ GetMeterTypeList CONSTANT)
    Q_PROPERTY(QObject *InputMeterPointBackend READ GetInputMeterPointList CONSTANT)
    Q_PROPERTY(QObject *MixMeterPointBackend READ GetMixMeterPointList CONSTANT)

public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cSouthMeterConfig);
    // A new record of `bank` with the default meter points.
    cSouthMeterConfig(eSouthMeterBank bank, const cControlData &controlData, QObject *parent = nullptr);
    // The three list drivers leave the router under the dispatch lock.
    ~cSouthMeterConfig() override;

    // "Inputs", "FX", "Mixes", "User 1" to "User 4", "AMM" for banks 0 to
    // 7; empty for any other value.
    static QString BankNameFromBank(int bank);
    // Whether a bank shows input or mix channels: banks past the list hold
    // both.
    static bool BankContainsInputs(int bank);
    static bool BankContainsMixes(int bank);

    int GetBank() const;
    eSouthMeterBankClone GetBankClone() const { return eSouthMeterBankClone(GetBank()); }
    int GetInputMeterPoint() const;
    int GetMixMeterPoint() const;
    QString GetBankName() const { return BankNameFromBank(GetBank()); }
    bool GetContainsInputs() const { return BankContainsInputs(GetBank()); }
    bool GetContainsMixes() const { return BankContainsMixes(GetBank()); }
    // A bank outside the list is traced and ignored.
    void SetBank(int bank);
    void SetBankClone(eSouthMeterBankClone bank) { SetBank(int(bank)); }
    // A point that is not one of the view's choices is traced and ignored.
    void SetInputMeterPoint(int point);
    void SetMixMeterPoint(int point);

    QObject *GetMeterTypeList() const;
    QObject *GetInputMeterPointList() const;
    QObject *GetMixMeterPointList() const;
    cQMLListBoxBackend *GetMeterTypeBackend() const;
    cQMLListBoxBackend *GetInputMeterPointBackend() const;
    cQMLListBoxBackend *GetMixMeterPointBackend() const;
    // The number in this object's drivers' names, and the last one taken.
    unsigned int GetUId() const { return mNumber; }
    static unsigned int GetLastUId() { return mUId; }

signals:
    // A new bank: BankChanged, then BankNameChanged, ContainsInputsChanged
    // and ContainsMixesChanged, the last two each time.
    void BankChanged(eSouthMeterBank Bank);
    void BankNameChanged(const QString &BankName);
    void ContainsInputsChanged(bool ContainsInputs);
    void ContainsMixesChanged(bool ContainsMixes);
    void InputMeterPointChanged(int MeterType);
    void MixMeterPointChanged(int MeterType);

public slots:
    // The value (not the index) of the entry chosen; the value already
    // stored changes nothing and says nothing.
    void setBank(UBYTE Bank);
    void setInputMeterPoint(UBYTE MeterType);
    void setMixMeterPoint(UBYTE MeterType);

private:
    // The record when it is a meter record; another goes, traced, and a
    // default meter record takes its place.
    static cSouthConfigDataBase *MeterRecord(cSouthConfigDataBase *record);
    void Init();
    void MakeLists();

    // Counts the objects made. It does not come round again in practice,
    // so no two objects ever share their drivers' names.
    static unsigned int mUId;
    unsigned int mNumber = 0;
    bool mShowingBank = false;
    cQMLListBoxBackend *mBankList = nullptr;
    cQMLListBoxBackend *mInputPointList = nullptr;
    cQMLListBoxBackend *mMixPointList = nullptr;
};

// One row of a general-information view's field lists: a field id and the
// name the lists show. The chosen list ends in a placeholder row (id -1,
// "Dummy") that the settings page keeps out of sight and drops land before.
class cGeneralInfoField : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int fieldId READ GetFieldId CONSTANT)
    Q_PROPERTY(QString text READ GetText CONSTANT)
public:
    static constexpr int PLACEHOLDER_ID = -1;
    static const QString PLACEHOLDER_TEXT; // "Dummy"

    cGeneralInfoField(int fieldId, const QString &text, QObject *parent = nullptr)
        : QObject(parent), mFieldId(fieldId), mText(text)
    {
    }
    int GetFieldId() const { return mFieldId; }
    QString GetText() const { return mText; }

private:
    const int mFieldId;
    const QString mText;
};

// A general-information view's settings: the fields it shows, in order, and
// the way its cells fill the area. The settings page edits them through
// three models: the fill-order list driver ("South General Info Fill Option
// %d", numbered by one count of the objects made, taken when the object is
// made, and made with it while a registry router runs), every field on
// offer in id order, and the chosen fields with the placeholder last. Every edit goes straight into the
// record and marks the object changed. An index the page hands in that
// names no entry it may edit is traced and changes nothing. GUI thread.
class cGeneralInfoConfig : public cSouthConfigBase, public cGeneralInfoConfigChoices
{
    Q_OBJECT
    Q_PROPERTY(int FillOption READ GetFillOption WRITE SetFillOption NOTIFY SettingsChanged)
    Q_PROPERTY(QList<int> ChosenFields READ GetChosenFields WRITE SetChosenFields NOTIFY SettingsChanged)
    Q_PROPERTY(QObject *fillOptionBackend READ GetFillOptionList CONSTANT)
    Q_PROPERTY(QObject *availableFields READ GetAvailableFieldsList CONSTANT)
    Q_PROPERTY(QObject *chosenFields READ GetChosenFieldsList CONSTANT)
public:
    using tFieldModel = QQmlObjectListModel<cGeneralInfoField>;

    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cGeneralInfoConfig);
    // The list driver leaves the router under the dispatch lock.
    ~cGeneralInfoConfig() override;

    int GetFillOption() const;
    QList<int> GetChosenFields() const;
    // An option other than top-to-bottom or left-to-right is traced and
    // ignored.
    void SetFillOption(int option);
    // Fields past the most one record carries are left out (traced).
    void SetChosenFields(const QList<int> &fields);
    // The chosen ids in list order, without the placeholder.
    QList<int> GetChosenFieldList() const;

    // Before the entry at InsertionIndex (the placeholder's index appends);
    // a field may be chosen more than once.
    Q_INVOKABLE void insertField(int InsertionIndex, int FieldId);
    // The entry at FromIndex goes just before the one that was at ToIndex
    // (the placeholder's index: last).
    Q_INVOKABLE void moveField(int FromIndex, int ToIndex);
    // The placeholder cannot be removed.
    Q_INVOKABLE void removeField(int RemoveIndex);

    cQMLListBoxBackend *GetFillOptionBackend() const;
    tFieldModel *GetAvailableFieldsModel() const { return mAvailableFields; }
    tFieldModel *GetChosenFieldsModel() const { return mChosenFields; }
    QObject *GetFillOptionList() const;
    QObject *GetAvailableFieldsList() const;
    QObject *GetChosenFieldsList() const;
    // The number in this object's driver's name, and the last one taken.
    unsigned int GetUId() const { return mNumber; }
    static unsigned int GetLastUId() { return mUId; }

private slots:
    // The value (not the index) of the entry chosen.
    void FillOptionChanged(UBYTE Option);

private:
    void Init();
    void MakeFillOptionList();
    void FillChosenModel();
    // The list driver on the record's option; none for an option no entry
    // stands for.
    void ShowFillOption();
    // The record takes the chosen list, and the object is marked changed.
    void StoreChosenList();
    int PlaceholderIndex() const;

    // Counts the objects made. It does not come round again in practice,
    // so no two objects ever share their driver's name.
    static unsigned int mUId;
    unsigned int mNumber = 0;
    bool mShowingRecord = false;
    cQMLListBoxBackend *mFillOptionList = nullptr;
    tFieldModel *mAvailableFields = nullptr;
    tFieldModel *mChosenFields = nullptr;
};

// The analyser view's two settings, also as the two list drivers its
// settings page shows ("South RTA Type %d" and "South RTA Number %d", both
// numbered by one count of the objects made, taken when the object is made,
// and made with it while a registry router runs, so that a peer finds them
// from the start; an object made before the router makes them when first
// asked for): a choice made in a list is stored as the value its entry
// stands for, and a setting changed here moves its list.
class cRTAConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(int RtaType READ GetRtaType WRITE SetRtaType NOTIFY SettingsChanged)
    Q_PROPERTY(int RtaNumber READ GetRtaNumber WRITE SetRtaNumber NOTIFY SettingsChanged)
    Q_PROPERTY(QObject *rtaType READ GetRtaTypeList CONSTANT)
    Q_PROPERTY(QObject *rtaNumber READ GetRtaNumberList CONSTANT)
public:
    static constexpr int NUMBER_OF_RTA_TYPES = 4;
    static constexpr int NUMBER_OF_RTAS = 2;

    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cRTAConfig);
    // The two list drivers leave the router under the dispatch lock.
    ~cRTAConfig() override;

    int GetRtaType() const;
    int GetRtaNumber() const;
    // Values outside their lists are traced and ignored.
    void SetRtaType(int type);
    void SetRtaNumber(int number);

    QObject *GetRtaTypeList() const;
    QObject *GetRtaNumberList() const;
    cQMLListBoxBackend *GetRtaTypeBackend() const;
    cQMLListBoxBackend *GetRtaNumberBackend() const;
    // The number in this object's drivers' names, and the last one taken.
    unsigned int GetUId() const { return mNumber; }
    static unsigned int GetLastUId() { return mUId; }

private slots:
    // The value (not the index) of the entry chosen.
    void RTATypeChanged(UBYTE Option);
    void RTANumberChanged(UBYTE Option);

private:
    void Init();
    void MakeLists();
    // The lists' current entries from the record: an RTA type that none of
    // the entries stands for leaves the type list without one.
    void ShowRecordInLists();

    // Counts the objects made. It does not come round again in practice,
    // so no two objects ever share their drivers' names.
    static unsigned int mUId;
    unsigned int mNumber = 0;
    bool mShowingRecord = false;
    cQMLListBoxBackend *mTypeList = nullptr;
    cQMLListBoxBackend *mNumberList = nullptr;
};

#undef SOUTH_VIEW_CONFIG_CONSTRUCTORS
