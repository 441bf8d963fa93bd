// TStatId: the handle a task gives the profiler to file its time under. Korvane has no profiler
// yet, so the id carries nothing and the declaring macros cost nothing; tasks still name their
// stat so the call sites read the same once one exists.
#pragma once

struct TStatId
{
};

// Inside GetStatId(): returns the id of the stat named StatName in group GroupId.
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatName, GroupId) return TStatId()
