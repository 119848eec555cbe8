/*
 * Drives two overlays that stop touches on a form, one during scene preview and one during a scene
 * update. The fixture builds a dialog, a form in a holder and a push button, and registers one
 * scene manager client with the UI manager holder. The tests change state on that client and check
 * that the overlays follow, counting the button's clicks with a signal spy. The client and the
 * dialog getter are shared through global registration, so SetUp installs them before a test
 * creates an overlay and TearDown withdraws them.
 */
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SceneBlockingWidgets.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Borrowed from the fixture's mDialog: the getter below is a free function and has no fixture to
// ask. It is null outside a running test.
QWidget *gOverlayDialog = nullptr;
// All types but the external screen get the same dialog.
QWidget *OverlayDialogForType(int type)
{
    return type == TOUCHSCREEN_EXTERNAL ? nullptr : gOverlayDialog;
}

// A scenes update form as the overlay sees it: its own update mode.
class cUpdateForm : public cFormBase, public cSceneUpdateModeSource
{
public:
    using cFormBase::cFormBase;
    // Reads the field on each call and signals nothing, so a test that assigns mMode must also
    // make the overlay look again.
    int GetSceneUpdateMode() const override { return mMode; }
    int mMode = cSceneManagerIntermediateClient::SCENE_UPDATE_NONE;
};

class SceneOverlaysTest : public cCoreTest
{
protected:
    // The test passes no client to the overlays, so the holder must have it before one is created.
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The scale is process-wide: it is saved here for TearDown to put back, and fixed at 1.0
        // so that sizes do not depend on earlier tests.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mClient = new cSceneManagerIntermediateClient;
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        gOverlayDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&OverlayDialogForType);
        mForm = new cUpdateForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 600));
        mHolder->setParent(mDialog.get());
        mHolder->show();
        mHolder->AboutToShowForm();
        mControl = new QPushButton(QStringLiteral("Gain"), mForm);
        mControl->setGeometry(10, 10, 100, 40);
        mControl->show();
    }
    void TearDown() override
    {
        // The holder is a Qt child of the dialog as well as owned by its own pointer. If the
        // dialog went first it would delete the holder, and mHolder would then delete it again.
        mHolder.reset();
        mDialog.reset();
        gOverlayDialog = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        // Withdrawn before the delete, so that the UI manager holder is not left with a dangling
        // pointer.
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        delete mClient;
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Finds the display by type and object name. A missing label gives an empty string, so the
    // comparison fails instead of the test crashing.
    static QString PopupText(cPopupMessage *popup, const char *label)
    {
        auto *display = popup->findChild<cTextDisplay *>(QString::fromLatin1(label));
        return display != nullptr ? display->GetText() : QString();
    }

    double mFactor = 1.0;
    cSceneManagerIntermediateClient *mClient = nullptr;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cUpdateForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    QPushButton *mControl = nullptr;
};

TEST_F(SceneOverlaysTest, PreviewModeBlocksTheControlAndExplainsWhy)
{
    QSignalSpy clicked(mControl, &QPushButton::clicked);
    auto *overlay = new cScenePreviewBlockingWidget(mControl, mForm);
    EXPECT_EQ(overlay->objectName(), QStringLiteral("ScenePreviewBlockingWidget"));
    EXPECT_FALSE(overlay->isVisible());
    // QTest delivers the click to the button itself, not to whatever lies on top. An unchanged
    // count later therefore shows that the overlay stops the button's own events and does not
    // merely cover it.
    QTest::mouseClick(mControl, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    mClient->SetPreviewMode(true);
    EXPECT_TRUE(overlay->isVisible());
    QTest::mouseClick(mControl, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    cPopupMessage *popup = overlay->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(PopupText(popup, "Title Label"), QStringLiteral("Scene Preview"));
    EXPECT_EQ(PopupText(popup, "Message Label Line 1"),
              QStringLiteral("Control is unavailable while in Scene Preview Mode"));
    const auto buttons = popup->findChildren<cSwitchWidget *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->objectName(), QStringLiteral("OK Button"));
    popup->Close();

    // Switched off, touches pass at once; on again, they are blocked.
    overlay->SetEnabled(false);
    QTest::mouseClick(mControl, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    // Preview mode has stayed on all the while, so blocking resumes without any new signal from
    // the client.
    overlay->SetEnabled(true);
    QTest::mouseClick(mControl, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    mClient->SetPreviewMode(false);
    EXPECT_FALSE(overlay->isVisible());
    QTest::mouseClick(mControl, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 3);
}

TEST_F(SceneOverlaysTest, UpdatesBlockTheFormByTheirOriginAndTheFormsMode)
{
    auto *overlay = new cSceneUpdateBlockingWidget(mForm, mForm);
    EXPECT_EQ(overlay->objectName(), QStringLiteral("SceneUpdateBlockingWidget"));
    EXPECT_FALSE(overlay->IsActive());

    // A remote update blocks whatever the form's own mode.
    mForm->mMode = cSceneManagerIntermediateClient::SCENE_UPDATE_MANUAL;
    mClient->SetRemoteSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC);
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_TRUE(overlay->isVisible());
    // The overlay lies over every control of the form and takes the touch.
    QSignalSpy clicked(mControl, &QPushButton::clicked);
    // The button's geometry is 10, 10, 100 by 40, so this is the point (59, 29) in the form's
    // coordinates.
    const QPoint at = mControl->geometry().center();
    EXPECT_EQ(mForm->childAt(at), overlay);
    // Sent to the overlay this time, since childAt has shown that it is what a real touch would
    // hit.
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_EQ(PopupText(overlay->GetPopup(), "Title Label"), QStringLiteral("Scene Update"));
    EXPECT_EQ(PopupText(overlay->GetPopup(), "Message Label Line 1"), QStringLiteral("Control is unavailable."));
    EXPECT_EQ(PopupText(overlay->GetPopup(), "Message Label Line 2"),
              QStringLiteral("Remote Scene Update in progress."));
    overlay->GetPopup()->Close();
    mClient->SetRemoteSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_NONE);
    EXPECT_FALSE(overlay->IsActive());

    // A local update blocks only while the form runs no update of its own.
    mClient->SetLocalSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_MANUAL);
    EXPECT_FALSE(overlay->IsActive());
    mForm->mMode = cSceneManagerIntermediateClient::SCENE_UPDATE_NONE;
    // Changing mMode tells nobody, so the overlay has to be asked to work out its state again.
    overlay->UpdateBlockingIsActive();
    EXPECT_TRUE(overlay->IsActive());
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->IsActive());
    // The local update is still on, but the disabled overlay no longer takes part in hit testing
    // and the button is reachable again.
    EXPECT_EQ(mForm->childAt(at), mControl);
}
} // namespace
