/*
 * Shows a splash while the program goes on starting. Appear starts the closing timer and returns
 * once the window is exposed; WaitUntilClosed then blocks for whatever time is left.
 */
#include "app/Welcome.h"

#include "app/about.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QWindow>

TWelcomeForm::TWelcomeForm() : TForm(nullptr, "WelcomeForm", "Welcome", SystemMenu)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);

    auto* title = new TLabel("Label1", ApplicationTitle);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    title->setFont(large);

    // The picture's width of 300 and the side margins of 11 each add up to 322.
    setFixedSize(322, 138);
    setLayout(Column(
        {new TImage("Image1", {300, 84}, "splash"), Row({Gap, title, Gap}), Row({Gap, ProductLine, Gap})},
        0));
    layout()->setContentsMargins(11, 8, 11, 5);
}

void TWelcomeForm::Appear()
{
    Timer1.Start();
    setModal(true);
    CenterOnScreen(*this);
    show();
    // Ends too if the timer closes the form before it is exposed.
    while (isVisible() && !windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TWelcomeForm::WaitUntilClosed()
{
    // exec would show a form again that the timer has already closed.
    if (isVisible())
        exec();
}
