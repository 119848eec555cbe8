// A remote I/O link driver and its device manager on a running core with
// the link hardware scripted: the endpoint reports the link flags, what the
// manager admits is taken as sent (a record that expects a reply waits for
// it, as on a link that carries it), and the boxes' answers are read back
// through a poll and a message read. Header-only, for the link's tests.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondProductTypes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace StrondLinkFixture
{
using tFrame = std::vector<UBYTE>;
using tMessage = cStrondDeviceManager::sStrondMessage;

// The link hardware: answers the local-status read with link flags.
class cScriptedLink : public cStrondLinkEndpoint
{
public:
    void Transfer(UBYTE, bool read, UBYTE *bytes) override
    {
        if (read)
            bytes[5] = mLinkFlags;
    }
    UBYTE mLinkFlags = 0;
};

// A link behind a Zorvane card, whose two links the test sets.
class cZorvaneTestLink : public cStrondDriverBase
{
public:
    cZorvaneTestLink(cNonVolatileStorageManager &storage)
        : cStrondDriverBase(nullptr, "Test Zorvane Strond Link", storage, 0, 0x0700, 0x0800, true, nullptr)
    {
    }
    bool IsZorvaneLinkUp(UBYTE link) const override { return link < 2 && mUp[link]; }
    bool mUp[2] = {};
};

// The event log's events, by level.
class cEventRecorder : public cEventLogger
{
public:
    cEventRecorder() { cEventLogger::SetInstance(this); }
    ~cEventRecorder() override { cEventLogger::SetInstance(nullptr); }
    void EventLoggerReportEvent(const char *text) override { Add(mEvents, text); }
    void EventLoggerReportNotification(const char *) override {}
    void EventLoggerReportErrorEvent(const char *) override {}
    void EventLoggerReportExplicitErrorEvent(const char *text) override { Add(mExplicitErrors, text); }
    void EventLoggerReportHistory(const char *) override {}
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}
    int Events(const std::string &text) { return Count(mEvents, text); }
    int ExplicitErrors(const std::string &text) { return Count(mExplicitErrors, text); }

private:
    void Add(std::vector<std::string> &texts, const char *text)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        texts.emplace_back(text);
    }
    int Count(const std::vector<std::string> &texts, const std::string &text)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        int count = 0;
        for (const std::string &t : texts)
            count += t == text ? 1 : 0;
        return count;
    }
    std::mutex mMutex;
    std::vector<std::string> mEvents;
    std::vector<std::string> mExplicitErrors;
};

// Board ids of the device table.
constexpr UBYTE BOARD_PX40 = 1;
constexpr UBYTE BOARD_PX2440 = 4;
constexpr UBYTE BOARD_PX_HUB = 9;
constexpr UBYTE BOARD_PX2660WLCD = 36;
constexpr UBYTE BOARD_Y2440 = 16;
constexpr UBYTE BOARD_WK3612 = 48;
constexpr UBYTE BOARD_PX2440LE = 44;
constexpr UBYTE BOARD_PX66 = 84;

struct sLinkKind
{
    bool mOptionCardPort = true; // with redundant mode off
    bool mZorvane = false;
};

class cStrondLinkTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDevices.reset();
        mDriver.reset();
        mZorvane.reset();
        mStorage.reset();
    }
    // A fresh link of the kind; call under the poll lock.
    void Open(const sLinkKind &kind = {})
    {
        mDevices.reset();
        mDriver.reset();
        mZorvane.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 4096, false, true);
        cStrondDriverBase *link;
        if (kind.mZorvane)
        {
            mZorvane = std::make_unique<cZorvaneTestLink>(*mStorage);
            link = mZorvane.get();
        }
        else
        {
            mDriver = std::make_unique<cStrondDriver>(nullptr, "Test Strond Link", *mStorage, 0x10, 33, false, false);
            link = mDriver.get();
        }
        mCards.SetPxRedundantMode(0, false);
        mDevices = std::make_unique<cStrondDeviceManager>(link, kind.mOptionCardPort, 0,
                                                          kind.mOptionCardPort ? &mCards : nullptr, kind.mZorvane);
        link->SetDeviceManager(mDevices.get());
        link->SetLinkEndpoint(&mEndpoint);
        mLink = link;
        mAdmitted.clear();
        mDevices->SetAdmissionObserver([this](const tMessage &message) {
            tMessage sent = message;
            if (message.mExpectsReply)
                sent.mFrame[2] = mDevices->AwaitReply(message);
            mAdmitted.push_back(sent);
        });
        // One kick reads the port's redundant mode.
        Kicks(1);
        mAdmitted.clear();
    }
    bool Service(bool kick) { return mDevices->SetupUSBMessageIfRequired(kick); }
    void Kicks(int count)
    {
        for (int i = 0; i < count; ++i)
            Service(true);
    }
    // The driver's link flags (bit n: link port n) as its local status reads them.
    void SetLinkFlags(UBYTE flags)
    {
        ASSERT_NE(mDriver, nullptr);
        mEndpoint.mLinkFlags = flags;
        mDriver->TriggerGetLocalStatus();
        auto matches = [&] {
            for (UBYTE port = 0; port < cStrondDriverBase::NUMBER_OF_LINK_FLAGS; ++port)
                if (mDriver->IsLinkUp(port) != ((flags >> port) & 1))
                    return false;
            return true;
        };
        for (int step = 0; step < 20 && !(matches() && mDriver->GetUSBState() == cStrondDriverBase::USB_MESSAGES);
             ++step)
        {
            mDriver->USBSetup();
            mDriver->USBReturn();
        }
        ASSERT_TRUE(matches());
    }
    // A message from a box, read as the driver reads it: a poll that reports
    // its length, then the read of the message.
    void Deliver(const tFrame &frame)
    {
        const UBYTE poll[4] = {0, 0, 0, frame.empty() ? UBYTE(0) : frame[0]};
        mDevices->ProcessStrondReturnBytes(poll, 4);
        if (!Service(false))
            ASSERT_TRUE(Service(false)) << "the message read was not set up";
        tFrame read(4, 0);
        read.insert(read.end(), frame.begin(), frame.end());
        mDevices->ProcessStrondReturnBytes(read.data(), UBYTE(read.size()));
    }
    static tFrame Discovery(unsigned long long mac, UBYTE board, const char *version, UBYTE port,
                            std::vector<UBYTE> cards = {})
    {
        cards.resize(4, 0);
        tFrame frame = {17, 0xFF, 0xFF, cStrondDeviceManager::CMD_DISCOVERY_REPLY};
        for (int k = 0; k < 6; ++k)
            frame.push_back(UBYTE(mac >> (8 * k)));
        frame.push_back(board);
        frame.push_back(UBYTE(version[0]));
        frame.push_back(UBYTE(version[1]));
        frame.push_back(port);
        frame.insert(frame.end(), cards.begin(), cards.end());
        return frame;
    }
    // The box's confirmation of the last admitted record with `command` (to
    // `slot` for an "Assign ID").
    void Confirm(UBYTE command, int slot = -1)
    {
        for (auto it = mAdmitted.rbegin(); it != mAdmitted.rend(); ++it)
            if (it->Command() == command && (slot < 0 || it->mFrame[10] == slot))
            {
                ConfirmId(it->MessageId(), command);
                return;
            }
        ADD_FAILURE() << "nothing admitted with command " << int(command);
    }
    void ConfirmId(UBYTE id, UBYTE command)
    {
        Deliver({5, 0, id, cStrondDeviceManager::CMD_CONFIRMATION, 0, command});
    }
    // A box accepted from its discovery reply and confirmed in its slot.
    void Discover(int slot, unsigned long long mac, UBYTE board, const char *version, UBYTE port,
                  std::vector<UBYTE> cards = {})
    {
        Deliver(Discovery(mac, board, version, port, cards));
        ASSERT_EQ(mDevices->GetDeviceDetails(UBYTE(slot)).mState, cStrondDeviceManager::DEVICE_ID_ASSIGNED);
        Confirm(cStrondDeviceManager::CMD_ASSIGN_ID, slot);
        ASSERT_TRUE(mDevices->GetDevicePresent(UBYTE(slot)));
    }
    int Admitted(UBYTE command) const
    {
        int count = 0;
        for (const tMessage &message : mAdmitted)
            count += message.Command() == command ? 1 : 0;
        return count;
    }
    int TakenSlots() const
    {
        int count = 0;
        for (UBYTE slot = 0; slot < cStrondDeviceManager::NUMBER_OF_SLOTS; ++slot)
            count += mDevices->GetDeviceDetails(slot).mState != cStrondDeviceManager::DEVICE_EMPTY ? 1 : 0;
        return count;
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cPortBPlusManager mCards{3};
    std::unique_ptr<cStrondDriver> mDriver;
    std::unique_ptr<cZorvaneTestLink> mZorvane;
    cStrondDriverBase *mLink = nullptr;
    std::unique_ptr<cStrondDeviceManager> mDevices;
    cScriptedLink mEndpoint;
    std::vector<tMessage> mAdmitted;
};
} // namespace StrondLinkFixture
