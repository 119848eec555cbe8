// What the status panels of the wireless receivers beside a preamp share:
// the channel name, mute icon, battery, "RF" and its meter, clip LED, "Pk!"
// and the audio meter, under a transparent press area, each panel with its
// own geometry; and the detailed popup a press opens on the owning form's
// local layer, with its help pushed while it is shown. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cColouredWidget;
class cExternalDeviceBatteryForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cTextDisplay;

// Design values of a 150 by 150 panel; the hosting page scales them. An
// empty alignment leaves the text's own.
struct sPreampStatusLayout
{
    QRect mChannelName;
    Qt::Alignment mChannelNameAlignment;
    QRect mMuteIcon;
    QRect mBattery;
    QRect mRFLabel;
    Qt::Alignment mRFLabelAlignment;
    QRect mRFMeter;
    QRect mClip;
    QRect mPeakLabel;
    Qt::Alignment mPeakLabelAlignment;
    QRect mAudioMeter;
};

class cPreampStatusWidgets : public QWidget
{
public:
    // What a test or a tool may read.
    cTextDisplay *GetChannelName() const { return mChannelName; }
    cImageWidget *GetMuteIcon() const { return mMuteIcon; }
    cExternalDeviceBatteryForm *GetBattery() const { return mBattery; }
    cMeterWidget *GetRFMeter() const { return mRFMeter; }
    cMeterWidget *GetAudioMeter() const { return mAudioMeter; }
    cImageWidget *GetClip() const { return mClip; }
    cColouredWidget *GetPressArea() const { return mPressArea; }
    // The eight display widgets, in a fixed order.
    QList<QWidget *> DisplayWidgets() const;

protected:
    cPreampStatusWidgets(QWidget *parent, const sPreampStatusLayout &layout);

    void EnableDisplay(bool enabled);
    // The name and the small labels take their dimmed fonts while disabled.
    void ShowLabelFonts();
    void ShowMute(UBYTE mute);
    void ShowClip(UBYTE clip);
    // The help of the popup on the form's user interface dialog.
    static void PushHelp(const cFormBase *form, const QString &tag);
    static void PopHelp(const cFormBase *form);
    static void ShowOnLocalLayer(cFormBase *form, QWidget *popup, const QRect &rect);

    cTextDisplay *mChannelName = nullptr;
    cImageWidget *mMuteIcon = nullptr;
    cExternalDeviceBatteryForm *mBattery = nullptr;
    cTextDisplay *mRFLabel = nullptr;
    cMeterWidget *mRFMeter = nullptr;
    cImageWidget *mClip = nullptr;
    cTextDisplay *mPeakLabel = nullptr;
    cMeterWidget *mAudioMeter = nullptr;
    cColouredWidget *mPressArea = nullptr;
};

// The panel with its detailed popup of type tPopup.
template <class tPopup> class tPreampStatusPanel : public cPreampStatusWidgets
{
public:
    ~tPreampStatusPanel() override { delete mPopup; }

    void CloseDetailedPopup()
    {
        if (mPopup != nullptr && mPopup->IsDisplayed())
            mPopup->CloseButtonPressed();
    }
    void SetDetailedPopupVisible(bool visible)
    {
        if (mPopup != nullptr)
            mPopup->setVisible(visible);
    }
    bool IsDetailedPopupVisible() const { return mPopup != nullptr && mPopup->isVisible(); }
    bool IsDetailedPopupDisplayed() const { return mPopup != nullptr && mPopup->IsDisplayed(); }
    tPopup *GetDetailedPopup() const { return mPopup; }
    // The detailed popup's help on the user interface dialog: pushed, and
    // popped again.
    void SetHelp() { PushHelp(mForm, mHelpTag); }
    void UnSetHelp() { PopHelp(mForm); }
    void DetailedPopupClosed() { UnSetHelp(); }

protected:
    tPreampStatusPanel(QWidget *parent, cFormBase *form, const sPreampStatusLayout &layout, const QString &helpTag)
        : cPreampStatusWidgets(parent, layout), mForm(form), mHelpTag(helpTag)
    {
    }

    // The popup, when there is one, follows the source first.
    void PopupFollows(cAudioSendPoint *source)
    {
        if (mPopup != nullptr)
            mPopup->SetChannelSource(source);
    }
    // Made on first use, centred, and shown following the source.
    void OpenDetailedPopup(cAudioSendPoint *source)
    {
        if (mPopup == nullptr)
        {
            mPopup = new tPopup(this, mForm);
            connect(mPopup, &tPopup::PopupClosed, this, &tPreampStatusPanel::DetailedPopupClosed);
        }
        SetHelp();
        const QRect rect = mPopup->CentredRect();
        mPopup->SetPopupRect(rect);
        ShowOnLocalLayer(mForm, mPopup, rect);
        mPopup->SetDisplayed(true);
        mPopup->SetChannelSource(source);
    }

    cFormBase *mForm;

private:
    const QString mHelpTag;
    // The layers take the popup over while it is shown and hand it to the
    // form afterwards, so it may go before the panel does.
    QPointer<tPopup> mPopup;
};
