#include "platform/TextControls.h"

#include "platform/Look.h"
#include "platform/Prompts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

constexpr char Backspace = '\b';
constexpr char Enter = '\r';
constexpr char Escape = '\x1B';

/// Stands for a character that the code page lacks. No filter and no check accepts it.
constexpr char NoCharacter = '\x7F';

/// The stretch in which two texts differ: both have `Before` characters before it and `After` behind it.
struct TDifference
{
    qsizetype Before = 0;
    qsizetype After = 0;
};

/// An edit ends at the caret, even if the text before the caret happens to end like the old one.
TDifference Compare(const QString& old, const QString& now, qsizetype caret)
{
    const qsizetype shorter = std::min(old.size(), now.size());
    TDifference same;
    while (same.After < std::min(shorter, now.size() - caret) &&
           old.crbegin()[same.After] == now.crbegin()[same.After])
        ++same.After;
    while (same.Before + same.After < shorter && old[same.Before] == now[same.Before])
        ++same.Before;
    return same;
}

bool FitsPlace(char c, char place)
{
    return place == '9' ? IsDigit(c) : place == 'a' ? IsDigitOrCapital(c) : c == place;
}

} // namespace

void TTextControl::SetText(std::string_view text)
{
    std::string fitted = Fitted(text);
    if (fitted == Bytes)
        return;
    // When a handler corrects what was typed, the user is to go on typing at the same place.
    const qsizetype behindCaret = Display().size() - Caret();
    Bytes = std::move(fitted);
    Show(Decode(Bytes, Charset).size() - behindCaret);
    Raise(OnChange);
}

void TTextControl::SetCharset(TCharset charset)
{
    Charset = charset;
    Widget.setFont(FontOf(charset));
    Show(std::ssize(Bytes));
}

QString TTextControl::CharacterOf(const QKeyEvent& key)
{
    if (key.modifiers().testFlag(Qt::AltModifier) || key.key() == Qt::Key_Delete)
        return {};
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return QChar(Enter);
    if (key.key() == Qt::Key_Backspace)
        return QChar(Backspace);
    if (key.modifiers().testFlag(Qt::ControlModifier)) {
        const bool isLetter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
        return isLetter ? QChar(key.key() - Qt::Key_A + 1) : QString();
    }
    return key.text().left(1);
}

void TTextControl::FilterKey(QKeyEvent* key, const std::function<void(QKeyEvent*)>& deliver)
{
    const QString typed = CharacterOf(*key);
    if (!typed.isEmpty() && OnKeyPress)
        Raise([&] { OnKeyPress(Encode(typed, Charset).front()); });

    const bool alwaysPasses = typed.isEmpty() || typed[0] == Backspace || typed[0] == Escape ||
                              (typed[0] == Enter && Widget.inherits("QLineEdit"));
    if (alwaysPasses || !KeyFilter.Accepts) {
        deliver(key);
    } else if (const auto bytes = Admit(typed[0], true)) {
        QKeyEvent admitted(key->type(), key->key(), key->modifiers(), Decode(*bytes, Charset));
        deliver(&admitted);
    } else {
        Refuse();
    }
}

std::optional<std::string> TTextControl::Admit(QChar character, bool typed) const
{
    std::optional<std::string> bytes = EncodeCharacter(character, Charset);
    if (!KeyFilter.Accepts)
        return character.isPrint() ? bytes : std::nullopt;
    if (KeyFilter.TypedOnly && !typed)
        return bytes.value_or(std::string(1, NoCharacter));

    if (KeyFilter.Case == TKeyFilter::UpperCase && character >= 'a' && character <= 'z')
        bytes = EncodeCharacter(character.toUpper(), Charset);
    return bytes && std::ranges::all_of(*bytes, KeyFilter.Accepts) ? bytes : std::nullopt;
}

void TTextControl::Refuse() const
{
    Raise(KeyFilter.Accepts ? KeyFilter.OnRefused : MessageBeep);
}

void TTextControl::DisplayChanged()
{
    if (Showing)
        return;
    const QString old = Decode(Bytes, Charset);
    const QString now = Display();
    const TDifference same = Compare(old, now, Caret());
    const QStringView entered = QStringView(now).sliced(same.Before).chopped(same.After);

    std::string head = Bytes.substr(0, ByteCount(Bytes, same.Before, Charset));
    const std::string tail = Bytes.substr(ByteCount(Bytes, old.size() - same.After, Charset));
    qsizetype admitted = 0;
    bool refused = false;
    for (const QChar character : entered) {
        const auto bytes = Admit(character, false);
        if (!bytes) {
            refused = true;
            continue;
        }
        if (head.size() + bytes->size() + tail.size() > MaxLength)
            break;
        head += *bytes;
        ++admitted;
    }

    // Text of which nothing gets in does not take the selection with it.
    const std::string edited = refused && admitted == 0 ? Bytes : Fitted(head + tail);
    const bool changed = std::exchange(Bytes, edited) != edited;
    Show(same.Before + admitted);
    if (refused)
        Refuse();
    if (changed)
        Raise(OnChange);
}

void TTextControl::Show(qsizetype caret)
{
    const QScopedValueRollback showing(Showing, true);
    const QString text = Decode(Bytes, Charset);
    if (text != Display())
        SetDisplay(text, std::clamp<qsizetype>(caret, 0, text.size()));
}

TEdit::TEdit(const QString& name, std::size_t maxLength) : TTextControl(this, maxLength)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this] { DisplayChanged(); });
}

bool TEdit::event(QEvent* event)
{
    // Ctrl+Del deletes a word here. It must not reach the menu, where it deletes a channel.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    FilterKey(event, [this](QKeyEvent* key) { DeliverKey(key); });
}

void TEdit::SetDisplay(const QString& text, qsizetype caret)
{
    setText(text);
    setCursorPosition(static_cast<int>(caret));
}

TMaskEdit::TMaskEdit(const QString& name, std::string_view places, char blank)
    : TEdit(name, std::string::npos), Blank(blank)
{
    SetPlaces(places);
    // Pasted or composed text that the mask rejects has taken the selection with it by now.
    connect(this, &QLineEdit::inputRejected, this,
            [this] { TEdit::SetDisplay(QString::fromStdString(Text()), cursorPosition()); });
}

void TMaskEdit::SetPlaces(std::string_view places)
{
    Places = places;
    const std::string optionalPlaces = Replaced(Replaced(places, '9', '0'), 'a', 'n');
    setInputMask(QString::fromStdString('>' + optionalPlaces + ';' + Blank));
    SetText(Text());
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    TEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TMaskEdit::DeliverKey(QKeyEvent* key)
{
    // Qt would delete the selection first and ask the mask afterwards.
    const QString typed = CharacterOf(*key);
    if (typed.isEmpty() || !typed[0].isPrint() || HasPlaceFor(typed[0]))
        TEdit::DeliverKey(key);
}

bool TMaskEdit::HasPlaceFor(QChar character) const
{
    const char c = character.toUpper().toLatin1();
    const std::string ahead = Slice(Places, hasSelectedText() ? selectionStart() : cursorPosition());
    return std::ranges::any_of(ahead, [&](char place) { return c == Blank || FitsPlace(c, place); });
}

void TMaskEdit::SetDisplay(const QString& text, qsizetype /*caret*/)
{
    // The places stay where they are, so the user goes on typing at the next one.
    TEdit::SetDisplay(text, cursorPosition());
}

std::string TMaskEdit::Fitted(std::string_view text) const
{
    std::string fitted = Places;
    for (std::size_t i = 0; i < Places.size(); ++i) {
        const char c = CharAt(text, i);
        if (Places[i] != '.')
            fitted[i] = FitsPlace(c, Places[i]) ? c : Blank;
    }
    return fitted;
}

TMemo::TMemo(const QString& name, std::size_t maxLength) : TTextControl(this, maxLength)
{
    setObjectName(name);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { DisplayChanged(); });
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    const QString typed = CharacterOf(*event);
    if (Text().size() >= MaxLength && !typed.isEmpty() && typed[0] != Backspace && typed[0] != Escape)
        MessageBeep();
    else
        FilterKey(event, [this](QKeyEvent* key) { QPlainTextEdit::keyPressEvent(key); });
}

void TMemo::SetDisplay(const QString& text, qsizetype caret)
{
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(caret));
    setTextCursor(cursor);
}
