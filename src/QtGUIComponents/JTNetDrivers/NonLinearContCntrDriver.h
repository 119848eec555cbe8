// A continuous parameter whose word follows a rising table while its
// control moves in even steps: the controller value C (the parameter's own
// word, 0x1000) and the linear value X (C's index in the table, 0x1004)
// are kept together. The driver is the side the GUI reads and writes; its
// net object exposes both values, relays them and polls the driver on
// every tick.
// Threads: the driver's operations run on the dispatch thread (or on the
// GUI thread under the dispatch lock); values are single words.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/NetObject.h"

class cNonLinearLookup;

class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    // The table is not owned and must not be null. With a name the net
    // object is made (under the dispatch lock); without one the driver
    // cannot be linked.
    cNonLinearContCntrDriver(const char *name, const cNonLinearLookup *table);
    ~cNonLinearContCntrDriver() override;

    // Queue links with the system builder, sync set; need the net object.
    virtual void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool bidirectional);
    virtual void ReverseLink(const char *destinationName, UWORD destinationParameter, UBYTE remove,
                             bool bidirectional);
    // After the driver changed X.
    virtual void InternalValueChanged() {}
    // At the start of every tick, so a control can write its position in.
    virtual void SyncControl() {}

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    UWORD RangeLimitLinearValue(UWORD value) const;
    // The table entry of an index, the index held to the table's end and
    // the entry to the controller range.
    UWORD EntryForIndex(UWORD index) const;

    void SetLinearValue(UWORD value);
    void FlushLinearValueTodBValue(UWORD value);
    void SetAndFlushLinearValueToNonLinearValue(UWORD value);
    void SyncLinearValue(UWORD value) { SetAndFlushLinearValueToNonLinearValue(value); }
    void WritedBControllerValue(UWORD value);
    void SetAndFlushNonLinearValueToLinearValue(UWORD value);
    void FlushdBValueToLinearValue();
    // Narrows the steps the control may take (held to the table).
    void SetLinearLimits(UWORD lower, UWORD upper);

    UWORD GetControllerValue() const { return mControllerValue; }
    UWORD GetLinearValue() const { return mLinearValue; }
    UWORD GetLowerLinearLimit() const { return mLowerLinearLimit; }
    UWORD GetUpperLinearLimit() const { return mUpperLinearLimit; }
    const cNonLinearLookup *GetTable() const { return mTable; }

protected:
    // For the net object's handlers: X set with the control told.
    void StoreLinearValue(UWORD value);

private:
    UWORD ClampController(UWORD value) const;
    void ApplyControllerValue(UWORD value);

    friend class cNonLinearContCntrNetObject;

    const cNonLinearLookup *mTable;
    UWORD mControllerValue;
    UWORD mLinearValue = 0;
    UWORD mLowerLinearLimit = 0;
    UWORD mUpperLinearLimit;
};

class cNonLinearContCntrNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD M_CONTROLLER_VALUE = PARAMETER_BASE + 0;
    static constexpr UWORD M_CONTROLLER_TOUCHED = PARAMETER_BASE + 1;
    static constexpr UWORD M_CONTROLLER_RANGE = PARAMETER_BASE + 2;
    static constexpr UWORD M_CONTROLLER_RELAYED = PARAMETER_BASE + 3;
    static constexpr UWORD M_LINEAR_VALUE = PARAMETER_BASE + 4;
    static constexpr UWORD M_LINEAR_RANGE = PARAMETER_BASE + 5;

    cNonLinearContCntrNetObject(const char *name, cNonLinearContCntrDriver *driver);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();

private:
    void FillRange(cJTNetMessage &message, UWORD lower, UWORD upper) const;

    cNonLinearContCntrDriver *mDriver;
    UWORD mLastControllerValue = 0;
    UWORD mLastLinearValue = 0;
    bool mFirstTick = true;
};
