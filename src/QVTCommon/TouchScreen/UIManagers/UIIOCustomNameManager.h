// The screens' mirror of every custom I/O name, "UI IO Custom Name Manager":
// the rack's three I/O ports and two remote I/O box links and the surface's
// two I/O ports and remote I/O box link, each linked (sync, bidirectional)
// to the rack's or the surface's custom-name object. The I/O options screen
// renames through the setters; the patching matrices ask
// GetCustomLocationName and refresh on IOCustomNameChanged.
//
// Names travel as Latin-1 both ways, so a name reads back as it was stored.
//
// Threads: setters and getters on the GUI thread, messages on the dispatch
// thread; the names and the enable flag are guarded by one mutex, and a
// setter informs the links under the dispatch lock it takes itself.
// IOCustomNameChanged is emitted on whichever thread made the change.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <array>

class cUIIOCustomNameManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD PARAM_IO_PORT_1 = 0x1000;
    static constexpr UWORD PARAM_IO_PORT_2 = 0x1001;
    static constexpr UWORD PARAM_IO_PORT_3 = 0x1002;
    static constexpr UWORD PARAM_IO_PORT_4 = 0x1003;
    static constexpr UWORD PARAM_IO_PORT_5 = 0x1004;
    static constexpr UWORD PARAM_PX_12 = 0x1005;
    static constexpr UWORD PARAM_PX_34 = 0x1006;
    static constexpr UWORD PARAM_PX_56 = 0x1007;
    static constexpr int NUMBER_OF_NAMES = 8;
    static const char *const OBJECT_NAME; // "UI IO Custom Name Manager"

    // The prefixes name the units' objects ("" for this process). Takes the
    // dispatch lock itself.
    explicit cUIIOCustomNameManager(const char *name = OBJECT_NAME, const char *rackPrefix = "",
                                    const char *surfacePrefix = "");
    ~cUIIOCustomNameManager() override;

    QString GetIOPort1CustomName() const { return NameOf(PARAM_IO_PORT_1); }
    QString GetIOPort2CustomName() const { return NameOf(PARAM_IO_PORT_2); }
    QString GetIOPort3CustomName() const { return NameOf(PARAM_IO_PORT_3); }
    QString GetIOPort4CustomName() const { return NameOf(PARAM_IO_PORT_4); }
    QString GetIOPort5CustomName() const { return NameOf(PARAM_IO_PORT_5); }
    QString GetPX12CustomName() const { return NameOf(PARAM_PX_12); }
    QString GetPX34CustomName() const { return NameOf(PARAM_PX_34); }
    QString GetPX56CustomName() const { return NameOf(PARAM_PX_56); }

    // GUI thread. Nothing when the text equals the name; otherwise the name
    // becomes the text cut to 18 characters, IOCustomNameChanged goes out
    // and the new name goes to the rack or the surface.
    void SetIOPort1CustomName(const QString &text) { SetName(PARAM_IO_PORT_1, text); }
    void SetIOPort2CustomName(const QString &text) { SetName(PARAM_IO_PORT_2, text); }
    void SetIOPort3CustomName(const QString &text) { SetName(PARAM_IO_PORT_3, text); }
    void SetIOPort4CustomName(const QString &text) { SetName(PARAM_IO_PORT_4, text); }
    void SetIOPort5CustomName(const QString &text) { SetName(PARAM_IO_PORT_5, text); }
    void SetPX12CustomName(const QString &text) { SetName(PARAM_PX_12, text); }
    void SetPX34CustomName(const QString &text) { SetName(PARAM_PX_34, text); }
    void SetPX56CustomName(const QString &text) { SetName(PARAM_PX_56, text); }

    bool GetCustomNamesEnabled() const;
    // The custom name of the location while names are enabled and it has
    // one; otherwise the location's standard short name.
    QString GetCustomLocationName(cSocket::eSocketLocation location) const;
    // The location a name parameter belongs to (LOC_VIRTUAL_SOUND_CHECK for
    // none of the eight).
    static cSocket::eSocketLocation ParameterToLocation(UWORD parameter);

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void SetCustomNamesEnabled(bool enabled);

signals:
    void IOCustomNameChanged(cSocket::eSocketLocation Location);

private:
    static bool IsName(UWORD parameter) { return parameter >= PARAM_IO_PORT_1 && parameter <= PARAM_PX_56; }
    QString NameOf(UWORD parameter) const;
    void SetName(UWORD parameter, const QString &text);
    void SendNameChange(const QString &text, UWORD parameter);
    // Dispatch thread: true when the message's name differs and was stored.
    bool SetNameChanged(UWORD parameter, const cJTNetMessage &message);
    void CreateAssignments(const char *rackPrefix, const char *surfacePrefix);

    mutable QMutex mMutex; // guards the names and the flag
    std::array<QString, NUMBER_OF_NAMES> mNames;
    bool mCustomNamesEnabled = false;
};
