/*
 * Exercises a drag from a source widget to drop receivers with synthetic mouse events. A press and
 * a long enough move make the framework ask the source for an image, which it puts on the drag
 * layer; later moves shift the image and choose a target, and the release reports the drop to
 * target and source. Receiver rectangles are cached and refreshed from the event loop or when a
 * drag begins. The fixture registers the source, and each test registers the receivers it needs.
 */
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

class cTestDragImage : public cDraggableWidget
{
    Q_OBJECT
public:
    using cDraggableWidget::cDraggableWidget;
    // Remembers the receiver the image is over, null when there is none.
    void HoverEnter(cDropReceiver *receiver) override { mOver = receiver; }
    void HoverLeave() override { mOver = nullptr; }
    cDropReceiver *mOver = nullptr;
};

class cTestSource : public cDragSource
{
    Q_OBJECT
public:
    using cDragSource::cDragSource;
    // The image is returned without a parent; the framework places it and gets rid of it after the
    // drag. Its 40 by 40 size is the basis of the overlap figures in the tests.
    cDraggableWidget *CreateDraggableWidget(QPoint) const override
    {
        auto *image = new cTestDragImage;
        image->setGeometry(0, 0, 40, 40);
        return image;
    }
    // The receiver is null when the drop hit nothing, so the drop count and the receiver must be
    // read together.
    void DropEvent(cDropReceiver *receiver) override
    {
        ++mDrops;
        mDroppedOn = receiver;
    }
    int mDrops = 0;
    cDropReceiver *mDroppedOn = nullptr;
};

// Receiver that counts what it is told. Whether it accepts a drop is fixed at construction and
// does not depend on the source.
class cTestReceiver : public QWidget, public cDropReceiver
{
    Q_OBJECT
public:
    cTestReceiver(QWidget *parent, const QRect &rect, bool accepts = true) : QWidget(parent), mAccepts(accepts)
    {
        setGeometry(rect);
        show();
    }
    QWidget *GetReceiverWidget() override { return this; }
    void DropAction(cDragSource *) override { ++mDropped; }
    void HoverEnter(cDragSource *) override { mHovered = true; }
    // Counts calls as well as clearing the flag, so a test can tell that a leave came even if the
    // flag was already false.
    void HoverLeave() override
    {
        mHovered = false;
        ++mLeaves;
    }
    bool CanAcceptDrop(cDragSource *) override { return mAccepts; }
    bool mAccepts;
    bool mHovered = false;
    int mDropped = 0;
    int mLeaves = 0;
};

namespace
{
class DragAndDropTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHost = std::make_unique<QWidget>();
        mHost->resize(800, 600);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), mHost.get());
        mHost->setLayout(mLayout);
        // At (10, 10) with size 50, so the press at (35, 35) used by the tests falls in its
        // centre.
        mSource = new cTestSource(mHost.get());
        mSource->setGeometry(10, 10, 50, 50);
        mHost->show();
        mFramework = std::make_unique<cDragAndDropFramework>();
        mFramework->SetLayeredWidgetLayout(mLayout);
        mFramework->RegisterSource(mSource);
    }

    // Sends a mouse event to the source at a point of the host.
    void Send(QEvent::Type type, QPoint hostPoint)
    {
        // Goes through global coordinates because the source is not at the host's origin: host
        // point (35, 35) becomes (25, 25) inside the source.
        const QPoint global = mHost->mapToGlobal(hostPoint);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, mSource->mapFromGlobal(global), global, button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mSource, &event);
    }

    // Presses the source at (35, 35) and drags so that the image's top-left
    // corner lands at the given host point.
    void DragImageTo(QPoint imageTopLeft)
    {
        const QPoint press(35, 35);
        Send(QEvent::MouseButtonPress, press);
        // 20 pixels is beyond the drag threshold, so the image exists after this move.
        Send(QEvent::MouseMove, press + QPoint(20, 0));
        ASSERT_NE(mFramework->GetDragImage(), nullptr);
        // The distance from pointer to image corner is measured, not assumed. The image starts at
        // the source's (10, 10) with the pointer at (55, 35), giving (-45, -25); to put the corner
        // at (370, 120) the pointer must go to (415, 145).
        const QPoint offset = mFramework->GetDragImage()->pos() - (press + QPoint(20, 0));
        Send(QEvent::MouseMove, imageTopLeft - offset);
        ASSERT_EQ(mFramework->GetDragImage()->pos(), imageTopLeft);
    }

    std::unique_ptr<QWidget> mHost;
    // The host owns the layout and the source; these are plain pointers for the tests.
    cLayeredWidgetLayout *mLayout = nullptr;
    cTestSource *mSource = nullptr;
    // Declared last and so destroyed first, while the host and its widgets still exist.
    std::unique_ptr<cDragAndDropFramework> mFramework;
};

TEST_F(DragAndDropTest, TenPixelsIsNoDragElevenIs)
{
    Send(QEvent::MouseButtonPress, QPoint(35, 35));
    // Distance is the sum of both axes: 6 + 4 = 10 is no drag yet, and the next move makes it 7 +
    // 4 = 11.
    Send(QEvent::MouseMove, QPoint(41, 39));
    EXPECT_EQ(mFramework->GetDragImage(), nullptr);
    Send(QEvent::MouseMove, QPoint(42, 39));
    cDraggableWidget *image = mFramework->GetDragImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(mLayout->WidgetsOnLayer(UI_LAYER_DRAG_IMAGE), QList<QWidget *>{image});
    // The image appears exactly over the source, not at the pointer.
    EXPECT_EQ(image->geometry(), QRect(10, 10, 40, 40));
    EXPECT_TRUE(image->isVisible());
    // The image follows the pointer.
    Send(QEvent::MouseMove, QPoint(142, 39));
    // The pointer went 100 to the right, and the image moves by the same amount from 10 to 110.
    EXPECT_EQ(image->pos(), QPoint(110, 10));
}

TEST_F(DragAndDropTest, TargetIsUnderThePointerElseTheLargestOverlapNeverARefusingOne)
{
    auto *left = new cTestReceiver(mHost.get(), QRect(300, 100, 100, 100));
    auto *right = new cTestReceiver(mHost.get(), QRect(400, 100, 100, 100));
    auto *refusing = new cTestReceiver(mHost.get(), QRect(300, 300, 100, 100), false);
    auto *other = new cTestReceiver(mHost.get(), QRect(400, 300, 100, 100));
    for (cTestReceiver *receiver : {left, right, refusing, other})
        mFramework->RegisterReceiver(receiver);
    // The union of the registered rectangles, the refusing one included: x from 300 to 500, y from
    // 100 to 400.
    EXPECT_EQ(mFramework->ReceiversBoundingRect(), QRect(300, 100, 200, 300));

    // The image lies mostly over the left receiver, the pointer (45 to the
    // right of the image's corner) over the right one: the pointer wins.
    DragImageTo(QPoint(370, 120));
    // The pointer is at x = 415, inside right, although 30 of the image's 40 columns lie over
    // left.
    EXPECT_EQ(mFramework->GetTarget(), right);
    EXPECT_TRUE(right->mHovered);
    EXPECT_FALSE(left->mHovered);

    // Without the pointer test the larger overlap wins, then the left edge.
    mFramework->mPointerHitTest = false;
    DragImageTo(QPoint(375, 120)); // 25 over left, 15 over right
    EXPECT_EQ(mFramework->GetTarget(), left);
    DragImageTo(QPoint(385, 120)); // 15 over left, 25 over right
    EXPECT_EQ(mFramework->GetTarget(), right);
    DragImageTo(QPoint(380, 120)); // a tie
    EXPECT_EQ(mFramework->GetTarget(), left);
    // Mostly over the refusing receiver: the other one wins.
    DragImageTo(QPoint(390, 320)); // 10 over refusing, 30 over other
    EXPECT_EQ(mFramework->GetTarget(), other);
    // The image covers x from 360 to 399 and ends just short of the accepting receiver at 400, so
    // there is nothing to fall back on.
    DragImageTo(QPoint(360, 320)); // only the refusing one
    EXPECT_EQ(mFramework->GetTarget(), nullptr);
    Send(QEvent::MouseButtonRelease, QPoint(0, 0));
}

TEST_F(DragAndDropTest, DropTellsTargetSourceAndEveryReceiver)
{
    auto *target = new cTestReceiver(mHost.get(), QRect(300, 100, 100, 100));
    auto *bystander = new cTestReceiver(mHost.get(), QRect(500, 100, 100, 100));
    mFramework->RegisterReceiver(target);
    mFramework->RegisterReceiver(bystander);
    DragImageTo(QPoint(320, 120));
    QPointer<cDraggableWidget> image = mFramework->GetDragImage();
    // Moves during the drag may already have caused leaves, so the check is made against a count
    // taken just before the drop.
    const int leavesBefore = target->mLeaves;
    // The release point is far from the target on purpose: the target found by the last move
    // receives the drop.
    Send(QEvent::MouseButtonRelease, QPoint(0, 0));
    EXPECT_EQ(target->mDropped, 1);
    EXPECT_EQ(bystander->mDropped, 0);
    EXPECT_EQ(mSource->mDrops, 1);
    EXPECT_EQ(mSource->mDroppedOn, target);
    EXPECT_GT(target->mLeaves, leavesBefore);
    EXPECT_EQ(mFramework->GetDragImage(), nullptr);
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_DRAG_IMAGE).isEmpty());
    // The image leaves the layer at once, but its deletion is left to the event loop, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&image] { return image.isNull(); }, WaitLimits::ConditionMs()));

    // Dropped outside every receiver: only the source hears, with null.
    DragImageTo(QPoint(700, 500));
    Send(QEvent::MouseButtonRelease, QPoint(0, 0));
    EXPECT_EQ(target->mDropped, 1);
    EXPECT_EQ(mSource->mDrops, 2);
    EXPECT_EQ(mSource->mDroppedOn, nullptr);
}

TEST_F(DragAndDropTest, ASourceDeletedMidDragEndsTheDragWithoutADrop)
{
    auto *target = new cTestReceiver(mHost.get(), QRect(300, 100, 100, 100));
    mFramework->RegisterReceiver(target);
    DragImageTo(QPoint(320, 120));
    ASSERT_EQ(mFramework->GetTarget(), target);
    QPointer<cDraggableWidget> image = mFramework->GetDragImage();
    // The page rebuilds its strips under the finger.
    delete mSource;
    // Cleared because Send would otherwise use the deleted source. The remaining events go to the
    // image itself, which outlives its source.
    mSource = nullptr;
    const QPoint global = mHost->mapToGlobal(QPoint(330, 130));
    QMouseEvent move(QEvent::MouseMove, image->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(image.data(), &move);
    // The image must still be alive here even though the drag has lost its source, since it is
    // used to map the position and receives the release.
    QMouseEvent release(QEvent::MouseButtonRelease, image->mapFromGlobal(global), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image.data(), &release);
    EXPECT_EQ(target->mDropped, 0);
    // The target was hovered when the source vanished and must be told to let go, or it would stay
    // highlighted.
    EXPECT_FALSE(target->mHovered);
    EXPECT_EQ(mFramework->GetDragImage(), nullptr);
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_DRAG_IMAGE).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&image] { return image.isNull(); }, WaitLimits::ConditionMs()));
}

TEST_F(DragAndDropTest, ReceiverGeometryFollowsMovesFromTheEventLoop)
{
    auto *receiver = new cTestReceiver(mHost.get(), QRect(300, 100, 100, 100));
    mFramework->RegisterReceiver(receiver);
    receiver->move(500, 200);
    // The cached rectangle is still the old one: a move just marks an update as pending, and the
    // event loop carries it out.
    EXPECT_EQ(mFramework->ReceiverRects().first(), QRect(300, 100, 100, 100));
    EXPECT_TRUE(mFramework->IsGeometryUpdatePending());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !mFramework->IsGeometryUpdatePending(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mFramework->ReceiverRects().first(), QRect(500, 200, 100, 100));
    EXPECT_EQ(mFramework->ReceiversBoundingRect(), QRect(500, 200, 100, 100));
}
// A receiver moved once its place was taken (its form shown full screen
// after it registered) is found where it is when the drag begins: the
// program's drop targets never took a drop before.
TEST_F(DragAndDropTest, ADragFindsAReceiverWhereItIsNowNotWhereItRegistered)
{
    auto *receiver = new cTestReceiver(mHost.get(), QRect(300, 100, 100, 100));
    mFramework->RegisterReceiver(receiver);
    // Lets the update caused by registering finish first, so that the stale rectangle below comes
    // from the move alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mFramework->IsGeometryUpdatePending(); }, WaitLimits::ConditionMs()));
    receiver->move(500, 300);
    ASSERT_EQ(mFramework->ReceiverRects().first(), QRect(300, 100, 100, 100)) << "the move is not seen yet";
    // Mouse events are sent directly and do not run the event loop, so the new place must be read
    // when the drag starts. The macro is needed because an ASSERT inside the helper returns from
    // the helper only.
    ASSERT_NO_FATAL_FAILURE(DragImageTo(QPoint(530, 330)));
    EXPECT_TRUE(receiver->mHovered);
    Send(QEvent::MouseButtonRelease, QPoint(550, 350));
    EXPECT_EQ(receiver->mDropped, 1);
    EXPECT_EQ(mSource->mDroppedOn, receiver);
}
} // namespace

#include "DragAndDropTest.moc"
