#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ParentMeteringFormDetail
{
using P = cParentMeteringForm;

// The path section of each page in bookmark and form paths.
const char *const PATHS[P::NUMBER_OF_PAGES] = {"Inputs", "FX",    "Mix",  "User1", "User2",
                                               "User3",  "User4", "RTA1", "RTA2"};
constexpr int USER_TABS = 4;
constexpr unsigned short TAB_LENGTH = 60;
constexpr unsigned short TAB_SPACING = 3;

QString CommonText(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

QString Label(int page)
{
    switch (page)
    {
    case P::PAGE_INPUTS: return CommonText("Inputs");
    case P::PAGE_FX: return CommonText("FX");
    case P::PAGE_MIX: return CommonText("Mix");
    case P::PAGE_RTA_1: return CommonText("RTA 1");
    case P::PAGE_RTA_2: return CommonText("RTA 2");
    default: return cCustomMeteringForm::GetName(UBYTE(page - P::PAGE_USER_1));
    }
}

int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}
} // namespace ParentMeteringFormDetail

const sTabWidgetStyle *cParentMeteringForm::MetersTitleTabStyle()
{
    sTabWidgetStyle *&style = cTabWidgetStyles::mMetersTitleTabWidgetStyle;
    if (style == nullptr)
    {
        // Nine tabs share the bar: each as wide as the longest label needs,
        // in pixels as they stand.
        style = new sTabWidgetStyle(*cTabWidgetStyles::GetTitleTabWidgetStyle());
        style->mTabLength = ParentMeteringFormDetail::TAB_LENGTH;
        style->mTabSpacing = ParentMeteringFormDetail::TAB_SPACING;
    }
    return style;
}

cParentMeteringForm::cParentMeteringForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace ParentMeteringFormDetail;
    SetHelpName(QStringLiteral("Meters"));
    setObjectName(QStringLiteral("ParentMeteringForm"));
    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(Scaled(6));
    column->addLayout(header);

    // Made before the bar it shows: children go in the order they came,
    // and the tab widget lets go of its bar as it goes.
    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("mTabWidget"));

    mTitleToolbar = new cTitleToolbar(this);
    mTitleToolbar->setObjectName(QStringLiteral("mTitleToolbar"));
    mTitleToolbar->setMinimumSize(Scaled(115), Scaled(36));
    mTitleToolbar->setMaximumHeight(Scaled(36));
    mTitleToolbar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(mTitleToolbar, 0, Qt::AlignTop);

    mTabBar = new cTabBar(this);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setMinimumHeight(Scaled(36));
    mTabBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->addWidget(mTabBar, 1, Qt::AlignTop);
    header->addSpacerItem(new QSpacerItem(Scaled(40), Scaled(40), QSizePolicy::Expanding, QSizePolicy::Minimum));

    column->addWidget(mTabWidget, 1);
    CreateUI();
}

cParentMeteringForm::~cParentMeteringForm() = default;

void cParentMeteringForm::CreateUI()
{
    using namespace ParentMeteringFormDetail;
    mTitleToolbar->SetTitle(tr("Meters", "Page title"));
    mTabGroup = new cTabGroup;
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        mTabs[size_t(page)] = new cTab(Label(page), nullptr);
        mTabGroup->AddTab(mTabs[size_t(page)]);
    }
    const sTabWidgetStyle *style = MetersTitleTabStyle();
    mTabBar->SetStyle(style);
    mTabWidget->Init(mTabBar, style);
    mTabBar->SetMousePressRedirect(true);
    mTabWidget->AddTabGroup(mTabGroup);
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cParentMeteringForm::TabChanged);
    connect(mTabBar, &cTabBar::UpdateBookmarkStateForTabChangeSignal, this, &cFormBase::SignalChangeForBookmark);
    // Showing the group selects "Inputs", whose change makes the input page.
    mTabWidget->ShowTabGroup(mTabGroup);
    if (mPages[PAGE_INPUTS] == nullptr)
        TabChanged();
}

int cParentMeteringForm::ActivePage() const
{
    cTab *tab = mTabWidget->GetActiveTab();
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
        if (tab != nullptr && mTabs[size_t(page)] == tab)
            return page;
    return -1;
}

cFormBase *cParentMeteringForm::MakePage(ePage page)
{
    if (mPages[size_t(page)] != nullptr)
        return mPages[size_t(page)];
    const cControlData &data = *this;
    QWidget *parent = mTabWidget->PageParent();
    cFormBase *form = nullptr;
    switch (page)
    {
    case PAGE_INPUTS: form = new cInputMeteringForm(data, parent); break;
    case PAGE_FX: form = new cFXMeteringForm(data, parent); break;
    case PAGE_MIX: form = new cMixMeteringForm(data, parent); break;
    case PAGE_RTA_1: form = new cRTAForm(data, 0, false, parent); break;
    case PAGE_RTA_2: form = new cRTAForm(data, 1, false, parent); break;
    default:
        form = new cCustomMeteringForm(data, QStringLiteral("Metering Screen"), UBYTE(page - PAGE_USER_1), false,
                                       false, parent);
        break;
    }
    AddChildForm(form);
    mPages[size_t(page)] = form;
    return form;
}

void cParentMeteringForm::TabChanged()
{
    const int page = ActivePage();
    if (page < 0)
        return;
    cTab *tab = mTabs[size_t(page)];
    if (tab->GetLinkedObject() != nullptr)
    {
        UpdateActiveChildAndInform(mPages[size_t(page)]);
        return;
    }
    tab->SetLinkedObject(MakePage(ePage(page)));
    mTabWidget->LazyLoadTab(tab);
    UpdateActiveChildAndInform(mPages[size_t(page)]);
}

BookmarkCandidateList cParentMeteringForm::GetBookmarkCandidates() const
{
    BookmarkCandidateList candidates;
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        sBookmarkCandidate entry;
        entry.mPath = QString::fromLatin1(ParentMeteringFormDetail::PATHS[page]);
        entry.mObjectName = mTabs[size_t(page)]->objectName() + QStringLiteral(" Styled");
        candidates.append(entry);
    }
    return sBookmarkCandidate::PositionVisibleCandidates(candidates, QRect(mapToGlobal(QPoint(0, 0)), size()), this,
                                                         nullptr);
}

void cParentMeteringForm::GoToBookmark(const QString &path)
{
    using namespace ParentMeteringFormDetail;
    for (int page : {PAGE_INPUTS, PAGE_FX, PAGE_MIX, PAGE_RTA_1, PAGE_RTA_2})
        if (path == QLatin1String(PATHS[page]))
        {
            mTabWidget->RequestTabChange(mTabs[size_t(page)]);
            return;
        }
    if (!path.startsWith(QLatin1String("User")))
        return;
    bool converted = false;
    const int user = path.mid(4).toInt(&converted, 10);
    if (converted && user >= 1 && user <= USER_TABS)
        mTabWidget->RequestTabChange(mTabs[size_t(PAGE_USER_1 + user - 1)]);
}

QString cParentMeteringForm::GetCurrentFormPath() const
{
    const int page = ActivePage();
    return page < 0 ? QString() : QString::fromLatin1(ParentMeteringFormDetail::PATHS[page]);
}
