// The console's operator preferences, "Preferences Manager": one parameter
// per preference, kept in the text file "Preferences.dat" and announced to
// every linked object on change.
//
// Dispatch thread, or a thread holding the dispatch lock, for every call
// except the getters and ControlBlocked, which any thread may call.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"

#include <QString>
#include <array>
#include <atomic>

class QTextStream;
class cPEQWidthLatchDriver;

class cPreferencesManager : public cNetObject
{
public:
    static constexpr int FILE_VERSION = 6;
    static const char *const OBJECT_NAME; // "Preferences Manager"

    // `driver` may be null. `filePath` defaults to the program's preferences
    // file. Loads the file (writing the defaults when there is none).
    explicit cPreferencesManager(cPEQWidthLatchDriver *driver, const QString &filePath = DefaultFilePath());
    ~cPreferencesManager() override;
    cPreferencesManager(const cPreferencesManager &) = delete;
    cPreferencesManager &operator=(const cPreferencesManager &) = delete;

    static QString DefaultFilePath();

    // Applies a preferences text, announcing each change. False when the
    // text was invalid: everything is then back at its default and the file
    // is rewritten.
    bool ReadFile(QTextStream &stream);
    void WriteFile();
    // A show's copy of the file: read, written to this unit's file, and the
    // PEQ width latch passed to the switch driver.
    void LoadFromShowFile(QTextStream &stream);
    // Any thread: tells the linked objects that a control was refused.
    void ControlBlocked();
    void SetPEQWidthLatchOnSwitch(bool latching);
    // Every preference to its default, announcing those that change.
    void SetDefaults();

    // Any thread. 0 for an id that holds no value.
    UBYTE GetPreference(UWORD id) const;
    bool GetBoolPreference(UWORD id) const { return GetPreference(id) != 0; }
    const QString &GetFilePath() const { return mFilePath; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // One line of the stream into a preference; `error` set on a bad line.
    void LoadPreference(QTextStream &stream, UWORD id, bool &error);
    // Stores a value, announcing it when it changed.
    void LoadPreference(UWORD id, UBYTE value);
    // From byte 0 of a message: stored, written and forwarded when changed.
    void SetPreference(UWORD id, const cJTNetMessage &message);
    void Announce(UWORD id, UBYTE value);

    cPEQWidthLatchDriver *mDriver;
    QString mFilePath;
    std::array<std::atomic<UBYTE>, NUMBER_OF_PREFERENCE_PARAMETERS> mValues;
};
