#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The way between the radio's bytes and the Unicode of the controls.

/// The character set of a font: code page 1252 or 932.
enum class TCharset { Ansi = 0, ShiftJis = 128 };

/// One QChar for each character; bytes that mean nothing give the replacement character.
QString Decode(std::string_view bytes, TCharset charset);

/// The one or two bytes of a character, or nothing when the code page lacks it.
std::optional<std::string> EncodeCharacter(QChar character, TCharset charset);

/// With "?" for each character that the code page lacks.
std::string Encode(const QString& text, TCharset charset);

/// How many bytes the first `characters` characters take.
std::size_t ByteCount(std::string_view bytes, qsizetype characters, TCharset charset);
