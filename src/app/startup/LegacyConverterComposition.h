#pragma once

// The converters of the older MS-DOS edition's files behind the text-file
// chooser's "データファイル読込..." and "書式ファイル読込...".
namespace LegacyConverterComposition {

void Compose();

} // namespace LegacyConverterComposition
