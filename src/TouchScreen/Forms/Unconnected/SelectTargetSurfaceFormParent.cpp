/*
 * Builds a fixed frame of 350 by 490 and places the target page 100 below its top, which leaves
 * exactly the 390 the page needs. Popup answers arrive in ActionPopupResult and go on to the page
 * unfiltered, as the page itself checks which popup was answered.
 */
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"

#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"

namespace SelectTargetSurfaceFormParentDetail
{
constexpr int WIDTH = 350;
constexpr int HEIGHT = 490;
constexpr int PAGE_TOP = 100;
} // namespace SelectTargetSurfaceFormParentDetail

cSelectTargetSurfaceFormParent::cSelectTargetSurfaceFormParent(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace SelectTargetSurfaceFormParentDetail;
    setObjectName(QStringLiteral("SelectTargetSurfaceFormParent"));
    SetHelpName(QStringLiteral("SelectTargetSurfaceFormParent"));
    setFixedSize(WIDTH, HEIGHT);
    mForm = new cSelectTargetSurfaceForm(this);
    mForm->move(0, PAGE_TOP);
    mForm->show();
}

void cSelectTargetSurfaceFormParent::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (mForm != nullptr)
        mForm->ConfirmationAnswered(source, result);
}
