#pragma once

#include <string>

/// The far end of a cable whose near end is a tty.
class TPseudoTerminal
{
public:
    TPseudoTerminal();
    ~TPseudoTerminal();
    TPseudoTerminal(const TPseudoTerminal&) = delete;
    TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

    const std::string& DevicePath() const { return Path; }

    /// For poll, and for a look at the line settings.
    int FarEnd() const { return Master; }

    /// Neither waits. What the line has no room for is lost.
    void Send(std::string_view bytes) const;
    std::string Receive() const;

    /// The device vanishes, as a USB adapter does.
    void Unplug();

private:
    int Master = -1;
    int Slave = -1; ///< held open, so that the far end sees no hang-up between two users
    std::string Path;
};

/// The open descriptors and the threads of this process, to be compared before and after.
std::pair<long, long> DescriptorsAndThreads();
