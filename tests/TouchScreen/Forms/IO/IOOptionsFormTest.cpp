// The I/O screen's options in a setup menu on a small form: the switches
// follow the preferences client and send what a touch sets, the custom
// name buttons edit the locations' names through their keyboards, and the
// library button opens the I/O library and closes the menu.
#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include "../FormTestControlData.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace IOOptionsFormTest
{
// A form that takes the menu as its own, as the I/O form does.
class cHostForm : public cPlainForm
{
public:
    using cPlainForm::cPlainForm;
    using cFormBase::SetContextMenu;
};

// The fixture registers both managers with the UI manager holder before it builds the form, and
// takes them out again once the form is gone. A test therefore finds the form already shown and
// settled, with its starting state read from managers that the test can change directly.
class IOOptionsFormTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The scaling factor is static and outlives the test, so the value found here is kept for
        // TearDown to put back. Without that, the 1.0 set below would carry over into whatever
        // test runs next in the same process.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mPreferences = Make<cPreferencesManagerClient>("");
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(mPreferences);
        {
            // The inner braces limit the lock to the construction of the name manager and release
            // it before the form is built. TearDown takes the same kind of lock around the reset.
            cSyscallPollLocker lock;
            mNames = MakeNetObject<cUIIOCustomNameManager>("Test Options UI IO Custom Name Manager");
        }
        cUIManagerHolder::Instance()->SetIOCustomNameManager(mNames.get());
        // Set before the form exists, because the first test expects GetWarnReassign() to be true
        // without having changed anything itself.
        mPreferences->SetIOConfirmReassign(1);
        mHost = std::make_unique<cHostForm>(FormTestControlData(), nullptr, 800, 600);
        mMenu = new cFormContextMenu(QSize(650, 460), mHost.get(), QStringLiteral("IO Patching Options"),
                                     Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
        mHost->SetContextMenu(mMenu);
        mForm = new cIOOptionsForm(FormTestControlData(), mMenu);
        mHost->AddChildForm(mForm);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost.get(), QSize(800, 600));
        mHolder->show();
        Settle();
    }
    void TearDown() override
    {
        // The holder goes first and takes the host with it. The release() that follows only drops
        // the pointer mHost still has; a reset() there would delete the host a second time.
        mHolder.reset();
        mHost.release();
        // The holder singleton was given a raw pointer, so it is cleared before the object behind
        // it is reset in the block below.
        cUIManagerHolder::Instance()->SetIOCustomNameManager(nullptr);
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // Handling one event may post another, so a single pass is not enough for a change that
    // travels through several signals. Ten passes is a fixed number: nothing is waited for, and
    // the caller checks the outcome itself.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    cSwitchWidget *Switch(const char *name) const
    {
        // The result is null both when no child has that name and when the child is some other
        // kind of widget.
        return dynamic_cast<cSwitchWidget *>(mForm->findChild<QWidget *>(QString::fromLatin1(name)));
    }
    // A touch as the switch reports it.
    static void Touch(cSwitchWidget *button, UBYTE state)
    {
        // The state is set before the signal goes out, so a slot that asks the switch for its
        // state sees the same value as the one in the signal's argument.
        button->SetState(state);
        emit button->StateChangedSignal(state);
        Settle();
    }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    cPreferencesManagerClient *mPreferences = nullptr;
    tNetObjectPtr<cUIIOCustomNameManager> mNames;
    std::unique_ptr<cHostForm> mHost; // the holder's from the start
    std::unique_ptr<cFormHolder> mHolder;
    cFormContextMenu *mMenu = nullptr;
    cIOOptionsForm *mForm = nullptr;
};

TEST_F(IOOptionsFormTest, TheSwitchesFollowThePreferencesAndATouchSetsOne)
{
    // Ties one switch to the preference behind it, to the client's setter that stands for a change
    // made somewhere else, and to the form's signal that passes the new value on.
    struct sRow
    {
        const char *mSwitch;
        UWORD mPreference;
        void (cPreferencesManagerClient::*mElsewhere)(unsigned char);
        void (cIOOptionsForm::*mSignal)(bool);
    };
    using P = cPreferencesManagerClient;
    using F = cIOOptionsForm;
    const sRow rows[] = {
        {"WarnReassigningSwitch", PREF_IO_CONFIRM_REASSIGN, &P::SetIOConfirmReassign, &F::WarnReassignChanged},
        {"AssignModeButtonSwitch", PREF_IO_ASSIGN_MODE, &P::SetIOAssignMode, &F::AssignModeChanged},
        {"UseCustomNamesSwitch", PREF_IO_CUSTOM_NAME_ENABLED, &P::SetIOCustomNameEnabled, &F::CustomNameEnabledChanged},
        {"FullScreenSwitch", PREF_IO_FULLSCREEN, &P::SetIOFullscreen, &F::FullScreenChanged},
        {"RadioModeSwitch", PREF_IO_RADIO_MODE, &P::SetIORadioMode, &F::RadioModeChanged},
    };
    EXPECT_EQ(mForm->objectName(), QStringLiteral("IOOptionsForm"));
    // Switches drop the member prefix from their object names.
    EXPECT_TRUE(mForm->GetWarnReassign());
    for (const sRow &row : rows)
    {
        cSwitchWidget *button = Switch(row.mSwitch);
        ASSERT_NE(button, nullptr) << row.mSwitch;
        // The starting value is read rather than assumed, and the row ends on it again. For the
        // reassign warning, which starts at 1, the setter writes 0, the switch must show 0 and the
        // signal must say false; the touch then sends 1 and the preference is back at 1.
        const bool before = mPreferences->GetBoolPreference(row.mPreference);
        EXPECT_EQ(button->GetState(), before ? 1 : 0) << row.mSwitch;
        QSignalSpy passedOn(mForm, row.mSignal);
        // Changed elsewhere: the switch and the screen follow.
        (mPreferences->*row.mElsewhere)(before ? 0 : 1);
        Settle();
        EXPECT_EQ(button->GetState(), before ? 0 : 1) << row.mSwitch;
        // A fatal check, because last() on an empty spy would be invalid. The number of signals is
        // left open; the value that counts is the last one sent.
        ASSERT_GE(passedOn.count(), 1) << row.mSwitch;
        EXPECT_EQ(passedOn.last().at(0).toBool(), !before) << row.mSwitch;
        // Touched: the client takes it.
        Touch(button, before ? 1 : 0);
        EXPECT_EQ(mPreferences->GetBoolPreference(row.mPreference), before) << row.mSwitch;
        EXPECT_EQ(passedOn.last().at(0).toBool(), before) << row.mSwitch;
    }
}

TEST_F(IOOptionsFormTest, AllowingMultipleTabsTurnsRadioModeOff)
{
    // Radio mode has to be on first. Were it already off, the touch to 0 below would change
    // nothing and the checks would prove nothing.
    mPreferences->SetIORadioMode(1);
    Settle();
    cSwitchWidget *button = Switch("RadioModeSwitch");
    ASSERT_NE(button, nullptr);
    // Created after the events have settled, so that the signal caused by switching radio mode on
    // is not counted as the touch's.
    QSignalSpy radio(mForm, &cIOOptionsForm::RadioModeChanged);
    // "Allow multiple tabs" reads On when radio mode is off.
    Touch(button, 0);
    EXPECT_FALSE(mPreferences->GetBoolPreference(PREF_IO_RADIO_MODE));
    ASSERT_GE(radio.count(), 1);
    EXPECT_FALSE(radio.last().at(0).toBool());
    EXPECT_FALSE(mForm->GetRadioMode());
}

TEST_F(IOOptionsFormTest, ANameButtonEditsItsLocationsCustomName)
{
    cSwitchWidget *button = Switch("IOPort2NameEdit");
    ASSERT_NE(button, nullptr);
    // No custom name has been stored yet, so both the button and the keyboard are expected to fall
    // back to the location's short name.
    const QString shortName = cSocket::GetShortLocationName(cSocket::LOC_VODAZUV_IO_PORT_B);
    EXPECT_EQ(button->GetLabelText(), shortName);
    emit button->Released();
    Settle();
    // This pointer is used for all three rounds below, so the test also relies on the form opening
    // the same keyboard for this location again.
    cKeyboardForm *keyboard = mForm->GetKeyboard(cSocket::LOC_VODAZUV_IO_PORT_B);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetText(), shortName);
    // Applied unchanged, the short name becomes the custom name.
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(mNames->GetIOPort2CustomName(), shortName);
    // Twenty characters keep eighteen, and the button shows them.
    emit button->Released();
    Settle();
    ASSERT_TRUE(keyboard->IsOpen());
    // A to T is twenty letters, and losing S and T leaves a name that ends in R. The check reads
    // the stored name, so it holds whichever side does the cutting.
    keyboard->SetText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_EQ(mNames->GetIOPort2CustomName(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    EXPECT_EQ(button->GetLabelText(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    // A result from a keyboard of someone else's changes nothing.
    // Cancel closes without storing.
    emit button->Released();
    Settle();
    // The text differs from the stored name, so a cancel that stored it after all would show up in
    // the check below.
    keyboard->SetText(QStringLiteral("Changed"));
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(mNames->GetIOPort2CustomName(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    // This keyboard is not the one the form returned for the location. It lives on the stack and
    // is gone before TearDown takes the form away.
    cKeyboardForm stranger(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_FULL, 18, mForm);
    stranger.SetText(QStringLiteral("Other"));
    emit stranger.KeyboardResult(&stranger, MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_EQ(mNames->GetIOPort2CustomName(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
}

TEST_F(IOOptionsFormTest, TheLibraryButtonOpensTheIOLibraryAndClosesAnOpenMenu)
{
    // Asked for before the button has been pressed, so the form must have its library from the
    // start and not create it on the first press.
    cLibraryForm *library = mForm->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetLibraryType(), LIBRARY_TYPE_IO);
    EXPECT_FALSE(library->IsAnimated());
    QSignalSpy closes(mForm, &cIOOptionsForm::ForceClose);
    // With the menu shut, opening the library leaves it be.
    emit Switch("LibraryButton")->Pressed();
    Settle();
    EXPECT_TRUE(library->IsOpen());
    EXPECT_EQ(closes.count(), 0);
    // Closed again so that the second IsOpen() check can be met by the second press alone.
    library->Close();
    mMenu->Open();
    ASSERT_TRUE(mMenu->IsOpen());
    emit Switch("LibraryButton")->Pressed();
    Settle();
    EXPECT_TRUE(library->IsOpen());
    // The spy has been counting since before the first press, so a total of 1 means that the press
    // with the menu open sent the request, and sent it once.
    EXPECT_EQ(closes.count(), 1);
}
} // namespace IOOptionsFormTest
