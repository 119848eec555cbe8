#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>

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

SOUTH_VIEW_CONFIG_DEFINITIONS(cSeparateGraphsConfig, cGraphsConfigBase, SouthSeparateGraphs)
SOUTH_VIEW_CONFIG_DEFINITIONS(cUnifiedGraphsConfig, cGraphsConfigBase, SouthUnifiedGraph)
SOUTH_VIEW_CONFIG_DEFINITIONS(cValuesOnlyConfig, cSouthConfigBase, SouthValuesOnly)
SOUTH_VIEW_CONFIG_DEFINITIONS(cPEQWithRTAConfig, cSouthConfigBase, SouthPEQWithRTA)
SOUTH_VIEW_CONFIG_DEFINITIONS(cBigClockConfig, cSouthConfigBase, SouthBigClock)
SOUTH_VIEW_CONFIG_DEFINITIONS(cSouthMeterConfig, cSouthConfigBase, SouthMeters)
SOUTH_VIEW_CONFIG_DEFINITIONS(cGeneralInfoConfig, cSouthConfigBase, SouthGeneralInfo)
SOUTH_VIEW_CONFIG_DEFINITIONS(cRTAConfig, cSouthConfigBase, SouthRTA)

#undef SOUTH_VIEW_CONFIG_DEFINITIONS

namespace SouthViewConfigsDetail
{
bool InRange(int value, int count) { return value >= 0 && value < count; }

template <int tCount> bool IsChoice(const sPickOffPointName (&choices)[tCount], int point)
{
    return std::any_of(choices, choices + tCount, [point](const sPickOffPointName &c) { return int(c.mId) == point; });
}
} // namespace SouthViewConfigsDetail

bool cGraphsConfigBase::GetShowValuesOnChannelSelect() const
{
    return Record<cGraphsConfigDataBase>().ShowValuesOnChannelSelect;
}

void cGraphsConfigBase::SetShowValuesOnChannelSelect(bool show)
{
    ChangeSetting(Record<cGraphsConfigDataBase>().ShowValuesOnChannelSelect, show);
}

QString cSouthMeterConfig::BankNameFromBank(int bank)
{
    static const char *const NAMES[cSouthMeterConfigData::NUMBER_OF_BANKS] = {
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "Inputs"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "FX"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "Mixes"),  QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 1"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 2"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 3"),
        QT_TRANSLATE_NOOP("cSouthMeterConfig", "User 4"), QT_TRANSLATE_NOOP("cSouthMeterConfig", "AMM")};
    return SouthViewConfigsDetail::InRange(bank, cSouthMeterConfigData::NUMBER_OF_BANKS) ? tr(NAMES[bank]) : QString();
}

int cSouthMeterConfig::GetBank() const { return Record<cSouthMeterConfigData>().Bank; }
int cSouthMeterConfig::GetInputMeterPoint() const { return Record<cSouthMeterConfigData>().InputMeterPoint; }
int cSouthMeterConfig::GetMixMeterPoint() const { return Record<cSouthMeterConfigData>().MixMeterPoint; }

void cSouthMeterConfig::SetBank(int bank)
{
    ChangeCheckedSetting(Record<cSouthMeterConfigData>().Bank, bank,
                         SouthViewConfigsDetail::InRange(bank, cSouthMeterConfigData::NUMBER_OF_BANKS),
                         "a south meter bank");
}

void cSouthMeterConfig::SetInputMeterPoint(int point)
{
    ChangeCheckedSetting(Record<cSouthMeterConfigData>().InputMeterPoint, point,
                         SouthViewConfigsDetail::IsChoice(INPUT_SOURCE_POINTS, point),
                         "an input meter point of the south meters");
}

void cSouthMeterConfig::SetMixMeterPoint(int point)
{
    ChangeCheckedSetting(Record<cSouthMeterConfigData>().MixMeterPoint, point,
                         SouthViewConfigsDetail::IsChoice(MIX_SOURCE_POINTS, point),
                         "a mix meter point of the south meters");
}

int cGeneralInfoConfig::GetFillOption() const { return Record<cGeneralInfoConfigData>().fillOption; }
QList<int> cGeneralInfoConfig::GetChosenFields() const { return Record<cGeneralInfoConfigData>().chosenFields; }

void cGeneralInfoConfig::SetFillOption(int option)
{
    ChangeCheckedSetting(Record<cGeneralInfoConfigData>().fillOption, option,
                         option == cGeneralInfoConfigData::TopToBottom || option == cGeneralInfoConfigData::LeftToRight,
                         "a fill option of the general information");
}

void cGeneralInfoConfig::SetChosenFields(const QList<int> &fields)
{
    QList<int> kept = fields;
    if (kept.size() > cGeneralInfoConfigData::MAX_CHOSEN_FIELDS)
    {
        ERR_TRACE("%d information fields, %d kept", int(kept.size()), cGeneralInfoConfigData::MAX_CHOSEN_FIELDS);
        kept = kept.mid(0, cGeneralInfoConfigData::MAX_CHOSEN_FIELDS);
    }
    ChangeSetting(Record<cGeneralInfoConfigData>().chosenFields, kept);
}

int cRTAConfig::GetRtaType() const { return Record<cRTAConfigData>().rtaType; }
int cRTAConfig::GetRtaNumber() const { return Record<cRTAConfigData>().rtaNumber; }

void cRTAConfig::SetRtaType(int type)
{
    ChangeCheckedSetting(Record<cRTAConfigData>().rtaType, type,
                         SouthViewConfigsDetail::InRange(type, NUMBER_OF_RTA_TYPES), "an analyser display");
}

void cRTAConfig::SetRtaNumber(int number)
{
    ChangeCheckedSetting(Record<cRTAConfigData>().rtaNumber, number,
                         SouthViewConfigsDetail::InRange(number, NUMBER_OF_RTAS), "an analyser");
}
