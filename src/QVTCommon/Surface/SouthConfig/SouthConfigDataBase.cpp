#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QTextStream>

namespace SouthConfigDataDetail
{
// The fixed byte count of each view's own fields in the message form; the
// general-information view adds two bytes per chosen field.
constexpr int OWN_MESSAGE_LENGTH[cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES] = {1, 1, 0, 3, 3, 2, 0, 0};

bool HasBytes(const cJTNetMessage &message, int position, int count)
{
    return position >= 0 && position + count <= int(message.GetLength());
}

void WriteNumber(QTextStream &stream, int value) { stream << value << ','; }
} // namespace SouthConfigDataDetail

void cSouthConfigDataBase::FillMessage(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(UBYTE(mViewType), position);
    ++position;
    FillMessageWithConfig(message, position);
}

cSouthConfigDataBase *cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType type)
{
    switch (type)
    {
    case SouthSeparateGraphs: return new cSeparateGraphsConfigData;
    case SouthUnifiedGraph: return new cUnifiedGraphsConfigData;
    case SouthValuesOnly: return new cValuesOnlyConfigData;
    case SouthMeters: return new cSouthMeterConfigData;
    case SouthGeneralInfo: return new cGeneralInfoConfigData;
    case SouthRTA: return new cRTAConfigData;
    case SouthPEQWithRTA: return new cPEQWithRTAConfigData;
    case SouthBigClock: return new cBigClockConfigData;
    }
    ERR_TRACE("Unhandled type");
    return nullptr;
}

cSouthConfigDataBase *cSouthConfigDataBase::FactoryCreateConfigData(const cJTNetMessage &message, int &position,
                                                                    eSouthViewType type)
{
    using namespace SouthConfigDataDetail;
    if (unsigned(type) >= unsigned(NUMBER_OF_VIEW_TYPES))
    {
        ERR_TRACE("Unhandled type");
        return nullptr;
    }
    if (!HasBytes(message, position, OWN_MESSAGE_LENGTH[type]))
    {
        ERR_TRACE("South view record of type %d cut short at byte %d of %d", int(type), position,
                  int(message.GetLength()));
        return nullptr;
    }
    std::unique_ptr<cSouthConfigDataBase> config(FactoryCreateConfigData(type));
    switch (type)
    {
    case SouthSeparateGraphs:
    case SouthUnifiedGraph: static_cast<cGraphsConfigDataBase &>(*config).ReadFromMessage(message, position); break;
    case SouthMeters: static_cast<cSouthMeterConfigData &>(*config).ReadFromMessage(message, position); break;
    case SouthGeneralInfo:
        if (!static_cast<cGeneralInfoConfigData &>(*config).ReadFromMessage(message, position))
            return nullptr;
        break;
    case SouthRTA: static_cast<cRTAConfigData &>(*config).ReadFromMessage(message, position); break;
    case SouthValuesOnly:
    case SouthPEQWithRTA:
    case SouthBigClock: break;
    }
    return config.release();
}

cSouthConfigDataBase *cSouthConfigDataBase::GetBaseConfigFromMessage(const cJTNetMessage &message, int &position)
{
    if (!SouthConfigDataDetail::HasBytes(message, position, 1))
    {
        ERR_TRACE("South view record missing at byte %d of %d", position, int(message.GetLength()));
        return nullptr;
    }
    const eSouthViewType type = eSouthViewType(message.GetDataBufferUBYTE(position));
    ++position;
    return FactoryCreateConfigData(message, position, type);
}

bool cSouthConfigDataBase::TakeNumber(QStringList &parts, int &value)
{
    if (parts.isEmpty())
        return false;
    value = parts.takeFirst().toInt(); // 0 when it is no number
    return true;
}

cSouthConfigDataBase *cSouthConfigDataBase::DeserialiseConfig(const QString &line)
{
    // The line end, if any, goes first, so that a line short of fields is
    // seen as such instead of reading its line end as a field.
    QStringList parts = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    int type = 0;
    if (!TakeNumber(parts, type) || type < 0 || type >= NUMBER_OF_VIEW_TYPES)
        return nullptr;
    std::unique_ptr<cSouthConfigDataBase> config(FactoryCreateConfigData(eSouthViewType(type)));
    bool whole = true;
    switch (eSouthViewType(type))
    {
    case SouthSeparateGraphs:
    case SouthUnifiedGraph: whole = static_cast<cGraphsConfigDataBase &>(*config).ReadFromText(parts); break;
    case SouthMeters: whole = static_cast<cSouthMeterConfigData &>(*config).ReadFromText(parts); break;
    case SouthGeneralInfo: whole = static_cast<cGeneralInfoConfigData &>(*config).ReadFromText(parts); break;
    case SouthRTA: whole = static_cast<cRTAConfigData &>(*config).ReadFromText(parts); break;
    case SouthValuesOnly:
    case SouthPEQWithRTA:
    case SouthBigClock: break;
    }
    if (!whole)
    {
        ERR_TRACE("South view line of type %d cut short", type);
        return nullptr;
    }
    return config.release();
}

QTextStream &operator<<(QTextStream &stream, const cSouthConfigDataBase &config)
{
    SouthConfigDataDetail::WriteNumber(stream, int(config.GetViewType()));
    config.Serialise(stream);
    return stream;
}

void cGraphsConfigDataBase::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(ShowValuesOnChannelSelect ? 1 : 0, position++);
}

void cGraphsConfigDataBase::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, ShowValuesOnChannelSelect ? 1 : 0);
}

void cGraphsConfigDataBase::ReadFromMessage(const cJTNetMessage &message, int &position)
{
    ShowValuesOnChannelSelect = UBYTEToBool(message.GetDataBufferUBYTE(position++));
}

bool cGraphsConfigDataBase::ReadFromText(QStringList &parts)
{
    int show = 0;
    if (!TakeNumber(parts, show))
        return false;
    ShowValuesOnChannelSelect = show != 0;
    return true;
}

void cSouthMeterConfigData::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(UBYTE(Bank), position++);
    message.SetDataBufferUBYTE(UBYTE(InputMeterPoint), position++);
    message.SetDataBufferUBYTE(UBYTE(MixMeterPoint), position++);
}

void cSouthMeterConfigData::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, Bank);
    SouthConfigDataDetail::WriteNumber(stream, InputMeterPoint);
    SouthConfigDataDetail::WriteNumber(stream, MixMeterPoint);
}

void cSouthMeterConfigData::ReadFromMessage(const cJTNetMessage &message, int &position)
{
    // Out-of-range numbers from the wire fall back to the first bank and
    // the first pick-off point.
    auto below = [](int value, int limit) { return value < limit ? value : 0; };
    Bank = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_BANKS);
    InputMeterPoint = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_METER_POINTS);
    MixMeterPoint = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_METER_POINTS);
}

bool cSouthMeterConfigData::ReadFromText(QStringList &parts)
{
    return TakeNumber(parts, Bank) && TakeNumber(parts, InputMeterPoint) && TakeNumber(parts, MixMeterPoint);
}

void cGeneralInfoConfigData::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(UBYTE(fillOption), position++);
    message.SetDataBufferUWORD(UWORD(chosenFields.size()), position);
    position += 2;
    for (int field : chosenFields)
    {
        message.SetDataBufferUWORD(UWORD(field), position);
        position += 2;
    }
}

void cGeneralInfoConfigData::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, fillOption);
    SouthConfigDataDetail::WriteNumber(stream, int(chosenFields.size()));
    for (int field : chosenFields)
        SouthConfigDataDetail::WriteNumber(stream, field);
}

bool cGeneralInfoConfigData::ReadFromMessage(const cJTNetMessage &message, int &position)
{
    // The fill option and the count are there (the factory checked three
    // bytes); the fields must be too.
    fillOption = message.GetDataBufferUBYTE(position++);
    const int count = message.GetDataBufferUWORD(position);
    position += 2;
    if (!SouthConfigDataDetail::HasBytes(message, position, 2 * count))
    {
        ERR_TRACE("South information view of %d fields cut short at byte %d of %d", count, position,
                  int(message.GetLength()));
        return false;
    }
    chosenFields.clear();
    for (int i = 0; i < count; ++i, position += 2)
        chosenFields.append(message.GetDataBufferUWORD(position));
    return true;
}

bool cGeneralInfoConfigData::ReadFromText(QStringList &parts)
{
    int count = 0;
    if (!TakeNumber(parts, fillOption) || !TakeNumber(parts, count) || count > MAX_CHOSEN_FIELDS)
        return false;
    chosenFields.clear();
    for (int i = 0; i < count; ++i)
    {
        int field = 0;
        if (!TakeNumber(parts, field))
            return false;
        chosenFields.append(field);
    }
    return true;
}

void cRTAConfigData::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(UBYTE(rtaType), position++);
    message.SetDataBufferUBYTE(UBYTE(rtaNumber), position++);
}

void cRTAConfigData::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, rtaType);
    SouthConfigDataDetail::WriteNumber(stream, rtaNumber);
}

void cRTAConfigData::ReadFromMessage(const cJTNetMessage &message, int &position)
{
    rtaType = message.GetDataBufferUBYTE(position++);
    rtaNumber = message.GetDataBufferUBYTE(position++);
}

bool cRTAConfigData::ReadFromText(QStringList &parts)
{
    return TakeNumber(parts, rtaType) && TakeNumber(parts, rtaNumber);
}
