// The notification indicator over the holder's real notification state:
// which sign it shows for what waits, and that checking the notifications
// takes it away.
#include "TouchScreen/Forms/Home/NotificationWidget.h"

#include "TouchScreen/Forms/Home/HomeScreenFixture.h"

#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

namespace NotificationWidgetTest
{
using namespace HomeScreenFixture;

TEST(NotificationWidgetTest, TheIndicatorShowsTheSignOfWhatWaits)
{
    cHomeScreenModel model(1.0);
    cNotificationWidgetState *state = cHomeScreenModel::Notifications();
    ASSERT_NE(state, nullptr);
    struct sRow
    {
        bool mNotification;
        bool mError;
        bool mBase;
        bool mInformation;
        bool mWarning;
    };
    const sRow rows[] = {{false, false, false, false, false},
                         {true, false, true, true, false},
                         {false, true, true, false, true},
                         {true, true, true, false, true}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.mNotification << row.mError);
        state->NotificationsChecked();
        if (row.mNotification)
            state->NotificationReported();
        if (row.mError)
            state->ErrorReported();
        cNotificationWidget indicator(nullptr, nullptr);
        QWidget *base = indicator.GetBaseWidget();
        EXPECT_EQ(base->objectName(), "NotificationBaseWidget");
        EXPECT_EQ(!base->isHidden(), row.mBase);
        EXPECT_EQ(indicator.GetNotificationImage()->isVisibleTo(base), row.mInformation);
        EXPECT_EQ(indicator.GetWarningImage()->isVisibleTo(base), row.mWarning);

        // The user has read them: the indicator goes.
        state->NotificationsChecked();
        EXPECT_TRUE(base->isHidden());
    }
}
} // namespace NotificationWidgetTest
