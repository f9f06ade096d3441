#pragma once

#include "image/ValueTables.h"
#include "platform/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// Qt's widgets with the events that the forms rely on. Each takes its design name first. A control
// belongs to the widget into whose layout it is put.

class TLabel : public QLabel
{
public:
    explicit TLabel(const QString& name, const QString& caption = {});
};

class TButton : public QPushButton
{
public:
    TButton(const QString& name, const QString& caption);

    TEvent OnClick;
};

class TCheckBox : public QCheckBox
{
public:
    TCheckBox(const QString& name, const QString& caption);

    /// On every change of state, also from code.
    TEvent OnClick;
};

/// Radio buttons with the same parent exclude one another.
class TRadioButton : public QRadioButton
{
public:
    TRadioButton(const QString& name, const QString& caption);

    /// Unlike setChecked, this can also uncheck.
    void SetChecked(bool checked);

    /// When it becomes checked, also from code.
    TEvent OnClick;

protected:
    void nextCheckState() override { setChecked(true); }

    bool event(QEvent* event) override;

private:
    void ChooseTabStop();
};

/// A frame with its caption in the top line.
class TGroupBox : public QGroupBox
{
public:
    TGroupBox(const QString& name, const QString& caption);

    /// Takes its contents and returns itself, to be placed in turn.
    TGroupBox* With(QLayout* contents);

    /// Only the caption: the controls inside keep their font.
    void SetBold(bool bold);
    bool IsBold() const { return Bold; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool Bold = false;
};

/// A group that has no design name of its own.
TGroupBox* Group(const QString& caption, QLayout* contents);

class TRadioGroup : public TGroupBox
{
public:
    /// The items fill one column after the other.
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns = 1);

    int ItemIndex() const { return Index; }

    /// An index past the last item selects the last, a negative one nothing.
    void SetItemIndex(int index);

    /// When the index changes, also from code.
    TEvent OnClick;

private:
    std::vector<TRadioButton*> Buttons;
    int Index = -1;
};

/// A drop-down list. It starts without a selection, and an index outside its items selects nothing.
class TComboBox : public QComboBox
{
public:
    explicit TComboBox(const QString& name, const TTextList& items = {});

    /// Leaves the list without a selection.
    void SetItems(const TTextList& items);

    int IndexOr(int fallback) const { return currentIndex() < 0 ? fallback : currentIndex(); }

    /// When the user picks an entry; never from code.
    TEvent OnChange;
};

/// The numbers from `first` to `last` as the items of a list, behind those of `leading`.
TTextList NumberItems(int first, int last, TTextList leading = {});

/// Two arrows that step a position round and round; the Up and Down keys do the same.
class TUpDown : public QWidget
{
public:
    TUpDown(const QString& name, int min, int max);

    /// What an arrow does: asks OnChanging, moves, and raises OnClick.
    void Step(int delta);

    /// Lets go of a held arrow. Needed before a question, which swallows the button's release.
    void ReleaseCapture();

    int Position;

    /// May refuse the move.
    std::function<bool()> OnChanging;
    TEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* AddArrow(Qt::ArrowType direction, int delta);

    int Min;
    int Max;
};

/// Shows a drawing from resources/pictures at a fixed size.
class TImage : public QWidget
{
public:
    TImage(const QString& name, QSize size, QString picture = {});

    /// The empty name shows nothing.
    void SetPicture(const QString& picture);
    const QString& PictureName() const { return Shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Shown;
};
