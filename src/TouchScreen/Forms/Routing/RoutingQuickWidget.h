// The routing screen's back end: a QML view that follows the channel
// selected on the console, decides which routing view is shown and titles
// it, keeps the user's routing permissions, hears the global direct
// outputs' follow flags, links the selected input's direct output and a
// mix's send source, and holds the follow-main-pan list with its edit.
//
// GUI thread, but EntrypointMessage, which runs on the dispatch thread and
// only hands the flags over.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

class cChannel;
class cFollowPanSetting;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cRoutingSendData;
class cUIFollowPanSettings;
template <class T> class QQmlObjectListModel;
enum eUserPermissions : int;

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
    Q_PROPERTY(QObject *ipDirectOutBackend READ ipDirectOutBackend CONSTANT)
    Q_PROPERTY(QObject *ipDirectOutSourceBackend READ ipDirectOutSourceBackend CONSTANT)
    Q_PROPERTY(QObject *auxSendSourceBackend READ auxSendSourceBackend CONSTANT)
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
    static constexpr UBYTE NUMBER_OF_DIRECT_OUT_SOURCE_POINTS = 8;
    static constexpr UBYTE NUMBER_OF_AUX_SEND_SOURCE_POINTS = 4;
    // The permissions the screen's controls depend on.
    static constexpr int AUDIO_PERMISSION = 0;
    static constexpr int CHANNEL_ROUTING_PERMISSION = 27;
    static constexpr int DCA_ASSIGNMENTS_PERMISSION = 28;
    static constexpr int MUTE_GROUP_ASSIGNMENTS_PERMISSION = 39;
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
    bool quickWidgetVisible() const { return isVisible(); }
    QObject *ipDirectOutBackend() const;
    QObject *ipDirectOutSourceBackend() const;
    QObject *auxSendSourceBackend() const;
    bool hidden() const { return mHidden; }
    bool haveAudioPermission() const { return mPermissions[0]; }
    bool haveChannelAssignmentsPermission() const { return mPermissions[1]; }
    bool haveDCAAssignmentsPermission() const { return mPermissions[2]; }
    bool haveMuteGroupAssignmentsPermission() const { return mPermissions[3]; }
    cChannel *currentChannel() const { return mCurrentChannel; }
    bool tftConnectable() const;
    bool currentChannelHasFollowPanAbility() const;
    QObject *followPanSettings() const;
    QQmlObjectListModel<cFollowPanSetting> *GetFollowPanSettingsModel() const { return mFollowPanModel; }
    bool followPanSettingsDirty() const { return mFollowPanDirty; }
    bool followPanSettingsDestructiveChange() const { return mFollowPanDestructive; }
    bool currentChannelFollowPan() const { return mCurrentFollowPan; }
    bool currentChannelInvertPan() const { return mCurrentInvertPan; }
    bool followPanSettingsAllFollowOnState() const { return mAllFollowOnState; }
    bool followPanSettingsAllInvertOnState() const { return mAllInvertOnState; }
    bool directOutputFollowChannelFader() const { return mDirectOutFollowFader; }
    bool directOutputFollowChannelMute() const { return mDirectOutFollowMute; }
    bool directOutputFollowTotalMainGain() const { return mDirectOutFollowTotalGain; }
    cUIFollowPanSettings *GetUIFollowPanSettings() const { return mFollowPanObject.get(); }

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
    bool followPanDialogShowing() const { return mFollowPanDialogShowing; }
    void setFollowPanDialogShowing(bool Showing);
    void disconnectExternalController();
    void setCurrentChannel(cChannel *channel);
    void UpdateFollowPanSettingsFlags();
    void setRoutingHelp(QString id);

    Q_INVOKABLE void followPanSettingsToggleAllFollow();
    Q_INVOKABLE void followPanSettingsToggleAllInvert();
    Q_INVOKABLE void followPanSettingsDiscard();
    Q_INVOKABLE void followPanSettingsApply();
    Q_INVOKABLE void showPanChangeNotAllowedNotification();
    Q_INVOKABLE bool isFollowMainPanOn(cRoutingSendData *entry) const;

signals:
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
    void followPanSettingsUpdated();
    void DirectOutputFollowChannelFaderChangedInternalSignal(bool follow);
    void DirectOutputFollowChannelMuteChangedInternalSignal(bool follow);
    void DirectOutputFollowTotalMainGainChangedInternalSignal(bool follow);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void Reconstruct();
    void ChangeChannelSlot();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);
    void RepopulateFollowPanSettings();
    void SetCurrentChannelPanIndicators();
    void DirectOutputFollowChannelFaderChangedInternalSlot(bool follow);
    void DirectOutputFollowChannelMuteChangedInternalSlot(bool follow);
    void DirectOutputFollowTotalMainGainChangedInternalSlot(bool follow);

private:
    static bool IsRoutable(const cChannel *channel);
    void CreateAssignments();
    void SetPermissions();
    void SetPermission(int index, bool granted);
    void TitleFor(const cChannel *channel, cRoutingType::eRoutingType type);
    void SetChannelHelpTag();
    // The direct output of an input and the send source of a mix.
    void LinkChannelControls(cRoutingType::eRoutingType type, const cChannel *channel, bool remove);
    void SetFlag(bool &flag, bool value, void (cRoutingQuickWidget::*notify)());
    const cFollowPanSetting *SettingFor(const cChannel *channel) const;

    cChannel *mCurrentChannel = nullptr;
    QPointer<cChannel> mPendingChannel;
    bool mPendingChange = true;
    bool mForcedChange = false;
    bool mFirstChange = true;
    cRoutingType::eRoutingType mType = cRoutingType::None;
    QString mTitle;
    QString mSubtitle;
    bool mHidden = false;
    bool mPermissions[4] = {true, true, true, true};
    cQMLContinuousControllerBackend *mIpDirectOutBackend = nullptr;
    cQMLListBoxBackend *mIpDirectOutSourceBackend = nullptr;
    cQMLListBoxBackend *mAuxSendSourceBackend = nullptr;
    bool mDirectOutFollowFader = false;
    bool mDirectOutFollowMute = false;
    bool mDirectOutFollowTotalGain = false;
    QString mRoutingHelpId;

    tNetObjectPtr<cUIFollowPanSettings> mFollowPanObject;
    QQmlObjectListModel<cFollowPanSetting> *mFollowPanModel = nullptr;
    QList<QPair<bool, bool>> mAppliedFollowPan;
    bool mFollowPanDirty = false;
    bool mFollowPanDestructive = false;
    bool mCurrentFollowPan = false;
    bool mCurrentInvertPan = false;
    bool mFollowPanDialogShowing = false;
    bool mAllFollowOnState = true;
    bool mAllInvertOnState = true;
};
