/*
 * Sends made-up mouse and drag events to a list box and to a drop target, and checks what they
 * drag, where a drop would go and what they pass on. Drags that start in the list end in
 * CaptureDrag, which notes them in gDrag; drops that come in are built around a QMimeData and end
 * at a recording listener. Both directions carry an item as two bytes of text/plain, the index
 * with its high byte first. The scaling factor has to be 1 before the list is made, as the tests
 * work with fixed pixel distances.
 */
#include "QVTQtGUIComponents/DragAndDropListboxWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropScenesListboxWidgetListener.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace
{
struct sCapturedDrag
{
    int mCount = 0;
    QByteArray mBytes;
    QStringList mFormats;
    QSize mImageSize;
    QSize mCursorSize;
};
// CaptureDrag is a free function with no test object to write to, so its result lives here; SetUp
// clears it before each test.
sCapturedDrag gDrag;

// Takes the place of QDrag::exec, which would block until the user lets go. It copies what the
// tests look at and keeps no pointer to the drag.
void CaptureDrag(QDrag *drag)
{
    ++gDrag.mCount;
    gDrag.mFormats = drag->mimeData()->formats();
    gDrag.mBytes = drag->mimeData()->data("text/plain");
    gDrag.mImageSize = drag->pixmap().size();
    gDrag.mCursorSize = drag->dragCursor(Qt::CopyAction).size();
}

class cRecordingListener : public cDragAndDropScenesListboxWidgetListener
{
public:
    // Position and data are copied out, since the event lives on the sender's stack and is gone
    // after the call.
    void ItemDropped(QWidget *listbox, QDropEvent *event) override
    {
        mListboxes.push_back(listbox);
        mPositions.push_back(event->posF().toPoint());
        mBytes.push_back(event->mimeData()->data("text/plain"));
    }
    std::vector<QWidget *> mListboxes;
    std::vector<QPoint> mPositions;
    std::vector<QByteArray> mBytes;
};

class DragAndDropListboxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can restore it; the factor is global and would carry over into
        // other tests.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
        cDragAndDropListboxWidget::SetDragStarter(&CaptureDrag);
        gDrag = sCapturedDrag();
        mList = std::make_unique<cDragAndDropListboxWidget>(0, nullptr);
        mList->resize(200, 300);
        mList->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mList.get()));
        // The length is given because the data holds a zero byte, where a plain C string would
        // end.
        mData.setData("text/plain", QByteArray("\x00\x01", 2));
    }
    void TearDown() override
    {
        // The list goes first, so it never sees the restored scaling factor.
        mList.reset();
        cDragAndDropListboxWidget::SetDragStarter(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
    }
    void Fill(int count)
    {
        for (int index = 0; index < count; ++index)
            mList->AddItemLater(QString("Scene %1").arg(index));
        mList->UpdateingListIsComplete();
    }
    // Delivers the event at once, with mData as its payload. A move leaves mAccepted as it was, so
    // read it only after an enter or a drop; any type other than enter and move is sent as a drop.
    void Send(QEvent::Type type, QPoint point)
    {
        if (type == QEvent::DragEnter)
        {
            QDragEnterEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mList.get(), &event);
            mAccepted = event.isAccepted();
        }
        else if (type == QEvent::DragMove)
        {
            QDragMoveEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mList.get(), &event);
        }
        else
        {
            QDropEvent event(point, Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(mList.get(), &event);
            mAccepted = event.isAccepted();
        }
    }
    void Mouse(QEvent::Type type, QPoint point)
    {
        // A move has no button that changed, only one that is held, so the button is none while
        // the left one stays in the set of pressed buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, mList->mapToGlobal(point), button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mList.get(), &event);
    }

    double mFactor = 1.0;
    std::unique_ptr<cDragAndDropListboxWidget> mList;
    // The drag events hold only a pointer to this, so a test can change the data between two
    // events.
    QMimeData mData;
    bool mAccepted = false;
};

TEST_F(DragAndDropListboxTest, ASidewaysMoveOfMoreThanTwentyFivePixelsDragsTheItemIndex)
{
    Fill(5);
    EXPECT_TRUE(mList->acceptDrops());
    EXPECT_FALSE(mList->testAttribute(Qt::WA_AcceptTouchEvents));
    // Five pixels into the row of index 3, below the 4 pixels by which the list box point is
    // offset from the row surface.
    Mouse(QEvent::MouseButtonPress, QPoint(50, 4 + 3 * mList->GetItemHeight() + 5));
    Mouse(QEvent::MouseMove, QPoint(75, 4 + 3 * mList->GetItemHeight() + 5));
    EXPECT_EQ(gDrag.mCount, 0) << "disabled by default";
    // Switched on while the button is already down: the press at x 50 still counts as the start,
    // so no new press is needed.
    mList->mDragEnabled = true;
    Mouse(QEvent::MouseMove, QPoint(75, 4 + 3 * mList->GetItemHeight() + 5));
    EXPECT_EQ(gDrag.mCount, 0) << "25 pixels is not enough";
    // From 50 to 76 is 26 pixels, the first distance over the limit.
    Mouse(QEvent::MouseMove, QPoint(76, 4 + 3 * mList->GetItemHeight() + 5));
    ASSERT_EQ(gDrag.mCount, 1);
    EXPECT_EQ(gDrag.mFormats, QStringList{"text/plain"});
    // Index 3 as two bytes, high byte first.
    EXPECT_EQ(gDrag.mBytes, QByteArray("\x00\x03", 2));
    EXPECT_EQ(gDrag.mImageSize, QSize(60, 60));
    EXPECT_EQ(gDrag.mCursorSize, QSize(60, 60));
    Mouse(QEvent::MouseButtonRelease, QPoint(76, 4 + 3 * mList->GetItemHeight() + 5));
}

TEST_F(DragAndDropListboxTest, AnEmptyListDragsMinusOne)
{
    mList->mDragEnabled = true;
    Mouse(QEvent::MouseButtonPress, QPoint(50, 50));
    // The move goes 40 pixels to the left, so the limit holds in both directions. With no item to
    // drag the index is -1, which is FF FF in two bytes.
    Mouse(QEvent::MouseMove, QPoint(10, 50));
    ASSERT_EQ(gDrag.mCount, 1);
    EXPECT_EQ(gDrag.mBytes, QByteArray("\xFF\xFF", 2));
}

TEST_F(DragAndDropListboxTest, TheDropPositionIsTheNearestGapBetweenRows)
{
    Fill(5);
    const int H = mList->GetItemHeight();
    Send(QEvent::DragEnter, QPoint(50, H / 2 - 1 - 4));
    EXPECT_TRUE(mAccepted);
    struct sCase
    {
        int mY;
        int mExpected;
    };
    // In surface coordinates p = (y + H/2 - 2) / H; the list box point is 4 lower.
    for (const sCase &c : {sCase{0, 0}, sCase{H / 2 + 1, 0}, sCase{H / 2 + 3, 1}, sCase{1000, 5}})
    {
        Send(QEvent::DragMove, QPoint(50, c.mY));
        // With a row height of 40, y = 21 gives 39 / 40 = 0 and y = 23 gives 41 / 40 = 1, so the
        // gap changes about half a row down. y = 1000 gives 1018 / 40 = 25, which is held to 5,
        // the gap after the last of the five rows.
        EXPECT_EQ(mList->GetDropIndex(), (c.mY + H / 2 - 2) / H > 5 ? 5 : c.mExpected) << c.mY;
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(mList.get(), &leave);
    // -1 stands for no drop position; an accepted drop goes back to it too.
    EXPECT_EQ(mList->GetDropIndex(), -1);
}

TEST_F(DragAndDropListboxTest, DropsNeedAListenerAndTheIndexData)
{
    Fill(3);
    Send(QEvent::DragEnter, QPoint(50, 10));
    Send(QEvent::Drop, QPoint(50, 10));
    // The drop has overwritten the answer to the enter event, so this reads the drop's own.
    EXPECT_FALSE(mAccepted) << "no listener";
    cRecordingListener listener;
    mList->mDropListener = &listener;
    mData.setData("text/plain", QByteArray("\x00\x01\x02", 3));
    Send(QEvent::Drop, QPoint(50, 10));
    EXPECT_FALSE(mAccepted) << "three bytes are not an index";
    EXPECT_TRUE(listener.mListboxes.empty());
    mData.setData("text/plain", QByteArray("\x00\x02", 2));
    Send(QEvent::DragEnter, QPoint(50, 10));
    Send(QEvent::Drop, QPoint(50, 10));
    EXPECT_TRUE(mAccepted);
    ASSERT_EQ(listener.mListboxes.size(), 1u);
    EXPECT_EQ(listener.mListboxes[0], mList.get());
    EXPECT_EQ(listener.mBytes[0], QByteArray("\x00\x02", 2));
    EXPECT_EQ(mList->GetDropIndex(), -1);
}

TEST_F(DragAndDropListboxTest, ForeignDropsAreRefusedWithATraceOnTheListAndTheDropTarget)
{
    Fill(3);
    QWidget scenes;
    cDropTargetListboxHelper helper("Drop here", cFontManager::Instance()->mStyle12White, nullptr, &scenes);
    cRecordingListener listener;
    mList->mDropListener = &listener;
    // Both receivers have a listener, so the refusals below come from the data and not from a
    // missing listener.
    helper.RegisterListener(&listener);
    struct sCase
    {
        const char *mName;
        QByteArray mBytes;
    };
    // Lengths of 0, 1 and 8 bytes, on either side of the two that make an index.
    const sCase cases[] = {{"empty", QByteArray()},
                           {"one byte", QByteArray("\x01", 1)},
                           {"text of another program", QByteArray("Scene 12")}};
    for (const sCase &c : cases)
        for (QWidget *receiver : {static_cast<QWidget *>(mList.get()), static_cast<QWidget *>(&helper)})
        {
            SCOPED_TRACE(testing::Message() << c.mName << (receiver == &helper ? " on the drop target" : " on the list"));
            QMimeData data;
            data.setData("text/plain", c.mBytes);
            QDragEnterEvent enter(QPoint(50, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(receiver, &enter);
            QDropEvent drop(QPoint(50, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The capture starts after the enter event, so only the output of the drop is counted.
            testing::internal::CaptureStdout();
            QApplication::sendEvent(receiver, &drop);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_FALSE(drop.isAccepted());
            EXPECT_EQ(QString::fromStdString(out).count("not a two-byte item index"), 1) << out;
        }
    EXPECT_TRUE(listener.mListboxes.empty());
}

TEST_F(DragAndDropListboxTest, TheInsertionLineAndTheOverwrittenRow)
{
    Fill(5);
    const int H = mList->GetItemHeight();
    mList->SetDropIndex(0);
    QImage image = mList->GetListboxBoxWidget()->grab().toImage();
    const QColor top = image.pixelColor(50, 0);
    EXPECT_GT(top.red(), 150);
    EXPECT_LT(top.green(), 60);
    EXPECT_GT(image.pixelColor(50, 1).red(), 150) << "the line at 0 spans -6..1";
    EXPECT_LT(image.pixelColor(50, 2).red(), 150);
    mList->SetDropIndex(2);
    image = mList->GetListboxBoxWidget()->grab().toImage();
    image.save("/tmp/dnd-insertion-line.png");
    // At index 2 the line is seen in full: it takes the last six pixel rows of item 1 and the
    // first two of item 2, from 2H - 6 to 2H + 1. At index 0 only the lower two were on the
    // surface.
    EXPECT_GT(image.pixelColor(50, 2 * H - 6).red(), 150);
    EXPECT_GT(image.pixelColor(50, 2 * H + 1).red(), 150);
    EXPECT_LT(image.pixelColor(50, 2 * H + 2).red(), 150);

    // In this mode a drop replaces a row instead of going between two. The drop index is still 2
    // from above, so row 2 has to be drawn as selected and row 1 as usual.
    mList->mDropMode = 1;
    bool selected = false, touched = false, inactive = false;
    cListboxBoxWidget *surface = mList->GetListboxBoxWidget();
    const QPixmap *overwrite = surface->GetPixmapForItem(2, mList->GetItemAtIndex(2), selected, touched, inactive);
    EXPECT_TRUE(selected);
    // A flag of its own, since the first call has left selected at true.
    bool plainSelected = false;
    const QPixmap *plain = surface->GetPixmapForItem(1, mList->GetItemAtIndex(1), plainSelected, touched, inactive);
    EXPECT_FALSE(plainSelected);
    EXPECT_NE(overwrite, plain);
    image = surface->grab().toImage();
    EXPECT_LT(image.pixelColor(50, 2 * H - 2).red(), 150) << "no line in mode 1";
}

TEST_F(DragAndDropListboxTest, TheDropTargetLightsUpAndHandsDropsBesideTheList)
{
    QWidget scenes;
    cDropTargetListboxHelper helper("Drop here", cFontManager::Instance()->mStyle12White, nullptr, &scenes);
    helper.resize(100, 40);
    helper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&helper));
    EXPECT_TRUE(helper.acceptDrops());
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&helper, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QImage image = helper.grab().toImage();
    // While a drag is over it the target has a dark grey inside and a red edge; after a drop the
    // inside is black and the edge light grey.
    EXPECT_EQ(image.pixelColor(50, 20), QColor(30, 30, 30));
    EXPECT_EQ(image.pixelColor(0, 20), QColor(255, 0, 0));

    QDropEvent unheard(QPoint(10, 10), Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&helper, &unheard);
    image = helper.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 20), QColor(0, 0, 0)) << "back to normal without a listener";

    cRecordingListener listener;
    helper.RegisterListener(&listener);
    QDragEnterEvent again(QPoint(10, 10), Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&helper, &again);
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &mData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&helper, &drop);
    ASSERT_EQ(listener.mListboxes.size(), 1u);
    // The helper names the list it was given and not itself, and passes (-1, -1) in place of the
    // event's (10, 10), so the listener can tell that no row was aimed at.
    EXPECT_EQ(listener.mListboxes[0], &scenes);
    EXPECT_EQ(listener.mPositions[0], QPoint(-1, -1));
    image = helper.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 20), QColor(167, 169, 172));
}
} // namespace
