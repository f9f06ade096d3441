/*
 * Drives the window with keys, pastes, composed text and wheel turns that must have no effect, and
 * checks that text, selection, focus and document stay as they were. The fixture holds the two
 * shared checks: one sends refused input to a masked box by each way of entry, the other turns the
 * wheel over the controls of the front window. The tests start a market, reveal a page and call
 * these checks, also within the forms that EditRow opens. The last test is the counterpart, where
 * the wheel must still work.
 */
#include "app/AppTest.h"

#include "platform/StringGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

class Slips : public TAppTest
{
protected:
    /// With the text selected, nothing that the box refuses changes it, and a key leaves the selection too.
    void ExpectRefusalsToChangeNothing(const QString& name, const QString& text, const QString& keys)
    {
        SCOPED_TRACE(name.toStdString());
        auto* box = Control<QLineEdit>(name);
        TypeInto(name, text);
        for (const QChar key : keys) {
            // An accepted key would replace the whole selection, and a box that deletes the
            // selection before it refuses the key would end up empty, so either mistake shows in
            // the text.
            box->selectAll();
            Type(key);
            EXPECT_EQ(Shown(name), text) << QString(key).toStdString();
            EXPECT_EQ(box->selectionLength(), text.size());
        }
        PasteInto(name, "-");
        EXPECT_EQ(Shown(name), text) << "pasted";

        box->selectAll();
        // An input method delivers text as an event of its own and not as a key press, so the
        // refusal has to hold on this path too.
        QInputMethodEvent composed;
        composed.setCommitString("^");
        QApplication::sendEvent(box, &composed);
        EXPECT_EQ(Shown(name), text) << "composed";
    }

    /// One notch towards the user, by way of the window, as the mouse's would come.
    static void TurnWheelOver(const QWidget* control)
    {
        QApplication::processEvents();
        const QPoint middle = control->rect().center();
        QWheelEvent notch(control->mapTo(control->window(), middle), control->mapToGlobal(middle), {},
                          {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // QApplication moves the focus on a wheel turn only for spontaneous events, and sendEvent
        // would clear that mark, so the event is marked here and handed to notify directly.
        QSpontaneKeyEvent::setSpontaneous(&notch);
        qApp->notify(control->window()->windowHandle(), &notch);
    }

    /// Over every control of the window in front that does not have the focus.
    void ExpectTheWheelToChangeNothing() const
    {
        const QWidget* focus = QApplication::focusWidget();
        for (const QWidget* control : Front().findChildren<QWidget*>()) {
            // A control whose centre is covered by a child is passed over, because the event would
            // reach that child, which has its own turn in the loop.
            if (!control->isVisible() || control == focus ||
                control->childAt(control->rect().center()) != nullptr)
                continue;
            // A control without this property gives an invalid QVariant both times, so for it only
            // the focus check below can fail.
            const QVariant index = control->property("currentIndex");
            TurnWheelOver(control);
            EXPECT_EQ(control->property("currentIndex"), index) << control->objectName().toStdString();
            ASSERT_EQ(QApplication::focusWidget(), focus) << control->objectName().toStdString();
        }
    }
};

TEST_F(Slips, ARefusedKeyLeavesAMaskedBoxAsItWas)
{
    Start(MarketUsaCanada);
    Reveal("MaskEdit15");
    ExpectRefusalsToChangeNothing("MaskEdit15", "105", "x. ²é");
    EXPECT_EQ(Item(RadioItem::RemoteControlCode), "105");
    Reveal("CheckBox8");
    Click("CheckBox8");
    ExpectRefusalsToChangeNothing("MaskEdit12", "1050", "x.");
    EditRow("StringGrid7", 1, "PositionForm", [&] {
        ExpectRefusalsToChangeNothing("MaskEdit3", "105", "x.");
        ExpectRefusalsToChangeNothing("MaskEdit2", "45.67", "x,");
        // The selection runs to the end of the five characters: from 2 it is ".67", from 3 it is
        // "67".
        for (const auto& [start, key] : {std::pair{2, "x"}, {3, "."}}) {
            Control<QLineEdit>("MaskEdit2")->setSelection(start, 5 - start);
            Type(key);
            EXPECT_EQ(Shown("MaskEdit2"), "45.67");
        }
        TypeInto("MaskEdit2", "1.5");
        EXPECT_EQ(Shown("MaskEdit2"), "10.50") << "the point still leads on to the decimals";
        Click("Button1");
    });

    Start(MarketJapan);
    Reveal("MaskEdit11");
    ExpectRefusalsToChangeNothing("MaskEdit11", "A1Z", "-");
    EXPECT_EQ(User.Beeps, 1);
}

TEST_F(Slips, TheWheelChangesNoControlWithoutTheFocusAndGivesNone)
{
    Start(MarketUsaCanada);
    for (const char* onPage : {"StringGrid1", "ComboBox15", "ComboBox2", "CheckBox8", "StringGrid7"}) {
        Reveal(onPage);
        Control("Edit2")->setFocus();
        ExpectTheWheelToChangeNothing();
    }
    EXPECT_FALSE(Main().DocumentModified);

    for (const auto& [grid, form] : {std::pair{"StringGrid1", "MemoryForm"},
                                     {"StringGrid2", "VfoForm"},
                                     {"StringGrid7", "PositionForm"},
                                     {"StringGrid8", "MessageForm"}}) {
        EditRow(grid, 1, form, [&] {
            ExpectTheWheelToChangeNothing();
            Key(Qt::Key_Escape);
        });
    }
}

TEST_F(Slips, TheWheelStillTurnsAFocusedDropDownAndScrollsAList)
{
    Start(MarketUsaCanada);
    Control("Edit2")->setFocus();
    const auto* list = Control<TStringGrid>("StringGrid1");
    TurnWheelOver(list);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(list->Row(), 1);

    Reveal("ComboBox2");
    Pick("ComboBox2", "POWER SWITCH");
    // The wheel acts only on a drop-down that has the focus, so this relies on Pick leaving it
    // there.
    TurnWheelOver(Control("ComboBox2"));
    EXPECT_EQ(Item(RadioItem::Pf1), "01");
}

} // namespace
