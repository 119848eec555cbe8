// The Kiv6 library pull-out of the dynamics insert page on a host form in a
// holder, rendered offscreen at factor 1, on a running net-object core with
// the real library manager client, the real Libraries switch relay and the
// real "Dynamics Unit 01": its panel and names, the buttons by unit and
// row, storing the unit's settings and recalling them into it, the name
// keyboard and its errors, the overwrite and delete questions, and the
// Libraries switch.
#include "TouchScreen/Forms/Processing/DynamicsLibraryForm.h"

#include "../FormTestControlData.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxDrivers.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace DynamicsLibraryFormTest
{
using UIH = cUIManagerHolder;

// Runs the form against a real client, relay and unit, while the lists are filled by the tests.
// Calls from the form to the core finish later on, so tests use Settle for Qt events, TickUntil
// for the unit's data and Press for the relay.
class DynamicsLibraryFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The scaling factor is shared by the whole process, so the old one is kept here and put
        // back at the end of TearDown. Fonts are set up for factor 1 as well, which the exact
        // pixel sizes in the tests depend on.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        mCore = std::make_unique<cCoreRunner>();
        // The library manager client and the Libraries switch relay only.
        // The file manager is a recording stand-in that never answers, so
        // the client's lists are the test's, and its link to it leaves the
        // builder free for the client's look-ups of the unit.
        {
            cSyscallPollLocker lock;
            mFileManager = std::make_unique<cListener>(LibraryFileManagerProtocol::OBJECT_NAME,
                                                       LibraryFileManagerProtocol::NUMBER_OF_PARAMETERS);
        }
        // Gives every held object except the library manager client a factory that makes nothing.
        // This has to come before the relay's factory is set, since the loop would otherwise
        // replace it with an empty one.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (which != UIH::HELD_LIBRARY_MANAGER_CLIENT)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        UIH::SetHeldObjectFactory(UIH::HELD_LIBRARY_FORM_INTERMEDIATE,
                                  [](const UIH::sHeldObjectContext &context) -> QObject * {
                                      // The factory runs when the holder wants the relay, not
                                      // here, so it takes the lock itself instead of relying on
                                      // one held by SetUp.
                                      cSyscallPollLocker lock;
                                      return new cLibraryFormIntermediate(context.mHolder, context.mSurfacePrefix);
                                  });
        // Called only once all factories are in place, because the client and the relay are
        // fetched from the holder right after it.
        UIH::Instance()->InitialEnquiryComplete();
        mClient = UIH::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        mIntermediate = UIH::Instance()->GetHeld<cLibraryFormIntermediate>(UIH::HELD_LIBRARY_FORM_INTERMEDIATE);
        ASSERT_NE(mIntermediate, nullptr);
        // The unit keeps a reference to this storage, so it is made first and is still there when
        // TearDown lets the unit go.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x40000, false, true);
        {
            cSyscallPollLocker lock;
            mUnit = MakeNetObject<cDynamicsUnit>(0, DynamicsUnitProtocol::UnitName("", 0).c_str(), nullptr, nullptr,
                                                 *mStorage);
        }
        mHost = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 800, 600);
        mHost->setObjectName(QStringLiteral("Insert A"));
        // The holder takes the host over here although mHost still points to it, which is why
        // TearDown releases that pointer instead of resetting it.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost.get(), QSize(800, 600));
        mHolder->show();
        mForm = new cDynamicsLibraryForm(FormTestControlData(), mHost.get(), "Insert A");
        // Without animation the panel is fully open or shut as soon as a call returns, so tests
        // can check it without waiting.
        mForm->SetAnimate(false);
        Settle();
    }
    // The widgets go first, while the client and relay they are linked to still exist. Those
    // follow with the instance, then the unit and the file manager under the lock, and last the
    // core that carried them all.
    void TearDown() override
    {
        mHolder.reset();
        // The holder has just deleted the host, so the pointer is dropped without a second delete.
        mHost.release();
        UIH::DeleteInstance();
        {
            cSyscallPollLocker lock;
            mUnit.reset();
            mFileManager.reset();
        }
        // The factories belong to the process and not to this fixture, so they are emptied to keep
        // these lambdas out of later tests.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        mCore.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }
    // One event may post another, so a single pass could stop halfway; ten passes let short chains
    // run out. It does not wait for the core, whose answers need TickUntil or Press.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Ticks the core until the condition holds or 400 ticks have passed.
    // The builder keeps retrying the client's link to the absent file
    // manager, so the core is never idle: each tick gets a few milliseconds.
    static bool TickUntil(const std::function<bool()> &condition)
    {
        // The condition is tested before each tick, so one that already holds costs nothing. On
        // failure the sleeps alone take 400 times 5 ms, about two seconds.
        for (int tick = 0; tick < 400 && !condition(); ++tick)
        {
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            QThread::msleep(5);
            Settle();
        }
        // Asks once more, so a condition first met by the last tick still counts. It may therefore
        // run again after it has held and should have no side effects.
        return condition();
    }
    // The new library is handed to the client. With data it holds a single block of three bytes,
    // short enough to be told apart from what the client later reads from a real unit.
    void Add(const QString &name, eLibraryLocation location, bool withData = false)
    {
        auto *library = new cLibraryData(name, location, LIBRARY_TYPE_KIV6);
        if (withData)
            library->AddAllLibraryData({{1, 2, 3}});
        ASSERT_TRUE(mClient->AddLibrary(library));
        // Raised by hand to make the form refill its list; the test that fills the store to its
        // limit leaves it out.
        emit mClient->LibraryChangedSignal(location);
        Settle();
    }
    // The row counts in the sorted list, not in the order in which the libraries were added.
    void Select(int row)
    {
        mForm->GetList()->SetIndex(row, true);
        Settle();
    }
    // Holds the four states in the buttons' order from top to bottom, so one comparison covers
    // them all.
    struct sButtons
    {
        bool mRecall, mStoreNew, mOverwrite, mDelete;
        bool operator==(const sButtons &o) const
        {
            return mRecall == o.mRecall && mStoreNew == o.mStoreNew && mOverwrite == o.mOverwrite &&
                   mDelete == o.mDelete;
        }
    };
    // In Qt a button also reads as disabled while a parent widget is, so these are the states the
    // user would meet and not just each button's own flag.
    sButtons Buttons() const
    {
        return {mForm->GetRecallButton()->isEnabled(), mForm->GetStoreNewButton()->isEnabled(),
                mForm->GetOverwriteButton()->isEnabled(), mForm->GetDeleteButton()->isEnabled()};
    }
    static void Click(cSwitchWidget *button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Settle();
    }
    // The one popup of the host on show; null when none or more.
    cPopupMessage *ShownPopup() const
    {
        // Closed popups can stay among the host's children, so only those on display count. A
        // second one on display gives null, which makes the test fail instead of checking
        // whichever came first.
        cPopupMessage *shown = nullptr;
        for (cPopupMessage *popup : mHost->findChildren<cPopupMessage *>())
            if (popup->IsDisplaying())
            {
                if (shown != nullptr)
                    return nullptr;
                shown = popup;
            }
        return shown;
    }
    static QString Label(const cPopupMessage *popup, const char *name)
    {
        // A missing popup or label gives an empty string, so a check on the text fails cleanly
        // instead of following a null pointer.
        auto *label = popup != nullptr ? popup->findChild<cTextDisplay *>(QString::fromLatin1(name)) : nullptr;
        return label != nullptr ? label->GetText() : QString();
    }
    bool OnLayer(const QWidget *widget, eUILayer layer) const
    {
        // Both the widget and the layer have to match; a popup that has been taken off its layer
        // no longer has an entry here.
        for (const sLayeredWidgetDetail &detail : mHost->LocalLayeredWidgets())
            if (detail.mWidget == widget && detail.mLayer == layer)
                return true;
        return false;
    }
    // The surface's Libraries switch reporting to its relay.
    // The relay answers every report with the switch's state, which the
    // form, linked to it first, has heard before this case does.
    void Press(bool on)
    {
        int answers = 0;
        // The queued connection with the form as its context runs the counter in the form's
        // thread, the one that also reads it, wherever the relay sends from.
        const QMetaObject::Connection answered =
            QObject::connect(mIntermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, mForm,
                             [&answers] { ++answers; }, Qt::QueuedConnection);
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mIntermediate->GetHandle(), mIntermediate->GetHandle(),
                                           LibraryFormProtocol::P_SWITCH_STATE, {UBYTE(on ? 1 : 0)}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, WaitLimits::ConditionMs())) << "the relay never answered";
        // The lambda refers to the local counter, so the connection must not outlive this call:
        // the relay answers later reports too.
        QObject::disconnect(answered);
        Settle();
    }
    // Counts libraries of every type, not only the form's own; the test of the full store depends
    // on this.
    int UserLibraries() const { return mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(); }

    QTemporaryDir mDir;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cListener> mFileManager;
    tNetObjectPtr<cDynamicsUnit> mUnit;
    cLibraryManagerClient *mClient = nullptr;
    cLibraryFormIntermediate *mIntermediate = nullptr;
    std::unique_ptr<cPlainForm> mHost; // the holder's from the start
    std::unique_ptr<cFormHolder> mHolder;
    cDynamicsLibraryForm *mForm = nullptr; // the host's
};

TEST_F(DynamicsLibraryFormTest, ThePanelHoldsTheListAndTheFourButtonsUnderItsNames)
{
    EXPECT_EQ(mForm->objectName(), "DynamicsLibraryForm - Insert A");
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"DynamnicsLibrary"});
    EXPECT_EQ(mForm->size(), QSize(340, 366));
    cStyledPanel *panel = mForm->GetPanel();
    // Widget names drop their member prefix.
    EXPECT_EQ(panel->objectName(), "LibraryPanelKiv6");
    EXPECT_EQ(panel->GetTitle(), "Kiv6 Libraries");
    EXPECT_EQ(mForm->GetMenuContainer(), panel);
    // The margins add up: the buttons end at 215 + 120 = 335, five pixels short of the width of
    // 340. The list ends at 205, ten pixels before them, and at 361, five above the bottom edge.
    EXPECT_EQ(mForm->GetButtonHolder()->geometry(), QRect(215, 35, 120, 165));
    // The list takes its driver's name.
    EXPECT_EQ(mForm->GetList()->objectName(), "Kiv6 Library List Box Insert A");
    EXPECT_EQ(mForm->GetList()->geometry(), QRect(5, 35, 200, 326));
    const char *names[] = {"RecallButton", "StoreNewButton", "OverwriteButton", "DeleteButton"};
    const char *labels[] = {"Recall", "Store New", "Overwrite", "Delete"};
    cSwitchWidget *buttons[] = {mForm->GetRecallButton(), mForm->GetStoreNewButton(), mForm->GetOverwriteButton(),
                                mForm->GetDeleteButton()};
    QLayout *column = mForm->GetButtonHolder()->layout();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->spacing(), 15);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(buttons[i]->objectName(), names[i]);
        EXPECT_EQ(buttons[i]->parentWidget(), mForm->GetButtonHolder()) << names[i];
        EXPECT_EQ(buttons[i]->GetLabelText(), labels[i]);
        EXPECT_EQ(column->indexOf(buttons[i]), i) << "top to bottom";
    }
    EXPECT_EQ(mForm->GetPermissionCover()->GetPermission(), PERMISSION_32_LIBRARIES);
    EXPECT_TRUE(mForm->GetPermissionCover()->GetEnabled());
    EXPECT_FALSE(mForm->GetRecallPermission()->GetEnabled()) << "a recall is guarded by the panel's cover alone";
    // The list's external-control driver is a net object peers find by name.
    cNetObject *driver = mForm->GetListDriver()->GetAudioObject();
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver->GetName(), "Kiv6 Library List Box Insert A");
}

TEST_F(DynamicsLibraryFormTest, TheButtonsFollowTheUnitAndTheSelectedRow)
{
    EXPECT_EQ(Buttons(), (sButtons{false, false, false, false})) << "no unit yet";
    mForm->SetDynamicsUnit(0);
    EXPECT_EQ(mForm->GetTargetName(), "Dynamics Unit 01");
    // Storing needs only a unit, while the other three need a selected row as well.
    EXPECT_EQ(Buttons(), (sButtons{false, true, false, false})) << "nothing listed";
    Add(QStringLiteral("a factory"), LIBRARY_LOCATION_FACTORY);
    Add(QStringLiteral("b user"), LIBRARY_LOCATION_USER);
    // The capital C tests the sorting too: compared by character code it would come first, but the
    // rows below expect it last, at row 2.
    Add(QStringLiteral("C usb"), LIBRARY_LOCATION_USB);
    struct sRow
    {
        int mRow;
        sButtons mButtons;
    };
    const sRow rows[] = {
        {0, {true, true, false, false}}, // a factory library is never overwritten nor deleted
        {1, {true, true, true, true}},
        {2, {true, true, true, true}},
    };
    for (const sRow &row : rows)
    {
        Select(row.mRow);
        EXPECT_EQ(Buttons(), row.mButtons) << row.mRow;
    }
    // Without a unit all four go off, even though a row is still selected and the list is still
    // full.
    mForm->SetDynamicsUnit(-1);
    EXPECT_TRUE(mForm->GetTargetName().isEmpty());
    EXPECT_EQ(Buttons(), (sButtons{false, false, false, false}));
}

TEST_F(DynamicsLibraryFormTest, TheListIsSortedWithoutCaseAndARefillKeepsTheSelectedLibrary)
{
    Add(QStringLiteral("beta"), LIBRARY_LOCATION_USB);
    Add(QStringLiteral("Alpha"), LIBRARY_LOCATION_FACTORY);
    Add(QStringLiteral("Beta"), LIBRARY_LOCATION_USER);
    // Each row is written as its name and location number, with 0 for factory, 1 for user and 2
    // for USB, so two names that differ only in case can be told apart.
    QStringList rows;
    for (const sLibraryKey &key : mForm->GetListedLibraries())
        rows << QStringLiteral("%1:%2").arg(key.mName).arg(int(key.mLocation));
    EXPECT_EQ(rows, (QStringList{"Alpha:0", "Beta:1", "beta:2"}));
    // Row 2 is the USB library. The next one added sorts to the top and pushes it down to row 3,
    // so a selection kept by row number would end up on another library.
    Select(2);
    Add(QStringLiteral("aardvark"), LIBRARY_LOCATION_USER);
    EXPECT_EQ(mForm->GetSelectedLibrary(), sLibraryKey("beta", LIBRARY_LOCATION_USB, LIBRARY_TYPE_KIV6));
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    Settle();
    EXPECT_EQ(mForm->GetSelectedLibrary().mName, "aardvark") << "gone: row 0";
}

TEST_F(DynamicsLibraryFormTest, StoreNewTakesTheUnitsSettingsAndRecallPutsThemBack)
{
    mForm->SetDynamicsUnit(0);
    // XOR with a constant other than zero always changes the value, so the stored setting differs
    // from the one the unit starts with. The later XOR with 0x0F does the same, so the recall has
    // something to undo.
    const UWORD stored = UWORD(mUnit->GetPoint(0) ^ 0x55);
    {
        cSyscallPollLocker lock;
        mUnit->SetPoint(0, stored);
    }
    Click(mForm->GetStoreNewButton());
    cKeyboardForm *keyboard = mForm->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetMaxLength(), 18);
    bool placed = false;
    for (const sLayeredWidgetDetail &detail : mHost->LocalLayeredWidgets())
        if (detail.mWidget == keyboard)
            placed = detail.mRect == QRect(28, 155, 734, 327);
    EXPECT_TRUE(placed);
    keyboard->SetText(QStringLiteral("Lead vocal"));
    // The keyboard's result is raised directly in place of a press on its apply key; the form
    // takes the text from there and closes the keyboard.
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
    Settle();
    EXPECT_FALSE(keyboard->IsOpen());
    const sLibraryKey key("Lead vocal", LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6);
    EXPECT_EQ(mForm->GetSelectedLibrary(), key);
    // The library is listed and selected at once, but its data arrives only after the client has
    // read the unit. Changing the unit before that could store the wrong setting.
    ASSERT_TRUE(TickUntil([&] {
        const QList<QList<UBYTE>> blocks = mClient->GetCopyOfLibraryDataList(key);
        return !blocks.isEmpty() && !blocks[0].isEmpty();
    })) << "the client never read the unit";

    {
        cSyscallPollLocker lock;
        mUnit->SetPoint(0, UWORD(stored ^ 0x0F));
    }
    mForm->Open();
    ASSERT_TRUE(mForm->IsOpen());
    Click(mForm->GetRecallButton());
    EXPECT_FALSE(mForm->IsOpen()) << "a recall closes the panel";
    // The core works on the unit while this waits, so every look at it takes the lock. It lasts
    // for one check only and is free again during the tick that follows.
    ASSERT_TRUE(TickUntil([&] {
        cSyscallPollLocker lock;
        return mUnit->GetPoint(0) == stored;
    })) << "the unit never got its settings back";
}

TEST_F(DynamicsLibraryFormTest, ANameIsCheckedBeforeItIsStored)
{
    mForm->SetDynamicsUnit(0);
    Add(QStringLiteral("Vox"), LIBRARY_LOCATION_USER);
    Add(QStringLiteral("Flat"), LIBRARY_LOCATION_FACTORY);
    Add(QStringLiteral("Stick"), LIBRARY_LOCATION_USB);
    // One typed name with what it should lead to. No title means no popup, and the last field
    // tells whether the number of user libraries grows by one.
    struct sRow
    {
        const char *mName;
        const char *mTitle; // the popup shown, or null
        const char *mText;
        bool mCreated;
    };
    const sRow rows[] = {
        {"", "Empty Name", "Please enter a name", false},
        {"Vox", "Overwrite Library?", "Vox will lose old settings.", false},
        {"vox", nullptr, nullptr, true},   // case counts
        {"Flat", nullptr, nullptr, true},  // a factory name may be a user's too
        {"Stick", nullptr, nullptr, true}, // and a USB one
    };
    for (const sRow &row : rows)
    {
        // Taken afresh for each row, because the accepted names add up from one row to the next.
        const int before = UserLibraries();
        mForm->KeyboardApplyButtonPressed(QString::fromLatin1(row.mName));
        Settle();
        cPopupMessage *popup = ShownPopup();
        if (row.mTitle != nullptr)
        {
            ASSERT_NE(popup, nullptr) << row.mName;
            EXPECT_EQ(Label(popup, "Title Label"), row.mTitle);
            EXPECT_EQ(Label(popup, "Message Label Line 1"), row.mText);
            EXPECT_TRUE(OnLayer(popup, UI_LAYER_POPUP));
            // Closed before the next row, since ShownPopup gives null when two are on display at
            // once.
            popup->Close();
        }
        else
            EXPECT_EQ(popup, nullptr) << row.mName;
        EXPECT_EQ(UserLibraries(), before + (row.mCreated ? 1 : 0)) << row.mName;
    }
    mForm->KeyboardApplyButtonPressed(QStringLiteral("Vox"));
    // A name that is already taken also selects its library, so the question on screen and the
    // selected row refer to the same one.
    EXPECT_EQ(mForm->GetSelectedLibrary(), sLibraryKey("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6));
    ShownPopup()->Close();

    // A full store.
    for (int i = UserLibraries(); i < 250; ++i)
        ASSERT_TRUE(mClient->AddLibrary(new cLibraryData(QStringLiteral("Full %1").arg(i), LIBRARY_LOCATION_USER,
                                                         LIBRARY_TYPE_COMP)));
    mForm->KeyboardApplyButtonPressed(QStringLiteral("One more"));
    EXPECT_EQ(Label(ShownPopup(), "Title Label"), "Memory Error");
    EXPECT_EQ(UserLibraries(), 250);
    ShownPopup()->Close();

    // Without a unit nothing typed is stored.
    mForm->SetDynamicsUnit(-1);
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    // This comes back without a popup, so a name typed after the unit has gone is dropped silently
    // and not reported as an error.
    mForm->KeyboardApplyButtonPressed(QStringLiteral("Late"));
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(UserLibraries(), 0);
}

TEST_F(DynamicsLibraryFormTest, OverwriteAndDeleteAskFirstAndLeaveThePanelOpen)
{
    mForm->SetDynamicsUnit(0);
    // Without rows both answer with an error.
    const char *errors[] = {"Overwrite Kiv6 Library Error", "Delete Kiv6 Library Error"};
    for (int i = 0; i < 2; ++i)
    {
        // Called directly because both buttons are disabled while there is no row, so a click
        // would not get this far.
        i == 0 ? mForm->OverwriteButtonClicked() : mForm->DeleteButtonClicked();
        ASSERT_NE(ShownPopup(), nullptr) << errors[i];
        EXPECT_EQ(Label(ShownPopup(), "Title Label"), errors[i]);
        EXPECT_EQ(Label(ShownPopup(), "Message Label Line 1"), "Select a library");
        ShownPopup()->Close();
    }

    Add(QStringLiteral("Flat"), LIBRARY_LOCATION_FACTORY, true);
    Add(QStringLiteral("Mine"), LIBRARY_LOCATION_USER, true);
    // A factory row: nothing at all.
    mForm->OverwriteButtonClicked();
    mForm->DeleteButtonClicked();
    EXPECT_EQ(ShownPopup(), nullptr);

    mForm->Open();
    Select(1);
    Click(mForm->GetOverwriteButton());
    cPopupMessage *question = mForm->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Label(question, "Message Label Line 1"), "Mine will lose old settings.");
    const sLibraryKey mine("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6);
    const QList<QList<UBYTE>> old{{1, 2, 3}};
    // Answering No must leave both the queue and the data alone. The data by itself would not
    // prove it, since a queued command might change it later.
    question->ReportNegativeAction();
    Settle();
    EXPECT_EQ(mClient->QueuedCommandCount(), 0) << "No does nothing";
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(mine), old);
    Click(mForm->GetOverwriteButton());
    mForm->GetOverwriteConfirmation()->ReportPositiveAction();
    Settle();
    EXPECT_TRUE(TickUntil([&] {
        const QList<QList<UBYTE>> blocks = mClient->GetCopyOfLibraryDataList(mine);
        // The old block had exactly three bytes, so a single longer one can only have been read
        // from the unit.
        return blocks.size() == 1 && blocks[0].size() > 3;
    })) << "the unit is read again";
    EXPECT_TRUE(mForm->IsOpen());

    Click(mForm->GetDeleteButton());
    ASSERT_NE(mForm->GetDeleteConfirmation(), nullptr);
    EXPECT_EQ(Label(mForm->GetDeleteConfirmation(), "Title Label"), "Delete Library?");
    mForm->GetDeleteConfirmation()->ReportPositiveAction();
    Settle();
    // The library is removed without waiting for the unit, so Settle is enough here and no ticks
    // are needed.
    EXPECT_FALSE(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).contains(
        sLibraryKey("Mine", LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6)));
    EXPECT_TRUE(mForm->IsOpen());
}

// A second question of the same kind may be asked while the first is still
// up, even from inside its answer: the first leaves its layer at once and
// is deleted only once its answer has returned.
TEST_F(DynamicsLibraryFormTest, ANewQuestionTakesTheOldOneOffItsLayerAndDeletesItAfterItsAnswer)
{
    mForm->SetDynamicsUnit(0);
    Add(QStringLiteral("Mine"), LIBRARY_LOCATION_USER, true);
    Add(QStringLiteral("Yours"), LIBRARY_LOCATION_USER, true);
    // Row 0 is Mine, so the first question is about Mine. Selecting row 1 and asking again puts a
    // question about Yours in its place.
    mForm->OverwriteButtonClicked();
    QPointer<cPopupMessage> first = mForm->GetOverwriteConfirmation();
    ASSERT_TRUE(first);
    ASSERT_TRUE(OnLayer(first, UI_LAYER_POPUP));

    Select(1);
    mForm->OverwriteButtonClicked();
    cPopupMessage *second = mForm->GetOverwriteConfirmation();
    EXPECT_NE(second, first.data());
    ASSERT_TRUE(first) << "not deleted while control may still be inside it";
    EXPECT_FALSE(first->IsDisplaying());
    EXPECT_FALSE(OnLayer(first, UI_LAYER_POPUP));
    EXPECT_TRUE(OnLayer(second, UI_LAYER_POPUP));
    EXPECT_EQ(Label(second, "Message Label Line 1"), "Yours will lose old settings.");
    // Outside an event loop processEvents leaves deferred deletions waiting, so they are sent
    // explicitly. That also lets the test choose the moment before which the old popup must still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    // Asked again from inside the shown question's own answer.
    QPointer<cPopupMessage> answering = second;
    // Asks again while the popup is still reporting its result, so deleting it at once would pull
    // it out from under its own call. Only this popup is connected, so its successor does not ask
    // a third time.
    QObject::connect(second, &cPopupMessage::PopupResult, mForm, [this] { mForm->OverwriteButtonClicked(); });
    second->ReportNegativeAction();
    // Still alive although its successor is already on the layer: leaving the layer happens at
    // once, the deletion comes later.
    ASSERT_TRUE(answering);
    EXPECT_FALSE(answering->IsDisplaying());
    EXPECT_NE(mForm->GetOverwriteConfirmation(), answering.data());
    EXPECT_TRUE(OnLayer(mForm->GetOverwriteConfirmation(), UI_LAYER_POPUP));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(answering);
    // Two questions were replaced and one was answered with No, and none of that may have queued a
    // command.
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);
}

TEST_F(DynamicsLibraryFormTest, TheLibrariesSwitchOpensThePanelOnlyWhileItMayShow)
{
    // In this signal argument 1 tells whether the switch is disabled and argument 2 whether the
    // panel is open. Only the last emission is looked at, since several may come in a row.
    QSignalSpy disabled(mForm, &cDynamicsLibraryForm::LibrarySwitchDisabled);
    mForm->SetDynamicsUnit(0);
    mHost->AboutToShowForm();
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_FALSE(disabled.last().at(1).toBool());
    EXPECT_FALSE(mIntermediate->IsDisabled());
    Press(true);
    EXPECT_TRUE(mForm->IsOpen());
    Press(false);
    EXPECT_TRUE(mForm->IsClosed());

    // No unit: shut at once, and the switch is disabled.
    Press(true);
    ASSERT_TRUE(mForm->IsOpen());
    mForm->SetDynamicsUnit(-1);
    EXPECT_TRUE(mForm->IsClosed());
    EXPECT_TRUE(disabled.last().at(1).toBool());
    EXPECT_TRUE(mIntermediate->IsDisabled());
    // The relay still answers this press, so Press returns as usual, but the form ignores it while
    // it has no unit.
    Press(true);
    EXPECT_TRUE(mForm->IsClosed());

    // Back with a unit; the parent hiding disables the switch and says the
    // panel is open.
    mForm->SetDynamicsUnit(0);
    EXPECT_FALSE(disabled.last().at(1).toBool());
    mForm->Open();
    // The panel is open when the host hides, so the last signal has to carry both facts: the
    // switch is disabled and the panel is open.
    mHost->AboutToHideForm();
    EXPECT_TRUE(mForm->IsLibrarySwitchActionDisabled());
    EXPECT_TRUE(disabled.last().at(1).toBool());
    EXPECT_TRUE(disabled.last().at(2).toBool());
}
} // namespace DynamicsLibraryFormTest
