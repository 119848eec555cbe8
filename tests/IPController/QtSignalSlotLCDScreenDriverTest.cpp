// The Qt screen driver turns every decoded area into a QML property: its
// starting look, the colour tables, the text lengths, the slider scales,
// a signal on every store, and the hand-over of values that arrive on the
// dispatch thread to the GUI thread before they are stored.
#include "IPController/Common/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Common/QtSignalSlotLCDScreenDriver.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

namespace QtSignalSlotLCDScreenDriverTestDetail
{
namespace S = IPControllerScreenProtocol;

// The driver is a fixture member, so it is built before cCoreTest::SetUp starts the core and
// destroyed after TearDown has shut it down. Tests on this fixture therefore call the setters
// directly and send nothing through the router.
class QtSignalSlotLCDScreenDriverTest : public cCoreTest
{
protected:
    cQtSignalSlotLCDScreenDriver mDriver{"Test IP Controller LCD Screen 01"};
};

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }
} // namespace QtSignalSlotLCDScreenDriverTestDetail

using namespace QtSignalSlotLCDScreenDriverTestDetail;

TEST_F(QtSignalSlotLCDScreenDriverTest, StartsWhiteBorderedWithDarkKeysAndNoTextColour)
{
    // Pure white is not an entry of the backlight table, whose lightest grey is 225, so this
    // starting value cannot come from a lookup of colour 7.
    EXPECT_EQ(mDriver.GetBorderColour(), Rgb(255, 255, 255));
    EXPECT_FALSE(mDriver.GetTextColour().isValid());
    for (const QColor &colour :
         {mDriver.GetMixSendColour(), mDriver.GetNorthButtonWidgetOffColour(), mDriver.GetNorthButtonWidgetOnColour(),
          mDriver.GetSouthButtonWidgetOffColour(), mDriver.GetSouthButtonWidgetOnColour()})
        EXPECT_EQ(colour, Rgb(30, 30, 30));
    // One step lighter than the 30, 30, 30 of the keys, so the two defaults must not be merged
    // into one constant.
    EXPECT_EQ(mDriver.getLCDDefaultColour(), Rgb(31, 31, 31));
    EXPECT_TRUE(mDriver.GetNorthText().isEmpty());
    EXPECT_TRUE(mDriver.GetMidAreaText2().isEmpty());
    EXPECT_EQ(mDriver.GetSouthWidgetType(), 0);
    EXPECT_EQ(mDriver.GetSouthPanWidgetValue(), 0.0);
}

TEST_F(QtSignalSlotLCDScreenDriverTest, BacklightAndKeyPictureColoursFollowTheirTables)
{
    // The position in the array is the enum value, so the order matters. Values 0 and 8 both give
    // the dark 30, 30, 30.
    const QColor backlight[] = {Rgb(30, 30, 30),   Rgb(255, 69, 74),  Rgb(46, 204, 113), Rgb(245, 215, 110),
                                Rgb(68, 108, 179), Rgb(200, 80, 200), Rgb(78, 205, 196), Rgb(225, 225, 225),
                                Rgb(30, 30, 30)};
    for (int c = 0; c <= 8; ++c)
        EXPECT_EQ(mDriver.LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours(c)), backlight[c]) << c;
    const QColor pictures[] = {Rgb(130, 130, 130), Rgb(237, 28, 36), Rgb(140, 197, 64), Rgb(255, 242, 0),
                               Rgb(0, 174, 239)};
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(mDriver.ButtonImageTypeToQColor(eLCDButtonImages(p)), pictures[p]) << p;
    // The collector has to exist before the lookup below, or the trace would be missed.
    cTraceCollector traces;
    // Only pictures 0 to 4 have a colour. Any other value, here 7, must fall back to light grey
    // and leave one trace.
    EXPECT_EQ(mDriver.ButtonImageTypeToQColor(eLCDButtonImages(7)), Rgb(225, 225, 225));
    EXPECT_EQ(traces.Count("Unknown eLCDButtonImages type"), 1);
    // The trace line is split at its tabs and its first field must end with the word "type", which
    // proves that no number follows it. value(0) gives an empty string when nothing matched, so a
    // missing trace fails the check and does not index an empty list.
    EXPECT_TRUE(traces.Matching("Unknown eLCDButtonImages type").value(0).section('\t', 0, 0).endsWith("type"))
        << "the line names no number: " << qPrintable(traces.Matching("Unknown eLCDButtonImages").join('\n'));

    // Setting the border also sets the text colour: it was invalid at the start and is white after
    // this one call.
    mDriver.SetBorderColour(eIPCtlrLCDBacklightColours(2));
    EXPECT_EQ(mDriver.GetBorderColour(), Rgb(46, 204, 113));
    EXPECT_EQ(mDriver.GetTextColour(), Rgb(255, 255, 255));
    // The first picture colours the key's off state and the second its on state, here grey 130 and
    // yellow.
    mDriver.SetSouthButtonImages(LCD_BUTTON_IMAGE_OFF, LCD_BUTTON_IMAGE_YELLOW);
    EXPECT_EQ(mDriver.GetSouthButtonWidgetOffColour(), Rgb(130, 130, 130));
    EXPECT_EQ(mDriver.GetSouthButtonWidgetOnColour(), Rgb(255, 242, 0));
}

TEST_F(QtSignalSlotLCDScreenDriverTest, TextsAreCutToTheirAreas)
{
    // Twelve characters, longer than each area: the second middle text keeps nine and ends in
    // "Voca", the other areas keep ten and end in "Vocal".
    const std::string twelve = "Lead Vocal 1";
    mDriver.SetMidAreaText2(twelve);
    EXPECT_EQ(mDriver.GetMidAreaText2(), "Lead Voca");
    mDriver.SetMidAreaText1(twelve);
    EXPECT_EQ(mDriver.GetMidAreaText1(), "Lead Vocal");
    mDriver.SetNorthTextWidgetText(twelve);
    EXPECT_EQ(mDriver.GetNorthText(), "Lead Vocal");
    mDriver.SetSouthButtonText(twelve);
    EXPECT_EQ(mDriver.GetSouthText(), "Lead Vocal");
    // Ten characters, not ten bytes.
    std::string accents;
    // Eleven accented letters of two bytes each make 22 bytes. A cut at ten bytes would leave five
    // letters, while the expected result has ten.
    for (int n = 0; n < 11; ++n)
        accents += "\xC3\xA9";
    // The button text is read back through the same getter as the text widget above, so the last
    // of the two setters to run wins.
    mDriver.SetNorthButtonText(accents);
    EXPECT_EQ(mDriver.GetNorthText(), QString(10, QChar(0xE9)));
}

TEST_F(QtSignalSlotLCDScreenDriverTest, SlidersAndBarsAreScaledToTheirRanges)
{
    struct sPan
    {
        SBYTE mByte;
        double mValue;
    };
    // The two halves have different divisors: -128 / 128 gives -1.0 and 127 / 127 gives 1.0. With
    // 128 for both, the top would stop at about 0.992; with 127 for both, the bottom would pass
    // -1.0.
    for (const sPan &pan : {sPan{-128, -1.0}, sPan{0, 0.0}, sPan{127, 1.0}, sPan{-64, -0.5}})
    {
        mDriver.SetSouthPanWidgetValue(pan.mByte);
        EXPECT_DOUBLE_EQ(mDriver.GetSouthPanWidgetValue(), pan.mValue) << int(pan.mByte);
    }
    mDriver.SetEastFaderWidgetValue(255);
    EXPECT_DOUBLE_EQ(mDriver.GetEastFaderWidgetValue(), 1.0);
    // Faders, meters and gains are unsigned and divide by 255, so 51 / 255 is 0.2.
    mDriver.SetEastMeterWidgetValue(51);
    EXPECT_DOUBLE_EQ(mDriver.GetEastMeterWidgetValue(), 0.2);
    mDriver.SetSouthGainWidgetValue(0);
    EXPECT_DOUBLE_EQ(mDriver.GetSouthGainWidgetValue(), 0.0);
}

TEST_F(QtSignalSlotLCDScreenDriverTest, EveryStoreIsAnnouncedEvenWhenNothingChanged)
{
    QSignalSpy border(&mDriver, &cQtSignalSlotLCDScreenDriver::BorderColourChanged);
    QSignalSpy text(&mDriver, &cQtSignalSlotLCDScreenDriver::TextColourChanged);
    QSignalSpy state(&mDriver, &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetStateChanged);
    QSignalSpy north(&mDriver, &cQtSignalSlotLCDScreenDriver::NorthTextChanged);
    mDriver.SetBorderColour(eIPCtlrLCDBacklightColours(1));
    // The same colour again must still raise both signals, since border and text colour are
    // announced together. That is why each count below is 2.
    mDriver.SetBorderColour(eIPCtlrLCDBacklightColours(1));
    mDriver.SetNorthButtonWidgetState(false);
    // The north text is already empty at the start, so this too is a store without a change.
    mDriver.SetNorthTextWidgetText("");
    EXPECT_EQ(border.count(), 2);
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(north.count(), 1);
}

TEST_F(QtSignalSlotLCDScreenDriverTest, AValueFromAnotherThreadIsStoredOnTheGuiThread)
{
    QSignalSpy changed(&mDriver, &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed);
    QThread *storedOn = nullptr;
    // A direct connection runs the lambda on whichever thread emits the signal. The default
    // connection type would queue it to the driver's own thread and hide a store made on the wrong
    // one.
    QObject::connect(&mDriver, &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed, &mDriver,
                     [&] { storedOn = QThread::currentThread(); }, Qt::DirectConnection);
    // Joining first proves that the setter has returned, so the empty text checked next means the
    // value is waiting in the event queue and is not merely late.
    std::thread dispatch([this] { mDriver.SetMidAreaText2("Kick"); });
    dispatch.join();
    // Not yet: the GUI thread has not come round to it.
    EXPECT_TRUE(mDriver.GetMidAreaText2().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(mDriver.GetMidAreaText2(), "Kick");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storedOn, QThread::currentThread());
}

TEST(QtSignalSlotLCDScreenDriverRunning, MessagesThroughTheRouterReachTheProperties)
{
    // Declared before the driver, so the core is running when the driver is built and is still
    // there when the driver is destroyed.
    cCoreRunner core;
    cQtSignalSlotLCDScreenDriver driver("Test IP Controller LCD Screen 04");
    const UWORD handle = driver.GetNetObject()->GetHandle();
    ASSERT_TRUE(core.Post(handle, S::P_SOUTH_WIDGET, {1, 0, 1, 1, 'M', 'u', 't', 'e', 0}));
    // The wait below watches only this second message. The checks on the south widget rely on the
    // first one having been stored before it.
    ASSERT_TRUE(core.Post(handle, S::P_MID_AREA_TEXT_2, {'G', 't', 'r', 0}));
    // The wait has to process Qt events, because the stores are made by the GUI thread, which is
    // this one.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return driver.GetMidAreaText2() == "Gtr"; }));
    EXPECT_EQ(driver.GetSouthWidgetType(), 1);
    EXPECT_TRUE(driver.GetSouthButtonWidgetState());
    EXPECT_EQ(driver.GetSouthButtonWidgetOnColour(), Rgb(237, 28, 36));
    EXPECT_EQ(driver.GetSouthText(), "Mute");
}

TEST(QtSignalSlotLCDScreenDriverRunning, DestroyingTheDriverWhileMessagesWaitIsSafe)
{
    cCoreRunner core;
    // Repeated because the point that dispatch has reached when the driver goes away differs from
    // round to round.
    for (int round = 0; round < 20; ++round)
    {
        auto driver = std::make_unique<cQtSignalSlotLCDScreenDriver>("Test IP Controller LCD Screen 05");
        const UWORD handle = driver->GetNetObject()->GetHandle();
        for (int n = 0; n < 50; ++n)
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, S::P_MID_AREA_TEXT_1,
                                               {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 0}));
        // Nothing waits for the fifty messages, so some may still be queued here. Processing
        // events afterwards would run any store that had outlived its driver.
        driver.reset();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Test IP Controller LCD Screen 05"), nullptr);
}

TEST(QtSignalSlotIPCtlrBrightnessDriverTest, KeepsNothingOfTheBrightness)
{
    cCoreRunner core;
    cQtSignalSlotIPCtlrBrightnessDriver driver("Test IP Controller Brightness Object");
    ASSERT_NE(driver.GetNetObject(), nullptr);
    QSignalSpy changed(&driver, &cQtSignalSlotIPCtlrBrightnessDriver::BrightnessValueChanged);
    ASSERT_TRUE(core.Post(driver.GetNetObject()->GetHandle(), NRUnitObjectsProtocol::P_STATE,
                          {0x02, 0x00, 0x02, 0x00, 0x02, 0x00}));
    // Gives a queued change the chance to arrive, so the count of 0 is not just a matter of
    // timing.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    // Its one property is the scenes' lightening factor, which stays 1
    // whatever the unit is sent.
    ASSERT_EQ(driver.metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount() + 1);
    // Inherited properties come first in a meta object, so the count of QObject's own properties
    // is the index of the first one this class adds.
    const QMetaProperty brightness = driver.metaObject()->property(QObject::staticMetaObject.propertyCount());
    EXPECT_STREQ(brightness.name(), "brightnessValue");
    EXPECT_TRUE(brightness.isConstant());
    EXPECT_DOUBLE_EQ(brightness.read(&driver).toDouble(), 1.0);
}
