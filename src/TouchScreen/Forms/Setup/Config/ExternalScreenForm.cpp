/*
 * Lets the user choose what the external screen shows and applies it only on request. Two pairs of
 * values drive the page: mCurrentView and mCurrentAppType hold what the screen object last
 * reported, mSelectedView and mSelectedAppType what the lists show. Signals from the object update
 * the current pair and move the lists to it, while a choice in a list changes only the selected
 * pair. The Apply and Cancel buttons are enabled while the pairs differ. Apply sends the selected
 * pair to the object, and Cancel moves the lists back to the current one.
 */
#include "TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SetupConfigPagesProtocol.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

namespace ExternalScreenFormDetail
{
namespace P = SetupConfigPagesProtocol;

// The other-view texts, in list order, each with its type's value.
constexpr const char *APP_TYPE_TEXTS[cUIExternalScreenNetObject::NUMBER_OF_APP_TYPES] = {
    "Metering", "FX", "I/O", "Scenes", "Ganging", "VodAzuv", "Surface", "Utility", "Routing", "RTA 1", "RTA 2"};

// The external screen object of the dialog of a screen type, or null.
cUIExternalScreenNetObject *DialogScreen(int touchScreenType)
{
    // The cast gives null both for a missing dialog and for one of another class, and the page is
    // then built without a screen object.
    auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialogForType(touchScreenType));
    return dialog != nullptr ? dialog->GetExternalScreenNetObject() : nullptr;
}

// Takes a pointer to a style member so that one null check serves all the styles. Without a font
// manager the caller gets a default style.
sFontStyle Font(const sFontStyle cTouchScreenFontManager::*style)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->*style : sFontStyle();
}
// Selects the list item of the value; false when no item has it.
template <typename tValue>
bool SelectItem(cListSelectionWidget *list, const QVector<std::pair<tValue, QString>> &items, tValue value)
{
    // The row is the item's position, not its value, so the value has to be searched for. With no
    // match the list is left as it is.
    for (int index = 0; index < items.size(); ++index)
        if (items[index].first == value)
        {
            list->SetCurrentIndex(index);
            return true;
        }
    return false;
}
} // namespace ExternalScreenFormDetail

cExternalScreenForm::cExternalScreenForm(const cControlData &controlData, QWidget *parent)
    : cExternalScreenForm(controlData, parent,
                          ExternalScreenFormDetail::DialogScreen(controlData.GetTouchScreenType()))
{
}

// Takes the screen object directly; the other constructor looks it up from the screen type and
// delegates here.
cExternalScreenForm::cExternalScreenForm(const cControlData &controlData, QWidget *parent,
                                         cUIExternalScreenNetObject *screen)
    : cFormBase(controlData, parent), mScreen(screen)
{
    setObjectName(QStringLiteral("ExternalScreenForm"));
    Build();
}

cExternalScreenForm::~cExternalScreenForm()
{
    // The drivers go first, under the lock, while the lists they were made for still exist: child
    // widgets are deleted only later, in the base class destructor.
    cSyscallPollLocker lock;
    delete mViewTypeDriver;
    mViewTypeDriver = nullptr;
    delete mAppTypeDriver;
    mAppTypeDriver = nullptr;
}

void cExternalScreenForm::Build()
{
    resize(791, 550);
    setWindowTitle(tr("Form"));
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(17, 31, 756, 488);
    // The maps come first because CreateUI fills the lists from them, and scaling comes after the
    // unscaled geometry has been set.
    CreateMaps();
    CreateUI();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    if (mScreen == nullptr)
    {
        // The page shows the first items; there is nothing to apply them to.
        ERR_TRACE("ScreenSettingsNetObject Invalid");
        // Called for its effect on the buttons: without a screen object both stay disabled
        // whatever is selected.
        UpdateFormDirtyState();
        return;
    }
    connect(mScreen.data(), &cUIExternalScreenNetObject::ViewportOffsetChanged, this,
            &cExternalScreenForm::ViewportOffsetChanged);
    // The signal reports only later changes, so the present value is read once by hand. The same
    // holds for the app type below.
    ViewportOffsetChanged();
    connect(mScreen.data(), &cUIExternalScreenNetObject::ExternalAppTypeChanged, this,
            &cExternalScreenForm::ExternalAppTypeChanged);
    ExternalAppTypeChanged();
}

bool cExternalScreenForm::IsSingleScreen() const
{
    return GetTouchScreenType() == TOUCHSCREEN_UNIFIED;
}

// The position in these lists is the row in the combo, and the handlers turn a row back into a
// value through them. Row 1 is "Other" on a single screen but "Mirror Right" on a pair, where
// "Other" is row 2, so a row number must not be taken for a view.
void cExternalScreenForm::CreateMaps()
{
    mViewItems.clear();
    if (IsSingleScreen())
        mViewItems.append({VIEWPORT_OFFSET_TOUCH_SCREEN, QStringLiteral("Mirror Touchscreen")});
    else
    {
        mViewItems.append({VIEWPORT_OFFSET_TOUCH_SCREEN, QStringLiteral("Mirror Left")});
        mViewItems.append({VIEWPORT_OFFSET_RIGHT_SCREEN, QStringLiteral("Mirror Right")});
    }
    mViewItems.append({VIEWPORT_OFFSET_OTHER, QStringLiteral("Other")});
    mAppItems.clear();
    // A type's value is also its index in APP_TYPE_TEXTS, so type 2 gets "I/O". A new type needs
    // its text at the matching position.
    for (int type = 0; type < cUIExternalScreenNetObject::NUMBER_OF_APP_TYPES; ++type)
        mAppItems.append({eExternalAppType(type), QString::fromLatin1(ExternalScreenFormDetail::APP_TYPE_TEXTS[type])});
}

void cExternalScreenForm::CreateUI()
{
    using namespace ExternalScreenFormDetail;
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // Creates a list and its driver together, and returns the driver through the reference so that
    // the destructor can delete it.
    const auto makeList = [&](const char *name, const char *driverName, cListboxControlDriverWrapper *&driver)
    {
        auto *list = new cListSelectionWidget(*this, mMainPanel);
        list->Init(this, this, Font(&cTouchScreenFontManager::mListboxStyle1),
                   Font(&cTouchScreenFontManager::mListboxStyle2), Font(&cTouchScreenFontManager::mListboxStyle1),
                   Font(&cTouchScreenFontManager::mListboxStyle3),
                   Font(&cTouchScreenFontManager::mListboxInactiveStyle));
        list->setFixedSize(220, 35);
        // Held from here to the end of the lambda, so it covers the making of the driver but not
        // the list's own setup.
        cSyscallPollLocker lock;
        driver = new cListboxControlDriverWrapper(list->GetUserControl(), ApplyPrefix(GetTouchScreenType(), driverName),
                                                  manager, cListboxControlDriverWrapper::SWITCH);
        list->setObjectName(QString::fromLatin1(name));
        return list;
    };
    const auto place = [&](cListSelectionWidget *list, const QString &caption, const char *name, int y)
    {
        auto *component = new cLabeledComponent(mMainPanel);
        component->Init(caption, Font(&cTouchScreenFontManager::mLabelStyle), list, 2, LABEL_ALIGNMENT_ABOVE);
        component->setObjectName(QString::fromLatin1(name));
        component->setGeometry(268, y, 220, 60);
        return component;
    };

    mViewTypeCombo = makeList("ViewTypeCombo", P::EXTERNAL_SCREEN_VIEW_TYPE_LIST_NAME, mViewTypeDriver);
    for (const tViewItem &item : qAsConst(mViewItems))
        mViewTypeCombo->AddItem(item.second, false);
    mViewTypeCombo->UpdateList();
    // Set before the signal is connected. The handler uses the app type component and the buttons,
    // which do not exist yet.
    mViewTypeCombo->SetCurrentIndex(0);
    mVGAViewLabeledComponent = place(mViewTypeCombo, tr("VGA View"), "mVGAViewLabeledComponent", 110);
    connect(mViewTypeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::ViewTypeComboSelectionChanged);

    mAppTypeCombo = makeList("AppTypeCombo", P::EXTERNAL_SCREEN_APP_TYPE_LIST_NAME, mAppTypeDriver);
    for (const tAppItem &item : qAsConst(mAppItems))
        mAppTypeCombo->AddItem(item.second, false);
    mAppTypeCombo->UpdateList();
    mVGAAppLabeledComponent = place(mAppTypeCombo, tr("Other View Type"), "mVGAAppLabeledComponent", 200);
    // Also done before connecting, since AppTypeComboSelectionChanged ends in
    // UpdateFormDirtyState, which needs the buttons made below.
    SelectAppType(EXTERNAL_APP_METERING);
    // Hidden at first, to match the view list's first row, which mirrors a touch screen.
    mVGAAppLabeledComponent->setVisible(false);
    connect(mAppTypeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::AppTypeComboSelectionChanged);

    const auto button = [&](const char *name, const QString &style, const QString &text, int x)
    {
        auto *widget = new cSwitchWidget(mMainPanel);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(x, 430, 90, 30);
        SetSwitchStyleAndFonts(widget, style);
        widget->SetLabelText(text);
        return widget;
    };
    mApplyButton = button("mApplyButton", MOMENTARY_GREEN, QStringLiteral("Apply"), 273);
    mCancelButton = button("mCancelButton", MOMENTARY_RED, QStringLiteral("Cancel"), 393);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cExternalScreenForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cExternalScreenForm::CancelButtonPressed);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

bool cExternalScreenForm::SelectView(eViewPortOffset view)
{
    return ExternalScreenFormDetail::SelectItem(mViewTypeCombo, mViewItems, view);
}

bool cExternalScreenForm::SelectAppType(eExternalAppType type)
{
    return ExternalScreenFormDetail::SelectItem(mAppTypeCombo, mAppItems, type);
}

// Takes the object's view as the current one and moves the list to it. A view the user had picked
// but not applied is replaced, while a pending app type is kept.
void cExternalScreenForm::ViewportOffsetChanged()
{
    if (mScreen == nullptr)
        return;
    const int offset = int(mScreen->GetViewportOffset());
    switch (offset)
    {
    case VIEWPORT_OFFSET_OTHER:
        mCurrentView = VIEWPORT_OFFSET_OTHER;
        break;
    case VIEWPORT_OFFSET_RIGHT_SCREEN:
        // A single screen's list has no right screen.
        mCurrentView = IsSingleScreen() ? VIEWPORT_OFFSET_TOUCH_SCREEN : VIEWPORT_OFFSET_RIGHT_SCREEN;
        break;
    case VIEWPORT_OFFSET_TOUCH_SCREEN:
        mCurrentView = VIEWPORT_OFFSET_TOUCH_SCREEN;
        break;
    // An unknown offset falls back to the touch screen view, which both forms of the list contain,
    // so the selection below finds a row.
    default:
        ERR_TRACE("Viewport offset value %d invalid!", offset);
        mCurrentView = VIEWPORT_OFFSET_TOUCH_SCREEN;
        break;
    }
    SelectView(mCurrentView);
    // The list may already have shown the value: the handler did not run.
    ViewTypeComboSelectionChanged(mViewTypeCombo->CurrentIndex());
}

void cExternalScreenForm::ExternalAppTypeChanged()
{
    if (mScreen == nullptr)
        return;
    // A type the list does not have is ignored: the page keeps its values.
    const eExternalAppType type = mScreen->GetExternalAppType();
    // Tested before mCurrentAppType is written, so that an unknown type cannot become a value
    // Cancel is unable to select.
    if (!SelectAppType(type))
    {
        ERR_TRACE("Could not find app type in combo");
        return;
    }
    mCurrentAppType = type;
    AppTypeComboSelectionChanged(mAppTypeCombo->CurrentIndex());
}

void cExternalScreenForm::ViewTypeComboSelectionChanged(int index)
{
    // Guards the lookup below against a list with no current row, such as an index of -1.
    if (index < 0 || index >= mViewItems.size())
        return;
    mSelectedView = mViewItems[index].first;
    switch (mSelectedView)
    {
    case VIEWPORT_OFFSET_TOUCH_SCREEN:
    case VIEWPORT_OFFSET_RIGHT_SCREEN:
        // Only the list is hidden. mSelectedAppType keeps its value, so it still counts in
        // IsFormDirty and is still sent by Apply.
        mVGAAppLabeledComponent->setVisible(false);
        break;
    case VIEWPORT_OFFSET_OTHER:
        mVGAAppLabeledComponent->setVisible(true);
        break;
    default:
        ERR_TRACE("Invalid External VGA View Type");
        break;
    }
    UpdateFormDirtyState();
}

void cExternalScreenForm::AppTypeComboSelectionChanged(int index)
{
    // An index outside the list keeps the previous type and leaves the buttons as they are.
    if (index < 0 || index >= mAppItems.size())
        return;
    const eExternalAppType type = mAppItems[index].first;
    if (int(type) >= cUIExternalScreenNetObject::NUMBER_OF_APP_TYPES)
        ERR_TRACE("Invalid External VGA App Type");
    else
        mSelectedAppType = type;
    UpdateFormDirtyState();
}

void cExternalScreenForm::ApplyButtonPressed()
{
    if (mScreen == nullptr)
    {
        ERR_TRACE("ScreenSettingsNetObject Invalid");
        return;
    }
    // The object's change signals make the selection the current values.
    mScreen->SetViewportOffsetAndAppType(mSelectedView, mSelectedAppType);
    // If the change signals have run by now, the pairs are equal and both buttons go grey. If they
    // come later, the buttons stay enabled until the signal handlers update them.
    UpdateFormDirtyState();
}

void cExternalScreenForm::CancelButtonPressed()
{
    // The handler is called by hand because selecting a row already shown may raise no signal.
    // With "Mirror Left" current and "Other" picked on a pair of screens, the list goes from row 2
    // to row 0, mSelectedView follows and the app type list is hidden again.
    if (SelectView(mCurrentView))
        ViewTypeComboSelectionChanged(mViewTypeCombo->CurrentIndex());
    if (SelectAppType(mCurrentAppType))
        AppTypeComboSelectionChanged(mAppTypeCombo->CurrentIndex());
    UpdateFormDirtyState();
}

// Compares values, not a history of edits: picking another view and then going back to the current
// one makes the page unchanged again.
bool cExternalScreenForm::IsFormDirty() const
{
    return mSelectedView != mCurrentView || mSelectedAppType != mCurrentAppType;
}

void cExternalScreenForm::UpdateFormDirtyState()
{
    // The object is tested at each call, because without it there is nothing to apply to, even
    // when the selection differs.
    const bool enabled = mScreen != nullptr && IsFormDirty();
    mApplyButton->setEnabled(enabled);
    mCancelButton->setEnabled(enabled);
}
