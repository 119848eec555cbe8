// The quick set-up page offscreen at factor 1 and 1.5 in its form holder,
// against the real channel model and a controller mirror that links to no
// controller: what the page shows, strips dragged through the page's
// framework onto the controller's strips and swapped there, blocks running
// on into the next layer, the layers and their count, another controller
// model, the mix label, configuration changes and the permission block.
#include "IPCtlrQuickSetupFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"

#include "Support/PermissionProfiles.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

namespace IPCtlrStripAssignFormTestDetail
{
sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}

QStringList Labels(cTabWidget *tabs)
{
    QStringList labels;
    if (tabs != nullptr && tabs->GetActiveGroup() != nullptr)
        for (cTab *tab : tabs->GetActiveGroup()->GetTabs())
            labels << tab->GetLabel();
    return labels;
}

cChannelStripDragSource *Source(cStripDragSourcesFrame *frame, int index)
{
    return frame != nullptr && index < frame->GetSources().size() ? frame->GetSources().at(index) : nullptr;
}

void Tap(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
} // namespace IPCtlrStripAssignFormTestDetail

class IPCtlrStripAssignFormTest : public cIPCtlrQuickSetupFixture
{
protected:
    void MakePage(bool rack = true)
    {
        mPage = new cIPCtlrStripAssignForm(rack, FormTestControlData(), nullptr, Sides(rack));
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, mPage->size());
        mHolder->AboutToShowForm();
        mHolder->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        mHolder.reset();
        mProfiles.reset();
        cIPCtlrQuickSetupFixture::TearDown();
    }
    cIPCtlrChannelStripDropReceiver *Strip(int layer, int strip) const
    {
        cLayerWidget *row = mPage->GetReceiverWidget()->GetLayerWidget(UBYTE(layer));
        return row != nullptr ? qobject_cast<cIPCtlrChannelStripDropReceiver *>(row->GetReceiver(UBYTE(strip)))
                              : nullptr;
    }
    // Press on `from`, move past the threshold and over `onto`, release.
    void Drag(QWidget *from, QWidget *onto, QPoint pressAt = QPoint(-1, -1))
    {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(onto, nullptr);
        mPage->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = pressAt == QPoint(-1, -1) ? from->rect().center() : pressAt;
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, press);
        for (const QPoint &global :
             {from->mapToGlobal(press + QPoint(12, 0)), onto->mapToGlobal(onto->rect().center())})
        {
            QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(from, &move);
        }
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier,
                            from->mapFromGlobal(onto->mapToGlobal(onto->rect().center())));
        QCoreApplication::processEvents();
    }
    // Which layer widgets are shown, by 0-based index.
    QList<int> ShownLayers() const
    {
        QList<int> shown;
        for (int layer = 0; layer < 6; ++layer)
            if (mPage->GetReceiverWidget()->GetLayerWidget(UBYTE(layer))->isVisibleTo(mPage))
                shown << layer;
        return shown;
    }

    cIPCtlrStripAssignForm *mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cPermissionProfiles> mProfiles;
};

TEST_P(IPCtlrStripAssignFormTest, APageShowsTheSourcesTheLayersOfAnNR5AndTheMix)
{
    using namespace IPCtlrStripAssignFormTestDetail;
    MakePage();
    EXPECT_EQ(mPage->objectName(), QStringLiteral("IPCtlrStripAssignForm"));
    EXPECT_EQ(mPage->GetHelpName(), QStringLiteral("IPCtlrQuickSetup"));
    EXPECT_EQ(mPage->size(), ScaledSize(785, 519));
    EXPECT_EQ(Labels(mPage->GetSourceTabWidget()), (QStringList{"Ip", "FX", "Mix", "Mon", "DCA"}));
    EXPECT_EQ(Labels(mPage->GetInputRangeTabWidget()), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    for (const char *name : {"FX Frame", "Mixes Frame: 0", "Monitor Frame", "DCA Frame", "Strip Assign Monitor Widget",
                             "Strip Assign DCA Widget"})
        EXPECT_NE(mPage->findChild<QObject *>(QLatin1String(name)), nullptr) << name;
    cChannelStripDragSource *first = Source(mPage->GetInputFrame(0), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetStripWidget()->GetStyle().mMinimumWidth, Scaled(34));
    ASSERT_NE(mPage->GetMixRangeTabWidget()->GetActiveGroup(), nullptr);
    EXPECT_EQ(mPage->GetMixRangeTabWidget()->GetActiveGroup()->GetTab(0)->objectName(),
              QStringLiteral("Mix Channel Range Tab 0"));
    // The mixes without FX sends: the main, ten groups and ten auxes.
    EXPECT_EQ(Labels(mPage->GetMixRangeTabWidget()), QStringList{"1-21"});
    // FX sends in row 0, returns in row 1.
    const QList<cChannelStripDragSource *> fx = mPage->GetFxFrame()->GetSources();
    ASSERT_FALSE(fx.isEmpty());
    for (cChannelStripDragSource *source : fx)
    {
        const eChannelStripType type = source->GetChannelStripKey().mChannelStripType;
        EXPECT_TRUE(type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL || type == FX_RETURN_CHANNEL);
    }
    EXPECT_EQ(mPage->GetBlockSelectSwitch()->GetLabelText(), QStringLiteral("Block Select"));
    EXPECT_EQ(mPage->GetBlockSelectSwitch()->size(), ScaledSize(100, 30));

    cIPCtlrReceiverWidget *receivers = mPage->GetReceiverWidget();
    ASSERT_NE(receivers, nullptr);
    EXPECT_EQ(receivers->size(), ScaledSize(400, 120));
    EXPECT_EQ(receivers->layout()->contentsMargins(),
              QMargins(Scaled(11), Scaled(11), Scaled(11), Scaled(11)));
    for (int layer = 0; layer < 6; ++layer)
    {
        cLayerWidget *row = receivers->GetLayerWidget(UBYTE(layer));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->objectName(), QStringLiteral("Layer%1").arg(layer + 1));
        EXPECT_EQ(row->GetNextLayer(), layer < 5 ? receivers->GetLayerWidget(UBYTE(layer + 1)) : nullptr);
        EXPECT_EQ(row->GetNumberOfStrips(), 6);
        for (int strip = 0; strip < 6; ++strip)
            EXPECT_EQ(Strip(layer, strip)->objectName(), QStringLiteral("DropReceiver%1").arg(layer * 6 + strip + 1));
    }
    EXPECT_EQ(ShownLayers(), QList<int>{0});
    for (int layer = 0; layer < 6; ++layer)
    {
        cSwitchWidget *button = mPage->GetLayerButton(layer);
        EXPECT_EQ(button->GetLabelText(), QString::number(layer + 1));
        EXPECT_EQ(button->GetStyle(), QStringLiteral("LATCHING_GREY_GREEN"));
        EXPECT_TRUE(button->isVisibleTo(mPage));
    }
    EXPECT_EQ(mPage->GetLayersSelect()->size(), ScaledSize(130, 35));
    EXPECT_EQ(mPage->GetLayersSelect()->Count(), 6);
    EXPECT_EQ(mPage->GetLayersComponent()->findChild<cTextDisplay *>()->GetText(), QStringLiteral("Number of Layers"));
    // The stand-in mirror has six layers.
    EXPECT_EQ(mPage->GetLayersSelect()->CurrentIndex(), 5);

    cChannel *main = Holder()->GetChannelManager()->GetChannel(sChannelStripKey{MAIN_CHANNEL, 0});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(mPage->GetMixLabel()->GetText(), QStringLiteral("Mix:  ") + main->GetName());

    cFormContextMenu *menu = mPage->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHelpTag(), QStringLiteral("QuickSetupOptions"));
    EXPECT_EQ(menu->GetMenuPanel()->GetTitle(), QStringLiteral("Quick Setup Options"));
    EXPECT_EQ(mPage->GetOptionsForm()->size(), ScaledSize(563, 474));
    EXPECT_EQ(mPage->GetOptionsForm()->parentWidget(), menu->GetMenuPanel());

    for (const TextFit::sMisfit &misfit : TextFit::Check(mPage, QStringLiteral("QuickSetup")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(IPCtlrStripAssignFormTest, ADroppedStripIsAssignedThroughTheManagerAndTwoStripsSwap)
{
    using namespace IPCtlrStripAssignFormTestDetail;
    MakePage();
    Drag(Source(mPage->GetInputFrame(0), 2), Strip(0, 1));
    EXPECT_EQ(mManager->GetAssignment(0, 1).mChannel, Input(2));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Strip(0, 1)->GetChannelStripKey() == Input(2); }))
        << "the strip never showed the input";
    Drag(Source(mPage->GetInputFrame(0), 7), Strip(0, 4));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return Strip(0, 4)->GetChannelStripKey() == Input(7); }));

    Drag(Strip(0, 1), Strip(0, 4));
    EXPECT_EQ(mManager->GetAssignment(0, 1).mChannel, Input(7));
    EXPECT_EQ(mManager->GetAssignment(0, 4).mChannel, Input(2));
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] {
        return Strip(0, 1)->GetChannelStripKey() == Input(7) && Strip(0, 4)->GetChannelStripKey() == Input(2);
    }));
}

// Block Select on: inputs 3 to 5 dropped on the last strip of layer 1 run
// on into layer 2.
TEST_P(IPCtlrStripAssignFormTest, ABlockRunsOnIntoTheNextLayer)
{
    using namespace IPCtlrStripAssignFormTestDetail;
    MakePage();
    cStripDragSourcesFrame *frame = mPage->GetInputFrame(0);
    Tap(mPage->GetBlockSelectSwitch());
    ASSERT_TRUE(frame->IsBlockSelectOn());
    Tap(Source(frame, 2));
    Tap(Source(frame, 4));
    cChannelBlockDragSource *block = frame->GetBlockSource();
    ASSERT_EQ(block->GetDraggableMembers().size(), 3);
    Drag(block, Strip(0, 5), block->mapFromGlobal(Source(frame, 2)->mapToGlobal(Source(frame, 2)->rect().center())));
    EXPECT_EQ(mManager->GetAssignment(0, 5).mChannel, Input(2));
    EXPECT_EQ(mManager->GetAssignment(1, 0).mChannel, Input(3));
    EXPECT_EQ(mManager->GetAssignment(1, 1).mChannel, Input(4));
    EXPECT_EQ(mManager->GetAssignment(1, 2).mChannel, (sChannelStripKey{NO_CHANNEL_STRIP, 0}));
}

TEST_P(IPCtlrStripAssignFormTest, TheLayerCountEnablesItsButtonsAndMovesEditingBackIntoRange)
{
    MakePage();
    // A layer press shows only that layer and tells the manager.
    Release(mPage->GetLayerButton(3));
    EXPECT_EQ(mManager->GetState().mScreenLayer, 3);
    EXPECT_EQ(ShownLayers(), QList<int>{3});

    // Two layers while layer 4 is edited: buttons 3 to 6 off, layer 1 edited.
    mPage->GetLayersSelect()->SetCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetNumberOfLayers(), 2);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(mPage->GetLayerButton(layer)->isEnabled(), layer < 2) << layer;
    EXPECT_EQ(mManager->GetState().mScreenLayer, 0);
    EXPECT_EQ(ShownLayers(), QList<int>{0});
    EXPECT_EQ(mPage->GetLayerRadio()->GetSelectedButton(), mPage->GetLayerButton(0));

    // The manager's own change shows too; the selector sends nothing back.
    QSignalSpy counts(mManager.get(), &cIPCtlrUIManager::NumberOfLayersUpdated);
    mManager->SetNumberOfLayers(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(mPage->GetLayersSelect()->CurrentIndex(), 3);
    EXPECT_TRUE(mPage->GetLayerButton(3)->isEnabled());
    EXPECT_FALSE(mPage->GetLayerButton(4)->isEnabled());
    mManager->UILayerChange(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownLayers(), QList<int>{2});

    cTraceCollector traces;
    emit mManager->NumberOfLayersUpdated(7);
    EXPECT_EQ(traces.Count(QStringLiteral("NumLayers 7 out of range")), 1);
    EXPECT_EQ(mPage->GetLayersSelect()->CurrentIndex(), 3);
}

TEST_P(IPCtlrStripAssignFormTest, AnNR2HasOneStripAndNoLayerControlsAndItsOldStripsLeaveTheFramework)
{
    MakePage();
    Release(mPage->GetBlockSelectSwitch());
    ASSERT_EQ(mPage->GetBlockSelectSwitch()->GetState(), 1);
    QPointer<cIPCtlrChannelStripDropReceiver> old = Strip(0, 0);
    mManager->SelectUnit(0, IPCTLR_MANAGER_TYPE_2);
    QCoreApplication::processEvents();
    EXPECT_EQ(mPage->GetStripsPerLayer(), 1);
    EXPECT_TRUE(old.isNull());
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_FALSE(mPage->GetLayerButton(layer)->isVisibleTo(mPage));
    EXPECT_FALSE(mPage->GetBlockSelectSwitch()->isVisibleTo(mPage));
    EXPECT_FALSE(mPage->GetLayersComponent()->isVisibleTo(mPage));
    EXPECT_EQ(mPage->GetBlockSelectSwitch()->GetState(), 0);
    // The framework holds no strip that went.
    mPage->GetDragAndDropFramework()->UpdateReceiverGeometry();
    EXPECT_TRUE(mPage->GetDragAndDropFramework()->ReceiverRects().isEmpty());

    // The strips come back as the manager reports them.
    emit mManager->CCSettingChanged(0, 0);
    emit mManager->CCSettingChanged(0, 1);
    ASSERT_NE(Strip(0, 0), nullptr);
    EXPECT_EQ(Strip(0, 0)->objectName(), QStringLiteral("DropReceiver1"));
    EXPECT_EQ(Strip(0, 1), nullptr);
    mPage->GetDragAndDropFramework()->UpdateReceiverGeometry();
    EXPECT_EQ(mPage->GetDragAndDropFramework()->ReceiverRects().size(), 1);
}

TEST_P(IPCtlrStripAssignFormTest, TheMixLabelFollowsTheMixAndItsName)
{
    MakePage();
    cChannelManager *channels = Holder()->GetChannelManager();
    cChannel *aux = channels->GetChannel(sChannelStripKey{MONO_AUX_CHANNEL, 2});
    ASSERT_NE(aux, nullptr);
    mManager->SetMixChannelKey(sChannelStripKey{MONO_AUX_CHANNEL, 2});
    QCoreApplication::processEvents();
    EXPECT_EQ(mPage->GetMixLabel()->GetText(), QStringLiteral("Mix:  ") + aux->GetName());
    const QString numbered = QStringLiteral("Mix:  ") + cProjectUIUtility::GetChannelTypeFullName(MONO_AUX_CHANNEL, true) +
                             QStringLiteral(" 3");
    const struct
    {
        const char *mName;
        QString mShown;
    } cases[] = {{"12", numbered}, {"Wedges", QStringLiteral("Mix:  Wedges")}, {"12a", QStringLiteral("Mix:  12a")}};
    for (const auto &c : cases)
    {
        emit aux->ChannelNameChanged(QString::fromLatin1(c.mName), aux);
        EXPECT_EQ(mPage->GetMixLabel()->GetText(), c.mShown) << c.mName;
    }
    // Another mix: the old one's renames no longer reach the label.
    mManager->SetMixChannelKey(sChannelStripKey{NO_CHANNEL_STRIP, 0});
    QCoreApplication::processEvents();
    const QString mainLabel = mPage->GetMixLabel()->GetText();
    emit aux->ChannelNameChanged(QStringLiteral("Drums"), aux);
    EXPECT_EQ(mPage->GetMixLabel()->GetText(), mainLabel);
}

TEST_P(IPCtlrStripAssignFormTest, AnInputConfigurationChangeRebuildsTheInputTabsAndKeepsTheStrips)
{
    using namespace IPCtlrStripAssignFormTestDetail;
    MakePage();
    mManager->ChannelStripAssigned(0, 3, Input(5), sChannelStripKey{NO_CHANNEL_STRIP, 0});
    QCoreApplication::processEvents();
    const struct
    {
        std::initializer_list<int> mPairs;
        QStringList mLabels;
    } cases[] = {{{0}, {"1-33", "34-65", "66-97", "98-128"}}, {{}, {"1-32", "33-64", "65-96", "97-128"}}};
    for (const auto &c : cases)
    {
        QPointer<cTabWidget> old = mPage->GetInputRangeTabWidget();
        Release(mPage->GetBlockSelectSwitch());
        const tIdentificationBytes table = cRackDiscoveryFixture::Table(c.mPairs);
        mRack.Change(cRackDiscoveryFixture::INPUT_CONFIGURATION, table);
        ASSERT_TRUE(cRackDiscoveryFixture::RackReports(table));
        Holder()->NewInputConfiguration();
        QCoreApplication::processEvents();
        EXPECT_EQ(Labels(mPage->GetInputRangeTabWidget()), c.mLabels);
        EXPECT_EQ(mPage->GetBlockSelectSwitch()->GetState(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull());
        EXPECT_EQ(Strip(0, 3)->GetChannelStripKey(), Input(5));
    }
    // The new sources drag as the old ones did.
    Drag(Source(mPage->GetInputFrame(1), 0), Strip(0, 0));
    EXPECT_EQ(mManager->GetAssignment(0, 0).mChannel, Input(32));
}

TEST_P(IPCtlrStripAssignFormTest, WithoutTheSetupPermissionThePageIsBlocked)
{
    {
        cSyscallPollLocker lock;
        mProfiles = std::make_unique<cPermissionProfiles>();
    }
    MakePage();
    cPermissionBlockingWidget *cover = mPage->GetPermissionBlocker();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetPermission(), eUserPermissions(42));
    EXPECT_FALSE(cover->IsBlocking());
    mProfiles->Refuse({42});
    EXPECT_TRUE(cCoreRunner::WaitWithEvents([&] { return cover->IsBlocking(); }));
}

TEST(IPCtlrStripBackendTest, HoldsItsColourAndTextObjectsWhichStartEmptyAndSignalTheirColour)
{
    cIPCtlrStripBackend backend(3);
    const QList<QObject *> objects = backend.property("colourAndTextObjects").value<QList<QObject *>>();
    ASSERT_EQ(objects.size(), 3);
    auto *first = qobject_cast<cColourAndTextObject *>(objects.first());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &backend);
    EXPECT_EQ(first->property("colour").value<QColor>(), QColor(0, 0, 0, 0));
    EXPECT_TRUE(first->property("text1").toString().isEmpty());
    QSignalSpy colours(first, &cColourAndTextObject::ColourChanged);
    first->SetColour(Qt::red);
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(first->property("colour").value<QColor>(), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Scalings, IPCtlrStripAssignFormTest, testing::Values(1.0, 1.5));
