// The popup in which a gate or compressor's side-chain (key) source is
// chosen: a channel type ("Self Keyed" first), then a channel of that type,
// confirmed with Apply or discarded with Cancel. The current source comes
// from the surface's channel selector through a net object, and a chosen
// one goes back the same way. The owning form gives it its channel and
// shows the text it emits for the current source. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cChannel;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cListSelectionWidgetParent;
class cQVTListboxWidget;
class cSideChainSelectQObject;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// One channel of the popup's channel list: the channel's description, or
// "Self Keyed" for the channel the popup belongs to.
class cSideChainSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    cSideChainSelectListWidgetPainter(cChannel *channel, const sChannelStripKey &ownKey);

    QString GetDescription() const override;
    void SetCurrentChannel(const sChannelStripKey &ownKey);
    cChannel *GetChannel() const { return mChannel; }

public slots:
    void SetDescription();

private:
    bool IsOwn(const sChannelStripKey &ownKey) const;

    cChannel *mChannel;
    sChannelStripKey mOwnKey;
    QString mText;
    QMetaObject::Connection mNameConnection;
};

class cSideChainSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT
public:
    enum eChannelTypeIndex
    {
        CHANNEL_TYPE_SELF_KEYED = 0,
        CHANNEL_TYPE_INPUT = 1,
        CHANNEL_TYPE_MONO_GROUP = 2,
        CHANNEL_TYPE_STEREO_GROUP = 3,
        CHANNEL_TYPE_MONO_AUX = 4,
        CHANNEL_TYPE_STEREO_AUX = 5,
        CHANNEL_TYPE_MONO_MAIN = 6,
        CHANNEL_TYPE_MONO_MATRIX = 7,
        CHANNEL_TYPE_STEREO_MATRIX = 8
    };
    static constexpr UWORD POPUP_WIDTH = 350;
    static constexpr UWORD POPUP_HEIGHT = 460;
    static constexpr UWORD LIST_WIDTH = 200;
    static constexpr UWORD LIST_HEIGHT = 288;
    static constexpr UWORD BUTTON_WIDTH = 100;
    static constexpr UWORD BUTTON_HEIGHT = 40;
    static const QRect POPUP_LOCATION;
    static const char *const SELF_KEYED_DESCRIPTION;

    // `compressor` picks the compressor's names and selector parameter,
    // else the gate's.
    cSideChainSelectPopup(cListSelectionWidgetParent *parent, bool compressor, const cControlData &controlData);
    ~cSideChainSelectPopup() override;

    void SetChannel(cChannel *channel);
    bool IsDisplaying() const { return mDisplaying; }
    void Close();
    bool IsSelfKeyed() const;
    sChannelStripKey GetSelectedChannelStripKey() const;
    sChannelStripKey GetTargetChannelStripKey() const { return mTargetKey; }

    cListSelectionWidget *GetTypeList() const { return mTypeList; }
    cQVTListboxWidget *GetChannelList() const { return mChannelList; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cTextDisplay *GetNoChannelsLabel() const { return mNoChannels; }
    cSideChainSelectQObject *GetNetworkObject() const { return mNetworkObject; }

signals:
    void SelectedSourceText(QString Text);

public slots:
    void Display();
    void ExternalCloseRequest(QPoint Point);
    void NotifySourceText();
    void ApplyPressed();
    void CancelPressed();
    void ChannelTypeChanged(int Index);
    void SetAvailableChannelListToTarget();
    void CheckDirtyStatus();
    void SetTargetChannelStripKey(sChannelStripKey Key);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ChannelTypeListClosed(bool Shown);

private:
    void CreateUI(bool compressor);
    void PopulateChannelTypeList();
    void DeletePainters();
    // Sets the suspension of the dirty check and answers whether this call
    // did (the caller then lifts it).
    bool SuspendChecks();
    void ResumeChecks(bool suspended);
    bool IsTargetMissingMix() const;
    bool IsTargetOwn() const;

    cListSelectionWidgetParent *mParent;
    cChannel *mChannel = nullptr;
    sChannelStripKey mTargetKey = UNUSED_CHANNEL_KEY;
    QList<cSideChainSelectListWidgetPainter *> mPainters;
    bool mDisplaying = false;
    bool mChecksSuspended = false;
    QMetaObject::Connection mSourceNameConnection;

    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mPatchFrom = nullptr;
    cListSelectionWidget *mTypeList = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cQVTListboxWidget *mChannelList = nullptr;
    cListboxControlDriverWrapper *mChannelDriver = nullptr;
    cTextDisplay *mNoChannels = nullptr;
    cTextDisplay *mOfThisType = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    cSideChainSelectQObject *mNetworkObject = nullptr;
};
