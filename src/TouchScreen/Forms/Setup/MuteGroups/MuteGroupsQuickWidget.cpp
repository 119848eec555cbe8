/*
 * Builds one send entry per channel, sorted into seven tabs, and links them all to the channel of
 * the mute group shown. Construction loads the page and runs Init, which fills mChannels, turns
 * each list into a model in mModels and ties the entries' on states to the tab dots. Choosing a
 * group moves the links from the old group channel to the new one. Configuration changes go
 * through mRebuildWait to Rebuild, which discards the entries and builds and links them afresh for
 * the group number kept.
 */
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MuteGroupsScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QThread>

namespace MuteGroupsQuickWidgetDetail
{
// "Mute Group Assignments".
constexpr int ASSIGNMENT_PERMISSION = 39;

// With no system builder there is nothing to wait for, so a null pointer counts as idle.
bool BuilderBusy()
{
    return gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
}
} // namespace MuteGroupsQuickWidgetDetail

cMuteGroupsQuickWidget::cMuteGroupsQuickWidget(const cControlData &controlData, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(controlData)
{
    if (parent != nullptr)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    // Set before setSource, because bindings are evaluated while the page loads and one that names
    // _parent would not resolve.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    // Has to exist before Init connects the configuration signals, whose slots call Request on it.
    mRebuildWait = new cSystemBuilderIdleWait([this] { Rebuild(); }, "Mute groups rebuilt anyway", true, this);
    setSource(QUrl(QStringLiteral("qrc:/Setup/MuteGroups/MuteGroups.qml")));
    Init();
}

cMuteGroupsQuickWidget::~cMuteGroupsQuickWidget()
{
    // The page is unloaded first, so that no binding is left to read the models ClearSendData
    // deletes below.
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    setSource(QUrl());
    // The entries' drivers go under the dispatch lock and their links name
    // them, so a link still queued only misses; waiting longer than this
    // would hang the screen behind a link that never completes.
    QElapsedTimer waited;
    waited.start();
    // Sleeping runs no event loop, so no queued configuration change can start on this thread
    // during the wait.
    while (MuteGroupsQuickWidgetDetail::BuilderBusy() && waited.elapsed() < TEARDOWN_WAIT_MS)
        QThread::msleep(1);
    ClearSendData();
}

void cMuteGroupsQuickWidget::Init()
{
    if (mInitialised)
    {
        ERR_TRACE("Trying to initialize cMuteGroupsQuickWidget twice");
        return;
    }
    mInitialised = true;
    ConstructMuteGroups();
    ConnectSignalSlots();
    // Walks the entries in mModels, so it has to follow ConstructMuteGroups.
    ConstructTabDotConnections();
    // Without a profile manager mHavePermission keeps its initial true.
    if (cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
        mHavePermission =
            profiles->GetCurrentUserPermission(eUserPermissions(MuteGroupsQuickWidgetDetail::ASSIGNMENT_PERMISSION));
    emit haveMuteGroupAssignmentPermissionChanged();
}

void cMuteGroupsQuickWidget::ConstructMuteGroups()
{
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    for (int type = 0; type < NUMBER_OF_TABS; ++type)
    {
        // The subscript inserts an empty list for the tab, so each of the seven tabs gets a model
        // even when there is no channel manager or no channel of that kind.
        QList<cChannel *> &list = mChannels[type];
        if (channels == nullptr)
            continue;
        // One kind may cover several strip types; their channels are joined in the order the types
        // are returned.
        for (eChannelStripType stripType : sRoutingParams::ChannelTypeToStripType(sRoutingParams::eChannelType(type)))
            list += channels->GetChannels(stripType);
    }
    CreateMuteGroupAssignmentsData();
}

void cMuteGroupsQuickWidget::CreateMuteGroupAssignmentsData()
{
    for (auto it = mChannels.cbegin(); it != mChannels.cend(); ++it)
    {
        auto *model = new tModel(this);
        for (cChannel *channel : it.value())
            model->append(new cRoutingSendData(MuteGroupsScreenProtocol::SEND_ENTRY_WORD, channel, cRoutingType::DCA,
                                               *this, this));
        mModels.insert(it.key(), model);
    }
    // Counted and announced after the last model is stored, so a page that rereads
    // routingDataForMuteGroup finds the complete set.
    ++mBuildCount;
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::ConnectSignalSlots()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Queued, so the slot runs from this widget's event loop and not inside the emitting call.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMuteGroupsQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMuteGroupsQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
    if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cMuteGroupsQuickWidget::PermissionChanged);
}

// The numbers must match those the dotted getters pass to TabDotted, 0 for inputs up to 6 for
// matrices; a mismatch would leave the wrong dot stale.
void cMuteGroupsQuickWidget::EmitTabDotChanged(int tab)
{
    switch (tab)
    {
    case 0: emit InputTabDottedChanged(); break;
    case 1: emit FXReturnTabDottedChanged(); break;
    case 2: emit GroupTabDottedChanged(); break;
    case 3: emit AuxTabDottedChanged(); break;
    case 4: emit FXSendTabDottedChanged(); break;
    case 5: emit MainTabDottedChanged(); break;
    case 6: emit MatrixTabDottedChanged(); break;
    default: break;
    }
}

// Needed after each build, because the connections vanish with the old entries. The extra emit per
// tab refreshes its dot even if no entry changes state afterwards.
void cMuteGroupsQuickWidget::ConstructTabDotConnections()
{
    for (int tab = 0; tab < NUMBER_OF_TABS; ++tab)
    {
        for (cRoutingSendData *entry : GetEntries(tab))
            connect(entry, &cRoutingSendData::sendOnChanged, this, [this, tab] { EmitTabDotChanged(tab); });
        EmitTabDotChanged(tab);
    }
}

// An unknown tab, or one whose model has been cleared, gives an empty list, so callers can loop
// without a check.
QList<cRoutingSendData *> cMuteGroupsQuickWidget::GetEntries(int tab) const
{
    const tModel *model = mModels.value(tab);
    return model != nullptr ? model->toList() : QList<cRoutingSendData *>();
}

bool cMuteGroupsQuickWidget::TabDotted(int tab) const
{
    for (const cRoutingSendData *entry : GetEntries(tab))
        if (entry->GetSendOn())
            return true;
    return false;
}

QObject *cMuteGroupsQuickWidget::routingDataForMuteGroup() const
{
    return mModels.value(mTabId);
}

void cMuteGroupsQuickWidget::SetMuteGroupNumber(UBYTE group)
{
    if (group >= MuteGroupsScreenProtocol::NUMBER_OF_MUTE_GROUPS)
    {
        ERR_TRACE("Invalid Mute Group - %i", int(group));
        return;
    }
    // Kept even when no channel is found for the group, so that a later Rebuild can look it up
    // again.
    mMuteGroupNumber = group;
    // The old links go while mMuteGroupChannel still names the old channel. It is a QPointer, so
    // it reads null once that channel has been deleted and the step is skipped.
    if (mMuteGroupChannel != nullptr)
        LinkRouting(mMuteGroupChannel, 1);
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    mMuteGroupChannel = channels != nullptr ? channels->GetMuteGroupChannels().value(group) : nullptr;
    LinkRouting(mMuteGroupChannel, 0);
}

// Covers all seven tabs, not just the one shown, because the dots of hidden tabs depend on their
// entries too. A remove of 1 reaches Link as 255, and 0 stays 0.
void cMuteGroupsQuickWidget::LinkRouting(cChannel *channel, UBYTE remove)
{
    if (channel == nullptr)
    {
        ERR_TRACE("Trying to link to invalid channel");
        return;
    }
    for (int tab = 0; tab < NUMBER_OF_TABS; ++tab)
        for (cRoutingSendData *entry : GetEntries(tab))
            entry->Link(channel, remove != 0 ? 255 : 0);
}

// The id is not range checked: 7, for example, has no model, so routingDataForMuteGroup then
// returns null.
void cMuteGroupsQuickWidget::setTabId(int id)
{
    if (id == mTabId)
        return;
    mTabId = id;
    emit tabIdChanged(id);
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::MixerConfigurationChanged(bool)
{
    Reconstruct();
}

void cMuteGroupsQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

void cMuteGroupsQuickWidget::Reconstruct()
{
    // Without holding the screen up; requests meanwhile are one rebuild.
    mRebuildWait->Request();
}

void cMuteGroupsQuickWidget::Rebuild()
{
    ClearSendData();
    ConstructMuteGroups();
    // The number is -1 until a group is chosen. Otherwise the channel is looked up again, as a new
    // configuration may have replaced the channel objects.
    if (mMuteGroupNumber >= 0)
    {
        cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
        mMuteGroupChannel = channels != nullptr ? channels->GetMuteGroupChannels().value(mMuteGroupNumber) : nullptr;
    }
    LinkRouting(mMuteGroupChannel, 0);
    ConstructTabDotConnections();
}

// Works in two passes: the drivers of every entry are destroyed under one dispatch lock, then the
// entries and models are disposed of with the lock released.
void cMuteGroupsQuickWidget::ClearSendData()
{
    mChannels.clear();
    {
        cSyscallPollLocker lock;
        for (tModel *model : mModels)
            for (cRoutingSendData *entry : model->toList())
                entry->DestroyDrivers();
    }
    for (tModel *model : mModels)
    {
        for (cRoutingSendData *entry : model->toList())
            entry->deleteLater();
        model->clear();
        delete model;
    }
    // Emptied before the signal, so a page that rereads the property gets null and not a deleted
    // model.
    mModels.clear();
    emit routingDataForMuteGroupChanged();
}

// Fires for every kind of permission; the others are ignored so they can't overwrite the flag.
void cMuteGroupsQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (int(Permission) != MuteGroupsQuickWidgetDetail::ASSIGNMENT_PERMISSION)
        return;
    mHavePermission = NewPermission;
    emit haveMuteGroupAssignmentPermissionChanged();
}
