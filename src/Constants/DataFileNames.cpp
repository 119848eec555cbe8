#include "Constants/DataFileNames.h"

#include <QString>

const QString LIBRARY_FILE_NAME = QStringLiteral("Library.dat");
const QString TAGS_FILE_NAME = QStringLiteral("tags.xml");
const QString MAP_FILE_NAME = QStringLiteral("map.xml");
const QString HELP_VERSION_FILE_NAME = QStringLiteral("Version.txt");
const QString CUSTOM_METERING_FILE_NAME = QStringLiteral("Custom%1.dat");
const QString CUELIST_FILE_NAME = QStringLiteral("Cuelist.dat");
const QString LAST_LOADED_CUELIST_FILE_NAME = QStringLiteral("LastLoadedCuelist.dat");
const QString CHANNEL_QUICK_NAME_FILE_NAME = QStringLiteral("ChannelQuickName.dat");
const QString PREFERENCES_FILE_NAME = QStringLiteral("Preferences.dat");
const QString SCENE_UPDATE_FILTERS_FILE_NAME = QStringLiteral("SceneUpdateFilters.dat");
const QString USER_PROFILE_NAME_FORMAT = QStringLiteral("User %1");
const QString USER_PROFILE_EXTENSION = QStringLiteral("prof");
const QString EXTERNAL_SCREEN_APP_TYPE_FILE_NAME = QStringLiteral("ExternalScreenAppType.dat");
const QString EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME = QStringLiteral("ExternalScreenVGAOffset.dat");
const QString SHOW_VERSION_FILE_NAME = QStringLiteral("Version.dat");
