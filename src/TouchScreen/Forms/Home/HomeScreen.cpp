/*
 * Wraps the system info panel as a form and passes the show, hide, form holder and notification
 * calls on to it. The constructor registers the screen with the UI manager holder and gives the
 * notification state a way to ask whether the screen is visible; the destructor withdraws the
 * registration.
 */
#include "TouchScreen/Forms/Home/HomeScreen.h"

#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"

#include <QPointer>

cHomeScreen::cHomeScreen(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("HomeScreen"));
    // Its form name: the help viewer's path starts with it.
    SetHelpName(QStringLiteral("HomeScreen"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
    setFocusPolicy(Qt::ClickFocus);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        holder->SetHomeScreen(this);
    // The notification flags ignore new reports while the user is looking
    // at this screen.
    if (cNotificationWidgetState *state = holder != nullptr ? holder->GetNotificationWidgetState() : nullptr)
    {
        // The destructor does not withdraw the query, so it can outlive the screen; the guarded
        // pointer is then null and the answer is false.
        QPointer<cHomeScreen> self(this);
        state->SetHomeScreenVisibleQuery([self] { return self != nullptr && self->isVisible(); });
    }
    mPanel = new cSystemInfoPanel(*this, this);
}

cHomeScreen::~cHomeScreen()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Clears the entry only while it still names this screen, so another screen registered in the
    // meantime stays.
    if (holder != nullptr && holder->GetHomeScreen() == this)
        holder->SetHomeScreen(nullptr);
}

void cHomeScreen::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mPanel->AboutToHideForm();
}

void cHomeScreen::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    mPanel->AboutToShowForm();
}

void cHomeScreen::SetFormHolder(cFormHolder *holder)
{
    cFormBase::SetFormHolder(holder);
    mPanel->SetFormHolder(holder);
}

void cHomeScreen::ActionPopupResult(cPopupMessage *, eMessageResult) {}

const sSystemTree &cHomeScreen::GetSystemTree() const
{
    return mPanel->GetView()->GetSystemTree();
}

void cHomeScreen::NotificationReported(eEventLogSources source, const QString &text, int screenState)
{
    // The state travels as an int and must hold an eScreenState value, as the cast takes it
    // unchanged.
    mPanel->NotificationReported(source, text, eScreenState(screenState));
}

void cHomeScreen::ErrorReported(eEventLogSources source)
{
    mPanel->ErrorReported(source);
}

void cHomeScreen::ClearErrorNotifications()
{
    mPanel->ClearErrorNotifications();
}
