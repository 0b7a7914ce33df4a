/*
 * Finds the font file for one character through fontconfig and reads the character's advance from
 * that file through FreeType. FaceFor and Advance both go through Match, which keeps its results
 * by family and character, so either call prepares the answer of the other. Behind it, Lookup puts
 * the question to fontconfig and Opened keeps the FreeType faces by file and index. One mutex,
 * held for the whole of Match, guards both maps and the FreeType library.
 */
#include "platform/SystemFaces.h"

#include <QFile>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>
#include <mutex>
#include <utility>

namespace SystemFaces {

namespace {

// The advance stays 0 when the face cannot be opened or measured.
struct Matched {
    Face face;
    double advance = 0;
};

// The faces opened so far and the matches made, kept for the process: a
// match is a function of the installed fonts alone.
class Faces {
public:
    // The faces must go before the library, which frees those still open itself and would leave
    // these pointers dangling. Files that failed to open are held as null.
    ~Faces()
    {
        for (auto& [key, face] : opened_)
            if (face)
                FT_Done_Face(face);
        if (library_)
            FT_Done_FreeType(library_);
    }

    Matched Match(const QString& family, char32_t c)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto key = std::make_pair(family, c);
        if (const auto found = matched_.find(key); found != matched_.end())
            return found->second;
        Matched matched;
        matched.face = Lookup(family, c);
        if (FT_Face face = Opened(matched.face); face && face->units_per_EM > 0) {
            FT_Fixed advance = 0;
            // Unscaled advances come in font units, so no size has to be set on the face: 512
            // units in a face of 1024 per em make 0.5. The check for units above zero keeps the
            // division valid.
            if (FT_Get_Advance(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_NO_SCALE, &advance) == 0)
                matched.advance = double(advance) / face->units_per_EM;
        }
        return matched_.emplace(key, matched).first->second;
    }

private:
    static Face Lookup(const QString& family, char32_t c)
    {
        if (!FcInit())
            return {};
        FcPattern* pattern = FcPatternCreate();
        const QByteArray name = family.toUtf8();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, FcChar32(c));
        FcPatternAddCharSet(pattern, FC_CHARSET, characters);
        FcCharSetDestroy(characters);
        if (IsJapanese(c))
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // The matcher expects the configuration's rules and then the defaults to have been applied
        // to the pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        Face face;
        if (match) {
            FcChar8* file = nullptr;
            // The string belongs to the match, so it is copied before the match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                face.file = QString::fromUtf8(reinterpret_cast<const char*>(file));
            if (FcPatternGetInteger(match, FC_INDEX, 0, &face.index) != FcResultMatch)
                face.index = 0;
            FcPatternDestroy(match);
        }
        return face;
    }

    FT_Face Opened(const Face& face)
    {
        if (face.file.isEmpty())
            return nullptr;
        const auto key = std::make_pair(face.file, face.index);
        if (const auto found = opened_.find(key); found != opened_.end())
            return found->second;
        FT_Face opened = nullptr;
        if (!library_ && FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
        if (library_ && FT_New_Face(library_, QFile::encodeName(face.file).constData(), face.index, &opened) != 0)
            opened = nullptr;
        // A failure is kept as a null face, so a file that cannot be opened is not tried again for
        // each character.
        return opened_.emplace(key, opened).first->second;
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<std::pair<QString, int>, FT_Face> opened_;
    std::map<std::pair<QString, char32_t>, Matched> matched_;
};

Faces& TheFaces()
{
    static Faces faces;
    return faces;
}

} // namespace

// Decides by code range alone: U+3042 falls in the first range and full-width U+FF21 in the
// fourth, while ASCII falls in none.
bool IsJapanese(char32_t c)
{
    // CJK radicals, punctuation, kana, compatibility forms and ideographs;
    // the compatibility ideographs, vertical forms, full-width and half-width
    // forms; the supplementary ideographs.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

Face FaceFor(const QString& family, char32_t c)
{
    return TheFaces().Match(family, c).face;
}

double Advance(const QString& family, char32_t c)
{
    return TheFaces().Match(family, c).advance;
}

} // namespace SystemFaces
