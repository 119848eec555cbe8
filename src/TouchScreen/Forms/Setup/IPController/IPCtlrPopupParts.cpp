/*
 * Builds the buttons, panels and unsaved-changes question shared by the IP controller popups,
 * works out where a popup sits, and tells whether the user may change the set-up. The functions
 * keep no state between calls. Sizes and rectangles are used as given; only the centre point is
 * multiplied by the screen scaling factor.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

cSwitchWidget *IPCtlrPopupParts::MakeButton(QWidget *parent, const char *name, const QString &style, const QString &text,
                                            QRect rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(text);
    return button;
}

cStyledPanel *IPCtlrPopupParts::MakePanel(QWidget *parent, int width, int height)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QStringLiteral("mMainPanel"));
    panel->setGeometry(0, 0, width, height);
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // Without a font manager the panel keeps the font it was made with.
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        panel->SetFont(fonts->mPanelTitleStyle);
    return panel;
}

QString IPCtlrPopupParts::Caption(const char *text)
{
    // The context and the "Button label" note are part of the lookup key; a text not found under
    // both comes back untranslated.
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

QRect IPCtlrPopupParts::Centred(QSize size)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The size must already be scaled, since only the centre is scaled here. At a factor of 1.5, a
    // 300 by 150 popup gets x = 592.5 - 150, cut to 442, and y = 450 - 75 = 375.
    return QRect(int(395 * s - size.width() / 2), int(300 * s - size.height() / 2), size.width(), size.height());
}

QRect IPCtlrPopupParts::ShowCentred(cLayeredParent *parent, QWidget *popup)
{
    const QRect rect = Centred(popup->size());
    // The rectangle is returned even when there is no parent to show the popup on.
    if (parent != nullptr)
        parent->AddToLocalLayer(popup, rect, UI_LAYER_SUB_FORM, true);
    return rect;
}

cPopupMessage *IPCtlrPopupParts::MakeUnsavedPopup(cLayeredParent *parent, QWidget *receiver, const QString &formName)
{
    auto *popup = new cPopupMessage(
        parent, QCoreApplication::translate("Common Popup Messages", "Unsaved Changes"),
        QCoreApplication::translate("Common Popup Messages", "Apply/Discard alterations or press Cancel to return."),
        BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true, receiver, false);
    // The form's name goes in front, so popups of different forms can be told apart.
    popup->setObjectName(formName + QStringLiteral("UnsavedChangesPopup"));
    return popup;
}

bool IPCtlrPopupParts::MaySetUpControllers()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cUIUserProfileManager *users = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    return users == nullptr || users->GetCurrentUserPermission(PERMISSION_42_IP_CONTROLLER_SETUP);
}
