/*
 * Builds a tabbed page with one slot form for each option-card port of a rack or surface. The
 * constructor reads the unit type from discovery, turns it into a slot range with EndSlot and
 * makes the tabs in one pass; they are not rebuilt afterwards. mTabs and mSlotForms are filled
 * together, so an index in either one is the slot minus mFirstSlot. The bookmark methods all name
 * a tab through PathOf, which keeps the paths they give out and accept in step.
 */
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

#include <QVBoxLayout>

namespace OptionCardParentFormDetail
{
constexpr int FIRST_RACK_SLOT = 0;
constexpr int FIRST_SURFACE_SLOT = 3;
// The end slot (exclusive) of each model: rack types 1 to 7, surface types
// 9 to 14.
constexpr int RACK_END_SLOTS[] = {3, 3, 3, 1, 1, 1, 3};
// Indexed by the type's distance from the first type of its kind, so the entries must follow the
// order of the unit types and match the range tested in EndSlot. An end of 5 gives slots 3 and 4,
// an end of 4 gives slot 3 alone.
constexpr int SURFACE_END_SLOTS[] = {5, 5, 5, 4, 4, 4};
// Design sizes; the constructor multiplies them by the screen scaling factor.
constexpr int WIDTH = 770;
constexpr int HEIGHT = 502;
constexpr int TAB_BAR_HEIGHT = 40;
} // namespace OptionCardParentFormDetail

cOptionCardParentForm::cOptionCardParentForm(bool surface, const cControlData &controlData, cFormBase *parentForm,
                                             QWidget *parent)
    : cFormBase(controlData, parent), mParentForm(parentForm)
{
    using namespace OptionCardParentFormDetail;
    setObjectName(QStringLiteral("OptionCardParentForm"));
    SetHelpName(QStringLiteral("IOPort"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mMainPanel);
    auto *panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    mTabWidget = new cTabWidget(mMainPanel);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));
    panelLayout->addWidget(mTabWidget);

    const int type = UnitType(surface);
    const int end = EndSlot(surface, type);
    mFirstSlot = surface ? FIRST_SURFACE_SLOT : FIRST_RACK_SLOT;
    // An end of -1 is below either first slot, so the loop makes no tabs and the page is finished
    // with an empty group.
    if (end < 0)
        ERR_TRACE("Unhandled unit type");
    mGroup = new cTabGroup;
    for (int slot = mFirstSlot; slot < end; ++slot)
    {
        auto *slotForm = new cOptionCardForm(slot, surface, this);
        // Names and labels count from 1 while slots count from 0: slot 3 becomes "OptionCard4Form"
        // with the label "I/O Port 4".
        slotForm->setObjectName(QStringLiteral("OptionCard%1Form").arg(slot + 1));
        AddChildForm(slotForm);
        mSlotForms.append(slotForm);
        auto *tab = new cTab(tr("I/O Port %1", "Tab label").arg(slot + 1), slotForm);
        // The group drives the tab widget; mTabs keeps the same order for the bookmark methods.
        mGroup->AddTab(tab);
        mTabs.append(tab);
    }
    // The slot forms and settings pages size themselves by the factor.
    resize(cQVTScreenScaling::GetScaledGeometry(QRect(0, 0, WIDTH, HEIGHT)).size());
    // The bar height is a plain number and is scaled by hand: at a factor of 1.5 it becomes 60.
    // The cast drops any fraction.
    mTabWidget->Init(static_cast<unsigned short>(TAB_BAR_HEIGHT * cScreenScaling::GetScalingFactor()), 0,
                     cTabWidgetStyles::GetMainTabWidgetStyle());
    mTabWidget->setContentsMargins(0, 0, 0, 0);
    mTabWidget->AddTabGroup(mGroup);
    mTabWidget->ShowTabGroup(mGroup);
    // A tab change is passed on as a form change of the holding screen, if there is one.
    if (mParentForm != nullptr)
        connect(mTabWidget, &cTabWidget::TabChanged, mParentForm,
                &cFormBase::UpdateBookmarkStateForFormChangeSignal);
}

cOptionCardParentForm::~cOptionCardParentForm() = default;

// The range test comes before the subtraction, so a type of the other kind never reaches the table
// as an index.
int cOptionCardParentForm::EndSlot(bool surface, int unitType)
{
    using namespace OptionCardParentFormDetail;
    if (surface)
        return unitType >= UNIT_TYPE_V4200 && unitType <= UNIT_TYPE_L3800 ? SURFACE_END_SLOTS[unitType - UNIT_TYPE_V4200]
                                                                          : -1;
    return unitType >= UNIT_TYPE_HV20 && unitType <= UNIT_TYPE_HV0 ? RACK_END_SLOTS[unitType - UNIT_TYPE_HV20] : -1;
}

int cOptionCardParentForm::UnitType(bool surface)
{
    // Held until the function returns, so it covers the whole walk from the discovery object to
    // the unit type. A null at any step gives UNIT_TYPE_UNKNOWN.
    cSyscallPollLocker lock;
    if (surface)
    {
        cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
        const cSurfaceDiscoveryObject *object = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        const cRemoteSurfaceHardwareDiscovery *hardware =
            object != nullptr ? object->GetSurfaceHardwareDiscovery() : nullptr;
        return hardware != nullptr ? int(hardware->GetUnitType()) : int(UNIT_TYPE_UNKNOWN);
    }
    cDiscovery *discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject *rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? int(rack->GetUnitType()) : int(UNIT_TYPE_UNKNOWN);
}

cOptionCardForm *cOptionCardParentForm::GetSlotForm(int slot) const
{
    // On a surface page slot 4 gives index 1, while rack slot 2 gives -1 and so null.
    const int index = slot - mFirstSlot;
    return index >= 0 && index < mSlotForms.size() ? mSlotForms[index] : nullptr;
}

cZorvaneOptionCardForm *cOptionCardParentForm::GetZorvanePage(int slot) const
{
    const cOptionCardForm *slotForm = GetSlotForm(slot);
    // The cast gives null both for a slot with no settings page and for one whose page is of
    // another class.
    return slotForm != nullptr ? qobject_cast<cZorvaneOptionCardForm *>(slotForm->GetSettingsPage()) : nullptr;
}

QString cOptionCardParentForm::PathOf(const cTab *tab)
{
    // Works on a copy, so the label on the tab keeps its slash. The label is translated, and the
    // path therefore follows the language in use.
    return QString(tab->GetLabel()).remove(QLatin1Char('/'));
}

BookmarkCandidateList cOptionCardParentForm::GetSubTabPositionedBookmarkCandidates(const QString &prefix) const
{
    BookmarkCandidateList candidates;
    for (const cTab *tab : mTabs)
    {
        sBookmarkCandidate candidate;
        // The prefix appears only in the candidates. GoToBookmark compares with the bare tab path,
        // so a caller has to take the prefix off first.
        candidate.mPath = prefix + PathOf(tab);
        candidate.mObjectName = tab->objectName() + QStringLiteral(" Styled");
        candidates.append(candidate);
    }
    return candidates;
}

void cOptionCardParentForm::GoToBookmark(const QString &path)
{
    for (cTab *tab : mTabs)
        if (PathOf(tab) == path)
        {
            // Goes through the tab widget, so the change is announced by TabChanged like any other
            // and the holding screen hears of it.
            mTabWidget->RequestTabChange(tab);
            return;
        }
}

QString cOptionCardParentForm::GetCurrentFormPath() const
{
    const cTab *tab = mTabWidget->GetActiveTab();
    // There is no active tab when the unit type was unknown and the group is empty.
    return tab != nullptr ? PathOf(tab) : QString();
}
