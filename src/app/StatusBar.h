#pragma once

#include "document/ClipboardRecords.h"
#include "platform/CodePage.h"

#include <QLabel>

/// Four panels that describe the selected record of the Memory page.
class TStatusBar : public QWidget
{
public:
    explicit TStatusBar(const QString& name);

    void SetCharset(TCharset charset);
    void Describe(const TRadioImage& image, TRecordPlace place);
    void Clear() { Show({}); }

private:
    using TTexts = std::array<std::string, 4>;

    void Show(const TTexts& texts);

    std::array<QLabel*, std::tuple_size_v<TTexts>> Panels{};
    TCharset Charset = TCharset::Ansi;
};
