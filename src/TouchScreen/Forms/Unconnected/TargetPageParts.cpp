/*
 * Picks the finder's units of one find string, turns them into list rows or an address, and builds
 * the widgets that show the choice. The functions keep no state of their own: a page makes its
 * widgets once, then calls FoundUnitsOf and hands the result to FillList when the rows should
 * change. Created widgets belong to the parent passed in.
 */
#include "TouchScreen/Forms/Unconnected/TargetPageParts.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"

#include <QCoreApplication>

namespace TargetPagePartsDetail
{
constexpr int HOST_NAME_BYTES = 16;
} // namespace TargetPagePartsDetail

std::vector<cUnitAddressResolver::sFoundUnit> TargetPageParts::FoundUnitsOf(const char *findString)
{
    // Filled with copies, so the caller's units do not change when the finder's list does. Without
    // a finder the result is empty, which callers see as no units found.
    std::vector<cUnitAddressResolver::sFoundUnit> units;
    const cUnitAddressResolver *resolver = GetUnitAddressResolver();
    if (resolver == nullptr)
        return units;
    for (const cUnitAddressResolver::sFoundUnit &unit : resolver->GetFoundUnitList())
        if (unit.mFindText == findString)
            units.push_back(unit);
    return units;
}

// When two units carry the same name, the first in the finder's order wins.
QHostAddress TargetPageParts::AddressByName(const char *findString, const QString &name)
{
    for (const cUnitAddressResolver::sFoundUnit &unit : FoundUnitsOf(findString))
        if (QString::fromStdString(unit.mUnitName) == name)
            return AddressOf(unit);
    return QHostAddress();
}

QHostAddress TargetPageParts::AddressOf(const cUnitAddressResolver::sFoundUnit &unit)
{
    // The text must be a numeric address: QHostAddress looks up no names, and other text gives a
    // null address.
    return QHostAddress(QString::fromStdString(unit.mAddress));
}

void TargetPageParts::FillList(cQVTListboxWidget *list, const std::vector<cUnitAddressResolver::sFoundUnit> &units,
                               int selected)
{
    list->RemoveAndDeleteAllItems();
    QList<cAbstractListItem *> items;
    // Row n is made from units[n], so a list index can be used in the same vector until the list
    // is filled again.
    for (const cUnitAddressResolver::sFoundUnit &unit : units)
        items.append(new cUnitListItem(unit, list));
    list->AddItems(items);
    list->SetSelectedIndex(selected < 0 ? 0 : selected, true);
}

cQVTListboxWidget *TargetPageParts::MakeList(QWidget *parent, QRect rect)
{
    auto *list = new cQVTListboxWidget(0, parent);
    list->setObjectName(QStringLiteral("StageboxList"));
    list->setGeometry(rect);
    list->SetDisableOverlay(true);
    return list;
}

cSwitchWidget *TargetPageParts::MakeHostButton(QWidget *parent, QRect rect)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QStringLiteral("HostButton"));
    button->setGeometry(rect);
    button->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    button->SetNumberOfStates(1);
    // The font manager must exist before this is called, as it is used without a check.
    const sFontStyle &font = cTouchScreenFontManager::Instance()->mLargeWhiteTextStyle;
    button->SetFonts(font, font, font);
    return button;
}

cSwitchWidget *TargetPageParts::MakeActionButton(QWidget *parent, QRect rect, bool apply)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(apply ? QStringLiteral("ApplyButton") : QStringLiteral("CancelButton"));
    button->setGeometry(rect);
    SetSwitchStyleAndFonts(button, apply ? MOMENTARY_GREEN : MOMENTARY_RED);
    button->SetLabelText(apply ? QCoreApplication::translate("cUICommonTr", "Apply", "Button label")
                               : QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    button->setEnabled(false);
    return button;
}

QByteArray TargetPageParts::HostNameOf(const cSwitchWidget *hostButton)
{
    // The cut counts bytes, not characters: 20 ASCII letters leave the first 16, and a shorter
    // name is handed on without padding.
    return hostButton->GetLabelText().toLocal8Bit().left(TargetPagePartsDetail::HOST_NAME_BYTES);
}

void TargetPageParts::ShowKeypad(cFormBase *form, cIPKeyboardForm *keypad, const QHostAddress &address)
{
    keypad->SetAddress(address);
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    const QSize size = keypad->size();
    // The keypad keeps its own size. At a factor of 1 the centre is (511, 383), so a keypad of 400
    // by 300 starts at (311, 233).
    form->AddToLocalLayer(keypad, QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size),
                          UI_LAYER_KEYBOARD, true);
    keypad->PrepareForEditing();
}
