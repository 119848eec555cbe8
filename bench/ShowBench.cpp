// Storing and loading a whole show. The fixture is a show folder of the real
// layout: per target (rack and surface) 501 compressed scene files, the
// current state and 49 slots of 150 KB scene-like data and the rest empty
// scenes, beside every other file a show holds. The store packs the folder
// into a durable "<name>.tar.gz" through the archive manager's atomic path;
// the load extracts it and checks the show's version. The baselines run the
// system's tar on the same folder (gzip at its default level 6), the stored
// archive synced before the clock stops.
#include "Constants/DataFileNames.h"
#include "Constants/ShowArchiveNames.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace
{
// Counts the numbered slots, so each target gets one scene file more for the current state: 501
// files, of which 1 + 49 = 50 are full and 451 are empty.
constexpr int SCENES_PER_TARGET = 500;
constexpr int FULL_SLOTS = 49;
// The size before compression. At 64 bytes a record it makes 153600 / 64 = 2400 records.
constexpr int SCENE_BYTES = 150 * 1024;
// The show version the fixture writes and the load accepts.
constexpr int SHOW_VERSION = 12;

// Global so that the temporary folder outlives every benchmark; its destructor deletes the
// fixture, the archives and the extracted copies together. It is null until MakeShowFolder has
// run.
std::unique_ptr<QTemporaryDir> gRoot;
QString gShowParent; // holds the "Show" folder
qint64 gShowBytes = 0; // what the show folder holds

// Scene-like data: records of a mixer's settings, mostly alike from channel
// to channel with a few values that differ, as a stored scene is.
QByteArray SceneData(int seed)
{
    QByteArray data(SCENE_BYTES, '\0');
    // The seed alone fixes the sequence, so a scene number gives the same bytes on every run and
    // two scenes differ only in their varying bytes. The unsigned arithmetic wraps, which is well
    // defined.
    quint32 state = quint32(seed) * 2654435761u + 1u;
    for (int i = 0; i < SCENE_BYTES; ++i)
    {
        // Each 64-byte record has 16 bytes of a pattern that repeats every five records, 8 varying
        // bytes, and zeros but for byte 40, which holds the low byte of the record's index. In
        // record 3, byte 2 is 2 * 7 + 3 = 17; in record 257, byte 40 is 1.
        const int inRecord = i % 64;
        if (inRecord < 16)
            data[i] = char(inRecord * 7 + (i / 64) % 5);
        else if (inRecord < 24)
        {
            // The state runs on from record to record, so these 8 bytes keep changing through the
            // file and leave gzip something it can't fold away. The top byte of the state is the
            // one used.
            state = state * 1664525u + 1013904223u;
            data[i] = char(state >> 24);
        }
        else
            data[i] = char(inRecord == 40 ? (i / 64) & 0xFF : 0);
    }
    return data;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create missing folders, so the parents are made first; a folder that already
    // exists is no error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, as the count written must equal the size asked for.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One scene file, compressed beside itself as a show holds it.
bool WriteScene(const QString &folder, const QString &target, int number, bool full)
{
    // The width of 3 is a minimum: slot 7 becomes "007", while 65535 keeps its five digits.
    const QString path = QStringLiteral("%1/%2Scene%3.dat").arg(folder, target).arg(number, 3, 10, QLatin1Char('0'));
    if (!WriteFile(path, full ? SceneData(number) : QByteArray(64, '\0')))
        return false;
    const bool archived = cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP);
    // Only the compressed file may stay, or the plain copy would be packed with the show and
    // counted in its size. The result is kept first, so the removal doesn't hide a failed
    // compression.
    QFile::remove(path);
    return archived;
}

bool MakeShowFolder()
{
    gRoot = std::make_unique<QTemporaryDir>();
    gShowParent = gRoot->filePath(QStringLiteral("source"));
    const QString show = gShowParent + QLatin1Char('/') + SHOW_FOLDER;
    bool ok = WriteFile(show + QLatin1Char('/') + SHOW_VERSION_FILE_NAME, QByteArray::number(SHOW_VERSION) + '\n');
    const QString scenes = show + QStringLiteral("/Scenes");
    for (const QString &target : {QStringLiteral("StageBox"), QStringLiteral("Surface")})
    {
        // The current state is stored under number 65535, outside the slots' range of 1 to 500.
        // After the first failure, ok stays false and the && skips every later write.
        ok = ok && WriteScene(scenes, target, 65535, true);
        for (int n = 1; n <= SCENES_PER_TARGET; ++n)
            ok = ok && WriteScene(scenes, target, n, n <= FULL_SLOTS);
    }
    // The other parts of a show, each a small settings file.
    const char *const others[] = {
        "MixConfig/MixConfig.dat", "InputConfig/InputConfig.dat", "GainTracking/GainTracking.dat",
        "Libraries/Library.dat", "CustomMetering/Custom1.dat", "CustomMetering/Custom2.dat",
        "CustomMetering/Custom3.dat", "CustomMetering/Custom4.dat", "QuickName/ChannelQuickName.dat",
        "Preferences/Preferences.dat", "SignalGenerator/SignalGenerator.dat", "Talkback/Talkback.dat",
        "PEQAttributes/InputPEQAttributes.dat", "PEQAttributes/MixPEQAttributes.dat",
        "AudioClockSource/AudioClockSource.dat", "WordClockOut/WordClockOut.dat",
        "MeteringSourcesGlobal/MeteringSourcesGlobal.dat", "SurfaceAESSampleRate/SurfaceAESSampleRate.dat",
        "SurfaceRTAControl/SurfaceRTAControl.dat", "MIDI/MIDISettings.dat",
        "WordClockBNCController/SurfaceWordClockBNCController.dat",
        "WordClockBNCController/StageBoxWordClockBNCController.dat", "RoleManager/StageBoxRoleManagerData.dat",
        "RoleManager/SurfaceRoleManagerData.dat", "FollowPanSettings/FollowPanSettings.dat",
        "SceneSafes/StageBoxSceneSafes.dat", "SceneSafes/SurfaceSceneSafes.dat", "BankSwitcher/BankSwitcher.dat",
        "SouthConfig/SouthConfigProcessing.dat", "SouthConfig/SouthConfigSettings.dat", "EastPage/EastPage.dat",
        "PAFLSettings/PAFLSettings.dat", "PreAmpOption/PreAmpOption.dat", "Scenes/Cuelist.dat",
        "Scenes/LastLoadedCuelist.dat", "Scenes/SceneUpdateFilters.dat",
        "ProcessingOrdering/InputProcessingOrdering.dat"};
    int seed = 1;
    // Each file takes its own seed and keeps the first 2048 bytes, which is 32 whole records.
    for (const char *name : others)
        ok = ok && WriteFile(show + QLatin1Char('/') + QLatin1String(name), SceneData(seed++).left(2048));
    for (int role = 0; role < 5; ++role)
    {
        ok = ok && WriteFile(show + QStringLiteral("/SceneSafes/StageBoxRoleSceneSafes%1.dat").arg(role),
                             QByteArray(108160, '\0'));
        ok = ok && WriteFile(show + QStringLiteral("/SceneSafes/SurfaceRoleSceneSafes%1.dat").arg(role),
                             QByteArray(578, '\0'));
    }
    // Measured after the last write so that every file counts, the scenes at their compressed
    // size.
    cArchiveManager::GetRecursiveFilePathList(show, gShowBytes);
    return ok;
}

bool SyncFile(const QString &path)
{
    // The archive was written by the tar process, so it is opened anew here. fsync works on the
    // file, not on the descriptor that wrote it, so a read-only one will do on Linux.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool RunTar(const QStringList &arguments)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments);
    // The wait has no time limit, as a large archive may take longer than the default 30 seconds.
    // It returns false if tar could not be started, and the exit code has a meaning only after a
    // normal exit.
    return tar.waitForFinished(-1) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

// What a recall checks first: the show's version file, readable and in range.
bool VersionIsValid(const QString &folder)
{
    QFile version(folder + QLatin1Char('/') + SHOW_FOLDER + QLatin1Char('/') + SHOW_VERSION_FILE_NAME);
    if (!version.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&version);
    // toInt gives 0 for an empty or non-numeric line, which the lower bound of 2 then rejects. The
    // fixture's own file reads as 12, the upper bound.
    const int value = stream.readLine().toInt();
    return value >= 2 && value <= SHOW_VERSION;
}

QString ArchivePath(const char *name)
{
    return gRoot->filePath(QLatin1String(name));
}

template <class tWork> void Timed(benchmark::State &state, tWork work)
{
    // Only the work lies between the two clock readings, so callers do their clearing up before
    // they call this. The time is set even when the work fails.
    const auto start = std::chrono::steady_clock::now();
    const bool ok = work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!ok)
        state.SkipWithError("the step failed");
}

void BM_ShowStore(benchmark::State &state)
{
    const QString archive = ArchivePath("Stored.tar.gz");
    for (auto _ : state)
    {
        // Removed off the clock, so that each pass creates the archive anew. The last one stays
        // for BM_ShowLoad.
        QFile::remove(archive);
        Timed(state, [&] {
            return cArchiveManager::ArchiveDirectory(gShowParent + QLatin1Char('/') + SHOW_FOLDER, archive,
                                                     cArchiveManager::COMPRESSION_GZIP, nullptr);
        });
    }
    state.counters["MB"] = double(gShowBytes) / (1024.0 * 1024.0);
}

void BM_TarStoreBaseline(benchmark::State &state)
{
    const QString archive = ArchivePath("Baseline.tar.gz");
    for (auto _ : state)
    {
        QFile::remove(archive);
        Timed(state, [&] {
            // With -C the entries start at the show folder instead of carrying the temporary path.
            // The sync lies inside the timed work and is skipped if tar fails.
            return RunTar({QStringLiteral("--format=ustar"), QStringLiteral("-czf"), archive, QStringLiteral("-C"),
                           gShowParent, SHOW_FOLDER}) &&
                   SyncFile(archive);
        });
    }
}

void BM_ShowLoad(benchmark::State &state)
{
    const QString archive = ArchivePath("Stored.tar.gz");
    // Normally BM_ShowStore has left the archive; it is made here, untimed, when a filter runs the
    // load alone.
    if (!QFile::exists(archive) && !cArchiveManager::ArchiveDirectory(gShowParent + QLatin1Char('/') + SHOW_FOLDER,
                                                                        archive, cArchiveManager::COMPRESSION_GZIP,
                                                                        nullptr))
    {
        state.SkipWithError("no stored show");
        // SkipWithError does not leave the function, so the return keeps the loop from running
        // without an archive.
        return;
    }
    const QString output = ArchivePath("loaded");
    for (auto _ : state)
    {
        QDir(output).removeRecursively();
        // The version is read only after a successful extraction, and that read is part of the
        // measured time.
        Timed(state, [&] { return cArchiveManager::Extract(archive, output) && VersionIsValid(output); });
    }
}

void BM_TarLoadBaseline(benchmark::State &state)
{
    const QString archive = ArchivePath("Baseline.tar.gz");
    if (!QFile::exists(archive) && !RunTar({QStringLiteral("--format=ustar"), QStringLiteral("-czf"), archive,
                                            QStringLiteral("-C"), gShowParent, SHOW_FOLDER}))
    {
        state.SkipWithError("no baseline archive");
        return;
    }
    const QString output = ArchivePath("untarred");
    for (auto _ : state)
    {
        QDir(output).removeRecursively();
        // tar's -C needs an existing folder, and the line before has just removed it.
        QDir().mkpath(output);
        Timed(state, [&] { return RunTar({QStringLiteral("-xzf"), archive, QStringLiteral("-C"), output}); });
    }
}

// Manual time makes the library report what Timed measured, leaving out the removals. The
// benchmarks run in the order registered, so each store comes before the load that reuses its
// archive.
BENCHMARK(BM_ShowStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarStoreBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarLoadBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cShowReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The keys repeat the names of the benchmark functions, so renaming one means changing it
        // here too.
        const double store = mSeconds["BM_ShowStore"];
        const double storeBaseline = mSeconds["BM_TarStoreBaseline"];
        const double load = mSeconds["BM_ShowLoad"];
        const double loadBaseline = mSeconds["BM_TarLoadBaseline"];
        // The times are in seconds and printed in milliseconds: 0.3 against 0.2 prints 300.0,
        // 200.0 and 1.50x. A baseline without a time prints a ratio of 0.00 instead of dividing by
        // zero.
        printf("show of %.1f MB: store %.1f ms against tar %.1f ms, ratio %.2fx; load %.1f ms against tar %.1f ms, "
               "ratio %.2fx (targets at most 1.5x)\n",
               double(gShowBytes) / (1024.0 * 1024.0), store * 1e3, storeBaseline * 1e3,
               storeBaseline > 0 ? store / storeBaseline : 0.0, load * 1e3, loadBaseline * 1e3,
               loadBaseline > 0 ? load / loadBaseline : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // All four benchmarks read this fixture, so it is made before any of them runs, and a partly
    // written show ends the program with code 1.
    if (!MakeShowFolder())
    {
        printf("could not make the show folder\n");
        return 1;
    }
    return RunComparingBenchmarks<cShowReporter>(&argc, argv);
}
