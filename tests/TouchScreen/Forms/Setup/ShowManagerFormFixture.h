// The show manager page rendered offscreen over the real show manager
// client on a running core, linked to a recording stand-in for the surface's
// "Show File Manager" that the test answers for: list changes, results and
// progress. The USB drive is a folder of a temporary directory watched by
// the real hot-plug manager; the free space of the data and drive folders
// is the test's to set.
#pragma once

#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "../FormTestControlData.h"
#include "../PopupReading.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/ShowListItemPainters.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace ShowManagerFormFixture
{
namespace SFM = ShowFileManagerProtocol;

// Lets sShowKey write itself into a message, so the tests send the protocol's own layout and not a
// copy of it. The date text is fixed, which makes equal arguments give equal bytes.
inline std::vector<UBYTE> KeyBytes(const QString &name, eShowLocation location, UWORD sizeKB = 12)
{
    cJTNetMessage message;
    sShowKey(name, location, sizeKB, QStringLiteral("2026-12-19 20:00")).PutShowKeyInMessage(message,
                                                                                            SFM::P_SHOW_ADDED);
    // The bytes are copied out here because the message and its buffer end with this function.
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// SetUp links a real client to the mManager probe but makes no page, so a test can list shows
// before MakeForm. From there Post, Reply and AddShow speak as the manager, Press, Select, Type
// and Answer act as the user, and Sent reads what reached the probe. The acting helpers settle
// before they return, so a test can check the page on its next line.
class cShowManagerFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Scaling, service paths, page services and the client holder are all shared by the
        // process. What was there before is kept here, or cleared in TearDown, so that no test
        // leaks into the next.
        mFactor = cScreenScaling::GetScalingFactor();
        SetScale(1.0);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        paths.mPartialRecallFilePath = mDir.filePath(QStringLiteral("PartialRecallEnabled.dat"));
        // The trailing slash stays in the service path; DataFolder cleans it off again to match
        // the keys of mFree.
        paths.mDataDirectory = mDir.filePath(QStringLiteral("Data")) + QLatin1Char('/');
        SetServicePaths(paths);
        // The folder has to exist before the hot-plug manager is pointed at it, or the wait for
        // the drive further down would time out.
        QDir().mkpath(DriveFolder());
        {
            // The net objects are made under the poll lock, and TearDown takes the same lock to
            // release them.
            cSyscallPollLocker lock;
            mManager = std::make_unique<cProbe>(SFM::OBJECT_NAME, SFM::NUMBER_OF_PARAMETERS);
            mClient = MakeNetObject<cShowManagerClient>(std::string(), nullptr);
            mUSB = MakeNetObject<cUSBHotPlugFileManager>(nullptr);
        }
        mUSB->SetPollIntervalMs(10);
        mUSB->SetUSBFileLocations(DriveFolder(), DriveFolder());
        // A failed assertion here skips the test body, but TearDown still runs, so it has to cope
        // with members that were never set.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsManagerFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(WaitUntil([&] { return mUSB->IsUSBPresent(); }));
        cUIManagerHolder::Instance()->SetShowManagerClient(mClient.get());
        sShowManagerPageServices services;
        services.mUSBManager = [this] { return mUSB.get(); };
        services.mDisableScreenTransition = [this](bool disable) { mTransitions.append(disable); };
        cShowManagerPageServices::Install(services);
        // A folder without an entry in mFree reports ten times the desk's reserve. Only tests
        // about room need to set a value.
        cShowManagerPageServices::SetFreeSpace([this](const QString &folder) {
            return mFree.value(QDir::cleanPath(folder), cShowManagerForm::DESK_RESERVE_BYTES * 10);
        });
        // Forgets the traffic of linking up, so that the first Sent holds only what the test
        // caused.
        mManager->Clear();
    }
    // Takes things down from the user inwards: the page first, then the services and holder that
    // point at the client and USB manager, and then those objects themselves.
    void TearDown() override
    {
        DropForm();
        // Runs the page's deferred deletes while the client and the services are still there.
        Settle();
        cShowManagerPageServices::SetFreeSpace(nullptr);
        cShowManagerPageServices::Clear();
        cUIManagerHolder::Instance()->SetShowManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mUSB.reset();
            mManager.reset();
        }
        SetServicePaths(mPaths);
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The scale and both font managers must agree, so they change together. Call it before
    // MakeForm; a test that wants another scale makes a new page.
    static void SetScale(double factor)
    {
        cScreenScaling::SetScalingFactor(factor);
        cProjectFontManager::Init(float(factor));
        cTouchScreenFontManager::Init(float(factor));
    }
    // This one folder is both the marker and the drive's location, so the drive counts as present
    // while the folder exists.
    QString DriveFolder() const { return mDir.filePath(QStringLiteral("USB")); }
    QString DataFolder() const { return QDir::cleanPath(GetServicePaths().mDataDirectory); }

    // The form holder owns the page and shows its popups on its layers.
    void MakeForm()
    {
        mForm = new cShowManagerForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, mForm->size());
        mHolder->show();
        // Nothing else here tells the page that it is about to show, so the call is made by hand.
        mForm->AboutToShowForm();
        Settle();
    }
    void DropForm()
    {
        // The holder takes the page with it, so the plain pointer is cleared at once. Calling this
        // with no page does nothing.
        mHolder.reset();
        mForm = nullptr;
    }

    // Queued signals handed over, the core idle.
    static void Settle()
    {
        cCoreRunner::Settle();
        // Several rounds, since handling one queued signal can post another.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // processEvents leaves deferred deletes alone here, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return cCoreRunner::WaitFor(
            [&] {
                // Qt events are handled before each check, otherwise a condition that hangs on a
                // queued signal or a timer would never come true.
                QCoreApplication::processEvents();
                return condition();
            },
            timeoutMs);
    }

    // The manager's notices and replies, as the manager sends them.
    void Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The probe's handle goes along as the sender, so the client sees the message as coming
        // from the manager it found.
        cCoreRunner::Post(mClient->GetHandle(), method, payload, mManager->GetHandle());
        Settle();
    }
    void AddShow(const QString &name, eShowLocation location, UWORD sizeKB = 12)
    {
        Post(SFM::P_SHOW_ADDED, KeyBytes(name, location, sizeKB));
    }
    void Reply(UWORD method, UBYTE result) { Post(method, {result}); }
    void RecallFinished(UBYTE result)
    {
        // The payload has its full length with zeros after the result byte.
        std::vector<UBYTE> payload(SFM::RECALL_COMPLETE_LENGTH, 0);
        payload[0] = result;
        Post(SFM::P_RECALL_COMPLETE, payload);
    }

    // The requests the manager has had since the last call, after a tick.
    std::vector<sReceived> Sent()
    {
        // The client holds its requests until the next tick; without this the list would miss
        // those just made.
        cCoreRunner::Tick();
        std::vector<sReceived> requests;
        // Take empties the probe, so each request is reported once. Parameter traffic below
        // NON_PARAMETER_BASE is dropped here and cannot be read later.
        for (const sReceived &r : mManager->Take())
            if (r.mMethod >= NON_PARAMETER_BASE)
                requests.push_back(r);
        return requests;
    }
    static std::vector<UWORD> Methods(const std::vector<sReceived> &sent)
    {
        std::vector<UWORD> methods;
        for (const sReceived &r : sent)
            methods.push_back(r.mMethod);
        return methods;
    }
    // The name starts at the first byte and must end in a zero within the payload.
    static QString NameOf(const sReceived &r) { return QString::fromLatin1(reinterpret_cast<const char *>(r.mPayload.data())); }

    template <class tWidget> tWidget *Child(const QString &name) const
    {
        // Gives null both for an unknown name and for a widget of another type.
        return dynamic_cast<tWidget *>(mForm->findChild<QWidget *>(name));
    }
    cSwitchWidget *Button(const QString &name) const { return Child<cSwitchWidget>(name); }
    void Press(const QString &name)
    {
        cSwitchWidget *button = Button(name);
        // An assertion in a helper ends only the helper; the test itself goes on after the
        // failure.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    QStringList Rows(cShowManagerForm::eSide side) const
    {
        QStringList rows;
        cQVTListboxWidget *list = mForm->List(side);
        for (int i = 0; i < list->Count(); ++i)
            rows << list->GetItemAtIndex(i)->GetDescription();
        return rows;
    }
    void Select(cShowManagerForm::eSide side, const QString &name)
    {
        // Matches the exact text of a row and takes the first if a name is listed twice.
        const int index = Rows(side).indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        mForm->List(side)->SetSelectedIndex(index);
        Settle();
    }
    // The popups on show, by object name, with the layer each is on.
    QHash<QString, int> Shown() const
    {
        // Hidden popups are left out, so value(name, -1) gives -1 for them and a layer check fails
        // clearly.
        QHash<QString, int> shown;
        for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
            if (auto *popup = qobject_cast<cPopupMessage *>(detail.mWidget))
                if (popup->IsDisplaying())
                    shown.insert(popup->objectName(), int(detail.mLayer));
        return shown;
    }
    bool IsShown(cShowManagerForm::ePopup popup) const { return mForm->Popup(popup)->IsDisplaying(); }
    void Answer(cPopupMessage *popup, eMessageResult result)
    {
        ASSERT_NE(popup, nullptr);
        // Hands the result straight to the page without clicking the popup, so it would also work
        // on a popup that is not up. Tests check IsShown first where that matters.
        mForm->PopupResult(popup, result);
        Settle();
    }
    void Answer(cShowManagerForm::ePopup popup, eMessageResult result) { Answer(mForm->Popup(popup), result); }
    // Types a name on a keyboard and presses its Apply.
    void Type(cKeyboardForm *keyboard, const QString &text, eMessageResult result = MESSAGE_RESULT_POSITIVE)
    {
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        // The text has to be in place before the signal, which passes the keyboard itself to the
        // page.
        keyboard->SetText(text);
        emit keyboard->KeyboardResult(keyboard, result);
        Settle();
    }

    // Members are destroyed in reverse order, so the folder and the core outlast the objects that
    // use them.
    QTemporaryDir mDir;
    cCoreRunner mCore;
    double mFactor = 1.0;
    sServicePaths mPaths;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cProbe> mManager;
    tNetObjectPtr<cShowManagerClient> mClient;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
    QList<bool> mTransitions;
    // Keyed by cleaned path, in bytes.
    QHash<QString, qint64> mFree;
    cShowManagerForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace ShowManagerFormFixture
