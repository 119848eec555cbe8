/*
 * Builds the widgets and control drivers that option panels have in common, styled from the touch
 * screen's font manager. The helpers keep no state: a panel makes its edit, switch or list here,
 * and a driver name is the panel's prefix plus a suffix. While no font manager exists, edits,
 * lists and labels take a default sFontStyle and a switch keeps the fonts it was made with.
 * Widgets are created under the parent passed in, and a list driver is handed to its owner.
 */
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

namespace OptionPanelSupport
{
// Two panels of one screen type that use the same suffix differ in the prefix alone, so each needs
// a prefix of its own.
sNetObjectName DriverName(const cControlData &controlData, const QString &prefix, const char *suffix)
{
    const std::string name = prefix.toStdString() + suffix;
    return cControlData::ApplyPrefix(controlData.GetTouchScreenType(), name.c_str());
}

// Returns the inner edit, ready to be connected to a value interpreter. The frame that carries the
// label and the geometry comes back through `component`, which may be null when the caller has no
// need to show, hide or move it.
cValueWidget *MakeLabelledEdit(const cControlData &controlData, const QString &label, const QRect &geometry,
                               const char *componentName, cValueWidgetBase::eDisplayStyle style, QWidget *parent,
                               cLabeledComponent **component)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *edit = new cValueWidget(int(controlData.GetControlFlags()), parent);
    edit->Init(fonts != nullptr ? fonts->mValueStyle : sFontStyle(), style);
    edit->setFixedSize(80, 40);
    auto *frame = new cLabeledComponent(parent);
    frame->Init(label, fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), edit, 2, LABEL_ALIGNMENT_ABOVE);
    frame->setObjectName(QLatin1String(componentName));
    frame->setGeometry(geometry);
    if (component != nullptr)
        *component = frame;
    return edit;
}

cSwitchWidget *MakeSwitch(const QString &caption, const QRect &geometry, const char *name, QWidget *parent)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        button->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    // Both states get the same text. A panel that wants different off and on texts calls
    // SetLabelText again, as the PAFL panel does.
    button->SetLabelText(caption, caption);
    return button;
}

void InitDropDown(cListSelectionWidget *list, cFormBase *form)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle none;
    list->Init(form, form, fonts != nullptr ? fonts->mListboxStyle1 : none,
               fonts != nullptr ? fonts->mListboxStyle2 : none, fonts != nullptr ? fonts->mListboxStyle1 : none,
               fonts != nullptr ? fonts->mListboxStyle3 : none, fonts != nullptr ? fonts->mListboxInactiveStyle : none);
}

cListboxControlDriverWrapper *MakeListDriver(const cControlData &controlData, cListSelectionWidget *list,
                                             const QString &prefix, const char *suffix, int kind, QObject *owner)
{
    // `kind` is cast straight to the wrapper's enum, so only values of that enum may be passed.
    auto *driver = new cListboxControlDriverWrapper(list->GetUserControl(), DriverName(controlData, prefix, suffix),
                                                    controlData.GetExternalControllerManager(),
                                                    cListboxControlDriverWrapper::eListboxType(kind));
    // From here on Qt deletes the driver together with `owner`.
    driver->setParent(owner);
    return driver;
}

// Start from an empty list: row n is then scene n, which callers rely on when they turn a row into
// a scene number by adding 1. The scene panel follows this call with UpdateList().
void AddSceneRows(cListSelectionWidget *list, QObject *owner, bool dimWhenNotAllowed)
{
    sSceneListWidgetAttributes attributes;
    attributes.mDimWhenNotAllowed = dimWhenNotAllowed;
    for (UWORD scene = 0; scene < 500; ++scene)
        list->AddItemLater(new cSceneListWidgetPainter(scene, owner, attributes), false);
}

sFontStyle LabelStyle()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
}

// Without a matching translation Qt returns `text` itself, so the source text must be fit to show.
QString CommonTr(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}
} // namespace OptionPanelSupport
