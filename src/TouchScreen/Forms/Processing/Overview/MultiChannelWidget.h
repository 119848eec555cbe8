// The multi-channel overview: the channels that one bank of the surface
// shows at its current layer (or its spill), up to twelve strips side by
// side in a QML scene ("qrc:/Processing/Overview/MultiChannelWidget.qml",
// which sees this widget as "owner"). It follows the surface through the
// UI manager holder and the UI bank switcher manager, and rebuilds at most
// once per 200 ms window, always to the latest request, because a rebuild
// re-binds every strip and remakes their parameter links. Pressing a strip
// selects its channel for the console; pressing a processing block of the
// selected strip opens that processing tab.
//
// GUI thread only, except BankConfigurationChanged, which may be called
// from any thread and only re-posts its list.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidgetChannelContainer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class cQtSignalSlotSwitchDriver;
class QTimer;

class cMultiChannelWidget : public cQQuickWidgetWithOwnContext, public cBankConfigurationChangeListener
{
    Q_OBJECT
    Q_PROPERTY(int numberOfStrips READ GetNumberOfStrips NOTIFY numberOfStripsChanged)
    Q_PROPERTY(QQmlObjectListModel<cMultiChannelWidgetChannelContainer> *channelContainers READ GetChannelContainers
                   NOTIFY channelContainersChanged)
    Q_PROPERTY(QStringList sourceStrings READ GetSourceStrings NOTIFY sourceStringsChanged)
    Q_PROPERTY(QStringList shortenedSourceStrings READ GetShortenedSourceStrings NOTIFY sourceStringsChanged)
    Q_PROPERTY(QList<bool> hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(cChannel *selectedChannel READ GetSelectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(bool canChangeLayerUp READ GetCanChangeLayerUp NOTIFY canChangeLayerUpChanged)
    Q_PROPERTY(bool canChangeLayerDown READ GetCanChangeLayerDown NOTIFY canChangeLayerDownChanged)
    Q_PROPERTY(int backgroundOffsetX READ GetBackgroundOffsetX NOTIFY backgroundOffsetXChanged)
    Q_PROPERTY(int backgroundOffsetY READ GetBackgroundOffsetY NOTIFY backgroundOffsetYChanged)
    Q_PROPERTY(bool highlightWidgetsVisible READ GetHighlightWidgetsVisible NOTIFY highlightWidgetsVisibleChanged)
    // True from the moment a second finger touches the widget until every
    // finger has left it: a strip is not selected by such a press.
    Q_PROPERTY(bool multiTouchActive READ GetMultiTouchActive NOTIFY multiTouchActiveChanged)
    Q_PROPERTY(int virtualSoundCheckMode READ GetVirtualSoundCheckMode NOTIFY virtualSoundCheckModeChanged)
    Q_PROPERTY(double screenScalingFactor READ GetScreenScalingFactor CONSTANT)
public:
    static constexpr int NUMBER_OF_SLOTS = 12;
    static constexpr int THROTTLE_PERIOD_MS = 200;
    static constexpr eBank NO_BANK = eBank(3);
    static constexpr UBYTE NO_LAYER = 255;
    static constexpr int NO_STRIPS = 255;
    // The net object of the virtual sound check mode driver.
    static const char *const VIRTUAL_SOUND_CHECK_DRIVER_NAME; // "MultiChannel Virtual SoundCheck Mode"
    static const char *const QML_SOURCE;                      // "qrc:/Processing/Overview/MultiChannelWidget.qml"

    // GUI thread, after the UI managers exist. Creates the driver's net
    // object and queues its link, so takes the dispatch lock for them.
    explicit cMultiChannelWidget(QWidget *parent);
    ~cMultiChannelWidget() override;
    cMultiChannelWidget(const cMultiChannelWidget &) = delete;
    cMultiChannelWidget &operator=(const cMultiChannelWidget &) = delete;

    int GetNumberOfStrips() const { return mNumberOfStrips; }
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer> *GetChannelContainers() const { return mContainers; }
    const QStringList &GetSourceStrings() const { return mSourceStrings; }
    const QStringList &GetShortenedSourceStrings() const { return mShortenedSourceStrings; }
    const QList<bool> &GetHasPreamp() const { return mHasPreamp; }
    cChannel *GetSelectedChannel() const { return mSelectedChannel; }
    bool GetCanChangeLayerUp() const { return mCanChangeLayerUp; }
    bool GetCanChangeLayerDown() const { return mCanChangeLayerDown; }
    int GetBackgroundOffsetX() const { return mBackgroundOffsetX; }
    int GetBackgroundOffsetY() const { return mBackgroundOffsetY; }
    bool GetHighlightWidgetsVisible() const { return mTargetHighlightsVisible || mListenHighlightsVisible; }
    int GetVirtualSoundCheckMode() const;
    double GetScreenScalingFactor() const;
    eBank GetCurrentBank() const { return mCurrentBank; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    // The channel a slot shows; null for a blank slot or a slot out of range.
    cChannel *GetSlotChannel(int slot) const;

    // Any thread: re-posted to the GUI thread before anything is read.
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events) override;

    // The two texts of a channel's source (full, or from the short
    // descriptions); empty for a channel without a preamp or a source.
    static QString SourceText(const cChannel *channel, bool shortened);
    // Whether the channel's source is a socket whose proxy has a preamp.
    static bool DoesChannelHavePreamp(const cChannel *channel);

    Q_INVOKABLE void selectStrip(int StripNumber);
    Q_INVOKABLE void preampMousePressed(cChannel *Channel);
    Q_INVOKABLE void gateMousePressed(cChannel *Channel);
    Q_INVOKABLE void peqMousePressed(cChannel *Channel);
    Q_INVOKABLE void compMousePressed(cChannel *Channel);
    Q_INVOKABLE void fxMousePressed(cChannel *Channel);
    Q_INVOKABLE void filtersMousePressed(cChannel *Channel);
    Q_INVOKABLE void lur3MousePressed(cChannel *Channel);
    Q_INVOKABLE void outputMousePressed(cChannel *Channel);
    Q_INVOKABLE void dcaForceDCAFadertoZeroDBMousePressed(cChannel *Channel);
    Q_INVOKABLE void dcaAllowDCAFaderMousePressed(cChannel *Channel);
    Q_INVOKABLE void dcaMCAActivateMousePressed(cChannel *Channel);
    Q_INVOKABLE void dcaMCADeactivateMousePressed(cChannel *Channel);
    // The WCAG contrast ratio of two colours, which the name boxes use to
    // pick black or white text.
    Q_INVOKABLE double getContrastRatio(const QColor &First, const QColor &Second) const;

signals:
    void numberOfStripsChanged();
    void channelContainersChanged();
    void sourceStringsChanged();
    void hasPreampChanged();
    void selectedChannelChanged();
    void canChangeLayerUpChanged();
    void canChangeLayerDownChanged();
    void backgroundOffsetXChanged();
    void backgroundOffsetYChanged();
    void highlightWidgetsVisibleChanged();
    void multiTouchActiveChanged();
    void virtualSoundCheckModeChanged();

    void ShowForceDCAFadertoZeroDBPopup(cChannel *Channel);
    void ShowAllowDCAFaderPopup(cChannel *Channel);
    void MCAToggleMousePressed(cChannel *Channel, bool Activate);

public slots:
    void ChangeChannel(cChannel *Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerChanged(eBank Bank, UBYTE Layer);
    void HomePressed(UBYTE Pressed);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSpillConfigurationChangedSlot(eBank Bank);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void SpillChannelChangedSlot(cChannel *SpillChannel);
    void SetTargetHighlightWidgetsVisible(bool Visible);
    void SetTargetHighlightWidgetsVisible();
    void SetListenHighlightsVisible(bool Visible);
    void ReleaseUpdateThrottle();
    void ChannelSourceDescriptionChanged(QString Description);
    void ReceivePointUpdated(cChannel *Channel);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);

private slots:
    void VirtualSoundCheckModeUpdated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    bool GetMultiTouchActive() const { return mMultiTouchActive; }

private:
    void FollowTouch(const QEvent *event);
    void SetMultiTouchActive(bool active);
    bool mMultiTouchActive = false;

    void SetUp();
    void LoadQml();
    void ConnectSignals();
    void CreateVirtualSoundCheckDriver();
    // The core: records the request and runs it unless a rebuild ran in
    // this throttle window.
    void SyncBankAndLayer(eBank Bank, UBYTE Layer, bool Force);
    void CheckInvariant() const;
    void ChangeBank(eBank bank);
    void ChangeLayer(UBYTE layer);
    void RebuildContainers();
    void UpdateChannelProperties();
    void UpdateReceivePointConnections(const QList<cChannel *> &newChannels);
    QList<cChannel *> SlotChannels() const;
    int SlotOf(const cChannel *channel) const;
    void RequestProcessingTab(int state);
    void UpdateBackgroundOffset();

    eBank mCurrentBank = NO_BANK;
    UBYTE mCurrentLayer = NO_LAYER;
    eBank mPendingBank = NO_BANK;
    UBYTE mPendingLayer = NO_LAYER;
    bool mPendingForce = false;
    bool mRequestPending = false;
    bool mCurrentBankSpilt = false;
    QPointer<cChannel> mSelectedChannel;
    int mNumberOfStrips = NO_STRIPS;
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer> *mContainers = nullptr; // the widget's child
    QStringList mSourceStrings;
    QStringList mShortenedSourceStrings;
    QList<bool> mHasPreamp;
    int mBackgroundOffsetX = 0;
    int mBackgroundOffsetY = 0;
    bool mCanChangeLayerUp = false;
    bool mCanChangeLayerDown = false;
    bool mUpdateThrottleActive = false;
    bool mTargetHighlightsVisible = false;
    bool mListenHighlightsVisible = false;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mVirtualSoundCheckDriver;
    QTimer *mThrottleTimer = nullptr; // the widget's child
    // The bank mirror this widget registered with as a listener.
    QPointer<cUIBankSwitcherManager> mListenedBanks;
    // The shown channels whose receive-point signals are connected.
    QList<QPointer<cChannel>> mReceivePointChannels;
};

Q_DECLARE_METATYPE(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>)
