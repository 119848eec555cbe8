// "Soft Rotaries Control Manager": the keeper of the east area's soft
// pages beside the touch screen. There are three processing pages and
// three settings pages, each an upper and a lower block of 14 fields (28
// bytes on the wire), and one current page per side. The pages and the
// current-page numbers are kept in the surface's store and published as
// parameters:
//   0x1000-0x1002  processing pages 0-2 (28 bytes)
//   0x1003-0x1005  settings pages 0-2 (28 bytes)
//   0x1006, 0x1007 current processing and settings page (one byte, 0-2)
// The current pages are linked both ways with the two east page radio
// switch managers. The object takes part in scenes through the base status
// methods (a 169-byte status of version 1 holding the six pages) and does
// not interpret the fields: it stores, compares, persists and forwards.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Surface/SurfaceSceneSafeRecallFilters.h"

#include <functional>

class cNonVolatileStorageManager;

class cSoftRotaryControlManager : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME;
    static constexpr UWORD NUMBER_OF_PARAMETERS = TFTSoftRotaryProtocol::CONTROL_MANAGER_PARAMETERS;
    static constexpr int PAGES_PER_SIDE = 3;
    static constexpr UWORD PARAM_PROCESSING_PAGE_0 = TFTSoftRotaryProtocol::CONTROL_MANAGER_P_FIRST_PROCESSING_PAGE;
    static constexpr UWORD PARAM_SETTINGS_PAGE_0 = TFTSoftRotaryProtocol::CONTROL_MANAGER_P_FIRST_SETTINGS_PAGE;
    static constexpr UWORD PARAM_CURRENT_PROCESSING_PAGE = TFTSoftRotaryProtocol::CONTROL_MANAGER_P_PROCESSING_PAGE;
    static constexpr UWORD PARAM_CURRENT_SETTINGS_PAGE = TFTSoftRotaryProtocol::CONTROL_MANAGER_P_SETTINGS_PAGE;
    static constexpr UBYTE SOFT_ROTARIES_CONTROL_MANAGER_VERSION1 = 1;
    static constexpr int STATUS_LENGTH = 1 + 2 * PAGES_PER_SIDE * sSoftPage::WIRE_SIZE; // 169
    static constexpr UWORD SENTINEL_BEGINNING = 0x521D;
    static constexpr UWORD SENTINEL_END = 0x2314;
    static constexpr const char *PROCESSING_PAGE_SWITCH = SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH_MANAGER;
    static constexpr const char *SETTINGS_PAGE_SWITCH = SurfaceObjectNames::SETTINGS_EAST_PAGE_SWITCH_MANAGER;

    // The scene manager's update scope (only its soft-rotary flags are
    // read); may be empty, and nothing is then in scope.
    using tUpdateScopeFilter = std::function<sSoftRotarySceneSafeRecallFilters()>;

    // `rightRotaries`: the surface has a right set of soft rotaries, whose
    // safes rows keep the settings pages (mRight); a surface with one set
    // keeps each settings page with its processing page's row (mLeft).
    cSoftRotaryControlManager(const char *name, cNonVolatileStorageManager &storage, tUpdateScopeFilter updateScope,
                              bool rightRotaries);
    ~cSoftRotaryControlManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void InformObjectsOfNewSettings();
    // The scene safes: a set flag keeps its page out of a safes-honouring recall.
    void SetRecallSafes(const sSoftRotarySceneSafeRecallFilters &safes) { mRecallSafes = safes; }
    // false: the recall safes; true: the update scope.
    sSoftRotarySceneSafeRecallFilters GetSceneSafeRecallFilter(bool update) const;
    const sSoftRotarySceneSafeRecallFilters &GetChangedPages() const { return mChangedPages; }
    bool IsTrackingChanges() const { return mTrackingChanges; }

    const sSoftPage &GetProcessingPage(int page) const { return mProcessingPages[page % PAGES_PER_SIDE]; }
    const sSoftPage &GetSettingsPage(int page) const { return mSettingsPages[page % PAGES_PER_SIDE]; }
    UBYTE GetCurrentProcessingPage() const { return *mCurrentProcessingPage; }
    UBYTE GetCurrentSettingsPage() const { return *mCurrentSettingsPage; }

    // The wire forms of a block, at a running offset.
    static void GetSoftPageFromJTNetMessage(const cJTNetMessage &message, int &offset, sSoftControlBlock &block);
    static void AddSoftPageToJTNetMessage(cJTNetMessage &message, int &offset, const sSoftControlBlock &block);

private:
    // False, traced, for a payload shorter than a page. The fields are
    // not read here: the east pages and the soft-rotary layer give them
    // their meaning and refuse a page they cannot show.
    bool SetSoftPage(const cJTNetMessage &message, sSoftPage *pages, int page, bool *changed);
    // SetSoftPage, then the message passed on as it came.
    void TakeSoftPage(cJTNetMessage &message, sSoftPage *pages, int page, bool *changed);
    void SetCurrentPage(cJTNetMessage &message, UBYTE *current);
    void GetStatus(const cJTNetMessage &request, const sSoftPage *processing, const sSoftPage *settings);
    // Applies a status to the two page sets; false, traced, when it is
    // short or of another version (nothing is then changed).
    bool SetStatus(const cJTNetMessage &message, bool update, bool ignoreSafes, sSoftPage *processing,
                   sSoftPage *settings);
    void UpdateCurrentStore(const cJTNetMessage &request);
    void SetTrackingChanges(const cJTNetMessage &message);
    void PublishPage(UWORD parameter, const sSoftPage &page);
    void PublishCurrentPage(UWORD parameter, UBYTE page);
    static void FillPage(cJTNetMessage &target, const sSoftPage &page);
    bool AnyPageChanged() const;

    UWORD *mSentinelBeginning = nullptr;
    sSoftPage *mProcessingPages = nullptr;
    sSoftPage *mSettingsPages = nullptr;
    UBYTE *mCurrentProcessingPage = nullptr;
    UBYTE *mCurrentSettingsPage = nullptr;
    UWORD *mSentinelEnd = nullptr;
    sSoftRotarySceneSafeRecallFilters mRecallSafes{};
    sSoftRotarySceneSafeRecallFilters mChangedPages{};
    bool mTrackingChanges = false;
    tUpdateScopeFilter mUpdateScopeFilter;
    bool mRightRotaries;
};
