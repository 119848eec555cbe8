// The small picture of one console channel strip: type and number, the
// shortened channel name, a red mute indicator while the channel is muted
// and the channel colour. An empty strip says "Unassigned" or, framed,
// "Spacer"; a strip that cannot stand for a channel says "INVALID" over
// construction stripes; a disabled strip is covered by a translucent layer.
// The widget follows its channel's name, colour and mute for as long as it
// lives. GUI thread, all of it.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QMetaObject>

class cChannel;
class cColouredWidget;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;
class QVBoxLayout;

class cChannelStripWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    // A null channel gives an empty strip.
    cChannelStripWidget(cChannel *channel, const sChannelStripWidgetStyle &style, QWidget *parent = nullptr,
                        bool showMute = true, bool acceptRightHandInput = false);
    cChannelStripWidget(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                        QWidget *parent = nullptr, bool showMute = true, bool acceptRightHandInput = false);
    // A parentless copy with the other widget's style, flags and key.
    cChannelStripWidget(cChannelStripWidget &other);
    ~cChannelStripWidget() override;

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    // The key the strip shows: its channel's when it stands for one.
    const sChannelStripKey &GetDisplayedKey() const { return mDisplayedKey; }
    const sChannelStripWidgetStyle &GetStyle() const { return mStyle; }
    cChannel *GetChannel() const { return mChannel; }
    bool RepresentsChannel() const { return mRepresentsChannel; }
    bool IsValid() const { return mRepresentsChannel && !mHiddenFX; }
    bool ShowsMute() const { return mShowMute; }
    bool AcceptsRightHandInput() const { return mAcceptRightHandInput; }
    bool IsSpacer() const { return mSpacer; }
    bool IsJustText() const { return mJustText; }
    bool IsSelected() const { return mSelected; }
    QString GetLabelText() const { return mLabelText; }
    QString GetKeyText() const { return mKeyText; }
    QString GetName() const { return mName; }
    QColor GetColour() const { return mColour; }
    QColor GetDisabledColour() const { return mDisabledColour; }
    // The parts, for owners that restyle them; any may be null.
    cStyledPanel *GetPanel() const { return mPanel; }
    QVBoxLayout *GetPanelLayout() const { return mPanelLayout; }
    cTextDisplay *GetLabel() const { return mLabel; }
    cTextDisplay *GetSecondLabel() const { return mSecondLabel; }
    cStyledPanel *GetNamePanel() const { return mNamePanel; }
    cTextDisplay *GetNameDisplay() const { return mNameDisplay; }
    cColouredWidget *GetMuteIndicator() const { return mMuteIndicator; }
    cImageWidget *GetDisabledOverlay() const { return mDisabledOverlay; }

    void SetColour(const QColor &colour);
    void SetBackground(const QColor &colour);
    void SetDisabledColour(const QColor &colour);
    void SetDisabledLayerPixmap();
    void SetIsFixedWidthSpacer(unsigned short width);
    void SetSelected(bool selected);
    bool ToggleSelected();
    void SetJustTextMode(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void SetName(QString name, bool truncate);
    void SetName(QString name) { SetName(name, true); }
    void SetColour(eLCDBacklightColours colour);
    int GetGlobalXCoordinate() const;
    int GetGlobalYCoordinate() const;
    void HiddenFXStatusChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void UpdateLabel();

private:
    // The channel's new name, shortened, on the panel already built for it.
    void Rename(QString name);
    void Initialise(const sChannelStripKey &key);
    void AllocElements(const sChannelStripKey &key);
    void ConfigureElements();
    void DisconnectChannel();
    void FindChannel();
    QString BuildLabelText() const;
    void FitLabel();

    sChannelStripWidgetStyle mStyle;
    bool mShowMute = true;
    bool mAcceptRightHandInput = false;
    sChannelStripKey mKey{};
    sChannelStripKey mDisplayedKey{};
    cChannel *mChannel = nullptr; // the channel manager's, which outlives every screen
    bool mHasChannel = false;
    bool mRepresentsChannel = false;
    bool mInvalidRightHandInput = false;
    bool mHiddenFX = false;
    QMetaObject::Connection mHiddenConnection;
    bool mSpacer = false;
    bool mSelected = false;
    bool mJustText = false;
    QString mCaptionText;
    QString mLabelText;
    QString mKeyText;
    QString mName;
    QColor mColour;
    QColor mDisabledColour;
    mutable QSize mCachedSize;
    QMetaObject::Connection mNameConnection;
    QMetaObject::Connection mColourConnection;
    cImageWidget *mDisabledOverlay = nullptr;
    cStyledPanel *mPanel = nullptr;
    QVBoxLayout *mPanelLayout = nullptr;
    QWidget *mHeader = nullptr;
    QVBoxLayout *mHeaderLayout = nullptr;
    cTextDisplay *mLabel = nullptr;
    cTextDisplay *mSecondLabel = nullptr;
    QWidget *mBody = nullptr;
    cStyledPanel *mNamePanel = nullptr;
    cTextDisplay *mNameDisplay = nullptr;
    cColouredWidget *mMuteIndicator = nullptr;
};
