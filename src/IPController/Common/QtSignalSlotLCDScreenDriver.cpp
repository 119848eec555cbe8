/*
 * Turns screen operations into stored property values and change signals for QML. An operation
 * first works out what it stores on the calling thread (a colour, cut text or scaled number),
 * captures it by value in a lambda and gives that to OnGuiThread, which runs it at once or queues
 * it. After construction only these lambdas write the members, so no lock is needed while the
 * getters stay on the GUI thread. Queued stores run in the order they were posted, so the last one
 * wins. The destructor must cut off the net object before any member goes.
 */
#include "IPController/Common/QtSignalSlotLCDScreenDriver.h"

#include "JTNet/Core/Trace.h"

#include <QMetaObject>
#include <QThread>

#include <utility>

namespace QtSignalSlotLCDScreenDriverDetail
{
namespace S = IPControllerScreenProtocol;
// Divisor for the unsigned byte values: 0 gives 0.0 and 255 gives exactly 1.0.
constexpr int FULL_SCALE = 255;
// A signed byte reaches -128 but only +127, so each side has its own divisor and both ends land
// exactly on -1.0 and 1.0.
constexpr int PAN_NEGATIVE_SCALE = 128;
constexpr int PAN_POSITIVE_SCALE = 127;
} // namespace QtSignalSlotLCDScreenDriverDetail

cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(const char *name)
    : QObject(nullptr), cLCDScreenDriverBase(name)
{
    mBorderColour = TextColourForLCDBackLightColour(IPCTLR_LCD_BACKLIGHT_OFF);
    // Virtual calls made in a constructor run this class's mapping, so a derived override has no
    // effect on these starting colours.
    const QColor off = LCDBacklightColourToQColor(IPCTLR_LCD_BACKLIGHT_OFF);
    mMixSendColour = off;
    mNorthOffColour = off;
    mNorthOnColour = off;
    mSouthOffColour = off;
    mSouthOnColour = off;
}

cQtSignalSlotLCDScreenDriver::~cQtSignalSlotLCDScreenDriver()
{
    // Before this part goes, so that no message reaches it half destroyed.
    DestroyDriver();
}

void cQtSignalSlotLCDScreenDriver::OnGuiThread(std::function<void()> store)
{
    // The queued call must not become a blocking one: DestroyDriver waits for the dispatch lock,
    // so a dispatch thread waiting here for the GUI thread could leave the two waiting for each
    // other.
    if (QThread::currentThread() == thread())
        store();
    else
        QMetaObject::invokeMethod(this, std::move(store), Qt::QueuedConnection);
}

QString cQtSignalSlotLCDScreenDriver::Cut(const std::string &text, int length)
{
    // Decoded first and cut afterwards, so the limit counts UTF-16 units, not bytes, and a
    // multi-byte sequence is not split by it: "é" is two bytes in `text` but counts as one.
    return QString::fromUtf8(text.data(), int(text.size())).left(length);
}

// The switch works on the plain number because the enum names only its two ends. A number outside
// 1 to 7, negative ones included, gets the same dark grey as 0.
QColor cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour) const
{
    switch (int(colour))
    {
    case 1: return QColor(255, 69, 74);
    case 2: return QColor(46, 204, 113);
    case 3: return QColor(245, 215, 110);
    case 4: return QColor(68, 108, 179);
    case 5: return QColor(200, 80, 200);
    case 6: return QColor(78, 205, 196);
    case 7: return QColor(225, 225, 225);
    default: return QColor(30, 30, 30);
    }
}

// The known images return from inside the switch, so only an unknown one reaches the trace below.
// It still yields a valid colour, a light grey, and the caller's store goes ahead.
QColor cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages image) const
{
    switch (image)
    {
    case LCD_BUTTON_IMAGE_OFF: return QColor(130, 130, 130);
    case LCD_BUTTON_IMAGE_RED: return QColor(237, 28, 36);
    case LCD_BUTTON_IMAGE_GREEN: return QColor(140, 197, 64);
    case LCD_BUTTON_IMAGE_YELLOW: return QColor(255, 242, 0);
    case LCD_BUTTON_IMAGE_BLUE: return QColor(0, 174, 239);
    }
    ERR_TRACE("Unknown eLCDButtonImages type");
    return QColor(225, 225, 225);
}

// White whatever the backlight. The argument is there for overrides that choose by colour.
QColor cQtSignalSlotLCDScreenDriver::TextColourForLCDBackLightColour(eIPCtlrLCDBacklightColours) const
{
    return QColor(255, 255, 255);
}

// One step lighter per channel than the 30, 30, 30 that LCDBacklightColourToQColor gives for off,
// so the two do not compare equal.
QColor cQtSignalSlotLCDScreenDriver::getLCDDefaultColour() const
{
    return QColor(31, 31, 31);
}

void cQtSignalSlotLCDScreenDriver::SetBorderColour(eIPCtlrLCDBacklightColours colour)
{
    const QColor border = LCDBacklightColourToQColor(colour);
    const QColor text = TextColourForLCDBackLightColour(colour);
    OnGuiThread([this, border, text] {
        // Both members are set before either signal goes out, so a slot on the border signal
        // already reads the text colour that belongs to it.
        mBorderColour = border;
        mTextColour = text;
        emit BorderColourChanged();
        emit TextColourChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetMixSendColour(eIPCtlrLCDBacklightColours colour)
{
    const QColor mix = LCDBacklightColourToQColor(colour);
    OnGuiThread([this, mix] {
        mMixSendColour = mix;
        emit MixSendColourChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetNorthWidgetType(eLCDNorthWidgetType type)
{
    OnGuiThread([this, type] {
        mNorthWidgetType = int(type);
        emit NorthWidgetTypeChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on)
{
    const QColor offColour = ButtonImageTypeToQColor(off);
    const QColor onColour = ButtonImageTypeToQColor(on);
    OnGuiThread([this, offColour, onColour] {
        // Unlike the border and text pair, the off colour is announced before the on colour is
        // stored: a slot on the first signal still reads the previous on colour.
        mNorthOffColour = offColour;
        emit NorthButtonWidgetOffColourChanged();
        mNorthOnColour = onColour;
        emit NorthButtonWidgetOnColourChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonText(const std::string &text)
{
    const QString cut = Cut(text, QtSignalSlotLCDScreenDriverDetail::S::NORTH_TEXT_LENGTH);
    OnGuiThread([this, cut] {
        mNorthText = cut;
        emit NorthTextChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonWidgetState(bool lit)
{
    OnGuiThread([this, lit] {
        mNorthState = lit;
        emit NorthButtonWidgetStateChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetNorthTextWidgetText(const std::string &text)
{
    // The text widget has no member of its own. It shares the north text, length limit and signal
    // with the button, so whichever was sent last shows in both.
    SetNorthButtonText(text);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText1(const std::string &text)
{
    const QString cut = Cut(text, QtSignalSlotLCDScreenDriverDetail::S::MID_AREA_TEXT_1_LENGTH);
    OnGuiThread([this, cut] {
        mMidAreaText1 = cut;
        emit MidAreaText1Changed();
    });
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText2(const std::string &text)
{
    const QString cut = Cut(text, QtSignalSlotLCDScreenDriverDetail::S::MID_AREA_TEXT_2_LENGTH);
    OnGuiThread([this, cut] {
        mMidAreaText2 = cut;
        emit MidAreaText2Changed();
    });
}

void cQtSignalSlotLCDScreenDriver::SetEastWidgetType(eLCDEastWidgetType type)
{
    OnGuiThread([this, type] {
        mEastWidgetType = int(type);
        emit EastWidgetTypeChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetEastFaderWidgetValue(UBYTE value)
{
    // The cast comes before the division; in integers every value below 255 would give 0. As it
    // is, 51 gives 0.2.
    const double scaled = double(value) / QtSignalSlotLCDScreenDriverDetail::FULL_SCALE;
    OnGuiThread([this, scaled] {
        mEastFaderValue = scaled;
        emit EastFaderWidgetValueChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetEastMeterWidgetValue(UBYTE value)
{
    const double scaled = double(value) / QtSignalSlotLCDScreenDriverDetail::FULL_SCALE;
    OnGuiThread([this, scaled] {
        mEastMeterValue = scaled;
        emit EastMeterWidgetValueChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthWidgetType(eLCDSouthWidgetType type)
{
    OnGuiThread([this, type] {
        mSouthWidgetType = int(type);
        emit SouthWidgetTypeChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on)
{
    const QColor offColour = ButtonImageTypeToQColor(off);
    const QColor onColour = ButtonImageTypeToQColor(on);
    OnGuiThread([this, offColour, onColour] {
        mSouthOffColour = offColour;
        emit SouthButtonWidgetOffColourChanged();
        mSouthOnColour = onColour;
        emit SouthButtonWidgetOnColourChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonText(const std::string &text)
{
    const QString cut = Cut(text, QtSignalSlotLCDScreenDriverDetail::S::SOUTH_TEXT_LENGTH);
    OnGuiThread([this, cut] {
        mSouthText = cut;
        emit SouthTextChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonWidgetState(bool lit)
{
    OnGuiThread([this, lit] {
        mSouthState = lit;
        emit SouthButtonWidgetStateChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthGainWidgetValue(UBYTE value)
{
    const double scaled = double(value) / QtSignalSlotLCDScreenDriverDetail::FULL_SCALE;
    OnGuiThread([this, scaled] {
        mSouthGainValue = scaled;
        emit SouthGainWidgetValueChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthPanWidgetValue(SBYTE value)
{
    using namespace QtSignalSlotLCDScreenDriverDetail;
    // Examples: -128 gives -1.0, -64 gives -0.5, 0 gives 0.0 and 127 gives 1.0. Zero takes the
    // positive branch, so the centre is exact.
    const double scaled = value < 0 ? double(value) / PAN_NEGATIVE_SCALE : double(value) / PAN_POSITIVE_SCALE;
    OnGuiThread([this, scaled] {
        mSouthPanValue = scaled;
        emit SouthPanWidgetValueChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetTextAlign(eTextHAlign alignment)
{
    OnGuiThread([this, alignment] {
        mSouthTextAlignment = int(alignment);
        emit SouthTextAlignmentChanged();
    });
}

void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetText(const std::string &text)
{
    // Shares the south text with the button, as on the north side; the alignment is stored apart
    // and is not touched by a new text.
    SetSouthButtonText(text);
}
