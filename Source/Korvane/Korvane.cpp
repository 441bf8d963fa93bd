#include "Korvane.h"

#include "FSimConfigStruct.h"
#include "Modules/ModuleManager.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Korvane, "Korvane");

// The configuration record is declared in a header of its own; its registration lives with the
// module's.
IMPLEMENT_STRUCT(FSimConfigStruct)
{
    REFLECT_PROPERTY(WritePath, CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(SocketIOUrl, CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
}
