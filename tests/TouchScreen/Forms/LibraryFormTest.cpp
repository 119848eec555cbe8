// The library popup on a small host form in a holder: titles and names by
// type, the list from the real library manager client in factory, user and
// USB order, the buttons by row and channel, recall, store, overwrite and
// delete through the client, and the Libraries switch.
#include "TouchScreen/Forms/LibraryForm.h"

#include "FormTestControlData.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SyscallThread.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace LibraryFormTest
{
using UIH = cUIManagerHolder;

// Drives the library popup through its buttons, switches, signals and slots, and reads the results
// back from the form and from a real library manager client. A test adds entries straight to that
// client, builds forms on one shared host form, and then checks the listed rows, the enabled
// buttons, the popup on show and the client's queue. Unless a test brings up cRecallTargets
// nothing empties that queue, so its length tells how many stores and recalls were asked for; with
// it the core is ticked until the queue has gone out. Forms are children of the host and keep
// hearing its signals and the manager holder's until they are deleted or the fixture is torn down.
class LibraryFormTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The factor in force is kept for TearDown to put back. At 1.0 the tests can compare sizes
        // and positions as plain pixel numbers, such as the keyboard's rectangle.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        // Only the library manager client is made; it seeks a manager that
        // is not there, so stores and recalls stay queued where a test can
        // count them.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (which != UIH::HELD_LIBRARY_MANAGER_CLIENT)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        // The null factories have to be in place by now, and the client is asked for only
        // afterwards. The assert stops a test before it uses a null client.
        UIH::Instance()->InitialEnquiryComplete();
        mClient = UIH::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        mHost = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 800, 600);
        mHost->setObjectName(QStringLiteral("HostForm"));
        // The holder takes the host by raw pointer and owns it from here on, while mHost goes on
        // pointing at it so that the tests can reach it.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost.get(), QSize(800, 600));
        mHolder->show();
        Settle();
    }
    void TearDown() override
    {
        // Destroying the holder destroys the host, and with it each form a test has left behind.
        // The release that follows only drops the pointer; letting mHost delete it would free the
        // host a second time.
        mHolder.reset();
        mHost.release();
        // The manager holder goes after the forms, since they use its client and its signals up to
        // their end. mClient is not to be used beyond this line.
        UIH::DeleteInstance();
        // The factories are static and would outlast the instance, so the next test would inherit
        // the ones that return null. An empty function clears each, including the client's slot
        // that SetUp left alone.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // Runs the event loop ten times because handling one event may post another, as a queued
    // change signal does when it leads to a refill. It takes what is pending and does not wait for
    // time to pass.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Builds a popup parented to the host, so a test may delete it or leave it to TearDown. It
    // reads the client's list as it is built, so libraries added before this call are listed at
    // once.
    cLibraryForm *Form(eLibraryType type, const std::string &target = std::string(),
                       UBYTE index = cLibraryForm::NO_INDEX)
    {
        auto *form = new cLibraryForm(mHost.get(), type, target, index);
        // Without animation a test can check IsOpen straight after a call that opens or closes the
        // panel.
        form->SetAnimate(false);
        return form;
    }
    // Puts a library into the client with numbered one-byte blocks: blocks = 2 gives {1} and {2},
    // so a block seen later tells where it came from. With 0 the library has a key but no data. A
    // form that already exists is told by emitting LibraryChangedSignal, which the tests do
    // themselves. A failed assert leaves only this helper, not the test that called it.
    void Add(const QString &name, eLibraryLocation location, eLibraryType type, int blocks = 0)
    {
        auto *library = new cLibraryData(name, location, type);
        QList<QList<UBYTE>> data;
        for (int i = 0; i < blocks; ++i)
            data.append({UBYTE(i + 1)});
        if (blocks > 0)
            library->AddAllLibraryData(data);
        ASSERT_TRUE(mClient->AddLibrary(library));
    }
    // The row counts from zero in the sorted list, not in the order of adding, so a test has to
    // work out the sorting before it picks a number.
    static void Select(cLibraryForm *form, int row)
    {
        form->GetList()->SetIndex(row, true);
        Settle();
    }
    // Writes each row as its name and location number, such as "BETA:0" for a factory library,
    // "Beta:1" for a user's and "beta:2" for a USB one, so one comparison checks both content and
    // order.
    static QStringList Rows(const cLibraryForm *form)
    {
        QStringList rows;
        for (const sLibraryKey &key : form->GetListedLibraries())
            rows << QStringLiteral("%1:%2").arg(key.mName).arg(int(key.mLocation));
        return rows;
    }
    // The enabled state of the four buttons as one comparable value. It is filled by position, so
    // the order of the fields is the order in each expected list: recall, store new, overwrite,
    // delete.
    struct sButtons
    {
        bool mRecall, mStoreNew, mOverwrite, mDelete;
        bool operator==(const sButtons &o) const
        {
            return mRecall == o.mRecall && mStoreNew == o.mStoreNew && mOverwrite == o.mOverwrite &&
                   mDelete == o.mDelete;
        }
    };
    static sButtons Buttons(const cLibraryForm *form)
    {
        return {form->GetRecallButton()->isEnabled(), form->GetStoreNewButton()->isEnabled(),
                form->GetOverwriteButton()->isEnabled(), form->GetDeleteButton()->isEnabled()};
    }
    // Emits the button's signal directly instead of sending mouse events, so the press reaches the
    // form even if the button is disabled. Tests that care about the enabled state check it
    // separately.
    static void Click(cSwitchWidget *button)
    {
        emit button->Released();
        Settle();
    }
    // The one popup of the form on show; null when none or more.
    cPopupMessage *ShownPopup() const
    {
        cPopupMessage *shown = nullptr;
        // The search goes through all levels below the host, so it finds the popups of each form
        // there, including ones already closed. That is why only those on display count.
        for (cPopupMessage *popup : mHost->findChildren<cPopupMessage *>())
            if (popup->IsDisplaying())
            {
                if (shown != nullptr)
                    return nullptr;
                shown = popup;
            }
        return shown;
    }
    double mFactor = 1.0;
    // Made before the first widget and reset only after the forms and the manager holder are gone.
    std::unique_ptr<cFormTestSwitchImages> mImages;
    // Borrowed from the manager holder, which has to be alive for as long as this is used.
    cLibraryManagerClient *mClient = nullptr;
    std::unique_ptr<cPlainForm> mHost; // the holder's from the start
    std::unique_ptr<cFormHolder> mHolder;
};

// Builds a form for each type in turn and deletes it before the next, then checks how the list's
// driver name is put together from the target, type, index and host.
TEST_F(LibraryFormTest, EachTypeHasItsTitleNamesAndOptions)
{
    struct sRow
    {
        eLibraryType mType;
        const char *mTitle;
        bool mRecallPreamp;
        bool mRecallOptions;
    };
    // The last three rows are types without a title of their own: the form is still built, and its
    // title falls back to "Unknown Libraries: " and a name for the type.
    const sRow rows[] = {
        {LIBRARY_TYPE_GATE, "Gate Libraries", false, false},
        {LIBRARY_TYPE_COMP, "Nuvesk Compressor Libraries", false, false},
        {LIBRARY_TYPE_PEQ, "Parametric EQ Libraries", false, false},
        {LIBRARY_TYPE_FX_PEQ, "FX Unit PEQ Libraries", false, false},
        {LIBRARY_TYPE_INPUT, "Input Channel Libraries", true, false},
        {LIBRARY_TYPE_MIX, "Mix Channel Libraries", true, false},
        {LIBRARY_TYPE_BALLISTICS, "Metering Ballistics Libraries", false, false},
        {LIBRARY_TYPE_IO, "I/O Libraries", false, true},
        {LIBRARY_TYPE_RTA, "RTA Libraries", false, false},
        {LIBRARY_INVALID_TYPE, "Unknown Libraries: Invalid", false, false},
        {LIBRARY_TYPE_FX, "Unknown Libraries: FX", false, false},
        {LIBRARY_TYPE_KIV6, "Unknown Libraries: Kiv6", false, false},
    };
    for (const sRow &row : rows)
    {
        cLibraryForm *form = Form(row.mType);
        const QString alias = sLibraryKey::GetTypeAlias(row.mType, false);
        EXPECT_EQ(form->objectName(), QStringLiteral("cLibraryForm - ") + alias);
        // Object names drop the member prefix.
        EXPECT_EQ(form->GetPanel()->objectName(), QStringLiteral("LibraryPanel") + alias);
        EXPECT_EQ(form->GetPanel()->GetTitle(), QString::fromLatin1(row.mTitle)) << row.mTitle;
        EXPECT_EQ(form->GetPanel()->size(), QSize(cLibraryForm::WIDTH, cLibraryForm::HEIGHT));
        // The form has not been opened, so isVisible would be false for every switch. isVisibleTo
        // asks whether the switch would show once the form does, which is what differs by type.
        EXPECT_EQ(form->GetRecallPreampSwitch()->isVisibleTo(form), row.mRecallPreamp) << row.mTitle;
        for (int option = 0; option < cLibraryForm::NUMBER_OF_RECALL_OPTIONS; ++option)
            EXPECT_EQ(form->GetRecallOptionSwitch(cLibraryForm::eRecallOption(option))->isVisibleTo(form),
                      row.mRecallOptions)
                << row.mTitle;
        delete form;
    }
    // The name is joined from its parts: "PEQ " as given with its own trailing space, then the
    // type's "RTA", the index 1, the host's object name and a fixed ending. Without a target and
    // an index those two parts drop out, as the I/O form shows.
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA, "PEQ ", 1);
    EXPECT_EQ(rta->ListDriverName(), "PEQ RTA 1 HostForm Library List Box");
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    EXPECT_EQ(io->ListDriverName(), "IO HostForm Library List Box");
}

// The three betas differ only in case and are added in the reverse of the expected order, so the
// result can only come from the list's sorting: by name regardless of case, then factory, user and
// USB. The PEQ library must not appear at all.
TEST_F(LibraryFormTest, TheListRunsFactoryUserUSBByNameAndARefillKeepsTheSelection)
{
    Add(QStringLiteral("beta"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Beta"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("BETA"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("alpha"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Gamma"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Other type"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    cLibraryForm *form = Form(LIBRARY_TYPE_RTA);
    const QStringList expected{"alpha:1", "BETA:0", "Beta:1", "beta:2", "Gamma:0"};
    EXPECT_EQ(Rows(form), expected);
    EXPECT_EQ(form->GetSelectedLibrary().mName, QStringLiteral("alpha")) << "the first row at first";

    // Equal names keep their order on every refill; the selection stays
    // on the same library.
    Select(form, 3);
    ASSERT_EQ(form->GetSelectedLibrary(), sLibraryKey("beta", LIBRARY_LOCATION_USB, LIBRARY_TYPE_RTA));
    Add(QStringLiteral("Aardvark"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA);
    // Five rows right after the signal show that the form refills from the event loop and not
    // inside the call that reports the change.
    emit mClient->LibraryChangedSignal(LIBRARY_LOCATION_USER);
    EXPECT_EQ(Rows(form).size(), 5) << "the change arrives queued";
    Settle();
    EXPECT_EQ(Rows(form), (QStringList{"Aardvark:1", "alpha:1", "BETA:0", "Beta:1", "beta:2", "Gamma:0"}));
    EXPECT_EQ(form->GetSelectedLibrary(), sLibraryKey("beta", LIBRARY_LOCATION_USB, LIBRARY_TYPE_RTA));

    // Gone: the first row.
    mClient->RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    Settle();
    EXPECT_EQ(form->GetSelectedLibrary().mName, QStringLiteral("Aardvark"));
}

// Three things decide the buttons: the location of the selected row, whether the channel suits the
// type, and for an I/O library the recall options. Names are chosen so that rows 0, 1 and 2 are
// the factory, user and USB libraries.
TEST_F(LibraryFormTest, TheButtonsFollowTheRowTheChannelAndTheRecallOptions)
{
    Add(QStringLiteral("Flat"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Mine"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Stick"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_RTA);
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA);
    EXPECT_EQ(Buttons(rta), (sButtons{true, true, false, false})) << "a factory row is never overwritten";
    Select(rta, 1);
    EXPECT_EQ(Buttons(rta), (sButtons{true, true, true, true}));
    Select(rta, 2);
    EXPECT_EQ(Buttons(rta), (sButtons{true, true, true, true}));

    // A type whose channel does not suit: nothing.
    Add(QStringLiteral("Vocal"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    cLibraryForm *peq = Form(LIBRARY_TYPE_PEQ);
    // The single PEQ library is in the user's store, so its row would allow all four buttons; only
    // the lack of a channel holds them back.
    peq->ChangeChannel(nullptr);
    EXPECT_EQ(Buttons(peq), (sButtons{false, false, false, false}));
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    // The channel comes through the manager holder's signal instead of a direct call, which also
    // checks that the form is connected to it.
    emit UIH::Instance()->ChannelChanged(&input);
    EXPECT_EQ(peq->GetChannel(), &input);
    EXPECT_EQ(Buttons(peq), (sButtons{true, true, true, true}));

    // An I/O library is recalled only with at least one option on.
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO);
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    EXPECT_EQ(Buttons(io), (sButtons{false, true, true, true}));
    cSwitchWidget *insert = io->GetRecallOptionSwitch(cLibraryForm::RECALL_INSERT_PATCHBAY);
    // Setting the state and emitting the signal together stand for a press: the form has to hear
    // of the change to work out its buttons again.
    insert->SetState(1);
    emit insert->StateChangedSignal(1);
    EXPECT_EQ(Buttons(io), (sButtons{true, true, true, true}));
    // One flag for each recall option, in the order of the options. Here a true flag marks a part
    // to be left alone, so with only the insert patchbay on the middle flag is false and the outer
    // two are true.
    EXPECT_EQ(io->GetPerPartFlags(true), (QList<bool>{true, false, true}));
    // Neither the ballistics nor the I/O patching depend on a channel.
    io->Open();
    emit UIH::Instance()->ChannelChanged(&input);
    // Null goes to every form of this test, so none keeps a pointer to `input`, a local that is
    // gone before TearDown destroys the forms.
    emit UIH::Instance()->ChannelChanged(nullptr);
    EXPECT_TRUE(io->IsOpen());
    EXPECT_FALSE(io->IsLibrarySwitchActionDisabled());
    EXPECT_EQ(Buttons(io), (sButtons{true, true, true, true}));
}

// No library manager answers in this test, so a recall shows up as commands that stay in the
// client's queue.
TEST_F(LibraryFormTest, ARecallAsksEachTargetOfTheLibraryAndClosesThePanel)
{
    Add(QStringLiteral("Room"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA, 2);
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA, "PEQ ", 0);
    // One flag for each analyser, with the panel's own set: index 0 gives true, false, and index 1
    // would give false, true.
    EXPECT_EQ(rta->GetPerPartFlags(true), (QList<bool>{true, false}));
    const QList<QString> rack = rta->GetLibraryObjectTargetNames(LIBRARY_OBJECT_STAGEBOX_RTA, false);
    ASSERT_EQ(rack.size(), 1);
    // Only the end of the name is compared, because a discovery prefix comes before it.
    EXPECT_TRUE(rack[0].endsWith(QStringLiteral("RTA Control Manager")));
    EXPECT_TRUE(rta->GetLibraryObjectTargetNames(LIBRARY_OBJECT_SURFACE_RTA, false)[0].endsWith(
        QStringLiteral("Surface RTA Control")));
    rta->Open();
    ASSERT_TRUE(rta->IsOpen());
    Click(rta->GetRecallButton());
    // "Room" has two blocks, and each has one target, so the recall queues two commands.
    EXPECT_EQ(mClient->QueuedCommandCount(), 2) << "the rack's and the surface's analyser";
    EXPECT_FALSE(rta->IsOpen());

    // Recall disabled: nothing, and the panel stays.
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    io->Open();
    ASSERT_FALSE(io->GetRecallButton()->isEnabled());
    // The slot is called directly, past the disabled button, so the form itself has to refuse. The
    // count stays at the 2 left from the first recall.
    io->RecallButtonClicked();
    EXPECT_EQ(mClient->QueuedCommandCount(), 2);
    EXPECT_TRUE(io->IsOpen());
}

// Goes through storing under a new name: the keyboard's place and limits first, then names applied
// one by one, and last a store that has no room left.
TEST_F(LibraryFormTest, StoreNewNamesThroughTheKeyboardAndAsksBeforeReusingAUserName)
{
    Add(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Flat"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_RTA);
    Add(QStringLiteral("Stick"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_RTA);
    cLibraryForm *form = Form(LIBRARY_TYPE_RTA);
    Click(form->GetStoreNewButton());
    cKeyboardForm *keyboard = form->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetMaxLength(), cLibraryForm::NAME_LENGTH);
    bool placed = false;
    // The keyboard is a layered widget of the host, not of the popup, so its rectangle is in the
    // host's 800 by 600 pixels. If it is not in the list `placed` stays false.
    for (const sLayeredWidgetDetail &detail : mHost->LocalLayeredWidgets())
        if (detail.mWidget == keyboard)
            placed = detail.mRect == QRect(28, 155, 734, 327) && detail.mLayer == UI_LAYER_KEYBOARD;
    EXPECT_TRUE(placed);
    EXPECT_TRUE(keyboard->GetText().isEmpty());

    struct sRow
    {
        const char *mName;
        const char *mPopup; // the question or error shown, or null
        bool mCreated;
    };
    // A library is known by its name, location and type together, and the name is compared with
    // its case. Only the same name in the user's store therefore leads to the question; the same
    // name in the factory or USB store does not count as taken.
    const sRow rows[] = {
        {"", "Empty Name", false},
        {"Vox", "Overwrite Library?", false},
        {"vox", nullptr, true},   // another library: case counts
        {"Flat", nullptr, true},  // a factory name may be a user's too
        {"Stick", nullptr, true}, // and a USB one
    };
    for (const sRow &row : rows)
    {
        const QString name = QString::fromLatin1(row.mName);
        // Counted afresh for each row, because the rows that create a library raise the number the
        // next one starts from.
        const int before = mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size();
        // The slot gets the name as if it had been typed and applied, so no key presses are
        // needed.
        form->KeyboardApplyButtonPressed(name);
        Settle();
        EXPECT_FALSE(keyboard->IsOpen());
        cPopupMessage *popup = ShownPopup();
        if (row.mPopup != nullptr)
        {
            ASSERT_NE(popup, nullptr) << row.mName;
            EXPECT_TRUE(popup->findChildren<QWidget *>().size() > 0);
            // Closed before the next row, as ShownPopup answers null when two popups are on
            // display.
            popup->Close();
        }
        else
            EXPECT_EQ(popup, nullptr) << row.mName;
        EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), before + (row.mCreated ? 1 : 0))
            << row.mName;
        if (row.mCreated)
            EXPECT_EQ(form->GetSelectedLibrary(), sLibraryKey(name, LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA));
    }
    // By now "Stick" is selected. Applying a used name moves the selection to the user library of
    // that name before the question is answered, so the question and the selected row speak of the
    // same library.
    form->KeyboardApplyButtonPressed(QStringLiteral("Vox"));
    EXPECT_EQ(form->GetSelectedLibrary(), sLibraryKey("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA));
    ASSERT_NE(form->GetOverwriteConfirmation(), nullptr);
    EXPECT_TRUE(form->GetOverwriteConfirmation()->IsDisplaying());

    // A full local store.
    form->GetOverwriteConfirmation()->Close();
    // The limit counts user libraries of all types, so compressor libraries can use up the room
    // for an analyser's. Four are there at this point, "Vox", "vox", "Flat" and "Stick", so the
    // loop adds 246 and reaches 250 exactly.
    for (int i = mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(); i < 250; ++i)
        Add(QStringLiteral("Full %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    // The 251st library is refused with a message, and the count shows that nothing was added.
    form->KeyboardApplyButtonPressed(QStringLiteral("One more"));
    EXPECT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), 250);
}

// The answers are given by calling PopupResult with the popup concerned, so the form has to tell
// by that pointer whether it was asked to overwrite or to delete.
TEST_F(LibraryFormTest, OverwriteAndDeleteAskFirstAndActOnTheLibraryAskedAbout)
{
    // Without rows both answer with an error.
    cLibraryForm *empty = Form(LIBRARY_TYPE_RTA);
    for (cSwitchWidget *button : {empty->GetOverwriteButton(), empty->GetDeleteButton()})
    {
        Click(button);
        cPopupMessage *popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        // Each error is closed before the next press, so that the second button's popup is the
        // only one on show.
        popup->Close();
    }
    delete empty;

    Add(QStringLiteral("Flat"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_IO, 1);
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);
    Add(QStringLiteral("Tour"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    // A factory row: nothing at all.
    io->OverwriteButtonClicked();
    io->DeleteButtonClicked();
    EXPECT_EQ(ShownPopup(), nullptr);

    // Every recall option off, so Recall is off: the question is asked, and
    // a yes leaves the library as it was.
    Select(io, 1);
    ASSERT_FALSE(io->GetRecallButton()->isEnabled());
    Click(io->GetOverwriteButton());
    cPopupMessage *question = io->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());
    const sLibraryKey stage("Stage", LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO);
    io->PopupResult(question, MESSAGE_RESULT_POSITIVE);
    // The data is still the single block {1} that Add gave it, and no command was queued to read
    // new settings.
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(stage), (QList<QList<UBYTE>>{{1}}))
        << "an I/O library that could not be recalled was overwritten";
    EXPECT_EQ(mClient->QueuedCommandCount(), 0);

    // With an option on it is overwritten.
    cSwitchWidget *output = io->GetRecallOptionSwitch(cLibraryForm::RECALL_OUTPUT_PATCHBAY);
    output->SetState(1);
    emit output->StateChangedSignal(1);
    ASSERT_TRUE(io->GetRecallButton()->isEnabled());
    Click(io->GetOverwriteButton());
    // Fetched again because the first question's popup is not reused; the earlier pointer must not
    // be passed on for this answer.
    question = io->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    io->PopupResult(question, MESSAGE_RESULT_POSITIVE);
    // The blocks are emptied as soon as the answer is yes and stay so until the rack's settings
    // arrive, which does not happen here. An I/O library has one object to read, hence one queued
    // command.
    for (const QList<UBYTE> &block : mClient->GetCopyOfLibraryDataList(stage))
        EXPECT_TRUE(block.isEmpty()) << "the old settings are dropped for the new";
    EXPECT_EQ(mClient->QueuedCommandCount(), 1) << "the patching is read from the rack";

    // The question is rebuilt for each use and the key decides, even when
    // a refill has moved the rows under it.
    Select(io, 2);
    Click(io->GetDeleteButton());
    cPopupMessage *deletion = io->GetDeleteConfirmation();
    ASSERT_NE(deletion, nullptr);
    Add(QStringLiteral("Arena"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);
    emit mClient->LibraryChangedSignal(LIBRARY_LOCATION_USER);
    Settle();
    // A no leaves all three user libraries. The yes after it still deletes "Tour", so the library
    // asked about is remembered past the first answer.
    io->PopupResult(deletion, MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), 3);
    io->PopupResult(deletion, MESSAGE_RESULT_POSITIVE);
    QStringList left;
    for (const sLibraryKey &key : mClient->GetLibrariesList(LIBRARY_LOCATION_USER))
        left << key.mName;
    // Sorted so that the comparison does not depend on the order in which the client lists its
    // libraries.
    left.sort();
    EXPECT_EQ(left, (QStringList{"Arena", "Stage"}));
}

// Several popups on one host share a single Libraries switch. Each is told of every change, and
// only the one that is not ignoring the switch may open.
TEST_F(LibraryFormTest, TheSwitchOpensOnlyTheFollowingPanelAndTheParentReportsTheSwitchState)
{
    cLibraryForm *peq = Form(LIBRARY_TYPE_PEQ);
    cLibraryForm *first = Form(LIBRARY_TYPE_RTA, "PEQ ", 0);
    cLibraryForm *second = Form(LIBRARY_TYPE_RTA, "PEQ ", 1);
    peq->IgnoreLibrarySwitch(true);
    second->IgnoreLibrarySwitch(true);
    for (cLibraryForm *form : {peq, first, second})
        form->LibrarySwitchStatusChanged(true);
    EXPECT_FALSE(peq->IsOpen());
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FALSE(second->IsOpen());
    // On its parent's local pull-out layer.
    bool layered = false;
    for (const sLayeredWidgetDetail &detail : mHost->LocalLayeredWidgets())
        if (detail.mWidget == first)
            layered = detail.mLayer == UI_LAYER_POP_OUT_2;
    EXPECT_TRUE(layered);
    first->LibrarySwitchStatusChanged(false);
    EXPECT_FALSE(first->IsOpen());

    // The PEQ popup without a channel: the parent shown reports the switch
    // disabled, and a suitable channel gives it back.
    QSignalSpy reported(peq, &cLibraryForm::LibrarySwitchDisabled);
    emit mHost->AboutToShowFormSignal();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0][1].toBool(), true);
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    peq->ChangeChannel(&input);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1][1].toBool(), false);
    // The first two reports came while this form was ignoring the switch: ignoring it only stops
    // the panel from opening, not the reports about the switch.
    peq->IgnoreLibrarySwitch(false);
    peq->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(peq->IsOpen());
    // A channel that stops suiting closes it.
    peq->ChangeChannel(nullptr);
    EXPECT_FALSE(peq->IsOpen());
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported[2][1].toBool(), true);
    emit mHost->AboutToHideFormSignal();
    ASSERT_EQ(reported.size(), 4);
    EXPECT_EQ(reported[3][1].toBool(), true);
    peq->ChangeChannel(&input);
    EXPECT_EQ(reported.size(), 4) << "a hidden parent keeps the switch off";
    // Lets go of `input`, since the form lives on until TearDown and the local channel does not.
    peq->ChangeChannel(nullptr);
}

// The ballistics' and the I/O popups suit no channel and keep the switch
// without one, so they follow it only while their own page shows: a press
// on another page does not open them unseen.
TEST_F(LibraryFormTest, AChannelFreePopupFollowsTheSwitchOnlyWhileItsPageShows)
{
    // Each type gets a new form. The second starts with its page counted as not shown, although
    // the host has already announced it to the first, because a form knows only the signals it has
    // heard itself.
    for (eLibraryType type : {LIBRARY_TYPE_IO, LIBRARY_TYPE_BALLISTICS})
    {
        cLibraryForm *form = Form(type);
        form->LibrarySwitchStatusChanged(true);
        EXPECT_FALSE(form->IsOpen()) << int(type) << ": opened before its page showed";
        emit mHost->AboutToShowFormSignal();
        form->LibrarySwitchStatusChanged(true);
        EXPECT_TRUE(form->IsOpen()) << int(type);
        form->LibrarySwitchStatusChanged(false);
        EXPECT_FALSE(form->IsOpen()) << int(type);
        emit mHost->AboutToHideFormSignal();
        form->LibrarySwitchStatusChanged(true);
        EXPECT_FALSE(form->IsOpen()) << int(type) << ": opened with its page away";

        // Only the absence of a channel suits it. A channel selected before
        // its page shows leaves the switch with it, and the new mixer
        // configuration that drops the channel leaves the open panel open,
        // reports nothing and the switch still closes and opens it.
        cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
        // Selected while the page is hidden. Showing the page afterwards must leave the switch
        // usable, so the channel already selected is not treated like one that arrives later.
        UIH::Instance()->SetSelectedChannel(&input);
        emit mHost->AboutToShowFormSignal();
        EXPECT_FALSE(form->IsLibrarySwitchActionDisabled()) << int(type);
        form->LibrarySwitchStatusChanged(true);
        ASSERT_TRUE(form->IsOpen()) << int(type);
        // Made after the page was shown, so that it counts only what the new mixer configuration
        // causes, which should be nothing.
        QSignalSpy reported(form, &cLibraryForm::LibrarySwitchDisabled);
        UIH::Instance()->NewMixerConfiguration(false);
        ASSERT_EQ(UIH::Instance()->GetSelectedChannel(), nullptr);
        EXPECT_TRUE(form->IsOpen()) << int(type) << ": no channel closed the panel";
        EXPECT_EQ(reported.size(), 0) << int(type);
        form->LibrarySwitchStatusChanged(false);
        EXPECT_FALSE(form->IsOpen()) << int(type);
        form->LibrarySwitchStatusChanged(true);
        EXPECT_TRUE(form->IsOpen()) << int(type) << ": the switch no longer opens the panel";
        // Emptied so that the counts below start with the real channel: one report when the switch
        // is taken and a second when it is given back.
        reported.clear();

        // A real channel does not suit it: while its page shows, it closes
        // the open panel and takes the switch, once; its buttons stay usable.
        form->ChangeChannel(&input);
        EXPECT_FALSE(form->IsOpen()) << int(type);
        ASSERT_EQ(reported.size(), 1) << int(type);
        EXPECT_EQ(reported[0][1].toBool(), true);
        EXPECT_TRUE(form->IsLibrarySwitchActionDisabled());
        EXPECT_TRUE(form->GetStoreNewButton()->isEnabled()) << int(type);
        cChannel mix(sChannelStripKey{MONO_GROUP_CHANNEL, 0}, cChannel::MIX_KIND);
        // A second channel that does not suit changes nothing, as the switch is already taken; a
        // report for each such channel would raise the count to 2.
        form->ChangeChannel(&mix);
        EXPECT_EQ(reported.size(), 1) << int(type) << ": once";
        form->LibrarySwitchStatusChanged(true);
        EXPECT_FALSE(form->IsOpen()) << int(type) << ": the switch is taken";

        // The channel going gives the switch back, and so does the page
        // showing again after a channel took it.
        form->ChangeChannel(nullptr);
        ASSERT_EQ(reported.size(), 2) << int(type) << ": the switch stayed taken without a channel";
        EXPECT_EQ(reported[1][1].toBool(), false);
        // Argument 2 tells whether the panel is open. Getting the switch back does not open the
        // panel by itself; that takes the next press.
        EXPECT_EQ(reported[1][2].toBool(), false) << "the panel is closed";
        EXPECT_FALSE(form->IsLibrarySwitchActionDisabled());
        form->LibrarySwitchStatusChanged(true);
        EXPECT_TRUE(form->IsOpen()) << int(type) << ": the switch did not open the panel again";
        form->ChangeChannel(&input);
        EXPECT_FALSE(form->IsOpen()) << int(type);
        // The form still has `input` here. Showing the page again is enough to give the switch
        // back, without the channel going first.
        emit mHost->AboutToShowFormSignal();
        EXPECT_FALSE(form->IsLibrarySwitchActionDisabled());
        form->LibrarySwitchStatusChanged(true);
        EXPECT_TRUE(form->IsOpen()) << int(type);
        // The form still points at `input`, so it has to go before that local does at the end of
        // this pass.
        delete form;
    }
}

// The surface's library file manager and the processing objects a recall
// writes to, on a running core: each records what reaches it, so a recall
// is checked by the blocks and flags each target is sent.
class cRecallTargets
{
public:
    cRecallTargets()
    {
        // The syscall thread is started first, so from here on objects are created and destroyed
        // under the poll lock.
        mDispatch.StartSyscall();
        cSyscallPollLocker lock;
        // The client looks for its manager under this name. Once it is found the queue can empty,
        // which does not happen in the tests that only count commands.
        mManager = std::make_unique<cProbe>(LibraryFileManagerProtocol::OBJECT_NAME,
                                            LibraryFileManagerProtocol::NUMBER_OF_PARAMETERS);
    }
    ~cRecallTargets()
    {
        {
            cSyscallPollLocker lock;
            // The probes are destroyed here, while the lock is held. Left to the members' own
            // destruction they would go after the lock was given up and with mDispatch, declared
            // first and so destroyed last, still there.
            mTargets.clear();
            mManager.reset();
        }
    }
    // Stands in for one processing object under the name a recall writes to. Names and probes are
    // added together and share an index, which Writes depends on to find the probe of a name.
    void Add(const QString &name)
    {
        cSyscallPollLocker lock;
        mNames.push_back(name.toStdString());
        mTargets.push_back(std::make_unique<cProbe>(mNames.back().c_str()));
    }
    // Ticks the client until its queue is empty. The wait is the clock's,
    // not a count of ticks: a look-up that failed is tried again after a
    // time, which a loaded machine's ticks may not reach.
    static bool Run(cLibraryManagerClient *client)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < WaitLimits::ConditionMs())
        {
            // An empty queue is not enough by itself: the manager must have been found too. One
            // more tick follows for what the last command has just sent on. The result is false
            // when the core fails to tick or the time runs out.
            if (client->IsManagerFound() && client->QueuedCommandCount() == 0)
                return cCoreRunner::Tick();
            if (!cCoreRunner::Tick())
                return false;
        }
        return false;
    }
    // Every write a target got: the method and the payload.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Writes(const QString &name)
    {
        // Keeps only the two methods that carry settings, in the order they came, so other
        // messages to a probe do not disturb an exact comparison. Nothing is cleared between
        // recalls, so the list grows over a test.
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> writes;
        for (size_t i = 0; i < mNames.size(); ++i)
            if (mNames[i] == name.toStdString())
                for (const sReceived &r : mTargets[i]->Received())
                    if (r.mMethod == M_ALL_SET_CURRENT_STORE ||
                        r.mMethod == LibraryFileManagerProtocol::M_SET_STATUS_WITH_FLAGS)
                        writes.push_back({r.mMethod, r.mPayload});
        return writes;
    }

private:
    cSyscallThread mDispatch;
    std::unique_ptr<cProbe> mManager;
    std::vector<std::string> mNames;
    std::vector<std::unique_ptr<cProbe>> mTargets;
};

using tWrites = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

// Follows two recalls all the way to their targets. The probes have to carry the full names,
// prefix included, since the client finds them by name.
TEST_F(LibraryFormTest, ARecallWritesEachBlockToItsTargetsWithThePanelsFlags)
{
    namespace LFMP = LibraryFileManagerProtocol;
    const QString rack = QString::fromStdString(cDiscovery::NamePrefix() + RTAControlProtocol::RACK_RTA_CONTROL_NAME);
    const QString surface =
        QString::fromStdString(cSurfaceDiscovery::NamePrefix() + RTAControlProtocol::SURFACE_RTA_CONTROL_NAME);
    const QString mapper = QString::fromStdString(cDiscovery::NamePrefix() + ChannelMapperProtocol::OBJECT_NAME);
    cRecallTargets targets;
    for (const QString &name : {rack, surface, mapper})
        targets.Add(name);
    Add(QStringLiteral("Room"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA, 2);
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);

    // The second analyser's panel: its flag only; the rack's block, then the surface's.
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA, "PEQ ", 1);
    rta->Open();
    Click(rta->GetRecallButton());
    ASSERT_TRUE(cRecallTargets::Run(mClient));
    // The payload is one byte for each flag and then the block. Index 1 gives the flags 0, 1; the
    // rack gets the first block of "Room", which is 1, and the surface the second, which is 2.
    EXPECT_EQ(targets.Writes(rack), (tWrites{{LFMP::M_SET_STATUS_WITH_FLAGS, {0, 1, 1}}}));
    EXPECT_EQ(targets.Writes(surface), (tWrites{{LFMP::M_SET_STATUS_WITH_FLAGS, {0, 1, 2}}}));
    EXPECT_FALSE(rta->IsOpen());

    // The patching with only the insert patchbay chosen: the others are
    // flagged to be left as they are.
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    cSwitchWidget *insert = io->GetRecallOptionSwitch(cLibraryForm::RECALL_INSERT_PATCHBAY);
    insert->SetState(1);
    emit insert->StateChangedSignal(1);
    io->Open();
    Click(io->GetRecallButton());
    ASSERT_TRUE(cRecallTargets::Run(mClient));
    // Three flags with only the insert patchbay's at 0, followed by the one block of "Stage",
    // which is 1.
    EXPECT_EQ(targets.Writes(mapper), (tWrites{{LFMP::M_SET_STATUS_WITH_FLAGS, {1, 0, 1, 1}}}));
    // Still the one write from the first recall: the patching goes to the channel mapper and not
    // to the analyser.
    EXPECT_EQ(targets.Writes(rack).size(), 1u);
}

// An input library's trim and preamp blocks reach the channel only with
// "Recall Preamp" on, and then the stereo partner's preamp as well.
TEST_F(LibraryFormTest, AnInputRecallTakesTheTrimAndBothPairedPreampsOnlyWithRecallPreamp)
{
    // The sockets are made with no switch driver behind them. The factory is static, so the end of
    // the test clears it again.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    auto sockets = std::make_unique<cSocketManager>();
    auto proxies = std::make_unique<cSocketProxyManager>(sockets.get(), ZORVANE_NOT_CONNECTED);
    // The manager holder is given a raw pointer while the test keeps ownership, so it has to be
    // set back to null before the proxies are destroyed.
    UIH::Instance()->SetSocketProxyManager(proxies.get());
    cSocket *leftSocket = sockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(0);
    cSocket *rightSocket = sockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(1);
    {
        cRecallTargets targets;
        cChannel left(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
        cChannel right(sChannelStripKey{INPUT_CHANNEL, 1}, cChannel::INPUT_KIND);
        cChannel unpatched(sChannelStripKey{INPUT_CHANNEL, 2}, cChannel::INPUT_KIND);
        // The pairing is set on both channels, so each can find the other as its partner.
        left.SetPairedChannel(&right);
        right.SetPairedChannel(&left);
        cLibraryForm *input = Form(LIBRARY_TYPE_INPUT);
        cSwitchWidget *recallPreamp = input->GetRecallPreampSwitch();

        // Without a preamp the option is off limits.
        input->ChangeChannel(&unpatched);
        EXPECT_FALSE(recallPreamp->isEnabled());
        // A preamp arriving under the selected channel gives it back.
        unpatched.SetInputSource(new QObject(sockets->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL).at(2)));
        emit unpatched.HasPreampChanged();
        EXPECT_TRUE(recallPreamp->isEnabled());

        left.SetInputSource(new QObject(leftSocket));
        right.SetInputSource(new QObject(rightSocket));
        ASSERT_TRUE(left.HasPreamp());
        ASSERT_TRUE(right.HasPreamp());
        const QString trim = left.GetDigitalAttenuatorName();
        const QString leftPreamp = QString::fromStdString(leftSocket->GetPreampName());
        const QString rightPreamp = QString::fromStdString(rightSocket->GetPreampName());
        const QString peq = left.GetPEQAudioObjectName();
        ASSERT_NE(leftPreamp, rightPreamp);
        for (const QString &name : {trim, leftPreamp, rightPreamp, peq})
            targets.Add(name);
        // One numbered block per object, in the input library's order.
        Add(QStringLiteral("Lead"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT,
            sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT).size());
        // The form was built before "Lead" was added and has no row to recall until this refill.
        emit mClient->LibraryChangedSignal(LIBRARY_LOCATION_USER);
        Settle();
        // Gives the block expected for an object: the one at index 0 has {1}, the next {2}. For an
        // object that is not in the list indexOf gives -1 and the result is {0}, which no block
        // holds, so the comparison would fail.
        const auto block = [](eLibraryObject object) {
            return std::vector<UBYTE>{UBYTE(sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT).indexOf(object) + 1)};
        };
        input->ChangeChannel(&left);
        ASSERT_TRUE(recallPreamp->isEnabled());

        input->Open();
        Click(input->GetRecallButton());
        ASSERT_TRUE(cRecallTargets::Run(mClient));
        // These writes use the plain store method, so the payload is the block alone with no flag
        // bytes before it.
        EXPECT_EQ(targets.Writes(peq), (tWrites{{M_ALL_SET_CURRENT_STORE, block(LIBRARY_OBJECT_CHANNEL_PEQ)}}));
        for (const QString &name : {trim, leftPreamp, rightPreamp})
            EXPECT_TRUE(targets.Writes(name).empty()) << name.toStdString();

        recallPreamp->SetState(1);
        emit recallPreamp->StateChangedSignal(1);
        // The first recall closed the panel, so it is opened again for the second.
        input->Open();
        Click(input->GetRecallButton());
        ASSERT_TRUE(cRecallTargets::Run(mClient));
        EXPECT_EQ(targets.Writes(trim), (tWrites{{M_ALL_SET_CURRENT_STORE, block(LIBRARY_OBJECT_TRIM)}}));
        // The library has a single preamp block, and the recall sends that same block to the
        // preamp of the selected channel and to its partner's.
        for (const QString &name : {leftPreamp, rightPreamp})
            EXPECT_EQ(targets.Writes(name), (tWrites{{M_ALL_SET_CURRENT_STORE, block(LIBRARY_OBJECT_PREAMP)}}))
                << name.toStdString();
        // One write from each of the two recalls, as the probes keep what they received: the
        // option adds the trim and the preamps and leaves the rest of the recall as it was.
        EXPECT_EQ(targets.Writes(peq).size(), 2u);
        // The form outlives this block while the channels do not, so it must let go of `left`
        // here.
        input->ChangeChannel(nullptr);
    }
    // Taken down in the reverse of the order of setting up: first the manager holder's pointer,
    // then the proxies, then the sockets they were built on.
    UIH::Instance()->SetSocketProxyManager(nullptr);
    proxies.reset();
    sockets.reset();
    cSocketSwitchDriver::SetFactory({});
}

// Users on the running core's profile manager: without the libraries
// permission the whole panel is covered, Recall asks the permission of the
// type and channel, and a change of user closes the panel.
TEST_F(LibraryFormTest, ThePanelNeedsTheLibrariesPermissionAndRecallTheTypesOwn)
{
    tNetObjectPtr<cUIUserProfileManager> users = MakeNetObject<cUIUserProfileManager>("");
    UIH::Instance()->SetUserProfileManager(users.get());
    UWORD nextUser = 1;
    // Logs in a user who lacks just `permission`.
    const auto loginWithout = [&](eUserPermissions permission) {
        cUserProfile profile;
        profile.SetActive(true);
        profile.SetPermission(false, permission);
        // The remainder is taken before the 1 is added, so the id stays between 1 and
        // NUMBER_OF_USERS - 1 and is never 0. The counter moves on at each login, so successive
        // calls name different users and the form sees a change each time.
        const UWORD id = UWORD(1 + nextUser++ % (cUIUserProfileManager::NUMBER_OF_USERS - 1));
        users->SetUserProfile(id, profile);
        // The current user is set by a message to the manager with the id's high byte first, so
        // user 2 is sent as {0, 2}. Drain lets the core handle it and Settle lets the forms
        // follow.
        Post(LOCAL_CONNECTION_ID, users->GetHandle(), 0, cUIUserProfileManager::PARAM_CURRENT_USER,
             {UBYTE(id >> 8), UBYTE(id)});
        Drain();
        Settle();
        ASSERT_EQ(users->GetCurrentUserID(), id);
    };
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    cChannel group(sChannelStripKey{MONO_GROUP_CHANNEL, 0}, cChannel::MIX_KIND);
    cChannel aux(sChannelStripKey{MONO_AUX_CHANNEL, 0}, cChannel::MIX_KIND);
    cChannel fxReturn(sChannelStripKey{FX_RETURN_CHANNEL, 0}, cChannel::FX_RETURN_KIND);
    struct sRow
    {
        eLibraryType mType;
        cChannel *mChannel;
        eUserPermissions mRecall;
    };
    // The type alone does not settle the permission: a compressor library asks for dynamics on an
    // input but for the compressor on an aux, and a PEQ library asks for EQ on an input or a group
    // but for PEQ on an aux.
    const sRow rows[] = {
        {LIBRARY_TYPE_GATE, &input, PERMISSION_13_DYNAMICS},
        {LIBRARY_TYPE_COMP, &input, PERMISSION_13_DYNAMICS},
        {LIBRARY_TYPE_COMP, &aux, PERMISSION_20_COMPRESSOR},
        {LIBRARY_TYPE_PEQ, &input, PERMISSION_12_EQ},
        {LIBRARY_TYPE_PEQ, &group, PERMISSION_12_EQ},
        {LIBRARY_TYPE_PEQ, &aux, PERMISSION_18_PEQ},
        {LIBRARY_TYPE_NEQ, &aux, PERMISSION_19_NEQ},
        {LIBRARY_TYPE_NEQ, &group, PERMISSION_12_EQ},
        {LIBRARY_TYPE_FX_PEQ, &fxReturn, PERMISSION_26_FX_PARAMETERS},
        {LIBRARY_TYPE_PREAMP_MODEL, &input, PERMISSION_10_PREAMP},
        {LIBRARY_TYPE_RTA, nullptr, PERMISSION_52_RTA_SETUP},
    };
    for (const sRow &row : rows)
    {
        const std::string what = sLibraryKey::GetTypeAlias(row.mType, false).toStdString() + " on " +
                                 (row.mChannel != nullptr ? row.mChannel->objectName().toStdString() : "none") +
                                 " needs " + std::to_string(int(row.mRecall));
        // The counter also keeps the names apart. Each row logs in twice, so the names run "Row
        // 1", "Row 3", "Row 5" and so on.
        Add(QStringLiteral("Row %1").arg(nextUser), LIBRARY_LOCATION_USER, row.mType);
        cLibraryForm *form = Form(row.mType);
        form->ChangeChannel(row.mChannel);
        loginWithout(row.mRecall);
        // Only the recall is blocked for this user. The cover over the whole panel depends on the
        // libraries permission, which the user still has.
        EXPECT_TRUE(form->GetRecallPermission()->IsBlocking()) << what;
        EXPECT_FALSE(form->GetPermissionCover()->IsBlocking()) << what;
        // The counter-check takes away some other permission. That is EQ, except for rows that
        // need EQ themselves, which lose dynamics instead, so the one removed is never the one the
        // row asks for.
        loginWithout(row.mRecall == PERMISSION_12_EQ ? PERMISSION_13_DYNAMICS : PERMISSION_12_EQ);
        EXPECT_FALSE(form->GetRecallPermission()->IsBlocking()) << what;
        delete form;
    }
    // Types whose recall asks nothing beyond the panel's own permission.
    for (eLibraryType type : {LIBRARY_TYPE_IO, LIBRARY_TYPE_BALLISTICS, LIBRARY_TYPE_INPUT, LIBRARY_TYPE_MIX})
    {
        cLibraryForm *form = Form(type);
        // A mix library needs a mix channel, so it gets the aux; the other types here are given
        // the input.
        form->ChangeChannel(type == LIBRARY_TYPE_MIX ? &aux : &input);
        for (eUserPermissions permission : {PERMISSION_10_PREAMP, PERMISSION_12_EQ, PERMISSION_13_DYNAMICS,
                                            PERMISSION_20_COMPRESSOR, PERMISSION_26_FX_PARAMETERS})
        {
            loginWithout(permission);
            EXPECT_FALSE(form->GetRecallPermission()->IsBlocking()) << int(type);
        }
        delete form;
    }

    // The panel's cover follows the libraries permission; a new user closes it.
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA);
    rta->Open();
    ASSERT_TRUE(rta->IsOpen());
    loginWithout(PERMISSION_32_LIBRARIES);
    EXPECT_TRUE(rta->GetPermissionCover()->IsBlocking());
    EXPECT_FALSE(rta->IsOpen()) << "a change of user closes the panel";
    // Built after the login, so it hears of no change of user and has to read the permission while
    // it is being built.
    cLibraryForm *later = Form(LIBRARY_TYPE_RTA);
    EXPECT_TRUE(later->GetPermissionCover()->IsBlocking()) << "a panel built for that user";
    // This user has the libraries permission again, and one login lifts the cover of both panels.
    loginWithout(PERMISSION_12_EQ);
    EXPECT_FALSE(rta->GetPermissionCover()->IsBlocking());
    EXPECT_FALSE(later->GetPermissionCover()->IsBlocking());
    // The forms go before the profile manager, and the manager holder's raw pointer is cleared
    // before the object behind it is destroyed.
    delete later;
    delete rta;
    UIH::Instance()->SetUserProfileManager(nullptr);
    users.reset();
}
} // namespace LibraryFormTest
