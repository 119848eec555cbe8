// The one safes tree of the touch screens: the thirteen safes areas in tab
// order, in the list every page's editor shows, and the scene-safe manager
// that files their leaf cells and every page edits through. Each mixer
// configuration change that is not part of a show restore, and each input
// configuration change, rebuilds every area, before the pages reload their
// filters onto it. GUI thread only.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <QObject>

#include <memory>

class cChannelProxyManager;
class cSocketProxyManager;
class cSurfaceHardwareDiscoveryBase;
class cUISceneSafeManager;

class cSafesModelManager : public QObject
{
    Q_OBJECT
public:
    // Creates the areas, builds them for the rack and surface as they are
    // now, and follows the holder's configuration signals.
    explicit cSafesModelManager(QObject *parent);
    ~cSafesModelManager() override;

    cUISceneSafeManager *GetSceneSafeManager() const { return mSceneSafeManager; }
    QQmlObjectListModel<cSafesModel> *GetSafesModels() const { return mSafesModels; }

    // The areas are made once, by the constructor: a later call is traced
    // and does nothing. Init only reconfigures.
    void CreateModels();
    void Init(const sMixerConfigurationSettings &configuration, const cChannelProxyManager &channels,
              const cSurfaceHardwareDiscoveryBase &surface, const cSocketProxyManager *sockets);
    // Rebuilds every area for the objects, then refreshes the twins and the
    // cells whose existence follows the configuration. Without socket
    // proxies (none made yet) the preamp twins wait for the next rebuild.
    void Reconfigure(const sMixerConfigurationSettings &configuration, const cChannelProxyManager &channels,
                     const cSurfaceHardwareDiscoveryBase &surface, const cSocketProxyManager *sockets);

public slots:
    // A show restore brings its own input configuration change, after
    // which the tree is rebuilt; until then it is left as it is.
    void MixerConfigChanged(bool showRestore);
    void InputConfigChanged();

private:
    void ReconfigureFromRack();

    QQmlObjectListModel<cSafesModel> *mSafesModels;
    cUISceneSafeManager *mSceneSafeManager;
    // Stand in for the holder's proxies and the surface's description while
    // there are none (before the first enquiry), so the areas always build.
    std::unique_ptr<cChannelProxyManager> mNoChannels;
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mNoSurface;
};
