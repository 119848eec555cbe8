// A peer walks every object of the running program with a small, seeded set
// of hostile messages: the program keeps dispatching, ends with status 0
// and no sanitizer report, and boots again on the same home without an
// ERROR line that a clean restart does not print.
//
// What the walk sends is fixed by its seed and the handle, so one object's
// messages are the same whatever range is walked. Each seed of WALK_SEEDS is
// a case of its own, on a home of its own. For measuring by hand:
//   KV_WALK_SEED=n        walk seed n in the first case and skip the others
//   KV_WALK_FULL=1        every base method, the first non-parameter methods
//                         and parameters with every payload kind, plus a
//                         sample of parameters up to 0x1FFF: minutes, not CI;
//                         walk it in ranges of about 1,000 handles, as each
//                         message costs the program a trace it keeps
//   KV_WALK_FIRST/LAST=h  walk only handles h..h (to find who stores what)
//   KV_WALK_HANDLES=h,h   walk only these handles
//   KV_WALK_METHODS=a-b   send only methods a..b (0x prefixes allowed)
//   KV_WALK_BIT=k         send only parameters whose number has bit k set: a
//                         restart line seen in the runs of bits k1, k2 ... came
//                         from parameter 0x1000 + 2^k1 + 2^k2 ...
//   KV_WALK_NO_SKIP=1     send the requests skipped below as well
//   KV_WALK_REPORT=path   also write the summary there
//   KV_WALK_NO_DECLARED=1 leave out the batch to each object's declared
//                         parameters (below)
// Besides the base methods and the first parameters, each handle gets a
// batch of short payloads, one to every parameter it declares: the walk
// learns the number from the trace with which an object refuses a link to
// a parameter it has not got, and fails when it learnt none.
// The summary (messages, time, new restart ERROR lines by source line) is
// printed either way; the report file adds the raw lines and who each
// handle is.
#include "ProgramFixture.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramHostileWalkTestDetail
{
constexpr const char *WALKER_NAME = "Program Test Hostile Walker";
constexpr const char *PACER_NAME = "Program Test Walk Pacer";
// A name the program always has: finds of it prove the dispatch alive.
constexpr const char *KNOWN_NAME = MixMixerProtocol::OBJECT_NAME;
// At most this many walk messages are on their way before a find must have
// come back: the program's queue is not what this test measures.
constexpr int PACE = 256;
// Handles are probed in blocks of this many; the probe ends after two
// blocks without an answer past the highest that answered.
constexpr UWORD PROBE_BLOCK = 1024;
// Walked past the highest handle that answered: objects that keep their
// status to themselves answer no probe.
constexpr UWORD WALK_MARGIN = 256;
// After its screens report complete the program still makes links and its
// drivers read their first values; a clean boot's lines are all out by then.
constexpr int SETTLE_MS = 6000;
constexpr int LONG_PAYLOAD = 2000;
// Longer than a shut-down request takes to end the program.
constexpr int QUIET_MS = 5000;
// The seeds the walk runs with, one case each.
constexpr unsigned WALK_SEEDS[] = {1, 2};
// A parameter no object has: the add request for it is always refused.
constexpr UWORD NO_SUCH_PARAMETER = 0xFFFF;

enum class ePayload
{
    EMPTY,
    ONE,
    TWO,
    SHORT, // 3 to 16 bytes
    LONG,
    COUNT
};

struct sHostileMessage
{
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

struct sWalkPlan
{
    unsigned mSeed = 1;
    bool mFull = false;
    bool mSkip = true;
    UWORD mFirst = 0; // the router is a handle too
    UWORD mLast = INVALID_HANDLE; // INVALID_HANDLE: up to the highest found, with the margin
    std::vector<UWORD> mHandles; // when not empty, these and no others
    UWORD mFirstMethod = 0;
    UWORD mLastMethod = 0xFFFF;
    int mBit = -1;
    bool mDeclared = true;
    std::string mReport;
};

long EnvironmentNumber(const char *name, long otherwise)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return otherwise;
    return std::strtol(text, nullptr, 0);
}

// The plan of the case that walks `seed`; KV_WALK_SEED replaces the seed.
sWalkPlan PlanFromEnvironment(unsigned seed)
{
    sWalkPlan plan;
    plan.mSeed = unsigned(EnvironmentNumber("KV_WALK_SEED", long(seed)));
    plan.mFull = EnvironmentNumber("KV_WALK_FULL", 0) != 0;
    plan.mSkip = EnvironmentNumber("KV_WALK_NO_SKIP", 0) == 0;
    plan.mFirst = UWORD(EnvironmentNumber("KV_WALK_FIRST", 0));
    plan.mLast = UWORD(EnvironmentNumber("KV_WALK_LAST", INVALID_HANDLE));
    if (const char *handles = std::getenv("KV_WALK_HANDLES"))
        for (const QByteArray &handle : QByteArray(handles).split(','))
            if (!handle.trimmed().isEmpty())
                plan.mHandles.push_back(UWORD(handle.trimmed().toUInt(nullptr, 0)));
    if (const char *methods = std::getenv("KV_WALK_METHODS"))
    {
        char *end = nullptr;
        plan.mFirstMethod = UWORD(std::strtol(methods, &end, 0));
        plan.mLastMethod = end && *end == '-' ? UWORD(std::strtol(end + 1, nullptr, 0)) : plan.mFirstMethod;
    }
    plan.mBit = int(EnvironmentNumber("KV_WALK_BIT", -1));
    plan.mDeclared = EnvironmentNumber("KV_WALK_NO_DECLARED", 0) == 0;
    if (const char *report = std::getenv("KV_WALK_REPORT"))
        plan.mReport = report;
    return plan;
}

// A byte a hostile peer would pick: the edges of the ranges more often than
// chance gives them.
UBYTE HostileByte(std::mt19937 &random)
{
    static const UBYTE EDGES[] = {0x00, 0x01, 0x02, 0x63, 0x7F, 0x80, 0xFE, 0xFF};
    const unsigned pick = random() % 12;
    return pick < 8 ? EDGES[pick] : UBYTE(random());
}

std::vector<UBYTE> HostilePayload(ePayload kind, std::mt19937 &random)
{
    size_t length = 0;
    switch (kind)
    {
    case ePayload::ONE:
        length = 1;
        break;
    case ePayload::TWO:
        length = 2;
        break;
    case ePayload::SHORT:
        length = 3 + random() % 14;
        break;
    case ePayload::LONG:
        length = LONG_PAYLOAD;
        break;
    default:
        break;
    }
    std::vector<UBYTE> payload(length);
    // One value repeated is what a bad table looks like; noise is the rest.
    const bool repeated = random() % 2 == 0;
    const UBYTE value = HostileByte(random);
    for (UBYTE &byte : payload)
        byte = repeated ? value : HostileByte(random);
    return payload;
}

ePayload AnyPayload(std::mt19937 &random)
{
    return ePayload(random() % unsigned(ePayload::COUNT));
}

// What `handle` is sent: the same for a seed and handle whatever else is
// walked, so that one object's share can be walked on its own.
std::vector<sHostileMessage> MessagesFor(UWORD handle, const sWalkPlan &plan)
{
    std::seed_seq seed{plan.mSeed, unsigned(handle), plan.mFull ? 1u : 0u};
    std::mt19937 random(seed);
    std::vector<sHostileMessage> messages;
    const auto add = [&](UWORD method, ePayload kind) { messages.push_back({method, HostilePayload(kind, random)}); };
    // An empty invalid message first: most objects answer it with a trace
    // that names them, which tells the summary who a handle is.
    add(M_INVALID_MESSAGE, ePayload::EMPTY);
    const UWORD nonParameterCount = 0x11;
    const UWORD parameterCount = 0x41;
    if (plan.mFull)
    {
        for (int kind = 0; kind < int(ePayload::COUNT); ++kind)
        {
            for (UWORD method = 0; method < NUMBER_OF_BASE_METHODS; ++method)
                add(method, ePayload(kind));
            for (UWORD method = 0; method < nonParameterCount; ++method)
                add(UWORD(NON_PARAMETER_BASE + method), ePayload(kind));
            for (UWORD method = 0; method < parameterCount; ++method)
                add(UWORD(PARAMETER_BASE + method), ePayload(kind));
        }
        constexpr int SAMPLED = 16;
        for (int i = 0; i < SAMPLED; ++i)
            add(UWORD(PARAMETER_BASE + parameterCount + random() % (0x1000 - parameterCount)), AnyPayload(random));
        return messages;
    }
    // Every base method with no payload, before the values below: a handler
    // must check a request's length before it reads, and size its own answer
    // before it packs one. They draw nothing from the seed, so the rest of
    // an object's share is what it was without them.
    for (UWORD method = M_INVALID_MESSAGE + 1; method < NUMBER_OF_BASE_METHODS; ++method)
        messages.push_back({method, {}});
    for (int i = 0; i < 2; ++i)
        add(UWORD(random() % NUMBER_OF_BASE_METHODS), AnyPayload(random));
    add(UWORD(NON_PARAMETER_BASE + random() % nonParameterCount), AnyPayload(random));
    // Every payload kind to some parameter of each object: the setters are
    // what keeps a peer's bytes.
    for (int kind = 0; kind < int(ePayload::COUNT); ++kind)
        add(UWORD(PARAMETER_BASE + random() % parameterCount), ePayload(kind));
    return messages;
}

// The batch to the `declared` parameters of `handle`, one short payload
// each, from a sequence of its own so that the rest of the object's share
// is what it was without it. Short payloads keep a walk of every parameter
// within the time of a CI run.
std::vector<sHostileMessage> DeclaredParameterMessages(UWORD handle, int declared, const sWalkPlan &plan)
{
    std::seed_seq seed{plan.mSeed, unsigned(handle), 2u};
    std::mt19937 random(seed);
    std::vector<sHostileMessage> messages;
    const int count = std::min(declared, int(0x10000 - PARAMETER_BASE));
    for (int parameter = 0; parameter < count; ++parameter)
    {
        const ePayload kind = ePayload(unsigned(ePayload::ONE) + random() % 3); // one, two or 3 to 16 bytes
        messages.push_back({UWORD(PARAMETER_BASE + parameter), HostilePayload(kind, random)});
    }
    return messages;
}

// The add request whose refusal tells what an object declares: a link to a
// parameter no object has, which every object refuses with a trace naming
// itself and its count. The listener named is the walked handle, so that
// the second line of the refusal says whom it was sent to.
std::vector<UBYTE> DeclaredParametersRequest(UWORD handle)
{
    const UWORD words[] = {0, handle, PARAMETER_BASE, NO_SUCH_PARAMETER};
    std::vector<UBYTE> payload;
    for (UWORD word : words)
    {
        payload.push_back(UBYTE(word >> 8));
        payload.push_back(UBYTE(word));
    }
    payload.push_back(0); // not a datagram
    payload.push_back(0); // no sync
    return payload;
}

// Who handle h is, from the walk's own traces ("... ObjectName: "X", mHandle = h").
QMap<int, QString> NamesByHandle(const QByteArray &output);

// The parameters each handle declared, from the refusals in `output` (an
// object's count, under its name) and the names the walk's traces give the
// handles.
std::map<UWORD, int> DeclaredParameters(const QByteArray &output)
{
    static const QRegularExpression refused(QStringLiteral(
        "Add Parameter out of range Object Name: \"([^\"\n]*)\" Parameter: -?\\d+, mNumberOfParameters: (\\d+)"));
    QMap<QString, int> counts;
    QRegularExpressionMatchIterator it = refused.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        counts.insert(match.captured(1), match.captured(2).toInt());
    }
    std::map<UWORD, int> declared;
    const QMap<int, QString> names = NamesByHandle(output);
    for (auto name = names.cbegin(); name != names.cend(); ++name)
    {
        const auto count = counts.constFind(name.value());
        if (count != counts.cend())
            declared[UWORD(name.key())] = count.value();
    }
    return declared;
}

// A request a walk leaves out for one object, because doing what it asks is
// that object's job for any peer: it ends the program or points it at
// another rack for the next start.
struct sSkipped
{
    const char *mName;
    UWORD mMethod;
    const char *mWhy;
};
// To send them again, empty this table (or set KV_WALK_NO_SKIP=1).
const std::vector<sSkipped> &Skipped()
{
    static const std::vector<sSkipped> skipped = {
        {IdentificationProtocol::SURFACE_IDENTIFICATION_NAME, IdentificationProtocol::M_SURFACE_SAFE_SHUTDOWN,
         "a safe shut-down quits the program or stops its dispatch"},
        {IdentificationProtocol::SURFACE_IDENTIFICATION_NAME, IdentificationProtocol::P_SURFACE_TARGET_RACK,
         "a new target rack is stored and restarts the system on it"},
    };
    return skipped;
}

// Messages every walk sends, whatever its seed, after the seeded ones: each
// once left in an object's store a value that made every later boot print
// an ERROR line, found by a walk with a seed CI does not run.
// The name of input channel `channel`'s gate (one-based), kept for the
// program's life.
const char *GateUnitName(int channel)
{
    static std::map<int, std::string> names;
    std::string &name = names[channel];
    if (name.empty())
    {
        char text[64];
        std::snprintf(text, sizeof(text), GateProtocol::UNIT_NAME, channel);
        name = text;
    }
    return name.c_str();
}

struct sKnownHostile
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};
const std::vector<sKnownHostile> &KnownHostileMessages()
{
    static const std::vector<sKnownHostile> known = {
        // A PAFL target past the stereo auxes, which the PAFL screen cannot name.
        {MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::Target(0), {UBYTE(STEREO_AUX_CHANNEL), 65}},
        // A gate status of a type past the four the strips know, the other
        // fields sane: version 3, type 174, thresholds, depth, hold, release
        // type, release, attack, timing selection, enable.
        {GateUnitName(5), GateProtocol::P_STATUS,
         {3, 174, 0xDC, 0x00, 0xDC, 0x00, 0xCC, 0x00, 0x14, 0x00, 0x7A, 0x8E, 0, 0x74, 0x5E, 0x50, 0xED, 2, 1}},
    };
    return known;
}

// Whether the plan sends `method` at all: its method range and parameter bit.
bool PlanSends(const sWalkPlan &plan, UWORD method)
{
    if (method < plan.mFirstMethod || method > plan.mLastMethod)
        return false;
    return plan.mBit < 0 || (method >= PARAMETER_BASE && ((method - PARAMETER_BASE) >> plan.mBit & 1));
}

// Lines a restart after the walk may print that a clean one does not, each
// with the source file that prints it and what of the design asks for it:
// a line the system must print at a boot after a peer's value it has to
// keep. A fault to be mended is no entry here.
struct sTolerated
{
    const char *mText;
    const char *mSource;
    const char *mWhy;
};
const std::vector<sTolerated> &ToleratedRestartLines()
{
    static const std::vector<sTolerated> tolerated = {
        {"ERROR: Value Out of Range = #", "PanLookupTable.cpp",
         "a send pan is kept as sent, past the last of the 75 positions; the boot links the gangs, which copies "
         "each leader's send pans to its members, and the pan law refuses the position with this line and keeps "
         "the gains it had"},
        {"ERROR: Unknown filter type: #", "SideChainPEQUnit.cpp",
         "a side-chain band type is kept as sent, and a bypassed band of a type without a flat design is not "
         "recomputed but logged; at the boot the first unit of a stereo pair hands its side-chain settings to "
         "the second, whose band-pass transition ends in a recomputation of every band"},
    };
    return tolerated;
}

bool IsTolerated(const QByteArray &line)
{
    for (const sTolerated &tolerated : ToleratedRestartLines())
        if (line.startsWith(tolerated.mText) && line.contains(QByteArray("/") + tolerated.mSource + ":"))
            return true;
    return false;
}

// The walk's sender: what the program answers is counted, never handled, as
// the walk asks for lists and links the peer does not keep.
class cWalker : public cNetObject
{
public:
    cWalker() : cNetObject(WALKER_NAME, 1) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mReceived;
        // The probe's answers come from the objects themselves.
        if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && message.mSource != ROUTER_HANDLE &&
            message.mSource <= MAX_HANDLE)
        {
            ++mAnswers;
            if (message.mSource > mHighest)
                mHighest = message.mSource;
        }
    }
    UWORD Highest()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mHighest;
    }
    unsigned long Received()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReceived;
    }
    unsigned long Answers()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mAnswers;
    }

private:
    std::mutex mMutex;
    unsigned long mReceived = 0;
    unsigned long mAnswers = 0;
    UWORD mHighest = 0;
};

// Asks the program's router for a known name and waits for the answer: the
// walk's messages sent before it on the same link have been dispatched.
class cPacer : public cNetObject
{
public:
    cPacer() : cNetObject(PACER_NAME, 1) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mSource != ROUTER_HANDLE || message.mMethod != M_REPLY_OK)
            return;
        std::lock_guard<std::mutex> lock(mMutex);
        ++mAnswered;
        mCondition.notify_all();
    }
    // False when the answer does not come within the limit.
    bool RoundTrip(UWORD connectionId)
    {
        unsigned long asked = 0;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            asked = ++mAsked;
        }
        {
            cSyscallPollLocker lock;
            const std::vector<UBYTE> name(KNOWN_NAME, KNOWN_NAME + strlen(KNOWN_NAME) + 1);
            const cJTNetMessage find = MakeCoreMessage(connectionId, ROUTER_HANDLE, GetHandle(), M_REG_FIND_OBJECT, name);
            SyscallSendMessage(find);
        }
        QElapsedTimer timer;
        timer.start();
        for (;;)
        {
            // The program's output is read on this thread: it must not wait
            // on a full pipe while the walk waits on it.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            std::unique_lock<std::mutex> lock(mMutex);
            if (mCondition.wait_for(lock, std::chrono::milliseconds(2), [&] { return mAnswered >= asked; }))
                return true;
            if (timer.elapsed() > WaitLimits::ConditionMs())
                return false;
        }
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    unsigned long mAsked = 0;
    unsigned long mAnswered = 0;
};

struct sWalkResult
{
    bool mAlive = true; // every find was answered
    unsigned long mProbes = 0; // of the messages sent, those that looked for the highest handle
    unsigned long mSent = 0;
    unsigned long mSkipped = 0;
    unsigned long mAnswers = 0;  // objects that answered the probe
    unsigned long mReceived = 0; // messages the program sent the walker
    unsigned long mDeclaredSent = 0; // of the messages sent, those to declared parameters
    unsigned long mKnownSent = 0;    // of the messages sent, the known hostile ones
    size_t mDeclaring = 0;           // handles whose parameter count the walk learnt
    qint64 mDeclaredMs = 0;          // learning them
    std::vector<std::string> mSkips;
    UWORD mHighestAnswering = 0;
    UWORD mLastWalked = 0;
    qint64 mProbeMs = 0;
    qint64 mWalkMs = 0;
    std::string mFailure;
};

// The ERROR lines of `output` that a boot prints, numbers and handles made
// alike so that two boots compare; the sanitizers' own reports are checked
// apart.
QMap<QByteArray, int> BootErrorLines(const QByteArray &output)
{
    static const QRegularExpression hex(QStringLiteral("0x[0-9A-Fa-f]+"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QMap<QByteArray, int> lines;
    for (const QByteArray &line : output.split('\n'))
    {
        const int at = line.indexOf("ERROR: ");
        if (at < 0 || line.contains("Sanitizer"))
            continue;
        QString text = QString::fromUtf8(line.mid(at)).trimmed();
        // The source line stays as it is: it tells one line of code from another.
        const int source = text.lastIndexOf(QStringLiteral("(file:///"));
        QString message = source >= 0 ? text.left(source) : text;
        const QString where = source >= 0 ? text.mid(source) : QString();
        message.replace(hex, QStringLiteral("0x#"));
        message.replace(number, QStringLiteral("#"));
        ++lines[(message.trimmed() + QStringLiteral(" ") + where).toUtf8()];
    }
    return lines;
}

// What the sanitizers reported in `output`, or empty.
QByteArray SanitizerReports(const QByteArray &output)
{
    QByteArray reports;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR: AddressSanitizer") || line.contains("runtime error:") ||
            line.contains("LeakSanitizer") || line.contains("ThreadSanitizer"))
            reports += line + '\n';
    return reports;
}

// The lines of `output` where an object packed past the length it set:
// the writer refused it, so the message went out with bytes missing.
QList<QByteArray> WritesPastLength(const QByteArray &output)
{
    QList<QByteArray> writes;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR: Write of ") && line.contains("nothing written"))
            writes.append(line);
    return writes;
}

// Who handle h is, from the walk's own traces ("... ObjectName: "X", mHandle = h").
QMap<int, QString> NamesByHandle(const QByteArray &output)
{
    static const QRegularExpression named(QStringLiteral("ObjectName: \"([^\"]*)\", mHandle = (\\d+)"));
    QMap<int, QString> names;
    QRegularExpressionMatchIterator it = named.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        names.insert(match.captured(2).toInt(), match.captured(1));
    }
    return names;
}

// Files in the folder the program runs in, which is none of its own.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file under `folder`, with its path below it.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}
} // namespace ProgramHostileWalkTestDetail

class KalixVantorHostileWalk : public KalixVantorProgram, public ::testing::WithParamInterface<unsigned>
{
protected:
    // Up, screens complete, and a while of what follows.
    static ::testing::AssertionResult Settled(cRunningProgram &program)
    {
        ::testing::AssertionResult result = program.Running();
        if (result)
            result = program.WaitForOutput("UID Complete in:");
        if (result)
            program.ReadFor(ProgramHostileWalkTestDetail::SETTLE_MS);
        return result;
    }

    // One boot that does nothing but settle and end; what it printed goes to `output`.
    ::testing::AssertionResult Boot(QByteArray &output)
    {
        cRunningProgram program(KalixVantor());
        ::testing::AssertionResult result = Settled(program);
        if (result)
            result = program.Stop();
        output = program.Output();
        return result;
    }

    // The batches to the parameters each walked handle declared, once its
    // refusal of the walk's first request has been printed (the program's
    // output comes in blocks), but for the skipped requests. False when the
    // program stopped answering.
    template <typename tWalked, typename tSkipped, typename tSend>
    static bool SendDeclaredBatches(cRunningProgram &program, const ProgramHostileWalkTestDetail::sWalkPlan &plan,
                                    const tWalked &walked, const tSkipped &isSkipped, UWORD last, int askedFrom,
                                    const tSend &send, ProgramHostileWalkTestDetail::sWalkResult &result)
    {
        namespace D = ProgramHostileWalkTestDetail;
        QElapsedTimer timer;
        timer.start();
        // The walk's own traces came after the refusals: a while more reads
        // what is left of them.
        program.ReadFor(D::SETTLE_MS);
        const std::map<UWORD, int> declared = D::DeclaredParameters(program.Output().mid(askedFrom));
        result.mDeclaring = declared.size();
        result.mDeclaredMs = timer.restart();
        for (const auto &entry : declared)
        {
            if (entry.first < plan.mFirst || entry.first > last || !walked(entry.first))
                continue;
            for (const D::sHostileMessage &message : D::DeclaredParameterMessages(entry.first, entry.second, plan))
            {
                if (!D::PlanSends(plan, message.mMethod))
                    continue;
                if (isSkipped(entry.first, message.mMethod))
                {
                    ++result.mSkipped;
                    continue;
                }
                if (!send(entry.first, message.mMethod, message.mPayload))
                    return false;
                ++result.mDeclaredSent;
            }
        }
        return true;
    }

    // The walk itself, from a peer on the running program.
    ProgramHostileWalkTestDetail::sWalkResult Walk(cRunningProgram &program,
                                                   const ProgramHostileWalkTestDetail::sWalkPlan &plan)
    {
        namespace D = ProgramHostileWalkTestDetail;
        D::sWalkResult result;
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        tNetObjectPtr<D::cWalker> walker;
        tNetObjectPtr<D::cPacer> pacer;
        {
            cSyscallPollLocker lock;
            walker = MakeNetObject<D::cWalker>();
            pacer = MakeNetObject<D::cPacer>();
        }
        // Learns the program's connection, and who the skipped requests belong to.
        std::vector<std::pair<UWORD, UWORD>> skipped; // handle, method
        for (const D::sSkipped &skip : D::Skipped())
        {
            const UWORD handle = finder.Find(std::string("127.0.0.1/") + skip.mName);
            if (handle == INVALID_HANDLE)
            {
                result.mFailure = std::string(skip.mName) + " not found";
                return result;
            }
            if (!plan.mSkip)
                continue;
            skipped.emplace_back(handle, skip.mMethod);
            char text[160];
            std::snprintf(text, sizeof text, "not sent: 0x%04X to %s (handle %u): %s", unsigned(skip.mMethod),
                          skip.mName, unsigned(handle), skip.mWhy);
            result.mSkips.emplace_back(text);
        }
        if (finder.Find(std::string("127.0.0.1/") + D::KNOWN_NAME) == INVALID_HANDLE)
        {
            result.mFailure = std::string(D::KNOWN_NAME) + " not found";
            return result;
        }
        const UWORD connection = finder.GetConnectionId();
        int inFlight = 0;
        const auto send = [&](UWORD handle, UWORD method, const std::vector<UBYTE> &payload) {
            finder.Send(handle, *walker, method, payload);
            ++result.mSent;
            if (++inFlight < D::PACE)
                return true;
            inFlight = 0;
            program.Output();
            if (!pacer->RoundTrip(connection))
            {
                result.mAlive = false;
                return false;
            }
            return true;
        };

        // Finds the highest handle that answers a status request; every
        // object answers one, if only to refuse it.
        QElapsedTimer timer;
        timer.start();
        UWORD probed = 0;
        while (probed < MAX_HANDLE)
        {
            const UWORD end = UWORD(std::min<int>(probed + D::PROBE_BLOCK, MAX_HANDLE));
            for (UWORD handle = UWORD(probed + 1); handle <= end; ++handle)
                if (!send(handle, M_ALL_GET_CURRENT_STORE, {}))
                    return result;
            probed = end;
            if (!pacer->RoundTrip(connection))
            {
                result.mAlive = false;
                return result;
            }
            if (probed >= walker->Highest() + 2 * D::PROBE_BLOCK)
                break;
        }
        result.mProbes = result.mSent;
        result.mAnswers = walker->Answers();
        result.mHighestAnswering = walker->Highest();
        result.mProbeMs = timer.restart();

        const UWORD last = plan.mLast != INVALID_HANDLE
                               ? plan.mLast
                               : UWORD(std::min<int>(result.mHighestAnswering + D::WALK_MARGIN, MAX_HANDLE));
        const auto walked = [&](int handle) {
            return plan.mHandles.empty() ||
                   std::find(plan.mHandles.begin(), plan.mHandles.end(), UWORD(handle)) != plan.mHandles.end();
        };

        // What each walked object declares, from its refusals: asked first,
        // read once the walk's own traces have pushed them out.
        const int askedFrom = program.Output().size();
        if (plan.mDeclared)
            for (int handle = plan.mFirst; handle <= last; ++handle)
                if (walked(handle) && !send(UWORD(handle), M_OBJECT_ADD_TO_INFORM_LIST,
                                            D::DeclaredParametersRequest(UWORD(handle))))
                    return result;

        const auto isSkipped = [&](UWORD handle, UWORD method) {
            return std::find(skipped.begin(), skipped.end(), std::make_pair(handle, method)) != skipped.end();
        };
        for (int handle = plan.mFirst; handle <= last; ++handle)
        {
            if (!walked(handle))
                continue;
            for (const D::sHostileMessage &message : D::MessagesFor(UWORD(handle), plan))
            {
                if (!D::PlanSends(plan, message.mMethod))
                    continue;
                if (isSkipped(UWORD(handle), message.mMethod))
                {
                    ++result.mSkipped;
                    continue;
                }
                if (!send(UWORD(handle), message.mMethod, message.mPayload))
                    return result;
            }
            result.mLastWalked = UWORD(handle);
        }
        if (plan.mDeclared && !SendDeclaredBatches(program, plan, walked, isSkipped, last, askedFrom, send, result))
            return result;
        for (const D::sKnownHostile &known : D::KnownHostileMessages())
        {
            const UWORD handle = finder.Find(std::string("127.0.0.1/") + known.mName);
            if (handle == INVALID_HANDLE)
            {
                result.mFailure = std::string(known.mName) + " not found";
                return result;
            }
            if (handle < plan.mFirst || handle > last || !walked(handle) || !D::PlanSends(plan, known.mMethod))
                continue;
            if (!send(handle, known.mMethod, known.mPayload))
                return result;
            ++result.mKnownSent;
        }
        result.mAlive = pacer->RoundTrip(connection);
        result.mWalkMs = timer.elapsed();
        result.mReceived = walker->Received();
        // A request that ends or stops the program may take a while to:
        // it still answers a find after a quiet spell, through the ordinary
        // finder, as any unit would.
        program.ReadFor(D::QUIET_MS);
        if (result.mAlive)
            result.mAlive = finder.Find(std::string("127.0.0.1/") + D::KNOWN_NAME) != INVALID_HANDLE;
        return result;
    }
};

TEST_P(KalixVantorHostileWalk, EveryObjectTakesHostileMessagesAndTheNextBootPrintsNoNewErrorLine)
{
    namespace D = ProgramHostileWalkTestDetail;
    if (std::getenv("KV_WALK_SEED") != nullptr && GetParam() != D::WALK_SEEDS[0])
        GTEST_SKIP() << "KV_WALK_SEED walks one seed, in the first case";
    const D::sWalkPlan plan = D::PlanFromEnvironment(GetParam());
    const QString workingFolder = QDir::currentPath();
    const QStringList filesBefore = D::FilesIn(workingFolder);

    // What the walk's restart is held against: a fresh home's first boot,
    // start to end (it may say it found its stores fresh, and it shows what
    // an ending prints), and the clean restart after it up to the walk.
    QByteArray first;
    ASSERT_TRUE(Boot(first));
    EXPECT_TRUE(D::SanitizerReports(first).isEmpty()) << D::SanitizerReports(first).constData();

    QByteArray cleanRestart;
    QStringList homeBefore;
    QStringList homeAfter;
    QByteArray walked;
    QByteArray duringWalk;
    D::sWalkResult walk;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(Settled(program));
        const int cleanEnd = program.Output().size();
        homeBefore = D::FilesUnder(mHome.path());
        walk = Walk(program, plan);
        EXPECT_TRUE(walk.mFailure.empty()) << walk.mFailure;
        EXPECT_TRUE(walk.mAlive) << "a find went unanswered after " << walk.mSent << " messages, at handle "
                                 << walk.mLastWalked + 1;
        // No count learnt means the refusal the walk reads them from has
        // changed its words, and the setters went unwalked. The counts are
        // learnt under the names the invalid messages' traces give, so a
        // walk of chosen methods or parameter bits may rightly send none.
        const bool everyMethod = plan.mFirstMethod == M_INVALID_MESSAGE && plan.mLastMethod == 0xFFFF && plan.mBit < 0;
        if (plan.mDeclared && everyMethod && walk.mAlive)
            EXPECT_GT(walk.mDeclaredSent, 0u) << "no message went to a declared parameter: " << walk.mDeclaring
                                              << " objects' counts learnt";
        EXPECT_TRUE(program.Stop()) << "after " << walk.mSent << " messages";
        walked = program.Output();
        cleanRestart = walked.left(cleanEnd);
        duringWalk = walked.mid(cleanEnd);
        homeAfter = D::FilesUnder(mHome.path());
    }
    EXPECT_TRUE(D::SanitizerReports(walked).isEmpty()) << D::SanitizerReports(walked).constData();
    const QList<QByteArray> writesPast = D::WritesPastLength(walked);
    EXPECT_TRUE(writesPast.isEmpty()) << writesPast.size() << " packs past the length set:\n"
                                      << writesPast.join('\n').constData();

    QByteArray restart;
    ASSERT_TRUE(Boot(restart)) << "the boot after the walk";
    EXPECT_TRUE(D::SanitizerReports(restart).isEmpty()) << D::SanitizerReports(restart).constData();

    const QMap<QByteArray, int> clean = D::BootErrorLines(first + cleanRestart);
    const QMap<QByteArray, int> after = D::BootErrorLines(restart);
    QList<QByteArray> added;
    int addedCount = 0;
    QList<QByteArray> tolerated;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!clean.contains(it.key()) && D::IsTolerated(it.key()))
            tolerated.append(QByteArray::number(it.value()) + " x " + it.key());
        else if (!clean.contains(it.key()))
        {
            added.append(QByteArray::number(it.value()) + " x " + it.key());
            addedCount += it.value();
        }

    // The summary, for whoever measures with a wider walk.
    QByteArray summary;
    summary += "walk: seed " + QByteArray::number(plan.mSeed) + (plan.mFull ? " full" : " bounded") + ", handles " +
               QByteArray::number(plan.mFirst) + ".." + QByteArray::number(walk.mLastWalked) +
               " (highest answering " + QByteArray::number(walk.mHighestAnswering) + "), " +
               QByteArray::number(qulonglong(walk.mSent)) + " messages sent (" +
               QByteArray::number(qulonglong(walk.mProbes)) + " of them status requests to find the handles), " +
               QByteArray::number(qulonglong(walk.mSkipped)) + " skipped, " +
               QByteArray::number(qulonglong(walk.mDeclaredSent)) + " to the parameters " +
               QByteArray::number(qulonglong(walk.mDeclaring)) + " objects declared (learnt in " +
               QByteArray::number(walk.mDeclaredMs) + " ms), " + QByteArray::number(qulonglong(walk.mKnownSent)) +
               " known hostile, probe " + QByteArray::number(walk.mProbeMs) +
               " ms, walk " + QByteArray::number(walk.mWalkMs) + " ms; " +
               QByteArray::number(qulonglong(walk.mAnswers)) + " objects answered the probe, " +
               QByteArray::number(qulonglong(walk.mReceived)) + " messages came back\n";
    for (const std::string &skip : walk.mSkips)
        summary += QByteArray::fromStdString(skip) + "\n";
    summary += "clean boots: " + QByteArray::number(clean.size()) + " distinct ERROR lines; after the walk: " +
               QByteArray::number(after.size()) + " distinct, " + QByteArray::number(added.size()) + " new (" +
               QByteArray::number(addedCount) + " lines)\n";
    for (const QByteArray &line : added)
        summary += "  " + line + "\n";
    for (const QByteArray &line : tolerated)
        summary += "  tolerated: " + line + "\n";
    const QMap<int, QString> names = D::NamesByHandle(walked);
    summary += "objects named by the walk: " + QByteArray::number(names.size()) + "\n";
    const QStringList filesAfter = D::FilesIn(workingFolder);
    for (const QString &file : filesAfter)
        if (!filesBefore.contains(file))
            summary += "new file in the working folder: " + file.toUtf8() + "\n";
    // Stores the walk changed are what the restart is for; files it made are worth a look.
    for (const QString &file : homeAfter)
        if (!homeBefore.contains(file))
            summary += "new file in the home after the walk: " + file.toUtf8() + "\n";
    std::fputs(summary.constData(), stdout);
    if (!plan.mReport.empty())
    {
        QFile report(QString::fromStdString(plan.mReport));
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            report.write(summary);
            // The new lines as printed, values and all, after the lines
            // before them, which often name who printed them.
            const QList<QByteArray> restartLines = restart.split('\n');
            for (int i = 0; i < restartLines.size(); ++i)
            {
                const QMap<QByteArray, int> key = D::BootErrorLines(restartLines[i]);
                if (key.isEmpty() || clean.contains(key.firstKey()))
                    continue;
                for (int before = std::max(0, i - 3); before < i; ++before)
                    report.write("  before: " + restartLines[before] + "\n");
                report.write("restart: " + restartLines[i] + "\n");
            }
            // What the walk itself drew, by source line: the refusals, and
            // faults that show only while a value is being taken.
            const QMap<QByteArray, int> walkLines = D::BootErrorLines(duringWalk);
            for (auto it = walkLines.cbegin(); it != walkLines.cend(); ++it)
                if (!clean.contains(it.key()))
                    report.write("walk: " + QByteArray::number(it.value()) + " x " + it.key() + "\n");
            // Who each handle is, for attributing what the restart printed.
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                report.write("handle " + QByteArray::number(it.key()) + ": " + it.value().toUtf8() + "\n");
        }
    }

    EXPECT_EQ(filesAfter, filesBefore) << "the program wrote into the folder it was started from";
    EXPECT_TRUE(added.isEmpty()) << added.size() << " ERROR lines the clean restart does not print:\n"
                                 << added.join('\n').constData();
}

INSTANTIATE_TEST_SUITE_P(Seeds, KalixVantorHostileWalk, ::testing::ValuesIn(ProgramHostileWalkTestDetail::WALK_SEEDS),
                         [](const ::testing::TestParamInfo<unsigned> &seed) {
                             return "Seed" + std::to_string(seed.param);
                         });
} // namespace ProgramFixture
