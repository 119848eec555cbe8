#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

namespace OptionCardParentFormDetail
{
// User numbers of the ports: the rack's three, then the surface's two.
constexpr int FIRST_RACK_PORT = 1;
constexpr int RACK_PORTS = 3;
constexpr int FIRST_SURFACE_PORT = 4;
constexpr int SURFACE_PORTS = 2;

cUIOptionCardManager *Cards()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetOptionCardManager() : nullptr;
}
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
    for (int port = first; port < first + count; ++port)
    {
        auto *tab = new cTab(tr("I/O Port %1", "Tab label").arg(port), nullptr);
        mGroup->AddTab(tab);
        mTabs.append(tab);
    }
    mTabWidget->AddTabGroup(mGroup);
    mTabWidget->ShowTabGroup(mGroup);
    mFirstSlot = first - 1;
    for (int port = 0; port < count; ++port)
        mZorvanePages.append(nullptr);
    if (cUIOptionCardManager *cards = Cards())
        connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, &cOptionCardParentForm::CardDiscovered);
    for (int port = 0; port < count; ++port)
        CardDiscovered(UBYTE(mFirstSlot + port));
}

void cOptionCardParentForm::CardDiscovered(UBYTE Slot)
{
    using namespace OptionCardParentFormDetail;
    const int index = int(Slot) - mFirstSlot;
    const cUIOptionCardManager *cards = Cards();
    if (index < 0 || index >= mTabs.size() || cards == nullptr || mZorvanePages[index] != nullptr)
        return;
    const UBYTE id = cards->GetOptionCardID(Slot);
    if (id != OptionCardProtocol::CARD_ID_ZORVANE && id != OptionCardProtocol::CARD_ID_OSTRENA)
        return;
    auto *page = new cZorvaneOptionCardForm(int(Slot), mParentForm != nullptr ? mParentForm : this,
                                            mTabWidget->PageParent());
    mZorvanePages[index] = page;
    mTabs[index]->SetLinkedObject(page);
    mTabWidget->StoreTabContents(mTabs[index]);
    if (mTabWidget->GetActiveTab() == mTabs[index])
        mTabWidget->GetPane()->ShowTabContents(page);
}

cZorvaneOptionCardForm *cOptionCardParentForm::GetZorvanePage(int slot) const
{
    const int index = slot - mFirstSlot;
    return index >= 0 && index < mZorvanePages.size() ? mZorvanePages[index] : nullptr;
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
