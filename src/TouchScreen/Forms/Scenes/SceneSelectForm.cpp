/*
 * Builds a one-row scene chooser and ties its value box to a driver that counts scenes from 1,
 * while callers work with indexes from 0. The widgets exist once the constructor is done, but the
 * driver is made in Init, so reading and setting the index both check for it first. A new choice
 * is posted to the driver and not written into the box. The driver's value interpreter then
 * signals the change, and the slot behind that signal refreshes the name and tells the embedding
 * form.
 */
#include "TouchScreen/Forms/Scenes/SceneSelectForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace SceneSelectFormDetail
{
// The field as designed for a scaling of 1.
constexpr int VALUE_WIDTH = 90;
constexpr int VALUE_HEIGHT = 40;
constexpr int ICON_SIDE = 24;
constexpr int SPACING = 6;
} // namespace SceneSelectFormDetail

cSceneSelectForm::cSceneSelectForm(const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace SceneSelectFormDetail;
    setObjectName(QStringLiteral("cSceneSelectForm"));
    resize(WIDTH, HEIGHT);
    // The font manager may not exist yet, so it is asked for first. Without it the value box and
    // the name keep their own styles, and the label gets a default one.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Exists() ? cTouchScreenFontManager::Instance()
                                                                             : nullptr;

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(SPACING, SPACING, SPACING, SPACING);
    row->setSpacing(SPACING);

    mSceneNumberEdit = new cValueWidget(GetControlFlags(), this);
    mSceneNumberEdit->setObjectName(QStringLiteral("mSceneNumberEdit"));
    if (fonts != nullptr)
        mSceneNumberEdit->Init(fonts->mValueStyle, cValueWidget::eDisplayStyle(0));
    mSceneNumberEdit->setFixedSize(VALUE_WIDTH, VALUE_HEIGHT);
    mSceneNumberCompenent = new cLabeledComponent(this);
    mSceneNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Scene Number"),
                                fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mSceneNumberEdit, 2,
                                LABEL_ALIGNMENT_ABOVE);
    mSceneNumberCompenent->setObjectName(QStringLiteral("mSceneNumberCompenent"));
    row->addWidget(mSceneNumberCompenent);

    mSceneNameLabel = new cTextDisplay(this);
    mSceneNameLabel->setObjectName(QStringLiteral("mSceneNameLabel"));
    if (fonts != nullptr)
        mSceneNameLabel->SetFontStyle(fonts->mLabelStyle);
    mSceneNameLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The stretch factor of 1 gives the name the width that the fixed-size box and icon leave
    // over.
    row->addWidget(mSceneNameLabel, 1);

    mValidImage = new cImageWidget(this);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setFixedSize(ICON_SIDE, ICON_SIDE);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    row->addWidget(mValidImage);

    // The sizes above are meant for a scaling of 1, so scaling comes last, when the children exist
    // and have their design sizes.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cSceneSelectForm::~cSceneSelectForm() = default;

void cSceneSelectForm::Init(const QString &name)
{
    using namespace SceneSelectFormDetail;
    // A second driver on the same value box would report each change twice, so the first one stays
    // and the call is dropped.
    if (mWrapper != nullptr)
    {
        ERR_TRACE("scene select field %s: Init called twice", qPrintable(objectName()));
        return;
    }
    setObjectName(name);
    const QByteArray full = name.toUtf8() + ScenesScreenProtocol::SCENE_SELECT_DRIVER_SUFFIX;
    mWrapper = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, mSceneNumberEdit,
                                             ApplyPrefix(GetTouchScreenType(), full.constData()),
                                             FIRST_NUMBER, LAST_NUMBER, false, GetExternalControllerManager());
    // With the form as its parent the wrapper is deleted along with it, so the destructor has
    // nothing to do.
    mWrapper->setParent(this);
    mSceneNumberEdit->ConnectToValueInterpreter(mWrapper->GetValueInterpreter());
    connect(mWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cSceneSelectForm::ValueChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSceneSelectForm::MixerConfigurationChanged);
    mSceneNumberEdit->UpdateToPos(1.0f);
}

// Takes 1 off the driver's value: scene number 1 gives index 0 and 500 gives 499.
UWORD cSceneSelectForm::GetSceneIndex() const
{
    // No scene before Init.
    if (mWrapper == nullptr)
        return 0xFFFF;
    return UWORD(mWrapper->GetValueInterpreter()->GetCurrentValue() - 1);
}

// Adds the 1 that GetSceneIndex takes off, so index 0 is posted as 1. No range check is made here:
// the caller keeps to 0 to 499.
void cSceneSelectForm::SetSceneIndex(UWORD index)
{
    if (mWrapper == nullptr)
    {
        ERR_TRACE("scene select field %s: scene set before Init", qPrintable(objectName()));
        return;
    }
    mWrapper->PostContinuousControllerValue(UWORD(index + 1));
}

// The name is set before the signal goes out, so a listener that reads the label finds the new
// scene's name. Without a scene manager client the name is blank, but the index is still reported.
void cSceneSelectForm::ValueChanged()
{
    const UWORD index = GetSceneIndex();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSceneManagerIntermediateClient *client = holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
    mSceneNameLabel->SetText(client != nullptr ? client->GetSceneName(index) : QString());
    emit SceneIndexChanged(index);
}

// Connected in Init; a new mixer configuration leaves the chosen scene and its name as they are.
void cSceneSelectForm::MixerConfigurationChanged() {}
