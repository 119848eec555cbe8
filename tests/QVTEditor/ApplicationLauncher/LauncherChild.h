// Runs one test of this test program in a copy of it with a temporary HOME,
// since the file locations are fixed from HOME when a process loads. Each
// copy listens on a free loopback port of its own, so that it never meets
// another program's listener. `childEnv` is set in the copy, so that the
// test knows it is the copy.
#pragma once

#include "Support/WaitLimits.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>

// The copy's exit status, -1 when it crashed or outlived `limitMs`.
inline int RunTestInChild(const char *childEnv, const char *testName, QByteArray &output,
                          int limitMs = WaitLimits::BootMs() + WaitLimits::EndMs())
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("KV_LOOPBACK_ONLY"), QStringLiteral("1"));
    {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, 0))
            environment.insert(QStringLiteral("KV_TCP_PORT"), QString::number(probe.serverPort()));
    }
    environment.insert(QLatin1String(childEnv), QStringLiteral("1"));
    // Qt's offscreen platform and QtQuick keep a few objects to process exit
    // that no program code can free; the child is here for behaviour.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=*") + QLatin1String(testName)});
    if (!child.waitForFinished(limitMs))
        child.kill();
    child.waitForFinished(10000);
    output = child.readAll();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}
