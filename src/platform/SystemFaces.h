#pragma once

#include <QString>

// The installed faces that the system's font configuration (fontconfig) gives
// a font's name character by character, as a program that sets text in that
// font on this machine takes them: the face of that name where it has the
// character, else the face the configuration substitutes for it. Each
// character is matched on its own, so the face of one never depends on the
// characters matched before it, and its advance is read from the face's own
// file, unhinted.
namespace SystemFaces {

// The face matched to `family` for `c`: a Japanese character (kana, kanji,
// the full-width and half-width forms, CJK punctuation) matched for the
// Japanese language, any other for the system's. An empty file where the
// configuration matches no face.
struct Face {
    QString file;
    int index = 0;
};
Face FaceFor(const QString& family, char32_t c);

// The advance of `c` in that face, in ems; that face's missing glyph's where
// no installed face has the character, and 0 where no face is matched.
double Advance(const QString& family, char32_t c);

// True for the characters matched for the Japanese language.
bool IsJapanese(char32_t c);

} // namespace SystemFaces
