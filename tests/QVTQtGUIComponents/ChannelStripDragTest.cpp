// Dragging strips and blocks of strips through the real drag-and-drop
// framework, against the real UI channel model on a running core: the
// drag threshold, the floating strip's icons, block indexes, the members
// and placement of a dragged block, its fit messages over a layer of bank
// strips, and the block's clearing.
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragProducer.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace ChannelStripDragTestDetail
{
// A strip target as the framework sees one.
class cTarget : public QWidget, public cDropReceiver
{
public:
    // The fixed size gives the target a known rectangle without a layout, so a drag can be aimed
    // at its centre.
    explicit cTarget(QWidget *parent) : QWidget(parent) { setFixedSize(40, 100); }
    QWidget *GetReceiverWidget() override { return this; }
    void DropAction(cDragSource *source) override { mDropped = source; }
    void HoverEnter(cDragSource *) override {}
    void HoverLeave() override {}
    // The last source dropped here, or null. It is not owned, and only compared by the tests.
    cDragSource *mDropped = nullptr;
};

// A strip that may not be moved, as the frames make them.
class cFixedSource : public cChannelStripDragSource
{
public:
    using cChannelStripDragSource::cChannelStripDragSource;
    // Reaches the protected flag from a subclass. A block lists such a strip among its members but
    // does not carry it along.
    void Fix() { mDraggable = false; }
};

// Casts plain numbers, so that a test can also make keys with types that are not valid, such as
// 19. Key(0, 0) stands for an empty strip throughout.
sChannelStripKey Key(int type, int number)
{
    return sChannelStripKey{eChannelStripType(type), UBYTE(number)};
}
constexpr int INPUT = 1;
constexpr int FX_RETURN = 12;
constexpr int STRIP_WIDTH = 34;

// Sets up a running core, the channel model and a host window with the drag-and-drop framework. A
// test places sources and targets in the host, calls Settle and then sends mouse events with Send;
// what follows comes from the framework itself. Some tests skip the framework and call the hover
// and drop methods directly.
class ChannelStripDragTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<cChannel *>("cChannel*");
        cProjectFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mRack.mMixerConfiguration = sMixerConfigurationSettings::Default();
        // The reader captures this fixture, so TearDown has to take it out again before the
        // fixture goes.
        sRackConfiguration::SetReader([this] { return mRack; });
        sInputConfigurationSettings input;
        {
            // The objects held in a tNetObjectPtr are created and released with this lock held,
            // here and in the tests below.
            cSyscallPollLocker lock;
            mNames.reset(new cUINameColourManager);
            mNames->SetInputConfiguration(input);
        }
        // The channel manager is given the names object, so it is made after it and destroyed
        // before it.
        mChannels = std::make_unique<cChannelManager>(mRack.mMixerConfiguration, input, mNames.get());
        cUIManagerHolder::Instance()->SetChannelManager(mChannels.get());
        mHost = std::make_unique<QWidget>();
        mHost->resize(800, 600);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), mHost.get());
        mHost->setLayout(mLayout);
        mHost->show();
        mFramework = std::make_unique<cDragAndDropFramework>();
        mFramework->SetLayeredWidgetLayout(mLayout);
    }
    void TearDown() override
    {
        mFramework.reset();
        mHost.reset();
        // Widgets given up with deleteLater are still waiting in the event queue. They are deleted
        // here, while the channel manager that strips may refer to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Takes the pointer out of the holder first, so that nobody can fetch a manager that is
        // being destroyed.
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        mChannels.reset();
        {
            cSyscallPollLocker lock;
            mNames.reset();
        }
        sRackConfiguration::SetReader(nullptr);
    }

    // Makes a strip source in the host, which owns it, and registers it with the framework. The
    // template argument lets a test put in a strip that may not be moved.
    template <class tSource = cChannelStripDragSource> tSource *Source(int type, int number, QPoint at)
    {
        auto *source = new tSource(Key(type, number), STRIP_WIDTH, mHost.get());
        source->move(at);
        source->show();
        mFramework->RegisterSource(source);
        return source;
    }
    cTarget *Target(QPoint at)
    {
        auto *target = new cTarget(mHost.get());
        target->move(at);
        target->show();
        mFramework->RegisterReceiver(target);
        return target;
    }
    // A mouse event at a point of the host, sent to the source.
    void Send(QWidget *source, QEvent::Type type, QPoint hostPoint)
    {
        const QPoint global = mHost->mapToGlobal(hostPoint);
        // A move is not caused by a button, so its own button is none, while the left one stays in
        // the set of held buttons. Without that the move would not look like part of a drag.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, source->mapFromGlobal(global), global, button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &event);
    }
    // Call this after placing widgets and before dragging. The first pass lets moves and shows
    // take effect, then the receivers' rectangles are asked for anew, and the second pass runs
    // whatever that has queued. A drag started earlier could be matched against old positions.
    void Settle()
    {
        QCoreApplication::processEvents();
        mFramework->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
    }
    // Gives the icon's name, or an empty string when it is hidden. Visibility is asked relative to
    // the parent, because a floating strip made directly by a test is not on the screen itself.
    static QString Icon(cImageWidget *icon) { return icon->isVisibleTo(icon->parentWidget()) ? icon->GetIconName() : QString(); }

    // Declared first, so the core is up before the other members exist and goes down after them.
    cCoreRunner mCore;
    sRackConfiguration mRack;
    tNetObjectPtr<cUINameColourManager> mNames;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<QWidget> mHost;
    // Owned by the host, which was passed as its parent; it is gone once mHost is reset.
    cLayeredWidgetLayout *mLayout = nullptr;
    std::unique_ptr<cDragAndDropFramework> mFramework;
};

TEST_F(ChannelStripDragTest, AStripDragStartsBeyondFivePixelsAndCarriesTheStrip)
{
    cChannelStripDragSource *source = Source(INPUT, 4, QPoint(100, 100));
    Settle();
    // The source is 3 pixels wider than its strip on either side, which is why the strip sits at x
    // = 3.
    EXPECT_EQ(source->width(), source->GetStripWidget()->width() + 6);
    EXPECT_EQ(source->GetStripWidget()->x(), 3);
    const QPoint press = source->geometry().center();
    Send(source, QEvent::MouseButtonPress, press);
    // The distance is the sum of both directions: 3 + 2 = 5 does not start a drag yet, while 3 + 3
    // = 6 below does.
    Send(source, QEvent::MouseMove, press + QPoint(3, 2));
    EXPECT_EQ(mFramework->GetDragImage(), nullptr);
    Send(source, QEvent::MouseMove, press + QPoint(3, 3));
    auto *draggable = qobject_cast<cChannelStripDraggable *>(mFramework->GetDragImage());
    ASSERT_NE(draggable, nullptr);
    EXPECT_EQ(draggable->GetStripWidget()->GetChannelStripKey(), Key(INPUT, 4));
    EXPECT_EQ(draggable->GetStripWidget()->GetLabelText(), source->GetStripWidget()->GetLabelText());
    EXPECT_EQ(draggable->GetStripWidget()->pos(), QPoint(18, 18));
    // Only the tile counts for the target, not the margin.
    EXPECT_EQ(draggable->ActiveGeometry().size(), source->GetStripWidget()->size());
    // Ends the drag, so that the framework does not go into TearDown in the middle of one.
    Send(source, QEvent::MouseButtonRelease, press + QPoint(3, 3));
}

TEST_F(ChannelStripDragTest, TheFloatingStripsIconSaysWhatADropWouldDo)
{
    cChannelStripDragSource *source = Source(INPUT, 0, QPoint(10, 10));
    cTarget *own = Target(QPoint(200, 10));
    cTarget *other = Target(QPoint(300, 10));
    Settle();
    auto draggable = std::unique_ptr<cChannelStripDraggable>(
        qobject_cast<cChannelStripDraggable *>(source->CreateDraggableWidget(QPoint())));
    ASSERT_NE(draggable, nullptr);
    EXPECT_EQ(Icon(draggable->GetIcon()), QString());
    // Run twice to show that entering and leaving brings the icon back each time, not just the
    // first.
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        draggable->HoverEnter(own);
        EXPECT_EQ(Icon(draggable->GetIcon()), "TICK_LIST");
        draggable->HoverLeave();
        EXPECT_EQ(Icon(draggable->GetIcon()), QString());
    }
    // When swapping, the floating strip must know where it came from, since it offers no swap with
    // its own place. Over its own receiver it shows nothing, over another the swap icon.
    draggable->SetSwapping(true);
    draggable->HoverEnter(other);
    EXPECT_EQ(Icon(draggable->GetIcon()), QString()) << "no source set: no promise";
    draggable->SetDragSource(own);
    draggable->HoverEnter(own);
    EXPECT_EQ(Icon(draggable->GetIcon()), QString());
    draggable->HoverEnter(other);
    EXPECT_EQ(Icon(draggable->GetIcon()), "SWAP");
    EXPECT_EQ(draggable->GetIcon()->geometry(), QRect(0, 0, draggable->GetStripWidget()->width(),
                                                       draggable->GetStripWidget()->width()));
    draggable->SetTrashIfNoTarget(true);
    // With the trash option, having no target means removal, so leaving shows the delete icon
    // instead of hiding it. A second leave in a row changes nothing.
    draggable->HoverLeave();
    EXPECT_EQ(Icon(draggable->GetIcon()), "DELETE_LIST");
    draggable->HoverLeave();
    EXPECT_EQ(Icon(draggable->GetIcon()), "DELETE_LIST");
}

TEST_F(ChannelStripDragTest, InputsAndFXReturnsShareOneBlockNumbering)
{
    EXPECT_EQ(cChannelBlockDragSource::BlockIndex(Source(INPUT, 4, QPoint())), 4);
    // FX return strips stand for stereo pairs: strip 3 is FX return 5.
    EXPECT_EQ(cChannelBlockDragSource::BlockIndex(Source(FX_RETURN, 2, QPoint())), 68);
}

TEST_F(ChannelStripDragTest, ABlockDragCarriesItsDraggableMembersInBlockOrder)
{
    auto *block = new cChannelBlockDragSource(mHost.get());
    mFramework->RegisterSource(block);
    QList<cChannelStripDragSource *> members;
    // The strips are made in reverse: members[0] is input index 2 at x = 90, and members[2] is
    // index 0 at x = 10. The block therefore has to sort them itself.
    for (int i = 0; i < 3; ++i)
        members.append(Source(INPUT, 2 - i, QPoint(10 + 40 * (2 - i), 50)));
    auto *fixed = Source<cFixedSource>(INPUT, 3, QPoint(130, 50));
    fixed->Fix();
    members.append(fixed);
    cTarget *target = Target(QPoint(400, 300));
    Settle();
    // Comes after Settle, because the block takes its own rectangle from where its members are.
    block->AddBlockMembers(members);
    EXPECT_TRUE(block->isVisible());
    EXPECT_FALSE(block->IsWrapped());
    EXPECT_EQ(block->GetDraggableMembers().keys(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(block->GetAllMembers().keys(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(block->geometry(), block->GetBlockRect().adjusted(0, -4, 0, 4));
    // Members that can be dragged let the mouse through, so a press on them reaches the block. The
    // fixed strip keeps its own mouse events.
    EXPECT_TRUE(members[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(fixed->testAttribute(Qt::WA_TransparentForMouseEvents));

    const QPoint press = members[2]->geometry().center();
    Send(block, QEvent::MouseButtonPress, press);
    Send(block, QEvent::MouseMove, press + QPoint(10, 0));
    auto *dragged = qobject_cast<cDraggableBlock *>(mFramework->GetDragImage());
    ASSERT_NE(dragged, nullptr);
    QList<sChannelStripKey> keys;
    // findChildren lists the children in the order they were added, so this checks the order in
    // which the block was built. Index 3, the fixed strip, must be missing.
    for (cChannelStripWidget *strip : dragged->findChildren<cChannelStripWidget *>())
        keys.append(strip->GetChannelStripKey());
    EXPECT_EQ(keys, (QList<sChannelStripKey>{Key(INPUT, 0), Key(INPUT, 1), Key(INPUT, 2)}));

    // Dropped on nothing the block stays; on a target it is cleared.
    Send(block, QEvent::MouseButtonRelease, press + QPoint(10, 0));
    EXPECT_TRUE(block->isVisible());
    Send(block, QEvent::MouseButtonPress, press);
    // This move only gets the drag going. The next one brings it over the target.
    Send(block, QEvent::MouseMove, press + QPoint(10, 0));
    Send(block, QEvent::MouseMove, target->geometry().center());
    ASSERT_EQ(mFramework->GetTarget(), target);
    Send(block, QEvent::MouseButtonRelease, target->geometry().center());
    EXPECT_EQ(target->mDropped, block);
    EXPECT_FALSE(block->isVisible());
    EXPECT_TRUE(block->GetAllMembers().isEmpty());
    // All strips take mouse events again after the block is cleared, so each can be dragged on its
    // own.
    for (cChannelStripDragSource *member : members)
        EXPECT_FALSE(member->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ChannelStripDragTest, TheDraggedBlockStartsWhereThePressedStripSits)
{
    // Inputs 1 and 3 may move, input 2 between them may not.
    auto *block = new cChannelBlockDragSource(mHost.get());
    cChannelStripDragSource *first = Source(INPUT, 0, QPoint(10, 50));
    auto *fixed = Source<cFixedSource>(INPUT, 1, QPoint(50, 50));
    fixed->Fix();
    cChannelStripDragSource *third = Source(INPUT, 2, QPoint(90, 50));
    Settle();
    block->AddBlockMembers({first, fixed, third});
    const int left = first->DraggableGeometry().left();
    const int width = third->width();
    // The dragged block closes the gap left by the fixed strip, so the third input moves up to its
    // second place. Starting one strip width further right keeps it under the pointer when it was
    // the one pressed. For the first strip no fixed one comes before it, so nothing is added. A
    // press in the 4 pixel margin above the strips hits no strip and is treated as one on the
    // first that can be dragged.
    struct sCase
    {
        QPoint mPress;
        int mLeft;
    } cases[] = {
        {third->mapToGlobal(QPoint(5, 5)), left + width}, // one fixed strip before it
        {first->mapToGlobal(QPoint(5, 5)), left},
        {block->mapToGlobal(QPoint(5, 1)), left}, // the margin: the first draggable strip
    };
    for (const sCase &c : cases)
    {
        // Called directly, CreateDraggableWidget hands its result to the caller, which has to
        // delete it.
        std::unique_ptr<cDraggableWidget> dragged(block->CreateDraggableWidget(c.mPress));
        ASSERT_NE(dragged, nullptr);
        EXPECT_EQ(dragged->x(), c.mLeft) << c.mPress.x();
        EXPECT_EQ(dragged->y(), first->DraggableGeometry().top());
    }
}

TEST_F(ChannelStripDragTest, ABlockOnTwoRowsIsWrapped)
{
    auto *block = new cChannelBlockDragSource(mHost.get());
    cChannelStripDragSource *first = Source(INPUT, 0, QPoint(10, 50));
    // Same column but 150 pixels lower, so the block cannot be one straight row.
    cChannelStripDragSource *second = Source(INPUT, 1, QPoint(10, 200));
    Settle();
    block->AddBlockMembers({first, second});
    EXPECT_TRUE(block->IsWrapped());
    std::unique_ptr<cDraggableWidget> dragged(block->CreateDraggableWidget(first->mapToGlobal(QPoint(5, 5))));
    ASSERT_NE(dragged, nullptr);
    // A wrapped block is placed from the pressed strip's own position, with a small shift of 2
    // pixels left and 4 down.
    EXPECT_EQ(dragged->pos(), first->DraggableGeometry().topLeft() + QPoint(-2, 4) + first->pos());
    block->ClearBlockMembers();
    EXPECT_FALSE(block->IsWrapped());
    EXPECT_TRUE(block->GetBlockRect().isNull());
    // A block without members gives null instead of a widget to drag.
    EXPECT_EQ(block->CreateDraggableWidget(QPoint()), nullptr);
}

TEST_F(ChannelStripDragTest, ABlockOverALayerSaysWhetherItFits)
{
    // Two layers of four bank strips, the first running on into the second.
    cLayerWidget *layers[2];
    QList<cChannelStripDropReceiver *> targets[2];
    // The last layer is made first, because the one before it needs a pointer to it. Null means
    // that there is no layer to run on into.
    layers[1] = new cLayerWidget(nullptr, mHost.get());
    layers[0] = new cLayerWidget(layers[1], mHost.get());
    for (int l = 0; l < 2; ++l)
    {
        layers[l]->setGeometry(10, 300 + 140 * l, 420, 130);
        for (int s = 0; s < 4; ++s)
        {
            targets[l].append(
                new cChannelStripDropReceiver(BANK_LEFT, UBYTE(l), UBYTE(s), Key(0, 0), STRIP_WIDTH, layers[l]));
            layers[l]->AddStrip(UBYTE(s), targets[l].last());
            mFramework->RegisterReceiver(targets[l].last());
        }
        layers[l]->show();
    }
    // Each layer has four strips. From strip 1, three strips end at 4 and fit. From strip 2, 2 + 3
    // = 5 runs one strip into the next layer. From strip 3, 3 + 6 = 9 is more than the 8 of both
    // layers. On the last layer 3 + 2 = 5 has nowhere to go on, so it is short of space without
    // any wrapping.
    struct sCase
    {
        int mLayer;
        int mStrip;
        int mCount;
        int mState;
        const char *mIcon;
        QString mMessage;
    } cases[] = {
        {0, 1, 3, 0, "TICK_LIST", ""},
        {0, 2, 3, 1, "INFORMATION", "Will wrap to next layer!"},
        {0, 3, 6, 2, "WARNING", "Will wrap to next layer! Not enough space for all strips."},
        {1, 3, 2, 3, "WARNING", "Not enough space for all strips."},
    };
    for (const sCase &c : cases)
    {
        cDraggableBlock dragged(c.mCount, STRIP_WIDTH);
        // Hovering the same strip again must give the same answer, with no text added to the
        // earlier message.
        for (int repeat = 0; repeat < 2; ++repeat)
        {
            dragged.HoverEnter(targets[c.mLayer][c.mStrip]);
            EXPECT_EQ(dragged.GetHoverState(), c.mState);
            EXPECT_EQ(Icon(dragged.GetIcon()), c.mIcon);
            EXPECT_EQ(dragged.GetMessage()->GetText(), c.mMessage);
            // The message is shown even when its text is empty, as it is in the case that fits.
            EXPECT_TRUE(dragged.GetMessage()->isVisibleTo(&dragged));
        }
        dragged.HoverLeave();
        EXPECT_FALSE(dragged.GetIcon()->isVisibleTo(&dragged));
        EXPECT_FALSE(dragged.GetMessage()->isVisibleTo(&dragged));
    }

    // Through the framework: a block of two pressed onto the last strip
    // of the last layer.
    auto *block = new cChannelBlockDragSource(mHost.get());
    mFramework->RegisterSource(block);
    cChannelStripDragSource *a = Source(INPUT, 0, QPoint(10, 50));
    cChannelStripDragSource *b = Source(INPUT, 1, QPoint(50, 50));
    Settle();
    block->AddBlockMembers({a, b});
    const QPoint press = a->geometry().center();
    Send(block, QEvent::MouseButtonPress, press);
    Send(block, QEvent::MouseMove, press + QPoint(10, 0));
    auto *dragged = qobject_cast<cDraggableBlock *>(mFramework->GetDragImage());
    ASSERT_NE(dragged, nullptr);
    // The strip's position is relative to its layer, while Send takes points of the host, so it is
    // converted by way of global coordinates.
    const QPoint over = mHost->mapFromGlobal(targets[1][3]->mapToGlobal(targets[1][3]->rect().center()));
    Send(block, QEvent::MouseMove, over);
    ASSERT_EQ(mFramework->GetTarget(), targets[1][3]);
    EXPECT_EQ(Icon(dragged->GetIcon()), "WARNING");
    EXPECT_EQ(dragged->GetMessage()->GetText(), "Not enough space for all strips.");
    // A free spot of the host, above and to the right of the layers. With no receiver there, the
    // message must go away.
    Send(block, QEvent::MouseMove, QPoint(700, 20));
    EXPECT_EQ(mFramework->GetTarget(), nullptr);
    EXPECT_FALSE(dragged->GetMessage()->isVisibleTo(dragged));
    Send(block, QEvent::MouseButtonRelease, QPoint(700, 20));
}

TEST_F(ChannelStripDragTest, RecreatingAStripTracesAnInvalidTypeAndStillRebuilds)
{
    cChannelStripDragSource *source = Source(INPUT, 0, QPoint(10, 10));
    cTraceCollector traces;
    source->RecreateStripWidget(Key(INPUT, 7));
    EXPECT_EQ(source->GetStripWidget()->GetChannelStripKey(), Key(INPUT, 7));
    // The new strip widget takes the old one's place inside the 3 pixel margin.
    EXPECT_EQ(source->GetStripWidget()->pos(), QPoint(3, 0));
    EXPECT_EQ(traces.Count("Recreating invalid strip"), 0);
    // A type that is not valid is traced but not refused: the strip is rebuilt and carries the key
    // it was given.
    source->RecreateStripWidget(Key(19, 0));
    EXPECT_EQ(traces.Count("Recreating invalid strip (19)"), 1);
    EXPECT_EQ(source->GetChannelStripKey(), Key(19, 0));
    EXPECT_TRUE(source->GetStripWidget()->GetStyle().mDrawFrame);
}

TEST_F(ChannelStripDragTest, TheProducerBaseHasNoBlockSelection)
{
    cStripDragProducer producer(true);
    EXPECT_EQ(producer.focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(producer.GetDraggedStrips().isEmpty());
    cChannelStripWidget a(Key(INPUT, 0), sChannelStripWidgetStyle());
    cChannelStripWidget b(Key(INPUT, 5), sChannelStripWidgetStyle());
    cTraceCollector traces;
    // The base class does not know which strips lie between two others, so it returns just the two
    // ends, inputs 0 and 5, and traces that a subclass is needed.
    EXPECT_EQ(producer.GetBlock(&a, &b), (QList<cChannelStripWidget *>{&a, &b}));
    EXPECT_EQ(traces.Count("Must subclass cStripDragProducer to define block select functionality. Check with "
                           "mBlockSelectAvailable."),
              1);
}
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Joins the events of all notifications into one list. A test can then count them without caring
// how they were grouped.
class cRecordingBankListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> events) override
    {
        for (const tEvent &event : events)
            mEvents.append(event);
    }
    QList<tEvent> mEvents;
};

TEST_F(ChannelStripDragTest, BankStripsSwapThroughTheBankSwitcherManagerAndClearIntoEmptySpace)
{
    qRegisterMetaType<eBank>("eBank");
    cSurfaceHardwareDiscoveryBase description;
    // Set before the manager is made, since the manager is handed this description. The object has
    // to stay alive as long as the manager does.
    description.SetUnitType(UNIT_TYPE_V8200);
    tNetObjectPtr<cUIBankSwitcherManager> banks;
    {
        cSyscallPollLocker lock;
        banks = MakeNetObject<cUIBankSwitcherManager>(cUIBankSwitcherManager::OBJECT_NAME, "", &description);
    }
    cUIManagerHolder::Instance()->SetBankSwitcherManager(banks.get());
    cRecordingBankListener listener;
    banks->ListenToBankConfigurationChanges(&listener);

    auto *a = new cChannelStripDropReceiver(BANK_MIDDLE, 1, 2, Key(INPUT, 0), STRIP_WIDTH, mHost.get());
    auto *b = new cChannelStripDropReceiver(BANK_MIDDLE, 1, 5, Key(INPUT, 7), STRIP_WIDTH, mHost.get());
    // A bank strip is both source and receiver, so it is registered as both; otherwise two of them
    // could not be swapped.
    for (cChannelStripDropReceiver *r : {a, b})
    {
        mFramework->RegisterSource(r);
        mFramework->RegisterReceiver(r);
    }
    a->move(10, 50);
    b->move(300, 50);
    a->show();
    b->show();
    Settle();
    EXPECT_EQ(a->DragThreshold(), 0);

    const QPoint press = a->geometry().center();
    Send(a, QEvent::MouseButtonPress, press);
    // One pixel is enough, as the threshold of a bank strip is 0.
    Send(a, QEvent::MouseMove, press + QPoint(1, 0));
    auto *draggable = qobject_cast<cChannelStripDraggable *>(mFramework->GetDragImage());
    ASSERT_NE(draggable, nullptr);
    Send(a, QEvent::MouseMove, b->geometry().center());
    ASSERT_EQ(mFramework->GetTarget(), b);
    EXPECT_EQ(Icon(draggable->GetIcon()), "SWAP");
    EXPECT_TRUE(b->GetHoverHighlight()->isVisibleTo(b));
    EXPECT_EQ(b->GetHoverHighlight()->GetColour(), QColor(255, 0, 0, 130));
    Send(a, QEvent::MouseButtonRelease, b->geometry().center());
    EXPECT_FALSE(b->GetHoverHighlight()->isVisibleTo(b));

    // A swap reports both places, the source first: strip 2 now has input index 7 and strip 5 has
    // index 0. The widgets and the manager must agree with that afterwards.
    ASSERT_EQ(listener.mEvents.size(), 2);
    EXPECT_EQ(listener.mEvents[0].mStrip, 2);
    EXPECT_EQ(listener.mEvents[0].mChannelStripKey, Key(INPUT, 7));
    EXPECT_EQ(listener.mEvents[1].mStrip, 5);
    EXPECT_EQ(listener.mEvents[1].mChannelStripKey, Key(INPUT, 0));
    EXPECT_EQ(listener.mEvents[1].mBank, BANK_MIDDLE);
    EXPECT_EQ(listener.mEvents[1].mLayer, 1);
    EXPECT_EQ(a->GetChannelStripKey(), Key(INPUT, 7));
    EXPECT_EQ(b->GetChannelStripKey(), Key(INPUT, 0));
    EXPECT_EQ(banks->GetAssignedChannelStripKey(BANK_MIDDLE, 1, 5), Key(INPUT, 0));

    // Onto itself: nothing.
    b->DropAction(b);
    // The count is still 2, so dropping a strip on itself sends no event.
    EXPECT_EQ(listener.mEvents.size(), 2);

    // Into empty space: the bank strip is cleared, and an empty strip
    // cannot be dragged.
    const QPoint from = b->geometry().center();
    Send(b, QEvent::MouseButtonPress, from);
    Send(b, QEvent::MouseMove, from + QPoint(1, 0));
    Send(b, QEvent::MouseMove, QPoint(700, 500));
    EXPECT_EQ(mFramework->GetTarget(), nullptr);
    Send(b, QEvent::MouseButtonRelease, QPoint(700, 500));
    ASSERT_EQ(listener.mEvents.size(), 3);
    // Clearing is reported as an assignment of the empty key, not as a separate kind of event.
    EXPECT_EQ(listener.mEvents[2].mChannelStripKey, Key(0, 0));
    EXPECT_EQ(b->GetChannelStripKey(), Key(0, 0));
    EXPECT_FALSE(b->IsDraggable());

    // The listener and the strips are local to this test. The listener is taken off, the manager
    // is withdrawn from the holder and the strips are deleted, all before the manager itself is
    // released under the lock.
    banks->StopListeningToBankConfigurationChanges(&listener);
    cUIManagerHolder::Instance()->SetBankSwitcherManager(nullptr);
    delete a;
    delete b;
    cSyscallPollLocker lock;
    banks.reset();
}
TEST_F(ChannelStripDragTest, IPControllerStripsTakeTheControllersMixWhereTheStripCanSendToIt)
{
    cIPCtlrUIManager manager(2, 8);
    const sChannelStripKey aux = Key(4, 1);
    const sChannelStripKey matrix = Key(10, 0);
    const sChannelStripKey none = Key(0, 0);
    auto *target = new cIPCtlrChannelStripDropReceiver(1, 3, none, none, &manager, STRIP_WIDTH, mHost.get());
    // The result is the controller's mix if the source can feed it, otherwise the empty key.
    // Inputs and FX returns can feed an aux, and an aux can feed a matrix but not another aux.
    // Type 7 is turned down quietly for an aux, while types 9 and 17 are also traced as invalid.
    struct sCase
    {
        sChannelStripKey mMix;
        sChannelStripKey mSource;
        sChannelStripKey mExpected;
        int mTraces;
    } cases[] = {
        {aux, Key(INPUT, 2), aux, 0},    {aux, Key(FX_RETURN, 1), aux, 0}, {aux, Key(4, 0), none, 0},
        {matrix, Key(4, 0), matrix, 0},  {matrix, Key(8, 0), matrix, 0},   {aux, Key(7, 0), none, 0},
        {aux, Key(9, 0), none, 1},       {aux, Key(17, 0), none, 1},
    };
    for (const sCase &c : cases)
    {
        manager.SetMixChannelKey(c.mMix);
        // A new collector for each row, so that traces of earlier rows are not counted.
        cTraceCollector traces;
        EXPECT_EQ(target->CalculateTargetMixKeyFromSourceKey(c.mSource), c.mExpected)
            << int(c.mSource.mChannelStripType);
        EXPECT_EQ(traces.Count("Invalid channel type"), c.mTraces);
    }

    // A real drag of input 3 from a strip frame, with an aux as the mix.
    manager.SetMixChannelKey(aux);
    cChannelStripDragSource *source = Source(INPUT, 2, QPoint(10, 10));
    target->move(300, 200);
    target->show();
    mFramework->RegisterReceiver(target);
    Settle();
    const QPoint press = source->geometry().center();
    Send(source, QEvent::MouseButtonPress, press);
    // Strips of the frames need more than 5 pixels, unlike the bank strips above, so the first
    // move is 6.
    Send(source, QEvent::MouseMove, press + QPoint(6, 0));
    Send(source, QEvent::MouseMove, target->geometry().center());
    ASSERT_EQ(mFramework->GetTarget(), target);
    Send(source, QEvent::MouseButtonRelease, target->geometry().center());
    EXPECT_EQ(manager.GetAssignment(1, 3).mChannel, Key(INPUT, 2));
    EXPECT_EQ(manager.GetAssignment(1, 3).mMix, aux);
    EXPECT_EQ(target->GetChannelStripKey(), Key(INPUT, 2));
    EXPECT_EQ(target->GetMixKey(), aux);
    // The bar is coloured only because a mix was assigned; the exact colour is left open.
    EXPECT_NE(target->GetMixBar()->GetColour().alpha(), 0);

    // Two controller strips dragged onto each other: only the manager swaps.
    auto *other = new cIPCtlrChannelStripDropReceiver(1, 5, Key(INPUT, 6), none, &manager, STRIP_WIDTH, mHost.get());
    // Tells the manager about the second strip, so that the swap below has an assignment to
    // exchange in both places.
    manager.ChannelStripAssigned(1, 5, Key(INPUT, 6), none);
    target->DropAction(other);
    EXPECT_EQ(manager.GetAssignment(1, 3).mChannel, Key(INPUT, 6));
    EXPECT_EQ(manager.GetAssignment(1, 5).mChannel, Key(INPUT, 2));
    // After the swap the widgets still show their old keys: index 2 here, although the manager now
    // has index 6 in this place. Code that relies on the widget's key has to update it from the
    // manager first.
    EXPECT_EQ(target->GetChannelStripKey(), Key(INPUT, 2));
    EXPECT_EQ(other->GetChannelStripKey(), Key(INPUT, 6));

    // Handed a receiver of another kind to swap with, it does nothing.
    cChannelStripDropReceiver bank(BANK_MIDDLE, 0, 0, Key(INPUT, 9), STRIP_WIDTH);
    target->ReciprocalDropAction(&bank);
    EXPECT_EQ(target->GetChannelStripKey(), Key(INPUT, 2));
    EXPECT_EQ(manager.GetAssignment(1, 3).mChannel, Key(INPUT, 6));

    cTraceCollector traces;
    // The manager was made with two layers, so the valid indexes are 0 and 1. Index 2 is traced.
    manager.ChannelStripsSwapped(2, 0, 1);
    EXPECT_EQ(traces.Count("LayerIndex 2 out of range. mNumberOfLayers = 2"), 1);
}
TEST_F(ChannelStripDragTest, MeterStripsMoveIntoSlotsThatAreNotBesideThem)
{
    // Row 0: slot, input 1, slot, input 2, end slot. Row 1: input 3, slot.
    auto slot = [this](int row, int position) {
        // Made without a key, a receiver is an empty slot. Row and position are set by hand here,
        // and the rules about neighbours depend on them.
        auto *r = new cMeterStripDropReceiver(mHost.get());
        r->mRowIndex = row;
        r->mPositionIndex = position;
        return r;
    };
    auto strip = [this](int row, int position, int number) {
        auto *r = new cMeterStripDropReceiver(Key(INPUT, number), mHost.get());
        r->mRowIndex = row;
        r->mPositionIndex = position;
        return r;
    };
    cMeterStripDropReceiver *e0 = slot(0, 0);
    cMeterStripDropReceiver *s1 = strip(0, 1, 0);
    cMeterStripDropReceiver *e2 = slot(0, 2);
    cMeterStripDropReceiver *s3 = strip(0, 3, 1);
    cMeterStripDropReceiver *e4 = slot(0, 4);
    cMeterStripDropReceiver *other = strip(1, 0, 2);
    cMeterStripDropReceiver *otherSlot = slot(1, 1);
    // A slot between strips is held to 10 to 20 pixels. The slot at the end of the row was not
    // given this call and may grow without limit.
    e2->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
    EXPECT_EQ(e2->maximumWidth(), 20);
    EXPECT_EQ(e2->minimumWidth(), 10);
    EXPECT_EQ(e4->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(s1->size(), s1->GetStripWidget()->size());
    EXPECT_EQ(s1->GetStripWidget()->width(), 27);

    // Beside it: refused, no highlight, no change.
    QSignalSpy removed(s1, &cMeterStripDropReceiver::StripRemoved);
    QSignalSpy filled(e4, &cMeterStripDropReceiver::EmptyFilled);
    QSignalSpy changed(e4, &cMeterStripDropReceiver::StateChanged);
    // The strip is at position 1, so slots 0 and 2 touch it, and moving it there would leave the
    // order as it is.
    EXPECT_FALSE(e2->CanAcceptDrop(s1));
    EXPECT_FALSE(e0->CanAcceptDrop(s1));
    e2->HoverEnter(s1);
    EXPECT_FALSE(e2->GetOverlay()->isVisibleTo(e2));
    // DropAction makes the check itself and does not rely on the caller having asked
    // CanAcceptDrop.
    e2->DropAction(s1);
    EXPECT_TRUE(e2->IsEmptySlot());
    EXPECT_EQ(removed.count(), 0);
    // A strip of another row may go beside it.
    EXPECT_TRUE(e2->CanAcceptDrop(other));
    // The slot has the same position number, 1, as the strip, but is in the other row, so the two
    // are not neighbours.
    EXPECT_TRUE(otherSlot->CanAcceptDrop(s1));

    // Further away: it moves, and its old place is removed.
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        e4->HoverEnter(s1);
        EXPECT_TRUE(e4->GetOverlay()->isVisibleTo(e4));
        EXPECT_EQ(e4->GetOverlay()->GetColour(), QColor(255, 0, 0, 130));
    }
    e4->HoverLeave();
    EXPECT_FALSE(e4->GetOverlay()->isVisibleTo(e4));
    e4->DropAction(s1);
    EXPECT_FALSE(e4->IsEmptySlot());
    EXPECT_EQ(e4->GetChannelStripKey(), Key(INPUT, 0));
    // One move sends three signals: the slot reports that it was filled and that its state
    // changed, and the source reports that its strip is gone.
    EXPECT_EQ(filled.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(removed.count(), 1);

    // A full row refuses strips of other rows and of the frames.
    e0->mRowHasRoom = false;
    cChannelStripDragSource *frame = Source(INPUT, 5, QPoint(500, 10));
    EXPECT_FALSE(e0->CanAcceptDrop(other));
    EXPECT_FALSE(e0->CanAcceptDrop(frame));
    EXPECT_TRUE(e0->CanAcceptDrop(s3));
    e0->SetDisplayAsDropTarget(frame, true);
    EXPECT_FALSE(e0->IsShownAsDropTarget());
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        e2->SetDisplayAsDropTarget(frame, true);
        EXPECT_TRUE(e2->IsShownAsDropTarget());
        // Marking a possible target uses solid blue, different from the half transparent red of
        // hovering. Turning it on and off twice must leave nothing behind.
        EXPECT_EQ(e2->GetOverlay()->GetColour(), QColor(0, 0, 255));
        EXPECT_TRUE(e2->GetOverlay()->isVisibleTo(e2));
        e2->SetDisplayAsDropTarget(frame, false);
        EXPECT_FALSE(e2->IsShownAsDropTarget());
        EXPECT_FALSE(e2->GetOverlay()->isVisibleTo(e2));
    }

    // Dragged onto nothing a strip is marked and then removed.
    QSignalSpy gone(s3, &cMeterStripDropReceiver::StripRemoved);
    s3->HoverLeaveReceivers();
    EXPECT_EQ(s3->GetOverlay()->GetColour(), QColor(255, 0, 0));
    // A null target means that the strip was dropped on nothing. It then reports its removal and
    // keeps the empty key.
    s3->DropEvent(nullptr);
    EXPECT_EQ(gone.count(), 1);
    EXPECT_EQ(s3->GetChannelStripKey(), Key(0, 0));

    cTraceCollector traces;
    cChannelStripDragSource *bad = Source(19, 0, QPoint(600, 10));
    // This receiver already holds a strip, which the drop replaces. The type 19 is traced, but the
    // key is still taken over.
    other->DropAction(bad);
    EXPECT_EQ(traces.Count("Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction"), 1);
    EXPECT_EQ(other->GetChannelStripKey(), Key(19, 0));
}
} // namespace ChannelStripDragTestDetail
