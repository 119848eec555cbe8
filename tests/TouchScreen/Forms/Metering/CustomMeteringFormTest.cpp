// The custom meter page offscreen on the real channel model, with the real
// custom metering manager client following a custom metering manager in
// this process: layouts stored through the client become rows of meter
// strips, gaps and FX strips that follow their units; the hint, the
// margins, the strips' names, the setup popup with the layout editor, and
// the bounded waits on the system builder.
#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace CustomMeteringFormTestDetail
{
using tLayout = QList<QList<sChannelStripKey>>;

QWidget *gDialog = nullptr;
QWidget *DialogForType(int)
{
    return gDialog;
}

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    return sChannelStripKey{type, number};
}

// Four mono groups and two mono auxes beside the FX sends asked for.
sMixerConfigurationSettings Mixer(UBYTE monoFXSends, UBYTE stereoFXSends)
{
    return MakeMixerConfiguration(4, 0, monoFXSends, stereoFXSends, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1);
}
} // namespace CustomMeteringFormTestDetail

class CustomMeteringFormTest : public testing::TestWithParam<double>
{
protected:
    using tLayout = CustomMeteringFormTestDetail::tLayout;
    using H = cUIManagerHolder;

    void SetUp() override
    {
        using namespace CustomMeteringFormTestDetail;
        mMixer = Mixer(2, 2);
        sRackConfiguration::SetReader([this] {
            sRackConfiguration rack;
            rack.mMixerConfiguration = mMixer;
            return rack;
        });
        // The surface's manager (pages in memory only), there before the
        // client looks for it.
        const cUIManagerHolder::tFactory client = [this](const H::sHeldObjectContext &context) -> QObject * {
            {
                cSyscallPollLocker lock;
                mManager = MakeNetObject<cCustomMeteringManager>(QString());
            }
            return new cCustomMeteringManagerClient(context.mSurfacePrefix);
        };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_FX_RACK, {}},
                                                               {H::HELD_CUSTOM_METERING_MANAGER_CLIENT, client}});
        cProjectUIUtility::Init();
        ASSERT_NE(Client(), nullptr);
        // The client's own links first: they are queued ahead of the ones
        // that never get made, and the builder is emptied from here on.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return ClientLinked(); }));
        ApplyMixer();
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return Client()->IsManagerFound(); }));

        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags(),
                                                         nullptr);
        mDialog->resize(int(1024 * S()), int(768 * S()));
        gDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&DialogForType);
        mPage = MakePage(0, false, false);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mPage, QSize(790, 557));
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mDialog->show();
        mHolder->show();
    }
    void TearDown() override
    {
        SettleBuilder();
        mHolder.reset();
        mPage = nullptr;
        mDialog.reset();
        SetUserInterfaceDialogGetter(nullptr);
        CustomMeteringFormTestDetail::gDialog = nullptr;
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        mModel.reset();
        sRackConfiguration::SetReader({});
    }

    double S() const { return GetParam(); }
    int Scaled(int length) const { return int(length * S()); }
    static cCustomMeteringManagerClient *Client() { return H::Instance()->GetCustomMeteringManagerClient(); }
    // The model's links to the units it lacks (and the strips' links to the
    // meters they lack) never get made: the builder drops them, so that a
    // page need not wait for it.
    static void SettleBuilder()
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // Every page of the manager has a listener: the client hears the
    // manager's answers.
    bool ClientLinked() const
    {
        cSyscallPollLocker lock;
        for (int set = 0; set < CustomMeteringProtocol::NUMBER_OF_SETS; ++set)
            if (mManager->GetNumberOfInformListItems(UWORD(CustomMeteringProtocol::P_FIRST + set)) == 0)
                return false;
        return true;
    }
    // Pages beside the one under test take a parent name of their own: the
    // names of their meter drivers stay unique.
    cCustomMeteringForm *MakePage(UBYTE screen, bool singleRow, bool keepMargins,
                                  const QString &parentName = QStringLiteral("Metering Screen"))
    {
        SettleBuilder();
        return new cCustomMeteringForm(*mDialog, parentName, screen, singleRow, keepMargins, nullptr);
    }
    // The mixer configuration the rack reports, taken in by the channels
    // and announced as the program does.
    void ApplyMixer()
    {
        SettleBuilder();
        cChannelManager *channels = H::Instance()->GetChannelManager();
        channels->NewMixerConfiguration(mMixer, channels->GetInputConfiguration(), false);
        emit H::Instance()->MixerConfigurationChanged(false);
    }
    // Stores the layout on the surface's manager through the client and
    // waits for the page of that screen to have taken it.
    void Store(const tLayout &layout, UBYTE screen = 0)
    {
        SettleBuilder();
        Client()->SetCustomMetering(layout, screen);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return Client()->GetCustomMetering(screen) == layout; }));
        // The page hears it through one more queued call.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    cStripLayoutManager *Layout() const { return mPage->GetStripLayout(); }
    const QList<cChannelStripWidget *> &Row(int row) const { return Layout()->StripsOfRow(row); }
    QMargins PanelMargins() const { return mPage->GetPanelLayout()->contentsMargins(); }
    static cChannelStripWithMeters *Metered(cChannelStripWidget *strip)
    {
        return dynamic_cast<cChannelStripWithMeters *>(strip);
    }
    static cFXUnit *Unit(int unit) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(unit)); }
    // The start of the names the strip's meter drivers are made from.
    QString DriverPrefix(int column, int row) const
    {
        return QStringLiteral("Un Metering Screen, User\u00a01 x%1y%2 ").arg(column).arg(row);
    }

    sMixerConfigurationSettings mMixer;
    tNetObjectPtr<cCustomMeteringManager> mManager;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cCustomMeteringForm *mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

INSTANTIATE_TEST_SUITE_P(Scales, CustomMeteringFormTest, testing::Values(1.0, 1.25));

TEST_P(CustomMeteringFormTest, AnEmptyLayoutShowsOnlyTheHint)
{
    EXPECT_EQ(mPage->objectName(), QStringLiteral("CustomMeteringForm 0"));
    EXPECT_EQ(mPage->GetName(), QStringLiteral("User\u00a01"));
    EXPECT_EQ(cCustomMeteringForm::GetName(3), QStringLiteral("User\u00a04"));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("CustomMeters"));
    EXPECT_EQ(mPage->GetFullParentName(2, 0), QStringLiteral("Metering Screen, User\u00a01 x2y0"));

    const auto hintOnly = [&] {
        EXPECT_TRUE(mPage->GetHint()->isVisible());
        EXPECT_FALSE(Layout()->isVisible());
        EXPECT_TRUE(mPage->findChildren<cChannelStripWithMeters *>().isEmpty());
    };
    hintOnly();
    auto *text = mPage->GetHint()->findChild<cTextDisplay *>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), QStringLiteral("Enter Setup to add meters"));
    auto *icon = mPage->GetHint()->findChild<cImageWidget *>(QStringLiteral("HintIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(qRound(50 * S()), qRound(50 * S())));
    // The hint stands in the panel, clear of its edges.
    const QRect hint(mPage->GetHint()->mapTo(mPage->GetPanel(), QPoint(0, 0)), mPage->GetHint()->size());
    EXPECT_TRUE(mPage->GetPanel()->rect().contains(hint));

    // Rows with nothing in them are no better.
    Store({{}, {}});
    hintOnly();
    // A strip appears: the hint goes.
    Store({{CustomMeteringFormTestDetail::Key(INPUT_CHANNEL, 0)}});
    EXPECT_FALSE(mPage->GetHint()->isVisible());
    EXPECT_TRUE(Layout()->isVisible());
    Store({});
    hintOnly();
}

TEST_P(CustomMeteringFormTest, ARowOfInputsAndABlankBecomesMeterStripsNamedByTheirPlace)
{
    using CustomMeteringFormTestDetail::Key;
    Store({{Key(INPUT_CHANNEL, 0), Key(NO_CHANNEL_STRIP, 0), Key(INPUT_CHANNEL, 1)}});
    ASSERT_EQ(Layout()->RowCount(), 1);
    ASSERT_EQ(Row(0).size(), 3);

    cChannelStripWithMeters *first = Metered(Row(0)[0]);
    cChannelStripWithMeters *third = Metered(Row(0)[2]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->GetChannelStripKey(), Key(INPUT_CHANNEL, 0));
    EXPECT_EQ(third->GetChannelStripKey(), Key(INPUT_CHANNEL, 1));
    EXPECT_EQ(first->objectName(), QStringLiteral("ChannelStripRow0Column0"));
    EXPECT_EQ(third->objectName(), QStringLiteral("ChannelStripRow0Column2"));
    // Each strip's meters are named after its place on the page.
    EXPECT_TRUE(first->GetMainMeterName().startsWith(DriverPrefix(0, 0))) << first->GetMainMeterName().toStdString();
    EXPECT_TRUE(third->GetMainMeterName().startsWith(DriverPrefix(2, 0))) << third->GetMainMeterName().toStdString();
    EXPECT_TRUE(first->GetMainMeterName().endsWith(
        QStringLiteral(" %1 ").arg(QLatin1String(ChannelStripMeterProtocol::MAIN_METER))));
    // The gain-reduction meters' drivers are linked by the names they were
    // made with, no-break space and all.
    ASSERT_NE(first->GetCompGRWrapper(), nullptr);
    const QString compGR = QStringLiteral("1 1 %1 ").arg(QLatin1String(ChannelStripMeterProtocol::COMP_GR_METER));
    EXPECT_EQ(first->GetCompGRWrapper()->GetObjectName(), DriverPrefix(0, 0) + compGR);
    ASSERT_NE(first->GetMainMeter(), nullptr);
    EXPECT_EQ(first->GetMainMeter()->width(), Scaled(11));
    EXPECT_GE(first->minimumWidth(), Scaled(27));

    // The blank keeps its place as a gap of one strip's width.
    cChannelStripWidget *gap = Row(0)[1];
    EXPECT_EQ(Metered(gap), nullptr);
    EXPECT_TRUE(gap->IsSpacer());
    EXPECT_EQ(gap->width(), Scaled(27));
    EXPECT_LT(first->geometry().right(), gap->geometry().left());
    EXPECT_LE(gap->geometry().right(), third->geometry().left());

    // One row sits in the middle of the panel.
    EXPECT_EQ(PanelMargins(), QMargins(Scaled(3), Scaled(70), Scaled(3), Scaled(70)));
    EXPECT_TRUE(mPage->GetHint()->isHidden());
}

TEST_P(CustomMeteringFormTest, TwoRowsKeepTheNarrowMarginsAndTheFlagsLimitTheRows)
{
    using CustomMeteringFormTestDetail::Key;
    const tLayout twoRows = {{Key(INPUT_CHANNEL, 0)}, {Key(MONO_GROUP_CHANNEL, 1), Key(INPUT_CHANNEL, 2)}};
    Store(twoRows);
    ASSERT_EQ(Layout()->RowCount(), 2);
    EXPECT_EQ(Row(0).size(), 1);
    ASSERT_EQ(Row(1).size(), 2);
    EXPECT_EQ(Row(1)[1]->objectName(), QStringLiteral("ChannelStripRow1Column1"));
    EXPECT_TRUE(Metered(Row(1)[0])->GetMainMeterName().startsWith(DriverPrefix(0, 1)));
    EXPECT_EQ(PanelMargins(), QMargins(Scaled(3), Scaled(10), Scaled(3), Scaled(10)));
    EXPECT_LT(Row(0)[0]->mapTo(mPage, QPoint()).y(), Row(1)[0]->mapTo(mPage, QPoint()).y());

    // A single-row page shows the first row alone, centred; one that keeps
    // its margins keeps them.
    std::unique_ptr<cCustomMeteringForm> single(MakePage(0, true, false, QStringLiteral("Single")));
    ASSERT_EQ(single->GetStripLayout()->RowCount(), 1);
    EXPECT_EQ(single->GetStripLayout()->StripsOfRow(0).size(), 1);
    EXPECT_EQ(single->GetPanelLayout()->contentsMargins().top(), Scaled(70));
    std::unique_ptr<cCustomMeteringForm> kept(MakePage(0, true, true, QStringLiteral("Kept")));
    EXPECT_EQ(kept->GetPanelLayout()->contentsMargins().top(), Scaled(10));
    EXPECT_EQ(kept->GetPanelLayout()->contentsMargins().bottom(), Scaled(10));
    SettleBuilder();
    single.reset();
    kept.reset();
}

// Keys beyond the configuration: an FX send past the configured count
// keeps its place as a gap; any other channel the rack lacks gives nothing
// and the row closes up.
TEST_P(CustomMeteringFormTest, KeysBeyondTheConfigurationGiveAGapOrNothing)
{
    using CustomMeteringFormTestDetail::Key;
    Store({{Key(MONO_FX_SEND_CHANNEL, 3), Key(INPUT_CHANNEL, 0)},
           {Key(MONO_GROUP_CHANNEL, 4), Key(INPUT_CHANNEL, 1), Key(STEREO_FX_SEND_CHANNEL, 2)}});
    ASSERT_EQ(Layout()->RowCount(), 2);
    ASSERT_EQ(Row(0).size(), 2);
    EXPECT_TRUE(Row(0)[0]->IsSpacer());
    EXPECT_EQ(Row(0)[0]->width(), Scaled(27));
    EXPECT_EQ(Row(0)[1]->GetChannelStripKey(), Key(INPUT_CHANNEL, 0));
    // No fifth group: input 2 moves up to the front, keeping the name of its
    // entry.
    ASSERT_EQ(Row(1).size(), 2);
    EXPECT_EQ(Row(1)[0]->GetChannelStripKey(), Key(INPUT_CHANNEL, 1));
    EXPECT_EQ(Row(1)[0]->objectName(), QStringLiteral("ChannelStripRow1Column1"));
    EXPECT_TRUE(Row(1)[1]->IsSpacer());
    for (cChannelStripWithMeters *strip : mPage->findChildren<cChannelStripWithMeters *>())
        EXPECT_NE(strip->GetChannelStripKey().mChannelStripType, MONO_GROUP_CHANNEL);

    // With more sends configured the same key is a strip.
    mMixer = CustomMeteringFormTestDetail::Mixer(4, 2);
    ApplyMixer();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Row(0).isEmpty());
    EXPECT_NE(Metered(Row(0)[0]), nullptr);
    EXPECT_EQ(Row(0)[0]->GetChannelStripKey(), Key(MONO_FX_SEND_CHANNEL, 3));
    EXPECT_EQ(Row(0)[0]->objectName(), QStringLiteral("MonoFXChannelStripRow0Column0"));
}

TEST_P(CustomMeteringFormTest, FXStripsShowWhileTheirUnitUsesItsSendOrReturn)
{
    using CustomMeteringFormTestDetail::Key;
    mMixer = CustomMeteringFormTestDetail::Mixer(4, 2);
    ApplyMixer();
    Store({{Key(MONO_FX_SEND_CHANNEL, 1), Key(STEREO_FX_SEND_CHANNEL, 0), Key(FX_RETURN_CHANNEL, 2)}});
    ASSERT_EQ(Row(0).size(), 3);
    cChannelStripWidget *mono = Row(0)[0];
    cChannelStripWidget *stereo = Row(0)[1];
    cChannelStripWidget *fxReturn = Row(0)[2];
    EXPECT_EQ(mono->objectName(), QStringLiteral("MonoFXChannelStripRow0Column0"));
    EXPECT_EQ(stereo->objectName(), QStringLiteral("StereoFXChannelStripRow0Column1"));
    EXPECT_EQ(fxReturn->objectName(), QStringLiteral("FXReturnChannelStripRow0Column2"));
    // No unit uses its send or return yet.
    EXPECT_FALSE(mono->isVisibleTo(mPage));
    EXPECT_FALSE(stereo->isVisibleTo(mPage));
    EXPECT_FALSE(fxReturn->isVisibleTo(mPage));

    // The first stereo send comes after the four mono sends: unit 4.
    Unit(0)->NetworkFXSendIsShort(true);
    EXPECT_FALSE(stereo->isVisibleTo(mPage));
    Unit(4)->NetworkFXSendIsShort(true);
    EXPECT_TRUE(stereo->isVisibleTo(mPage));
    Unit(1)->NetworkFXSendIsShort(true);
    EXPECT_TRUE(mono->isVisibleTo(mPage));
    // A return follows the unit's return, not its send.
    Unit(2)->NetworkFXSendIsShort(true);
    EXPECT_FALSE(fxReturn->isVisibleTo(mPage));
    Unit(2)->NetworkFXReturnIsShort(true);
    EXPECT_TRUE(fxReturn->isVisibleTo(mPage));
    Unit(4)->NetworkFXSendIsShort(false);
    EXPECT_FALSE(stereo->isVisibleTo(mPage));

    // A rebuilt page starts from the units' flags as they stand.
    SettleBuilder();
    emit H::Instance()->InputConfigurationChanged();
    ASSERT_EQ(Row(0).size(), 3);
    EXPECT_TRUE(Row(0)[0]->isVisibleTo(mPage));
    EXPECT_FALSE(Row(0)[1]->isVisibleTo(mPage));
    EXPECT_TRUE(Row(0)[2]->isVisibleTo(mPage));
}

TEST_P(CustomMeteringFormTest, AnotherScreensLayoutLeavesThePageUntouched)
{
    using CustomMeteringFormTestDetail::Key;
    Store({{Key(INPUT_CHANNEL, 0), Key(INPUT_CHANNEL, 1)}});
    ASSERT_EQ(Row(0).size(), 2);
    const QPointer<cChannelStripWidget> first = Row(0)[0];
    const QPointer<cChannelStripWidget> second = Row(0)[1];
    const QMargins margins = PanelMargins();

    std::unique_ptr<cCustomMeteringForm> other(MakePage(2, false, false));
    EXPECT_EQ(other->objectName(), QStringLiteral("CustomMeteringForm 2"));
    Store({{Key(INPUT_CHANNEL, 5)}, {Key(INPUT_CHANNEL, 6)}}, 2);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return other->GetStripLayout()->RowCount() == 2; }));
    EXPECT_TRUE(Metered(other->GetStripLayout()->StripsOfRow(0)[0])
                    ->GetMainMeterName()
                    .startsWith(QStringLiteral("Un Metering Screen, User\u00a03 x0y0 ")));

    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(Row(0).size(), 2);
    EXPECT_EQ(Layout()->RowCount(), 1);
    EXPECT_EQ(PanelMargins(), margins);
    // Nor does a layout for a screen that does not exist.
    mPage->CustomMeteringChanged({}, 4);
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(mPage->GetHint()->isVisible());
    SettleBuilder();
    other.reset();
}

TEST_P(CustomMeteringFormTest, TheSetupSwitchAndATouchOpenTheEditorInAScreenWidePopup)
{
    auto *menu = mPage->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mPage->GetContextMenu(), menu);
    EXPECT_TRUE(menu->IsPermissionGuarded());
    EXPECT_EQ(menu->GetHelpTag(), QStringLiteral("CustomMeteringSetup"));
    cStyledPanel *panel = menu->GetMenuPanel();
    EXPECT_EQ(panel->size(), QSize(qRound(920 * S()), qRound(595 * S())));
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // Centred in the screen, not in the page.
    EXPECT_EQ(menu->geometry(), QRect(0, 0, int(1024 * S()), int(768 * S())));
    cCustomMeteringEditMenu *editor = mPage->GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetLayoutIndex(), 0);
    EXPECT_EQ(editor->parentWidget(), panel);
    EXPECT_EQ(editor->geometry(), QRect(0, 0, int(920 * S()), int(595 * S())));
    auto *title = menu->GetColouredWidget()->findChild<cTextDisplay *>(QStringLiteral("Setup Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), QStringLiteral("Custom Meter Setup"));

    cUISetupSwitchManager *setup = mPage->GetSetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(menu->GetColouredWidget()->isVisible());
    emit setup->SetupSwitchState(true);
    ASSERT_TRUE(menu->GetColouredWidget()->isVisible());
    QTest::mousePress(menu->GetColouredWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(mDialog->GetOverrideHelpTags().value(0), QStringLiteral("CustomMeteringSetup"));

    // The editor asks to close: with nothing changed it may.
    QSignalSpy closed(menu, &cFormContextMenu::Closed);
    emit editor->RequestClose();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(menu->parentWidget(), mPage);
}

TEST_P(CustomMeteringFormTest, APageClosedWithItsPopupOpenGivesTheSetupBack)
{
    cFormContextMenu *open = mPage->GetSetupMenu();
    open->Open();
    ASSERT_TRUE(open->IsOpen());
    ASSERT_TRUE(open->isVisible());
    EXPECT_NE(open->parentWidget(), mPage);
    cUISetupSwitchManager *setup = mPage->GetSetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    const QPointer<cFormContextMenu> menu = open;
    const QPointer<cCustomMeteringEditMenu> editor = mPage->GetEditor();
    // The holder takes its page with it.
    SettleBuilder();
    mHolder.reset();
    mPage = nullptr;
    EXPECT_TRUE(menu.isNull());
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    EXPECT_TRUE(mDialog->GetOverrideHelpTags().isEmpty());
}

// A builder that stays busy, making no link, holds a rebuild up for the
// shared wait's limit, without holding the screen, and the page's closing
// for about a second at most; each says so.
TEST_P(CustomMeteringFormTest, ABuilderThatStaysBusyDelaysARebuildOnlySoLong)
{
    using CustomMeteringFormTestDetail::Key;
    std::unique_ptr<cCustomMeteringForm> page(MakePage(1, false, false));
    // Nothing in the builder's queue: the busy flag is the test's.
    SettleBuilder();
    cTraceCollector traces;
    gSystemBuilder->EnterBusy();
    QElapsedTimer waited;
    waited.start();
    page->CustomMeteringChanged({{Key(NO_CHANNEL_STRIP, 0)}}, 1);
    EXPECT_TRUE(page->IsRebuildPending()) << "returned at once while the builder is busy";
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !page->IsRebuildPending(); }));
    EXPECT_GE(waited.elapsed(), cSystemBuilderIdleWait::LIMIT_MS);
    EXPECT_EQ(page->GetStripLayout()->StripsOfRow(0).size(), 1);
    page.reset();
    gSystemBuilder->ExitBusy();
    EXPECT_EQ(traces.Count("stayed busy"), 2);
}

// The metering screen deletes its pages with itself: a page of strips goes
// as a child of a parent that is already going.
TEST_P(CustomMeteringFormTest, APageOfStripsGoesWithItsParent)
{
    using CustomMeteringFormTestDetail::Key;
    Store({{Key(INPUT_CHANNEL, 3), Key(MONO_GROUP_CHANNEL, 0)}}, 1);
    auto parent = std::make_unique<QWidget>();
    SettleBuilder();
    auto *page = new cCustomMeteringForm(*mDialog, QStringLiteral("Parent Test"), 1, false, false, parent.get());
    ASSERT_EQ(page->GetStripLayout()->StripsOfRow(0).size(), 2);
    const QPointer<cChannelStripWidget> strip = page->GetStripLayout()->StripsOfRow(0).first();
    const QPointer<cCustomMeteringEditMenu> editor = page->GetEditor();
    SettleBuilder();
    parent.reset();
    EXPECT_TRUE(strip.isNull());
    EXPECT_TRUE(editor.isNull());
}
