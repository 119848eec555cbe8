// The metering screen's Inputs page at its largest: 128 visible inputs, each
// strip with its main, compressor and gate meters, shown in an offscreen
// window at factor 1 and fed by the local metering repeater 50 times a
// second (one rack metering pass per 20 ms tick, every level changing on
// every pass). After 2 s of warm-up, the process CPU time of all threads
// over 10 s of wall time, with the passes and paints counted. The baseline
// in the same binary runs the same passes into one plain net object that
// keeps the levels, and one plain widget of the page's size that paints as
// many bars with fillRect as the page has meters in view, 50 times a second.
// Target: the page at most 3 times the baseline's CPU per second, no pass
// skipped, no meter out of view painted. Beside, the bytes of images the
// page holds (the image cache's growth and the widgets' own) against those
// of one strip built alone.
#include "NetObjectShapeBench.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreenMeteringRepeater.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "RirizOdu/Core/MeteringDriver.h"
#include "RirizOdu/Core/MeteringSources.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"

#include "ChannelModelHolder.h"
#include "Support/ComparingReporter.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
namespace MeteringScreenBenchDetail
{
using namespace NetObjectShapeBench;
using H = cUIManagerHolder;

constexpr int TICK_MS = 20;
constexpr int WARM_UP_MS = 2000;
constexpr int MEASURE_MS = 10000;
constexpr double TARGET_RATIO = 3.0;
constexpr const char *PLAIN_LISTENER = "Metering Screen Bench Plain Listener";

struct sFigures
{
    double mCpuMsPerSecond = 0;
    long mPasses = 0;
    long mPaints = 0;
    ULONG mSkippedBlocks = 0;
    int mMetersInView = 0;
    int mMetersOutOfView = 0;
    int mOutOfViewPainted = 0;
    int mLinkedPoints = 0;
};

sFigures gPage;
sFigures gBaseline;
// The repeater parameters the page linked, for the baseline to link the same.
std::vector<UWORD> gPagePoints;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events of the widgets it watches, and which painted.
class cPaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
        {
            ++mPaints;
            mPainted.insert(watched);
        }
        return false;
    }
    void Reset()
    {
        mPaints = 0;
        mPainted.clear();
    }
    long mPaints = 0;
    QSet<QObject *> mPainted;
};

// The rack side of a pass: the meter store, "Metering Sources" publishing
// its blocks, and the local repeater informing every linked meter point.
class cPassSource
{
public:
    cPassSource()
    {
        gMeterTodBLookup = &mLookup;
        cSyscallPollLocker lock;
        mDriver = std::make_unique<cMeteringDriver>(MeteringProtocol::METERING_SOURCES_NAME, nullptr);
        mRepeater = MakeNetObject<cTouchScreenMeteringRepeater>(MeteringRepeaterProtocol::OBJECT_NAME, true,
                                                                 MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        mRepeater->CreateAssignments(MeteringProtocol::METERING_SOURCES_NAME, 0, false);
    }
    ~cPassSource()
    {
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
            mDriver.reset();
        }
        gMeterTodBLookup = nullptr;
    }
    void StartPublishing()
    {
        cSyscallPollLocker lock;
        cJTNetMessage on(1);
        on.SetLength(1);
        on.SetDataBufferUBYTE(1, 0);
        on.mMethod = MeteringProtocol::SOURCES_P_PUBLISH;
        mDriver->GetMeteringSources()->EntrypointMessage(on);
    }
    // One 20 ms tick: every stored level changes, then the sources publish.
    void Pass()
    {
        cSyscallPollLocker lock;
        // Linear levels below full scale, different on every pass, so that
        // every meter moves.
        mLevel = (mLevel + 0x0731) % 0x7000;
        for (int word = 0; word < cMeteringDriver::STORE_WORDS; ++word)
            mDriver->SetStoreWord(word, 0x100 + (mLevel + ULONG(word) * 13) % 0x7000);
        mDriver->GetMeteringSources()->ActionTick();
        ++mPasses;
    }
    // The repeater's parameters that have a listener.
    std::vector<UWORD> LinkedPoints() const
    {
        cSyscallPollLocker lock;
        std::vector<UWORD> points;
        for (UWORD p = 0; p < mRepeater->GetNumberOfParameters(); ++p)
            if (mRepeater->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + p)) > 0)
                points.push_back(UWORD(PARAMETER_BASE + p));
        return points;
    }
    ULONG Skipped() const { return mRepeater->GetSkippedBlocks(); }
    long mPasses = 0;

private:
    cMeterLevelTodBConvertLookup mLookup;
    std::unique_ptr<cMeteringDriver> mDriver;
    tNetObjectPtr<cTouchScreenMeteringRepeater> mRepeater;
    ULONG mLevel = 0;
};

// Ticks `source` every 20 ms on the GUI thread; warms up, then measures.
sFigures Measure(cPassSource &source, cPaintCounter &paints)
{
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&source] { source.Pass(); });
    ticks.start(TICK_MS);
    RunEventLoopFor(WARM_UP_MS);
    paints.Reset();
    source.mPasses = 0;
    const ULONG skippedBefore = source.Skipped();
    const double start = ProcessCpuSeconds();
    RunEventLoopFor(MEASURE_MS);
    const double cpu = ProcessCpuSeconds() - start;
    ticks.stop();
    sFigures figures;
    figures.mCpuMsPerSecond = cpu * 1e3 / (MEASURE_MS / 1e3);
    figures.mPasses = source.mPasses;
    figures.mPaints = paints.mPaints;
    figures.mSkippedBlocks = source.Skipped() - skippedBefore;
    return figures;
}

// The holder with the channel model, the name store and what the strips
// use, the peers it links to stood in for.
class cScreenRig
{
public:
    cScreenRig()
    {
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        gProjectSwitchImageFactory = &mSwitchImages;
        ChannelModelHolder::Boot(mPeers);
    }
    ~cScreenRig()
    {
        ChannelModelHolder::TakeDown();
        {
            cSyscallPollLocker lock;
            mPeers.clear();
        }
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
    }
    // Stands in for whatever else `boot` links to, and settles its links
    // while the GUI thread's queued calls run.
    void Settle(const std::function<void()> &boot)
    {
        StandInForMissingPeers(boot, [] {}, mPeers);
        for (int i = 0; i < 50; ++i)
        {
            QCoreApplication::processEvents();
            WaitUntilBuilderIdle();
        }
    }

private:
    cProjectSwitchImageFactory mSwitchImages;
    std::vector<std::unique_ptr<cPlainObject>> mPeers;
};

void BM_InputMeteringPage(benchmark::State &state)
{
    cBenchCore core;
    cPassSource source;
    for (auto _ : state)
    {
        cScreenRig rig;
        const int inputs = H::Instance()->GetChannelManager()->GetVisibleInputChannels().size();
        static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
        std::unique_ptr<cInputMeteringForm> page;
        rig.Settle([&] { page = std::make_unique<cInputMeteringForm>(cControlData(&record), nullptr); });
        page->show();
        rig.Settle([] {});
        source.StartPublishing();
        gPagePoints = source.LinkedPoints();

        cPaintCounter paints;
        // Each meter bar is the widget that paints.
        const QList<cBasicMeterWidget *> meters = page->findChildren<cBasicMeterWidget *>();
        for (cBasicMeterWidget *meter : meters)
            meter->installEventFilter(&paints);
        sFigures figures = Measure(source, paints);
        for (cBasicMeterWidget *meter : meters)
            meter->removeEventFilter(&paints);

        for (cBasicMeterWidget *meter : meters)
        {
            const bool inView = meter->isVisible() && !meter->visibleRegion().isEmpty();
            ++(inView ? figures.mMetersInView : figures.mMetersOutOfView);
            if (!inView && paints.mPainted.contains(meter))
                ++figures.mOutOfViewPainted;
        }
        figures.mLinkedPoints = int(gPagePoints.size());
        gPage = figures;
        state.SetIterationTime(figures.mCpuMsPerSecond / 1e3);
        state.counters["inputs"] = inputs;
        state.counters["passes"] = double(figures.mPasses);
        state.counters["paints"] = double(figures.mPaints);
        state.counters["meters_in_view"] = figures.mMetersInView;
        state.counters["linked_points"] = figures.mLinkedPoints;
        page.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_InputMeteringPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the last level of every point it is told of.
class cPlainListener : public cPlainObject
{
public:
    cPlainListener() : cPlainObject(PLAIN_LISTENER, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const UWORD index = UWORD(message.mMethod - PARAMETER_BASE);
        if (index < mLevels.size() && message.GetLength() >= 2)
            mLevels[index] = message.GetDataBufferSWORD(0);
    }
    std::vector<SWORD> mLevels = std::vector<SWORD>(MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS, 0);
};

// A widget of the page's size painting `bars` bars on every pass.
class cPlainBarsWidget : public QWidget
{
public:
    cPlainBarsWidget(int bars, const std::vector<SWORD> &levels) : mBars(bars), mLevels(levels)
    {
        resize(790, 557);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const int columns = 25;
        for (int bar = 0; bar < mBars; ++bar)
        {
            const int level = mLevels.empty() ? 0 : (mLevels[size_t(bar) % mLevels.size()] & 0xFF);
            const QRect cell(10 + (bar % columns) * 30, 10 + (bar / columns) * 250, 6, 200);
            painter.fillRect(cell, Qt::darkGray);
            painter.fillRect(cell.adjusted(0, 200 - level * 200 / 255, 0, 0), Qt::green);
        }
    }

private:
    int mBars;
    const std::vector<SWORD> &mLevels;
};

void BM_BaselinePlainListenerAndBars(benchmark::State &state)
{
    cBenchCore core;
    cPassSource source;
    for (auto _ : state)
    {
        std::unique_ptr<cPlainListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cPlainListener>();
            for (UWORD point : gPagePoints)
                RequestParameterLink(MeteringRepeaterProtocol::OBJECT_NAME, point, PLAIN_LISTENER, point, false,
                                     false);
        }
        WaitUntilBuilderIdle();
        source.StartPublishing();
        cPlainBarsWidget widget(gPage.mMetersInView, listener->mLevels);
        widget.show();
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, &widget, [&widget] { widget.update(); });
        repaint.start(TICK_MS);

        cPaintCounter paints;
        widget.installEventFilter(&paints);
        sFigures figures = Measure(source, paints);
        repaint.stop();
        gBaseline = figures;
        state.SetIterationTime(figures.mCpuMsPerSecond / 1e3);
        state.counters["passes"] = double(figures.mPasses);
        state.counters["paints"] = double(figures.mPaints);
        state.counters["bars"] = gPage.mMetersInView;
        cSyscallPollLocker lock;
        listener.reset();
    }
}
BENCHMARK(BM_BaselinePlainListenerAndBars)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The images a widget and its children hold themselves, by cacheKey(), with
// their bytes: those of image widgets, meter bars and backgrounds, and value
// controls. A pixmap made from a raster image keeps the image's key.
using tHeldImages = QHash<qint64, qint64>;

void AddImage(tHeldImages &held, const QImage &image)
{
    if (!image.isNull())
        held.insert(image.cacheKey(), image.sizeInBytes());
}

void AddPixmap(tHeldImages &held, const QPixmap &pixmap)
{
    if (!pixmap.isNull())
        held.insert(pixmap.cacheKey(), qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8);
}

template <typename tWidget> QList<tWidget *> SelfAndChildren(QWidget *root)
{
    QList<tWidget *> found = root->findChildren<tWidget *>();
    if (auto *self = qobject_cast<tWidget *>(root))
        found.prepend(self);
    return found;
}

tHeldImages HeldImages(QWidget *root)
{
    tHeldImages held;
    for (cImageWidget *widget : SelfAndChildren<cImageWidget>(root))
        AddImage(held, widget->GetImage());
    for (cBasicMeterWidget *meter : SelfAndChildren<cBasicMeterWidget>(root))
    {
        AddPixmap(held, meter->GetInactivePixmap());
        AddPixmap(held, meter->GetActivePixmap());
    }
    for (cMeterWidget *meter : SelfAndChildren<cMeterWidget>(root))
        AddPixmap(held, meter->GetBackgroundPixmap());
    for (cValueWidgetBase *value : SelfAndChildren<cValueWidgetBase>(root))
        for (const QImage *image : {&value->GetInactiveImage(), &value->GetActiveImage(), &value->GetDisabledImage(),
                                    &value->GetSliderImage()})
            AddImage(held, *image);
    return held;
}

// What a set of widgets added to the image cache, and what they hold beside.
struct sImageFigures
{
    qint64 mCacheBytes = 0; // the cache's growth
    qint64 mOwnBytes = 0;   // held by the widgets and not in the cache
    int mDistinct = 0;      // new cache images and the widgets' own
};

class cImageCount
{
public:
    cImageCount() { mBytesBefore = cGraphicsFactory::Instance()->CacheBytes(&mKeysBefore); }
    sImageFigures Since(QWidget *root) const
    {
        QSet<qint64> keys;
        sImageFigures figures;
        figures.mCacheBytes = cGraphicsFactory::Instance()->CacheBytes(&keys) - mBytesBefore;
        QSet<qint64> distinct = keys;
        distinct.subtract(mKeysBefore);
        const tHeldImages held = HeldImages(root);
        for (auto image = held.cbegin(); image != held.cend(); ++image)
            if (!keys.contains(image.key()))
            {
                figures.mOwnBytes += image.value();
                distinct.insert(image.key());
            }
        figures.mDistinct = distinct.size();
        return figures;
    }

private:
    qint64 mBytesBefore = 0;
    QSet<qint64> mKeysBefore;
};

// The bytes of images the Inputs page at its largest holds, beside those of
// one of its strips built alone at the size it has on the page: how far
// sharing identical images across the strips could bring the page down.
// Each is counted on an emptied cache, so that neither finds the other's.
void BM_InputMeteringPageImages(benchmark::State &state)
{
    // The page's main meter width at factor 1.
    constexpr int STRIP_MAIN_METER_WIDTH = 11;
    cBenchCore core;
    cPassSource source;
    for (auto _ : state)
    {
        cScreenRig rig;
        static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
        cGraphicsFactory::Instance()->ClearCache();
        const cImageCount beforePage;
        std::unique_ptr<cInputMeteringForm> page;
        rig.Settle([&] { page = std::make_unique<cInputMeteringForm>(cControlData(&record), nullptr); });
        page->show();
        rig.Settle([] {});
        const sImageFigures pageImages = beforePage.Since(page.get());
        const int strips = page->GetStrips().size();
        if (strips == 0)
        {
            state.SkipWithError("the page has no strips");
            break;
        }
        const QSize stripSize = page->GetStrips().first()->size();
        cChannel *channel = page->GetStrips().first()->GetChannel();

        // Hidden, the page asks for no more images while the strip is built.
        page->hide();
        QCoreApplication::processEvents();
        cGraphicsFactory::Instance()->ClearCache();
        const cImageCount beforeStrip;
        sChannelStripWidgetStyle style = cChannelMeteringForm::MeteredStripStyle();
        style.mShowTypePrefix = false;
        std::unique_ptr<cChannelStripWithMeters> strip;
        rig.Settle([&] {
            // Its own prefix: the page's strip of the channel still holds the
            // meter names made from "Input".
            strip = std::make_unique<cChannelStripWithMeters>(channel, QStringLiteral("Alone"), cControlData(&record),
                                                              page->GetSlave(), style, STRIP_MAIN_METER_WIDTH);
        });
        strip->setMinimumWidth(stripSize.width());
        strip->resize(stripSize);
        strip->show();
        rig.Settle([] {});
        const sImageFigures stripImages = beforeStrip.Since(strip.get());

        state.counters["strips"] = strips;
        state.counters["page_image_bytes"] = double(pageImages.mCacheBytes);
        state.counters["page_own_image_bytes"] = double(pageImages.mOwnBytes);
        state.counters["distinct_images"] = pageImages.mDistinct;
        state.counters["strip_image_bytes"] = double(stripImages.mCacheBytes);
        state.counters["strip_own_image_bytes"] = double(stripImages.mOwnBytes);
        state.counters["strip_distinct_images"] = stripImages.mDistinct;
        std::printf("Inputs page images: %d strips; cache %lld bytes, own %lld bytes, %d distinct images; one strip "
                    "of %dx%d alone: cache %lld bytes, own %lld bytes, %d distinct images\n",
                    strips, (long long)pageImages.mCacheBytes, (long long)pageImages.mOwnBytes, pageImages.mDistinct,
                    stripSize.width(), stripSize.height(), (long long)stripImages.mCacheBytes,
                    (long long)stripImages.mOwnBytes, stripImages.mDistinct);
        strip.reset();
        page.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_InputMeteringPageImages)->Iterations(1)->Unit(benchmark::kMillisecond);

class cMeteringScreenReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double ratio = gBaseline.mCpuMsPerSecond > 0 ? gPage.mCpuMsPerSecond / gBaseline.mCpuMsPerSecond : 0;
        const long expected = MEASURE_MS / TICK_MS;
        std::printf("Inputs page: %.1f CPU ms per s (%.1f%% of one core), %ld passes of ~%ld, %ld paints, "
                    "%d meters in view, %d out of view (%d of them painted), %d points linked, %lu blocks skipped\n",
                    gPage.mCpuMsPerSecond, gPage.mCpuMsPerSecond / 10.0, gPage.mPasses, expected, gPage.mPaints,
                    gPage.mMetersInView, gPage.mMetersOutOfView, gPage.mOutOfViewPainted, gPage.mLinkedPoints,
                    (unsigned long)gPage.mSkippedBlocks);
        std::printf("Baseline: %.1f CPU ms per s (%.1f%% of one core), %ld passes, %ld paints\n",
                    gBaseline.mCpuMsPerSecond, gBaseline.mCpuMsPerSecond / 10.0, gBaseline.mPasses,
                    gBaseline.mPaints);
        const bool met = ratio <= TARGET_RATIO && gPage.mSkippedBlocks == 0 && gPage.mOutOfViewPainted == 0;
        std::printf("Ratio %.2f (at most %.1f, no pass skipped, no meter out of view painted: %s)\n", ratio,
                    TARGET_RATIO, met ? "met" : "MISSED");
    }
};
} // namespace MeteringScreenBenchDetail
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunComparingBenchmarks<MeteringScreenBenchDetail::cMeteringScreenReporter>(&argc, argv);
}
