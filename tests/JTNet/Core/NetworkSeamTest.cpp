// The core's way into the network connection table: a table withdrawn (as
// its owner deletes it) is never left with a send from another thread
// still running inside it.
#include "JTNet/Core/NetworkSeam.h"

#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace NetworkSeamTest
{
// A table whose send holds until it is let go, and which notes whether a
// send was still inside it when it was withdrawn.
class cHeldTable : public cNetworkConnectionTable
{
public:
    void SendTcpMessage(const cJTNetMessage &) override
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mInside = true;
        mChanged.notify_all();
        mChanged.wait(lock, [this] { return mLetGo; });
        mInside = false;
    }
    void SendDatagramMessage(const cJTNetMessage &message) override { SendTcpMessage(message); }
    UWORD FindConnection(const char *) override { return INVALID_CONNECTION_ID; }
    std::string HostNameFromConnectionId(UWORD) override { return std::string(); }

    void WaitUntilInside()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mInside; });
    }
    void LetGo()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLetGo = true;
        mChanged.notify_all();
    }
    bool Inside()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mInside;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mInside = false;
    bool mLetGo = false;
};
} // namespace NetworkSeamTest

TEST(NetworkSeam, WithdrawingTheTableWaitsForASendStillInsideIt)
{
    for (bool datagram : {false, true})
    {
        NetworkSeamTest::cHeldTable table;
        cNetworkConnectionTable *before = GetNetworkConnectionTable();
        SetNetworkConnectionTable(&table);
        cJTNetMessage message;
        message.mConnectionId = 1;
        std::thread sender([&] {
            if (datagram)
                SendDatagramThroughNetworkTable(message);
            else
                SendThroughNetworkTable(message);
        });
        table.WaitUntilInside();

        std::atomic<bool> withdrawn{false};
        bool insideAtWithdrawal = true;
        std::thread owner([&] {
            SetNetworkConnectionTable(nullptr);
            insideAtWithdrawal = table.Inside();
            withdrawn = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(withdrawn) << "withdrawn while a send was inside the table";
        table.LetGo();
        owner.join();
        sender.join();
        EXPECT_TRUE(withdrawn);
        EXPECT_FALSE(insideAtWithdrawal) << datagram;
        EXPECT_EQ(GetNetworkConnectionTable(), nullptr);
        // Nothing reaches a withdrawn table.
        SendThroughNetworkTable(message);
        SetNetworkConnectionTable(before);
    }
}
