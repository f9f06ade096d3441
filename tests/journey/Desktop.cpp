/*
 * Sets up a private X display with a window manager, starts programs on it and drives them through
 * xdotool. SetUp must bring up the server before the window manager, as DISPLAY is known only
 * then. Each process started goes into one list, from which Output removes its tool again and
 * which TearDown empties.
 */
#include "journey/Desktop.h"

#include <QFile>

void TDesktopTest::SetUp()
{
    Environment.insert("QT_QPA_PLATFORM", "xcb");
    Environment.insert("LC_ALL", "C.UTF-8");
    Environment.insert("HOME", Folder.path());
    Environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Folder.filePath("no-bus"));
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE",
                             "SESSION_MANAGER"})
        Environment.remove(name);

    // With -displayfd the server picks a free display number itself and writes it to descriptor 1,
    // its standard output. The line read below is thus both the number and the sign that it is up.
    QProcess& server =
        Spawn("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    Await("the X server", [&] { return server.canReadLine(); });
    Environment.insert("DISPLAY", ':' + server.readLine().trimmed());

    const QString ready = Folder.filePath("window-manager-is-up");
    // Openbox runs the startup command once it manages windows, so the file marks that moment.
    Spawn("openbox", {"--startup", "touch " + ready});
    Await("the window manager", [&] { return QFile::exists(ready); });
}

void TDesktopTest::TearDown()
{
    // The last started ends first, so the X server outlives its clients.
    for (; !Processes.empty(); Processes.pop_back()) {
        Processes.back().terminate();
        Processes.back().waitForFinished();
    }
}

QProcess& TDesktopTest::Spawn(const QString& program, const QStringList& arguments)
{
    // A list keeps its elements in place, so references given out earlier survive later starts and
    // the removal of tools.
    QProcess& process = Processes.emplace_back();
    process.setProcessEnvironment(Environment);
    process.setWorkingDirectory(Folder.path());
    if (program == ZEP_PROGRAM)
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    return process;
}

QByteArray TDesktopTest::Output(const QString& tool, const QStringList& arguments)
{
    QProcess& process = Spawn(tool, arguments);
    if (!process.waitForFinished())
        throw std::runtime_error(tool.toStdString() + " does not end");
    QByteArray output = process.readAllStandardOutput();
    // The tool is still the last entry here, so this removes no other process.
    Processes.pop_back();
    return output;
}

void TDesktopTest::Exit(QProcess& program)
{
    Keys("alt+f x");
    Await("the program's end", [&] { return program.state() == QProcess::NotRunning; });
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

void TDesktopTest::Await(const std::string& what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw std::runtime_error("waited in vain for " + what);
}

void TDesktopTest::AwaitWindow(const QString& title)
{
    Await("the window " + title.toStdString(), [&] {
        // xdotool ends the name with a line feed, and the whole title must match.
        return Output("xdotool", {"getwindowfocus", "getwindowname"}) == title.toUtf8() + '\n';
    });
}
