#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

namespace OptionCardParentFormDetail
{
// User numbers of the ports: the rack's three, then the surface's two.
constexpr int FIRST_RACK_PORT = 1;
constexpr int RACK_PORTS = 3;
constexpr int FIRST_SURFACE_PORT = 4;
constexpr int SURFACE_PORTS = 2;
} // namespace OptionCardParentFormDetail

cOptionCardParentForm::cOptionCardParentForm(bool surface, const cControlData &controlData, cFormBase *parentForm,
                                             QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502), mParentForm(parentForm)
{
    using namespace OptionCardParentFormDetail;
    setObjectName(QStringLiteral("OptionCardParentForm"));
    SetHelpName(QStringLiteral("IOPort"));
    mTabWidget = new cTabWidget(this);
    mTabWidget->setGeometry(rect());
    mTabWidget->Init(static_cast<unsigned short>(40 * cScreenScaling::GetScalingFactor()), 0,
                     cTabWidgetStyles::GetMainTabWidgetStyle());
    mGroup = new cTabGroup;
    const int first = surface ? FIRST_SURFACE_PORT : FIRST_RACK_PORT;
    const int count = surface ? SURFACE_PORTS : RACK_PORTS;
    mFirstSlot = first - 1;
    cFormBase *page = this;
    for (int port = first; port < first + count; ++port)
    {
        auto *slotForm = new cOptionCardForm(port - 1, surface, page);
        slotForm->setObjectName(QStringLiteral("OptionCard%1Form").arg(port));
        AddChildForm(slotForm);
        mSlotForms.append(slotForm);
        auto *tab = new cTab(tr("I/O Port %1", "Tab label").arg(port), slotForm);
        mGroup->AddTab(tab);
        mTabs.append(tab);
    }
    mTabWidget->AddTabGroup(mGroup);
    mTabWidget->ShowTabGroup(mGroup);
}

cOptionCardForm *cOptionCardParentForm::GetSlotForm(int slot) const
{
    const int index = slot - mFirstSlot;
    return index >= 0 && index < mSlotForms.size() ? mSlotForms[index] : nullptr;
}

cZorvaneOptionCardForm *cOptionCardParentForm::GetZorvanePage(int slot) const
{
    const cOptionCardForm *slotForm = GetSlotForm(slot);
    return slotForm != nullptr ? qobject_cast<cZorvaneOptionCardForm *>(slotForm->GetSettingsPage()) : nullptr;
}

QString cOptionCardParentForm::PathOf(const cTab *tab)
{
    return QString(tab->GetLabel()).remove(QLatin1Char('/'));
}

BookmarkCandidateList cOptionCardParentForm::GetSubTabPositionedBookmarkCandidates(const QString &prefix) const
{
    BookmarkCandidateList candidates;
    for (const cTab *tab : mTabs)
    {
        sBookmarkCandidate candidate;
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
            mTabWidget->RequestTabChange(tab);
            return;
        }
}

QString cOptionCardParentForm::GetCurrentFormPath() const
{
    const cTab *tab = mTabWidget->GetActiveTab();
    return tab != nullptr ? PathOf(tab) : QString();
}
