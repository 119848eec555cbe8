#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"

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

void cGraphsConfigBase::setShowValuesOnChannelSelect(bool arg)
{
    // ChangeSetting marks the entry changed itself.
    if (ChangeSetting(Record<cGraphsConfigDataBase>().ShowValuesOnChannelSelect, arg))
        emit ShowValuesOnChannelSelectChanged(arg);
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
    if (ChangeCheckedSetting(Record<cRTAConfigData>().rtaType, type,
                             SouthViewConfigsDetail::InRange(type, NUMBER_OF_RTA_TYPES), "an analyser display"))
        ShowRecordInLists();
}

void cRTAConfig::SetRtaNumber(int number)
{
    if (ChangeCheckedSetting(Record<cRTAConfigData>().rtaNumber, number,
                             SouthViewConfigsDetail::InRange(number, NUMBER_OF_RTAS), "an analyser"))
        ShowRecordInLists();
}

namespace SouthRTAConfigDetail
{
// The type list's entries in list order, with the record's value of each.
const char *const TYPE_LABELS[cRTAConfig::NUMBER_OF_RTA_TYPES] = {
    QT_TRANSLATE_NOOP("cRTAConfig", "Follow Main Setting"), QT_TRANSLATE_NOOP("cRTAConfig", "Bar"),
    QT_TRANSLATE_NOOP("cRTAConfig", "Line"), QT_TRANSLATE_NOOP("cRTAConfig", "Sonogram")};
const UBYTE TYPE_VALUES[cRTAConfig::NUMBER_OF_RTA_TYPES] = {3, 0, 1, 2};
// Two blanks either side, as the list box shows them.
const char *const NUMBER_LABELS[cRTAConfig::NUMBER_OF_RTAS] = {"  1  ", "  2  "};
const UBYTE NUMBER_VALUES[cRTAConfig::NUMBER_OF_RTAS] = {0, 1};
// A value byte no entry stands for: the list then has no current entry.
constexpr UBYTE NO_ENTRY = 0xFF;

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
    ++mUId;
    mNumber = mUId;
}

void cRTAConfig::MakeLists()
{
    using namespace SouthRTAConfigDetail;
    namespace P = SouthAnalyserViewsProtocol;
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

void cRTAConfig::ShowRecordInLists()
{
    using namespace SouthRTAConfigDetail;
    if (mTypeList == nullptr || mNumberList == nullptr)
        return;
    const int typeIndex = TypeIndexOf(GetRtaType());
    if (typeIndex >= 0)
        mTypeList->setCurrentIndex(typeIndex);
    else if (cQtSignalSlotListBoxDriver *driver = mTypeList->GetDriver())
    {
        cSyscallPollLocker lock;
        driver->WriteSwitch(NO_ENTRY);
    }
    mNumberList->setCurrentIndex(GetRtaNumber());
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

void cRTAConfig::RTATypeChanged(UBYTE Option)
{
    if (int(Option) != GetRtaType())
        SetRtaType(int(Option));
}

void cRTAConfig::RTANumberChanged(UBYTE Option)
{
    if (int(Option) != GetRtaNumber())
        SetRtaNumber(int(Option));
}
