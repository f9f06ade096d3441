#pragma once

#include "platform/CodePage.h"
#include "platform/Events.h"

#include <QLineEdit>
#include <QPlainTextEdit>

/// Decides which characters the user may enter. Backspace and Esc never come before it, nor does Enter in a
/// one-line box; Ctrl with a letter comes as its control character.
struct TKeyFilter
{
    enum TCase { AsTyped, UpperCase };

    std::function<bool(char)> Accepts;
    TEvent OnRefused = {};
    TCase Case = AsTyped;

    /// Lets pasted and dropped text pass, for a box whose change handler checks the whole text.
    bool TypedOnly = false;
};

/// What the text boxes share. The text is bytes in the code page of the box's font, and bytes that the
/// user did not edit stay as they came, even those that cannot be shown.
class TTextControl
{
public:
    virtual ~TTextControl() = default;

    const std::string& Text() const { return Bytes; }

    /// Neither the length limit nor the filter applies.
    void SetText(std::string_view text);

    /// Also takes the face that goes with the character set.
    void SetCharset(TCharset charset);

    /// The most bytes that the user can enter.
    std::size_t MaxLength;
    TKeyFilter KeyFilter;

    /// On every change of the text, also from code.
    TEvent OnChange;

    /// On every key that makes a character, before the filter.
    std::function<void(char)> OnKeyPress;

protected:
    TTextControl(QWidget* widget, std::size_t maxLength) : MaxLength(maxLength), Widget(*widget) {}

    /// The character that a key makes, or nothing for a key that only moves or deletes.
    static QString CharacterOf(const QKeyEvent& key);

    /// Runs the key handler and the filter, and gives a key that passes to `deliver`.
    void FilterKey(QKeyEvent* key, const std::function<void(QKeyEvent*)>& deliver);

    /// Takes over what the widget shows now, whichever way it got there.
    void DisplayChanged();

    virtual QString Display() const = 0;
    virtual qsizetype Caret() const = 0;
    virtual void SetDisplay(const QString& text, qsizetype caret) = 0;

    /// What the box makes of a text.
    virtual std::string Fitted(std::string_view text) const { return std::string(text); }

private:
    std::optional<std::string> Admit(QChar character, bool typed) const;
    void Refuse() const;
    void Show(qsizetype caret);

    QWidget& Widget;
    std::string Bytes;
    TCharset Charset = TCharset::Ansi;
    bool Showing = false;
};

class TEdit : public QLineEdit, public TTextControl
{
public:
    TEdit(const QString& name, std::size_t maxLength);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QString Display() const override { return text(); }
    qsizetype Caret() const override { return cursorPosition(); }
    void SetDisplay(const QString& text, qsizetype caret) override;

    /// Takes a key that has passed the filter.
    virtual void DeliverKey(QKeyEvent* key) { QLineEdit::keyPressEvent(key); }
};

/// A box with fixed places. Its text always holds every place as it is shown.
class TMaskEdit : public TEdit
{
public:
    /// In `places`, "9" takes a digit, "a" a digit or a capital, and a point stands for itself. An unfilled
    /// place shows `blank`.
    TMaskEdit(const QString& name, std::string_view places, char blank = '0');

    void SetPlaces(std::string_view places);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void DeliverKey(QKeyEvent* key) override;
    QString Display() const override { return displayText(); }
    void SetDisplay(const QString& text, qsizetype caret) override;
    std::string Fitted(std::string_view text) const override;

private:
    /// Whether the character fits a place from the caret or the start of the selection on.
    bool HasPlaceFor(QChar character) const;

    std::string Places;
    char Blank;
};

/// One paragraph that wraps. When it is full, every further character only beeps.
class TMemo : public QPlainTextEdit, public TTextControl
{
public:
    TMemo(const QString& name, std::size_t maxLength);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {100, 2 * fontMetrics().lineSpacing() + 8}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QString Display() const override { return document()->toRawText(); }
    qsizetype Caret() const override { return textCursor().position(); }
    void SetDisplay(const QString& text, qsizetype caret) override;
};
