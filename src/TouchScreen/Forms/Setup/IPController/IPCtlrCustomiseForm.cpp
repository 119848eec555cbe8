/*
 * Builds the page on which one IP controller's controls are edited, and keeps its picture, layer
 * buttons and editors in step with the UI manager. Manager signals choose the visible picture, the
 * enabled layer buttons and the layer being edited. A press on a picture goes, together with that
 * layer, to the key editor or the continuous controller editor. The popups' answers come back
 * through this form, which passes them to the editor that owns them. The constructor builds
 * everything first and then calls the slots by hand, so the page is right before any signal
 * arrives.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSoftKeyAdvancedSetupForm.h"

#include <QCoreApplication>

namespace IPCtlrCustomiseFormDetail
{
// Where each model's picture sits, before scaling.
const QRect PICTURE_PLACES[cIPCtlrCustomiseForm::NUMBER_OF_PICTURES] = {
    {139, 73, 480, 400}, {84, 68, 590, 410}, {289, 148, 180, 250}, {30, 173, 710, 200}};
// The layer buttons' column, before scaling.
constexpr int LAYER_BUTTON_LEFT = 700;
// With these values the buttons' tops are 37 apart: layer index 0 sits at 110, index 1 at 147 and
// the last, index 5, at 110 + 5 * 37 = 295.
constexpr int LAYER_BUTTON_TOP = 110;
constexpr int LAYER_BUTTON_WIDTH = 60;
constexpr int LAYER_BUTTON_HEIGHT = 30;
constexpr int LAYER_BUTTON_GAP = 7;
const char *const LAYER_LABELS[cIPCtlrCustomiseForm::NUMBER_OF_LAYER_BUTTONS] = {
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "1"),
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "2"),
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "3"),
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "4"),
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "5"),
    QT_TRANSLATE_NOOP("cIPCtlrCustomiseForm", "6")};
} // namespace IPCtlrCustomiseFormDetail

// Both managers may be null, and each then falls back separately to the holder's one for this
// side. If there is still no UI manager the page is built all the same, with no picture shown and
// the layer buttons disabled.
cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool vodazuv, const cControlData &controlData, QWidget *parent,
                                           cIPCtlrUIManager *manager, cIPCtlrStatusManager *statusManager)
    : cPlainForm(controlData, parent, WIDTH, HEIGHT), mVodAzuv(vodazuv),
      mManager(manager != nullptr ? manager : sIPCtlrSideManagers::FromHolder().UI(vodazuv))
{
    setObjectName(QStringLiteral("IPCtlrCustomiseForm"));
    SetHelpName(QStringLiteral("IPCtrlrAdvanced"));
    // Layout comes before pictures, because CreatePictures raises the layer buttons made here.
    CreateLayout(statusManager != nullptr ? statusManager : sIPCtlrSideManagers::FromHolder().Status(vodazuv));
    CreatePictures();
    if (mManager != nullptr)
    {
        mCurrentLayer = mManager->GetState().mScreenLayer;
        connect(mManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrCustomiseForm::SelectedUnitChangedSlot);
        connect(mManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrCustomiseForm::UILayerChangedSlot);
        connect(mManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot);
    }
    else
        ERR_TRACE("No IP controller UI manager: the advanced page shows no controller");
    // Selected before the connect below, so that this first selection does not run
    // LayerButtonPressed and is not sent back to the manager.
    mLayerButtons->SetSelectedButtonIndex(mCurrentLayer);
    connect(mLayerButtons, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cIPCtlrCustomiseForm::LayerButtonPressed);
    // Both editors are made even without a manager, since the press slots and ActionPopupResult
    // use them without a null check.
    mKeyEditor = new cIPCtlrSoftKeyAdvancedSetupForm(this, vodazuv, this, mManager);
    mKeyEditor->hide();
    mControllerEditor = new cIPCtlrContinuousControllerAdvancedSetupForm(this, vodazuv, mManager);
    mControllerEditor->hide();
    // The signals report later changes only, so the present unit and layer count are fetched here.
    // Without a manager the count of 0 disables every layer button.
    SelectedUnitChangedSlot();
    NumberOfLayersUpdatedSlot(mManager != nullptr ? mManager->GetNumberOfLayers() : 0);
}

// Places the widgets in unscaled coordinates and scales them together at the end. Anything added
// to the form after that call has to scale its own geometry, as CreatePictures does.
void cIPCtlrCustomiseForm::CreateLayout(cIPCtlrStatusManager *statusManager)
{
    using namespace IPCtlrCustomiseFormDetail;
    mBackgroundFrame = new QWidget(this);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);
    mBackground = new cIPCtlrMainBackgroundForm(mManager, statusManager, mBackgroundFrame);
    // Covers the same rectangle as the background frame. Being the later sibling it stacks above,
    // which keeps the instructions in front of the background.
    mMainFrame = new QWidget(this);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(10, 12, cIPCtlrMainBackgroundForm::WIDTH, cIPCtlrMainBackgroundForm::HEIGHT);
    mInstructions = new cTextDisplay(
        tr("Touch strip header to expand, or touch any control to modify its current setting"),
        cTouchScreenFontManager::Instance()->mLabelStyle, mMainFrame);
    mInstructions->setObjectName(QStringLiteral("mInstructionsLabel"));
    mInstructions->setGeometry(20, 34, 716, 26);
    mInstructions->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mLayerButtons = new cRadioButtonContainer(this);
    for (int layer = 0; layer < NUMBER_OF_LAYER_BUTTONS; ++layer)
    {
        const QString name = QStringLiteral("mLayer%1Button").arg(layer + 1);
        auto *button = IPCtlrPopupParts::MakeButton(
            this, name.toLatin1().constData(), "LATCHING_GREY_GREEN",
            QCoreApplication::translate("cIPCtlrCustomiseForm", LAYER_LABELS[layer], "Layer label"),
            QRect(LAYER_BUTTON_LEFT, LAYER_BUTTON_TOP + layer * (LAYER_BUTTON_HEIGHT + LAYER_BUTTON_GAP),
                  LAYER_BUTTON_WIDTH, LAYER_BUTTON_HEIGHT));
        // The array position, the container index and the layer number are all the same zero-based
        // value; only the label and the object name count from 1.
        mLayerButtonList[size_t(layer)] = button;
        mLayerButtons->AddButton(button);
    }
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

// Makes one hidden picture per controller type, stored at the type's own number, so GetPicture can
// look it up directly by what the manager reports.
void cIPCtlrCustomiseForm::CreatePictures()
{
    for (int type = 0; type < NUMBER_OF_PICTURES; ++type)
    {
        auto *picture = new cIPCtlrAdvancedSetupWidget(mManager, eIPControllerManagerType(type), this);
        const QRect place = IPCtlrCustomiseFormDetail::PICTURE_PLACES[type];
        picture->setGeometry(
            cQVTScreenScaling::GetScaledGeometry(place.x(), place.y(), place.width(), place.height()));
        picture->hide();
        connect(picture, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed, this,
                &cIPCtlrCustomiseForm::SwitchWidgetPressedSlot);
        // The GPIO unit has no faders or rotaries.
        if (type != IPCTLR_MANAGER_TYPE_GPIO)
            connect(picture, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed, this,
                    &cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot);
        mPictures[size_t(type)] = picture;
    }
    // The buttons stay above the NR 9's wide picture.
    for (cSwitchWidget *button : mLayerButtonList)
        button->raise();
}

// Gives null for a type without a picture, including NO_TYPE (4), so callers must test the result.
cIPCtlrAdvancedSetupWidget *cIPCtlrCustomiseForm::GetPicture(int type) const
{
    return type >= 0 && type < NUMBER_OF_PICTURES ? mPictures[size_t(type)] : nullptr;
}

cSwitchWidget *cIPCtlrCustomiseForm::GetLayerButton(int layer) const
{
    return layer >= 0 && layer < NUMBER_OF_LAYER_BUTTONS ? mLayerButtonList[size_t(layer)] : nullptr;
}

// Swaps pictures when the selected unit's type changes. Every picture is first hidden and stops
// listening, so that only the one on show reacts to the manager's signals.
void cIPCtlrCustomiseForm::SelectedUnitChangedSlot()
{
    if (mManager == nullptr)
        return;
    const int type = int(mManager->GetManagerType());
    // Another unit of the same type ends here, as its picture is already showing and listening.
    if (type == mShownType)
        return;
    mShownType = type;
    for (cIPCtlrAdvancedSetupWidget *picture : mPictures)
    {
        picture->hide();
        picture->ListenToSignals(false);
    }
    if (cIPCtlrAdvancedSetupWidget *picture = GetPicture(type))
    {
        picture->ListenToSignals(true);
        picture->show();
    }
    else
        ERR_TRACE("Invalid Manager type");
    // The NR 2 and the GPIO unit have one layer only.
    const bool layers = type == IPCTLR_MANAGER_TYPE_0 || type == IPCTLR_MANAGER_TYPE_1;
    for (cSwitchWidget *button : mLayerButtonList)
        button->setVisible(layers);
}

// Enables the first buttons up to the count: with 4 layers, indexes 0 to 3 are enabled, 4 and 5
// disabled. A count above 6 is traced and leaves the buttons as they were.
void cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (NewNumberOfLayers > NUMBER_OF_LAYER_BUTTONS)
    {
        ERR_TRACE("NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    int layer = 0;
    for (cSwitchWidget *button : mLayerButtons->GetButtons())
        button->setEnabled(layer++ < int(NewNumberOfLayers));
}

// Runs for a touch and also when UILayerChangedSlot moves the button.
void cIPCtlrCustomiseForm::LayerButtonPressed(UBYTE Layer)
{
    mLayerButtons->SetSelectedButtonIndex(Layer);
    // Only a layer the manager is not yet on is sent, which stops a change from going round
    // between manager and buttons.
    if (mManager != nullptr && mManager->GetState().mScreenLayer != Layer)
        mManager->UILayerChange(Layer);
    mCurrentLayer = Layer;
}

void cIPCtlrCustomiseForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    // A change made elsewhere moves the button; the container then calls
    // LayerButtonPressed, which finds the manager on that layer already.
    mLayerButtons->SetSelectedButtonIndex(LayerIndex);
    // Set here as well, so the edited layer does not depend on the container reporting the move.
    mCurrentLayer = LayerIndex;
}

// The editor is given the layer and control before it is displayed, so it opens on the pressed
// key.
void cIPCtlrCustomiseForm::SwitchWidgetPressedSlot(int Index)
{
    mKeyEditor->SwitchWidgetPressed(mCurrentLayer, UWORD(Index));
    mKeyEditor->Display();
}

void cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot(int Index, int PairedCCIndex)
{
    mControllerEditor->ContinuousControllerWidgetPressed(mCurrentLayer, UWORD(Index), PairedCCIndex);
    mControllerEditor->Display();
}

// Re-reads the visible picture's controls each time the page is about to appear. Before any type
// has been shown there is no picture, and only a trace is written.
void cIPCtlrCustomiseForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    if (cIPCtlrAdvancedSetupWidget *picture = GetPicture(mShownType))
        picture->RefreshControls();
    else
        ERR_TRACE("Invalid Manager type");
}

// Ownership decides which editor gets the answer; a popup belonging to neither is ignored.
void cIPCtlrCustomiseForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (mKeyEditor->OwnsPopup(source))
        mKeyEditor->ActionPopupResult(source, result);
    else if (mControllerEditor->OwnsPopup(source))
        mControllerEditor->ActionPopupResult(source, result);
}
