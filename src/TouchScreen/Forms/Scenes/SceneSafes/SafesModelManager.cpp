/*
 * Builds the safes areas once and rebuilds them all whenever the rack's configuration changes. The
 * constructor and both configuration slots go through ReconfigureFromRack, which gathers the
 * current configuration, proxies and surface description and hands them to Reconfigure; Init
 * enters there directly with the caller's objects. Reconfigure first gives the scene-safe manager
 * the configuration, then rebuilds each area, and only then has the manager refresh what depends
 * on the finished cells. The areas themselves survive a rebuild, so pointers to them in the list
 * stay good.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QStringList>

namespace SafesModelManager
{
// The lines of a header tree: its leaves (a root without any has none).
int Lines(const cSceneSafeNode *node)
{
    const auto *header = qobject_cast<const cSceneSafeHeader *>(node);
    // A null node ends up here as well, since qobject_cast passes null through.
    if (header == nullptr)
        return 0;
    const QVector<cSceneSafeHeader *> children = header->ChildHeaders();
    if (children.isEmpty())
        return header->parentHeader() != nullptr ? 1 : 0;
    // Only leaves add to the sum: a root holding one leaf and one group of three leaves gives 1 +
    // 3 = 4, and the group itself adds nothing.
    int lines = 0;
    for (const cSceneSafeHeader *child : children)
        lines += Lines(child);
    return lines;
}
} // namespace SafesModelManager

// The list first, so that the areas (its children) go before the manager
// they are filed in.
cSafesModelManager::cSafesModelManager(QObject *parent)
    : QObject(parent), mSafesModels(new QQmlObjectListModel<cSafesModel>(this)),
      mSceneSafeManager(new cUISceneSafeManager(this)),
      mNoChannels(std::make_unique<cChannelProxyManager>(nullptr, sMixerConfigurationSettings())),
      mNoSurface(std::make_unique<cSurfaceHardwareDiscoveryBase>())
{
    // The areas must be in the list before the first rebuild, which loops over that list and would
    // otherwise build nothing.
    CreateModels();
    ReconfigureFromRack();
    // Without a holder no signal is followed, so the tree stays as first built until Init,
    // Reconfigure or one of the slots is called.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSafesModelManager::MixerConfigChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSafesModelManager::InputConfigChanged);
    }
}

// Defined here, where the included headers complete the types the unique pointers delete; the
// header only forward declares them.
cSafesModelManager::~cSafesModelManager() = default;

void cSafesModelManager::CreateModels()
{
    if (mSafesModels->count() != 0)
    {
        ERR_TRACE("The safes areas are made already");
        return;
    }
    QQmlObjectListModel<cSafesModel> *list = mSafesModels;
    cUISceneSafeManager *safes = mSceneSafeManager;
    // Every area shares the one manager and has the list as its parent. An area added here is
    // picked up by the loop in Reconfigure with no further change.
    mSafesModels->append(QList<cSafesModel *>{
        new cInputSafesModel(safes, list), new cMixSafesModel(safes, list), new cFXUnitSafesModel(safes, list),
        new cFXSendSafesModel(safes, list), new cFXReturnSafesModel(safes, list), new cDCASafesModel(safes, list),
        new cMuteGroupSafesModel(safes, list), new cSoftKeySafesModel(safes, list), new cMIDISafesModel(safes, list),
        new cIPControllerSafesModel(safes, list), new cDynamicsSafesModel(safes, list),
        new cSocketSafesModel(safes, list), new cOtherSafesModel(safes, list)});
}

void cSafesModelManager::Init(const sMixerConfigurationSettings &configuration, const cChannelProxyManager &channels,
                              const cSurfaceHardwareDiscoveryBase &surface, const cSocketProxyManager *sockets)
{
    Reconfigure(configuration, channels, surface, sockets);
}

void cSafesModelManager::Reconfigure(const sMixerConfigurationSettings &configuration,
                                     const cChannelProxyManager &channels,
                                     const cSurfaceHardwareDiscoveryBase &surface, const cSocketProxyManager *sockets)
{
    // Comes before the loop so that the manager already holds the new configuration while the
    // areas rebuild against it.
    mSceneSafeManager->MixerConfigChanged(configuration);
    int cells = 0;
    int kept = 0;
    QStringList sizes;
    for (int i = 0; i < mSafesModels->count(); ++i)
    {
        cSafesModel *model = mSafesModels->at(i);
        // The counts and header trees below are read after this call, so they describe the new
        // tree and not the one it replaces.
        model->Rebuild(channels, surface);
        // Both totals run over all areas: one with 40 cells, all kept, and one with 10 new cells
        // are traced as 2 areas, 50 cells, 40 kept.
        cells += model->cells().size();
        kept += model->keptCells();
        sizes << QStringLiteral("%1 %2x%3")
                     .arg(model->name())
                     .arg(SafesModelManager::Lines(model->columns()))
                     .arg(SafesModelManager::Lines(model->rows()));
    }
    // Rare (a configuration change), and what a support log needs to tell a
    // tree that was never rebuilt from one that was, and one whose cells
    // (and the safes the user set on them) were kept from one made anew.
    TRACE("Safes areas rebuilt: %d areas, %d cells, %d kept", mSafesModels->count(), cells, kept);
    TRACE("Safes area columns x rows: %s", sizes.join(QStringLiteral(", ")).toLocal8Bit().constData());
    // These steps work across areas, so they wait until the last one is rebuilt; run inside the
    // loop, they would meet areas still shaped for the previous configuration.
    mSceneSafeManager->SetStaticTwins();
    if (sockets != nullptr)
        mSceneSafeManager->SetDynamicTwins(channels, *sockets);
    mSceneSafeManager->UpdateMainPans(channels, configuration);
    mSceneSafeManager->HideExtraGPIOs();
}

void cSafesModelManager::MixerConfigChanged(bool showRestore)
{
    if (showRestore)
        return;
    ReconfigureFromRack();
}

void cSafesModelManager::InputConfigChanged()
{
    ReconfigureFromRack();
}

void cSafesModelManager::ReconfigureFromRack()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cChannelProxyManager *channels = holder != nullptr ? holder->GetChannelProxyManager() : nullptr;
    const cSocketProxyManager *sockets = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    // The description belongs to the discovery object, which is replaced
    // (Connect) on this same thread, so it stays valid for the rebuild.
    const cSurfaceHardwareDiscoveryBase *surface = nullptr;
    {
        // The lock covers just the lookup and is released at the end of this block, so the long
        // rebuild does not run under it.
        cSyscallPollLocker lock;
        if (const cSurfaceDiscoveryObject *discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            surface = discovery->GetSurfaceHardwareDiscovery();
    }
    Reconfigure(SafesRackConfiguration::MixerConfiguration(), channels != nullptr ? *channels : *mNoChannels,
                surface != nullptr ? *surface : *mNoSurface, sockets);
}
