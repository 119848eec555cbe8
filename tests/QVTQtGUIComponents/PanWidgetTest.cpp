// The pan needle: relative drags with the pointer hidden, the controller
// take-over looks, and the needle drawn on the arc.
#include "QVTQtGUIComponents/PanWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace PanWidgetTestDetail
{
class PanWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        // The connected look is shown only where the settings allow it.
        if (gUISettings == nullptr)
            gUISettings = mSettings = new cUISettings;
    }
    void TearDown() override
    {
        mPan.reset();
        cScreenScaling::SetScalingFactor(mFactor);
        if (mSettings != nullptr)
        {
            gUISettings = nullptr;
            delete mSettings;
        }
    }
    cPanWidget &Make(int flags = 0)
    {
        mPan = std::make_unique<cPanWidget>(flags, nullptr);
        mPan->resize(70, 60);
        mPan->Init();
        return *mPan;
    }
    void Mouse(QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, mPan->mapToGlobal(point), button, held, modifiers);
        QApplication::sendEvent(mPan.get(), &event);
    }
    static bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }
    static bool IsYellow(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80; }
    // Where the needle crosses the arc's band when it points straight up.
    static QPoint TopOfArc() { return QPoint(35, 14); }

    double mFactor = 1.0;
    cUISettings *mSettings = nullptr;
    std::unique_ptr<cPanWidget> mPan;
};

TEST_F(PanWidgetTest, StartsFullRightWithItsSizesAndNoNeedleBeforeInit)
{
    cPanWidget pan(0, nullptr);
    EXPECT_FLOAT_EQ(pan.GetPosition(), 1.0f);
    EXPECT_EQ(pan.sizeHint(), QSize(70, 60));
    EXPECT_EQ(pan.minimumSizeHint(), QSize(70, 35));
    EXPECT_EQ(pan.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(pan.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(pan.GetSliderPath(), nullptr);
    EXPECT_EQ(pan.GetTextDisplay(), nullptr);
    pan.resize(70, 60);
    pan.Init();
    ASSERT_NE(pan.GetSliderPath(), nullptr);
    EXPECT_FALSE(pan.GetInactiveImage().isNull());
    EXPECT_FALSE(pan.GetSliderClipRegion().isEmpty());
}

struct sDragCase
{
    const char *mName;
    float mStart;
    std::vector<QPoint> mMoves; // relative to the press at (30, 30)
    Qt::KeyboardModifiers mModifiers;
    float mEnd;
    int mAnnounced;
};

TEST_F(PanWidgetTest, DragsTurnTheNeedleRelativeToWhereItWas)
{
    const sDragCase cases[] = {
        {"270 right from full left", 0.0f, {{270, 0}}, Qt::NoModifier, 1.0f, 1},
        {"then further right: nothing", 0.0f, {{270, 0}, {320, 0}}, Qt::NoModifier, 1.0f, 1},
        {"100 right and 100 up", 0.0f, {{100, -100}}, Qt::NoModifier, 200.0f / 270.0f, 1},
        {"left past the end", 0.5f, {{-300, 0}}, Qt::NoModifier, 0.0f, 1},
        {"down turns left", 0.5f, {{0, 27}}, Qt::NoModifier, 0.4f, 1},
        {"with Control, an eighth", 0.0f, {{270, 0}}, Qt::ControlModifier, 0.125f, 1},
    };
    for (const sDragCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cPanWidget &pan = Make();
        pan.UpdateToPos(c.mStart);
        QSignalSpy announced(&pan, &cUserControl::PositionChanged);
        QSignalSpy dragging(&pan, &cUserControl::DraggingChanged);
        const QPoint press(30, 30);
        Mouse(QEvent::MouseButtonPress, press);
        EXPECT_TRUE(pan.IsDragging());
        EXPECT_EQ(pan.cursor().shape(), Qt::BlankCursor);
        for (const QPoint &move : c.mMoves)
            Mouse(QEvent::MouseMove, press + move, c.mModifiers);
        Mouse(QEvent::MouseButtonRelease, press + c.mMoves.back());
        EXPECT_NEAR(pan.GetPosition(), c.mEnd, 1e-5);
        EXPECT_EQ(announced.count(), c.mAnnounced);
        EXPECT_FALSE(pan.IsDragging());
        EXPECT_NE(pan.cursor().shape(), Qt::BlankCursor);
        ASSERT_EQ(dragging.count(), 2);
        EXPECT_TRUE(dragging.at(0).at(0).toBool());
        EXPECT_FALSE(dragging.at(1).at(0).toBool());
    }
}

TEST_F(PanWidgetTest, UpdateToPosStoresTheValueAsGivenAndRebuildsTheNeedle)
{
    cPanWidget &pan = Make();
    const QPainterPath before = *pan.GetSliderPath();
    QSignalSpy announced(&pan, &cUserControl::PositionChanged);
    pan.UpdateToPos(1.5f);
    EXPECT_FLOAT_EQ(pan.GetPosition(), 1.5f);
    EXPECT_NE(*pan.GetSliderPath(), before);
    EXPECT_EQ(announced.count(), 0);
    pan.SetCurrentPos(0.25f);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), 0.25f);
    pan.SetCurrentPos(0.25f);
    EXPECT_EQ(announced.count(), 1) << "an equal position is no change";
}

TEST_F(PanWidgetTest, WithMouseMoveControlOffTheDragMovesNeitherPointerNorNeedle)
{
    cPanWidget &pan = Make();
    pan.UpdateToPos(0.5f);
    pan.SetMouseMoveControlEnabled(false);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_NE(pan.cursor().shape(), Qt::BlankCursor);
    Mouse(QEvent::MouseMove, QPoint(130, 30));
    Mouse(QEvent::MouseButtonRelease, QPoint(130, 30));
    EXPECT_FLOAT_EQ(pan.GetPosition(), 0.5f);
}

TEST_F(PanWidgetTest, APressWithMouseControlSuspendedTogglesTheTakeOverInsteadOfDragging)
{
    cPanWidget &pan = Make(cUserControl::FLAG_EXTERNAL_CONNECT);
    pan.UpdateToPos(0.5f);
    pan.SetMouseControlSuspended(true);
    QSignalSpy toggles(&pan, &cUserControl::ToggleConnection);
    QSignalSpy dragging(&pan, &cUserControl::DraggingChanged);
    QSignalSpy pressed(&pan, &cPanWidget::Pressed);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_FALSE(pan.IsDragging());
    EXPECT_EQ(pressed.count(), 1);
    Mouse(QEvent::MouseMove, QPoint(100, 30));
    Mouse(QEvent::MouseButtonRelease, QPoint(100, 30));
    EXPECT_EQ(dragging.count(), 0);
    EXPECT_FLOAT_EQ(pan.GetPosition(), 0.5f);

    // Forced mouse control drags all the same.
    pan.SetMouseControlForced(true);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_TRUE(pan.IsDragging());
    EXPECT_EQ(toggles.count(), 1);
    Mouse(QEvent::MouseButtonRelease, QPoint(30, 30));
}

TEST_F(PanWidgetTest, ShownAsConnectedOnlyWhileDraggedWithoutTakeOver)
{
    cPanWidget &pan = Make(cUserControl::FLAG_SHOW_CONNECTED_WHILE_TOUCHED);
    pan.UpdateToPos(0.5f);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_TRUE(pan.IsDisplayedAsConnected());
    EXPECT_TRUE(IsYellow(pan.grab().toImage().pixel(TopOfArc())));
    Mouse(QEvent::MouseButtonRelease, QPoint(30, 30));
    EXPECT_FALSE(pan.IsDisplayedAsConnected());
    EXPECT_TRUE(IsRed(pan.grab().toImage().pixel(TopOfArc())));

    // With take-over allowed the press is not a take-over look.
    cPanWidget &connectable =
        Make(cUserControl::FLAG_EXTERNAL_CONNECT | cUserControl::FLAG_SHOW_CONNECTED_WHILE_TOUCHED);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30));
    EXPECT_FALSE(connectable.IsDisplayedAsConnected());
    Mouse(QEvent::MouseButtonRelease, QPoint(30, 30));
}

TEST_F(PanWidgetTest, TheNeedleIsRedYellowWhileConnectedAndAbsentWhenDisabled)
{
    cPanWidget &pan = Make();
    pan.UpdateToPos(0.5f);
    QImage image = pan.grab().toImage();
    EXPECT_TRUE(IsRed(image.pixel(TopOfArc()))) << image.pixelColor(TopOfArc()).name().toStdString();
    // Below the band the needle is clipped away.
    EXPECT_FALSE(IsRed(image.pixel(35, 40)));
    image.save("/tmp/shots/pan-centre.png");

    // Full left: the needle leaves the top for the arc's left end.
    pan.UpdateToPos(0.0f);
    image = pan.grab().toImage();
    EXPECT_FALSE(IsRed(image.pixel(TopOfArc())));
    int redOnTheLeft = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 35; ++y)
            redOnTheLeft += IsRed(image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(redOnTheLeft, 0);

    pan.UpdateToPos(0.5f);
    pan.DisplayAsConnectedToExternalControl();
    EXPECT_TRUE(IsYellow(pan.grab().toImage().pixel(TopOfArc())));
    pan.DisplayAsDisconnectedFromExternalControl();

    pan.setEnabled(false);
    image = pan.grab().toImage();
    int needle = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            needle += IsRed(image.pixel(x, y)) || IsYellow(image.pixel(x, y)) ? 1 : 0;
    EXPECT_EQ(needle, 0);
}
} // namespace PanWidgetTestDetail
