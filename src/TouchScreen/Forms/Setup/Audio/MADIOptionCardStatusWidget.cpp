/*
 * Builds one link's status tab from two tables, LED_ROWS and SWITCH_ROWS, which give each control
 * its place, its driver name and its parameter. The constructor creates the widgets first, then a
 * driver for each, and last links the drivers to the port's status object, which both tabs share.
 * From then on the drivers move the data: status values reach the LEDs and the count, and a
 * pressed switch sends its field to the status object. Only the count needs code of its own,
 * ChannelCountChanged, to turn the value into text.
 */
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"

#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"

#include <QPainter>

#include <cstdio>

namespace MADIOptionCardStatusWidgetDetail
{
using tStatus = cMADIOptionCardStatusNetObject;

// One LED line. mDriver is a format that takes port and link, both counted from 1; mParameter is
// the parameter of link 1, to which CreateAssignments adds the link index. The table is in display
// order, not in the order of the status message, so a row may move without touching the protocol,
// but GetLED's indices move with it.
struct sLEDRow
{
    const char *mCaption;
    const char *mDriver;
    UWORD mParameter;
    bool mGreen;
};
// The LED rows below the channel count, top to bottom.
const sLEDRow LED_ROWS[cMADIOptionCardStatusWidget::LEDS] = {
    {"MADI Signal", "MADI Signal OK LED, Port %d, Link %d", tStatus::P_SIGNAL_OK, true},
    {"MADI Clock", "MADI Clock OK LED, Port %d, Link %d", tStatus::P_CLOCK_OK, true},
    {"Stream Lock", "MADI Stream Lock LED, Port %d, Link %d", tStatus::P_STREAM_LOCK, true},
    {"Stream OK", "MADI Stream OK LED, Port %d, Link %d", tStatus::P_STREAM_OK, true},
    {"Symbol Error", "MADI Error LED, Port %d, Link %d", tStatus::P_SYMBOL_ERROR, false},
    {"Parity Error", "MADI Parity Error LED, Port %d, Link %d", tStatus::P_PARITY_ERROR, false},
    {"Parity inverted", "MADI Parity Inverted LED, Port %d, Link %d", tStatus::P_PARITY_INVERTED, false},
    {"Parity stuck high", "MADI Stuck High LED, Port %d, Link %d", tStatus::P_PARITY_STUCK_HIGH, false},
    {"Parity stuck low", "MADI Stuck Low LED, Port %d, Link %d", tStatus::P_PARITY_STUCK_LOW, false},
    {"Valid inverted", "MADI Valid Inverted LED, Port %d, Link %d", tStatus::P_VALID_INVERTED, false},
    {"Active inverted", "MADI Active Inverted LED, Port %d, Link %d", tStatus::P_ACTIVE_INVERTED, false}};

// One "Ignore" switch, with the same format and parameter rules as sLEDRow. It has its own top
// because a switch need not sit on a row.
struct sSwitchRow
{
    const char *mDriver;
    UWORD mParameter;
    int mTop; // design pixels
};
// Beside symbol error, between the parity rows, beside valid and active.
constexpr int ROW_TOP = 6;
constexpr int ROW_STEP = 22;
constexpr int GAP = 8; // after "Stream OK"
// Row 0 is the channel count, so LED i sits on row i + 1. Row 4 starts at 6 + 88 = 94; row 5, the
// first amber one, at 6 + 110 + 8 = 124. The last, row 11, starts at 256 and ends at 278, inside
// HEIGHT.
constexpr int RowTop(int row) { return ROW_TOP + row * ROW_STEP + (row > 4 ? GAP : 0); }
// The parity switch is half a step below row 6, at 146 + 11 = 157, and so lies between "Parity
// Error" and "Parity inverted".
const sSwitchRow SWITCH_ROWS[cMADIOptionCardStatusWidget::SWITCHES] = {
    {"MADI Ignore Symbol Error Switch, Port %d, Link %d", tStatus::P_IGNORE_SYMBOL_ERROR, RowTop(5)},
    {"MADI Ignore Parity Switch, Port %d, Link %d", tStatus::P_IGNORE_PARITY, RowTop(6) + ROW_STEP / 2},
    {"MADI Ignore Valid Switch, Port %d, Link %d", tStatus::P_IGNORE_VALID, RowTop(10)},
    {"MADI Ignore Active Switch, Port %d, Link %d", tStatus::P_IGNORE_ACTIVE, RowTop(11)}};

constexpr int CAPTION_X = 10;
constexpr int CAPTION_WIDTH = 150;
constexpr int LED_X = 170;
constexpr int LED_SIZE = 16;
constexpr int SWITCH_X = 240;
constexpr int SWITCH_WIDTH = 70;
constexpr int SWITCH_HEIGHT = 20;

const QColor GREEN(125, 186, 93);
const QColor AMBER(211, 171, 83);

// Text beyond 127 characters is cut off, so a longer driver name would lose its port and link
// numbers at the end.
std::string Format(const char *format, int first, int second)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

// Takes design pixels and rounds each of the four values down on its own, for the positive values
// used here.
QRect Scaled(int x, int y, int w, int h)
{
    const double f = cScreenScaling::GetScalingFactor();
    return QRect(int(x * f), int(y * f), int(w * f), int(h * f));
}

// The lines from the LED column to the "Ignore" switches.
class cConnectingLines : public QWidget
{
public:
    explicit cConnectingLines(QWidget *parent) : QWidget(parent)
    {
        // The widget covers the whole tab, so it must let mouse events through.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(150, 160, 170), 1));
        const double f = cScreenScaling::GetScalingFactor();
        for (const sSwitchRow &row : SWITCH_ROWS)
        {
            // Follows SWITCH_ROWS, so a line moves with its switch: for the top switch, 124 + 11 -
            // 2 = 133 before scaling.
            const int y = int((row.mTop + ROW_STEP / 2 - 2) * f);
            painter.drawLine(int((LED_X + LED_SIZE + 4) * f), y, int((SWITCH_X - 4) * f), y);
        }
    }
};
} // namespace MADIOptionCardStatusWidgetDetail

// The order of the steps is fixed: CreateUI takes the size set by resize for the lines,
// CreateDrivers needs the LEDs and switches to exist, and CreateAssignments needs the drivers.
cMADIOptionCardStatusWidget::cMADIOptionCardStatusWidget(unsigned char slot, eMADILink link,
                                                         const cControlData &controlData, QWidget *parent)
    : cTabLinkedSquishableWidget(parent), cControlData(controlData), mSlot(slot), mLink(link)
{
    setObjectName(QStringLiteral("cMADIOptionCardStatusWidget%1").arg(int(link) + 1));
    resize(MADIOptionCardStatusWidgetDetail::Scaled(0, 0, WIDTH, HEIGHT).size());
    PackLabelsAndLEDs();
    CreateUI();
    CreateDrivers();
    CreateAssignments();
}

// Defined here, where the driver types that the header only declares are complete. The driver
// members are destroyed before the QWidget base deletes its children, so no driver outlives the
// LED or switch it was given.
cMADIOptionCardStatusWidget::~cMADIOptionCardStatusWidget() = default;

void cMADIOptionCardStatusWidget::PackLabelsAndLEDs()
{
    using namespace MADIOptionCardStatusWidgetDetail;
    const sFontStyle &style = cTouchScreenFontManager::Instance()->mSmallLabelStyle;
    auto caption = [&](const QString &text, int row) {
        auto *display = new cTextDisplay(text, style, this);
        display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        display->setGeometry(Scaled(CAPTION_X, RowTop(row), CAPTION_WIDTH, ROW_STEP));
    };
    caption(tr("Channel Count"), 0);
    // Shows 0 until ChannelCountChanged first runs.
    mCount = new cTextDisplay(QStringLiteral("0"), style, this);
    mCount->setObjectName(QStringLiteral("mChannelCount"));
    mCount->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mCount->setGeometry(Scaled(LED_X, RowTop(0), 50, ROW_STEP));
    for (int i = 0; i < LEDS; ++i)
    {
        caption(tr(LED_ROWS[i].mCaption), i + 1);
        auto *led = new cLEDWidget(this);
        // Built from the untranslated caption, so the object name stays the same in every
        // language.
        led->setObjectName(QString::fromLatin1(LED_ROWS[i].mCaption) + QStringLiteral(" LED"));
        led->SetColour(LED_ROWS[i].mGreen ? GREEN : AMBER);
        // Centres the LED in its row: (22 - 16) / 2 = 3 design pixels from the top.
        led->setGeometry(Scaled(LED_X, RowTop(i + 1) + (ROW_STEP - LED_SIZE) / 2, LED_SIZE, LED_SIZE));
        mLEDs[size_t(i)] = led;
    }
}

void cMADIOptionCardStatusWidget::CreateUI()
{
    using namespace MADIOptionCardStatusWidgetDetail;
    auto *lines = new cConnectingLines(this);
    lines->setGeometry(rect());
    // Puts the lines beneath the captions and LEDs, which were created earlier and would otherwise
    // be covered.
    lines->lower();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int i = 0; i < SWITCHES; ++i)
    {
        auto *ignore = new cSwitchWidget(this);
        ignore->setObjectName(QStringLiteral("IgnoreSwitch%1").arg(i + 1));
        ignore->setGeometry(Scaled(SWITCH_X, SWITCH_ROWS[i].mTop + 1, SWITCH_WIDTH, SWITCH_HEIGHT));
        ignore->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        ignore->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
        ignore->SetLabelText(tr("Ignore"), tr("Ignore"));
        mSwitches[size_t(i)] = ignore;
    }
}

void cMADIOptionCardStatusWidget::CreateDrivers()
{
    using namespace MADIOptionCardStatusWidgetDetail;
    const int port = mSlot + 1;
    const int link = int(mLink) + 1;
    const int type = GetTouchScreenType();
    // Held until the function returns, so that all the drivers are created under one lock;
    // CreateAssignments takes it again for the linking.
    cSyscallPollLocker lock;
    const std::string count = Format("MADI Channel Count Value Widget, Port %d, Link %d", port, link);
    mCountDriver.reset(new cQtSignalSlotContinuousControllerDriver(ApplyPrefix(type, count.c_str()), 0, 64, false,
                                                                   cQtSignalSlotContinuousControllerDriver::DEFAULT_READ_REPORT_PERIOD));
    // Connected before CreateAssignments links the driver, so that a count delivered on linking
    // finds the slot in place.
    connect(mCountDriver.get(), qOverload<int>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
            &cMADIOptionCardStatusWidget::ChannelCountChanged);
    for (int i = 0; i < LEDS; ++i)
    {
        const std::string name = Format(LED_ROWS[i].mDriver, port, link);
        mLEDDrivers[size_t(i)].reset(new cLEDWidgetDriver(mLEDs[size_t(i)], ApplyPrefix(type, name.c_str())));
    }
    for (int i = 0; i < SWITCHES; ++i)
    {
        const std::string name = Format(SWITCH_ROWS[i].mDriver, port, link);
        // The same index i picks the table row, the widget and the driver, here and in
        // CreateAssignments; the arrays must keep one order.
        mSwitchDrivers[size_t(i)].reset(
            new cSwitchWidgetDriver(ApplyPrefix(type, name.c_str()), mSwitches[size_t(i)], nullptr));
    }
}

void cMADIOptionCardStatusWidget::CreateAssignments()
{
    using namespace MADIOptionCardStatusWidgetDetail;
    // This format has a place for the port only; the second number is passed to suit Format, and
    // snprintf ignores it.
    const std::string status =
        Format(tStatus::NAME_FORMAT, mSlot + 1, 0);
    const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), status.c_str());
    // The index counts from 0 here, unlike the link number in the driver names: the stream lock of
    // link 2 is 0x1014 + 1 = 0x1015.
    const UWORD link = UWORD(mLink);
    cSyscallPollLocker lock;
    mCountDriver->Link(name, UWORD(tStatus::P_CHANNEL_COUNT + link), false, true);
    for (int i = 0; i < LEDS; ++i)
        mLEDDrivers[size_t(i)]->Link(name, UWORD(LED_ROWS[i].mParameter + link), 0);
    for (int i = 0; i < SWITCHES; ++i)
        mSwitchDrivers[size_t(i)]->Link(name, UWORD(SWITCH_ROWS[i].mParameter + link), false, true, true);
}

// The signal's own value is ignored; the text comes from the value the driver holds when the slot
// runs.
void cMADIOptionCardStatusWidget::ChannelCountChanged(int)
{
    mCount->SetText(QString::number(mCountDriver->GetNetworkValue()));
}
