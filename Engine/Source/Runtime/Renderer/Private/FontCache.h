// FFontCache: the FreeType library and one atlas per (font file, line height) in use.
#pragma once

#include "CoreMinimal.h"
#include "FontAtlas.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class FFontCache
{
public:
    // The engine's text font.
    static constexpr const char* DefaultFontFile =
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";

    FFontCache();
    ~FFontCache();
    FFontCache(const FFontCache&) = delete;
    FFontCache& operator=(const FFontCache&) = delete;

    // The atlas for the font at a line height in pixels (clamped to 1..512). An empty FontFile
    // means the default font; one that cannot be read is said once and the default used
    // instead. Null when the default cannot be read either.
    FFontAtlas* Find(const FString& FontFile, int32 LineHeight);

private:
    FFontAtlas* FindLoaded(const std::string& File, int32 LineHeight);

    FT_Library Library = nullptr;
    std::map<std::pair<std::string, int32>, std::unique_ptr<FFontAtlas>> Atlases;
    std::set<std::string> UnreadableFiles;
};
