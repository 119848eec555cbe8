/*
 * Shows the output delays in four tabs, for groups, auxes, mains and matrices, with one delay form
 * behind each. Selecting a mix output that has delays brings its family's tab to the front, and
 * the tab change in turn makes the matching form the active child. Edits come back through a slot
 * per family that lights or clears the tab's dot. Units and temperature are set in one shared menu
 * form and passed on to the four grids, and a new mixer configuration rebuilds the grids once the
 * system builder is idle. Tab labels also serve as bookmark paths.
 */
#include "TouchScreen/Forms/Processing/MixDelayForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QPixmap>

namespace MixDelayFormDetail
{
// Sizes before screen scaling; each is multiplied by the scaling factor where it is used.
constexpr int TAB_HEIGHT = 40;
constexpr int DOT_SIZE = 8;
constexpr int MENU_SIZE = 300;

struct sFamily
{
    QList<eChannelStripType> mTypes;
    const char *mObjectName;
};

// Indexed by eFamily. The order must agree with that enum and with the labels and changed arrays
// in CreateFormsAndTabs, or a tab would get another family's title, channels or slot.
const sFamily FAMILIES[cMixDelayForm::NUMBER_OF_FAMILIES] = {
    {{MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL}, "GroupDelayForm"},
    {{MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL}, "AuxDelayForm"},
    {{MAIN_CHANNEL}, "MainsDelayForm"},
    {{MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL}, "MatrixDelayForm"},
};
} // namespace MixDelayFormDetail

cMixDelayForm::cMixDelayForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MixDelayForm"));
    SetHelpName(QStringLiteral("Delay"));
    const double factor = cScreenScaling::GetScalingFactor();
    // Scaled sizes are cut down to whole pixels. With a factor of 1.5 the form is 1185 by 840 and
    // the margin 15, which leaves 1155 by 810 for the tab widget.
    setFixedSize(int(790 * factor), int(560 * factor));

    mTabWidget = new cTabWidget(this);
    mTabWidget->setObjectName(QStringLiteral("MixDelayTabWidget"));
    const int margin = int(10 * factor);
    mTabWidget->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
    // The tabs are built before TabChanged is connected, so changes made during set-up do not
    // reach the slot; CreateFormsAndTabs calls it once by hand at the end.
    CreateFormsAndTabs();
    connect(mTabWidget, &cTabWidget::TabChanged, this, &cMixDelayForm::TabChanged);
    if (processingForm != nullptr)
        connect(mTabWidget, &cTabWidget::TabChanged, processingForm,
                &cFormBase::UpdateBookmarkStateForFormChangeSignal);

    // Has to follow CreateFormsAndTabs, because it adds the units form to the delay forms made
    // there.
    CreateSetupMenuPopup();

    // Made before the configuration signal is connected, since that slot uses it without a null
    // test.
    mRebuildWait = new cSystemBuilderIdleWait([this] { Rebuild(); }, "Delay grids rebuilt anyway", true, this);

    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cMixDelayForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMixDelayForm::ChangeChannel);
        // A channel selected before this form existed sends no signal to it, so the current
        // selection is fetched here under the same conditions as in ChangeChannel.
        cChannel *selected = holder->GetSelectedChannel();
        if (selected != nullptr && selected->IsMixOutput() && selected->HasDelays())
        {
            mChannel = selected;
            ShowMixOutputTypeTab();
        }
    }
}

cMixDelayForm::~cMixDelayForm() = default;

void cMixDelayForm::CreateFormsAndTabs()
{
    using namespace MixDelayFormDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    const int dotSize = int(DOT_SIZE * factor);
    const QPixmap dot = QPixmap::fromImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        QSize(dotSize, dotSize), QStringLiteral("DIRTY_DOT_LIGHT_BLUE")));
    const QString labels[NUMBER_OF_FAMILIES] = {
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(MONO_GROUP_CHANNEL, false)),
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(MONO_AUX_CHANNEL, false)),
        tr("Main Delays"),
        tr("%1 Delays", "%1:Channel type").arg(cProjectUIUtility::GetChannelTypeFullName(MONO_MATRIX_CHANNEL, false)),
    };
    // Member function pointers let the loop connect each form to its own family's slot, which
    // takes no argument to tell the families apart.
    void (cMixDelayForm::*const changed[NUMBER_OF_FAMILIES])() = {
        &cMixDelayForm::GroupDelaysChanged, &cMixDelayForm::AuxDelaysChanged, &cMixDelayForm::MainDelaysChanged,
        &cMixDelayForm::MatrixDelaysChanged};

    // The 60 taken from the height is the two margins of 10 plus the tab height of 40. At factor 1
    // this gives 770 by 500 for the grid.
    const QRect rect(0, 0, width() - int(20 * factor), height() - int(60 * factor));
    mTabGroup = new cTabGroup;
    for (int family = 0; family < NUMBER_OF_FAMILIES; ++family)
    {
        auto *form = new cChannelDelayForm(rect, FAMILIES[family].mTypes, *this, this);
        form->setObjectName(QString::fromLatin1(FAMILIES[family].mObjectName));
        auto *tab = new cTab(labels[family], form);
        AddChildForm(form);
        tab->AddTabDot(dot);
        connect(form, &cChannelDelayForm::ValuesChanged, this, changed[family]);
        mDelayForms[size_t(family)] = form;
        mTabs[size_t(family)] = tab;
        mTabGroup->AddTab(tab);
    }
    mTabWidget->Init(static_cast<unsigned short>(TAB_HEIGHT * factor), 0,
                     cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle());
    mTabWidget->AddTabGroup(mTabGroup);
    mTabWidget->ShowTabGroup(mTabGroup);
    // Makes the first tab's form the active child, as no signal has done so yet. The loop after it
    // gives the dots their starting state.
    TabChanged();
    for (int family = 0; family < NUMBER_OF_FAMILIES; ++family)
        UpdateTabDot(eFamily(family));
}

void cMixDelayForm::CreateSetupMenuPopup()
{
    const int size = qRound(MixDelayFormDetail::MENU_SIZE * cScreenScaling::GetScalingFactor());
    auto *menu = new cFormContextMenu(QSize(size, size), this, tr("Mix Delay Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetHelpTag(QStringLiteral("MixDelayOptions"));
    menu->SetMenuPanelTitle(tr("Delay Units"));
    SetContextMenu(menu);
    mDelayUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_MIX, *this, menu->GetMenuPanel());
    // One units form is registered as a child of all the delay forms, so the same settings are
    // available whichever tab is active.
    for (cChannelDelayForm *form : mDelayForms)
        form->AddChildForm(mDelayUnitsForm);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cMixDelayForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cMixDelayForm::SetTemperature);
}

// Channels that are not mix outputs or have no delays are ignored, so the tab and mChannel stay
// with the last suitable channel.
void cMixDelayForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->IsMixOutput() || !Channel->HasDelays())
        return;
    mChannel = Channel;
    ShowMixOutputTypeTab();
}

void cMixDelayForm::ShowMixOutputTypeTab()
{
    if (mChannel == nullptr)
        return;
    // Left unset on purpose of the switch: each case assigns it, and the default returns before it
    // is read. Mono and stereo types share a family.
    eFamily family;
    switch (mChannel->GetStripType())
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: family = GROUP_FAMILY; break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL: family = AUX_FAMILY; break;
    case MAIN_CHANNEL: family = MAIN_FAMILY; break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: family = MATRIX_FAMILY; break;
    default:
        ERR_TRACE("Unhandled channel: %d, %d", int(mChannel->GetStripType()), mChannel->GetChannelNumber());
        return;
    }
    mTabWidget->RequestTabChange(mTabs[size_t(family)]);
}

// Finds the active form by comparing the tab's linked object with each form. With no active tab
// nothing changes.
void cMixDelayForm::TabChanged()
{
    cTab *active = mTabWidget->GetActiveTab();
    for (cChannelDelayForm *form : mDelayForms)
        if (active != nullptr && active->GetLinkedObject() == form)
            UpdateActiveChildAndInform(form);
}

void cMixDelayForm::MixerConfigurationChanged()
{
    // The grids link to the rack's delay objects of the new configuration;
    // they are rebuilt once the system builder is idle, without holding up
    // the screen while it works.
    mRebuildWait->Request();
}

// A form may have no widget container, in which case it is passed over; the units and temperature
// methods below do the same.
void cMixDelayForm::Rebuild()
{
    for (cChannelDelayForm *form : mDelayForms)
        if (form->GetWidgetContainer() != nullptr)
            form->GetWidgetContainer()->ConfigurationChanged();
}

void cMixDelayForm::DelayUnitsChanged(UBYTE Units)
{
    for (cChannelDelayForm *form : mDelayForms)
        if (form->GetWidgetContainer() != nullptr)
            form->GetWidgetContainer()->DelayUnitsChanged(Units);
}

void cMixDelayForm::SetTemperature(float DegreesCelsius)
{
    for (cChannelDelayForm *form : mDelayForms)
        if (form->GetWidgetContainer() != nullptr)
            form->GetWidgetContainer()->SetTemperature(DegreesCelsius);
}

// A form without a container counts as having no delay, so its dot goes out. Index 0 is the single
// dot added to each tab at construction.
void cMixDelayForm::UpdateTabDot(eFamily family)
{
    cChannelDelayForm *form = mDelayForms[size_t(family)];
    cTab *tab = mTabs[size_t(family)];
    if (form->GetWidgetContainer() == nullptr || form->GetWidgetContainer()->IsEverythingZero())
        tab->SetTabDotInactive();
    else
        tab->SetTabDotActive(0);
}

void cMixDelayForm::GroupDelaysChanged() { UpdateTabDot(GROUP_FAMILY); }

void cMixDelayForm::AuxDelaysChanged() { UpdateTabDot(AUX_FAMILY); }

void cMixDelayForm::MainDelaysChanged() { UpdateTabDot(MAIN_FAMILY); }

void cMixDelayForm::MatrixDelaysChanged() { UpdateTabDot(MATRIX_FAMILY); }

// Slashes are dropped from the label, so "A/B" becomes "AB". No tab gives an empty path, which
// GoToBookmark takes as a request for the current channel's tab.
QString cMixDelayForm::PathOf(const cTab *tab)
{
    return tab != nullptr ? QString(tab->GetLabel()).remove(QLatin1Char('/')) : QString();
}

// The prefix is joined on directly, so it must already end with any separator that is wanted.
BookmarkCandidateList cMixDelayForm::GetSubTabPositionedBookmarkCandidates(const QString &prefix) const
{
    BookmarkCandidateList candidates;
    for (const cTab *tab : mTabGroup->GetTabs())
    {
        sBookmarkCandidate candidate;
        candidate.mPath = prefix + PathOf(tab);
        candidate.mObjectName = tab->objectName() + QStringLiteral(" Styled");
        candidates.append(candidate);
    }
    return candidates;
}

// Compares the whole path, case included, and expects it without the prefix that was added to the
// candidates.
bool cMixDelayForm::CanGoToBookmark(const QString &path) const
{
    for (const cTab *tab : mTabGroup->GetTabs())
        if (PathOf(tab) == path)
            return true;
    return false;
}

// An empty path shows the tab of the last suitable channel, or does nothing if there has been
// none. A path that matches no tab leaves the current one showing.
void cMixDelayForm::GoToBookmark(const QString &path)
{
    if (path.isEmpty())
    {
        ShowMixOutputTypeTab();
        return;
    }
    for (cTab *tab : mTabGroup->GetTabs())
        if (PathOf(tab) == path)
            mTabWidget->RequestTabChange(tab);
}

QString cMixDelayForm::GetCurrentFormPath() const
{
    return PathOf(mTabWidget->GetActiveTab());
}
