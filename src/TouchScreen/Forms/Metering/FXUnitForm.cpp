/*
 * Keeps one front panel per FX unit in mFrontPanels and shows the one for mSelectedUnit, with the
 * library form below it pointed at the same unit. The holder's channel signal drives
 * ChangeChannel, which hides the old panel, builds the new one if its slot is empty and shows it.
 * Effect type signals go through a rebuild queue that calls back ReplaceFrontPanel. Unit lookups
 * go through Unit(), which gives null without a rack, so a slot may stay empty and is tested
 * before use.
 */
#include "TouchScreen/Forms/Metering/FXUnitForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Metering/FXForm.h"
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"
#include "TouchScreen/Forms/Metering/FXPanelRebuildQueue.h"

#include <QtGlobal>

namespace FXUnitFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 560;
constexpr int LIBRARY_X = 10;
constexpr int LIBRARY_WIDTH = 130;
constexpr int LIBRARY_HEIGHT = 162;

// Scales a design length and rounds it to the nearest pixel: at a factor of 1.5, 110 becomes 165.
int Rounded(int design) { return qRound(design * cScreenScaling::GetScalingFactor()); }

// The page sits in the tab widget's pane, where storing it does not move it.
QWidget *PageParent(cTabWidget *tabWidget)
{
    // Without a tab widget the page has no parent, and the constructor skips the tab connection
    // too.
    if (tabWidget == nullptr)
        return nullptr;
    QWidget *pane = tabWidget->PageParent();
    return pane != nullptr ? pane : tabWidget;
}
} // namespace FXUnitFormDetail

cFXUnitForm::cFXUnitForm(const cControlData &controlData, cTabWidget *tabWidget)
    : cFormBase(controlData, FXUnitFormDetail::PageParent(tabWidget)), mTabWidget(tabWidget)
{
    using namespace FXUnitFormDetail;
    setObjectName(QLatin1String(FXControlUnitProtocol::FX_UNIT_TAB_HOST));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    mRack = holder->GetFXRack();
    mSelectedUnit = 0;
    setFixedSize(Rounded(WIDTH), Rounded(HEIGHT));

    mLibraryForm = new cFXLibraryForm(FXControlUnitProtocol::FX_UNIT_TAB_HOST, LIBRARY_WIDTH, LIBRARY_HEIGHT,
                                      controlData, this);
    mLibraryForm->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(LIBRARY_X, BOTTOM_START_Y, LIBRARY_WIDTH, LIBRARY_HEIGHT));
    AddChildForm(mLibraryForm);

    // An empty slot means "not built yet", which ChangeChannel, AboutToShowForm and
    // IFXDSPProgTypeChanged all test for.
    mFrontPanels.fill(nullptr);
    // The selected unit is on show from the start, whatever is selected.
    CreateFXFrontPanel(Unit(mSelectedUnit));
    ShowPanel(mFrontPanels[mSelectedUnit]);

    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cFXUnitForm::ChangeChannel);
    // The signal only tells of later changes, so the present selection is applied by hand. This
    // needs mLibraryForm and the first panel to exist already.
    ChangeChannel(holder->GetSelectedChannel());
    for (int n = 0; n < NUMBER_OF_FX_UNITS; ++n)
        if (cFXUnit *unit = Unit(n))
            connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXUnitForm::IFXDSPProgTypeChanged);
    // ChangeChannel returns early for a null or non-FX channel and for unit 0 itself, so the
    // library is told its unit here in any case.
    mLibraryForm->SetFXUnit(mSelectedUnit);
    if (mTabWidget != nullptr)
        connect(mTabWidget, &cTabWidget::TabChanged, this, &cFXUnitForm::TabChanged);
    connect(mLibraryForm, &cFXLibraryForm::LibraryPopupAreaResized, this, &cFXUnitForm::UpdateFXRack);
}

cFXUnit *cFXUnitForm::Unit(int n) const
{
    return mRack != nullptr ? mRack->GetFXUnit(UBYTE(n)) : nullptr;
}

cFormBase *cFXUnitForm::GetFrontPanel(int unit) const
{
    return unit >= 0 && unit < NUMBER_OF_FX_UNITS ? mFrontPanels[size_t(unit)] : nullptr;
}

bool cFXUnitForm::IsRebuildPending() const
{
    return mRebuilds != nullptr && mRebuilds->IsPending();
}

void cFXUnitForm::ShowPanel(cFormBase *panel)
{
    if (panel == nullptr)
        return;
    panel->show();
    // Showing the widget is not enough: ChangeChannel compares the panel with GetCurrentChild() to
    // decide whether a switch is needed.
    UpdateActiveChildAndInform(panel);
}

void cFXUnitForm::CreateFXFrontPanel(cFXUnit *unit)
{
    // The unit number indexes mFrontPanels below, so it has to be in range first.
    if (unit == nullptr || unit->GetNumber() >= NUMBER_OF_FX_UNITS)
        return;
    using FXUnitFormDetail::Rounded;
    // A reference to the slot, which is overwritten without deleting what it held. Callers come
    // here with an empty slot or after DiscardIfTypeChanged has returned true.
    cFormBase *&panel = mFrontPanels[unit->GetNumber()];
    panel = cFXForm::CreateFXControlUnit(FXControlUnitProtocol::FX_UNIT_TAB_HOST, this, unit);
    panel->hide();
    panel->move(Rounded(FX_UNIT_X), Rounded(FX_UNIT_Y));
    AddChildForm(panel);
    // A panel built while the page is already on show was not there for the page's own
    // AboutToShowForm, so it gets the call here.
    if (unit->GetNumber() == mSelectedUnit && IsShown())
        panel->AboutToShowForm();
}

void cFXUnitForm::ChangeChannel(cChannel *Channel)
{
    // Any other channel leaves the last unit, its panel and mCurrentChannel as they are.
    if (Channel == nullptr || !(Channel->IsFXSend() || Channel->IsFXReturn()))
        return;
    const UBYTE unit = Channel->GetFXUnitNumber();
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("No FX unit %d behind the selected channel", int(unit));
        return;
    }
    mCurrentChannel = Channel;
    // The send and the return of one unit: the panel stays, links and all.
    cFormBase *current = mFrontPanels[mSelectedUnit];
    if (unit == mSelectedUnit && current != nullptr && current == GetCurrentChild())
    {
        current->show();
        return;
    }
    // The old panel has to go before mSelectedUnit moves on, as nothing hides it later.
    if (current != nullptr)
        current->hide();
    // Set before the panel is built, because CreateFXFrontPanel compares the unit's number with
    // it.
    mSelectedUnit = unit;
    if (mFrontPanels[mSelectedUnit] == nullptr)
        CreateFXFrontPanel(Unit(mSelectedUnit));
    ShowPanel(mFrontPanels[mSelectedUnit]);
    mLibraryForm->SetFXUnit(mSelectedUnit);
}

void cFXUnitForm::IFXDSPProgTypeChanged(cFXUnit *FXUnit)
{
    // A unit whose panel was never built needs no replacement; the panel is made from the unit
    // when first needed.
    if (FXUnit == nullptr || FXUnit->GetNumber() >= NUMBER_OF_FX_UNITS || mFrontPanels[FXUnit->GetNumber()] == nullptr)
        return;
    // The queue is made at the first type change, so IsRebuildPending treats a null queue as
    // nothing pending.
    if (mRebuilds == nullptr)
        mRebuilds = new cFXPanelRebuildQueue([this](cFXUnit *unit) { ReplaceFrontPanel(unit); }, this);
    mRebuilds->Add(FXUnit);
}

void cFXUnitForm::ReplaceFrontPanel(cFXUnit *unit)
{
    // Refers to the same slot that CreateFXFrontPanel fills, so after that call it names the new
    // panel.
    cFormBase *&panel = mFrontPanels[unit->GetNumber()];
    if (!cFXPanelRebuildQueue::DiscardIfTypeChanged(*this, panel, *unit))
        return;
    CreateFXFrontPanel(unit);
    // Panels of other units stay hidden, as CreateFXFrontPanel left them, until their unit is
    // selected.
    if (unit->GetNumber() == mSelectedUnit)
        ShowPanel(panel);
}

void cFXUnitForm::AboutToShowForm()
{
    // Another try for a selected unit that was not there earlier, made before the base class
    // handles the show.
    if (mFrontPanels[mSelectedUnit] == nullptr)
    {
        CreateFXFrontPanel(Unit(mSelectedUnit));
        ShowPanel(mFrontPanels[mSelectedUnit]);
    }
    cFormBase::AboutToShowForm();
    mLibraryForm->AboutToShowForm();
}

void cFXUnitForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mLibraryForm->AboutToHideForm();
}

void cFXUnitForm::TabChanged()
{
    mLibraryForm->SetPopupState(false);
}

void cFXUnitForm::UpdateFXRack()
{
    // Redraws the panel on show when the library's popup area changes size; hidden panels are left
    // alone.
    if (cFormBase *panel = mFrontPanels[mSelectedUnit])
        cDrawingUtility::Update(panel);
}
