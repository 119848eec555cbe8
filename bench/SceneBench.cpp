// Scene files and the scene manager engine, each beside a plain baseline in
// the same binary:
// (a) a full scene (449,999 data bytes in 2,000 entries) saved and loaded
//     through the scene storage, against the same bytes written to a
//     temporary file with QFile, synced the same way, renamed and read back;
// (a') the same for a full rack scene: a rack scene with every recall
//     filter flag set and the same data, against its file's bytes written,
//     synced, renamed and read back with QFile;
// (b) a store and a recall of 2,000 echo objects through the engine, against
//     a plain object that asks each object for its status by handle, one at
//     a time, and then sends each its status back.
#include "../tests/QVTCommon/SceneManager/SceneManagerRig.h"

#include "Common/Qt/AtomicFileSave.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/SystemBuilder.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int OBJECTS = 2000;

void FillFullScene(cScene &scene)
{
    scene.mHeader.mName = "Full";
    scene.mHeader.mHasData = true;
    std::vector<UBYTE> status(211, 0x5A);
    for (int i = 0; i < OBJECTS; ++i)
    {
        char name[16];
        snprintf(name, sizeof name, "Object %04d", i);
        const ULONG length = i == OBJECTS - 1 ? 210 : 211; // 449,999 bytes in all
        scene.mData.AppendEntry(name, 11, status.data(), length);
    }
}

// The baseline: the bytes written to a temporary file, synced, renamed over
// the file and read back; the size read.
int PlainSaveLoad(const QByteArray &bytes, const QString &path)
{
    const QString temporary = path + QStringLiteral(".tmp");
    {
        QFile file(temporary);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.flush();
        fdatasync(file.handle());
    }
    QFile::remove(path);
    QFile::rename(temporary, path);
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll().size();
}

void BM_SceneFileSaveLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    cQVTSceneStorageManager storage(dir.path() + QLatin1Char('/'));
    cPlainScene scene;
    FillFullScene(scene);
    cPlainScene loaded;
    for (auto _ : state)
    {
        storage.SaveScene(5, scene);
        storage.LoadScene(5, loaded);
        benchmark::DoNotOptimize(loaded.mData.mUsedLength);
    }
    if (loaded.mData.mUsedLength != 449999)
        state.SkipWithError("scene did not survive the round trip");
}
BENCHMARK(BM_SceneFileSaveLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainFileSaveLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    cPlainScene scene;
    FillFullScene(scene);
    const QByteArray bytes(reinterpret_cast<const char *>(scene.mData.mBuffer.get()), int(scene.mData.mUsedLength));
    const QString path = dir.path() + QStringLiteral("/Scene 6.dat");
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSaveLoad(bytes, path));
}
BENCHMARK(BM_PlainFileSaveLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// A rack scene with every flag of its filter set and the full data.
void FillFullRackScene(cStageBoxScene &scene)
{
    FillFullScene(scene);
    cStageBoxSceneSafesOrRecallFilter &filter = scene.mRecallFilter;
    memset(static_cast<void *>(&filter), 1, sizeof filter);
    filter.mMixerConfiguration = sMixerConfigurationSettings::Default();
    scene.mHeader.mHasRecallFilters = true;
}

void BM_RackSceneFileSaveLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    cQVTSceneStorageManager storage(dir.path() + QLatin1Char('/'));
    auto scene = std::make_unique<cStageBoxScene>();
    FillFullRackScene(*scene);
    auto loaded = std::make_unique<cStageBoxScene>();
    for (auto _ : state)
    {
        storage.SaveScene(5, *scene);
        storage.LoadScene(5, *loaded);
        benchmark::DoNotOptimize(loaded->mData.mUsedLength);
    }
    if (loaded->mData.mUsedLength != 449999 || !(loaded->mRecallFilter == scene->mRecallFilter))
        state.SkipWithError("rack scene did not survive the round trip");
}
BENCHMARK(BM_RackSceneFileSaveLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRackFileSaveLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    QByteArray bytes;
    {
        // The bytes of the rack scene's own file.
        cQVTSceneStorageManager storage(dir.path() + QLatin1Char('/'));
        auto scene = std::make_unique<cStageBoxScene>();
        FillFullRackScene(*scene);
        storage.SaveScene(5, *scene);
        QFile file(storage.SceneFilePath(5));
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
    const QString path = dir.path() + QStringLiteral("/Scene 7.dat");
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSaveLoad(bytes, path));
}
BENCHMARK(BM_PlainRackFileSaveLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// A running core with OBJECTS echo objects.
struct sEngineRig
{
    sEngineRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        mDispatch.reset(new cSyscallThread);
        mDispatch->StartSyscall();
        cSyscallPollLocker lock;
        for (int i = 0; i < OBJECTS; ++i)
        {
            char name[16];
            snprintf(name, sizeof name, "Object %04d", i);
            // 2,000 entries of 225 bytes, one a byte short: 449,999 bytes, a full scene.
            const size_t length = i == OBJECTS - 1 ? 210 : 211;
            mObjects.emplace_back(new cEchoObject(name, std::vector<UBYTE>(length, UBYTE(i))));
            mObjects.back()->mRecord = false;
        }
    }
    ~sEngineRig()
    {
        {
            cSyscallPollLocker lock;
            mObjects.clear();
        }
        mDispatch.reset();
        UninitialiseSyscall();
    }
    long StatusesSet() const
    {
        long total = 0;
        for (const auto &object : mObjects)
            total += object->mStatusesSet.load();
        return total;
    }
    static void WaitUntilIdle()
    {
        while (SyscallGetNumberOfMessagesInBuffer() != 0)
            std::this_thread::yield();
    }

    std::unique_ptr<cSyscallThread> mDispatch;
    std::vector<std::unique_ptr<cEchoObject>> mObjects;
};

// Asks for a status or sends one back, by handle, one object at a time.
// With a file path it also files what it collected, as the engine files a
// stored scene: the entries written atomically and synced.
class cPlainCollector : public cNetObject
{
public:
    explicit cPlainCollector(sEngineRig &rig, const QString &file = QString())
        : cNetObject("Plain Collector", 1), mRig(rig), mFile(file)
    {
        mMessage.SetLength(0xFFFF);
        for (const auto &object : rig.mObjects)
            mHandles.push_back(object->GetHandle());
        mStatuses.resize(mHandles.size());
    }
    ~cPlainCollector() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void Start()
    {
        mNext = 0;
        mDone = false;
        Ask();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod != M_REPLY_OK)
            return;
        mStatuses[mNext].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        if (++mNext < mHandles.size())
        {
            Ask();
            return;
        }
        if (!mFile.isEmpty())
            FileStatuses();
        for (size_t i = 0; i < mHandles.size(); ++i)
        {
            mMessage.SetLength(UWORD(mStatuses[i].size()));
            memcpy(mMessage.GetDataBuffer(), mStatuses[i].data(), mStatuses[i].size());
            SendReply(LOCAL_CONNECTION_ID, mHandles[i], M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
        }
        mDone = true;
    }
    std::atomic<bool> mDone{false};

private:
    void FileStatuses()
    {
        QByteArray entries;
        for (size_t i = 0; i < mStatuses.size(); ++i)
        {
            const QByteArray name = mRig.mObjects[i]->GetName();
            const int length = name.size() + 1 + int(mStatuses[i].size());
            entries.append(char(length >> 8)).append(char(length)).append(name).append('\0');
            entries.append(reinterpret_cast<const char *>(mStatuses[i].data()), int(mStatuses[i].size()));
        }
        SaveFileAtomically(mFile, [&entries](QIODevice &device) { return device.write(entries) == entries.size(); });
    }
    void Ask()
    {
        mMessage.SetLength(0);
        SendReply(LOCAL_CONNECTION_ID, mHandles[mNext], M_ALL_GET_CURRENT_STORE);
    }
    sEngineRig &mRig;
    QString mFile;
    std::vector<UWORD> mHandles;
    std::vector<std::vector<UBYTE>> mStatuses;
    size_t mNext = 0;
};

// The engine's scene files go to memory when the machine has it, so that
// this figure is the engine's and (a) is the files'.
QString EngineFolder(const QTemporaryDir &fallback)
{
    const QString shm = QStringLiteral("/dev/shm/SceneBench-%1/").arg(getpid());
    return QDir().mkpath(shm) ? shm : fallback.path() + QLatin1Char('/');
}

class cBenchRequester : public cNetObject
{
public:
    cBenchRequester() : cNetObject("Bench Requester", 16) {}
    ~cBenchRequester() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_REPLY_OK)
            ++mStored;
    }
    std::atomic<int> mStored{0};
};

void BM_EngineStoreRecall(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = EngineFolder(dir);
    {
        sEngineRig rig;
        std::unique_ptr<cTestSceneManager> manager;
        std::unique_ptr<cBenchRequester> requester;
        {
            cSyscallPollLocker lock;
            manager.reset(new cTestSceneManager("Bench Scene Manager", folder, 2048));
            for (const auto &object : rig.mObjects)
                manager->mObjectNames.push_back(object->GetName());
            requester.reset(new cBenchRequester);
        }
        for (auto _ : state)
        {
            const int stored = requester->mStored.load();
            const long set = rig.StatusesSet();
            {
                cSyscallPollLocker lock;
                cJTNetMessage store(3);
                store.mConnectionId = LOCAL_CONNECTION_ID;
                store.mDestination = manager->GetHandle();
                store.mSource = requester->GetHandle();
                store.mMethod = SceneManagerProtocol::M_STORE_SCENE;
                store.SetLength(3);
                store.SetDataBufferUWORD(12, 0);
                store.SetDataBufferUBYTE(0, 2);
                SyscallSendMessage(store);
            }
            while (requester->mStored.load() == stored)
                std::this_thread::yield();
            {
                cSyscallPollLocker lock;
                manager->SceneRecall(12, 0);
            }
            while (rig.StatusesSet() < set + OBJECTS)
                std::this_thread::yield();
            sEngineRig::WaitUntilIdle();
        }
        cSyscallPollLocker lock;
        manager.reset();
        requester.reset();
    }
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_EngineStoreRecall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain object, filing what it collected when file is not empty.
void RunPlainStoreRecall(benchmark::State &state, const QString &file)
{
    sEngineRig rig;
    std::unique_ptr<cPlainCollector> collector;
    {
        cSyscallPollLocker lock;
        collector.reset(new cPlainCollector(rig, file));
    }
    for (auto _ : state)
    {
        const long set = rig.StatusesSet();
        {
            cSyscallPollLocker lock;
            collector->Start();
        }
        while (rig.StatusesSet() < set + OBJECTS)
            std::this_thread::yield();
        sEngineRig::WaitUntilIdle();
    }
    cSyscallPollLocker lock;
    collector.reset();
}

void BM_PlainStoreRecall(benchmark::State &state) { RunPlainStoreRecall(state, QString()); }
BENCHMARK(BM_PlainStoreRecall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain object that also files the statuses it collected, in the same
// folder the engine's scene files go to: the work a store must do.
void BM_PlainStoreFileRecall(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = EngineFolder(dir);
    RunPlainStoreRecall(state, folder + QStringLiteral("Plain.dat"));
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_PlainStoreFileRecall)->Unit(benchmark::kMillisecond)->UseRealTime();

class cSceneRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double files = mSeconds["BM_SceneFileSaveLoad"];
        const double plainFiles = mSeconds["BM_PlainFileSaveLoad"];
        const double rack = mSeconds["BM_RackSceneFileSaveLoad"];
        const double plainRack = mSeconds["BM_PlainRackFileSaveLoad"];
        printf("(a') rack scene file save+load %.3f ms, plain file %.3f ms: ratio %.2f (target at most 1.5)\n",
               rack * 1e3, plainRack * 1e3, plainRack > 0 ? rack / plainRack : 0.0);
        const double engine = mSeconds["BM_EngineStoreRecall"];
        const double plainEngine = mSeconds["BM_PlainStoreRecall"];
        printf("(a) scene file save+load %.3f ms, plain file %.3f ms: ratio %.2f (target at most 1.5)\n",
               files * 1e3, plainFiles * 1e3, plainFiles > 0 ? files / plainFiles : 0.0);
        const double filedEngine = mSeconds["BM_PlainStoreFileRecall"];
        printf("(b) engine store+recall of %d objects %.3f ms, plain %.3f ms: ratio %.2f\n", OBJECTS, engine * 1e3,
               plainEngine * 1e3, plainEngine > 0 ? engine / plainEngine : 0.0);
        printf("(b) against the plain object that also files its statuses %.3f ms: ratio %.2f (target at most 2)\n",
               filedEngine * 1e3, filedEngine > 0 ? engine / filedEngine : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cSceneRatioReporter>(&argc, argv);
}
