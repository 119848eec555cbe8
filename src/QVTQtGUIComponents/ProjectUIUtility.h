// The project's static user-interface functions: the user interface's words
// for channels, the way the console speaks of them (strip type names,
// colours and counts, main mix labels for the current main-mix mode, the
// strip behind a routing point, whether a strip exists in the rack's current
// configuration); the value tables that stepping controls offer; display
// texts of permissions and soft-key functions; pressed and disabled images
// derived from a switch's up image, the sonogram colour ramps, colour
// contrast, gradient presets and the stored value of a password.
//
// The rack configuration is read through sRackConfiguration at the time of
// each query. Tables and labels live on the GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

class cSwitchImages;
class QColor;
class QImage;
class QLinearGradient;
class QString;
class QWidget;
struct sAudioSource;
struct sAudioTarget;
struct sRepresentedData;

class cProjectUIUtility
{
public:
    // Strip type names, translated in the context "Channel Types". Types
    // without a name give "Unused" (full) or "" (short).
    static QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortName(eChannelStripType type, bool withStereoPrefix);
    static QString GetChannelTypeShortStereoPrefix();
    static QString GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank);
    static QString GetStereoSideShortSuffix(bool isStereo, bool isLeft);

    // Labels of main channel n (0-5) for the current main-mix mode; 6 and
    // above are traced and give "Unknown Main". The audio description names
    // each half of a stereo main, the type description the strip.
    static QString GetMainChannelAudioDescription(UBYTE mainNumber);
    static QString GetMainChannelTypeDescription(UBYTE mainNumber);

    static eLCDBacklightColours GetChannelStripDefaultColour(eChannelStripType type);
    // Any value outside 1-7 gives the dark grey of "off".
    static const QColor &GetQColour(eLCDBacklightColours colour);
    // Types without strips are traced and give 0.
    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);

    // The strip whose output or insert send the source is, and the strip
    // whose input, insert return or external input the target is; (0, 0)
    // for points that belong to no strip.
    static sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource &source);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget &target);
    static bool IsChannelStripKeyInCurrentConfig(const sChannelStripKey &key);

    // Table lifecycle. The UI manager holder calls Init when it starts,
    // the two rebuilds when the rack's configuration arrives or changes, and
    // CleanUp when it goes. Rebuilds change texts and values in place, so a
    // control holding a table sees them at once; counts never change.
    // CleanUp deletes the table records: the holder destroys its forms (the
    // controls that hold the records) before it calls CleanUp. After it,
    // every table getter gives null until the next Init.
    static void Init();
    static void CleanUp();
    static void InputConfigurationChanged();
    static void MixerConfigurationChanged();
    // Hands the four calls above to the UI manager holder, which makes them
    // at its own steps. Once, before the first holder exists.
    static void InstallInUIManagerHolder();

    // Per strip type (0-18); null for types 9, 17, 18 and any other value.
    static const sRepresentedData *GetRepresentedData(eChannelStripType type);
    static const sRepresentedData *GetDefaultRepresentedData();
    static const sRepresentedData *GetStereoRepresentedData();
    static const sRepresentedData *GetExpStereoRepresentedData();
    static const sRepresentedData *GetMonoInputRepresentedData();
    static const sRepresentedData *GetFXUnitRepresentedData();
    static const sRepresentedData *GetFXUnitInputRepresentedData();
    static const sRepresentedData *GetFXUnitOutputRepresentedData();
    static const sRepresentedData *GetFXUnitOutputStereoRepresentedData();
    static const sRepresentedData *GetDynamicsUnitMonoRepresentedData();
    static const sRepresentedData *GetDynamicsUnitStereoRepresentedData();
    static const sRepresentedData *GetMuteGroupChannelRepresentedData();
    static const sRepresentedData *GetMonoMainRepresentedData();
    static const sRepresentedData *GetStereoableMainRepresentedData();
    static const sRepresentedData *GetMonoAndExpandedStereoMainRepresentedData();
    static const sRepresentedData *GetForcedStereoMainRepresentedData();
    static const sRepresentedData *GetPEQWidthRepresentedData();
    static const sRepresentedData *GetEmbeddedPatchRecallDelayRepresentedData();
    static const sRepresentedData *GetCompressorStandardRatioRepresentedData();
    static const sRepresentedData *GetCompressor27JRatioRepresentedData();
    static const sRepresentedData *GetCompressor27JVURatioRepresentedData();
    static const sRepresentedData *GetCompressorOptoRatioRepresentedData();
    // Compressor models 2 and 8: opto; 3: 27J; 4: 27J VU; others: standard.
    static const sRepresentedData *GetCompressorRatioRepresentedData(int compressorModel);
    // The ratio (output change per input change above the threshold) of an
    // entry of the model's ratio table; an index past the table is traced
    // and taken as the nearest entry.
    static double GetCompressorRatio(int compressorModel, int index);
    static int GetNumberOfCompressorRatios();
    static const sRepresentedData *GetCompressorBusRatioRepresentedData();
    static const sRepresentedData *GetCompressorBusAttackRepresentedData();
    static const sRepresentedData *GetCompressorBusReleaseRepresentedData();
    static const sRepresentedData *GetStereoWidthRepresentedData();
    static const sRepresentedData *GetSceneNumberRepresentedData();
    static const sRepresentedData *GetMIDIChannelRepresentedData();
    static const sRepresentedData *GetZoneNumberRepresentedData();
    static const sRepresentedData *GetAMMNumberRepersentedData();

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
