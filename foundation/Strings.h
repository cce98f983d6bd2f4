#pragma once
// The interface languages and the per-language texts that the interface
// pictures are drawn from. The language index is the order of every
// per-language list of the program: 0 Farsi, 1 English, 2 Turkish,
// 3 Azerbaijani, 4 Arabic.
#include "foundation/Settings.h"

#include <QString>
#include <QStringList>

#include <array>

namespace px {

// An index outside 0..4 counts as Farsi.
int validLanguage(int lang);
bool isRightToLeft(int lang);
// Short code of a language: "fa", "en", "tr", "az", "ar" (used for override folders).
QString languageCode(int lang);

using LanguageTexts = std::array<QString, LanguageCount>;

// The text of `key` in `lang`. A key the table lacks gives the key itself, so
// a missing entry shows up on the picture instead of vanishing; an empty entry
// of a language falls back to the English one.
QString uiText(const QString& key, int lang);
bool hasUiText(const QString& key);
// Every key of the table, in its order, and the five texts of one key
// (nullptr for a key the table lacks).
QStringList uiTextKeys();
const LanguageTexts* uiTextRow(const QString& key);

} // namespace px
