// What the QML driver tests share: a running core with a listener linked
// by name, and waiting for signals queued to the GUI thread.
#pragma once

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

// Runs GUI-thread events until `condition` holds; false after `timeoutMs`.
inline bool WaitOnGuiThread(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Queued signals still in flight get delivered.
inline void FlushGuiEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class cDriverCoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mListener = new cListener("Driver Test Listener");
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            delete mListener;
        }
        FlushGuiEvents();
        mCore.reset();
    }

    // The object under `name` tells the listener of its parameter.
    static void LinkToListener(const char *name, UWORD parameter, bool sync = false, bool bidirectional = false)
    {
        QueueControlLink(name, parameter, "Driver Test Listener", parameter, false, sync, bidirectional);
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    static UWORD HandleOf(const char *name)
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name);
        return object ? object->GetHandle() : UWORD(0xFFFF);
    }

    std::unique_ptr<cCoreRunner> mCore;
    cListener *mListener = nullptr;
};
