#include "TouchScreen/Core/NotificationPopupManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/NotificationPopupProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupText.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/NotificationPopupWidget.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QFinalState>
#include <QPointer>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <string>

namespace NotificationPopupManagerDetail
{
using tPriority = cNotificationPopupProxy::ePopupPriority;

bool IsPriority(int priority)
{
    return priority >= cNotificationPopupProxy::LOW_PRIORITY && priority <= cNotificationPopupProxy::MOMENTARY_PRIORITY;
}

// The surface's name prefix; the surface discovery singleton is made here
// when it does not exist yet.
std::string SurfacePrefixOfDiscovery()
{
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetNamePrefix() : std::string();
}
} // namespace NotificationPopupManagerDetail

cNotificationPopupManager::cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout *layout)
    : QObject(nullptr),
      cNetObject(cControlData::ApplyPrefix(type, NotificationPopupProtocol::OBJECT_NAME),
                 NotificationPopupProtocol::NUMBER_OF_PARAMETERS),
      mTouchScreenType(int(type)), mLayout(layout)
{
    mPopups[cNotificationPopupProxy::LOW_PRIORITY] =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_LEFT, 0);
    mPopups[cNotificationPopupProxy::HIGH_PRIORITY] =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_RIGHT, 0);
    mPopups[cNotificationPopupProxy::CACHED_PRIORITY] =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, 0);
    mPopups[cNotificationPopupProxy::MOMENTARY_PRIORITY] =
        new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, 0);
    static const char *const NAMES[NUMBER_OF_PRIORITIES] = {"LowNotificationPopup", "CachedNotificationPopup",
                                                            "HighNotificationPopup", "MomentaryNotificationPopup"};
    for (int priority = 0; priority < NUMBER_OF_PRIORITIES; ++priority)
        mPopups[size_t(priority)]->setObjectName(QString::fromLatin1(NAMES[priority]));

    SetupStateMachines();

    connect(this, &cNotificationPopupManager::SetLowTextSignal, mPopups[cNotificationPopupProxy::LOW_PRIORITY],
            &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetHighTextSignal, mPopups[cNotificationPopupProxy::HIGH_PRIORITY],
            &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetCachedTextSignal,
            mPopups[cNotificationPopupProxy::CACHED_PRIORITY], &cNotificationPopupWidget::SetText);
    connect(this, &cNotificationPopupManager::SetMomentaryTextSignal,
            mPopups[cNotificationPopupProxy::MOMENTARY_PRIORITY], &cNotificationPopupWidget::SetText);
    for (cNotificationPopupWidget *popup : mPopups)
        connect(popup, &cNotificationPopupWidget::MouseReleased, this, &cNotificationPopupManager::PopupMouseReleased);
    connect(this, &cNotificationPopupManager::ShowFromSyscall, this,
            [this](const QString &text, cNotificationPopupProxy::ePopupPriority priority) {
                ShowMessage(text, priority);
            });
    connect(this, &cNotificationPopupManager::HideFromSyscall, this, &cNotificationPopupManager::HideMessage);

    CreateAssignments();
    ConnectProxy();
    ClearNotificationPopupCache(cNotificationPopupProxy::CACHED_PRIORITY);
}

cNotificationPopupManager::~cNotificationPopupManager()
{
    for (cNotificationPopupWidget *&popup : mPopups)
    {
        if (mLayout != nullptr)
            mLayout->RemoveFromLayer(popup);
        popup->deleteLater();
        popup = nullptr;
    }
}

void cNotificationPopupManager::SetupStateMachine(int priority, void (cNotificationPopupManager::*textSignal)(QString),
                                                  void (cNotificationPopupManager::*hideSignal)())
{
    cNotificationPopupWidget *popup = mPopups[size_t(priority)];
    auto *machine = new QStateMachine(this);
    auto *hidden = new QState(machine);
    auto *showing = new QState(machine);
    auto *visible = new QState(machine);
    auto *hiding = new QState(machine);
    hidden->setObjectName(QStringLiteral("Hidden"));
    showing->setObjectName(QStringLiteral("Showing"));
    visible->setObjectName(QStringLiteral("Visible"));
    hiding->setObjectName(QStringLiteral("Hiding"));
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    hidden->addTransition(this, textSignal, showing);
    showing->addTransition(this, hideSignal, hiding);
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    visible->addTransition(this, hideSignal, hiding);
    hiding->addTransition(this, textSignal, showing);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, hidden);
    machine->setInitialState(hidden);
    mMachines[size_t(priority)] = machine;
}

void cNotificationPopupManager::SetupStateMachines()
{
    SetupStateMachine(cNotificationPopupProxy::LOW_PRIORITY, &cNotificationPopupManager::SetLowTextSignal,
                      &cNotificationPopupManager::HideLowMessageSignal);
    SetupStateMachine(cNotificationPopupProxy::CACHED_PRIORITY, &cNotificationPopupManager::SetCachedTextSignal,
                      &cNotificationPopupManager::HideCachedMessageSignal);
    SetupStateMachine(cNotificationPopupProxy::HIGH_PRIORITY, &cNotificationPopupManager::SetHighTextSignal,
                      &cNotificationPopupManager::HideHighMessageSignal);
    SetupStateMachine(cNotificationPopupProxy::MOMENTARY_PRIORITY, &cNotificationPopupManager::SetMomentaryTextSignal,
                      &cNotificationPopupManager::HideMomentaryMessageSignal);
    // The listen manager puts up its cached message once the cached
    // machine runs, when it exists.
    QStateMachine *cached = mMachines[cNotificationPopupProxy::CACHED_PRIORITY];
    if (cUIListenManager *listen = cUIManagerHolder::Instance()->GetUIListenManager())
        connect(cached, &QStateMachine::started, listen, &cUIListenManager::NotificationPopupManagerReady);
    connect(cached, &QStateMachine::started, this, &cNotificationPopupManager::StateMachineStartedSignal);
    for (int priority : {cNotificationPopupProxy::LOW_PRIORITY, cNotificationPopupProxy::HIGH_PRIORITY,
                         cNotificationPopupProxy::CACHED_PRIORITY, cNotificationPopupProxy::MOMENTARY_PRIORITY})
        mMachines[size_t(priority)]->start();
}

void cNotificationPopupManager::CreateAssignments()
{
    using namespace NotificationPopupProtocol;
    const std::string prefix = NotificationPopupManagerDetail::SurfacePrefixOfDiscovery();
    const std::string bankSwitcher = prefix + BankSwitcherProtocol::OBJECT_NAME;
    const std::string mca = prefix + SurfaceObjectNames::MCA_ACTIVATION_MANAGER;
    RequestParameterLink(bankSwitcher, BANK_SWITCHER_SHOW_CODE, GetName(), P_SHOW_CODE, false, false);
    RequestParameterLink(bankSwitcher, BANK_SWITCHER_HIDE_MOMENTARY, GetName(), P_HIDE_MOMENTARY, false, false);
    RequestParameterLink(mca, MCA_ACTIVATION_SHOW_CODE, GetName(), P_SHOW_CODE, false, false);
}

void cNotificationPopupManager::ConnectProxy()
{
    // Automatic connections: a proxy signal emitted on the dispatch thread
    // reaches the popups later on the GUI thread.
    if (cNotificationPopupProxy *proxy = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
    {
        connect(proxy, &cNotificationPopupProxy::NewTimedPopup, this, &cNotificationPopupManager::NewTimedPopup);
        connect(proxy, &cNotificationPopupProxy::ShowMessageSignal, this, &cNotificationPopupManager::ShowMessage);
        connect(proxy, &cNotificationPopupProxy::HideMessageSignal, this, &cNotificationPopupManager::HideMessage);
    }
    connect(this, &cNotificationPopupManager::ShowTimedFromSyscall, this, &cNotificationPopupManager::NewTimedPopup);
}

void cNotificationPopupManager::AddToGlobalLayer()
{
    if (mLayout == nullptr)
        return;
    static const int LAYERS[NUMBER_OF_PRIORITIES] = {LOW_LAYER, CACHED_LAYER, HIGH_LAYER, MOMENTARY_LAYER};
    for (int priority = 0; priority < NUMBER_OF_PRIORITIES; ++priority)
    {
        sLayeredWidgetDetail detail;
        detail.mWidget = mPopups[size_t(priority)];
        detail.mRect = detail.mWidget->geometry();
        detail.mLayer = eUILayer(LAYERS[priority]);
        detail.mBlocking = false;
        mLayout->AddToLayer(detail);
    }
}

cNotificationPopupWidget *cNotificationPopupManager::GetPopup(int priority) const
{
    return NotificationPopupManagerDetail::IsPriority(priority) ? mPopups[size_t(priority)] : nullptr;
}

void cNotificationPopupManager::ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority PopupPriority,
                                            sNotificationLookAndFeel LookAndFeel)
{
    switch (PopupPriority)
    {
    case cNotificationPopupProxy::LOW_PRIORITY:
        mPopups[size_t(PopupPriority)]->SetLookAndFeel(LookAndFeel);
        emit SetLowTextSignal(Text);
        break;
    case cNotificationPopupProxy::HIGH_PRIORITY:
        mPopups[size_t(PopupPriority)]->SetLookAndFeel(LookAndFeel);
        emit SetHighTextSignal(Text);
        break;
    case cNotificationPopupProxy::MOMENTARY_PRIORITY:
        mPopups[size_t(PopupPriority)]->SetLookAndFeel(LookAndFeel);
        emit SetMomentaryTextSignal(Text);
        break;
    case cNotificationPopupProxy::CACHED_PRIORITY:
        mCachedLookAndFeel = LookAndFeel;
        mCachedText = Text;
        mPopups[size_t(PopupPriority)]->SetLookAndFeel(LookAndFeel);
        emit SetCachedTextSignal(Text);
        break;
    default:
        ERR_TRACE("Unhandled Priority: %d", int(PopupPriority));
        break;
    }
}

void cNotificationPopupManager::HideMessage(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache)
{
    switch (PopupPriority)
    {
    case cNotificationPopupProxy::LOW_PRIORITY:
        emit HideLowMessageSignal();
        break;
    case cNotificationPopupProxy::HIGH_PRIORITY:
        emit HideHighMessageSignal();
        break;
    case cNotificationPopupProxy::MOMENTARY_PRIORITY:
        emit HideMomentaryMessageSignal();
        break;
    case cNotificationPopupProxy::CACHED_PRIORITY:
        if (ClearCache)
        {
            emit HideCachedMessageSignal();
            ClearNotificationPopupCache(cNotificationPopupProxy::CACHED_PRIORITY);
        }
        else
        {
            // The cached message stays: it shows its stored text and look.
            cNotificationPopupWidget *popup = mPopups[size_t(PopupPriority)];
            popup->SetLookAndFeel(mCachedLookAndFeel);
            popup->SetText(mCachedText);
        }
        break;
    default:
        ERR_TRACE("Unhandled Priority: %d", int(PopupPriority));
        break;
    }
}

void cNotificationPopupManager::ClearNotificationPopupCache(cNotificationPopupProxy::ePopupPriority priority)
{
    switch (priority)
    {
    case cNotificationPopupProxy::CACHED_PRIORITY:
        mCachedLookAndFeel = sNotificationLookAndFeel();
        mCachedText.clear();
        mPopups[size_t(priority)]->SetLookAndFeel(mCachedLookAndFeel);
        break;
    case cNotificationPopupProxy::LOW_PRIORITY:
    case cNotificationPopupProxy::HIGH_PRIORITY:
    case cNotificationPopupProxy::MOMENTARY_PRIORITY:
        ERR_TRACE("No Cache for this Priority: %d", int(priority));
        break;
    default:
        ERR_TRACE("Unhandled Priority: %d", int(priority));
        break;
    }
}

void cNotificationPopupManager::NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID)
{
    if (mActiveTimedPopups.contains(SingleInstancePopupID))
        return;
    if (SingleInstancePopupID > 0)
        mActiveTimedPopups.append(SingleInstancePopupID);

    auto *popup = new cNotificationPopupWidget(cNotificationPopupWidget::POSITION_CENTRE, SingleInstancePopupID);
    popup->setObjectName(QStringLiteral("TimedNotificationPopup"));
    popup->SetText(Text);
    if (mLayout != nullptr)
    {
        sLayeredWidgetDetail detail;
        detail.mWidget = popup;
        detail.mRect = popup->geometry();
        detail.mLayer = eUILayer(TIMED_LAYER);
        detail.mBlocking = false;
        mLayout->AddToLayer(detail);
    }

    auto *machine = new QStateMachine(popup);
    auto *timer = new QTimer(popup);
    timer->setSingleShot(true);
    auto *showing = new QState(machine);
    auto *visible = new QState(machine);
    auto *hiding = new QState(machine);
    auto *done = new QState(machine);
    connect(showing, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToVisible);
    connect(hiding, &QState::entered, popup, &cNotificationPopupWidget::StartTransitionToHidden);
    QPointer<cNotificationPopupWidget> guard(popup);
    connect(done, &QState::entered, this, [this, guard] {
        if (guard != nullptr)
            CleanUpNotificationPopup(guard);
    });
    showing->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, visible);
    showing->addTransition(timer, &QTimer::timeout, hiding);
    visible->addTransition(timer, &QTimer::timeout, hiding);
    hiding->addTransition(popup, &cNotificationPopupWidget::TransitionComplete, done);
    machine->setInitialState(showing);
    connect(popup, &cNotificationPopupWidget::TransitioningToHidden, this,
            &cNotificationPopupManager::PopupTransitioningToHidden);
    connect(popup, &cNotificationPopupWidget::MouseReleased, this, &cNotificationPopupManager::PopupMouseReleased);
    machine->start();
    // The time counts from the start of the slide-in.
    timer->start(TimeMsec);
}

void cNotificationPopupManager::PopupTransitioningToHidden(int PopupID)
{
    mActiveTimedPopups.removeOne(PopupID);
}

void cNotificationPopupManager::CleanUpNotificationPopup(QWidget *Popup)
{
    if (Popup == nullptr)
        return;
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(Popup);
    Popup->deleteLater();
}

void cNotificationPopupManager::OpenPage(int tftState, int screenState)
{
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(mTouchScreenType));
    if (host == nullptr)
        return;
    if (host->GetTFTState() != tftState)
        host->SetTFTState(tftState);
    host->SetScreenState(screenState);
}

void cNotificationPopupManager::PopupMouseReleased(eNotificationTaskType NotificationTask)
{
    switch (NotificationTask)
    {
    case NOTIFICATION_TASK_LISTEN_RESET:
        if (QObject *listen = cUIManagerHolder::Instance()->GetHeldObject(cUIManagerHolder::HELD_UI_LISTEN_MANAGER))
            QMetaObject::invokeMethod(listen, "Reset");
        break;
    case NOTIFICATION_TASK_SCENE_AUTO_UPDATE:
        OpenPage(TFT_SWITCH_SCENES, SCREEN_STATE_SCENES_UPDATE);
        break;
    case NOTIFICATION_TASK_SCENE_PREVIEW:
        OpenPage(TFT_SWITCH_SCENES, SCREEN_STATE_SCENES_MANAGER);
        break;
    case NOTIFICATION_TASK_SURFACE_SIP:
    case NOTIFICATION_TASK_SURFACE_SIP_CALL:
        OpenPage(TFT_SWITCH_SETUP_SURFACE, SCREEN_STATE_SURFACE_SIP);
        break;
    default:
        ERR_TRACE("eNotificationTaskType triggered MouseRelease event.");
        break;
    }
}

void cNotificationPopupManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace NotificationPopupProtocol;
    switch (message.mMethod)
    {
    case P_SHOW_CODE:
    {
        // The code comes from another unit: nothing is read before the
        // length is checked.
        if (!ControlMessageHasLength(*this, message, SHOW_CODE_LENGTH))
            return;
        const UWORD code = message.GetDataBufferUWORD(0);
        const QString text = cNotificationPopupText::GetText(code);
        if (code == CODE_DCAS_NOT_ACTIVATED)
            emit ShowTimedFromSyscall(text, DCAS_NOT_ACTIVATED_MS, DCAS_NOT_ACTIVATED_POPUP_ID);
        else if (code == CODE_PAN_FOLLOWS_MAIN)
            emit ShowTimedFromSyscall(text, PAN_FOLLOWS_MAIN_MS, PAN_FOLLOWS_MAIN_POPUP_ID);
        else
            emit ShowFromSyscall(text, cNotificationPopupProxy::MOMENTARY_PRIORITY);
        return;
    }
    case P_HIDE_MOMENTARY:
        emit HideFromSyscall(cNotificationPopupProxy::MOMENTARY_PRIORITY, false);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
