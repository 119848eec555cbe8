// The signal generator panel the RTA screen shows on its SigGen page: its
// design size, scaled or left to the host.
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class SigGenSettingsFormTest : public testing::Test
{
protected:
    void SetUp() override { cScreenScaling::SetScalingFactor(1.25); }
    void TearDown() override { cScreenScaling::SetScalingFactor(1.0); }
};

TEST_F(SigGenSettingsFormTest, PanelIs780By510AndScalesUnlessItsHostDoes)
{
    QWidget host;
    auto unscaled = std::make_unique<cSigGenSettingsForm>(FormTestControlData(), true, &host);
    EXPECT_EQ(unscaled->size(), QSize(780, 510));
    // Touch widgets drop the class prefix from their names.
    EXPECT_EQ(unscaled->objectName(), QStringLiteral("SigGenSettingsForm"));
    // The panel carries its help tag, and adds no name to the help path.
    EXPECT_TRUE(unscaled->GetHelpName().isEmpty()) << qPrintable(unscaled->GetHelpName());
    EXPECT_EQ(unscaled->GetActiveHelpTags(), QStringList{QStringLiteral("SigGenSettingsForm")});
    EXPECT_EQ(unscaled->parentWidget(), &host);

    auto scaled = std::make_unique<cSigGenSettingsForm>(FormTestControlData(), false, &host);
    EXPECT_EQ(scaled->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 780, 510).size());
    EXPECT_EQ(scaled->height(), 638);
}

} // namespace
