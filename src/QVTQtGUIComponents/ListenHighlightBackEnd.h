// The state of one QML listen overlay ("ListenHighlightBackEnd", behind the
// QML component "ListenHighlight"): shown while the surface's listen key is
// on and the current user may listen at its point, highlighted (faint,
// presses do nothing) while its point of its channel is the one being
// listened to, and a press asks the UI listen manager to listen there.
// GUI thread.
#pragma once

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

// Of the properties, QML can write only the channel and the source point; the rest change through
// the setters and slots below. Three flags work together: mListenSwitch holds the key,
// mHighlighted the match with the last report, and mPressLock shuts out presses while highlighted.
// A highlight outranks the key, so turning the key off leaves a highlighted overlay on show until
// the highlight ends.
class cListenHighlightBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ GetVisible NOTIFY visibleChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(bool textVisible READ GetTextVisible NOTIFY textVisibilityChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(bool iconVisible READ GetIconVisible NOTIFY iconVisibilityChanged)
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(cChannel *channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int sourcePoint READ GetSourcePointValue WRITE setSourcePoint NOTIFY sourcePointChanged)

public:
    // The same values as eMonitorSourcePoint, for QML.
    enum eMonitorSourcePointCopy
    {
        // The leading :: names the global enumerator, so the two enums cannot drift apart in
        // value. A new point needs a line here before QML can name it.
        MONITOR_OFF = ::MONITOR_OFF,
        MONITOR_HPF = ::MONITOR_HPF,
        MONITOR_LPF = ::MONITOR_LPF,
        MONITOR_PREAMP = ::MONITOR_PREAMP,
        MONITOR_TRIM = ::MONITOR_TRIM,
        MONITOR_GATE_SC_FILTER = ::MONITOR_GATE_SC_FILTER,
        MONITOR_GATE = ::MONITOR_GATE,
        MONITOR_INSERT_RETURN = ::MONITOR_INSERT_RETURN,
        MONITOR_PEQ = ::MONITOR_PEQ,
        MONITOR_GEQ = ::MONITOR_GEQ,
        MONITOR_COMP_SC_FILTER = ::MONITOR_COMP_SC_FILTER,
        MONITOR_COMP = ::MONITOR_COMP,
        MONITOR_FX_POINT_1 = ::MONITOR_FX_POINT_1,
        MONITOR_FX_POINT_2 = ::MONITOR_FX_POINT_2,
        MONITOR_FX_POINT_3 = ::MONITOR_FX_POINT_3,
        MONITOR_FX_POINT_4 = ::MONITOR_FX_POINT_4,
        MONITOR_MBC_BAND_1 = ::MONITOR_MBC_BAND_1,
        MONITOR_MBC_BAND_2 = ::MONITOR_MBC_BAND_2,
        MONITOR_MBC_BAND_3 = ::MONITOR_MBC_BAND_3,
        MONITOR_MBC_BAND_4 = ::MONITOR_MBC_BAND_4,
        MONITOR_DYNEQ_BAND_1 = ::MONITOR_DYNEQ_BAND_1,
        MONITOR_DYNEQ_BAND_2 = ::MONITOR_DYNEQ_BAND_2,
        MONITOR_DYNEQ_BAND_3 = ::MONITOR_DYNEQ_BAND_3,
        MONITOR_DYNEQ_BAND_4 = ::MONITOR_DYNEQ_BAND_4
    };
    // Puts the names in the meta-object, so QML can write ListenHighlightBackEnd.MONITOR_PEQ for
    // the sourcePoint property.
    Q_ENUM(eMonitorSourcePointCopy)

    explicit cListenHighlightBackEnd(QObject *parent = nullptr);
    ~cListenHighlightBackEnd() override;

    bool GetVisible() const { return mVisible; }
    bool IsHighlighted() const { return mHighlighted; }
    QColor GetColour() const { return mColour; }
    QColor GetHighlightColour() const { return mHighlightColour; }
    QString GetText() const { return mText; }
    bool GetTextVisible() const { return mTextVisible; }
    QColor GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    QString GetIconStyle() const { return mIconStyle; }
    bool GetIconVisible() const { return mIconVisible; }
    cChannel *GetChannel() const { return mChannel; }
    eMonitorSourcePoint GetSourcePoint() const { return mSourcePoint; }
    int GetSourcePointValue() const { return mSourcePoint; }
    bool GetListenSwitchStatus() const { return mListenSwitch; }
    void setChannel(cChannel *channel);
    void setSourcePoint(int point);

    // Like the other setters with a change signal, does nothing when the value is the same, which
    // also keeps bindings from looping.
    void SetColour(const QColor &colour);
    void SetHighlightColour(const QColor &colour) { mHighlightColour = colour; }
    void SetBorderColour(const QColor &colour);
    void SetText(const QString &text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void StateChangesOnMouseRelease(bool onRelease) { mStateChangesOnRelease = onRelease; }
    // Applies no scaling of its own; Highlight passes a width that is already scaled.
    void SetBorderLineWidth(double width);
    void SetCornerRadius(int radius);
    void Highlight(bool on);

    Q_INVOKABLE void connectToUIListenManager();
    Q_INVOKABLE void mousePressed();
    // Ends the press of a QML mouse area that its own press hid.
    Q_INVOKABLE void forceRelease(QObject *sender);

public slots:
    // Refuses to show without permission, so a caller that needs the outcome has to read
    // GetVisible afterwards.
    void SetVisible(bool Visible);
    void ListenSwitchStatusChanged(bool SwitchStatus);
    // A report that does not match matters too: it ends the highlight of an overlay that was being
    // listened to.
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

signals:
    void visibleChanged();
    void colourChanged();
    void textChanged();
    void textVisibilityChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void iconStyleChanged();
    void iconVisibilityChanged();
    void highlightedChanged();
    void channelChanged();
    void sourcePointChanged();
    // The outgoing request, carrying the strip key and not the channel pointer. mousePressed, with
    // a small m, is the call QML makes to cause it.
    void MousePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

private:
    bool Permitted() const;
    void Rematch();

    bool mVisible = false;
    // Must stay ahead of the two colours below, which the constructor derives from it.
    QColor mColour;
    QColor mHighlightColour;
    QColor mBorderColour;
    QString mText;
    bool mTextVisible = true;
    // The width and the radius have no default here because both depend on the screen scale, which
    // the constructor reads.
    double mBorderWidth;
    int mCornerRadius;
    QString mIconStyle;
    bool mIconVisible = true;
    // Not owned; the pointer turns null by itself if the channel is destroyed first, so each use
    // has to allow for null.
    QPointer<cChannel> mChannel;
    // The :: is needed: inside the class the bare name means the copy for QML, which does not
    // convert to eMonitorSourcePoint.
    eMonitorSourcePoint mSourcePoint = ::MONITOR_OFF;
    bool mHighlighted = false;
    // The last key state heard, which can be true while the overlay is hidden for want of
    // permission.
    bool mListenSwitch = false;
    bool mPressLock = false;
    bool mStateChangesOnRelease = false;
    // The last report, kept so that Rematch can run when the channel changes. Until one arrives,
    // the starting values match nothing but an overlay at MONITOR_OFF whose channel has the unused
    // key.
    eMonitorSourcePoint mLastPoint = ::MONITOR_OFF;
    sChannelStripKey mLastChannel = UNUSED_CHANNEL_KEY;
};

// Registers "ListenHighlightBackEnd" in "JTQml" 1.0 and its argument types.
void RegisterListenHighlightQmlTypes();
