/*
 * Checks the geometry of the main window and the dialogs in markets with different controls.
 * ExpectTidy examines the visible children of one parent and descends into group boxes. The Layout
 * tests bring each page or dialog to the front, let pending events settle the geometry, and then
 * call it.
 */
#include "app/AppTest.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Names a control in failure messages. A property the widget lacks gives an empty string, so the
// caption comes from text or title, whichever exists.
QString Describe(const QWidget* widget)
{
    return widget->objectName() + '(' + widget->property("text").toString() +
           widget->property("title").toString() + ')';
}

/// No control is cut off by its parent, lies on another, or is smaller than its text needs.
void ExpectTidy(const QWidget& parent)
{
    QList<QWidget*> controls = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Hidden controls may share a place with visible ones, and child windows are not laid out
    // inside the parent, so both are left out.
    controls.removeIf([](const QWidget* control) { return !control->isVisible() || control->isWindow(); });
    for (const QWidget* control : controls) {
        SCOPED_TRACE(Describe(control).toStdString());
        EXPECT_TRUE(parent.rect().contains(control->geometry()));
        for (const QWidget* other : controls)
            EXPECT_TRUE(other == control || !other->geometry().intersects(control->geometry()));

        const bool hasText = control->inherits("QLabel") || control->inherits("QAbstractButton") ||
                             control->inherits("QComboBox") || control->inherits("QGroupBox");
        // A group box is measured by its minimum hint, the other kinds by their preferred size.
        // Controls without text of their own are checked for place and overlap only.
        const QSize needed =
            control->inherits("QGroupBox") ? control->minimumSizeHint() : control->sizeHint();
        if (hasText) {
            EXPECT_GE(control->width(), needed.width());
            EXPECT_GE(control->height(), needed.height());
        }
        if (control->inherits("QGroupBox"))
            ExpectTidy(*control);
    }
}

class Layout : public TAppTest
{
protected:
    /// Turns through the pages with Ctrl+Tab, checks each, and gives their captions.
    QString VisitPages() const
    {
        auto* pages = Control<QTabWidget>("PageControl1");
        // A tab bar wider than this would not show all captions at once.
        EXPECT_LE(pages->tabBar()->sizeHint().width(), pages->width());
        QStringList captions;
        do {
            captions << pages->tabText(pages->currentIndex());
            QApplication::processEvents();
            ExpectTidy(*pages->currentWidget());
            // Ctrl+Tab goes to the focused widget, so the focus is set on the pages before each
            // turn. The loop ends when the turning wraps round to the first page.
            pages->setFocus();
            Key(Qt::Key_Tab, Qt::ControlModifier);
        } while (pages->currentIndex() != 0);
        return captions.join('|');
    }

    QString OptionalControls() const
    {
        QStringList shown;
        for (const char* name : {"RadioGroup1", "CheckBox2", "CheckBox22", "GroupBox33", "GroupBox21",
                                 "ComboBox27", "Label14"}) {
            // A control on a page that is not in front is not visible, yet not hidden either.
            // Asking for hidden finds what the market removed, whichever page is open.
            if (!Control(name)->isHidden())
                shown << name;
        }
        return shown.join(' ');
    }
};

TEST_F(Layout, EachMarketHasItsPagesAndControlsAndTheyFit)
{
    const std::tuple<TMarket, const char*, const char*, const char*> cases[] = {
        {MarketJapan, "1", "ORVINTA menu|SSTV menu", "RadioGroup1 CheckBox2 ComboBox27 Label14"},
        {MarketGeneral, "0", "APRS menu 1|APRS menu 2|SSTV menu", ""},
        {MarketEurope, "0", "APRS menu 1|APRS menu 2|SSTV menu", "CheckBox2"},
        {MarketUsaCanada, "1", "APRS menu 1|APRS menu 2|SSTV/Orrel command menu",
         "CheckBox2 CheckBox22 GroupBox33 GroupBox21 ComboBox27 Label14"},
    };
    // The voice setting is part of each case, as the controls are expected for this market and
    // setting together.
    for (const auto& [market, voice, pages, controls] : cases) {
        Start(market, {{"Voice", voice}});
        OpenFixture(market);
        EXPECT_EQ(Main().centralWidget()->size(), QSize(513, 399));
        EXPECT_EQ(VisitPages(), QString("Memory|Radio menu 1|Radio menu 2|") + pages);
        EXPECT_EQ(OptionalControls(), controls);
        EXPECT_EQ(Control<QComboBox>("ComboBox27")->count(), market == MarketJapan ? 3 : 4);
    }
}

TEST_F(Layout, TheDialogsFit)
{
    for (const TMarket market : {MarketJapan, MarketEurope}) {
        const bool japan = market == MarketJapan;
        Start(market);
        OpenFixture(market);
        // The position and message lists are different grids in the Japanese market, but open the
        // same forms.
        for (const auto& [grid, form] : {std::pair{"StringGrid1", "MemoryForm"},
                                         {"StringGrid2", "VfoForm"},
                                         {"StringGrid3", "CallForm"},
                                         {"StringGrid4", "DtmfForm"},
                                         {japan ? "StringGrid5" : "StringGrid7", "PositionForm"},
                                         {japan ? "StringGrid6" : "StringGrid8", "MessageForm"}}) {
            EditRow(grid, 1, form, [&] {
                const QSize size = Front().size();
                // Steps through four records, since controls shown for only some of them could
                // overlap or resize the form. Nothing is edited, so neither PageUp nor Escape asks
                // a question.
                for (int record = 0; record < 4; ++record) {
                    QApplication::processEvents();
                    ExpectTidy(Front());
                    EXPECT_EQ(Front().size(), size) << "the form changes its size from record to record";
                    Key(Qt::Key_PageUp);
                }
                Key(Qt::Key_Escape);
            });
        }
    }
}

} // namespace
