/*
 * Converts text between the radio's code pages and Qt strings, one character at a time.
 * FirstCharacterSize splits the bytes, ASCII is passed straight through, and the rest goes through
 * iconv. The converters are opened on first use and then shared by all callers, so two threads
 * must not convert at the same time.
 */
#include "platform/CodePage.h"

#include <QSysInfo>

#include <iconv.h>

#include <array>
#include <cstring>

namespace {

// Naming the byte order matches QChar in memory and keeps iconv from adding a byte order mark,
// which would not fit Convert's two-byte buffer.
constexpr const char* Utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

/// Converts one character at a time, so that one bad character spoils no other.
class TConverter
{
public:
    TConverter(const char* from, const char* to) : Descriptor(iconv_open(to, from)) {}
    ~TConverter()
    {
        if (IsOpen())
            iconv_close(Descriptor);
    }
    // A copy would close the same descriptor twice.
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    std::optional<std::string> Convert(std::string character)
    {
        std::array<char, 2> converted{};
        char* in = character.data();
        char* out = converted.data();
        std::size_t inLeft = character.size();
        std::size_t outLeft = converted.size();
        // iconv returns -1 on failure and otherwise the number of inexact conversions, so a mere
        // approximation is refused as well.
        if (!IsOpen() || iconv(Descriptor, &in, &inLeft, &out, &outLeft) != 0)
            return std::nullopt;
        return std::string(converted.data(), out);
    }

private:
    // iconv_open reports failure as -1, not as a null pointer.
    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(Descriptor) != -1; }

    iconv_t Descriptor;
};

struct TCodePage
{
    explicit TCodePage(const char* name) : Decoder(name, Utf16), Encoder(Utf16, name) {}

    TConverter Decoder;
    TConverter Encoder;
};

TCodePage& CodePageOf(TCharset charset)
{
    static TCodePage Western("CP1252");
    static TCodePage Japanese("CP932");
    return charset == TCharset::ShiftJis ? Japanese : Western;
}

// Needs at least one byte. In Shift-JIS 0x83 0x41 is one character of two bytes, while 0x83 at the
// end or before 0x20 counts as one byte, so the next character is not swallowed.
std::size_t FirstCharacterSize(std::string_view bytes, TCharset charset)
{
    const auto first = static_cast<unsigned char>(bytes.front());
    const bool isLeadByte = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
    const bool hasTrailByte = bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) >= 0x40;
    return charset == TCharset::ShiftJis && isLeadByte && hasTrailByte ? 2 : 1;
}

QChar DecodeCharacter(std::string_view character, TCharset charset)
{
    if (static_cast<unsigned char>(character.front()) < 0x80)
        return QLatin1Char(character.front());
    char16_t unit = QChar::ReplacementCharacter;
    // Convert yields at most two bytes, so the copy fits the unit.
    if (const auto decoded = CodePageOf(charset).Decoder.Convert(std::string(character)))
        std::memcpy(&unit, decoded->data(), decoded->size());
    return unit;
}

} // namespace

QString Decode(std::string_view bytes, TCharset charset)
{
    QString text;
    while (!bytes.empty()) {
        const std::size_t size = FirstCharacterSize(bytes, charset);
        text += DecodeCharacter(bytes.substr(0, size), charset);
        bytes.remove_prefix(size);
    }
    return text;
}

std::optional<std::string> EncodeCharacter(QChar character, TCharset charset)
{
    if (character.unicode() < 0x80)
        return std::string(1, character.toLatin1());
    return CodePageOf(charset).Encoder.Convert({reinterpret_cast<const char*>(&character), sizeof character});
}

std::string Encode(const QString& text, TCharset charset)
{
    std::string bytes;
    for (const QChar character : text)
        bytes += EncodeCharacter(character, charset).value_or("?");
    return bytes;
}

std::size_t ByteCount(std::string_view bytes, qsizetype characters, TCharset charset)
{
    std::size_t count = 0;
    for (; characters > 0 && count < bytes.size(); --characters)
        count += FirstCharacterSize(bytes.substr(count), charset);
    return count;
}
