// One channel strip of the editor's surface view: one QML driver per
// surface control of the strip (keys, LEDs, rotaries, fader, meters,
// display texts), each named after the strip's place on the surface and
// linked to the surface's own object; beside them the channel the bank
// shows on the strip and the selected mix, from which come the send
// highlights, the stereo mark and the preamp pad shown in the gain text.
// GUI thread only; drivers are made and deleted under the dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

// Puts a mixer strip's state in front of QML in two ways. Keys, LEDs, the fader, meters and
// display texts are handed over as driver pointers, and their values then travel through the
// drivers themselves; texts, highlights and the stereo mark are plain properties that QML rereads
// only when the matching signal is emitted. The private slots take in changes of the selected mix,
// strip type, rotaries, preamp and permissions, which bear on those plain properties. Channels and
// the socket proxy belong to others and can vanish at any time, so they are held in guarded
// pointers.
class cJTCCFormat;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotStringDriver;
class cQtSignalSlotSwitchDriver;
class cQtSignalSlotSwitchNonPollingDriver;
class cSurfaceQmlBackEnd;
// Fixing the underlying type lets the slot below take the enum by value without its enumerators
// being known here. The type must stay the same as in the full definition, or a source that sees
// both will not compile.
enum eUserPermissions : int;

class cSurfaceQmlStrip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver *prePostSwitchDriver READ GetPrePostSwitchDriver NOTIFY prePostSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *prePostLEDDriver READ GetPrePostLEDDriver NOTIFY prePostLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *prePostModeDriver READ GetPrePostModeDriver NOTIFY prePostModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver *onSwitchDriver READ GetOnSwitchDriver NOTIFY onSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *onLEDDriver READ GetOnLEDDriver NOTIFY onLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *onModeDriver READ GetOnModeDriver NOTIFY onModeDriverChanged)
    Q_PROPERTY(QStringList rotaryFunctionTextList READ GetRotaryFunctionTextList NOTIFY rotaryFunctionTextListChanged)
    Q_PROPERTY(QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver> *rotaryDriverList READ GetRotaryDriverList NOTIFY rotaryDriverListChanged)
    Q_PROPERTY(UWORD currentRotaryFunctionIndex READ GetCurrentRotaryFunctionIndex WRITE setCurrentRotaryFunctionIndex NOTIFY currentRotaryFunctionIndexChanged)
    Q_PROPERTY(QString currentRotaryFunctionText READ GetCurrentRotaryFunctionText NOTIFY currentRotaryFunctionTextChanged)
    Q_PROPERTY(QString rotaryLEDStyle READ GetRotaryLEDStyle NOTIFY rotaryLEDStyleChanged)
    Q_PROPERTY(QString rotaryValue READ GetRotaryValue NOTIFY rotaryValueChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *muteSwitchDriver READ GetMuteSwitchDriver NOTIFY muteSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *dcaMuteLEDDriver READ GetDCAMuteLEDDriver NOTIFY dcaMuteLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *selSwitchDriver READ GetSelSwitchDriver NOTIFY selSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *mixSwitchDriver READ GetMixSwitchDriver NOTIFY mixSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *mixLEDDriver READ GetMixLEDDriver NOTIFY mixLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *paflSwitchDriver READ GetPAFLSwitchDriver NOTIFY paflSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotStringDriver *channelNameDriver READ GetChannelNameDriver NOTIFY channelNameDriverChanged)
    Q_PROPERTY(cQtSignalSlotStringDriver *channelTop1TextDriver READ GetChannelTop1TextDriver NOTIFY channelTop1TextDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *channelColorDriver READ GetChannelColorDriver NOTIFY channelColorDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *faderDriver READ GetFaderDriver NOTIFY faderDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterDriver READ GetChannelMeterDriver NOTIFY channelMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelGRMeterDriver READ GetChannelGRMeterDriver NOTIFY channelGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *channelGateActiveLEDDriver READ GetChannelGateActiveLEDDriver NOTIFY channelGateActiveLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *channelPeakLEDDriver READ GetChannelPeakLEDDriver NOTIFY channelPeakLEDDriverChanged)
    Q_PROPERTY(bool highlightPrePostOn READ GetHighlightPrePostOn NOTIFY highlightPrePostOnChanged)
    Q_PROPERTY(bool highlightLevel READ GetHighlightLevel NOTIFY highlightLevelChanged)
    Q_PROPERTY(cChannel *mixChannel READ GetMixChannel NOTIFY mixChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *currentRotaryTypeDriver READ GetCurrentRotaryTypeDriver NOTIFY currentRotaryTypeDriverChanged)
    Q_PROPERTY(bool haveRotaryFunctionPermission READ GetHaveRotaryFunctionPermission NOTIFY haveRotaryFunctionPermissionChanged)
    Q_PROPERTY(bool showStereo READ GetShowStereo NOTIFY showStereoChanged)
public:
    // A zero-based rotary index is therefore valid from 0 to 6; 7 is already past the end.
    static constexpr int NUMBER_OF_ROTARIES = 7;
    // Gain counts 256 steps to the dB, so -5120 / 256 = -20 dB. The value is negative and is to be
    // added, not subtracted: a gain of 7680 (30 dB) with the pad in gives 7680 + -5120 = 2560, or
    // 10 dB.
    static constexpr GAIN PAD_EXPONENT = -5120; // the pad takes 20 dB off the gain

    // `stripNumber` counts the whole surface from 1; `bankNumber` is 1 to 3
    // and `indexInBank` counts the bank from 0.
    cSurfaceQmlStrip(int stripNumber, int bankNumber, int indexInBank, cSurfaceQmlBackEnd *backEnd,
                     QObject *parent = nullptr);
    // Must be defined where cJTCCFormat is a complete type, because the unique_ptr members delete
    // their formats there; defaulting it in this header would not compile. Children left to the
    // QObject base are deleted only after this body has returned and the members are gone, so a
    // dispatch lock local to the body would no longer cover them.
    ~cSurfaceQmlStrip() override;

    // The channel the bank shows on the strip; null for none.
    void SetChannel(cChannel *channel);
    // Turns null by itself once the channel is deleted, even if SetChannel was not called again,
    // so test the result at each use instead of keeping it.
    cChannel *GetChannel() const { return mChannel; }

    // The driver getters lend their pointers: reading a property does not pass ownership to QML,
    // and a caller must not delete what it gets.
    cQtSignalSlotSwitchNonPollingDriver *GetPrePostSwitchDriver() const { return mPrePostSwitch; }
    cQtSignalSlotSwitchDriver *GetPrePostLEDDriver() const { return mPrePostLED; }
    cQtSignalSlotSwitchDriver *GetPrePostModeDriver() const { return mPrePostMode; }
    cQtSignalSlotSwitchNonPollingDriver *GetOnSwitchDriver() const { return mOnSwitch; }
    cQtSignalSlotSwitchDriver *GetOnLEDDriver() const { return mOnLED; }
    cQtSignalSlotSwitchDriver *GetOnModeDriver() const { return mOnMode; }
    QStringList GetRotaryFunctionTextList() const;
    QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver> *GetRotaryDriverList() const { return mRotaryDrivers; }
    UWORD GetCurrentRotaryFunctionIndex() const;
    // Backs the only property here that QML can write. Text, LED style and value have signals of
    // their own, so where a new index alters them too, emitting the index signal alone would leave
    // the old ones on screen.
    void setCurrentRotaryFunctionIndex(UWORD index);
    QString GetCurrentRotaryFunctionText() const;
    QString GetRotaryLEDStyle() const;
    // No member keeps this string, so it is made up at each read. Whatever changes its inputs has
    // to emit rotaryValueChanged, or bindings go on showing the earlier text.
    QString GetRotaryValue() const;
    // Not a property: QML sees rotaryLEDStyle in its place, while this driver is reachable from
    // C++ only.
    cQtSignalSlotSwitchDriver *GetRotaryLEDDriver() const { return mRotaryLED; }
    cQtSignalSlotSwitchDriver *GetMuteSwitchDriver() const { return mMuteSwitch; }
    cQtSignalSlotSwitchDriver *GetDCAMuteLEDDriver() const { return mDCAMuteLED; }
    cQtSignalSlotSwitchDriver *GetSelSwitchDriver() const { return mSelSwitch; }
    cQtSignalSlotSwitchDriver *GetMixSwitchDriver() const { return mMixSwitch; }
    cQtSignalSlotSwitchDriver *GetMixLEDDriver() const { return mMixLED; }
    cQtSignalSlotSwitchDriver *GetPAFLSwitchDriver() const { return mPAFLSwitch; }
    cQtSignalSlotStringDriver *GetChannelNameDriver() const { return mChannelName; }
    cQtSignalSlotSwitchDriver *GetChannelColorDriver() const { return mChannelColour; }
    cQtSignalSlotStringDriver *GetChannelTop1TextDriver() const { return mTop1Text; }
    cQtSignalSlotContinuousControllerDriver *GetFaderDriver() const { return mFader; }
    cQtSignalSlotMeterDriver *GetChannelMeterDriver() const { return mChannelMeter; }
    cQtSignalSlotMeterDriver *GetChannelGRMeterDriver() const { return mGRMeter; }
    cQtSignalSlotSwitchDriver *GetChannelGateActiveLEDDriver() const { return mGateActiveLED; }
    cQtSignalSlotSwitchDriver *GetChannelPeakLEDDriver() const { return mPeakLED; }
    cQtSignalSlotSwitchDriver *GetCurrentRotaryTypeDriver() const { return mRotaryType; }
    // For C++ callers only, as no property exposes the pad.
    cQtSignalSlotSwitchDriver *GetPadSwitchDriver() const { return mPadSwitch; }
    bool GetHighlightPrePostOn() const { return mHighlightPrePostOn; }
    bool GetHighlightLevel() const { return mHighlightLevel; }
    cChannel *GetMixChannel() const { return mMixChannel; }
    bool GetHaveRotaryFunctionPermission() const { return mHaveRotaryFunctionPermission; }
    // Worked out when read, unlike the two highlights, which are stored flags.
    bool GetShowStereo() const;

    // The four pan and width texts are static: they depend on the value passed in and not on a
    // strip's state, so they can be called without a strip.
    static QString GetPanString(int value);
    static QString GetFrontRearPanString(int value);
    static QString GetDivergenceString(int value);
    static QString GetStereoWidthString(int value);

signals:
    // One signal for each property. For a driver property it announces another pointer, not a new
    // value inside the driver. The signals are needed even where the pointer stays put, since QML
    // warns about bindings to properties that have neither NOTIFY nor CONSTANT.
    void prePostSwitchDriverChanged();
    void prePostLEDDriverChanged();
    void prePostModeDriverChanged();
    void onSwitchDriverChanged();
    void onLEDDriverChanged();
    void onModeDriverChanged();
    void rotaryFunctionTextListChanged();
    void rotaryDriverListChanged();
    void currentRotaryFunctionIndexChanged();
    void currentRotaryFunctionTextChanged();
    void rotaryLEDStyleChanged();
    void rotaryValueChanged();
    void muteSwitchDriverChanged();
    void dcaMuteLEDDriverChanged();
    void selSwitchDriverChanged();
    void mixSwitchDriverChanged();
    void mixLEDDriverChanged();
    void paflSwitchDriverChanged();
    void channelNameDriverChanged();
    void channelTop1TextDriverChanged();
    void channelColorDriverChanged();
    void faderDriverChanged();
    void channelMeterDriverChanged();
    void channelGRMeterDriverChanged();
    void channelGateActiveLEDDriverChanged();
    void channelPeakLEDDriverChanged();
    void highlightPrePostOnChanged();
    void highlightLevelChanged();
    void mixChannelChanged();
    void currentRotaryTypeDriverChanged();
    void haveRotaryFunctionPermissionChanged();
    void showStereoChanged();

private slots:
    void ChangeMixChannel(cChannel *MixChannel);
    void NoSendsOnFadersUpdated();
    void ChannelStripTypeChanged();
    // The argument tells the rotaries apart, as one slot serves them all.
    void RotaryDriverValueChanged(int RotaryIndex);
    void PreampChanged();
    // The bool has meaning only together with the enum beside it, which names the permission
    // concerned.
    void PermissionChanged(bool HavePermission, eUserPermissions Permission);

private:
    cQtSignalSlotSwitchDriver *MakeSwitch(const QString &name);
    void UpdatePreampLinks(bool remove);
    void FindSocketProxy();
    void UpdateHighlights();
    QString GetCustomString(int customRotary, int value) const;
    int RotaryValue(int index) const;
    // Takes the format by reference, so a caller must be sure the unique_ptr it dereferences is
    // set.
    static QString GetValueString(const cJTCCFormat &format, int value, double exponent);

    // Members are initialised in the order declared, so the back end, being first, is ready for
    // any later initialiser that needs it. The raw pointers from here to mPadSwitch have no
    // default value: one added here is indeterminate until the constructor sets it.
    cSurfaceQmlBackEnd *mBackEnd;
    cQtSignalSlotSwitchNonPollingDriver *mPrePostSwitch;
    cQtSignalSlotSwitchDriver *mPrePostLED;
    cQtSignalSlotSwitchDriver *mPrePostMode;
    cQtSignalSlotSwitchNonPollingDriver *mOnSwitch;
    cQtSignalSlotSwitchDriver *mOnLED;
    cQtSignalSlotSwitchDriver *mOnMode;
    // When this list is emptied, the rows must go before the drivers, so that QML delegates let go
    // of them first; SurfaceView::DeleteItems keeps that order.
    QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver> *mRotaryDrivers;
    cQtSignalSlotSwitchDriver *mRotaryLED;
    cQtSignalSlotSwitchDriver *mMuteSwitch;
    cQtSignalSlotSwitchDriver *mDCAMuteLED;
    cQtSignalSlotSwitchDriver *mSelSwitch;
    cQtSignalSlotSwitchDriver *mMixSwitch;
    cQtSignalSlotSwitchDriver *mMixLED;
    cQtSignalSlotSwitchDriver *mPAFLSwitch;
    cQtSignalSlotStringDriver *mChannelName;
    // The switch driver class is not limited to on and off keys: colour, modes and rotary type use
    // it as well.
    cQtSignalSlotSwitchDriver *mChannelColour;
    cQtSignalSlotStringDriver *mTop1Text;
    cQtSignalSlotContinuousControllerDriver *mFader;
    cQtSignalSlotMeterDriver *mChannelMeter;
    cQtSignalSlotMeterDriver *mGRMeter;
    cQtSignalSlotSwitchDriver *mGateActiveLED;
    cQtSignalSlotSwitchDriver *mPeakLED;
    cQtSignalSlotSwitchDriver *mRotaryType;
    cQtSignalSlotSwitchDriver *mPadSwitch;
    // Both highlights are returned as stored, so code that changes one must also emit its signal.
    bool mHighlightLevel = false;
    bool mHighlightPrePostOn = false;
    QPointer<cChannel> mChannel; // a channel may go while shown
    // The guarded pointer clears silently: mixChannelChanged is not emitted by the channel's
    // deletion itself.
    QPointer<cChannel> mMixChannel; // a channel may go while shown
    bool mNoSendsOnFaders = false;
    // The three formats are held by pointer because their class is only declared in this header.
    std::unique_ptr<cJTCCFormat> mGainFormat;
    std::unique_ptr<cJTCCFormat> mLevelFormat;
    std::unique_ptr<cJTCCFormat> mFrequencyFormat;
    // Check for null before each use. When the proxy is deleted, Qt also removes the connections
    // made to it, so there is nothing left to disconnect.
    QPointer<cSocketProxy> mSocketProxy; // the socket model may drop it
    // Starts as granted, so QML reads true until something sets it otherwise.
    bool mHaveRotaryFunctionPermission = true;
};
