// Meter messages through a meter net object: a value-and-peak message
// handled by cMeterNet, passed by the display driver to a visible 125-pixel
// peak fill meter, which turns it into pixels and sends its dirty band to
// the GUI thread. Baseline: the same messages into a cMeterNet whose
// driver does nothing. Target: at least half the baseline's rate.
//
// The benchmarks run on a second thread standing for the dispatch thread
// while the main thread runs the GUI event loop and paints.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/MeterDisplayDriverBase.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/PeakFillMeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <thread>

namespace
{
cPeakFillMeterWidget *gFillMeter = nullptr;

class cNoOpMeterDriver : public cMeterDisplayDriverBase
{
public:
    explicit cNoOpMeterDriver(const char *name) : cMeterDisplayDriverBase(name, 0x7FFF, -0x7FFF, false, 0) {}
    void NewMeterValueLog(SWORD, SWORD) override {}
};

cJTNetMessage ValueAndPeak(SWORD value, SWORD peak)
{
    cJTNetMessage message;
    message.mMethod = cMeterNet::M_METER_VALUE_NO_BALLISTICS;
    message.SetLength(4);
    message.SetDataBufferUBYTE(UBYTE(UWORD(value) >> 8), 0);
    message.SetDataBufferUBYTE(UBYTE(value), 1);
    message.SetDataBufferUBYTE(UBYTE(UWORD(peak) >> 8), 2);
    message.SetDataBufferUBYTE(UBYTE(peak), 3);
    return message;
}

// Alternates two levels, so that every message changes the meter.
void RunMessages(benchmark::State &state, cMeterNet *meter)
{
    cJTNetMessage low = ValueAndPeak(-6144, -3072);
    cJTNetMessage high = ValueAndPeak(-1280, -1000);
    bool odd = false;
    cSyscallPollLocker lock;
    for (auto _ : state)
    {
        odd = !odd;
        meter->EntrypointMessage(odd ? low : high);
    }
    state.SetItemsProcessed(state.iterations());
}

void BaselineMeterNetNoOpDriver(benchmark::State &state)
{
    cNoOpMeterDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = new cNoOpMeterDriver("Bench No-op Meter");
    }
    RunMessages(state, driver->GetMeterNet());
    cSyscallPollLocker lock;
    delete driver;
}

void MeterNetToPeakFillMeter(benchmark::State &state)
{
    cMeterWidgetDisplayDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = new cMeterWidgetDisplayDriver(gFillMeter, "Bench Fill Meter", 0x7FFF, -0x7FFF, false, 0);
    }
    RunMessages(state, driver->GetMeterNet());
    cSyscallPollLocker lock;
    delete driver;
}

BENCHMARK(BaselineMeterNetNoOpDriver)->UseRealTime();
BENCHMARK(MeterNetToPeakFillMeter)->UseRealTime();

class cMeterDriverReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BaselineMeterNetNoOpDriver"];
        const double meter = mSeconds["MeterNetToPeakFillMeter"];
        if (baseline > 0.0 && meter > 0.0)
            std::printf("Peak fill meter: %.0f messages/s, baseline %.0f messages/s: %.2f x the baseline's rate "
                        "(target >= 0.5)\n",
                        1.0 / meter, 1.0 / baseline, baseline / meter);
    }
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    QImage unlit(5, 125, QImage::Format_RGB32);
    unlit.fill(Qt::darkGray);
    QImage lit(5, 125, QImage::Format_RGB32);
    lit.fill(Qt::green);
    QImage peak(5, 125, QImage::Format_RGB32);
    peak.fill(Qt::red);
    sPeakMeterWidgetImages images;
    images.mImages[0] = unlit;
    images.mImages[1] = lit;
    images.mImages[4] = peak;
    QWidget window;
    window.resize(40, 140);
    gFillMeter = new cPeakFillMeterWidget(&window);
    gFillMeter->Init(-12288, 0, cPeakFillMeterWidget::DEFAULT_ORANGE, &images);
    gFillMeter->SetConnected(true);
    window.show();
    QApplication::processEvents();

    std::thread runner([&argc, argv]() {
        RunComparingBenchmarks<cMeterDriverReporter>(&argc, argv);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    application.exec();
    runner.join();
    delete gFillMeter;
    UninitialiseSyscall();
    return 0;
}
