/*
 * Fills a two-panel menu page from two constant tables, one row per preference and one per socket
 * location. A preference goes round in a loop: a switch press calls the client's setter, the
 * client's change signal comes back through a slot to ShowPreference, and that sets the switch and
 * emits the form's own signal. A name goes from a button to a keyboard made on first use, then to
 * the name manager, whose change signal captions the button again. Either manager may be absent;
 * the page is still built, with switches off or default names.
 */
#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/StyleKeys.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include <QCoreApplication>

namespace IOOptionsForm
{
using P = cPreferencesManagerClient;
using F = cIOOptionsForm;
using N = cUIIOCustomNameManager;

// Ties one preference to its widgets, client calls and form members, so that a single loop can
// wire the switches. The slots named here have to be public, because the table stands outside the
// class.
struct sPreference
{
    UWORD mPreference;
    const char *mLabelName;
    const char *mLabel;
    const char *mSwitchName;
    void (P::*mSet)(unsigned char);
    void (P::*mChanged)(bool);
    void (F::*mSlot)(bool);
    void (F::*mSignal)(bool);
    bool mInverted;
    bool mLeft; // in the left panel
};

// In the order they stand; custom names sit at the head of the right panel.
const sPreference PREFERENCES[] = {
    {PREF_IO_CONFIRM_REASSIGN, "mWarnReassigningLabel", QT_TRANSLATE_NOOP("cIOOptionsForm", "Confirm when reassigning"),
     "mWarnReassigningSwitch", &P::SetIOConfirmReassign, &P::IOConfirmReassignChanged, &F::WarnReassignChangedSlot,
     &F::WarnReassignChanged, false, true},
    {PREF_IO_ASSIGN_MODE, "mAssignModeButtonLabel",
     QT_TRANSLATE_NOOP("cIOOptionsForm", "Only patch when the \"Patch\" button is pressed"), "mAssignModeButtonSwitch",
     &P::SetIOAssignMode, &P::IOAssignModeChanged, &F::AssignModeChangedSlot, &F::AssignModeChanged, false, true},
    {PREF_IO_FULLSCREEN, "mFullScreenLabel", QT_TRANSLATE_NOOP("cIOOptionsForm", "Use full screen for Input/Output patching"),
     "mFullScreenSwitch", &P::SetIOFullscreen, &P::IOFullscreenChanged, &F::FullScreenChangedSlot,
     &F::FullScreenChanged, false, true},
    {PREF_IO_RADIO_MODE, "mRadioModeLabel", QT_TRANSLATE_NOOP("cIOOptionsForm", "Allow multiple tabs"),
     "mRadioModeSwitch", &P::SetIORadioMode, &P::IORadioModeChanged, &F::RadioModeChangedSlot, &F::RadioModeChanged,
     true, true},
    {PREF_IO_CUSTOM_NAME_ENABLED, "mUseCustomNamesLabel", QT_TRANSLATE_NOOP("cIOOptionsForm", "Custom names"),
     "mUseCustomNamesSwitch", &P::SetIOCustomNameEnabled, &P::IOCustomNameEnabledChanged,
     &F::CustomNameEnabledChangedSlot, &F::CustomNameEnabledChanged, false, false},
};

// Ties one socket location to its widgets and to the manager's getter and setter. The texts are
// only marked for translation here; Tr translates them at the point of use.
struct sName
{
    cSocket::eSocketLocation mLocation;
    const char *mLabelName;
    const char *mLabel;
    const char *mButtonName;
    QString (N::*mGet)() const;
    void (N::*mSet)(const QString &);
    const char *mTitle;
};

// Array order is the order down the panel: index n stands at y = 95 + 45n, so the eighth entry,
// index 7, starts at 410 and ends at 446 of the 460 unscaled units. A ninth would start at 455 and
// not fit.
const sName NAMES[] = {
    {cSocket::LOC_VODAZUV_IO_PORT_A, "mIOPort1Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 1"),
     "mIOPort1NameEdit", &N::GetIOPort1CustomName, &N::SetIOPort1CustomName,
     QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 1 Custom Name")},
    {cSocket::LOC_VODAZUV_IO_PORT_B, "mIOPort2Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 2"),
     "mIOPort2NameEdit", &N::GetIOPort2CustomName, &N::SetIOPort2CustomName,
     QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 2 Custom Name")},
    {cSocket::LOC_VODAZUV_IO_PORT_C, "mIOPort3Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 3"),
     "mIOPort3NameEdit", &N::GetIOPort3CustomName, &N::SetIOPort3CustomName,
     QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 3 Custom Name")},
    {cSocket::LOC_SURFACE_IO_PORT_A, "mIOPort4Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 4"),
     "mIOPort4NameEdit", &N::GetIOPort4CustomName, &N::SetIOPort4CustomName,
     QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 4 Custom Name")},
    {cSocket::LOC_SURFACE_IO_PORT_B, "mIOPort5Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 5"),
     "mIOPort5NameEdit", &N::GetIOPort5CustomName, &N::SetIOPort5CustomName,
     QT_TRANSLATE_NOOP("cIOOptionsForm", "IO Port 5 Custom Name")},
    {cSocket::LOC_VODAZUV_STROND_12, "mPX12Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 1/2"), "mPX12NameEdit",
     &N::GetPX12CustomName, &N::SetPX12CustomName, QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 1/2 Custom Name")},
    {cSocket::LOC_VODAZUV_STROND_34, "mPX34Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 3/4"), "mPX34NameEdit",
     &N::GetPX34CustomName, &N::SetPX34CustomName, QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 3/4 Custom Name")},
    {cSocket::LOC_SURFACE_STROND, "mPX56Label", QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 5/6"), "mPX56NameEdit",
     &N::GetPX56CustomName, &N::SetPX56CustomName, QT_TRANSLATE_NOOP("cIOOptionsForm", "PX 5/6 Custom Name")},
};

// Takes an int because the form's maps are keyed by int, so KeyboardResult can pass a key straight
// in. A location without an entry gives null, which callers have to check.
const sName *NameOf(int location)
{
    for (const sName &name : NAMES)
        if (int(name.mLocation) == location)
            return &name;
    return nullptr;
}

const sPreference *PreferenceOf(int preference)
{
    for (const sPreference &entry : PREFERENCES)
        if (int(entry.mPreference) == preference)
            return &entry;
    return nullptr;
}

// The name buttons' look: a text box, one state.
constexpr char TEXT_EDIT_STYLE[] = "TEXT_EDIT_BUTTON";

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// source text comes back untranslated.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cIOOptionsForm", text);
}

cPreferencesManagerClient *Preferences()
{
    return cUIManagerHolder::Instance()->GetPreferencesManagerClient();
}

cUIIOCustomNameManager *Names()
{
    return cUIManagerHolder::Instance()->GetIOCustomNameManager();
}

// Layout numbers in design units pass through here once. Sizes read back from a widget, such as a
// panel's width, are already in pixels and must not be scaled again.
QRect Scaled(int x, int y, int width, int height)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, width, height);
}

cTextDisplay *Label(const char *objectName, const QString &text, QWidget *parent, QRect geometry)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *label = new cTextDisplay(text, fonts ? fonts->mLabelStyle : sFontStyle(), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    return label;
}

cSwitchWidget *Switch(const char *objectName, const QString &style, QWidget *parent, QRect geometry)
{
    auto *button = new cSwitchWidget(parent);
    // A text box has a button's fonts.
    const bool textBox = style == QLatin1String(TEXT_EDIT_STYLE);
    SetSwitchStyleAndFonts(button, textBox ? MOMENTARY_DEFAULT : style);
    // The text box style goes on last, so that it replaces MOMENTARY_DEFAULT, which was applied
    // only for a button's fonts.
    if (textBox)
        button->SetStyle(style);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    return button;
}

cStyledPanel *Panel(const char *objectName, const QString &title, const QString &style, QWidget *parent,
                    QRect geometry)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->SetStyle(style);
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        panel->SetFont(fonts->mPanelTitleStyle);
    const double s = cScreenScaling::GetScalingFactor();
    // The title bar's height scales with the screen: at a factor of 1.5, 36 units become 54.
    panel->SetTitle(title, static_cast<unsigned char>(int(36 * s) & 0xFF), Qt::Horizontal, Qt::AlignHCenter);
    panel->setGeometry(geometry);
    return panel;
}
} // namespace IOOptionsForm

// The order matters: panels, then widgets and connections, then the library, then the first
// values. BuildPreferences puts the custom names switch into mNamesPanel, so both panels must
// exist before it runs. With no menu, or a menu without a panel, the form takes the scaled 650 by
// 460 size.
cIOOptionsForm::cIOOptionsForm(const cControlData &controlData, cFormContextMenu *menu)
    : cFormBase(controlData, menu ? static_cast<QWidget *>(menu->GetMenuPanel()) : nullptr), mMenu(menu)
{
    using namespace IOOptionsForm;
    setObjectName(QStringLiteral("IOOptionsForm"));
    const QSize size = menu && menu->GetMenuPanel() ? menu->GetMenuPanel()->size() : Scaled(0, 0, 650, 460).size();
    setFixedSize(size);
    const int half = size.width() / 2;
    mOptionsPanel = Panel("mOptionsPanel", Tr("IO Patching Options"),
                          QStringLiteral("TITLEBAR_LHROUNDED_CORNER_GREY_BLUE_BACKGROUND_SILVER_BORDER"), this,
                          QRect(0, 0, half, size.height()));
    // The right panel takes the remainder, so an odd width loses no column: 651 splits into 325
    // and 326.
    mNamesPanel = Panel("mNamesPanel", Tr("Custom Names"),
                        QStringLiteral("TITLEBAR_RHROUNDED_CORNER_GREY_BLUE_BACKGROUND_SILVER_BORDER"), this,
                        QRect(half, 0, size.width() - half, size.height()));
    BuildPreferences(mOptionsPanel);
    BuildNames(mNamesPanel);

    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_IO, std::string(), cLibraryForm::NO_INDEX);
    mLibrary->SetAnimate(false);
    connect(mLibrary, &cLibraryForm::IsOpenHasChanged, this, &cIOOptionsForm::LibraryIsOpenHasChanged);

    // The screen starts in step with the preferences.
    cPreferencesManagerClient *preferences = Preferences();
    // These calls also emit the form's signals. BuildNames has already connected
    // CustomNameEnabledChanged, so the name manager gets its starting state here. A receiver that
    // connects after construction misses this round and has to read the getters.
    for (const sPreference &entry : PREFERENCES)
        ShowPreference(entry.mPreference, preferences && preferences->GetBoolPreference(entry.mPreference));
    for (const sName &name : NAMES)
        IOCustomNameChanged(name.mLocation);
}

// The left column steps 86 units per preference from 50, so its four entries stand at 50, 136, 222
// and 308, and the library button follows at 398. The custom names entry leaves y alone, as it
// sits in the other panel.
void cIOOptionsForm::BuildPreferences(QWidget *panel)
{
    using namespace IOOptionsForm;
    cPreferencesManagerClient *preferences = Preferences();
    const int width = panel->width();
    int y = 50;
    for (const sPreference &entry : PREFERENCES)
    {
        QWidget *parent = entry.mLeft ? panel : static_cast<QWidget *>(mNamesPanel);
        cSwitchWidget *button = nullptr;
        if (entry.mLeft)
        {
            // Only the top and height of this rectangle are used; the label spans the panel's
            // width, which is already in pixels.
            const QRect label = Scaled(0, y, 0, 40);
            Label(entry.mLabelName, Tr(entry.mLabel), parent, QRect(0, label.y(), width, label.height()));
            const QRect at = Scaled(0, y + 40, 100, 36);
            button = Switch(entry.mSwitchName, QStringLiteral("LATCHING_GREY_GREEN"), parent,
                            QRect((width - at.width()) / 2, at.y(), at.width(), at.height()));
            y += 86;
        }
        else
        {
            Label(entry.mLabelName, Tr(entry.mLabel), parent, Scaled(10, 50, 150, 36));
            button = Switch(entry.mSwitchName, QStringLiteral("LATCHING_GREY_GREEN"), parent, Scaled(170, 50, 130, 36));
        }
        button->SetLabelText(Tr("Off"), Tr("On"));
        button->SetInverted(entry.mInverted);
        // ShowPreference and the getters reach the switch through this map; one left out would
        // ignore changes and read as off.
        mSwitches.insert(entry.mPreference, button);
        if (preferences)
        {
            // Copied so that the lambda holds the member pointer itself and not the loop's
            // reference, which is gone by the time the switch is pressed. With the client as
            // context object, the connection ends when the client is destroyed.
            const auto set = entry.mSet;
            connect(button, &cSwitchWidget::StateChangedSignal, preferences,
                    [preferences, set](UBYTE state) { (preferences->*set)(state); });
            connect(preferences, entry.mChanged, this, entry.mSlot);
        }
    }
    const QRect at = Scaled(0, y + 4, 120, 40);
    mLibraryButton = Switch("mLibraryButton", MOMENTARY_GREEN, panel,
                            QRect((width - at.width()) / 2, at.y(), at.width(), at.height()));
    mLibraryButton->SetNumberOfStates(1);
    mLibraryButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Library", "Button label"));
    connect(mLibraryButton, &cSwitchWidget::Pressed, this, &cIOOptionsForm::LibraryButtonPressed);
}

void cIOOptionsForm::BuildNames(QWidget *panel)
{
    using namespace IOOptionsForm;
    // Starts below the custom names switch, which takes 50 to 86 of this panel.
    int y = 95;
    for (const sName &name : NAMES)
    {
        Label(name.mLabelName, Tr(name.mLabel), panel, Scaled(10, y, 150, 36));
        cSwitchWidget *button = Switch(name.mButtonName, QString::fromLatin1(TEXT_EDIT_STYLE), panel, Scaled(170, y, 130, 36));
        button->SetNumberOfStates(1);
        mNameButtons.insert(name.mLocation, button);
        const cSocket::eSocketLocation location = name.mLocation;
        connect(button, &cSwitchWidget::Released, this, [this, location] { EditName(location); });
        y += 45;
    }
    if (cUIIOCustomNameManager *names = Names())
    {
        // Queued, so the caption is refreshed from the event loop after the manager's emitting
        // code has returned. Qt can deliver such a call only if the argument's type is known to
        // its meta-type system.
        connect(names, &cUIIOCustomNameManager::IOCustomNameChanged, this, &cIOOptionsForm::IOCustomNameChanged,
                Qt::QueuedConnection);
        connect(this, &cIOOptionsForm::CustomNameEnabledChanged, names, &cUIIOCustomNameManager::SetCustomNamesEnabled);
    }
}

// Serves both the constructor's first round and the client's change slots. A preference without an
// entry or a switch is ignored and emits nothing.
void cIOOptionsForm::ShowPreference(int preference, bool on)
{
    const IOOptionsForm::sPreference *entry = IOOptionsForm::PreferenceOf(preference);
    cSwitchWidget *button = mSwitches.value(preference, nullptr);
    if (!entry || !button)
        return;
    if (button->GetState() != (on ? 1 : 0))
    {
        button->SetState(on ? 1 : 0);
    }
    // Has to stay outside the check above: after a press the switch already matches the new value,
    // and receivers would otherwise not hear of the change.
    emit(this->*(entry->mSignal))(on);
}

// The client's signal carries just a bool, so each preference has a slot of its own that adds the
// identifier.
void cIOOptionsForm::WarnReassignChangedSlot(bool on)
{
    ShowPreference(PREF_IO_CONFIRM_REASSIGN, on);
}

void cIOOptionsForm::AssignModeChangedSlot(bool on)
{
    ShowPreference(PREF_IO_ASSIGN_MODE, on);
}

void cIOOptionsForm::CustomNameEnabledChangedSlot(bool on)
{
    ShowPreference(PREF_IO_CUSTOM_NAME_ENABLED, on);
}

void cIOOptionsForm::FullScreenChangedSlot(bool on)
{
    ShowPreference(PREF_IO_FULLSCREEN, on);
}

void cIOOptionsForm::RadioModeChangedSlot(bool on)
{
    ShowPreference(PREF_IO_RADIO_MODE, on);
}

bool cIOOptionsForm::GetWarnReassign() const
{
    return SwitchOn(PREF_IO_CONFIRM_REASSIGN);
}

bool cIOOptionsForm::GetAssignMode() const
{
    return SwitchOn(PREF_IO_ASSIGN_MODE);
}

bool cIOOptionsForm::GetRadioMode() const
{
    return SwitchOn(PREF_IO_RADIO_MODE);
}

bool cIOOptionsForm::GetFullScreen() const
{
    return SwitchOn(PREF_IO_FULLSCREEN);
}

// Answers from the switch and not from the client, so the getters agree with what the form shows
// even where there is no client. A missing switch counts as off.
bool cIOOptionsForm::SwitchOn(int preference) const
{
    const cSwitchWidget *button = mSwitches.value(preference, nullptr);
    return button && button->GetState() != 0;
}

// A custom name wins. An empty one, a location without an entry or a missing manager falls back to
// the short location name.
QString cIOOptionsForm::NameShown(cSocket::eSocketLocation location) const
{
    const IOOptionsForm::sName *name = IOOptionsForm::NameOf(location);
    const cUIIOCustomNameManager *names = IOOptionsForm::Names();
    const QString custom = name && names ? (names->*(name->mGet))() : QString();
    return custom.isEmpty() ? cSocket::GetShortLocationName(location) : custom;
}

void cIOOptionsForm::IOCustomNameChanged(cSocket::eSocketLocation Location)
{
    if (cSwitchWidget *button = mNameButtons.value(Location, nullptr))
        button->SetLabelText(NameShown(Location));
}

// Each location keeps its own keyboard, made at the first edit and reused after that, so
// KeyboardResult can tell from the keyboard alone which name to set.
void cIOOptionsForm::EditName(cSocket::eSocketLocation location)
{
    const IOOptionsForm::sName *name = IOOptionsForm::NameOf(location);
    if (!name)
        return;
    cKeyboardForm *keyboard = mKeyboards.value(location, nullptr);
    if (!keyboard)
    {
        keyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_FULL_RESTRICTED,
                                     IOCustomNameProtocol::NAME_LENGTH, this);
        keyboard->hide();
        keyboard->SetTitleText(IOOptionsForm::Tr(name->mTitle));
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cIOOptionsForm::KeyboardResult);
        mKeyboards.insert(location, keyboard);
    }
    // A second release while the keyboard is open must not overwrite the text being typed.
    if (keyboard->IsOpen())
        return;
    // Set at each opening, so that text left over from an abandoned edit does not come back.
    keyboard->SetText(NameShown(location));
    keyboard->Open(IOOptionsForm::Scaled(KEYBOARD_X, KEYBOARD_Y, KEYBOARD_WIDTH, KEYBOARD_HEIGHT), this, false);
}

void cIOOptionsForm::KeyboardResult(cKeyboardForm *Keyboard, eMessageResult Result)
{
    // Searches the map by value to get from the keyboard back to its location. A keyboard that is
    // not in the map gives -1 and is ignored, which relies on locations not being negative.
    const int location = mKeyboards.key(Keyboard, -1);
    if (location < 0)
        return;
    // A positive result stores the text and closes the keyboard, MESSAGE_RESULT_NO_ACTION closes
    // it without storing, and other results leave it open.
    if (Result == MESSAGE_RESULT_POSITIVE)
    {
        const IOOptionsForm::sName *name = IOOptionsForm::NameOf(location);
        // The button is not touched here: its new caption arrives through the manager's change
        // signal. Without a manager nothing is stored, yet the keyboard still closes.
        if (cUIIOCustomNameManager *names = IOOptionsForm::Names(); names && name)
            (names->*(name->mSet))(Keyboard->GetText());
        Keyboard->Close();
    }
    else if (Result == MESSAGE_RESULT_NO_ACTION)
        Keyboard->Close();
}

void cIOOptionsForm::LibraryButtonPressed()
{
    mLibrary->Open();
}

// Emits only while the menu is open, so closing the library, or opening it with no menu up, sends
// nothing.
void cIOOptionsForm::LibraryIsOpenHasChanged(bool open)
{
    // The library stands alone: the menu that opened it goes.
    if (open && mMenu && mMenu->IsOpen())
        emit ForceClose();
}
