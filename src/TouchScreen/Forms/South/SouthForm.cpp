/*
 * Shows the configured south views one at a time in a stacked widget and keeps that stack in line
 * with the set-up form's list. The constructor fills the stack from the list; later edits arrive
 * as a signal, wait until the system builder is idle, and are then compacted and replayed on the
 * stack by position. Stack positions must therefore match list rows, and the changes are
 * acknowledged only after the replay. Two hardware switches step through the views or return to
 * the first, and a set-up veil over the area opens the set-up form when pressed.
 */
#include "TouchScreen/Forms/South/SouthForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/SetupOverlay.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthSetupForm.h"
#include "TouchScreen/Forms/South/SouthSetupFormHolder.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockView.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoView.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "TouchScreen/Forms/South/Views/PEQWithRTA/SouthPEQWithRTAView.h"
#include "TouchScreen/Forms/South/Views/RTA/SouthRTAView.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"

#include <QEvent>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <string>

namespace SouthFormDetail
{
// What the view widget at a stack position is configured by: the widget
// itself, or its first direct child that is configurable.
cSouthConfigurable *ConfigurableOf(QWidget *view)
{
    if (view == nullptr)
        return nullptr;
    if (auto *configurable = dynamic_cast<cSouthConfigurable *>(view))
        return configurable;
    // A meter bank arrives here: its outer widget is plain and the configurable holder is a child.
    // The dynamic_cast works across classes because cSouthConfigurable is no QObject; children
    // such as the layout simply fail it.
    for (QObject *child : view->children())
        if (auto *configurable = dynamic_cast<cSouthConfigurable *>(child))
            return configurable;
    return nullptr;
}

cUserInterfaceDialog *DialogOf(const cFormBase *form)
{
    return qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog());
}
} // namespace SouthFormDetail

cSouthForm::cSouthForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    // Fractions are cut off: a scaling of 1.5 gives 1536 by 244 pixels.
    mArea = QRect(0, 0, int(1024 * s), int(163 * s));
    SetHelpName(QStringLiteral("South"));
    setObjectName(QStringLiteral("SouthForm"));
    setGeometry(mArea);

    // Comes first because the stack is filled from the holder's view list further down.
    mSetupHolder = new cSouthSetupFormHolder(this);
    mSetupHolder->hide();

    mViewStack = new QStackedWidget(this);
    mViewStack->setObjectName(QStringLiteral("SouthViewStack"));
    mViewStack->setGeometry(mArea);

    // The label's height follows the scaling: its scaled font is taller
    // than 30 pixels from a scaling of about 1.8.
    mSetupOverlay = CreateSetupOverlay(this, tr("Setup"), QColor(180, 0, 255, 190).darker(200), mArea,
                                       QSize(200, int(30 * s)), 5);
    mSetupOverlay->setObjectName(QStringLiteral("SouthSetupOverlay"));
    mSetupOverlay->SetRoundedCornerFlags(6);
    mSetupOverlay->SetCornerRadius(0, 0);

    // Must exist before ConfigChanged is connected, since the connected slot calls it.
    mApplyWait = new cSystemBuilderIdleWait([this] { ApplyPendingChanges(); },
                                            "South views rebuilt while the system builder is still busy", false, this);

    PopulateStack();

    // Connected before the link is requested, so that a list which arrives at once is not missed.
    connect(mSetupHolder, &cSouthSetupFormHolder::ConfigChanged, this, &cSouthForm::ApplyConfigChanges);
    {
        cSyscallPollLocker lock;
        mSetupHolder->Link();
    }

    CreateSwitchDrivers();

    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cSouthForm::SetupRequested);
    // Queued, so the slot runs from this form's event loop and not inside the manager's emit.
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cSouthForm::SetupSwitchState,
                Qt::QueuedConnection);
    else
        ERR_TRACE("not wired: south area setup switch manager (the setup veil never shows)");
    // Connected after the stack is filled, so the inserts above do not touch the help.
    connect(mViewStack, &QStackedWidget::currentChanged, this, &cSouthForm::UpdateHelpTags);
}

cSouthForm::~cSouthForm()
{
    // An open set-up form is closed while the stack and the drivers still exist.
    if (mSetupHolder->IsOpen())
        mSetupHolder->ActionClose();
    // The drivers are net objects without a Qt parent, so they are deleted here, under the same
    // lock they were created under.
    cSyscallPollLocker lock;
    delete mViewModeSwitch;
    mViewModeSwitch = nullptr;
    delete mHomeSwitch;
    mHomeSwitch = nullptr;
}

void cSouthForm::CreateSwitchDrivers()
{
    namespace N = SurfaceObjectNames;
    const int type = GetTouchScreenType();
    const char *screen = GetTouchScreenTypeString(type);
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const std::string viewMode = SouthConfigProtocol::ViewModeSwitchName(screen);
    const std::string home = SouthConfigProtocol::HomeSwitchName(screen);
    const std::string viewSource = prefix + (type == TOUCHSCREEN_PROCESSING ? N::PROCESSING_VIEW_SWITCH
                                                                              : N::SETTINGS_VIEW_SWITCH);
    const std::string homeSource = prefix + N::HOME_SWITCH;
    cSyscallPollLocker lock;
    mViewModeSwitch = new cQtSignalSlotSwitchDriver(viewMode.c_str(), 50, true);
    mViewModeSwitch->Link(viewSource.c_str(), N::SWITCH_VALUE, false, true, true);
    // ValueChanged is overloaded; qOverload picks the form with the bool the slot takes.
    connect(mViewModeSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::SwitchToNextViewMode);
    mHomeSwitch = new cQtSignalSlotSwitchDriver(home.c_str(), 50, true);
    mHomeSwitch->Link(homeSource.c_str(), N::SWITCH_VALUE, false, true, true);
    connect(mHomeSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::HomeSwitchPressed);
}

int cSouthForm::GetViewCount() const
{
    return mViewStack->count();
}

cSouthConfigModel *cSouthForm::GetConfigModel() const
{
    return mSetupHolder->GetSetupForm()->GetConfigModel();
}

cSouthConfigClient *cSouthForm::GetConfigClient() const
{
    return mSetupHolder->GetSetupForm()->GetConfigClient();
}

int cSouthForm::GetNextFreeUID()
{
    // Adds the screen type to a counter that steps by 4: counter 8 and type 1 give 9, then 13.
    // With the counter on multiples of 4, type values 0 to 3 never produce the same number; a type
    // value of 4 would overlap with type 0.
    const int index = int(mViewIndexCounter) + GetTouchScreenType();
    mViewIndexCounter += 4;
    return index;
}

QWidget *cSouthForm::Watched(QWidget *view)
{
    // Lets eventFilter see the view's mouse releases. Returning the view allows the creation
    // functions to wrap the constructor call.
    view->installEventFilter(this);
    return view;
}

QWidget *cSouthForm::CreateSeparateGraphsView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthPEQView(GetNextFreeUID(), config, *this));
}

QWidget *cSouthForm::CreateUnifiedGraphView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthUnifiedPEQView(GetNextFreeUID(), config));
}

QWidget *cSouthForm::CreateValuesOnlyView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthValueView(GetNextFreeUID(), config, *this));
}

QWidget *cSouthForm::CreateMeterBankView(const cSouthConfigDataBase *config)
{
    // The holder sits in a plain widget of its own; a meter bank takes no
    // touch for the south area (its row flicks).
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("SouthMeterView"));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // The holder has to stay a direct child of the plain widget: ConfigurableOf looks one level
    // down only, and a deeper one would no longer receive changes.
    layout->addWidget(
        new cSouthMeterDisplayHolder(GetNextFreeUID(), dynamic_cast<const cSouthMeterConfigData *>(config), view));
    return view;
}

QWidget *cSouthForm::CreateGeneralInfoView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthGeneralInfoView(GetNextFreeUID(), config, *this));
}

QWidget *cSouthForm::CreateRTAView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthRTAView(GetNextFreeUID(), config, *this));
}

QWidget *cSouthForm::CreatePEQWithRTAView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthPEQWithRTAView(GetNextFreeUID(), config, *this));
}

QWidget *cSouthForm::CreateBigClockView(const cSouthConfigDataBase *config)
{
    return Watched(new cSouthBigClockView(GetNextFreeUID(), config, *this));
}

// Returns a widget without a parent; it belongs to the caller until insertWidget hands it to the
// stack. Null for no record or a type outside the switch, which callers must check.
QWidget *cSouthForm::CreateView(const cSouthConfigDataBase *config)
{
    using T = cSouthConfigDataBase;
    if (config == nullptr)
        return nullptr;
    switch (config->GetViewType())
    {
    case T::SouthSeparateGraphs: return CreateSeparateGraphsView(config);
    case T::SouthUnifiedGraph: return CreateUnifiedGraphView(config);
    case T::SouthValuesOnly: return CreateValuesOnlyView(config);
    case T::SouthMeters: return CreateMeterBankView(config);
    case T::SouthGeneralInfo: return CreateGeneralInfoView(config);
    case T::SouthRTA: return CreateRTAView(config);
    case T::SouthPEQWithRTA: return CreatePEQWithRTAView(config);
    case T::SouthBigClock: return CreateBigClockView(config);
    }
    return nullptr;
}

void cSouthForm::PopulateStack()
{
    const QList<cSouthConfigBase *> views = mSetupHolder->GetViewConfigList();
    for (int i = 0; i < views.size(); ++i)
    {
        cSouthConfigBase *view = views.at(i);
        // Dirty entries are those that have no widget yet; clearing the flag below keeps a second
        // run from building them again.
        if (view == nullptr || !view->IsDirty())
            continue;
        if (QWidget *widget = CreateView(view->GetConfigData()))
            mViewStack->insertWidget(i, widget);
        // Emits ConfigChanged(false), which the model ignores, so filling the stack logs no
        // changes.
        view->SetDirty(false);
    }
    mSetupOverlay->raise();
    // Inserting widgets can shift the stack's current index, so the wanted view is selected again
    // at the end.
    ShowView(mCurrentView);
}

void cSouthForm::ApplyConfigChanges(bool InformOthers)
{
    // Several requests may come in during one wait. The flag is collected, so a request with true
    // followed by one with false still informs the others.
    mInformOthers = mInformOthers || InformOthers;
    mApplyWait->Request();
}

bool cSouthForm::IsApplyWaiting() const
{
    return mApplyWait->IsWaiting();
}

void cSouthForm::ApplyPendingChanges()
{
    // Taken and reset before the work starts, so a request made during the replay sets the flag
    // for the next round.
    const bool informOthers = mInformOthers;
    mInformOthers = false;
    // Compacting first saves building views for nothing: a view added and at once removed again
    // creates no widget. The result is a separate list, so the loop does not depend on the
    // holder's log.
    const QList<cSouthConfigChange> changes = cSouthConfigChange::Compact(mSetupHolder->GetConfigChanges());
    for (const cSouthConfigChange &change : changes)
    {
        const int position = change.GetPosition();
        switch (change.GetTask())
        {
        case cSouthConfigChange::TASK_ADD:
        {
            QWidget *view = CreateView(change.GetConfigData());
            if (view == nullptr)
            {
                ERR_TRACE("Null view!");
                // Leaves the switch only; the remaining changes are still applied.
                break;
            }
            mViewStack->insertWidget(position, view);
            break;
        }
        case cSouthConfigChange::TASK_REMOVE:
        {
            QWidget *view = mViewStack->widget(position);
            if (view == nullptr)
                break;
            mViewStack->removeWidget(view);
            // removeWidget takes the view out of the stack without deleting it, so that is done
            // here. A QQuickWidget goes at once, other widgets when control is back in the event
            // loop.
            if (qobject_cast<QQuickWidget *>(view) != nullptr)
                delete view;
            else
                view->deleteLater();
            break;
        }
        case cSouthConfigChange::TASK_MOVE:
        {
            QWidget *view = mViewStack->widget(position);
            if (view == nullptr)
                break;
            mViewStack->removeWidget(view);
            // The destination counts without the view, as the model logs it, so the removal has to
            // come first: with A B C D, a move from 0 to 2 gives B C A D.
            mViewStack->insertWidget(change.GetDestination(), view);
            break;
        }
        case cSouthConfigChange::TASK_CHANGE:
        {
            // Position -1, logged for a configuration that is no row, finds no widget and ends in
            // the trace below.
            cSouthConfigurable *configurable = SouthFormDetail::ConfigurableOf(mViewStack->widget(position));
            if (configurable == nullptr || change.GetConfigData() == nullptr)
            {
                ERR_TRACE("Unexpected view type");
                break;
            }
            configurable->SetConfig(change.GetConfigData());
            break;
        }
        }
    }
    // Only after all changes are replayed: their positions hold just once, and applying them again
    // would add or remove views twice.
    mSetupHolder->AcknowledgeChanges(informOthers);
}

void cSouthForm::ShowView(int index)
{
    // An index outside the stack, or an empty stack, leaves the display as it is.
    if (index >= 0 && index < mViewStack->count())
        mViewStack->setCurrentIndex(index);
}

void cSouthForm::SwitchToNextViewMode(bool Pressed)
{
    // The switch reports press and release; acting on both would skip a view.
    if (!Pressed)
        return;
    ++mCurrentView;
    // Wraps to the first view: with three views, 2 is followed by 0. It also recovers when
    // removals left the index past the end.
    if (mCurrentView >= mViewStack->count())
        mCurrentView = 0;
    ShowView(mCurrentView);
}

void cSouthForm::HomeSwitchPressed(bool Pressed)
{
    if (!Pressed)
        return;
    mCurrentView = 0;
    ShowView(0);
}

void cSouthForm::SetupSwitchState(bool Active)
{
    mSetupOverlay->setVisible(Active);
    // Brings the veil above the view stack, so that it is seen and receives the press.
    if (Active)
        mSetupOverlay->raise();
}

void cSouthForm::SetupRequested()
{
    mSetupHolder->Display();
}

void cSouthForm::UpdateHelpTags(int Index)
{
    // Help that is still open belongs to the view just left.
    HideUserInterfaceHelp();
    // The stack reports -1 when its last view is gone.
    if (Index == -1)
        return;
    const QList<cSouthConfigBase *> views = mSetupHolder->GetViewConfigList();
    // The list may be shorter than the stack index or hold a null entry, so both are checked
    // before the type is read.
    const bool meters = Index >= 0 && Index < views.size() && views.at(Index) != nullptr &&
                        views.at(Index)->type() == cSouthConfigDataBase::SouthMeters;
    SetHelpTag(meters ? QStringLiteral("SouthMeters") : QString());
}

bool cSouthForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only releases on the stack's own pages count. isWidgetType is tested first because it makes
    // the static_cast valid, and a view already taken out of the stack has index -1 and falls
    // through to the base class.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType() &&
        mViewStack->indexOf(static_cast<QWidget *>(watched)) >= 0)
    {
        if (cUserInterfaceDialog *dialog = SouthFormDetail::DialogOf(this))
            dialog->ChangeProccessingTab(PROCESSING_STATE_PEQ);
        else
            ERR_TRACE("not wired: south area's touch (no touch-screen dialog)");
        // The release is consumed even without a dialog, so the view does not handle it as well.
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}
