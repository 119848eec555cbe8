// The status panel of a Shure receiver channel and its detailed popup,
// offscreen at factor 1 and 1.5 over the real Shure UI manager and its
// device mirrors, with stand-ins for the rack's manager and device: what
// the panel and popup show, how they follow the device, what the popup's
// controls send to the rack, and how the popup opens and closes.
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"

#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/ReceiverPreampPanelFixture.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace ExternalDevicePreampPanelTestDetail
{
namespace DevP = ExternalDeviceProtocol;
using cPopup = cExternalDevicePreampPopupForm;

// Builds the name the rack's device is found under from the protocol's own format, with an empty
// first part and the slot number. snprintf never writes past the 64 bytes, terminator included, so
// a longer name would be cut short.
std::string RackDeviceName(int slot)
{
    char name[64];
    std::snprintf(name, sizeof name, DevP::DEVICE_NAME_FORMAT, "", slot);
    return name;
}

// The tests share one pattern: write readings into the UI-side mirror, call Settle(), then read
// the widgets. In the other direction they click a control and look at what the rack's device
// received. Reading widgets before Settle() would race with changes still on their way.
class ExternalDevicePreampPanelTest : public tReceiverPreampPanelFixture<cExternalDevicePreampPanel>
{
protected:
    // Slot numbers in rack names start at 1, while the manager's GetExternalDevice() index starts
    // at 0, so RackDeviceName(1) and GetExternalDevice(0) belong together.
    ExternalDevicePreampPanelTest()
        : tReceiverPreampPanelFixture(RackDeviceName(1), DevP::DEVICE_PARAMETERS)
    {
    }
    // These two are virtual hooks, so the base can only reach them after this class is
    // constructed, not from its own constructor.
    void MakeMorePoints() override { mOther = std::make_unique<cAudioSendPoint>(SOURCE_STAGEBOX_INPUT, 4, nullptr); }
    // Resetting here lets the base choose when the point goes. Left alone, it would be destroyed
    // with this class's members, before the base's own.
    void DropMorePoints() override { mOther.reset(); }
    // Channel 1 of the device in slot 1 feeds the point.
    cUIExternalDevice *Device(bool online = true, DevCategory_t category = 2)
    {
        // The manager keeps the mirror; the tests only borrow the pointer. Each call works on the
        // same mirror, so values set before it and not listed below stay as they were.
        cUIExternalDevice *d = mShure()->GetExternalDevice(0);
        d->SetDeviceCategory(category);
        d->SetNodeName(QStringLiteral("NODE-A"));
        d->SetModelName(QStringLiteral("ULXD4Q"));
        d->SetDeviceName(QStringLiteral("Stage Rx"));
        d->SetConnected(online);
        // Channel numbers are zero-based here, which is why channel 1 shows up in the widgets as
        // "Rx2".
        d->SetChannelName(1, QStringLiteral("Vocal"));
        d->SetChannelValidity(1, true);
        // This is the tie between channel and panel: SetChannelSource(mPoint) later finds the
        // device because one of its channels holds this same source.
        d->SetAudioSource(1, mPoint->GetSource());
        Settle();
        return d;
    }
    // Shares its name with the member of mWireless that it reads. The pointer is borrowed.
    cUIExternalDeviceManager *mShure() const { return mWireless.mShure.get(); }
    // isVisibleTo() tells whether the widget would show if the given ancestor were shown, so the
    // answer depends on the widget's own hiding and not on the window's state. A null widget
    // counts as not shown.
    static bool Shown(QWidget *w, QWidget *in) { return w != nullptr && w->isVisibleTo(in); }
    // The widget library drops the member's "m" from the name it is given.
    static QWidget *Logo(cPopup *popup)
    {
        // findChild() matches the whole name exactly, so both spellings have to be tried.
        QWidget *logo = popup->findChild<cImageWidget *>(QStringLiteral("mShureLogo"));
        return logo != nullptr ? logo : popup->findChild<cImageWidget *>(QStringLiteral("ShureLogo"));
    }
    // A second source. No device holds it unless a test assigns it, so it serves both for the
    // panel losing its device and for moving it to another receiver.
    std::unique_ptr<cAudioSendPoint> mOther;
};

TEST_P(ExternalDevicePreampPanelTest, ThePanelStartsDisabledAndShowsTheFedChannelOnceFound)
{
    // No source has been set yet, so these checks cover the state left by construction alone.
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "[ch. name]");
    // Sizes are given at factor 1 and passed through Scaled(), so at factor 1.5 the name is
    // expected to be 195 by 60.
    EXPECT_EQ(mPanel->GetChannelName()->size(), Scaled(0, 0, 130, 40).size());
    EXPECT_EQ(mPanel->GetMuteIcon()->objectName(), "MuteSwitch");
    EXPECT_EQ(mPanel->GetChannelName()->objectName(), "ChannelName") << "squishable names drop their m";
    EXPECT_EQ(mPanel->GetMuteIcon()->size(), Scaled(0, 0, 32, 32).size());
    EXPECT_EQ(mPanel->GetBattery()->objectName(), "mBattBarsWidget");
    EXPECT_EQ(mPanel->GetBattery()->size(), Scaled(0, 0, 60, 60).size());
    EXPECT_EQ(mPanel->GetBattery()->GetImageWidget()->size(), Scaled(0, 0, 40, 20).size());
    EXPECT_EQ(mPanel->GetRFMeter()->size(), Scaled(0, 0, 16, 105).size());
    EXPECT_EQ(mPanel->GetClip()->size(), Scaled(0, 0, 16, 16).size());
    EXPECT_EQ(mPanel->GetAudioMeter()->size(), Scaled(0, 0, 16, 85).size());
    EXPECT_EQ(mPanel->GetRFMeter()->GetStyle(), cMeterWidget::SQUARE_GREY_METER) << "disabled meters are dimmed";

    // All readings go into the mirror before the panel is given its source. The panel must
    // therefore fetch the current values when it finds the channel; waiting for change signals
    // would leave it blank.
    cUIExternalDevice *d = Device();
    d->SetMute(1, 1);
    d->SetClip(1, 1);
    d->SetRFLevel(1, -80);
    d->SetRMSAudioLevel(1, -20);
    d->SetPeakAudioLevel(1, -10);
    d->SetBatteryType(1, 2);
    d->SetBatteryBars(1, 3);
    mPanel->SetChannelSource(mPoint.get());
    Settle();
    EXPECT_EQ(mPanel->GetDevice(), d);
    // ASSOCIATION is by source: the panel was given only a send point and had to work out both the
    // device and the channel index.
    EXPECT_EQ(mPanel->GetDeviceChannel(), 1);
    EXPECT_TRUE(mPanel->IsAssociated());
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Rx2:Vocal");
    EXPECT_EQ(mPanel->GetMuteIcon()->GetImage(), QImage(":/Icons/Muted_32.png"));
    EXPECT_FALSE(mPanel->GetMuteIcon()->GetImage().isNull());
    EXPECT_EQ(mPanel->GetClip()->GetImage(), QImage(":/Icons/LED_ON_16.png"));
    EXPECT_EQ(mPanel->GetRFMeter()->GetStyle(), cMeterWidget::SQUARE_ORANGE_METER);
    // Meter units are 256ths of the device's level unit, so the RF scale runs from -90 (-23040) to
    // -70 (-17920), and a level of -80 sits in its middle.
    EXPECT_EQ(mPanel->GetRFMeter()->GetMinGain(), -23040);
    EXPECT_EQ(mPanel->GetRFMeter()->GetMaxGain(), -17920);
    EXPECT_EQ(mPanel->GetRFMeter()->GetLevel(), -80 * 256);
    // RF has a single reading, which sets level and peak alike. The audio meter below takes its
    // level from the RMS reading and its peak from the peak reading.
    EXPECT_EQ(mPanel->GetRFMeter()->GetPeak(), -80 * 256);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetStyle(), cMeterWidget::DEFAULT_METER_BALLISTICS);
    // -12800 is -50 times 256, so the audio scale runs from -50 to 0.
    EXPECT_EQ(mPanel->GetAudioMeter()->GetMinGain(), -12800);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetMaxGain(), 0);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -20 * 256);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetPeak(), -10 * 256);
    EXPECT_TRUE(mPanel->GetBattery()->isVisibleTo(mPanel));
    EXPECT_EQ(mPanel->GetBattery()->GetImageWidget()->GetImage(), QImage(":/Batteries/BatteryHoriz_3_large.png"));
    const auto misfits = TextFit::Check(mPanel, QStringLiteral("Receiver Panel"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    // Changes follow, for the followed channel only.
    d->SetChannelName(0, QStringLiteral("Other"));
    // Channel 0's name and mute are noise: if the panel ignored the channel number, the name would
    // turn into "Other".
    d->SetMute(0, 0);
    d->SetClip(1, 0);
    d->SetMute(1, 0);
    d->SetRFLevel(1, -75);
    Settle();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Rx2:Vocal");
    EXPECT_EQ(mPanel->GetClip()->GetImage(), QImage(":/Icons/LED_OFF_16.png"));
    EXPECT_EQ(mPanel->GetMuteIcon()->GetImage(), QImage(":/Icons/Unmuted_32.png"));
    EXPECT_EQ(mPanel->GetRFMeter()->GetLevel(), -75 * 256);

    // A source no device holds lets the device go and keeps the texts.
    mPanel->SetChannelSource(mOther.get());
    EXPECT_EQ(mPanel->GetDevice(), nullptr);
    // 255 means no channel. Zero cannot be used for that, since channel 0 is a real one.
    EXPECT_EQ(mPanel->GetDeviceChannel(), 255);
    EXPECT_FALSE(mPanel->IsAssociated());
    // Renaming the channel on the released device proves that the panel no longer listens to it.
    d->SetChannelName(1, QStringLiteral("Gone"));
    Settle();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Rx2:Vocal");
}

// MeterLevel() multiplies by 256 and holds the result within the signed 16-bit range; the panel's
// handler adds filters for the channel and for unchanged values.
TEST_P(ExternalDevicePreampPanelTest, LevelsAreSaturatedAndARepeatedLevelLeavesTheMeterAlone)
{
    // -200 times 256 is -51200, which is below the 16-bit minimum. Wrapped, it would become 14336,
    // above the audio scale's top of 0, so silence would read as a full meter.
    EXPECT_EQ(ExternalDeviceChannelView::MeterLevel(-200), -32768) << "must not wrap to a full meter";
    // 200 times 256 is 51200 and stops at the upper limit, while -50 below fits and passes through
    // exactly.
    EXPECT_EQ(ExternalDeviceChannelView::MeterLevel(200), 32767);
    EXPECT_EQ(ExternalDeviceChannelView::MeterLevel(-50), -12800);

    cUIExternalDevice *d = Device();
    mPanel->SetChannelSource(mPoint.get());
    d->SetRMSAudioLevel(1, -200);
    Settle();
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -32768);
    // The meter is moved aside; a repeat of the stored level must not
    // bring it back.
    mPanel->GetAudioMeter()->NewMeterValueLog(-100, -100);
    // The handler is called directly so that the panel's own filter is tested, whatever the mirror
    // does with a repeated value. The comparison is with the last level received, -200, and not
    // with what the meter shows.
    mPanel->RMSAudioLevelChanged(1, -200);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -100);
    // The level differs from the stored -200, so the channel number is the only reason left to
    // ignore it.
    mPanel->RMSAudioLevelChanged(0, -30);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -100) << "another channel's level";
    // A new level on the followed channel gets through, landing at -7680. This shows that the two
    // ignored calls did not block the meter for good.
    mPanel->RMSAudioLevelChanged(1, -30);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -30 * 256);
}

TEST_P(ExternalDevicePreampPanelTest, AnOfflineDeviceDimsThePanelAndHidesTheBatteryUntilItReturns)
{
    // Category 1 is one that shows the mute icon, so its disappearance below can only come from
    // the device going offline.
    cUIExternalDevice *d = Device(true, 1);
    d->SetBatteryType(1, 2);
    d->SetBatteryBars(1, 4);
    mPanel->SetChannelSource(mPoint.get());
    Settle();
    // Fatal, because hiding the battery later would prove nothing if it had never been shown.
    ASSERT_TRUE(mPanel->GetBattery()->isVisibleTo(mPanel));
    EXPECT_TRUE(mPanel->GetMuteIcon()->isVisibleTo(mPanel));

    d->SetConnected(false);
    Settle();
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(mPanel->GetBattery()->isVisibleTo(mPanel));
    // Besides being disabled, the meters swap style, and the two differ when live: orange for RF,
    // default ballistics for audio. Each must get its own style back on return.
    EXPECT_EQ(mPanel->GetRFMeter()->GetStyle(), cMeterWidget::SQUARE_GREY_METER);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetStyle(), cMeterWidget::SQUARE_GREY_METER);
    EXPECT_FALSE(mPanel->GetMuteIcon()->isVisibleTo(mPanel));

    d->SetConnected(true);
    Settle();
    // No battery reading is sent again after the reconnect, so the battery has to come back from
    // values already held.
    EXPECT_TRUE(mPanel->GetBattery()->isVisibleTo(mPanel));
    EXPECT_EQ(mPanel->GetRFMeter()->GetStyle(), cMeterWidget::SQUARE_ORANGE_METER);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetStyle(), cMeterWidget::DEFAULT_METER_BALLISTICS);

    // A category that cannot be muted from here hides the mute icon.
    d->SetDeviceCategory(4);
    // setEnabled() delivers its enabled-change event at once, so this off and on pair makes the
    // panel work out its icon again without a Settle().
    mPanel->setEnabled(false);
    mPanel->setEnabled(true);
    EXPECT_FALSE(mPanel->GetMuteIcon()->isVisibleTo(mPanel));
}

TEST_P(ExternalDevicePreampPanelTest, APressOpensTheCentredPopupWithTheChannelAndItsHelp)
{
    cUIExternalDevice *d = Device();
    // Frequencies are in thousandths of the shown unit: 518200 becomes "518.200 MHz", with the
    // three decimals kept.
    d->SetFreq(1, 518200);
    d->SetGain(1, -6);
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->objectName(), "ExternalDevicePreampPopupForm");
    const QSize size = Scaled(0, 0, 500, 485).size();
    EXPECT_EQ(popup->size(), size);
    const double s = GetParam();
    // The popup is centred on the point 395, 300, scaled by the factor. At factor 1 that gives 395
    // - 250 = 145 and 300 - 242 = 58 for the corner. The int conversions drop fractions, so at
    // factor 1.5 the centre's x is 592, not 592.5.
    EXPECT_EQ(popup->GetPopupRect(), QRect(int(395 * s) - size.width() / 2, int(300 * s) - size.height() / 2,
                                           size.width(), size.height()));
    // Being visible is not enough: the owner must also list the popup among its layered widgets,
    // and closing has to take it off that list again.
    bool onLayer = false;
    for (const sLayeredWidgetDetail &w : mOwner->LocalLayeredWidgets())
        onLayer = onLayer || w.mWidget == popup;
    EXPECT_TRUE(onLayer);

    EXPECT_EQ(popup->GetTitle()->GetText(), "External Device Channel");
    struct sText
    {
        const char *mName;
        const char *mText;
    };
    for (const sText &t : {sText{"NodeName", "NODE-A"}, sText{"ModelName", "ULXD4Q"},
                           sText{"DeviceName", "Stage Rx"}, sText{"Connected", "Online"},
                           sText{"ChannelName", "Rx2:Vocal"}, sText{"Assigned", "-"},
                           sText{"ChannelFreq", "518.200 MHz"}, sText{"ChannelGain", "-6 dB"}})
    {
        ASSERT_NE(popup->GetValue(t.mName), nullptr) << t.mName;
        EXPECT_EQ(popup->GetValue(t.mName)->GetText(), t.mText) << t.mName;
    }
    struct sButton
    {
        const char *mName;
        const char *mText;
    };
    // An online device of category 2 is the case with every one of these controls shown and
    // enabled. The later tests remove them for category 4, an offline device and a missing
    // channel.
    for (const sButton &b : {sButton{"ButtonLocate", "Locate"}, sButton{"ButtonUnassign", "Unassign"},
                             sButton{"ButtonGainUp", "Up"}, sButton{"ButtonGainDown", "Down"},
                             sButton{"ButtonMute", "Mute"}, sButton{"ButtonClose", "Close"}})
    {
        cSwitchWidget *button = popup->GetButton(b.mName);
        ASSERT_NE(button, nullptr) << b.mName;
        EXPECT_EQ(button->GetLabelText(), b.mText);
        EXPECT_TRUE(Shown(button, popup)) << b.mName;
        EXPECT_TRUE(button->isEnabled()) << b.mName;
    }
    EXPECT_TRUE(Shown(popup->GetRFMeter(), popup));
    EXPECT_EQ(popup->GetClip()->GetImage(), QImage(":/Icons/LED_OFF_32.png"));
    const auto misfits = TextFit::Check(popup, QStringLiteral("Receiver Popup"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    // All bits set means that no frequency is known. It must come out as dashes, not as a number
    // above four million.
    d->SetFreq(1, 0xFFFFFFFF);
    d->SetClip(1, 1);
    Settle();
    EXPECT_EQ(popup->GetValue("ChannelFreq")->GetText(), "---.--- MHz");
    EXPECT_EQ(popup->GetClip()->GetImage(), QImage(":/Icons/LED_ON_32.png"));

    // A touch inside keeps it; one outside closes it once.
    QSignalSpy closed(popup, &cPopup::PopupClosed);
    popup->ExternalCloseRequest(popup->GetPopupRect().center());
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    // The point is in the same coordinates as GetPopupRect(), whose corner at factor 1 is 145, 58,
    // so 1, 1 lies well outside.
    popup->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed.count(), 1);
    for (const sLayeredWidgetDetail &w : mOwner->LocalLayeredWidgets())
        EXPECT_NE(w.mWidget, popup);
    // Open again: the same popup.
    EXPECT_EQ(Open(), popup);
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    Click(popup->GetButton("ButtonClose"));
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_EQ(closed.count(), 2);
}

// Each of the four battery readings, changed once the channel is followed,
// redraws the panel's battery and the shown popup's alike.
TEST_P(ExternalDevicePreampPanelTest, EachBatteryReadingRedrawsThePanelsAndThePopupsBattery)
{
    cUIExternalDevice *d = Device(true, 4);
    // The battery state is completed before the popup opens, so that each step below changes
    // exactly one reading from a known start.
    d->SetPowerSource(1, cExternalDeviceBatteryForm::POWER_SOURCE_BATTERY);
    d->SetBatteryType(1, 2);
    d->SetBatteryBars(1, 3);
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    // The steps build on each other, so their order matters. After "mains", going back to battery
    // must bring the one-bar image back although the bars are not sent again. With the run time
    // type the image is blank and the text stays empty until minutes arrive: 125 minutes read as
    // "02:05".
    const struct
    {
        const char *mReading;
        std::function<void()> mChange;
        const char *mImage;
        const char *mTime;
    } steps[] = {
        {"bars", [d] { d->SetBatteryBars(1, 1); }, ":/Batteries/BatteryHoriz_1_large.png", ""},
        {"mains", [d] { d->SetPowerSource(1, 3); }, ":/Batteries/BatteryHoriz_ext_large.png", ""},
        {"battery", [d] { d->SetPowerSource(1, 1); }, ":/Batteries/BatteryHoriz_1_large.png", ""},
        {"run time type", [d] { d->SetBatteryType(1, 4); }, ":/Batteries/BatteryHoriz_blank_large.png", ""},
        {"minutes", [d] { d->SetBatteryMins(1, 125); }, ":/Batteries/BatteryHoriz_blank_large.png", "02:05"},
    };
    for (const auto &step : steps)
    {
        step.mChange();
        Settle();
        // Both batteries are checked after each single change, so a reading wired to only one of
        // them fails at its own step.
        for (cExternalDeviceBatteryForm *battery : {mPanel->GetBattery(), popup->GetBattery()})
        {
            EXPECT_EQ(battery->GetImageWidget()->GetImage(), QImage(QString::fromLatin1(step.mImage)))
                << step.mReading << " in " << battery->parentWidget()->objectName().toStdString();
            EXPECT_EQ(battery->GetTimeText()->GetText(), QString::fromLatin1(step.mTime)) << step.mReading;
        }
    }
}

TEST_P(ExternalDevicePreampPanelTest, AnOfflineOrMissingChannelDisablesOrHidesThePopupsControls)
{
    cUIExternalDevice *d = Device(true, 4);
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    // What the category rules out is hidden, whereas what an offline device cannot do for now is
    // only disabled, as the next checks show.
    EXPECT_FALSE(Shown(popup->GetButton("ButtonMute"), popup)) << "category 4 cannot be muted from here";

    d->SetConnected(false);
    Settle();
    EXPECT_EQ(popup->GetValue("Connected")->GetText(), "Offline");
    for (const char *name : {"ButtonLocate", "ButtonGainUp", "ButtonGainDown", "ButtonMute"})
        EXPECT_FALSE(popup->GetButton(name)->isEnabled()) << name;
    EXPECT_EQ(popup->GetRFMeter()->GetStyle(), cMeterWidget::SQUARE_GREY_METER);
    // The battery is the exception while offline: it is hidden, just as on the panel.
    EXPECT_FALSE(Shown(popup->GetBattery(), popup));

    // The channel stops being valid: nothing of it stays.
    d->SetChannelValidity(1, false);
    Settle();
    EXPECT_EQ(popup->GetTitle()->GetText(), "No External Device Channel");
    for (const char *name : {"ButtonLocate", "ButtonGainUp", "ButtonGainDown", "ButtonUnassign"})
        EXPECT_FALSE(Shown(popup->GetButton(name), popup)) << name;
    for (const char *name : {"ChannelName", "Assigned", "ChannelFreq", "ChannelGain", "NodeName"})
        EXPECT_FALSE(Shown(popup->GetValue(name), popup)) << name;
    EXPECT_FALSE(Shown(popup->GetRFMeter(), popup));
    EXPECT_FALSE(Shown(popup->GetAudioMeter(), popup));
    EXPECT_TRUE(Shown(popup->GetButton("ButtonClose"), popup));
    EXPECT_TRUE(Shown(Logo(popup), popup)) << "the device panel keeps its logo";
}

// A press on a panel whose send point has no device channel still opens the
// popup: it says there is none, keeps the device panel's logo and shows only
// Close.
TEST_P(ExternalDevicePreampPanelTest, APressWithoutADeviceChannelOpensThePopupSayingSo)
{
    // Device() is not called here, so no mirror holds this point's source and the lookup finds
    // nothing.
    mPanel->SetChannelSource(mPoint.get());
    ASSERT_FALSE(mPanel->HasValidDeviceChannel());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetTitle()->GetText(), "No External Device Channel");
    for (const char *name : {"ButtonLocate", "ButtonGainUp", "ButtonGainDown", "ButtonUnassign", "ButtonMute"})
        EXPECT_FALSE(Shown(popup->GetButton(name), popup)) << name;
    EXPECT_FALSE(Shown(popup->GetRFMeter(), popup));
    EXPECT_TRUE(Shown(popup->GetButton("ButtonClose"), popup));
    EXPECT_TRUE(Shown(Logo(popup), popup));
}

TEST_P(ExternalDevicePreampPanelTest, ThePopupsControlsReachTheRacksDevice)
{
    cUIExternalDevice *d = Device();
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    // The gain expectations below rest on this start value, which Device() leaves untouched, so a
    // different one ends the test here.
    ASSERT_EQ(d->Gain(1), cUIExternalDevice::START_GAIN);

    Click(popup->GetButton("ButtonGainDown"));
    // The channel is added to the method's base number, so channel 1's gain arrives under
    // D_SET_GAIN + 1. At the lower limit the click must send nothing at all, not repeat the limit.
    EXPECT_TRUE(Rack(UWORD(DevP::D_SET_GAIN + 1)).empty()) << "already at the lowest gain";
    Click(popup->GetButton("ButtonGainUp"));
    std::vector<sReceived> gains = Rack(UWORD(DevP::D_SET_GAIN + 1));
    ASSERT_EQ(gains.size(), 1u);
    ASSERT_EQ(gains[0].mPayload.size(), 1u);
    // The payload holds unsigned bytes. Gain is a signed byte, so -17 travels as 239 and needs the
    // cast before it is compared.
    EXPECT_EQ(SBYTE(gains[0].mPayload[0]), -17);

    Click(popup->GetButton("ButtonMute"));
    std::vector<sReceived> mutes = Rack(UWORD(DevP::D_SET_MUTE + 1));
    ASSERT_EQ(mutes.size(), 1u);
    ASSERT_FALSE(mutes[0].mPayload.empty());
    EXPECT_EQ(mutes[0].mPayload[0], 1);
    EXPECT_FALSE(popup->GetButton("ButtonMute")->GetIsOn()) << "the latch waits for the device";
    // Plays the part of the device's answer. The button follows this state and not the click.
    d->SetMute(1, 1);
    Settle();
    EXPECT_TRUE(popup->GetButton("ButtonMute")->GetIsOn());
    // The request is the opposite of the device's reported state: 1 was sent while unmuted, and
    // now that the mute is confirmed the same button sends 0.
    Click(popup->GetButton("ButtonMute"));
    mutes = Rack(UWORD(DevP::D_SET_MUTE + 1));
    // Rack() gives all messages received so far, so the second request is at index 1.
    ASSERT_EQ(mutes.size(), 2u);
    EXPECT_EQ(mutes[1].mPayload[0], 0);

    Click(popup->GetButton("ButtonLocate"));
    // Locate goes out under the bare method number, with no channel added, since it concerns the
    // device as a whole.
    std::vector<sReceived> locates = Rack(DevP::D_LOCATE);
    ASSERT_EQ(locates.size(), 1u);
    ASSERT_FALSE(locates[0].mPayload.empty());
    EXPECT_EQ(locates[0].mPayload[0], 1);
}

TEST_P(ExternalDevicePreampPanelTest, ConfirmedUnassignSendsNoSourceForTheChannelAndCloses)
{
    cUIExternalDevice *d = Device();
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->GetButton("ButtonUnassign"));
    cPopupMessage *first = popup->GetUnassignQuestion();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsDisplaying());
    // Asked again: the shown question comes off its layer before it goes.
    Click(popup->GetButton("ButtonUnassign"));
    // The question has to be fetched again, because the second click replaces it and the first
    // pointer must not be used any more.
    cPopupMessage *question = popup->GetUnassignQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());
    // The answers are handed to the popup directly. A refusal leaves the popup open, and the same
    // question is then used for the positive answer.
    popup->PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    // Messages add up in the rack's device, so the count just before the confirmation is the base
    // for expecting exactly one more.
    const size_t before = mWireless.mRackShure->ReceivedWithMethod(DevP::M_ASSIGN_AUDIO_SOURCE).size();
    popup->PopupResult(question, MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
    // The popup closes at once, but the message still has to travel to the rack before it can be
    // read.
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> ties = mWireless.mRackShure->ReceivedWithMethod(DevP::M_ASSIGN_AUDIO_SOURCE);
    ASSERT_EQ(ties.size(), before + 1);
    const std::vector<UBYTE> &tie = ties.back().mPayload;
    ASSERT_EQ(tie.size(), size_t(DevP::ASSIGN_LENGTH));
    // The message starts with the node's name, so the rack can tell which receiver is meant.
    // Exactly six characters are taken, without relying on a terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(tie.data()), 6), "NODE-A");
    EXPECT_EQ(tie[DevP::ASSIGN_CHANNEL_OFFSET], 1);
    // No source is sent as the muted channel kind with number 0, not by leaving the fields out.
    EXPECT_EQ(tie[DevP::ASSIGN_KIND_OFFSET], SOURCE_MUTED_CHANNEL);
    // The source number takes two bytes, high byte first.
    EXPECT_EQ((tie[DevP::ASSIGN_NUMBER_OFFSET] << 8) | tie[DevP::ASSIGN_NUMBER_OFFSET + 1], 0);

    // The rack's answer: the source is gone, and a shown popup closes.
    EXPECT_EQ(Open(), popup);
    ASSERT_TRUE(mPanel->IsDetailedPopupDisplayed());
    d->SetAudioSource(1, NO_AUDIO_SOURCE);
    Settle();
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
    // Looking the same point up again finds no device, since no channel holds its source any
    // longer.
    mPanel->SetChannelSource(mPoint.get());
    EXPECT_EQ(mPanel->GetDevice(), nullptr);
}

TEST_P(ExternalDevicePreampPanelTest, AShownPopupFollowsThePanelToAnotherReceiver)
{
    Device();
    // Set up by hand because Device() always works on the first mirror. Another device, channel
    // and source are used, so a value left over from the first receiver would show.
    cUIExternalDevice *second = mShure()->GetExternalDevice(1);
    second->SetConnected(true);
    second->SetNodeName(QStringLiteral("NODE-B"));
    second->SetChannelName(0, QStringLiteral("Guitar"));
    second->SetChannelValidity(0, true);
    second->SetAudioSource(0, mOther->GetSource());
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    // Only the panel is told of the new source. The open popup has to be moved along by the panel,
    // without being closed and opened again.
    mPanel->SetChannelSource(mOther.get());
    Settle();
    EXPECT_EQ(popup->GetDevice(), second);
    // Channel 0 is a full match here, shown as "Rx1" below.
    EXPECT_EQ(popup->GetChannel(), 0);
    EXPECT_EQ(popup->GetValue("NodeName")->GetText(), "NODE-B");
    EXPECT_EQ(popup->GetValue("ChannelName")->GetText(), "Rx1:Guitar");
}

// Every test runs once for each factor. The factor is what GetParam() returns, so expected
// positions and sizes must be worked out from it and not written as fixed pixels.
INSTANTIATE_TEST_SUITE_P(Factors, ExternalDevicePreampPanelTest, testing::Values(1.0, 1.5));
} // namespace ExternalDevicePreampPanelTestDetail
