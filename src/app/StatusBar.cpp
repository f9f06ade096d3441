/*
 * Turns one selected record into the texts of four panels. Describe reads the record from the
 * image, has a helper build each text and hands them to Show, which decodes them with the current
 * character set. SetCharset has to come before Describe: it changes the font but leaves texts
 * already shown as they were decoded.
 */
#include "app/StatusBar.h"

#include "document/ChannelLine.h"
#include "image/Frequency.h"
#include "image/ValueTables.h"
#include "platform/Layout.h"
#include "platform/Look.h"

namespace {

// A stored transmit frequency wins over the offset; simplex and the fixed shift show nothing even
// if an offset is stored.
std::string OffsetPanel(const TChannelRecord& channel)
{
    if (channel.IsSet(Field::TxFrequency))
        return "Tx Frequency : " + FrequencyToText(channel[Field::TxFrequency]) + "MHz";
    if (channel.ShiftCode() == ShiftSimplex || channel.ShiftCode() == ShiftMinus7_6MHz ||
        !channel.IsSet(Field::Offset))
        return {};
    return "Offset : " + OffsetToText(channel[Field::Offset]) + "MHz";
}

std::string ShiftPanel(const TChannelRecord& channel)
{
    const std::string sign = ShiftSign(channel.ShiftCode());
    // Without a sign, a transmit frequency of its own marks the channel as split.
    if (sign.empty() && channel.IsSet(Field::TxFrequency))
        return "+-";
    return channel.IsOn(Field::Reverse) ? sign + " R" : sign;
}

// The first flag that is on wins, in the order CTCSS, tone, DCS.
std::string TonePanel(const TChannelRecord& channel)
{
    if (channel.IsOn(Field::CtcssOn))
        return "CT : " + ToneText(channel[Field::CtcssFrequency]);
    if (channel.IsOn(Field::ToneOn))
        return "T : " + ToneText(channel[Field::ToneFrequency]);
    if (channel.IsOn(Field::DcsOn))
        return "DCS : " + DcsText(channel[Field::DcsCode]);
    return {};
}

std::string ProgramVfoPanel(const TRadioImage& image, int band)
{
    const auto edge = [&](Field field) {
        // Leading zeros are cut, so 0144 reads 144.
        const std::string digits = image.GetField(TableProgramVfo, band, field);
        return Slice(digits, digits.find_first_not_of('0'));
    };
    return "Programmable VFO : " + edge(Field::LowerEdge) + '-' + edge(Field::UpperEdge);
}

} // namespace

TStatusBar::TStatusBar(const QString& name)
{
    setObjectName(name);
    for (QLabel*& panel : Panels) {
        panel = new QLabel;
        // Keeps Qt from reading markup into text that comes from the image.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::StyledPanel);
        panel->setIndent(1);
    }
    Panels[1]->setAlignment(Qt::AlignCenter);
    setLayout(
        Row({WithWidth(170, Panels[0]), WithWidth(50, Panels[1]), WithWidth(90, Panels[2]), Panels[3]}, 1));
}

void TStatusBar::SetCharset(TCharset charset)
{
    Charset = charset;
    setFont(FontOf(charset));
}

void TStatusBar::Describe(const TRadioImage& image, TRecordPlace place)
{
    if (place.Table == TableDtmf) {
        const std::string name = image.GetField(TableDtmf, place.Index, Field::DtmfName);
        // The three texts left out are empty and clear their panels.
        Show({name.empty() ? name : "Name : " + name});
        return;
    }
    const TChannelRecord channel = image.GetChannel(place.Table, place.Index);
    Show({OffsetPanel(channel), ShiftPanel(channel), TonePanel(channel),
          place.Table == TableVfo ? ProgramVfoPanel(image, place.Index) : ""});
}

void TStatusBar::Show(const TTexts& texts)
{
    for (std::size_t i = 0; i < Panels.size(); ++i)
        Panels[i]->setText(Decode(texts[i], Charset));
}
