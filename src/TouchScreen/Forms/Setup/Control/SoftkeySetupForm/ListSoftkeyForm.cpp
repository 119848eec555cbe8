/*
 * Builds a soft key sub-form around one captioned pop-up list and, on top of that, a form whose
 * list position is the stored mode. The base fills the list and attaches its driver, and the mode
 * form then connects to the list. Code sets a mode through SetMode or Reset, which store it before
 * moving the list, so ModeChanged can tell the resulting report from a choice by the user and
 * emits FormControlsChanged only for the latter.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ListSoftkeyForm.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

cListSoftkeyForm::cListSoftkeyForm(cFormBase *parentForm, const char *name, const sListLayout &layout,
                                   const QStringList &items, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mParentForm(parentForm)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    setObjectName(QLatin1String(layout.mFormName));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);

    mSelect = new cListSelectionWidget(*this, this);
    mSelect->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                  fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    for (const QString &item : items)
        mSelect->AddItem(item, true);
    // An empty list has no first item to select.
    if (!items.isEmpty())
        mSelect->SetCurrentIndex(0);

    mComponent = new cLabeledComponent(this);
    mComponent->Init(QCoreApplication::translate("cUICommonTr", layout.mCaption), fonts->mLabelStyle, mSelect, 2,
                     LABEL_ALIGNMENT_ABOVE);
    mComponent->setObjectName(QLatin1String(layout.mComponentName));
    mComponent->setGeometry(layout.mComponentRect);
    mSelect->setObjectName(QLatin1String(layout.mSelectName));

    const std::string driver = std::string(name) + layout.mDriverSuffix;
    mDriver = new cListboxControlDriverWrapper(mSelect->GetUserControl(),
                                               ApplyPrefix(GetTouchScreenType(), driver.c_str()),
                                               GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
}

// Names the values 0 to count - 1 in order, so an item's list position equals its value: a count
// of 3 gives name(0), name(1), name(2). A count of 0 gives an empty list.
QStringList cListSoftkeyForm::ItemNames(QString (*name)(int), int count)
{
    QStringList names;
    for (int value = 0; value < count; ++value)
        names << name(value);
    return names;
}

cTextDisplay *cListSoftkeyForm::AddNote(const QString &text, const char *objectName, const QRect &rect)
{
    auto *note = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, this);
    note->setObjectName(QLatin1String(objectName));
    note->setGeometry(rect);
    note->SetAlignment(Qt::AlignCenter);
    return note;
}

void cListSoftkeyForm::ScaleForm()
{
    // Call this after the widgets are in place, notes from AddNote included, because it works on
    // the children present at the time.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cModeListSoftkeyForm::cModeListSoftkeyForm(cFormBase *parentForm, const char *name, const char *formName,
                                           const char *caption, const QStringList &modes,
                                           const cControlData &controlData, QWidget *parent)
    : cListSoftkeyForm(parentForm, name,
                       sListLayout{formName, caption, QRect(120, 0, 240, 55), "ModeComponent", "ModeSelect",
                                   MODE_DRIVER_SUFFIX},
                       modes, controlData, parent),
      mModeCount(int(modes.size()))
{
    // Connected after the base constructor has selected item 0, so that first selection does not
    // reach ModeChanged.
    connect(mSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cModeListSoftkeyForm::ModeChanged);
}

void cModeListSoftkeyForm::Reset()
{
    // Stored before the list moves: the report of index 0 then matches mMode and is ignored.
    mMode = 0;
    mSelect->SetCurrentIndex(0);
}

void cModeListSoftkeyForm::SetMode(UBYTE mode)
{
    if (mode == mMode)
        return;
    // A mode the list does not offer (a transport key set to rewind, say)
    // is kept with no item selected: the key is rebuilt as it was set, and
    // showing it is no change to apply.
    mMode = mode;
    // With 3 modes, SetMode(5) stores 5 and selects -1, which ModeChanged ignores, so GetMode's
    // value survives. A later pick of item 0 differs from 5 and counts as a change.
    mSelect->SetCurrentIndex(int(mode) < mModeCount ? int(mode) : -1);
}

void cModeListSoftkeyForm::ModeChanged(int index)
{
    // The list also tells what a setter selected, which is stored already.
    if (index < 0 || index >= mModeCount || index == mMode)
        return;
    mMode = UBYTE(index);
    emit FormControlsChanged();
}
