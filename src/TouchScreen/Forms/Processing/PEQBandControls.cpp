/*
 * Builds the boxes, switches and drivers of a PEQ band from small tables indexed by band (0 to 3)
 * or by side (low, high). A panel first makes a band's boxes with MakeField, then MakeBandDrivers
 * attaches drivers to them; for an outer band, MakeTypeControls and cBandVisibility add the type
 * switch and the display of boxes by type. Each driver takes its name from sNaming::Name, so the
 * panel name and prefix given there decide the name it is linked by. Only cBandVisibility owns
 * what it makes through smart pointers; the other functions hand plain pointers to the caller.
 */
#include "TouchScreen/Forms/Processing/PEQBandControls.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace PEQBandControlsDetail
{
using PEQBandControls::NUMBER_OF_BANDS;
using PEQBandControls::TYPE_STATES;

// Indexed by band in the same order as the two frequency tables, so the three must change
// together. A changed caption also renames the band's drivers.
const char *const BAND_NAMES[NUMBER_OF_BANDS] = {"LF", "LM", "HM", "HF"}; // contract-literal: captions
// 20 Hz to 200 Hz, 35 Hz to 1 kHz, 500 Hz to 15 kHz, 2 kHz to 20 kHz.
const UWORD FREQUENCY_MINIMUM[NUMBER_OF_BANDS] = {10699, 14420, 32098, 41314};
// Neighbouring ranges overlap: LF reaches up to 26007 while LM starts at 14420, so two bands can
// cross in frequency.
const UWORD FREQUENCY_MAXIMUM[NUMBER_OF_BANDS] = {26007, 36707, 54709, 56622};
// The project's value-box text styles and the switch caption styles.
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
constexpr int CAPTION_STYLE = 27;
constexpr int SMALL_CAPTION_STYLE = 48;
constexpr int BUTTON_WIDTH = 46;
constexpr int BUTTON_HEIGHT = 40;

// The texts of one side. The button arrays are indexed by type state, the same number that
// ShowType compares and that ConnectTypeControls uses to pick a press slot: HF bell is 1 * 3 + 1,
// slot 4.
struct sSideLook
{
    const char *mSwitchName;
    const char *mSwitchStyle;
    const char *mButtonNames[TYPE_STATES];
    const char *mButtonStyles[TYPE_STATES];
};
const sSideLook SIDES[2] = {
    {"mLFBandTypeSwitch",
     "LF_EQ_TYPE_SWITCH",
     {"mLFShelfSwitch", "mLFBellSwitch", "mLFHPassSwitch"},
     {"LF_EQ_SHELF_SWITCH", "LF_EQ_BELL_SWITCH", "LF_EQ_HPASS_SWITCH"}},
    {"mHFBandTypeSwitch",
     "HF_EQ_TYPE_SWITCH",
     {"mHFShelfSwitch", "mHFBellSwitch", "mHFLPassSwitch"},
     {"HF_EQ_SHELF_SWITCH", "HF_EQ_BELL_SWITCH", "HF_EQ_LPASS_SWITCH"}},
};

// Brings a band number into 0 to 3 so that a table lookup cannot leave its array: -1 gives 0 and 7
// gives 3. A wrong number therefore yields an outer band's values, not an error.
int Clamped(int band)
{
    return band < 0 ? 0 : band >= NUMBER_OF_BANDS ? NUMBER_OF_BANDS - 1 : band;
}
} // namespace PEQBandControlsDetail

namespace PEQBandControls
{
const char *BandName(int band)
{
    return PEQBandControlsDetail::BAND_NAMES[PEQBandControlsDetail::Clamped(band)];
}

UWORD FrequencyMinimum(int band)
{
    return PEQBandControlsDetail::FREQUENCY_MINIMUM[PEQBandControlsDetail::Clamped(band)];
}

UWORD FrequencyMaximum(int band)
{
    return PEQBandControlsDetail::FREQUENCY_MAXIMUM[PEQBandControlsDetail::Clamped(band)];
}

QByteArray sNaming::Name(const char *format, const char *band) const
{
    // The format must hold one %s for the panel, and a second one only when a band is passed,
    // because asprintf reads as many arguments as the format asks for. Panel "FX" with band "LF"
    // turns the frequency format into "FX PEQ LF Freq TFT Edit Box".
    const QByteArray name = (band != nullptr ? QString::asprintf(format, mPanel.constData(), band)
                                             : QString::asprintf(format, mPanel.constData()))
                                .toUtf8();
    // A negative type, such as the default -1, means no prefix; 0 already counts as a type and
    // gets one.
    if (mTouchScreenType < 0)
        return name;
    return QByteArray(cControlData::ApplyPrefix(mTouchScreenType, name.constData()));
}

void StyleSwitch(cSwitchWidget *widget, const QString &style)
{
    using namespace PEQBandControlsDetail;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    widget->SetStyle(style);
    widget->SetFonts(fonts->Style(CAPTION_STYLE), fonts->Style(CAPTION_STYLE), fonts->Style(SMALL_CAPTION_STYLE));
}

cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style, const QRect &geometry)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    StyleSwitch(widget, style);
    return widget;
}

cValueWidget *MakeField(QWidget *parent, int controlFlags, int band, const QString &name, const QPoint &position,
                        cValueWidgetBase::eDisplayStyle displayStyle)
{
    using namespace PEQBandControlsDetail;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    auto *field = new cValueWidget(controlFlags, parent);
    // The clamp keeps the style within PEQ_BAND_1 to PEQ_BAND_4: band 3 takes the last one, and so
    // would band 9.
    field->SetCustomStyle(QStringLiteral("PEQ_BAND_%1").arg(Clamped(band) + 1));
    field->Init(fonts->Style(VALUE_STYLE), fonts->Style(UNITS_STYLE), displayStyle, nullptr);
    field->setObjectName(name);
    field->setGeometry(QRect(position, QSize(FIELD_WIDTH, FIELD_HEIGHT)));
    return field;
}

// The boxes must have been made before this call, since they are dereferenced here. The driver
// pointers in `band` are overwritten, so a second call for the same band loses the first set.
void MakeBandDrivers(sBandFields &band, int number, const sNaming &naming, cExternalControllerManagerBase *manager)
{
    namespace G = PEQGraphWidgetProtocol;
    const char *name = BandName(number);
    band.mFrequencyDriver = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ, band.mFrequency,
                                                          naming.Name(G::FREQUENCY_BOX_NAME, name).constData(),
                                                          FrequencyMinimum(number), FrequencyMaximum(number), false,
                                                          manager, cUserControl::LINEAR);
    band.mFrequency->ConnectToValueInterpreter(band.mFrequencyDriver->GetValueInterpreter());
    // Width is driven by a set of represented data instead of a minimum and maximum, and its box
    // is not connected to an interpreter here.
    band.mWidthDriver = new cUserControlDataRepresenter(band.mWidth, naming.Name(G::WIDTH_BOX_NAME, name).constData(),
                                                        cProjectUIUtility::GetPEQWidthRepresentedData(), manager,
                                                        cUserControl::LINEAR, false, nullptr);
    // The gain limits lie evenly around 0x8000: 0x0F00, or 3840, each way for 15 dB, which makes
    // 256 per dB.
    band.mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, band.mGain,
                                                     naming.Name(G::GAIN_BOX_NAME, name).constData(), GAIN_MINIMUM,
                                                     GAIN_MAXIMUM, false, manager, cUserControl::LINEAR);
    band.mGain->ConnectToValueInterpreter(band.mGainDriver->GetValueInterpreter());
}

sTypeControls MakeTypeControls(QWidget *parent, eSide side, const QRect &switchGeometry, int buttonX,
                               const std::array<int, TYPE_STATES> &rows, const sNaming &naming)
{
    using namespace PEQBandControlsDetail;
    const sSideLook &look = SIDES[side == SIDE_HIGH ? 1 : 0];
    sTypeControls controls;
    controls.mSwitch = MakeSwitch(parent, QString::fromLatin1(look.mSwitchName), QString::fromLatin1(look.mSwitchStyle),
                                  switchGeometry);
    // Qt keeps an explicitly hidden child hidden when its parent is shown, so this switch can hold
    // the type state while the user sees only the buttons.
    controls.mSwitch->hide();
    for (UBYTE type = 0; type < TYPE_STATES; ++type)
    {
        cSwitchWidget *button = MakeSwitch(parent, QString::fromLatin1(look.mButtonNames[type]),
                                           QString::fromLatin1(look.mButtonStyles[type]),
                                           QRect(buttonX, rows[type], BUTTON_WIDTH, BUTTON_HEIGHT));
        // The buttons light only from the type; a touch goes to the panel.
        button->SetMouseControlSuspended(true);
        controls.mButtons[type] = button;
    }
    const bool high = side == SIDE_HIGH;
    namespace G = PEQGraphWidgetProtocol;
    // Held in a local so that constData() stays valid throughout the driver's construction below.
    const QByteArray name = naming.Name(high ? G::HIGH_SHELF_SWITCH_NAME : G::LOW_SHELF_SWITCH_NAME);
    controls.mDriver = new cEQTypeSwitchDriverWrapper(
        controls.mSwitch, name.constData(),
        high ? cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH : cEQTypeSwitchDriver::EQ_FREQUENCY_LOW);
    return controls;
}

// Every accepted call sets all the buttons, so the one lit before needs no remembering: type 1
// gives the states 0, 1, 0. The range test comes first, so a value such as 3 leaves the lit button
// as it was.
bool ShowType(const sTypeControls &controls, eSide side, UBYTE type)
{
    if (type >= TYPE_STATES)
    {
        ERR_TRACE("Unhandled %s Type: %d", BandName(side == SIDE_HIGH ? NUMBER_OF_BANDS - 1 : 0), int(type));
        return false;
    }
    // A button may still be null, as in a default sTypeControls, and is then passed over.
    for (UBYTE i = 0; i < TYPE_STATES; ++i)
        if (controls.mButtons[i] != nullptr)
            controls.mButtons[i]->SetState(i == type ? 1 : 0);
    return true;
}

cCPRHighlightWidget *MakeHighlight(QWidget *parent, int target, const QString &name, const QRect &over, int margin)
{
    auto *highlight =
        new cCPRHighlightWidget(parent, eCopyPasteResetTarget(target), QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setObjectName(name);
    // Negative offsets push the left and top edges outwards: around an 80 x 40 box a margin of 5
    // gives 90 x 50.
    highlight->setGeometry(over.adjusted(-margin, -margin, margin, margin));
    return highlight;
}

cBandVisibility::cBandVisibility(eSide side, const sBandFields &band, cCPRHighlightWidget *highlight,
                                 const sNaming &naming, cExternalControllerManagerBase *manager)
{
    const bool high = side == SIDE_HIGH;
    const QByteArray name = naming.Name(high ? PEQGraphWidgetProtocol::HIGH_SHELF_VISIBILITY_NAME
                                             : PEQGraphWidgetProtocol::LOW_SHELF_VISIBILITY_NAME);
    // Held to the end of the constructor, so the manager is created, initialised and joined to its
    // driver in one locked stretch.
    cSyscallPollLocker lock;
    mManager = std::make_unique<cEQUserControlVisibilityManager>(manager, nullptr);
    mManager->Init(band.mFrequency, band.mWidth, band.mGain, highlight);
    // Made last because it takes the manager's pointer.
    mDriver = std::make_unique<cUserControlVisibilityDriver>(mManager.get(), name.constData());
}

cBandVisibility::~cBandVisibility()
{
    // The resets are written out because members are otherwise destroyed after the body, when this
    // lock is already released. The driver goes first, as it was given the manager's pointer.
    cSyscallPollLocker lock;
    mDriver.reset();
    mManager.reset();
}
} // namespace PEQBandControls
