// A meter fed from a plain (message-dispatch) thread: NewMeterValueLog on a
// visible 5 x 125 meter with alternating levels, each sending its dirty
// band to the GUI thread, against a baseline that posts one bare queued
// call carrying a QRect per update. Target: at least 0.8 times the
// baseline's rate. Repeated equal levels post nothing and must cost no
// more than 0.1 times the baseline per call.
//
// The benchmarks run on a second thread while the main thread runs the
// GUI event loop, which drains the queued bands and paints.
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMetaObject>
#include <QRect>
#include <QWidget>

#include <cstdio>
#include <thread>

namespace
{
cMeterWidget *gMeter = nullptr;
QWidget *gReceiver = nullptr;

void MeterAlternatingLevels(benchmark::State &state)
{
    short level = -6400;
    for (auto _ : state)
    {
        level = level == -6400 ? short(-1280) : short(-6400);
        gMeter->NewMeterValueLog(level, level);
    }
    state.SetItemsProcessed(state.iterations());
}

void MeterEqualLevels(benchmark::State &state)
{
    gMeter->NewMeterValueLog(-3000, -3000);
    for (auto _ : state)
        gMeter->NewMeterValueLog(-3000, -3000);
    state.SetItemsProcessed(state.iterations());
}

void BaselineQueuedRect(benchmark::State &state)
{
    int top = 0;
    for (auto _ : state)
    {
        top = top == 0 ? 60 : 0;
        const QRect band(0, top, 3, 60);
        QMetaObject::invokeMethod(
            gReceiver, [band]() { gReceiver->update(band); }, Qt::QueuedConnection);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BaselineQueuedRect)->UseRealTime();
BENCHMARK(MeterAlternatingLevels)->UseRealTime();
BENCHMARK(MeterEqualLevels)->UseRealTime();

class cMeterReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BaselineQueuedRect"];
        if (baseline <= 0.0)
            return;
        const double alternating = mSeconds["MeterAlternatingLevels"];
        const double equal = mSeconds["MeterEqualLevels"];
        if (alternating > 0.0)
            std::printf("Alternating levels: %.2f x the baseline's rate (target >= 0.8)\n", baseline / alternating);
        if (equal > 0.0)
            std::printf("Equal levels: %.3f x the baseline's cost per call (target <= 0.1)\n", equal / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    QWidget window;
    window.resize(40, 140);
    gMeter = new cMeterWidget(&window);
    gMeter->setGeometry(0, 0, 5, 125);
    gMeter->Init(-12800, 0, cMeterWidget::DEFAULT_METER);
    gMeter->SetConnected(true);
    gReceiver = new QWidget(&window);
    gReceiver->setGeometry(10, 0, 5, 125);
    window.show();
    QApplication::processEvents();

    std::thread runner([&argc, argv]() {
        RunComparingBenchmarks<cMeterReporter>(&argc, argv);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    application.exec();
    runner.join();
    return 0;
}
