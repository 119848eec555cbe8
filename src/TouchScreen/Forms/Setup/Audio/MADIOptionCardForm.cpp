/*
 * Builds a widget page for the settings and receiver status of one card and ties its controls to
 * properties of the card's setup object. Redundancy is a plain switch linked to its property.
 * Input routing is one byte on the card but a row of switches on the page, so a hidden switch
 * holds the byte and two slots convert between byte and buttons. The Aux BNC mode goes through a
 * driver, because list rows and mode numbers differ. Control names and the card name are derived
 * from the slot number, counted from 1.
 */
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "Constants/SetupScreenTables.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"

#include <QCoreApplication>

#include <cstdio>

namespace MADIOptionCardFormDetail
{
// The modes the list offers, in list order: the card's word clock input
// (mode 2) is not one of them.
constexpr UBYTE AUX_MODES[] = {0, 1, 3};
// The size in bytes equals the number of entries because an entry is a single byte. A wider
// element type would need a division by its size.
constexpr int AUX_COUNT = int(sizeof AUX_MODES);
constexpr int LABEL_SPACING = 4;
constexpr int ROUTING_SWITCH_WIDTH = 40;
constexpr int ROUTING_SWITCH_HEIGHT = 30;
// Fits four switches and five gaps exactly: 4 * 40 + 5 * 7 = 195.
constexpr int ROUTING_WIDTH = 195;
// Two rows of 55 each. A row uses 2 for the offset, 18 for the caption and 30 for the switch,
// which leaves 5 before the next one.
constexpr int ROUTING_HEIGHT = 110;
constexpr int ROUTING_CAPTION_HEIGHT = 18;
constexpr int AUX_WIDTH = 220;
constexpr int STATUS_X = 380;
constexpr int STATUS_TAB_BAR = 32;

// Converts a layout size to screen pixels and drops the fraction: at a factor of 1.5, 55 becomes
// 82. Sums are formed before scaling, so that rounding happens once.
int S(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Fills a name pattern that has one integer placeholder. Text beyond 127 characters is cut off.
std::string Format(const char *format, int number)
{
    char text[128];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Makes a switch in the page's common look. The first text belongs to the off state and the second
// to the on state. A null parent is for a switch that is handed to a labeled component afterwards.
cSwitchWidget *MakeLatching(QWidget *parent, const QString &off, const QString &on)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *widget = new cSwitchWidget(parent);
    widget->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    widget->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    widget->SetLabelText(off, on);
    return widget;
}
} // namespace MADIOptionCardFormDetail

cMADIOptionCardForm::cMADIOptionCardForm(unsigned char slot, cFormBase *slotPage, QWidget *parent)
    : QWidget(parent), cControlData(*slotPage), mSlot(slot), mSlotPage(slotPage)
{
    using namespace MADIOptionCardFormDetail;
    setObjectName(QStringLiteral("cMADIOptionCardForm"));
    // Slots beyond the rack ones take the surface prefix, but the number in the name is not
    // restarted: it is slot + 1 in both cases.
    const std::string prefix = slot < OptionCardProtocol::NUMBER_OF_RACK_SLOTS ? AudioSyncParts::RackPrefix()
                                                                                : AudioSyncParts::SurfacePrefix();
    mCardName = prefix + Format(OptionCardProtocol::MADI_SETUP_NAME, slot + 1);
    BuildRedundantLink();
    BuildInputRouting();
    BuildAuxBNCMode();
    BuildStatus();
}

cMADIOptionCardForm::~cMADIOptionCardForm() = default;

void cMADIOptionCardForm::BuildRedundantLink()
{
    using namespace MADIOptionCardFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Looked up in the shared cUICommonTr context and not through tr(), which would search the
    // translations under this class.
    mRedundantLinkSwitch = MakeLatching(nullptr, QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                        QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
    mRedundantLinkSwitch->setObjectName(QStringLiteral("mRedundantLinkSwitch"));
    mRedundantLinkSwitch->setFixedSize(S(55), S(30));
    mRedundantLinkComponent = new cLabeledComponent(this);
    mRedundantLinkComponent->Init(tr("Redundant Link"), fonts->mLabelStyle, mRedundantLinkSwitch, LABEL_SPACING,
                                  LABEL_ALIGNMENT_ABOVE);
    mRedundantLinkComponent->setObjectName(QStringLiteral("mRedundantLinkLabeledComponent"));
    mRedundantLinkComponent->setGeometry(S(10), S(5), S(160), S(62));
    connect(mRedundantLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::RedundantLinkSwitchStateChanged);
    // The port number keeps the names apart when pages for several slots exist. The same scheme is
    // used for the other controls below.
    const std::string name = Format("MADI Redundancy Switch, Port %d", mSlot + 1);
    mRedundancyWrapper = new cSwitchControlDriverWrapper(mRedundantLinkSwitch,
                                                         ApplyPrefix(GetTouchScreenType(), name.c_str()));
    mRedundancyWrapper->Link(mCardName.c_str(), OptionCardProtocol::MADI_SETUP_P_REDUNDANCY, 0, 1);
}

// Lays out the visible routing switches and adds the hidden one that stands for them towards the
// card. The order in which the switches are appended fixes which bit each of them means.
void cMADIOptionCardForm::BuildInputRouting()
{
    using namespace MADIOptionCardFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mInputRoutingContainer = new QWidget(nullptr);
    mInputRoutingContainer->setObjectName(QStringLiteral("mInputRoutingContainer"));
    mInputRoutingContainer->setFixedSize(S(ROUTING_WIDTH), S(ROUTING_HEIGHT));
    // Whole-number division: (195 - 160) / 5 = 7, with nothing left over.
    const int gap = (ROUTING_WIDTH - 4 * ROUTING_SWITCH_WIDTH) / 5;
    for (int i = 0; i < ROUTING_SWITCHES; ++i)
    {
        // Four switches to a row. For i = 5 the column is 1, the top is 55 + 2 = 57 and x is 7 +
        // 47 = 54.
        const int column = i % 4;
        const int top = (i / 4) * (ROUTING_HEIGHT / 2) + 2;
        const int x = gap + column * (ROUTING_SWITCH_WIDTH + gap);
        // Each switch covers eight channels: i = 0 is captioned 1-8 and i = 5 is captioned 41-48.
        auto *caption = new cTextDisplay(QStringLiteral("%1-%2").arg(8 * i + 1).arg(8 * i + 8),
                                         fonts->mSmallLabelStyle, mInputRoutingContainer);
        caption->SetAlignment(Qt::AlignCenter);
        // The caption is wider than its switch by one gap and starts half a gap further left,
        // which keeps it centred over the switch.
        caption->setGeometry(S(x - gap / 2), S(top), S(ROUTING_SWITCH_WIDTH + gap), S(ROUTING_CAPTION_HEIGHT));
        // The texts show the input chosen: state 0 reads 1 and state 1 reads 2.
        cSwitchWidget *routing = MakeLatching(mInputRoutingContainer, QStringLiteral("1"), QStringLiteral("2"));
        routing->setObjectName(QStringLiteral("mInputRoutingSwitch%1").arg(i + 1));
        routing->setGeometry(S(x), S(top + ROUTING_CAPTION_HEIGHT), S(ROUTING_SWITCH_WIDTH), S(ROUTING_SWITCH_HEIGHT));
        connect(routing, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        mRoutingSwitches.append(routing);
    }
    mInputRoutingComponent = new cLabeledComponent(this);
    mInputRoutingComponent->Init(tr("Input Routing"), fonts->mLabelStyle, mInputRoutingContainer, LABEL_SPACING,
                                 LABEL_ALIGNMENT_ABOVE);
    mInputRoutingComponent->setObjectName(QStringLiteral("mInputRoutingLabeledComponent"));
    mInputRoutingComponent->setGeometry(S(10), S(72), S(ROUTING_WIDTH), S(ROUTING_HEIGHT + 32));

    mRoutingDummySwitch = new cSwitchWidget(this);
    mRoutingDummySwitch->setObjectName(QStringLiteral("mInputRoutingDummySwitch"));
    // One state for each value of the 8-bit routing mask, 0 to 255. The switch is never shown; it
    // lets the whole mask travel through the ordinary switch wrapper as a single value.
    mRoutingDummySwitch->SetNumberOfStates(256);
    mRoutingDummySwitch->hide();
    connect(mRoutingDummySwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::InputRoutingDummySwitchStateChanged);
    const std::string name = Format("MADI Input Routing Switch Driver, Port %d", mSlot + 1);
    mRoutingWrapper = new cSwitchControlDriverWrapper(mRoutingDummySwitch,
                                                      ApplyPrefix(GetTouchScreenType(), name.c_str()));
    mRoutingWrapper->Link(mCardName.c_str(), OptionCardProtocol::MADI_SETUP_P_INPUT_ROUTING, 0, 1);
}

void cMADIOptionCardForm::BuildAuxBNCMode()
{
    using namespace MADIOptionCardFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mAuxBNCModeCombo = new cListSelectionWidget(*mSlotPage, this);
    mAuxBNCModeCombo->setObjectName(QStringLiteral("mAuxBNCModeCombo"));
    mAuxBNCModeCombo->Init(mSlotPage, mSlotPage, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mAuxBNCModeCombo->setFixedSize(S(AUX_WIDTH), S(AudioSyncParts::LIST_HEIGHT));
    // The names are indexed by mode and the rows by position, so the third row, index 2, carries
    // the name of mode 3.
    for (UBYTE mode : AUX_MODES)
        mAuxBNCModeCombo->AddItem(
            QCoreApplication::translate(MADI_AUX_BNC_MODES_CONTEXT, MADI_AUX_BNC_MODE_NAMES[mode]), true);
    // Done before CurrentIndexChanged is connected, so this starting row isn't written to the card
    // as a choice.
    mAuxBNCModeCombo->SetCurrentIndex(0);

    const std::string driver = Format("MADI Aux BNC Mode Driver, Port %d", mSlot + 1);
    {
        // The braces limit the lock to creating and linking the driver; the widget work that
        // follows runs without it.
        cSyscallPollLocker lock;
        mAuxBNCModeDriver.reset(new cSwitchWidgetDriver(ApplyPrefix(GetTouchScreenType(), driver.c_str()), nullptr, nullptr));
        mAuxBNCModeDriver->Link(mCardName.c_str(), OptionCardProtocol::MADI_SETUP_P_AUX_BNC_MODE, false, true, true);
    }
    connect(mAuxBNCModeDriver.get(), &cSwitchWidgetDriver::Pressed, this, &cMADIOptionCardForm::AuxBNCModeChanged);

    const std::string combo = Format("MADI Aux BNC Mode Combo, Port %d", mSlot + 1);
    mAuxBNCModeWrapper =
        AudioSyncParts::MakeListWrapper(mSlotPage, mAuxBNCModeCombo, ApplyPrefix(GetTouchScreenType(), combo.c_str()));
    connect(mAuxBNCModeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cMADIOptionCardForm::AuxBNCModeComboChanged);

    mAuxBNCModeComponent = new cLabeledComponent(this);
    mAuxBNCModeComponent->Init(tr("Aux BNC Mode"), fonts->mLabelStyle, mAuxBNCModeCombo, LABEL_SPACING,
                               LABEL_ALIGNMENT_ABOVE);
    mAuxBNCModeComponent->setObjectName(QStringLiteral("mAuxBNCModeLabeledComponent"));
    mAuxBNCModeComponent->setGeometry(S(10), S(222), S(AUX_WIDTH), S(66));
    // Replaces the starting row with the mode the driver holds now. Later changes come in through
    // the Pressed signal.
    AuxBNCModeChanged(mAuxBNCModeDriver->ReadSwitch());
}

void cMADIOptionCardForm::BuildStatus()
{
    using namespace MADIOptionCardFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mStatusLabel = new cTextDisplay(tr("Receiver Status"), fonts->mLabelStyle, this);
    mStatusLabel->setObjectName(QStringLiteral("mStatusLabel"));
    mStatusLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mStatusLabel->setGeometry(S(STATUS_X), S(5), S(200), S(25));

    const std::string status = Format(cMADIOptionCardStatusNetObject::NAME_FORMAT, mSlot + 1);
    const sNetObjectName statusName = ApplyPrefix(GetTouchScreenType(), status.c_str());
    // Made under a name that carries the port number and given the card's name. The page keeps it
    // in a member for as long as it lives.
    mStatusObject = MakeNetObject<cMADIOptionCardStatusNetObject>(statusName.mName, mCardName.c_str());
    mStatusTabs = new cTabWidget(this);
    mStatusTabs->setObjectName(QStringLiteral("mStatusTabbedWidget"));
    mStatusTabs->setGeometry(S(STATUS_X), S(32), S(cMADIOptionCardStatusWidget::WIDTH),
                             STATUS_TAB_BAR + S(cMADIOptionCardStatusWidget::HEIGHT));
    mStatusTabs->Init(STATUS_TAB_BAR, 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mStatusGroup = new cTabGroup;
    for (int link = 0; link < 2; ++link)
    {
        // The loop counter is cast to the link enumeration, while the tab title counts from 1. The
        // widget is made without a parent and handed to its tab.
        mStatusWidgets[link] = new cMADIOptionCardStatusWidget(mSlot, eMADILink(link), *this, nullptr);
        mStatusGroup->AddTab(new cTab(tr("Link %1").arg(link + 1), mStatusWidgets[link]));
    }
    mStatusTabs->AddTabGroup(mStatusGroup);
    mStatusTabs->ShowTabGroup(mStatusGroup);
}

void cMADIOptionCardForm::RedundantLinkSwitchStateChanged(UBYTE State)
{
    // Input routing is offered just while redundancy is off; any other state hides the switches
    // together with their caption.
    mInputRoutingComponent->setVisible(State == 0);
}

// Folds the visible switches into the mask, with switch i as bit i. With the first and fourth
// switches on, the mask is 1 + 8 = 9. The mask is rebuilt from scratch each time, so it does not
// matter which switch was pressed. A UBYTE has room for eight switches and no more.
void cMADIOptionCardForm::InputRoutingButtonsChanged()
{
    UBYTE mask = 0;
    for (int i = 0; i < mRoutingSwitches.size(); ++i)
        if (mRoutingSwitches[i]->GetState() != 0)
            mask = UBYTE(mask | (1u << i));
    // The visible switches don't reach the card themselves: the hidden switch is the one linked to
    // its routing property.
    mRoutingDummySwitch->SetState(mask);
}

// Spreads the mask from the hidden switch over the visible ones, the reverse of
// InputRoutingButtonsChanged.
void cMADIOptionCardForm::InputRoutingDummySwitchStateChanged(UBYTE State)
{
    for (int i = 0; i < mRoutingSwitches.size(); ++i)
    {
        cSwitchWidget *routing = mRoutingSwitches[i];
        // Cut off while the state is set, or a half-finished row would be folded back into a mask.
        // Going from 0 to 9, setting the first switch would send mask 1 to the hidden switch
        // before the fourth one had been reached.
        disconnect(routing, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        routing->SetState(UBYTE((State >> i) & 1));
        // Reconnects what was cut above. The two calls must stay paired, since a second connection
        // would run the slot twice for one press.
        connect(routing, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
}

void cMADIOptionCardForm::AuxBNCModeComboChanged(int Index)
{
    using namespace MADIOptionCardFormDetail;
    // Guards the table lookup: an index of -1, which lists often use for no selection, or one past
    // the last row writes nothing. Row 2 writes mode 3.
    if (Index >= 0 && Index < AUX_COUNT)
        mAuxBNCModeDriver->SetSwitchValue(AUX_MODES[Index]);
}

void cMADIOptionCardForm::AuxBNCModeChanged(UBYTE Mode)
{
    // The inverse of AUX_MODES written out by hand, so a change to that table has to be repeated
    // here. Mode 3 selects row 2 and mode 1 row 1; a mode without a row of its own shows row 0.
    mAuxBNCModeCombo->SetCurrentIndex(Mode == 3 ? 2 : Mode == 1 ? 1 : 0);
}
