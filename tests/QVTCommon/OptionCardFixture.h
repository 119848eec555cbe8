// A core and a unit store in a temporary folder for the option cards'
// tests: status objects are asked for their status, listened to and sent
// messages as a peer would, and the store can be reopened as after a
// restart.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/RegistryRouter.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>

#include <memory>

class cOptionCardTest : public cCoreTest
{
protected:
    static constexpr qint64 STORE_SIZE = 0x10000;
    static constexpr UWORD LISTEN_METHOD = PARAMETER_BASE;

    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        OpenStore(true);
        mListener = Make<cListener>("Option Card Test Listener", 0x100);
    }
    void TearDown() override
    {
        mListener = nullptr;
        cCoreTest::TearDown();
    }

    // A fresh store is cleared; a reopened one keeps what was written.
    void OpenStore(bool clear)
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Store"), STORE_SIZE, clear, true);
    }

    // The status a scene would store.
    std::vector<UBYTE> Status(cNetObject *object)
    {
        mListener->Take();
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Drain();
        const std::vector<sReceived> heard = mListener->Take();
        return heard.size() == 1 && heard[0].mMethod == M_REPLY_OK ? heard[0].mPayload : std::vector<UBYTE>{};
    }
    // Starts listening to a parameter (on the same method) and gives what
    // the new listener was sent at once.
    std::vector<sReceived> Listen(cNetObject *object, UWORD parameter) { return ListenAs(mListener, object, parameter); }
    // The same for a listener of its own (one that already listens is
    // told nothing again).
    std::vector<sReceived> ListenAs(cListener *listener, cNetObject *object, UWORD parameter)
    {
        listener->Take();
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), listener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, listener->GetHandle(), parameter, parameter, 0, 1));
        Drain();
        return listener->Take();
    }
    // A message from a peer other than the listener.
    static void Send(cNetObject *object, UWORD method, const std::vector<UBYTE> &payload)
    {
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), 0, method, payload);
        Drain();
    }
    static void Tick()
    {
        Post(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK);
        Drain();
    }
    // What the listener heard, method by method.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Heard()
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> heard;
        for (const sReceived &r : mListener->Take())
            heard.emplace_back(r.mMethod, r.mPayload);
        return heard;
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cListener *mListener = nullptr;
};

// A board link on a simulated board, for the card drivers' frames.
class cOptionCardBoard
{
public:
    static constexpr const char *DEVICE = "/dev/option_card_test";
    cOptionCardBoard() : mBoard(mBoards.Add(DEVICE, "Version 1.0")), mLink(DEVICE, "Version 1.0") {}

    // The records written since the last call.
    std::vector<std::vector<UBYTE>> NewRecords()
    {
        const std::vector<std::vector<UBYTE>> all = mBoard->Records();
        std::vector<std::vector<UBYTE>> fresh(all.begin() + long(mSeen), all.end());
        mSeen = all.size();
        return fresh;
    }

    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    cUSBManager mLink;
    size_t mSeen = 0;
};
