/*
 * Shows one dynamics unit's control form at a time on an insert page and keeps the library, the
 * options menu and the highlight in step with it. Unit forms are created on first use, kept in a
 * table by unit number and reused. CreateComponents sets up the page, and SetDynamicsUnit then
 * swaps units through HideCurrentUnitForm and PutUpUnit. A shared flag records whether the library
 * and options are available and is applied again to each unit shown. Configuration changes either
 * refresh the mono or stereo state of the kept forms or delete them all.
 */
#include "TouchScreen/Forms/Processing/DynamicsInsertForm.h"

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/PravelControlForm.h"
#include "TouchScreen/Forms/Processing/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/Processing/DynamicsSetupOptionsForm.h"

#include <QTouchEvent>

#include <cstring>

namespace DynamicsInsertFormDetail
{
// Design pixels, multiplied by the screen factor when the menu is built: at a factor of 1.5 the
// menu is 225 by 300.
constexpr int MENU_WIDTH = 150;
constexpr int MENU_HEIGHT = 200;

bool IsStereo(const cChannel *channel)
{
    // A missing channel counts as mono.
    return channel != nullptr && channel->IsStereo();
}
} // namespace DynamicsInsertFormDetail

cDynamicsInsertForm::cDynamicsInsertForm(cFormBase *parentForm) : cFormBase(parentForm)
{
    // Without this attribute Qt does not deliver the touch events that event() handles.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without a holder the page still works but does not follow configuration changes.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDynamicsInsertForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDynamicsInsertForm::MixerConfigurationChanged);
    }
}

cDynamicsInsertForm::~cDynamicsInsertForm()
{
    // The unit forms hold their net objects through owning pointers that
    // unregister under the dispatch lock, so deleting them here is safe
    // while messages still arrive.
    DeleteAllPravelForms();
}

void cDynamicsInsertForm::CreateComponents(cChannel::eInsertPoint point, const char *name,
                                           cDynamicsUnitClient *unit, cChannel *channel)
{
    mPoint = point;
    std::strncpy(mName, name != nullptr ? name : "", NAME_LENGTH);
    // strncpy writes no terminator when the name fills NAME_LENGTH characters, so it is set here;
    // longer names are cut.
    mName[NAME_LENGTH] = '\0';
    setObjectName(QStringLiteral("DynamicsInsertForm: %1").arg(QLatin1String(mName)));

    HideCurrentUnitForm();
    if (unit != nullptr)
        PutUpUnit(unit, channel);

    // The library form, the menu and the highlight are each created only once, so a later call
    // just gives them the new unit.
    if (mLibraryForm == nullptr)
        mLibraryForm = new cDynamicsLibraryForm(*this, this, mName);
    // -1 tells the library that there is no unit.
    mLibraryForm->SetDynamicsUnit(mShownForm != nullptr ? mShownForm->GetUnitNumber() : -1);
    mLibraryPanelCanShow = true;

    if (mSetupMenu == nullptr)
    {
        CreateSetupMenuPopup();
        mSetupMenu->ConnectSetupSwitch(true);
    }
    // Has to come after the popup is created, because that is where mOptionsForm comes into being.
    BindOptionsForm();

    if (mHighlight == nullptr)
    {
        // The manager files the highlight under its target when it connects,
        // so the target comes first.
        const bool insertA = point == cChannel::INSERT_A;
        mHighlight = new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
        mHighlight->SetTarget(insertA ? CPR_TARGET_DYNAMICS_INSERT_A : CPR_TARGET_DYNAMICS_INSERT_B);
        mHighlight->setFixedSize(size());
        mHighlight->setObjectName(insertA ? QStringLiteral("CPRDynamicInsertAHighlightWidget")
                                          : QStringLiteral("CPRDynamicInsertBHighlightWidget"));
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
            mHighlight->ConnectToCopyPasteResetManager();
    }
    // The unit form has just been shown, so the highlight is raised again to stay above it.
    mHighlight->raise();
}

void cDynamicsInsertForm::SetDynamicsUnit(cDynamicsUnitClient *unit, cChannel *channel)
{
    HideCurrentUnitForm();
    if (unit == nullptr)
        return;
    if (mSetupMenu != nullptr)
        mSetupMenu->RaiseColoredLayer();
    PutUpUnit(unit, channel);
    // The flag belongs to the page, not to the unit. A form that is being reused may have been
    // left in the other state, so it is brought into line each time it is put up.
    if (mLibraryPanelCanShow)
    {
        if (mLibraryForm != nullptr)
            mLibraryForm->SetDynamicsUnit(mShownForm->GetUnitNumber());
        mShownForm->SetDynamicsLibraryPanelCanShow();
        BindOptionsForm();
    }
    else
    {
        if (mLibraryForm != nullptr)
            mLibraryForm->SetDynamicsUnit(-1);
        UnbindOptionsForm();
        mShownForm->SetDynamicsLibraryPanelMustHide();
    }
    if (mHighlight != nullptr)
        mHighlight->raise();
}

void cDynamicsInsertForm::HideCurrentUnitForm()
{
    if (mShownForm == nullptr)
        return;
    // The form is told before it is hidden, and only if it was shown. It stays in mUnitForms, so
    // returning to the unit reuses it.
    if (mShownForm->IsShown())
        mShownForm->AboutToHideForm();
    mShownForm->hide();
    RemoveChildForm(mShownForm);
}

void cDynamicsInsertForm::PutUpUnit(cDynamicsUnitClient *unit, cChannel *channel)
{
    using namespace DynamicsInsertFormDetail;
    const int number = unit->GetUnitNumber();
    // The number indexes both tables, so only 0 to UNITS - 1 is accepted; otherwise nothing is
    // shown or stored.
    if (number < 0 || number >= UNITS)
        return;
    // A reference to the table slot, so the form created below is stored by the assignment itself.
    cPravelControlForm *&form = mUnitForms[size_t(number)];
    if (form == nullptr)
    {
        form = new cPravelControlForm(mName, this, unit, IsStereo(channel));
        form->move(0, 0);
    }
    mShownForm = form;
    // Remembered per unit so that RecheckStereoStatus can compare hidden forms with their channels
    // too.
    mUnitChannels[size_t(number)] = channel;
    // Matters for reused forms: one built for a mono channel and now shown for a stereo one is
    // switched here, while a new form already matches.
    if (form->IsUnitStereo() != IsStereo(channel))
        form->SetDynamicsUnitStereo(IsStereo(channel));
    AddChildForm(form);
    if (IsShown() && !form->IsShown())
        form->AboutToShowForm();
    form->show();
}

void cDynamicsInsertForm::BindOptionsForm()
{
    if (mOptionsForm != nullptr && mShownForm != nullptr)
        mOptionsForm->SetDynamicsUnitClient(mShownForm->GetClient(), mShownForm->IsUnitStereo());
}

void cDynamicsInsertForm::UnbindOptionsForm()
{
    if (mOptionsForm != nullptr)
        mOptionsForm->SetDynamicsUnitClient(nullptr, false);
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelCanShow()
{
    // Does nothing if the library is already allowed or no unit has been put up; in the second
    // case the flag stays as it was.
    if (mLibraryPanelCanShow || mShownForm == nullptr)
        return;
    mShownForm->SetDynamicsLibraryPanelCanShow();
    if (mLibraryForm != nullptr)
        mLibraryForm->SetDynamicsUnit(mShownForm->GetUnitNumber());
    mLibraryPanelCanShow = true;
    BindOptionsForm();
    if (mSetupMenu != nullptr)
        mSetupMenu->ConnectSetupSwitch(true);
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelMustHide()
{
    if (!mLibraryPanelCanShow || mShownForm == nullptr)
        return;
    mShownForm->SetDynamicsLibraryPanelMustHide();
    if (mLibraryForm != nullptr)
        mLibraryForm->SetDynamicsUnit(-1);
    mLibraryPanelCanShow = false;
    UnbindOptionsForm();
    if (mSetupMenu != nullptr)
    {
        // An open menu is closed before its switch is disconnected, so the options do not stay on
        // screen for a unit they are no longer bound to.
        if (mSetupMenu->IsOpen())
            mSetupMenu->ForceClose();
        mSetupMenu->ConnectSetupSwitch(false);
    }
}

void cDynamicsInsertForm::RecheckStereoStatus()
{
    using namespace DynamicsInsertFormDetail;
    // Goes through every unit, not just the shown one, so a hidden form is already right when it
    // returns. Units never opened, or without a channel, are skipped.
    for (int unit = 0; unit < UNITS; ++unit)
    {
        cPravelControlForm *form = mUnitForms[size_t(unit)];
        const cChannel *channel = mUnitChannels[size_t(unit)];
        if (form == nullptr || channel == nullptr || form->IsUnitStereo() == IsStereo(channel))
            continue;
        form->SetDynamicsUnitStereo(IsStereo(channel));
        // The options form was given the stereo state as a plain bool, so it has to be told again
        // after a change.
        if (mLibraryPanelCanShow)
            BindOptionsForm();
    }
}

void cDynamicsInsertForm::InputConfigurationChanged()
{
    RecheckStereoStatus();
}

void cDynamicsInsertForm::MixerConfigurationChanged(bool ShowRestore)
{
    // With ShowRestore the forms are deleted rather than adjusted, and PutUpUnit builds them again
    // when a unit is next set.
    if (ShowRestore)
        DeleteAllPravelForms();
    else
        RecheckStereoStatus();
}

void cDynamicsInsertForm::DeleteAllPravelForms()
{
    // The shown form is detached from the page, the library and the options before the loop
    // deletes it, so none of them is left with the unit of a deleted form. The destructor relies
    // on this too, as the library and options still exist at that point.
    if (mShownForm != nullptr)
    {
        RemoveChildForm(mShownForm);
        mShownForm = nullptr;
        if (mLibraryForm != nullptr)
            mLibraryForm->SetDynamicsUnit(-1);
        UnbindOptionsForm();
    }
    for (size_t unit = 0; unit < mUnitForms.size(); ++unit)
    {
        delete mUnitForms[unit];
        mUnitForms[unit] = nullptr;
        // Cleared together with the form, so no channel pointer outlives the form it was kept for.
        mUnitChannels[unit] = nullptr;
    }
}

void cDynamicsInsertForm::CreateSetupMenuPopup()
{
    using namespace DynamicsInsertFormDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    const int width = int(MENU_WIDTH * factor);
    const int height = int(MENU_HEIGHT * factor);
    // darker(200) halves the brightness of the blue and keeps its alpha of 190.
    mSetupMenu = new cFormContextMenu(QSize(width, height), this, tr("Kiv6 Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(tr("Kiv6 Options"));
    mSetupMenu->SetHelpTag(QStringLiteral("Kiv6Options"));
    SetContextMenu(mSetupMenu);
    // The options form is a child of the menu's panel, so it opens, closes and is deleted with the
    // menu.
    mOptionsForm = new cDynamicsSetupOptionsForm(mSetupMenu->GetMenuPanel());
    mOptionsForm->setGeometry(0, 0, width, height);
    mOptionsForm->show();
}

cDynamicsUnitClient *cDynamicsInsertForm::GetDynamicsUnit() const
{
    return mShownForm != nullptr ? mShownForm->GetClient() : nullptr;
}

cChannel *cDynamicsInsertForm::GetChannel() const
{
    return mShownForm != nullptr ? mUnitChannels[mShownForm->GetUnitNumber()] : nullptr;
}

cPravelControlForm *cDynamicsInsertForm::GetControlFormOf(int unit) const
{
    // Null for a number out of range and also for a unit that has not been opened yet.
    return unit >= 0 && unit < UNITS ? mUnitForms[size_t(unit)] : nullptr;
}

cTextDisplay *cDynamicsInsertForm::GetUnitLabel() const
{
    return mOptionsForm != nullptr ? mOptionsForm->GetTitle() : nullptr;
}

bool cDynamicsInsertForm::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Returning false leaves the touch unhandled, so Qt can offer it to the parent.
        if (!isEnabled())
            return false;
        touchEvent(static_cast<QTouchEvent *>(event));
        return true;
    default:
        return cFormBase::event(event);
    }
}

void cDynamicsInsertForm::touchEvent(QTouchEvent *event)
{
    // One finger drives the page; the others are remembered until lifted so
    // a second hand resting on the glass never takes over.
    bool trackedSeen = false;
    // Finger 1 goes down and is tracked; finger 2 follows and is ignored. When finger 1 lifts,
    // finger 2 stays ignored, and the next event without finger 1 ends the tracking. Only a new
    // press can then be tracked.
    for (const QTouchEvent::TouchPoint &point : event->touchPoints())
    {
        const int id = point.id();
        const bool released = point.state() == Qt::TouchPointReleased;
        if (mIgnoredIds.contains(id))
        {
            if (released)
                mIgnoredIds.removeAll(id);
            continue;
        }
        // trackedSeen covers two fingers landing in the same event: the first is tracked and the
        // second is ignored.
        if (mTracking || trackedSeen)
        {
            if (id == mTrackedId)
                trackedSeen = true;
            else if (!released)
                mIgnoredIds.append(id);
        }
        else if (point.state() == Qt::TouchPointPressed)
        {
            mTrackedId = id;
            trackedSeen = true;
        }
        else if (!released)
            mIgnoredIds.append(id);
    }
    mTracking = trackedSeen;
    event->accept();
    // The last event still contains the lifted finger, so tracking is ended here. Otherwise the
    // next press would be taken for a second finger and ignored.
    if (trackedSeen && event->type() == QEvent::TouchEnd)
        mTracking = false;
}
