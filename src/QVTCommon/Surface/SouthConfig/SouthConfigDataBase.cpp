/*
 * Converts the south view records to and from message bytes and comma-separated text. Reading goes
 * through the factories: they check that the source holds the whole record, then Construct picks
 * the class by type and its constructor takes the fields in the order the writers put them. The
 * message position and the list of text parts are cursors shared along that path, moved on by
 * whoever reads or writes. A change to a view's fields must therefore be made in its readers, its
 * writers, its length and the two tables below alike.
 */
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <QTextStream>

#include <algorithm>

namespace SouthConfigDataDetail
{
// The fixed byte count of each view's own fields in the message form; the
// general-information view adds two bytes per chosen field.
constexpr int OWN_MESSAGE_LENGTH[cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES] = {1, 1, 0, 3, 3, 2, 0, 0};
// The fixed field count of each view's text form; the general-information
// view adds its count of fields.
constexpr int OWN_TEXT_FIELDS[cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES] = {1, 1, 0, 3, 2, 2, 0, 0};

// Guards the table lookups: a type cast from a raw byte or a text number may hold a value outside
// the enum, such as 200 or -1.
bool IsKnownType(int type) { return type >= 0 && type < cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES; }

// The sum is made in 64 bits so that a large position cannot overflow. A record may end exactly at
// the message's end: with length 10 and position 7, three bytes fit and four do not.
bool HasBytes(const cJTNetMessage &message, int position, int count)
{
    return position >= 0 && count >= 0 && qint64(position) + count <= qint64(message.GetLength());
}

// The comma follows the last number too; DeserialiseConfig skips the empty part this leaves. A
// meter record of bank 2 with default points becomes "3,2,5,15,".
void WriteNumber(QTextStream &stream, int value) { stream << value << ','; }

// The record of a known type made by its default constructor, its message
// constructor (message, position) or its text constructor (parts); null for
// an unknown type.
template <typename... tSource>
cSouthConfigDataBase *Construct(cSouthConfigDataBase::eSouthViewType type, tSource &...source)
{
    // The sources are passed on as references, so the caller sees its position or parts moved by
    // the constructor. Every class listed needs all three constructor forms for the template to
    // compile, even those that ignore their arguments. The caller owns the result.
    switch (type)
    {
    case cSouthConfigDataBase::SouthSeparateGraphs: return new cSeparateGraphsConfigData(source...);
    case cSouthConfigDataBase::SouthUnifiedGraph: return new cUnifiedGraphsConfigData(source...);
    case cSouthConfigDataBase::SouthValuesOnly: return new cValuesOnlyConfigData(source...);
    case cSouthConfigDataBase::SouthMeters: return new cSouthMeterConfigData(source...);
    case cSouthConfigDataBase::SouthGeneralInfo: return new cGeneralInfoConfigData(source...);
    case cSouthConfigDataBase::SouthRTA: return new cRTAConfigData(source...);
    case cSouthConfigDataBase::SouthPEQWithRTA: return new cPEQWithRTAConfigData(source...);
    case cSouthConfigDataBase::SouthBigClock: return new cBigClockConfigData(source...);
    }
    return nullptr;
}
} // namespace SouthConfigDataDetail

bool cSouthConfigDataBase::FillMessage(cJTNetMessage &message, int &position) const
{
    // Checked for the whole record, type byte included, before the first write, as the
    // FillMessageWithConfig methods do no check of their own.
    if (!SouthConfigDataDetail::HasBytes(message, position, CalculateMessageLength()))
    {
        ERR_TRACE("South view record of type %d (%d bytes) does not fit at byte %d of %d", int(mViewType),
                  int(CalculateMessageLength()), position, int(message.GetLength()));
        return false;
    }
    message.SetDataBufferUBYTE(UBYTE(mViewType), position);
    ++position;
    FillMessageWithConfig(message, position);
    return true;
}

cSouthConfigDataBase *cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType type)
{
    cSouthConfigDataBase *config = SouthConfigDataDetail::Construct(type);
    if (!config)
        ERR_TRACE("Unhandled type");
    return config;
}

bool cSouthConfigDataBase::MessageHoldsConfig(const cJTNetMessage &message, int position, eSouthViewType type)
{
    using namespace SouthConfigDataDetail;
    if (!IsKnownType(type))
        return false;
    // The position is that of the first own field, after the type byte. The fixed part is checked
    // first because the field count can only be read once it is known to be there.
    bool whole = HasBytes(message, position, OWN_MESSAGE_LENGTH[type]);
    int count = 0;
    if (whole && type == SouthGeneralInfo)
    {
        // The count word follows the one-byte fill option. At position 1 with a count of 4, the
        // fixed part takes bytes 1 to 3 and the fields bytes 4 to 11, so the message must be at
        // least 12 bytes long.
        count = message.GetDataBufferUWORD(position + 1);
        whole = HasBytes(message, position + OWN_MESSAGE_LENGTH[type], 2 * count);
    }
    // A count above 0 means that the fixed part was there and the list was cut; otherwise the
    // general trace below applies.
    if (!whole && type == SouthGeneralInfo && count > 0)
        ERR_TRACE("South information view of %d fields cut short at byte %d of %d", count, position,
                  int(message.GetLength()));
    else if (!whole)
        ERR_TRACE("South view record of type %d cut short at byte %d of %d", int(type), position,
                  int(message.GetLength()));
    return whole;
}

cSouthConfigDataBase *cSouthConfigDataBase::FactoryCreateConfigData(const cJTNetMessage &message, int &position,
                                                                    eSouthViewType type)
{
    // Tested here as well because MessageHoldsConfig turns down an unknown type without a trace.
    if (!SouthConfigDataDetail::IsKnownType(type))
    {
        ERR_TRACE("Unhandled type");
        return nullptr;
    }
    if (!MessageHoldsConfig(message, position, type))
        return nullptr;
    return SouthConfigDataDetail::Construct(type, message, position);
}

cSouthConfigDataBase *cSouthConfigDataBase::GetBaseConfigFromMessage(const cJTNetMessage &message, int &position)
{
    if (!SouthConfigDataDetail::HasBytes(message, position, 1))
    {
        ERR_TRACE("South view record missing at byte %d of %d", position, int(message.GetLength()));
        return nullptr;
    }
    const eSouthViewType type = eSouthViewType(message.GetDataBufferUBYTE(position));
    // Moved on before the record is checked, so a known type whose record is cut short also leaves
    // the position one byte further.
    ++position;
    return FactoryCreateConfigData(message, position, type);
}

void cSouthConfigDataBase::TakeNumber(QStringList &parts, int &value)
{
    if (!parts.isEmpty())
        value = parts.takeFirst().toInt(); // 0 when it is no number
}

bool cSouthConfigDataBase::TextHoldsConfig(const QStringList &parts, eSouthViewType type)
{
    using namespace SouthConfigDataDetail;
    if (!IsKnownType(type))
        return false;
    int needed = OWN_TEXT_FIELDS[type];
    bool whole = parts.size() >= needed;
    if (whole && type == SouthGeneralInfo)
    {
        // The type has already been taken off, so part 0 is the fill option and part 1 the count.
        // For "4,1,3,0,6,7" five parts remain and 2 + 3 are needed: the line is whole. Surplus
        // parts are not refused.
        const int count = parts[1].toInt();
        // Refusing a huge count before it is added also keeps the sum below from overflowing.
        if (count > cGeneralInfoConfigData::MAX_CHOSEN_FIELDS)
        {
            ERR_TRACE("South information view line of %d fields: more than a message can carry", count);
            return false;
        }
        // A negative count stands for no fields, just as the loop in the text constructor then
        // makes no pass.
        needed += std::max(count, 0);
        whole = parts.size() >= needed;
    }
    if (!whole)
        ERR_TRACE("South view line of type %d cut short: %d of %d fields", int(type), int(parts.size()), needed);
    return whole;
}

cSouthConfigDataBase *cSouthConfigDataBase::DeserialiseConfig(const QString &line)
{
    // The line end, if any, goes first, so that a line short of fields is
    // seen as such instead of reading its line end as a field.
    QStringList parts = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Stays -1 when the line is empty, as TakeNumber then leaves it alone; a blank line thus gives
    // null without a trace.
    int type = -1;
    TakeNumber(parts, type);
    if (!SouthConfigDataDetail::IsKnownType(type) || !TextHoldsConfig(parts, eSouthViewType(type)))
        return nullptr;
    return SouthConfigDataDetail::Construct(eSouthViewType(type), parts);
}

QTextStream &operator<<(QTextStream &stream, const cSouthConfigDataBase &config)
{
    SouthConfigDataDetail::WriteNumber(stream, int(config.GetType()));
    config.Serialise(stream);
    return stream;
}

// ---- graphs

void cGraphsConfigDataBase::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(ShowValuesOnChannelSelect), position++);
}

void cGraphsConfigDataBase::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, ShowValuesOnChannelSelect ? 1 : 0);
}

void cGraphsConfigDataBase::ReadFromMessage(const cJTNetMessage &message, int &position)
{
    // Asking for GetType lets one body serve both graph views, whose own fields are one byte each.
    // The type is already set, since the constructors delegate to the default one before reading.
    if (MessageHoldsConfig(message, position, GetType()))
        ShowValuesOnChannelSelect = UBYTEToBool(message.GetDataBufferUBYTE(position++));
}

void cGraphsConfigDataBase::ReadFromText(QStringList &parts)
{
    // Starts from the present value so that a missing part keeps it; any number other than 0
    // counts as true.
    int show = ShowValuesOnChannelSelect ? 1 : 0;
    TakeNumber(parts, show);
    ShowValuesOnChannelSelect = show != 0;
}

bool cGraphsConfigDataBase::HasEqualFields(const cSouthConfigDataBase &other) const
{
    // The cast relies on operator== having compared the types before it calls this; the other
    // HasEqualFields methods rely on it too.
    return ShowValuesOnChannelSelect == static_cast<const cGraphsConfigDataBase &>(other).ShowValuesOnChannelSelect;
}

// Delegating first sets the type and the defaults, which are what remains if the message turns out
// too short.
cSeparateGraphsConfigData::cSeparateGraphsConfigData(const cJTNetMessage &message, int &position)
    : cSeparateGraphsConfigData()
{
    ReadFromMessage(message, position);
}

cSeparateGraphsConfigData::cSeparateGraphsConfigData(QStringList &parts) : cSeparateGraphsConfigData()
{
    ReadFromText(parts);
}

cUnifiedGraphsConfigData::cUnifiedGraphsConfigData(const cJTNetMessage &message, int &position)
    : cUnifiedGraphsConfigData()
{
    ReadFromMessage(message, position);
}

cUnifiedGraphsConfigData::cUnifiedGraphsConfigData(QStringList &parts) : cUnifiedGraphsConfigData()
{
    ReadFromText(parts);
}

// ---- meters

cSouthMeterConfigData::cSouthMeterConfigData(const cJTNetMessage &message, int &position) : cSouthMeterConfigData()
{
    // The factory has made this check already; it is repeated for callers that use the constructor
    // directly.
    if (!MessageHoldsConfig(message, position, SouthMeters))
        return;
    // Out-of-range numbers from the wire fall back to the first bank and
    // the first pick-off point.
    auto below = [](int value, int limit) { return value < limit ? value : 0; };
    // Only an upper limit is needed, as a byte is never negative: bank 7 is kept and 8 becomes 0,
    // point 62 is kept and 63 becomes 0.
    Bank = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_BANKS);
    InputMeterPoint = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_METER_POINTS);
    MixMeterPoint = below(message.GetDataBufferUBYTE(position++), NUMBER_OF_METER_POINTS);
}

cSouthMeterConfigData::cSouthMeterConfigData(QStringList &parts) : cSouthMeterConfigData()
{
    // The order must be that of Serialise, since the text carries no field names.
    TakeNumber(parts, Bank);
    TakeNumber(parts, InputMeterPoint);
    TakeNumber(parts, MixMeterPoint);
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

bool cSouthMeterConfigData::HasEqualFields(const cSouthConfigDataBase &other) const
{
    const auto &meters = static_cast<const cSouthMeterConfigData &>(other);
    return Bank == meters.Bank && InputMeterPoint == meters.InputMeterPoint && MixMeterPoint == meters.MixMeterPoint;
}

// ---- general information

cGeneralInfoConfigData::cGeneralInfoConfigData(const cJTNetMessage &message, int &position) : cGeneralInfoConfigData()
{
    if (!MessageHoldsConfig(message, position, SouthGeneralInfo))
        return;
    fillOption = message.GetDataBufferUBYTE(position++);
    const int count = message.GetDataBufferUWORD(position);
    position += 2;
    // The check above has already covered all `count` words, so the loop needs no test of its own.
    for (int i = 0; i < count; ++i, position += 2)
        chosenFields.append(message.GetDataBufferUWORD(position));
}

cGeneralInfoConfigData::cGeneralInfoConfigData(QStringList &parts) : cGeneralInfoConfigData()
{
    int count = 0;
    TakeNumber(parts, fillOption);
    TakeNumber(parts, count);
    if (count > MAX_CHOSEN_FIELDS)
        return;
    // Ends early when the parts run out, so a record built directly from a short line keeps the
    // fields it did find.
    for (int i = 0; i < count && !parts.isEmpty(); ++i)
    {
        int field = 0;
        TakeNumber(parts, field);
        chosenFields.append(field);
    }
}

// The cap is 32765 fields: type byte, 3 fixed bytes and 65530 bytes of fields make 65534, which
// fits a 16-bit length, while one more field would make 65536. Length, message and text all use
// this count, so they agree on a list that is too long.
int cGeneralInfoConfigData::WrittenFieldCount() const { return std::min(int(chosenFields.size()), MAX_CHOSEN_FIELDS); }

// One byte of fill option, two of count, two per field: four fields give 11, and FillMessage needs
// 12 with the type byte.
UWORD cGeneralInfoConfigData::CalculateConfigMessageLength() const { return UWORD(3 + 2 * WrittenFieldCount()); }

void cGeneralInfoConfigData::FillMessageWithConfig(cJTNetMessage &message, int &position) const
{
    const int count = WrittenFieldCount();
    message.SetDataBufferUBYTE(UBYTE(fillOption), position++);
    message.SetDataBufferUWORD(UWORD(count), position);
    position += 2;
    for (int i = 0; i < count; ++i, position += 2)
        message.SetDataBufferUWORD(UWORD(chosenFields[i]), position);
}

void cGeneralInfoConfigData::Serialise(QTextStream &stream) const
{
    SouthConfigDataDetail::WriteNumber(stream, fillOption);
    // Writing the capped count keeps the line within what TextHoldsConfig accepts on reading it
    // back.
    const int count = WrittenFieldCount();
    SouthConfigDataDetail::WriteNumber(stream, count);
    for (int i = 0; i < count; ++i)
        SouthConfigDataDetail::WriteNumber(stream, chosenFields[i]);
}

bool cGeneralInfoConfigData::HasEqualFields(const cSouthConfigDataBase &other) const
{
    const auto &info = static_cast<const cGeneralInfoConfigData &>(other);
    // Compares the whole lists, beyond the written limit too, and in order: the same fields
    // arranged differently are not equal.
    return fillOption == info.fillOption && chosenFields == info.chosenFields;
}

// ---- analyser

cRTAConfigData::cRTAConfigData(const cJTNetMessage &message, int &position) : cRTAConfigData()
{
    if (!MessageHoldsConfig(message, position, SouthRTA))
        return;
    // Both bytes are kept as they come, with no range check like that of the meter record.
    rtaType = message.GetDataBufferUBYTE(position++);
    rtaNumber = message.GetDataBufferUBYTE(position++);
}

cRTAConfigData::cRTAConfigData(QStringList &parts) : cRTAConfigData()
{
    TakeNumber(parts, rtaType);
    TakeNumber(parts, rtaNumber);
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

bool cRTAConfigData::HasEqualFields(const cSouthConfigDataBase &other) const
{
    const auto &rta = static_cast<const cRTAConfigData &>(other);
    return rtaType == rta.rtaType && rtaNumber == rta.rtaNumber;
}
