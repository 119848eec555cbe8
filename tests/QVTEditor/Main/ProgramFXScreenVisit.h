// A look at the shared program's FX screen, for the FX cases that share one
// booted program: the visit notes the touch screen's state and FX unit 1's
// whole status, presses the FX key and waits for the FX rack screen; at
// its end it presses the key of the state it found, and checks that the
// state and FX unit 1's status read as they did:
//
//     {
//         cFXScreenVisit visit(finder);
//         ASSERT_TRUE(visit.Opened());
//         ... look at what the screen shows ...
//         EXPECT_TRUE(visit.PutBack());
//     }
//
// A visit that could not note the state or the status opens nothing.
// A unit whose status changed is given the old one back, but a case that
// loads programs keeps its own boot: each load queues the DSP commands of
// the program, which the offline rack never takes from its ring, so a
// later load would find the ring full.
// Header-only.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
class cFXScreenVisit
{
public:
    explicit cFXScreenVisit(cNameFinder &finder) : mFinder(finder)
    {
        {
            cSyscallPollLocker lock;
            mListener = std::make_unique<cListener>(LISTENER, 2);
        }
        mManager = mFinder.Find(UNIT + ManagerName());
        mKeys = mFinder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        mState = TFTState(WaitLimits::ConditionMs());
        mStatus = UnitOneStatus();
        if (mManager == INVALID_HANDLE || mKeys == INVALID_HANDLE || mState < 0 || mStatus.empty() ||
            !Restorable(mState))
            return;
        Press(TFT_SWITCH_FX);
        mOpened = cPeerUnit::WaitUntil([&] {
            return mFinder.Find(UNIT + "Un " + FXRackScreenProtocol::DIRECT_OUT_SOURCE_NAME) != INVALID_HANDLE;
        });
    }
    ~cFXScreenVisit()
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mReaders.clear();
    }
    cFXScreenVisit(const cFXScreenVisit &) = delete;
    cFXScreenVisit &operator=(const cFXScreenVisit &) = delete;

    // The FX rack screen is up, and what the visit found is noted.
    ::testing::AssertionResult Opened() const
    {
        if (mManager == INVALID_HANDLE || mKeys == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "no FX unit 1 manager or touch screen key manager";
        if (mState < 0)
            return ::testing::AssertionFailure() << "the touch screen never told its state";
        if (mStatus.empty())
            return ::testing::AssertionFailure() << "FX unit 1 never gave its status";
        if (!Restorable(mState))
            return ::testing::AssertionFailure() << "the touch screen was in state " << mState
                                                 << ", which no key gives back";
        if (!mOpened)
            return ::testing::AssertionFailure() << "the FX key built no FX rack screen";
        return ::testing::AssertionSuccess();
    }

    // FX unit 1 holds the status it held before the visit, and the touch
    // screen is back in the state it was in. A status a peer sets is
    // always kept as the latest version: the version byte is left out of
    // the comparison, all else must match.
    ::testing::AssertionResult PutBack()
    {
        if (!Opened())
            return ::testing::AssertionFailure() << "nothing to put back";
        std::vector<UBYTE> status = mStatus;
        status[FXManagerProtocol::STATUS_VERSION] = FXManagerProtocol::STATUS_VERSION_LATEST;
        const auto same = [&](const std::vector<UBYTE> &now) {
            return now.size() == mStatus.size() && std::equal(now.begin() + 1, now.end(), mStatus.begin() + 1);
        };
        // A unit that holds another status is given the old one once; the
        // manager takes a whole status as it comes, and each look that
        // follows asks it what it holds now.
        std::vector<UBYTE> now = UnitOneStatus();
        bool restored = same(now);
        if (!restored && !now.empty())
        {
            SendToManager(FXManagerProtocol::P_STATUS, status);
            restored = cPeerUnit::WaitUntil([&] {
                now = UnitOneStatus();
                return same(now);
            });
        }
        if (!restored)
        {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            failure << "FX unit 1 never took its status back:";
            for (size_t at = 1; at < std::min(now.size(), mStatus.size()); ++at)
                if (now[at] != mStatus[at])
                    failure << " byte " << at << " " << int(now[at]) << " for " << int(mStatus[at]) << ";";
            return failure << " " << now.size() << " bytes";
        }
        Press(mState);
        // The key's press reaches the screen's state on its own thread: a
        // listener that asks too soon is told the state before it.
        int state = -1;
        if (!cPeerUnit::WaitUntil([&] {
                state = TFTState(1000);
                return state == mState;
            }))
            return ::testing::AssertionFailure() << "the touch screen stayed in state " << state << ", not "
                                                 << mState;
        return ::testing::AssertionSuccess();
    }

private:
    static constexpr char LISTENER[] = "Program Test FX Visit Listener";
    static inline const std::string UNIT = "127.0.0.1/";

    // A state the visit can leave by its key: not the FX screen's own,
    // whose key a second time goes to the processing screen, and not the
    // state of no screen, which has no key.
    static bool Restorable(int state) { return state != TFT_SWITCH_FX && state < TFT_SWITCH_NONE; }

    static std::string ManagerName()
    {
        char name[32];
        std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, 1);
        return name;
    }

    // The finder sends on the connection of the last name it found, which a
    // case's look for a name that is not there leaves unknown: each send
    // finds its object first. The key is pressed and let go, as a finger
    // does.
    void Press(int state)
    {
        mKeys = mFinder.Find(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        mFinder.Send(mKeys, *mListener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + state), {1});
        mFinder.Send(mKeys, *mListener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + state), {0});
    }
    void SendToManager(UWORD method, const std::vector<UBYTE> &payload)
    {
        mManager = mFinder.Find(UNIT + ManagerName());
        mFinder.Send(mManager, *mListener, method, payload);
    }

    // The state the touch screen's key manager tells a new listener; -1
    // when it does not within `limitMs`. The manager tells a listener
    // only once, as it links: each look links a reader of its own, kept
    // until the visit ends.
    int TFTState(int limitMs)
    {
        mReaderNames.push_back("Program Test FX Visit State Reader " + std::to_string(mReaders.size() + 1));
        const std::string &name = mReaderNames.back();
        cListener *reader = nullptr;
        {
            cSyscallPollLocker lock;
            mReaders.push_back(std::make_unique<cListener>(name.c_str(), 1));
            reader = mReaders.back().get();
            RequestParameterLink(UNIT + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME,
                                 TouchScreenShellProtocol::P_TFT_STATE, name, PARAMETER_BASE, true, false);
        }
        int state = -1;
        cPeerUnit::WaitUntil(
            [&] {
                const std::vector<sReceived> heard = reader->ReceivedWithMethod(PARAMETER_BASE);
                if (heard.empty() || heard.back().mPayload.size() != 1)
                    return false;
                state = heard.back().mPayload[0];
                return true;
            },
            limitMs);
        return state;
    }

    // FX unit 1's whole status, as a store would take it; empty when it
    // does not answer within `limitMs`.
    std::vector<UBYTE> UnitOneStatus(int limitMs = WaitLimits::ConditionMs())
    {
        if (mManager == INVALID_HANDLE)
            return {};
        mListener->Clear();
        SendToManager(M_ALL_GET_CURRENT_STORE, {});
        std::vector<UBYTE> status;
        cPeerUnit::WaitUntil(
            [&] {
                for (const sReceived &record : mListener->ReceivedWithMethod(M_REPLY_OK))
                    if (record.mPayload.size() == FXManagerProtocol::STATUS_LENGTH)
                        status = record.mPayload;
                return !status.empty();
            },
            limitMs);
        return status;
    }

    cNameFinder &mFinder;
    std::unique_ptr<cListener> mListener;
    // Where each reader's name lives while it does.
    std::deque<std::string> mReaderNames;
    std::vector<std::unique_ptr<cListener>> mReaders;
    UWORD mManager = INVALID_HANDLE;
    UWORD mKeys = INVALID_HANDLE;
    int mState = -1;
    std::vector<UBYTE> mStatus;
    bool mOpened = false;
};
} // namespace ProgramFixture
