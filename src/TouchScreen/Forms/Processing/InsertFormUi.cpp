/*
 * Builds the insert form from plain child widgets at fixed pixel positions, with no layout
 * managers. setupUi works from the top down: it names and sizes the form, then creates each panel
 * before the widgets that sit on it, because the panel is the parent handed to them. Two local
 * helpers create, name and place a widget in one step, and the resulting pointers stay in the
 * members. Qt's parent ownership deletes the widgets with the form, so nothing is freed by hand.
 */
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"

#include <QWidget>

namespace InsertFormUiDetail
{
// T needs a constructor that accepts just the parent. The position counts from the parent's top
// left corner, so a widget at 10, 10 on a panel at 10, 110 appears at 20, 120 on the form.
template <class T> T *Place(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    T *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Separate from Place because cValueWidget takes its control flags ahead of the parent. The size
// is fixed, so callers give only a position.
cValueWidget *PlaceValue(QWidget *parent, const char *name, int x, int y, int controlFlags)
{
    auto *value = new cValueWidget(controlFlags, parent);
    value->setObjectName(QString::fromLatin1(name));
    value->setGeometry(x, y, 80, 40);
    return value;
}
} // namespace InsertFormUiDetail

void Ui_cInsertForm::setupUi(QWidget *form)
{
    using namespace InsertFormUiDetail;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cInsertForm"));
    form->resize(790, 560);
    // Read once from the inherited control data, so the send and return value widgets get the same
    // flags.
    const int flags = int(GetControlFlags());

    // The panels are stacked by hand: 10 + 94 = 104 leaves 6 pixels before the send panel at 110,
    // and 110 + 217 = 327 leaves 6 before the return panel at 333, which ends at 550 of 560. A
    // change of one height means moving the panels below it.
    mControlPanel = Place<cStyledPanel>(form, "mControlPanel", 10, 10, 770, 94);
    mInsertLabel = Place<cTextDisplay>(mControlPanel, "mInsertLabel", 10, 10, 121, 22);
    mInsertBypassedLabel = Place<cTextDisplay>(mControlPanel, "mInsertBypassedLabel", 210, 10, 160, 22);
    mOperatingLevelLabel = Place<cTextDisplay>(mControlPanel, "mOperatingLevelLabel", 435, 10, 160, 22);
    mApplyButton = Place<cSwitchWidget>(mControlPanel, "mApplyButton", 650, 10, 100, 30);
    mInSwitch = Place<cSwitchWidget>(mControlPanel, "mInSwitch", 40, 40, 65, 40);
    mUnassignSwitch = Place<cSwitchWidget>(mControlPanel, "mUnassignSwitch", 240, 40, 110, 30);
    mCancelButton = Place<cSwitchWidget>(mControlPanel, "mCancelButton", 650, 50, 100, 30);
    mCancelCross = Place<cImageWidget>(mControlPanel, "mCancelCross", 622, 56, 20, 20);

    mSendPanel = Place<cStyledPanel>(form, "mSendPanel", 10, 110, 770, 217);
    mSendLabel = Place<cTextDisplay>(mSendPanel, "mSendLabel", 10, 10, 60, 22);
    mCurrentSendLeftLabel = Place<cTextDisplay>(mSendPanel, "mCurrentSendLeftLabel", 20, 40, 100, 22);
    mCurrentSendLeftDescription = Place<cTextDisplay>(mSendPanel, "mCurrentSendLeftDescription", 120, 40, 240, 22);
    mCurrentSendRightLabel = Place<cTextDisplay>(mSendPanel, "mCurrentSendRightLabel", 370, 40, 100, 22);
    mCurrentSendRightDescription = Place<cTextDisplay>(mSendPanel, "mCurrentSendRightDescription", 470, 40, 240, 22);
    mSendLeftSocketLabel = Place<cTextDisplay>(mSendPanel, "mSendLeftSocketLabel", 210, 70, 121, 22);
    mSendRightSocketLabel = Place<cTextDisplay>(mSendPanel, "mSendRightSocketLabel", 560, 70, 121, 22);
    mSendLeftSocketValue = PlaceValue(mSendPanel, "mSendLeftSocketValue", 230, 90, flags);
    mSendRightSocketValue = PlaceValue(mSendPanel, "mSendRightSocketValue", 580, 90, flags);
    // The value widget ends at 230 + 80 = 310, which leaves 3 pixels before the status. The right
    // pair keeps the same gap, with 660 and 663.
    mSendLeftSocketStatus = Place<cSocketStatusWidget>(mSendPanel, "mSendLeftSocketStatus", 313, 90, 40, 40);
    mSendRightSocketStatus = Place<cSocketStatusWidget>(mSendPanel, "mSendRightSocketStatus", 663, 90, 40, 40);
    mSendLeftSameAsRightLabel = Place<cTextDisplay>(mSendPanel, "mSendLeftSameAsRightLabel", 700, 90, 71, 40);
    mSendLeftDescription = Place<cTextDisplay>(mSendPanel, "mSendLeftDescription", 10, 150, 351, 22);
    mSendRightDescription = Place<cTextDisplay>(mSendPanel, "mSendRightDescription", 390, 150, 240, 22);
    mSendLeftSecondDescription = Place<cTextDisplay>(mSendPanel, "mSendLeftSecondDescription", 10, 170, 351, 22);
    mSendKiv6ResetWarning = Place<cTextDisplay>(mSendPanel, "mSendKiv6ResetWarning", 10, 192, 351, 22);

    mReturnPanel = Place<cStyledPanel>(form, "mReturnPanel", 10, 333, 770, 217);
    mReturnLabel = Place<cTextDisplay>(mReturnPanel, "mReturnLabel", 10, 10, 60, 22);
    mCurrentReturnLabel = Place<cTextDisplay>(mReturnPanel, "mCurrentReturnLabel", 20, 40, 100, 22);
    mCurrentReturnDescription = Place<cTextDisplay>(mReturnPanel, "mCurrentReturnDescription", 120, 40, 240, 22);
    mReturnSocketLabel = Place<cTextDisplay>(mReturnPanel, "mReturnSocketLabel", 210, 70, 121, 22);
    // Same coordinates as the left socket on the send panel, so the two line up vertically on the
    // form.
    mReturnSocketValue = PlaceValue(mReturnPanel, "mReturnSocketValue", 230, 90, flags);
    mReturnSocketStatus = Place<cSocketStatusWidget>(mReturnPanel, "mReturnSocketStatus", 313, 90, 40, 40);
    mReturnDescription = Place<cTextDisplay>(mReturnPanel, "mReturnDescription", 10, 150, 351, 22);
    mReturnSecondDescription = Place<cTextDisplay>(mReturnPanel, "mReturnSecondDescription", 10, 170, 351, 22);
    mReturnKiv6ResetWarning = Place<cTextDisplay>(mReturnPanel, "mReturnKiv6ResetWarning", 10, 192, 351, 22);
}
