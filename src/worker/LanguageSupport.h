#pragma once
// What the interface language decides outside the catalogues: the texts of
// the alerts that can show before the application object has loaded any,
// and the face the Han characters are drawn in.

#include <QString>

namespace Orbel {

// The one language the administrator allows ("ForceLang" of the system-wide
// store, trimmed and in lower case); empty when none is forced.
QString forcedInterfaceLanguage();

// The language the user chose last ("ForceLang" where the system store
// forces one), old codes mapped; empty when none is stored. Reads only.
QString storedInterfaceLanguage();

// The text in the running application's language, or, before there is one,
// in the stored language's library catalogue; the source text without either.
QString translateInStoredLanguage(const char* context, const char* sourceText);

// Lets the platform's alerts translate their texts that way.
void installAlertTranslator();

// The face for Han characters in a language: Chinese and Japanese write
// many of them differently, and fontconfig otherwise picks the forms of the
// desktop's locale. Empty for the other languages.
QString hanFaceFor(const QString& code);

// Makes the application font ask for the language's Han face after its own
// family (or for its own family alone).
void applyLanguageFont(const QString& code);

} // namespace Orbel
