/*
 * Checks a layout that stacks widgets on numbered layers over one base widget, each at its own
 * rectangle. An added widget is placed by layer first and by age within the layer, and may get a
 * dimming blocker that becomes its parent and passes outside presses on to it. Removing a widget
 * hides it and gives it back to the host, while a deleted widget drops out by itself. The tests
 * read the stacking order from the host's list of children, so the host never has to be shown.
 */
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <vector>

// A popup that closes on a press outside it.
class cClosablePopup : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::vector<QPoint> mCloseRequests;

public slots:
    // Receives the position of a press on the blocker. The name and signature must stay as they
    // are for the blocker's request to reach it.
    void ExternalCloseRequest(const QPoint &pos) { mCloseRequests.push_back(pos); }
};

namespace
{
class LayeredWidgetLayoutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHost.resize(200, 100);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 200, 100), &mHost);
        // The base is created without a parent and becomes a child of the host through the layout,
        // which is how Stack finds it.
        mBase = Named(new QWidget, "Base");
        mLayout->SetBaseWidget(mBase);
    }

    static QWidget *Named(QWidget *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    // The host's widgets from bottom to top.
    QStringList Stack() const
    {
        // Qt keeps child widgets in stacking order, the topmost last.
        QStringList names;
        for (QObject *child : mHost.children())
        {
            auto *widget = qobject_cast<QWidget *>(child);
            // The cast skips the layout, which is also a child of the host. isHidden is used
            // because isVisible would be false for every child of a host that was not shown.
            if (widget != nullptr && !widget->isHidden())
                names << widget->objectName();
        }
        return names;
    }

    QWidget mHost;
    cLayeredWidgetLayout *mLayout = nullptr;
    QWidget *mBase = nullptr;
};

TEST_F(LayeredWidgetLayoutTest, HigherLayersAndNewerWidgetsStackAbove)
{
    QWidget *older = Named(new QWidget, "Older13");
    QWidget *sub = Named(new QWidget, "Sub2");
    QWidget *newer = Named(new QWidget, "Newer13");
    // The popup is added before the sub form yet must end up above it, so the order of the calls
    // decides only within a layer.
    mLayout->AddToLayer({older, QRect(10, 10, 20, 20), UI_LAYER_POPUP, false});
    mLayout->AddToLayer({sub, QRect(0, 0, 50, 50), UI_LAYER_SUB_FORM, false});
    mLayout->AddToLayer({newer, QRect(30, 10, 20, 20), UI_LAYER_POPUP, false});
    EXPECT_EQ(Stack(), (QStringList{"Base", "Sub2", "Older13", "Newer13"}));
    EXPECT_EQ(older->geometry(), QRect(10, 10, 20, 20));
    EXPECT_EQ(mLayout->count(), 4);
    EXPECT_EQ(mLayout->minimumSize(), QSize(200, 100));

    QWidget *replacement = Named(new QWidget, "NewBase");
    // The replaced base is hidden but neither deleted nor taken from the host, so its owner can
    // use it again.
    mLayout->SetBaseWidget(replacement);
    EXPECT_TRUE(mBase->isHidden());
    EXPECT_EQ(mBase->parentWidget(), &mHost);
    EXPECT_EQ(Stack(), (QStringList{"NewBase", "Sub2", "Older13", "Newer13"}));
    EXPECT_EQ(mLayout->WidgetsOnLayer(0), (QList<QWidget *>{replacement}));
}

TEST_F(LayeredWidgetLayoutTest, BlockingLayerDimsTheAreaAndTurnsPressesIntoCloseRequests)
{
    auto *popup = new cClosablePopup;
    // The name has to be set before the popup is added, because the blocker's own name is built
    // from it.
    popup->setObjectName(QStringLiteral("Popup"));
    mLayout->AddToLayer({popup, QRect(50, 20, 60, 40), UI_LAYER_POPUP, true});
    auto *blocker = mHost.findChild<cColouredWidget *>(QStringLiteral("BlockingLayerWidget for Popup"));
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(blocker->GetColour(), QColor(0, 0, 0, 170));
    EXPECT_EQ(popup->parentWidget(), blocker);
    // The blocker covers the whole area from (0, 0), so the popup keeps the same coordinates
    // although its parent has changed.
    EXPECT_EQ(popup->geometry(), QRect(50, 20, 60, 40));
    // A popup and its blocker count as one entry next to the base.
    EXPECT_EQ(mLayout->count(), 2);

    QTest::mousePress(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    EXPECT_EQ(popup->mCloseRequests, (std::vector<QPoint>{QPoint(5, 7)}));

    QPointer<cColouredWidget> watch(blocker);
    // The blocker is gone as soon as the call returns. The popup has to be moved to the host
    // before that, or it would be deleted along with its parent.
    mLayout->RemoveFromLayer(popup);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(popup->parentWidget(), &mHost);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(mLayout->count(), 1);
}

TEST_F(LayeredWidgetLayoutTest, AbsentWidgetsAndBadLayersChangeNothing)
{
    QWidget stranger;
    mLayout->RemoveFromLayer(&stranger);
    mLayout->RemoveFromLayer(nullptr);
    EXPECT_EQ(mLayout->count(), 1);
    QWidget *lost = new QWidget(&mHost);
    // Traces are written to standard output, so they are captured and counted: one line for each
    // layer number outside the range.
    testing::internal::CaptureStdout();
    mLayout->AddToLayer({lost, QRect(), eUILayer(18), false});
    mLayout->AddToLayer({lost, QRect(), eUILayer(-1), false});
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 2u);
    EXPECT_EQ(mLayout->count(), 1);
}

// The touch-screen dialog clears its base before it deletes the main
// widget: that is no fault and is not traced as one.
TEST_F(LayeredWidgetLayoutTest, NoBaseWidgetEmptiesLayerZeroQuietly)
{
    QWidget *popup = Named(new QWidget, "Popup");
    mLayout->AddToLayer({popup, QRect(0, 0, 10, 10), UI_LAYER_POPUP, false});
    testing::internal::CaptureStdout();
    mLayout->SetBaseWidget(nullptr);
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 0u);
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_BASE).isEmpty());
    EXPECT_TRUE(mBase->isHidden());
    EXPECT_EQ(Stack(), (QStringList{"Popup"}));
    EXPECT_EQ(mLayout->count(), 1);

    // A base set again afterwards is the only one on layer 0.
    mLayout->SetBaseWidget(mBase);
    EXPECT_EQ(mLayout->WidgetsOnLayer(UI_LAYER_BASE), (QList<QWidget *>{mBase}));
    EXPECT_EQ(Stack(), (QStringList{"Base", "Popup"}));
}

TEST_F(LayeredWidgetLayoutTest, DeletedWidgetsLeaveTheirLayers)
{
    QWidget *plain = Named(new QWidget, "Plain");
    auto *blocked = new cClosablePopup;
    mLayout->AddToLayer({plain, QRect(0, 0, 10, 10), UI_LAYER_NOTIFICATION, false});
    mLayout->AddToLayer({blocked, QRect(0, 0, 10, 10), UI_LAYER_POPUP, true});
    // The blocker has to be noted now, since the popup can no longer be asked for its parent once
    // it is deleted.
    QPointer<QWidget> blocker = blocked->parentWidget();
    EXPECT_EQ(mLayout->count(), 3);
    // The widgets are deleted behind the layout's back, without RemoveFromLayer, and the count
    // must still fall from 3 to 1.
    delete plain;
    delete blocked;
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
    // No event loop runs here, so deferred deletions are carried out by hand before the blocker is
    // expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(blocker.isNull());
    mLayout->ValidateStack();
}
} // namespace

#include "LayeredWidgetLayoutTest.moc"
