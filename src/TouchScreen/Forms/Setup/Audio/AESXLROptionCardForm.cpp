/*
 * Shows an AES option card's output sample rate and up to three input bypass switches, and keeps
 * them in step with the card's values. The constructor builds the controls, then CreateAssignments
 * makes one driver per control and links it to the card object for the slot. User changes go from
 * widget to driver through the FromUI slots, and incoming values go from driver to widget through
 * the FromNet slots. If the slot or card type is not accepted, the controls are still built but
 * have no drivers.
 */
#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <cstdio>

namespace AESXLROptionCardFormDetail
{
// The rates in list order; the card's value is 3 minus the list index.
const char *const RATES[] = {"96kHz", "88.2kHz", "48kHz", "44.1kHz"};
// Must equal the number of entries in RATES, as both directions of the index conversion and their
// range checks use it.
constexpr int RATE_COUNT = 4;
constexpr UBYTE DRIVER_READS = 50;
constexpr int LIST_WIDTH = 200;
constexpr int SWITCH_WIDTH = 55;
constexpr int SWITCH_HEIGHT = 30;
// The bypass row under its caption, in design pixels.
constexpr int CAPTION_X = 260;
constexpr int CAPTION_Y = 20;
constexpr int CAPTION_WIDTH = 200;
constexpr int CAPTION_HEIGHT = 25;
constexpr int SWITCH_Y = 50;
constexpr int SWITCH_STEP = 70;

// Relies on the AES types having consecutive values; InputsOf subtracts the first of them to get
// the input count.
bool IsAESType(int type)
{
    return type >= OPTION_CARD_AES_XLR_10_OUT && type <= OPTION_CARD_AES_XLR_6_IN_4_OUT;
}

// Inputs of the type: 0 for type 10 up to 3 for type 13.
int InputsOf(int type)
{
    return IsAESType(type) ? type - OPTION_CARD_AES_XLR_10_OUT : 0;
}

// Fills a format taking one or two integers; snprintf ignores the second if the format doesn't use
// it. Slot 2 and input 1 give "AES XLR Port 2 In 1 Src Bypass Switch". Text beyond 127 characters
// is cut off.
std::string Format(const char *format, int first, int second = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace AESXLROptionCardFormDetail

cAESXLROptionCardForm::cAESXLROptionCardForm(int slot, cOptionCard *card, cFormBase *slotPage, QWidget *parent)
    : QWidget(parent), cControlData(*slotPage)
{
    using namespace AESXLROptionCardFormDetail;
    setObjectName(QStringLiteral("cAESXLROptionCardForm"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // A null card is treated as OPTION_CARD_NONE, so the form can be built without one.
    const eOptionCardType type = card != nullptr ? card->GetType() : OPTION_CARD_NONE;

    mSampleRateList = new cListSelectionWidget(*slotPage, this);
    mSampleRateList->setObjectName(QStringLiteral("mSampleRateList"));
    mSampleRateList->Init(slotPage, slotPage, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                          fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mSampleRateList->setFixedSize(Scaled(LIST_WIDTH), Scaled(AudioSyncParts::LIST_HEIGHT));
    for (const char *rate : RATES)
        mSampleRateList->AddItem(QString::fromLatin1(rate), true);
    // No driver or connection exists yet, so this choice is not sent anywhere. CreateAssignments
    // reads it later as the driver's starting value.
    mSampleRateList->SetCurrentIndex(0);
    mSampleRateComponent = new cLabeledComponent(this);
    mSampleRateComponent->Init(QStringLiteral("Output Sample Rate"), fonts->mLabelStyle, mSampleRateList, 4,
                               LABEL_ALIGNMENT_ABOVE);
    mSampleRateComponent->setObjectName(QStringLiteral("mSampleRateComponent"));
    mSampleRateComponent->setGeometry(Scaled(20), Scaled(CAPTION_Y), Scaled(LIST_WIDTH), Scaled(66));

    const QRect caption(Scaled(CAPTION_X), Scaled(CAPTION_Y), Scaled(CAPTION_WIDTH), Scaled(CAPTION_HEIGHT));
    mBypassCaption = new cTextDisplay(QStringLiteral("Input SRC Bypass"), fonts->mLabelStyle, this);
    mBypassCaption->setObjectName(QStringLiteral("mSrcBypassLabel"));
    mBypassCaption->SetAlignment(Qt::AlignCenter);
    mBypassCaption->setGeometry(caption);

    // A type without inputs lays its hidden switches out as a full row, which avoids a negative
    // row width of -70 + 55 = -15.
    const int inputs = InputsOf(type);
    // One or two switches stay centred under the caption.
    const int shown = inputs == 0 ? INPUTS : inputs;
    // One switch gives a width of 55 and starts at 260 + 72 = 332; two give 125 and start at 297;
    // three give 195 and start at 262. The sum is done in design pixels and scaled only when the
    // geometry is set.
    const int rowWidth = (shown - 1) * SWITCH_STEP + SWITCH_WIDTH;
    const int firstX = CAPTION_X + (CAPTION_WIDTH - rowWidth) / 2;
    // Every switch is created whatever the card type, and the surplus ones are hidden, so each
    // entry of mBypass is a valid pointer for BypassFromNet.
    for (int i = 0; i < INPUTS; ++i)
    {
        auto *bypass = new cSwitchWidget(this);
        bypass->setObjectName(QStringLiteral("mSrcBypass%1").arg(i + 1));
        bypass->setGeometry(Scaled(firstX + i * SWITCH_STEP), Scaled(SWITCH_Y), Scaled(SWITCH_WIDTH),
                            Scaled(SWITCH_HEIGHT));
        bypass->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        bypass->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
        // The input's number stands above its switch; the container, which
        // starts where the switch was placed, is what shows or hides.
        cUIUtility::Label(bypass, QString::number(i + 1), fonts->mLabelStyle,
                          QSize(Scaled(SWITCH_WIDTH), Scaled(SWITCH_HEIGHT)));
        QWidget *container = bypass->parentWidget();
        // As wide as the switch and tall enough for the number above it.
        container->resize(container->minimumSizeHint());
        container->setVisible(i < inputs);
        mBypass[size_t(i)] = bypass;
    }
    if (!IsAESType(type))
        ERR_TRACE("Invalid option card type");
    // Hides the caption only for a recognised AES type that has no inputs.
    mBypassCaption->setVisible(inputs > 0 || !IsAESType(type));
    CreateAssignments(slot, type);
}

cAESXLROptionCardForm::~cAESXLROptionCardForm() = default;

// Makes the driver for one input and ties it to its switch in both directions. The input index is
// zero-based here, while the control name uses input + 1.
void cAESXLROptionCardForm::CreateBypassAssignment(int slot, int input, const std::string &card)
{
    using namespace AESXLROptionCardFormDetail;
    // The signals carry just the new value and not which input it belongs to, so each input has
    // slots of its own, picked from these tables by index. The entries must stay in input order.
    static void (cAESXLROptionCardForm::*const FROM_UI[INPUTS])(UBYTE) = {
        &cAESXLROptionCardForm::Src1BypassChangedFromUI, &cAESXLROptionCardForm::Src2BypassChangedFromUI,
        &cAESXLROptionCardForm::Src3BypassChangedFromUI};
    static void (cAESXLROptionCardForm::*const FROM_NET[INPUTS])(bool) = {
        &cAESXLROptionCardForm::Src1BypassChangedFromNet, &cAESXLROptionCardForm::Src2BypassChangedFromNet,
        &cAESXLROptionCardForm::Src3BypassChangedFromNet};
    const std::string name = Format("AES XLR Port %d In %d Src Bypass Switch", slot, input + 1);
    // Held until the function returns, so it covers creating, connecting and linking the driver.
    cSyscallPollLocker lock;
    auto &driver = mBypassDrivers[size_t(input)];
    driver.reset(new cQtSignalSlotSwitchDriver(ApplyPrefix(GetTouchScreenType(), name.c_str()), DRIVER_READS, true));
    connect(driver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, FROM_NET[input]);
    connect(mBypass[size_t(input)], &cSwitchWidget::StateChangedSignal, this, FROM_UI[input]);
    // The bypass parameters follow one another, so input 2 uses the first one's number plus 2.
    // Linking comes after the connections so that a value arriving from the card already has a
    // slot to reach.
    driver->Link(card.c_str(), UWORD(OptionCardProtocol::AES_CARD_P_FIRST_SRC_BYPASS + input), false, true, true);
}

// Slots count from 0 through the rack and on into the surface. The card's object name uses slot +
// 1, but the control names use slot itself: slot 0 links "AES XLR Port 0 Sample Rate Switch" to
// card number 1. Keep the two numberings apart.
void cAESXLROptionCardForm::CreateAssignments(int slot, eOptionCardType type)
{
    using namespace AESXLROptionCardFormDetail;
    if (slot < 0 || slot >= SLOTS)
    {
        ERR_TRACE("Unexpected port number");
        return;
    }
    if (!IsAESType(type))
    {
        ERR_TRACE("Invalid option card type");
        return;
    }
    const std::string prefix = slot < OptionCardProtocol::NUMBER_OF_RACK_SLOTS ? AudioSyncParts::RackPrefix()
                                                                                : AudioSyncParts::SurfacePrefix();
    const std::string card = prefix + Format(IOObjectNames::AES_OPTION_CARD, slot + 1);
    // Runs only over the inputs the type has; a type with none starts at -1 and makes no bypass
    // driver.
    for (int input = InputsOf(type) - 1; input >= 0; --input)
        CreateBypassAssignment(slot, input, card);
    const std::string name = Format("AES XLR Port %d Sample Rate Switch", slot);
    // Taken after the loop, so it is never held together with the lock inside
    // CreateBypassAssignment.
    cSyscallPollLocker lock;
    mSampleRateDriver.reset(
        new cQtSignalSlotSwitchDriver(ApplyPrefix(GetTouchScreenType(), name.c_str()), DRIVER_READS, true));
    // Seeds the driver with the rate on show, 3 - 0 = 3 for the first row. As this precedes the
    // connection, the seed does not come back through SampleRateChangedFromNet.
    mSampleRateDriver->SetValue(RATE_COUNT - 1 - mSampleRateList->CurrentIndex());
    // ValueChanged has overloads, and qOverload picks the int one here because the rate has four
    // values; the bypass drivers use the bool one.
    connect(mSampleRateDriver.get(), qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cAESXLROptionCardForm::SampleRateChangedFromNet);
    connect(mSampleRateList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAESXLROptionCardForm::SampleRateChangedFromUI);
    mSampleRateDriver->Link(card.c_str(), OptionCardProtocol::AES_CARD_P_SAMPLE_RATE, false, true, true);
}

// Reverses the index into the card's value: row 1, "88.2kHz", is sent as 3 - 1 = 2. An index
// outside the list, such as -1 for no row, is not sent.
void cAESXLROptionCardForm::SampleRateChangedFromUI(int Index)
{
    using namespace AESXLROptionCardFormDetail;
    if (Index >= 0 && Index < RATE_COUNT && mSampleRateDriver)
        mSampleRateDriver->SetValue(RATE_COUNT - 1 - Index);
}

void cAESXLROptionCardForm::SampleRateChangedFromNet(int Value)
{
    using namespace AESXLROptionCardFormDetail;
    if (Value < 0 || Value >= RATE_COUNT)
    {
        ERR_TRACE("Unknown sample rate received");
        return;
    }
    // The same subtraction undoes itself: value 2 selects row 1, and if the list reports that
    // change, SampleRateChangedFromUI computes 2 again, so the driver is given the value it
    // already had.
    mSampleRateList->SetCurrentIndex(RATE_COUNT - 1 - Value);
}

void cAESXLROptionCardForm::BypassFromUI(int input, UBYTE state)
{
    // A missing driver means the change stays on screen and is not sent.
    if (mBypassDrivers[size_t(input)])
        mBypassDrivers[size_t(input)]->SetValue(int(state));
}

// Expects an input index below INPUTS; the fixed slots below pass 0, 1 and 2.
void cAESXLROptionCardForm::BypassFromNet(int input, bool on)
{
    mBypass[size_t(input)]->SetState(on ? 1 : 0);
}

// These slots only add the zero-based index that the signal can't carry, so Src1 stands for input
// 0 and Src3 for input 2.
void cAESXLROptionCardForm::Src1BypassChangedFromUI(UBYTE State) { BypassFromUI(0, State); }
void cAESXLROptionCardForm::Src1BypassChangedFromNet(bool On) { BypassFromNet(0, On); }
void cAESXLROptionCardForm::Src2BypassChangedFromUI(UBYTE State) { BypassFromUI(1, State); }
void cAESXLROptionCardForm::Src2BypassChangedFromNet(bool On) { BypassFromNet(1, On); }
void cAESXLROptionCardForm::Src3BypassChangedFromUI(UBYTE State) { BypassFromUI(2, State); }
void cAESXLROptionCardForm::Src3BypassChangedFromNet(bool On) { BypassFromNet(2, On); }
