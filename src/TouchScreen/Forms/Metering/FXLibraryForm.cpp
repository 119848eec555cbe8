/*
 * Lets the user pick an FX library and store, recall or overwrite one for the bound FX unit,
 * through a small panel whose Library button opens a popup. The popup has two modes: factory
 * libraries, split by FX class over one list per class, or a single list that merges USB and user
 * libraries. The constructor builds widgets, rows and drivers first and makes most signal
 * connections afterwards. From then on the latching Library button holds the open state, and each
 * request to open or close goes through it to one slot. Selection, mode and unit changes all end
 * in the same recalculation of which buttons are enabled.
 */
#include "TouchScreen/Forms/Metering/FXLibraryForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXClassTypeListWidgetPainter.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/LibraryListRows.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QResizeEvent>

#include <cstdio>

namespace FXLibraryFormDetail
{
constexpr int BUTTON_WIDTH = 110;
constexpr int BUTTON_HEIGHT = 30;

// Design units to pixels, truncated.
int Scaled(int design)
{
    // The cast drops the fraction: at a factor of 1.5, a design value of 75 gives 112.5 and so 112
    // pixels.
    return int(design * cScreenScaling::GetScalingFactor());
}

// Position and size are truncated separately, so edges can differ by a pixel from a scaled end
// point. At 1.5, x 5 with width 5 ends at 7 + 7 = 14, while design 10 alone scales to 15.
QRect Scaled(int x, int y, int w, int h)
{
    return QRect(Scaled(x), Scaled(y), Scaled(w), Scaled(h));
}

QRect Scaled(const QRect &rect)
{
    return Scaled(rect.x(), rect.y(), rect.width(), rect.height());
}

// Takes the rectangle in design units and scales it here, so callers must not scale it first. With
// a single state the button cannot latch, which is why its users connect to Pressed or Released
// and not to a state change.
cSwitchWidget *Button(QWidget *parent, const char *name, const QString &style, const QString &text, const QRect &rect)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
    button->setObjectName(QString::fromLatin1(name));
    button->SetNumberOfStates(1);
    button->SetLabelText(text, text);
    button->setGeometry(Scaled(rect));
    return button;
}

// The context and the "Button label" disambiguation are both part of the key Qt looks up. If
// either differs from the translation data, the English source text is shown.
QString ButtonLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// The design x goes into the object name so that two icons with the same image on one button stay
// distinct, as in FACTORYIcon6 and FACTORYIcon88.
void Icon(QWidget *button, const char *name, const QRect &rect)
{
    auto *icon = new cImageWidget(button);
    icon->setObjectName(QStringLiteral("%1Icon%2").arg(QLatin1String(name)).arg(rect.x()));
    icon->setGeometry(Scaled(rect));
    icon->SetIcon(QString::fromLatin1(name), cImageWidget::STRETCHED);
    // The press belongs to the button under it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}
} // namespace FXLibraryFormDetail

// QRect built from two points includes both corners, so this area is 734 wide (761 - 28 + 1) and
// 327 high (481 - 155 + 1).
const QRect cFXLibraryForm::KEYBOARD_POSITION(QPoint(28, 155), QPoint(761, 481));

cFXLibraryForm::cFXLibraryForm(const char *name, int width, int height, const cControlData &controlData,
                               QWidget *parent)
    : cFormBase(controlData, parent), mAlias(sLibraryKey::GetTypeAlias(LIBRARY_TYPE_FX, false)),
      mHostName(QString::fromLatin1(name != nullptr ? name : ""))
{
    setObjectName(QStringLiteral("FXLibrary"));
    setProperty("DynamicWidget", true);
    setProperty("DynamicBaseName", QStringLiteral("FXLibraryForm - ") + mHostName);
    // The order of these calls matters: the lists need the popup as parent, filling needs the row
    // objects, and the drivers need the finished lists.
    CreateUI(width, height);
    CreateLists();
    FillFactoryLists();
    // The first class's list is shown by hand because the class list's selection signal is not
    // connected until ConnectSignals, so the SetIndex below does not reach
    // SelectedLibraryTypeChanged.
    mFactory[0].mList->show();
    mClassList->SetIndex(0, true);
    RefreshLibraryLists();
    CreateListDrivers();
    CreateMessagePopups();
    ConnectSignals();
    mPermissionCover = new cPermissionBlockingWidget(mPanel, this, PERMISSION_32_LIBRARIES, true);
    SetPopupPolygon();
}

cFXLibraryForm::~cFXLibraryForm()
{
    // The class list lets go of its rows before they go; the library rows
    // do the same in their own destructor.
    mClassList->RemoveAllItems();
    // The form owns the painters through this list. Members such as the row objects are destroyed
    // after this body but before the QWidget base deletes its child widgets.
    qDeleteAll(mClassPainters);
}

// Width and height arrive in design units. The popup is a child of the form and not of the panel,
// because it reaches beyond the panel and wraps around it.
void cFXLibraryForm::CreateUI(int width, int height)
{
    using namespace FXLibraryFormDetail;
    // Centres the button column: a width of 150 gives (150 - 110) / 2 = 20. The popup's buttons
    // reuse this x in the popup's own coordinates.
    const int x0 = (width - BUTTON_WIDTH) / 2;
    resize(Scaled(width), Scaled(height));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mMainPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->setGeometry(Scaled(0, 0, width, height));

    // Two states make this the latch for the popup: state 1 is open and shows "Exit Library",
    // state 0 is closed.
    mLibraryButton = new cSwitchWidget(mPanel);
    SetSwitchStyleAndFonts(mLibraryButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mLibraryButton->setObjectName(QStringLiteral("mLibraryButton"));
    mLibraryButton->SetNumberOfStates(2);
    mLibraryButton->SetLabelText(ButtonLabel("Library"), ButtonLabel("Exit Library"));
    mLibraryButton->setGeometry(Scaled(x0, 30, BUTTON_WIDTH, BUTTON_HEIGHT));
    mStoreNewButton = Button(mPanel, "mStoreNewButton", "MOMENTARY_YELLOW", ButtonLabel("Store New"),
                             QRect(x0, 100, BUTTON_WIDTH, BUTTON_HEIGHT));

    mPopup = new cPolygonPanel(this);
    mPopup->setObjectName(QStringLiteral("mLibraryPopup"));
    mPopup->hide();
    mFactoryButton = Button(mPopup, "mFactoryButton", MOMENTARY_DEFAULT, ButtonLabel("Factory"),
                            QRect(x0, 20, BUTTON_WIDTH, BUTTON_HEIGHT));
    // The icons sit symmetrically: the left one starts 6 from the edge and the right one ends at
    // 88 + 16 = 104, which is 6 short of the 110 wide button.
    Icon(mFactoryButton, "FACTORY", QRect(6, 7, 16, 16));
    Icon(mFactoryButton, "FACTORY", QRect(88, 7, 16, 16));
    mUserUSBButton = Button(mPopup, "mUserUSBButton", MOMENTARY_DEFAULT,
                            QCoreApplication::translate("cFXLibraryForm", "User/USB"),
                            QRect(x0, 70, BUTTON_WIDTH, BUTTON_HEIGHT));
    Icon(mUserUSBButton, "USER", QRect(5, 8, 14, 14));
    Icon(mUserUSBButton, "USB", QRect(92, 8, 14, 14));
    mRecallButton = Button(mPopup, "mRecallButton", MOMENTARY_GREEN, ButtonLabel("Recall"),
                           QRect(x0, 167, BUTTON_WIDTH, BUTTON_HEIGHT));
    mOverwriteButton = Button(mPopup, "mOverwriteButton", "MOMENTARY_YELLOW", ButtonLabel("Overwrite"),
                              QRect(x0, 227, BUTTON_WIDTH, BUTTON_HEIGHT));
}

void cFXLibraryForm::resizeEvent(QResizeEvent *event)
{
    cFormBase::resizeEvent(event);
    // A resize may arrive before CreateUI has made both children, as it resizes the form first.
    if (mPanel == nullptr || mPopup == nullptr)
        return;
    // The panel must get its new size before the polygon is computed, since the cut-out is derived
    // from the panel's width and height.
    mPanel->setGeometry(rect());
    SetPopupPolygon();
}

// Every list is a child of the popup and so shows only with it. Without a font manager the list is
// still made, just without font styles set here.
cQVTListboxWidget *cFXLibraryForm::MakeList(const QString &name, const QRect &designRect)
{
    using namespace FXLibraryFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cQVTListboxWidget(int(GetControlFlags()), mPopup);
    list->setObjectName(name);
    list->setGeometry(Scaled(designRect));
    if (fonts != nullptr)
        list->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                            fonts->mListboxInactiveStyle);
    return list;
}

void cFXLibraryForm::CreateLists()
{
    mClassList = MakeList(QStringLiteral("mClassList"), QRect(137, 4, 200, 432));
    // A row's position in the class list is also the index into mFactory. GetSelectedClass depends
    // on this, so rows must not be sorted, skipped or inserted on one side only.
    for (int fxClass = 0; fxClass < NUMBER_OF_FX_CLASSES; ++fxClass)
    {
        auto *painter = new cFXClassTypeListWidgetPainter(sFXClassType{FX_CLASS_ORDER[fxClass]});
        mClassPainters.append(painter);
        mClassList->AddItemLater(painter);
    }
    mClassList->UpdateList();
    for (int fxClass = 0; fxClass < NUMBER_OF_FX_CLASSES; ++fxClass)
    {
        sFactoryClass &factory = mFactory[size_t(fxClass)];
        // The class list ends at 137 + 200 = 337, so starting at 341 leaves a gap of 4. All
        // factory lists share this rectangle, and only the selected class's list should be
        // visible.
        factory.mList = MakeList(QStringLiteral("mFactoryList%1").arg(fxClass + 1), QRect(341, 4, 200, 432));
        factory.mList->hide();
        factory.mRows = std::make_unique<cLibraryListRows>(factory.mList);
    }
    // Occupies the same rectangle as the class list, so the two must never be shown together; the
    // mode buttons hide one before showing the other.
    mUserUSBList = MakeList(QStringLiteral("mUserUSBList"), QRect(137, 4, 200, 432));
    mUserUSBList->hide();
    mUserUSBRows = std::make_unique<cLibraryListRows>(mUserUSBList);
}

// Runs once, from the constructor; a later library change refreshes only the user and USB list.
void cFXLibraryForm::FillFactoryLists()
{
    std::array<QList<sLibraryKey>, NUMBER_OF_FX_CLASSES> keys;
    if (cLibraryManagerClient *client = Client())
    {
        QList<sLibraryKey> factory;
        client->GetLibraries(factory, LIBRARY_LOCATION_FACTORY, mType);
        for (const sLibraryKey &key : factory)
        {
            // The class comes from the library's data, not from its key alone. The result must
            // count in the same order as the class list rows, because it selects the list the key
            // goes into.
            const int fxClass = cFXUnit::GetFXClassTypeIndex(key, client->GetCopyOfLibraryDataList(key));
            if (fxClass < 0 || fxClass >= NUMBER_OF_FX_CLASSES)
            {
                // A library without a usable class is traced and left out, as no list could show
                // it and the index would run past the array.
                ERR_TRACE("FX library \"%s\" has no FX class (%d)", key.mName.toLocal8Bit().constData(), fxClass);
                continue;
            }
            keys[size_t(fxClass)].append(key);
        }
    }
    // Kept outside the client check, so with no library manager each list is still filled, with no
    // keys.
    for (int fxClass = 0; fxClass < NUMBER_OF_FX_CLASSES; ++fxClass)
        mFactory[size_t(fxClass)].mRows->Fill(keys[size_t(fxClass)]);
}

void cFXLibraryForm::CreateListDrivers()
{
    namespace P = LibraryFormProtocol;
    // Both byte arrays are named locals because the name functions below receive raw pointers into
    // them.
    const QByteArray alias = mAlias.toLatin1();
    const QByteArray host = mHostName.toLatin1();
    const auto driver = [this](cQVTListboxWidget *list, const std::string &name,
                               cListboxControlDriverWrapper::eListboxType type) {
        auto *wrapper = new cListboxControlDriverWrapper(list, ApplyPrefix(GetTouchScreenType(), name.c_str()).mName,
                                                         GetExternalControllerManager(), type);
        // Makes the list own its driver, so the driver is deleted along with the list.
        wrapper->setParent(list);
        return wrapper;
    };
    mClassListDriver = driver(mClassList, P::FXClassTypeListBoxName(alias.constData(), host.constData()),
                              cListboxControlDriverWrapper::SWITCH);
    // Driver names count classes from 1, matching the widget names: index 0 is list 1.
    for (int fxClass = 0; fxClass < NUMBER_OF_FX_CLASSES; ++fxClass)
        mFactory[size_t(fxClass)].mDriver =
            driver(mFactory[size_t(fxClass)].mList,
                   P::FXFactoryListBoxName(alias.constData(), fxClass + 1, host.constData()),
                   cListboxControlDriverWrapper::SWITCH);
    mUserUSBListDriver = driver(mUserUSBList, P::FXUserAndUSBListBoxName(alias.constData(), host.constData()),
                                cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
}

void cFXLibraryForm::ConnectSignals()
{
    // Listening to the state and not to the press lets SetPopupState open and close the popup by
    // the same path as a finger does.
    connect(mLibraryButton, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cFXLibraryForm::RecallButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cFXLibraryForm::OverwriteButtonClicked);
    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::UserUSBButtonClicked);
    // Queued, so the refill runs later from the event loop and not inside the client's own emit.
    if (cLibraryManagerClient *client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mClassList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryTypeChanged);
    for (const sFactoryClass &factory : mFactory)
        connect(factory.mList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    connect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
    connect(this, &cFXLibraryForm::PopupClosedHasChanged, this, &cFXLibraryForm::FXPopupClosedHasChanged);
    // Only the processing and unified screens link this form to the shared library switch; on
    // others the popup is worked from the form itself.
    const eTouchScreenType screen = ScreenType();
    if (holder != nullptr && (screen == TOUCHSCREEN_PROCESSING || screen == TOUCHSCREEN_UNIFIED))
        if (auto *intermediate =
                holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        {
            // The link runs both ways: the switch drives the popup, and the popup reports its
            // closed state back. An echo of the current state ends at the early return in
            // LibraryButtonClicked.
            connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cFXLibraryForm::LibrarySwitchStatusChanged);
            connect(this, &cFXLibraryForm::PopupClosedHasChanged, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchOff);
            connect(this, &cFXLibraryForm::LibrarySwitchDisabled, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
        }
}

// Looked up on each call and null when there is no holder, so every caller has to check the
// result.
cLibraryManagerClient *cFXLibraryForm::Client() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

// The unit counts from 0, its object name from 1: unit 0 is named with 1. A rejected unit leaves
// the earlier binding in place.
void cFXLibraryForm::SetFXUnit(UBYTE unit)
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("No FX unit %d for the FX library", int(unit));
        return;
    }
    mUnit = unit;
    char name[OBJECT_PATH_SIZE];
    // The prefix is passed as an argument and not as the format, so a percent sign in it stays
    // literal. The result is cut to fit, so `used` is at most the size less one and the second
    // call always has room for its terminator.
    std::snprintf(name, sizeof name, "%s", cDiscovery::NamePrefix().c_str());
    const size_t used = std::strlen(name);
    std::snprintf(name + used, sizeof name - used, FXManagerProtocol::UNIT_NAME, int(unit) + 1);
    mUnitObjectName = QString::fromLatin1(name);
    // The name just set is what marks the form as bound, so the buttons have to be worked out
    // again.
    ResetEnabledStatus();
}

void cFXLibraryForm::SetPopupState(bool open)
{
    // Only the button is set; its state signal then does the work in LibraryButtonClicked, which
    // keeps label and popup in step.
    mLibraryButton->SetState(open ? 1 : 0);
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    SetPopupPolygon();
    const bool open = NewState != 0;
    // Stops a repeated state from adding or removing the popup twice and from emitting another
    // change.
    if (open == mPopupOpen)
        return;
    if (open)
    {
        // Frees the external controller from whatever widget it holds before the popup's own list
        // asks for it in FXPopupClosedHasChanged.
        if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
            manager->DisconnectCurrentWidget();
        AddToLocalLayer(mPopup, GetPopupRect(), UI_LAYER_POP_OUT_2, false);
    }
    else
    {
        // Factory mode has two lists on show, so both must give up the controller; the other mode
        // has one.
        if (mFactoryMode)
        {
            mClassList->PublicRequestDisconnection();
            SelectedFactoryList()->PublicRequestDisconnection();
        }
        else
            mUserUSBList->PublicRequestDisconnection();
        RemoveFromLocalLayer(mPopup);
    }
    // Set before the signal, so that slots reading the open state see the new value. Note the
    // inversion: the signal carries "closed".
    mPopupOpen = open;
    emit PopupClosedHasChanged(!open);
}

void cFXLibraryForm::FXPopupClosedHasChanged(bool IsClosed)
{
    // Acts on opening only, and not while the form is hidden, so an unseen list does not claim the
    // controller. In factory mode the class list asks for it, not the library list.
    if (IsClosed || !isVisible())
        return;
    (mFactoryMode ? mClassList : mUserUSBList)->PublicRequestConnection();
}

// Must run again whenever the mode, the panel size or the scaling changes, because the popup's
// width depends on the mode and its cut-out on the panel.
void cFXLibraryForm::SetPopupPolygon()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = int((mFactoryMode ? POPUP_FACTORY_WIDTH : POPUP_USER_WIDTH) * s);
    const int h = int(POPUP_HEIGHT * s);
    mX1 = int(POPUP_X * s);
    mY1 = int(POPUP_Y * s);
    // Inclusive corners, hence the less one: a left edge of 10 and a width of 500 end at 509.
    mX2 = mX1 + w - 1;
    mY2 = mY1 + h - 1;
    // The lower left corner is left to this panel, with a margin of 2.
    const int cutRight = int(mPanel->width() + 2 * s);
    // The panel is already in pixels, so only the margin is scaled. At scale 1, a popup 440 high
    // beside a panel of 130 by 280 gets cutRight 132 and cutTop 440 - 280 - 2 = 158, leaving a
    // notch of 132 by 282.
    const int cutTop = int(h - mPanel->height() - 2 * s);
    QPolygon outline;
    outline << QPoint(0, 0) << QPoint(w, 0) << QPoint(w, h) << QPoint(cutRight, h) << QPoint(cutRight, cutTop)
            << QPoint(0, cutTop) << QPoint(0, 0);
    mPopup->SetPolygon(outline);
    mPopup->setGeometry(GetPopupRect());
    emit LibraryPopupAreaResized();
}

void cFXLibraryForm::FactoryButtonClicked()
{
    if (mFactoryMode)
        return;
    // The flag changes before SetPopupPolygon, which reads it to choose the popup's width.
    mFactoryMode = true;
    mUserUSBList->PublicRequestDisconnection();
    mUserUSBList->hide();
    SetPopupPolygon();
    // An open popup is added again so that the layer gets the rectangle of the new mode; a closed
    // one gets it on opening.
    if (mPopupOpen)
        AddToLocalLayer(mPopup, GetPopupRect(), UI_LAYER_POP_OUT_2, false);
    mClassList->show();
    SelectedFactoryList()->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::UserUSBButtonClicked()
{
    if (!mFactoryMode)
        return;
    mFactoryMode = false;
    // The lists give up the controller before they are hidden. The class selection is kept, so
    // returning to factory mode shows the same class again.
    mClassList->PublicRequestDisconnection();
    SelectedFactoryList()->PublicRequestDisconnection();
    mClassList->hide();
    SelectedFactoryList()->hide();
    SetPopupPolygon();
    if (mPopupOpen)
        AddToLocalLayer(mPopup, GetPopupRect(), UI_LAYER_POP_OUT_2, false);
    mUserUSBList->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectedLibraryTypeChanged()
{
    if (mFactoryMode)
    {
        // Hides all the lists because the previously selected class is not remembered; the new
        // index is the only one known here.
        for (const sFactoryClass &factory : mFactory)
            factory.mList->hide();
        SelectedFactoryList()->show();
    }
    ResetEnabledStatus();
}

int cFXLibraryForm::GetSelectedClass() const
{
    const int index = mClassList->GetSelectedIndex();
    // No selection gives class 0, so the result can index mFactory without a further check.
    return index >= 0 && index < NUMBER_OF_FX_CLASSES ? index : 0;
}

cQVTListboxWidget *cFXLibraryForm::SelectedFactoryList() const
{
    return mFactory[size_t(GetSelectedClass())].mList;
}

cQVTListboxWidget *cFXLibraryForm::CurrentList() const
{
    return mFactoryMode ? SelectedFactoryList() : mUserUSBList;
}

cQVTListboxWidget *cFXLibraryForm::GetFactoryList(int fxClass) const
{
    // Unlike the selected class, an index from a caller is not replaced by 0: out of range gives
    // null, which the caller must handle.
    return fxClass >= 0 && fxClass < NUMBER_OF_FX_CLASSES ? mFactory[size_t(fxClass)].mList : nullptr;
}

cListboxControlDriverWrapper *cFXLibraryForm::GetFactoryListDriver(int fxClass) const
{
    return fxClass >= 0 && fxClass < NUMBER_OF_FX_CLASSES ? mFactory[size_t(fxClass)].mDriver : nullptr;
}

QList<sLibraryKey> cFXLibraryForm::GetFactoryLibraries(int fxClass) const
{
    return fxClass >= 0 && fxClass < NUMBER_OF_FX_CLASSES ? mFactory[size_t(fxClass)].mRows->Listed()
                                                          : QList<sLibraryKey>();
}

QList<sLibraryKey> cFXLibraryForm::GetUserUSBLibraries() const
{
    return mUserUSBRows->Listed();
}

sLibraryKey cFXLibraryForm::UserUSBLibrary() const
{
    return mUserUSBRows->Selected();
}

sLibraryKey cFXLibraryForm::GetCurrentLibrary() const
{
    // The selection belongs to the current mode; each list keeps its own, so switching modes can
    // change the current library without any selection signal.
    return mFactoryMode ? mFactory[size_t(GetSelectedClass())].mRows->Selected() : UserUSBLibrary();
}

void cFXLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cFXLibraryForm::RefreshLibraryLists()
{
    // Detached during the refill so that selection changes do not run the slot on a half-changed
    // list. The single ResetEnabledStatus at the end accounts for the final selection.
    disconnect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    QList<sLibraryKey> keys;
    // USB libraries are added before user ones. Without a client the list is filled with no keys,
    // which clears out old entries.
    if (cLibraryManagerClient *client = Client())
        for (eLibraryLocation location : {LIBRARY_LOCATION_USB, LIBRARY_LOCATION_USER})
        {
            QList<sLibraryKey> stored;
            client->GetLibraries(stored, location, mType);
            keys += stored;
        }
    mUserUSBRows->Fill(keys);
    connect(mUserUSBList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectLibraryByNameAndLocation(const QString &name, eLibraryLocation location)
{
    // Searches the user and USB rows only, so a factory location has no match here. The mode is
    // left as it is.
    mUserUSBRows->Select(sLibraryKey(name, location, mType));
}

void cFXLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

// With a unit bound and a factory library selected, Store New and Recall are enabled and Overwrite
// is not. With no selection only Store New remains, and with no unit all three are off.
void cFXLibraryForm::ResetEnabledStatus()
{
    const bool bound = !mUnitObjectName.isEmpty();
    const sLibraryKey current = GetCurrentLibrary();
    mStoreNewButton->setEnabled(bound);
    mRecallButton->setEnabled(bound && current.IsValid());
    mOverwriteButton->setEnabled(bound && current.IsValid() && current.mLocation != LIBRARY_LOCATION_FACTORY);
}

void cFXLibraryForm::DisableLibrarySwitchAction(bool disabled)
{
    // The flag makes this form ignore the shared switch, while the signal tells the intermediate,
    // along with whether the popup is open.
    mSwitchActionDisabled = disabled;
    EmitSwitchDisabled(disabled);
}

void cFXLibraryForm::EmitSwitchDisabled(bool disabled)
{
    emit LibrarySwitchDisabled(ScreenType(), disabled, mPopupOpen);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // The shared switch acts only on a form that is shown and has not disabled the action, so
    // hidden library forms do not open their popups.
    if (mSwitchActionDisabled || !IsShown())
        return;
    SetPopupState(LibrarySwitchPressed);
}

void cFXLibraryForm::AboutToShowForm()
{
    // Showing the form clears any earlier DisableLibrarySwitchAction(true), so a caller wanting it
    // disabled must ask again afterwards.
    mSwitchActionDisabled = false;
    EmitSwitchDisabled(false);
    cFormBase::AboutToShowForm();
}

void cFXLibraryForm::AboutToHideForm()
{
    // Disabled before the base class hides the form, so a switch change during hiding is ignored.
    // The popup's open state is not altered here.
    mSwitchActionDisabled = true;
    EmitSwitchDisabled(true);
    cFormBase::AboutToHideForm();
}

void cFXLibraryForm::UserChanged()
{
    // Closing by way of the button releases the controller and notifies the shared switch, just as
    // a press would.
    SetPopupState(false);
}
