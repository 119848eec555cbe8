/*
 * Builds the page in steps: the visible widgets and their signals, then a hidden switch for each
 * preamp safe, then the link of the gain-sharing switch, and last the visibility of the safes
 * controls. The hidden switches carry the bulk action: each is linked to one safe, so a confirmed
 * popup only has to set their states. The visible switch is linked to the card's parameter, and
 * its state decides whether the safes controls show. The wait popup is closed by a timer alone and
 * does not follow any answer from the card.
 */
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QTimer>

#include <cstdio>
#include <string>

namespace ZorvaneOptionCardFormDetail
{
// A driver's value, its first parameter.
constexpr UWORD DRIVER_VALUE = PARAMETER_BASE;
constexpr int LABEL_SPACING = 4;

cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    SetSwitchStyleAndFonts(widget, style);
    return widget;
}

cTextDisplay *MakeText(QWidget *parent, const QString &name, const QString &text, const QRect &at)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setObjectName(name);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    display->setGeometry(at);
    return display;
}

// Fills a name format with one or two numbers. printf ignores surplus arguments, so a format with
// a single placeholder leaves the second unused. Text beyond 127 characters is cut.
std::string Numbered(const char *format, int first, int second = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}
} // namespace ZorvaneOptionCardFormDetail

cZorvaneOptionCardForm::cZorvaneOptionCardForm(int port, cFormBase *form, QWidget *parent)
    : cTabLinkedWidget(parent), cControlData(*form), mPort(port), mForm(form)
{
    setObjectName(QStringLiteral("ZorvaneOptionCardForm"));
    // The order matters: CreateAssignments needs the switch made in BuildPage, and
    // GainSharingChangedSlot needs the safes text and buttons. That last call sets the starting
    // visibility without waiting for a first state change.
    BuildPage();
    CreateHiddenSwitches();
    CreateAssignments();
    GainSharingChangedSlot();
}

cZorvaneOptionCardForm::~cZorvaneOptionCardForm() = default;

void cZorvaneOptionCardForm::BuildPage()
{
    using namespace ZorvaneOptionCardFormDetail;
    resize(WIDTH, HEIGHT);
    mGainSharing = new cLabeledComponent(this);
    // Made without a parent, unlike the other switches of the page, and handed to the labelled
    // component by Init below.
    mGainSharingSwitch = MakeSwitch(nullptr, QStringLiteral("GainSharingSwitch"), QStringLiteral("LATCHING_GREY_GREEN"));
    mGainSharingSwitch->SetLabelText(tr("Off"), tr("On"));
    mGainSharingSwitch->setFixedSize(55, 30);
    mGainSharing->Init(tr("Gain Sharing"), cTouchScreenFontManager::Instance()->mLabelStyle, mGainSharingSwitch,
                       LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    // Init names the component after its label; the page's name stays.
    mGainSharing->setObjectName(QStringLiteral("ZorvaneGainSharingSwitch"));
    mGainSharing->setGeometry(5, 25, 95, 55);

    mBothConsolesText = MakeText(this, QStringLiteral("GainSharingBothConsolesText"),
                                 tr("Gain Sharing must be enabled on both consoles."), QRect(5, 85, 500, 25));
    mNetworkText = MakeText(this, QStringLiteral("GainSharingNetworkText"),
                            tr("Network Dodeve will be disabled when Gain Sharing is enabled."), QRect(5, 110, 500, 25));
    mSafesOnButton = MakeSwitch(this, QStringLiteral("SetSafesOnButton"), QStringLiteral("MOMENTARY_BLUE"));
    mSafesOnButton->SetLabelText(tr("Set Safes ON"));
    mSafesOnButton->setGeometry(25, 150, 150, 30);
    mSafesOffButton = MakeSwitch(this, QStringLiteral("SetSafesOffButton"), MOMENTARY_DEFAULT);
    mSafesOffButton->SetLabelText(tr("Set Safes OFF"));
    mSafesOffButton->setGeometry(200, 150, 150, 30);
    mSafesText = MakeText(this, QStringLiteral("SafesText"),
                          tr("Enabling Scene Safes in this menu will stop this Kalix recalling remote Preamps."),
                          QRect(5, 200, 600, 75));

    // One start gives one timeout after 4500 ms, and the timer is then inactive again, which is
    // what lets GainSharingReleasedSlot accept the next press.
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    mTimer->setTimerType(Qt::PreciseTimer);
    mTimer->setInterval(WAIT_MS);
    // Scaling comes after all the geometry above, which is written in unscaled pixels for a 734 by
    // 402 page. A visible widget added after these calls would keep its unscaled size; the
    // switches of CreateHiddenSwitches come later, but they are hidden.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    connect(mGainSharingSwitch, &cSwitchWidget::Released, this, &cZorvaneOptionCardForm::GainSharingReleasedSlot);
    connect(mGainSharingSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cZorvaneOptionCardForm::GainSharingChangedSlot);
    connect(mSafesOnButton, &cSwitchWidget::Released, this, &cZorvaneOptionCardForm::SetPreampSafesOnReleasedSlot);
    connect(mSafesOffButton, &cSwitchWidget::Released, this, &cZorvaneOptionCardForm::SetPreampSafesOffReleasedSlot);
    connect(mTimer, &QTimer::timeout, this, &cZorvaneOptionCardForm::GainSharingChangedTimerFired);
}

void cZorvaneOptionCardForm::CreateHiddenSwitches()
{
    using namespace ZorvaneOptionCardFormDetail;
    if (!HasSafes())
    {
        // The surface's ports have no preamp safes of their own on the rack.
        ERR_TRACE("Unhandled mPortNumber! : %d", mPort);
        // Both lists stay empty, so PopupResult has no switch to set on such a port.
        return;
    }
    // All 128 switches link to this one object; the parameter number from PortPreampSafe picks the
    // safe.
    const std::string manager = ProcessingLinks::RackPrefix() + SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME;
    for (int i = 0; i < PREAMPS; ++i)
    {
        cSwitchWidget *hidden = MakeSwitch(this, QStringLiteral("SceneSafeSwitch %1").arg(i),
                                           QStringLiteral("LATCHING_GREY_GREEN"));
        hidden->hide();
        // The name counts ports from 1 and preamps from 0, while PortPreampSafe is given both from
        // 0: for port 0 and preamp 127 the name gets 1 and 127, the parameter 0 and 127.
        const std::string name = Numbered(OptionCardProtocol::ZORVANE_SCENE_SAFE_SWITCH_NAME, mPort + 1, i);
        auto *driver = new cSwitchControlDriverWrapper(hidden, ApplyPrefix(GetTouchScreenType(), name.c_str()));
        driver->Link(manager.c_str(), SceneSafeManagerProtocol::PortPreampSafe(mPort, i), 0, 1);
        // Appended in preamp order, so an index into either list is the preamp's number.
        mSafeSwitches.append(hidden);
        mSafeDrivers.append(driver);
    }
}

void cZorvaneOptionCardForm::CreateAssignments()
{
    using namespace ZorvaneOptionCardFormDetail;
    const std::string name = Numbered(OptionCardProtocol::ZORVANE_GAIN_SHARING_SWITCH_NAME, mPort + 1);
    // Made before the port check, so the switch has its driver even where no link follows.
    mGainSharingDriver =
        new cSwitchControlDriverWrapper(mGainSharingSwitch, ApplyPrefix(GetTouchScreenType(), name.c_str()));
    if (mPort < 0 || mPort >= PORTS)
    {
        // No card to link to: the switch stays unlinked.
        ERR_TRACE("Unexpected port number");
        return;
    }
    // Ports 0 to 2 are looked up under the rack's prefix, 3 and 4 under the surface's. The number
    // in the card's name does not restart there: port 3 asks for number 4 under the surface
    // prefix.
    const std::string prefix = mPort < RACK_PORTS ? ProcessingLinks::RackPrefix() : ProcessingLinks::SurfacePrefix();
    const std::string driver = ProcessingLinks::NameOf(mGainSharingDriver->GetAudioObject());
    // The request names the driver as one end of the link, so without a name there is nothing to
    // ask for.
    if (driver.empty())
        return;
    // The card's object may come after the slot table that reports the
    // card, so the builder waits for it rather than dropping the link.
    cSyscallPollLocker lock;
    RequestParameterLink(prefix + Numbered(OptionCardProtocol::ZORVANE_CARD_NAME, mPort + 1),
                         OptionCardProtocol::ZORVANE_CARD_P_GAIN_SHARING, driver, DRIVER_VALUE, true, true);
}

void cZorvaneOptionCardForm::GainSharingChangedSlot()
{
    // Both conditions are needed: port 1 shows the controls while the switch is on, port 3 keeps
    // them hidden in either state.
    const bool shown = HasSafes() && mGainSharingSwitch->GetState() != 0;
    mSafesText->setVisible(shown);
    mSafesOnButton->setVisible(shown);
    mSafesOffButton->setVisible(shown);
}

void cZorvaneOptionCardForm::GainSharingReleasedSlot()
{
    // A press during the wait neither restarts the timer nor shows the popup again: after presses
    // at 0 s and 3 s it still closes at 4.5 s.
    if (mTimer->isActive())
        return;
    mTimer->start();
    if (mWaitPopup == nullptr)
    {
        // Created on the first press and reused afterwards. It has no buttons, so
        // GainSharingChangedTimerFired is what closes it.
        mWaitPopup = new cPopupMessage(mForm, tr("Gain Sharing"), tr(PLEASE_WAIT_TEXT.toUtf8().constData()), BUTTONS_NONE,
                                       MESSAGE_ICON_INFORMATION, true, true, nullptr, false);
        mWaitPopup->setObjectName(QStringLiteral("PleaseWaitPopup"));
    }
    mWaitPopup->Display(UI_LAYER_POPUP);
}

void cZorvaneOptionCardForm::GainSharingChangedTimerFired()
{
    if (mWaitPopup != nullptr)
        mWaitPopup->Close();
}

void cZorvaneOptionCardForm::CreateSafesPopups()
{
    using namespace ZorvaneOptionCardFormDetail;
    // Both popups are made together on the first press of either button, so testing one covers
    // both. Code that creates them separately would need a test for each.
    if (mSafesOnPopup != nullptr)
        return;
    const QString port = QString::number(mPort + 1);
    mSafesOnPopup = new cPopupMessage(mForm, tr("Set Preamp Safes ON"),
                                      tr("Set all Preamp Safes ON\nfor I/O Port %1").arg(port), BUTTONS_OK_CANCEL,
                                      MESSAGE_ICON_QUESTION, true, true, this, false);
    mSafesOnPopup->setObjectName(QStringLiteral("SetAllSafesONPopup"));
    mSafesOffPopup = new cPopupMessage(mForm, tr("Set Preamp Safes OFF"),
                                       tr("Set all Preamp Safes OFF\nfor I/O Port %1").arg(port), BUTTONS_OK_CANCEL,
                                       MESSAGE_ICON_QUESTION, true, true, this, false);
    mSafesOffPopup->setObjectName(QStringLiteral("SetAllSafesOffPopup"));
}

void cZorvaneOptionCardForm::SetPreampSafesOnReleasedSlot()
{
    CreateSafesPopups();
    mSafesOnPopup->Display(UI_LAYER_POPUP);
}

void cZorvaneOptionCardForm::SetPreampSafesOffReleasedSlot()
{
    CreateSafesPopups();
    mSafesOffPopup->Display(UI_LAYER_POPUP);
}

void cZorvaneOptionCardForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    // The null test matters: mSafesOnPopup is null until a safes button is first pressed, and a
    // null Source would match it and turn all the safes on.
    if (Result != MESSAGE_RESULT_POSITIVE || Source == nullptr)
        return;
    // The reporting popup decides the value: 1 for the ON popup, 0 for the OFF popup. A result
    // from another popup changes nothing.
    UBYTE state = 0;
    if (Source == mSafesOnPopup)
        state = 1;
    else if (Source != mSafesOffPopup)
        return;
    // Each switch passes its state on through the driver that CreateHiddenSwitches linked to its
    // safe.
    for (cSwitchWidget *hidden : mSafeSwitches)
        hidden->SetState(state);
}
