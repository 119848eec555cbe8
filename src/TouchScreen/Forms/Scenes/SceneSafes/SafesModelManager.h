// The one safes tree of the touch screens: the scene-safe manager every
// safes page edits through, and the list of safes areas in tab order that
// every page's editor shows. Each mixer or input configuration change that
// is not part of a show restore reconfigures it, before the pages reload
// their filters onto it. GUI thread only.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <QObject>

class cChannelProxyManager;
class cSocketProxyManager;
class cSurfaceHardwareDiscoveryBase;
class cUISceneSafeManager;

class cSafesModelManager : public QObject
{
    Q_OBJECT
public:
    // Follows the holder's configuration signals, and takes the rack's
    // configuration as it is now.
    explicit cSafesModelManager(QObject *parent);
    ~cSafesModelManager() override;

    cUISceneSafeManager *GetSceneSafeManager() const { return mSceneSafeManager; }
    QQmlObjectListModel<cSafesModel> *GetSafesModels() const { return mSafesModels; }

    // Rebuilds the tree for the configuration.
    void Reconfigure(const sMixerConfigurationSettings &configuration, cChannelProxyManager *channels,
                     cSurfaceHardwareDiscoveryBase *surface, cSocketProxyManager *sockets);

public slots:
    // A show restore brings its own input configuration change, after
    // which the tree is rebuilt; until then it is left as it is.
    void MixerConfigChanged(bool showRestore);
    void InputConfigChanged();

private:
    void ReconfigureFromRack();

    cUISceneSafeManager *mSceneSafeManager;
    QQmlObjectListModel<cSafesModel> *mSafesModels;
};
