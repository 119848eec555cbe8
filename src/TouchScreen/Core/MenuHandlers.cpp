/*
 * Gives each area of the touch screen a handler that names and sizes its holder and builds its
 * form in MakeForm. Most typed getters follow one pattern: CreateForm first, then a cast of the
 * form to the type MakeForm returned. Bookmark, path and screen state calls go through those
 * getters, so a mere query can build a form that does not exist yet. Some constructors call
 * CreateForm themselves, and the other handlers leave it to the first request.
 */
#include "TouchScreen/Core/MenuHandlers.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MenuHandlerParent.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/East/EastComponentForm.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"
#include "TouchScreen/Forms/Home/ImageForm.h"
#include "TouchScreen/Forms/Home/LoginForm.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/Metering/FXForm.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Setup/SurfaceLockForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/VodazuvSetupForm.h"
#include "TouchScreen/Forms/South/SouthForm.h"

#include <QMetaObject>
#include <QPixmap>

namespace MenuHandlersDetail
{
// The home handler spells out the same 790 by 600 itself, so a change here does not reach it.
const QSize MAIN_AREA(790, 600);
const QSize FULL_SCREEN(1024, 768);
constexpr int FX_HOLDER_EXTRA_HEIGHT = 326;

// Used for both the login holder's name and the choice of its form, so the two agree. A null
// parent counts as a unified screen and so gets the login form.
bool ShowsLoginForm(const cMenuHandlerParent *parent)
{
    const int type = parent != nullptr ? parent->GetTouchScreenType() : TOUCHSCREEN_UNIFIED;
    return type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED;
}
} // namespace MenuHandlersDetail

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "EastFormHolder", QSize(112, 541), false)
{
}

cFormBase *cEastMenuHandler::MakeForm(QWidget *parent)
{
    // The rotary manager belongs to the user interface dialog. Under another kind of parent, or
    // none, the cast gives null and the form is made without a manager.
    auto *dialog = dynamic_cast<cUserInterfaceDialog *>(GetParent());
    return new cEastComponentForm(*this, parent, dialog != nullptr ? dialog->GetTFTSoftRotaryManager() : nullptr);
}

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "SouthFormHolder", QSize(1024, 163), false)
{
}

cFormBase *cSouthMenuHandler::MakeForm(QWidget *parent)
{
    return new cSouthForm(*this, parent);
}

// The size is left empty because it depends on the FX size and the scaling factor, which
// CalculateFormSize looks up when asked.
cFXMenuHandler::cFXMenuHandler(cMenuHandlerParent *parent) : cFormMenuHandler(parent, "FXFormHolder", QSize(), true)
{
}

cFormBase *cFXMenuHandler::MakeForm(QWidget *parent)
{
    return new cFXForm(*this, parent);
}

// Never reads a form that has not been made: CreateForm comes first. The static cast holds because
// this handler's MakeForm builds nothing but a cFXForm; a change of type there must be made here
// too.
cFXForm *cFXMenuHandler::GetFXForm()
{
    CreateForm();
    return static_cast<cFXForm *>(GetFormIfMade());
}

QSize cFXMenuHandler::CalculateFormSize() const
{
    const QSize fx = cFXGUIIdentity::GetFXSize();
    // Only the extra height is scaled here; the FX size is used as it is given. At a factor of
    // 1.25 the extra is 407.5, so an FX height of 500 gives 907, the fraction being cut off.
    const double extra = MenuHandlersDetail::FX_HOLDER_EXTRA_HEIGHT * cScreenScaling::GetScalingFactor();
    return QSize(fx.width(), int(fx.height() + extra));
}

BookmarkCandidateList cFXMenuHandler::GetBookmarkCandidates() { return GetFXForm()->GetBookmarkCandidates(); }

// The channel key is ignored, since the rack's form takes only a path.
void cFXMenuHandler::GoToBookmark(const QString &path, sChannelStripKey) { GetFXForm()->GoToBookmark(path); }

QString cFXMenuHandler::GetCurrentFormPath() { return GetFXForm()->GetCurrentFormPath(); }

void cFXMenuHandler::Resize()
{
    // Works the size out afresh, so call it after the FX size or the scaling has changed. Without
    // a holder there is nothing to resize yet.
    if (GetHolder() != nullptr)
        GetHolder()->Resize(CalculateFormSize());
}

cGangingMenuHandler::cGangingMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "GangingFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
}

cFormBase *cGangingMenuHandler::MakeForm(QWidget *parent)
{
    return new cGangingForm(*this, parent);
}

// Makes the form if need be; the cast relies on MakeForm above returning a cGangingForm.
cGangingForm *cGangingMenuHandler::GetGangingForm()
{
    CreateForm();
    return static_cast<cGangingForm *>(GetFormIfMade());
}

BookmarkCandidateList cGangingMenuHandler::GetBookmarkCandidates()
{
    // Listing the candidates needs the form itself, so asking for them before the area was ever
    // opened builds it.
    return GetGangingForm()->GetBookmarkCandidates();
}

void cGangingMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetGangingForm()->GoToBookmark(path);
}

QString cGangingMenuHandler::GetCurrentFormPath()
{
    return GetGangingForm()->GetCurrentFormPath();
}

cMeteringMenuHandler::cMeteringMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "MeteringFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
}

cFormBase *cMeteringMenuHandler::MakeForm(QWidget *parent)
{
    return new cParentMeteringForm(*this, parent);
}

// Same pattern as the other getters: the form is made on the first call, and the cast matches the
// type from MakeForm.
cParentMeteringForm *cMeteringMenuHandler::GetMeteringForm()
{
    CreateForm();
    return static_cast<cParentMeteringForm *>(GetFormIfMade());
}

BookmarkCandidateList cMeteringMenuHandler::GetBookmarkCandidates()
{
    return GetMeteringForm()->GetBookmarkCandidates();
}

void cMeteringMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetMeteringForm()->GoToBookmark(path);
}

QString cMeteringMenuHandler::GetCurrentFormPath()
{
    return GetMeteringForm()->GetCurrentFormPath();
}

// The form is not made here; the first call that goes through GetScenesTabForm makes it.
cScenesMenuHandler::cScenesMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "ScenesFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
}

cFormBase *cScenesMenuHandler::MakeForm(QWidget *parent)
{
    return new cScenesTabForm(*this, parent);
}

cScenesTabForm *cScenesMenuHandler::GetScenesTabForm()
{
    CreateForm();
    return static_cast<cScenesTabForm *>(GetFormIfMade());
}

void cScenesMenuHandler::SetScreenState(eScreenState state)
{
    // Setting a state before the screen was opened makes the form first, so the state is not lost.
    GetScenesTabForm()->SetScreenState(state);
}

BookmarkCandidateList cScenesMenuHandler::GetBookmarkCandidates()
{
    return GetScenesTabForm()->GetBookmarkCandidates();
}

void cScenesMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetScenesTabForm()->GoToBookmark(path);
}

// The answer comes from the form object, so even this check makes the form; the surface setup
// handler can answer without one.
bool cScenesMenuHandler::CanGoToBookmark(const QString &path, sChannelStripKey)
{
    return GetScenesTabForm()->CanGoToBookmark(path);
}

QString cScenesMenuHandler::GetCurrentFormPath()
{
    return GetScenesTabForm()->GetCurrentFormPath();
}

cVodazuvSetupMenuHandler::cVodazuvSetupMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "VodazuvSetupFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
    // Called in the body, when the base is complete and virtual calls reach this class's MakeForm.
    // A class derived from this one would not have its own override called here.
    CreateForm();
}

cFormBase *cVodazuvSetupMenuHandler::MakeForm(QWidget *parent)
{
    return new cVodazuvSetupForm(*this, parent);
}

cVodazuvSetupForm *cVodazuvSetupMenuHandler::GetVodazuvSetupForm()
{
    CreateForm();
    return static_cast<cVodazuvSetupForm *>(GetFormIfMade());
}

// The state is handed on unchecked; which page it selects is up to the form.
void cVodazuvSetupMenuHandler::SetScreenState(eScreenState state)
{
    GetVodazuvSetupForm()->SetScreenState(state);
}

BookmarkCandidateList cVodazuvSetupMenuHandler::GetBookmarkCandidates()
{
    return GetVodazuvSetupForm()->GetBookmarkCandidates();
}

void cVodazuvSetupMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetVodazuvSetupForm()->GoToBookmark(path);
}

QString cVodazuvSetupMenuHandler::GetCurrentFormPath()
{
    return GetVodazuvSetupForm()->GetCurrentFormPath();
}

cSurfaceSetupMenuHandler::cSurfaceSetupMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "SurfaceSetupFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
    // Made during construction, so later calls, such as the one that connects the brightness
    // control, normally find the form in place.
    CreateForm();
}

cFormBase *cSurfaceSetupMenuHandler::MakeForm(QWidget *parent)
{
    return new cSurfaceSetupForm(*this, parent);
}

cSurfaceSetupForm *cSurfaceSetupMenuHandler::GetSurfaceSetupForm()
{
    CreateForm();
    return static_cast<cSurfaceSetupForm *>(GetFormIfMade());
}

void cSurfaceSetupMenuHandler::SetScreenState(eScreenState state)
{
    GetSurfaceSetupForm()->SetScreenState(state);
}

void cSurfaceSetupMenuHandler::ConnectTFTBrightnessControl()
{
    // Goes through the getter, so the form exists before its control is connected.
    GetSurfaceSetupForm()->ConnectTFTBrightnessControl();
}

BookmarkCandidateList cSurfaceSetupMenuHandler::GetBookmarkCandidates()
{
    return GetSurfaceSetupForm()->GetBookmarkCandidates();
}

void cSurfaceSetupMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetSurfaceSetupForm()->GoToBookmark(path);
}

QString cSurfaceSetupMenuHandler::GetCurrentFormPath()
{
    return GetSurfaceSetupForm()->GetCurrentFormPath();
}

bool cSurfaceSetupMenuHandler::CanGoToBookmark(const QString &path, sChannelStripKey)
{
    // A static check on the path alone, which neither needs nor makes a form. The channel plays no
    // part in the answer.
    return cSurfaceSetupForm::CanGoToBookmark(path);
}

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "OutputsFormHolder", MenuHandlersDetail::FULL_SCREEN, true)
{
    // Queued, so that the full-screen layout runs from the event loop after this constructor has
    // returned.
    CreateOutputsForm(true);
}

cFormBase *cOutputsMenuHandler::MakeForm(QWidget *parent)
{
    return new cIOForm(*this, parent);
}

// Makes the form and then has it lay itself out, either at once or on a later pass of the event
// loop. Each call asks for the layout again, even when the form already exists.
void cOutputsMenuHandler::CreateOutputsForm(bool queued)
{
    CreateForm();
    cIOForm *form = GetIOForm();
    // The method is looked up by name at run time, so InitFullScreen must stay a slot or
    // invokable; a rename would still compile here, but the call would fail. Qt discards the
    // queued call if the form is deleted first.
    if (queued)
        QMetaObject::invokeMethod(form, "InitFullScreen", Qt::QueuedConnection);
    else
        form->InitFullScreen();
}

cIOForm *cOutputsMenuHandler::GetIOForm()
{
    CreateForm();
    return static_cast<cIOForm *>(GetFormIfMade());
}

void cOutputsMenuHandler::SetScreenState(eScreenState state)
{
    // With the queued layout still pending, the state can reach the form before InitFullScreen has
    // run.
    GetIOForm()->SetScreenState(state);
}

BookmarkCandidateList cOutputsMenuHandler::GetBookmarkCandidates()
{
    return GetIOForm()->GetBookmarkCandidates();
}

void cOutputsMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetIOForm()->GoToBookmark(path);
}

QString cOutputsMenuHandler::GetCurrentFormPath()
{
    return GetIOForm()->GetCurrentFormPath();
}

cProcessingMenuHandler::cProcessingMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "ProcessingFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
    CreateForm();
}

cFormBase *cProcessingMenuHandler::MakeForm(QWidget *parent)
{
    return new cProcessingForm(*this, parent);
}

cFormHolder *cProcessingMenuHandler::GetCurrentForm()
{
    // The active tab is shown again before the holder is handed out. The holder is tested first
    // because without one there may be no form to call; the base class then handles the request
    // alone.
    if (GetHolder() != nullptr)
        static_cast<cProcessingForm *>(GetFormIfMade())->ShowActiveTab();
    return cFormMenuHandler::GetCurrentForm();
}

cProcessingForm *cProcessingMenuHandler::GetProcessingForm()
{
    CreateForm();
    return static_cast<cProcessingForm *>(GetFormIfMade());
}

void cProcessingMenuHandler::SetScreenState(eScreenState state)
{
    GetProcessingForm()->SetScreenState(state);
}

BookmarkCandidateList cProcessingMenuHandler::GetBookmarkCandidates()
{
    return GetProcessingForm()->GetBookmarkCandidates();
}

void cProcessingMenuHandler::GoToBookmark(const QString &path, sChannelStripKey channel)
{
    // Here the channel is passed on along with the path, unlike in the handlers whose forms take a
    // path only.
    GetProcessingForm()->GoToBookmark(path, channel);
}

QString cProcessingMenuHandler::GetCurrentFormPath()
{
    return GetProcessingForm()->GetCurrentFormPath();
}

cRoutingMenuHandler::cRoutingMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "RoutingFormHolder", MenuHandlersDetail::MAIN_AREA, true)
{
    // Made at once, so the form is there before the first DCA options or bookmark request.
    CreateForm();
}

cFormBase *cRoutingMenuHandler::MakeForm(QWidget *parent)
{
    return new cRoutingForm(*this, parent);
}

cRoutingForm *cRoutingMenuHandler::GetRoutingForm()
{
    CreateForm();
    return static_cast<cRoutingForm *>(GetFormIfMade());
}

void cRoutingMenuHandler::ShowDCAOptions()
{
    GetRoutingForm()->ShowDCAOptions();
}

BookmarkCandidateList cRoutingMenuHandler::GetBookmarkCandidates()
{
    return GetRoutingForm()->GetBookmarkCandidates();
}

void cRoutingMenuHandler::GoToBookmark(const QString &path, sChannelStripKey channel)
{
    // The channel goes along, as it does for the processing screen.
    GetRoutingForm()->GoToBookmark(path, channel);
}

QString cRoutingMenuHandler::GetCurrentFormPath()
{
    return GetRoutingForm()->GetCurrentFormPath();
}

// Makes no form here. GetCurrentForm returns the holder as it stands, so a caller that needs the
// page must have called CreateSurfaceLockForm before.
cSurfaceLockMenuHandler::cSurfaceLockMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "SurfaceLockFormHolder", MenuHandlersDetail::FULL_SCREEN, false)
{
}

cFormBase *cSurfaceLockMenuHandler::MakeForm(QWidget *parent)
{
    return new cSurfaceLockForm(*this, parent);
}

cLoginMenuHandler::cLoginMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent,
                       MenuHandlersDetail::ShowsLoginForm(parent) ? "LoginFormHolder" : "BlankLoginFormHolder",
                       MenuHandlersDetail::FULL_SCREEN, false)
{
    CreateForm();
}

cFormBase *cLoginMenuHandler::MakeForm(QWidget *parent)
{
    if (MenuHandlersDetail::ShowsLoginForm(GetParent()))
        return new cLoginForm(true, false, QStringLiteral("Main Login Form"), *this, nullptr);
    auto *form = new cImageForm(*this, parent);
    const QImage splash(SPLASH_SCREEN_IMAGE);
    // An image that cannot be loaded is null; the form is then returned without a picture rather
    // than not at all.
    if (!splash.isNull())
        form->SetImage(splash);
    return form;
}
