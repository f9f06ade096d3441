#pragma once

#include "support/GuiTest.h"

#include <QProcess>

#include <list>

/// An X server and a window manager of the test's own, on which the built program is worked with real keys.
/// Whatever does not come about in time throws.
class TDesktopTest : public TGuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts something on the desktop; it is ended with the test.
    QProcess& Spawn(const QString& program, const QStringList& arguments = {});

    /// Runs a tool on the desktop and gives its output.
    QByteArray Output(const QString& tool, const QStringList& arguments);

    QProcess& StartProgram(const QStringList& arguments = {}) { return Spawn(ZEP_PROGRAM, arguments); }

    /// Leaves through the File menu, with nothing left to save.
    void Exit(QProcess& program);

    static void Await(const std::string& what, const std::function<bool()>& condition);
    void AwaitWindow(const QString& title);

    /// Key names as xdotool knows them, with blanks between them.
    void Keys(const QString& keys) { Output("xdotool", QStringList{"key"} + keys.split(' ')); }
    void Type(const QString& text) { Output("xdotool", {"type", "--", text}); }

private:
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    std::list<QProcess> Processes;
};
