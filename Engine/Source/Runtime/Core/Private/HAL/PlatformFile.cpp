#include "HAL/PlatformFile.h"

#include "Containers/UnrealString.h"

bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory)
{
    FString Path(Directory);
    while (Path.Len() > 1 && Path[Path.Len() - 1] == L'/')
    {
        Path = Path.LeftChop(1);
    }
    if (Path.IsEmpty() || DirectoryExists(*Path))
    {
        return !Path.IsEmpty();
    }
    int32 Slash = INDEX_NONE;
    if (Path.FindLastChar(L'/', Slash) && Slash > 0)
    {
        CreateDirectoryTree(*Path.Left(Slash));
    }
    // Another thread or process may have made it meanwhile; what counts is that it exists.
    return CreateDirectory(*Path) || DirectoryExists(*Path);
}
