// The input patching matrix at its largest on the I/O screen's own host:
// 128 inputs (16 stereo pairs), every input patched, every socket tab and
// both channel tabs open, offscreen with the software Quick backend (or,
// with QT_QPA_PLATFORM=xcb under xvfb-run, the default OpenGL backend) at
// factor 1 and zoom 1. Two figures: one forced full frame (a grab of the
// view), and one patch change (assign() of one crosspoint through the channel model
// and the send/receive point manager, until the moved cell is drawn in
// the next frame). The baseline in the same binary is a plain QML grid in
// a view of the same size, over the matrix's zoom area at the matrix's
// zoom: one Rectangle per patched cell and a Rectangle and Text per header
// cell over the same tiled empty-cell image; one full
// frame, and one Rectangle moved plus one frame. Targets: the full frame at
// most 1.5 times the baseline frame; the patch change at most 2 times the
// baseline move and under 16 ms.
#include "PatchingMatrixRig.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace
{
namespace PatchingMatrixBenchDetail
{
using namespace NetObjectShapeBench;
using PatchingMatrixRig::PAIRS;
using PatchingMatrixRig::Settle;

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr double FRAME_TARGET = 1.5;
constexpr double MOVE_TARGET = 2.0;
constexpr double MOVE_BUDGET_MS = 16.0;
constexpr double ZOOM = 1.0;

// The matrix's zoom area as shown: its zoom and its place in the window.
QQuickItem *ShownZoomArea(QQuickWidget *view)
{
    if (!view->rootObject())
        return nullptr;
    for (QQuickItem *area : view->rootObject()->findChildren<QQuickItem *>(QStringLiteral("zoomArea")))
        if (area->isVisible())
            return area;
    return nullptr;
}

// The I/O screen's host showing the inputs over the benchmarks' model.
class cMatrixRig
{
public:
    cMatrixRig()
    {
        mRecord = {nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
        mWidget = std::make_unique<cPatchingMatrixWidget>(cControlData(&mRecord), nullptr);
        mWidget->resize(WIDTH, HEIGHT);
        mWidget->setTabIndex(1);
        mWidget->show();
        Settle();
        mMatrix = mWidget->rootObject() ? mWidget->rootObject()->findChild<cQuickInputMatrix *>() : nullptr;
        if (!mMatrix)
            return;
        // Every tab open.
        for (int tab = 1; tab < mMatrix->socketTabModel()->rowCount(); ++tab)
            mMatrix->socketLocationTabActivated(tab, true);
        mMatrix->channelTypeTabActivated(4, true);
        // At zoom 1 a cell is as large as the baseline's.
        if (QQuickItem *zoomArea = ShownZoomArea(mWidget.get()))
            zoomArea->setProperty("zoom", ZOOM);
        Settle();
    }
    ~cMatrixRig() { mWidget.reset(); }

    cQuickInputMatrix *Matrix() const { return mMatrix; }
    QQuickWidget *View() const { return mWidget.get(); }
    cSocketProxy *RackInput(int index) const { return mModel.RackInput(index); }

private:
    PatchingMatrixRig::cModelRig mModel;
    cControlData::cControlDataInternal mRecord{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    std::unique_ptr<cPatchingMatrixWidget> mWidget;
    cQuickInputMatrix *mMatrix = nullptr;
};

// The scene graph is walked item by item on every frame, hidden subtrees
// excepted, so the count of shown items says much of a frame's cost.
struct sItemCount
{
    int mAll = 0;
    int mShown = 0;
};

void CountItems(const QQuickItem *item, sItemCount &count)
{
    if (!item)
        return;
    ++count.mAll;
    if (item->isVisible())
        ++count.mShown;
    for (const QQuickItem *child : item->childItems())
        CountItems(child, count);
}

sItemCount gMatrixItems;
sItemCount gBaselineItems;
double gViewZoom = 1.0;

cBenchCore *gCore = nullptr;
cMatrixRig *gRig = nullptr;

cMatrixRig &Rig()
{
    if (!gCore)
        gCore = new cBenchCore;
    if (!gRig)
    {
        gRig = new cMatrixRig;
        CountItems(gRig->View()->rootObject(), gMatrixItems);
    }
    return *gRig;
}

// A change makes the view ask for a frame of its own a few milliseconds
// later, as it gathers changes into frames. The timed grab stands for that
// frame, so the view's own frame and its paint into the window run here,
// outside the timing, instead of inside the next iteration's.
void LetOwnFrameGoBy(QQuickWidget *view)
{
    bool drawn = false;
    const QMetaObject::Connection done =
        QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, [&drawn] { drawn = true; });
    QElapsedTimer waited;
    waited.start();
    while (!drawn && waited.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(done);
    // And the widget's own paint of that frame into the window.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A forced full frame of a view.
double FrameMs(QQuickWidget *view)
{
    view->update();
    QElapsedTimer timer;
    timer.start();
    const QImage frame = view->grabFramebuffer();
    (void)frame;
    return double(timer.nsecsElapsed()) * 1e-6;
}

void BM_InputMatrixFullFrame(benchmark::State &state)
{
    cMatrixRig &rig = Rig();
    if (!rig.Matrix())
    {
        state.SkipWithError("the I/O screen has no input matrix");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(FrameMs(rig.View()) * 1e-3);
}
BENCHMARK(BM_InputMatrixFullFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InputMatrixOnePatchChange(benchmark::State &state)
{
    cMatrixRig &rig = Rig();
    cQuickInputMatrix *matrix = rig.Matrix();
    // Input 33 (a mono row past the pairs) between two rack sockets.
    cIORow *row = matrix ? matrix->RowToChannel(PAIRS + 16) : nullptr;
    if (!row)
    {
        state.SkipWithError("no row to patch");
        return;
    }
    int socket = 40;
    for (auto _ : state)
    {
        socket = socket == 40 ? 41 : 40;
        QElapsedTimer timer;
        timer.start();
        matrix->assign(row, rig.RackInput(socket), true);
        QCoreApplication::processEvents();
        const QImage frame = rig.View()->grabFramebuffer();
        (void)frame;
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        LetOwnFrameGoBy(rig.View());
    }
}
BENCHMARK(BM_InputMatrixOnePatchChange)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The plain grid, laid over the same part of the window as the matrix's
// zoom area and drawn at the matrix's zoom, so that it shows as many cells
// and headers as the matrix: a header band of numbered cells, a band of
// named rows, the tiled empty-cell image and one patched cell per row.
const char *const BASELINE = R"(
import QtQuick 2.12
Item {
    id: root
    width: 1024; height: 768
    property int cell: 50
    property real zoom: 1
    property rect area: Qt.rect(0, 0, width, height)
    readonly property int columns: Math.ceil(area.width / zoom / cell) - 6
    readonly property int rows: Math.ceil(area.height / zoom / cell) - 2
    Item {
        x: root.area.x; y: root.area.y; width: root.area.width; height: root.area.height
        clip: true
        Item {
            objectName: "content"
            transform: Scale { xScale: root.zoom; yScale: root.zoom }
            Image { x: 6 * root.cell; y: 2 * root.cell; width: root.columns * root.cell; height: root.rows * root.cell
                    fillMode: Image.Tile; sourceSize: Qt.size(root.cell, root.cell)
                    horizontalAlignment: Image.AlignLeft; verticalAlignment: Image.AlignTop
                    source: "qrc:/IOScreen/IO/EmptyCell.svg" }
            Repeater {
                model: root.columns
                Rectangle { x: 6 * root.cell + index * root.cell; y: 0; width: root.cell; height: 2 * root.cell
                    color: "#303030"
                    Text { anchors.centerIn: parent; text: index + 1; color: "white" } }
            }
            Repeater {
                model: root.rows
                Rectangle { x: 0; y: 2 * root.cell + index * root.cell; width: 6 * root.cell; height: root.cell
                    color: "#303030"
                    Text { anchors.centerIn: parent; text: "Input " + (index + 1); color: "white" } }
            }
            Repeater {
                model: root.rows
                Rectangle { objectName: "cell" + index; x: 6 * root.cell + (index % root.columns) * root.cell
                            y: 2 * root.cell + index * root.cell; width: root.cell; height: root.cell; radius: 6
                            color: "#4080ff" }
            }
        }
    }
}
)";

class cBaseline
{
public:
    cBaseline(double zoom, const QRectF &area)
    {
        QFile file(mDir.filePath(QStringLiteral("Baseline.qml")));
        if (file.open(QIODevice::WriteOnly))
            file.write(BASELINE);
        file.close();
        mView.setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView.resize(WIDTH, HEIGHT);
        mView.setSource(QUrl::fromLocalFile(file.fileName()));
        if (QQuickItem *root = mView.rootObject())
        {
            root->setProperty("zoom", zoom);
            root->setProperty("area", area);
        }
        mView.show();
        Settle();
    }
    QQuickItem *Cell(int index) const
    {
        const QString name = QStringLiteral("cell%1").arg(index);
        QQuickItem *content = mView.rootObject() ? mView.rootObject()->findChild<QQuickItem *>(QStringLiteral("content"))
                                                 : nullptr;
        if (content)
            for (QQuickItem *item : content->childItems())
                if (item->objectName() == name)
                    return item;
        return nullptr;
    }
    QQuickWidget mView;
    QTemporaryDir mDir;
};

cBaseline *gBaseline = nullptr;

cBaseline &Baseline()
{
    cMatrixRig &rig = Rig();
    if (!gBaseline)
    {
        double zoom = 1.0;
        QRectF area(0, 0, WIDTH, HEIGHT);
        if (QQuickItem *zoomArea = ShownZoomArea(rig.View()))
        {
            zoom = zoomArea->property("zoom").toDouble();
            area = zoomArea->mapRectToScene(QRectF(0, 0, zoomArea->width(), zoomArea->height()));
        }
        gViewZoom = zoom;
        gBaseline = new cBaseline(zoom, area);
        CountItems(gBaseline->mView.rootObject(), gBaselineItems);
    }
    return *gBaseline;
}

void BM_BaselineFullFrame(benchmark::State &state)
{
    cBaseline &baseline = Baseline();
    for (auto _ : state)
        state.SetIterationTime(FrameMs(&baseline.mView) * 1e-3);
}
BENCHMARK(BM_BaselineFullFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BaselineOneMove(benchmark::State &state)
{
    cBaseline &baseline = Baseline();
    QQuickItem *cell = baseline.Cell(3);
    if (!cell)
    {
        state.SkipWithError("no baseline cell");
        return;
    }
    // Between two neighbouring columns, as the patch change does.
    const double from = cell->x();
    const double to = from + 50;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        cell->setX(cell->x() == from ? to : from);
        QCoreApplication::processEvents();
        const QImage frame = baseline.mView.grabFramebuffer();
        (void)frame;
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        LetOwnFrameGoBy(&baseline.mView);
    }
}
BENCHMARK(BM_BaselineOneMove)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

class cMatrixReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double frame = mSeconds["BM_InputMatrixFullFrame"] * 1e3;
        const double change = mSeconds["BM_InputMatrixOnePatchChange"] * 1e3;
        const double baseFrame = mSeconds["BM_BaselineFullFrame"] * 1e3;
        const double baseMove = mSeconds["BM_BaselineOneMove"] * 1e3;
        if (baseFrame > 0)
            std::printf("full frame %.3f ms, baseline frame %.3f ms: ratio %.2fx (target at most %.1fx)\n", frame,
                        baseFrame, frame / baseFrame, FRAME_TARGET);
        if (baseMove > 0)
            std::printf("one patch change %.3f ms, baseline move %.3f ms: ratio %.2fx (target at most %.1fx and "
                        "under %.0f ms)\n",
                        change, baseMove, change / baseMove, MOVE_TARGET, MOVE_BUDGET_MS);
        std::printf("zoom %.2f; scene items: matrix %d shown of %d, baseline %d shown of %d\n", gViewZoom, gMatrixItems.mShown,
                    gMatrixItems.mAll, gBaselineItems.mShown, gBaselineItems.mAll);
        std::printf("platform %s, Quick backend %s\n", qPrintable(QGuiApplication::platformName()),
                    QQuickWindow::sceneGraphBackend().isEmpty() ? "default (OpenGL)"
                                                                : qPrintable(QQuickWindow::sceneGraphBackend()));
        // The frames as measured, to look at: KV_BENCH_FRAMES names a folder.
        const QString frames = qEnvironmentVariable("KV_BENCH_FRAMES");
        if (!frames.isEmpty() && gRig && gBaseline)
        {
            gRig->View()->grabFramebuffer().save(frames + QStringLiteral("/matrix.png"));
            gBaseline->mView.grabFramebuffer().save(frames + QStringLiteral("/baseline.png"));
        }
    }
};
} // namespace PatchingMatrixBenchDetail
} // namespace

int main(int argc, char **argv)
{
    return PatchingMatrixRig::RunScreenBenchmarks<PatchingMatrixBenchDetail::cMatrixReporter>(argc, argv, [] {
        delete PatchingMatrixBenchDetail::gBaseline;
        delete PatchingMatrixBenchDetail::gRig;
        delete PatchingMatrixBenchDetail::gCore;
    });
}
