/*
 * Checks that a port switches on its driver's low-latency flag while it is open and puts the old
 * flags back on closing. The ioctl wrapper answers the two serial-settings requests from Driver
 * while that holds a value, and passes the rest to the real call. The test fills Driver anew for
 * each case, opens and closes a port on a pseudo-terminal, and compares the flags and the number
 * of write requests.
 */
#include "serial/PortComm.h"

#include "platform/Settings.h"
#include "radio/PseudoTerminal.h"
#include "support/GuiTest.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdarg>

namespace {

/// The serial settings that a cable's driver has and a pseudo-terminal lacks.
struct TDriver
{
    serial_struct Settings{};
    bool Refuses = false;
    int Requests = 0;
};

std::optional<TDriver> Driver;

} // namespace

// The linker sends every ioctl of the program here.
extern "C" int __real_ioctl(int descriptor, unsigned long request, ...);
extern "C" int __wrap_ioctl(int descriptor, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if ((request != TIOCGSERIAL && request != TIOCSSERIAL) || !Driver)
        return __real_ioctl(descriptor, request, argument);

    auto& settings = *static_cast<serial_struct*>(argument);
    if (request == TIOCGSERIAL) {
        settings = Driver->Settings;
        return 0;
    }
    // Counted ahead of the refusal, so a refused request counts too.
    ++Driver->Requests;
    if (Driver->Refuses) {
        errno = EPERM;
        return -1;
    }
    Driver->Settings = settings;
    return 0;
}

namespace {

using LowLatency = TGuiTest;

TEST_F(LowLatency, HoldsWhileThePortIsOpenAndNothingElseChanges)
{
    struct TCase
    {
        int Before;
        bool Refuses;
        int WhileOpen;
        int Requests;
    };
    constexpr int Other = ASYNC_SKIP_TEST;
    constexpr int Both = Other | ASYNC_LOW_LATENCY;
    // Opening sets the flag and closing clears it: 2 requests. A flag that is already set needs
    // none, and after a refused attempt there is nothing to undo, so 1.
    const TCase cases[] = {{Other, false, Both, 2}, {Both, false, Both, 0}, {Other, true, Other, 1}};

    const TPseudoTerminal cable;
    TSettings().Write("Ports/COM1", cable.DevicePath().c_str());
    TPortComm port;
    for (const auto& [before, refuses, whileOpen, requests] : cases) {
        serial_struct& settings = Driver.emplace(TDriver{.Refuses = refuses}).Settings;
        settings.flags = before;
        settings.closing_wait = 3000;
        EXPECT_TRUE(port.CheckCommportValid("COM1"));
        EXPECT_EQ(Driver->Requests, 0);

        port.OpenCommport();
        EXPECT_EQ(settings.flags, whileOpen);
        port.CloseCommport();
        EXPECT_EQ(settings.flags, before);
        EXPECT_EQ(settings.closing_wait, 3000);
        EXPECT_EQ(Driver->Requests, requests);
    }
    Driver.reset();
}

} // namespace
