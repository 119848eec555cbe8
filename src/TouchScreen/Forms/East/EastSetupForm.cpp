/*
 * Runs the setup window in which the user chooses what each soft rotary page holds. Three things
 * share one page index: the type shown in mQuickForm, the detailed choices in mOptionsWidgets and
 * the surface's page in mPageNetObjects. Edits change the first two, and the dirty tests compare
 * them with the third. Apply sends the edits to the surface, while Cancel loads the surface's
 * pages back over them. Changes made on the surface come in through PageUpdated and the queued
 * NewPage signal to ResetPage. Display and ActionClose form a pair around the setup access, the
 * global layer and the exit connection.
 */
#include "TouchScreen/Forms/East/EastSetupForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/LocalLayerList.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <string>

namespace EastSetupFormDetail
{
using eKind = cEastSetupQuickForm::eEastSetupAvailableTypes;

// The block pair of each page kind, by the kind's value.
struct sKindPair
{
    eKind mKind;
    ULONG mTop;
    ULONG mBottom;
};
// A match needs both blocks in the right place: gate 1 above compressor 1 is GateAndCompressor,
// but compressor 1 above gate 1 matches no row.
const sKindPair KINDS[] = {
    {cEastSetupQuickForm::None, SOFT_ROTARY_BLOCK_NONE, SOFT_ROTARY_BLOCK_NONE},
    {cEastSetupQuickForm::GateAndCompressor, SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_COMP_1},
    {cEastSetupQuickForm::Compressor, SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BLOCK_COMP_2},
    {cEastSetupQuickForm::Gate, SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_GATE_2},
    {cEastSetupQuickForm::SendLevels, SOFT_ROTARY_BLOCK_SENDS, SOFT_ROTARY_BLOCK_SENDS},
    {cEastSetupQuickForm::FX, SOFT_ROTARY_BLOCK_FX_1, SOFT_ROTARY_BLOCK_FX_2},
    {cEastSetupQuickForm::Scenes, SOFT_ROTARY_BLOCK_SCENES, SOFT_ROTARY_BLOCK_SCENES},
};

// The kind of a page's pair, or false for a pair no kind stands for.
bool KindOf(const sSoftPage &page, eKind &kind)
{
    for (const sKindPair &pair : KINDS)
        if (pair.mTop == page.mUpper.Type() && pair.mBottom == page.mLower.Type())
        {
            kind = pair.mKind;
            return true;
        }
    // The caller's kind is left as it was, so callers set a default before asking.
    return false;
}

int Near(double value)
{
    return int(std::lround(value));
}

// Gives null for a missing form as well as for a dialog of another class, so callers test the
// result before using it.
cUserInterfaceDialog *DialogOf(const cFormBase *form)
{
    return form != nullptr ? qobject_cast<cUserInterfaceDialog *>(form->GetUserInterfaceDialog()) : nullptr;
}
} // namespace EastSetupFormDetail

cEastSetupForm::cEastSetupForm(const cControlData &data, cFormBase *parent, cTFTSoftRotaryManager *manager)
    : cSquishableWidget(parent), cControlData(data), mParentForm(parent), mSoftRotaryManager(manager)
{
    const double s = cScreenScaling::GetScalingFactor();
    setObjectName(QStringLiteral("EastSetupForm"));
    setFixedSize(int(800 * s), int(700 * s));
    // Must come first: it creates mQuickForm, which the connections further down need.
    CreateBaseGui();
    CreateDetailedSetupGUI();
    CreatePopups();
    CreateSoftPageNetObjects();
    SetLocation();
    connect(mQuickForm, &cEastSetupQuickForm::ChangePhysicalPageIndex, this,
            &cEastSetupForm::CurrentPageIndexChanged);
    connect(mQuickForm, &cEastSetupQuickForm::PageTypeChanged, this, &cEastSetupForm::PageTypeChanged);
    connect(mQuickForm, &cEastSetupQuickForm::OptionsPressed, this, &cEastSetupForm::OptionsPressed);
    hide();
}

cEastSetupForm::~cEastSetupForm()
{
    // Cut before teardown starts, so that an ExitSetupState signal can no longer run ActionClose
    // on a form that is going away.
    if (mExitSetupConnection)
        disconnect(mExitSetupConnection);
    // The popups go with the form's children, after the form: none may
    // reach back into it on the way.
    cPopupMessage::LayeredParentGone(this);
    cSyscallPollLocker lock;
    // Cleared by hand so that the page objects are released while the poll lock is held; left to
    // the implicit member destruction, this would happen after the lock had gone.
    mPageNetObjects.clear();
}

void cEastSetupForm::CreateBaseGui()
{
    using namespace EastSetupFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    mBasePanel = new cStyledPanel(this);
    mBasePanel->setObjectName(QStringLiteral("EastSetupBasePanel"));
    mBasePanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The panel is shorter than the form, 610 against 700 units, while the layout below spans the
    // whole form.
    mBasePanel->setFixedSize(int(800 * s), int(610 * s));
    mBasePanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    mBasePanel->SetTitle(tr("Soft Rotary Setup"), UBYTE(int(36 * s)), Qt::Horizontal, Qt::AlignHCenter);

    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    mLayout->SetBaseWidget(mBasePanel);
    connect(this, &cEastSetupForm::AddToLayer, this, &cEastSetupForm::AddingToLayer);
    connect(this, &cEastSetupForm::RemoveFromLayer, this, &cEastSetupForm::RemoveingFromLayer);

    mCloseButton = new cSwitchWidget(mBasePanel);
    mCloseButton->setObjectName(QStringLiteral("EastSetupClose"));
    mCloseButton->SetMomentary(true);
    SetSwitchStyleAndFonts(mCloseButton, MOMENTARY_RED);
    mCloseButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    const int w = Near(55 * s);
    const int h = Near(30 * s);
    // Right edge at 796 units, centred on the 36-unit title bar. At scale 1 the button is 55 by 30
    // and sits at x 741, y 3.
    mCloseButton->setGeometry(int(796 * s - w), int(18 * s - h / 2), w, h);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cEastSetupForm::Close);

    mQuickForm = new cEastSetupQuickForm(eTouchScreenType(GetTouchScreenType()), mBasePanel);
    // Fills the panel under the title bar: at scale 1 it reaches from y 36 to 608 of the panel's
    // 610.
    mQuickForm->resize(int(790 * s), int(572 * s));
    mQuickForm->move(5, int(36 * s));
    connect(mQuickForm, &cEastSetupQuickForm::ApplyPressed, this, &cEastSetupForm::Apply);
    connect(mQuickForm, &cEastSetupQuickForm::DiscardPressed, this, &cEastSetupForm::Cancel);
    connect(mQuickForm, &cEastSetupQuickForm::PageSwitchRequest, this, &cEastSetupForm::SwitchOptionsPages);
    // Keeps the quick form on the page the surface shows; CurrentPageIndexChanged is the opposite
    // direction. Without a manager neither direction works, but pages can still be edited.
    if (mSoftRotaryManager != nullptr)
        connect(mSoftRotaryManager, &cTFTSoftRotaryManager::SoftRotaryPage, mQuickForm,
                &cEastSetupQuickForm::NetworkSetCurrentPageIndex);
}

void cEastSetupForm::CreateDetailedSetupGUI()
{
    // The position in the list equals the page index handed to the widget. Much of the form relies
    // on this, and SwitchOptionsPages has to preserve it.
    for (int i = 0; i < PAGES; ++i)
        mOptionsWidgets.append(new cEastSetupOptionsWidget(this, UBYTE(i)));
}

void cEastSetupForm::CreatePopups()
{
    // PopupResult handles the answer: positive applies and closes, negative discards and closes,
    // and any other result leaves the form open with its edits.
    mClosePopup = new cPopupMessage(this, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                                    BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mClosePopup->setObjectName(QStringLiteral("ClosePopup"));
    mResetPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                    tr("Settings have changed\nAccept these changes or press Cancel to return."),
                                    BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true, this, false);
    mResetPopup->setObjectName(QStringLiteral("ResetPopup"));
    for (cPopupMessage *popup : {mClosePopup, mResetPopup})
    {
        popup->SetScreenDimensions(width(), height());
        popup->hide();
    }
}

void cEastSetupForm::CreateSoftPageNetObjects()
{
    namespace P = TFTSoftRotaryProtocol;
    const int type = GetTouchScreenType();
    {
        // The lock covers only the creation of the objects here and is taken again below for their
        // assignments.
        cSyscallPollLocker lock;
        for (int n = 1; n <= PAGES; ++n)
        {
            // Object names count from 1 but the vector counts from 0, so the object named with 1
            // belongs to page index 0.
            const std::string name = EastAreaProtocol::SetupPageObjectName(n, GetTouchScreenTypeString(type));
            mPageNetObjects.push_back(MakeNetObject<cSoftRotaryControlPageNetObject>(this, name.c_str()));
        }
    }
    const std::string manager = cSurfaceDiscovery::NamePrefix() + P::SOFT_ROTARIES_CONTROL_MANAGER_NAME;
    // Picks which run of page parameters on the control manager this screen edits. Processing and
    // unified screens share one run, settings and external screens the other; an unknown type is
    // traced and treated as processing.
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
    case TOUCHSCREEN_UNIFIED: mBaseParameter = P::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE; break;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_EXTERNAL: mBaseParameter = P::CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE; break;
    default:
        ERR_TRACE("Unknown app mode: %d", type);
        mBaseParameter = P::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;
        break;
    }
    // Queued, so that ResetPage runs later from the form's own event loop and not inside
    // PageUpdated. It changes widgets and may open a popup, which must happen on the GUI thread.
    connect(this, &cEastSetupForm::NewPage, this, &cEastSetupForm::ResetPage, Qt::QueuedConnection);
    cSyscallPollLocker lock;
    // Page i is tied to parameter mBaseParameter + i, so the third page uses the base plus 2.
    // PageUpdated turns this sum back into an index.
    for (int i = 0; i < PAGES; ++i)
        mPageNetObjects[size_t(i)]->CreateAssignments(manager.c_str(), UWORD(mBaseParameter + i), 0);
}

// Returns null for an index out of range. The object still belongs to mPageNetObjects, so callers
// must not delete it.
cSoftRotaryControlPageNetObject *cEastSetupForm::GetPageNetObject(int page) const
{
    return page >= 0 && size_t(page) < mPageNetObjects.size() ? mPageNetObjects[size_t(page)].get() : nullptr;
}

void cEastSetupForm::SetLocation()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    // Centres the form on a 1024 by 768 screen after scaling: at scale 1 an 800 by 700 form lands
    // at x 112, y 34. Display places the form here, and ExternalCloseRequest uses the same
    // rectangle to tell inside from outside.
    mLocation = QRect(int(1024 * s * 0.5 - (w / 2)), int(768 * s * 0.5 - (h / 2)), w, h);
}

void cEastSetupForm::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    SetLocation();
}

// An index out of range is traced and gives a default-constructed page, so callers get a value in
// every case.
sSoftPage cEastSetupForm::GetSoftPage(UBYTE page) const
{
    if (page >= mPageNetObjects.size())
    {
        ERR_TRACE("Unhandled Page: %d", int(page));
        return sSoftPage{};
    }
    return mPageNetObjects[page]->GetCurrentPage();
}

void cEastSetupForm::UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size() || PageIndex >= mPageNetObjects.size())
    {
        ERR_TRACE("Could not update current page %d", int(PageIndex));
        return;
    }
    // Makes the surface's current page the widget's stored page; Apply stores the page it has just
    // sent in the same way.
    mOptionsWidgets[PageIndex]->SetStoredPage(mPageNetObjects[PageIndex]->GetCurrentPage());
}

void cEastSetupForm::SetQuickTypeFromNetObject(UBYTE page)
{
    cEastSetupQuickForm::eEastSetupAvailableTypes kind = cEastSetupQuickForm::None;
    // A block pair outside the table is shown as None. TestForDirtyViews skips such a page, so
    // showing None for it does not by itself count as an edit.
    if (!EastSetupFormDetail::KindOf(GetSoftPage(page), kind))
        kind = cEastSetupQuickForm::None;
    mQuickForm->setPageType(page, kind, false);
    UpdateOptionsWidgetCurrentSoftPage(page);
}

void cEastSetupForm::SetQuickTypesFromNetObjects()
{
    for (int i = 0; i < PAGES && i < mOptionsWidgets.size() && size_t(i) < mPageNetObjects.size(); ++i)
        SetQuickTypeFromNetObject(UBYTE(i));
}

void cEastSetupForm::DisconnectControls()
{
    for (cEastSetupOptionsWidget *options : qAsConst(mOptionsWidgets))
        options->DisconnectControls();
}

// Compares page types only: if the surface holds gate 1 and gate 2 while the quick form shows
// Compressor, the view is dirty. The choices within a type are left to TestForDirtyStatus.
bool cEastSetupForm::TestForDirtyViews() const
{
    for (int i = 0; i < mOptionsWidgets.size() && size_t(i) < mPageNetObjects.size(); ++i)
    {
        cEastSetupQuickForm::eEastSetupAvailableTypes kind = cEastSetupQuickForm::None;
        // A pair no kind stands for never counts.
        if (EastSetupFormDetail::KindOf(mPageNetObjects[size_t(i)]->GetCurrentPage(), kind) &&
            mQuickForm->getPageType(UBYTE(i)) != kind)
            return true;
    }
    return false;
}

bool cEastSetupForm::TestForDirtyStatus() const
{
    if (TestForDirtyViews())
        return true;
    // The types all agree at this point, so what remains is each widget's detailed choices against
    // the surface's page.
    for (int i = 0; i < mOptionsWidgets.size(); ++i)
        if (mOptionsWidgets[i]->TestForDirtyStatus(GetSoftPage(UBYTE(i))))
            return true;
    return false;
}

void cEastSetupForm::UpdateOptionsDirty(UBYTE page)
{
    if (page >= mOptionsWidgets.size())
        return;
    // Uses the widget's local test, which takes no surface page, unlike the test that enables
    // Apply and Discard.
    mQuickForm->SetOptionsDirty(page, mOptionsWidgets[page]->TestForLocalDirtyStatus());
}

void cEastSetupForm::SetApplyCancelState()
{
    const bool dirty = TestForDirtyStatus();
    mQuickForm->SetApplyEnabled(dirty);
    mQuickForm->SetDiscardEnabled(dirty);
}

// Passes the type picked on the quick form to the page's options widget, which has to follow
// because Apply builds the page to send from that widget.
void cEastSetupForm::PageTypeChanged(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size())
    {
        ERR_TRACE("Unknown page index %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget *options = mOptionsWidgets[PageIndex];
    switch (mQuickForm->getPageType(PageIndex))
    {
    case cEastSetupQuickForm::None: options->NoneSelected(); break;
    case cEastSetupQuickForm::GateAndCompressor: options->GateAndCompSelected(); break;
    case cEastSetupQuickForm::Compressor: options->CompSelected(); break;
    case cEastSetupQuickForm::Gate: options->GateSelected(); break;
    case cEastSetupQuickForm::SendLevels: options->SendsSelected(); break;
    case cEastSetupQuickForm::FX: options->FXSelected(); break;
    case cEastSetupQuickForm::Scenes: options->SceneSelected(); break;
    default: ERR_TRACE("Unhandled type"); break;
    }
    // Comes after the widget has taken the new type, because the dirty test reads the widget.
    SetApplyCancelState();
    UpdateOptionsDirty(PageIndex);
}

void cEastSetupForm::OptionsPressed(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size())
    {
        ERR_TRACE("Unhandled Page: %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget *options = mOptionsWidgets[PageIndex];
    // Not blocking, so the quick form beneath stays usable. The widget then counts as an open
    // local layer, which ExternalCloseRequest takes down before it closes the form.
    AddToLocalLayer(options, options->geometry(), UI_LAYER_BASE, false);
}

void cEastSetupForm::SwitchOptionsPages(int SourcePageIndex, int DestPageIndex)
{
    if (SourcePageIndex < 0 || DestPageIndex < 0 || SourcePageIndex >= mOptionsWidgets.size() ||
        DestPageIndex >= mOptionsWidgets.size())
    {
        ERR_TRACE("Could not swap detailed setup pages %d and %d", SourcePageIndex, DestPageIndex);
        return;
    }
    // Both widgets learn their new index before the list is swapped, so index and position agree
    // again afterwards: swapping 0 and 2 leaves the former page 2 widget at position 0 with index
    // 0. The page objects stay where they are, so the surface sees the swap only after Apply.
    mOptionsWidgets[SourcePageIndex]->SetPageIndex(UBYTE(DestPageIndex));
    mOptionsWidgets[DestPageIndex]->SetPageIndex(UBYTE(SourcePageIndex));
    mOptionsWidgets.swapItemsAt(SourcePageIndex, DestPageIndex);
    SetApplyCancelState();
    UpdateOptionsDirty(UBYTE(SourcePageIndex));
    UpdateOptionsDirty(UBYTE(DestPageIndex));
}

// Sends every page, changed or not, and makes the sent page the widget's new stored page, so that
// later edits are measured from it.
void cEastSetupForm::Apply()
{
    for (int i = 0; i < mOptionsWidgets.size() && size_t(i) < mPageNetObjects.size(); ++i)
    {
        const sSoftPage page = mOptionsWidgets[i]->CalculateNewSoftPage();
        mPageNetObjects[size_t(i)]->SendSoftPage(page);
        mQuickForm->SetOptionsDirty(UBYTE(i), false);
        mOptionsWidgets[i]->SetStoredPage(page);
    }
    // Switched off directly, because SetApplyCancelState would compare with the page objects'
    // current pages again.
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

void cEastSetupForm::Cancel()
{
    // External controls are let go before the values under them are replaced.
    DisconnectControls();
    // Also stores the surface's pages in the options widgets, so it has to run before each
    // widget's own Cancel below.
    SetQuickTypesFromNetObjects();
    for (int i = 0; i < mOptionsWidgets.size(); ++i)
    {
        mOptionsWidgets[i]->Cancel();
        mQuickForm->SetOptionsDirty(UBYTE(i), false);
    }
    mQuickForm->SetApplyEnabled(false);
    mQuickForm->SetDiscardEnabled(false);
}

void cEastSetupForm::Display()
{
    if (mParentForm == nullptr)
        return;
    cUISetupSwitchManager *setup = GetSetupSwitchManager();
    if (setup == nullptr)
    {
        // The static flag limits this trace to one, however often the form is opened.
        static bool traced = false;
        if (!traced)
            ERR_TRACE("not wired: east setup switch manager");
        traced = true;
        return;
    }
    // Setup access must be granted first; if it is refused, the form stays hidden and nothing has
    // changed.
    if (!setup->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST))
        return;
    // From here on PageUpdated lets changes from the surface through.
    mDisplayed = true;
    mParentForm->AddToGlobalLayer(this, mLocation, UI_LAYER_SETUP, true);
    // Loads all pages afresh, since changes that came in while the form was hidden were dropped.
    Cancel();
    show();
    if (cUserInterfaceDialog *dialog = EastSetupFormDetail::DialogOf(mParentForm))
        dialog->PushOverrideHelpTag(QStringLiteral("EastSetup"));
    // Lets the setup manager close the form when setup mode ends. The handle is tested so that
    // showing the form again does not connect twice.
    if (!mExitSetupConnection)
        mExitSetupConnection = connect(setup, &cUISetupSwitchManager::ExitSetupState, this,
                                       &cEastSetupForm::ActionClose, Qt::UniqueConnection);
}

// Closes without the question Close would ask, so edits not yet applied are not sent. Nothing is
// deleted here.
void cEastSetupForm::ForceCloseAndDestroy()
{
    if (mDisplayed)
        ActionClose();
}

void cEastSetupForm::ActionClose()
{
    if (mParentForm == nullptr)
        return;
    // Cut before the access is given back further down, so that an exit signal raised by that step
    // cannot enter this method again.
    if (mExitSetupConnection)
        disconnect(mExitSetupConnection);
    // An empty handle makes the next Display connect again.
    mExitSetupConnection = QMetaObject::Connection();
    DisconnectControls();
    mDisplayed = false;
    for (cEastSetupOptionsWidget *options : qAsConst(mOptionsWidgets))
        options->hide();
    hide();
    mParentForm->RemoveFromGlobalLayer(this);
    // Returns the access that Display obtained.
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        setup->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST);
    cUserInterfaceDialog *dialog = EastSetupFormDetail::DialogOf(mParentForm);
    if (dialog != nullptr && dialog->GetHelpViewer() != nullptr)
    {
        mParentForm->HideUserInterfaceHelp();
        dialog->PopOverrideHelpTagGroup();
    }
}

// Closes at once if nothing differs from the surface; otherwise the form stays open until
// PopupResult has the user's answer.
void cEastSetupForm::Close()
{
    if (!TestForDirtyStatus())
    {
        ActionClose();
        return;
    }
    mQuickForm->SetApplyEnabled(true);
    mQuickForm->SetDiscardEnabled(true);
    for (int i = 0; i < mOptionsWidgets.size(); ++i)
        UpdateOptionsDirty(UBYTE(i));
    // The external controller lets go of its current widget before the popup covers the form, as
    // it does before the popup in ResetPage.
    if (cExternalControllerManagerBase *external = GetExternalControllerManager())
        external->DisconnectCurrentWidget();
    mClosePopup->Display(UI_LAYER_POPUP);
}

void cEastSetupForm::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    if (Source == mClosePopup)
    {
        if (Result == MESSAGE_RESULT_NEGATIVE)
        {
            Cancel();
            ActionClose();
        }
        else if (Result == MESSAGE_RESULT_POSITIVE)
        {
            // The edits are sent while the form is still open; ActionClose itself sends nothing.
            Apply();
            ActionClose();
        }
    }
    else if (Source == mResetPopup && Result == MESSAGE_RESULT_POSITIVE)
        Cancel();
}

void cEastSetupForm::ExternalCloseRequest(QPoint Point)
{
    // A press inside the form is not a request to close. At scale 1, a point at x 100 lies left of
    // the form's edge at 112 and goes on.
    if (mLocation.contains(Point))
        return;
    if (!mLocalLayerWidgets.isEmpty())
    {
        // Only the layer added last is handled. A list popup decides for itself and the form stays
        // open; any other widget is removed and the form then closes too, asking first if there
        // are edits.
        QWidget *widget = mLocalLayerWidgets.last().mWidget;
        if (auto *popup = qobject_cast<cListSelectionPopup *>(widget))
        {
            popup->ExternalCloseRequest(Point);
            return;
        }
        RemoveFromLocalLayer(widget);
    }
    Close();
}

void cEastSetupForm::PageUpdated(UWORD parameter)
{
    // Changes are dropped while the form is hidden, because Display reloads every page anyway.
    if (!mDisplayed)
        return;
    // The cast keeps only the low byte, so the high byte of the parameter plays no part: with a
    // base of 0x0120, both 0x0122 and 0x22 give page 2.
    emit NewPage(UBYTE(parameter - (mBaseParameter & 0xFF)));
}

void cEastSetupForm::ResetPage(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size() || PageIndex >= mPageNetObjects.size())
    {
        ERR_TRACE("East setup: page %d from the surface ignored", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget *options = mOptionsWidgets[PageIndex];
    // A page with local edits is not overwritten without asking. A page without them silently
    // follows the surface below.
    if (options->TestForDirtyStatus(GetSoftPage(PageIndex)))
    {
        if (cExternalControllerManagerBase *external = GetExternalControllerManager())
            external->DisconnectCurrentWidget();
        mResetPopup->Display(UI_LAYER_POPUP);
        return;
    }
    // Stores the surface's page in the options widget before its Cancel, the same order as in the
    // form's own Cancel.
    SetQuickTypeFromNetObject(PageIndex);
    options->Cancel();
    mQuickForm->SetOptionsDirty(PageIndex, false);
}

void cEastSetupForm::CurrentPageIndexChanged()
{
    if (mSoftRotaryManager == nullptr)
    {
        static bool traced = false;
        if (!traced)
            ERR_TRACE("not wired: east setup soft rotary manager");
        traced = true;
        return;
    }
    // Makes the surface follow the page chosen on the quick form.
    mSoftRotaryManager->SetCurrentPage(UBYTE(mQuickForm->currentPageIndex()));
}

void cEastSetupForm::AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    LocalLayerList::Add(*this, mLocalLayerWidgets, widget, rect, layer, blocking);
}

void cEastSetupForm::RemoveFromLocalLayer(QWidget *widget)
{
    LocalLayerList::Remove(*this, mLocalLayerWidgets, widget);
}

// Global requests made to this form become local layers, so a popup opened through it lies within
// the form and is found by ExternalCloseRequest in mLocalLayerWidgets.
void cEastSetupForm::AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, rect, layer, blocking);
}

void cEastSetupForm::RemoveFromGlobalLayer(QWidget *widget)
{
    RemoveFromLocalLayer(widget);
}

void cEastSetupForm::AddingToLayer(sLayeredWidgetDetail Detail)
{
    mLayout->AddToLayer(Detail);
}

void cEastSetupForm::RemoveingFromLayer(QWidget *Widget)
{
    mLayout->RemoveFromLayer(Widget);
}
