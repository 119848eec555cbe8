// The surface lock page offscreen at two scaling factors against the real
// user profile manager and the surface's discovery object: the picture and
// its button, the one-press unlock of a user without a password, the login
// popup of everyone else with the unlock after the login, and the layers
// on hide, show and destruction.
#include "TouchScreen/Forms/Setup/SurfaceLockForm.h"

#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/HomeScreenFixture.h"
#include "TouchScreen/Forms/Home/LoginForm.h"

#include <list>

namespace SurfaceLockFormTestDetail
{
using namespace HomeScreenFixture;

// The getter installed in SetUp is a free function that cannot reach the fixture, so the current
// test's dialog is passed through this global.
cUserInterfaceDialog *gSurfaceLockDialog = nullptr;
// The type is ignored: a page of whatever screen type gets the one dialog whose layers OnLayer()
// reads.
QWidget *SurfaceLockDialogForType(int)
{
    return gSurfaceLockDialog;
}

class SurfaceLockFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model takes the scale factor and comes before the scaled sizes are worked out;
        // TearDown drops it last, after the widgets made under it.
        mModel = std::make_unique<cHomeScreenModel>(GetParam());
        cTouchScreenFontManager::Init(float(GetParam()));
        // The screen's dialog holds the global layers the page stands on.
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        mDialog->resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size());
        mDialog->show();
        gSurfaceLockDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&SurfaceLockDialogForType);
        // A fatal failure inside a helper only returns from that helper. The wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(cHomeScreenModel::AdminLoggedIn());
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        mSurface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        ASSERT_NE(mSurface, nullptr);
        // The surface object comes from a singleton and outlasts the test, so each test sets the
        // lock itself. A later false can then only come from an unlock made during the test.
        mSurface->SetSurfaceLock(true);
    }
    void TearDown() override
    {
        // The page goes first, while the dialog and its getter still stand, because its
        // destruction takes its widgets off the dialog's layers.
        mHolder.reset();
        // The pages' copies are gone: their owners' records go too.
        for (cControlData &data : mData)
            data.DestroyControlData();
        SetUserInterfaceDialogGetter(nullptr);
        gSurfaceLockDialog = nullptr;
        mDialog.reset();
        QCoreApplication::processEvents();
        mModel.reset();
    }
    cSurfaceLockForm *Make(eTouchScreenType type)
    {
        // A list does not move its elements when it grows, so the control data handed to one page
        // stays where it is when the next page is made.
        mData.emplace_back(type, ExternalControlFlags());
        mForm = new cSurfaceLockForm(mData.back(), nullptr);
        // Assigning a new holder builds it before the old one is destroyed. A test that makes
        // several pages therefore resets mHolder in between, or two pages would briefly stand on
        // the layer together.
        mHolder = std::make_unique<cFormHolder>(UnifiedControlData(), mForm,
                                                cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size());
        mHolder->show();
        mForm->AboutToShowForm();
        QCoreApplication::processEvents();
        return mForm;
    }
    QList<QWidget *> OnLayer() const { return mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_SURFACE_LOCK); }
    static void Press(cSwitchWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
    }
    void LogInPat()
    {
        cUserProfile pat = Profile("Pat", QStringLiteral("secret"));
        cHomeScreenModel::Users()->SetUserProfile(2, pat);
        ASSERT_TRUE(cHomeScreenModel::Users()->LoginUser(2, pat.GetPasswordValue(), nullptr));
    }

    std::unique_ptr<cHomeScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    // Not owned: the discovery singleton hands it out.
    cSurfaceDiscoveryObject *mSurface = nullptr;
    // Not owned here: the page goes with its holder unless a test deletes it earlier, so the
    // pointer is stale after either.
    cSurfaceLockForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    std::list<cControlData> mData;
};


TEST_P(SurfaceLockFormTest, ThePictureAndItsButtonStandOnTheLockLayerAndAUserWithoutPasswordUnlocksAtOnce)
{
    cSurfaceLockForm *form = Make(TOUCHSCREEN_UNIFIED);
    // Widgets keep their names without the member or class letter.
    EXPECT_EQ(form->objectName(), QStringLiteral("SurfaceLockForm"));
    EXPECT_EQ(form->GetBackground()->objectName(), QStringLiteral("BackgroundImage"));
    EXPECT_EQ(form->GetUnlockButton()->objectName(), QStringLiteral("UnlockButton"));
    // The button is a child of the picture, which is why the layer below lists the picture alone.
    EXPECT_EQ(form->GetUnlockButton()->parentWidget(), form->GetBackground());
    EXPECT_EQ(form->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size());
    EXPECT_FALSE(form->GetBackground()->GetImage().isNull()) << "the lock picture is a resource";
    EXPECT_EQ(OnLayer(), QList<QWidget *>{form->GetBackground()});
    cSwitchWidget *button = form->GetUnlockButton();
    EXPECT_TRUE(button->isVisible());
    // Centred across the page: 422 plus half of 180 is 512, half of 1024.
    EXPECT_EQ(button->geometry(), cQVTScreenScaling::GetScaledGeometry(422, 490, 180, 30));
    EXPECT_EQ(button->GetStyle(), QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"));
    EXPECT_EQ(button->GetLabelText(), QStringLiteral("Unlock Surface"));
    form->ExternalCloseRequest(QPoint(2, 2));
    EXPECT_TRUE(mSurface->GetSurfaceLock()) << "a touch outside does nothing";
    // The user logged in by SetUp has no password, so one press clears the lock and no popup is
    // made.
    Press(button);
    EXPECT_FALSE(mSurface->GetSurfaceLock());
    EXPECT_EQ(form->GetLoginPopup(), nullptr);
    form->AboutToHideForm();
    EXPECT_TRUE(OnLayer().isEmpty());
}

TEST_P(SurfaceLockFormTest, AnyoneElseLogsInThroughThePopupOnceAndThenTheSurfaceUnlocks)
{
    ASSERT_NO_FATAL_FAILURE(LogInPat());
    cSurfaceLockForm *form = Make(TOUCHSCREEN_SETTINGS);
    Press(form->GetUnlockButton());
    // The second press comes while the login is pending. It must not put another popup on the
    // layer, hence the count of 1 below.
    Press(form->GetUnlockButton());
    cLoginForm *popup = form->GetLoginPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("SurfaceLockLogin"));
    // Centred both ways: (1024 - 700) / 2 is 162 and (768 - 500) / 2 is 134.
    EXPECT_EQ(popup->geometry(), cQVTScreenScaling::GetScaledGeometry(162, 134, 700, 500));
    EXPECT_EQ(OnLayer().count(popup), 1);
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    EXPECT_TRUE(form->IsLoginPending());

    // Hidden and shown again, the popup comes back once.
    form->AboutToHideForm();
    EXPECT_TRUE(OnLayer().isEmpty());
    form->AboutToShowForm();
    EXPECT_EQ(OnLayer().count(popup), 1);
    EXPECT_EQ(OnLayer().count(form->GetBackground()), 1);

    // The signal stands in for a completed login. Nothing is typed into the popup, so this checks
    // the form's reaction to the signal and not the password entry.
    emit cHomeScreenModel::Users()->UserLogin(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mSurface->GetSurfaceLock());
    EXPECT_FALSE(form->IsLoginPending());
    EXPECT_EQ(OnLayer().count(popup), 0);
    // One login, one unlock: a second login after relocking leaves the lock.
    mSurface->SetSurfaceLock(true);
    emit cHomeScreenModel::Users()->UserLogin(2);
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    // The popup is kept for the next lock.
    Press(form->GetUnlockButton());
    EXPECT_EQ(form->GetLoginPopup(), popup);
    // Deleted straight after a press, without AboutToHideForm, so the destructor itself has to
    // clear the layer. The holder outlives its page here and is reset afterwards.
    delete mForm;
    EXPECT_TRUE(OnLayer().isEmpty()) << "destruction leaves no layer behind";
    mHolder.reset();
}

TEST_P(SurfaceLockFormTest, TheProcessingAndExternalScreensOfferNoUnlock)
{
    for (eTouchScreenType type : {TOUCHSCREEN_PROCESSING, TOUCHSCREEN_EXTERNAL})
    {
        cSurfaceLockForm *form = Make(type);
        EXPECT_TRUE(OnLayer().contains(form->GetBackground())) << type;
        EXPECT_TRUE(form->GetBackground()->isVisible()) << type;
        // isHidden() looks at the button's own state, while a false isVisible() could also come
        // from a hidden parent.
        EXPECT_TRUE(form->GetUnlockButton()->isHidden()) << type;
        mHolder.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SurfaceLockFormTest, testing::Values(1.0, 1.5));
} // namespace SurfaceLockFormTestDetail
