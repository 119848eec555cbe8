// The advanced page offscreen at factor 1 and 1.5 over a controller mirror:
// its layout, the layer buttons that follow the controller's layers and the
// mirror's layer, the pictures per model, and the two editors a touched
// control opens with their popups' answers routed back to them.
#include "IPCtlrAdvancedSetupFixture.h"

#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

// Drives the customise page through its slots, mouse clicks and touches on its pictures, and
// compares what it shows with the state of the controller mirror, mManager. Control runs both
// ways: a click on a layer button must reach the mirror's mScreenLayer, and a layer set on the
// mirror must come back to the button group. Selecting a unit on the mirror decides which picture
// is visible and whether the layer buttons are. A touched control opens the controller or the key
// editor, and popup answers enter through the page's ActionPopupResult. Changes may arrive as
// queued events, so the tests process events or wait before they check.
class IPCtlrCustomiseFormTest : public cIPCtlrAdvancedSetupFixture
{
protected:
    // Index 0 is layer 1's button. Returning the whole row lets one comparison catch a button
    // wrongly enabled as well as one wrongly disabled.
    static std::vector<bool> Enabled(const cIPCtlrCustomiseForm *page)
    {
        std::vector<bool> enabled;
        for (int layer = 0; layer < cIPCtlrCustomiseForm::NUMBER_OF_LAYER_BUTTONS; ++layer)
            enabled.push_back(page->GetLayerButton(layer)->isEnabled());
        return enabled;
    }
    // Polls the mirror's own state rather than the page's, and gives false if the layer has not
    // come within the time limit.
    bool WaitForLayer(UBYTE layer) const
    {
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                return mManager->GetState().mScreenLayer == layer;
            },
            WaitLimits::ConditionMs());
    }
};

TEST_P(IPCtlrCustomiseFormTest, ThePageShowsThePictureInstructionsAndLayerButtons)
{
    cIPCtlrCustomiseForm *page = MakePage();
    EXPECT_EQ(page->objectName(), QStringLiteral("IPCtlrCustomiseForm"));
    EXPECT_EQ(page->GetHelpName(), QStringLiteral("IPCtrlrAdvanced"));
    EXPECT_EQ(page->size(), ScaledSize(798, 518));
    EXPECT_EQ(page->GetInstructions()->GetText(),
              QStringLiteral("Touch strip header to expand, or touch any control to modify its current setting"));
    EXPECT_TRUE(page->GetInstructions()->isVisible());
    EXPECT_TRUE(page->GetBackground()->isVisible());
    EXPECT_EQ(page->GetBackground()->parentWidget()->objectName(), QStringLiteral("mBackgroundFrame"));
    // Unscaled places, indexed by controller type like GetPicture. At factor 1.5 the second, {84,
    // 68, 590, 410}, becomes {126, 102, 885, 615}.
    const QRect places[] = {{139, 73, 480, 400}, {84, 68, 590, 410}, {289, 148, 180, 250}, {30, 173, 710, 200}};
    for (int type = 0; type < 4; ++type)
    {
        EXPECT_EQ(page->GetPicture(type)->geometry(), cQVTScreenScaling::GetScaledGeometry(places[type])) << type;
        EXPECT_EQ(page->GetPicture(type)->isVisible(), type == 0) << type;
    }
    for (int layer = 0; layer < 6; ++layer)
    {
        cSwitchWidget *button = page->GetLayerButton(layer);
        EXPECT_EQ(button->objectName(), QStringLiteral("Layer%1Button").arg(layer + 1));
        EXPECT_EQ(button->GetLabelText(), QString::number(layer + 1));
        EXPECT_GE(button->width(), Scaled(60));
        EXPECT_GE(button->height(), Scaled(30));
        EXPECT_TRUE(button->isVisible());
        EXPECT_GE(button->x(), page->GetPicture(0)->geometry().right()) << "beside the picture";
        // QRect's bottom() is y + height - 1, so one more is taken off to get the true gap. It is
        // 7 at factor 1 and 10.5 at 1.5, which whole pixels can't hit exactly, hence the
        // tolerance.
        if (layer > 0)
            EXPECT_NEAR(button->y() - page->GetLayerButton(layer - 1)->geometry().bottom() - 1, 7 * S(), 1.5);
    }
    // The stand-in mirror has six layers, and edits the first.
    EXPECT_EQ(Enabled(page), std::vector<bool>(6, true));
    EXPECT_EQ(page->GetLayerButtons()->GetSelectedButton(), page->GetLayerButton(0));
    EXPECT_EQ(page->GetLayerButton(0)->GetState(), 1);
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(page, QStringLiteral("advanced page"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
    // The page's own dark fill shows where nothing else is drawn.
    const QImage image = page->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), cPlainForm::BackgroundColour());
}

TEST_P(IPCtlrCustomiseFormTest, TheLayerButtonsFollowTheLayerCountAndTheModel)
{
    cIPCtlrCustomiseForm *page = MakePage();
    page->NumberOfLayersUpdatedSlot(0);
    EXPECT_EQ(Enabled(page), std::vector<bool>(6, false));
    page->NumberOfLayersUpdatedSlot(3);
    EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, true, false, false, false}));
    {
        // The collector lives only in this block, around the one call that should trace. Seven is
        // more than the six buttons: the count is refused, not cut down to six, so the three
        // buttons enabled before stay as they were.
        cTraceCollector traces;
        page->NumberOfLayersUpdatedSlot(7);
        EXPECT_EQ(traces.Count(QStringLiteral("NumLayers 7 out of range")), 1);
        EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, true, false, false, false}));
    }
    page->NumberOfLayersUpdatedSlot(6);
    EXPECT_EQ(Enabled(page), std::vector<bool>(6, true));

    struct sCase
    {
        eIPControllerManagerType mType;
        bool mButtons;
    };
    // The page starts on type 0 with its buttons visible, so in this order each case flips their
    // visibility, and the last returns to the start.
    const sCase cases[] = {{IPCTLR_MANAGER_TYPE_2, false},
                           {IPCTLR_MANAGER_TYPE_1, true},
                           {IPCTLR_MANAGER_TYPE_GPIO, false},
                           {IPCTLR_MANAGER_TYPE_0, true}};
    for (const sCase &c : cases)
    {
        mManager->SelectUnit(0, c.mType);
        // Lets any queued update from the selection reach the page before it is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(page->GetShownType(), int(c.mType));
        for (int type = 0; type < 4; ++type)
            EXPECT_EQ(page->GetPicture(type)->isVisible(), type == int(c.mType)) << type;
        EXPECT_EQ(page->GetLayerButton(0)->isVisible(), c.mButtons) << int(c.mType);
        EXPECT_EQ(page->GetLayerButton(5)->isVisible(), c.mButtons) << int(c.mType);
    }
}

TEST_P(IPCtlrCustomiseFormTest, PressingALayerButtonChangesTheMirrorsLayerAndAChangeElsewhereMovesTheButton)
{
    cIPCtlrCustomiseForm *page = MakePage();
    QSignalSpy layerChanges(mManager.get(), &cIPCtlrUIManager::UILayerChanged);
    // The edited layer's own button sends nothing.
    QTest::mouseClick(page->GetLayerButton(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Without this a wrongly queued change would still be pending, and the count of 0 would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(layerChanges.count(), 0);
    EXPECT_EQ(mManager->GetState().mScreenLayer, 0);

    QTest::mouseClick(page->GetLayerButton(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(WaitForLayer(1));
    EXPECT_EQ(page->GetCurrentLayer(), 1);
    EXPECT_EQ(page->GetLayerButtons()->GetSelectedButton(), page->GetLayerButton(1));
    // An editor opened now edits layer 2.
    page->ContinuousControllerWidgetPressedSlot(0, -1);
    // Layers and controls count from 0 but are titled from 1, so layer 1 and control 0 read "Layer
    // 2 - Rotary 1".
    EXPECT_EQ(page->GetControllerEditor()->GetLayer(), 1);
    EXPECT_EQ(page->GetControllerEditor()->GetMainPanel()->GetTitle(), QStringLiteral("Layer 2 - Rotary 1"));
    page->GetControllerEditor()->CloseButtonPressed();

    mManager->UILayerChange(4);
    EXPECT_TRUE(WaitForLayer(4));
    // The mirror's state can change before the page has heard of it, so the button needs a wait of
    // its own.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            return page->GetLayerButtons()->GetSelectedButton() == page->GetLayerButton(4);
        },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(page->GetCurrentLayer(), 4);
    EXPECT_EQ(page->GetLayerButton(1)->GetState(), 0);
}

TEST_P(IPCtlrCustomiseFormTest, TouchedControlsOpenTheirEditorAndPopupsGoBackToIt)
{
    cIPCtlrCustomiseForm *page = MakePage();
    cIPCtlrAdvancedSetupWidget *picture = page->GetPicture(0);
    Press(picture, Item(picture, QStringLiteral("rotary0")));
    cIPCtlrContinuousControllerAdvancedSetupForm *controllers = page->GetControllerEditor();
    cIPCtlrSoftKeyAdvancedSetupForm *keys = page->GetKeyEditor();
    ASSERT_TRUE(controllers->IsDisplayed());
    EXPECT_FALSE(keys->IsShown());
    EXPECT_EQ(controllers->GetIndex(), 0);
    // The editor is centred on (395, 300) in unscaled units; at 1.5 that is (592.5, 450), so a
    // pixel is allowed for rounding.
    EXPECT_NEAR(controllers->x() + controllers->width() / 2.0, 395 * S(), 1.0);
    EXPECT_NEAR(controllers->y() + controllers->height() / 2.0, 300 * S(), 1.0);
    // Stays false when the editor is not in the list at all, so the one check also covers a
    // missing entry.
    bool blocking = false;
    for (const auto &detail : page->LocalLayeredWidgets())
        if (detail.mWidget == controllers)
            blocking = detail.mLayer == UI_LAYER_SUB_FORM && detail.mBlocking;
    EXPECT_TRUE(blocking);

    // Dirty: the question is the controller editor's, and so is its answer.
    controllers->GetFunctionList()->SetCurrentIndex(2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(controllers->IsDirty());
    // With unsaved changes, closing only raises the question; the editor stays open until it is
    // answered.
    controllers->CloseButtonPressed();
    ASSERT_TRUE(controllers->GetUnsavedPopup()->IsDisplaying());
    // The popup passed in tells the page whose answer it is. The wrong one goes first, while the
    // controller editor is still open to show it was ignored.
    page->ActionPopupResult(keys->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_TRUE(controllers->IsDisplayed()) << "the key editor's popup is not the controller editor's";
    page->ActionPopupResult(controllers->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_FALSE(controllers->IsDisplayed());
    // Fails only if the editor is both dirty and able to apply; either one alone passes.
    EXPECT_FALSE(controllers->IsDirty() && controllers->GetApplySwitch()->isEnabled());

    Press(picture, Item(picture, QStringLiteral("switch1")));
    EXPECT_TRUE(keys->IsShown());
    EXPECT_FALSE(controllers->IsDisplayed());
}

// Each test runs twice, once per factor.
INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrCustomiseFormTest, testing::Values(1.0, 1.5));
