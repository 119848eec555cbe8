/*
 * Shows the channels a gang may take as strips on range tabs, under an input page and a mix page,
 * and keeps the user's choice in mSelection. A tap reaches SourceObjectTouched through the event
 * filter; the first strip chosen fixes the gang's type, which narrows the tabs and strips on show,
 * and removing the last one opens them again. SetGangMembers loads a gang from keys and makes it
 * the applied state. A configuration change rebuilds one page and then reloads the shown gang,
 * because the rebuild drops the strip pointers that the selections hold.
 */
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Ganging/GangingForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace GangMemberAssignmentFormDetail
{
using F = cGangMemberAssignmentForm;

// Truncates: at a factor of 1.5 a margin of 37 becomes 55.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Null without a manager holder; callers must allow for that, and the frame builders then build no
// strips.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// The strip types a gang may hold.
const eChannelStripType GANGABLE[] = {INPUT_CHANNEL,    MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,
                                      MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL, MAIN_CHANNEL,
                                      MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};

// Mono and stereo groups count as inputs for the permission, although their strips stand on the
// mix page.
bool IsInputPermission(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

QString RangeLabel(int first, int last)
{
    return QCoreApplication::translate("cGangMemberAssignmentForm", "%1-%2", "Tab label").arg(first).arg(last);
}

QString TabLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}
} // namespace GangMemberAssignmentFormDetail

cGangMemberAssignmentForm::cGangMemberAssignmentForm(QWidget *parent) : cSquishableWidget(parent)
{
    setObjectName(QStringLiteral("GangMemberAssignmentForm"));
    // Indexed by strip type, then strip number. The sizes must be set before the frames are
    // created, because a strip whose number lies past its array is not entered there and GetStrip
    // cannot find it.
    for (eChannelStripType type : GangMemberAssignmentFormDetail::GANGABLE)
        mStrips[size_t(type)].resize(cProjectUIUtility::GetMaximumNumberOfChannelStripType(type));
    CreateUI();
    CreateInputFrames();
    CreateMixMonitorFrames();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cGangMemberAssignmentForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cGangMemberAssignmentForm::InputConfigurationChanged);
    }
}

// The tab widgets own their groups.
cGangMemberAssignmentForm::~cGangMemberAssignmentForm() = default;

// The constructor builds strips before the ganging form is known, so their overlays wait in a list
// until this call hands them the form. Strips built later get it directly.
void cGangMemberAssignmentForm::Init(cGangingForm *form)
{
    mGangingForm = form;
    for (cPermissionBlockingWidget *overlay : qAsConst(mWaitingOverlays))
        overlay->SetParentForm(form);
    mWaitingOverlays.clear();
}

void cGangMemberAssignmentForm::CreateUI()
{
    using namespace GangMemberAssignmentFormDetail;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Scaled(7), Scaled(37), 0, Scaled(5));
    mChannelTypes = new cTabWidget(this);
    mChannelTypes->SetObjectName(QStringLiteral("ChannelTypes"));
    mChannelTypes->Init(static_cast<unsigned short>(Scaled(32)), 0,
                        cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle());
    layout->addWidget(mChannelTypes);
    for (bool inputs : {true, false})
    {
        auto *page = new cTabLinkedWidget(mChannelTypes->PageParent());
        page->setObjectName(inputs ? QStringLiteral("Input Page") : QStringLiteral("MixMonitor Page"));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(Scaled(10), Scaled(9), 0, 0);
        (inputs ? mInputPage : mMixPage) = page;
    }
    // Each tab sits in two groups: the one with both tabs, for a gang without a type, and one of
    // its own. Changing the group on show is how a page is taken away or brought back.
    mInputTab = new cTab(TabLabel("Ip"), mInputPage);
    mInputTab->setObjectName(QStringLiteral("Ip"));
    mMixTab = new cTab(TabLabel("Mix"), mMixPage);
    mMixTab->setObjectName(QStringLiteral("Mix"));
    mBothGroup = new cTabGroup;
    mBothGroup->AddTab(mInputTab);
    mBothGroup->AddTab(mMixTab);
    mInputGroup = new cTabGroup;
    mInputGroup->AddTab(mInputTab);
    mMixGroup = new cTabGroup;
    mMixGroup->AddTab(mMixTab);
    mChannelTypes->AddTabGroup(mBothGroup);
    mChannelTypes->AddTabGroup(mInputGroup);
    mChannelTypes->AddTabGroup(mMixGroup);
    mChannelTypes->ShowTabGroup(mBothGroup);
}

// Input strips belong to one page and the other gangable types to the other, so only the page
// being rebuilt loses its entries.
void cGangMemberAssignmentForm::ClearStripArrays(bool inputs)
{
    for (eChannelStripType type : GangMemberAssignmentFormDetail::GANGABLE)
        if ((type == INPUT_CHANNEL) == inputs)
            mStrips[size_t(type)].fill(nullptr);
}

// Replaces the whole range tab widget of one page. The references choose that page's set of
// members, so the assignments below change the members themselves.
void cGangMemberAssignmentForm::BuildRangeTabs(bool inputs, const QList<cChannel *> &channels)
{
    using namespace GangMemberAssignmentFormDetail;
    cTabWidget *&tabs = inputs ? mInputTabs : mMixTabs;
    QList<QWidget *> &frames = inputs ? mInputFrames : mMixFrames;
    QList<cTab *> &rangeTabs = inputs ? mInputRangeTabs : mMixRangeTabs;
    cTabLinkedWidget *page = inputs ? mInputPage : mMixPage;
    // Strips that go may still be in the selections: the caller reloads.
    mSelection.clear();
    mApplied.clear();
    ClearStripArrays(inputs);
    if (tabs != nullptr)
    {
        // deleteLater leaves the old widget alive until control returns to the event loop. It is
        // taken out of the layout, hidden and stripped of its name now, so that it neither shows
        // nor answers to the name its replacement gets.
        page->layout()->removeWidget(tabs);
        tabs->hide();
        tabs->setObjectName(QString());
        tabs->deleteLater();
    }
    // The old frames go with their tab widget.
    frames.clear();
    rangeTabs.clear();
    tabs = new cTabWidget(page);
    tabs->Init(static_cast<unsigned short>(Scaled(40)), 5, cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("MixMonitor"));
    tabs->SetPaneMargins(0, 0, 0, 0);
    auto *group = new cTabGroup;
    // The last run may be short. Were STRIPS_PER_TAB 10, 25 channels would give runs of 10, 10 and
    // 5, the last labelled 21-25 on the mix page. No channels give no runs, and so no tabs.
    for (int run = 0; run * STRIPS_PER_TAB < channels.size(); ++run)
    {
        const QList<cChannel *> part = channels.mid(run * STRIPS_PER_TAB, STRIPS_PER_TAB);
        auto *frame = new cTabLinkedWidget(tabs->PageParent());
        frame->setObjectName((inputs ? QStringLiteral("Inputs Frame %1") : QStringLiteral("Mix Monitor Frame %1")).arg(run));
        InitiatePotentialGangMembers(part, frame);
        // Frames and tabs are appended in step, so a frame's index is also its tab's index; the
        // highlighting depends on it.
        frames.append(frame);
        int first = run * STRIPS_PER_TAB + 1;
        int last = first + part.size() - 1;
        if (inputs)
        {
            // Input tabs are labelled by channel number, not by position, since visible inputs may
            // leave gaps: strips 0, 1 and 5 on one tab read 1-6.
            first = part.first()->GetChannelStripKey().mChannelStripNumber + 1;
            last = part.last()->GetChannelStripKey().mChannelStripNumber + 1;
        }
        cTab *tab = group->AddTab(RangeLabel(first, last), frame);
        tab->setObjectName(QStringLiteral("Channel Range Tab %1").arg(run));
        rangeTabs.append(tab);
    }
    tabs->AddTabGroup(group);
    if (!rangeTabs.isEmpty())
        tabs->ShowTabGroup(group);
    page->layout()->addWidget(tabs);
}

void cGangMemberAssignmentForm::CreateInputFrames()
{
    cChannelManager *channels = GangMemberAssignmentFormDetail::Channels();
    BuildRangeTabs(true, channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>());
}

void cGangMemberAssignmentForm::CreateMixMonitorFrames()
{
    // Outputs without processing are left out, so they get no strip and cannot be chosen.
    QList<cChannel *> mixes;
    if (cChannelManager *channels = GangMemberAssignmentFormDetail::Channels())
        for (cChannel *channel : channels->GetVisibleMixOutputChannels())
            if (channel->HasProcessing())
                mixes.append(channel);
    BuildRangeTabs(false, mixes);
}

// Places the strips of one tab by hand in rows of STRIPS_PER_ROW, as the frame has no layout. Each
// strip must be a direct child of the frame, because the highlighting finds strips, and their tab,
// through that link.
void cGangMemberAssignmentForm::InitiatePotentialGangMembers(const QList<cChannel *> &run, QWidget *frame)
{
    using namespace GangMemberAssignmentFormDetail;
    const sChannelStripWidgetStyle &style = cChannelStripWidgetStyles::GangMemberStyle();
    const int gap = Scaled(8);
    for (int i = 0; i < run.size(); ++i)
    {
        cChannel *channel = run[i];
        const sChannelStripKey key = channel->GetChannelStripKey();
        auto *strip = new cChannelStripWidget(channel, style, frame);
        strip->setObjectName(
            QString::fromLatin1(STRIP_NAME_FORMAT).arg(int(key.mChannelStripType)).arg(key.mChannelStripNumber));
        const QSize size(qMax(style.mMinimumWidth, strip->sizeHint().width()), style.mHeight);
        // The remainder gives the column and the quotient the row: the strip at i = STRIPS_PER_ROW
        // starts the second row at its left edge.
        strip->setGeometry((i % STRIPS_PER_ROW) * (size.width() + gap), (i / STRIPS_PER_ROW) * (size.height() + gap),
                           size.width(), size.height());
        strip->installEventFilter(this);
        strip->show();
        const size_t type = size_t(key.mChannelStripType);
        if (type < mStrips.size() && key.mChannelStripNumber < mStrips[type].size())
            mStrips[type][key.mChannelStripNumber] = strip;
        auto *overlay = new cPermissionBlockingWidget(
            strip, mGangingForm,
            IsInputPermission(key.mChannelStripType) ? PERMISSION_15_INPUT_GANGING : PERMISSION_22_MIX_GANGING, true);
        if (mGangingForm == nullptr)
            mWaitingOverlays.append(overlay);
    }
    // childrenRect leaves out hidden children, so the strips have to be shown before the frame is
    // measured.
    frame->setMinimumSize(frame->childrenRect().size());
}

// Null for a type or number outside the arrays. Types that cannot be ganged have empty arrays, so
// they give null too.
cChannelStripWidget *cGangMemberAssignmentForm::GetStrip(sChannelStripKey key) const
{
    const size_t type = size_t(key.mChannelStripType);
    if (key.mChannelStripType < 0 || type >= mStrips.size() || key.mChannelStripNumber >= mStrips[type].size())
        return nullptr;
    return mStrips[type][key.mChannelStripNumber];
}

void cGangMemberAssignmentForm::ShowAllStrips()
{
    for (const QVector<cChannelStripWidget *> &strips : mStrips)
        for (cChannelStripWidget *strip : strips)
            if (strip != nullptr)
                strip->setVisible(true);
}

// Opens both pages and all strips again. It does not touch the selection; callers empty that
// themselves.
void cGangMemberAssignmentForm::EmptyGang()
{
    mGangType = NO_CHANNEL_STRIP;
    mChannelTypes->ShowTabGroup(mBothGroup);
    ShowAllStrips();
    emit GangChannelStripTypeChanged(NO_CHANNEL_STRIP);
}

void cGangMemberAssignmentForm::SetGangChannelStripType(eChannelStripType type)
{
    mGangType = type;
    if (type == NO_CHANNEL_STRIP)
        mChannelTypes->ShowTabGroup(mBothGroup);
    else
    {
        const bool input = type == INPUT_CHANNEL;
        // Done while leaving the group with both tabs, so that group is already set to the page of
        // the gang's type when it is next shown.
        mBothGroup->SetActiveTab(input ? mInputTab : mMixTab);
        mChannelTypes->ShowTabGroup(input ? mInputGroup : mMixGroup);
    }
    // A mix tab can hold several strip types, so the strips are hidden one by one as well: a mono
    // aux gang hides the stereo aux strips beside its own. Positions are fixed, so the hidden ones
    // leave gaps.
    for (int t = 0; t < NUMBER_OF_STRIP_TYPES; ++t)
        for (cChannelStripWidget *strip : qAsConst(mStrips[size_t(t)]))
            if (strip != nullptr)
                strip->setVisible(type == NO_CHANNEL_STRIP || t == type);
    emit GangChannelStripTypeChanged(type);
}

bool cGangMemberAssignmentForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto *strip = qobject_cast<cChannelStripWidget *>(watched))
        {
            SourceObjectTouched(strip);
            // The release is consumed here and does not reach the strip, whose selected state is
            // set by SourceObjectTouched instead. Other events pass on.
            return true;
        }
    return cSquishableWidget::eventFilter(watched, event);
}

// Toggles one strip in or out of the gang. A refused tap returns before the strip, its tab or
// StateChanged is touched.
void cGangMemberAssignmentForm::SourceObjectTouched(cChannelStripWidget *Strip)
{
    if (mClicksDisabled || Strip == nullptr)
        return;
    if (mSelection.contains(Strip))
    {
        mSelection.removeOne(Strip);
        // Taking a member out leaves a free slot whatever the count was, so the gang cannot be
        // full now.
        emit InformGangIsFull(false);
        if (mSelection.isEmpty())
            EmptyGang();
    }
    else
    {
        // Only joining is checked against the other gangs; a strip already selected can still be
        // taken out.
        if (mGangingForm != nullptr && mGangingForm->PotentialMemberIsPartOfRivalGang(Strip->GetChannelStripKey()))
            return;
        // The first member decides the type. From here strips of other types are hidden, which
        // keeps the gang to a single type.
        if (mSelection.isEmpty())
            SetGangChannelStripType(Strip->GetChannelStripKey().mChannelStripType);
        // With a maximum of 16, the sixteenth strip is added and reports the gang full below; a
        // seventeenth is refused here and reports it again.
        if (mSelection.size() >= sChannelGang::MAXIMUM_MEMBERS)
        {
            emit InformGangIsFull(true);
            return;
        }
        mSelection.append(Strip);
        emit InformGangIsFull(mSelection.size() == sChannelGang::MAXIMUM_MEMBERS);
    }
    // A toggle, so it relies on the strip's flag agreeing with its place in mSelection before the
    // tap.
    Strip->SetSelected(!Strip->IsSelected());
    UpdateTabHighlightForStrip(Strip);
    emit StateChanged();
}

void cGangMemberAssignmentForm::UpdateTabHighlightForFrame(bool inputs, int index)
{
    const QList<QWidget *> &frames = inputs ? mInputFrames : mMixFrames;
    cTabWidget *tabs = inputs ? mInputTabs : mMixTabs;
    // Also catches the -1 that indexOf gives for a strip whose parent is not in the list of
    // frames.
    if (index < 0 || index >= frames.size() || tabs == nullptr)
        return;
    // One selected strip is enough to light the tab, so the whole frame is looked through again
    // after each change.
    bool selected = false;
    for (cChannelStripWidget *strip : frames[index]->findChildren<cChannelStripWidget *>(QString(), Qt::FindDirectChildrenOnly))
        selected = selected || strip->IsSelected();
    tabs->HighlightTab(UBYTE(index), selected);
}

void cGangMemberAssignmentForm::UpdateTabHighlightForStrip(cChannelStripWidget *strip)
{
    const bool inputs = strip->GetChannelStripKey().mChannelStripType == INPUT_CHANNEL;
    const int index = (inputs ? mInputFrames : mMixFrames).indexOf(strip->parentWidget());
    UpdateTabHighlightForFrame(inputs, index);
}

void cGangMemberAssignmentForm::UpdateAllTabHighlights(bool inputs)
{
    for (int index = 0; index < (inputs ? mInputFrames : mMixFrames).size(); ++index)
        UpdateTabHighlightForFrame(inputs, index);
}

// Loads a gang as both the selection and the applied state. The old strips are unmarked first,
// while mSelection still names them.
void cGangMemberAssignmentForm::SetGangMembers(const QList<sChannelStripKey> &keys)
{
    for (cChannelStripWidget *strip : qAsConst(mSelection))
        strip->SetSelected(false);
    mSelection.clear();
    mHiddenMembers = false;
    if (keys.isEmpty())
        EmptyGang();
    else
    {
        // Must come before the loop, which compares each key with mGangType.
        SetGangChannelStripType(keys.first().mChannelStripType);
        cChannelManager *channels = GangMemberAssignmentFormDetail::Channels();
        for (const sChannelStripKey &key : keys)
        {
            const bool input = key.mChannelStripType == INPUT_CHANNEL;
            // A mix member missing from the mixer configuration is not selected but only noted, so
            // that InformGangHasHiddenMembers can report it. Without a channel manager this holds
            // for each mix key.
            if (!input && (channels == nullptr || !channels->GetMixerConfiguration().DoesMixChannelExist(key)))
            {
                mHiddenMembers = true;
                continue;
            }
            // Keys past the arrays, or of another type, have no strip.
            cChannelStripWidget *strip = key.mChannelStripType == mGangType ? GetStrip(key) : nullptr;
            // A key that occurs twice is selected once, so it does not count twice towards a full
            // gang.
            if (strip != nullptr && !mSelection.contains(strip))
            {
                strip->SetSelected(true);
                mSelection.append(strip);
            }
        }
    }
    // Refreshes the tabs that can be on show: both pages for a gang without a type, otherwise only
    // the page of its type.
    if (mGangType == NO_CHANNEL_STRIP || mGangType == INPUT_CHANNEL)
        UpdateAllTabHighlights(true);
    if (mGangType != INPUT_CHANNEL)
        UpdateAllTabHighlights(false);
    emit InformGangIsFull(mSelection.size() == sChannelGang::MAXIMUM_MEMBERS);
    emit InformGangHasHiddenMembers(mHiddenMembers);
    mApplied = mSelection;
}

QList<sChannelStripKey> cGangMemberAssignmentForm::GetGangMembers() const
{
    QList<sChannelStripKey> keys;
    // Keys come in the order the strips were selected, not by strip number.
    for (const cChannelStripWidget *strip : mSelection)
        keys.append(strip->GetChannelStripKey());
    return keys;
}

void cGangMemberAssignmentForm::SetLastAppliedState(const QList<sChannelStripKey> &keys)
{
    mApplied.clear();
    mHiddenMembers = false;
    if (keys.isEmpty())
    {
        EmptyGang();
        return;
    }
    // Keys without a strip are passed over, so mApplied may end up shorter than the list.
    for (const sChannelStripKey &key : keys)
        if (cChannelStripWidget *strip = GetStrip(key))
        {
            strip->SetSelected(true);
            mApplied.append(strip);
        }
}

void cGangMemberAssignmentForm::ReloadShownGang()
{
    // Before Init there is no form to ask for the shown gang, so nothing is reloaded.
    if (mGangingForm == nullptr)
        return;
    SetGangMembers(mGangingForm->GetGangMembers(mGangingForm->GetShownGang()));
    mGangingForm->ValidateState();
}

void cGangMemberAssignmentForm::MixerConfigurationChanged()
{
    // The rebuild empties both selections, so the reload has to follow it and look up the new
    // strips by key.
    CreateMixMonitorFrames();
    ReloadShownGang();
}

void cGangMemberAssignmentForm::InputConfigurationChanged()
{
    // Same order as for the mixes: a reload before the rebuild would select strips that are about
    // to be deleted.
    CreateInputFrames();
    ReloadShownGang();
}
