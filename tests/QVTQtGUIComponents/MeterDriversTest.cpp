/*
 * Runs meter, histogram and LED drivers against a live core and checks what reaches the widgets.
 * Two probe sources send raw byte payloads; a driver linked to a source by name and parameter
 * receives them and passes the values to its widget, whose level, pixels or signals are then
 * compared. The core must be running before net objects are made, and work on net objects is done
 * under cSyscallPollLocker. After a Link, Unlink or Send the tests call Settle() before relying on
 * what was delivered, and use qWaitFor where the result also needs the GUI event loop.
 */
#include "JTNet/Core/LEDObject.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace MeterDriversTestDetail
{
// A net object that sends any payload to whatever is linked to it.
class cMeterDriversSource : public cProbe
{
public:
    using cProbe::cProbe;
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        // Held for the whole method, so building the message and handing it to the linked objects
        // happen under one lock. Callers need not take it themselves.
        cSyscallPollLocker lock;
        cJTNetMessage message;
        message.mConnectionId = 0xFFFF;
        message.mSource = 0xFFFF;
        message.mMethod = method;
        // The length is set before the bytes are written, and an empty payload gives a message of
        // length 0.
        message.SetLength(UWORD(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], int(i));
        InformOtherObjects(message);
    }
};

// Packs two signed 16-bit numbers high byte first, value before peak. The cast to UWORD makes the
// shift work on a non-negative number: -6144 is 0xE800 and gives the bytes 0xE8, 0x00.
std::vector<UBYTE> ValueAndPeak(SWORD value, SWORD peak)
{
    return {UBYTE(UWORD(value) >> 8), UBYTE(value), UBYTE(UWORD(peak) >> 8), UBYTE(peak)};
}

// The level parameter takes three bytes: the value high byte first, then a byte that is zero here.
// For example, -3000 is 0xF448 and gives 0xF4, 0x48, 0x00.
std::vector<UBYTE> Level(SWORD value)
{
    return {UBYTE(UWORD(value) >> 8), UBYTE(value), 0};
}

// The size equals that of the 5 x 125 meter it is drawn on, so one image row falls on one meter
// row and the colours can be counted without scaling.
QImage ColouredImage(const QColor &colour)
{
    QImage image(QSize(5, 125), QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class cMeterDriversTest : public testing::Test
{
protected:
    static constexpr UWORD SOURCE_VALUE = PARAMETER_BASE + 1;

    void SetUp() override
    {
        // The core comes first, because the two sources are net objects and are created under its
        // lock.
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            mSource = new cMeterDriversSource("Meter Source", 8);
            mOther = new cMeterDriversSource("Meter Other", 8);
        }
        // Slot 0 shows in the unlit rows, slot 1 in the lit rows and slot 4 in the band between
        // level and peak. Three distinct colours let Rows() tell the parts apart.
        mImages.mImages[0] = ColouredImage(Qt::blue);
        mImages.mImages[1] = ColouredImage(Qt::green);
        mImages.mImages[4] = ColouredImage(Qt::red);
        mHost->resize(200, 300);
        mHost->show();
    }
    // The order matters: the host goes first and takes its child meters and their drivers with it
    // while the core still runs. Then the sources are deleted under the lock, remaining events are
    // handled, and the core goes last.
    void TearDown() override
    {
        mHost.reset();
        {
            cSyscallPollLocker lock;
            delete mSource;
            delete mOther;
        }
        QApplication::processEvents();
        mCore.reset();
    }
    // Returns a bool instead of the pointer, since the object could be deleted once the lock is
    // released.
    static bool Exists(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }
    // The colour of each row of column 2: b(lue), g(reen), r(ed).
    static QString Rows(QWidget *meter)
    {
        // Rows run from top to bottom, so the unlit part comes first in the string. A colour that
        // matches none of the three becomes '?', which keeps one character per row and makes a
        // wrong image visible in the failure text.
        const QImage picture = meter->grab().toImage();
        QString rows;
        for (int y = 0; y < picture.height(); ++y)
        {
            const QColor colour(picture.pixel(2, y));
            rows += colour == QColor(Qt::blue)    ? 'b'
                    : colour == QColor(Qt::green) ? 'g'
                    : colour == QColor(Qt::red)   ? 'r'
                                                  : '?';
        }
        return rows;
    }

    std::unique_ptr<cCoreRunner> mCore;
    // Created with the fixture, before SetUp() runs. Meters made with this parent are owned by it
    // unless a test deletes them itself.
    std::unique_ptr<QWidget> mHost = std::make_unique<QWidget>();
    // Raw pointers owned by the fixture: TearDown() deletes both, because that has to happen under
    // the lock.
    cMeterDriversSource *mSource = nullptr;
    cMeterDriversSource *mOther = nullptr;
    sPeakMeterWidgetImages mImages;
};

// A name is read as UTF-8 into both object names.
TEST_F(cMeterDriversTest, TheWrapperAndItsMeterAreNamedInUTF8)
{
    auto *meter = new cPeakFillMeterWidget(mHost.get());
    meter->Init(-12288, 0, cPeakFillMeterWidget::DEFAULT_ORANGE, &mImages);
    auto *wrapper = new cMeterWidgetDriverWrapper(meter, "Pegel \xC3\xA9", 32767, -384, false, 0);
    // The two bytes C3 A9 are one letter in UTF-8; read as Latin-1 they would become two
    // characters and both comparisons would fail.
    EXPECT_EQ(wrapper->objectName(), QString::fromUtf8("cMeterWidgetDriverWrapper:Pegel \xC3\xA9"));
    EXPECT_TRUE(meter->objectName().endsWith(QString::fromUtf8(":Pegel \xC3\xA9"))) << meter->objectName().toStdString();
}

TEST_F(cMeterDriversTest, LinkedPeakFillMeterShowsLevelAndPeakBandSentByItsSource)
{
    auto *meter = new cPeakFillMeterWidget(mHost.get());
    meter->Init(-12288, 0, cPeakFillMeterWidget::DEFAULT_ORANGE, &mImages);
    meter->show();
    auto *wrapper = new cMeterWidgetDriverWrapper(meter, "Fill Meter", 32767, -384, false, 0);
    EXPECT_EQ(wrapper->objectName(), "cMeterWidgetDriverWrapper:Fill Meter");
    EXPECT_EQ(wrapper->GetObjectName(), "Fill Meter");
    EXPECT_EQ(meter->objectName(), "BasicPeakFillMeterWidget:Fill Meter");
    // A meter starts out disconnected, and a wrapper that exists but has no link does not change
    // that.
    EXPECT_TRUE(meter->IsDisconnected());

    wrapper->Link("Meter Source", SOURCE_VALUE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(meter->IsDisconnected());
    // -6144 is half way up the range -12288 to 0: 0.5 * 125 = 62.5, cut to 62 lit rows, which
    // leaves 63 unlit. With the peak equal to the value there is no red band.
    mSource->Send(SOURCE_VALUE, ValueAndPeak(-6144, -6144));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows(meter) == QString(63, 'b') + QString(62, 'g'); }))
        << Rows(meter).toStdString();
    // The peak -3072 is at three quarters: 0.75 * 125 = 93.75, cut to 93. The band is 93 - 62 = 31
    // rows and 125 - 93 = 32 rows stay unlit.
    mSource->Send(SOURCE_VALUE, ValueAndPeak(-6144, -3072));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Rows(meter) == QString(32, 'b') + QString(31, 'r') + QString(62, 'g'); }))
        << Rows(meter).toStdString();
    // A peak below the value is shown as the value.
    mSource->Send(SOURCE_VALUE, ValueAndPeak(-6144, -12000));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(meter->GetPeakInPixels(), 62);

    // A second link replaces the first: the old source drives nothing now.
    wrapper->Link("Meter Other", SOURCE_VALUE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Had the first link survived, this full-scale value would have raised the level from 62 to
    // 125.
    mSource->Send(SOURCE_VALUE, ValueAndPeak(0, 0));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(meter->GetLevelInPixels(), 62);
    mOther->Send(SOURCE_VALUE, ValueAndPeak(0, 0));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(meter->GetLevelInPixels(), 125);

    wrapper->Unlink();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(wrapper->IsLinked());
    EXPECT_TRUE(meter->IsDisconnected());
    // The lowest value would empty the bar if the link still existed. The level stays at 125, so
    // Unlink() marks the meter disconnected but leaves its last value in place.
    mOther->Send(SOURCE_VALUE, ValueAndPeak(-12288, -12288));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(meter->GetLevelInPixels(), 125);

    // The widget takes its wrapper and net object with it.
    QPointer<cMeterWidgetDriverWrapper> guard(wrapper);
    // Only the meter is deleted here. The guard turns null when the wrapper is destroyed, and the
    // registry lookup shows that the net object's name has gone as well.
    delete meter;
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(Exists("Fill Meter"));
}

TEST_F(cMeterDriversTest, LinkBeforeSetUpIsRefusedAndBallisticMetersUseTheLevelParameter)
{
    cTraceCollector traces;
    auto *meter = new cMeterWidget(mHost.get());
    // The wrapper is made before the meter has been through Init(), which is the state in which
    // Link() must refuse. The same wrapper is used again afterwards, so a refused link must not
    // spoil a later one.
    auto *wrapper = new cMeterWidgetDriverWrapper(meter, "Bar Meter", 32767, -32767, false, 0);
    wrapper->Link("Meter Source", PARAMETER_BASE, 0);
    EXPECT_EQ(traces.Count("Don't attempt to Link() before Setup()"), 1);
    EXPECT_FALSE(wrapper->IsLinked());

    // This look takes values through the net object's ballistics (0x1000).
    meter->Init(-12800, 0, cMeterWidget::DEFAULT_METER_BALLISTICS);
    ASSERT_FALSE(meter->UseDisplayValueNoBallistics());
    wrapper->Link("Meter Source", PARAMETER_BASE, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // A single message is enough to bring the level to exactly -3000 with the steps of 32767 and
    // -32767 given to the wrapper.
    mSource->Send(PARAMETER_BASE, Level(-3000));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(meter->GetLevel(), -3000);

    wrapper->SetAttackAndDecayStep(100, -200);
    EXPECT_EQ(wrapper->GetAttackStep(), 100);
    EXPECT_EQ(wrapper->GetDecayStep(), -200);
    {
        // The net object is read directly here, past the wrapper, so the lock is needed. It shows
        // that the new steps reached the object as well as the wrapper's own getters.
        cSyscallPollLocker lock;
        cMeterNet *net = wrapper->GetDriver()->GetMeterNet();
        EXPECT_EQ(net->GetAttackStep(), 100);
        EXPECT_EQ(net->GetDecayStep(), -200);
    }
}

TEST_F(cMeterDriversTest, StereoContainerSplitsItsWidthAndFollowsTheChannel)
{
    struct sCase
    {
        int mWidth;
        QRect mLeft;
        QRect mRight;
    };
    // An even width splits into two equal halves. At 21 both halves are 11 wide and the right one
    // starts at 21 - 11 = 10, so they share column 10 and stay equal in size.
    const sCase cases[] = {{20, QRect(0, 0, 10, 200), QRect(10, 0, 10, 200)},
                           {21, QRect(0, 0, 11, 200), QRect(10, 0, 11, 200)}};
    for (const sCase &row : cases)
    {
        cStereoReadyMeterContainer container(mHost.get());
        container.resize(row.mWidth, 200);
        container.Init(-12288, 0);
        container.show();
        // In mono the left meter fills the whole container and the right one is hidden, so its
        // geometry has no meaning then.
        EXPECT_EQ(container.GetLeftMeter()->geometry(), QRect(0, 0, row.mWidth, 200));
        EXPECT_TRUE(container.GetRightMeter()->isHidden());
        container.SetStereo(true);
        EXPECT_EQ(container.GetLeftMeter()->geometry(), row.mLeft) << row.mWidth;
        EXPECT_EQ(container.GetRightMeter()->geometry(), row.mRight) << row.mWidth;
        EXPECT_FALSE(container.GetRightMeter()->isHidden());
        EXPECT_EQ(container.GetLeftMeter()->minimumSizeHint(), QSize(2, 3));
        container.SetStereo(false);
        EXPECT_EQ(container.GetLeftMeter()->geometry(), QRect(0, 0, row.mWidth, 200));
        EXPECT_TRUE(container.GetRightMeter()->isHidden());
        container.SetStereo(true);
        // Init makes it mono again.
        container.Init(-12288, 0);
        EXPECT_FALSE(container.IsStereo());
        EXPECT_TRUE(container.GetRightMeter()->isHidden());
    }
}

TEST_F(cMeterDriversTest, StereoWrapperDropsOrKeepsItsLinksOnAChannelChange)
{
    auto *container = new cStereoReadyMeterContainer(mHost.get());
    container->resize(20, 200);
    container->Init(-12288, 0);
    auto *wrapper = new cStereoReadyMeterDriverWrapper(container, "Pair ");
    // The name given to the wrapper is a prefix. Each channel has its own net object, and both
    // names must be free in the registry.
    EXPECT_EQ(wrapper->GetLeftAudioObjectName(), "Pair L-M Ch");
    EXPECT_EQ(wrapper->GetRightAudioObjectName(), "Pair R Ch");
    {
        cSyscallPollLocker lock;
        // The cast does not check the type, so the name must belong to a meter object. The steps
        // read below are the ones this wrapper uses when its caller gives none.
        auto *net = static_cast<cMeterNet *>(gRegistryRouter->FindObjectByName("Pair R Ch"));
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->GetDecayStep(), -384);
        EXPECT_EQ(net->GetAttackStep(), 32767);
    }

    // The last argument decides what a channel change does to the links: false drops them, true
    // keeps them. Left and right listen to different parameters of one source.
    wrapper->Link("Meter Source", PARAMETER_BASE + 1, PARAMETER_BASE + 2, 0, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(wrapper->IsLeftLinked());
    EXPECT_TRUE(wrapper->IsRightLinked());
    // The container is still mono, yet the hidden right meter takes its value.
    mSource->Send(PARAMETER_BASE + 2, ValueAndPeak(-1000, -1000));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(container->GetRightMeter()->GetLevel(), -1000);

    wrapper->SetStereo(true);
    EXPECT_TRUE(container->IsStereo());
    EXPECT_FALSE(wrapper->IsLeftLinked());
    EXPECT_FALSE(wrapper->IsRightLinked());
    ASSERT_TRUE(cCoreRunner::Settle());
    mSource->Send(PARAMETER_BASE + 2, ValueAndPeak(-2000, -2000));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(container->GetRightMeter()->GetLevel(), -1000) << "the link is gone";

    wrapper->Link("Meter Source", PARAMETER_BASE + 1, PARAMETER_BASE + 2, 0, true);
    // This time the links were made with true, so going back to mono leaves both in place.
    wrapper->SetStereo(false);
    EXPECT_TRUE(wrapper->IsLeftLinked());
    EXPECT_TRUE(wrapper->IsRightLinked());
    EXPECT_FALSE(container->IsStereo());

    delete container;
    EXPECT_FALSE(Exists("Pair L-M Ch"));
    EXPECT_FALSE(Exists("Pair R Ch"));
}

TEST_F(cMeterDriversTest, HistogramKeepsTheNewestValuesAndFollowsItsBypass)
{
    cHistogramDriverQObject histogram(nullptr, "Gate Histogram", 3);
    EXPECT_EQ(histogram.objectName(), "Gate Histogram");
    // Both spies exist before the links are made, so no signal caused by a link or a value is
    // missed.
    QSignalSpy cached(&histogram, &cHistogramDriverQObject::CacheUpdated);
    QSignalSpy enabled(&histogram, &cHistogramDriverQObject::EnabledChanged);
    histogram.LinkMeteringParameter("Meter Source", PARAMETER_BASE, 0);
    histogram.LinkBypassParameter("Meter Other", PARAMETER_BASE + 3, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Four values go into a history of three: -100 drops out, and index 0 holds the oldest one
    // left, -2000. Settling after each value keeps the order and gives one CacheUpdated per value.
    for (SWORD value : {-100, -2000, 300, -50})
    {
        mSource->Send(PARAMETER_BASE, Level(value));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return cached.count() == 4; }));
    const circular_buffer<short> *history = histogram.GetHistory();
    ASSERT_EQ(history->size(), 3u);
    EXPECT_EQ(history->at(0), -2000);
    EXPECT_EQ(history->at(1), 300);
    EXPECT_EQ(history->at(2), -50);

    // After Reset() each slot the history holds reads -32767.
    histogram.Reset();
    for (unsigned i = 0; i < history->size(); ++i)
        EXPECT_EQ(history->at(i), -32767);

    // A payload byte of 1 on the linked bypass parameter leads to one EnabledChanged and to
    // IsEnabled() being true.
    mOther->Send(PARAMETER_BASE + 3, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return enabled.count() == 1; }));
    EXPECT_TRUE(histogram.IsEnabled());
}

TEST_F(cMeterDriversTest, LEDDriverShowsTheStateOfItsSource)
{
    auto *led = new cLEDWidget(mHost.get());
    led->show();
    cLEDWidgetDriver *driver = nullptr;
    {
        // The driver is a net object, so it is created under the lock. The block ends before
        // Settle() is called.
        cSyscallPollLocker lock;
        driver = new cLEDWidgetDriver(led, "Gate LED");
    }
    EXPECT_EQ(led->objectName(), "Gate LED");
    driver->Link("Meter Source", PARAMETER_BASE + 4, 0);
    ASSERT_TRUE(cCoreRunner::Settle());
    mSource->Send(PARAMETER_BASE + 4, {1});
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return led->GetState(); }));
    mSource->Send(PARAMETER_BASE + 4, {0});
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !led->GetState(); }));
    // Taken only after the last wait and held to the end of the test, so that the driver is
    // deleted under it. The LED still belongs to the host and outlives its driver.
    cSyscallPollLocker lock;
    delete driver;
}
} // namespace MeterDriversTestDetail
