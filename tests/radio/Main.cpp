/*
 * Runs a simulated radio of the chosen version as a program of its own, filled with sample
 * channels and paced at 57600 bit/s.
 */
#include "radio/SimulatedRadio.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    const std::map<std::string, TRadioVersion> versions{{"japan", TRadioVersion::Japan},
                                                        {"general", TRadioVersion::General},
                                                        {"usa", TRadioVersion::Usa},
                                                        {"europe", TRadioVersion::Europe}};
    if (argc != 2 || !versions.contains(argv[1])) {
        std::cerr << "Usage: simulated-radio japan|general|usa|europe\n"
                     "Prints the device on which the radio answers, and runs until it is killed.\n";
        return 2;
    }

    TSimulatedRadio radio(versions.at(argv[1]));
    radio.FillWithSamples();
    radio.PaceTo(57600);
    // The flush of endl matters: a reader on a pipe gets the path before this thread sleeps for
    // good.
    std::cout << radio.DevicePath() << std::endl;
    // The radio answers on its own thread; pause returns after a handled signal, hence the loop.
    for (;;)
        pause();
}
