// CSV files for the show import tests, written into a temporary folder.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CSVImportFiles
{
// A valid show: four sources, three channels.
inline const char *const VALID_SHOW = "<General>,,,,,,,\n"              // 1
                                      "Format,Version\n"                // 2
                                      "Kalix Show Import,0.1\n"         // 3
                                      "<Sources>,,,,,,,\n"              // 4
                                      "Index,System,Location,Socket No,Pad,Gain,48V,Safe\n" // 5
                                      "1,VODAZUV,LOCAL,1,OFF,20,ON,OFF\n"  // 6
                                      "2,VODAZUV,LOCAL,2,OFF,20,OFF,OFF\n" // 7
                                      "3,VODAZUV,LOCAL,4,OFF,30,ON,ON\n"   // 8
                                      "4,VODAZUV,LOCAL,5,ON,10,off,OFF\n"  // 9
                                      "<Input Channels>,,,,,,,\n"          // 10
                                      "Number,Name,Colour,Source\n"        // 11
                                      "1,Kick,RED,1\n"                     // 12
                                      "2,Snare,BLUE,2\n"                   // 13
                                      "3,Keys,GREEN,3\n";                  // 14

class cFiles
{
public:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = mDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }
    QString Path(const QString &name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
};

// The General and Sources sections of a valid file with the given source
// rows, then an Input Channels section with the given channel rows.
inline QByteArray Show(const QByteArray &sourceRows, const QByteArray &channelRows)
{
    return "<General>\nFormat,Version\nKalix Show Import,0.1\n<Sources>\n"
           "Index,System,Location,Socket No,Pad,Gain,48V,Safe\n" +
           sourceRows + "<Input Channels>\nNumber,Name,Colour,Source\n" + channelRows;
}
} // namespace CSVImportFiles
