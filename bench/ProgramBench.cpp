// What the program costs: its start, its memory, its rest and a refresh. It needs an X display of its own.

#include "app/Application.h"
#include "platform/Look.h"
#include "platform/Settings.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <iostream>

namespace {

// Odd, so that the sorted times have a true middle: 21 / 2 = 10, with ten values on either side.
constexpr int Rounds = 21;

// Needs at least one value, or the index lands outside the vector. It sorts its own copy, so the
// caller's order stays.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

/// A program on the display, with the X server telling when its windows appear.
class TWatchedProgram
{
public:
    TWatchedProgram()
    {
        // The root window reports the mapping of its children, and top-level windows are that. It
        // is asked before Start runs, so the first window cannot come up unnoticed.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Display)).data->root;
        xcb_change_window_attributes(Display, root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(Display);
    }

    ~TWatchedProgram()
    {
        // Waits for the end, so that the next round does not run beside a dying program.
        Process.kill();
        Process.waitForFinished();
        xcb_disconnect(Display);
    }

    /// Returns when the first window is there.
    void Start(const QString& program, const QStringList& arguments = {})
    {
        Process.start(program, arguments);
        AwaitWindow();
    }

    void AwaitWindow() const
    {
        // Events queue up, so each call uses up one mapping and a second call waits for another
        // window. Other events are skipped. A null event means that the connection is lost, and it
        // ends the wait too.
        for (bool mapped = false; !mapped;) {
            xcb_generic_event_t* event = xcb_wait_for_event(Display);
            mapped = event == nullptr || event->response_type == XCB_MAP_NOTIFY;
            std::free(event);
        }
    }

    // The second field of statm counts resident pages: 12800 pages of 4096 bytes make 50 MiB.
    double ResidentMebibytes() const { return Numbers("statm").at(1).toDouble() * 4096 / (1024 * 1024); }

    // Adds up the nanoseconds on the CPU that stand first in the schedstat of each living thread.
    // A thread that ends between two calls takes its share out of the sum.
    double CpuMilliseconds() const
    {
        double nanoseconds = 0;
        for (const QString& thread : QDir(ProcFile("task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            nanoseconds += Numbers("task/" + thread + "/schedstat").at(0).toDouble();
        return nanoseconds / 1e6;
    }

private:
    QString ProcFile(const QString& name) const
    {
        return QString("/proc/%1/%2").arg(Process.processId()).arg(name);
    }

    QList<QByteArray> Numbers(const QString& name) const
    {
        QFile file(ProcFile(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().split(' ');
    }

    xcb_connection_t* Display = xcb_connect(nullptr, nullptr);
    QProcess Process;
};

void MeasureStart()
{
    std::vector<double> empty;
    std::vector<double> program;
    for (int round = 0; round < Rounds; ++round) {
        // The two programs take turns within a round, so a drift in the machine's speed falls on
        // both medians.
        for (const auto& [path, times] : {std::pair{ZEP_EMPTY_WINDOW, &empty}, {ZEP_PROGRAM, &program}}) {
            TWatchedProgram watched;
            times->push_back(Milliseconds([&, file = path] { watched.Start(file); }));
        }
    }
    std::cout << "first window: " << Median(program) << " ms, an empty Qt window: " << Median(empty)
              << " ms, ratio " << Median(program) / Median(empty) << '\n';
}

void MeasureRest()
{
    TWatchedProgram watched;
    watched.Start(ZEP_PROGRAM, {QString::fromStdString(FixturePath("usa.610"))});
    watched.AwaitWindow(); // the main window, after the splash
    // Lets the work of starting and loading die down before the first CPU reading.
    QThread::sleep(2);
    const double before = watched.CpuMilliseconds();
    QThread::sleep(5);
    std::cout << "with a full image: " << watched.ResidentMebibytes() << " MiB resident, "
              << watched.CpuMilliseconds() - before << " ms of CPU in 5 s of rest\n";
}

void MeasureRefresh()
{
    TApplication application;
    TMainForm& main = application.MainForm;
    main.FormShow({});

    // From a new document to a full one, so that every cell and most controls change.
    const TRadioImage full = FullImage(MarketUsaCanada);
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        ResetToDefaults(main.Image);
        main.RefreshAll();
        // Works off the paint events of the empty document, so that they do not count in the time
        // taken below.
        QApplication::processEvents();
        main.Image = full;
        times.push_back(Milliseconds([&] {
            main.RefreshAll();
            // Paints at once and so within the measured time, where update() would only queue the
            // painting.
            main.repaint();
        }));
    }
    std::cout << "RefreshAll with painting: " << Median(times) << " ms\n";
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir folder;
    // Set before QApplication chooses its platform and before any settings are written. QProcess
    // passes the environment on, so the started programs get both values too.
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QApplication host(argc, argv);
    ApplyApplicationLook();
    TSettings().Write("Type", QString::fromStdString(BuiltInTypeRecord(MarketUsaCanada)));

    std::cout.precision(3);
    MeasureStart();
    MeasureRest();
    MeasureRefresh();
}
