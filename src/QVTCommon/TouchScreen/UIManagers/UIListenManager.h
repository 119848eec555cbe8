// The touch screen's listen manager, "TouchScreen Listen Manager": chooses
// what the PAFL (listen) bus hears inside a channel, not only the channel
// but a point in its processing (after the filter, the gate, one band of a
// multiband compressor ...). While the surface's listen key is on, every
// listenable point on the processing screens carries a listen overlay;
// touching one sends that point to the rack's "Monitor Manager". The
// current listen point is kept in the cached notification popup, which
// ends "(Touch here to cancel)"; the surface's PAFL clear key cancels it.
//
// Threads: messages on the dispatch thread; presses and popup touches on
// the GUI thread. A press never writes the sources itself: the record is
// posted to this object, stored and forwarded on the dispatch thread. The
// listen key is informed under the dispatch lock. The state both threads
// read is under one mutex; signals go out after it is released, and reach
// overlays on the GUI thread queued.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class cChannel;
class cChannelManager;
class cNotificationPopupProxy;
class cUIManagerHolder;

class cUIListenManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char OBJECT_NAME[] = "TouchScreen Listen Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    // The source of PAFL system 0 and 1 (both ways with the monitor manager).
    static constexpr UWORD PARAM_SOURCE = 0x1000; // + PAFL system
    static constexpr UWORD PARAM_LISTEN_SWITCH = 0x1002;
    static constexpr UWORD PARAM_PAFL_CLEAR = 0x1003;
    static constexpr UWORD PARAM_PAFL_NUMBER = 0x1004;
    static constexpr int NUMBER_OF_PAFL_SYSTEMS = MonitorManagerProtocol::NUMBER_OF_LISTEN_BUSES;

    // What the manager finds outside itself, each optional: the channels a
    // press names, and the effect type of an FX unit (for an FX listen
    // point). Without them the holder's channel manager and the user
    // interface's FX units answer.
    using tChannelLookup = std::function<cChannel *(const sChannelStripKey &)>;
    using tFXTypeName = std::function<QString(UBYTE fxUnit)>;

    // Under the dispatch lock. Links to the surface's objects named with
    // `surfacePrefix` and the rack's monitor manager named with
    // `rackPrefix`; `paflNumber` is the surface's PAFL system (0 or 1; 2
    // and above is neither). `popups` (may be null) shows the popups;
    // `holder` (may be null) announces the selected channel.
    cUIListenManager(const char *name, const std::string &rackPrefix, const std::string &surfacePrefix,
                     UBYTE paflNumber, cNotificationPopupProxy *popups, cUIManagerHolder *holder = nullptr);
    ~cUIListenManager() override;

    void SetChannelLookup(tChannelLookup lookup);
    void SetFXTypeNameSource(tFXTypeName source);

    // Any thread.
    bool GetListenSwitchStatus() const;
    UBYTE GetPAFLNumber() const;
    eMonitorSourcePoint GetCurrentSourcePoint() const;
    sChannelStripKey GetCurrentChannelStripKey() const;
    UBYTE GetCurrentNumber() const;
    QString GetPopupText() const;

    // The listen key and the point and channel listened to, read together.
    struct sListenState
    {
        bool mOn = false;
        eMonitorSourcePoint mPoint = MONITOR_OFF;
        sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
        UBYTE mNumber = 0;
    };
    sListenState GetListenState() const;

    // GUI thread. Connects a listen overlay (a cListenHighlightWidget, or
    // anything with its slots and signals, which the build checks) and
    // brings it up to date.
    template <class tOverlay>
    void ConnectListenHighlightWidget(tOverlay *widget)
    {
        if (widget == nullptr)
            return;
        connect(this, &cUIListenManager::ListenSwitchStatusChanged, widget, &tOverlay::ListenSwitchStatusChanged);
        connect(this, &cUIListenManager::ChangeChannel, widget, &tOverlay::ChannelChanged);
        connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, widget,
                &tOverlay::HighlightIfMatchingSourceAndChannel);
        connect(widget, &tOverlay::ChannelMonitorSourcePressed, this,
                &cUIListenManager::ChannelMonitorSourcePointClicked);
        connect(widget, &tOverlay::DynamicsMonitorSourcePressed, this, &cUIListenManager::DynamicsMonitorSourcePressed);
        connect(widget, &tOverlay::Visible, this, &cUIListenManager::HighlightWidgetIsVisible);
        const sListenState state = GetListenState();
        widget->HighlightIfMatchingSourceAndChannel(state.mPoint, state.mKey, state.mNumber);
        widget->ListenSwitchStatusChanged(state.mOn);
    }
    // The same for a QML listen overlay's back end (cListenHighlightBackEnd).
    template <class tBackEnd>
    void ConnectListenHighlightBackEnd(tBackEnd *backEnd)
    {
        if (backEnd == nullptr)
            return;
        connect(this, &cUIListenManager::ListenSwitchStatusChanged, backEnd, &tBackEnd::ListenSwitchStatusChanged);
        connect(this, &cUIListenManager::CurrentPAFLSourceAndChannel, backEnd,
                &tBackEnd::HighlightIfMatchingSourceAndChannel);
        connect(backEnd, &tBackEnd::MousePressed, this, &cUIListenManager::ChannelMonitorSourcePointClicked);
        const sListenState state = GetListenState();
        backEnd->HighlightIfMatchingSourceAndChannel(state.mPoint, state.mKey);
        backEnd->ListenSwitchStatusChanged(state.mOn);
    }

    // Any thread: tells the surface's switch manager the listen key state
    // (under the dispatch lock) and follows it here.
    void SendToListenSwitch(bool on);
    // Any thread: only with PAFL system 0 or 1. Posts the record to this
    // object, whose handler stores it and passes it to the monitor manager.
    // FX points are refused with a trace; points 0 and above 23 send "off".
    void SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number, bool stereo);
    // The handling of the listen key message.
    void ListenSwitchStateChanged(bool on);
    // The handling of the PAFL number message.
    void StorePAFLNumber(cJTNetMessage &message);

    static QString GetMonitorSourcePointName(eMonitorSourcePoint point);
    static eAudioChannelType GetAudioChannelType(const sChannelStripKey &key);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel, UBYTE DynamicsUnit);
    void ChangeChannel(cChannel *Channel);

public slots:
    // Listen off, then the PAFL source off (a touch on the listen popup).
    void Reset();
    void HighlightSourcePoint();
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber, bool DynamicsStereo);
    void ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void ChannelChanged(cChannel *Channel);
    // The popup manager exists (again): the kept listen text shows.
    void NotificationPopupManagerReady();
    // A listen overlay became visible: the first one after the key went on
    // prompts the user once.
    void HighlightWidgetIsVisible();
    // The effect of an FX unit changed: an FX listen point on it is named
    // again.
    void FXUnitTypeChanged(UBYTE FXUnit);

private:
    struct sSourceSlot
    {
        UBYTE mPoint = MONITOR_OFF;
        eAudioChannelType mType = AUDIO_CHANNEL_OTHER;
        UBYTE mFirst = 0;
        UBYTE mLast = 0;
        UBYTE mFXUnit = 0;
        sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
    };

    void CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix);
    void StoreSource(cJTNetMessage &message, int slot);
    // For an FX point, `watching` follows the unit's effect changes.
    QString BuildPopupText(const sSourceSlot &source, QMetaObject::Connection *watching);
    void ShowMessage(const QString &text, int priority, const sNotificationLookAndFeel &look);
    void HideMessage(int priority, bool clearCache);
    // The effect of the user interface's FX unit of that number, empty
    // without one; `watching` is set to follow the unit's effect changes.
    QString WatchFXUnit(UBYTE number, QMetaObject::Connection *watching);

    QPointer<cNotificationPopupProxy> mPopups;
    tChannelLookup mChannelLookup;
    tFXTypeName mFXTypeName;
    sNotificationLookAndFeel mListenLook;

    mutable QMutex mStateMutex; // guards everything below
    UBYTE mPAFLNumber = 0;
    sSourceSlot mSources[NUMBER_OF_PAFL_SYSTEMS];
    eMonitorSourcePoint mCurrentPoint = MONITOR_OFF;
    sChannelStripKey mCurrentKey = UNUSED_CHANNEL_KEY;
    UBYTE mCurrentNumber = 0;
    bool mListenSwitch = false;
    bool mPromptShown = false;
    QString mPopupText;
    int mWatchedFXUnit = -1; // none
    // The watched unit's effect changes name the FX listen point again.
    QMetaObject::Connection mWatchedFXUnitConnection;
};

Q_DECLARE_METATYPE(eMonitorSourcePoint)
