// The library popup on a small host form in a holder: titles and names by
// type, the list from the real library manager client in factory, user and
// USB order, the buttons by row and channel, recall, store, overwrite and
// delete through the client, and the Libraries switch.
#include "TouchScreen/Forms/LibraryForm.h"

#include "FormTestControlData.h"
#include "Constants/PopupButtons.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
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

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace LibraryFormTest
{
using UIH = cUIManagerHolder;

class LibraryFormTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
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
        UIH::Instance()->InitialEnquiryComplete();
        mClient = UIH::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        mHost = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 800, 600);
        mHost->setObjectName(QStringLiteral("HostForm"));
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost.get(), QSize(800, 600));
        mHolder->show();
        Settle();
    }
    void TearDown() override
    {
        mHolder.reset();
        mHost.release();
        UIH::DeleteInstance();
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    cLibraryForm *Form(eLibraryType type, const std::string &target = std::string(),
                       UBYTE index = cLibraryForm::NO_INDEX)
    {
        auto *form = new cLibraryForm(mHost.get(), type, target, index);
        form->SetAnimate(false);
        return form;
    }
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
    static void Select(cLibraryForm *form, int row)
    {
        form->GetList()->SetIndex(row, true);
        Settle();
    }
    static QStringList Rows(const cLibraryForm *form)
    {
        QStringList rows;
        for (const sLibraryKey &key : form->GetListedLibraries())
            rows << QStringLiteral("%1:%2").arg(key.mName).arg(int(key.mLocation));
        return rows;
    }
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
    static void Click(cSwitchWidget *button)
    {
        emit button->Released();
        Settle();
    }
    // The one popup of the form on show; null when none or more.
    cPopupMessage *ShownPopup() const
    {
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
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    cLibraryManagerClient *mClient = nullptr;
    std::unique_ptr<cPlainForm> mHost; // the holder's from the start
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(LibraryFormTest, EachTypeHasItsTitleNamesAndOptions)
{
    struct sRow
    {
        eLibraryType mType;
        const char *mTitle;
        bool mRecallPreamp;
        bool mRecallOptions;
    };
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
        EXPECT_EQ(form->GetRecallPreampSwitch()->isVisibleTo(form), row.mRecallPreamp) << row.mTitle;
        for (int option = 0; option < cLibraryForm::NUMBER_OF_RECALL_OPTIONS; ++option)
            EXPECT_EQ(form->GetRecallOptionSwitch(cLibraryForm::eRecallOption(option))->isVisibleTo(form),
                      row.mRecallOptions)
                << row.mTitle;
        delete form;
    }
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA, "PEQ ", 1);
    EXPECT_EQ(rta->ListDriverName(), "PEQ RTA 1 HostForm Library List Box");
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    EXPECT_EQ(io->ListDriverName(), "IO HostForm Library List Box");
}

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
    peq->ChangeChannel(nullptr);
    EXPECT_EQ(Buttons(peq), (sButtons{false, false, false, false}));
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 0}, cChannel::INPUT_KIND);
    emit UIH::Instance()->ChannelChanged(&input);
    EXPECT_EQ(peq->GetChannel(), &input);
    EXPECT_EQ(Buttons(peq), (sButtons{true, true, true, true}));

    // An I/O library is recalled only with at least one option on.
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO);
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    EXPECT_EQ(Buttons(io), (sButtons{false, true, true, true}));
    cSwitchWidget *insert = io->GetRecallOptionSwitch(cLibraryForm::RECALL_INSERT_PATCHBAY);
    insert->SetState(1);
    emit insert->StateChangedSignal(1);
    EXPECT_EQ(Buttons(io), (sButtons{true, true, true, true}));
    EXPECT_EQ(io->GetPerPartFlags(true), (QList<bool>{true, false, true}));
    // Neither the ballistics nor the I/O patching depend on a channel.
    io->Open();
    emit UIH::Instance()->ChannelChanged(&input);
    emit UIH::Instance()->ChannelChanged(nullptr);
    EXPECT_TRUE(io->IsOpen());
    EXPECT_FALSE(io->IsLibrarySwitchActionDisabled());
    EXPECT_EQ(Buttons(io), (sButtons{true, true, true, true}));
}

TEST_F(LibraryFormTest, ARecallAsksEachTargetOfTheLibraryAndClosesThePanel)
{
    Add(QStringLiteral("Room"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA, 2);
    cLibraryForm *rta = Form(LIBRARY_TYPE_RTA, "PEQ ", 0);
    EXPECT_EQ(rta->GetPerPartFlags(true), (QList<bool>{true, false}));
    const QList<QString> rack = rta->GetLibraryObjectTargetNames(LIBRARY_OBJECT_STAGEBOX_RTA, false);
    ASSERT_EQ(rack.size(), 1);
    EXPECT_TRUE(rack[0].endsWith(QStringLiteral("RTA Control Manager")));
    EXPECT_TRUE(rta->GetLibraryObjectTargetNames(LIBRARY_OBJECT_SURFACE_RTA, false)[0].endsWith(
        QStringLiteral("Surface RTA Control")));
    rta->Open();
    ASSERT_TRUE(rta->IsOpen());
    Click(rta->GetRecallButton());
    EXPECT_EQ(mClient->QueuedCommandCount(), 2) << "the rack's and the surface's analyser";
    EXPECT_FALSE(rta->IsOpen());

    // Recall disabled: nothing, and the panel stays.
    Add(QStringLiteral("Stage"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO, 1);
    cLibraryForm *io = Form(LIBRARY_TYPE_IO);
    io->Open();
    ASSERT_FALSE(io->GetRecallButton()->isEnabled());
    io->RecallButtonClicked();
    EXPECT_EQ(mClient->QueuedCommandCount(), 2);
    EXPECT_TRUE(io->IsOpen());
}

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
        const int before = mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size();
        form->KeyboardApplyButtonPressed(name);
        Settle();
        EXPECT_FALSE(keyboard->IsOpen());
        cPopupMessage *popup = ShownPopup();
        if (row.mPopup != nullptr)
        {
            ASSERT_NE(popup, nullptr) << row.mName;
            EXPECT_TRUE(popup->findChildren<QWidget *>().size() > 0);
            popup->Close();
        }
        else
            EXPECT_EQ(popup, nullptr) << row.mName;
        EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), before + (row.mCreated ? 1 : 0))
            << row.mName;
        if (row.mCreated)
            EXPECT_EQ(form->GetSelectedLibrary(), sLibraryKey(name, LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA));
    }
    form->KeyboardApplyButtonPressed(QStringLiteral("Vox"));
    EXPECT_EQ(form->GetSelectedLibrary(), sLibraryKey("Vox", LIBRARY_LOCATION_USER, LIBRARY_TYPE_RTA));
    ASSERT_NE(form->GetOverwriteConfirmation(), nullptr);
    EXPECT_TRUE(form->GetOverwriteConfirmation()->IsDisplaying());

    // A full local store.
    form->GetOverwriteConfirmation()->Close();
    for (int i = mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(); i < 250; ++i)
        Add(QStringLiteral("Full %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    form->KeyboardApplyButtonPressed(QStringLiteral("One more"));
    EXPECT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), 250);
}

TEST_F(LibraryFormTest, OverwriteAndDeleteAskFirstAndActOnTheLibraryAskedAbout)
{
    // Without rows both answer with an error.
    cLibraryForm *empty = Form(LIBRARY_TYPE_RTA);
    for (cSwitchWidget *button : {empty->GetOverwriteButton(), empty->GetDeleteButton()})
    {
        Click(button);
        cPopupMessage *popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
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

    // Every recall option off, so Recall is off; an overwrite still runs.
    Select(io, 1);
    ASSERT_FALSE(io->GetRecallButton()->isEnabled());
    Click(io->GetOverwriteButton());
    cPopupMessage *question = io->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());
    const sLibraryKey stage("Stage", LIBRARY_LOCATION_USER, LIBRARY_TYPE_IO);
    io->PopupResult(question, MESSAGE_RESULT_POSITIVE);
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
    io->PopupResult(deletion, MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(mClient->GetLibrariesList(LIBRARY_LOCATION_USER).size(), 3);
    io->PopupResult(deletion, MESSAGE_RESULT_POSITIVE);
    QStringList left;
    for (const sLibraryKey &key : mClient->GetLibrariesList(LIBRARY_LOCATION_USER))
        left << key.mName;
    left.sort();
    EXPECT_EQ(left, (QStringList{"Arena", "Stage"}));
}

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
    peq->ChangeChannel(nullptr);
}
} // namespace LibraryFormTest
