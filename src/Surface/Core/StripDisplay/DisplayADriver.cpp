/*
 * Draws strip texts, icons and bar values into one pixel image per display, and turns the changed
 * regions of those images into command buffers for the LCD controllers. Drawing and sending are
 * separate: a draw call changes the image and sets bits in mDataActions and mPendingDisplays, and
 * USBSetup later takes those bits and prepares the page data from the image as it is by then.
 * Several draws of one region between two services therefore make one queued action with the
 * newest pixels. Configuration actions wait in mConfigActions and are served before any data. The
 * queueing methods take mDisplayLock again inside one another, so the mutex must stay recursive.
 */
#include "Surface/Core/StripDisplay/DisplayADriver.h"

#include "JTNet/Core/Trace.h"
#include "Surface/Core/StripDisplay/StripDisplayFont.h"

#include <algorithm>
#include <cstring>

namespace DisplayADriverDetail
{
// A text area runs from mFirstBit of mFirstPage to mLastBit of mLastPage and from mFirstColumn to
// mLastColumn, both ends included. mAction is the data action that sends it. The third area, for
// instance, has bits 4 to 7 of page 3 and bits 0 to 5 of page 4, ten rows in all.
struct sArea
{
    int mFirstPage, mFirstBit, mLastPage, mLastBit, mFirstColumn, mLastColumn, mAction;
};
// Indexed by area number. The third and fourth areas share page 4, with bits 0 to 5 and bits 6 to
// 7, so every write to an area has to be masked to leave its neighbour alone.
const sArea AREAS[cDisplayADriver::NUMBER_OF_AREAS] = {
    {1, 0, 1, 7, 5, 37, 0},
    {2, 0, 2, 7, 5, 43, 1},
    {3, 4, 4, 5, 0, 46, 10},
    {4, 6, 5, 5, 10, 36, 11},
};
struct sIcon
{
    int mBit, mColumn;
};
constexpr int ICON_PAGE = 3;
// Indexed by icon number, which is added to DATA_ICON_0 to get the icon's action, so seven icons
// fill actions 2 to 8. The icons use bits 0 and 1 of page 3; the eyebrow has bits 2 and 3 there
// and the third text area bits 4 to 7.
const sIcon ICONS[cDisplayADriver::NUMBER_OF_ICONS] = {{0, 6}, {0, 42}, {0, 43}, {1, 10}, {1, 37}, {1, 38}, {1, 39}};
constexpr int DCA_ICON = 1;
// The eyebrow on page 3: segments on bit 2, their frame pixels on bit 3,
// markers on bit 2 in the gaps after segments 15 and 24.
constexpr int EYEBROW_PAGE = 3;
constexpr UBYTE SEGMENT_BIT = 1 << 2;
constexpr UBYTE FRAME_BIT = 1 << 3;
constexpr int MARKER_24 = 24;
constexpr int MARKER_34 = 34;
constexpr int MAX_SEGMENT = cDisplayADriver::EYEBROW_SEGMENTS - 1;
// Segments 0 to 15 take columns 8 to 23, 16 to 24 take 25 to 33 and 25 to 30 take 35 to 40. The
// skipped columns 24 and 34 are the two markers.
int SegmentColumn(int segment) { return segment <= 15 ? 8 + segment : segment <= 24 ? 9 + segment : 10 + segment; }
// One target for each controller, the lower display number of its pair; used for commands that
// concern both displays.
constexpr int CHIP_SELECTS[2] = {0, 2};
constexpr int FIRST_DRAWN_PAGE = 1;

// A bar value held to the last segment.
int Segment(UBYTE value) { return std::min(int(value), MAX_SEGMENT); }
// Sets the bits from firstBit to lastBit, both included: Mask(4, 7) is 0xF0 and Mask(0, 5) is
// 0x3F.
UBYTE Mask(int firstBit, int lastBit) { return UBYTE((0xFF << firstBit) & (0xFF >> (7 - lastBit))); }
} // namespace DisplayADriverDetail

cDisplayADriver::cDisplayADriver(cUSBManager *link, UBYTE bus) : cUSBDriverBase(link), mBusNumber(bus)
{
    // The set-up comes before AddDriver, so mDisplayEnabled is already true when the link first
    // asks this driver for work.
    DisplaySetup();
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cDisplayADriver::~cDisplayADriver()
{
    {
        // Held across the test and the queueing; SetEnabled takes the same lock again. The block
        // ends the lock before RemoveDriver is called.
        std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
        if (mDisplayEnabled)
            SetEnabled(false);
        USBStart();
    }
    RemoveDriver();
}

bool cDisplayADriver::DisplayInRange(UBYTE display) const
{
    if (display < NUMBER_OF_DISPLAYS)
        return true;
    ERR_TRACE("Strip display %d on bus %d does not exist", int(display), int(mBusNumber));
    return false;
}

const UBYTE *cDisplayADriver::GetPixels(UBYTE display) const
{
    return display < NUMBER_OF_DISPLAYS ? mPixels[display] : nullptr;
}

void cDisplayADriver::SetText(UBYTE position, eLCDRect rect, const char *text)
{
    // The check guards only the text record. A bad position still goes on to the area overload,
    // which traces it and draws nothing. A null text is recorded as an empty string and clears the
    // area.
    if (position < STRIPS_PER_MODULE && rect >= 0 && rect < RECT_COUNT)
        mLCDs[position].mTexts[rect] = text != nullptr ? text : "";
    SetText(position, int(rect), text, 0, 0);
}

void cDisplayADriver::SetIcon(UBYTE position, eLCDIcon icon, bool on)
{
    if (position < STRIPS_PER_MODULE && icon >= 0 && icon < NUMBER_OF_ICONS)
        mLCDs[position].mIcons[icon] = on;
    SetIconPixel(position, int(icon), on);
}

void cDisplayADriver::SetDCA(UBYTE position, bool on)
{
    if (!DisplayInRange(position))
        return;
    // DCA is drawn as icon 1, the pixel at column 42 of page 3. SetIcon can write the same pixel,
    // so the later of the two calls decides what shows, while mDCA and mIcons keep separate
    // records.
    mDCA[position] = on;
    mLCDs[position].mDCA = on;
    SetIconPixel(position, DisplayADriverDetail::DCA_ICON, on);
}

void cDisplayADriver::ShowLower(UBYTE position, UBYTE type, UBYTE segments)
{
    if (!DisplayInRange(position))
        return;
    // The record keeps the value as given, with 0 for type 0; the drawing methods hold it to
    // segment 30 themselves. An unknown type is recorded and traced, and the bar keeps its old
    // pixels.
    mLCDs[position].mLowerType = type;
    mLCDs[position].mLowerSegments = type == 0 ? 0 : segments;
    switch (type)
    {
    case 0: EyebrowOff(position); break;
    case 1: ShowGain(position, segments); break;
    case 2: ShowTrim(position, segments); break;
    case 3: ShowPan(position, segments); break;
    case 4: ShowLev(position, segments); break;
    case 5: ShowGeneric(position, segments); break;
    case 6: ShowAMM(position, segments); break;
    case 7: ShowStereoWidth(position, segments); break;
    default: ERR_TRACE("Unknown strip display bar type %d", int(type)); break;
    }
}

void cDisplayADriver::SetText(UBYTE display, int area, const char *text, UBYTE xOffset, UBYTE yOffset)
{
    using namespace DisplayADriverDetail;
    if (!DisplayInRange(display))
        return;
    if (area < 0 || area >= NUMBER_OF_AREAS)
    {
        ERR_TRACE("Strip display area %d does not exist", area);
        return;
    }
    const sArea &a = AREAS[area];
    UBYTE *image = mPixels[display];
    const bool twoPages = a.mLastPage > a.mFirstPage;
    // Where the text starts and how many characters fit. A start past the
    // area's last column would wrap the count and write past the image,
    // and text below the area has nowhere to go: neither changes anything.
    const int start = a.mFirstColumn + xOffset;
    if (start > a.mLastColumn)
    {
        ERR_TRACE("XOffset too large. Text out of LCD Rect bounds.\r\n");
        return;
    }
    // The row in the first page where the glyph's top bit lands. In the third area with offset 0,
    // y is 4: glyph bits 0 to 3 go to bits 4 to 7 of page 3, and the rest move down by 8 - 4 to
    // start at bit 0 of page 4. From offset 4 on, y is 8 or more and only the second page is
    // drawn.
    const int y = yOffset + a.mFirstBit;
    const bool lowerPageOnly = y >= 8;
    if (lowerPageOnly && (!twoPages || y >= 16))
    {
        ERR_TRACE("YOffset too large. Text out of LCD Rect bounds.\r\n");
        return;
    }
    const int length = text != nullptr ? int(std::strlen(text)) : 0;
    // Text that does not fit is cut at a whole character. The first area with offset 0 has (37 -
    // 5) / 6 = 5 characters in columns 5 to 34, and a sixth is dropped.
    const int characters = std::min(length, (a.mLastColumn - start) / StripDisplayFont::CHARACTER_COLUMNS);
    // The area is cleared.
    for (int column = a.mFirstColumn; column <= a.mLastColumn; ++column)
    {
        // The whole area is cleared, so nothing of a longer earlier text remains. The first page
        // is masked up to bit 7, which suits the one-page areas too because they end at bit 7.
        image[a.mFirstPage * COLUMNS + column] &= UBYTE(~Mask(a.mFirstBit, 7));
        if (twoPages)
            image[a.mLastPage * COLUMNS + column] &= UBYTE(~Mask(0, a.mLastBit));
    }
    // Each glyph column is shifted into place and ORed in.
    for (int i = 0; i < characters; ++i)
    {
        // The cast keeps codes from 0x80 up in the upper half of the 256 glyphs; a signed char
        // would give a negative number.
        const UBYTE *glyph = StripDisplayFont::Glyph(UBYTE(text[i]));
        for (int c = 0; c < StripDisplayFont::GLYPH_COLUMNS; ++c)
        {
            const int column = start + StripDisplayFont::CHARACTER_COLUMNS * i + c;
            const unsigned bits = glyph[c];
            if (lowerPageOnly)
            {
                image[a.mLastPage * COLUMNS + column] |= UBYTE((bits << (y - 8)) & Mask(0, a.mLastBit));
                continue;
            }
            image[a.mFirstPage * COLUMNS + column] |= UBYTE((bits << y) & Mask(a.mFirstBit, 7));
            if (twoPages)
                image[a.mLastPage * COLUMNS + column] |= UBYTE((bits >> (8 - y)) & Mask(0, a.mLastBit));
        }
    }
    // The area goes to the display.
    QueueData(display, a.mAction);
}

void cDisplayADriver::SetIconPixel(UBYTE display, int icon, bool on)
{
    using namespace DisplayADriverDetail;
    if (!DisplayInRange(display))
        return;
    if (icon < 0 || icon >= NUMBER_OF_ICONS)
    {
        ERR_TRACE("Strip display icon %d does not exist", icon);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    UBYTE &pixel = mPixels[display][ICON_PAGE * COLUMNS + ICONS[icon].mColumn];
    const UBYTE bit = UBYTE(1 << ICONS[icon].mBit);
    pixel = on ? UBYTE(pixel | bit) : UBYTE(pixel & ~bit);
    QueueData(display, DATA_ICON_0 + icon);
}

// Only bits 2 and 3 of the segment columns and bit 2 of the two marker columns change, so icons
// and text on the same page stay. A range with first greater than last lights no segment and
// removes the frame.
void cDisplayADriver::DrawEyebrow(UBYTE display, int first, int last, bool marker24, bool marker34)
{
    using namespace DisplayADriverDetail;
    if (!DisplayInRange(display))
        return;
    UBYTE *page = mPixels[display] + EYEBROW_PAGE * COLUMNS;
    for (int segment = 0; segment <= MAX_SEGMENT; ++segment)
    {
        UBYTE &pixel = page[SegmentColumn(segment)];
        const bool lit = segment >= first && segment <= last;
        pixel = lit ? UBYTE(pixel | SEGMENT_BIT) : UBYTE(pixel & ~SEGMENT_BIT);
        // The frame shows under every bar; only EyebrowOff (first > last
        // with no markers and no frame) clears it.
        pixel = first <= last ? UBYTE(pixel | FRAME_BIT) : UBYTE(pixel & ~FRAME_BIT);
    }
    page[MARKER_24] = marker24 ? UBYTE(page[MARKER_24] | SEGMENT_BIT) : UBYTE(page[MARKER_24] & ~SEGMENT_BIT);
    page[MARKER_34] = marker34 ? UBYTE(page[MARKER_34] | SEGMENT_BIT) : UBYTE(page[MARKER_34] & ~SEGMENT_BIT);
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    QueueData(display, DATA_EYEBROW);
}

void cDisplayADriver::ShowLev(UBYTE display, UBYTE value)
{
    // The bar fills from segment 0. The first marker sits just after segment 15 and lights once
    // the bar has reached it: at 14 it is dark, at 15 lit.
    const int v = DisplayADriverDetail::Segment(value);
    DrawEyebrow(display, 0, v, v >= 15, true);
}

void cDisplayADriver::ShowGain(UBYTE display, UBYTE value)
{
    const int v = DisplayADriverDetail::Segment(value);
    DrawEyebrow(display, 0, v, v >= 15, v >= 24);
}

void cDisplayADriver::ShowTrim(UBYTE display, UBYTE value) { ShowGain(display, value); }

void cDisplayADriver::ShowPan(UBYTE display, UBYTE value)
{
    // First and last are the same, so a single segment shows: value 10 lights only segment 10, at
    // column 18.
    const int v = DisplayADriverDetail::Segment(value);
    DrawEyebrow(display, v, v, v != 15, v == 24);
}

void cDisplayADriver::ShowAMM(UBYTE display, UBYTE value) { ShowPan(display, value); }

void cDisplayADriver::ShowGeneric(UBYTE display, UBYTE value)
{
    const int v = DisplayADriverDetail::Segment(value);
    DrawEyebrow(display, v, v, v == 15, v == 24);
}

void cDisplayADriver::ShowStereoWidth(UBYTE display, UBYTE width)
{
    // The bar grows both ways from segment 15, by half the width on each side. Width 18 lights
    // segments 6 to 24, which is where the bar reaches the second marker; width 30 lights them
    // all, and widths 0 and 1 light only segment 15.
    const int w = DisplayADriverDetail::Segment(width);
    DrawEyebrow(display, 15 - w / 2, 15 + w / 2, w != 0, w >= 18);
}

// The range 1 to 0 is empty on purpose: it is what tells DrawEyebrow to drop the frame as well.
void cDisplayADriver::EyebrowOff(UBYTE display) { DrawEyebrow(display, 1, 0, false, false); }

void cDisplayADriver::QueueData(UBYTE display, int action)
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    SetWriteDataAction(display, action);
}

void cDisplayADriver::SetWriteDataAction(UBYTE display, int action)
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    if (action < 0 || action >= NUMBER_OF_DATA_ACTIONS)
    {
        ERR_TRACE("Invalid LCD Data Action\r\n");
        return;
    }
    if (!DisplayInRange(display))
        return;
    // One bit for each action, so queueing the same action twice before a service sends it once. A
    // display's bit in mPendingDisplays must be set whenever its mDataActions is not zero, or
    // USBSetup passes it over.
    mDataActions[display] |= 1u << action;
    mPendingDisplays |= 1u << display;
}

void cDisplayADriver::SetWriteConfigAction(int action)
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    if (action < 0 || action >= NUMBER_OF_CONFIG_ACTIONS)
    {
        ERR_TRACE("Invalid LCD Config Action\r\n");
        return;
    }
    mConfigActions |= 1u << action;
}

void cDisplayADriver::SetEnabled(bool enabled)
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    if (enabled == mDisplayEnabled)
        return;
    // The flag changes before the action is queued because WriteConfig reads it when the action is
    // served, to choose between 0xAF and 0xAE. An on and an off before one service therefore send
    // only the last state.
    mDisplayEnabled = enabled;
    SetWriteConfigAction(CONFIG_ENABLE);
    USBStart();
}

void cDisplayADriver::SetContrast(UBYTE contrast)
{
    const UBYTE held = std::min(std::max(contrast, MIN_CONTRAST), MAX_CONTRAST);
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    if (held == mContrast)
        return;
    mContrast = held;
    SetWriteConfigAction(CONFIG_CONTRAST);
}

void cDisplayADriver::SetDisplayResetAction()
{
    SetWriteConfigAction(CONFIG_RESET);
    USBStart();
}

void cDisplayADriver::SetDisplaySetupAction() { SetWriteConfigAction(CONFIG_SETUP); }

void cDisplayADriver::AssertDisplayReset()
{
    if (cUSBManager *link = GetUSBManager())
        link->USBSetPortPin(RESET_PIN, false);
}

void cDisplayADriver::DeassertDisplayReset()
{
    if (cUSBManager *link = GetUSBManager())
        link->USBSetPortPin(RESET_PIN, true);
}

std::vector<UBYTE> cDisplayADriver::InitialisationCommands() const
{
    // The byte after 0x81 is the contrast, the same pair that CONFIG_CONTRAST sends alone, so a
    // new set-up keeps the contrast in use. The list also holds 0xAF, the on command, which is why
    // InitaliseDisplay marks the displays enabled.
    return {0x24, 0x2F, 0xC4, 0xEA, 0x81, mContrast, 0xAF, 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};
}

void cDisplayADriver::InitaliseDisplay()
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    for (int chipSelect : DisplayADriverDetail::CHIP_SELECTS)
        SendCommands(UBYTE(chipSelect), InitialisationCommands());
    mDisplayEnabled = true;
}

void cDisplayADriver::DisplaySetup()
{
    InitaliseDisplay();
    ClearDisplay();
}

void cDisplayADriver::RefreshInitialisation()
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    for (int chipSelect : DisplayADriverDetail::CHIP_SELECTS)
    {
        mSPIBuffer.clear();
        mSPIBuffer.push_back(UBYTE(chipSelect));
        const std::vector<UBYTE> commands = InitialisationCommands();
        mSPIBuffer.push_back(UBYTE(commands.size()));
        mSPIBuffer.insert(mSPIBuffer.end(), commands.begin(), commands.end());
    }
    mPendingBytes = 0;
    mDisplayEnabled = true;
}

// Sends pages 1 to 5 of each image as they stand and changes no pixel. In the constructor the
// images are still zero, so the displays go blank; after a queued set-up the current pictures are
// sent again.
void cDisplayADriver::ClearDisplay()
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
        for (int page = DisplayADriverDetail::FIRST_DRAWN_PAGE; page < PAGES; ++page)
            SendPageData(display, page, 0, COLUMNS - 1);
}

void cDisplayADriver::SetDiagnosticMode(bool on, bool lit)
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    const int first = DisplayADriverDetail::FIRST_DRAWN_PAGE * COLUMNS;
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
    {
        if (on)
        {
            std::memcpy(mSavedPixels[display] + first, mPixels[display] + first, size_t(IMAGE_SIZE - first));
            std::memset(mPixels[display] + first, lit ? 0xFF : 0x00, size_t(IMAGE_SIZE - first));
        }
        else
            std::memcpy(mPixels[display] + first, mSavedPixels[display] + first, size_t(IMAGE_SIZE - first));
        // All twelve actions are queued, and a service takes one for each display, so the change
        // spreads over twelve services.
        for (int action = 0; action < NUMBER_OF_DATA_ACTIONS; ++action)
            SetWriteDataAction(display, action);
    }
}

void cDisplayADriver::SendCommands(UBYTE target, const std::vector<UBYTE> &commands, const UBYTE *data, int length)
{
    mSPIBuffer.clear();
    // The layout is target, number of commands, commands, pixel data. A contrast change for the
    // second controller is 2, 2, 0x81 and the contrast, four bytes.
    mSPIBuffer.push_back(target);
    mSPIBuffer.push_back(UBYTE(commands.size()));
    mSPIBuffer.insert(mSPIBuffer.end(), commands.begin(), commands.end());
    if (data != nullptr && length > 0)
        mSPIBuffer.insert(mSPIBuffer.end(), data, data + length);
    mPendingBytes = int(mSPIBuffer.size());
    USBWriteSPI();
}

void cDisplayADriver::SendPageData(UBYTE display, int page, int firstColumn, int lastColumn)
{
    // Odd displays sit in the upper half of their controller's columns.
    const int column = firstColumn + ((display & 1) != 0 ? 47 : 0);
    // The column is sent as two half bytes. Page 1, column 37 of an even display gives 0xB1, 0x05
    // and 0x12.
    const std::vector<UBYTE> address = {UBYTE(0xB0 + page), UBYTE(column & 0x0F), UBYTE(0x10 + (column >> 4))};
    SendCommands(display, address, mPixels[display] + page * COLUMNS + firstColumn, lastColumn - firstColumn + 1);
}

void cDisplayADriver::USBWriteSPI()
{
    // No board takes the record: the transfer ends here.
    ++mTransfers;
    mPendingBytes = 0;
}

void cDisplayADriver::WriteConfig(int action)
{
    using namespace DisplayADriverDetail;
    switch (action)
    {
    case CONFIG_RESET:
        AssertDisplayReset();
        DeassertDisplayReset();
        break;
    case CONFIG_SETUP: DisplaySetup(); break;
    case CONFIG_ENABLE:
        for (int chipSelect : CHIP_SELECTS)
            SendCommands(UBYTE(chipSelect), {UBYTE(mDisplayEnabled ? 0xAF : 0xAE)});
        break;
    case CONFIG_CONTRAST:
        for (int chipSelect : CHIP_SELECTS)
            SendCommands(UBYTE(chipSelect), {0x81, mContrast});
        break;
    default: break;
    }
}

void cDisplayADriver::WriteData(UBYTE display, int action)
{
    using namespace DisplayADriverDetail;
    switch (action)
    {
    case DATA_AREA_0: SendPageData(display, 1, 5, 37); break;
    case DATA_AREA_1: SendPageData(display, 2, 5, 43); break;
    case DATA_EYEBROW: SendPageData(display, 3, 8, 40); break;
    case DATA_AREA_2:
        SendPageData(display, 3, 0, 47);
        SendPageData(display, 4, 0, 47);
        break;
    case DATA_AREA_3:
        SendPageData(display, 4, 10, 36);
        SendPageData(display, 5, 10, 36);
        break;
    default:
    {
        // Only actions 2 to 8 get here, since SetWriteDataAction refuses numbers outside 0 to 11
        // and the others have cases of their own. That keeps the index within ICONS.
        const int column = ICONS[action - DATA_ICON_0].mColumn;
        SendPageData(display, ICON_PAGE, column, column);
        break;
    }
    }
}

bool cDisplayADriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mDisplayLock);
    // All waiting configuration actions are served in one call, lowest number first, and data
    // waits for the next call. This part runs while the displays are off too, as the on command
    // could not get out otherwise.
    if (mConfigActions != 0)
    {
        for (int action = 0; action < NUMBER_OF_CONFIG_ACTIONS; ++action)
        {
            if ((mConfigActions & (1u << action)) == 0)
                continue;
            mConfigActions &= ~(1u << action);
            WriteConfig(action);
        }
        return true;
    }
    if (mPendingDisplays == 0 || !mDisplayEnabled)
        return false;
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
    {
        if ((mPendingDisplays & (1u << display)) == 0)
            continue;
        // One action for each display and call, lowest number first, so a display with much to
        // send does not hold up the others. With actions 2 and 9 waiting, the first call sends 2
        // and the next sends 9 and clears the display's pending bit.
        for (int action = 0; action < NUMBER_OF_DATA_ACTIONS; ++action)
        {
            if ((mDataActions[display] & (1u << action)) == 0)
                continue;
            WriteData(display, action);
            mDataActions[display] &= ~(1u << action);
            break;
        }
        if (mDataActions[display] == 0)
            mPendingDisplays &= ~(1u << display);
    }
    return true;
}
