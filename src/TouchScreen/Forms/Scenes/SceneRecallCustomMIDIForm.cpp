/*
 * Lays out a small panel with a MIDI byte editor, an Apply and a Cancel button, and reports the
 * outcome by signals. The owner loads the bytes with SetCustomMIDIString and then calls Display,
 * which puts the form on the parent's local layer but does not refill the editor. Apply reads the
 * editor, emits ActionApply and closes; Cancel goes straight to Close, so no bytes are sent out.
 */
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QCoreApplication>

namespace SceneRecallCustomMIDIFormDetail
{
// The context is spelled out because a free function has no tr() of its own; it must stay equal to
// the class name.
QString Own(const char *text) { return QCoreApplication::translate("cSceneRecallCustomMIDIForm", text); }
QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
constexpr int LAYER = 2;
} // namespace SceneRecallCustomMIDIFormDetail

cSceneRecallCustomMIDIForm::cSceneRecallCustomMIDIForm(cFormBase *parent)
    : QWidget(parent), cControlData(*parent), mParentForm(parent)
{
    using namespace SceneRecallCustomMIDIFormDetail;
    setObjectName(QStringLiteral("cSceneRecallCustomMIDIForm - %1").arg(parent->objectName()));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    // Sized before the panel is placed, since the panel takes its geometry from rect().
    resize(Scaled(0, 0, 500, 220).size());
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The second argument is cut to a whole number in 8 bits: a scale of 1.5 gives 48, and the
    // product must stay below 256.
    mPanel->SetTitle(Own("Scene Recall Custom MIDI"), UBYTE(32 * cScreenScaling::GetScalingFactor()));
    mPanel->setGeometry(rect());
    auto *caption = new cTextDisplay(Own("Custom Scene MIDI"), label, mPanel);
    caption->setObjectName(QStringLiteral("mCustomMIDIBoxLabel"));
    caption->setGeometry(Scaled(15, 45, 470, 30));
    mCustomMIDIBox = new cCustomMIDIForm(parent, MAXIMUM_LENGTH, mPanel);
    mCustomMIDIBox->setObjectName(QStringLiteral("mCustomMIDIBox"));
    mCustomMIDIBox->setGeometry(Scaled(15, 80, 470, 60));
    mApplyButton = ScenesScreenParts::MakeButton(mPanel, Own("Apply"), MOMENTARY_GREEN, "mApplyButton");
    mApplyButton->setGeometry(Scaled(90, 165, 130, 40));
    mResetButton = ScenesScreenParts::MakeButton(mPanel, Own("Cancel"), MOMENTARY_RED, "mResetButton");
    mResetButton->setGeometry(Scaled(280, 165, 130, 40));
    connect(mResetButton, &cSwitchWidget::Released, this, &cSceneRecallCustomMIDIForm::Close);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSceneRecallCustomMIDIForm::Apply);
    hide();
}

void cSceneRecallCustomMIDIForm::Display()
{
    using namespace SceneRecallCustomMIDIFormDetail;
    const double scale = cScreenScaling::GetScalingFactor();
    // Centred on (395, 300) in unscaled units: at scale 1 a form of 500 by 220 gets its corner at
    // 395 - 250 = 145 and 300 - 110 = 190. Width and height are scaled already, so only the centre
    // is multiplied.
    mShownRect = QRect(int(395 * scale - width() / 2), int(300 * scale - height() / 2), width(), height());
    mDisplaying = true;
    mParentForm->AddToLocalLayer(this, mShownRect, eUILayer(LAYER), true);
    show();
    emit DisplayingState(true);
}

void cSceneRecallCustomMIDIForm::SetEnableApply(bool enable) { mApplyButton->setEnabled(enable); }

// Loading also turns Apply on, so an owner that wants it off must call SetEnableApply(false)
// afterwards.
void cSceneRecallCustomMIDIForm::SetCustomMIDIString(std::vector<UBYTE> string)
{
    mCustomMIDIBox->SetMIDIString(string);
    SetEnableApply(true);
}

void cSceneRecallCustomMIDIForm::ExternalCloseRequest(QPoint) {}

void cSceneRecallCustomMIDIForm::Apply()
{
    std::vector<UBYTE> bytes;
    mCustomMIDIBox->GetMIDIString(bytes, MAXIMUM_LENGTH);
    // Emitted before Close, so a directly connected slot still finds IsDisplaying() true.
    emit ActionApply(bytes);
    Close();
}

void cSceneRecallCustomMIDIForm::Close()
{
    // Cleared before the signal below, so that a slot asking IsDisplaying() gets the new state.
    mDisplaying = false;
    mParentForm->RemoveFromLocalLayer(this);
    hide();
    emit DisplayingState(false);
}
