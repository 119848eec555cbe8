// What the custom controller service does on the dispatch thread after a
// mixer configuration change: 2,000 paths that clients asked about, spread
// over the service's path forms, each translated with the old and the new
// configuration and compared, and the change messages of the answers that
// moved (the second PAFL bus goes). The baseline translates the same 4,000
// (path, configuration) pairs in a plain loop, with one helper per
// configuration. Target: at most 1.5 x the baseline; the absolute time is
// what holds the dispatch thread.
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <cstdio>
#include <regex>

namespace CustomControllerPathsBenchDetail
{
using namespace CustomController;
namespace Protocol = CustomControllerProtocol;

constexpr int PATHS = 2000;
// These serve both as the profile the manager reports and as the credentials the client sends, so
// the two sides agree.
const char *const USER = "Bench";
const char *const PASSWORD = "1";

// The service with one user profile of its own in place of the rack's.
class cBenchConfigManager : public cConfigManagerQVT
{
public:
    explicit cBenchConfigManager(const QString &path) : cConfigManagerQVT(nullptr, nullptr, path) {}
    // The profile index is ignored here and in the next three overrides; with a profile count of 1
    // there is only one to ask about.
    std::string UserName(UWORD) override { return USER; }
    std::string UserPassword(UWORD) override { return PASSWORD; }
    bool UserHasPassword(UWORD) override { return true; }
    bool UserIsActive(UWORD) override { return true; }
    UWORD NumberOfUserProfiles() const override { return 1; }
};

// Stands in for a remote client: it is the source of the requests and counts the change messages
// that reach it, ignoring other methods.
class cClient : public cNetObject
{
public:
    cClient() : cNetObject("Custom Controller Bench Client", 1) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == Protocol::CLIENT_M_NAME_PARAM_CHANGED)
            ++mChanges;
    }
    long long mChanges = 0;
};

void Drain()
{
    // Handling a message can queue further ones, so polling goes on until the buffer is empty. The
    // limit of 1000 rounds ends the loop even if objects keep answering each other.
    for (int round = 0; round < 1000 && SyscallGetNumberOfMessagesInBuffer() != 0; ++round)
        gRegistryRouter->SyscallPoll();
}

void Deliver(cNetObject &to, const cNetObject &from, UWORD method, const std::vector<UBYTE> &payload)
{
    // The message is sized from the payload before the copy, so the payload length has to fit a
    // UWORD.
    cJTNetMessage message{UWORD(payload.size())};
    std::copy(payload.begin(), payload.end(), message.GetDataBuffer());
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = from.GetHandle();
    message.mDestination = to.GetHandle();
    message.mMethod = method;
    gRegistryRouter->SendLocalMessage(message);
    // Draining here means each message and what follows from it are dealt with before the next is
    // sent, so the setup runs strictly in order and the buffer does not fill up with 2000
    // requests.
    Drain();
}

void AppendCredential(std::vector<UBYTE> &bytes, const char *text)
{
    // Keccak-512 gives 64 bytes, which Base64 turns into 88 characters; with the closing zero each
    // credential takes 89 bytes, and user and password together 178.
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Keccak_512).toBase64();
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    bytes.push_back(0);
}

// The forms with numbers 0 to 3, in turn.
std::vector<std::string> Paths()
{
    const std::vector<std::string> &forms = cConfigManagerQVT::mAllObjectRequestRegExpStrs;
    std::vector<std::string> paths;
    // The forms are themselves regular expressions, and this pattern matches the literal text \d+
    // inside them, not digits.
    const std::regex number(R"(\\d\+)");
    for (int i = 0; i < PATHS; ++i)
        paths.push_back(std::regex_replace(forms[size_t(i) % forms.size()], number, std::to_string(i % 4)));
    return paths;
}

// Differs from the default configuration in the number of PAFL buses alone, so only answers that
// depend on it can change between the two.
sMixerConfigurationSettings OldConfiguration()
{
    sMixerConfigurationSettings old = sMixerConfigurationSettings::Default();
    old.mNumberOfPAFLs = 2;
    return old;
}

struct sService
{
    // Declared first and so destroyed last: the folder outlives the manager that was given a path
    // in it.
    QTemporaryDir mFolder;
    tNetObjectPtr<cBenchConfigManager> mManager;
    tNetObjectPtr<cClient> mClient;

    sService()
    {
        // The message system has to be up before the net objects are made. Polling is then enabled
        // because this benchmark delivers messages by hand through Drain.
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        gRegistryRouter->SetSyscallPollCanRun(true);
        mManager = MakeNetObject<cBenchConfigManager>(mFolder.filePath(Protocol::CONFIG_FILE_NAME));
        mClient = MakeNetObject<cClient>();
        std::vector<UBYTE> credentials;
        AppendCredential(credentials, USER);
        AppendCredential(credentials, PASSWORD);
        // Authentication goes first, and the path requests then come from the same client.
        Deliver(*mManager, *mClient, Protocol::M_AUTHENTICATE, credentials);
        for (const std::string &path : Paths())
        {
            // Four leading bytes, the path and a closing zero: a path of 10 characters makes a
            // request of 15 bytes.
            std::vector<UBYTE> request{0, 0, 0, 1};
            request.insert(request.end(), path.begin(), path.end());
            request.push_back(0);
            Deliver(*mManager, *mClient, Protocol::M_REQUEST_NAME_PARAM, request);
        }
    }
};

sService &Service()
{
    // Built on first use and then shared, because the library may call a benchmark function
    // several times and the 2000 requests need to be made only once.
    static sService service;
    return service;
}

void ReResolution(benchmark::State &state)
{
    sService &service = Service();
    const sMixerConfigurationSettings old = OldConfiguration();
    // The client outlives a single run, so its count starts again from zero to match the
    // iterations of this run.
    service.mClient->mChanges = 0;
    for (auto _ : state)
    {
        service.mManager->NewMixerConfiguration(&old);
        // Delivering the change messages is left out of the time, but has to happen in each
        // iteration: it lets the client count them and keeps them from piling up in the buffer.
        state.PauseTiming();
        Drain();
        state.ResumeTiming();
    }
    state.counters["remembered"] = double(service.mManager->GetParamChangeInformList().size());
    state.counters["changes"] = double(service.mClient->mChanges) / double(std::max<int64_t>(1, state.iterations()));
}

void PlainLoop(benchmark::State &state)
{
    const std::vector<std::string> paths = Paths();
    const sMixerConfigurationSettings old = OldConfiguration();
    const sMixerConfigurationSettings now = sMixerConfigurationSettings::Default();
    const sInputConfigurationSettings input;
    const tFXTapFlags flags{};
    // The helpers are built once, outside the timed loop, so the baseline pays for the
    // translations alone: 2000 paths with two configurations, 4000 calls in each iteration.
    const cAssignmentHelper oldHelper(old, input);
    const cAssignmentHelper newHelper(now, input);
    UWORD status = 0;
    tNameParamPairs pairs;
    for (auto _ : state)
        for (const std::string &path : paths)
        {
            cConfigManagerQVT::GetNetObjectNameAndParameter(path, old, input, flags, oldHelper, nullptr, status, pairs);
            // Marks the result as used, so that the compiler cannot drop a translation whose
            // answer nobody reads.
            benchmark::DoNotOptimize(pairs);
            cConfigManagerQVT::GetNetObjectNameAndParameter(path, now, input, flags, newHelper, nullptr, status, pairs);
            benchmark::DoNotOptimize(pairs);
        }
}

BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReResolution)->Unit(benchmark::kMillisecond)->UseRealTime();

class cPathsReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double plain = mSeconds["PlainLoop"];
        const double again = mSeconds["ReResolution"];
        if (plain <= 0.0 || again <= 0.0)
            return;
        std::printf("%d remembered paths: re-resolution %.3f ms on the dispatch thread, plain loop %.3f ms: %.2f x "
                    "the baseline (target <= 1.5)\n",
                    PATHS, again * 1e3, plain * 1e3, again / plain);
    }
};
} // namespace CustomControllerPathsBenchDetail

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<CustomControllerPathsBenchDetail::cPathsReporter>(&argc, argv);
}
