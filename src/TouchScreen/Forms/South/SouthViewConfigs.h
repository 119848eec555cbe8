// The set-up screen's configuration object of each south view type. Each
// has three constructors: defaults (control data, parent), read from a
// message at a position, and around a record it takes over (a record of
// another type is traced and replaced by the defaults). Every setting
// change marks the object changed (ConfigChangedSlot); setting a value it
// already has does not. GUI thread.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QList>

// Declares the three constructors of a view's configuration class.
#define SOUTH_VIEW_CONFIG_CONSTRUCTORS(tClass)                                                                       \
    tClass(const cControlData &controlData, QObject *parent = nullptr);                                              \
    tClass(const cJTNetMessage &message, int &position, const cControlData &controlData, QObject *parent = nullptr); \
    tClass(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent = nullptr)

// The setting the two graph views share.
class cGraphsConfigBase : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ GetShowValuesOnChannelSelect WRITE SetShowValuesOnChannelSelect
                   NOTIFY SettingsChanged)
public:
    bool GetShowValuesOnChannelSelect() const;
    void SetShowValuesOnChannelSelect(bool show);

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

class cPEQWithRTAConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cPEQWithRTAConfig);
};

class cBigClockConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cBigClockConfig);
};

class cSouthMeterConfig : public cSouthConfigBase, public cSouthMeterConfigChoices
{
    Q_OBJECT
    Q_PROPERTY(int Bank READ GetBank WRITE SetBank NOTIFY SettingsChanged)
    Q_PROPERTY(int InputMeterPoint READ GetInputMeterPoint WRITE SetInputMeterPoint NOTIFY SettingsChanged)
    Q_PROPERTY(int MixMeterPoint READ GetMixMeterPoint WRITE SetMixMeterPoint NOTIFY SettingsChanged)
    Q_PROPERTY(QString BankName READ GetBankName NOTIFY SettingsChanged)
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cSouthMeterConfig);

    // "Inputs", "FX", "Mixes", "User 1" to "User 4", "AMM" for banks 0 to
    // 7; empty for any other value.
    static QString BankNameFromBank(int bank);

    int GetBank() const;
    int GetInputMeterPoint() const;
    int GetMixMeterPoint() const;
    QString GetBankName() const { return BankNameFromBank(GetBank()); }
    // A bank outside the list is traced and ignored.
    void SetBank(int bank);
    // A point that is not one of the view's choices is traced and ignored.
    void SetInputMeterPoint(int point);
    void SetMixMeterPoint(int point);
};

class cGeneralInfoConfig : public cSouthConfigBase, public cGeneralInfoConfigChoices
{
    Q_OBJECT
    Q_PROPERTY(int FillOption READ GetFillOption WRITE SetFillOption NOTIFY SettingsChanged)
    Q_PROPERTY(QList<int> ChosenFields READ GetChosenFields WRITE SetChosenFields NOTIFY SettingsChanged)
public:
    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cGeneralInfoConfig);

    int GetFillOption() const;
    QList<int> GetChosenFields() const;
    // An option other than top-to-bottom or left-to-right is traced and
    // ignored.
    void SetFillOption(int option);
    // Fields past the most one record carries are left out (traced).
    void SetChosenFields(const QList<int> &fields);
};

class cRTAConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(int RtaType READ GetRtaType WRITE SetRtaType NOTIFY SettingsChanged)
    Q_PROPERTY(int RtaNumber READ GetRtaNumber WRITE SetRtaNumber NOTIFY SettingsChanged)
public:
    static constexpr int NUMBER_OF_RTA_TYPES = 4;
    static constexpr int NUMBER_OF_RTAS = 2;

    SOUTH_VIEW_CONFIG_CONSTRUCTORS(cRTAConfig);

    int GetRtaType() const;
    int GetRtaNumber() const;
    // Values outside their lists are traced and ignored.
    void SetRtaType(int type);
    void SetRtaNumber(int number);
};

#undef SOUTH_VIEW_CONFIG_CONSTRUCTORS
