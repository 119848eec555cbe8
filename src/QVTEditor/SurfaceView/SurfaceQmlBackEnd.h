// The one object behind the editor's surface view: one cSurfaceQmlBank per
// bank of the surface model (each with its strips), the soft-key drivers,
// the surface-wide rotary-function and spill keys, the selected channel and
// mix, the scene display and the strip selection by the tab keys. Every
// control reaches the surface only through drivers linked by name
// (cQmlAssignmentsUtility). The application creates it once the user
// interface exists, under the dispatch lock. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class cQtSignalSlotSwitchDriver;
class cSurfaceHardwareDiscoveryBase;
class cSurfaceQmlBank;

class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cSurfaceQmlBank *selectedBank READ GetSelectedBank WRITE setSelectedBank NOTIFY selectedBankChanged)
    Q_PROPERTY(bool selectedBankVisible READ GetSelectedBankVisible WRITE setSelectedBankVisible NOTIFY
                   selectedBankVisibleChanged)
    Q_PROPERTY(QQmlObjectListModel<cSurfaceQmlBank> *bankList READ GetBankList NOTIFY bankListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver> *softkeySwitchDriverList READ
                   GetSoftkeySwitchDriverList NOTIFY softkeySwitchDriverListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotSwitchDriver> *softkeyLedDriverList READ GetSoftkeyLedDriverList
                   NOTIFY softkeyLedDriverListChanged)
    Q_PROPERTY(cChannel *selectedChannel READ GetSelectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(cChannel *selectedMixChannel READ GetSelectedMixChannel NOTIFY selectedMixChannelChanged)
    Q_PROPERTY(QString currentSceneName READ GetCurrentSceneName NOTIFY currentSceneNameChanged)
    Q_PROPERTY(QString goSceneName READ GetGoSceneName NOTIFY goSceneNameChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *rotaryFunctionDriver READ GetRotaryFunctionDriver NOTIFY
                   rotaryFunctionDriverChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ GetRotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    Q_PROPERTY(bool currentlySpilling READ GetCurrentlySpilling NOTIFY currentlySpillingChanged)
    Q_PROPERTY(bool showLastRecalledScene READ GetShowLastRecalledScene NOTIFY showLastRecalledSceneChanged)
    Q_PROPERTY(QString lastRecalledSceneName READ GetLastRecalledSceneName NOTIFY lastRecalledSceneNameChanged)
public:
    // Without a description, the surface discovery object's is used.
    explicit cSurfaceQmlBackEnd(QObject *parent = nullptr, const cSurfaceHardwareDiscoveryBase *description = nullptr);
    ~cSurfaceQmlBackEnd() override;

    cSurfaceQmlBank *GetSelectedBank() const { return mSelectedBank; }
    void setSelectedBank(cSurfaceQmlBank *bank);
    bool GetSelectedBankVisible() const { return mSelectedBankVisible; }
    void setSelectedBankVisible(bool visible);
    QQmlObjectListModel<cSurfaceQmlBank> *GetBankList() const { return mBankList; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *GetSoftkeySwitchDriverList() const { return mSoftkeySwitches; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *GetSoftkeyLedDriverList() const { return mSoftkeyLeds; }
    cChannel *GetSelectedChannel() const { return mSelectedChannel; }
    cChannel *GetSelectedMixChannel() const { return mSelectedMixChannel; }
    const QString &GetCurrentSceneName() const { return mCurrentSceneName; }
    const QString &GetGoSceneName() const { return mGoSceneName; }
    cQtSignalSlotSwitchDriver *GetRotaryFunctionDriver() const { return mRotaryFunctionDriver; }
    const QStringList &GetRotaryFunctionTextList() const { return mRotaryFunctionTextList; }
    bool GetCurrentlySpilling() const { return mCurrentlySpilling; }
    bool GetShowLastRecalledScene() const { return mShowLastRecalledScene; }
    const QString &GetLastRecalledSceneName() const { return mLastRecalledSceneName; }

    // The custom rotary manager's setting (unused without a manager).
    sCustomRotaryDefinition RotaryCustomFunctionMode(eCustomRotaryId id) const;
    // The surface model's description: the one given, else the surface
    // discovery object's, else one of no banks.
    const cSurfaceHardwareDiscoveryBase &SurfaceDescription() const;

    // The index of the first strip of the selected bank whose select key
    // is on; -1 when none is.
    int GetSelectedStripIndex() const;
    void SelectNextStrip(int start);

public slots:
    void tabPressed();
    void backTabPressed();

signals:
    void selectedBankChanged();
    void selectedBankVisibleChanged();
    void bankListChanged();
    void softkeySwitchDriverListChanged();
    void softkeyLedDriverListChanged();
    void selectedChannelChanged();
    void selectedMixChannelChanged();
    void currentSceneNameChanged();
    void goSceneNameChanged();
    void rotaryFunctionDriverChanged();
    void rotaryFunctionTextListChanged();
    void currentlySpillingChanged();
    void showLastRecalledSceneChanged();
    void lastRecalledSceneNameChanged();

private slots:
    void ChangeChannel(cChannel *channel);
    void ChangeMixChannel(cChannel *channel);
    void ChangeSpillChannel(cChannel *channel);
    void SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void UpdateRotaryFunctionTextList();
    void SpillActiveChanged(bool Active);
    void SetShowLastRecalledScene(bool Show);
    void SetLastRecalledSceneNumber(UWORD SceneNumber, bool ForceUpdate = false);

private:
    void UpdateBankList();
    void LoadSelectedBank();
    void SaveSelectedBank() const;
    void CreateSoftkeyDrivers();
    void DeleteBanks();
    void DeleteSoftkeyDrivers();
    void PerformTab(bool forward);
    void SetCurrentSceneNumber(UWORD number, bool force);
    void SetGoSceneNumber(UWORD number, bool force);
    // Stores a scene's number and, when changed, its name; true when the
    // name changed.
    bool RefreshSceneName(UWORD &storedNumber, QString &storedName, UWORD number, bool force) const;
    void UpdateCurrentlySpilling();

    const cSurfaceHardwareDiscoveryBase *mDescription;
    cSurfaceQmlBank *mSelectedBank = nullptr;
    bool mSelectedBankVisible = false;
    QQmlObjectListModel<cSurfaceQmlBank> *mBankList;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *mSoftkeySwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *mSoftkeyLeds;
    QPointer<cChannel> mSelectedChannel; // a channel may go while shown
    QPointer<cChannel> mSelectedMixChannel; // a channel may go while shown
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QString mCurrentSceneName;
    QString mGoSceneName;
    bool mTabForward = true;
    cQtSignalSlotSwitchDriver *mRotaryFunctionDriver;
    QStringList mRotaryFunctionTextList;
    QStringList mCustomRotaryNames;
    bool mCurrentlySpilling = false;
    cQtSignalSlotSwitchDriver *mSpillActiveDriver;
    bool mSpillChannelIsDCA = false;
    bool mShowLastRecalledScene = false;
    UWORD mLastRecalledSceneNumber = 0xFFFF;
    QString mLastRecalledSceneName;
};
