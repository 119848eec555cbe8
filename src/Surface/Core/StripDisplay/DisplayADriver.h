// The strip LCDs of one display bus: four small monochrome displays
// (indices 0 to 3), each 48 columns by 6 pages of 8 pixel rows (bit 0 at
// the top). Displays 0 and 1, and 2 and 3, share one LCD controller.
//
// The driver keeps a pixel image of each display and what has changed as
// queued actions: configuration actions (0 reset, 1 set-up, 2 on/off,
// 3 contrast) for both controllers, and data actions 0 to 11 per display
// (the text areas, the icons, the eyebrow bar). Each service of the link
// turns the configuration actions, else one data action per display, into
// LCD controller commands; data waits while the displays are disabled.
// Without a board the commands are prepared and not sent.
//
// The strips draw through the cStripDisplay interface (one display per
// strip position); texts, icons and bars change the image at once.
//
// Create and delete under the dispatch lock. The queues, icons, the
// diagnostic copy and the service hold the driver's own recursive lock;
// texts and bars write the image without it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <mutex>
#include <string>
#include <vector>

class cDisplayADriver : public cUSBDriverBase, public cStripDisplay
{
public:
    static constexpr int STRIPS_PER_MODULE = 4;
    static constexpr int NUMBER_OF_DISPLAYS = STRIPS_PER_MODULE;
    static constexpr int COLUMNS = 48;
    static constexpr int PAGES = 6;
    static constexpr int IMAGE_SIZE = COLUMNS * PAGES; // 288
    static constexpr int NUMBER_OF_AREAS = 4;
    static constexpr int NUMBER_OF_ICONS = 7;
    static constexpr int NUMBER_OF_DATA_ACTIONS = 12;
    static constexpr int NUMBER_OF_CONFIG_ACTIONS = 4;
    static constexpr int EYEBROW_SEGMENTS = 31;
    static constexpr UBYTE INITIAL_CONTRAST = 0xAD;
    static constexpr UBYTE MIN_CONTRAST = 148;
    static constexpr UBYTE MAX_CONTRAST = 198;
    static constexpr UBYTE RESET_PIN = 11;
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    static constexpr int INITIALISATION_LENGTH = 14;

    enum eLCDConfigAction : int
    {
        CONFIG_RESET = 0,
        CONFIG_SETUP = 1,
        CONFIG_ENABLE = 2,
        CONFIG_CONTRAST = 3
    };
    // Data actions: 0, 1 the text lines, 2-8 icons 0-6, 9 the eyebrow,
    // 10, 11 the lower text areas.
    enum eLCDDataAction : int
    {
        DATA_AREA_0 = 0,
        DATA_AREA_1 = 1,
        DATA_ICON_0 = 2,
        DATA_EYEBROW = 9,
        DATA_AREA_2 = 10,
        DATA_AREA_3 = 11
    };

    // What the strips last asked of each display, as text.
    struct sStripLCD
    {
        std::string mTexts[RECT_COUNT];
        bool mIcons[NUMBER_OF_ICONS] = {};
        bool mDCA = false;
        UBYTE mLowerType = 0;
        UBYTE mLowerSegments = 0;
    };

    // `link` may be null.
    cDisplayADriver(cUSBManager *link, UBYTE bus);
    ~cDisplayADriver() override;

    // cStripDisplay: a strip position is a display index.
    void SetText(UBYTE position, eLCDRect rect, const char *text) override;
    void SetIcon(UBYTE position, eLCDIcon icon, bool on) override;
    void SetDCA(UBYTE position, bool on) override;
    // Types 1-7: gain, trim, pan, level, generic, AMM, stereo width, with
    // the bar's value (0 to 30); type 0 turns the eyebrow off.
    void ShowLower(UBYTE position, UBYTE type, UBYTE segments) override;
    const sStripLCD &GetStripLCD(UBYTE position) const { return mLCDs[position < STRIPS_PER_MODULE ? position : 0]; }

    // Draws a text into an area (0-3) with offsets in pixels from the
    // area's first column and first row. Text that would start past the
    // area's last column or sit below it is not drawn (traced).
    void SetText(UBYTE display, int area, const char *text, UBYTE xOffset, UBYTE yOffset);
    void SetIconPixel(UBYTE display, int icon, bool on);
    void ShowLev(UBYTE display, UBYTE value);
    void ShowPan(UBYTE display, UBYTE value);
    void ShowGain(UBYTE display, UBYTE value);
    void ShowTrim(UBYTE display, UBYTE value);
    void ShowGeneric(UBYTE display, UBYTE value);
    void ShowAMM(UBYTE display, UBYTE value);
    void ShowStereoWidth(UBYTE display, UBYTE width);
    void EyebrowOff(UBYTE display);

    void SetEnabled(bool enabled);
    // Held to 148..198.
    void SetContrast(UBYTE contrast);
    void SetDisplayResetAction();
    void SetDisplaySetupAction();
    void SetWriteDataAction(UBYTE display, int action);
    void SetWriteConfigAction(int action);
    void AssertDisplayReset();
    void DeassertDisplayReset();
    void DisplaySetup();
    void InitaliseDisplay();
    void ClearDisplay();
    // Every page 1-5 lit (or dark) while on; the images come back after.
    void SetDiagnosticMode(bool on, bool lit);
    // The periodic refresh: the initialisation commands prepared for both
    // controllers again and the displays marked enabled.
    void RefreshInitialisation();

    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetBus() const { return mBusNumber; }
    UBYTE GetContrast() const { return mContrast; }
    bool IsDisplayEnabled() const { return mDisplayEnabled; }
    ULONG GetConfigActions() const { return mConfigActions; }
    ULONG GetDataActions(UBYTE display) const { return display < NUMBER_OF_DISPLAYS ? mDataActions[display] : 0; }
    ULONG GetPendingDisplays() const { return mPendingDisplays; }
    // The display's 288-byte image, page-major; null past display 3.
    const UBYTE *GetPixels(UBYTE display) const;
    // The last command buffer prepared (target, command count, commands,
    // pixel data) and how many have been prepared.
    const std::vector<UBYTE> &GetLastCommandBuffer() const { return mSPIBuffer; }
    int GetNumberOfTransfers() const { return mTransfers; }

private:
    void DrawEyebrow(UBYTE display, int first, int last, bool marker24, bool marker34);
    void QueueData(UBYTE display, int action);
    // One command buffer: target, the commands, then any pixel data.
    void SendCommands(UBYTE target, const std::vector<UBYTE> &commands, const UBYTE *data = nullptr, int length = 0);
    void SendPageData(UBYTE display, int page, int firstColumn, int lastColumn);
    void WriteConfig(int action);
    void WriteData(UBYTE display, int action);
    void USBWriteSPI();
    std::vector<UBYTE> InitialisationCommands() const;
    bool DisplayInRange(UBYTE display) const;

    std::vector<UBYTE> mSPIBuffer;
    UBYTE mBusNumber;
    bool mDisplayEnabled = false;
    UBYTE mContrast = INITIAL_CONTRAST;
    ULONG mConfigActions = 0;
    ULONG mPendingDisplays = 0;
    ULONG mDataActions[NUMBER_OF_DISPLAYS] = {};
    UBYTE mPixels[NUMBER_OF_DISPLAYS][IMAGE_SIZE] = {};
    UBYTE mSavedPixels[NUMBER_OF_DISPLAYS][IMAGE_SIZE] = {};
    bool mDCA[NUMBER_OF_DISPLAYS] = {};
    int mTransfers = 0;
    int mPendingBytes = 0;
    sStripLCD mLCDs[STRIPS_PER_MODULE];
    mutable std::recursive_mutex mDisplayLock;
};
