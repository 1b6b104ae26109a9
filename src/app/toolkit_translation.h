#pragma once
// The toolkit's own texts in German: the buttons and labels of the file and print dialogs
// ("Speichern", "Abbrechen", "Suchen in:") and the "Aufruf:" and "Optionen:" of the command
// line's help, whatever language the machine is set to, as every other text of Kalkora.

namespace kalkora {

// Installs Qt's German translation (qtbase_de.qm from the toolkit's translations folder, in
// Debian the package qt6-translations-l10n) into the application object, once. Where it is
// missing the toolkit's texts stay English. Returns whether the translation is installed.
bool LoadGermanToolkitTexts();

}  // namespace kalkora
