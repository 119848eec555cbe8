/*
 * Lays out the font test panels in a row; CreateUI makes them once and each resize puts them at
 * the same fixed places.
 */
#include "TouchScreen/Forms/FontTestForm.h"

#include "QVTQtGUIComponents/FontTestWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace FontTestFormDetail
{
// The columns, unscaled: the page is a diagnostic one.
constexpr int LEFT = 10;
constexpr int TOP = 10;
constexpr int STEP = 260;
constexpr int WIDTH = 250;
constexpr int HEIGHT = 540;
} // namespace FontTestFormDetail

cFontTestForm::cFontTestForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("cFontTestForm"));
    CreateUI();
}

void cFontTestForm::CreateUI()
{
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    for (int number = 0; number < PANELS; ++number)
        mPanels[size_t(number)] = new cFontTestWidget(number, *this, this, this, label);
}

void cFontTestForm::resizeEvent(QResizeEvent *)
{
    using namespace FontTestFormDetail;
    // Left edges fall at 10, 270 and 530; a WIDTH of 250 in a STEP of 260 leaves 10 pixels between
    // panels, and the new size is ignored.
    for (int number = 0; number < PANELS; ++number)
        mPanels[size_t(number)]->setGeometry(LEFT + number * STEP, TOP, WIDTH, HEIGHT);
}
