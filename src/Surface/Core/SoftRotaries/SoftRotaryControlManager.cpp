/*
 * Keeps two sets of three soft pages and a current page number per set in battery-backed storage,
 * and mirrors them to linked objects as parameters. Incoming messages enter at EntrypointMessage,
 * which sends them to a single-page store, a current-page store or a whole-status operation. A
 * recall runs through SetStatus onto the live pages and then publishes everything; a scene update
 * runs the same code on copies and sends the merged result back. mChangedPages ties the two
 * together: edits and recalls mark pages in it, and while tracking is on it decides which live
 * pages go into an update.
 */
#include "Surface/Core/SoftRotaries/SoftRotaryControlManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cstring>

namespace SoftRotaryControlManagerDetail
{
// A default block: type, option and the three colours; the rest is 0.
struct sDefaultBlock
{
    // The order matters, because the tables below fill these by position and MakeBlock maps them
    // to field numbers.
    ULONG mType, mOption, mColour1, mColour2, mColour3;
};
struct sDefaultPage
{
    sDefaultBlock mUpper, mLower;
};
// Indexed by page number, so the row count must stay equal to PAGES_PER_SIDE. Each row gives the
// upper block, then the lower.
const sDefaultPage DEFAULT_PROCESSING[cSoftRotaryControlManager::PAGES_PER_SIDE] = {
    {{1, 1, 6, 3, 1}, {3, 1, 6, 2, 1}},
    {{1, 1, 6, 3, 1}, {2, 1, 6, 5, 2}},
    {{3, 1, 6, 2, 1}, {4, 1, 6, 5, 3}},
};
const sDefaultPage DEFAULT_SETTINGS[cSoftRotaryControlManager::PAGES_PER_SIDE] = {
    {{0, 1, 6, 3, 1}, {0, 1, 6, 3, 1}},
    {{0, 1, 6, 3, 1}, {0, 1, 6, 5, 2}},
    {{0, 1, 6, 3, 1}, {0, 1, 6, 5, 2}},
};

// Spreads a compact table entry over the 14 fields. For example {3, 1, 6, 2, 1} gives field 0 = 3,
// field 1 = 1, fields 11 to 13 = 6, 2, 1, and leaves fields 2 to 10 at 0.
sSoftControlBlock MakeBlock(const sDefaultBlock &entry)
{
    sSoftControlBlock block{};
    block.mFields[0] = entry.mType;
    block.mFields[1] = entry.mOption;
    block.mFields[11] = entry.mColour1;
    block.mFields[12] = entry.mColour2;
    block.mFields[13] = entry.mColour3;
    return block;
}

// The manager's own change record keeps the settings pages in mRight; so
// do the safes and the update scope on a surface with a right set of soft
// rotaries. On a surface with one set they keep them with the processing
// pages, in mLeft.
bool *ProcessingFlags(sSoftRotarySceneSafeRecallFilters &filters) { return filters.mLeft; }
// The default of true suits mChangedPages, whose settings flags are in mRight on both kinds of
// surface. Callers with safes or an update scope must pass the surface's own layout.
bool *SettingsFlags(sSoftRotarySceneSafeRecallFilters &filters, bool right = true)
{
    return right ? filters.mRight : filters.mLeft;
}
} // namespace SoftRotaryControlManagerDetail

cSoftRotaryControlManager::cSoftRotaryControlManager(const char *name, cNonVolatileStorageManager &storage,
                                                     tUpdateScopeFilter updateScope, bool rightRotaries)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mUpdateScopeFilter(std::move(updateScope)), mRightRotaries(rightRotaries)
{
    // These pointers refer to storage that outlives the object, so the pages may already hold the
    // last session's data. The sentinels are allocated first and last, around the data they vouch
    // for.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mProcessingPages = static_cast<sSoftPage *>(storage.AllocateBBSRAM(PAGES_PER_SIDE * sizeof(sSoftPage)));
    mSettingsPages = static_cast<sSoftPage *>(storage.AllocateBBSRAM(PAGES_PER_SIDE * sizeof(sSoftPage)));
    mCurrentProcessingPage = static_cast<UBYTE *>(storage.AllocateBBSRAM(1));
    mCurrentSettingsPage = static_cast<UBYTE *>(storage.AllocateBBSRAM(1));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // A mismatch means the contents cannot be used, so the defaults replace them. The sentinels
    // are written after the defaults: an interruption halfway leaves them wrong, and the next
    // start loads the defaults again.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        LoadDefaults();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    mTrackingChanges = false;
    // LoadDefaults marks all six pages as changed, which must not count as an edit at start-up.
    mChangedPages = sSoftRotarySceneSafeRecallFilters{};
    // The current page numbers are already restored or reset here, before the links that share
    // them are queued.
    QueueControlLink(GetName(), PARAM_CURRENT_PROCESSING_PAGE, PROCESSING_PAGE_SWITCH, PARAMETER_BASE, false, true,
                     true);
    QueueControlLink(GetName(), PARAM_CURRENT_SETTINGS_PAGE, SETTINGS_PAGE_SWITCH, PARAMETER_BASE, false, true, true);
}

cSoftRotaryControlManager::~cSoftRotaryControlManager() = default;

// Serves both first start and the default-store message. It marks every page as changed, even one
// that already held its default, and publishes only after both sets and both page numbers are in
// place.
void cSoftRotaryControlManager::LoadDefaults()
{
    using namespace SoftRotaryControlManagerDetail;
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
    {
        mProcessingPages[page].mUpper = MakeBlock(DEFAULT_PROCESSING[page].mUpper);
        mProcessingPages[page].mLower = MakeBlock(DEFAULT_PROCESSING[page].mLower);
        mSettingsPages[page].mUpper = MakeBlock(DEFAULT_SETTINGS[page].mUpper);
        mSettingsPages[page].mLower = MakeBlock(DEFAULT_SETTINGS[page].mLower);
        mChangedPages.mLeft[page] = true;
        mChangedPages.mRight[page] = true;
    }
    *mCurrentProcessingPage = 0;
    *mCurrentSettingsPage = 0;
    InformObjectsOfNewSettings();
}

// The offset runs on from the upper block to the lower, so the lower block starts where the upper
// one ended. The length is set first to make room for both.
void cSoftRotaryControlManager::FillPage(cJTNetMessage &target, const sSoftPage &page)
{
    int offset = 0;
    target.SetLength(sSoftPage::WIRE_SIZE);
    AddSoftPageToJTNetMessage(target, offset, page.mUpper);
    AddSoftPageToJTNetMessage(target, offset, page.mLower);
}

void cSoftRotaryControlManager::PublishPage(UWORD parameter, const sSoftPage &page)
{
    FillPage(mInformMessage, page);
    Publish(parameter, mInformMessage);
}

void cSoftRotaryControlManager::PublishCurrentPage(UWORD parameter, UBYTE page)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(page, 0);
    Publish(parameter, mInformMessage);
}

// Sends all eight parameters whether or not they changed, so callers need not work out which pages
// to announce. The page numbers are added to the first parameter of each range, which relies on
// consecutive parameter numbers.
void cSoftRotaryControlManager::InformObjectsOfNewSettings()
{
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
        PublishPage(UWORD(PARAM_PROCESSING_PAGE_0 + page), mProcessingPages[page]);
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
        PublishPage(UWORD(PARAM_SETTINGS_PAGE_0 + page), mSettingsPages[page]);
    PublishCurrentPage(PARAM_CURRENT_PROCESSING_PAGE, *mCurrentProcessingPage);
    PublishCurrentPage(PARAM_CURRENT_SETTINGS_PAGE, *mCurrentSettingsPage);
}

void cSoftRotaryControlManager::GetSoftPageFromJTNetMessage(const cJTNetMessage &message, int &offset,
                                                            sSoftControlBlock &block)
{
    sSoftControlBlock::Read(message, offset, block);
}

void cSoftRotaryControlManager::AddSoftPageToJTNetMessage(cJTNetMessage &message, int &offset,
                                                          const sSoftControlBlock &block)
{
    sSoftControlBlock::Write(message, offset, block);
}

// Marks the page as changed only when its contents differ, so resending the same page does not put
// it into a tracked update. The caller must pass a page from 0 to 2 and the flag array that
// belongs to the same set.
bool cSoftRotaryControlManager::SetSoftPage(const cJTNetMessage &message, sSoftPage *pages, int page, bool *changed)
{
    if (message.GetLength() < sSoftPage::WIRE_SIZE)
    {
        ERR_TRACE("%s: soft page of %d bytes refused", GetName(), int(message.GetLength()));
        return false;
    }
    // Decoded into a local page first, so that it can be compared with the stored one before
    // anything is overwritten.
    sSoftPage received{};
    int offset = 0;
    GetSoftPageFromJTNetMessage(message, offset, received.mUpper);
    GetSoftPageFromJTNetMessage(message, offset, received.mLower);
    if (received != pages[page])
    {
        pages[page] = received;
        changed[page] = true;
    }
    return true;
}

void cSoftRotaryControlManager::TakeSoftPage(cJTNetMessage &message, sSoftPage *pages, int page, bool *changed)
{
    // A refused page is not forwarded, which keeps linked objects in step with the store. An
    // accepted one is forwarded even if it equals the stored page.
    if (SetSoftPage(message, pages, page, changed))
        InformOtherObjects(message);
}

// Shared by both sides; the caller chooses the byte to set. A page number is not part of the
// status and leaves mChangedPages alone, so switching pages never counts as a scene change.
void cSoftRotaryControlManager::SetCurrentPage(cJTNetMessage &message, UBYTE *current)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE page = message.GetDataBufferUBYTE(0);
    // Only three pages exist on each side: another number would leave the
    // east area and the page keys pointing at nothing.
    if (page >= PAGES_PER_SIDE)
    {
        ERR_TRACE("%s: soft page %d refused", GetName(), int(page));
        return;
    }
    *current = page;
    InformOtherObjects(message);
}

// Takes the page sets as arguments so that it can send either the live pages or the merged copies
// from UpdateCurrentStore. After the version byte come the processing pages, then the settings
// pages: settings page 0 starts at 1 + 3 * 28 = 85. SetStatus reads the same order, so the two
// must change together.
void cSoftRotaryControlManager::GetStatus(const cJTNetMessage &request, const sSoftPage *processing,
                                          const sSoftPage *settings)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(SOFT_ROTARIES_CONTROL_MANAGER_VERSION1, 0);
    int offset = 1;
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
    {
        AddSoftPageToJTNetMessage(mMessage, offset, processing[page].mUpper);
        AddSoftPageToJTNetMessage(mMessage, offset, processing[page].mLower);
    }
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
    {
        AddSoftPageToJTNetMessage(mMessage, offset, settings[page].mUpper);
        AddSoftPageToJTNetMessage(mMessage, offset, settings[page].mLower);
    }
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// The meaning of a set flag is the same for SetStatus in all three cases: leave the page in the
// target as it is. For a recall that protects a safed page; for an update it keeps the live page
// in the result.
sSoftRotarySceneSafeRecallFilters cSoftRotaryControlManager::GetSceneSafeRecallFilter(bool update) const
{
    if (!update)
        return mRecallSafes;
    if (mTrackingChanges)
        return mChangedPages;
    // With no scope function all flags are clear, so an update returns the pages of the request
    // unchanged.
    return mUpdateScopeFilter ? mUpdateScopeFilter() : sSoftRotarySceneSafeRecallFilters{};
}

// With update false, the targets are the live pages: differences are marked and everything is
// published. With update true, the targets are copies, so nothing is marked or published.
// ignoreSafes makes the flags irrelevant and applies all six pages.
bool cSoftRotaryControlManager::SetStatus(const cJTNetMessage &message, bool update, bool ignoreSafes,
                                          sSoftPage *processing, sSoftPage *settings)
{
    using namespace SoftRotaryControlManagerDetail;
    // The length is tested first so that the version byte is read only when there is one.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != SOFT_ROTARIES_CONTROL_MANAGER_VERSION1)
    {
        ERR_TRACE("Soft Rotary Control Manager - Mismatch version numbers");
        return false;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return false;
    }
    // All six pages are decoded before any is applied; index 0 holds processing pages and index 1
    // settings pages.
    sSoftPage received[2][PAGES_PER_SIDE];
    int offset = 1;
    for (int side = 0; side < 2; ++side)
        for (int page = 0; page < PAGES_PER_SIDE; ++page)
        {
            GetSoftPageFromJTNetMessage(message, offset, received[side][page].mUpper);
            GetSoftPageFromJTNetMessage(message, offset, received[side][page].mLower);
        }
    // Must be a named local, since the flags pointers below point into it.
    sSoftRotarySceneSafeRecallFilters filter = GetSceneSafeRecallFilter(update);
    // The change record keeps settings flags in mRight even on a surface with one set, so the
    // layout depends on which filter was returned, not only on mRightRotaries.
    const bool ownChanges = update && mTrackingChanges;
    for (int side = 0; side < 2; ++side)
    {
        sSoftPage *pages = side == 0 ? processing : settings;
        const bool *flags = side == 0 ? ProcessingFlags(filter) : SettingsFlags(filter, ownChanges || mRightRotaries);
        bool *changed = side == 0 ? ProcessingFlags(mChangedPages) : SettingsFlags(mChangedPages);
        for (int page = 0; page < PAGES_PER_SIDE; ++page)
        {
            if (!ignoreSafes && flags[page])
                continue;
            // An equal page is skipped so that it is not marked as changed.
            if (received[side][page] == pages[page])
                continue;
            pages[page] = received[side][page];
            if (!update)
                changed[page] = true;
        }
    }
    if (!update)
        InformObjectsOfNewSettings();
    return true;
}

bool cSoftRotaryControlManager::AnyPageChanged() const
{
    for (int page = 0; page < PAGES_PER_SIDE; ++page)
        if (mChangedPages.mLeft[page] || mChangedPages.mRight[page])
            return true;
    return false;
}

// Merges the live pages into the stored status carried by the request and replies with the result.
// If tracking is on and only processing page 1 was edited, the reply holds the live page 1 and the
// other five pages from the request.
void cSoftRotaryControlManager::UpdateCurrentStore(const cJTNetMessage &request)
{
    // With tracking on and no page marked there is nothing to merge, and the requester gets an
    // empty failure reply. With tracking off the update scope decides instead.
    if (mTrackingChanges && !AnyPageChanged())
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    // Working on copies keeps the live pages untouched. The sizes are taken from these arrays
    // because the members are pointers.
    sSoftPage processing[PAGES_PER_SIDE];
    sSoftPage settings[PAGES_PER_SIDE];
    std::memcpy(processing, mProcessingPages, sizeof processing);
    std::memcpy(settings, mSettingsPages, sizeof settings);
    SetStatus(request, true, false, processing, settings);
    GetStatus(request, processing, settings);
}

void cSoftRotaryControlManager::SetTrackingChanges(const cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Cleared when tracking is switched on as well as off, because pages are marked even while
    // tracking is off and older marks would otherwise enter the next update.
    mChangedPages = sSoftRotarySceneSafeRecallFilters{};
}

void cSoftRotaryControlManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message, false, true, mProcessingPages, mSettingsPages); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message, mProcessingPages, mSettingsPages); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaults(); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message, false, false, mProcessingPages, mSettingsPages); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    case PARAM_CURRENT_PROCESSING_PAGE: SetCurrentPage(message, mCurrentProcessingPage); return;
    case PARAM_CURRENT_SETTINGS_PAGE: SetCurrentPage(message, mCurrentSettingsPage); return;
    default: break;
    }
    // The ranges rely on the parameter order: processing pages, settings pages, then the current
    // pages. Method 0x1004, for example, is settings page 0x1004 - 0x1003 = 1.
    if (method >= PARAM_PROCESSING_PAGE_0 && method < PARAM_SETTINGS_PAGE_0)
    {
        TakeSoftPage(message, mProcessingPages, method - PARAM_PROCESSING_PAGE_0, mChangedPages.mLeft);
        return;
    }
    if (method >= PARAM_SETTINGS_PAGE_0 && method < PARAM_CURRENT_PROCESSING_PAGE)
    {
        TakeSoftPage(message, mSettingsPages, method - PARAM_SETTINGS_PAGE_0, mChangedPages.mRight);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Gives a newly linked object the present value of the parameter it linked to, sent to that object
// alone under its own method number. Parameters outside the eight go to the base class.
void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod >= PARAM_PROCESSING_PAGE_0 && sourceMethod < PARAM_SETTINGS_PAGE_0)
    {
        FillPage(mMessage, mProcessingPages[sourceMethod - PARAM_PROCESSING_PAGE_0]);
    }
    else if (sourceMethod >= PARAM_SETTINGS_PAGE_0 && sourceMethod < PARAM_CURRENT_PROCESSING_PAGE)
    {
        FillPage(mMessage, mSettingsPages[sourceMethod - PARAM_SETTINGS_PAGE_0]);
    }
    else if (sourceMethod == PARAM_CURRENT_PROCESSING_PAGE || sourceMethod == PARAM_CURRENT_SETTINGS_PAGE)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(
            sourceMethod == PARAM_CURRENT_PROCESSING_PAGE ? *mCurrentProcessingPage : *mCurrentSettingsPage, 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
