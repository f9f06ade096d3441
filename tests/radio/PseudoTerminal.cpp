/*
 * Makes a pseudo-terminal whose slave path can be opened like a serial device, while the test
 * reads and writes at the master. Both ends stay open from construction until Unplug or the
 * destructor.
 */
#include "radio/PseudoTerminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

// O_NONBLOCK is what lets Send and Receive return at once.
TPseudoTerminal::TPseudoTerminal() : Master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    std::array<char, 64> name{};
    if (Master < 0 || unlockpt(Master) != 0 || ptsname_r(Master, name.data(), name.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
    Path = name.data();
    Slave = open(Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);

    // No echo, as on a cable. The rest of raw mode is left for the user of the tty to get right.
    termios mode{};
    tcgetattr(Slave, &mode);
    mode.c_lflag &= ~ECHO;
    tcsetattr(Slave, TCSANOW, &mode);
}

TPseudoTerminal::~TPseudoTerminal()
{
    Unplug();
}

void TPseudoTerminal::Send(std::string_view bytes) const
{
    [[maybe_unused]] const ssize_t sent = write(Master, bytes.data(), bytes.size());
}

std::string TPseudoTerminal::Receive() const
{
    std::array<char, 4096> bytes;
    const ssize_t count = read(Master, bytes.data(), bytes.size());
    // With nothing to read, count is -1 and the result is empty.
    return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

void TPseudoTerminal::Unplug()
{
    // A second call does nothing, so the destructor may follow an explicit Unplug.
    if (Master < 0)
        return;
    close(std::exchange(Master, -1));
    close(Slave);
}

std::pair<long, long> DescriptorsAndThreads()
{
    // Listing the descriptors opens one itself; it is in both counts and cancels out in a
    // comparison.
    const auto entries = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    return {entries("/proc/self/fd"), entries("/proc/self/task")};
}
