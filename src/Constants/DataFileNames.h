// Names of data files. The writer of a file and the archiver that packs it into
// a show use the same constant. "%1" is a QString::arg placeholder.
#pragma once

class QString;

extern const QString LIBRARY_FILE_NAME;
extern const QString TAGS_FILE_NAME;
extern const QString MAP_FILE_NAME;
extern const QString HELP_VERSION_FILE_NAME;
extern const QString CUSTOM_METERING_FILE_NAME;
extern const QString CUELIST_FILE_NAME;
extern const QString LAST_LOADED_CUELIST_FILE_NAME;
extern const QString CHANNEL_QUICK_NAME_FILE_NAME;
extern const QString PREFERENCES_FILE_NAME;
extern const QString SCENE_UPDATE_FILTERS_FILE_NAME;
extern const QString USER_PROFILE_NAME_FORMAT;
extern const QString USER_PROFILE_EXTENSION;
extern const QString EXTERNAL_SCREEN_APP_TYPE_FILE_NAME;
extern const QString EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME;
extern const QString SHOW_VERSION_FILE_NAME;
