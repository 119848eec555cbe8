/*
 * Builds the set of pictures for a switch or button style, one picture per state for each of up,
 * down and disabled. A style is first matched against a table of builder rows, which fixes the
 * number of states and how the pictures are made: scaled icons, picture files, a rotated file, tab
 * backgrounds or panel buttons. A style without a row takes its state count from the name lists
 * and asks the graphics factory for a button image per slot, with the state written into the style
 * text. The state count can also be queried alone, and that query reads the name lists, not the
 * table.
 */
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QSize>
#include <QString>
#include <QTransform>

#include <cmath>

namespace ProjectSwitchImageFactoryDetail
{
using tDisplay = cSwitchImages::eDisplayState;
constexpr tDisplay UP = cSwitchImages::DISPLAY_STATE_UP;
constexpr tDisplay DOWN = cSwitchImages::DISPLAY_STATE_DOWN;
constexpr tDisplay DISABLED = cSwitchImages::DISPLAY_STATE_DISABLED;

// Derived pressed images are drawn this much smaller.
constexpr float DOWN_FACTOR = 0.98f;

// These lists hold whole style names. A name that also has a builder row must carry the same count
// there as mStates, because the count query reads the lists while the image set is sized from the
// row.
const char *const THREE_STATES[] = {"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH", "LF_EQ_TYPE_SMALL_SWITCH",
                                    "HF_EQ_TYPE_SMALL_SWITCH"};
const char *const ONE_STATE[] = {"TRANSPORT_SKIP_FORWARD_BUTTON", "TRANSPORT_SKIP_BACKWARD_BUTTON"};
// Names here without a builder row, such as GREEN_RECT_BUTTON or TRANSPORT_PAUSE_BUTTON, get their
// set size from this list.
const char *const TWO_STATES[] = {
    "GREEN_RECT_BUTTON", "BLUE_RECT_BUTTON", "RED_RECT_BUTTON", "YELLOW_RECT_BUTTON", "GREEN_OVAL_BUTTON",
    "GREY_OVAL_BUTTON", "BLUE_OVAL_BUTTON", "RED_OVAL_BUTTON", "LF_EQ_BELL_SWITCH", "LF_EQ_HPASS_SWITCH",
    "LF_EQ_SHELF_SWITCH", "HF_EQ_BELL_SWITCH", "HF_EQ_LPASS_SWITCH", "HF_EQ_SHELF_SWITCH", "SC_LF_EQ_TYPE_SWITCH",
    "SC_HF_EQ_TYPE_SWITCH", "SC_BP_EQ_TYPE_SWITCH", "PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_SOUTH_BUTTON",
    "PULLOUT_MENU_EAST_BUTTON", "PULLOUT_MENU_WEST_BUTTON", "OPAQUE_PULLOUT_MENU_NORTH_BUTTON",
    "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", "OPAQUE_PULLOUT_MENU_EAST_BUTTON", "OPAQUE_PULLOUT_MENU_WEST_BUTTON",
    "HELP_BUTTON", "KEYBOARD_BUTTON", "GREEN_RECT_NO_BORDER_BUTTON", "TEXT_ENTRY_BUTTON", "TEXT_EDIT_BUTTON",
    "QUICK_NAME_BUTTON", "TRANSPORT_PLAY_BUTTON", "TRANSPORT_PAUSE_BUTTON", "TRANSPORT_STOP_BUTTON",
    "TRANSPORT_RECORD_BUTTON", "TRANSPORT_SCRUB_FORWARD_BUTTON", "TRANSPORT_SCRUB_BACKWARD_BUTTON",
    "MAIN_LR_GANGED_BUTTON", "MAIN_LR_INDIVIDUAL_BUTTON", "SYSTEM_STATUS_PANEL_BUTTON",
    "SYSTEM_STATUS_PANEL_FIRST_BUTTON", "INDICATOR_ONLY", "TAB_STYLE_BUTTON", "TAB_STYLE_ROUND_TR_BUTTON",
    "EDITOR_RED_RECT_BUTTON", "EDITOR_BLUE_RECT_BUTTON", "EDITOR_GREEN_RECT_BUTTON", "EDITOR_GREEN_WHITE_RECT_BUTTON",
    "EDITOR_BLUE_WHITE_RECT_BUTTON", "EDITOR_RGB_RECT_BUTTON", "EDITOR_GREEN_OVAL_BUTTON",
    "EDITOR_WHITE_OVAL_BUTTON", "EDITOR_RED_OVAL_BUTTON", "EDITOR_BLUE_OVAL_BUTTON", "EDITOR_ORANGE_OVAL_BUTTON",
    "EDITOR_GRAY_WHITE_OVAL_BUTTON", "EDITOR_WHITE_ROUND_BUTTON", "EDITOR_ORANGE_ROUND_BUTTON"};
// Compared with the start of the style only, so extra text may follow: "LATCHING" plus any suffix
// counts as two states.
const char *const TWO_STATE_PREFIXES[] = {"MOMENTARY", "LATCHING", "ROUND_ICON"};

// Exact, case-sensitive match. N is deduced from the array, so a list can grow without a separate
// count to update.
template <size_t N> bool IsOneOf(const QString &style, const char *const (&names)[N])
{
    for (const char *name : names)
        if (style == QLatin1String(name))
            return true;
    return false;
}

// How the images of a builder row are made.
enum eRowKind
{
    ROW_ICONS,       // icons at a fixed design size; down, and disabled unless told, from up
    ROW_FILES,       // up (and disabled) from files; down from up
    ROW_ROTATED,     // one file, rotated, in every slot
    ROW_FILE_PAIRS,  // up and disabled files; down as up (or as disabled)
    ROW_TABS,        // tab backgrounds at the requested size, in every slot
    ROW_PANEL_BUTTON // the button image of the style and of the style with "*ON*"
};

// One table entry; mKind decides how the other fields are read. mStates may not exceed the array
// lengths used by that kind: up to three for icons, but two for the kinds that read mDisabled per
// state. Array entries left out of an initializer are null.
struct sBuilderRow
{
    // Matched against the start of the style, so a style with further text after this name still
    // uses the row.
    const char *mPrefix;
    eRowKind mKind;
    int mStates;
    const char *mUp[3];       // icon words or file paths
    const char *mDisabled[2]; // disabled files, or null
    // Design size is before screen scaling. Rotated rows use degrees here and leave mHeight at 0;
    // the other kinds that are not icons read neither field.
    int mWidth;               // icon design size, or rotation in degrees
    int mHeight;
    bool mFlag; // icons: disabled from up; file pairs: down shows the disabled picture
};

// No name here is the start of another, so the order of rows does not affect the lookup. If a new
// name is the start of an existing one, put it after the longer name, because the first match
// wins.
const sBuilderRow BUILDER_ROWS[] = {
    {"LF_EQ_TYPE_SWITCH", ROW_ICONS, 3, {"TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL", "TYPE_SWITCH_LF_LPASS"}, {}, 46, 106, true},
    {"HF_EQ_TYPE_SWITCH", ROW_ICONS, 3, {"TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS"}, {}, 46, 106, true},
    {"LF_EQ_BELL_SWITCH", ROW_ICONS, 2, {"LF_EQ_BELL_SWITCH_OFF", "LF_EQ_BELL_SWITCH_ON"}, {}, 46, 40, false},
    {"LF_EQ_HPASS_SWITCH", ROW_ICONS, 2, {"LF_EQ_HPASS_SWITCH_OFF", "LF_EQ_HPASS_SWITCH_ON"}, {}, 46, 40, false},
    {"LF_EQ_SHELF_SWITCH", ROW_ICONS, 2, {"LF_EQ_SHELF_SWITCH_OFF", "LF_EQ_SHELF_SWITCH_ON"}, {}, 46, 40, false},
    {"HF_EQ_BELL_SWITCH", ROW_ICONS, 2, {"HF_EQ_BELL_SWITCH_OFF", "HF_EQ_BELL_SWITCH_ON"}, {}, 46, 40, false},
    {"HF_EQ_LPASS_SWITCH", ROW_ICONS, 2, {"HF_EQ_LPASS_SWITCH_OFF", "HF_EQ_LPASS_SWITCH_ON"}, {}, 46, 40, false},
    {"HF_EQ_SHELF_SWITCH", ROW_ICONS, 2, {"HF_EQ_SHELF_SWITCH_OFF", "HF_EQ_SHELF_SWITCH_ON"}, {}, 46, 40, false},
    {"LF_EQ_TYPE_SMALL_SWITCH", ROW_ICONS, 3, {"LF_SHELF", "BELL", "LPASS"}, {}, 28, 28, true},
    {"HF_EQ_TYPE_SMALL_SWITCH", ROW_ICONS, 3, {"HF_SHELF", "BELL", "HPASS"}, {}, 28, 28, true},
    {"SC_LF_EQ_TYPE_SWITCH", ROW_FILES, 2,
     {":/Switches/SC_EQ_LF_Type_Switch_State_0_Up.png", ":/Switches/SC_EQ_LF_Type_Switch_State_1_Up.png"},
     {":/Switches/SC_EQ_LF_Type_Switch_Disabled.png", ":/Switches/SC_EQ_LF_Type_Switch_Disabled.png"}, 0, 0, false},
    {"SC_HF_EQ_TYPE_SWITCH", ROW_FILES, 2,
     {":/Switches/SC_EQ_HF_Type_Switch_State_0_Up.png", ":/Switches/SC_EQ_HF_Type_Switch_State_1_Up.png"},
     {":/Switches/SC_EQ_HF_Type_Switch_Disabled.png", ":/Switches/SC_EQ_HF_Type_Switch_Disabled.png"}, 0, 0, false},
    {"SC_BP_EQ_TYPE_SWITCH", ROW_FILES, 2,
     {":/Switches/SC_EQ_Band_Pass_Switch_Disabled.png", ":/Switches/SC_EQ_Band_Pass_Switch.png"}, {}, 0, 0, false},
    {"PULLOUT_MENU_NORTH_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button.png"}, {}, 180, 0, false},
    {"PULLOUT_MENU_SOUTH_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button.png"}, {}, 0, 0, false},
    {"PULLOUT_MENU_EAST_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button.png"}, {}, -90, 0, false},
    {"PULLOUT_MENU_WEST_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button.png"}, {}, 90, 0, false},
    {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button_Opaque.png"}, {}, 180, 0, false},
    {"OPAQUE_PULLOUT_MENU_SOUTH_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button_Opaque.png"}, {}, 0, 0, false},
    {"OPAQUE_PULLOUT_MENU_EAST_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button_Opaque.png"}, {}, -90, 0, false},
    {"OPAQUE_PULLOUT_MENU_WEST_BUTTON", ROW_ROTATED, 2, {":/Buttons/Form_Popup_Drag_Button_Opaque.png"}, {}, 90, 0, false},
    {"HELP_BUTTON", ROW_FILE_PAIRS, 2, {":/Buttons/HelpButton_40x40_Up.png", ":/Buttons/HelpButton_40x40_Down.png"},
     {":/Buttons/HelpButton_40x40_Disabled.png", ":/Buttons/HelpButton_40x40_Disabled.png"}, 0, 0, false},
    {"KEYBOARD_BUTTON", ROW_FILE_PAIRS, 2,
     {":/Buttons/KeyboardButton_40x40_Up.png", ":/Buttons/KeyboardButton_40x40_Down.png"},
     {":/Buttons/KeyboardButton_40x40_Disabled.png", ":/Buttons/KeyboardButton_40x40_Disabled.png"}, 0, 0, false},
    {"TRANSPORT_PLAY_BUTTON", ROW_FILE_PAIRS, 2, {":/Icons/Play_pause.png", ":/Icons/Play_pause_on.png"},
     {":/Icons/Play_pause_dis.png", ":/Icons/Play_pause_on_dis.png"}, 0, 0, false},
    {"TRANSPORT_STOP_BUTTON", ROW_FILE_PAIRS, 2, {":/Icons/Stop.png", ":/Icons/Stop_on.png"},
     {":/Icons/Stop_dis.png", ":/Icons/Stop_on_dis.png"}, 0, 0, false},
    {"TRANSPORT_RECORD_BUTTON", ROW_FILE_PAIRS, 2, {":/Icons/REC.png", ":/Icons/REC_on.png"},
     {":/Icons/REC_dis.png", ":/Icons/REC_on_dis.png"}, 0, 0, false},
    {"TRANSPORT_SKIP_FORWARD_BUTTON", ROW_FILE_PAIRS, 1, {":/Icons/Forward.png"}, {":/Icons/Forward_dis.png"}, 0, 0, false},
    {"TRANSPORT_SKIP_BACKWARD_BUTTON", ROW_FILE_PAIRS, 1, {":/Icons/Rewind.png"}, {":/Icons/Rewind_dis.png"}, 0, 0, false},
    {"TRANSPORT_SCRUB_FORWARD_BUTTON", ROW_FILE_PAIRS, 2, {":/Icons/FF.png", ":/Icons/FF_on.png"},
     {":/Icons/FF_dis.png", ":/Icons/FF_on_dis.png"}, 0, 0, true},
    {"TRANSPORT_SCRUB_BACKWARD_BUTTON", ROW_FILE_PAIRS, 2, {":/Icons/REW.png", ":/Icons/REW_on.png"},
     {":/Icons/REW_dis.png", ":/Icons/REW_on_dis.png"}, 0, 0, true},
    {"TAB_STYLE_BUTTON", ROW_TABS, 2, {"DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE", "DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE"}, {}, 0, 0, false},
    {"TAB_STYLE_ROUND_TR_BUTTON", ROW_TABS, 2, {"DEFAULT_GLASS_TAB LAST_TAB INACTIVE", "DEFAULT_GLASS_TAB LAST_TAB ACTIVE"}, {}, 0, 0, false},
    {"SYSTEM_STATUS_PANEL_BUTTON", ROW_PANEL_BUTTON, 2, {}, {}, 0, 0, false},
    {"SYSTEM_STATUS_PANEL_FIRST_BUTTON", ROW_PANEL_BUTTON, 2, {}, {}, 0, 0, false},
};

// Returns the first row whose name starts the style, or null, which sends the caller to the
// generic button images. The pointer refers to the static table, so it stays valid and must not be
// deleted.
const sBuilderRow *FindRow(const QString &style)
{
    for (const sBuilderRow &row : BUILDER_ROWS)
        if (style.startsWith(QLatin1String(row.mPrefix)))
            return &row;
    return nullptr;
}

QImage IconAtDesignSize(const char *word, int width, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(std::round(width * s)), int(std::round(height * s)));
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(size, QString::fromLatin1(word));
}

// For styles that look the same whether up, pressed or disabled.
void SetAllSlots(cSwitchImages *images, int state, const QImage &image)
{
    images->SetPixmap(state, UP, image);
    images->SetPixmap(state, DOWN, image);
    images->SetPixmap(state, DISABLED, image);
}

// Fills the set according to the row's kind. The requested size matters only for tabs and panel
// buttons; icons use the row's design size, and picture files are loaded without passing a size.
void FillFromRow(cSwitchImages *images, const sBuilderRow &row, const QSize &size, const QString &style)
{
    // Read back from the set, which GetSwitchImages created with row.mStates, so the loops below
    // index mUp and mDisabled within the entries the row supplies.
    const int states = images->GetNumberOfStates();
    auto *factory = cGraphicsFactory::Instance();
    switch (row.mKind)
    {
    case ROW_ICONS:
        for (int state = 0; state < states; ++state)
            images->SetPixmap(state, UP, IconAtDesignSize(row.mUp[state], row.mWidth, row.mHeight));
        // Has to follow the loop, because the pressed pictures are derived from the up pictures of
        // all states.
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images, DOWN_FACTOR);
        // Only the TYPE switches set the flag. For the other icon rows this case requests no
        // disabled pictures.
        if (row.mFlag)
            cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
        break;
    case ROW_FILES:
        for (int state = 0; state < states; ++state)
        {
            images->SetPixmapFromFile(state, UP, QString::fromLatin1(row.mUp[state]));
            // A null entry skips loading; the check after the loop then decides whether disabled
            // pictures are derived instead.
            if (row.mDisabled[state] != nullptr)
                images->SetPixmapFromFile(state, DISABLED, QString::fromLatin1(row.mDisabled[state]));
        }
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images, DOWN_FACTOR);
        // The first entry speaks for the whole row, so a row must give disabled files for every
        // state or for none. SC_BP_EQ_TYPE_SWITCH gives none, and its disabled pictures come from
        // its up pictures.
        if (row.mDisabled[0] == nullptr)
            cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
        break;
    case ROW_ROTATED:
    {
        const QImage picture(QString::fromLatin1(row.mUp[0]));
        // Positive angles turn clockwise. The unrotated file serves SOUTH, so -90 moves its bottom
        // edge to the right for EAST, 90 moves it to the left for WEST, and 180 puts it on top for
        // NORTH. Quarter turns swap width and height. A file that fails to load stays a null image
        // and is passed on as such.
        const QImage rotated =
            picture.isNull() ? picture : picture.transformed(QTransform().rotate(row.mWidth), Qt::FastTransformation);
        // Both states get the same picture, so these buttons do not show their state.
        for (int state = 0; state < states; ++state)
            SetAllSlots(images, state, rotated);
        break;
    }
    case ROW_FILE_PAIRS:
        for (int state = 0; state < states; ++state)
        {
            const QString up = QString::fromLatin1(row.mUp[state]);
            const QString disabled = QString::fromLatin1(row.mDisabled[state]);
            images->SetPixmapFromFile(state, UP, up);
            // The scrub buttons set the flag and show the disabled picture while pressed; the
            // other pairs do not change when pressed.
            images->SetPixmapFromFile(state, DOWN, row.mFlag ? disabled : up);
            images->SetPixmapFromFile(state, DISABLED, disabled);
        }
        break;
    // State 0 uses the INACTIVE tab words and state 1 the ACTIVE ones, both drawn at the requested
    // size.
    case ROW_TABS:
        for (int state = 0; state < states; ++state)
            SetAllSlots(images, state,
                        factory->GetImage<cProjectGraphicsFactory::TabBackground>(size, QString::fromLatin1(row.mUp[state])));
        break;
    case ROW_PANEL_BUTTON:
        // Uses the full style passed in, not the row's name, so any text after the name reaches
        // the graphics factory. State 1 appends "*ON*" directly, with no space before it.
        SetAllSlots(images, 0, factory->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, style));
        if (states > 1)
            SetAllSlots(images, 1,
                        factory->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, style + QStringLiteral("*ON*")));
        break;
    }
}

// Every other style: the button image of the style with each state's
// tokens appended.
void FillFromButtons(cSwitchImages *images, const QSize &size, const QString &style)
{
    auto *factory = cGraphicsFactory::Instance();
    for (int state = 0; state < images->GetNumberOfStates(); ++state)
    {
        // For GREEN_RECT_BUTTON, state 0 asks for "GREEN_RECT_BUTTON *OFF*" and state 1 for
        // "GREEN_RECT_BUTTON *State:1*".
        const QString up = state == 0 ? style + QStringLiteral(" *OFF*") : style + QStringLiteral(" *State:%1*").arg(state);
        images->SetPixmap(state, UP, factory->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, up));
        // The suffix has no leading asterisk because it shares the closing one of the state token:
        // state 0 pressed becomes "GREEN_RECT_BUTTON *OFF*DOWN*". The disabled text is built the
        // same way.
        images->SetPixmap(state, DOWN,
                          factory->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, up + QStringLiteral("DOWN*")));
        images->SetPixmap(state, DISABLED,
                          factory->GetImage<cProjectGraphicsFactory::ButtonPixmap>(size, up + QStringLiteral("DISABLED*")));
    }
}
} // namespace ProjectSwitchImageFactoryDetail

// Tries the exact name lists first, then the two-state prefixes. The builder table is not
// consulted, so a row name with extra text after it is not recognised here, although
// GetSwitchImages still finds its row.
int cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(const QString &style) const
{
    using namespace ProjectSwitchImageFactoryDetail;
    if (IsOneOf(style, THREE_STATES))
        return 3;
    if (IsOneOf(style, ONE_STATE))
        return 1;
    if (IsOneOf(style, TWO_STATES))
        return 2;
    for (const char *prefix : TWO_STATE_PREFIXES)
        if (style.startsWith(QLatin1String(prefix)))
            return 2;
    // An unknown style is traced but still gets a usable count of one, so GetSwitchImages goes on
    // to build a single-state set of button images for it.
    ERR_TRACE("Unhandled Style: %s", style.toLocal8Bit().constData());
    return 1;
}

// Allocates a new set on each call and keeps no pointer to it, so the caller receives the only one
// this function hands out. Nothing is cached here, and null is not used to report an unknown
// style.
cSwitchImages *cProjectSwitchImageFactory::GetSwitchImages(const QSize &size, const QString &style)
{
    using namespace ProjectSwitchImageFactoryDetail;
    const sBuilderRow *row = FindRow(style);
    // A builder row fills its own number of states; the set must hold them.
    const int states = row != nullptr ? row->mStates : GetDefaultNumberOfSwitchStates(style);
    // The set is sized before it is filled, since both fill functions take their loop bound from
    // it. Counts are 1 to 3, so the narrowing cast loses nothing.
    auto *images = new cSwitchImages(static_cast<unsigned char>(states));
    if (row != nullptr)
        FillFromRow(images, *row, size, style);
    else
        FillFromButtons(images, size, style);
    return images;
}
