/*
 * Builds a small option panel of two drop-down lists, a combination type and an optional scene, in
 * which the row index stands directly for the value. The constructor fills both lists, gives each
 * a caption and a list driver, and scales the panel last. The setters move the list rows and the
 * getters read them back, so the lists themselves hold the selection. A change in either list
 * leaves the panel as FormControlsChanged, and a type change emits PAFLComboTypeChanged before it.
 */
#include "TouchScreen/Forms/Setup/Control/SelMixPAFLComboForm.h"

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

#include <QCoreApplication>

#include <algorithm>

namespace SelMixPAFLComboFormDetail
{
// Width of a scene row in the open list before scaling, wider than the 250 of the closed control;
// a factor of 1.5 makes it 450.
constexpr int DROP_DOWN_ITEM_WIDTH = 300;
} // namespace SelMixPAFLComboFormDetail

cSelMixPAFLComboForm::cSelMixPAFLComboForm(cFormBase *form, const QString &prefix, QWidget *parent)
    : QWidget(parent), cControlData(*form)
{
    using namespace OptionPanelSupport;
    using namespace SelMixPAFLComboFormDetail;
    namespace P = SoftkeySetupScreenProtocol;
    setObjectName(QStringLiteral("SelMixPAFLComboForm"));
    setFixedSize(250, 135);
    const sFontStyle label = LabelStyle();

    mTypeSelect = new cListSelectionWidget(*this, this);
    InitDropDown(mTypeSelect, form);
    mTypeSelect->setFixedSize(190, 35);
    // Each name is source text that is translated as it is added. The order of the names has to
    // follow ePAFLComboType, because the row is later cast to that type.
    for (const QString &name : PAFL_COMBO_TYPE_NAMES)
        mTypeSelect->AddItemLater(
            QCoreApplication::translate(PAFL_COMBO_TYPE_NAMES_CONTEXT, name.toLocal8Bit().constData()), false);
    mTypeSelect->UpdateList();
    mTypeSelect->SetCurrentIndex(0);
    mTypeSelectComponent = new cLabeledComponent(this);
    mTypeSelectComponent->Init(tr("Type"), label, mTypeSelect, 2, LABEL_ALIGNMENT_ABOVE);
    mTypeSelectComponent->setObjectName(QStringLiteral("mTypeSelectComponent"));
    mTypeSelectComponent->setGeometry(0, 0, 250, 65);
    mTypeSelect->setObjectName(QStringLiteral("mTypeSelect"));
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::SelectedTypeChanged);

    mSceneSelect = new cSceneListSelectionWidget(*this, this);
    InitDropDown(mSceneSelect, form);
    mSceneSelect->SetListItemWidth(int(DROP_DOWN_ITEM_WIDTH * cScreenScaling::GetScalingFactor()));
    // Has to be added before the scene rows: it takes row 0, which puts scene 1 on row 1 and keeps
    // row and scene number equal.
    mSceneSelect->AddItemLater(tr("No Scene"), false);
    AddSceneRows(mSceneSelect, this, false);
    mSceneSelect->UpdateList();
    mSceneSelect->setFixedSize(250, 35);
    mSceneSelectComponent = new cLabeledComponent(this);
    mSceneSelectComponent->Init(tr("Scene"), label, mSceneSelect, 2, LABEL_ALIGNMENT_ABOVE);
    mSceneSelectComponent->setObjectName(QStringLiteral("mSceneSelectComponent"));
    mSceneSelectComponent->setGeometry(0, 70, 250, 65);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));

    mTypeDriver = MakeListDriver(*this, mTypeSelect, prefix, P::TYPE_SELECT_DRIVER, 0, this);
    mSceneDriver = MakeListDriver(*this, mSceneSelect, prefix, P::SCENE_SELECT_DRIVER, 1, this);
    UpdateAllowedScenes();
    mSceneSelect->SetCurrentIndex(0);
    // Connected after the initial selection, so that choosing row 0 above does not count as a
    // change.
    connect(mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::FormControlsChanged);

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

void cSelMixPAFLComboForm::UpdateAllowedScenes()
{
    // The list's own range and the two limits used for clamping in SetSelectedScene have to stay
    // equal. Row 0 is inside the range, so "No Scene" remains selectable.
    mSceneSelect->SetAllowedScenesRange(0, NUMBER_OF_SCENES);
    mSceneSelect->SetDisplayLastSelection(true);
    mAllowedFirst = 0;
    mAllowedLast = NUMBER_OF_SCENES;
}

void cSelMixPAFLComboForm::SetSelectedComboType(ePAFLComboType type)
{
    mTypeSelect->SetCurrentIndex(int(type));
}

ePAFLComboType cSelMixPAFLComboForm::GetSelectedComboType() const
{
    const int row = mTypeSelect->CurrentIndex();
    // A row outside the types, such as -1, reads as PAFL_COMBO_SEL_MIX_PAFL, so callers always get
    // a valid type.
    return row >= 0 && row < NUMBER_OF_PAFL_COMBO_TYPES ? ePAFLComboType(row) : PAFL_COMBO_SEL_MIX_PAFL;
}

void cSelMixPAFLComboForm::SetSelectedScene(UWORD scene)
{
    // Scene 500 passes and lands on row 500, while 0, 501 and NO_SCENE (65535) fall through to row
    // 0.
    if (scene >= 1 && scene <= NUMBER_OF_SCENES)
    {
        mSceneSelect->SetLastSelectionIndex(scene);
        mSceneSelect->SetCurrentIndex(std::min(std::max(scene, mAllowedFirst), mAllowedLast));
        return;
    }
    mSceneSelect->SetCurrentIndex(0);
}

UWORD cSelMixPAFLComboForm::GetSelectedScene() const
{
    const int row = mSceneSelect->CurrentIndex();
    // Row 7 gives scene 7; row 0 and a negative row both give NO_SCENE.
    return row > 0 ? UWORD(row) : NO_SCENE;
}

void cSelMixPAFLComboForm::Reset()
{
    mTypeSelect->SetCurrentIndex(0);
    mSceneSelect->SetCurrentIndex(0);
}

void cSelMixPAFLComboForm::SelectedTypeChanged(int Row)
{
    // The specific signal goes out first, so a listener to the type has run before the general
    // change is announced, as long as both are connected directly.
    emit PAFLComboTypeChanged(ePAFLComboType(Row));
    emit FormControlsChanged();
}
