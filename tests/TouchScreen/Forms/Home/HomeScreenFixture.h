// What the home screen and login form tests share: a running core with the
// UI manager holder making the user, role, scene and show clients as the
// program does, users set up as the tests need them, the forms in a form
// holder offscreen, and ways to find and press what the QML view draws.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/PopupReading.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace HomeScreenFixture
{
inline cControlData UnifiedControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

inline cUserProfile Profile(const char *name, const QString &password, UWORD scene = cUserProfile::NO_USER_SCENE,
                            bool active = true)
{
    cUserProfile profile;
    profile.SetName(QString::fromLatin1(name));
    profile.SetPasswordValue(cProjectUIUtility::EncryptPassword(password));
    profile.SetActive(active);
    profile.SetUserScene(scene);
    return profile;
}

// Every item of the view's scene, depth first.
inline void Items(QQuickItem *item, QList<QQuickItem *> &into)
{
    if (item == nullptr)
        return;
    into << item;
    for (QQuickItem *child : item->childItems())
        Items(child, into);
}

inline QList<QQuickItem *> AllItems(QQuickWidget *view)
{
    QList<QQuickItem *> items;
    Items(view != nullptr ? view->rootObject() : nullptr, items);
    return items;
}

// An item drawn on screen: it and every item above it visible.
inline bool Drawn(const QQuickItem *item)
{
    return item != nullptr && item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

inline QQuickItem *Named(QQuickWidget *view, const QString &name, bool drawnOnly = true)
{
    for (QQuickItem *item : AllItems(view))
        if (item->objectName() == name && (!drawnOnly || Drawn(item)))
            return item;
    return nullptr;
}

inline QQuickItem *Inside(QQuickItem *within, const QString &name)
{
    QList<QQuickItem *> items;
    Items(within, items);
    for (QQuickItem *item : items)
        if (item->objectName() == name && Drawn(item))
            return item;
    return nullptr;
}

// The texts of the drawn Text items, in tree order.
inline QStringList DrawnTexts(QQuickItem *within)
{
    QList<QQuickItem *> items;
    Items(within, items);
    QStringList texts;
    for (QQuickItem *item : items)
    {
        const QVariant text = item->property("text");
        if (Drawn(item) && item->inherits("QQuickText") && !text.toString().isEmpty())
            texts << text.toString();
    }
    return texts;
}

inline void Click(QQuickWidget *view, QQuickItem *item)
{
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

inline void Press(cSwitchWidget *button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(button->width() / 2, button->height() / 2));
    QCoreApplication::processEvents();
}

// The popup's button with that caption.
inline cSwitchWidget *PopupButton(const cPopupMessage *popup, const QString &caption)
{
    return popup != nullptr ? popup->findChild<cSwitchWidget *>(caption + QStringLiteral(" Button")) : nullptr;
}

class cHomeScreenModel
{
public:
    // The rack's remote I/O status manager too, as the program makes it.
    explicit cHomeScreenModel(double factor)
        : mModel(factor, {{cUIManagerHolder::HELD_UI_USER_PROFILE_MANAGER, {}},
                          {cUIManagerHolder::HELD_UI_ROLE_MANAGER, {}},
                          {cUIManagerHolder::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT, {}},
                          {cUIManagerHolder::HELD_SHOW_MANAGER_CLIENT, {}},
                          {cUIManagerHolder::HELD_RACK_STROND_STATUS_MANAGER, {}}})
    {
    }

    static cUIUserProfileManager *Users() { return cUIManagerHolder::Instance()->GetUserProfileManager(); }
    static cSceneManagerIntermediateClient *Scenes() { return cUIManagerHolder::Instance()->GetSceneManagerClient(); }
    static cNotificationWidgetState *Notifications()
    {
        return cUIManagerHolder::Instance()->GetNotificationWidgetState();
    }
    // Admin (no password) as user 0, logged in.
    static void AdminLoggedIn()
    {
        cUserProfile admin;
        admin.CreateAdminProfile();
        Users()->SetUserProfile(0, admin);
        ASSERT_TRUE(Users()->LoginUser(0, admin.GetPasswordValue(), nullptr));
    }

    cFormTestSwitchImages mImages;
    cTouchScreenModel mModel;
};
} // namespace HomeScreenFixture
