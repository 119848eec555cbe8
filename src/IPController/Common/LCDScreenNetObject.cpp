/*
 * Turns the parameter messages of a controller's LCD screen into calls on the driver that presents
 * it. EntrypointMessage sorts them by method: single values go straight to a setter, while the
 * north and south widgets carry several fields and have helpers of their own. Lengths are checked
 * with Holds before fixed fields are read, and TextFrom takes texts from the end of a payload. The
 * driver owns the net object and deletes it under the dispatch lock.
 */
#include "IPController/Common/LCDScreenNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

namespace LCDScreenNetObjectDetail
{
// A key picture: the type, the off picture (the manager sends 0, grey),
// the on picture, the state, then the text.
constexpr int BUTTON_OFF_OFFSET = 1;
constexpr int BUTTON_ON_OFFSET = 2;
constexpr int BUTTON_STATE_OFFSET = 3;
constexpr int BUTTON_TEXT_OFFSET = 4;
constexpr int NORTH_TEXT_OFFSET = 1;
// A south text has an alignment byte between type and text, so its text starts one byte later than
// a north text.
constexpr int SOUTH_ALIGN_OFFSET = 1;
constexpr int SOUTH_TEXT_OFFSET = 2;
} // namespace LCDScreenNetObjectDetail

cLCDScreenDriverBase::cLCDScreenDriverBase(const char *name)
{
    if (name != nullptr && name[0] != '\0')
        mNetObject = MakeNetObject<cLCDScreenNetObject>(name, this);
}

cLCDScreenDriverBase::~cLCDScreenDriverBase()
{
    DestroyDriver();
}

void cLCDScreenDriverBase::DestroyDriver()
{
    // The lock waits for a message being handled, so the object is not deleted in the middle of a
    // call into the driver.
    cSyscallPollLocker lock;
    mNetObject.reset();
}

cLCDScreenNetObject::cLCDScreenNetObject(const char *name, cLCDScreenDriverBase *driver)
    : cNetObject(name, IPControllerScreenProtocol::SCREEN_PARAMETERS, false, false), mDriver(driver)
{
}

cLCDScreenNetObject::~cLCDScreenNetObject() = default;

// The text ends at the first zero byte or, without one, at the end of the payload, so a terminator
// is not required. The bytes 'A', 'B', 0, 'C' read from offset 0 give "AB"; an offset equal to the
// length gives an empty text.
std::string cLCDScreenNetObject::TextFrom(const cJTNetMessage &message, int offset)
{
    const int length = message.GetLength();
    if (offset < 0 || offset >= length)
        return {};
    const char *bytes = reinterpret_cast<const char *>(message.GetDataBuffer()) + offset;
    const void *end = memchr(bytes, 0, size_t(length - offset));
    const size_t size = end != nullptr ? size_t(static_cast<const char *>(end) - bytes) : size_t(length - offset);
    return std::string(bytes, size);
}

bool cLCDScreenNetObject::Holds(const cJTNetMessage &message, int needed) const
{
    if (message.GetLength() >= needed)
        return true;
    ERR_TRACE("LCD screen message 0x%X of %u bytes, %d needed", unsigned(message.mMethod),
              unsigned(message.GetLength()), needed);
    return false;
}

void cLCDScreenNetObject::NorthWidget(const cJTNetMessage &message)
{
    using namespace LCDScreenNetObjectDetail;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    // The type is passed on before the rest is checked, so the driver also receives an unknown
    // type, or the type of a button message that proves too short.
    mDriver->SetNorthWidgetType(eLCDNorthWidgetType(type));
    switch (type)
    {
    case LCD_NORTH_WIDGET_BUTTON:
        // Four bytes cover type, both pictures and state. A message of exactly four is accepted
        // and sets an empty text.
        if (!Holds(message, BUTTON_TEXT_OFFSET))
            return;
        mDriver->SetNorthButtonImages(eLCDButtonImages(message.GetDataBufferUBYTE(BUTTON_OFF_OFFSET)),
                                      eLCDButtonImages(message.GetDataBufferUBYTE(BUTTON_ON_OFFSET)));
        mDriver->SetNorthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(BUTTON_STATE_OFFSET)));
        mDriver->SetNorthButtonText(TextFrom(message, BUTTON_TEXT_OFFSET));
        break;
    case LCD_NORTH_WIDGET_TEXT: mDriver->SetNorthTextWidgetText(TextFrom(message, NORTH_TEXT_OFFSET)); break;
    default: ERR_TRACE("Unknown North widget type"); break;
    }
}

void cLCDScreenNetObject::SouthWidget(const cJTNetMessage &message)
{
    using namespace LCDScreenNetObjectDetail;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    mDriver->SetSouthWidgetType(eLCDSouthWidgetType(type));
    switch (type)
    {
    // These two need nothing beyond the type; their values come in P_SOUTH_GAIN_VALUE and
    // P_SOUTH_PAN_VALUE.
    case LCD_SOUTH_WIDGET_GAIN:
    case LCD_SOUTH_WIDGET_PAN: break;
    case LCD_SOUTH_WIDGET_BUTTON:
        if (!Holds(message, BUTTON_TEXT_OFFSET))
            return;
        mDriver->SetSouthButtonImages(eLCDButtonImages(message.GetDataBufferUBYTE(BUTTON_OFF_OFFSET)),
                                      eLCDButtonImages(message.GetDataBufferUBYTE(BUTTON_ON_OFFSET)));
        mDriver->SetSouthButtonWidgetState(UBYTEToBool(message.GetDataBufferUBYTE(BUTTON_STATE_OFFSET)));
        mDriver->SetSouthButtonText(TextFrom(message, BUTTON_TEXT_OFFSET));
        break;
    case LCD_SOUTH_WIDGET_TEXT:
        if (!Holds(message, SOUTH_TEXT_OFFSET))
            return;
        mDriver->SetSouthTextWidgetTextAlign(eTextHAlign(message.GetDataBufferUBYTE(SOUTH_ALIGN_OFFSET)));
        mDriver->SetSouthTextWidgetText(TextFrom(message, SOUTH_TEXT_OFFSET));
        break;
    default: ERR_TRACE("Unknown South widget type"); break;
    }
}

void cLCDScreenNetObject::EntrypointMessage(cJTNetMessage &message)
{
    namespace S = IPControllerScreenProtocol;
    const UWORD method = message.mMethod;
    // The range test relies on the screen's method numbers lying between these two. A number
    // inside the range without a case below is dropped and does not reach the base class.
    if (method < S::P_CHANNEL_COLOUR || method > S::P_SOUTH_PAN_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // NorthWidget and SouthWidget use the driver without a test of their own and depend on this
    // one.
    if (mDriver == nullptr)
        return;
    // The texts may be empty; every other parameter starts with a byte.
    if (method != S::P_MID_AREA_TEXT_1 && method != S::P_MID_AREA_TEXT_2 && !Holds(message, 1))
        return;
    const UBYTE first = message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case S::P_CHANNEL_COLOUR: mDriver->SetBorderColour(eIPCtlrLCDBacklightColours(first)); break;
    case S::P_MIX_SEND_COLOUR: mDriver->SetMixSendColour(eIPCtlrLCDBacklightColours(first)); break;
    case S::P_NORTH_WIDGET: NorthWidget(message); break;
    // Changes the state alone; the pictures and text from the last P_NORTH_WIDGET are not sent
    // again.
    case S::P_NORTH_STATE: mDriver->SetNorthButtonWidgetState(UBYTEToBool(first)); break;
    case S::P_MID_AREA_TEXT_1: mDriver->SetMidAreaText1(TextFrom(message, 0)); break;
    case S::P_MID_AREA_TEXT_2: mDriver->SetMidAreaText2(TextFrom(message, 0)); break;
    case S::P_EAST_WIDGET_TYPE: mDriver->SetEastWidgetType(eLCDEastWidgetType(first)); break;
    case S::P_EAST_FADER_VALUE: mDriver->SetEastFaderWidgetValue(first); break;
    case S::P_EAST_METER_VALUE: mDriver->SetEastMeterWidgetValue(first); break;
    case S::P_SOUTH_WIDGET: SouthWidget(message); break;
    case S::P_SOUTH_STATE: mDriver->SetSouthButtonWidgetState(UBYTEToBool(first)); break;
    case S::P_SOUTH_GAIN_VALUE: mDriver->SetSouthGainWidgetValue(first); break;
    // Pan is the one signed value: the byte 0xFF arrives as -1, where gain would give 255.
    case S::P_SOUTH_PAN_VALUE: mDriver->SetSouthPanWidgetValue(SBYTE(first)); break;
    default: break;
    }
}
