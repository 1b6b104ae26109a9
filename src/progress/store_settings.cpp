/*
 * Builds the default store settings, whose only field changed from its default is the progress
 * file in the generic data folder.
 */
#include "progress/store_settings.h"

#include <QStandardPaths>

namespace kalkora::progress {

QString DefaultProgressFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/kalkora/fortschritt.sqlite");
}

StoreSettings DefaultStoreSettings() {
  StoreSettings settings;
  settings.file = DefaultProgressFile();
  return settings;
}

}  // namespace kalkora::progress
