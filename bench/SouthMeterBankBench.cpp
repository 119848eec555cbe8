// One rebuild of the south area's inputs meter bank at its largest: 128
// mono inputs, each strip with its level meters, compressor and gate
// gain-reduction meters and in-switches (768 drivers, 640 links), shown
// offscreen at 1024 x 163. Timed from the display's Reconfigure (a new
// inputs record with the other input meter point, handed over as the south
// area form does) until the link builder is idle and the previous strips
// are deleted, the GUI event loop turning meanwhile; the median of 40
// rebuilds, with the longest time the event loop did not turn during one.
// "Metering Repeater" and every channel's compressor and gate intermediate
// stand as plain net objects, so every link is made. The baseline in the
// same binary destroys the previous set and creates as many bare meter and
// switch drivers of the same names and settings, queues the same link
// commands with the builder, and waits in the same way. Target: the
// rebuild at most 1.5 times the baseline.
#include "NetObjectShapeBench.h"
#include "StripBenchSupport.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "ChannelModelHolder.h"
#include "Support/ComparingReporter.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace SouthMeterBankBenchDetail
{
using namespace NetObjectShapeBench;
using namespace StripBenchSupport;
using H = cUIManagerHolder;
using tClock = std::chrono::steady_clock;

constexpr int VIEW_INDEX = 7;
constexpr int ITERATIONS = 40;
constexpr double TARGET_RATIO = 1.5;
// Enough for the dynamics' enables.
constexpr UWORD INTERMEDIATE_PARAMETERS =
    UWORD(std::max(CompressorProtocol::P_ENABLE, GateProtocol::P_ENABLE) - PARAMETER_BASE + 1);
// After each timed rebuild the scene finishes its out-of-view strips
// untimed, so that the next rebuild starts from a quiet screen.
constexpr int SETTLE_MS = 150;

// What one strip's drivers are called; an empty name is a driver the strip
// does not have.
struct sStripNames
{
    std::string mLeft, mRight, mCompGR, mGateGR, mCompIn, mGateIn;
};

// One timed pass: its wall time and the longest gap between two turns of
// the GUI event loop (the start counted as a turn).
struct sPass
{
    double mSeconds = 0;
    // Of them, in `start` (for the rebuild: in Reconfigure).
    double mStartSeconds = 0;
    double mLongestStallSeconds = 0;
};

struct sFigures
{
    // The passes' median stands for them: the machine may be busy with
    // other work during a few of them.
    double mMedianSeconds = 0;
    double mMeanSeconds = 0;
    double mMedianStartSeconds = 0;
    double mLongestStallSeconds = 0;
    double mMeanStallSeconds = 0;
    int mStrips = 0;
    int mDrivers = 0;
    // The bank's scene after a rebuild has settled: its entries, and those
    // whose strip is made (the row makes only those near the window).
    int mSceneEntries = 0;
    int mSceneStrips = 0;
    size_t mLinks = 0;
    double mLinksMadePerPass = 0;
};

sFigures gRebuild;
sFigures gBaseline;
// Learned from the display: the commands of a rebuild at each input point,
// and the strips' driver names.
tLinkCommands gCommands[2];
std::vector<sStripNames> gStripNames;
std::vector<std::string> gPeerNames;

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool BuilderIdle()
{
    return SyscallGetNumberOfMessagesInBuffer() == 0 && !gSystemBuilder->IsBusy();
}

// Runs `start`, then turns the GUI event loop (a 0 ms timer marks each
// turn) until the builder is idle and `done` holds. A link that is never
// made ends the program after a minute, naming it.
sPass TimePass(const std::function<void()> &start, const std::function<bool()> &done)
{
    sPass pass;
    const tClock::time_point begin = tClock::now();
    tClock::time_point lastTurn = begin;
    start();
    pass.mStartSeconds = std::chrono::duration<double>(tClock::now() - begin).count();
    QEventLoop loop;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, &loop, [&] {
        const tClock::time_point now = tClock::now();
        pass.mLongestStallSeconds =
            std::max(pass.mLongestStallSeconds, std::chrono::duration<double>(now - lastTurn).count());
        lastTurn = now;
        if (BuilderIdle() && done())
        {
            pass.mSeconds = std::chrono::duration<double>(now - begin).count();
            loop.quit();
        }
        else if (now - begin > std::chrono::minutes(1))
        {
            cSyscallPollLocker lock;
            const sParameterLinkingCommand head = gSystemBuilder->GetHead();
            std::fprintf(stderr, "The pass did not settle; the builder holds \"%s\" to \"%s\"\n", head.mSourcePath,
                         head.mDestinationPath);
            std::abort();
        }
    });
    turns.start();
    loop.exec();
    return pass;
}

// The median and mean time and the longest stall over the passes.
sFigures Summarise(const std::vector<sPass> &passes)
{
    sFigures figures;
    for (const sPass &pass : passes)
    {
        figures.mMeanSeconds += pass.mSeconds;
        figures.mMeanStallSeconds += pass.mLongestStallSeconds;
        figures.mLongestStallSeconds = std::max(figures.mLongestStallSeconds, pass.mLongestStallSeconds);
    }
    if (passes.empty())
        return figures;
    figures.mMeanSeconds /= double(passes.size());
    figures.mMeanStallSeconds /= double(passes.size());
    auto median = [&passes](double sPass::*field) {
        std::vector<double> seconds;
        for (const sPass &pass : passes)
            seconds.push_back(pass.*field);
        std::sort(seconds.begin(), seconds.end());
        const size_t middle = seconds.size() / 2;
        return seconds.size() % 2 != 0 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    };
    figures.mMedianSeconds = median(&sPass::mSeconds);
    figures.mMedianStartSeconds = median(&sPass::mStartSeconds);
    return figures;
}

// The objects every strip links from: the metering engine's repeater and
// the compressor and gate intermediates of the channels.
std::vector<std::string> LinkSources(cChannelManager &channels)
{
    std::vector<std::string> names = {MeteringProtocol::METERING_REPEATER_NAME};
    std::set<std::string> seen;
    for (cChannel *channel : channels.GetAllInputChannels())
    {
        if (!channel->IsValid())
            continue;
        for (const char *name : {channel->HasComp() ? channel->GetCompIntermediateName() : "",
                                 channel->HasGate() ? channel->GetGateIntermediateName() : ""})
            if (name[0] != '\0' && seen.insert(name).second)
                names.emplace_back(name);
    }
    return names;
}

std::vector<std::unique_ptr<cPlainObject>> MakeLinkSources(const std::vector<std::string> &names)
{
    cSyscallPollLocker lock;
    std::vector<std::unique_ptr<cPlainObject>> objects;
    for (const std::string &name : names)
        objects.push_back(std::make_unique<cPlainObject>(
            name.c_str(), name == MeteringProtocol::METERING_REPEATER_NAME
                              ? MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS
                              : INTERMEDIATE_PARAMETERS));
    return objects;
}

// The rebuilds alternate between the first and the last input pick-off
// point of the view's list.
cSouthMeterConfigData InputsRecord(int pass)
{
    using tChoices = cSouthMeterConfigChoices;
    cSouthMeterConfigData record(cSouthMeterConfigData::SouthInputMeters);
    record.InputMeterPoint =
        int(tChoices::INPUT_SOURCE_POINTS[pass % 2 == 0 ? 0 : tChoices::NUMBER_OF_INPUT_SOURCE_POINTS - 1].mId);
    return record;
}

std::string NameOf(const cQtSignalSlotMeterDriver *driver)
{
    return driver != nullptr ? driver->netObjectName().toStdString() : std::string();
}

std::string NameOf(const cQtSignalSlotSwitchDriver *driver)
{
    return driver != nullptr ? driver->netObjectName().toStdString() : std::string();
}

int DriversOf(const sStripNames &names)
{
    int drivers = 0;
    for (const std::string *name :
         {&names.mLeft, &names.mRight, &names.mCompGR, &names.mGateGR, &names.mCompIn, &names.mGateIn})
        drivers += name->empty() ? 0 : 1;
    return drivers;
}

// The holder with only the channel model (the default mixer: 128 mono
// inputs, each with compressor and gate), its own peers stood in for, and
// the fonts and types the bank's scene uses.
class cBankRig
{
public:
    cBankRig()
    {
        cScreenScaling::SetScalingFactor(1.0);
        cFXGUIFontManager::Init(1.0f);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        cProjectUIUtility::Init();
        ChannelModelHolder::Boot(mPeers);
        QCoreApplication::processEvents();
        WaitUntilBuilderIdle();
    }
    ~cBankRig()
    {
        ChannelModelHolder::TakeDown();
        cSyscallPollLocker lock;
        mPeers.clear();
    }
    static cChannelManager &Channels() { return *H::Instance()->GetChannelManager(); }

private:
    std::vector<std::unique_ptr<cPlainObject>> mPeers;
};

// The entries of the bank's row under `item` and, of them, those whose
// strip is loaded.
void CountEntries(QQuickItem *item, int &entries, int &loaded)
{
    if (item == nullptr)
        return;
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName() == QLatin1String("meterStripLoader"))
        {
            ++entries;
            if (child->property("item").value<QQuickItem *>() != nullptr)
                ++loaded;
        }
        CountEntries(child, entries, loaded);
    }
}

// The strips of the display's last build, watched until they are deleted.
class cPreviousStrips
{
public:
    explicit cPreviousStrips(const cSouthMeterDisplay &display)
    {
        for (cSouthMeterBackend *strip : display.GetStrips())
            mStrips.append(strip);
    }
    bool AllDeleted() const
    {
        return std::all_of(mStrips.cbegin(), mStrips.cend(),
                           [](const QPointer<cSouthMeterBackend> &strip) { return strip.isNull(); });
    }

private:
    QList<QPointer<cSouthMeterBackend>> mStrips;
};

void BM_SouthInputsBankRebuild(benchmark::State &state)
{
    cStripBenchCore core;
    cBankRig rig;
    const int inputs = cBankRig::Channels().GetVisibleInputChannels().size();
    gPeerNames = LinkSources(cBankRig::Channels());
    std::vector<std::unique_ptr<cPlainObject>> sources = MakeLinkSources(gPeerNames);

    const cSouthMeterConfigData first = InputsRecord(1);
    auto display = std::make_unique<cSouthMeterDisplay>(VIEW_INDEX, &first);
    display->resize(1024, 163);
    display->show();
    WaitUntilBuilderIdle();
    RunEventLoopFor(SETTLE_MS);
    if (display->GetStrips().size() != inputs || inputs == 0)
    {
        state.SkipWithError("the inputs bank does not hold every visible input");
        return;
    }

    // What a rebuild at each point queues, and the drivers the strips have.
    for (int pass = 0; pass < 2; ++pass)
    {
        {
            cSyscallPollLocker lock;
            core.mBuilder->mCommands.clear();
            core.mBuilder->mKeep = true;
        }
        const cSouthMeterConfigData record = InputsRecord(pass);
        const cPreviousStrips previous(*display);
        // The display waits for the builder before it rebuilds: the pass
        // ends once that rebuild is made and the previous strips are gone.
        const auto rebuilt = [&] { return !display->IsBuilding() && previous.AllDeleted(); };
        TimePass([&] { display->SetConfig(&record); }, rebuilt);
        cSyscallPollLocker lock;
        core.mBuilder->mKeep = false;
        gCommands[pass] = core.mBuilder->mCommands;
        core.mBuilder->mCommands.clear();
    }
    gStripNames.clear();
    for (const cSouthMeterBackend *strip : display->GetStrips())
        gStripNames.push_back({NameOf(strip->GetLeftMeter()), NameOf(strip->GetRightMeter()),
                               NameOf(strip->GetCompGRMeter()), NameOf(strip->GetGateGRMeter()),
                               NameOf(strip->GetCompIn()), NameOf(strip->GetGateIn())});
    RunEventLoopFor(SETTLE_MS);

    std::vector<sPass> passes;
    const ULONG madeBefore = gSystemBuilder->GetLinksMade();
    int pass = 0;
    for (auto _ : state)
    {
        const cSouthMeterConfigData record = InputsRecord(pass++);
        const cPreviousStrips previous(*display);
        const auto rebuilt = [&] { return !display->IsBuilding() && previous.AllDeleted(); };
        const sPass timed = TimePass([&] { display->SetConfig(&record); }, rebuilt);
        passes.push_back(timed);
        state.SetIterationTime(timed.mSeconds);
        RunEventLoopFor(SETTLE_MS);
    }
    const ULONG made = gSystemBuilder->GetLinksMade() - madeBefore;

    gRebuild = Summarise(passes);
    // The row makes only the entries near the window; it counts them all.
    int nearWindow = 0;
    CountEntries(display->rootObject(), nearWindow, gRebuild.mSceneStrips);
    if (QQuickItem *root = display->rootObject())
        if (QQuickItem *row = root->findChild<QQuickItem *>(QStringLiteral("meterStripFlickable")))
            gRebuild.mSceneEntries = row->property("count").toInt();
    gRebuild.mStrips = display->GetStrips().size();
    for (const sStripNames &names : gStripNames)
        gRebuild.mDrivers += DriversOf(names);
    gRebuild.mLinks = gCommands[0].size();
    gRebuild.mLinksMadePerPass = passes.empty() ? 0 : double(made) / double(passes.size());
    state.counters["strips"] = gRebuild.mStrips;
    state.counters["scene_entries"] = gRebuild.mSceneEntries;
    state.counters["scene_strips"] = gRebuild.mSceneStrips;
    state.counters["drivers"] = gRebuild.mDrivers;
    state.counters["links"] = double(gRebuild.mLinks);
    state.counters["links_made"] = gRebuild.mLinksMadePerPass;
    state.counters["median_ms"] = gRebuild.mMedianSeconds * 1e3;
    state.counters["reconfigure_ms"] = gRebuild.mMedianStartSeconds * 1e3;
    state.counters["longest_stall_ms"] = gRebuild.mLongestStallSeconds * 1e3;
    state.counters["mean_stall_ms"] = gRebuild.mMeanStallSeconds * 1e3;

    display.reset();
    QCoreApplication::processEvents();
    WaitUntilBuilderIdle();
    cSyscallPollLocker lock;
    sources.clear();
}
BENCHMARK(BM_SouthInputsBankRebuild)->Iterations(ITERATIONS)->UseManualTime()->Unit(benchmark::kMillisecond);

// One strip's drivers, bare, made as the strips make theirs: the
// gain-reduction meters with a parent, as the strip is theirs.
struct sBareStrip
{
    std::unique_ptr<QObject> mOwner = std::make_unique<QObject>();
    std::unique_ptr<cQtSignalSlotMeterDriver> mLeft, mRight, mCompGR, mGateGR;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mCompIn, mGateIn;

    void Unregister()
    {
        for (cQtSignalSlotMeterDriver *meter : {mLeft.get(), mRight.get(), mCompGR.get(), mGateGR.get()})
            if (meter != nullptr)
                meter->DestroyDriver();
        for (cQtSignalSlotSwitchDriver *in : {mCompIn.get(), mGateIn.get()})
            if (in != nullptr)
                in->DestroyDriver();
    }
    ~sBareStrip()
    {
        mLeft.reset();
        mRight.reset();
        mCompGR.reset();
        mGateGR.reset();
        mCompIn.reset();
        mGateIn.reset();
    }
};

// The strips' settings: levels from -48 dB to 0 dB with an instant rise and
// a fall of 3 dB per level; gain reduction from -25 dB to 0 dB as it comes.
std::unique_ptr<cQtSignalSlotMeterDriver> LevelMeter(const std::string &name)
{
    if (name.empty())
        return nullptr;
    return std::make_unique<cQtSignalSlotMeterDriver>(name.c_str(), -12288, 0, 32767, -768, false,
                                                      cQtSignalSlotMeterDriver::WITH_BALLISTICS);
}

std::unique_ptr<cQtSignalSlotMeterDriver> GRMeter(const std::string &name, QObject *parent)
{
    if (name.empty())
        return nullptr;
    return std::make_unique<cQtSignalSlotMeterDriver>(name.c_str(), -6400, 0, 32767, -32767, true,
                                                      cQtSignalSlotMeterDriver::NO_BALLISTICS, parent);
}

std::unique_ptr<cQtSignalSlotSwitchDriver> InSwitch(const std::string &name)
{
    if (name.empty())
        return nullptr;
    return std::make_unique<cQtSignalSlotSwitchDriver>(name.c_str(), cQmlSwitchDriverBase::DEFAULT_READ_REPORT_PERIOD,
                                                       true);
}

// Dispatch lock held.
std::vector<std::unique_ptr<sBareStrip>> MakeBareStrips()
{
    std::vector<std::unique_ptr<sBareStrip>> strips;
    strips.reserve(gStripNames.size());
    for (const sStripNames &names : gStripNames)
    {
        auto strip = std::make_unique<sBareStrip>();
        strip->mLeft = LevelMeter(names.mLeft);
        strip->mRight = LevelMeter(names.mRight);
        strip->mCompGR = GRMeter(names.mCompGR, strip->mOwner.get());
        strip->mCompIn = InSwitch(names.mCompIn);
        strip->mGateGR = GRMeter(names.mGateGR, strip->mOwner.get());
        strip->mGateIn = InSwitch(names.mGateIn);
        strips.push_back(std::move(strip));
    }
    return strips;
}

void BM_BaselineBareDriversAndLinks(benchmark::State &state)
{
    if (gStripNames.empty() || gCommands[0].empty())
    {
        state.SkipWithError("the rebuild did not run first");
        return;
    }
    cStripBenchCore core;
    std::vector<std::unique_ptr<cPlainObject>> sources = MakeLinkSources(gPeerNames);
    std::vector<std::unique_ptr<sBareStrip>> strips;
    {
        cSyscallPollLocker lock;
        strips = MakeBareStrips();
        for (const auto &entry : gCommands[1])
            gSystemBuilder->AddLinkCommandToList(entry.first, entry.second);
    }
    WaitUntilBuilderIdle();
    RunEventLoopFor(SETTLE_MS);

    std::vector<sPass> passes;
    const ULONG madeBefore = gSystemBuilder->GetLinksMade();
    int pass = 0;
    for (auto _ : state)
    {
        const tLinkCommands &commands = gCommands[pass++ % 2];
        const sPass timed = TimePass(
            [&] {
                cSyscallPollLocker lock;
                for (const auto &strip : strips)
                    strip->Unregister();
                strips.clear();
                strips = MakeBareStrips();
                for (const auto &entry : commands)
                    gSystemBuilder->AddLinkCommandToList(entry.first, entry.second);
            },
            [] { return true; });
        passes.push_back(timed);
        state.SetIterationTime(timed.mSeconds);
        RunEventLoopFor(SETTLE_MS);
    }
    const ULONG made = gSystemBuilder->GetLinksMade() - madeBefore;

    gBaseline = Summarise(passes);
    gBaseline.mStrips = int(strips.size());
    gBaseline.mDrivers = gRebuild.mDrivers;
    gBaseline.mLinks = gCommands[0].size();
    gBaseline.mLinksMadePerPass = passes.empty() ? 0 : double(made) / double(passes.size());
    state.counters["drivers"] = gBaseline.mDrivers;
    state.counters["links"] = double(gBaseline.mLinks);
    state.counters["links_made"] = gBaseline.mLinksMadePerPass;
    state.counters["median_ms"] = gBaseline.mMedianSeconds * 1e3;
    state.counters["queue_ms"] = gBaseline.mMedianStartSeconds * 1e3;
    state.counters["longest_stall_ms"] = gBaseline.mLongestStallSeconds * 1e3;

    cSyscallPollLocker lock;
    strips.clear();
    sources.clear();
}
BENCHMARK(BM_BaselineBareDriversAndLinks)->Iterations(ITERATIONS)->UseManualTime()->Unit(benchmark::kMillisecond);

class cSouthMeterBankReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        std::printf("Inputs bank rebuild: %d strips, %d drivers, %zu links queued (%.0f made per rebuild); "
                    "%.3f ms per rebuild (median; mean %.3f ms), %.3f ms of it in Reconfigure; GUI event loop "
                    "stalled at most %.3f ms (%.3f ms on average per rebuild)\n",
                    gRebuild.mStrips, gRebuild.mDrivers, gRebuild.mLinks, gRebuild.mLinksMadePerPass,
                    gRebuild.mMedianSeconds * 1e3, gRebuild.mMeanSeconds * 1e3, gRebuild.mMedianStartSeconds * 1e3,
                    gRebuild.mLongestStallSeconds * 1e3, gRebuild.mMeanStallSeconds * 1e3);
        std::printf("Bank scene after a rebuild: %d entries in the row, %d strips made near the window%s\n",
                    gRebuild.mSceneEntries,
                    gRebuild.mSceneStrips,
                    gRebuild.mSceneEntries != gRebuild.mStrips ? " (the row does not show the bank: the figures "
                                                                 "leave the scene's share out)"
                                                               : "");
        std::printf("Baseline: %d bare drivers, %zu links queued (%.0f made); %.3f ms per pass (median; mean "
                    "%.3f ms), %.3f ms of it making the drivers and queueing; stalled at most %.3f ms\n",
                    gBaseline.mDrivers, gBaseline.mLinks, gBaseline.mLinksMadePerPass, gBaseline.mMedianSeconds * 1e3,
                    gBaseline.mMeanSeconds * 1e3, gBaseline.mMedianStartSeconds * 1e3,
                    gBaseline.mLongestStallSeconds * 1e3);
        if (gBaseline.mMedianSeconds <= 0)
            return;
        const double ratio = gRebuild.mMedianSeconds / gBaseline.mMedianSeconds;
        std::printf("Ratio %.2f (target at most %.1f: %s)\n", ratio, TARGET_RATIO,
                    ratio <= TARGET_RATIO ? "met" : "MISSED");
    }
};
} // namespace SouthMeterBankBenchDetail
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    // Before the first scene: the bank's QML uses the screens' types.
    RegisterTouchScreenMetaTypes();
    return RunComparingBenchmarks<SouthMeterBankBenchDetail::cSouthMeterBankReporter>(&argc, argv);
}
