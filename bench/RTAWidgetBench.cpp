// One frame of the analyser display at the large size with full data, as
// the RTA screen paints it on each meter update: the single bar view, the
// dual line view and the single sonogram view, each rendered into an
// image. The baseline in the same binary blits only a cached picture of
// the widget's size. Target: every view within 4 times the baseline; a
// paint that rebuilt its cached pictures would cost tens of times it.
#include "NetObjectShapeBench.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/ComparingReporter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
using namespace NetObjectShapeBench;
using H = cUIManagerHolder;

// Builds one packed meter message holding full data for every analyser. The three curves keep a
// fixed order in each band, RMS lowest, then current peak, then max, 2560 units apart, so no curve
// hides another.
cJTNetMessage MeterMessage()
{
    sRTACombinedMeterData data;
    for (int rta = 0; rta < sRTACombinedMeterData::NUMBER_OF_RTAS; ++rta)
    {
        data.mChannelStripKey[rta] = sChannelStripKey{INPUT_CHANNEL, UBYTE(rta)};
        for (int band = 0; band < sRTAProcessedMeterData::NUMBER_OF_BANDS; ++band)
        {
            // A sine over the bands, shifted by one radian per analyser so the two sets of curves
            // differ; it stays within -12 and 12. Where it is 0, RMS is -25 * 256 - 4608 = -11008,
            // the current peak is -8448 and the max is -5888.
            const double shape = std::sin(band / 7.0 + rta) * 12;
            data.mRTAData[rta].mRMS[band] = GAIN((shape - 25) * 256 - 4608);
            data.mRTAData[rta].mCurrentPeak[band] = GAIN((shape - 15) * 256 - 4608);
            data.mRTAData[rta].mMax[band] = GAIN((shape - 5) * 256 - 4608);
        }
        data.mRTAData[rta].mDominantRTABand = 20;
        data.mRTAData[rta].mSourceLevel = -8000;
    }
    cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
    message.mMethod = 0x1012;
    // The length is set to the full record size before packing, and packing starts at cursor 0.
    message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    return message;
}

// The holder with only the RTA control manager, fed one full meter message,
// and every display flag on.
class cRig
{
public:
    cRig()
    {
        cProjectFontManager::Init(1.0f);
        // Any holder left over goes first, so that the Instance() call below makes a new one after
        // the factories have been replaced.
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        // An empty factory undoes the null one for this single object. mManager is used below
        // without a null check, so this entry must yield a manager.
        H::SetHeldObjectFactory(H::HELD_UI_RTA_CONTROL_MANAGER, {});
        H::Instance()->InitialEnquiryComplete();
        mManager = H::Instance()->GetUIRTAControlManager();
        cJTNetMessage message = MeterMessage();
        mManager->EntrypointMessage(message);
        for (UBYTE rta = 0; rta < 2; ++rta)
        {
            mManager->NetworkSetRTAShowRMS(rta, true);
            mManager->NetworkSetRTAShowCurrentPeak(rta, true);
            mManager->NetworkSetRTAShowMax(rta, true);
        }
        mManager->NetworkSetShowMaxRTAOnPeakLed(true);
    }
    ~cRig()
    {
        // The widget goes while the manager it displays still exists, then the holder. The
        // factories are emptied last, so the null ones do not outlive this rig.
        mWidget.reset();
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
    }
    // The link state and mode are set on the manager before the widget is built, and the widget is
    // given the same mode. The rig keeps ownership: the pointer is valid until the next call or
    // the end of the rig.
    cRTAWidget *Widget(eRTAVisualisationMode mode, bool linked)
    {
        mManager->NetworkSetRTAControlsLinked(linked, 0);
        mManager->NetworkSetRTAVisualisationMode(0, mode);
        mWidget = std::make_unique<cRTAWidget>(0, nullptr, cControlData(&mControl), -41, 175, false, mode);
        mWidget->SetDrawSize(cRTAWidget::DRAW_SIZE_LARGE);
        return mWidget.get();
    }

private:
    // Declared first, so it is up before the constructor body touches the holder and goes down
    // after the destructor body has deleted it.
    cBenchCore mCore;
    // The widget's control data holds the address of this member, so it is declared before mWidget
    // and destroyed after it.
    cControlData::cControlDataInternal mControl{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    cUIRTAControlManager *mManager = nullptr;
    std::unique_ptr<cRTAWidget> mWidget;
};

// Rig, widget and image are made once per run, outside the timing. Whatever the widget prepares on
// its first paint falls inside the loop and is spread over the iterations.
void RenderFrames(benchmark::State &state, eRTAVisualisationMode mode, bool linked)
{
    cRig rig;
    cRTAWidget *widget = rig.Widget(mode, linked);
    QImage image(widget->size(), QImage::Format_RGB32);
    for (auto _ : state)
    {
        widget->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_SingleBarFrame(benchmark::State &state) { RenderFrames(state, RTA_VISUALISATION_MODE_1, false); }
BENCHMARK(BM_SingleBarFrame)->Unit(benchmark::kMicrosecond);
// Only the dual view runs with the analysers' controls linked; both single views pass false.
void BM_DualLineFrame(benchmark::State &state) { RenderFrames(state, RTA_VISUALISATION_MODE_0, true); }
BENCHMARK(BM_DualLineFrame)->Unit(benchmark::kMicrosecond);
void BM_SingleSonogramFrame(benchmark::State &state)
{
    RenderFrames(state, RTA_VISUALISATION_MODE_SONOGRAM, false);
}
BENCHMARK(BM_SingleSonogramFrame)->Unit(benchmark::kMicrosecond);

void BM_BaselineBackgroundBlit(benchmark::State &state)
{
    // This size is a literal and is not read from the widget. If the widget's large size changes,
    // change it here too, or the ratio compares different areas.
    const QSize size(760, 411);
    QPixmap background(size);
    background.fill(Qt::darkGray);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state)
    {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, background);
        // The painter is ended before the pixels are read, so each baseline frame includes opening
        // and closing a painter.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BaselineBackgroundBlit)->Unit(benchmark::kMicrosecond);

class cRTAWidgetReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BM_BaselineBackgroundBlit"];
        for (const char *name : {"BM_SingleBarFrame", "BM_DualLineFrame", "BM_SingleSonogramFrame"})
        {
            // Both times are seconds per frame: 150 us against a blit of 50 us gives 3.0x, which
            // meets the limit of 4.
            const double ratio = baseline > 0 ? mSeconds[name] / baseline : 0.0;
            std::printf("%s: %.1f us per frame, %.1fx the background blit (at most 4x: %s)\n", name,
                        mSeconds[name] * 1e6, ratio, ratio <= 4.0 ? "met" : "MISSED");
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunComparingBenchmarks<cRTAWidgetReporter>(&argc, argv);
}
