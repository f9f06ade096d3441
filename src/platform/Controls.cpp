/*
 * Connects Qt's signals to the forms' TEvent members, passing them through Raise so that
 * exceptions stop there. Constructors only set up the widget; the forms bind the events
 * afterwards. TRadioGroup builds on TGroupBox and TRadioButton and keeps its index and its buttons
 * in step. The group box, the up-down and the image paint themselves.
 */
#include "platform/Controls.h"

#include "platform/Layout.h"
#include "platform/Look.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int CaptionIndent = 7;
constexpr int CaptionHeight = 14;

} // namespace

TLabel::TLabel(const QString& name, const QString& caption) : QLabel(caption)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

TButton::TButton(const QString& name, const QString& caption) : QPushButton(caption)
{
    setObjectName(name);
    // In a dialog Qt would otherwise let the Enter key press whichever button has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Raise(OnClick); });
}

TCheckBox::TCheckBox(const QString& name, const QString& caption) : QCheckBox(caption)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this] { Raise(OnClick); });
}

TRadioButton::TRadioButton(const QString& name, const QString& caption) : QRadioButton(caption)
{
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        // Runs on unchecking too, since either change can move the tab stop; the event is raised
        // for checking alone.
        ChooseTabStop();
        if (checked)
            Raise(OnClick);
    });
}

void TRadioButton::SetChecked(bool checked)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // that. When checking it stays on, so that the siblings are unchecked.
    setAutoExclusive(checked);
    setChecked(checked);
    setAutoExclusive(true);
}

bool TRadioButton::event(QEvent* event)
{
    // Each of these changes which buttons of the group can be used.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show ||
        event->type() == QEvent::HideToParent)
        ChooseTabStop();
    return QRadioButton::event(event);
}

/// Tab enters a group at its checked button, or at the first usable one when that is hidden or disabled.
void TRadioButton::ChooseTabStop()
{
    // Events can arrive before a layout has given the button a parent.
    if (parent() == nullptr)
        return;
    const QList<QRadioButton*> group = parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    QRadioButton* stop = nullptr;
    for (QRadioButton* button : group) {
        button->setFocusPolicy(Qt::ClickFocus);
        // The first usable button is taken, and a usable checked one replaces it. With the first
        // of three disabled and the third checked, the stop goes to the second and then to the
        // third.
        if (button->isEnabled() && !button->isHidden() && (stop == nullptr || button->isChecked()))
            stop = button;
    }
    if (stop != nullptr)
        stop->setFocusPolicy(Qt::StrongFocus);
}

TGroupBox::TGroupBox(const QString& name, const QString& caption) : QGroupBox(caption)
{
    setObjectName(name);
    // The top margin keeps the contents one pixel below the caption.
    setContentsMargins(6, CaptionHeight + 1, 6, 4);
}

TGroupBox* TGroupBox::With(QLayout* contents)
{
    setLayout(contents);
    return this;
}

void TGroupBox::SetBold(bool bold)
{
    Bold = bold;
    update();
}

QSize TGroupBox::minimumSizeHint() const
{
    const QSize caption(fontMetrics().horizontalAdvance(title()) + 2 * CaptionIndent + 2, CaptionHeight);
    return layout() != nullptr ? layout()->totalMinimumSize().expandedTo(caption) : caption;
}

void TGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QFont captionFont = font();
    // Bold is set on a copy, because setFont on the group would pass it on to the controls inside.
    captionFont.setBold(Bold);
    const QRect caption(CaptionIndent, 0, QFontMetrics(captionFont).horizontalAdvance(title()),
                        CaptionHeight);

    QPainter painter(this);
    painter.setFont(captionFont);
    painter.drawText(caption, Qt::AlignVCenter | Qt::TextDontClip, title());

    QColor line = palette().color(QPalette::WindowText);
    line.setAlpha(70);
    painter.setPen(line);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves a gap in the frame for the caption, two pixels wider on each side.
    painter.setClipRegion(QRegion(rect()) - caption.adjusted(-2, 0, 2, 0));
    // The half pixels centre the thin line on whole pixels. The top edge runs at 7.5, through the
    // middle of the caption.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5 * CaptionHeight + 0.5, -0.5, -0.5), 2, 2);
}

bool TGroupBox::event(QEvent* event)
{
    // QGroupBox would put back the margins of the style's own frame.
    const bool resetsMargins = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    // Read before the base class handles the event, as it replaces them.
    const QMargins margins = contentsMargins();
    const bool handled = QGroupBox::event(event);
    if (resetsMargins)
        setContentsMargins(margins);
    return handled;
}

TGroupBox* Group(const QString& caption, QLayout* contents)
{
    return (new TGroupBox({}, caption))->With(contents);
}

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns)
    : TGroupBox(name, caption)
{
    QGridLayout* grid = Grid({{}});
    setLayout(grid);
    // Rounds up: five items in two columns need three rows, so item 4 lands in row 1 of column 1.
    // `columns` must be at least 1.
    const int rows = static_cast<int>(items.size() + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new TRadioButton({}, items[index]);
        button->OnClick = [this, index] { SetItemIndex(index); };
        grid->addWidget(button, index % rows, index / rows);
        Buttons.push_back(button);
    }
}

void TRadioGroup::SetItemIndex(int index)
{
    // Without items the upper bound is -1 as well, so nothing gets selected.
    index = std::clamp(index, -1, static_cast<int>(Buttons.size()) - 1);
    // Index changes before the button does. Checking the button calls back into this method with
    // the same index, which then returns early, and OnClick is raised once.
    const int previous = std::exchange(Index, index);
    if (index == previous)
        return;
    // For -1 the previous button is unchecked; it exists, because the two indexes differ.
    Buttons[index < 0 ? previous : index]->SetChecked(index >= 0);
    Raise(OnClick);
}

TComboBox::TComboBox(const QString& name, const TTextList& items)
{
    setObjectName(name);

    SetItems(items);
    // Qt sends activated for the user's choice, even of the entry already shown, but not for
    // setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] { Raise(OnChange); });
}

void TComboBox::SetItems(const TTextList& items)
{
    QStringList texts;
    for (const std::string& item : items)
        texts << QString::fromStdString(item);
    clear();
    addItems(texts);
    // Adding items to an empty list makes Qt select the first one.
    setCurrentIndex(-1);
}

TTextList NumberItems(int first, int last, TTextList leading)
{
    for (int number = first; number <= last; ++number)
        leading.push_back(std::to_string(number));
    return leading;
}

TUpDown::TUpDown(const QString& name, int min, int max) : Position(min), Min(min), Max(max)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(18);
    // The one-pixel margin is where the focus colour from paintEvent shows around the arrows.
    setContentsMargins(1, 1, 1, 1);
    setLayout(Column({AddArrow(Qt::UpArrow, 1), AddArrow(Qt::DownArrow, -1)}, 0));
}

QToolButton* TUpDown::AddArrow(Qt::ArrowType direction, int delta)
{
    auto* arrow = new QToolButton;
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    // Keeps the focus on the whole control, whose keyPressEvent handles the Up and Down keys.
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(arrow, &QToolButton::clicked, this, [this, delta] { Step(delta); });
    return arrow;
}

void TUpDown::Step(int delta)
{
    // The outer Raise also covers an exception from OnChanging; the position then stays as it was.
    Raise([this, delta] {
        if (OnChanging && !OnChanging())
            return;
        const int count = Max - Min + 1;
        // Adding count keeps the remainder from going negative: from 1 in a range of 1 to 5, a
        // step of -1 gives 1 + (0 - 1 + 5) % 5 = 5.
        Position = Min + (Position - Min + delta + count) % count;
        Raise(OnClick);
    });
}

void TUpDown::ReleaseCapture()
{
    // Also stops the auto-repeat, without a click being sent.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        arrow->setDown(false);
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        Step(event->key() == Qt::Key_Up ? 1 : -1);
    else
        QWidget::keyPressEvent(event);
}

void TUpDown::paintEvent(QPaintEvent* /*event*/)
{
    if (hasFocus())
        QPainter(this).fillRect(rect(), palette().highlight());
}

TImage::TImage(const QString& name, QSize size, QString picture) : Shown(std::move(picture))
{
    setObjectName(name);
    setFixedSize(size);
}

void TImage::SetPicture(const QString& picture)
{
    Shown = picture;
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!Shown.isEmpty())
        Picture(Shown).paint(&painter, rect());
}
