// What the detailed popups of the wireless receivers on the preamp pages
// share: the frame (background, title, "Close", the device and channel
// panels), the placement centred on the set-up area of the owning form's
// local layer, closing, and the Yes/No question before "Unassign" frees the
// socket. Each popup fills the panels with its device's own view. GUI
// thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class cExternalDeviceBatteryForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// Design values of a 500 by 485 popup, scaled as a whole once built.
struct sPreampDevicePopupFrame
{
    const char *mName;
    QRect mTitle;
    Qt::Alignment mTitleAlignment;
    QRect mClose;
    QRect mDevicePanel;
    QRect mChannelPanel;
};

class cPreampDevicePopupBase : public QWidget, public cControlData
{
    Q_OBJECT
public:
    ~cPreampDevicePopupBase() override;

    // Centred on the set-up area and shown on the owning form's layer.
    void Display();
    bool IsDisplayed() const { return mDisplayed; }
    void SetDisplayed(bool displayed) { mDisplayed = displayed; }
    QRect GetPopupRect() const { return mPopupRect; }
    void SetPopupRect(const QRect &rect) { mPopupRect = rect; }
    // The rectangle of a popup of this size centred on the set-up area.
    QRect CentredRect() const;

    // What a test or a tool may read.
    cTextDisplay *GetTitle() const { return mTitle; }
    cMeterWidget *GetRFMeter() const { return mRFMeter; }
    cMeterWidget *GetAudioMeter() const { return mAudioMeter; }
    cImageWidget *GetClip() const { return mClip; }
    cExternalDeviceBatteryForm *GetBattery() const { return mBattery; }
    cPopupMessage *GetUnassignQuestion() const { return mUnassignQuestion; }

signals:
    void PopupClosed();

public slots:
    // A yes to the unassign question frees the socket and closes the popup.
    void PopupResult(cPopupMessage *source, eMessageResult result);
    void ExternalCloseRequest(QPoint point);
    void CloseButtonPressed();

protected:
    cPreampDevicePopupBase(QWidget *parent, cFormBase *form);

    static constexpr int WIDTH = 500;
    static constexpr int HEIGHT = 485;
    void BuildFrame(const sPreampDevicePopupFrame &frame);
    // Scales the built popup as a whole.
    void FinishBuild();
    static cSwitchWidget *AddButton(QWidget *panel, const char *name, const QString &style, const QString &text,
                                    const QRect &geometry);
    // The channel panel's battery, meters, clip LED, and its "Up", "Down"
    // and "Mute".
    void AddBattery(const QRect &geometry);
    cMeterWidget *AddMeter(const char *name, const QRect &geometry);
    void AddClip(const QRect &geometry);
    void AddGainButtons(const QRect &up, const QRect &down, const QRect &mute);
    // Asks the unassign question under that object name, an older one
    // coming off its layer before it goes.
    void AskUnassign(const char *name);
    // Frees the followed channel's socket.
    virtual void Unassign() = 0;
    void Close();

    cFormBase *mForm;
    cStyledPanel *mBackground = nullptr;
    cTextDisplay *mTitle = nullptr;
    cSwitchWidget *mClose = nullptr;
    cStyledPanel *mDevicePanel = nullptr;
    cStyledPanel *mChannelPanel = nullptr;
    cSwitchWidget *mGainUp = nullptr;
    cSwitchWidget *mGainDown = nullptr;
    cSwitchWidget *mMute = nullptr;
    cMeterWidget *mRFMeter = nullptr;
    cMeterWidget *mAudioMeter = nullptr;
    cImageWidget *mClip = nullptr;
    cExternalDeviceBatteryForm *mBattery = nullptr;
    // What both popups show of the device and its channel, built by each.
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mNodeName = nullptr;
    cTextDisplay *mDeviceName = nullptr;
    cTextDisplay *mConnected = nullptr;
    cTextDisplay *mChannelName = nullptr;
    cTextDisplay *mAssigned = nullptr;
    cTextDisplay *mFreq = nullptr;
    cTextDisplay *mGain = nullptr;
    cTextDisplay *mPeakLabel = nullptr;
    cSwitchWidget *mLocate = nullptr;
    cSwitchWidget *mUnassign = nullptr;

private:
    QRect mPopupRect;
    bool mDisplayed = false;
    cPopupMessage *mUnassignQuestion = nullptr;
};
