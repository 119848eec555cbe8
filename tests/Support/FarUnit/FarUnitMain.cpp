// A unit of one of the maker's other families on the network, for the tests
// of what this system reads from such units: it answers discovery with its
// find text and unit name, and serves on TCP 51321 of its own loopback
// address the family's naming objects with canned names.
//
//     KalixFarUnit --address 127.0.0.4 --name "Far Desk" --find "VYM Find"
//                  [--version "V1.9A"] [--names "0=Intro,5=Verse"]
//                  [--order "0=5,5=0"]
//
// --names gives scene (or patch) names by 0-based number; a number without
// a name is refused. --order moves entries of an oRQ-Vemo rack's patch order
// (identity otherwise). The objects, by find text:
//   "Kelvo73 Find"            "Patch Manager" (patch header and two data
//                             messages of 20 bytes in all)
//   "VYM Find"                "Patch Manager" (14-byte names)
//   "oRQ-Vemo Stagebox Find"  "Patch Order Manager", "Patch Name Description
//                             Manager" (linked parameters)
//   "Dodeve Find"             "RirizOdu Scene Manager" (scene headers)
//   "Ferrobel Find"           "Unit Scene Manager" (scene headers)
// and for every family "ZK Box Identification", whose version request is
// answered with --version.
//
// Every naming request is printed as "Far unit request <method> <number>"
// (the number as asked, for example 1-based). Lines on standard input steer
// it, each confirmed with "Far unit did <line>":
//   hold             answers (and the name list after its first message) wait
//   release          what waited is sent, in order
//   order 3=7,4=9    patch order entries change, and linked listeners hear it
// KV_FIND_PORT and KV_ANNOUNCEMENT_PORT name the discovery ports. It prints
// "Far unit ready: <address>" once it answers on TCP 51321 of its address;
// SIGTERM ends it with status 0.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "QVTCommon/Protocol/FarUnitFamiliesProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/Surface/FindMe.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace FarUnitMain
{
using namespace FarUnitFamiliesProtocol;

// SIGTERM and SIGINT, blocked for every thread, read from a descriptor on
// the main thread's event loop; -1 when that cannot be set up.
int EndingSignalsDescriptor()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    if (pthread_sigmask(SIG_BLOCK, &ending, nullptr) != 0)
        return -1;
    return signalfd(-1, &ending, SFD_CLOEXEC);
}

void Say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// "3=7,4=9": number, then text, by pair; false at a malformed pair.
bool ParsePairs(const QString &text, std::map<int, std::string> &pairs)
{
    for (const QString &pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        const int equals = pair.indexOf(QLatin1Char('='));
        bool number = false;
        const int key = pair.left(equals).trimmed().toInt(&number);
        if (equals < 0 || !number || key < 0)
            return false;
        pairs[key] = pair.mid(equals + 1).toStdString();
    }
    return true;
}

// What waits while the unit holds its answers. Dispatch lock held.
class cHeldAnswers
{
public:
    void Hold() { mHolding = true; }
    void Release()
    {
        mHolding = false;
        std::vector<std::function<void()>> waiting;
        waiting.swap(mWaiting);
        for (auto &answer : waiting)
            answer();
    }
    // Runs the answer now, or keeps it while holding.
    void Answer(std::function<void()> answer)
    {
        if (mHolding)
            mWaiting.push_back(std::move(answer));
        else
            answer();
    }

private:
    bool mHolding = false;
    std::vector<std::function<void()>> mWaiting;
};

// A net object that sends whole messages of its own making.
class cFarObject : public cNetObject
{
public:
    cFarObject(const char *name, UWORD parameters) : cNetObject(name, parameters) {}

protected:
    void SendBytes(UWORD connectionId, UWORD destination, UWORD method, const std::vector<UBYTE> &bytes)
    {
        cJTNetMessage message(UWORD(std::max<size_t>(bytes.size(), 1)));
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = GetHandle();
        message.mMethod = method;
        message.SetLength(UWORD(bytes.size()));
        if (!bytes.empty())
            std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        SyscallSendMessage(message);
    }
};

// "ZK Box Identification": its version text.
class cFarIdentification : public cFarObject
{
public:
    explicit cFarIdentification(const std::string &version)
        : cFarObject(IdentificationProtocol::RACK_IDENTIFICATION_NAME, 2), mVersion(version)
    {
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod != IdentificationProtocol::M_FIND_VERSION_STRING)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        SendBytes(message.mConnectionId, message.mSource, M_REPLY_OK,
                  std::vector<UBYTE>(mVersion.begin(), mVersion.end()));
    }

private:
    std::string mVersion;
};

// The naming object of a family that is asked one number at a time.
class cFarNamer : public cFarObject
{
public:
    enum eKind
    {
        KELVO73_PATCHES,
        VYM_NAMES,
        SCENE_HEADERS
    };
    cFarNamer(const char *name, eKind kind, const std::map<int, std::string> &names, cHeldAnswers &held)
        : cFarObject(name, 2), mKind(kind), mNames(names), mHeld(held)
    {
    }

    void EntrypointMessage(cJTNetMessage &message) override
    {
        const UWORD method = message.mMethod;
        const bool wordNumber = mKind != KELVO73_PATCHES;
        const UWORD expected = mKind == KELVO73_PATCHES ? M_KELVO73_GET_PATCH
                               : mKind == VYM_NAMES      ? M_VYM_GET_PATCH_NAME
                                                         : SceneManagerProtocol::M_GET_SCENE_HEADER;
        if (method != expected)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const UWORD connectionId = message.mConnectionId;
        const UWORD source = message.mSource;
        if (message.GetLength() < (wordNumber ? 2 : 1))
        {
            SendBytes(connectionId, source, M_REPLY_FAIL, {});
            return;
        }
        const int asked = wordNumber ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
        Say("Far unit request " + std::to_string(method) + " " + std::to_string(asked));
        // Scene headers count from 0, the patch managers from 1.
        const int number = mKind == SCENE_HEADERS ? asked : asked - 1;
        mHeld.Answer([this, connectionId, source, number] { AnswerFor(connectionId, source, number); });
    }

private:
    void AnswerFor(UWORD connectionId, UWORD source, int number)
    {
        const auto found = mNames.find(number);
        if (found == mNames.end())
        {
            SendBytes(connectionId, source, M_REPLY_FAIL, {});
            return;
        }
        const std::string &name = found->second;
        switch (mKind)
        {
        case KELVO73_PATCHES:
        {
            std::vector<UBYTE> header(KELVO73_PATCH_HEADER_BYTES, 0);
            std::memcpy(header.data(), name.data(), std::min<size_t>(name.size(), KELVO73_PATCH_NAME_BYTES));
            header[KELVO73_PATCH_NAME_BYTES] = 0;
            header[KELVO73_PATCH_NAME_BYTES + 1] = UBYTE(PATCH_DATA_BYTES);
            SendBytes(connectionId, source, M_REPLY_OK, header);
            SendBytes(connectionId, source, M_REPLY_OK, std::vector<UBYTE>(FIRST_DATA_BYTES, 0x5A));
            SendBytes(connectionId, source, M_REPLY_OK,
                      std::vector<UBYTE>(PATCH_DATA_BYTES - FIRST_DATA_BYTES, 0xA5));
            break;
        }
        case VYM_NAMES:
        {
            std::vector<UBYTE> bytes(VYM_PATCH_NAME_BYTES, 0);
            std::memcpy(bytes.data(), name.data(), std::min<size_t>(name.size(), VYM_PATCH_NAME_BYTES));
            SendBytes(connectionId, source, M_REPLY_OK, bytes);
            break;
        }
        case SCENE_HEADERS:
        {
            cSceneHeader header;
            header.mName = name;
            header.mHasData = true;
            cJTNetMessage reply(SceneManagerProtocol::SCENE_HEADER_MESSAGE_LENGTH);
            header.CreateJTNetMessage(reply);
            reply.mConnectionId = connectionId;
            reply.mDestination = source;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            SyscallSendMessage(reply);
            break;
        }
        }
    }

    static constexpr int PATCH_DATA_BYTES = 20;
    static constexpr int FIRST_DATA_BYTES = 12;
    eKind mKind;
    std::map<int, std::string> mNames;
    cHeldAnswers &mHeld;
};

// An oRQ-Vemo rack's linked parameter: told to every new sync listener,
// and to all of them when it changes.
class cFarLinkedList : public cFarObject
{
public:
    using tMessages = std::function<std::vector<std::vector<UBYTE>>()>;
    cFarLinkedList(const char *name, UWORD parameter, tMessages messages, cHeldAnswers &held)
        : cFarObject(name, UWORD(parameter - PARAMETER_BASE + 1)), mParameter(parameter),
          mMessages(std::move(messages)), mHeld(held)
    {
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod != mParameter)
            return;
        Say("Far unit syncs " + std::to_string(sourceMethod));
        const std::vector<std::vector<UBYTE>> messages = mMessages();
        for (size_t i = 0; i < messages.size(); ++i)
        {
            const std::vector<UBYTE> bytes = messages[i];
            auto send = [this, connectionId, handle, destinationMethod, bytes] {
                SendBytes(connectionId, handle, destinationMethod, bytes);
            };
            // The first part goes at once, the rest waits while holding.
            if (i == 0)
                send();
            else
                mHeld.Answer(send);
        }
    }

    // Tells every listener the value now.
    void Changed()
    {
        for (const std::vector<UBYTE> &bytes : mMessages())
        {
            cJTNetMessage payload(UWORD(bytes.size()));
            payload.SetLength(UWORD(bytes.size()));
            std::memcpy(payload.GetDataBuffer(), bytes.data(), bytes.size());
            Publish(mParameter, payload);
        }
    }

private:
    UWORD mParameter;
    tMessages mMessages;
    cHeldAnswers &mHeld;
};

// The names of an oRQ-Vemo rack, in messages of this many names.
constexpr int NAMES_PER_MESSAGE = 50;

struct sFarUnit
{
    std::map<int, std::string> mNames;
    std::vector<UBYTE> mOrder;
    cHeldAnswers mHeld;
    std::vector<tNetObjectPtr<cNetObject>> mObjects;
    cFarLinkedList *mOrderList = nullptr;

    std::vector<std::vector<UBYTE>> NameMessages() const
    {
        std::vector<std::vector<UBYTE>> messages;
        for (int first = 0; first < NUMBER_OF_ORQ_VEMO_PATCHES; first += NAMES_PER_MESSAGE)
        {
            const int count = std::min(NAMES_PER_MESSAGE, NUMBER_OF_ORQ_VEMO_PATCHES - first);
            std::vector<UBYTE> bytes = {UBYTE(count), UBYTE(first)};
            for (int k = 0; k < count; ++k)
            {
                const auto found = mNames.find(first + k);
                const std::string name = found != mNames.end() ? found->second : std::string();
                const std::string description = "Notes " + std::to_string(first + k);
                bytes.insert(bytes.end(), name.begin(), name.end());
                bytes.push_back(0);
                bytes.insert(bytes.end(), description.begin(), description.end());
                bytes.push_back(0);
            }
            messages.push_back(std::move(bytes));
        }
        return messages;
    }

    // Dispatch lock held.
    void Create(const std::string &findText, const std::string &version)
    {
        using namespace UnitFindProtocol;
        mObjects.emplace_back(MakeNetObject<cFarIdentification>(version));
        if (findText == KELVO73_FIND_STRING)
            mObjects.emplace_back(
                MakeNetObject<cFarNamer>(PATCH_MANAGER_NAME, cFarNamer::KELVO73_PATCHES, mNames, mHeld));
        else if (findText == VYM_FIND_STRING)
            mObjects.emplace_back(MakeNetObject<cFarNamer>(PATCH_MANAGER_NAME, cFarNamer::VYM_NAMES, mNames, mHeld));
        else if (findText == DODEVE_FIND_STRING)
            mObjects.emplace_back(MakeNetObject<cFarNamer>(SceneManagerProtocol::RACK_OBJECT_NAME,
                                                           cFarNamer::SCENE_HEADERS, mNames, mHeld));
        else if (findText == FERROBEL_FIND_STRING)
            mObjects.emplace_back(
                MakeNetObject<cFarNamer>(UNIT_SCENE_MANAGER_NAME, cFarNamer::SCENE_HEADERS, mNames, mHeld));
        else if (findText == ORQ_VEMO_STAGEBOX_FIND_STRING)
        {
            auto order = MakeNetObject<cFarLinkedList>(
                PATCH_ORDER_MANAGER_NAME, P_PATCH_ORDER,
                [this] { return std::vector<std::vector<UBYTE>>{mOrder}; }, mHeld);
            mOrderList = order.get();
            mObjects.emplace_back(std::move(order));
            mObjects.emplace_back(MakeNetObject<cFarLinkedList>(PATCH_NAME_DESCRIPTION_MANAGER_NAME, P_PATCH_NAMES,
                                                                [this] { return NameMessages(); }, mHeld));
        }
    }

    // One line of standard input; false when it means nothing.
    bool Command(const QString &line)
    {
        cSyscallPollLocker lock;
        if (line == QLatin1String("hold"))
            mHeld.Hold();
        else if (line == QLatin1String("release"))
            mHeld.Release();
        else if (line.startsWith(QLatin1String("order ")))
        {
            if (!SetOrder(line.mid(6)) || !mOrderList)
                return false;
            mOrderList->Changed();
        }
        else
            return false;
        return true;
    }

    bool SetOrder(const QString &text)
    {
        std::map<int, std::string> pairs;
        if (!ParsePairs(text, pairs))
            return false;
        for (const auto &pair : pairs)
        {
            if (pair.first >= NUMBER_OF_ORQ_VEMO_PATCHES)
                return false;
            // Any byte, even one outside the list, as a faulty unit might send.
            mOrder[size_t(pair.first)] = UBYTE(std::atoi(pair.second.c_str()));
        }
        return true;
    }
};
} // namespace FarUnitMain

int main(int argc, char **argv)
{
    using namespace FarUnitMain;
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("loopback address"),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.4"));
    const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("unit name"), QStringLiteral("name"),
                                        QStringLiteral("Far Unit"));
    const QCommandLineOption findOption(QStringLiteral("find"), QStringLiteral("find text"), QStringLiteral("text"),
                                        QString::fromLatin1(UnitFindProtocol::VYM_FIND_STRING));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("version text"),
                                           QStringLiteral("version"), QStringLiteral("V1.9A"));
    const QCommandLineOption namesOption(QStringLiteral("names"), QStringLiteral("names by number"),
                                         QStringLiteral("pairs"));
    const QCommandLineOption orderOption(QStringLiteral("order"), QStringLiteral("patch order entries"),
                                         QStringLiteral("pairs"));
    for (const QCommandLineOption &option :
         {addressOption, nameOption, findOption, versionOption, namesOption, orderOption})
        parser.addOption(option);
    parser.process(application);

    const QHostAddress address(parser.value(addressOption));
    if (address.isNull() || !address.isLoopback())
    {
        std::fprintf(stderr, "KalixFarUnit: %s is not a loopback address\n", qPrintable(parser.value(addressOption)));
        return 2;
    }
    sFarUnit unit;
    unit.mOrder.resize(NUMBER_OF_ORQ_VEMO_PATCHES);
    for (int i = 0; i < NUMBER_OF_ORQ_VEMO_PATCHES; ++i)
        unit.mOrder[size_t(i)] = UBYTE(i);
    if (!ParsePairs(parser.value(namesOption), unit.mNames) ||
        (parser.isSet(orderOption) && !unit.SetOrder(parser.value(orderOption))))
    {
        std::fprintf(stderr, "KalixFarUnit: give pairs as \"0=Intro,5=Verse\"\n");
        return 2;
    }
    // Before any thread starts, so that each inherits the blocked signals.
    const int endingSignals = EndingSignalsDescriptor();
    if (endingSignals < 0)
    {
        std::fprintf(stderr, "KalixFarUnit: cannot take SIGTERM\n");
        return 2;
    }

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    cNetworkConnection *network = cNetworkConnection::Instance();
    if (network != nullptr)
        network->InitialiseLostComms();
    std::unique_ptr<cSyscallThread> dispatch(new cSyscallThread);
    std::unique_ptr<cJTNetTCPServer> server;
    {
        cSyscallPollLocker lock;
        unit.Create(parser.value(findOption).toStdString(), parser.value(versionOption).toStdString());
        server = std::make_unique<cJTNetTCPServer>(nullptr, cJTNetTCPServer::JTNET_TCP_PORT, address);
    }
    if (!server->isListening())
    {
        std::fprintf(stderr, "KalixFarUnit: cannot listen on %s:%u\n", qPrintable(address.toString()),
                     unsigned(cJTNetTCPServer::JTNET_TCP_PORT));
        return 3;
    }
    dispatch->StartSyscall();

    sUnitDiscoveryNetwork discovery = sUnitDiscoveryNetwork::FromEnvironment();
    discovery.mResponderAddress = address;
    auto findMe = std::make_unique<cFindMe>(parser.value(findOption), parser.value(nameOption), QString(), nullptr,
                                            true, discovery);

    QSocketNotifier ending(endingSignals, QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, [&] {
        signalfd_siginfo info;
        if (::read(endingSignals, &info, sizeof info) == ssize_t(sizeof info))
            QCoreApplication::quit();
    });
    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
        {
            // Standard input closed: nothing more to steer.
            commands.setEnabled(false);
            return;
        }
        input.append(buffer, int(got));
        int end = 0;
        while ((end = input.indexOf('\n')) >= 0)
        {
            const QString line = QString::fromUtf8(input.left(end)).trimmed();
            input.remove(0, end + 1);
            if (unit.Command(line))
                Say("Far unit did " + line.toStdString());
            else
                Say("Far unit does not know " + line.toStdString());
        }
    });

    Say("Far unit ready: " + address.toString().toStdString());
    const int result = application.exec();

    findMe.reset();
    server.reset();
    dispatch->QuitSyscallAndWait();
    if (cNetworkConnection *existing = cNetworkConnection::Existing())
        existing->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    {
        cSyscallPollLocker lock;
        unit.mOrderList = nullptr;
        unit.mObjects.clear();
    }
    dispatch.reset();
    UninitialiseSyscall();
    ::close(endingSignals);
    Say("Far unit ended");
    return result;
}
