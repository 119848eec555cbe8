// What the tests of the unconnected pages share: the touch-screen model at
// a scaling factor, the real touch-screen dialog the pages are shown in,
// and the landed discovery objects of the surface and of the mix rack,
// each finding a stand-in identification object under its exact name.
#pragma once

#include "QVTCommon/Surface/FakeIdentification.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <string>

// Each part is built only on request: Start makes the model, Dialog the dialog, StartSurface and
// StartRack the discovery side. A pointer whose part was not asked for stays null, and TearDown
// runs the same way for every combination.
class cUnconnectedScreensTest : public testing::Test
{
protected:
    // Takes things down from user to used. The getter is withdrawn before the dialog it hands out
    // is deleted, so nothing can fetch a dangling pointer through it, and the model goes last.
    void TearDown() override
    {
        SetUserInterfaceDialogGetter(nullptr);
        sDialog = nullptr;
        mDialog.reset();
        mRack.Stop();
        {
            cSyscallPollLocker lock;
            cSurfaceDiscovery::DeleteInstance();
            mSurface.reset();
        }
        mModel.reset();
    }

    void Start(double factor = 1.0)
    {
        mModel = std::make_unique<cTouchScreenModel>(factor);
    }
    // Built at the first call and kept until TearDown. Display comes through here too, so asking
    // for the display creates the dialog as well.
    cUserInterfaceDialog &Dialog()
    {
        if (!mDialog)
        {
            mDialog = std::make_unique<cUserInterfaceDialog>(
                TOUCHSCREEN_UNIFIED, cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
            // The forms reach their dialog as the program's do.
            sDialog = mDialog.get();
            // The lambda captures nothing and so cannot reach mDialog; it reads the static copy
            // instead. A type other than TOUCHSCREEN_UNIFIED gets null.
            SetUserInterfaceDialogGetter([](int type) -> QWidget * {
                return type == TOUCHSCREEN_UNIFIED ? sDialog : nullptr;
            });
        }
        return *mDialog;
    }
    cUnconnectedDisplayDriver &Display() { return *Dialog().GetUnconnectedDisplay(); }

    // The surface's discovery object, done with its enquiry; the surface
    // targets `rack` (on this machine when `virtualRack`).
    bool StartSurface(const std::string &rack = "rack-host", bool virtualRack = false, bool versionOk = true)
    {
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cFakeIdentification>("Surface Identification");
            tIdentificationBytes network(49, ' ');
            network[0] = 0;
            // With the defaults, bytes 0 and 1 hold 1 and 0, "rack-host" fills bytes 2 to 10, and
            // the zeros left up to byte 35 end the name. A rack name has to fit behind the two
            // leading bytes.
            tIdentificationBytes target(36, 0);
            target[0] = 1;
            target[1] = virtualRack ? 1 : 0;
            std::copy(rack.begin(), rack.end(), target.begin() + 2);
            // Only the reply to 256 depends on versionOk, so a refused surface differs from an
            // accepted one in that text alone.
            mSurface->mReplies = {
                {256, cFakeIdentification::Text(versionOk ? "QVT168SurfaceV1.9A - Rev. 81794" : "QVT168SurfaceV0.1")},
                {258, cFakeIdentification::Text("V1.9A - Build. Rev. 81794")},
                {259, cFakeIdentification::Text("Front Of House", 16)},
                {261, network},
                {263, cFakeIdentification::Text("PROC-1")},
                {264, cFakeIdentification::Text("DAB-2")},
                {265, cFakeIdentification::Text("MF-L")},
                {266, cFakeIdentification::Text("MF-M")},
                {267, cFakeIdentification::Text("MF-R")},
                {268, {1}},
                {269, {1, 0}},
                {270, {0, 1}},
                {271, {1, 1}},
                {273, {0, 64}},
                {257, {0}},
            };
            mSurface->mCommands = {{272, true}, {0x1004, true}, {0x1007, true}};
            mSurface->mParameters = {{0x1003, target}, {0x1002, {3, 0}}, {0x1001, {2}}};
        }
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        // For an accepted version state 17 is not enough: the stage box host must have arrived
        // too, or a test could read the surface too early. Gives false after ten seconds.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                cSyscallPollLocker lock;
                const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
                // A refused version ends the enquiry without links.
                return surface != nullptr && surface->GetState() == 17u &&
                       (surface->IsStageBoxHostReceived() || !versionOk);
            },
            10000);
    }
    bool StartRack()
    {
        return mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), cRackDiscoveryFixture::Table({}));
    }
    // What the surface's identification was sent with the method.
    int SurfaceCountOf(UWORD method)
    {
        cSyscallPollLocker lock;
        return mSurface ? mSurface->CountOf(method) : 0;
    }
    tIdentificationBytes SurfaceLast(UWORD method)
    {
        cSyscallPollLocker lock;
        const tIdentificationBytes *sent = mSurface ? mSurface->Last(method) : nullptr;
        return sent != nullptr ? *sent : tIdentificationBytes();
    }
    // Handles Qt events before each check. It holds no lock itself, so a condition that reads
    // shared objects takes its own, as Registered does.
    static bool Settled(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            ms);
    }
    static bool Registered(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }

    // Shared by all tests of the process, hence cleared in TearDown.
    static inline cUserInterfaceDialog *sDialog = nullptr;
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFakeIdentification> mSurface;
    cRackDiscoveryFixture mRack;
};
