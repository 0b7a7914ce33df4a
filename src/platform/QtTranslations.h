#pragma once

// Qt's own Japanese texts for standard buttons and dialogs (はい, いいえ, キャンセル),
// so that no standard button shows English.
namespace QtTranslations {

// Installs Qt's Japanese translation into the running application once; false
// when it cannot be found or loaded, and the captions stay as Qt writes them.
bool InstallJapanese();

} // namespace QtTranslations
