// The talkback group popup over an owning form in a form holder on a
// touch-screen dialog, offscreen: its parts and where it lies at two
// scaling factors, that it shows at most once, and what Apply, the colour
// picks and touches outside it report.
#include "TouchScreen/Forms/TalkbackGroupNameAndColourPopup.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include "FormTestControlData.h"
#include "Support/TextFit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace TalkbackGroupNameAndColourPopupTestDetail
{
// Start builds the surroundings of the popup from the outside in: model, fonts, dialog, form,
// holder and last the popup, a child of the form. The tests then act as the owning form does: they
// set the form base, hand over a name and a colour, call Display, and count the ApplyResult and
// Closed signals with spies. Whether the popup shows is also read from the holder's keyboard
// layer. The dialog is kept in this global because the registered getter is a plain function,
// which cannot carry a fixture with it.
cUserInterfaceDialog *gTalkbackPopupDialog = nullptr;
// Hands out the same dialog for every type asked for. The result is null before Start has set the
// global and again after TearDown.
QWidget *TalkbackPopupDialogForType(int)
{
    return gTalkbackPopupDialog;
}

class TalkbackGroupPopupTest : public testing::Test
{
protected:
    void SetUp() override { Start(1.0); }
    // Takes the factor as an argument so that the parameterised fixture can share it. The dialog
    // has to exist, and its getter be registered, before the form and holder that are built on it.
    void Start(double factor)
    {
        mModel = std::make_unique<cTouchScreenModel>(factor);
        cTouchScreenFontManager::Init(float(factor));
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        gTalkbackPopupDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&TalkbackPopupDialogForType);
        const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size();
        mForm = new cPlainForm(*mDialog, nullptr, size.width(), size.height());
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, size);
        mHolder->AboutToShowForm();
        mHolder->show();
        // A failure here returns from Start before the popup is made. GoogleTest then skips the
        // test body, so no test runs with a null mPopup, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        mPopup = new cTalkbackGroupNameAndColourPopup(mForm);
    }
    // Takes things down in reverse order. The holder goes first, with the form and the popup in
    // it, while the dialog it refers to is still alive. The getter is unregistered before the
    // dialog is destroyed, so it cannot hand out a dangling pointer.
    void TearDown() override
    {
        mHolder.reset();
        SetUserInterfaceDialogGetter(nullptr);
        gTalkbackPopupDialog = nullptr;
        mDialog.reset();
        mModel.reset();
    }
    // Layer 12 of the holder's layout is the one the popup is shown on. The list is empty while
    // the popup is closed.
    QList<QWidget *> OnKeyboardLayer() const { return mHolder->GetLayout()->WidgetsOnLayer(12); }
    // The editor's own Apply, as the user presses it.
    void PressApply()
    {
        // Searches the keyboard's switches at any depth by label. The visibility test passes over
        // a hidden button with the same text, and the first match is clicked just inside its
        // corner.
        for (cSwitchWidget *button : mPopup->GetNameEdit()->GetKeyboard()->findChildren<cSwitchWidget *>())
            if (button->GetLabelText() == QStringLiteral("Apply") && button->isVisible())
            {
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QCoreApplication::processEvents();
                return;
            }
        // Marks the test as failed without ending it; the caller's check that ApplyResult came
        // once is what stops it.
        ADD_FAILURE() << "no Apply button";
    }

    // Declared first, so the images are there before the model and widgets are built and go after
    // them.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr;                       // the holder's
    cTalkbackGroupNameAndColourPopup *mPopup = nullptr; // the form's
};

// Replaces the base SetUp instead of calling it, so the surroundings are built once, at the
// parameter's factor.
class TalkbackGroupPopupLookTest : public TalkbackGroupPopupTest, public testing::WithParamInterface<double>
{
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(TalkbackGroupPopupLookTest, ItShowsOnceOnTheOwnersKeyboardLayerWithItsParts)
{
    const double s = GetParam();
    // Cuts each value towards zero: at 1.5 the colour panel's 5, 5, 750, 90 becomes 7, 7, 1125,
    // 135.
    const auto scaled = [s](int x, int y, int w, int h) { return QRect(int(x * s), int(y * s), int(w * s), int(h * s)); };
    // The children are scaled as every form's are, edge by edge with their
    // own rounding: within a few pixels of the design value times the factor.
    const auto near = [s](const QRect &got, const QRect &want) {
        // At factor 1.0 nothing is rounded, so the geometry has to match exactly; otherwise each
        // edge and size may be up to 8 pixels off.
        const int slack = s == 1.0 ? 0 : 8;
        return std::abs(got.left() - want.left()) <= slack && std::abs(got.top() - want.top()) <= slack &&
               std::abs(got.width() - want.width()) <= slack && std::abs(got.height() - want.height()) <= slack;
    };
    EXPECT_EQ(mPopup->objectName(), "cTalkbackGroupNameAndColourPopup");
    EXPECT_TRUE(mPopup->isHidden());
    // Without a form base there is no layer to show on, so Display has to leave the popup closed.
    mPopup->Display();
    EXPECT_FALSE(mPopup->IsDisplaying()) << "no owning form yet";
    EXPECT_TRUE(OnKeyboardLayer().isEmpty());

    mPopup->SetFormBase(mForm);
    mPopup->Display();
    // The second call must not add the popup again: the layer is expected to hold it once.
    mPopup->Display();
    QCoreApplication::processEvents();
    EXPECT_EQ(OnKeyboardLayer(), QList<QWidget *>{mPopup});
    EXPECT_TRUE(mPopup->isVisible());
    EXPECT_EQ(mPopup->geometry(), cQVTScreenScaling::GetScaledGeometry(20, 155, 764, 450));
    ASSERT_NE(mPopup->parentWidget(), nullptr);
    EXPECT_TRUE(mPopup->parentWidget()->objectName().startsWith("BlockingLayerWidget")) << "modal";

    auto *main = mPopup->findChild<cStyledPanel *>(QStringLiteral("mMainPanel"));
    auto *colours = mPopup->findChild<cStyledPanel *>(QStringLiteral("mColourPanel"));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(main->GetStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(colours->GetStyle(), "INSET");
    EXPECT_TRUE(near(colours->geometry(), scaled(5, 5, 750, 90))) << colours->x() << "," << colours->width();
    cChannelColourSelectWidget *select = mPopup->GetColourSelect();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->objectName(), "mColourSelect");
    EXPECT_EQ(select->parentWidget(), colours);
    // Compares the position alone. Both rectangles get the same default size, so the width and
    // height checks in near always pass.
    EXPECT_TRUE(near(QRect(select->pos(), QSize()), QRect(scaled(130, 10, 0, 0).topLeft(), QSize()))) << select->x() << "," << select->y();
    // Button 0 is off and 1 to 7 are the colours, so eight buttons have to exist.
    for (int colour = 0; colour < 8; ++colour)
        ASSERT_NE(select->GetButton(colour), nullptr) << colour;
    cNameEditWidget *edit = mPopup->GetNameEdit();
    EXPECT_EQ(edit->objectName(), "mTalkbackGroupNameWidget");
    EXPECT_TRUE(near(edit->geometry(), scaled(5, 100, 750, 345))) << edit->y() << "," << edit->height();
    EXPECT_TRUE(main->rect().contains(edit->geometry())) << "the editor inside its panel";
    ASSERT_NE(edit->GetQuickNameWidget(), nullptr);
    EXPECT_EQ(int(edit->GetQuickNameWidget()->GetQuickNameType()), 0);
    EXPECT_EQ(edit->GetKeyboard()->GetMaxLength(), 18);
    // The whole keyboard shows, down to its last row of keys.
    for (cSwitchWidget *key : edit->GetKeyboard()->findChildren<cSwitchWidget *>())
        if (key->isVisible())
            EXPECT_TRUE(mPopup->rect().contains(QRect(key->mapTo(mPopup, QPoint(0, 0)), key->size())))
                << key->objectName().toStdString();
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(colours, QStringLiteral("Talkback group colours"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, TalkbackGroupPopupLookTest, testing::Values(1.0, 1.5));

TEST_F(TalkbackGroupPopupTest, ApplyReportsTheEditedNameAndTheLastColourPickedThenCloses)
{
    struct sRow
    {
        const char *mCase;
        int mGiven;
        int mPicked; // -1: none
        int mReported;
    };
    // Each row gives the colour handed in, the button pressed and the colour Apply has to report.
    // In the third row 2 is given and 5 pressed, so 5 is reported; in the first, 9 is out of range
    // and comes back as 0.
    const sRow rows[] = {{"a colour outside 1 to 7 selects none", 9, -1, 0},
                         {"the given colour", 3, -1, 3},
                         {"a pick after the given one", 2, 5, 5},
                         {"off picked", 6, 0, 0}};
    mPopup->SetFormBase(mForm);
    QSignalSpy applied(mPopup, &cTalkbackGroupNameAndColourPopup::ApplyResult);
    QSignalSpy closed(mPopup, &cTalkbackGroupNameAndColourPopup::Closed);
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mCase);
        // The popup and both spies serve every row, so the counts start again from zero. Using one
        // popup also shows that it can be opened again after Apply has closed it.
        applied.clear();
        closed.clear();
        mPopup->SetTextAndColour(QStringLiteral("Stage Left"), eLCDBacklightColours(row.mGiven));
        mPopup->Display();
        QCoreApplication::processEvents();
        // Tests for 0 and above, because 0 is a real pick, the off button; -1 leaves the given
        // colour alone.
        if (row.mPicked >= 0)
        {
            cSwitchWidget *button = mPopup->GetColourSelect()->GetButton(row.mPicked);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QCoreApplication::processEvents();
        }
        ASSERT_NO_FATAL_FAILURE(PressApply());
        ASSERT_EQ(applied.count(), 1);
        EXPECT_EQ(applied.at(0).at(0).toString(), "Stage Left");
        EXPECT_EQ(applied.at(0).at(1).value<UBYTE>(), row.mReported);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(mPopup->IsDisplaying());
        EXPECT_FALSE(mPopup->isVisible());
        // The popup has to leave the layer as well as hide, or the next Display would find it
        // still there.
        EXPECT_TRUE(OnKeyboardLayer().isEmpty());
    }

    // A longer name is cut to the 18 characters a group keeps.
    mPopup->SetTextAndColour(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), eLCDBacklightColours(1));
    mPopup->Display();
    applied.clear();
    ASSERT_NO_FATAL_FAILURE(PressApply());
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), "ABCDEFGHIJKLMNOPQR");
}

TEST_F(TalkbackGroupPopupTest, ATouchOutsideClosesWithoutAResultAndOneInsideDoesNothing)
{
    mPopup->SetFormBase(mForm);
    mPopup->SetTextAndColour(QStringLiteral("Band"), eLCDBacklightColours(4));
    mPopup->Display();
    QSignalSpy applied(mPopup, &cTalkbackGroupNameAndColourPopup::ApplyResult);
    QSignalSpy closed(mPopup, &cTalkbackGroupNameAndColourPopup::Closed);
    // The point is in the coordinates of the popup's parent, as geometry() is. The popup covers
    // 20, 155 to 783, 604 at this factor, so its centre is 401, 379.
    mPopup->ExternalCloseRequest(mPopup->geometry().center());
    EXPECT_TRUE(mPopup->IsDisplaying());
    EXPECT_EQ(closed.count(), 0);
    // 2, 2 lies to the left of and above the popup's corner at 20, 155, so it counts as outside.
    mPopup->ExternalCloseRequest(QPoint(2, 2));
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(applied.count(), 0);
    // Closing a popup that is already closed must not send Closed again, or the owner would handle
    // one closing twice.
    mPopup->Close();
    EXPECT_EQ(closed.count(), 1) << "closed once";
}
} // namespace TalkbackGroupNameAndColourPopupTestDetail
