// Korvane's entry point.
#include "LaunchEngineLoop.h"

int main(int ArgC, char* ArgV[])
{
    return GuardedMain(ArgC, ArgV);
}
