// The library manager page rendered offscreen at factors 1 and 1.5 over the
// real library client, with libraries put in through the client's own calls
// and the USB drive a folder of a temporary directory that the hot-plug
// manager watches: the layout, the sorted lists, the USB title and copy
// buttons following the drive, copies and their selections, the name
// error, delete, rename and the permission.
#include "TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/UtilityPagesProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/Setup/SetupPageSteps.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace LibraryManagerFormTestDetail
{
using F = cLibraryManagerForm;
using UIH = cUIManagerHolder;

// Each case gets a fresh core, client, drive folder and page, all built at the scale factor that
// is the test's parameter. SetUp leaves out the page itself: a case first adds its libraries and
// plugs the drive, then calls MakeForm, and until then mForm is null.
class LibraryManagerFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model comes before everything else and goes last in TearDown. Asking it for the
        // library client here is what lets the holder hand out a client further down.
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{UIH::HELD_LIBRARY_MANAGER_CLIENT, {}}});
        mImages = std::make_unique<cFormTestSwitchImages>();
        {
            // Net objects are made and destroyed with the syscall lock held. The inner block ends
            // the lock before the drive is configured and the client is fetched.
            cSyscallPollLocker lock;
            mFileManager = std::make_unique<cListener>(LibraryFileManagerProtocol::OBJECT_NAME,
                                                       LibraryFileManagerProtocol::NUMBER_OF_PARAMETERS);
            mUSB = MakeNetObject<cUSBHotPlugFileManager>(nullptr);
        }
        // Plug waits for the manager to notice the folder, so a short poll interval keeps those
        // waits short.
        mUSB->SetPollIntervalMs(10);
        // The first path decides whether the drive counts as present, the second is where its
        // files lie. The marker folder does not exist yet, so every case starts unplugged although
        // the temporary directory itself is there.
        mUSB->SetUSBFileLocations(Marker(), mDir.path());
        mClient = UIH::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        sShowManagerPageServices services;
        // The drive is looked up through the fixture at the time of the call, which is why
        // TearDown clears the services before it resets mUSB.
        services.mUSBManager = [this] { return mUSB.get(); };
        services.mDisableScreenTransition = [](bool) {};
        cShowManagerPageServices::Install(services);
    }
    void TearDown() override
    {
        // The page goes first, while the services, the drive and the client it uses still exist.
        // The fixture never deletes mForm itself.
        mHolder.reset();
        // Widgets dropped with deleteLater are destroyed now rather than after the model has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cShowManagerPageServices::Clear();
        {
            cSyscallPollLocker lock;
            mUSB.reset();
            mFileManager.reset();
        }
        mImages.reset();
        mModel.reset();
    }

    QString Marker() const { return mDir.filePath(QStringLiteral("marker")); }
    // Creates or removes the marker folder, waits until the manager reports the change, then
    // settles so the page has taken it in. The assertion inside returns from Plug alone; a case
    // goes on after it, though it is marked as failed.
    void Plug(bool in)
    {
        if (in)
            QDir().mkpath(Marker());
        else
            QDir(Marker()).removeRecursively();
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return mUSB->IsUSBPresent() == in; }));
        Settle();
    }
    void Add(const QString &name, eLibraryLocation location, eLibraryType type = LIBRARY_TYPE_GATE)
    {
        // The client keeps the object when it accepts it. On a refusal ownership stays here, hence
        // the delete.
        auto *library = new cLibraryData(name, location, type);
        if (!mClient->AddLibrary(library))
            delete library;
    }
    void MakeForm()
    {
        // Everything the page reads while it is built must be in place by now. Later changes have
        // to reach it through the client or the drive.
        mForm = new F(FormTestControlData(), nullptr);
        mHolder = SetupPageSteps::Show(mForm);
    }
    static void Settle() { SetupPageSteps::Settle(); }
    void Select(F::eSide side, const QString &name)
    {
        cQVTListboxWidget *list = mForm->GetList(side);
        // The position found among the listed names is used as the index into the list box, so
        // both must be in the same order. The match is exact, case included, and the first of two
        // equal names wins; a missing name gives -1 and fails.
        const int index = mForm->ListedNames(side).indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        list->SetSelectedItem(list->GetItemAtIndex(index), true);
        Settle();
    }
    static void Click(cSwitchWidget *button) { SetupPageSteps::Click(button); }
    // Renames a library through its side's keyboard and Apply; the keyboard,
    // or null when none opened.
    cKeyboardForm *Rename(F::eSide side, const QString &from, const QString &to)
    {
        Select(side, from);
        Click(mForm->GetRenameButton(side));
        cKeyboardForm *keyboard = mForm->GetKeyboard(side);
        if (keyboard == nullptr || !keyboard->IsOpen())
            return nullptr;
        // The text is set directly instead of typed, so an empty name can be applied as well. The
        // keyboard is returned even when the page refuses the name, and the caller has to look at
        // the popups to tell the outcomes apart.
        keyboard->SetText(to);
        keyboard->ReportPositiveAction();
        return keyboard;
    }
    // Presses the copy button into `to`.
    void CopyInto(F::eSide to) { Click(mForm->GetCopyButton(to)); }
    double S() const { return GetParam(); }
    QRect Scaled(int x, int y, int w, int h) const
    {
        // Each number is rounded on its own. At 1.5 a height of 325 is 487.5 and becomes 488,
        // while 6, 6, 292, 488 becomes 9, 9, 438, 732.
        return QRect(qRound(x * S()), qRound(y * S()), qRound(w * S()), qRound(h * S()));
    }
    bool SideEnabled(F::eSide side) const
    {
        // isVisibleTo asks whether the icon would show with the form on screen, so the answer does
        // not depend on the form's own visibility.
        return mForm->GetDeleteButton(side)->isEnabled() && mForm->GetRenameButton(side)->isEnabled() &&
               mForm->GetDeleteIcon(side)->isVisibleTo(mForm) && mForm->GetRenameIcon(side)->isVisibleTo(mForm);
    }
    bool SideDisabled(F::eSide side) const
    {
        // This is not the negation of SideEnabled. With one button enabled and the other not, both
        // helpers return false, so a side left half updated fails whichever of them a case
        // expects.
        return !mForm->GetDeleteButton(side)->isEnabled() && !mForm->GetRenameButton(side)->isEnabled() &&
               !mForm->GetDeleteIcon(side)->isVisibleTo(mForm) && !mForm->GetRenameIcon(side)->isVisibleTo(mForm);
    }
    static UWORD Find(const std::string &name)
    {
        // The registry is searched under the lock and only the handle leaves it, so no object
        // pointer is used once the lock is released.
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
        return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
    }

    // Declared first and therefore destroyed last, the directory outlives the manager that polls
    // it.
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cListener> mFileManager;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
    cLibraryManagerClient *mClient = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    // Set by MakeForm and usable until mHolder is reset.
    F *mForm = nullptr;
};

TEST_P(LibraryManagerFormTest, LaysOutBothSidesAndTheMiddleAndReadsUnpluggedWithoutADrive)
{
    Add(QStringLiteral("Kick"), LIBRARY_LOCATION_USER);
    MakeForm();
    EXPECT_EQ(mForm->objectName(), QStringLiteral("LibraryManagerForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("LibraryManagerClient"));
    EXPECT_EQ(mForm->size(), Scaled(0, 0, 780, 510).size());
    EXPECT_EQ(mForm->GetPanel(F::SIDE_SBC)->geometry(), Scaled(6, 6, 292, 488));
    EXPECT_EQ(mForm->GetPanel(F::SIDE_USB)->geometry(), Scaled(482, 6, 292, 488));
    EXPECT_EQ(mForm->GetManipulationPanel()->size(), Scaled(0, 0, 160, 325).size());
    EXPECT_EQ(mForm->GetCopyButton(F::SIDE_USB)->size(), Scaled(0, 0, 140, 30).size());
    EXPECT_EQ(mForm->GetDeleteButton(F::SIDE_SBC)->size(), Scaled(0, 0, 120, 30).size());
    // A copy button is named by the side it copies into: SIDE_SBC is the button that brings a
    // library from the drive, and it sits above the other one.
    EXPECT_LT(mForm->GetCopyButton(F::SIDE_SBC)->y(), mForm->GetCopyButton(F::SIDE_USB)->y());
    EXPECT_EQ(mForm->GetPanel(F::SIDE_SBC)->GetTitle(), QStringLiteral("Kalix Libraries"));
    EXPECT_EQ(mForm->GetPanel(F::SIDE_USB)->GetTitle(), QStringLiteral("USB - Unplugged"));
    EXPECT_EQ(mForm->GetCopyButton(F::SIDE_SBC)->GetLabel()->GetText(), QStringLiteral("<< Copy To Kalix"));
    EXPECT_EQ(mForm->GetCopyButton(F::SIDE_USB)->GetLabel()->GetText(), QStringLiteral("Copy To USB >>"));
    // Either direction needs the drive, so without one both copy buttons are off.
    EXPECT_FALSE(mForm->GetCopyButton(F::SIDE_SBC)->isEnabled());
    EXPECT_FALSE(mForm->GetCopyButton(F::SIDE_USB)->isEnabled());
    EXPECT_TRUE(SideDisabled(F::SIDE_SBC)) << "nothing selected";
    EXPECT_TRUE(SideDisabled(F::SIDE_USB));
    EXPECT_EQ(mForm->ListedNames(F::SIDE_SBC), QStringList{QStringLiteral("Kick")});
    // The lists are registered under names that carry the screen type's prefix, so the bare
    // protocol names have to be prefixed before the lookup.
    for (const char *name : {UtilityPagesProtocol::LIBRARY_SBC_LIST_NAME, UtilityPagesProtocol::LIBRARY_USB_LIST_NAME})
        EXPECT_NE(Find(cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(), name).mName),
                  INVALID_HANDLE)
            << name;
    // Looks for texts that do not fit their widgets at this factor, since rounding and font size
    // can differ between the two scales.
    const std::vector<TextFit::sMisfit> misfits =
        TextFit::Check(mForm, QStringLiteral("Library Manager x%1").arg(S()));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(LibraryManagerFormTest, ListsSortByLowerCaseNameAndFollowTheDrive)
{
    // The names are added out of order. Compared by character code "Zed" would come before "beta",
    // as Z is 90 and b is 98; by lower case it comes last.
    for (const char *name : {"beta", "abc", "Zed", "ABC"})
        Add(QString::fromLatin1(name), LIBRARY_LOCATION_USER);
    // The client already holds this USB library, but the page must not list it until the drive is
    // in.
    Add(QStringLiteral("Stick"), LIBRARY_LOCATION_USB);
    MakeForm();
    const QStringList user = mForm->ListedNames(F::SIDE_SBC);
    ASSERT_EQ(user.size(), 4);
    // "abc" and "ABC" are equal in lower case, so their order is left open and the first two are
    // compared without case.
    EXPECT_EQ(QStringList({user[0].toLower(), user[1].toLower()}), QStringList({"abc", "abc"}));
    EXPECT_EQ(user.mid(2), QStringList({"beta", "Zed"}));
    EXPECT_TRUE(mForm->ListedNames(F::SIDE_USB).isEmpty()) << "no drive, no USB list";

    Plug(true);
    EXPECT_EQ(mForm->GetPanel(F::SIDE_USB)->GetTitle(), QStringLiteral("USB Libraries"));
    EXPECT_EQ(mForm->ListedNames(F::SIDE_USB), QStringList{QStringLiteral("Stick")});
    // The drive alone enables both copy buttons, with nothing selected on either side yet.
    EXPECT_TRUE(mForm->GetCopyButton(F::SIDE_SBC)->isEnabled());
    EXPECT_TRUE(mForm->GetCopyButton(F::SIDE_USB)->isEnabled());
    Select(F::SIDE_USB, QStringLiteral("Stick"));
    EXPECT_TRUE(SideEnabled(F::SIDE_USB));
    EXPECT_TRUE(SideDisabled(F::SIDE_SBC));

    Plug(false);
    EXPECT_EQ(mForm->GetPanel(F::SIDE_USB)->GetTitle(), QStringLiteral("USB - Unplugged"));
    EXPECT_TRUE(mForm->ListedNames(F::SIDE_USB).isEmpty());
    EXPECT_FALSE(mForm->GetCopyButton(F::SIDE_USB)->isEnabled());
    // The selection made before the drive went is gone with its list, so delete and rename are off
    // again.
    EXPECT_TRUE(SideDisabled(F::SIDE_USB));
}

TEST_P(LibraryManagerFormTest, ACopySelectsTheCopyAndANameTakenShowsTheErrorAndForgetsTheSelections)
{
    Add(QStringLiteral("ABC"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("abc"), LIBRARY_LOCATION_USB);
    // Plugged before the page is built, so the page has to read the drive's state at its start and
    // not only follow changes.
    Plug(true);
    MakeForm();
    // Nothing selected on the source side: nothing happens.
    Click(mForm->GetCopyButton(F::SIDE_USB));
    EXPECT_EQ(mForm->ListedNames(F::SIDE_USB), QStringList{QStringLiteral("abc")});

    // "ABC" differs from "abc": the copy is unique.
    Select(F::SIDE_SBC, QStringLiteral("ABC"));
    CopyInto(F::SIDE_USB);
    ASSERT_EQ(mForm->ListedNames(F::SIDE_USB).size(), 2);
    // A key is name, location and type. The copy differs from its source in the location alone,
    // and both sides end up with a selection.
    EXPECT_EQ(mForm->SelectedKey(F::SIDE_USB), sLibraryKey(QStringLiteral("ABC"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    EXPECT_EQ(mForm->SelectedKey(F::SIDE_SBC), sLibraryKey(QStringLiteral("ABC"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    EXPECT_FALSE(mForm->GetPopup(F::POPUP_COPYING)->IsDisplaying());

    // Again: the name and type are taken now.
    CopyInto(F::SIDE_USB);
    EXPECT_TRUE(mForm->GetPopup(F::POPUP_NAME_ERROR)->IsDisplaying());
    EXPECT_FALSE(mForm->GetPopup(F::POPUP_COPYING)->IsDisplaying());
    // The refusal forgets the source's key too, not just the one on the side that was copied into.
    EXPECT_FALSE(mForm->RememberedKey(F::SIDE_SBC).IsValid());
    EXPECT_FALSE(mForm->RememberedKey(F::SIDE_USB).IsValid());
    EXPECT_EQ(mForm->ListedNames(F::SIDE_USB).size(), 2);
}

TEST_P(LibraryManagerFormTest, ACopyRunsWithinThePressWhileTheCopyingPopupIsUp)
{
    Add(QStringLiteral("Kick"), LIBRARY_LOCATION_USER);
    Plug(true);
    MakeForm();
    Select(F::SIDE_SBC, QStringLiteral("Kick"));

    // What the client's copy sees: the thread it runs on and the popup.
    cPopupMessage *copying = mForm->GetPopup(F::POPUP_COPYING);
    int copies = 0;
    bool onGuiThread = false;
    bool popupUp = false;
    // The connection ends with this object. Declared after the three locals the lambda refers to,
    // it is destroyed before them.
    QObject watcher;
    // A direct connection runs the lambda inside the client's signal, on the thread that emits it.
    // Queued, it would run later and record neither the copy's thread nor the popup's state during
    // the copy.
    QObject::connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, &watcher,
            [&] {
                ++copies;
                onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
                popupUp = copying->IsDisplaying();
            },
            Qt::DirectConnection);
    // The press alone, with no event handled after it.
    QTest::mouseClick(mForm->GetCopyButton(F::SIDE_USB), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The count is already one when the click returns, so the copy was made within the press and
    // not left to a later event.
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(onGuiThread);
    EXPECT_TRUE(popupUp);
    EXPECT_FALSE(copying->IsDisplaying());
    EXPECT_EQ(mForm->ListedNames(F::SIDE_USB), QStringList{QStringLiteral("Kick")});
    EXPECT_EQ(mForm->SelectedKey(F::SIDE_USB), sLibraryKey(QStringLiteral("Kick"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE));
    EXPECT_FALSE(mForm->GetPopup(F::POPUP_NAME_ERROR)->IsDisplaying());
    Settle();
}

TEST_P(LibraryManagerFormTest, DeleteAsksAndYesDeletesTheSelectedLibrary)
{
    Add(QStringLiteral("Kick"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Snare"), LIBRARY_LOCATION_USER);
    MakeForm();
    Select(F::SIDE_SBC, QStringLiteral("Snare"));
    Click(mForm->GetDeleteButton(F::SIDE_SBC));
    cPopupMessage *ask = mForm->GetPopup(F::POPUP_DELETE_SBC);
    ASSERT_TRUE(ask->IsDisplaying());
    // The answer goes straight to the page's handler instead of through the popup's button, so the
    // same popup can be answered with No first and Yes afterwards.
    mForm->ActionPopupResult(ask, MESSAGE_RESULT_NEGATIVE);
    Settle();
    EXPECT_EQ(mForm->ListedNames(F::SIDE_SBC).size(), 2) << "No deleted";
    mForm->ActionPopupResult(ask, MESSAGE_RESULT_POSITIVE);
    // The deletion reaches the list later through events, so the case waits for it.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return mForm->ListedNames(F::SIDE_SBC) == QStringList{QStringLiteral("Kick")}; }));
    EXPECT_TRUE(SideDisabled(F::SIDE_SBC)) << "a touched selection is not remembered";
}

TEST_P(LibraryManagerFormTest, RenameOpensTheKeyboardAndRefusesTakenNames)
{
    Add(QStringLiteral("Kick"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Snare"), LIBRARY_LOCATION_USER);
    MakeForm();
    Select(F::SIDE_SBC, QStringLiteral("Kick"));
    Click(mForm->GetRenameButton(F::SIDE_SBC));
    cKeyboardForm *keyboard = mForm->GetKeyboard(F::SIDE_SBC);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetText(), QStringLiteral("Kick"));

    // The page's own Apply handler is called with the keyboard, as Rename's ReportPositiveAction
    // would lead to. A taken name raises the error and closes the keyboard.
    mForm->ReNameLibraryApplyButtonPressed(QStringLiteral("Snare"), keyboard);
    EXPECT_TRUE(mForm->GetPopup(F::POPUP_NAME_ERROR)->IsDisplaying());
    EXPECT_FALSE(keyboard->IsOpen());

    // The refusal closed the keyboard, so the library is selected and the button pressed again
    // before the second name is applied.
    Select(F::SIDE_SBC, QStringLiteral("Kick"));
    Click(mForm->GetRenameButton(F::SIDE_SBC));
    mForm->ReNameLibraryApplyButtonPressed(QStringLiteral("Tom"), keyboard);
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return mForm->ListedNames(F::SIDE_SBC) == QStringList({"Snare", "Tom"}); }));
}

// An empty name is a name like any other: the library takes it, and a
// second of the same type in the same place cannot.
TEST_P(LibraryManagerFormTest, AnEmptyNameRenamesTheLibraryAndIsTakenForTheNextOfItsType)
{
    Add(QStringLiteral("Kick"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Snare"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Verb"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    MakeForm();
    cKeyboardForm *keyboard = Rename(F::SIDE_SBC, QStringLiteral("Kick"), QString());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return mForm->ListedNames(F::SIDE_SBC) == QStringList({"", "Snare", "Verb"}); }))
        << mForm->ListedNames(F::SIDE_SBC).join(",").toStdString();
    // An empty name must not raise any popup, neither the name error nor one that belongs to
    // another action.
    for (int popup = 0; popup < F::NUMBER_OF_POPUPS; ++popup)
        EXPECT_FALSE(mForm->GetPopup(F::ePopup(popup))->IsDisplaying()) << popup;

    // The same keyboard comes back for each rename on this side, even though this one is refused.
    ASSERT_EQ(Rename(F::SIDE_SBC, QStringLiteral("Snare"), QString()), keyboard);
    EXPECT_TRUE(mForm->GetPopup(F::POPUP_NAME_ERROR)->IsDisplaying()) << "a gate library holds the empty name";
    EXPECT_FALSE(keyboard->IsOpen());
    mForm->ActionPopupResult(mForm->GetPopup(F::POPUP_NAME_ERROR), MESSAGE_RESULT_POSITIVE);
    Settle();

    // A library of another type may take it.
    ASSERT_EQ(Rename(F::SIDE_SBC, QStringLiteral("Verb"), QString()), keyboard);
    // The two empty names differ in type, so they may stand side by side. They sort before
    // "Snare", which kept its name when it was refused.
    EXPECT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return mForm->ListedNames(F::SIDE_SBC) == QStringList({"", "", "Snare"}); }))
        << mForm->ListedNames(F::SIDE_SBC).join(",").toStdString();
}

TEST_P(LibraryManagerFormTest, WithoutTheLibraryManagerPermissionThePageIsBlocked)
{
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        cSyscallPollLocker lock;
        // The profiles exist before the page is built and are destroyed after it, so the cover can
        // ask about the permission during its whole life.
        profiles = std::make_unique<cPermissionProfiles>();
    }
    MakeForm();
    cPermissionBlockingWidget *cover = mForm->GetPermissionCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetTarget(), mForm);
    EXPECT_FALSE(cover->IsBlocking());
    // The permission is withdrawn while the page is open, so the cover has to follow the change
    // and not just the state it started with.
    profiles->Refuse({3});
    Settle();
    EXPECT_TRUE(cover->IsBlocking());
    mHolder.reset();
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held. Left to the end of the scope, the profiles would be
    // destroyed after the lock, because locals go in reverse order.
    profiles.reset();
}

INSTANTIATE_TEST_SUITE_P(Factors, LibraryManagerFormTest, testing::Values(1.0, 1.5));
} // namespace LibraryManagerFormTestDetail
