// The routing screen's send entries: one per routing point the screen can
// show for the current configuration, in the models the views display,
// and linking one view's entries to the channel shown.
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Routing/MixGrouping.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"
#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"
#include "TouchScreen/Forms/Routing/RoutingSendDataLCRPlus.h"

namespace RoutingQuickWidgetModelsDetail
{
using T = cRoutingType;
// These four views list what feeds a destination. Input is left out because it lists destinations,
// which ConstructDestinations handles, and the DCA and Monitor entries come from ConstructDCAs. A
// view added here gets its models, its sources and its entries from the loops below, but
// ViewStripType and AppendSendDataIn need a case for it too.
constexpr T::eRoutingType SOURCE_VIEWS[] = {T::Group, T::Main, T::Mix, T::Matrix};

// The strip type whose kind a source view shows the sources of.
eChannelStripType ViewStripType(T::eRoutingType view)
{
    // Only values from SOURCE_VIEWS are passed in, so the default branch stands for Matrix. Any
    // other routing type would be treated as a matrix without a trace.
    switch (view)
    {
    case T::Group:
        return MONO_GROUP_CHANNEL;
    case T::Main:
        return MAIN_CHANNEL;
    case T::Mix:
        return MONO_AUX_CHANNEL;
    default:
        return MONO_MATRIX_CHANNEL;
    }
}

// Falls back to LR when there is no routing manager, so MakeEntry then builds plain entries.
eMainMixMode MainMixMode()
{
    cRoutingManager *manager = cUIManagerHolder::Instance()->GetRoutingManager();
    return manager != nullptr ? manager->GetMainMixMode() : MAIN_MIX_MODE_LR;
}

bool IsGroup(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}
} // namespace RoutingQuickWidgetModelsDetail

// Has to run before any Construct or Create call, because those look the models up by key and
// append to them without a null check. The source models made here live as long as the widget:
// ClearSendData empties them instead of replacing them.
void cRoutingQuickWidget::CreateModels()
{
    using namespace RoutingQuickWidgetModelsDetail;
    for (T::eRoutingType view : SOURCE_VIEWS)
    {
        mInputsIn.insert(view, new tRoutingModel(this));
        mFXReturnsIn.insert(view, new tRoutingModel(this));
        // The views get the proxy while linking and the "empty" checks work on the model beneath
        // it, so both are kept under the same key.
        auto *proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(mFXReturnsIn.value(view));
        mFXReturnsProxy.insert(view, proxy);
        mGroupings.insert(view, new QQmlObjectListModel<cMixGrouping>(this));
    }
    // Group and Matrix get no key here. Looking up Group therefore yields null, which
    // AppendSendDataIn takes as "not shown", and the matrix view puts its groups into mMixesIn.
    mGroupsIn.insert(T::Main, new tRoutingModel(this));
    mGroupsIn.insert(T::Mix, new tRoutingModel(this));
    mMixesIn = new tRoutingModel(this);
    mRoutingDataOut = new QQmlObjectListModel<cRoutingGroup>(this);
    mDCAs = new tRoutingModel(this);
    mMuteGroups = new tRoutingModel(this);
    // Tab 0 has a model from the start, so routingDataForDCA and routingDataForMonitor can return
    // one for that tab before ConstructDCAs has run. ConstructDCAs later moves these first models
    // to mReplaced like any others.
    mDCATabModels.insert(0, new tRoutingModel(this));
    mMonitorTabModels.insert(0, new tRoutingModel(this));
}

cRoutingSendData *cRoutingQuickWidget::MakeEntry(const char *word, cChannel *channel, cRoutingType::eRoutingType type,
                                                 bool surround)
{
    // Only entries that concern the main mix ask for the surround variant, and even then the main
    // mix mode decides. In LR or LR+M mode a surround request still ends in the plain entry below.
    // The widget is both the control data and the QObject parent of the entry.
    if (surround)
    {
        const eMainMixMode mode = RoutingQuickWidgetModelsDetail::MainMixMode();
        if (mode == MAIN_MIX_MODE_LCR_PLUS)
            return new cRoutingSendDataLCRPlus(word, channel, type, *this, this);
        if (mode == MAIN_MIX_MODE_5P1_SURROUND)
            return new cRoutingSendData5P1(word, channel, type, *this, this);
    }
    return new cRoutingSendData(word, channel, type, *this, this);
}

// Collects the channels that feed each source view, then builds their entries. The source lists
// are reset here but the models are only appended to, so a rebuild has to go through ClearSendData
// first or each entry would appear twice.
void cRoutingQuickWidget::ConstructSources()
{
    using namespace RoutingQuickWidgetModelsDetail;
    cRoutingManager *routing = cUIManagerHolder::Instance()->GetRoutingManager();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    mSources.clear();
    // Without either manager the source lists stay empty and no entries are made.
    if (routing == nullptr || channels == nullptr)
        return;
    for (T::eRoutingType view : SOURCE_VIEWS)
    {
        QList<cChannel *> &sources = mSources[view];
        // The order of the types returned here, and of the channels within each type, is the order
        // of the entries in the views. It also decides where CreateSendDataIn cuts its runs.
        for (eChannelStripType type : routing->GetRelevantChannelTypesIn(ViewStripType(view)))
            sources += channels->GetChannels(type);
    }
    CreateSendDataIn();
}

// Walks each view's sources in order and cuts them into runs of neighbouring channels with the
// same strip type. Each run goes to one model as a block and, with the exception below, leaves a
// grouping with its name and length. For example, sources of types A A A B B give a run of 3 and a
// run of 2.
void cRoutingQuickWidget::CreateSendDataIn()
{
    using namespace RoutingQuickWidgetModelsDetail;
    for (T::eRoutingType view : SOURCE_VIEWS)
    {
        QList<cRoutingSendData *> run;
        eChannelStripType runType = NO_CHANNEL_STRIP;
        auto flush = [&] {
            if (run.isEmpty())
                return;
            // Name and count have to be read before AppendSendDataIn, which deletes the entries of
            // a run that the view does not show.
            const QString name = QString::fromLatin1(run.first()->GetChannel()->GetChannelTypeShortName());
            const int count = run.size();
            AppendSendDataIn(view, runType, run);
            // In the matrix view inputs and FX returns have models of their own, so the groupings
            // describe only the runs that share mMixesIn. With 8 channels of one type followed by
            // 4 of another in that model, the groupings read 8 and 4 and their sum matches the
            // model's length.
            if (!(view == T::Matrix && (runType == INPUT_CHANNEL || runType == FX_RETURN_CHANNEL)))
                mGroupings.value(view)->append(new cMixGrouping(name, count, this));
            // The pointers now belong to a model or have been deleted, so the list must be emptied
            // before the next run starts.
            run.clear();
        };
        for (cChannel *channel : mSources.value(view))
        {
            if (channel->GetStripType() != runType)
            {
                // The finished run has to be flushed before runType changes, since flush uses
                // runType to pick the model. On the first channel the run is still empty and flush
                // does nothing.
                flush();
                runType = channel->GetStripType();
            }
            run.append(MakeEntry("In", channel, view, view == T::Main));
        }
        // The last run has no following type change to trigger its flush, so it is flushed here.
        flush();
    }
}

void cRoutingQuickWidget::AppendSendDataIn(cRoutingType::eRoutingType type, eChannelStripType stripType,
                                           QList<cRoutingSendData *> &run)
{
    using namespace RoutingQuickWidgetModelsDetail;
    // A null model means the view has no place for this strip type. That covers types not named
    // below as well as groups in the Group view, for which mGroupsIn has no key.
    tRoutingModel *model = nullptr;
    switch (type)
    {
    case T::Group:
    case T::Main:
    case T::Mix:
        model = stripType == INPUT_CHANNEL       ? mInputsIn.value(type)
                : stripType == FX_RETURN_CHANNEL ? mFXReturnsIn.value(type)
                : IsGroup(stripType)             ? mGroupsIn.value(type)
                                                 : nullptr;
        break;
    case T::Matrix:
        // Unlike the other views, the matrix view takes every remaining strip type into one model,
        // so nothing is dropped here.
        model = stripType == INPUT_CHANNEL       ? mInputsIn.value(type)
                : stripType == FX_RETURN_CHANNEL ? mFXReturnsIn.value(type)
                                                 : mMixesIn;
        break;
    case T::Input:
    case T::DCA:
    case T::Monitor:
        ERR_TRACE("Unexpected routing type %d", int(type));
        break;
    default:
        break;
    }
    if (model != nullptr)
        model->append(run);
    else
        qDeleteAll(run); // a source the view does not show
}

// Collects the channels an input can be routed to, one list per channel type, and builds their
// entries. As with the sources, the entries are appended to what is already there, so an earlier
// set has to be cleared first.
void cRoutingQuickWidget::ConstructDestinations()
{
    cRoutingManager *routing = cUIManagerHolder::Instance()->GetRoutingManager();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    mDestinations.clear();
    if (routing == nullptr || channels == nullptr)
        return;
    for (eChannelStripType type : routing->GetRelevantChannelTypesOut(INPUT_CHANNEL))
    {
        const QList<cChannel *> list = channels->GetChannels(type);
        // CreateSendDataOut takes the first channel of each list for the group's name, so an empty
        // list must never get into mDestinations.
        if (list.isEmpty())
            continue;
        // The mains go to the front whatever place the manager gives their type. Types arriving as
        // aux, main, matrix end up as main, aux, matrix.
        if (type == MAIN_CHANNEL)
            mDestinations.prepend(list);
        else
            mDestinations.append(list);
    }
    CreateSendDataOut();
}

// Builds two groups per destination type around the same entries: one over the plain model for
// linking, one over the proxy for display. ViewModels and ClearSendData use the first, the views
// and outCount the second.
void cRoutingQuickWidget::CreateSendDataOut()
{
    const eMainMixMode mode = RoutingQuickWidgetModelsDetail::MainMixMode();
    for (const QList<cChannel *> &list : qAsConst(mDestinations))
    {
        const QString name = QString::fromLatin1(list.first()->GetChannelTypeShortName());
        auto *model = new tRoutingModel(this);
        auto *proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(model);
        mLinkGroups.append(new cRoutingGroup(name, model, this));
        auto *shown = new cRoutingGroup(name, proxy, this);
        // The total from outCount depends on each displayed group's number, so a change in any of
        // them has to be announced for the sum.
        connect(shown, &cRoutingGroup::numberChanged, this, &cRoutingQuickWidget::outCountChanged);
        QList<cRoutingSendData *> entries;
        // The mains do not get an entry each. The first main carries the entry for the main mix as
        // a whole, in the variant the mix mode asks for. In LR+M mode the main with strip number 2
        // gets its own, so strips 0, 1 and 2 give two entries, while in other modes only the first
        // remains.
        for (int i = 0; i < list.size(); ++i)
        {
            cChannel *channel = list.at(i);
            if (!channel->IsMain())
                entries.append(MakeEntry("Out", channel, cRoutingType::Input, false));
            else if (i == 0)
                entries.append(MakeEntry("Out", channel, cRoutingType::Input, true));
            else if (mode == MAIN_MIX_MODE_LR_M && channel->GetChannelStripKey().mChannelStripNumber == 2) // M
                entries.append(MakeEntry("Out", channel, cRoutingType::Input, false));
        }
        model->append(entries);
        mRoutingDataOut->append(shown);
    }
    // Sent once after the loop, as appending a group changes the sum without that group's own
    // numberChanged having to fire.
    emit outCountChanged();
}

void cRoutingQuickWidget::ConstructDCAs()
{
    cRoutingManager *routing = cUIManagerHolder::Instance()->GetRoutingManager();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    mDCASources.clear();
    if (routing == nullptr || channels == nullptr)
        return;
    // DCAs and mute groups share the word "DCA" and the routing type, so only the strip type and
    // number in the key keep their driver names apart.
    QList<cRoutingSendData *> dcas;
    for (cChannel *dca : channels->GetDCAChannels())
        dcas.append(new cRoutingSendData("DCA", dca, cRoutingType::DCA, *this, this));
    mDCAs->append(dcas);
    QList<cRoutingSendData *> groups;
    for (cChannel *group : channels->GetMuteGroupChannels())
        groups.append(new cRoutingSendData("DCA", group, cRoutingType::DCA, *this, this));
    mMuteGroups->append(groups);

    // One pair of tab models per channel type, the ones a rebuild replaces
    // kept aside until the new ones are announced.
    for (tRoutingModel *model : mDCATabModels)
        mReplaced.append(model);
    for (tRoutingModel *model : mMonitorTabModels)
        mReplaced.append(model);
    mDCATabModels.clear();
    mMonitorTabModels.clear();
    for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(DCA_CHANNEL))
    {
        // Several strip types may translate to the same tab. Their channels are then added to one
        // list and share one pair of models, which is why the models are created only on the first
        // hit.
        const int tab = int(sRoutingParams::Translate(type));
        mDCASources[tab] += channels->GetChannels(type);
        if (!mDCATabModels.contains(tab))
        {
            mDCATabModels.insert(tab, new tRoutingModel(this));
            mMonitorTabModels.insert(tab, new tRoutingModel(this));
        }
    }
    CreateDCAAssignmentData();
}

// Makes two entries for each channel, one for the DCA tabs and one for the monitor tabs. Word and
// routing type differ between them, so their drivers get different names. It relies on
// ConstructDCAs having created both models for every key in mDCASources.
void cRoutingQuickWidget::CreateDCAAssignmentData()
{
    for (auto it = mDCASources.cbegin(); it != mDCASources.cend(); ++it)
    {
        QList<cRoutingSendData *> dca;
        QList<cRoutingSendData *> monitor;
        for (cChannel *channel : it.value())
        {
            dca.append(new cRoutingSendData("DCA", channel, cRoutingType::DCA, *this, this));
            monitor.append(new cRoutingSendData("Mon", channel, cRoutingType::Monitor, *this, this));
        }
        mDCATabModels.value(it.key())->append(dca);
        mMonitorTabModels.value(it.key())->append(monitor);
    }
}

// Connects the on switches of the existing entries to the change signals of the tab dots. The
// connections belong to the entries, so this has to run after the Construct calls and again after
// each rebuild. A second run on the same entries would make each signal fire twice.
void cRoutingQuickWidget::ConstructTabDotConnections()
{
    using namespace RoutingQuickWidgetModelsDetail;
    auto follow = [this](const tRoutingModel *model, void (cRoutingQuickWidget::*notify)()) {
        if (model == nullptr)
            return;
        for (cRoutingSendData *entry : model->toList())
            connect(entry, &cRoutingSendData::sendOnChanged, this, notify);
    };
    follow(mInputsIn.value(T::Group), &cRoutingQuickWidget::routingDataInToGroupInputsEmptyChanged);
    follow(mFXReturnsIn.value(T::Group), &cRoutingQuickWidget::routingDataInToGroupFXReturnsEmptyChanged);
    follow(mDCAs, &cRoutingQuickWidget::dcasEmptyChanged);
    follow(mMuteGroups, &cRoutingQuickWidget::muteGroupsEmptyChanged);
    void (cRoutingQuickWidget::*const dca[])() = {
        &cRoutingQuickWidget::dcaInputTabDottedChanged, &cRoutingQuickWidget::dcaFXReturnTabDottedChanged,
        &cRoutingQuickWidget::dcaGroupTabDottedChanged, &cRoutingQuickWidget::dcaAuxTabDottedChanged,
        &cRoutingQuickWidget::dcaFXSendTabDottedChanged, &cRoutingQuickWidget::dcaMainTabDottedChanged,
        &cRoutingQuickWidget::dcaMatrixTabDottedChanged};
    void (cRoutingQuickWidget::*const monitor[])() = {
        &cRoutingQuickWidget::monInputTabDottedChanged, &cRoutingQuickWidget::monFXReturnTabDottedChanged,
        &cRoutingQuickWidget::monGroupTabDottedChanged, &cRoutingQuickWidget::monAuxTabDottedChanged,
        &cRoutingQuickWidget::monFXSendTabDottedChanged, &cRoutingQuickWidget::monMainTabDottedChanged,
        &cRoutingQuickWidget::monMatrixTabDottedChanged};
    // The tab number is the index into both signal tables, so the order of those tables must match
    // the tab numbers from sRoutingParams::Translate. A tab without channels has no model, and
    // follow skips the null.
    for (int tab = 0; tab < 7; ++tab)
    {
        follow(mDCATabModels.value(tab), dca[tab]);
        follow(mMonitorTabModels.value(tab), monitor[tab]);
    }
}

// Takes all entries out of the views and leaves the source models empty for the next Construct
// calls. The order matters: first the external controller, then the drivers, then the models, and
// last the groups and channel lists.
void cRoutingQuickWidget::ClearSendData()
{
    disconnectExternalController();
    {
        cSyscallPollLocker lock;
        QList<tRoutingModel *> models = mInputsIn.values() + mFXReturnsIn.values() + mGroupsIn.values();
        models << mMixesIn << mDCAs << mMuteGroups;
        models += mDCATabModels.values() + mMonitorTabModels.values();
        // All entries are gathered before any model is cleared, because the models are the only
        // place they are listed. The list the lambda returns lives until the loop ends.
        for (cRoutingSendData *entry : [&] {
                 QList<cRoutingSendData *> all;
                 for (tRoutingModel *model : models)
                     all += model->toList();
                 // Destination entries are reached through the link groups, whose models are
                 // unfiltered, so entries hidden by the proxy are included. The cast holds because
                 // CreateSendDataOut builds every link group over a tRoutingModel.
                 for (cRoutingGroup *group : mLinkGroups)
                     if (auto *model = static_cast<tRoutingModel *>(group->unwrap()))
                         all += model->toList();
                 return all;
             }())
        {
            // The drivers leave the router now; the entries go with the
            // event loop, once no view shows them.
            entry->DestroyDrivers();
            entry->deleteLater();
        }
        for (tRoutingModel *model : models)
            model->clear();
        // Unlike the source models, the destination groups are made anew on each build. The old
        // ones and what they wrap are put into mReplaced and not deleted here, because a view may
        // still refer to them.
        for (cRoutingGroup *group : mLinkGroups)
        {
            mReplaced.append(group->unwrap());
            mReplaced.append(group);
        }
        mLinkGroups.clear();
        for (cRoutingGroup *group : mRoutingDataOut->toList())
        {
            mReplaced.append(group->unwrap());
            mReplaced.append(group);
        }
        mRoutingDataOut->clear();
    }
    for (QQmlObjectListModel<cMixGrouping> *groupings : mGroupings)
    {
        // The list is copied first, since the groupings could not be reached for deletion once the
        // model is cleared.
        const QList<cMixGrouping *> old = groupings->toList();
        groupings->clear();
        for (cMixGrouping *grouping : old)
            grouping->deleteLater();
    }
    mSources.clear();
    mDestinations.clear();
    mDCASources.clear();
}

// Tells whether at least one entry is switched on. A missing or empty model counts as nothing on,
// so the "Empty" properties built on this read true in that case.
bool cRoutingQuickWidget::AnyOn(const tRoutingModel *model)
{
    if (model == nullptr)
        return false;
    for (const cRoutingSendData *entry : model->toList())
        if (entry->GetSendOn())
            return true;
    return false;
}

// ------------------------------------------------------------- reading

QObject *cRoutingQuickWidget::routingDataInToMtxInputs() const { return mInputsIn.value(cRoutingType::Matrix); }
QObject *cRoutingQuickWidget::routingDataInToMtxFXReturns() const { return mFXReturnsProxy.value(cRoutingType::Matrix); }
QObject *cRoutingQuickWidget::routingDataInToMtxMixes() const { return mMixesIn; }
QObject *cRoutingQuickWidget::routingDataInToGroupInputs() const { return mInputsIn.value(cRoutingType::Group); }
QObject *cRoutingQuickWidget::routingDataInToGroupFXReturns() const { return mFXReturnsProxy.value(cRoutingType::Group); }
// "Empty" is about assignments, not entries: with 40 inputs listed and all of them off this is
// true, and one switched on makes it false.
bool cRoutingQuickWidget::routingDataInToGroupInputsEmpty() const { return !AnyOn(mInputsIn.value(cRoutingType::Group)); }
// The unfiltered model: a hidden FX return's assignment counts.
bool cRoutingQuickWidget::routingDataInToGroupFXReturnsEmpty() const { return !AnyOn(mFXReturnsIn.value(cRoutingType::Group)); }
QObject *cRoutingQuickWidget::routingDataInInputs() const { return mInputsIn.value(cRoutingType::Mix); }
QObject *cRoutingQuickWidget::routingDataInFXReturns() const { return mFXReturnsProxy.value(cRoutingType::Mix); }
QObject *cRoutingQuickWidget::routingDataInGroups() const { return mGroupsIn.value(cRoutingType::Mix); }
QObject *cRoutingQuickWidget::routingDataInToMainInputs() const { return mInputsIn.value(cRoutingType::Main); }
QObject *cRoutingQuickWidget::routingDataInToMainFXReturns() const { return mFXReturnsProxy.value(cRoutingType::Main); }
QObject *cRoutingQuickWidget::routingDataInToMainGroups() const { return mGroupsIn.value(cRoutingType::Main); }
// Null when the chosen tab has no model, which happens if the configuration has no channels of
// that tab's types.
QObject *cRoutingQuickWidget::routingDataForDCA() const { return mDCATabModels.value(dcaTabId()); }
QObject *cRoutingQuickWidget::routingDataForMonitor() const { return mMonitorTabModels.value(monTabId()); }
// Groupings are kept for all source views, but only those of the matrix view are exposed.
QObject *cRoutingQuickWidget::groupingsIn() const { return mGroupings.value(cRoutingType::Matrix); }
QObject *cRoutingQuickWidget::routingDataOut() const { return mRoutingDataOut; }
QObject *cRoutingQuickWidget::dcas() const { return mDCAs; }
bool cRoutingQuickWidget::dcasEmpty() const { return !AnyOn(mDCAs); }
bool cRoutingQuickWidget::muteGroupsEmpty() const { return !AnyOn(mMuteGroups); }
QObject *cRoutingQuickWidget::muteGroups() const { return mMuteGroups; }

// Adds up the numbers of the displayed groups, so groups of 1, 16 and 4 give 21. Zero before
// CreateModels has run.
int cRoutingQuickWidget::outCount() const
{
    int count = 0;
    if (mRoutingDataOut != nullptr)
        for (const cRoutingGroup *group : mRoutingDataOut->toList())
            count += group->number();
    return count;
}

// ------------------------------------------------------------- linking

bool cRoutingQuickWidget::LinksAssignments(const cChannel *channel)
{
    // Decides whether the DCA and mute group entries are linked for the channel shown. DCA and
    // monitor channels are ruled out, and so is null, which lets callers pass a missing channel.
    return channel != nullptr && channel->GetChannelKind() != cChannel::DCA_KIND &&
           channel->GetChannelKind() != cChannel::MONITOR_KIND;
}

QList<cRoutingQuickWidget::tRoutingModel *> cRoutingQuickWidget::ViewModels(cRoutingType::eRoutingType type) const
{
    // Lists the models whose entries have to follow the channel shown in a view. Linking works
    // through this list, so a model left out here would keep its entries unlinked.
    QList<tRoutingModel *> models;
    switch (type)
    {
    case cRoutingType::Input:
        // The unfiltered destinations: a hidden FX send stays linked.
        for (const cRoutingGroup *group : mLinkGroups)
            models << static_cast<tRoutingModel *>(group->unwrap());
        break;
    case cRoutingType::Group:
        models << mInputsIn.value(type) << mFXReturnsIn.value(type);
        break;
    case cRoutingType::Main:
    case cRoutingType::Mix:
        models << mInputsIn.value(type) << mFXReturnsIn.value(type) << mGroupsIn.value(type);
        break;
    case cRoutingType::Matrix:
        models << mInputsIn.value(type) << mFXReturnsIn.value(type) << mMixesIn;
        break;
    case cRoutingType::DCA:
        // All tabs are included, not just the visible one, so switching tabs needs no relinking.
        models += mDCATabModels.values();
        break;
    case cRoutingType::Monitor:
        models += mMonitorTabModels.values();
        break;
    default:
        break;
    }
    // A lookup for a key that was never inserted gives null, and the callers use each model
    // without a check.
    models.removeAll(nullptr);
    return models;
}

// Links (remove 0) or unlinks (any other value) everything a view shows for the channel: the
// channel's own controls for Mix and Input, the view's entries, and the DCA and mute group entries
// where the channel has assignments.
void cRoutingQuickWidget::LinkRoutingType(cRoutingType::eRoutingType type, cChannel *channel, unsigned char remove)
{
    if (channel == nullptr)
        return;
    if (type == cRoutingType::Mix)
        LinkChannelControls(type, channel, remove != 0);
    for (tRoutingModel *model : ViewModels(type))
        for (cRoutingSendData *entry : model->toList())
            entry->Link(channel, remove);
    if (type == cRoutingType::Input)
        LinkChannelControls(type, channel, remove != 0);
    if (!LinksAssignments(channel))
        return;
    for (tRoutingModel *model : {mDCAs, mMuteGroups})
        for (cRoutingSendData *entry : model->toList())
            entry->Link(channel, remove);
}

// Moves a view from one channel to another of the same routing type. Each entry is unlinked from
// the old channel and linked to the next at once, in that order, because Link also stores the
// object name, offset and "has" flags, and these must end up describing the new channel.
void cRoutingQuickWidget::UnLinkAndReLinkRoutingType(cRoutingType::eRoutingType type, cChannel *old, cChannel *next)
{
    if (type == cRoutingType::Input || type == cRoutingType::Mix)
    {
        LinkChannelControls(type, old, true);
        LinkChannelControls(type, next, false);
    }
    for (tRoutingModel *model : ViewModels(type))
        for (cRoutingSendData *entry : model->toList())
        {
            entry->Link(old, 255);
            entry->Link(next, 0);
        }
    // Both channels are tested separately. Going from an input to a DCA channel, the assignment
    // entries are released from the input and not linked again.
    const bool oldLinks = LinksAssignments(old);
    const bool newLinks = LinksAssignments(next);
    for (tRoutingModel *model : {mDCAs, mMuteGroups})
        for (cRoutingSendData *entry : model->toList())
        {
            if (oldLinks)
                entry->Link(old, 255);
            if (newLinks)
                entry->Link(next, 0);
        }
}

void cRoutingQuickWidget::TryUnLinkAndReLinkRoutingType(cRoutingType::eRoutingType oldType, cChannel *old,
                                                        cRoutingType::eRoutingType newType, cChannel *next)
{
    // With the same type on both sides the same entries are reused, so they are switched one by
    // one. Different types use different view models, so the old view is released as a whole
    // before the new one is linked.
    if (oldType == newType)
    {
        UnLinkAndReLinkRoutingType(newType, old, next);
        return;
    }
    LinkRoutingType(oldType, old, 255);
    LinkRoutingType(newType, next, 0);
}

// ------------------------------------------------------------- tabs

void cRoutingQuickWidget::SetTabId(eTabBar bar, int id)
{
    // Setting the current id again sends no signals, which stops a view and this property from
    // triggering each other endlessly.
    if (mTabIds[bar] == id)
        return;
    // Stored before the signals go out, so a slot that reads the id back gets the new one.
    mTabIds[bar] = id;
    switch (bar)
    {
    case TAB_MIX:
        emit routesInTabIdChanged(id);
        break;
    case TAB_MAIN:
        emit mainRoutesInTabIdChanged(id);
        break;
    case TAB_MATRIX:
        emit matrixTabIdChanged(id);
        break;
    case TAB_INPUT:
        emit routesOutTabIdChanged(id);
        break;
    case TAB_GROUP:
        emit groupTabIdChanged(id);
        break;
    // The DCA and monitor tabs also select which model is shown, so the new model is announced
    // along with the id.
    case TAB_DCA:
        emit dcaTabIdChanged(id);
        emit routingDataForDCAChanged(routingDataForDCA());
        break;
    default:
        emit monTabIdChanged(id);
        emit routingDataForMonitorChanged(routingDataForMonitor());
        break;
    }
    emit RoutingTabsChanged();
}

void cRoutingQuickWidget::setDcaTabId(int id) { SetTabId(TAB_DCA, id); }
void cRoutingQuickWidget::setMonTabId(int id) { SetTabId(TAB_MONITOR, id); }
void cRoutingQuickWidget::setRoutesInTabId(int id) { SetTabId(TAB_MIX, id); }
void cRoutingQuickWidget::setMainRoutesInTabId(int id) { SetTabId(TAB_MAIN, id); }
void cRoutingQuickWidget::setMatrixTabId(int id) { SetTabId(TAB_MATRIX, id); }
void cRoutingQuickWidget::setRoutesOutTabId(int id) { SetTabId(TAB_INPUT, id); }
void cRoutingQuickWidget::setGroupTabId(int id) { SetTabId(TAB_GROUP, id); }

// Only asks the views to change tab. The stored id stays as it is until one of the setters above
// is called.
void cRoutingQuickWidget::ForceTabSetting(int whichTabBar, int whichTab)
{
    emit forceTabSettingSignal(whichTabBar, whichTab);
}
