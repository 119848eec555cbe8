// "Library File Manager": the surface's keeper of processing libraries. It
// holds the libraries of the factory, user and USB stores, keeps each store
// in one "Library.dat" text file, reloads the USB store when a drive comes
// or goes, sends a whole store on request, and applies and passes on its
// clients' create, replace, delete and rename messages.
//
// Messages and sync links arrive on the dispatch thread; it has no lock of
// its own. Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Surface/LibraryKey.h"

#include <QString>

#include <memory>
#include <vector>

class QFile;
class QTextStream;
class cLibraryData;

class cLibraryFileManager : public cNetObject
{
public:
    static constexpr int STORE_COUNT = 3;
    static constexpr UBYTE FILE_VERSION = 2;
    using tLibraryList = std::vector<std::unique_ptr<cLibraryData>>;

    // The library files of the service paths.
    cLibraryFileManager();
    // The factory and user files, and the USB file relative to the drive's
    // folder.
    cLibraryFileManager(const QString &factoryFile, const QString &userFile, const QString &usbRelativeFile);
    ~cLibraryFileManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Show recall: replaces the user store with the libraries of a show's
    // copy of the user file (opened for reading by the caller), rewrites
    // the user file and resends the user store. Dispatch thread.
    void LoadUserLibrariesFromShowFile(QFile &file);

    // Dispatch thread. Null for a location without a store.
    const tLibraryList *GetLibrariesList(eLibraryLocation location) const;
    const cLibraryData *GetLibraryData(const sLibraryKey &key) const;
    // The location's file; empty for USB without a drive.
    QString GetLibraryFilePath(eLibraryLocation location) const;

private:
    void CreateAssignments();
    void ValidateVersionString(eLibraryLocation location);
    void LoadFromTextStreamByVersionString(QTextStream &stream, eLibraryLocation location);
    void AddLibrariesFromFile(QTextStream &stream, eLibraryLocation location, bool legacy);
    void UpdateLibraryFile(eLibraryLocation location);

    // Takes the record when its key is unique in its store; otherwise
    // leaves it with the caller and returns false.
    bool AddLibrary(std::unique_ptr<cLibraryData> &library);
    bool CheckLibraryIsUnique(const sLibraryKey &key) const;
    cLibraryData *FindLibrary(const sLibraryKey &key) const;
    void RemoveLibrariesByLocation(eLibraryLocation location);
    void TraceNotUnique(const sLibraryKey &key) const;

    void Sync(UWORD connectionId, UWORD handle, eLibraryLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void ReSync(eLibraryLocation location);
    static UWORD LibraryMethod(eLibraryLocation location);

    void DeleteLibrary(const cJTNetMessage &message);
    void AddLibrary(const cJTNetMessage &message);
    void UpdateLibrary(const cJTNetMessage &message);
    void USBHotplugChanged(bool present);

    static bool IsStore(eLibraryLocation location)
    {
        return location >= LIBRARY_LOCATION_FACTORY && location <= LIBRARY_LOCATION_USB;
    }

    QString mFilePaths[STORE_COUNT];
    QString mUSBRelativeFile;
    tLibraryList mLibraries[STORE_COUNT];
};
