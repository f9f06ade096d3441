#pragma once

#include "app/Application.h"
#include "support/Fixtures.h"
#include "support/GuiTest.h"

#include <map>

// The texts are spelled out here, apart from the program's own, so that a slip in either shows.
namespace Told {

inline TShownMessage TryAgain(const std::string& problem)
{
    return {problem + "\nPlease check and try again.", TMessageKind::Information};
}

inline const TShownMessage InvalidFrequency = TryAgain("Invalid Frequency.");
inline const TShownMessage InvalidOffset = TryAgain("Invalid Offset.");
inline const TShownMessage InvalidCharacter = TryAgain("Invalid character.");
inline const TShownMessage InvalidChannel = TryAgain("Invalid channel Number.");
inline const TShownMessage InvalidData = TryAgain("Invalid data.");
inline const TShownMessage Rounded{"Frequency is rounded.", TMessageKind::Information};
inline const TShownMessage MoveQuestion{"The contents has been changed.\nDo you want to change?",
                                        TMessageKind::Question};
inline const TShownMessage CloseQuestion{"The contents has been changed.\nDo you want to change? ",
                                         TMessageKind::Question};
inline const TShownMessage SaveQuestion{"Data is changed.\nDo you want to save the changes?",
                                        TMessageKind::SaveQuestion};
inline const TShownMessage OpenError{"File Open error.", TMessageKind::Stop};

} // namespace Told

#define EXPECT_TOLD(...) EXPECT_THAT(User.TakeMessages(), testing::ElementsAre(__VA_ARGS__))

/// The whole program in this process, worked with the keys and the mouse. Events go to the window in front,
/// as a user's would, so a control that is hidden, covered or disabled does not get them. Control names are
/// looked up in that window too.
class TAppTest : public TGuiTest
{
protected:
    using TScript = std::function<void()>;
    using TSettingValues = std::map<QString, QString>;

    /// Starts, or starts anew, with the market's built-in type and these further settings.
    void Start(TMarket market, const TSettingValues& settings = {}, const QStringList& arguments = {});

    /// Starts with the settings file as it is.
    void Launch(const QStringList& arguments = {});

    TMainForm& Main() const { return App->MainForm; }
    TRadioImage& Image() const { return App->MainForm.Image; }
    std::string Item(TMenuItem item) const { return Image().GetMenuItem(item); }

    /// The modal form, or else the main window.
    QWidget& Front() const;

    template <typename TControl = QWidget>
    TControl* Control(const QString& name) const
    {
        return Find<TControl>(Front(), name);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void Type(const QString& text) const;

    /// Replaces the text of a box by typing.
    void TypeInto(const QString& name, const QString& text) const;

    /// Replaces the text of a box by way of the clipboard.
    void PasteInto(const QString& name, const QString& text) const;

    void Click(const QString& name) const { Click(Control(name)); }
    void Click(QWidget* control) const;
    void ClickAt(QWidget* control, QPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    void ClickRow(const QString& grid, int row, Qt::MouseButton button = Qt::LeftButton) const;

    /// Opens a drop-down list and takes the entry with that text.
    void Pick(const QString& name, const QString& entry) const;

    /// Goes through the menus to the item of that design name.
    void Choose(const QString& item) const;

    /// Turns to the page that holds the control.
    void Reveal(const QString& name) const;

    /// Runs `script` once the modal form of that name is up, which `open` must bring about. The script must
    /// close the form.
    void InForm(const QString& name, const TScript& open, const TScript& script) const;

    /// Presses Enter on a row of a list, and runs `script` in the dialog that opens.
    void EditRow(const QString& grid, int row, const QString& form, const TScript& script) const;

    void Open(const QString& file);
    void OpenFixture(TMarket market) { Open(QString::fromStdString(FixturePath(FixtureOf(market)))); }

    /// Opens a file that holds `image`.
    void OpenImage(const TRadioImage& image);

    /// What Save As writes.
    std::string Saved();

    QString WriteFile(const QString& name, std::string_view content) const;
    static std::string ReadFile(const QString& path);

    /// What a box, list or label shows.
    QString Shown(const QString& name) const;
    bool IsChecked(const QString& name) const { return Control<QAbstractButton>(name)->isChecked(); }
    bool IsVisible(const QString& name) const { return Control(name)->isVisible(); }
    bool IsEnabled(const QString& name) const { return Control(name)->isEnabled(); }
    QString Cell(const QString& grid, int column, int row) const;

    std::unique_ptr<TApplication> App;

private:
    void Focus(QWidget* control) const;
};
