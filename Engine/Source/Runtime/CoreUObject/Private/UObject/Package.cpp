/*
 * Finds and creates packages, which are objects without an outer, looked up by name in the object
 * hash.
 */
#include "UObject/Package.h"

#include "IntrinsicClasses.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHash.h"

UClass* UPackage::StaticClass()
{
    return FIntrinsicClasses::Get().Package;
}

UPackage* GetTransientPackage()
{
    UPackage* Package = FindPackage(TEXT("/Engine/Transient"));
    if (!Package)
    {
        Package = CreatePackage(TEXT("/Engine/Transient"));
        // Reached only when the package has just been made; later calls find it already flagged.
        Package->SetFlags(RF_Transient);
    }
    return Package;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
    if (UPackage* Existing = FindPackage(PackageName))
    {
        return Existing;
    }
    // Rooting keeps the package through garbage collection even when nothing refers to it.
    return static_cast<UPackage*>(
        StaticConstructObject(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public | RF_MarkAsRootSet));
}

UPackage* FindPackage(const TCHAR* PackageName)
{
    if (!PackageName || !*PackageName)
    {
        return nullptr;
    }
    return static_cast<UPackage*>(
        FUObjectHash::Get().FindObjectInOuter(UPackage::StaticClass(), nullptr, FName(PackageName)));
}
