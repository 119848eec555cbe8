// The font test page offscreen at two scaling factors: its three panels
// keep their fixed columns whatever the page's size.
#include "TouchScreen/Forms/FontTestForm.h"

#include "QVTQtGUIComponents/FontTestWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include "FormTestControlData.h"

#include <gtest/gtest.h>

#include <memory>

namespace FontTestFormTestDetail
{
// The parameter is the scaling factor, and each case gets a fresh model built at it.
class FontTestFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        cTouchScreenFontManager::Init(float(GetParam()));
    }
    void TearDown() override { mModel.reset(); }

    // Declared first, so the switch images are installed before SetUp builds the model and removed
    // only after TearDown has reset it.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
};

TEST_P(FontTestFormTest, ThreePanelsKeepTheirColumnsAfterAnyResize)
{
    cFontTestForm form(FormTestControlData(), nullptr);
    // One past the last panel gives null.
    EXPECT_EQ(form.GetPanel(3), nullptr);
    for (const QSize &size : {QSize(790, 600), QSize(400, 300), QSize(1600, 1000)})
    {
        SCOPED_TRACE(size.width());
        form.resize(size);
        form.show();
        QCoreApplication::processEvents();
        for (int number = 0; number < cFontTestForm::PANELS; ++number)
        {
            cFontTestWidget *panel = form.GetPanel(number);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->parentWidget(), &form);
            // The columns start at x = 10, 270 and 530 at both factors, so they are not scaled. On
            // the 400 wide page the third lies beyond the right edge yet still counts as visible,
            // since isVisible ignores clipping.
            EXPECT_EQ(panel->geometry(), QRect(10 + 260 * number, 10, 250, 540)) << number;
            EXPECT_TRUE(panel->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, FontTestFormTest, testing::Values(1.0, 1.5));
} // namespace FontTestFormTestDetail
