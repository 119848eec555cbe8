/*
 * Runs a tabbed screen whose pages are created on demand. The ePage value is the common index of
 * the path names, the tabs and the page cache, so their orders must agree. A tab change reaches
 * TabChanged, which finds the active index, has MakePage fetch or create the page, and hands it to
 * the frame to show. Bookmarks only request a tab change and leave the page to that same route.
 */
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/MixMeteringForm.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include <QCoreApplication>

namespace ParentMeteringFormDetail
{
using P = cParentMeteringForm;

// The path section of each page in bookmark and form paths.
const char *const PATHS[P::NUMBER_OF_PAGES] = {"Inputs", "FX",    "Mix",  "User1", "User2",
                                               "User3",  "User4", "RTA1", "RTA2"};
// Must equal the number of PAGE_USER values, which have to stay consecutive because their index is
// found by subtraction.
constexpr int USER_TABS = 4;
constexpr unsigned short TAB_LENGTH = 60;
constexpr unsigned short TAB_SPACING = 3;

// The text is looked up in a shared translation context with "Tab label" as its disambiguation, so
// both must match the translation files or the source text is shown.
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
    // The custom pages name themselves by a number from zero: PAGE_USER_3 is 5 and PAGE_USER_1 is
    // 3, giving 2.
    default: return cCustomMeteringForm::GetName(UBYTE(page - P::PAGE_USER_1));
    }
}
} // namespace ParentMeteringFormDetail

const sTabWidgetStyle *cParentMeteringForm::MetersTitleTabStyle()
{
    // A reference to the shared pointer, so the style made below is stored there and later calls
    // return the same object.
    sTabWidgetStyle *&style = cTabWidgetStyles::mMetersTitleTabWidgetStyle;
    if (style == nullptr)
    {
        // Nine tabs share the bar: each as wide as the longest label needs,
        // in pixels as they stand.
        style = new sTabWidgetStyle(*cTabWidgetStyles::GetTitleTabWidgetStyle());
        // Only the copy is changed; the ordinary title style keeps its own length and spacing.
        style->mTabLength = ParentMeteringFormDetail::TAB_LENGTH;
        style->mTabSpacing = ParentMeteringFormDetail::TAB_SPACING;
    }
    return style;
}

// The frame needs its style while members are still being initialised, which works because
// MetersTitleTabStyle is static and uses nothing of this object.
cParentMeteringForm::cParentMeteringForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mFrame(*this, tr("Meters", "Page title"), MetersTitleTabStyle())
{
    SetHelpName(QStringLiteral("Meters"));
    setObjectName(QStringLiteral("ParentMeteringForm"));
    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
    CreateUI();
}

cParentMeteringForm::~cParentMeteringForm() = default;

cTabWidget *cParentMeteringForm::GetTabWidget() const
{
    return mFrame.GetTabWidget();
}

cTabBar *cParentMeteringForm::GetTabBar() const
{
    return mFrame.GetTabBar();
}

void cParentMeteringForm::CreateUI()
{
    using namespace ParentMeteringFormDetail;
    // The tabs are all created and the signal connected before the group is shown. TabChanged
    // looks the active tab up in mTabs, so a change arriving earlier would find the array
    // incomplete.
    mTabGroup = new cTabGroup;
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
    {
        mTabs[size_t(page)] = new cTab(Label(page), nullptr);
        mTabGroup->AddTab(mTabs[size_t(page)]);
    }
    cTabWidget *tabs = GetTabWidget();
    tabs->AddTabGroup(mTabGroup);
    connect(tabs, &cTabWidget::TabChanged, this, &cParentMeteringForm::TabChanged);
    // Showing the group selects "Inputs", whose change makes the input page.
    tabs->ShowTabGroup(mTabGroup);
    // Covers the case where showing the group reported no change: the first page is then made
    // directly.
    if (mPages[PAGE_INPUTS] == nullptr)
        TabChanged();
}

// The position in mTabs is also the ePage value. A negative result means that no tab of this
// screen is active, and callers must test for it before indexing.
int cParentMeteringForm::ActivePage() const
{
    return mFrame.ActiveIndex(mTabs);
}

cFormBase *cParentMeteringForm::MakePage(ePage page)
{
    // A page made earlier is returned as it is, so going back to a tab keeps its state and never
    // creates a second form.
    if (mPages[size_t(page)] != nullptr)
        return mPages[size_t(page)];
    // This form is itself the control data, so its pages are built with the same settings.
    const cControlData &data = *this;
    QWidget *parent = GetTabWidget()->PageParent();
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
    // The page is registered as a child form before it is cached, and this happens once per page.
    AddChildForm(form);
    mPages[size_t(page)] = form;
    return form;
}

void cParentMeteringForm::TabChanged()
{
    const int page = ActivePage();
    // A cached page is shown again too; just its creation is skipped.
    if (page >= 0)
        mFrame.ShowTabPage(mTabs[size_t(page)], MakePage(ePage(page)));
}

BookmarkCandidateList cParentMeteringForm::GetBookmarkCandidates() const
{
    QVector<QPair<QString, QString>> tabs;
    // Each path section is paired with the object name of its tab, in page order. The sections are
    // the strings that GoToBookmark accepts.
    for (int page = 0; page < NUMBER_OF_PAGES; ++page)
        tabs.append({QString::fromLatin1(ParentMeteringFormDetail::PATHS[page]), mTabs[size_t(page)]->objectName()});
    return mFrame.TabCandidates(tabs);
}

void cParentMeteringForm::GoToBookmark(const QString &path)
{
    using namespace ParentMeteringFormDetail;
    // These names must match exactly, including case. The custom pages are handled below by their
    // number.
    for (int page : {PAGE_INPUTS, PAGE_FX, PAGE_MIX, PAGE_RTA_1, PAGE_RTA_2})
        if (path == QLatin1String(PATHS[page]))
        {
            GetTabWidget()->RequestTabChange(mTabs[size_t(page)]);
            return;
        }
    if (!path.startsWith(QLatin1String("User")))
        return;
    bool converted = false;
    // The digits after "User" count from one: "User3" gives 3 and so index 3 + 3 - 1 = 5,
    // PAGE_USER_3. A bare "User" fails to convert, and "User0" or "User5" is out of range; all of
    // them leave the current tab alone.
    const int user = path.mid(4).toInt(&converted, 10);
    if (converted && user >= 1 && user <= USER_TABS)
        GetTabWidget()->RequestTabChange(mTabs[size_t(PAGE_USER_1 + user - 1)]);
}

QString cParentMeteringForm::GetCurrentFormPath() const
{
    // Returns the section that GoToBookmark takes to come back to this tab, or an empty string
    // when no tab is active.
    const int page = ActivePage();
    return page < 0 ? QString() : QString::fromLatin1(ParentMeteringFormDetail::PATHS[page]);
}
