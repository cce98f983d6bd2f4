#pragma once
// Text in records and data files: the single-byte Windows-1256 code page of the
// Farsi and Arabic systems the files come from. Characters it lacks map to the
// nearest it has (Farsi yeh to Arabic yeh, Persian digits to ASCII digits);
// anything else becomes "?".
#include <QByteArray>
#include <QString>

namespace px {

QByteArray encode1256(const QString& text);
QString decode1256(const QByteArray& bytes);
char encode1256Char(char16_t c);
char16_t decode1256Byte(unsigned char b);

// A fixed-length text field: encoded, cut to `length` bytes or padded with
// `pad` (a fixed-length text is padded with blanks when it is assigned).
QByteArray encodeFixed(const QString& text, int length, char pad = ' ');
// The text of a fixed-length field as stored (padding included).
inline QString decodeFixed(const char* data, int length)
{
    return decode1256(QByteArray(data, length));
}

} // namespace px
