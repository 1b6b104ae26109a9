#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalkora {

bool LoadGermanToolkitTexts() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  if (application->findChild<QTranslator*>(QStringLiteral("germanToolkitTexts"))) return true;
  // The file is mapped into memory, not read: installing it costs next to nothing at start.
  auto* translator = new QTranslator(application);
  translator->setObjectName(QStringLiteral("germanToolkitTexts"));
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace kalkora
