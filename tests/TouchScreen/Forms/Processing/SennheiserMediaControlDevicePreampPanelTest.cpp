// The status panel of a networked Sennheiser receiver and its detailed
// popup, offscreen at factor 1 and 1.5 over the real receiver UI manager
// and its device mirrors, linked to stand-ins for the rack's manager and
// device: how they bind, what they show, and what the popup sends.
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"

#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/ReceiverPreampPanelFixture.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace SennheiserMediaControlDevicePreampPanelTestDetail
{
namespace SP = SennheiserMediaControlProtocol;
using cPopup = cSennheiserMediaControlDevicePreampPopupForm;

// The slot number goes through the protocol's own name format, so the test and the protocol cannot
// drift apart. snprintf cuts a name that would pass 63 characters and still ends it with a null.
std::string RackDeviceName(int slot)
{
    char name[64];
    std::snprintf(name, sizeof name, SP::DEVICE_NAME_FORMAT, slot);
    return name;
}

class SennheiserMediaControlDevicePreampPanelTest
    : public tReceiverPreampPanelFixture<cSennheiserMediaControlDevicePreampPanel>
{
protected:
    // Slots count from 1 in the rack's device names but from 0 in GetExternalDevice, so the device
    // named here for slot 1 and mirror 0 in Device() are the same receiver, shown as "Rx1".
    SennheiserMediaControlDevicePreampPanelTest()
        : tReceiverPreampPanelFixture(RackDeviceName(1), SP::DEVICE_PARAMETERS)
    {
    }
    // Slot 1 fed from the point, online, named "Vox 1".
    cUISennheiserMediaControlDevice *Device(bool online = true)
    {
        // Tests get the same mirror from every call and may keep changing it through the returned
        // pointer, which they do not own.
        cUISennheiserMediaControlDevice *d = mWireless.mSennheiser->GetExternalDevice(0);
        d->SetInitId(QStringLiteral("127.0.0.2"));
        d->SetDeviceName(QStringLiteral("Vox 1"));
        d->SetConnected(online);
        // The frequency is held in kHz: 606125 is shown by the popup as "606.125 MHz".
        d->SetFreq(606125);
        d->SetGain(-24);
        // This is what ties the receiver to the panel. The panel looks for a receiver whose audio
        // source is its point's source, and stays unassociated while there is none.
        d->SetAudioSource(mPoint->GetSource());
        Settle();
        return d;
    }
};

TEST_P(SennheiserMediaControlDevicePreampPanelTest, BindsOnlyOnceAReceiverFeedsTheSourceAndReactsOnce)
{
    // No receiver names this source yet, so the panel takes the point but binds to nothing and
    // keeps its display widgets disabled.
    mPanel->SetChannelSource(mPoint.get());
    EXPECT_FALSE(mPanel->IsAssociated());
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    Device();
    mPanel->SetChannelSource(mPoint.get());
    // The repeated call must not connect the panel to the device a second time. A doubled
    // connection would show up below as two signals for one disconnect.
    mPanel->SetChannelSource(mPoint.get());
    ASSERT_TRUE(mPanel->IsAssociated());
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(mPanel->GetChannelName()->GetText(), "Rx1:Vox 1");
    // The spy starts only after binding, so signals sent while the panel was being bound do not
    // count.
    QSignalSpy connected(mPanel, &cSennheiserMediaControlDevicePreampPanel::DeviceConnectedChangedSignal);
    mPanel->GetDevice()->SetConnected(false);
    EXPECT_EQ(connected.count(), 1);
    // Disconnected: dimmed, meters at their minimum, LED off, battery hidden.
    for (QWidget *w : mPanel->DisplayWidgets())
        EXPECT_FALSE(w->isEnabled());
    // The colour is held by pointer and may be null, so it is asserted before the next line reads
    // through it.
    ASSERT_NE(mPanel->GetChannelName()->GetFontStyle().mColour, nullptr);
    EXPECT_EQ(*mPanel->GetChannelName()->GetFontStyle().mColour, QColor(128, 128, 128));
    EXPECT_EQ(mPanel->GetRFMeter()->GetLevel(), 0);
    // The same figure is the meter's minimum gain in the range test below, so a disconnected
    // receiver leaves the meter empty and not at its last level.
    EXPECT_EQ(mPanel->GetAudioMeter()->GetLevel(), -11520);
    EXPECT_EQ(mPanel->GetClip()->GetImage(), QImage(":/Icons/LED_OFF_32.png"));
    EXPECT_FALSE(mPanel->GetBattery()->isVisibleTo(mPanel));
    // A null source is a valid way to release the panel from its receiver.
    mPanel->SetChannelSource(nullptr);
    EXPECT_FALSE(mPanel->IsAssociated());
}

// "Pk!" is drawn centred on x 138 of the panel, between y 37 and 52, in the
// text's own alignment; the other maker's panel keeps its left-aligned one.
TEST_P(SennheiserMediaControlDevicePreampPanelTest, ThePeakTextIsDrawnCentredInItsSpaceBesideTheClipLED)
{
    // The receiver is bound first so that the panel is drawn in its enabled state, with the text
    // bright enough to stand out from the background.
    Device();
    mPanel->SetChannelSource(mPoint.get());
    ASSERT_TRUE(mPanel->IsAssociated());
    Settle();
    const auto *label = mPanel->findChild<cTextDisplay *>(QStringLiteral("PeakLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Pk!");
    // Positions are given at factor 1 and multiplied by this, as the grabbed image is in scaled
    // pixels.
    const double s = GetParam();
    const QImage image = mPanel->grab().toImage();
    // The text's pixels: lighter than the panel beside them, right of the
    // clip LED and inside the band.
    const int top = int(37 * s + 0.5);
    // Adding 0.5 before the cast rounds to the nearest pixel: at factor 1.5 the band runs from
    // 55.5, rounded to 56, down to 78, the bottom row not included.
    const int bottom = int(52 * s + 0.5);
    // The sample is taken at the right edge of the band, where no text may reach. The last check
    // of this test holds the text clear of that column.
    const QColor background = image.pixelColor(image.width() - 1, top);
    // The limits start crossed over, left at the image width and right at -1, so if no pixel
    // passes the brightness test, right stays below left and the assertion after the loop fails.
    int left = image.width();
    int right = -1;
    // The scan begins at x 116, to the left of the 122 demanded below, so a text that starts too
    // early is found there and not cut off by the scan itself.
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = int(116 * s); x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > background.lightness() + 60)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "no text drawn beside the clip LED";
    // The middle of the outermost bright pixels is compared, not the label's geometry, so a wrong
    // alignment fails even when the label sits in the right place. At factor 1.5 the middle must
    // be within 3 pixels of 207.
    EXPECT_NEAR((left + right) / 2.0, 138 * s, 2 * s) << "drawn from " << left << " to " << right;
    EXPECT_GT(left, 122 * s) << "the text starts against the clip LED";
    EXPECT_LT(right, image.width() - 1);
}

// A press on a panel that follows no receiver still opens the popup: it
// says there is none and shows only Close.
TEST_P(SennheiserMediaControlDevicePreampPanelTest, APressWithoutAReceiverOpensThePopupSayingSo)
{
    // Device() is deliberately not called, so no mirror is fed from this point.
    mPanel->SetChannelSource(mPoint.get());
    ASSERT_FALSE(mPanel->IsAssociated());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr) << "the press opened nothing";
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->GetTitle()->GetText(), "No External Device Channel");
    // Visibility is asked relative to the popup, which tells a button that was hidden itself from
    // one whose window is merely not shown.
    for (const char *name : {"mButtonGainUp", "mButtonGainDown", "mButtonMute"})
        EXPECT_FALSE(popup->GetButton(name)->isVisibleTo(popup)) << name;
    EXPECT_TRUE(popup->GetButton("mButtonClose")->isVisibleTo(popup));
    // A second press while it is open changes nothing.
    Open();
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    Click(popup->GetButton("mButtonClose"));
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
}

TEST_P(SennheiserMediaControlDevicePreampPanelTest, MetersFollowTheMirrorInTheirRanges)
{
    cUISennheiserMediaControlDevice *d = Device();
    mPanel->SetChannelSource(mPoint.get());
    d->SetRFLevel(100);
    // The meter works in 256ths of the receiver's unit: 100 * 256 = 25600.
    EXPECT_EQ(mPanel->GetRFMeter()->GetLevel(), 25600);
    // Read as a signed byte, 200 is 200 - 256 = -56, so the level falls below zero and does not
    // rise past that of 100.
    d->SetRFLevel(200); // counts as negative
    EXPECT_LT(mPanel->GetRFMeter()->GetLevel(), 0);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetMinGain(), -11520);
    EXPECT_EQ(mPanel->GetAudioMeter()->GetMaxGain(), 0);
    d->SetAudioSourceClip(1);
    EXPECT_EQ(mPanel->GetClip()->GetImage(), QImage(":/Icons/LED_ON_16.png"));
    d->SetMute(1);
    EXPECT_EQ(mPanel->GetMuteIcon()->GetImage(), QImage(":/Icons/Muted_32.png"));
}

TEST_P(SennheiserMediaControlDevicePreampPanelTest, PopupShowsTheReceiverAndSendsItsRequests)
{
    Device();
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(mPanel->IsDetailedPopupDisplayed());
    // The expected rectangle is in unscaled pixels, so it is compared only at factor 1.
    if (GetParam() == 1.0)
        EXPECT_EQ(popup->GetPopupRect(), QRect(145, 58, 500, 485));
    EXPECT_EQ(popup->GetTitle()->GetText(), "External Device Channel");
    EXPECT_EQ(popup->GetText("mDeviceName")->GetText(), "Vox 1");
    EXPECT_EQ(popup->GetText("mConnected")->GetText(), "Online");
    EXPECT_EQ(popup->GetText("mChannelFreq")->GetText(), "606.125 MHz");
    EXPECT_EQ(popup->GetText("mChannelGain")->GetText(), "-24 dB");
    // What the panel and the popup show fits where it is drawn.
    for (const auto &[screen, page] : {std::make_pair(QStringLiteral("Receiver panel"), static_cast<QWidget *>(mPanel)),
                                       std::make_pair(QStringLiteral("Receiver popup"), static_cast<QWidget *>(popup))})
    {
        const auto misfits = TextFit::Check(page, screen);
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
        // A grab to look at, saved where KV_SCREENSHOT_DIR says (if it does).
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
            page->grab().toImage().save(QStringLiteral("%1/%2-%3.png")
                                            .arg(qEnvironmentVariable("KV_SCREENSHOT_DIR"), screen)
                                            .arg(GetParam()));
    }
    // All bits set stands for no known frequency and is shown as dashes. The change is made with
    // the popup open, so this also shows that it follows the mirror and does not just read it once
    // on opening.
    mPanel->GetDevice()->SetFreq(0xFFFFFFFF);
    EXPECT_EQ(popup->GetText("mChannelFreq")->GetText(), "---.--- MHz");
    Click(popup->GetButton("mButtonGainUp"));
    Click(popup->GetButton("mButtonGainDown"));
    // A gain step is a single signed byte: 0x01 is one up and 0xFF, which is -1, is one down. The
    // requests must arrive in the order of the clicks.
    const std::vector<sReceived> steps = Rack(SP::D_GAIN_STEP);
    // The count is asserted, not just expected, because the next lines index into the vector.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].mPayload, std::vector<UBYTE>{0x01});
    EXPECT_EQ(steps[1].mPayload, std::vector<UBYTE>{0xFF});
    EXPECT_EQ(popup->GetText("mChannelGain")->GetText(), "-24 dB");
    Click(popup->GetButton("mButtonMute"));
    const std::vector<sReceived> mutes = Rack(SP::D_SET_MUTE);
    ASSERT_EQ(mutes.size(), 1u);
    EXPECT_EQ(mutes[0].mPayload, std::vector<UBYTE>{0x01});
    // Offline: "Mute", "Up" and "Down" disabled.
    mPanel->GetDevice()->SetConnected(false);
    EXPECT_EQ(popup->GetText("mConnected")->GetText(), "Offline");
    EXPECT_FALSE(popup->GetButton("mButtonMute")->isEnabled());
    EXPECT_FALSE(popup->GetButton("mButtonGainUp")->isEnabled());
}

TEST_P(SennheiserMediaControlDevicePreampPanelTest, InvalidTypeDisablesGainAndClosesThePopup)
{
    Device();
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    // Created once the popup is open, so the single signal counted is that of the close caused by
    // the next line.
    QSignalSpy closed(popup, &cPopup::PopupClosed);
    mPanel->GetDevice()->SetDeviceTypeValid(0);
    EXPECT_FALSE(mPanel->IsDetailedPopupDisplayed());
    EXPECT_EQ(closed.count(), 1);
    // The popup object outlives its closing, so its buttons can still be read. Mute depends on the
    // connection, which is still up, while the gain buttons also need a valid type.
    EXPECT_TRUE(popup->GetButton("mButtonMute")->isEnabled());
    EXPECT_FALSE(popup->GetButton("mButtonGainUp")->isEnabled());
    EXPECT_FALSE(popup->GetButton("mButtonGainDown")->isEnabled());
    // "Up" and "Down" are dimmed: their labels draw darker than the label
    // of "Mute", which stays enabled.
    const auto labelColour = [&](const char *name) {
        // Both the label and its colour may be missing. The lambda then gives an invalid colour,
        // which the assertion on the mute label catches before that colour is used as the
        // reference.
        const cTextDisplay *label = popup->GetButton(name)->findChild<cTextDisplay *>();
        return label != nullptr && label->GetFontStyle().mColour != nullptr ? *label->GetFontStyle().mColour
                                                                             : QColor();
    };
    const QColor mute = labelColour("mButtonMute");
    ASSERT_TRUE(mute.isValid());
    for (const char *dimmed : {"mButtonGainUp", "mButtonGainDown"})
        EXPECT_LT(labelColour(dimmed).lightness(), mute.lightness()) << dimmed;
}

TEST_P(SennheiserMediaControlDevicePreampPanelTest, ConfirmedUnassignFreesTheSocketAndCloses)
{
    Device();
    mPanel->SetChannelSource(mPoint.get());
    cPopup *popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->GetButton("mButtonUnassign"));
    cPopupMessage *question = popup->GetUnassignQuestion();
    ASSERT_NE(question, nullptr);
    // Only a positive answer that comes from the question the popup itself opened may unassign. A
    // refusal, or a positive result with no form behind it, leaves the popup as it was.
    popup->PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(popup->IsDisplayed());
    popup->PopupResult(nullptr, MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(popup->IsDisplayed());
    popup->PopupResult(question, MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mWireless.mRackSennheiser->ReceivedWithMethod(SP::M_SET_AUDIO_SOURCE);
    // One message for three results shows that neither the refusal nor the null form sent
    // anything.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload.size(), 68u);
}

TEST_P(SennheiserMediaControlDevicePreampPanelTest, EveryWayThePopupClosesTakesAnOpenUnassignQuestionWithIt)
{
    cUISennheiserMediaControlDevice *device = Device();
    mPanel->SetChannelSource(mPoint.get());
    // The popup's own closings act on the popup passed in, while the last one goes through the
    // captured mirror, so the closing reaches the popup by way of the panel's device.
    const std::pair<const char *, std::function<void(cPopup &)>> closings[] = {
        {"Close", [](cPopup &popup) { popup.CloseButtonPressed(); }},
        {"press outside", [](cPopup &popup) { popup.ExternalCloseRequest(QPoint(-10, -10)); }},
        {"type not valid", [device](cPopup &) { device->SetDeviceTypeValid(0); }},
    };
    for (const auto &closing : closings)
    {
        // An invalid type closes the popup, so it is made valid again at the start of every round.
        // The rounds then do not depend on their order in the table.
        device->SetDeviceTypeValid(1);
        cPopup *popup = Open();
        ASSERT_NE(popup, nullptr) << closing.first;
        ASSERT_TRUE(popup->IsDisplayed()) << closing.first;
        Click(popup->GetButton("mButtonUnassign"));
        cPopupMessage *question = popup->GetUnassignQuestion();
        ASSERT_NE(question, nullptr) << closing.first;
        // The question must be on screen before the closing runs, or its absence afterwards would
        // prove nothing.
        ASSERT_TRUE(question->IsDisplaying()) << closing.first;
        closing.second(*popup);
        EXPECT_FALSE(popup->IsDisplayed()) << closing.first;
        EXPECT_FALSE(question->IsDisplaying()) << closing.first;
    }
    EXPECT_TRUE(cCoreRunner::Settle());
    // Closing the popup is not an answer to the question: after all three rounds no unassign
    // request has reached the rack.
    EXPECT_TRUE(mWireless.mRackSennheiser->ReceivedWithMethod(SP::M_SET_AUDIO_SOURCE).empty());
}

// Every test above runs twice, once at each factor.
INSTANTIATE_TEST_SUITE_P(Factors, SennheiserMediaControlDevicePreampPanelTest, testing::Values(1.0, 1.5));
} // namespace SennheiserMediaControlDevicePreampPanelTestDetail
