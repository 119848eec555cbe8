// The user interface's mirror of one MADI Mk2 card: the receiver status of
// its eight links (0x1000, 97 bytes, from the card) and its configuration
// (0x1002, 56 bytes, both ways), with the card's routing rules applied when
// the user changes a rate, a redundancy or a routing choice.
//
// Links 0 to 7 form the pairs 0 to 3 (pair p: links 2p and 2p + 1); the
// 128 inputs and outputs are handled in four blocks of 32. A redundant pair
// works as one link, its odd link mirroring the even one.
//
// Messages arrive on the dispatch thread and are only copied into queued
// signals; all state lives on the GUI thread. Created and deleted under the
// dispatch lock (hold it in a tNetObjectPtr).
#pragma once

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QObject>

#include <array>

class cPortBPlusMADIMk2UIStatus : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eRateMode
    {
        RATE_48K = 0,
        RATE_96K_HIS = 1,
        RATE_96K_SMUX = 2,
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD P_LINK_STATUS = OptionCardProtocol::MADI_MK2_STATUS_P_LINK_STATUS;
    static constexpr UWORD P_CONFIGURATION = OptionCardProtocol::MADI_MK2_STATUS_P_CONFIGURATION;
    static constexpr int LINKS = 8;
    static constexpr int LINK_PAIRS = 4;
    static constexpr int BLOCKS = 4;
    static constexpr int STATUS_LENGTH = 97;
    static constexpr int STATUS_LINK_BYTES = 12;
    static constexpr int CONFIGURATION_LENGTH = OptionCardProtocol::MADI_MK2_CONFIGURATION_LENGTH;

    // With an empty card name, no link is made.
    cPortBPlusMADIMk2UIStatus(const char *name, const char *cardObjectName);
    ~cPortBPlusMADIMk2UIStatus() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    UBYTE GetStatusChannelCount(UBYTE link) const;
    bool GetStatusSymbolError(UBYTE link) const;
    bool GetStatusSignalOK(UBYTE link) const;
    bool GetStatusClockOK(UBYTE link) const;
    bool GetStatusStreamLock(UBYTE link) const;
    bool GetStatusStreamOK(UBYTE link) const;
    bool GetStatusParityError(UBYTE link) const;
    bool GetStatusParityInverted(UBYTE link) const;
    bool GetStatusParityStuckLow(UBYTE link) const;
    bool GetStatusParityStuckHigh(UBYTE link) const;
    bool GetStatusValidInverted(UBYTE link) const;
    bool GetStatusActiveInverted(UBYTE link) const;
    bool GetIgnoreParity(UBYTE link) const;
    bool GetIgnoreValid(UBYTE link) const;
    bool GetIgnoreActive(UBYTE link) const;
    bool GetIgnoreSymbolErrors(UBYTE link) const;
    eRateMode GetRateMode(UBYTE link) const;
    UBYTE GetOutputBlockIndex(UBYTE link) const;
    bool GetEnableRedundant(UBYTE pair) const;
    UBYTE GetInputBlockSource(UBYTE block) const;

    void SetRateMode(UBYTE pair, UBYTE mode);
    void SetEnableRedundant(UBYTE pair, bool on);
    void SetInputBlockSourceLink(UBYTE block, UBYTE link);
    void SetLinkOutputStartBlock(UBYTE link, UBYTE block);
    void SetIgnoreParity(UBYTE link, bool on);
    void SetIgnoreValid(UBYTE link, bool on);
    void SetIgnoreActive(UBYTE link, bool on);
    void SetIgnoreSymbolErrors(UBYTE link, bool on);

    // The whole configuration to the card; nothing while one from the card
    // is being applied.
    void SendConfig();

    void NormalizeInputRoutingForRedundantChange(UBYTE pair);
    void NormalizeInputRoutingForRateChange(UBYTE pair);
    void NormalizeOutputRoutingForRateChange(UBYTE pair);

signals:
    void SetMADIStatusSignal(cJTNetMessage message);
    void SetConfigSignal(cJTNetMessage message);
    void StatusChannelCountChanged(UBYTE LinkIndex);
    void StatusSymbolErrorChanged(UBYTE LinkIndex);
    void StatusSignalOKChanged(UBYTE LinkIndex);
    void StatusClockOKChanged(UBYTE LinkIndex);
    void StatusStreamLockChanged(UBYTE LinkIndex);
    void StatusStreamOKChanged(UBYTE LinkIndex);
    void StatusParityErrorChanged(UBYTE LinkIndex);
    void StatusParityInvertedChanged(UBYTE LinkIndex);
    void StatusParityStuckLowChanged(UBYTE LinkIndex);
    void StatusParityStuckHighChanged(UBYTE LinkIndex);
    void StatusValidInvertedChanged(UBYTE LinkIndex);
    void StatusActiveInvertedChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);
    void IgnoreParityChanged(UBYTE LinkIndex);
    void IgnoreValidChanged(UBYTE LinkIndex);
    void IgnoreActiveChanged(UBYTE LinkIndex);
    void IgnoreSymbolErrorsChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);

public slots:
    void SetMADIStatus(cJTNetMessage message);
    void SetConfig(cJTNetMessage message);

private:
    // The receiver flags in the order of the status message.
    enum eStatusFlag
    {
        SYMBOL_ERROR,
        SIGNAL_OK,
        CLOCK_OK,
        STREAM_LOCK,
        STREAM_OK,
        PARITY_ERROR,
        PARITY_INVERTED,
        PARITY_STUCK_LOW,
        PARITY_STUCK_HIGH,
        VALID_INVERTED,
        ACTIVE_INVERTED,
        STATUS_FLAGS
    };
    // The ignore switches in the order of the configuration message.
    enum eIgnoreFlag
    {
        IGNORE_PARITY,
        IGNORE_VALID,
        IGNORE_ACTIVE,
        IGNORE_SYMBOL_ERRORS,
        IGNORE_FLAGS
    };
    using tLinkSignal = void (cPortBPlusMADIMk2UIStatus::*)(UBYTE);

    void CreateAssignments(const char *cardObjectName);
    static bool LinkInRange(UBYTE link);
    bool StatusFlag(UBYTE link, eStatusFlag flag) const;
    bool IgnoreFlag(UBYTE link, eIgnoreFlag flag) const;
    void SetIgnoreFlag(UBYTE link, eIgnoreFlag flag, bool on);
    // Whether the link runs at 48 kHz; a link out of range is traced and
    // counts as 48 kHz.
    bool RunsAt48k(UBYTE link) const;
    void StoreBlockSource(UBYTE block, UBYTE link);
    void StoreStartBlock(UBYTE link, UBYTE block);
    void StoreRedundant(UBYTE pair, bool on);
    void StoreRateMode(UBYTE link, eRateMode mode);

    struct sLinkStatus
    {
        UBYTE mChannelCount = 0;
        std::array<bool, STATUS_FLAGS> mFlags{};
    };
    struct sLinkConfiguration
    {
        UBYTE mStartBlock = 0;
        std::array<bool, IGNORE_FLAGS> mIgnore{};
        eRateMode mRateMode = RATE_48K;
    };

    std::array<sLinkStatus, LINKS> mStatus{};
    std::array<sLinkConfiguration, LINKS> mLinks{};
    std::array<bool, LINK_PAIRS> mRedundant{{true, true, true, true}};
    std::array<UBYTE, BLOCKS> mBlockSource{};
    bool mApplyingConfig = false;
};
