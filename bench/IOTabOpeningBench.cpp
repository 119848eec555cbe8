// The first opening of each tab of the I/O screen, as a user meets it: the
// screen's host over 128 inputs (16 stereo pairs), every input patched,
// offscreen with the software Quick backend at factor 1. A matrix makes
// the cells of its open header blocks only once its tab is first shown,
// and a block's cells only once its own tab is first opened, so those are
// the moments the screen can stall. Each iteration builds the screen anew
// on another tab and then opens the one timed: of its four tabs (outputs,
// inputs, tie lines, virtual sound check), and then, on each tab, of every
// socket location and channel group block not open at first, one after
// the other. The time of an iteration is the longest stall in it: the
// longest the event loop went without coming round (a zero timer ticking
// in it), from the press until the screen has drawn and stayed quiet. The
// budget: no stall over 50 ms.
#include "PatchingMatrixRig.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
namespace IOTabOpeningBenchDetail
{
using NetObjectShapeBench::cBenchCore;
using PatchingMatrixRig::Settle;

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr double STALL_BUDGET_MS = 50.0;
// After the press the screen counts as settled once it has drawn and its
// loop has come round this long with no stall of more than a frame's
// worth.
constexpr qint64 QUIET_MS = 400;
constexpr qint64 QUIET_STALL_MS = 20;
// An opening that has not settled by then is reported as it stands.
constexpr qint64 LONGEST_WAIT_MS = 5000;

const char *const TAB_NAMES[] = {"Outputs", "Inputs", "Tie Lines", "Virtual SoundCheck"};
constexpr int TABS = 4;

cBenchCore *gCore = nullptr;
PatchingMatrixRig::cModelRig *gModel = nullptr;

void Boot()
{
    if (!gCore)
        gCore = new cBenchCore;
    if (!gModel)
        gModel = new PatchingMatrixRig::cModelRig;
}

// The longest stall of each benchmark over all its iterations, the cells
// its openings made, and its longest time to the first frame.
struct sWorst
{
    double mStallMs = 0;
    double mFirstFrameMs = 0;
    int mCellsMade = 0;
    QString mWhat;
};
std::map<std::string, sWorst> gWorst;

// The cell items every header region under `root` holds.
int HeldCells(const QQuickItem *root)
{
    int held = 0;
    for (const cPatchingMatrixHeaderRegion *region : root->findChildren<cPatchingMatrixHeaderRegion *>())
        held += region->GetHeldCellCount();
    return held;
}

struct sOpening
{
    double mStallMs = 0;
    double mFirstFrameMs = 0;
    int mCellsMade = 0;
};

// Runs `open` from the event loop and keeps the loop going until the view
// has drawn and has been quiet a while: the longest time between two ticks
// of a zero timer, the time to the view's first frame after `open`, and
// the cells made meanwhile.
sOpening TimeOpening(QQuickWidget *view, const std::function<void()> &open)
{
    sOpening result;
    const int heldBefore = HeldCells(view->rootObject());
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    qint64 opened = -1;
    qint64 drawn = -1;
    qint64 quietSince = -1;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - lastTick;
        lastTick = now;
        if (opened < 0)
            return;
        longest = std::max(longest, gap);
        if (gap > QUIET_STALL_MS * 1000000)
            quietSince = now;
    });
    const QMetaObject::Connection frames =
        QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, [&] {
            if (opened >= 0 && drawn < 0)
                drawn = clock.nsecsElapsed();
        });
    QTimer::singleShot(0, [&] {
        opened = clock.nsecsElapsed();
        lastTick = opened;
        quietSince = opened;
        open();
    });
    lastTick = clock.nsecsElapsed();
    ticker.start();
    while (clock.elapsed() < LONGEST_WAIT_MS)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (drawn >= 0 && quietSince >= 0 && clock.nsecsElapsed() - std::max(quietSince, drawn) > QUIET_MS * 1000000)
            break;
    }
    ticker.stop();
    QObject::disconnect(frames);
    result.mStallMs = double(longest) * 1e-6;
    result.mFirstFrameMs = drawn >= 0 ? double(drawn - opened) * 1e-6 : -1;
    result.mCellsMade = HeldCells(view->rootObject()) - heldBefore;
    return result;
}

// The I/O screen's host, built and shown on `tab`, and settled.
std::unique_ptr<cPatchingMatrixWidget> ScreenOn(cControlData::cControlDataInternal &record, int tab)
{
    auto widget = std::make_unique<cPatchingMatrixWidget>(cControlData(&record), nullptr);
    widget->resize(WIDTH, HEIGHT);
    widget->setTabIndex(tab);
    widget->show();
    Settle();
    return widget;
}

// The screen's own tab bar: what a press on one of its tabs sets.
QQuickItem *IOTabBar(QQuickWidget *view)
{
    return view->rootObject() ? view->rootObject()->findChild<QQuickItem *>(QStringLiteral("ioTabBar")) : nullptr;
}

// The matrix the screen shows.
cQuickMatrix *ShownMatrix(QQuickWidget *view)
{
    if (!view->rootObject())
        return nullptr;
    for (cQuickMatrix *matrix : view->rootObject()->findChildren<cQuickMatrix *>())
        if (matrix->isVisible() && matrix->IsInitialised())
            return matrix;
    return nullptr;
}

void Record(const std::string &benchmark, const sOpening &opening, const QString &what)
{
    sWorst &worst = gWorst[benchmark];
    if (opening.mStallMs > worst.mStallMs)
    {
        worst.mStallMs = opening.mStallMs;
        worst.mWhat = what;
    }
    worst.mFirstFrameMs = std::max(worst.mFirstFrameMs, opening.mFirstFrameMs);
    worst.mCellsMade = std::max(worst.mCellsMade, opening.mCellsMade);
}

void DropScreen(std::unique_ptr<cPatchingMatrixWidget> &screen)
{
    screen.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
}

// The first showing of one of the screen's tabs, from another one.
void BM_FirstOpeningOfIOTab(benchmark::State &state)
{
    Boot();
    const int tab = int(state.range(0));
    state.SetLabel(TAB_NAMES[tab]);
    cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    for (auto _ : state)
    {
        std::unique_ptr<cPatchingMatrixWidget> screen = ScreenOn(record, tab == 0 ? 1 : 0);
        QQuickItem *bar = IOTabBar(screen.get());
        if (!bar)
        {
            state.SkipWithError("the I/O screen has no tab bar");
            return;
        }
        const sOpening opening = TimeOpening(screen.get(), [bar, tab] { bar->setProperty("currentTabId", tab); });
        state.SetIterationTime(opening.mStallMs * 1e-3);
        state.counters["first_frame_ms"] = opening.mFirstFrameMs;
        state.counters["cells_made"] = opening.mCellsMade;
        Record("BM_FirstOpeningOfIOTab/" + std::to_string(tab), opening, QString::fromLatin1(TAB_NAMES[tab]));
        DropScreen(screen);
    }
}
BENCHMARK(BM_FirstOpeningOfIOTab)->DenseRange(0, TABS - 1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first opening of each block of one tab's matrix that is closed at
// first, each on its own, one after the other: the iteration's time is
// the longest stall of them. The virtual sound-check matrix has one block
// a side, open from the start.
void BM_FirstOpeningOfBlocks(benchmark::State &state)
{
    Boot();
    const int tab = int(state.range(0));
    state.SetLabel(TAB_NAMES[tab]);
    cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    for (auto _ : state)
    {
        std::unique_ptr<cPatchingMatrixWidget> screen = ScreenOn(record, tab);
        cQuickMatrix *matrix = ShownMatrix(screen.get());
        if (!matrix)
        {
            state.SkipWithError("the tab shows no matrix");
            return;
        }
        double longest = 0;
        int blocks = 0;
        int cells = 0;
        // Each side's first tab is open from the start.
        for (bool socketSide : {true, false})
        {
            const QList<cTabInfo *> &tabs = (socketSide ? matrix->socketTabModel() : matrix->channelTabModel())->Tabs();
            for (int index = 1; index < tabs.size(); ++index)
            {
                if (!tabs[index]->visible() || !tabs[index]->enabled())
                    continue;
                const int id = tabs[index]->tabId();
                const sOpening opening = TimeOpening(screen.get(), [matrix, id, socketSide] {
                    if (socketSide)
                        matrix->socketLocationTabActivated(id, true);
                    else
                        matrix->channelTypeTabActivated(id, true);
                });
                longest = std::max(longest, opening.mStallMs);
                ++blocks;
                cells += opening.mCellsMade;
                Record("BM_FirstOpeningOfBlocks/" + std::to_string(tab), opening,
                       QStringLiteral("%1, block \"%2\"").arg(QString::fromLatin1(TAB_NAMES[tab]), tabs[index]->name()));
            }
        }
        state.SetIterationTime(longest * 1e-3);
        state.counters["blocks"] = blocks;
        state.counters["cells_made"] = cells;
        DropScreen(screen);
    }
}
BENCHMARK(BM_FirstOpeningOfBlocks)->DenseRange(0, TABS - 2)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

class cOpeningReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        double longest = 0;
        QString where;
        for (const auto &entry : gWorst)
        {
            std::printf("%s: longest stall %.1f ms (%s), first frame at most %.1f ms, cells made %d\n",
                        entry.first.c_str(), entry.second.mStallMs, qPrintable(entry.second.mWhat),
                        entry.second.mFirstFrameMs, entry.second.mCellsMade);
            if (entry.second.mStallMs > longest)
            {
                longest = entry.second.mStallMs;
                where = entry.second.mWhat;
            }
        }
        std::printf("longest stall of every first opening %.1f ms, at %s (budget %.0f ms): %s\n", longest,
                    qPrintable(where), STALL_BUDGET_MS, longest <= STALL_BUDGET_MS ? "within" : "OVER");
        std::printf("platform %s, Quick backend %s\n", qPrintable(QGuiApplication::platformName()),
                    QQuickWindow::sceneGraphBackend().isEmpty() ? "default (OpenGL)"
                                                                : qPrintable(QQuickWindow::sceneGraphBackend()));
    }
};
} // namespace IOTabOpeningBenchDetail
} // namespace

int main(int argc, char **argv)
{
    return PatchingMatrixRig::RunScreenBenchmarks<IOTabOpeningBenchDetail::cOpeningReporter>(argc, argv, [] {
        delete IOTabOpeningBenchDetail::gModel;
        delete IOTabOpeningBenchDetail::gCore;
    });
}
