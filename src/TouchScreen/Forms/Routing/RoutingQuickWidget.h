// The routing screen's back end: a QML view that follows the channel
// selected on the console, decides which routing view is shown and titles
// it, keeps the user's routing permissions, hears the global direct
// outputs' follow flags, links the selected input's direct output and a
// mix's send source, and holds the follow-main-pan list with its edit.
//
// GUI thread, but EntrypointMessage, which runs on the dispatch thread and
// only hands the flags over.
#pragma once

#include "Constants/MeterPoints.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>

class cChannel;
class cFollowPanSetting;
class cMixGrouping;
class cRoutingGroup;
class cRoutingModelProxy;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cRoutingSendData;
class cSystemBuilderIdleWait;
class cUIFollowPanSettings;
template <class T> class QQmlObjectListModel;
// The fixed underlying type lets this enum be passed by value in PermissionChanged without its
// enumerators being known here. The full definition has to name int as well, or the two
// declarations conflict.
enum eUserPermissions : int;

// QML reads this object through the properties below and calls back through the slots and
// invokables. Properties marked CONSTANT hand out an object that QML reads once, so such an object
// has to be refilled in place, never swapped. Properties with a NOTIFY signal may change, and
// whoever changes the value behind one must emit its signal or the bindings keep the old value.
// Several getters work out their answer on the spot, so for them no stored member marks the moment
// of change.
class cRoutingQuickWidget : public cQQuickWidgetWithOwnContext,
                            public cHelpLinkedObject,
                            public cControlData,
                            public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(cRoutingType::eRoutingType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool quickWidgetVisible READ quickWidgetVisible NOTIFY quickWidgetVisibleChanged)
    Q_PROPERTY(QObject *routingDataInToMtxInputs READ routingDataInToMtxInputs CONSTANT)
    Q_PROPERTY(QObject *routingDataInToMtxFXReturns READ routingDataInToMtxFXReturns CONSTANT)
    Q_PROPERTY(QObject *routingDataInToMtxMixes READ routingDataInToMtxMixes CONSTANT)
    Q_PROPERTY(QObject *routingDataInToGroupInputs READ routingDataInToGroupInputs CONSTANT)
    Q_PROPERTY(QObject *routingDataInToGroupFXReturns READ routingDataInToGroupFXReturns CONSTANT)
    Q_PROPERTY(bool routingDataInToGroupInputsEmpty READ routingDataInToGroupInputsEmpty NOTIFY
                   routingDataInToGroupInputsEmptyChanged)
    Q_PROPERTY(bool routingDataInToGroupFXReturnsEmpty READ routingDataInToGroupFXReturnsEmpty NOTIFY
                   routingDataInToGroupFXReturnsEmptyChanged)
    Q_PROPERTY(QObject *routingDataInInputs READ routingDataInInputs CONSTANT)
    Q_PROPERTY(QObject *routingDataInFXReturns READ routingDataInFXReturns CONSTANT)
    Q_PROPERTY(QObject *routingDataInGroups READ routingDataInGroups CONSTANT)
    Q_PROPERTY(QObject *routingDataInToMainInputs READ routingDataInToMainInputs CONSTANT)
    Q_PROPERTY(QObject *routingDataInToMainFXReturns READ routingDataInToMainFXReturns CONSTANT)
    Q_PROPERTY(QObject *routingDataInToMainGroups READ routingDataInToMainGroups CONSTANT)
    Q_PROPERTY(QObject *routingDataForDCA READ routingDataForDCA NOTIFY routingDataForDCAChanged)
    Q_PROPERTY(QObject *routingDataForMonitor READ routingDataForMonitor NOTIFY routingDataForMonitorChanged)
    Q_PROPERTY(QObject *groupingsIn READ groupingsIn CONSTANT)
    Q_PROPERTY(QObject *routingDataOut READ routingDataOut CONSTANT)
    Q_PROPERTY(int outCount READ outCount NOTIFY outCountChanged)
    Q_PROPERTY(QObject *dcas READ dcas CONSTANT)
    Q_PROPERTY(bool dcasEmpty READ dcasEmpty NOTIFY dcasEmptyChanged)
    Q_PROPERTY(bool muteGroupsEmpty READ muteGroupsEmpty NOTIFY muteGroupsEmptyChanged)
    Q_PROPERTY(QObject *muteGroups READ muteGroups CONSTANT)
    Q_PROPERTY(QObject *ipDirectOutBackend READ ipDirectOutBackend CONSTANT)
    Q_PROPERTY(QObject *ipDirectOutSourceBackend READ ipDirectOutSourceBackend CONSTANT)
    Q_PROPERTY(QObject *auxSendSourceBackend READ auxSendSourceBackend CONSTANT)
    Q_PROPERTY(int dcaTabId READ dcaTabId WRITE setDcaTabId NOTIFY dcaTabIdChanged)
    Q_PROPERTY(int monTabId READ monTabId WRITE setMonTabId NOTIFY monTabIdChanged)
    Q_PROPERTY(int routesInTabId READ routesInTabId WRITE setRoutesInTabId NOTIFY routesInTabIdChanged)
    Q_PROPERTY(int mainRoutesInTabId READ mainRoutesInTabId WRITE setMainRoutesInTabId NOTIFY mainRoutesInTabIdChanged)
    Q_PROPERTY(int matrixTabId READ matrixTabId WRITE setMatrixTabId NOTIFY matrixTabIdChanged)
    Q_PROPERTY(int routesOutTabId READ routesOutTabId WRITE setRoutesOutTabId NOTIFY routesOutTabIdChanged)
    Q_PROPERTY(int groupTabId READ groupTabId WRITE setGroupTabId NOTIFY groupTabIdChanged)
    Q_PROPERTY(bool dcaInputTabDotted READ dcaInputTabDotted NOTIFY dcaInputTabDottedChanged)
    Q_PROPERTY(bool dcaFXReturnTabDotted READ dcaFXReturnTabDotted NOTIFY dcaFXReturnTabDottedChanged)
    Q_PROPERTY(bool dcaGroupTabDotted READ dcaGroupTabDotted NOTIFY dcaGroupTabDottedChanged)
    Q_PROPERTY(bool dcaAuxTabDotted READ dcaAuxTabDotted NOTIFY dcaAuxTabDottedChanged)
    Q_PROPERTY(bool dcaFXSendTabDotted READ dcaFXSendTabDotted NOTIFY dcaFXSendTabDottedChanged)
    Q_PROPERTY(bool dcaMainTabDotted READ dcaMainTabDotted NOTIFY dcaMainTabDottedChanged)
    Q_PROPERTY(bool dcaMatrixTabDotted READ dcaMatrixTabDotted NOTIFY dcaMatrixTabDottedChanged)
    Q_PROPERTY(bool monInputTabDotted READ monInputTabDotted NOTIFY monInputTabDottedChanged)
    Q_PROPERTY(bool monFXReturnTabDotted READ monFXReturnTabDotted NOTIFY monFXReturnTabDottedChanged)
    Q_PROPERTY(bool monGroupTabDotted READ monGroupTabDotted NOTIFY monGroupTabDottedChanged)
    Q_PROPERTY(bool monAuxTabDotted READ monAuxTabDotted NOTIFY monAuxTabDottedChanged)
    Q_PROPERTY(bool monFXSendTabDotted READ monFXSendTabDotted NOTIFY monFXSendTabDottedChanged)
    Q_PROPERTY(bool monMainTabDotted READ monMainTabDotted NOTIFY monMainTabDottedChanged)
    Q_PROPERTY(bool monMatrixTabDotted READ monMatrixTabDotted NOTIFY monMatrixTabDottedChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission WRITE setHaveAudioPermission NOTIFY
                   haveAudioPermissionChanged)
    Q_PROPERTY(bool haveChannelAssignmentsPermission READ haveChannelAssignmentsPermission WRITE
                   setHaveChannelAssignmentsPermission NOTIFY haveChannelAssignmentsPermissionChanged)
    Q_PROPERTY(bool haveDCAAssignmentsPermission READ haveDCAAssignmentsPermission WRITE
                   setHaveDCAAssignmentsPermission NOTIFY haveDCAAssignmentsPermissionChanged)
    Q_PROPERTY(bool haveMuteGroupAssignmentsPermission READ haveMuteGroupAssignmentsPermission WRITE
                   setHaveMuteGroupAssignmentsPermission NOTIFY haveMuteGroupAssignmentsPermissionChanged)
    Q_PROPERTY(cChannel *currentChannel READ currentChannel WRITE setCurrentChannel NOTIFY currentChannelChanged)
    Q_PROPERTY(bool tftConnectable READ tftConnectable CONSTANT)
    Q_PROPERTY(bool currentChannelHasFollowPanAbility READ currentChannelHasFollowPanAbility NOTIFY
                   currentChannelHasFollowPanAbilityChanged)
    Q_PROPERTY(QObject *followPanSettings READ followPanSettings CONSTANT)
    Q_PROPERTY(bool followPanSettingsDirty READ followPanSettingsDirty NOTIFY followPanSettingsDirtyChanged)
    Q_PROPERTY(bool followPanSettingsDestructiveChange READ followPanSettingsDestructiveChange NOTIFY
                   followPanSettingsDestructiveChangeChanged)
    Q_PROPERTY(bool currentChannelFollowPan READ currentChannelFollowPan NOTIFY currentChannelFollowPanChanged)
    Q_PROPERTY(bool currentChannelInvertPan READ currentChannelInvertPan NOTIFY currentChannelInvertPanChanged)
    Q_PROPERTY(bool followPanDialogShowing READ followPanDialogShowing WRITE setFollowPanDialogShowing NOTIFY
                   followPanDialogShowingChanged)
    Q_PROPERTY(bool followPanSettingsAllFollowOnState READ followPanSettingsAllFollowOnState NOTIFY
                   followPanSettingsAllFollowOnStateChanged)
    Q_PROPERTY(bool followPanSettingsAllInvertOnState READ followPanSettingsAllInvertOnState NOTIFY
                   followPanSettingsAllInvertOnStateChanged)
    Q_PROPERTY(bool directOutputFollowChannelFader READ directOutputFollowChannelFader NOTIFY
                   directOutputFollowChannelFaderChanged)
    Q_PROPERTY(bool directOutputFollowChannelMute READ directOutputFollowChannelMute NOTIFY
                   directOutputFollowChannelMuteChanged)
    Q_PROPERTY(bool directOutputFollowTotalMainGain READ directOutputFollowTotalMainGain NOTIFY
                   directOutputFollowTotalMainGainChanged)
public:
    // The sources an input's direct output and its aux sends may take, in
    // list order: the shared choices, so every menu offers the same rows.
    static constexpr UBYTE NUMBER_OF_DIRECT_OUT_SOURCE_POINTS = NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES;
    static constexpr UBYTE NUMBER_OF_AUX_SEND_SOURCE_POINTS = NUMBER_OF_AUX_SEND_SOURCE_CHOICES;
    // A reference to the shared array, not a copy. The element count is part of the reference's
    // type, so if the count constant and the table ever differ in length, this line stops
    // compiling instead of letting a loop run past the end.
    static constexpr const sPickOffPointName (&DIRECT_OUT_SOURCE_POINTS)[NUMBER_OF_DIRECT_OUT_SOURCE_POINTS] =
        DIRECT_OUT_SOURCE_CHOICES;
    static constexpr const sPickOffPointName (&AUX_SEND_SOURCE_POINTS)[NUMBER_OF_AUX_SEND_SOURCE_POINTS] =
        AUX_SEND_SOURCE_CHOICES;
    // Passed with the two-second duration below when showPanChangeNotAllowedNotification asks the
    // popup proxy for its popup.
    static constexpr int PAN_NOT_ALLOWED_POPUP_ID = 777;
    static constexpr int PAN_NOT_ALLOWED_POPUP_MS = 2000;

    cRoutingQuickWidget(const cControlData &controlData, QWidget *parent);
    ~cRoutingQuickWidget() override;

    static QStringList IpDirectOutSourceStrings();
    static QList<UBYTE> IpDirectOutSources();
    static QStringList AuxSendSourceStrings();
    static QList<UBYTE> AuxSendSources();
    static cRoutingType::eRoutingType RoutingTypeFromChannel(const cChannel *channel);
    static int RoutingManagerChannelTypeFromRoutingType(cRoutingType::eRoutingType type);

    QString title() const { return mTitle; }
    QString subtitle() const { return mSubtitle; }
    cRoutingType::eRoutingType type() const { return mType; }
    // Asks the widget itself, with no flag kept. QML therefore learns of a change only through
    // quickWidgetVisibleChanged, which has to follow every show and hide.
    bool quickWidgetVisible() const { return isVisible(); }
    QObject *ipDirectOutBackend() const;
    QObject *ipDirectOutSourceBackend() const;
    QObject *auxSendSourceBackend() const;
    bool hidden() const { return mHidden; }
    // The position in mPermissions carries the meaning: 0 audio, 1 channel assignments, 2 DCA
    // assignments, 3 mute group assignments. SetPermission takes an index of the same kind, so
    // reordering the array means changing these four getters too.
    bool haveAudioPermission() const { return mPermissions[0]; }
    bool haveChannelAssignmentsPermission() const { return mPermissions[1]; }
    bool haveDCAAssignmentsPermission() const { return mPermissions[2]; }
    bool haveMuteGroupAssignmentsPermission() const { return mPermissions[3]; }
    cChannel *currentChannel() const { return mCurrentChannel; }
    bool tftConnectable() const;
    bool currentChannelHasFollowPanAbility() const;
    // Null until RepopulateFollowPanSettings has run once. The property is CONSTANT, so QML is not
    // told when the model appears, and the first fill has to come before QML reads it.
    QObject *followPanSettings() const;
    QQmlObjectListModel<cFollowPanSetting> *GetFollowPanSettingsModel() const { return mFollowPanModel; }
    // True while at least one item differs from the values last loaded or applied. Setting an item
    // back by hand to its applied values clears it again, since it is worked out by comparison and
    // not latched on the first edit.
    bool followPanSettingsDirty() const { return mFollowPanDirty; }
    bool followPanSettingsDestructiveChange() const { return mFollowPanDestructive; }
    bool currentChannelFollowPan() const { return mCurrentFollowPan; }
    bool currentChannelInvertPan() const { return mCurrentInvertPan; }
    // Not whether all mixes follow, but the value the next toggle-all will write. With follow
    // values on, off, on it is true, so the toggle turns the rest on; with on, on, on it is false,
    // so the toggle turns them off. The invert state below works the same way.
    bool followPanSettingsAllFollowOnState() const { return mAllFollowOnState; }
    bool followPanSettingsAllInvertOnState() const { return mAllInvertOnState; }
    bool directOutputFollowChannelFader() const { return mDirectOutFollowFader; }
    bool directOutputFollowChannelMute() const { return mDirectOutFollowMute; }
    bool directOutputFollowTotalMainGain() const { return mDirectOutFollowTotalGain; }
    // Lends the raw pointer while mFollowPanObject keeps its own hold on the object, so callers
    // must not delete it.
    cUIFollowPanSettings *GetUIFollowPanSettings() const { return mFollowPanObject.get(); }
    // The views' models (rebuilt with each configuration).
    using tRoutingModel = QQmlObjectListModel<cRoutingSendData>;
    QObject *routingDataInToMtxInputs() const;
    QObject *routingDataInToMtxFXReturns() const;
    QObject *routingDataInToMtxMixes() const;
    QObject *routingDataInToGroupInputs() const;
    QObject *routingDataInToGroupFXReturns() const;
    // The list property itself is CONSTANT and never notifies, so emptiness has a property and a
    // signal of its own that a view can bind to.
    bool routingDataInToGroupInputsEmpty() const;
    bool routingDataInToGroupFXReturnsEmpty() const;
    QObject *routingDataInInputs() const;
    QObject *routingDataInFXReturns() const;
    QObject *routingDataInGroups() const;
    QObject *routingDataInToMainInputs() const;
    QObject *routingDataInToMainFXReturns() const;
    QObject *routingDataInToMainGroups() const;
    // This property and the monitor one have a change signal, unlike the CONSTANT lists above. The
    // DCA and monitor tab models are replaced by each rebuild, so QML must be told to fetch the
    // pointer again or it would go on using a model that has been retired.
    QObject *routingDataForDCA() const;
    QObject *routingDataForMonitor() const;
    QObject *groupingsIn() const;
    QObject *routingDataOut() const;
    int outCount() const;
    QObject *dcas() const;
    bool dcasEmpty() const;
    bool muteGroupsEmpty() const;
    QObject *muteGroups() const;
    // QMap::value gives null for a type that has no model and, unlike operator[], adds no entry to
    // the map. Callers of this getter and of the map lookups below have to allow for null.
    tRoutingModel *GetInputsIn(cRoutingType::eRoutingType type) const { return mInputsIn.value(type); }
    tRoutingModel *GetFXReturnsIn(cRoutingType::eRoutingType type) const { return mFXReturnsIn.value(type); }
    cRoutingModelProxy *GetFXReturnsInProxy(cRoutingType::eRoutingType type) const { return mFXReturnsProxy.value(type); }
    tRoutingModel *GetGroupsIn(cRoutingType::eRoutingType type) const { return mGroupsIn.value(type); }
    tRoutingModel *GetMixesIn() const { return mMixesIn; }
    QQmlObjectListModel<cMixGrouping> *GetGroupings(cRoutingType::eRoutingType type) const { return mGroupings.value(type); }
    QQmlObjectListModel<cRoutingGroup> *GetRoutingDataOut() const { return mRoutingDataOut; }
    tRoutingModel *GetDCAs() const { return mDCAs; }
    tRoutingModel *GetMuteGroups() const { return mMuteGroups; }
    tRoutingModel *GetDCATabModel(int tab) const { return mDCATabModels.value(tab); }
    tRoutingModel *GetMonitorTabModel(int tab) const { return mMonitorTabModels.value(tab); }
    // Each getter reads one slot of mTabIds, and the property names do not match the slot names
    // word for word: routesInTabId is the mix view's bar, while routesOutTabId is the input
    // view's. Keep the setter and the signal of a property on the same slot as its getter.
    int dcaTabId() const { return mTabIds[TAB_DCA]; }
    int monTabId() const { return mTabIds[TAB_MONITOR]; }
    int routesInTabId() const { return mTabIds[TAB_MIX]; }
    int mainRoutesInTabId() const { return mTabIds[TAB_MAIN]; }
    int matrixTabId() const { return mTabIds[TAB_MATRIX]; }
    int routesOutTabId() const { return mTabIds[TAB_INPUT]; }
    int groupTabId() const { return mTabIds[TAB_GROUP]; }
    // The argument to value() is the tab's number on the DCA bar: 0 inputs, 1 FX returns, 2
    // groups, 3 auxes, 4 FX sends, 5 mains, 6 matrices. The answer is worked out at each read, so
    // the matching signal is needed whenever an entry changes or a model is replaced. Before the
    // models are made, value() passes null to AnyOn.
    bool dcaInputTabDotted() const { return AnyOn(mDCATabModels.value(0)); }
    bool dcaFXReturnTabDotted() const { return AnyOn(mDCATabModels.value(1)); }
    bool dcaGroupTabDotted() const { return AnyOn(mDCATabModels.value(2)); }
    bool dcaAuxTabDotted() const { return AnyOn(mDCATabModels.value(3)); }
    bool dcaFXSendTabDotted() const { return AnyOn(mDCATabModels.value(4)); }
    bool dcaMainTabDotted() const { return AnyOn(mDCATabModels.value(5)); }
    bool dcaMatrixTabDotted() const { return AnyOn(mDCATabModels.value(6)); }
    // The monitor bar numbers its tabs in the same order as the DCA bar, but looks them up in its
    // own map, so a dot on one bar says nothing about the other.
    bool monInputTabDotted() const { return AnyOn(mMonitorTabModels.value(0)); }
    bool monFXReturnTabDotted() const { return AnyOn(mMonitorTabModels.value(1)); }
    bool monGroupTabDotted() const { return AnyOn(mMonitorTabModels.value(2)); }
    bool monAuxTabDotted() const { return AnyOn(mMonitorTabModels.value(3)); }
    bool monFXSendTabDotted() const { return AnyOn(mMonitorTabModels.value(4)); }
    bool monMainTabDotted() const { return AnyOn(mMonitorTabModels.value(5)); }
    bool monMatrixTabDotted() const { return AnyOn(mMonitorTabModels.value(6)); }
    // Tab bars: 0 mix view, 1 main, 2 matrix, 3 input, 4 group, 5 DCA, 6 monitor.
    void ForceTabSetting(int whichTabBar, int whichTab);


    void EntrypointMessage(cJTNetMessage &message) override;
    void FollowPanSettingsResetOriginal();

public slots:
    void MixerConfigurationChanged(bool changed);
    void InputConfigurationChanged();
    void ChangeChannel(cChannel *Channel);
    void setTitle(QString Title, QString Subtitle);
    void setType(cRoutingType::eRoutingType type);
    void ChannelNameChanged(QString, cChannel *Channel);
    void setHidden(bool hidden);
    void setHaveAudioPermission(bool granted);
    void setHaveChannelAssignmentsPermission(bool granted);
    void setHaveDCAAssignmentsPermission(bool granted);
    void setHaveMuteGroupAssignmentsPermission(bool granted);
    void surroundPopupShowing(bool Showing, QObject *Backend);
    // A plain getter that sits among the slots, which also makes it callable by name through the
    // meta-object. It changes nothing.
    bool followPanDialogShowing() const { return mFollowPanDialogShowing; }
    void setFollowPanDialogShowing(bool Showing);
    void disconnectExternalController();
    void setCurrentChannel(cChannel *channel);
    // Connected to the followChanged and invertChanged signals of each list item, so it runs once
    // for each change. A toggle that alters eight items runs it eight times, and code looping over
    // the items must expect the flags to move during the loop.
    void UpdateFollowPanSettingsFlags();
    void setRoutingHelp(QString id);
    void setDcaTabId(int id);
    void setMonTabId(int id);
    void setRoutesInTabId(int id);
    void setMainRoutesInTabId(int id);
    void setMatrixTabId(int id);
    void setRoutesOutTabId(int id);
    void setGroupTabId(int id);

    // Opens the routing form's options menu through the touch-screen dialog.
    Q_INVOKABLE void showDCAOptions();
    Q_INVOKABLE void followPanSettingsToggleAllFollow();
    Q_INVOKABLE void followPanSettingsToggleAllInvert();
    Q_INVOKABLE void followPanSettingsDiscard();
    Q_INVOKABLE void followPanSettingsApply();
    Q_INVOKABLE void showPanChangeNotAllowedNotification();
    // A call and not a property, so a QML binding that uses it is not re-evaluated by itself.
    // followPanSettingsUpdated is the cue to ask again.
    Q_INVOKABLE bool isFollowMainPanOn(cRoutingSendData *entry) const;

signals:
    void routingDataInToGroupInputsEmptyChanged();
    void routingDataInToGroupFXReturnsEmptyChanged();
    void routingDataForDCAChanged(QObject *model);
    void routingDataForMonitorChanged(QObject *model);
    void outCountChanged();
    void dcasEmptyChanged();
    void muteGroupsEmptyChanged();
    void dcaTabIdChanged(int id);
    void monTabIdChanged(int id);
    void routesInTabIdChanged(int id);
    void mainRoutesInTabIdChanged(int id);
    void matrixTabIdChanged(int id);
    void routesOutTabIdChanged(int id);
    void groupTabIdChanged(int id);
    void RoutingTabsChanged();
    // The bar number follows eTabBar, so 5 and 2 together mean the groups tab of the DCA bar.
    void forceTabSettingSignal(int whichTabBar, int whichTab);
    void dcaInputTabDottedChanged();
    void dcaFXReturnTabDottedChanged();
    void dcaGroupTabDottedChanged();
    void dcaAuxTabDottedChanged();
    void dcaFXSendTabDottedChanged();
    void dcaMainTabDottedChanged();
    void dcaMatrixTabDottedChanged();
    void monInputTabDottedChanged();
    void monFXReturnTabDottedChanged();
    void monGroupTabDottedChanged();
    void monAuxTabDottedChanged();
    void monFXSendTabDottedChanged();
    void monMainTabDottedChanged();
    void monMatrixTabDottedChanged();
    void titleChanged(QString title);
    void subtitleChanged(QString subtitle);
    void typeChanged(cRoutingType::eRoutingType type);
    void quickWidgetVisibleChanged();
    void hiddenChanged(bool hidden);
    void haveAudioPermissionChanged(bool granted);
    void haveChannelAssignmentsPermissionChanged(bool granted);
    void haveDCAAssignmentsPermissionChanged(bool granted);
    void haveMuteGroupAssignmentsPermissionChanged(bool granted);
    void currentChannelChanged(cChannel *channel);
    void currentChannelHasFollowPanAbilityChanged();
    void followPanSettingsDirtyChanged();
    void followPanSettingsDestructiveChangeChanged();
    void currentChannelFollowPanChanged();
    void currentChannelInvertPanChanged();
    void followPanDialogShowingChanged();
    void followPanSettingsAllFollowOnStateChanged();
    void followPanSettingsAllInvertOnStateChanged();
    void directOutputFollowChannelFaderChanged();
    void directOutputFollowChannelMuteChanged();
    void directOutputFollowTotalMainGainChanged();
    // Belongs to no property. It is emitted once the list has been reloaded and once an edit has
    // been applied, but not for single edits or a discard, which show up through the items' own
    // signals and the flags.
    void followPanSettingsUpdated();
    // These three carry a flag from the dispatch thread to the slots of matching name. The
    // argument is a plain bool, which Qt can copy into a queued call without registering a type.
    // The members and the property signals belong to the GUI thread, so they must be touched in
    // the slots and not where the message arrives.
    void DirectOutputFollowChannelFaderChangedInternalSignal(bool follow);
    void DirectOutputFollowChannelMuteChangedInternalSignal(bool follow);
    void DirectOutputFollowTotalMainGainChangedInternalSignal(bool follow);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void Reconstruct();
    void Rebuild();
    void ChangeChannelSlot();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    void RepopulateFollowPanSettings();
    void SetCurrentChannelPanIndicators();
    void DirectOutputFollowChannelFaderChangedInternalSlot(bool follow);
    void DirectOutputFollowChannelMuteChangedInternalSlot(bool follow);
    void DirectOutputFollowTotalMainGainChangedInternalSlot(bool follow);

private:
    // The values are indexes into mTabIds and also the bar numbers that ForceTabSetting takes, so
    // they cannot be renumbered freely. A new bar goes before the count, which must grow with it
    // because it sizes the array.
    enum eTabBar
    {
        TAB_MIX = 0,
        TAB_MAIN = 1,
        TAB_MATRIX = 2,
        TAB_INPUT = 3,
        TAB_GROUP = 4,
        TAB_DCA = 5,
        TAB_MONITOR = 6,
        NUMBER_OF_TAB_BARS = 7
    };
    static bool AnyOn(const tRoutingModel *model);
    void SetTabId(eTabBar bar, int id);
    void CreateModels();
    void ConstructSources();
    void CreateSendDataIn();
    void AppendSendDataIn(cRoutingType::eRoutingType type, eChannelStripType stripType, QList<cRoutingSendData *> &run);
    void ConstructDestinations();
    void CreateSendDataOut();
    void ConstructDCAs();
    void CreateDCAAssignmentData();
    void ConstructTabDotConnections();
    void ClearSendData();
    cRoutingSendData *MakeEntry(const char *word, cChannel *channel, cRoutingType::eRoutingType type, bool surround);
    // The models one view links, in the order they are linked.
    QList<tRoutingModel *> ViewModels(cRoutingType::eRoutingType type) const;
    void LinkRoutingType(cRoutingType::eRoutingType type, cChannel *channel, unsigned char remove);
    void UnLinkAndReLinkRoutingType(cRoutingType::eRoutingType type, cChannel *old, cChannel *next);
    void TryUnLinkAndReLinkRoutingType(cRoutingType::eRoutingType oldType, cChannel *old,
                                       cRoutingType::eRoutingType newType, cChannel *next);
    static bool LinksAssignments(const cChannel *channel);
    static bool IsRoutable(const cChannel *channel);
    void CreateAssignments();
    void SetPermissions();
    // The index must be 0 to 3, in the order the four permission getters use.
    void SetPermission(int index, bool granted);
    void TitleFor(const cChannel *channel, cRoutingType::eRoutingType type);
    void SetChannelHelpTag();
    void HideHelp(bool anyScreen) const;
    // The direct output of an input and the send source of a mix.
    void LinkChannelControls(cRoutingType::eRoutingType type, const cChannel *channel, bool remove);
    // The flag comes by reference and its signal as a member pointer, so one routine serves many
    // properties. The compiler cannot tell whether the two belong together, since all the signals
    // that fit have the same type; pairing them rightly is up to the caller. Signals with an
    // argument, such as hiddenChanged, do not fit.
    void SetFlag(bool &flag, bool value, void (cRoutingQuickWidget::*notify)());
    // The result belongs to the follow-pan list and is deleted by the next
    // RepopulateFollowPanSettings, so use it at once and do not store it.
    const cFollowPanSetting *SettingFor(const cChannel *channel) const;

    // A plain pointer that does not clear itself, so it has to be moved on before its channel is
    // destroyed.
    cChannel *mCurrentChannel = nullptr;
    // Becomes null by itself if the channel is destroyed while the change is waiting, so test it
    // again at the moment of use.
    QPointer<cChannel> mPendingChannel;
    // Kept apart from the pointer because a null pointer is ambiguous: it can mean that no channel
    // was given or that the channel has since gone. It starts true, so a change counts as
    // outstanding from construction.
    bool mPendingChange = true;
    bool mForcedChange = false;
    bool mFirstChange = true;
    cRoutingType::eRoutingType mType = cRoutingType::None;
    QString mTitle;
    QString mSubtitle;
    bool mHidden = false;
    // All four start as granted and stay so until a permission is set.
    bool mPermissions[4] = {true, true, true, true};
    // These three start null while their properties are CONSTANT. They must exist before QML binds
    // to them and stay the same objects afterwards.
    cQMLContinuousControllerBackend *mIpDirectOutBackend = nullptr;
    cQMLListBoxBackend *mIpDirectOutSourceBackend = nullptr;
    cQMLListBoxBackend *mAuxSendSourceBackend = nullptr;
    bool mDirectOutFollowFader = false;
    bool mDirectOutFollowMute = false;
    bool mDirectOutFollowTotalGain = false;
    QString mRoutingHelpId;

    // Made once; their entries are made anew for each configuration.
    QMap<int, tRoutingModel *> mInputsIn;
    // Keyed by routing type, stored as int. Look entries up with value(), since operator[] on a
    // missing type would insert a null model that later loops over the map would meet.
    QMap<int, tRoutingModel *> mFXReturnsIn;
    QMap<int, cRoutingModelProxy *> mFXReturnsProxy;
    QMap<int, tRoutingModel *> mGroupsIn;
    tRoutingModel *mMixesIn = nullptr;
    QMap<int, QQmlObjectListModel<cMixGrouping> *> mGroupings;
    QList<cRoutingGroup *> mLinkGroups;
    QQmlObjectListModel<cRoutingGroup> *mRoutingDataOut = nullptr;
    tRoutingModel *mDCAs = nullptr;
    tRoutingModel *mMuteGroups = nullptr;
    // Made with the entries, replaced by each rebuild.
    QMap<int, tRoutingModel *> mDCATabModels;
    // Keyed by tab number from 0 to 6, not by routing type as the maps above are.
    QMap<int, tRoutingModel *> mMonitorTabModels;
    QList<QObject *> mReplaced;
    QMap<int, QList<cChannel *>> mSources;
    QList<QList<cChannel *>> mDestinations;
    QMap<int, QList<cChannel *>> mDCASources;
    // No tab has the number -1, so it marks a bar whose tab has not been set. One value is needed
    // for each bar: an initializer left too short would fill the rest with 0, which is a real tab.
    int mTabIds[NUMBER_OF_TAB_BARS] = {-1, -1, -1, -1, -1, -1, -1};
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
    // Source of the list on loading and receiver of it on apply. It must hold an object before
    // RepopulateFollowPanSettings or followPanSettingsApply runs, as both go straight through it.
    tNetObjectPtr<cUIFollowPanSettings> mFollowPanObject;
    // Made on the first fill and kept from then on. The items are children of this widget, not of
    // the model, and each refill deletes the old ones.
    QQmlObjectListModel<cFollowPanSetting> *mFollowPanModel = nullptr;
    // The values to compare with and to return to, first follow and then invert. Entry i belongs
    // to item i of the model, so both lists must have the same length and order; a refill of the
    // model therefore has to be followed by FollowPanSettingsResetOriginal.
    QList<QPair<bool, bool>> mAppliedFollowPan;
    bool mFollowPanDirty = false;
    // Narrower than dirty: it needs a changed item whose follow is on. Turning follow off, or
    // changing invert on an item that does not follow, makes the list dirty but not destructive.
    bool mFollowPanDestructive = false;
    // Copies for the current channel, refreshed by SetCurrentChannelPanIndicators. They do not
    // track the dialog's edits as they are made, so they can differ from the item until the edit
    // is applied.
    bool mCurrentFollowPan = false;
    bool mCurrentInvertPan = false;
    bool mFollowPanDialogShowing = false;
    // Starts as "the next toggle turns on". The first fill works it out anew, and an empty list
    // then gives false, because no item is found with follow off.
    bool mAllFollowOnState = true;
    bool mAllInvertOnState = true;
};
