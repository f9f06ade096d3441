// How much longer a transfer takes than the line itself needs: each dialog against a full radio paced at
// 57600 bit/s, beside a bare replay of the same lines with the same pauses.

#include "platform/Look.h"
#include "platform/Settings.h"
#include "radio/SimulatedRadio.h"
#include "transfer/Read.h"
#include "transfer/Write.h"

#include <QApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

constexpr double AllowedRatio = 1.05;

/// A transfer that ends in a message has measured nothing, and nobody is there to close the box.
class TFailingPrompter : public TPrompter
{
    TAnswer Show(const TMessage& message) override { qFatal("%s", qPrintable(message.Text)); }
};

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Blocking writes and reads, on the line as the dialog has left it.
void Replay(const std::string& device, const std::vector<std::string>& commands)
{
    const int tty = open(device.c_str(), O_RDWR | O_NOCTTY);
    for (const std::string& command : commands) {
        if (command.starts_with("NAR"))
            std::this_thread::sleep_for(75ms);
        const std::string line = command + '\r';
        if (write(tty, line.data(), line.size()) != std::ssize(line))
            throw std::runtime_error("the replay cannot write");
        if (command.empty()) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        std::array<char, 256> reply;
        for (ssize_t count = 0; count == 0 || reply[count - 1] != '\r';) {
            count = read(tty, reply.data(), reply.size());
            if (count <= 0)
                throw std::runtime_error("the replay cannot read");
        }
    }
    close(tty);
}

bool Measure(const char* market, TTransferForm& form, TSimulatedRadio& radio)
{
    const double dialog = SecondsOf([&] { form.Run({ScopeAll, 1, 4}); });
    const std::vector<std::string> commands = radio.TakeCommands();
    const double replay = SecondsOf([&] { Replay(radio.DevicePath(), commands); });
    radio.TakeCommands();
    std::printf("%-7s %-6s %4zu lines  dialog %6.3f s  replay %6.3f s  ratio %.3f\n", market,
                qPrintable(form.windowTitle()), commands.size(), dialog, replay, dialog / replay);
    return dialog / replay <= AllowedRatio;
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ApplyApplicationLook();
    const TFailingPrompter prompter;

    TRadioImage image;
    TReadForm readForm(nullptr, image);
    TWriteForm writeForm(nullptr, image);
    readForm.grab(); // loads the fonts, as the main window has done long before any transfer
    bool fastEnough = true;
    for (const auto& [market, version] :
         {std::pair{"U.S.A.", TRadioVersion::Usa}, {"Europe", TRadioVersion::Europe}}) {
        TSimulatedRadio radio(version);
        radio.FillWithSamples(MemoryChannelCount);
        radio.PaceTo(57600);
        image = {};
        TSettings().Write("Ports/COM1", radio.DevicePath().c_str());
        fastEnough &= Measure(market, readForm, radio);
        fastEnough &= Measure(market, writeForm, radio);
    }
    return fastEnough ? 0 : 1;
}
