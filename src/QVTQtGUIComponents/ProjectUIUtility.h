// The project's static user-interface functions: display texts of
// permissions and soft-key functions, pressed and disabled images derived
// from a switch's up image, the sonogram colour ramps, colour contrast,
// gradient presets and the stored value of a password.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cSwitchImages;
class QColor;
class QImage;
class QLinearGradient;
class QString;
class QWidget;

class cProjectUIUtility
{
public:
    // Translated texts; values without a text are traced and give "".
    // Any thread.
    static QString GetUserPermissionName(int permission);
    static QString GetUserPermissionDescription(int permission);
    static QString GetSoftkeyFunctionName(int function);

    // Any thread. The up image moved right and down by half of what
    // scaling it by the factor would take off, cut at the edges; 1.0 gives
    // the same picture.
    static QImage CreateDownFromUp(const QImage &up, float factor);
    // Any thread. The up image under a grey veil of its own shape:
    // transparent parts stay transparent.
    static QImage CreateDisabledFromUp(const QImage &up);
    // Fill the down or disabled image of every state of the set from its
    // up image. A null set does nothing.
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages *images, float factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages *images);

    // Level 0..1 to the sonogram's colours: black, purple, blue, cyan,
    // green, yellow, red; and the alternative ramp cyan, blue, black, red,
    // yellow. Levels outside 0..1 take the end colours.
    static QColor GetSonogramColour(double level);
    static QColor GetAlternativeSonogramColour(double level);

    // Relative luminance and contrast ratio (first over second, not
    // ordered) as the WCAG 2.0 recommendation defines them.
    static double GetLuminancePartial(double channel);
    static double GetLuminance(const QColor &colour);
    static double GetContrastRatio(const QColor &first, const QColor &second);

    // GUI thread. Replaces the widget's graphics effect with a black drop
    // shadow of blur 10 around it.
    static void SetDropShadow(QWidget *widget);

    // The value user profiles store for a password: the one conversion of
    // cPasswordText, so screens and stored profiles agree. More than 16
    // UTF-8 bytes is traced and gives 0. The password is never traced.
    static ULONG EncryptPassword(const QString &password);

    // Colour stops of the shared gradients; the caller sets the line.
    static void SetButtonGradient(QLinearGradient &gradient);
    static void SetGreenButtonGradient(QLinearGradient &gradient);
    static void SetRedButtonGradient(QLinearGradient &gradient);
    static void SetBlueButtonGradient(QLinearGradient &gradient);
    static void SetGreyButtonGradientUp(QLinearGradient &gradient);
    static void SetGrayButtonGradientDown(QLinearGradient &gradient);
    static void SetListSliderGradient(QLinearGradient &gradient);
    static void SetListItemGradientActive(QLinearGradient &gradient);
    static void SetListItemGradientTouched(QLinearGradient &gradient);
    static void SetBackgroundGradient(QLinearGradient &gradient);
    static void SetPanelSteelGradient(QLinearGradient &gradient);
    static void SetButtonOuterBorderGradient(QLinearGradient &gradient);
    static void SetGreyButtonInnerBorderGradient(QLinearGradient &gradient);
    static void SetBlueButtonInnerBorderGradient(QLinearGradient &gradient);

    cProjectUIUtility() = delete;
};
