// The look of one notification popup, copied by value: what a touch on it
// does, its colour, its indicator icon (a graphics-factory image name, empty
// for none), whether that icon is animated and whether a touch release on
// the popup is reported. The default is no task, fully transparent, no icon,
// both flags false.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include <cstdint>

// What a touch on a notification popup does; 0 does nothing.
enum eNotificationTaskType : std::int32_t
{
    NOTIFICATION_TASK_NONE = 0,
    NOTIFICATION_TASK_LISTEN_RESET = 4,
    NOTIFICATION_TASK_SCENE_AUTO_UPDATE = 7,
    NOTIFICATION_TASK_SCENE_PREVIEW = 8,
    NOTIFICATION_TASK_SURFACE_SIP = 9,
    NOTIFICATION_TASK_SURFACE_SIP_CALL = 10
};

struct sNotificationLookAndFeel
{
    eNotificationTaskType mTask = NOTIFICATION_TASK_NONE;
    QColor mColour = QColor(0, 0, 0, 0);
    QString mIcon;
    bool mAnimateIcon = false;
    bool mTouchable = false;

    bool operator==(const sNotificationLookAndFeel &other) const
    {
        return mTask == other.mTask && mColour == other.mColour && mIcon == other.mIcon &&
               mAnimateIcon == other.mAnimateIcon && mTouchable == other.mTouchable;
    }
};

Q_DECLARE_METATYPE(sNotificationLookAndFeel)
Q_DECLARE_METATYPE(eNotificationTaskType)
