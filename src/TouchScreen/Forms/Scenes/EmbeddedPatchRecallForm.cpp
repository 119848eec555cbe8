#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <QCoreApplication>

namespace EmbeddedPatchRecallFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 600;
// The owner's local popup layer.
constexpr int LAYER = 2;
} // namespace EmbeddedPatchRecallFormDetail

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase *parentForm)
    : QWidget(parentForm), cControlData(*parentForm), mParentForm(parentForm)
{
    using namespace EmbeddedPatchRecallFormDetail;
    setObjectName(QStringLiteral("cEmbeddedPatchRecallForm - %1").arg(parentForm->objectName()));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT).size());
    auto *panel = new cStyledPanel(this);
    panel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->SetTitle(QCoreApplication::translate("cEmbeddedPatchRecallForm", "Embedded Recall"));
    panel->setGeometry(rect());
    hide();
}

void cEmbeddedPatchRecallForm::Display()
{
    using namespace EmbeddedPatchRecallFormDetail;
    if (mDisplaying)
        return;
    mDisplaying = true;
    mParentForm->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT), eUILayer(LAYER),
                                 true);
    show();
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    if (!mDisplaying)
        return;
    mDisplaying = false;
    mParentForm->RemoveFromLocalLayer(this);
    hide();
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint) { Close(); }
