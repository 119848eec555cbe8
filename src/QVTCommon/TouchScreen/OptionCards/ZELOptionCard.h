// The model of a ZEL network card (always type 2) in one I/O-port slot. It
// mirrors the card status object's redundancy (0x1000) and input routing
// (0x1001), which only the status object feeds, and derives the card's mode
// (0x1002) from them by the shared mode table (Constants/ZELModes.h).
// A pair the table does not hold leaves the mode. A mode set elsewhere sets
// the pair; one outside 0-2 is traced and changes nothing.
//
// Written on the dispatch thread, read on the GUI thread: atomic words.
#pragma once

#include "Constants/ZELModes.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QString>

#include <atomic>
#include <string>

class cZELOptionCard : public cOptionCard
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD P_ENABLE_REDUNDANT = 0x1000;
    static constexpr UWORD P_INPUT_ROUTING_MODE = 0x1001;
    static constexpr UWORD P_MODE = 0x1002;

    cZELOptionCard(UBYTE cardId, UBYTE port, const char *name);

    // Links the unit's card status object (prefix "" for this process).
    void CreateStaticAssignments(const std::string &unitPrefix);

    UBYTE GetPort() const { return mPort; }
    eZELMode GetMode() const { return mMode.load(); }
    bool GetEnableRedundant() const { return mEnableRedundant.load(); }
    eZelInputRoutingMode GetInputRoutingMode() const { return mInputRoutingMode.load(); }
    // A mode outside the table gives the current mode's entry.
    sZELModeInfo GetModeInfo(eZELMode mode) const;
    sZELModeInfo GetCurrentModeInfo() const { return GetModeInfo(GetMode()); }
    // The table's entry of a mode with its untranslated name and
    // description keys; a mode outside the table gives mode 0's entry.
    static sZELModeInfo ModeTableEntry(eZELMode mode);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void UpdateMode();
    void InformOthersOfNewMode();

signals:
    void ModeChanged(eZELMode mode);

private:
    void ModeReceived(cJTNetMessage &message);
    void PublishByte(UWORD parameter, UBYTE value);

    const UBYTE mPort;
    std::atomic<eZELMode> mMode{ZEL_DEFAULT_MODE};
    std::atomic<bool> mEnableRedundant{false};
    std::atomic<eZelInputRoutingMode> mInputRoutingMode{ZEL_INPUTS_SPLIT_OVER_LINKS};
};
