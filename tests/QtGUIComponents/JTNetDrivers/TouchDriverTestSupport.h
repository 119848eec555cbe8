// What the touch-control driver tests share: a running core with a probe
// ("Touch Probe") that records what reaches it, a second probe standing for
// a surface control ("Touch External"), a user control driven directly,
// and a manager that names that surface control.
#pragma once

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// A user control whose moves the test makes itself.
class cTouchTestControl : public cUserControl
{
public:
    cTouchTestControl(int flags, QWidget *parent) : cUserControl(flags, parent) {}
    void SetCurrentPos(float position) override
    {
        if (position != mPosition.load())
        {
            mPosition.store(position);
            emit PositionChanged(position);
        }
    }
    void UpdateToPos(float position) override
    {
        mPosition.store(position);
        if (mTouchAfterWrite >= 0.0f)
        {
            // A finger lands on the GUI thread just as the write is stored.
            mPosition.store(mTouchAfterWrite);
            mTouchAfterWrite = -1.0f;
        }
    }
    void SetDragging(bool dragging) { mDragging = dragging; }
    // The next write from the network is followed at once by a touch to `position`.
    void TouchRightAfterNextWrite(float position) { mTouchAfterWrite = position; }

private:
    float mTouchAfterWrite = -1.0f;

protected:
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
};

// The touch-screen manager's part that matters here: the surface control's name.
class cTouchTestManager : public cExternalControllerManagerBase
{
public:
    const char *GetExternalControlNetObjectName() const override { return "Touch External"; }
};

class cTouchDriverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gUISettings = new cUISettings;
        gThemeColours = new cThemeColours;
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mProbe = new cProbe("Touch Probe", 8);
        mExternal = new cProbe("Touch External", 8);
    }
    void TearDown() override
    {
        mHost.reset();
        {
            cSyscallPollLocker lock;
            delete mProbe;
            delete mExternal;
        }
        Flush();
        mCore.reset();
        delete gThemeColours;
        gThemeColours = nullptr;
        delete gUISettings;
        gUISettings = nullptr;
    }

    cTouchTestControl *MakeControl(int flags = 0)
    {
        return new cTouchTestControl(flags, mHost.get());
    }

    static void Flush()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static UWORD HandleOf(const char *name)
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name);
        return object ? object->GetHandle() : UWORD(0xFFFF);
    }
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
    // The words of one parameter among what a probe received, leaving it empty.
    static std::vector<UWORD> TakeWords(cProbe *probe, UWORD method)
    {
        std::vector<UWORD> words;
        for (const sReceived &r : probe->Take())
            if (r.mMethod == method && r.mPayload.size() >= 2)
                words.push_back(r.Word(0));
        return words;
    }

    // The parameter messages a probe received, leaving it empty.
    static std::vector<sReceived> TakeParameters(cProbe *probe)
    {
        std::vector<sReceived> taken;
        for (sReceived &r : probe->Take())
            if (r.mMethod >= PARAMETER_BASE)
                taken.push_back(std::move(r));
        return taken;
    }

    std::unique_ptr<QWidget> mHost = std::make_unique<QWidget>();
    std::unique_ptr<cCoreRunner> mCore;
    cProbe *mProbe = nullptr;
    cProbe *mExternal = nullptr;
};
