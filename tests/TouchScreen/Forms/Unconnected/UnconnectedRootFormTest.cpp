// The failure page offscreen in a real dialog, with and without the landed
// discovery objects of the surface and the mix rack: its texts for every
// failure, which buttons show, the counters it keeps for the units that
// answer, its sub-pages and its two questions.
#include "UnconnectedUnits.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Support/QtPrinters.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

namespace UnconnectedRootFormTest
{
using R = cUnconnectedRootForm;

// One failure and what the page must show for it while both units are there. A null state stands
// for the text that cUIFirmwareVersions gives for error code 0, which is looked up during the
// test.
struct sRow
{
    int mSubType;
    const char *mHeading;
    // Set for every failure from 5 on, which are those that concern the rack.
    bool mHint;
    const char *mSurfaceState;
    const char *mRackState;
};

// Both units present; the rack's hardware-failure code is 0 and the
// surface's unit type "QVT168".
const sRow ROWS[] = {
    {0, "Unknown error", false, "Connected", "Connected"},
    {1, "Connection to Surface failed", false, "Touchscreen connection to Surface timed out.", "Connected"},
    {2, "Surface hardware failure", false, nullptr, "Connected"},
    {3, "Version mismatch with Surface", false, "Touchscreen Firmware mismatch with Surface.", "Connected"},
    {4, "Invalid Surface type", false, "Invalid Surface Unit Type: ", "Connected"},
    {5, "Connection to VodAzuv failed", true, "Connected", "Touchscreen connection to VodAzuv timed out."},
    {6, "VodAzuv hardware failure", true, "Connected", nullptr},
    {7, "Version mismatch with VodAzuv", true, "Connected", "Touchscreen Firmware mismatch with VodAzuv."},
    {8, "Invalid VodAzuv type", true, "Connected", "Invalid VodAzuv Unit Type: "},
    {9, "Surface's connection to VodAzuv failed", true, "Surface reports connection to VodAzuv timed out.",
     "Connected"},
    {10, "VodAzuv hardware failure", true, "Surface reports VodAzuv Hardware Failure.", "Connected"},
    {11, "Version mismatch with VodAzuv", true, "Surface reports Firmware mismatch with VodAzuv.", "Connected"},
    {12, "Invalid VodAzuv type", true, "Surface reports Invalid VodAzuv Unit Type.", "Connected"},
};

QString Text(const R &page, const char *name)
{
    const cTextDisplay *text = page.GetText(QString::fromLatin1(name));
    return text != nullptr ? text->GetText() : QStringLiteral("<none>");
}

// Asks isHidden and not isVisible, because a widget inside a dialog that has not been shown is
// never visible, even if the page offers the button.
bool Shows(const R &page, R::eButton button)
{
    return !page.GetButton(button)->isHidden();
}

// Builds the full name under which the touch screen registers a counter, so that it can be looked
// up with Registered.
QByteArray Counter(const char *name)
{
    return QByteArray(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name));
}
} // namespace UnconnectedRootFormTest

using namespace UnconnectedRootFormTest;

class UnconnectedRootForm : public cUnconnectedScreensTest
{
protected:
    // Each call replaces the page before it, so a pointer from an earlier call must not be used
    // again. The result is null if the display shows another class of page.
    R *ShowFailure(int subType)
    {
        Dialog().ShowConnectionFailedScreen(subType);
        return qobject_cast<R *>(Display().GetFormBase());
    }
};

TEST_F(UnconnectedRootForm, EachFailureNamesItselfAndBothUnitsStatesWithBothUnitsThere)
{
    Start();
    ASSERT_TRUE(StartSurface("rack/host"));
    ASSERT_TRUE(StartRack());
    for (const sRow &row : ROWS)
    {
        // A new page is made for every failure, so nothing from the row before can leak into this
        // one.
        R *page = ShowFailure(row.mSubType);
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(row.mSubType);
        EXPECT_EQ(Text(*page, "Heading"), QString::fromLatin1(row.mHeading));
        EXPECT_EQ(Text(*page, "HelpHint"),
                  row.mHint ? QStringLiteral("Press Help for more information") : QStringLiteral("<none>"));
        // The null entries are the hardware failures, whose text depends on the code that the unit
        // reported.
        QString surfaceState = row.mSurfaceState ? QString::fromLatin1(row.mSurfaceState)
                                                  : cUIFirmwareVersions::GetErrorString(0);
        QString rackState =
            row.mRackState ? QString::fromLatin1(row.mRackState) : cUIFirmwareVersions::GetErrorString(0);
        {
            // The type each unit reported follows the invalid-type texts.
            cSyscallPollLocker lock;
            // For failures 4 and 8 the table holds only the start of the text; the type is read
            // from the unit's discovery object under the poll lock and added to it.
            if (row.mSubType == 4)
                surfaceState += QString::fromStdString(
                    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetUnitTypeText());
            if (row.mSubType == 8)
                rackState +=
                    QString::fromStdString(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetUnitTypeText());
        }
        EXPECT_EQ(Text(*page, "SurfaceState"), surfaceState);
        EXPECT_EQ(Text(*page, "VodAzuvState"), rackState);
        // The target was given as rack/host, but the page's text comes back without the slash.
        EXPECT_EQ(Text(*page, "TargetVodAzuv"), QStringLiteral("rackhost")) << "the slashes stay in the name";
        // With both units there, only the surface's hardware failure takes this button away.
        EXPECT_EQ(Shows(*page, R::BUTTON_CHOOSE_VODAZUV), row.mSubType != 2);
        // The surface does not answer in failures 1, 3 and 4, where the touch screen's own link to
        // it failed. The rack does not answer in 5, 7 and 8, for the same reason. In failure 5,
        // for example, the surface answers and the rack does not.
        const bool surfaceAnswers = row.mSubType == 0 || row.mSubType == 2 || row.mSubType >= 5;
        const bool rackAnswers = row.mSubType <= 4 || row.mSubType == 6 || row.mSubType >= 9;
        EXPECT_EQ(page->IsSurfaceReachable(), surfaceAnswers);
        EXPECT_EQ(page->IsVodAzuvReachable(), rackAnswers);
        // One answering unit is enough for the network settings.
        EXPECT_EQ(Shows(*page, R::BUTTON_NETWORK_SETTINGS), surfaceAnswers || rackAnswers);
        // A counter is registered just for a unit that answers, so in failure 5 the surface has
        // one and the rack has none.
        EXPECT_EQ(Registered(Counter(cUIManagerHolder::SURFACE_COUNTER_NAME)), surfaceAnswers);
        EXPECT_EQ(Registered(Counter(cUIManagerHolder::RACK_COUNTER_NAME)), rackAnswers);
        // These four need no unit, so they show for every failure.
        for (R::eButton always : {R::BUTTON_FIRMWARE, R::BUTTON_DIAGNOSTICS, R::BUTTON_POWER_DOWN, R::BUTTON_RESTART})
            EXPECT_TRUE(Shows(*page, always));
        for (R::eButton never : {R::BUTTON_CHOOSE_SURFACE, R::BUTTON_CHANGE_USER, R::BUTTON_HELP})
            EXPECT_FALSE(Shows(*page, never));
        EXPECT_EQ(page->GetActiveHelpTags(), QStringList{QStringLiteral("UnconnectedRoot")});
    }
    // The counters go with the page.
    Dialog().ShowLostCommsScreen(false, true, false);
    EXPECT_FALSE(Registered(Counter(cUIManagerHolder::SURFACE_COUNTER_NAME)));
    EXPECT_FALSE(Registered(Counter(cUIManagerHolder::RACK_COUNTER_NAME)));
}

TEST_F(UnconnectedRootForm, WithoutTheUnitsTheirStatesReadNotConnectedAndNothingIsOffered)
{
    Start();
    for (const sRow &row : ROWS)
    {
        R *page = ShowFailure(row.mSubType);
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(row.mSubType);
        EXPECT_EQ(Text(*page, "Heading"), QString::fromLatin1(row.mHeading));
        // The rack failures lose their hint too when the units are missing.
        EXPECT_EQ(Text(*page, "HelpHint"), QStringLiteral("<none>"));
        EXPECT_EQ(Text(*page, "SurfaceState"), QStringLiteral("Not Connected"));
        EXPECT_EQ(Text(*page, "VodAzuvState"), QStringLiteral("Not Connected"));
        EXPECT_EQ(Text(*page, "TargetVodAzuv"), QString());
        EXPECT_FALSE(Shows(*page, R::BUTTON_CHOOSE_VODAZUV));
        EXPECT_FALSE(Shows(*page, R::BUTTON_NETWORK_SETTINGS));
    }
    // Only the rack: its time-out is its own state, and it does not answer.
    ASSERT_TRUE(StartRack());
    R *page = ShowFailure(5);
    // The rack's state needs only the rack itself, so its time-out is named although the surface
    // is absent.
    EXPECT_EQ(Text(*page, "VodAzuvState"), QStringLiteral("Touchscreen connection to VodAzuv timed out."));
    EXPECT_EQ(Text(*page, "SurfaceState"), QStringLiteral("Not Connected"));
    EXPECT_FALSE(Shows(*page, R::BUTTON_NETWORK_SETTINGS));
    // With a hardware failure the rack still answers, unlike after a time-out, and that alone
    // brings the network button back.
    page = ShowFailure(6);
    EXPECT_TRUE(Shows(*page, R::BUTTON_NETWORK_SETTINGS));
    // An unknown sub-type reads as an unknown error.
    page = ShowFailure(13);
    EXPECT_EQ(Text(*page, "Heading"), QStringLiteral("Unknown error"));
}

TEST_F(UnconnectedRootForm, EveryBuildWordLeavesTheVersionsAndTheSmallOneStays)
{
    Start();
    ASSERT_TRUE(StartSurface());
    R *page = ShowFailure(5);
    // The search heeds upper and lower case, so only the capitalised word has to be gone; the
    // revision behind it must remain.
    EXPECT_FALSE(Text(*page, "SurfaceFirmware").contains(QStringLiteral("Build. ")));
    EXPECT_TRUE(Text(*page, "SurfaceFirmware").contains(QStringLiteral("Rev. 81794")));
    EXPECT_FALSE(Text(*page, "ProgramVersion").contains(QStringLiteral("Build. ")));
    EXPECT_TRUE(Text(*page, "ProgramVersion").startsWith(QStringLiteral("V1.9A")));
}

TEST_F(UnconnectedRootForm, ChooseVodAzuvNeedsASurfaceWhoseFirmwareWasAccepted)
{
    Start();
    // Only the last argument, the accepted firmware, makes the difference here: in the full table
    // the same failure 1 does show the button.
    ASSERT_TRUE(StartSurface("rack-host", false, false));
    R *page = ShowFailure(1);
    EXPECT_FALSE(Shows(*page, R::BUTTON_CHOOSE_VODAZUV));
}

TEST_F(UnconnectedRootForm, SubPagesAreBuiltOnceAndBackGivesTheHelpBackToTheRootPage)
{
    Start();
    ASSERT_TRUE(StartSurface());
    Dialog().show();
    R *page = ShowFailure(5);
    struct sSub
    {
        R::eSubPage mPage;
        // The slots are called directly, because some of the buttons are hidden for this failure.
        std::function<void()> mOpen;
        const char *mName;
        const char *mHelp;
    };
    // The lambdas hold page by reference, so they stay valid only as long as no other failure page
    // is shown.
    const sSub subs[] = {
        {R::SUB_PAGE_FIRMWARE, [&] { page->FirmwareVersionsPressed(); }, "cUnconnectedSubForm Firmware",
         "UnconnectedFirmwareUpdateForm"},
        {R::SUB_PAGE_DIAGNOSTICS, [&] { page->EventLogsPressed(); }, "cUnconnectedSubForm Diagnostics",
         "UnconnectedEventLogForm"},
        {R::SUB_PAGE_TARGET_VODAZUV, [&] { page->ChooseVodAzuvPressed(); },
         "cUnconnectedSubForm Select Target VodAzuv", "UnconnectedSelectTargetVodAzuvForm"},
        {R::SUB_PAGE_TARGET_SURFACE, [&] { page->ChooseSurfacePressed(); },
         "cUnconnectedSubForm Select Target Surface", "UnconnectedSelectTargetSurfaceForm"},
        {R::SUB_PAGE_NETWORK, [&] { page->NetworkSettingsPressed(); },
         "cUnconnectedSubForm Surface Network Settings", "UnconnectedNetworkForm"},
    };
    for (const sSub &sub : subs)
    {
        SCOPED_TRACE(sub.mName);
        sub.mOpen();
        cUnconnectedSubForm *opened = page->GetSubPage(sub.mPage);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->objectName(), QString::fromLatin1(sub.mName));
        EXPECT_EQ(opened->GetHelpName(), QString::fromLatin1(sub.mHelp));
        EXPECT_FALSE(opened->isHidden());
        EXPECT_EQ(page->GetCurrentChild(), opened);
        // While a sub-page is open the root page gives no help tags of its own, so the help
        // follows the sub-page.
        EXPECT_TRUE(page->GetActiveHelpTags().isEmpty());
        QTest::mouseClick(opened->GetBackButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Back hides the sub-page without destroying it, which is why the same object can come up
        // again below.
        EXPECT_TRUE(opened->isHidden());
        EXPECT_EQ(page->GetActiveHelpTags(), QStringList{QStringLiteral("UnconnectedRoot")});
        EXPECT_EQ(page->GetCurrentChild(), nullptr);
        // It stays open at the end of the round, so each later sub-page is opened over another one
        // and has to take its place as the current child.
        sub.mOpen();
        EXPECT_EQ(page->GetSubPage(sub.mPage), opened) << "opened a second time, it is built again";
    }
    ASSERT_NE(page->GetEventLogForm(), nullptr);
    EXPECT_EQ(page->GetEventLogForm()->GetFormType(), cEventLogForm::EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(page->GetEventLogForm()->GetHelpName(), QStringLiteral("UnconnectedEventLogs"));
    auto *firmware = qobject_cast<cFirmwareUpdateForm *>(page->GetSubPage(R::SUB_PAGE_FIRMWARE)->GetPage());
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->GetHelpName(), QStringLiteral("UnconnectedFirmwareUpdate"));
}

// The touch-screen dialog's event log page outlives the screens it is shown
// on, so a failure page shown once the interface was built opens its own
// Diagnostics page beside it: the two register no name twice, and the
// dialog's page, whose clients a connected unit's servers link to, keeps
// its names.
TEST_F(UnconnectedRootForm, TheDiagnosticsPageNamesItsObjectsApartFromTheDialogsEventLogPage)
{
    Start();
    ASSERT_TRUE(StartSurface());
    ASSERT_TRUE(StartRack());
    // Puts a registered name together from the touch screen's prefix, the base name and the suffix
    // of the object in question.
    const auto named = [](const char *base, const char *suffix) {
        return std::string(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, base).mName) + suffix;
    };
    // The form takes one of two sets of names. They have to differ, because both pages can exist
    // at the same time.
    const cEventLogForm::sNames dialogs = cEventLogForm::DIALOG_NAMES;
    const cEventLogForm::sNames unconnected = cEventLogForm::UNCONNECTED_NAMES;
    const std::string dialogsClient = named(dialogs.mAggregator, " Vantor Event Log Client");
    const std::string dialogsList = named(dialogs.mListDriver, "");
    // Made by the test to play the dialog's own page, and present before the failure page opens
    // its Diagnostics page.
    auto dialogsPage = std::make_unique<cEventLogForm>(Dialog(), nullptr);
    ASSERT_TRUE(Registered(dialogsClient.c_str()));
    ASSERT_TRUE(Registered(dialogsList.c_str())) << "both units usable: the list has its driver";

    R *page = ShowFailure(9);
    // A name registered twice is reported on standard output, so the output is captured just while
    // the second page is built.
    testing::internal::CaptureStdout();
    page->EventLogsPressed();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("not unique"), std::string::npos) << printed;
    ASSERT_NE(page->GetEventLogForm(), nullptr);
    // Silence alone would not prove that the second page registered anything, so its own names are
    // looked up as well.
    EXPECT_TRUE(Registered(named(unconnected.mAggregator, " Vantor Event Log Client").c_str()));
    EXPECT_TRUE(Registered(named(unconnected.mListDriver, "").c_str()));

    // The next failure page replaces this one and its Diagnostics page;
    // the dialog's page stays.
    ShowFailure(1);
    // The Diagnostics page belongs to the failure page and takes its names with it, while those of
    // the dialog's page are untouched.
    EXPECT_FALSE(Registered(named(unconnected.mAggregator, " Vantor Event Log Client").c_str()));
    EXPECT_TRUE(Registered(dialogsClient.c_str()));
    EXPECT_TRUE(Registered(dialogsList.c_str()));
    dialogsPage.reset();
}

TEST_F(UnconnectedRootForm, TheNetworkPageShowsTheUnitsThatAnswer)
{
    Start();
    // Neither unit: nothing opens.
    R *page = ShowFailure(5);
    // The refusal can be seen only in the printed message and in the sub-page that stays null.
    testing::internal::CaptureStdout();
    page->NetworkSettingsPressed();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("No valid network settings managers"), std::string::npos);
    EXPECT_EQ(page->GetSubPage(R::SUB_PAGE_NETWORK), nullptr);

    // The surface only: its one-unit page.
    ASSERT_TRUE(StartSurface());
    // The failure page is shown anew, so that it is built with the surface present. In failure 5
    // the surface answers.
    page = ShowFailure(5);
    page->NetworkSettingsPressed();
    auto *network = qobject_cast<cNetworkFormParent *>(page->GetSubPage(R::SUB_PAGE_NETWORK)->GetPage());
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->ShowsNetworkSettings());
    EXPECT_FALSE(network->ShowsSecondUnit());

    // Both: the two-unit page.
    ASSERT_TRUE(StartRack());
    // In failure 6 both units answer, which is what the two-unit page needs; failure 5 would leave
    // the rack out.
    page = ShowFailure(6);
    page->NetworkSettingsPressed();
    network = qobject_cast<cNetworkFormParent *>(page->GetSubPage(R::SUB_PAGE_NETWORK)->GetPage());
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->ShowsNetworkSettings());
    EXPECT_TRUE(network->ShowsSecondNetworkSettings());
    EXPECT_EQ(network->GetSecondUnitText(), QStringLiteral("VodAzuv Network Settings"));
    EXPECT_EQ(network->GetHelpName(), QStringLiteral("UnconnectedNetworkVodazuvSurface"));

    // The rack answers but the surface does not: its half is left empty.
    page = ShowFailure(1);
    page->NetworkSettingsPressed();
    network = qobject_cast<cNetworkFormParent *>(page->GetSubPage(R::SUB_PAGE_NETWORK)->GetPage());
    ASSERT_NE(network, nullptr);
    // The surface's half comes first and the rack's second, so here only the second one is filled.
    EXPECT_FALSE(network->ShowsNetworkSettings());
    EXPECT_TRUE(network->ShowsSecondNetworkSettings());
}

TEST_F(UnconnectedRootForm, PowerDownAsksOnceAndYesDisablesTheSevenButtons)
{
    Start();
    ASSERT_TRUE(StartSurface());
    Dialog().show();
    R *page = ShowFailure(5);
    // The popup exists before the question is asked, so its pointer can be fetched once and used
    // for all the answers.
    cPopupMessage *powerDown = page->GetQuestions().GetPopup(cShutDownQuestions::QUESTION_POWER_DOWN);
    QTest::mouseClick(page->GetButton(R::BUTTON_POWER_DOWN), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Pressed again while the question is open, which must not disturb it.
    QTest::mouseClick(page->GetButton(R::BUTTON_POWER_DOWN), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(powerDown->IsDisplaying());
    page->PopupResult(powerDown, MESSAGE_RESULT_NEGATIVE);
    // After a no the question is no longer pending and the button stays enabled, so the next press
    // asks again.
    EXPECT_FALSE(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_POWER_DOWN));
    EXPECT_TRUE(page->GetButton(R::BUTTON_POWER_DOWN)->isEnabled());
    QTest::mouseClick(page->GetButton(R::BUTTON_POWER_DOWN), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    page->PopupResult(powerDown, MESSAGE_RESULT_POSITIVE);
    // Two of the seven, Choose Surface and Change User, are hidden on this page but are disabled
    // all the same.
    for (R::eButton off : {R::BUTTON_POWER_DOWN, R::BUTTON_RESTART, R::BUTTON_CHOOSE_SURFACE, R::BUTTON_CHOOSE_VODAZUV,
                           R::BUTTON_NETWORK_SETTINGS, R::BUTTON_FIRMWARE, R::BUTTON_CHANGE_USER})
        EXPECT_FALSE(page->GetButton(off)->isEnabled()) << off;
    // Diagnostics is not among them and can still be opened while the power goes down.
    EXPECT_TRUE(page->GetButton(R::BUTTON_DIAGNOSTICS)->isEnabled());
    // Unlike a no, a yes leaves the question pending, so it cannot be asked a second time.
    EXPECT_TRUE(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_POWER_DOWN));
    // The button is disabled by now, so the click has no effect, and the restart question has to
    // remain unasked.
    QTest::mouseClick(page->GetButton(R::BUTTON_POWER_DOWN), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(page->GetQuestions().IsPending(cShutDownQuestions::QUESTION_RESTART), false);
}
