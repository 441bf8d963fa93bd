/*
 * Finds or loads the atlas for a font and height, and falls back to the default font when the one
 * asked for fails. Successes are kept per file and height, failures per file alone, so a bad file
 * is tried and logged once.
 */
#include "FontCache.h"

#include "RendererLog.h"

FFontCache::FFontCache()
{
    if (FT_Init_FreeType(&Library) != 0)
    {
        UE_LOG(LogRenderer, Error, TEXT("FreeType does not start; no text is drawn"));
        Library = nullptr;
    }
}

FFontCache::~FFontCache()
{
    // Faces belong to the library: they must go first.
    Atlases.clear();
    if (Library)
    {
        FT_Done_FreeType(Library);
    }
}

FFontAtlas* FFontCache::Find(const FString& FontFile, int32 LineHeight)
{
    // Clamped before it becomes part of the key, so 600 and 512 share one atlas.
    LineHeight = FMath::Clamp(LineHeight, 1, 512);
    if (!FontFile.IsEmpty())
    {
        if (FFontAtlas* Atlas = FindLoaded(FontFile.ToUtf8(), LineHeight))
        {
            return Atlas;
        }
    }
    return FindLoaded(DefaultFontFile, LineHeight);
}

FFontAtlas* FFontCache::FindLoaded(const std::string& File, int32 LineHeight)
{
    if (UnreadableFiles.count(File) != 0)
    {
        return nullptr;
    }
    std::unique_ptr<FFontAtlas>& Atlas = Atlases[{File, LineHeight}];
    if (!Atlas)
    {
        Atlas = FFontAtlas::Load(Library, File, LineHeight);
    }
    if (!Atlas)
    {
        // This destroys the entry that Atlas refers to, so the reference must not be used
        // afterwards.
        Atlases.erase({File, LineHeight});
        UnreadableFiles.insert(File);
        UE_LOG(LogRenderer, Warning, TEXT("The font %hs cannot be read; %hs"), File.c_str(),
               File == DefaultFontFile ? "text is not drawn" : "the default font is used");
        return nullptr;
    }
    return Atlas.get();
}
