// The user interface's model of one channel strip: an input, a mix (group,
// aux, FX send, main, matrix), an FX return, a DCA, a mute group, a monitor
// (wedge or in-ear) or a MIDI strip. The channel manager makes every
// channel once and re-synchronises it in place when the configuration
// changes (SyncState): the strip key, stereo state, side, validity, texts
// and part label follow the configuration, the name and colour follow the
// UI name and colour manager. A stereo pair is shown by its left half.
//
// A channel made from a key alone (without a kind and number) is a plain
// record that its owner sets by hand; it keeps its own name and colour.
// GUI thread; name and colour changes from the units arrive on the dispatch
// thread and are handed over to the channel's thread.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class cUINameColourManager;

class cChannel : public QObject, public cNameChangeListener, public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString name READ GetName NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHandSide NOTIFY StereoChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool isInput READ IsInput NOTIFY isInputChanged)
    Q_PROPERTY(bool isMixOutput READ IsMixOutput NOTIFY isMixOutputChanged)
    Q_PROPERTY(bool isDCA READ IsDCA NOTIFY isDCAChanged)
    Q_PROPERTY(bool isFX READ IsFX NOTIFY isFXChanged)
    Q_PROPERTY(bool isFXReturn READ IsFXReturn NOTIFY isFXReturnChanged)
    Q_PROPERTY(bool isMonitor READ IsMonitor NOTIFY isMonitorChanged)
    Q_PROPERTY(int channelNumber READ GetChannelNumber NOTIFY channelNumberChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
public:
    // The kind of channel; 6 is never made.
    enum eChannelKind
    {
        INPUT_KIND = 0,
        MIX_KIND = 1,
        FX_RETURN_KIND = 2,
        DCA_KIND = 3,
        MONITOR_KIND = 4,
        MIDI_STRIP_KIND = 5,
        UNUSED_KIND = 6,
        MUTE_GROUP_KIND = 7
    };
    static constexpr UBYTE FIRST_MUTE_GROUP_NUMBER = 24;

    // A plain record with its key set by hand.
    cChannel(const sChannelStripKey &key, eChannelKind kind, QObject *parent = nullptr);
    // A channel of the model: kind and number are fixed; `names` (may be
    // null) keeps its name and colour. Not synchronised until SyncState.
    cChannel(eChannelKind kind, UBYTE number, cUINameColourManager *names, QObject *parent = nullptr);
    ~cChannel() override;

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    eChannelStripType GetStripType() const { return mKey.mChannelStripType; }
    eChannelKind GetChannelKind() const { return mKind; }
    int GetChannelNumber() const { return mChannelNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool IsValid() const { return mKey.mChannelStripType != NO_CHANNEL_STRIP; }
    bool IsVisible() const { return IsValid() && mLeftHandSide; }
    bool IsMain() const { return mKey.mChannelStripType == MAIN_CHANNEL; }
    bool IsInput() const { return mKind == INPUT_KIND; }
    bool IsMixOutput() const { return mKind == MIX_KIND; }
    bool IsDCA() const { return mKind == DCA_KIND; }
    bool IsFXReturn() const { return mKind == FX_RETURN_KIND; }
    bool IsMonitor() const { return mKind == MONITOR_KIND; }
    bool IsFX() const;
    UBYTE GetBusNumber() const { return mBusNumber; }
    // Inputs are the channels whose source may have a preamp.
    bool HasChannelTypeGotPreamp() const { return mKind == INPUT_KIND; }
    // The input's send point; its parent is the socket behind it, if any.
    QObject *GetInputSource() const { return mInputSource; }
    // The other half of the pair; null while the channel is mono.
    cChannel *GetPairedChannel() const;

    // Names and colours (the name and colour manager's for a channel of the
    // model; mute groups have fixed ones).
    QString GetName() const;
    QColor GetColour() const;
    eLCDBacklightColours GetLCDColour() const;
    void SetName(const QString &name);
    void ResetName();
    void SetColour(const QColor &colour);
    void SetLCDColour(eLCDBacklightColours colour);
    // Texts of the strip: Ip12, StIp5/6, DCA10; SIp5; 5/6.
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelNumberString() const;
    // "Input", "St Input", "PAFL"...; "" (traced) for a type without one.
    const char *GetChannelTypeName() const;
    const char *GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    const QString &GetPart() const { return mPart; }
    Q_INVOKABLE QString getChannelTypeShortName() const { return QString::fromLatin1(GetChannelTypeShortName()); }
    Q_INVOKABLE QColor getQColorWithAlpha(int alpha) const;

    // The channel model's updates of a plain record; each announces itself.
    void SetChannelStripKey(const sChannelStripKey &key);
    void SetStereo(bool stereo, bool leftHandSide);
    void SetInputSource(QObject *sendPoint);
    void SetPairedChannel(cChannel *channel);

    // Recomputes the key, stereo state, side and texts from the
    // configuration; `first` once per channel.
    void SyncState(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input, bool first);

    // The name and colour manager's calls, on any thread.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

signals:
    void ChannelNameChanged(QString NewName, cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel *channel);
    void StereoChanged(bool stereo);
    void LeftHandSideChanged(bool leftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString ReallyShortName);
    void IsValidChanged(bool valid);
    void IsVisibleChanged(bool visible);
    void partChanged(QString part);
    void ChannelStripKeyChanged();
    void IsMutedChanged(bool muted);
    void isInputChanged();
    void isMixOutputChanged();
    void isDCAChanged();
    void isFXChanged();
    void isFXReturnChanged();
    void isMonitorChanged();
    void channelNumberChanged();
    void nameChanged();
    void colourChanged();
    void visibleChanged();

private:
    // Runs `emitter` on the channel's thread.
    template <class F> void OnOwnThread(F emitter);
    sChannelStripKey KeyFor(const sMixerConfigurationSettings &mixer) const;
    bool StereoFor(const sChannelStripKey &key, const sMixerConfigurationSettings &mixer,
                   const sInputConfigurationSettings &input) const;
    const cChannel *LeftHalf() const;
    void Listen(bool listen);
    QString CreatePart(const sMixerConfigurationSettings &mixer) const;

    sChannelStripKey mKey;
    eChannelKind mKind;
    int mChannelNumber = 0;
    cUINameColourManager *mNames = nullptr;
    bool mModel = false;
    bool mStereo = false;
    bool mLeftHandSide = true;
    UBYTE mBusNumber = 0;
    QObject *mInputSource = nullptr;
    QString mName;
    QColor mColour;
    QString mPart;
    QPointer<cChannel> mPairedChannel;
};
