#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

cSafesModelManager::cSafesModelManager(QObject *parent)
    : QObject(parent), mSceneSafeManager(new cUISceneSafeManager(this)),
      mSafesModels(new QQmlObjectListModel<cSafesModel>(this))
{
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSafesModelManager::MixerConfigChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSafesModelManager::InputConfigChanged);
    }
    ReconfigureFromRack();
}

cSafesModelManager::~cSafesModelManager() = default;

void cSafesModelManager::Reconfigure(const sMixerConfigurationSettings &configuration, cChannelProxyManager *,
                                     cSurfaceHardwareDiscoveryBase *, cSocketProxyManager *)
{
    mSceneSafeManager->MixerConfigChanged(configuration);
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
    Reconfigure(SafesRackConfiguration::MixerConfiguration(), holder ? holder->GetChannelProxyManager() : nullptr,
                nullptr, holder ? holder->GetSocketProxyManager() : nullptr);
}
