// The diagnostics page offscreen against a stand-in surface test-mode
// manager on a running core: its layout and texts, its links, the list of
// buttons without an LED that the manual test shows, and the list object's
// reading of bad messages.
#include "TouchScreen/Forms/Setup/DiagnosticForm.h"

#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/DiagnosticModeUINetObject.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

namespace
{
namespace P = DiagnosticModeProtocol;

// Builds a list message: a two-byte count, high byte first, then each name with a closing zero.
// NameList(1, {"Listen"}) is 0, 1, six letters and 0, nine bytes in all. The count is passed apart
// from the names so that a test can make the two disagree.
std::vector<UBYTE> NameList(int count, const std::vector<std::string> &names)
{
    std::vector<UBYTE> bytes{UBYTE(count >> 8), UBYTE(count)};
    for (const std::string &name : names)
    {
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
    }
    return bytes;
}

// The probe takes the place of the surface's manager: it publishes to the page and records what
// the page sends. Code that touches it directly holds the poll lock or runs between ticks of the
// core.
class DiagnosticFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        {
            cSyscallPollLocker lock;
            // The probe is registered under the manager's own name before the form is made, and
            // Settle() then lets the form's links to it come about.
            mManager = std::make_unique<cProbe>(P::OBJECT_NAME, P::NUMBER_OF_PARAMETERS);
        }
        mForm = std::make_unique<cDiagnosticForm>(FormTestControlData(), nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        // The form goes first, while the manager its controls are linked to still exists.
        mForm.reset();
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mModel.reset();
    }
    void ManagerPublishes(const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(UWORD(payload.size() + 1));
            // The length is set to the payload's own size, since the tests of cut messages depend
            // on the receiver seeing exactly where the bytes end.
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            mManager->Publish(P::P_SWITCHES_NO_LED, change);
        }
        // The lock has been released by now, so the core can deliver the message. The Qt events
        // that are waiting are handled after that.
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    // Reads the widget and not the net object, so it is empty while the manual test is off even if
    // names have arrived.
    QStringList Listed() const
    {
        QStringList names;
        cListboxWidget *list = mForm->GetNameList();
        for (int i = 0; i < list->Count(); ++i)
            names.append(list->GetItemDescriptionAtIndex(i));
        return names;
    }
    int Listeners(UWORD parameter)
    {
        cSyscallPollLocker lock;
        return mManager->GetNumberOfInformListItems(parameter);
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cProbe> mManager;
    std::unique_ptr<cDiagnosticForm> mForm;
};

TEST_F(DiagnosticFormTest, ThePageShowsBothTestSwitchesTheInstructionsAndAnEmptyList)
{
    EXPECT_EQ(mForm->objectName(), "DiagnosticForm");
    EXPECT_EQ(mForm->GetHelpName(), "Diagnostics");
    EXPECT_EQ(mForm->size(), QSize(770, 500));
    cSwitchWidget *automatic = mForm->GetAutomaticSwitch();
    cSwitchWidget *manual = mForm->GetManualSwitch();
    EXPECT_EQ(automatic->GetLabelText(), "Automatic");
    EXPECT_EQ(manual->GetLabelText(), "Manual");
    EXPECT_EQ(automatic->geometry(), QRect(27, 46, 200, 30));
    EXPECT_EQ(manual->geometry(), QRect(405, 46, 200, 30));
    EXPECT_EQ(mForm->GetNameList()->geometry(), QRect(405, 206, 200, 240));
    const QString instructions = mForm->GetInstructions()->GetText();
    // U+2022 is the bullet character, so this counts the instruction lines.
    EXPECT_EQ(instructions.count(QChar(0x2022)), 3);
    EXPECT_TRUE(instructions.startsWith(QStringLiteral("\u2022 Press LED buttons to turn off button LEDs.\n")))
        << qPrintable(instructions);
    EXPECT_EQ(mForm->GetNameList()->Count(), 0);
    EXPECT_STREQ(mForm->GetNetObject()->GetName(), DiagnosticModeProtocol::UI_OBJECT_NAME);
}

// At a scaling factor of 1.5 the switches sit 15 unscaled pixels above an
// eighth of the 732-pixel panel, and the heading, the instructions and the
// list keep their scaled places under them.
TEST(DiagnosticFormScaling, TheSwitchesSitAnUnscaled15AboveAnEighthOfTheScaledPanel)
{
    // The fixture fixes its model at 1.0, so this test makes its own model, probe and form, and
    // takes them down itself.
    cFormTestSwitchImages images;
    cTouchScreenModel model(1.5);
    std::unique_ptr<cProbe> manager;
    {
        cSyscallPollLocker lock;
        manager = std::make_unique<cProbe>(P::OBJECT_NAME, P::NUMBER_OF_PARAMETERS);
    }
    auto form = std::make_unique<cDiagnosticForm>(FormTestControlData(), nullptr);
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(form->findChild<QWidget *>(QStringLiteral("DiagnosticPanel"))->height(), 732);
    // An eighth of 732 is 91.5, cut to 91, and less 15 that gives y = 76. The x of 27 becomes 40.5
    // and is rounded up to 41.
    EXPECT_EQ(form->GetAutomaticSwitch()->geometry(), QRect(41, 76, 300, 45));
    EXPECT_EQ(form->GetManualSwitch()->geometry(), QRect(608, 76, 300, 45));
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("DiagnosticHeading"))->y(), 151);
    EXPECT_EQ(form->GetInstructions()->y(), 181);
    // The list starts 160 below the switches at scale 1.0, which becomes 240 here: 76 + 240 = 316.
    // Scaling its own y of 206 would give 309 instead.
    EXPECT_EQ(form->GetNameList()->geometry(), QRect(608, 316, 300, 360));
    // The form is destroyed before the lock is taken, and the manager after it, under the lock.
    form.reset();
    cSyscallPollLocker lock;
    manager.reset();
}

TEST_F(DiagnosticFormTest, TheSwitchesAndTheListAreLinkedToTheManager)
{
    EXPECT_EQ(Listeners(P::P_AUTOMATIC_TEST), 1);
    EXPECT_EQ(Listeners(P::P_MANUAL_TEST), 1);
    // The list is linked from the start, even though the manual test is off.
    EXPECT_EQ(Listeners(P::P_SWITCHES_NO_LED), 1);
    mForm->show();
    ASSERT_TRUE(cCoreRunner::Tick()); // the switch's first reading
    // Drops whatever the first reading sent, so the messages found below come from the click.
    mManager->Clear();
    QTest::mouseClick(mForm->GetAutomaticSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The switch's driver sends its new state on the next tick.
    ASSERT_TRUE(cCoreRunner::Tick());
    const auto received = mManager->ReceivedWithMethod(P::P_AUTOMATIC_TEST);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().mPayload, std::vector<UBYTE>{1});
}

TEST_F(DiagnosticFormTest, TheListShowsOnlyWhileTheManualTestIsOn)
{
    ManagerPublishes(NameList(3, {"Setup", "Listen", "PAFL Clear"}));
    // The names have arrived but are held back while the manual test is off. Turning it on below
    // shows them without a new message.
    EXPECT_TRUE(Listed().isEmpty());

    mForm->GetManualSwitch()->SetState(1);
    EXPECT_EQ(Listed(), (QStringList{"Setup", "Listen", "PAFL Clear"}));

    ManagerPublishes(NameList(1, {"Listen"}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Listed() == QStringList{"Listen"}; }));
    // A count of zero is a complete message and empties the list.
    ManagerPublishes(NameList(0, {}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Listed().isEmpty(); }));

    // Fills the list again so that its emptying below is the work of the switch.
    ManagerPublishes(NameList(1, {"Setup"}));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Listed() == QStringList{"Setup"}; }));
    mForm->GetManualSwitch()->SetState(0);
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(DiagnosticFormTest, HidingThePageTurnsBothTestsOff)
{
    mForm->GetAutomaticSwitch()->SetState(1);
    mForm->GetManualSwitch()->SetState(1);
    // Lets both "on" states go out before the record is cleared. Otherwise they could mix with the
    // messages that hiding the page causes.
    ASSERT_TRUE(cCoreRunner::Tick());
    mManager->Clear();
    mForm->AboutToHideForm();
    EXPECT_EQ(mForm->GetAutomaticSwitch()->GetState(), 0);
    EXPECT_EQ(mForm->GetManualSwitch()->GetState(), 0);
    // The manager hears both tests end on the next tick.
    ASSERT_TRUE(cCoreRunner::Tick());
    for (UWORD test : {P::P_AUTOMATIC_TEST, P::P_MANUAL_TEST})
    {
        const auto received = mManager->ReceivedWithMethod(test);
        ASSERT_FALSE(received.empty()) << test;
        EXPECT_EQ(received.back().mPayload, std::vector<UBYTE>{0}) << test;
    }
}

TEST_F(DiagnosticFormTest, ListsAreReadOnlyWithinTheirPayload)
{
    struct sCase
    {
        const char *mWhat;
        std::vector<UBYTE> mPayload;
        QStringList mNames;
    };
    // The count says three, but only two names are whole: the bytes after them have no closing
    // zero, so they must not become a name.
    std::vector<UBYTE> cut = NameList(3, {"Setup", "Listen"});
    cut.insert(cut.end(), {'P', 'A'}); // the third name has no end
    // Reading stops at whichever comes first, the count or the end of the payload. A count of 5
    // with one name gives that one name, and a count of 1 with two names gives the first.
    const sCase cases[] = {
        {"whole", NameList(2, {"Setup", "Listen"}), {"Setup", "Listen"}},
        {"count beyond the names", NameList(5, {"Setup"}), {"Setup"}},
        {"last name cut", cut, {"Setup", "Listen"}},
        {"more names than counted", NameList(1, {"Setup", "Listen"}), {"Setup"}},
        {"UTF-8", NameList(1, {"Vol \xC3\xA9"}), {QString::fromUtf8("Vol \xC3\xA9")}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        ManagerPublishes(c.mPayload);
        // The net object is asked directly, because the page's list stays empty while the manual
        // test is off.
        EXPECT_EQ(mForm->GetNetObject()->GetNames(), c.mNames);
    }
    // A message without its count changes nothing.
    ManagerPublishes({0});
    // One byte is too short for the two-byte count, so the names of the last case above are still
    // there. If another case is put at the end of that table, this value has to change with it.
    EXPECT_EQ(mForm->GetNetObject()->GetNames(), QStringList{QString::fromUtf8("Vol \xC3\xA9")});
}
} // namespace
