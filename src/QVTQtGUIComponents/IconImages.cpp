/*
 * Turns an icon name into an SVG from the compiled resources and renders it at the size asked for.
 * A request goes through CachedIcon or the graphics factory, which calls on Icon::GetPixmap to
 * make the picture; that looks the name up in one ordered table of words and paths. CachedIcon is
 * also handed to the widget library during static initialisation, so library widgets draw the same
 * artwork. The artwork is registered once, before the first SVG is opened.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

// The artwork is compiled into the program library; registering it again is
// harmless, and a static build needs it.
static void RegisterIconArtwork()
{
    // Q_INIT_RESOURCE declares an external function and so cannot be used inside a namespace,
    // which is why this wrapper stands outside IconImagesDetail.
    Q_INIT_RESOURCE(Artwork);
}

namespace IconImagesDetail
{
// One row of the lookup table. Both members point at string literals, so nothing is owned or
// freed.
struct sIconRow
{
    // Matched as a case-sensitive substring of the icon name, not as the whole name.
    const char *mWord;
    const char *mPath;
};

// The first row whose word the name contains wins: a word that contains
// another comes before it ("TICK_LIST" before "TICK").
const sIconRow gIcons[] = {
    {"POWER", ":/Icons/Power.svg"},
    {"WHITE_LOCK", ":/Icons/Padlock.svg"},
    {"WHITE_USER", ":/Icons/User_white.svg"},
    {"TYPE_SWITCH_LF_SHELF", ":/Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_LF_BELL", ":/Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_LF_LPASS", ":/Switches/EQ_LF_Type_Switch_State_2_Up.svg"},
    {"TYPE_SWITCH_HF_SHELF", ":/Switches/EQ_HF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_HF_BELL", ":/Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_HF_HPASS", ":/Switches/EQ_HF_Type_Switch_State_2_Up.svg"},
    {"LF_EQ_BELL_SWITCH_OFF", ":/Switches/EQ_LF_Bell_Off.svg"},
    {"LF_EQ_BELL_SWITCH_ON", ":/Switches/EQ_LF_Bell_On.svg"},
    {"LF_EQ_HPASS_SWITCH_OFF", ":/Switches/EQ_LF_HPass_Off.svg"},
    {"LF_EQ_HPASS_SWITCH_ON", ":/Switches/EQ_LF_HPass_On.svg"},
    {"LF_EQ_SHELF_SWITCH_OFF", ":/Switches/EQ_LF_Shelf_Off.svg"},
    {"LF_EQ_SHELF_SWITCH_ON", ":/Switches/EQ_LF_Shelf_On.svg"},
    {"HF_EQ_BELL_SWITCH_OFF", ":/Switches/EQ_HF_Bell_Off.svg"},
    {"HF_EQ_BELL_SWITCH_ON", ":/Switches/EQ_HF_Bell_On.svg"},
    {"HF_EQ_LPASS_SWITCH_OFF", ":/Switches/EQ_HF_LPass_Off.svg"},
    {"HF_EQ_LPASS_SWITCH_ON", ":/Switches/EQ_HF_LPass_On.svg"},
    {"HF_EQ_SHELF_SWITCH_OFF", ":/Switches/EQ_HF_Shelf_Off.svg"},
    {"HF_EQ_SHELF_SWITCH_ON", ":/Switches/EQ_HF_Shelf_On.svg"},
    {"BELL", ":/Icons/Bell.svg"},
    {"LF_SHELF", ":/Icons/LF_shelf.svg"},
    {"LPASS", ":/Icons/LPass.svg"},
    {"HF_SHELF", ":/Icons/HF_shelf.svg"},
    {"HPASS", ":/Icons/HPass.svg"},
    {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
    {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
    {"HELP_EDIT_RELOAD", ":/Icons/HelpEditReload.svg"},
    {"EDIT", ":/Icons/Edit.svg"},
    {"DOT_SCENE_SAFE", ":/Icons/Scene_safe.svg"},
    {"DOT_FILTER", ":/Icons/Dot_filter.svg"},
    {"DELETE_BUTTON", ":/Icons/Delete_button.svg"},
    {"YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
    {"LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
    {"FILTER_BUTTON", ":/Icons/Filter_button.svg"},
    {"EMBEDDED_RECALL_BUTTON", ":/Icons/Embedded_recall_button.svg"},
    {"RECALL_BUTTON", ":/Icons/Recall_button.svg"},
    {"PASTE_BUTTON", ":/Icons/Banana.svg"},
    {"LOCK_LIST", ":/Icons/Padlock_list.svg"},
    {"TICK_LIST", ":/Icons/Tick_list.svg"},
    {"FILTER_LIST", ":/Icons/Filter_list.svg"},
    {"EMBEDDED_RECALL_LIST", ":/Icons/Embedded_recall_list.svg"},
    {"DELETE_LIST", ":/Icons/Delete_list.svg"},
    {"SWAP", ":/Icons/Swap_list.svg"},
    {"DELETE", ":/Icons/Delete.svg"},
    {"LOCK", ":/Icons/Padlock.svg"},
    {"FILTER", ":/Icons/Filter.svg"},
    {"CROSSFADE", ":/Icons/Stopwatch.svg"},
    {"EMBEDDED_RECALL", ":/Icons/Embedded_recall.svg"},
    {"STORE", ":/Icons/Store_button.svg"},
    {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
    {"VODAZUV_START_UP_SCENE", ":/Icons/Power_orange.svg"},
    {"RECALL", ":/Icons/Recall.svg"},
    {"SCENE", ":/Icons/Scene.svg"},
    {"TICK", ":/Icons/Green_tick.svg"},
    {"CROSS", ":/Icons/Red_cross.svg"},
    {"USER", ":/Icons/User.svg"},
    {"INFORMATION", ":/Icons/Information.svg"},
    {"WARNING", ":/Icons/Warning.svg"},
    {"ERROR", ":/Icons/Error.svg"},
    {"UPDATING", ":/Icons/Blue_arrow.svg"},
    {"IP_CONNECTING", ":/Icons/IP_Connecting.svg"},
    {"IP_CONNECTED", ":/Icons/IP_Connected.svg"},
    {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
    {"QUESTION", ":/Icons/Question.svg"},
    {"LANGUAGES", ":/Icons/Languages.svg"},
    {"FACTORY", ":/Icons/Factory.svg"},
    {"USB", ":/Icons/USB.svg"},
    {"SOCKET_IN", ":/Icons/Socket_in.svg"},
    {"SOCKET_OUT", ":/Icons/Socket_out.svg"},
    {"OPTIONS_INDICATOR_ICON", ":/Icons/Options_Indicator.svg"},
    {"COPY_INDICATOR_ICON", ":/Icons/Copy_Indicator.svg"},
    {"PASTE_INDICATOR_ICON", ":/Icons/Paste_Indicator.svg"},
    {"RESET_INDICATOR_ICON", ":/Icons/Reset_Indicator.svg"},
    {"LISTEN_INDICATOR_ICON", ":/Icons/Listen_Indicator.svg"},
    {"DROP_HERE", ":/Icons/Drag_drop.svg"},
    {"BACKSPACE", ":/Icons/Backspace.svg"},
    {"PLUS", ":/Icons/Plus.svg"},
    {"MINUS", ":/Icons/Minus.svg"},
    {"RETURN", ":/Icons/KeyB_Return.svg"},
    {"DIRTY_DOT_RED", ":/Icons/Dirty_Dot_Red.svg"},
    {"DIRTY_DOT_GREY", ":/Icons/Dirty_Dot_Grey.svg"},
    {"DIRTY_DOT_LIGHT_BLUE", ":/Icons/Dirty_Dot_LightBlue.svg"},
    {"DIRTY_DOT_LIGHT_GREEN", ":/Icons/Dirty_Dot_LightGreen.svg"},
    {"DIRTY_DOT_YELLOW", ":/Icons/Dirty_Dot_Yellow.svg"},
    {"DIRTY_DOT_ORANGE", ":/Icons/Dirty_Dot_Orange.svg"},
    {"KALIX_LOGO", ":/Logos/KalixLogo.svg"},
};

// Has the plain function form that SetIconImageSource takes, so the widget library can ask for
// icons without knowing the project's factory.
QImage CachedIcon(const QSize &size, const QString &name)
{
    // The request goes to the factory, not straight to Icon::GetPixmap, so that a cached picture
    // can be reused instead of rendering the SVG again.
    return cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(size, name);
}

// Image widgets of the widget library take their icons from this painter,
// through the factory's cache, from the moment the library is loaded.
const bool gIconSourceInstalled = (SetIconImageSource(&CachedIcon), true);

// A linear search in table order, so the order of the rows is part of the result.
// "YELLOW_LOCK_BUTTON" also contains "LOCK_BUTTON" and "LOCK", but its own row comes first and
// gives the yellow padlock. "CROSSFADE" likewise reaches the stopwatch before "CROSS" could give
// the red cross. A new row must stand above every row whose word is part of its own.
const char *FindIcon(const QString &name)
{
    for (const sIconRow &row : gIcons)
    {
        if (name.contains(QLatin1String(row.mWord)))
            return row.mPath;
    }
    // No word matched; an empty name ends here too, since no word in the table is empty.
    return nullptr;
}
} // namespace IconImagesDetail

// The style argument carries the icon name. A size without area gives a null image, while an
// unknown name gives a canvas of the full size with nothing drawn on it, so callers can tell the
// two apart with isNull.
QImage cProjectGraphicsFactory::Icon::GetPixmap(const QSize &size, const QString &style)
{
    // call_once lets several threads ask for their first icon together: one registers the artwork
    // and the others wait until it is done.
    static std::once_flag registered;
    std::call_once(registered, RegisterIconArtwork);
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    // The canvas has the full requested size even when the artwork has other proportions; the part
    // left over stays unpainted.
    QImage image = TransparentCanvas(size);
    const char *path = IconImagesDetail::FindIcon(style);
    if (path == nullptr)
        return image;
    QSvgRenderer renderer(QString::fromLatin1(path));
    // The largest rectangle with the artwork's proportions that fits the request. Artwork of 24 x
    // 24 asked for at 60 x 30 becomes 30 x 30, which leaves 15 pixels on either side once centred.
    QRect target(QPoint(0, 0), renderer.defaultSize().scaled(size, Qt::KeepAspectRatio));
    // Integer scaling can lose a whole dimension: artwork of 1000 x 10 fitted into 20 x 20 comes
    // out 20 x 0, and there is nothing to draw.
    if (target.isEmpty())
        return image;
    // Moves the target itself, so this must come before the render call that uses it.
    cDrawingUtility::CentreRectInRect(target, image.rect());
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    renderer.render(&painter, QRectF(target));
    return image;
}
