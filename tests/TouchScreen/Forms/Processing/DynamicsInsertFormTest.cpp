// The page a channel's insert shows for a Kiv6 unit, rendered offscreen at
// factor 1 on the real channel model with the real unit clients and the
// local rack's real "Dynamics Unit NN": one control form per unit swapped by
// channel and unit, the stereo state kept in line with the channels, the
// library panel flag, the "Kiv6 Options" menu with its type switch, the
// copy/paste/reset highlight and the touch tracking.
#include "TouchScreen/Forms/Processing/DynamicsInsertForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/DynamicsImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RirizOdu/Core/DynamicsUnit.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/PravelControlForm.h"
#include "TouchScreen/Forms/Processing/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/Processing/DynamicsSetupOptionsForm.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTouchDevice>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace DynamicsInsertFormTestDetail
{
namespace D = DynamicsUnitProtocol;
using H = cUIManagerHolder;
// The only units the fixture builds, and so the only valid arguments to Client. Units 0 and 3 are
// swapped on the page, 4 and 5 serve the title cases, and 5 is the one whose type is switched.
const int UNITS[] = {0, 3, 4, 5};

// The position is given because QTest would otherwise click the centre. The widget has to be
// larger than 3 by 3 pixels for the point to fall on it.
void ClickNearCorner(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

// The number counts from zero, so 0 and 1 are the two inputs that Configure can pair, and 3 lies
// outside that pair.
cChannel *InputChannel(int n)
{
    return cTouchScreenModel::Channel(INPUT_CHANNEL, UBYTE(n));
}
} // namespace DynamicsInsertFormTestDetail

using namespace DynamicsInsertFormTestDetail;

// SetUp builds everything below the page: model, mixer layout, units with their clients, then
// dialog, host and holder. The page itself comes from Make or from the test, so the options form
// tests can run without one.
class DynamicsInsertFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The factory hands back an empty pointer, so code that asks it for a socket switch driver
        // gets none. It is set before the model is built so that it already holds during the
        // model's construction.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; }},
                     {H::HELD_DYNAMICS_IMAGES,
                      [](const H::sHeldObjectContext &) -> QObject * { return new cDynamicsImages; }}});
        {
            // The lock lives as long as its braces: it covers the making of the net object and is
            // let go before Configure runs.
            cSyscallPollLocker lock;
            mMapper = std::make_unique<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                  ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        }
        // The first call has to bring a whole mixer layout, not just input settings, because the
        // tests look up input channels from it. Later calls from the tests pass false and leave
        // the layout alone.
        Configure(false, true);
        cProjectUIUtility::Init();
        // Each unit takes a reference to this storage, so it is made before them. Its file lies in
        // the temporary directory, which keeps one test's stored settings from reaching the next.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x40000, false, true);
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cListener>(MeteringProtocol::METERING_REPEATER_NAME,
                                                    MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
            // Within a turn the unit comes first, so the object its client is to find already
            // exists when the client is told to link.
            for (int unit : UNITS)
            {
                mUnits[unit] = MakeNetObject<cDynamicsUnit>(unit, D::UnitName("", unit).c_str(), nullptr, nullptr, *mStorage);
                mClients[unit] = MakeNetObject<cDynamicsUnitClient>(UBYTE(unit), D::ClientName(unit).c_str(), nullptr);
                mClients[unit]->SetTargetHostNameAndLink("");
            }
        }
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, cControlData::ExternalControlFlags(),
                                                         nullptr);
        // The control data below is built from the address of this record, so the record is a
        // member that outlives the host and is filled in before the host is made.
        mRecord = {&mManager, cUserControl::FLAG_EXTERNAL_CONNECT, TOUCHSCREEN_PROCESSING, nullptr};
        mHost = new cPlainForm(cControlData(&mRecord), nullptr, 790, 560);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mHost, QSize(790, 560));
        // The holder now has two owners, the dialog as its Qt parent and the unique_ptr. It must
        // be reset before the dialog, or the dialog would delete it first and the pointer would
        // delete it again.
        mHolder->setParent(mDialog.get());
    }
    // Takes things down from the top: widgets, then clients, repeater and units, then the model
    // and the mapper. The storage is not reset here and goes with the fixture's members, after the
    // units that refer to it.
    void TearDown() override
    {
        // The page is a child of the host and dies with it when the holder goes, so this pointer
        // is only cleared, not deleted.
        mForm = nullptr;
        mHolder.reset();
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mClients.clear();
            mRepeater.reset();
            mUnits.clear();
        }
        mModel.reset();
        // Taken only after the model has gone, so the model's own teardown does not run under this
        // lock.
        cSyscallPollLocker lock;
        mMapper.reset();
    }
    // Inputs 1 and 2 as a stereo pair or not; the holder tells its forms.
    void Configure(bool stereo, bool mixerChanged)
    {
        sInputConfigurationSettings input;
        input.mStereo[0] = stereo ? 1 : 0;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        // With the flag set, the mixer layout is replaced before the input settings are sent.
        // Without it only the stereo setting changes, which lets a test turn a pair stereo while
        // its channels stay the same.
        if (mixerChanged)
            channels->NewMixerConfiguration(MakeMixerConfiguration(4, 0, 0, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                            input, false);
        channels->NewInputConfiguration(input);
    }
    // The map's operator[] adds an empty entry for a number it does not know, so a unit outside
    // UNITS would not stop here but reach the form as an empty client.
    cDynamicsUnitClient *Client(int unit) { return mClients[unit].get(); }
    // Puts the page up on unit 0 and input 0 at the host's full size. It is sized before its
    // components are made, and joins the host's child forms before the holder announces that it is
    // about to show.
    void Make(cChannel::eInsertPoint point = cChannel::INSERT_A)
    {
        mForm = new cDynamicsInsertForm(mHost);
        mForm->setGeometry(0, 0, 790, 560);
        mForm->CreateComponents(point, point == cChannel::INSERT_A ? "Insert A" : "Insert B", Client(0), InputChannel(0));
        mHost->AddChildForm(mForm);
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        mForm->show();
        Settle();
    }
    // A failed ASSERT leaves only this function: the failure is recorded, but the calling test
    // carries on with its next line.
    void Settle() { ASSERT_TRUE(cTouchScreenModel::Quiet()); }
    // Visibility is judged relative to the page, so a control form counts as shown when nothing
    // between it and the page is hidden, whether or not the page itself is on screen. Null counts
    // as not shown.
    bool Shown(QWidget *widget) const { return widget != nullptr && widget->isVisibleTo(mForm); }

    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mMapper;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::map<int, tNetObjectPtr<cDynamicsUnit>> mUnits;
    std::map<int, tNetObjectPtr<cDynamicsUnitClient>> mClients;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cExternalControllerManagerBase mManager;
    // Held by address in the host's control data. Being declared before the holder, it is also
    // destroyed after it.
    cControlData::cControlDataInternal mRecord{};
    cPlainForm *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cDynamicsInsertForm *mForm = nullptr;
};

TEST_F(DynamicsInsertFormTest, CreatingPutsUpTheUnitsFormWithItsPopupMenuAndHighlight)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "DynamicsInsertForm: Insert A");
    cPravelControlForm *form = mForm->GetControlForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetUnitNumber(), 0);
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_TRUE(Shown(form));
    EXPECT_TRUE(mForm->ChildForms().contains(form));
    ASSERT_NE(mForm->GetLibraryForm(), nullptr);
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), 0);
    EXPECT_EQ(mForm->GetLibraryForm()->objectName(), "DynamicsLibraryForm - Insert A");
    ASSERT_NE(mForm->GetSetupMenu(), nullptr);
    EXPECT_EQ(mForm->GetContextMenu(), mForm->GetSetupMenu());
    EXPECT_EQ(mForm->GetSetupMenu()->GetHelpTag(), "Kiv6Options");
    ASSERT_NE(mForm->GetOptionsForm(), nullptr);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), Client(0));
    // Units count from zero inside and from one on screen, so unit 0 reads as 1.
    EXPECT_EQ(mForm->GetOptionsForm()->GetTitle()->GetText(), "Kiv6: 1");
    EXPECT_TRUE(mForm->GetLibraryPanelCanShow());
    cCPRHighlightWidget *highlight = mForm->GetHighlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->objectName(), "CPRDynamicInsertAHighlightWidget");
    EXPECT_EQ(highlight->GetTarget(), CPR_TARGET_DYNAMICS_INSERT_A);
    EXPECT_EQ(highlight->size(), mForm->size());
}

TEST_F(DynamicsInsertFormTest, InsertBHasItsOwnHighlightTarget)
{
    Make(cChannel::INSERT_B);
    EXPECT_EQ(mForm->objectName(), "DynamicsInsertForm: Insert B");
    EXPECT_EQ(mForm->GetHighlight()->objectName(), "CPRDynamicInsertBHighlightWidget");
    EXPECT_EQ(mForm->GetHighlight()->GetTarget(), CPR_TARGET_DYNAMICS_INSERT_B);
}

TEST_F(DynamicsInsertFormTest, ALongNameIsCutTo63Characters)
{
    // Built by hand because Make always passes one of its two short names. The page is not shown,
    // and the host deletes it as its parent.
    mForm = new cDynamicsInsertForm(mHost);
    const std::string name(100, 'x');
    mForm->CreateComponents(cChannel::INSERT_A, name.c_str(), Client(0), InputChannel(0));
    // The limit applies to the name alone: the prefix of 20 characters stays whole and 63 of the
    // 100 letters follow it, 83 in all.
    EXPECT_EQ(mForm->objectName(), QStringLiteral("DynamicsInsertForm: ") + QString(63, 'x'));
}

TEST_F(DynamicsInsertFormTest, SwitchingUnitsSwapsFormsAndReusesEachUnitsOwn)
{
    Make();
    cPravelControlForm *first = mForm->GetControlForm();
    // Unit and channel change in one call. The old control form is hidden and leaves the child
    // forms, but is kept for its unit, as the way back to unit 0 shows.
    mForm->SetDynamicsUnit(Client(3), InputChannel(1));
    cPravelControlForm *third = mForm->GetControlForm();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_EQ(third->GetUnitNumber(), 3);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(mForm->ChildForms().contains(first));
    EXPECT_TRUE(Shown(third));
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), 3);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), Client(3));
    EXPECT_EQ(mForm->GetChannel(), InputChannel(1));

    mForm->SetDynamicsUnit(Client(0), InputChannel(0));
    // The same pointer as at the start proves that the form was kept and not built anew.
    EXPECT_EQ(mForm->GetControlForm(), first);
    EXPECT_EQ(mForm->GetControlFormOf(0), first);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(third));

    // No unit only hides what is on screen.
    mForm->SetDynamicsUnit(nullptr, nullptr);
    EXPECT_FALSE(Shown(first));
    // The page still remembers its last control form although that form is hidden, so a non-null
    // result does not mean that something is on show.
    EXPECT_EQ(mForm->GetControlForm(), first);
    EXPECT_EQ(mForm->GetControlFormOf(3), third);
}

TEST_F(DynamicsInsertFormTest, ChannelsTurningStereoTurnTheirUnitFormsStereoShownOrNot)
{
    Make();
    cPravelControlForm *first = mForm->GetControlForm();
    // Unit 0 goes into the background while still belonging to input 0. The form on show now
    // belongs to input 3, outside the pair, which makes it the control case that must stay mono.
    mForm->SetDynamicsUnit(Client(3), InputChannel(3));
    ASSERT_FALSE(first->IsUnitStereo());
    Configure(true, false);
    // The signal is raised by hand after the settings have changed, because the page reads the
    // channels' stereo state when it hears it.
    emit cTouchScreenModel::Holder()->InputConfigurationChanged();
    EXPECT_TRUE(first->IsUnitStereo());
    EXPECT_FALSE(mForm->GetControlForm()->IsUnitStereo());

    Configure(false, false);
    // The way back takes the other route, a mixer change with its flag off. It refreshes the
    // stereo state too but keeps the forms, unlike the same call with the flag on.
    mForm->MixerConfigurationChanged(false);
    EXPECT_FALSE(first->IsUnitStereo());
    EXPECT_EQ(mForm->GetControlFormOf(0), first);
}

TEST_F(DynamicsInsertFormTest, AMixerConfigurationChangeWithItsFlagDeletesEveryUnitForm)
{
    Make();
    // A QPointer turns null when its object is destroyed, so it can be tested after the deletion
    // where a plain pointer would dangle.
    QPointer<cPravelControlForm> first = mForm->GetControlForm();
    mForm->SetDynamicsUnit(Client(3), InputChannel(3));
    QPointer<cPravelControlForm> third = mForm->GetControlForm();
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    // No events are processed between the signal and these checks, so the forms have to be gone by
    // the time the signal returns; a deferred deletion would not pass.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(mForm->GetControlForm(), nullptr);
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), -1);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), nullptr);
    // Dropping the forms leaves the panel flag alone, so the next unit is bound without another
    // can-show call.
    EXPECT_TRUE(mForm->GetLibraryPanelCanShow());

    mForm->SetDynamicsUnit(Client(0), InputChannel(0));
    ASSERT_NE(mForm->GetControlForm(), nullptr);
    EXPECT_EQ(mForm->GetControlForm()->GetUnitNumber(), 0);
    EXPECT_TRUE(Shown(mForm->GetControlForm()));
}

TEST_F(DynamicsInsertFormTest, MustHideUnbindsAndClosesTheSetupMenuAndCanShowActsOnce)
{
    Make();
    // Right after creating, the flag is set: can-show changes nothing.
    mForm->SetDynamicsLibraryPanelCanShow();
    EXPECT_TRUE(mForm->GetLibraryPanelCanShow());

    mForm->SetDynamicsLibraryPanelMustHide();
    EXPECT_FALSE(mForm->GetLibraryPanelCanShow());
    // Hiding unbinds both the library (-1) and the options form (null), while the control form
    // stays up and is only told of the flag.
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), -1);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), nullptr);
    EXPECT_FALSE(mForm->GetControlForm()->GetLibraryPanelCanShow());
    EXPECT_FALSE(mForm->GetSetupMenu()->IsOpen());

    // A unit put up while hidden stays unbound.
    mForm->SetDynamicsUnit(Client(3), InputChannel(3));
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), -1);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), nullptr);

    mForm->SetDynamicsLibraryPanelCanShow();
    // The second call finds the flag already set and has nothing to do. The first one binds unit
    // 3, which was put up while the flag was off.
    mForm->SetDynamicsLibraryPanelCanShow();
    EXPECT_TRUE(mForm->GetLibraryPanelCanShow());
    EXPECT_EQ(mForm->GetLibraryForm()->GetDynamicsUnit(), 3);
    EXPECT_EQ(mForm->GetOptionsForm()->GetDynamicsUnitClient(), Client(3));
    EXPECT_TRUE(mForm->GetControlForm()->GetLibraryPanelCanShow());
}

TEST_F(DynamicsInsertFormTest, OneFingerIsTrackedAndOthersIgnoredUntilLifted)
{
    Make();
    QTouchDevice *device = QTest::createTouchDevice();
    QWidget *w = mForm;
    // QTest sends a touch sequence when its temporary is destroyed, so each of these statements is
    // one event, and calls chained in one statement arrive together.
    QTest::touchEvent(w, device).press(1, QPoint(10, 10), w);
    EXPECT_TRUE(mForm->IsTrackingTouch());
    // Qt folds the device into the ids.
    const int tracked = mForm->GetTrackedTouchId();
    QTest::touchEvent(w, device).move(1, QPoint(12, 12), w).press(2, QPoint(100, 100), w);
    EXPECT_EQ(mForm->GetTrackedTouchId(), tracked);
    ASSERT_EQ(mForm->GetIgnoredTouchIds().size(), 1);
    EXPECT_NE(mForm->GetIgnoredTouchIds().front(), tracked);
    QTest::touchEvent(w, device).move(1, QPoint(14, 14), w).release(2, QPoint(100, 100), w);
    EXPECT_TRUE(mForm->GetIgnoredTouchIds().isEmpty());
    EXPECT_TRUE(mForm->IsTrackingTouch());
    QTest::touchEvent(w, device).release(1, QPoint(14, 14), w);
    EXPECT_FALSE(mForm->IsTrackingTouch());
}

TEST_F(DynamicsInsertFormTest, ADisabledFormDeclinesTouches)
{
    Make();
    mForm->setEnabled(false);
    QTouchEvent touch(QEvent::TouchBegin);
    // sendEvent returns what the receiver's event handling returned, so false means that the page
    // declined the touch. The event carries no touch points, which the enabled page accepts all
    // the same.
    EXPECT_FALSE(QCoreApplication::sendEvent(mForm, &touch));
    mForm->setEnabled(true);
    QTouchEvent again(QEvent::TouchBegin);
    EXPECT_TRUE(QCoreApplication::sendEvent(mForm, &again));
}

// ------------------------------------------------------------- options form

TEST_F(DynamicsInsertFormTest, TheOptionsFormIsLaidOutAroundItsSwitch)
{
    cDynamicsSetupOptionsForm form(nullptr);
    EXPECT_EQ(form.objectName(), "DynamicsSetupOptionsForm");
    EXPECT_EQ(form.size(), QSize(150, 200));
    EXPECT_EQ(form.GetTitle()->geometry(), QRect(25, 40, 100, 30));
    cLabeledComponent *layout = form.GetSwitchLayout();
    EXPECT_EQ(layout->objectName(), "Kiv6MBCTypeSwitchLayout");
    EXPECT_EQ(layout->width(), 150);
    // At the full width of 150 this comes to 0; the formula states the rule, which is that the
    // block is centred both ways.
    EXPECT_EQ(layout->x(), (150 - layout->width()) / 2);
    EXPECT_EQ(layout->y(), (200 - layout->height()) / 2);
    EXPECT_EQ(form.GetTypeSwitch()->size(), QSize(55, 30));
    // The overlay's geometry equals the switch's own rectangle, starting at 0, 0 and 55 by 30 in
    // size, so it covers the switch and takes the presses in its place.
    EXPECT_EQ(form.GetPressOverlay()->geometry(), form.GetTypeSwitch()->rect());
}

TEST_F(DynamicsInsertFormTest, TheOptionsTitleNamesTheUnitOrItsStereoPair)
{
    // The number shown is the unit plus one. A stereo unit with an even index also names its
    // partner, so 4 gives 5/6, while 5 is the second half of a pair and gives just 6.
    const struct
    {
        int mUnit;
        bool mStereo;
        const char *mTitle;
    } cases[] = {{4, true, "Kiv6: 5/6"}, {4, false, "Kiv6: 5"}, {5, true, "Kiv6: 6"},
                 {5, false, "Kiv6: 6"},  {0, false, "Kiv6: 1"}};
    for (const auto &c : cases)
    {
        // Each case needs a new form, because a client that is already set is ignored: on a shared
        // form the second case would still read 5/6.
        cDynamicsSetupOptionsForm form(nullptr);
        form.SetDynamicsUnitClient(Client(c.mUnit), c.mStereo);
        EXPECT_EQ(form.GetTitle()->GetText(), c.mTitle) << c.mUnit << " " << c.mStereo;
    }
    // The same client again leaves the title as it was.
    cDynamicsSetupOptionsForm form(nullptr);
    form.SetDynamicsUnitClient(Client(4), false);
    form.SetDynamicsUnitClient(Client(4), true);
    EXPECT_EQ(form.GetTitle()->GetText(), "Kiv6: 5");
}

TEST_F(DynamicsInsertFormTest, APressAsksTheUnitAndTheSwitchFollowsOnlyItsAnswer)
{
    cDynamicsSetupOptionsForm form(nullptr);
    form.show();
    form.SetDynamicsUnitClient(Client(5), false);
    ASSERT_EQ(form.GetTypeSwitch()->GetState(), 0);
    // Lets the client's traffic die down first, so that the change seen later comes from the
    // press.
    Settle();
    QSignalSpy pressed(form.GetPressOverlay(), &cColouredWidget::Pressed);
    ClickNearCorner(form.GetPressOverlay());
    EXPECT_EQ(pressed.count(), 1);
    // The press has only sent a request so far; the switch does not move ahead of the unit's
    // answer.
    EXPECT_EQ(form.GetTypeSwitch()->GetState(), 0);
    // The answer reaches the form through Qt's event queue, so every check has to process events
    // first or the switch would not change.
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        QCoreApplication::processEvents();
        return form.GetTypeSwitch()->GetState() == 1;
    }));
    EXPECT_EQ(Client(5)->GetDynamicsType(), DYNAMICS_TYPE_MBC_3_BAND);

    // Unbound, a press asks nothing.
    form.SetDynamicsUnitClient(nullptr, false);
    ClickNearCorner(form.GetPressOverlay());
    // Gives a request, had one been sent, the time to arrive before the type is read again.
    Settle();
    EXPECT_EQ(Client(5)->GetDynamicsType(), DYNAMICS_TYPE_MBC_3_BAND);
}
