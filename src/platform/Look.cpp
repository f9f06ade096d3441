#include "platform/Look.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTabBar>

namespace {

constexpr const char* WesternFace = "Times New Roman";
constexpr const char* JapaneseFace = "ＭＳ　Ｐ明朝";
constexpr int FontPixels = 12;

/// The main window has a fixed size and dense pages, so the controls must measure the same everywhere.
class TCompactStyle : public QProxyStyle
{
public:
    TCompactStyle() : QProxyStyle("Fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_ComboBox: return {contents.width() + 28, 19};
        case CT_LineEdit: return {size.width(), 19};
        case CT_CheckBox:
        case CT_RadioButton: return {size.width(), 15};
        case CT_TabBarTab: return {size.width(), 21};
        default: return size;
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 3;
        case PM_TabBarTabHSpace: return 8;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // A long list drops down and scrolls; it does not fill the screen.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    using QProxyStyle::polish;

    /// The wheel gives no control the focus, and turns none that lacks it. Only the style also reaches the
    /// controls of Qt's own dialogs.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        if (qobject_cast<QComboBox*>(widget) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(widget) != nullptr || qobject_cast<QTabBar*>(widget) != nullptr)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        return event->type() == QEvent::Wheel && !static_cast<QWidget*>(control)->hasFocus();
    }
};

/// Draws when asked, so a picture that is never shown is never parsed.
class TPictureEngine : public QIconEngine
{
public:
    explicit TPictureEngine(QString file) : File(std::move(file)) {}

    QIconEngine* clone() const override { return new TPictureEngine(File); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QSvgRenderer(File).render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    /// What a window manager is offered.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return {{16, 16}, {32, 32}, {64, 64}};
    }

private:
    QString File;
};

} // namespace

void ApplyApplicationLook()
{
    QFont::insertSubstitution(WesternFace, "Liberation Serif");
    // The Latin letters and digits of IPA PMincho run wider than the columns and panels allow.
    QFont::insertSubstitutions(JapaneseFace, {"Liberation Serif", "IPAPMincho"});
    QApplication::setStyle(new TCompactStyle);
    QApplication::setFont(FontOf(TCharset::Ansi));
}

TCharset CharsetOf(TMarket market)
{
    return market == MarketJapan ? TCharset::ShiftJis : TCharset::Ansi;
}

QFont FontOf(TCharset charset)
{
    QFont font(charset == TCharset::ShiftJis ? JapaneseFace : WesternFace);
    font.setPixelSize(FontPixels);
    return font;
}

QIcon Picture(const QString& name)
{
    return QIcon(new TPictureEngine(":/pictures/" + name + ".svg"));
}
